/*
 * Imports product pictures from a folder. klasorOku turns the picture files into a two-column
 * table of part code and path, so each file goes through the ordinary import as one record keyed
 * by part code. yaz reads the file and checks its size and its leading bytes. It then replaces the
 * item's STOK_RESIM row only when the bytes differ.
 */
#include "ResimAktarimi.h"

#include "Sorgu.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

constexpr qint64 EnBuyukResim = 5 * 1024 * 1024;
const QString parcaA = AktarimSatiri::baslikAnahtari(QStringLiteral("Parça Kodu"));
const QString dosyaA = AktarimSatiri::baslikAnahtari(QStringLiteral("Dosya"));

// Judges the type from the content rather than the extension; an empty result means neither prefix
// matched.
QString turu(const QByteArray &resim) {
    if (resim.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("image/jpeg");
    if (resim.startsWith("\x89PNG"))
        return QStringLiteral("image/png");
    return {};
}

} // namespace

OkunanTablo ResimAktarimi::klasorOku(const QString &klasor) {
    const QDir dizin(klasor);
    if (!dizin.exists())
        throw TabloHatasi(QStringLiteral("there is no folder %1").arg(klasor));
    OkunanTablo tablo;
    tablo.basliklar = {QStringLiteral("Parça Kodu"), QStringLiteral("Dosya")};
    const QFileInfoList dosyalar = dizin.entryInfoList(
        {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
         QStringLiteral("*.JPG"), QStringLiteral("*.JPEG"), QStringLiteral("*.PNG")},
        QDir::Files, QDir::Name);
    int no = 0;
    for (const QFileInfo &f : dosyalar)
        tablo.satirlar.append({++no, {{f.completeBaseName(), {}}, {f.absoluteFilePath(), {}}}});
    return tablo;
}

QList<AktarimTuru::Sutun> ResimAktarimi::sutunlar() const {
    return {{parcaA, QStringLiteral("Parça Kodu"), true, false},
            {dosyaA, QStringLiteral("Dosya"), true, false}};
}

QString ResimAktarimi::anahtar(const AktarimSatiri &satir) const {
    return satir.metin(parcaA, 40, true);
}

AktarimTuru::Sonuc ResimAktarimi::yaz(const QSqlDatabase &db,
                                      const QList<AktarimSatiri> &satirlar) {
    const AktarimSatiri &s = satirlar.first();
    QFile dosya(s.hucre(dosyaA).metin);
    // The size is checked before anything is read, so an oversized file is never loaded.
    if (dosya.size() > EnBuyukResim)
        throw s.hata(dosyaA, QStringLiteral("larger than 5 MB"));
    if (!dosya.open(QIODevice::ReadOnly))
        throw s.hata(dosyaA, dosya.errorString());
    const QByteArray resim = dosya.readAll();
    const QString tur = turu(resim);
    if (tur.isEmpty())
        throw s.hata(dosyaA, QStringLiteral("not a JPEG or PNG picture"));
    Sorgu bul(db, QStringLiteral("SELECT s.STOKNO, r.RESIM FROM STOK s LEFT JOIN STOK_RESIM r ON "
                                 "r.STOKNO = s.STOKNO WHERE s.BARKOD = ?"));
    bul.bagla(anahtar(s)).calistir();
    if (!bul.sonraki())
        throw s.hata(parcaA, QStringLiteral("no item with this part code"));
    const bool var = !bul.bosMu(1);
    // Identical bytes report Ayni and leave GUNCELLEME at the time of the earlier write.
    if (var && bul.ikili(1) == resim)
        return Sonuc::Ayni;
    const qint64 stokNo = bul.tamsayi(0);
    // Deleting and then inserting writes every column afresh, GUNCELLEME and TUR included.
    Sorgu(db, QStringLiteral("DELETE FROM STOK_RESIM WHERE STOKNO = ?")).bagla(stokNo).calistir();
    Sorgu(db, QStringLiteral("INSERT INTO STOK_RESIM (STOKNO, RESIM, TUR, GUNCELLEME) VALUES "
                             "(?, ?, ?, ?)"))
        .bagla(stokNo)
        .bagla(resim)
        .bagla(tur)
        .bagla(QDateTime::currentDateTime())
        .calistir();
    return var ? Sonuc::Degisti : Sonuc::Yeni;
}
