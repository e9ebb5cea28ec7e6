// The new products, campaign products and announcements pages against the real server: the
// lists as the database holds them at the customer's prices, a new product into the basket by
// a double click, the announcements' pictures and where their links lead, a customer without
// campaigns, and a load while the server is down.
#include "GercekSunucuDuzenegi.h"
#include "SatirBul.h"

#include <DataGrid.h>
#include <DuyurularSayfasi.h>
#include <IntegerEdit.h>
#include <KampanyaliStoklarSayfasi.h>
#include <SepetSayfasi.h>
#include <StokListesiSayfasi.h>
#include <Tstokayarinti.h>
#include <YeniStoklarSayfasi.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Each test builds a session for one user with all five pages, loads the page under test, and
// compares it with the same data queried straight from the server's database. Hazirla runs once
// per case and Kaldir runs after each test.
class KatalogSayfalariE2eTest : public QObject, private GercekSunucuDuzenegi {
    Q_OBJECT

    StokListesiSayfasi *stok = nullptr;
    SepetSayfasi *sepet = nullptr;
    YeniStoklarSayfasi *yeniler = nullptr;
    KampanyaliStoklarSayfasi *kampanyali = nullptr;
    DuyurularSayfasi *duyurular = nullptr;

    // All five pages are added every time, so the announcement links have their target pages and
    // the stock page's search can be waited on.
    void Kur(const char *kullanici) {
        QVERIFY(OrtamKur(QString::fromLatin1(kullanici)));
        stok = ortam->Ekle<StokListesiSayfasi>();
        sepet = ortam->Ekle<SepetSayfasi>();
        yeniler = ortam->Ekle<YeniStoklarSayfasi>();
        kampanyali = ortam->Ekle<KampanyaliStoklarSayfasi>();
        duyurular = ortam->Ekle<DuyurularSayfasi>();
        ortam->pencere.show();
    }

    // Goster starts the load. The wait ends when the page no longer reports loading, which also
    // covers a failed load, as in sunucuYokkenListeKalir.
    static void Yukle(SekmeSayfasi *sayfa) {
        sayfa->Goster();
        QVERIFY(SayfaOrtami::IslerBitsin([sayfa] { return !sayfa->Yukleniyor(); }));
    }

