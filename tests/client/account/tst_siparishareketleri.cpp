// The ordered lines and stock movements of an item against a scripted server: what is sent
// from the stock list's menu, the roles of the order lines window, the movements' footer,
// and the failures.
#include "HesapTablolari.h"
#include "ModalIzleyici.h"
#include "RefusedPort.h"
#include "SayfaDuzenegi.h"

#include <DataGrid.h>
#include <DataTableModel.h>
#include <ServerError.h>
#include <SiparisHareketleri.h>
#include <StokListesiSayfasi.h>
#include <Thareket_stok.h>
#include <Ttumsiparisler.h>
#include <WireWriter.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace HesapTablolari;

namespace {

// Two items come back from the search, with stock numbers 321 and 654. Row 1 is 654, the number
// the menu calls must send.
DataTable StokListesi() {
    return Tablo({{QStringLiteral("STOK_STOKNO"), DbxType::Int32},
                  {QStringLiteral("BARKOD"), DbxType::WideString},
                  {QStringLiteral("ADI"), DbxType::WideString},
                  {QStringLiteral("IND1"), DbxType::Double}},
                 {{321, QStringLiteral("FRN1"), QStringLiteral("BALATA"), 0.0},
                  {654, QStringLiteral("FRN2"), QStringLiteral("DISK"), 0.0}});
}

// Three movements. Under MIKTAR the footer shows the row count, 3. NETBIRIMFIYAT averages to
// (1234.5 + 1000 + 800) / 3 = 1011.5, and KDVDAHILTUTAR to (5925.6 + 12000 + 960) / 3 = 6295.2.
DataTable Hareketler() {
    return Tablo({{QStringLiteral("TARIH"), DbxType::Date},
                  {QStringLiteral("TURU"), DbxType::WideString},
                  {QStringLiteral("MIKTAR"), DbxType::Double},
                  {QStringLiteral("NETBIRIMFIYAT"), DbxType::Double},
                  {QStringLiteral("NETTLTUTAR"), DbxType::Double},
                  {QStringLiteral("KDVDAHILBIRIMFIYAT"), DbxType::Double},
                  {QStringLiteral("KDVDAHILTUTAR"), DbxType::Double}},
                 {{QDate(2024, 1, 5), QString::fromUtf8("Satış Faturası"), 4.0, 1234.5, 4938.0,
                   1481.4, 5925.6},
                  {QDate(2024, 2, 5), QString::fromUtf8("Satış Faturası"), 10.0, 1000.0, 10000.0,
                   1200.0, 12000.0},
                  {QDate(2024, 3, 5), QString::fromUtf8("Satış Faturası"), 1.0, 800.0, 800.0, 960.0,
                   960.0}});
}

} // namespace

class SiparisHareketleriTest : public QObject, private SayfaDuzenegi {
    Q_OBJECT

    StokListesiSayfasi *stok = nullptr;

    // Searches for "FREN" against a scripted answer and waits until the search ends. It expects
    // both items back.
    void StokAra() {
        sunucu->script("StokAraGetir", {Cevap(StokListesi())});
        ortam->araedit->setText(QStringLiteral("FREN"));
        stok->AramaBaslat();
        QVERIFY(SayfaOrtami::IslerBitsin([this] { return !stok->AramaSuruyor(); }));
        QCOMPARE(stok->Stok().rowCount(), 2);
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }

    void init() {
        Kur();
        ortam->sbilgi.CARINO = 1001;
        stok = ortam->Ekle<StokListesiSayfasi>();
        // Hooks the order and movement actions into the stock page's menu before the window is
        // shown.
        SiparisHareketleri::StokMenusunuBagla(ortam->baglam, *stok);
        ortam->pencere.show();
        // Both windows get default answers, so any test that opens one finds its data scripted.
        sunucu->script("TumSiparislerVer", {Cevap(SiparisSatirlari({{10}, {20, 0, 0, 3, 1}}))});
        sunucu->script("StokHareketVer", {Cevap(Hareketler())});
    }

    void cleanup() { Kaldir(); }

