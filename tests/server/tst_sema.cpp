#include "Goc.h"
#include "SemaGocu.h"
#include "Sorgu.h"
#include "TestVeritabani.h"
#include "VeritabaniHatasi.h"

#include <QTest>
#include <QThread>

#include <functional>

class SemaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void tazeVeritabani();
    void ikinciKezDegistirmez();
    void ikiSunucuAyniAnda();
    void dahaYeniSemayiReddeder();
    void eskiYedektenSonraGocer_data();
    void eskiYedektenSonraGocer();
    void islemHataOlursaGeriAlir();
    void icIcIslemKayitNoktasiKullanir();
    void islemDegerDondurur();
    void herIsParcacigiKendiBaglantisi();
    void ikiYaziciSiraBekler();
    void erisilemeyenVeritabani();
    void adresCozme_data();
    void adresCozme();

private:
    int satirSayisi(const QString &tablo);

    std::unique_ptr<TestVeritabani> m_test;
};

namespace {

// Starts f on a thread of its own; a database error there lands in *hata.
std::unique_ptr<QThread> baslat(std::function<void()> f, QString *hata) {
    std::unique_ptr<QThread> is(QThread::create([f = std::move(f), hata] {
        try {
            f();
        } catch (const VeritabaniHatasi &h) {
            *hata = h.metin();
        }
    }));
    is->start();
    return is;
}

const QStringList beklenenTablolar{
    QStringLiteral("SATICI"),         QStringLiteral("CARI"),
    QStringLiteral("KULLANICI"),      QStringLiteral("BILGISAYAR"),
    QStringLiteral("STOK"),           QStringLiteral("STOK_RESIM"),
    QStringLiteral("CARI_ISKONTO"),   QStringLiteral("KAMPANYA"),
    QStringLiteral("KAMPANYA_STOK"),  QStringLiteral("TESLIM_TURU"),
    QStringLiteral("KARGO_TURU"),     QStringLiteral("KARGO_FIRMA"),
    QStringLiteral("SEPET"),          QStringLiteral("SIPARIS"),
    QStringLiteral("SIPARIS_SATIR"),  QStringLiteral("FATURA"),
    QStringLiteral("FATURA_SATIR"),   QStringLiteral("TAHSILAT"),
    QStringLiteral("SANALPOS_ODEME"), QStringLiteral("CARI_HAREKET"),
    QStringLiteral("STOK_HAREKET"),   QStringLiteral("DUYURU"),
    QStringLiteral("BANNER"),         QStringLiteral("AYAR"),
    QStringLiteral("YAYIN_DOSYASI"),  QStringLiteral("MAIL_ISTEK"),
    QStringLiteral("SEMA_SURUMU"),
};

} // namespace

void SemaTest::initTestCase() {
    if (!TestVeritabani::eksik().isEmpty())
        QSKIP(qPrintable(TestVeritabani::eksik()));
}

void SemaTest::init() {
    m_test = std::make_unique<TestVeritabani>();
}

void SemaTest::cleanup() {
    m_test.reset();
}

int SemaTest::satirSayisi(const QString &tablo) {
    return Sorgu::tekDeger(m_test->veritabani().baglanti(),
                           QStringLiteral("SELECT COUNT(*) FROM ") + tablo)
        .toInt();
}

void SemaTest::tazeVeritabani() {
    QCOMPARE(SemaGocu::surum(m_test->veritabani()), 0);
    QCOMPARE(SemaGocu::uygula(m_test->veritabani()), SemaGocu::guncelSurum());

    QStringList tablolar = m_test->veritabani().baglanti().tables();
    for (QString &t : tablolar)
        t = t.toUpper();
    for (const QString &tablo : beklenenTablolar)
        QVERIFY2(tablolar.contains(tablo), qPrintable(tablo));
    QCOMPARE(satirSayisi(QStringLiteral("SEMA_SURUMU")), Goc::hepsi().size());
    QCOMPARE(
        Sorgu::tekDeger(m_test->veritabani().baglanti(),
                        QStringLiteral("SELECT DEGER FROM AYAR WHERE ANAHTAR = 'BEKLENENSURUM'"))
            .toString(),
        QStringLiteral("1"));
}