    void CiftTikla(DataGrid *grid, int satir, QStringView alan) {
        // columnOfField can give a negative number for a missing field. qMax then falls back to
        // column 0, so the click still lands on the wanted row.
        const QModelIndex hucre = grid->model()->index(satir, qMax(0, grid->columnOfField(alan)));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(hucre).center());
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }
    void cleanup() { Kaldir(); }

    void yeniStoklar() {
        Kur("BAYI");
        Yukle(yeniler);
        const DataTable &t = yeniler->YENILER();
        // The expected row count comes from the database, so the test follows whatever the demo
        // data holds.
        const int yeniSayisi =
            m_sunucu.sayi(QStringLiteral("SELECT COUNT(*) FROM STOK WHERE YENI = 1 AND AKTIF = 1"));
        QVERIFY(yeniSayisi > 0);
        QCOMPARE(t.rowCount(), yeniSayisi);
        // The header is the count followed by "=Yeni Stoklar". For example, 12 new items give
        // "12=Yeni Stoklar".
        QCOMPARE(yeniler->Yazi(), QStringLiteral("%1=Yeni Stoklar").arg(yeniSayisi));
        for (int r = 0; r < t.rowCount(); ++r) {
            QVERIFY(t.value(r, u"NETFIYAT").toDouble() > 0);
            // KDVDAHIL must never fall below NETFIYAT. Equal values pass.
            QVERIFY(t.value(r, u"KDVDAHIL").toDouble() >= t.value(r, u"NETFIYAT").toDouble());
        }
        QVERIFY(Mesajlar().isEmpty());
    }

    // Every campaign line is cheaper than its list price before the campaign.
    void kampanyaliStoklar() {
        Kur("BAYI");
        Yukle(kampanyali);
        const DataTable &t = kampanyali->kampstok();
        QVERIFY(t.rowCount() > 0);
        QCOMPARE(kampanyali->Yazi(), QString::fromUtf8("%1=Kampanyalı").arg(t.rowCount()));
        for (int r = 0; r < t.rowCount(); ++r) {
            QVERIFY(t.value(r, u"FIYAT").toDouble() < t.value(r, u"ESKIFIYAT").toDouble());
            QCOMPARE(t.value(r, u"K").toInt(), 1);
        }
        // The grid must show every row of the table, not a filtered part.
        QCOMPARE(kampanyali->cxkampanyali->recordCount(), t.rowCount());
    }

    // The KAMPANYASIZ user gets no campaign rows, and the header still shows the count as 0.
    void kampanyasizMusteriBosListeGorur() {
        Kur("KAMPANYASIZ");
        Yukle(kampanyali);
        QCOMPARE(kampanyali->kampstok().rowCount(), 0);
        QCOMPARE(kampanyali->Yazi(), QString::fromUtf8("0=Kampanyalı"));
    }

    void yeniUrunCiftTiklamaylaSepete() {
        Kur("BAYI");
        Yukle(yeniler);
        // The first new product is used, read back from the table the page loaded.
        const int stokno = yeniler->YENILER().value(0, u"STOK_STOKNO").toInt();
        const QString sepetSorgusu =
            QStringLiteral("SELECT MIKTAR FROM SEPET WHERE CARINO = ? AND STOKNO = ?");
        const QVariantList anahtar{ortam->sbilgi.CARINO, stokno};
        // The product may lie in the basket already: its line opens then, and is set anew.
        Acilinca<Tstokayarinti>([](Tstokayarinti &d) {
            d.adet->setValue(3);
            d.ParcaliTus1->click();
        });
        CiftTikla(yeniler->cxGrid6, 0, u"ADI");
        // The basket is written after the dialog closes. The wait ends once the row for this
        // customer and product is on the server.
        QVERIFY(SayfaOrtami::IslerBitsin(
            [&] { return !m_sunucu.sutun(sepetSorgusu, anahtar).isEmpty(); }));
        QCOMPARE(m_sunucu.sutun(sepetSorgusu, anahtar).value(0).toInt(), 3);
        QVERIFY(Mesajlar().isEmpty());
    }

    void duyuruResimleri() {
        Kur("BAYI");
        Yukle(duyurular);
        // Only active announcements of TUR 1 are counted, in SIRA then SIRANO order, and the page
        // must keep that same order.
        const QVariantList basliklar =
            m_sunucu.sutun(QStringLiteral("SELECT BASLIK FROM DUYURU WHERE TUR = 1 AND AKTIF = 1 "
                                          "ORDER BY SIRA, SIRANO"));
        QVERIFY(!basliklar.isEmpty());
        const DataTable &t = duyurular->Duyurular();
        QCOMPARE(t.rowCount(), basliklar.size());
        for (int r = 0; r < t.rowCount(); ++r) {
            QCOMPARE(t.value(r, u"BASLIK").toString(), basliklar.at(r).toString());
            // JPEG and PNG pictures alike.
            QCOMPARE(duyurular->Resimler().at(r).size(), QSize(600, 400));
        }
        QCOMPARE(duyurular->Yazi(), QStringLiteral("Duyurular"));
    }

    void duyuruBaglantilari_data() {
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QString>("sayfa");
        // Each row pairs an announcement's ARAMA value with the objectName of the page it must
        // bring forward.
        QTest::newRow("to the campaign page") << "#KAMPANYA#"
                                              << "skampanyali";
        QTest::newRow("to the new products") << QString::fromUtf8("#YENİ#") << "syeniler";
        QTest::newRow("a search") << "FREN BALATASI"
                                  << "sstoklistesi";
    }
    void duyuruBaglantilari() {
        QFETCH(QString, arama);
        QFETCH(QString, sayfa);
        Kur("BAYI");
        Yukle(duyurular);
        const int satir = SatirBul(duyurular->Duyurular(), u"ARAMA", arama);
        QVERIFY2(satir >= 0, "the demo data publishes this link");
        // Every page gets a spy on aktifIstendi, so the test can tell which pages asked to be
        // shown after the click. shared_ptr is used because a QSignalSpy cannot be copied.
        QList<std::pair<SekmeSayfasi *, std::shared_ptr<QSignalSpy>>> istekler;
        for (SekmeSayfasi *s : ortam->baglam.sayfalar)
            istekler.append({s, std::make_shared<QSignalSpy>(s, &SekmeSayfasi::aktifIstendi)});
        // The row is scrolled into view first, so visualRect gives a point inside the viewport for
        // the click.
        duyurular->cxGridduyuru->scrollTo(duyurular->cxGridduyuru->model()->index(satir, 0));
        CiftTikla(duyurular->cxGridduyuru, satir, u"DUYURU");
        // For the search link the stock page runs a search, and the wait lasts until that search
        // ends. For the other links it returns at once.
        QVERIFY(SayfaOrtami::IslerBitsin([this] { return !stok->AramaSuruyor(); }));
        QStringList one;
        for (const auto &[s, spy] : istekler) {
            if (!spy->isEmpty())
                one << s->objectName();
        }
        // Exactly one page, the expected one, may ask to be shown.
        QCOMPARE(one, QStringList{sayfa});
        if (sayfa == u"sstoklistesi") {
            // A search link puts its text into the search box, and the search must find at least
            // one stock.
            QCOMPARE(ortam->araedit->text(), arama);
            QVERIFY(stok->Stok().rowCount() > 0);
        }
        QVERIFY(Mesajlar().isEmpty());
    }

    // The last test: it stops the server.
    void sunucuYokkenListeKalir() {
        Kur("BAYI");
        Yukle(yeniler);
        const int satirlar = yeniler->YENILER().rowCount();
        const QString baslik = yeniler->Yazi();
        // The server stays down for the rest of the case, which is why this test runs last.
        m_sunucu.durdur();
        // The reload fails: one connection error is expected, and the page keeps the rows, header
        // and enabled grid it had before.
        Yukle(yeniler);
        QCOMPARE(
            Mesajlar().count(QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!")),
            1);
        QCOMPARE(yeniler->YENILER().rowCount(), satirlar);
        QCOMPARE(yeniler->cxGrid6->recordCount(), satirlar);
        QCOMPARE(yeniler->Yazi(), baslik);
        QVERIFY(yeniler->cxGrid6->isEnabled());
    }
};

QTEST_MAIN(KatalogSayfalariE2eTest)
#include "tst_katalogsayfalari.moc"
