/*
 * Builds demo databases from a seed and checks them in three ways: determinism, refusal to
 * overwrite, and content. ozet hashes every value of every demo table in key order, so two
 * databases compare by one digest. demoVeritabani migrates a fresh test database and fills it with
 * 400 items for a fixed day. initTestCase builds the seed-7 database once, and every test reads
 * that shared instance. doluVeritabaninaYazmaz relies on it still being full and unchanged.
 */
#include "CariRiski.h"
#include "DemoVeri.h"
#include "SemaGocu.h"
#include "SifreOzeti.h"
#include "Sorgu.h"
#include "TestVeritabani.h"
#include "VeritabaniHatasi.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// The fixed day keeps the demo reproducible. The campaign query in icerik_data writes the same day
// as a literal, so the two must change together.
const QDate gun(2026, 3, 16);

// Every table of the demo, each read in the order of its key.
const QStringList tablolar{
    QStringLiteral("SATICI ORDER BY SATICINO"),
    QStringLiteral("CARI ORDER BY CARINO"),
    // Password hashes are salted afresh each time: every column but SIFRE.
    QStringLiteral("(SELECT SIRANO, ADI, MAIL, AKTIF, MUSTERITIPI, CARINO, SATICINO, TUMCARILER "
                   "FROM KULLANICI) k ORDER BY SIRANO"),
    QStringLiteral("STOK ORDER BY STOKNO"),
    QStringLiteral("STOK_RESIM ORDER BY STOKNO"),
    QStringLiteral("CARI_ISKONTO ORDER BY SIRANO"),
    QStringLiteral("KAMPANYA ORDER BY KAMPANYANO"),
    QStringLiteral("KAMPANYA_STOK ORDER BY KAMPANYANO, STOKNO"),
    QStringLiteral("TESLIM_TURU ORDER BY TESLIMID"),
    QStringLiteral("KARGO_TURU ORDER BY KARGOID"),
    QStringLiteral("KARGO_FIRMA ORDER BY SIRANO"),
    QStringLiteral("SEPET ORDER BY SIRANO"),
    QStringLiteral("SIPARIS ORDER BY IDNO"),
    QStringLiteral("SIPARIS_SATIR ORDER BY STOKHAR_NO"),
    QStringLiteral("FATURA ORDER BY IDNO"),
    QStringLiteral("FATURA_SATIR ORDER BY SATIRNO"),
    QStringLiteral("TAHSILAT ORDER BY IDNO"),
    QStringLiteral("SANALPOS_ODEME ORDER BY SIRANO"),
    QStringLiteral("CARI_HAREKET ORDER BY SIRANO"),
    QStringLiteral("STOK_HAREKET ORDER BY HAREKETNO"),
    QStringLiteral("DUYURU ORDER BY SIRANO"),
    QStringLiteral("BANNER ORDER BY YER"),
    QStringLiteral("AYAR ORDER BY ANAHTAR"),
};

// A digest of every value of every demo table.
QByteArray ozet(const QSqlDatabase &db) {
    // The table name goes into the hash before its rows. A value is followed by a separator, and
    // NULL is written as a marker. Without these, different splits of the same text could give the
    // same digest.
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString &tablo : tablolar) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // On a failed query the error text is returned instead of a digest. A comparison then
        // fails showing the error rather than passing on two empty results.
        if (!q.exec(QStringLiteral("SELECT * FROM ") + tablo))
            return "hata: " + q.lastError().text().toUtf8();
        const int sutunlar = q.record().count();
        h.addData(tablo.toUtf8());
        while (q.next()) {
            for (int i = 0; i < sutunlar; ++i) {
                // Every value is hashed through its text form, so only what toString yields counts
                // towards the digest.
                h.addData(q.isNull(i) ? QByteArray("<null>") : q.value(i).toString().toUtf8());
                h.addData("|");
            }
        }
    }
    return h.result().toHex();
}

std::unique_ptr<TestVeritabani> demoVeritabani(quint64 tohum) {
    // Each call makes a new database, so two seeds can be compared side by side with the shared
    // one.
    auto vt = std::make_unique<TestVeritabani>();
    // The schema has to exist before DemoVeri::olustur writes into it.
    SemaGocu::uygula(vt->veritabani());
    DemoVeri::Ayarlar ayarlar;
    ayarlar.tohum = tohum;
    ayarlar.stokSayisi = 400;
    ayarlar.bugun = gun;
    DemoVeri::olustur(vt->veritabani(), ayarlar);
    return vt;
}

} // namespace

// The demo data: the same for the same seed and day, and holding what the client shows in
// every part (roles, customers, orders in every state, documents, publications).
class TestDemo : public QObject {
    Q_OBJECT

    std::unique_ptr<TestVeritabani> m_vt;

    // Returns the first value of the query's result as a number. The count tests below read only
    // COUNT(*) or a single column.
    qint64 sayi(const QString &sql) {
        return Sorgu::tekDeger(m_vt->veritabani().baglanti(), sql).toLongLong();
    }

private Q_SLOTS:
    void initTestCase() {
        // A non-empty reason from TestVeritabani::eksik means no test database is available, and
        // the whole case is skipped.
        if (const QString eksik = TestVeritabani::eksik(); !eksik.isEmpty())
            QSKIP(qPrintable(eksik));
        m_vt = demoVeritabani(7);
    }