void SemaTest::ikinciKezDegistirmez() {
    SemaGocu::uygula(m_test->veritabani());
    Sorgu::yurut(m_test->veritabani().baglanti(),
                 QStringLiteral("UPDATE AYAR SET DEGER = 'degismedi' WHERE ANAHTAR = 'KAYANYAZI'"));

    QCOMPARE(SemaGocu::uygula(m_test->veritabani()), SemaGocu::guncelSurum());
    QCOMPARE(SemaGocu::uygula(*m_test->ikinci()), SemaGocu::guncelSurum());

    QCOMPARE(satirSayisi(QStringLiteral("SEMA_SURUMU")), Goc::hepsi().size());
    QCOMPARE(Sorgu::tekDeger(m_test->veritabani().baglanti(),
                             QStringLiteral("SELECT DEGER FROM AYAR WHERE ANAHTAR = 'KAYANYAZI'"))
                 .toString(),
             QStringLiteral("degismedi"));
}

void SemaTest::ikiSunucuAyniAnda() {
    Sorgu::yurut(m_test->veritabani().baglanti(), QStringLiteral("SELECT 1"));
    QString hata1, hata2;
    auto ikinci = m_test->ikinci();
    auto a = baslat([&] { SemaGocu::uygula(m_test->veritabani()); }, &hata1);
    auto b = baslat([&] { SemaGocu::uygula(*ikinci); }, &hata2);
    a->wait();
    b->wait();
    QVERIFY2(hata1.isEmpty(), qPrintable(hata1));
    QVERIFY2(hata2.isEmpty(), qPrintable(hata2));
    QCOMPARE(satirSayisi(QStringLiteral("SEMA_SURUMU")), Goc::hepsi().size());
}

void SemaTest::dahaYeniSemayiReddeder() {
    SemaGocu::uygula(m_test->veritabani());
    Sorgu::yurut(m_test->veritabani().baglanti(),
                 QStringLiteral("INSERT INTO SEMA_SURUMU VALUES (999, 'gelecek', '2099-01-01')"));
    try {
        SemaGocu::uygula(m_test->veritabani());
        QFAIL("a newer schema was accepted");
    } catch (const VeritabaniHatasi &hata) {
        QVERIFY2(hata.metin().contains(QLatin1String("newer")), qPrintable(hata.metin()));
    }
}

// A backup of an older schema restored over this one: pg_restore brings the tables it holds
// back without the triggers later steps put on them, and leaves the tables those steps made;
// the steps run again over them. The word index holds the restored items and new ones, and
// the pictures' and campaigns' version moves with a change again.
void SemaTest::eskiYedektenSonraGocer_data() {
    QTest::addColumn<int>("yedekSurumu");
    QTest::addColumn<QStringList>("tetikler"); // TABLE.TRIGGER
    const QStringList katalog{QStringLiteral("STOK_RESIM.STOK_RESIM_SURUMU"),
                              QStringLiteral("KAMPANYA.KAMPANYA_SURUMU"),
                              QStringLiteral("KAMPANYA_STOK.KAMPANYA_STOK_SURUMU")};
    QTest::newRow("schema 10") << 10 << katalog;
    QTest::newRow("schema 9") << 9
                              << (QStringList(katalog) << QStringLiteral("STOK.STOK_KELIME_YAZ"));
}

