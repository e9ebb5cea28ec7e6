// The virtual POS page against the real server: the browser gets the payment address with
// the customer's number, name and the server's balance, each value whole even when the name
// holds "&"; without the server the user is sent back to the stock list.
#include "GercekSunucuDuzenegi.h"
#include "SahteChrome.h"

#include <SanalPosSayfasi.h>

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

class SanalPosE2eTest : public QObject, private GercekSunucuDuzenegi {
    Q_OBJECT

    QTemporaryDir kok;
    // A plain tab page registered among the pages. The spy on its aktifIstendi signal shows
    // whether the user was sent back to the stock list.
    SekmeSayfasi *stoklistesi = nullptr;
    SanalPosSayfasi *sayfa = nullptr;

    void Kur() {
        QVERIFY(OrtamKur(u"BAYI"_s));
        stoklistesi = new SekmeSayfasi(ortam->baglam, {u"sstoklistesi"_s, u"Stok Listesi"_s},
                                       &ortam->pencere);
        ortam->baglam.sayfalar.append(stoklistesi);
        sayfa = ortam->Ekle<SanalPosSayfasi>();
        // The page looks for the browser under the temporary folder, where SahteChrome is rooted.
        sayfa->chromeKoku = kok.path();
    }

    // The customer's balance, stored in hundredths, as text with two decimals, so 123456 becomes
    // "1234.56". It is empty when the query returns no row.
    QString Bakiye(int carino) {
        const QVariantList bakiye = m_sunucu.satir(
            u"SELECT COALESCE(SUM(BORC - ALACAK), 0) FROM CARI_HAREKET WHERE CARINO = ?"_s,
            {carino});
        return bakiye.isEmpty() ? QString()
                                : QString::number(bakiye.front().toLongLong() / 100.0, 'f', 2);
    }

private Q_SLOTS:
    void initTestCase() {
        if (!Hazirla())
            return;
        // A customer name that would cut an address encoded only as a whole.
        QSqlQuery q(m_sunucu.veritabani());
        // Set before any test, so the session's CariAdi already holds the name with "&" and "#".
        QVERIFY(q.exec(u"UPDATE CARI SET CARIADI = 'ÖZKAN & OĞULLARI OTO #2' WHERE CARINO = "
                       "(SELECT CARINO FROM KULLANICI WHERE ADI = 'BAYI')"_s));
    }

    void cleanup() { Kaldir(); }

    void odemeSayfasiAcilir() {
        Kur();
        QCOMPARE(ortam->sbilgi.CariAdi, u"ÖZKAN & OĞULLARI OTO #2"_s);
        // Created before Goster, so the launch the page makes is recorded with its arguments.
        SahteChrome chrome(kok.path(), u"/usr/bin/chromium"_s);
        QSignalSpy stogaDon(stoklistesi, &SekmeSayfasi::aktifIstendi);
        sayfa->Goster();
        const QStringList argumanlar = chrome.argumanlar();
        QCOMPARE(argumanlar.size(), 2);
        QCOMPARE(argumanlar.front(), u"--start-maximized"_s);
        // Parsed strictly from its encoded form, so any character left unencoded in the address
        // makes it invalid.
        const QUrl adres = QUrl::fromEncoded(argumanlar.back().toLatin1(), QUrl::StrictMode);
        QVERIFY(adres.isValid());
        QCOMPARE(adres.host(), m_sunucu.host());
        QCOMPARE(adres.port(), int(m_sunucu.port()));
        QCOMPARE(adres.path(), u"/kartode.html"_s);
        // The "#" in the name must not start a fragment.
        QVERIFY(adres.fragment().isEmpty());
        const QUrlQuery sorgu(adres);
        // Exactly four query items. An "&" left unencoded would split the name into another item.
        QCOMPARE(sorgu.queryItems().size(), 4);
        QCOMPARE(sorgu.queryItemValue(u"carino"_s).toInt(), ortam->sbilgi.CARINO);
        QCOMPARE(sorgu.queryItemValue(u"sube"_s), u"MERKEZ"_s);
        // The name must come back whole once fully decoded.
        QCOMPARE(sorgu.queryItemValue(u"firmasi"_s, QUrl::FullyDecoded), ortam->sbilgi.CariAdi);
        QCOMPARE(sorgu.queryItemValue(u"bakiye"_s, QUrl::FullyDecoded),
                 Bakiye(ortam->sbilgi.CARINO));
        QVERIFY(kutular->shown().isEmpty());
        QCOMPARE(stogaDon.size(), 0);
    }

    void sunucuYoksaStokListesine() {
        Kur();
        m_sunucu.durdur();
        SahteChrome chrome(kok.path(), u"/usr/bin/chromium"_s);
        QSignalSpy stogaDon(stoklistesi, &SekmeSayfasi::aktifIstendi);
        sayfa->Goster();
        // With the server stopped, the exact number of message boxes is checked, the last being
        // the connection error. The page then asks once for the stock list.
        QCOMPARE(kutular->shown().size(), 12);
        QCOMPARE(kutular->shown().last().text,
                 u"Bağlantı Hatası \r\nLütfen Sonra Tekrar Deneyiniz !"_s);
        QCOMPARE(stogaDon.size(), 1);
        // Gives a launch time to happen before checking that the browser never ran.
        QTest::qWait(100);
        QVERIFY(!chrome.calistiMi());
        QVERIFY(m_sunucu.baslat());
    }
};

QTEST_MAIN(SanalPosE2eTest)
#include "tst_sanalpos.moc"