    void tohumBelirler() {
        const QByteArray ilk = ozet(m_vt->veritabani().baglanti());
        // Seed 7 must give the same digest as the shared database, and seed 8 a different one.
        // Without the second check, a generator that ignored its seed would pass.
        QCOMPARE(ozet(demoVeritabani(7)->veritabani().baglanti()), ilk);
        QVERIFY(ozet(demoVeritabani(8)->veritabani().baglanti()) != ilk);
    }

    void doluVeritabaninaYazmaz() {
        const QByteArray once = ozet(m_vt->veritabani().baglanti());
        // The shared database is already full, so a second fill must throw VeritabaniHatasi. The
        // digest taken before must still match after it, which proves the failed call wrote no
        // row.
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi,
                                 DemoVeri::olustur(m_vt->veritabani(), DemoVeri::Ayarlar{}));
        QCOMPARE(ozet(m_vt->veritabani().baglanti()), once);
    }

    void kullanicilar_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<int>("rol");
        // Each demo login is paired with its MUSTERITIPI value, the role compared by kullanicilar.
        QTest::newRow("BAYI") << QStringLiteral("BAYI") << 0;
        QTest::newRow("DEPO") << QStringLiteral("DEPO") << 3;
        QTest::newRow("KAMPANYASIZ") << QStringLiteral("KAMPANYASIZ") << 4;
        QTest::newRow("TEMSILCI") << QStringLiteral("TEMSILCI") << 1;
        QTest::newRow("YETKILI") << QStringLiteral("YETKILI") << 2;
    }
    void kullanicilar() {
        QFETCH(QString, ad);
        QFETCH(int, rol);
        Sorgu s(m_vt->veritabani().baglanti(),
                QStringLiteral("SELECT MUSTERITIPI, SIFRE, AKTIF, COALESCE(CARINO, 0), "
                               "COALESCE(SATICINO, 0) FROM KULLANICI WHERE ADI = ?"));
        s.bagla(ad).calistir();
        // The user must exist, with the role from the data row, the password 1234 under
        // SifreOzeti's check, and AKTIF set to 1.
        QVERIFY(s.sonraki());
        QCOMPARE(s.tamsayi(0), rol);
        QVERIFY(SifreOzeti::dogrula(s.metin(1), QStringLiteral("1234")));
        QCOMPARE(s.tamsayi(2), 1);
        // Representatives work for customers of their own; dealers have their customer.
        QVERIFY((rol == 1 || rol == 2) ? s.tamsayi(4) > 0 : s.tamsayi(3) > 0);
    }

    // Each count must reach its lower bound: "what the client shows" in every part.
    void icerik_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<qint64>("enAz");
        const auto satir = [](const char *ad, const char *sql, qint64 enAz) {
            QTest::newRow(ad) << QString::fromUtf8(sql) << enAz;
        };
        // Every row must reach its lower bound, so these are minimums, not exact counts.
        satir("stoklar", "SELECT COUNT(*) FROM STOK", 400);
        // A negated count must be 0: none of those.
        satir("OEM numarasiz stok yok", "SELECT -COUNT(*) FROM STOK WHERE OEM1 = ''", 0);
        satir("dort OEM numarali stok", "SELECT COUNT(*) FROM STOK WHERE OEM4 <> ''", 1);
        satir("resimli stok", "SELECT COUNT(*) FROM STOK_RESIM", 20);
        satir("her stok durumu", "SELECT COUNT(DISTINCT DURUM) FROM STOK", 6);
        satir("yeni stok", "SELECT COUNT(*) FROM STOK WHERE YENI = 1", 5);
        // This counts campaign items whose campaign spans the fixed day, at least five of them.
        satir("bugun gecerli kampanya",
              "SELECT COUNT(*) FROM KAMPANYA_STOK ks JOIN KAMPANYA k ON k.KAMPANYANO = "
              "ks.KAMPANYANO WHERE k.BASLANGIC <= '2026-03-16' AND k.BITIS >= '2026-03-16'",
              5);
        satir("yaklasik 50 cari", "SELECT COUNT(*) FROM CARI", 45);
        satir("kartli cari",
              "SELECT COUNT(*) FROM CARI WHERE VERGINO <> '' AND IL <> '' AND ADRES1 <> '' AND "
              "TEL1 <> '' AND EMAIL <> '' AND YETKILI <> ''",
              45);
        satir("temsilcisiz cari yok", "SELECT -COUNT(*) FROM CARI WHERE SATICINO IS NULL", 0);
        satir("fiyat kosullari", "SELECT COUNT(DISTINCT CARINO) FROM CARI_ISKONTO", 20);
        satir("her siparis durumu", "SELECT COUNT(DISTINCT DURUM) FROM SIPARIS", 6);
        satir("parcali teslim",
              "SELECT COUNT(*) FROM SIPARIS_SATIR WHERE TESLIMEDILEN > 0 AND TESLIMEDILEN < "
              "MIKTAR",
              1);
        satir("sepetler", "SELECT COUNT(DISTINCT CARINO) FROM SEPET", 3);
        satir("faturalar", "SELECT COUNT(*) FROM FATURA", 10);
        satir("fatura satirlari", "SELECT COUNT(*) FROM FATURA_SATIR", 10);
        satir("tahsilatlar", "SELECT COUNT(*) FROM TAHSILAT", 10);
        satir("kartla odeme", "SELECT COUNT(*) FROM SANALPOS_ODEME", 1);
        satir("cari hareketleri", "SELECT COUNT(*) FROM CARI_HAREKET", 20);
        satir("stok hareketleri", "SELECT COUNT(*) FROM STOK_HAREKET", 20);
        satir("teslim turleri", "SELECT COUNT(*) FROM TESLIM_TURU", 2);
        satir("kargo turleri", "SELECT COUNT(*) FROM KARGO_TURU", 2);
        satir("uyarili kargo firmalari", "SELECT COUNT(*) FROM KARGO_FIRMA WHERE UYARI <> ''", 2);
        satir("kampanya duyurusu", "SELECT COUNT(*) FROM DUYURU WHERE ARAMA = '#KAMPANYA#'", 1);
        // The search tag holds a Turkish dotted capital I, so the SQL is read with
        // QString::fromUtf8 to keep it intact.
        satir("yeni duyurusu", "SELECT COUNT(*) FROM DUYURU WHERE ARAMA = '#YENİ#'", 1);
        satir("arama duyurusu",
              "SELECT COUNT(*) FROM DUYURU WHERE ARAMA <> '' AND ARAMA NOT LIKE '#%'", 1);
        satir("acilis reklami", "SELECT COUNT(*) FROM DUYURU WHERE TUR = 2 AND RESIM IS NOT NULL",
              1);
        satir("uc banner", "SELECT COUNT(*) FROM BANNER", 3);
        satir("kayan yazi", "SELECT COUNT(*) FROM AYAR WHERE ANAHTAR = 'KAYANYAZI' AND DEGER <> ''",
              1);
    }
    void icerik() {
        QFETCH(QString, sql);
        QFETCH(qint64, enAz);
        const qint64 bulunan = sayi(sql);
        // On failure the message shows the count found and the bound it missed.
        QVERIFY2(bulunan >= enAz, qPrintable(QStringLiteral("%1 < %2").arg(bulunan).arg(enAz)));
    }

    // Every customer has a limit; some use more than it, as the basket and the console should
    // show, but most have room left once their open orders are counted, the dealers included.
    void krediLimitleri() {
        const QHash<int, CariRiski> riskler =
            CariRiski::hepsi(m_vt->veritabani().baglanti(), {QStringLiteral("1 = 1"), {}}, gun);
        QCOMPARE(riskler.size(), sayi(QStringLiteral("SELECT COUNT(*) FROM CARI")));
        qsizetype asan = 0;
        for (const CariRiski &r : riskler) {
            QVERIFY(r.limit > 0);
            // A negative kullanilabilir marks a customer over its limit, and the bool adds 1 to
            // the count.
            asan += r.kullanilabilir() < 0;
        }
        // With integer division, 50 customers allow 5 to 16 over their limit. Either none or most
        // of them over the limit would fail.
        QVERIFY2(asan >= riskler.size() / 10 && asan <= riskler.size() / 3,
                 qPrintable(QStringLiteral("%1 of %2").arg(asan).arg(riskler.size())));
        const int bayi =
            int(sayi(QStringLiteral("SELECT CARINO FROM KULLANICI WHERE ADI = 'BAYI'")));
        // riskler.value gives a default CariRiski when the dealer's customer is missing, so that
        // case is decided by its kullanilabilir.
        QVERIFY(riskler.value(bayi).kullanilabilir() > 0);
    }

    // The client decodes these pictures by their kind.
    void resimBicimleri() {
        Sorgu s(m_vt->veritabani().baglanti(),
                QStringLiteral("SELECT YER, RESIM FROM BANNER ORDER BY YER"));
        s.calistir();
        // The banners are read in YER order. The first two must start with "GIF8" and the third
        // with "BM", and the failure message names the banner that did not.
        const QByteArray imzalar[] = {"GIF8", "GIF8", "BM"};
        for (const QByteArray &imza : imzalar) {
            QVERIFY(s.sonraki());
            QVERIFY2(s.ikili(1).startsWith(imza), qPrintable(s.metin(0)));
        }
        Sorgu r(m_vt->veritabani().baglanti(),
                QStringLiteral("SELECT RESIM FROM DUYURU WHERE TUR = 2 AND RESIM IS NOT NULL"));
        r.calistir();
        while (r.sonraki())
            QVERIFY(r.ikili(0).startsWith("\xFF\xD8\xFF"));
    }
};

QTEST_MAIN(TestDemo)
#include "tst_demo.moc"