void SemaTest::eskiYedektenSonraGocer() {
    if (TestVeritabani::tur() != VeritabaniAdresi::Tur::PostgreSQL)
        QSKIP("the steps after schema 9 are PostgreSQL's own");
    QFETCH(int, yedekSurumu);
    QFETCH(QStringList, tetikler);
    const QSqlDatabase db = m_test->veritabani().baglanti();
    SemaGocu::uygula(m_test->veritabani());
    const auto stokEkle = [&](int no, const char *ad) {
        Sorgu::yurut(db, QStringLiteral("INSERT INTO STOK (STOKNO, BARKOD, ADI, LISTEFIYAT1, "
                                        "EKLENMETARIHI, ARAMA_METIN, ARAMA_KOD) VALUES (%1, "
                                        "'T-%1', '%2', 100, '2024-06-15', '%2', '|T%1|')")
                             .arg(no)
                             .arg(QLatin1String(ad)));
    };
    for (const QString &tetik : tetikler) {
        const QStringList ad = tetik.split(u'.');
        Sorgu::yurut(db, QStringLiteral("DROP TRIGGER %1 ON %2").arg(ad.at(1), ad.at(0)));
    }
    Sorgu::yurut(db, QStringLiteral("DELETE FROM SEMA_SURUMU WHERE SURUM > %1").arg(yedekSurumu));
    stokEkle(1, "TRIGER"); // as restored, without the word index's trigger in the older schema

    QCOMPARE(SemaGocu::uygula(m_test->veritabani()), SemaGocu::guncelSurum());
    QCOMPARE(satirSayisi(QStringLiteral("KATALOG_SURUMU")), 1);
    stokEkle(2, "KAYISI");
    const auto sayi = [&](const QString &sql) { return Sorgu::tekDeger(db, sql).toInt(); };
    QCOMPARE(sayi(QStringLiteral("SELECT COUNT(*) FROM STOK_KELIME k JOIN ARAMA_KELIME a ON "
                                 "a.KELIMENO = k.KELIMENO WHERE a.KELIME IN ('TRIGER', "
                                 "'KAYISI')")),
             2);
    const auto surum = [&] {
        return sayi(QStringLiteral("SELECT CAST(CAST(xmin AS TEXT) AS BIGINT) FROM "
                                   "KATALOG_SURUMU"));
    };
    const int once = surum();
    Sorgu::yurut(db, QStringLiteral("INSERT INTO KAMPANYA (ADI, BASLANGIC, BITIS) VALUES "
                                    "('YAZ', '2024-06-01', '2024-06-30')"));
    QVERIFY(surum() != once);
}

void SemaTest::islemHataOlursaGeriAlir() {
    SemaGocu::uygula(m_test->veritabani());
    QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, m_test->veritabani().islem([](QSqlDatabase &db) {
        Sorgu::yurut(db, QStringLiteral("INSERT INTO SATICI (ADI) VALUES ('GERI ALINACAK')"));
        Sorgu::yurut(db, QStringLiteral("INSERT INTO YOK_BOYLE_TABLO VALUES (1)"));
    }));
    QCOMPARE(satirSayisi(QStringLiteral("SATICI")), 0);

    // The connection is usable again, outside any transaction.
    Sorgu::yurut(m_test->veritabani().baglanti(),
                 QStringLiteral("INSERT INTO SATICI (ADI) VALUES ('KALIR')"));
    QCOMPARE(satirSayisi(QStringLiteral("SATICI")), 1);
}

void SemaTest::icIcIslemKayitNoktasiKullanir() {
    SemaGocu::uygula(m_test->veritabani());
    const Veritabani &vt = m_test->veritabani();
    vt.islem([&](QSqlDatabase &db) {
        Sorgu::yurut(db, QStringLiteral("INSERT INTO SATICI (ADI) VALUES ('DIS')"));
        try {
            vt.islem([](QSqlDatabase &ic) {
                Sorgu::yurut(ic, QStringLiteral("INSERT INTO SATICI (ADI) VALUES ('IC')"));
                throw VeritabaniHatasi(QStringLiteral("iç işlem vazgeçti"));
            });
        } catch (const VeritabaniHatasi &) {
        }
        vt.islem([](QSqlDatabase &ic) {
            Sorgu::yurut(ic, QStringLiteral("INSERT INTO SATICI (ADI) VALUES ('IC2')"));
        });
    });
    Sorgu sorgu(vt.baglanti(), QStringLiteral("SELECT ADI FROM SATICI ORDER BY SATICINO"));
    sorgu.calistir();
    QStringList adlar;
    while (sorgu.sonraki())
        adlar << sorgu.metin(0);
    QCOMPARE(adlar, (QStringList{QStringLiteral("DIS"), QStringLiteral("IC2")}));
}

void SemaTest::islemDegerDondurur() {
    SemaGocu::uygula(m_test->veritabani());
    const qint64 sayi = m_test->veritabani().islem([](QSqlDatabase &db) {
        Sorgu::yurut(db, QStringLiteral("INSERT INTO SATICI (ADI) VALUES ('A')"));
        return Sorgu::tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM SATICI")).toLongLong();
    });
    QCOMPARE(sayi, 1);
}

void SemaTest::herIsParcacigiKendiBaglantisi() {
    SemaGocu::uygula(m_test->veritabani());
    const QString buradaki = m_test->veritabani().baglanti().connectionName();
    QCOMPARE(m_test->veritabani().baglanti().connectionName(), buradaki);

    QString oradaki, hata;
    baslat(
        [&] {
            const QSqlDatabase db = m_test->veritabani().baglanti();
            oradaki = db.connectionName();
            Sorgu::yurut(db, QStringLiteral("INSERT INTO SATICI (ADI) VALUES ('ORADA')"));
        },
        &hata)
        ->wait();
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    QVERIFY(!oradaki.isEmpty());
    QVERIFY(oradaki != buradaki);
    // The thread's connection went away with the thread.
    QVERIFY(!QSqlDatabase::contains(oradaki));
    QCOMPARE(satirSayisi(QStringLiteral("SATICI")), 1);
}

