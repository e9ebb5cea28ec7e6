#include "YukKullanicilari.h"

#include "KullaniciHesabi.h"
#include "Sorgu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"

#include <QHash>
#include <QSet>

#include <cstdio>

namespace {

const QString sifre = QStringLiteral("1234");

QString adi(const char *onek, int sira) {
    return QStringLiteral("%1%2").arg(QLatin1String(onek)).arg(sira, 4, 10, QLatin1Char('0'));
}

// Customers no user outside the load test works for, by number.
QList<YukKullanicisi::Cari> bosCariler(const QSqlDatabase &db) {
    Sorgu s(db, QStringLiteral("SELECT CARINO, CARIKOD FROM CARI WHERE CARINO NOT IN "
                               "(SELECT CARINO FROM KULLANICI WHERE CARINO IS NOT NULL AND ADI "
                               "NOT LIKE 'YUK%') ORDER BY CARINO"));
    s.calistir();
    QList<YukKullanicisi::Cari> cariler;
    while (s.sonraki())
        cariler.append({int(s.tamsayi(0)), s.metin(1)});
    return cariler;
}

// The customers of the load test's dealers made by earlier runs.
QHash<QString, int> bayiCarileri(const QSqlDatabase &db) {
    Sorgu s(db, QStringLiteral("SELECT ADI, CARINO FROM KULLANICI WHERE ADI LIKE 'YUKB%'"));
    s.calistir();
    QHash<QString, int> cariler;
    while (s.sonraki())
        cariler.insert(s.metin(0), int(s.tamsayi(1)));
    return cariler;
}

bool varMi(const QSqlDatabase &db, const QString &ad) {
    Sorgu s(db, QStringLiteral("SELECT 1 FROM KULLANICI WHERE ADI = ?"));
    s.bagla(ad).calistir();
    return s.sonraki();
}

void ekle(const Veritabani &vt, const YukKullanicisi &k) {
    KullaniciHesabi::Yeni yeni;
    yeni.ad = k.ad;
    yeni.rol = k.temsilci ? 1 : 0;
    yeni.temsilci = k.temsilci ? 1 : 0;
    yeni.tumCariler = k.temsilci;
    if (!k.temsilci)
        yeni.cariKod = k.cariler.first().kod;
    yeni.bilgisayarlar = {k.bilgisayar};
    yeni.sifre = sifre;
    KullaniciHesabi::ekle(vt, yeni);
}

} // namespace

QList<YukKullanicisi> YukKullanicilari::hazirla(const Veritabani &vt, int bayi, int temsilci,
                                                int temsilciCarisi) {
    const QSqlDatabase db = vt.baglanti();
    const QList<YukKullanicisi::Cari> bos = bosCariler(db);
    const QHash<QString, int> eskiler = bayiCarileri(db);
    QSet<int> alinan(eskiler.cbegin(), eskiler.cend()); // dealers of earlier runs keep theirs
    QList<YukKullanicisi> kullanicilar;
    qsizetype sonraki = 0;
    const auto cariAl = [&](int carino) -> YukKullanicisi::Cari {
        if (carino != 0) {
            for (const auto &c : bos) {
                if (c.carino == carino)
                    return c;
            }
        }
        while (sonraki < bos.size() && alinan.contains(bos.at(sonraki).carino))
            ++sonraki;
        if (sonraki == bos.size())
            throw VeritabaniHatasi(
                QStringLiteral("the demo has too few customers for %1 dealers and %2 "
                               "representatives with %3 each; make it with init --demo "
                               "--customers N")
                    .arg(bayi)
                    .arg(temsilci)
                    .arg(temsilciCarisi));
        alinan.insert(bos.at(sonraki).carino);
        return bos.at(sonraki++);
    };
    for (int i = 1; i <= bayi; ++i) {
        YukKullanicisi k{adi("YUKB", i), {}, false, {}};
        k.cariler << cariAl(eskiler.value(k.ad));
        kullanicilar << k;
    }
    for (int i = 1; i <= temsilci; ++i) {
        YukKullanicisi k{adi("YUKT", i), {}, true, {}};
        for (int j = 0; j < temsilciCarisi; ++j)
            k.cariler << cariAl(0);
        kullanicilar << k;
    }
    int yeni = 0;
    for (YukKullanicisi &k : kullanicilar) {
        k.bilgisayar = QStringLiteral("YUK-") + k.ad;
        if (varMi(db, k.ad))
            continue;
        if (yeni++ == 0)
            std::printf("adding the load test's users (a password hash each) ...\n");
        ekle(vt, k);
    }
    return kullanicilar;
}
