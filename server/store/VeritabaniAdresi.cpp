#include "VeritabaniAdresi.h"

#include "VeritabaniHatasi.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString sqliteOnEki = QStringLiteral("sqlite:");

QString bicimHatasi(const QString &adres) {
    return QStringLiteral("bad database address \"%1\": expected sqlite:PATH or "
                          "postgresql://user:password@host:port/database")
        .arg(adres);
}

VeritabaniAdresi sqliteCoz(const QString &adres) {
    QString dosya = adres.mid(sqliteOnEki.size());
    if (dosya.startsWith(QLatin1String("//")))
        dosya = dosya.mid(2);
    if (dosya.isEmpty())
        throw VeritabaniHatasi(bicimHatasi(adres));
    VeritabaniAdresi sonuc;
    sonuc.tur = VeritabaniAdresi::Tur::SQLite;
    sonuc.dosya = dosya;
    return sonuc;
}

VeritabaniAdresi postgresqlCoz(const QString &adres) {
    const QUrl url(adres, QUrl::StrictMode);
    const QString veritabani = url.path().mid(1);
    if (!url.isValid() || url.host().isEmpty() || veritabani.isEmpty() || veritabani.contains(u'/'))
        throw VeritabaniHatasi(bicimHatasi(adres));
    VeritabaniAdresi sonuc;
    sonuc.tur = VeritabaniAdresi::Tur::PostgreSQL;
    sonuc.sunucu = url.host();
    sonuc.port = url.port(5432);
    sonuc.kullanici = url.userName(QUrl::FullyDecoded);
    sonuc.sifre = url.password(QUrl::FullyDecoded);
    sonuc.veritabani = veritabani;
    QStringList secenekler;
    const auto ogeler = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto &[anahtar, deger] : ogeler)
        secenekler << anahtar + u'=' + deger;
    sonuc.secenekler = secenekler.join(u';');
    return sonuc;
}

} // namespace

VeritabaniAdresi VeritabaniAdresi::coz(const QString &adres) {
    if (adres.startsWith(sqliteOnEki))
        return sqliteCoz(adres);
    if (adres.startsWith(QLatin1String("postgresql://"))
        || adres.startsWith(QLatin1String("postgres://")))
        return postgresqlCoz(adres);
    throw VeritabaniHatasi(bicimHatasi(adres));
}

QString VeritabaniAdresi::varsayilan() {
    return sqliteOnEki + QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/varnelb2b.db");
}

QString VeritabaniAdresi::gorunen() const {
    if (tur == Tur::SQLite)
        return sqliteOnEki + dosya;
    const QString kim = kullanici.isEmpty() ? QString() : kullanici + u'@';
    return QStringLiteral("postgresql://%1%2:%3/%4").arg(kim, sunucu).arg(port).arg(veritabani);
}

bool VeritabaniAdresi::dosyaYok() const {
    return tur == Tur::SQLite && !QFileInfo::exists(dosya);
}