    void odakliStokIcin_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QByteArray>("metot");
        QTest::addColumn<QString>("pencere");
        QTest::newRow("Siparişleri Göster")
            << QStringLiteral("S3") << QByteArray("TumSiparislerVer")
            << QStringLiteral("Ttumsiparisler");
        QTest::newRow("Stok Hareketleri")
            << QStringLiteral("StokHareketleri1") << QByteArray("StokHareketVer")
            << QStringLiteral("Thareket_stok");
    }
    void odakliStokIcin() {
        QFETCH(QString, girdi);
        QFETCH(QByteArray, metot);
        QFETCH(QString, pencere);
        // The menu actions are found by object name in popstok.
        QAction *eylem = stok->popstok->findChild<QAction *>(girdi);
        // Nothing without a focused item.
        {
            // The block ends this first watcher before the second one starts, so each watcher sees
            // only its own trigger.
            ModalIzleyici izleyici;
            eylem->trigger();
            QVERIFY(izleyici.Acilanlar().isEmpty());
            QVERIFY(sunucu->seen(metot).empty());
        }
        StokAra();
        // With row 1 focused, the call sends stock 654 after customer 1001.
        stok->cxGrid1->setFocusedRow(1);
        ModalIzleyici izleyici;
        eylem->trigger();
        QCOMPARE(izleyici.Acilanlar(), QStringList{pencere});
        QCOMPARE(Cagrilar(*sunucu, metot), (QList<QJsonArray>{{1001, 654}}));
    }

    void tumSiparislerPenceresi_data() {
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("eldeki");
        QTest::addColumn<bool>("durum");
        // The customer type decides the columns. ELDEKI is shown only for types 1 and 2, and DURUM
        // is shown and offered for every type but 3.
        QTest::newRow("bayi") << 0 << false << true;
        QTest::newRow("temsilci") << 1 << true << true;
        QTest::newRow("fiyat yetkili temsilci") << 2 << true << true;
        QTest::newRow("durumsuz") << 3 << false << false;
    }
    void tumSiparislerPenceresi() {
        QFETCH(int, tip);
        QFETCH(bool, eldeki);
        QFETCH(bool, durum);
        ortam->sbilgi.MusteriTipi = tip;
        QStringList baslik;
        // The start values are the opposites of the expected ones, so the compares fail if the
        // callback never ran.
        bool eldekiGorunur = !eldeki, durumGorunur = !durum, durumSunulur = !durum;
        QString kalan, baslikYazisi;
        ModalIzleyici izleyici([&](QWidget &w) {
            auto &p = static_cast<Ttumsiparisler &>(w);
            const DataGrid &g = *p.cxGrid1;
            for (const int c : g.shownColumns())
                baslik << g.gridColumn(c).headerCaption();
            eldekiGorunur = g.isColumnShown(g.columnOfField(u"ELDEKI"));
            durumGorunur = g.isColumnShown(g.columnOfField(u"DURUM"));
            durumSunulur = g.gridColumn(g.columnOfField(u"DURUM")).offered;
            kalan = g.footerText(g.columnOfField(u"KALAN"));
            baslikYazisi = p.windowTitle();
            p.Button1->click();
        });
        // Opened with 0, which is sent after the customer as the call's second argument.
        SiparisHareketleri::SiparisHareketleriAc(&ortam->pencere, ortam->baglam, 0);
        QCOMPARE(izleyici.Acilanlar().size(), 1);
        QCOMPARE(Cagrilar(*sunucu, "TumSiparislerVer"), (QList<QJsonArray>{{1001, 0}}));
        QCOMPARE(baslikYazisi, QString::fromUtf8("Sipariş Hareketleri"));
        QCOMPARE(eldekiGorunur, eldeki);
        QCOMPARE(durumGorunur, durum);
        QCOMPARE(durumSunulur, durum);
        // The KALAN footer must read "2" for the two scripted lines.
        QCOMPARE(kalan, QStringLiteral("2"));
        // The first discount rate in place of the discount text.
        QVERIFY(baslik.contains(QString::fromUtf8("İn.Oranı%")));
        QVERIFY(!baslik.contains(QStringLiteral("INDIRIMYAZI")));
        QCOMPARE(baslik.first(), QString::fromUtf8("Sipariş Tarihi"));
    }

    void tumSiparislerHatasi() {
        sunucu->script("TumSiparislerVer", {ScriptedServer::error(500, "olmadı")});
        ModalIzleyici izleyici;
        // A 500 from the server comes out of SiparisHareketleriAc as a ServerError, before any
        // window opens.
        QVERIFY_THROWS_EXCEPTION(ServerError, SiparisHareketleri::SiparisHareketleriAc(
                                                  &ortam->pencere, ortam->baglam, 0));
        QVERIFY(izleyici.Acilanlar().isEmpty());
    }

    void stokHareketleriPenceresi() {
        QStringList alt;
        QString fiyat, baslikYazisi;
        ModalIzleyici izleyici([&](QWidget &w) {
            auto &p = static_cast<Thareket_stok &>(w);
            const DataGrid &g = *p.cxGrid1;
            for (const auto alan : {u"MIKTAR", u"NETBIRIMFIYAT", u"KDVDAHILTUTAR"})
                alt << g.footerText(g.columnOfField(alan));
            fiyat = g.tableModel()->displayText(0, g.columnOfField(u"NETBIRIMFIYAT"));
            baslikYazisi = p.windowTitle();
            p.Button1->click();
        });
        // Opened for stock 321 with the three scripted movements.
        SiparisHareketleri::StokHareketleriAc(&ortam->pencere, ortam->baglam, 321);
        QCOMPARE(izleyici.Acilanlar(), QStringList{QStringLiteral("Thareket_stok")});
        QCOMPARE(baslikYazisi, QStringLiteral("Stok Hareketleri"));
        // The row count under the quantity, not its sum; averages in the numbers' plain form.
        QCOMPARE(alt, Yazilar({"3", "1011,5", "6295,2"}));
        // Cells use the plain number form with no thousands separator: 1234.5 shows as "1234,5",
        // unlike the order list's "1.234,50".
        QCOMPARE(fiyat, QStringLiteral("1234,5"));
    }

    void stokHareketleriBaglantiYok() {
        // With the connection refused, the movements window never opens.
        ortam->bagc.setPort(refusedPort());
        ModalIzleyici izleyici;
        SiparisHareketleri::StokHareketleriAc(&ortam->pencere, ortam->baglam, 321);
        QVERIFY(izleyici.Acilanlar().isEmpty());
        // The check's eleven boxes, and no word of its own.
        QCOMPARE(kutular->shown().size(), 11);
        for (const MessageBoxRequest &k : kutular->shown())
            QCOMPARE(k.kind, MessageBoxRequest::Kind::Plain);
    }
};

QTEST_MAIN(SiparisHareketleriTest)
#include "tst_siparishareketleri.moc"
