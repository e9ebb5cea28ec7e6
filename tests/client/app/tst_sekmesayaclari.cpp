// The counts on the tab captions, against a scripted server: BalonGetir's counters on the
// basket, new, campaign, announcements and balances tabs, with the general number format, the
// last row winning, no rows and failures; the number of opening advertisements, which is not
// the announcements' badge.
#include "ScriptedServer.h"
#include "SunucuDuzenegi.h"

#include <SayfaBaglami.h>
#include <SekmeSayaclari.h>
#include <SekmeSayfasi.h>
#include <TSonucBilgisi.h>
#include <WireWriter.h>

#include <QTest>

namespace {

// The exact text the no-connection test expects on the last message box shown, so any change to
// that wording must be made here as well.
const QString hata = QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

// BalonGetir's rows: basket, new, campaign, announcements, balances.
DataTable Balonlar(const QList<QList<double>> &satirlar, int sutunSayisi = 5) {
    // Columns are in the order the tab captions are compared; BAKIYE is the only Double, so a
    // balance such as 1234.5 can keep its fraction.
    const QList<DataColumn> sutunlar{{QStringLiteral("SEPET"), DbxType::Int32},
                                     {QStringLiteral("YENI"), DbxType::Int32},
                                     {QStringLiteral("KAMPANYA"), DbxType::Int32},
                                     {QStringLiteral("DUYURU"), DbxType::Int32},
                                     {QStringLiteral("BAKIYE"), DbxType::Double}};
    // mid(0, sutunSayisi) keeps only the leading columns, so passing 4 drops BAKIYE and gives the
    // short table the fewer-than-five-columns row needs.
    DataTable t(sutunlar.mid(0, sutunSayisi));
    // Each row is appended, then written through rowCount() - 1, the row just added; every inner
    // list needs at least sutunSayisi values.
    for (const QList<double> &degerler : satirlar) {
        t.appendRow();
        for (int c = 0; c < sutunSayisi; ++c)
            t.setValue(t.rowCount() - 1, c, degerler.at(c));
    }
    return t;
}

// Builds the expected captions from UTF-8 literals so that Turkish letters compare equal to what
// the code under test produces.
QStringList Yazilar(std::initializer_list<const char *> yazilar) {
    QStringList liste;
    for (const char *yazi : yazilar)
        liste << QString::fromUtf8(yazi);
    return liste;
}

// Wraps a table as an HTTP 200 reply whose body WireWriter builds as a result, the form the
// scripted server hands back for BalonGetir.
ScriptedServer::Reply Cevap(const DataTable &t) {
    return {200, WireWriter().add(t).resultBody()};
}

} // namespace

// bagc, sunucu and kutular come from the privately inherited fixture, with Kur called before each
// test and Kaldir after it.
class SekmeSayaclariTest : public QObject, private SunucuDuzenegi {
    Q_OBJECT

    TSonucBilgisi sbilgi;
    // Held by pointer so init can build a fresh context over this test's sbilgi and bagc, and
    // cleanup can drop it before Kaldir runs.
    std::unique_ptr<SayfaBaglami> baglam;
    // Parent of every tab page, so resetting it in cleanup deletes the pages sayfalar points to;
    // init then makes new ones.
    std::unique_ptr<QWidget> pencere;
    // The five pages BalonYaz writes onto, filled by init in the order basket, new, campaign,
    // announcements, balances.
    BalonSayfalari sayfalar;

    // A page's Yazi() starts as the caption given here, which the no-rows, failure and
    // no-connection tests expect to stay as it is.
    SekmeSayfasi *Sayfa(const char *ad, const char *baslik) {
        return new SekmeSayfasi(*baglam, {QLatin1String(ad), QString::fromUtf8(baslik), 0, {}},
                                pencere.get());
    }

    // The same order as BalonGetir's columns, so a single QStringList comparison covers all five
    // tabs.
    QStringList Basliklar() const {
        return {sayfalar.ssepet->Yazi(), sayfalar.syeniler->Yazi(), sayfalar.skampanyali->Yazi(),
                sayfalar.sTabSheetduyuru->Yazi(), sayfalar.sTabbakiyeler->Yazi()};
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }

    void init() {
        Kur();
        // balonYaz looks for this customer number as "FCARINO":1001 in the request body BalonGetir
        // receives.
        sbilgi.CARINO = 1001;
        // Built after Kur, so the context uses the connection of the current test's fixture.
        baglam = std::make_unique<SayfaBaglami>(sbilgi, bagc);
        pencere = std::make_unique<QWidget>();
        sayfalar = {Sayfa("ssepet", "Sepet"), Sayfa("syeniler", "Yeni Stoklar"),
                    Sayfa("skampanyali", "Kampanyalı Stoklar"),
                    Sayfa("sTabSheetduyuru", "Duyurular"), Sayfa("sTabbakiyeler", "Bakiyeler")};
    }

    void cleanup() {
        // The window goes first, deleting its pages while the context they were made over still
        // exists; the context follows, then the fixture.
        pencere.reset();
        baglam.reset();
        Kaldir();
    }