void SemaTest::ikiYaziciSiraBekler() {
    if (TestVeritabani::tur() == VeritabaniAdresi::Tur::PostgreSQL)
        QSKIP("PostgreSQL's READ COMMITTED lets the two read the same count; the order methods "
              "lock rows instead");
    SemaGocu::uygula(m_test->veritabani());
    // Each transaction reads, then writes what it read: without a write lock taken at the
    // start, two of them would fail or write the same number.
    auto yaz = [this] {
        for (int i = 0; i < 25; ++i) {
            m_test->veritabani().islem([](QSqlDatabase &db) {
                const qint64 n =
                    Sorgu::tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM SATICI")).toLongLong();
                Sorgu(db, QStringLiteral("INSERT INTO SATICI (ADI) VALUES (?)"))
                    .bagla(QString::number(n))
                    .calistir();
            });
        }
    };
    QString hata1, hata2;
    auto a = baslat(yaz, &hata1);
    auto b = baslat(yaz, &hata2);
    a->wait();
    b->wait();
    QVERIFY2(hata1.isEmpty(), qPrintable(hata1));
    QVERIFY2(hata2.isEmpty(), qPrintable(hata2));
    QCOMPARE(satirSayisi(QStringLiteral("SATICI")), 50);
    QCOMPARE(Sorgu::tekDeger(m_test->veritabani().baglanti(),
                             QStringLiteral("SELECT COUNT(DISTINCT ADI) FROM SATICI"))
                 .toInt(),
             50);
}

void SemaTest::erisilemeyenVeritabani() {
    Veritabani yok(QStringLiteral("postgresql://kim:gizli@127.0.0.1:1/yok"));
    try {
        yok.baglanti();
        QFAIL("connected to nothing");
    } catch (const VeritabaniHatasi &hata) {
        QVERIFY2(hata.metin().contains(QLatin1String("postgresql://kim@127.0.0.1:1/yok")),
                 qPrintable(hata.metin()));
        QVERIFY(!hata.metin().contains(QLatin1String("gizli")));
    }
}

void SemaTest::adresCozme_data() {
    QTest::addColumn<QString>("adres");
    QTest::addColumn<bool>("gecerli");
    QTest::addColumn<QString>("gorunen");
    QTest::newRow("sqlite path") << QStringLiteral("sqlite:/tmp/a b.db") << true
                                 << QStringLiteral("sqlite:/tmp/a b.db");
    QTest::newRow("sqlite with slashes")
        << QStringLiteral("sqlite:///tmp/x.db") << true << QStringLiteral("sqlite:/tmp/x.db");
    QTest::newRow("postgresql") << QStringLiteral("postgresql://u:p%40ss@db.local:6543/varnel")
                                << true << QStringLiteral("postgresql://u@db.local:6543/varnel");
    QTest::newRow("postgres, default port")
        << QStringLiteral("postgres://u@h/d") << true << QStringLiteral("postgresql://u@h:5432/d");
    QTest::newRow("sqlite without path") << QStringLiteral("sqlite:") << false << QString();
    QTest::newRow("no database name")
        << QStringLiteral("postgresql://u@h:1/") << false << QString();
    QTest::newRow("unknown scheme") << QStringLiteral("mysql://u@h/d") << false << QString();
    QTest::newRow("plain path") << QStringLiteral("/tmp/x.db") << false << QString();
}

void SemaTest::adresCozme() {
    QFETCH(QString, adres);
    QFETCH(bool, gecerli);
    try {
        const VeritabaniAdresi a = VeritabaniAdresi::coz(adres);
        QVERIFY(gecerli);
        QTEST(a.gorunen(), "gorunen");
    } catch (const VeritabaniHatasi &hata) {
        QVERIFY2(!gecerli, qPrintable(hata.metin()));
        QVERIFY(hata.metin().contains(QLatin1String("sqlite:PATH")));
    }
}

QTEST_GUILESS_MAIN(SemaTest)
#include "tst_sema.moc"