    void balonYazilari_data() {
        QTest::addColumn<QList<double>>("satir");
        QTest::addColumn<int>("sutunSayisi");
        QTest::addColumn<QStringList>("yazilar");
        // The campaign tab's caption comes out as Kampanyalı, shorter than its design caption
        // Kampanyalı Stoklar.
        QTest::newRow("whole counts") << QList<double>{3, 10, 19, 4, 22} << 5
                                      << Yazilar({"3=Sepet", "10=Yeni Stoklar", "19=Kampanyalı",
                                                  "4=Duyurular", "22=Bakiyeler"});
        // 1234.5 is shown as 1234,5 and 1200 as 1200: a decimal comma, no grouping and no trailing
        // zeros.
        QTest::newRow("balances: shortest form, decimal comma, no thousands separator")
            << QList<double>{1200, 0, 0, 0, 1234.5} << 5
            << Yazilar({"1200=Sepet", "0=Yeni Stoklar", "0=Kampanyalı", "0=Duyurular",
                        "1234,5=Bakiyeler"});
        // Without the BAKIYE column, BalonYazilari gives an empty list rather than captions for
        // the four columns present.
        QTest::newRow("fewer than five columns") << QList<double>{1, 2, 3, 4} << 4 << QStringList();
    }
    void balonYazilari() {
        QFETCH(QList<double>, satir);
        QFETCH(int, sutunSayisi);
        // A one-row table is handed straight to BalonYazilari; no server is involved in this test.
        QTEST(SekmeSayaclari::BalonYazilari(Balonlar({satir}, sutunSayisi), 0), "yazilar");
    }

    void balonYaz_data() {
        QTest::addColumn<QList<QList<double>>>("satirlar");
        QTest::addColumn<QStringList>("basliklar");
        // The design captions, expected back unchanged when BalonGetir returns no rows.
        const QStringList tasarim =
            Yazilar({"Sepet", "Yeni Stoklar", "Kampanyalı Stoklar", "Duyurular", "Bakiyeler"});
        QTest::newRow("one row") << QList<QList<double>>{{4, 10, 19, 3, 22}}
                                 << Yazilar({"4=Sepet", "10=Yeni Stoklar", "19=Kampanyalı",
                                             "3=Duyurular", "22=Bakiyeler"});
        // With two rows, only the second row's values reach the captions, and 2.5 is shown as 2,5.
        QTest::newRow("the last row wins")
            << QList<QList<double>>{{4, 10, 19, 3, 22}, {1, 2, 0, 0, 2.5}}
            << Yazilar(
                   {"1=Sepet", "2=Yeni Stoklar", "0=Kampanyalı", "0=Duyurular", "2,5=Bakiyeler"});
        QTest::newRow("no rows: unchanged") << QList<QList<double>>{} << tasarim;
    }
    void balonYaz() {
        QFETCH(QList<QList<double>>, satirlar);
        // One scripted reply; the checks below show BalonYaz makes exactly one call, carries the
        // customer number and shows no box on success.
        sunucu->script("BalonGetir", {Cevap(Balonlar(satirlar))});
        SekmeSayaclari::BalonYaz(bagc, sbilgi, sayfalar);
        QTEST(Basliklar(), "basliklar");
        const auto istekler = sunucu->seen("BalonGetir");
        QCOMPARE(istekler.size(), size_t(1));
        QVERIFY2(istekler.front().body.contains("\"FCARINO\":1001"),
                 istekler.front().body.constData());
        QVERIFY(kutular->shown().isEmpty());
    }

    // BalonGetir's error is not swallowed: it ends the start-up job.
    void balonHatasiYayilir() {
        // A 403 must come out of BalonYaz as an exception and leave the basket caption at its
        // design value.
        sunucu->script("BalonGetir", {ScriptedServer::error(403, "yetki yok")});
        QVERIFY_THROWS_EXCEPTION(std::exception, SekmeSayaclari::BalonYaz(bagc, sbilgi, sayfalar));
        QCOMPARE(sayfalar.ssepet->Yazi(), QStringLiteral("Sepet"));
    }

    // The advertisements are counted for the opening window only: the announcements tab
    // keeps what BalonGetir counts.
    void acilisReklamAdetAl_data() {
        QTest::addColumn<ScriptedServer::Reply>("cevap");
        QTest::addColumn<int>("adet");
        // AcilisReklamAdet answers with a single integer result; a 500 must turn into 0 without
        // any message box.
        QTest::newRow("three") << ScriptedServer::Reply{200, WireWriter().add(3).resultBody()} << 3;
        QTest::newRow("none") << ScriptedServer::Reply{200, WireWriter().add(0).resultBody()} << 0;
        QTest::newRow("the call fails: 0") << ScriptedServer::error(500, "tablo yok") << 0;
    }
    void acilisReklamAdetAl() {
        QFETCH(ScriptedServer::Reply, cevap);
        sunucu->script("AcilisReklamAdet", {cevap});
        QTEST(SekmeSayaclari::AcilisReklamAdetAl(bagc), "adet");
        // The count is only returned, never written onto a caption, so the announcements tab keeps
        // its design text.
        QCOMPARE(sayfalar.sTabSheetduyuru->Yazi(), QStringLiteral("Duyurular"));
        QVERIFY(kutular->shown().isEmpty());
    }

    void baglantiYoksaAdimAtlanir() {
        // With the scripted server gone, both calls must return normally instead of throwing, and
        // report the failure through message boxes.
        sunucu.reset();
        QCOMPARE(SekmeSayaclari::AcilisReklamAdetAl(bagc), 0);
        SekmeSayaclari::BalonYaz(bagc, sbilgi, sayfalar);
        // The exact number of boxes is checked, so any change to how many boxes the failed calls
        // show has to be mirrored here.
        QCOMPARE(kutular->shown().size(), 2 * 12);
        QCOMPARE(kutular->shown().last().text, hata);
        QCOMPARE(sayfalar.sTabSheetduyuru->Yazi(), QStringLiteral("Duyurular"));
        QCOMPARE(sayfalar.ssepet->Yazi(), QStringLiteral("Sepet"));
    }
};

QTEST_MAIN(SekmeSayaclariTest)
#include "tst_sekmesayaclari.moc"
