// The stock list page against a scripted server: the search box's rules, what is sent, the
// caption, the failure paths, the search bar while a search runs, the grid layout and the
// drawn price cell.
#include "RefusedPort.h"
#include "SayfaDuzenegi.h"
#include "ScriptedServer.h"

#include <DataGrid.h>
#include <FiyatBilgisi.h>
#include <StokListesiSayfasi.h>
#include <StokSutunAyarla.h>
#include <WireWriter.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <climits>
#include <optional>

#include <atomic>
#include <thread>

namespace {

// The text the stock page shows when a search finally fails.
const QString hata = QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

DataColumn Kolon(const char *ad, DbxType tur) {
    return {QString::fromLatin1(ad), tur};
}

// A search answer with the fields the page relies on; without IND1 when asked; with the
// server's mark of a cut answer (KESIK) when it is given.
DataTable StokTablosu(int satirSayisi, bool oranlarla = true, std::optional<bool> kesik = {}) {
    // The setters below address these columns by index 0 to 7, so their order matters; IND1 and
    // KESIK are appended after them.
    QList<DataColumn> kolonlar{
        Kolon("STOK_STOKNO", DbxType::Int32),  Kolon("DURUM", DbxType::Int32),
        Kolon("BARKOD", DbxType::WideString),  Kolon("ADI", DbxType::WideString),
        Kolon("LISTEFIYAT1", DbxType::Double), Kolon("KAMPFIYAT", DbxType::Double),
        Kolon("NETFIYAT", DbxType::Double),    Kolon("KDVDAHIL", DbxType::Double)};
    if (oranlarla)
        kolonlar << Kolon("IND1", DbxType::Double);
    if (kesik)
        kolonlar << Kolon("KESIK", DbxType::Int32);
    DataTable t(kolonlar);
    // For row r: stock number 100+r, DURUM r%3, and barcode FRN followed by r. The list price is
    // 1234.5, and the campaign price is 12.5 on odd rows and 0 on even rows.
    for (int r = 0; r < satirSayisi; ++r) {
        t.appendRow();
        t.setInteger(r, 0, 100 + r);
        t.setInteger(r, 1, r % 3);
        t.setText(r, 2, QStringLiteral("FRN%1").arg(r));
        t.setText(r, 3, QString::fromUtf8("FREN BALATASI ÖN %1").arg(r));
        t.setReal(r, 4, 1234.5);
        t.setReal(r, 5, r % 2 ? 12.5 : 0);
        t.setReal(r, 6, 1000);
        t.setReal(r, 7, 1200);
        // KESIK is found by name, because its index shifts depending on whether IND1 is present.
        if (kesik)
            t.setInteger(r, t.columnIndex(u"KESIK"), *kesik);
    }
    return t;
}

ScriptedServer::Reply Cevap(const DataTable &t) {
    return {200, WireWriter().add(t).resultBody()};
}

// Sends each character as a KeyPress event, so the box's own key handling converts it; setText and
// insert would bypass that handling.
void Yaz(QWidget *w, const QString &yazi) {
    for (const QChar c : yazi) {
        QKeyEvent basildi(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &basildi);
    }
}

void Enter(QWidget *w) {
    QTest::keyClick(w, Qt::Key_Return);
}

} // namespace

class StokListesiTest : public QObject, private SayfaDuzenegi {
    Q_OBJECT

    StokListesiSayfasi *sayfa = nullptr;

    bool AramaBitsin() {
        return SayfaOrtami::IslerBitsin([this] { return !sayfa->AramaSuruyor(); });
    }

    // setText bypasses the key conversion, so the text is searched exactly as given.
    void Ara(const QString &yazi) {
        ortam->araedit->setText(yazi);
        Enter(ortam->araedit);
        QVERIFY(AramaBitsin());
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }

    void init() {
        Kur();
        sayfa = ortam->Ekle<StokListesiSayfasi>();
        ortam->pencere.show();
    }

    void cleanup() { Kaldir(); }

    // Typed Turkish letters become plain upper-case letters: ş becomes S, ı and İ become I, ğ
    // becomes G, and ü, ö, ç become U, O, C.
    void turkceHarflerDuzHarfOlur_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("kutuda");
        QTest::newRow("ş ı İ") << QString::fromUtf8("şıİ") << QStringLiteral("SII");
        QTest::newRow("küçükler") << QString::fromUtf8("ğüöç") << QStringLiteral("GUOC");
        QTest::newRow("büyükler") << QString::fromUtf8("ĞÜŞÖÇ") << QStringLiteral("GUSOC");
        QTest::newRow("düz harfler büyür") << QStringLiteral("fren 1") << QStringLiteral("FREN 1");
    }
    void turkceHarflerDuzHarfOlur() {
        QFETCH(QString, yazilan);
        QFETCH(QString, kutuda);
        Yaz(ortam->araedit, yazilan);
        QCOMPARE(ortam->araedit->text(), kutuda);
    }

    // Inserted text is only upper-cased, so its Turkish letters stay.
    void yapistirilanYaziCevrilmez() {
        ortam->araedit->insert(QString::fromUtf8("şaft"));
        QCOMPARE(ortam->araedit->text(), QString::fromUtf8("ŞAFT"));
    }

    // Each case is under three characters once the blanks are trimmed, including the empty text.
    void ucHarftenAzAramaz_data() {
        QTest::addColumn<QString>("yazi");
        QTest::newRow("iki harf") << QStringLiteral("AB");
        QTest::newRow("boşluklarla iki harf") << QStringLiteral("  AB   ");
        QTest::newRow("boş") << QString();
    }
    // A search that is too short warns, still brings the stock page forward once, re-enables the
    // box and sends no request at all.
    void ucHarftenAzAramaz() {
        QFETCH(QString, yazi);
        QSignalSpy aktif(sayfa, &SekmeSayfasi::aktifIstendi);
        ortam->araedit->setText(yazi);
        Enter(ortam->araedit);
        QCOMPARE(Mesajlar(), QList<QString>{QString::fromUtf8("Lütfen en az 3 harf giriniz !")});
        QCOMPARE(kutular->shown().front().type, MsgDlgType::Warning);
        QCOMPARE(aktif.count(), 1); // the stock page comes to the front all the same
        QVERIFY(ortam->araedit->isEnabled());
        QCOMPARE(sunucu->seen().size(), size_t(0));
    }

    // The text is sent with its blanks. The caption becomes the row count before "=Stok Listesi",
    // the box text is selected afterwards, and prices are formatted as 1.234,50.
    void aramaYazildigiGibiGiderVeSayiBasligaYazilir() {
        sunucu->script("StokAraGetir", {Cevap(StokTablosu(57))});
        Ara(QStringLiteral("  FRE  "));
        const auto istekler = sunucu->seen("StokAraGetir");
        QCOMPARE(istekler.size(), size_t(1));
        QVERIFY2(istekler.front().body.startsWith("{\"_parameters\":[\"  FRE  \","),
                 istekler.front().body.constData());
        QCOMPARE(sayfa->Yazi(), QStringLiteral("57=Stok Listesi"));
        QCOMPARE(sayfa->Stok().rowCount(), 57);
        QCOMPARE(sayfa->cxGrid1->recordCount(), 57);
        QVERIFY(ortam->araedit->isEnabled());
        QCOMPARE(ortam->araedit->selectedText(), QStringLiteral("  FRE  "));
        QVERIFY(Mesajlar().isEmpty());
        // The prices are shown in the money format.
        const int liste = sayfa->cxGrid1->columnOfField(u"LISTEFIYAT1");
        QCOMPARE(sayfa->cxGrid1->model()->index(0, liste).data().toString(),
                 QStringLiteral("1.234,50"));
    }

    // A row marked KESIK states its row count, with thousands grouping (1000 shows as 1.000). An
    // unmarked answer, or one with no KESIK column, shows no line.
    void kesikSonucGridinAltindaSoylenir_data() {
        QTest::addColumn<int>("satir");
        QTest::addColumn<std::optional<bool>>("kesik");
        QTest::addColumn<QString>("yazi");
        QTest::newRow("kesik") << 1000 << std::optional(true)
                               << QString::fromUtf8(
                                      "İlk 1.000 sonuç gösteriliyor; aramanızı daraltın.");
        QTest::newRow("başka bir sınır")
            << 250 << std::optional(true)
            << QString::fromUtf8("İlk 250 sonuç gösteriliyor; aramanızı daraltın.");
        QTest::newRow("tamamı") << 1000 << std::optional(false) << QString();
        QTest::newRow("işaretsiz sunucu") << 1000 << std::optional<bool>() << QString();
    }
    void kesikSonucGridinAltindaSoylenir() {
        QFETCH(int, satir);
        QFETCH(std::optional<bool>, kesik);
        QFETCH(QString, yazi);
        // The second answer is a whole three-row result, used by the FRENX search below.
        sunucu->script("StokAraGetir", {Cevap(StokTablosu(satir, true, kesik)),
                                        Cevap(StokTablosu(3, true, false))});
        Ara(QStringLiteral("FREN"));
        // The caption stays the count.
        QCOMPARE(sayfa->Yazi(), QString::number(satir) + QStringLiteral("=Stok Listesi"));
        QCOMPARE(sayfa->lblsonucsiniri->isVisible(), !yazi.isEmpty());
        if (!yazi.isEmpty()) {
            QCOMPARE(sayfa->lblsonucsiniri->text(), yazi);
            // QRect::bottom is the last pixel row of the grid, so the line starts directly under
            // it.
            QCOMPARE(sayfa->lblsonucsiniri->geometry().top(),
                     sayfa->cxGrid1->geometry().bottom() + 1);
        }
        // A whole answer, and "Temizle", take the line away.
        Ara(QStringLiteral("FRENX"));
        QVERIFY(!sayfa->lblsonucsiniri->isVisible());
        // Only an answer that carries the mark can show the line again, so clearing is checked
        // just for those cases; SpeedButton1 is the clear button.
        if (kesik) {
            sunucu->script("StokAraGetir", {Cevap(StokTablosu(satir, true, kesik))});
            Ara(QStringLiteral("FREN"));
            ortam->SpeedButton1->click();
            QVERIFY(!sayfa->lblsonucsiniri->isVisible());
        }
    }

    // Clicking SpeedButton2 with text in the box searches just as Enter does.
    void araDugmesiEnterGibidir() {
        sunucu->script("StokAraGetir", {Cevap(StokTablosu(2))});
        ortam->araedit->setText(QStringLiteral("FREN"));
        ortam->SpeedButton2->click();
        QVERIFY(AramaBitsin());
        QCOMPARE(sunucu->seen("StokAraGetir").size(), size_t(1));
        QCOMPARE(sayfa->Yazi(), QStringLiteral("2=Stok Listesi"));
    }

    void basarisizAramaListeyiBosaltir_data() {
        QTest::addColumn<ScriptedServer::Reply>("cevap");
        QTest::addColumn<bool>("baglantiVar");
        QTest::newRow("sunucu hatası") << ScriptedServer::error(500, "veritabanı yok") << true;
        QTest::newRow("oranlar yok") << Cevap(StokTablosu(3, false)) << true;
        // The empty reply is never served: the port is switched to a refused one before the second
        // search.
        QTest::newRow("bağlantı yok") << ScriptedServer::Reply{} << false;
    }
    void basarisizAramaListeyiBosaltir() {
        QFETCH(ScriptedServer::Reply, cevap);
        QFETCH(bool, baglantiVar);
        // The first answer fills five rows, so the emptying after the failed second search can be
        // seen.
        sunucu->script("StokAraGetir", {Cevap(StokTablosu(5)), cevap});
        Ara(QStringLiteral("FREN"));
        QCOMPARE(sayfa->Yazi(), QStringLiteral("5=Stok Listesi"));
        if (!baglantiVar)
            ortam->bagc.setPort(refusedPort());
        Ara(QStringLiteral("BALATA"));
        QCOMPARE(sayfa->Stok().rowCount(), 0);
        QCOMPARE(sayfa->cxGrid1->recordCount(), 0);
        QCOMPARE(sayfa->Yazi(), QStringLiteral("Stok Listesi"));
        QVERIFY(!Mesajlar().isEmpty());
        QCOMPARE(Mesajlar().back(), hata);
        // Without a connection each try is reported, then the one failure message.
        QCOMPARE(Mesajlar().size(), baglantiVar ? 1 : 12);
        QVERIFY(ortam->araedit->isEnabled());
        QVERIFY(sayfa->cxGrid1->isEnabled());
    }

    // The handler holds the answer on the server thread, polling every 5 ms, until birak is set.
    // birak must be set before the test ends, or the handler would keep spinning.
    void aramaSurerkenAraVeTemizleBirSeyYapmaz() {
        std::atomic<bool> birak = false;
        const QByteArray govde = WireWriter().add(StokTablosu(4)).resultBody();
        sunucu->handle("StokAraGetir", [&birak, govde](const ScriptedServer::Seen &) {
            while (!birak)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return ScriptedServer::Reply{200, govde};
        });
        ortam->araedit->setText(QStringLiteral("FREN"));
        Enter(ortam->araedit);
        // While the answer is held, the grid is disabled and the animation shows; the clicks on
        // search and clear must neither send a second request nor empty the box.
        QVERIFY(sayfa->AramaSuruyor());
        QVERIFY(!sayfa->cxGrid1->isEnabled());
        QVERIFY(!ortam->gifstokara->isHidden());
        ortam->SpeedButton2->click();
        ortam->SpeedButton1->click();
        QCOMPARE(ortam->araedit->text(), QStringLiteral("FREN"));
        birak = true;
        QVERIFY(AramaBitsin());
        QCOMPARE(sunucu->seen("StokAraGetir").size(), size_t(1));
        QCOMPARE(sayfa->Yazi(), QStringLiteral("4=Stok Listesi"));
        QVERIFY(ortam->gifstokara->isHidden());
    }

    // Clear empties the table and the box, resets the caption to the bare title and removes the
    // column filter.
    void temizleListeyiVeKutuyuBosaltir() {
        sunucu->script("StokAraGetir", {Cevap(StokTablosu(3))});
        Ara(QStringLiteral("FREN"));
        sayfa->cxGrid1->setColumnFilter(sayfa->cxGrid1->columnOfField(u"BARKOD"),
                                        {QStringLiteral("FRN1")});
        QVERIFY(sayfa->cxGrid1->hasColumnFilter(sayfa->cxGrid1->columnOfField(u"BARKOD")));
        ortam->SpeedButton1->click();
        QCOMPARE(sayfa->Stok().rowCount(), 0);
        QCOMPARE(sayfa->Yazi(), QStringLiteral("Stok Listesi"));
        QVERIFY(ortam->araedit->text().isEmpty());
        QVERIFY(!sayfa->cxGrid1->hasColumnFilter(sayfa->cxGrid1->columnOfField(u"BARKOD")));
    }

    // The barcodes are FRN0 to FRN2, so filtering on FRN1 leaves 1 of 3 rows; repeating the search
    // must show all 3 again.
    void yeniAramaSutunSuzgeciniKaldirir() {
        sunucu->script("StokAraGetir", {Cevap(StokTablosu(3))});
        Ara(QStringLiteral("FREN"));
        const int barkod = sayfa->cxGrid1->columnOfField(u"BARKOD");
        sayfa->cxGrid1->setColumnFilter(barkod, {QStringLiteral("FRN1")});
        QCOMPARE(sayfa->cxGrid1->recordCount(), 1);
        Ara(QStringLiteral("FREN"));
        QCOMPARE(sayfa->cxGrid1->recordCount(), 3);
    }

    // CariDegisti empties the list and drops the count from the caption.
    void baskaCariSecilinceListeBosalir() {
        sunucu->script("StokAraGetir", {Cevap(StokTablosu(3))});
        Ara(QStringLiteral("FREN"));
        sayfa->CariDegisti();
        QCOMPARE(sayfa->Stok().rowCount(), 0);
        QCOMPARE(sayfa->Yazi(), QStringLiteral("Stok Listesi"));
    }

    // Without a campaign price the cell has three lines; a non-zero one adds the campaign line
    // second.
    void fiyatBilgisi_data() {
        QTest::addColumn<double>("kampanya");
        QTest::addColumn<QString>("yazi");
        QTest::newRow("kampanyasız: üç satır")
            << 0.0
            << QString::fromUtf8("Liste Fiyatı: 1.234,50\nNetFiyat: 1.000,00\n"
                                 "KDV li Fiyat: 1.200,00");
        QTest::newRow("kampanyalı: dört satır")
            << 12.5
            << QString::fromUtf8("Liste Fiyatı: 1.234,50\nKampanyalı Fiyat: 12,50\n"
                                 "NetFiyat: 1.000,00\nKDV li Fiyat: 1.200,00");
    }
    void fiyatBilgisi() {
        QFETCH(double, kampanya);
        QFETCH(QString, yazi);
        // The fields are list, campaign, net and VAT-inclusive price, in the order they appear in
        // the text.
        const FiyatBilgisi f{1234.5, kampanya, 1000, 1200};
        QCOMPARE(f.Yazi(QLocale()), yazi);
    }

    // At width 1000 the price block column is shown. Row 0 is focused and row 1 is odd, so their
    // cell corners must carry the Selection and Odd backgrounds.
    void fiyatBilgisiSatirinRengindeCizilir() {
        sunucu->script("StokAraGetir", {Cevap(StokTablosu(2))});
        Ara(QStringLiteral("FREN"));
        DataGrid &grid = *sayfa->cxGrid1;
        grid.resize(1000, 400); // the page lays the grid out for its wide window here
        StokSutunAyarla(grid, 1000);
        const int sutun = grid.columnOfName(u"cxGrid1DBTableView1FiyatBilgisi");
        grid.setFocusedRow(0);
        const QImage resim = grid.grab().toImage();
        const QRect secili =
            grid.visualRect(grid.model()->index(0, sutun)).translated(grid.viewport()->pos());
        const QRect tek =
            grid.visualRect(grid.model()->index(1, sutun)).translated(grid.viewport()->pos());
        // A corner of the cell, where no text falls, shows the row's background.
        QCOMPARE(resim.pixelColor(secili.topLeft() + QPoint(3, 3)),
                 grid.gridStyle(GridStyleSlot::Selection).background);
        QCOMPARE(resim.pixelColor(tek.topLeft() + QPoint(3, 3)),
                 grid.gridStyle(GridStyleSlot::Odd).background);
    }

    void genisVeDarDuzen_data() {
        QTest::addColumn<int>("pencere");
        QTest::addColumn<bool>("genis");
        // 1152 is the widest window that still gets the narrow layout, and 1153 the first that
        // gets the wide one.
        QTest::newRow("1152 px: dar") << 1152 << false;
        QTest::newRow("1153 px: geniş") << 1153 << true;
    }
    void genisVeDarDuzen() {
        QFETCH(int, pencere);
        QFETCH(bool, genis);
        DataGrid &grid = *sayfa->cxGrid1;
        grid.resize(1030, 500);
        StokSutunAyarla(grid, pencere);
        const auto gorunur = [&grid](const char *ad) {
            return grid.isColumnShown(grid.columnOfName(
                QString(QStringLiteral("cxGrid1DBTableView1") + QLatin1String(ad))));
        };
        for (const char *fiyat : {"LISTEFIYAT1", "KAMPFIYAT", "NETFIYAT", "KDVDAHIL"})
            QCOMPARE(gorunur(fiyat), genis);
        QCOMPARE(gorunur("FiyatBilgisi"), !genis);
        // Rows are 60 px high in the wide layout and 100 px in the narrow one.
        QCOMPARE(grid.dataRowHeight(), genis ? 60 : 100);
        // The shown columns share the grid's width by their weights, one unit for all; in the
        // narrow layout the price block keeps its own width, a column whose share is too narrow
        // for its content (a text column: for its caption's longest word) keeps that, and
        // nothing runs off the grid.
        const int fiyatBilgisi = grid.columnOfName(u"cxGrid1DBTableView1FiyatBilgisi");
        // A column shares the width when it is not the price block and is wider than its minimum;
        // the rest keep their own widths.
        const auto paylasan = [&](int c) {
            return c != fiyatBilgisi && grid.columnWidth(c) > grid.minimumWidth(c);
        };
        // The unit is the smallest width per tag among the sharing columns. With tags 2 and 3 and
        // a unit of 40, the widths must be 80 and 120.
        int birim = INT_MAX;
        for (const int c : grid.shownColumns()) {
            if (paylasan(c))
                birim = std::min(birim, grid.columnWidth(c) / grid.gridColumn(c).tag);
        }
        int toplam = 0;
        for (const int c : grid.shownColumns()) {
            toplam += grid.columnWidth(c);
            QVERIFY(grid.columnWidth(c) >= grid.minimumWidth(c));
            if (paylasan(c))
                QCOMPARE(grid.columnWidth(c), grid.gridColumn(c).tag * birim);
        }
        // All shown columns together leave at least 30 px of the 1030-wide grid free.
        QVERIFY(toplam <= 1030 - 30);
        if (!genis) {
            const int enUzun =
                QFontMetrics(grid.font())
                    .horizontalAdvance(QString::fromUtf8("Kampanyalı Fiyat: 12.345,67"));
            // The price block is at least 150 px wide, and at least 20 px wider than its longest
            // sample line.
            QVERIFY(grid.columnWidth(fiyatBilgisi) >= std::max(150, enUzun + 20));
        }
    }

    // OEM1 to OEM3 are shown first, then laid out at width 1000, the narrow layout, where each
    // must be 80 px wide.
    void darDuzendeOemSutunlari80() {
        DataGrid &grid = *sayfa->cxGrid1;
        for (const char *oem : {"OEM1", "OEM2", "OEM3"})
            grid.setColumnShown(grid.columnOfField(QString::fromLatin1(oem)), true);
        StokSutunAyarla(grid, 1000);
        for (const char *oem : {"OEM1", "OEM2", "OEM3"})
            QCOMPARE(grid.columnWidth(grid.columnOfField(QString::fromLatin1(oem))), 80);
    }

    void kampanyasizRolunKampanyaFiyatiGenisteDeGorunmez() {
        // SutunYetkisi returns true when it applies the right, and here it removes the campaign
        // price column.
        QVERIFY(sayfa->SutunYetkisi(QStringLiteral("cxGrid1DBTableView1KAMPFIYAT"), false));
        DataGrid &grid = *sayfa->cxGrid1;
        // At 1400 px, the wide layout, the refused campaign price stays hidden while the list
        // price is shown.
        StokSutunAyarla(grid, 1400);
        QVERIFY(!grid.isColumnShown(grid.columnOfField(u"KAMPFIYAT")));
        QVERIFY(grid.isColumnShown(grid.columnOfField(u"LISTEFIYAT1")));
    }

    void durumSutunuResimGosterir_data() {
        QTest::addColumn<QString>("deger");
        QTest::addColumn<int>("resim");
        // Each DURUM value maps to an image index in the column's image list.
        QTest::newRow("1 var") << QStringLiteral("1") << 0;
        QTest::newRow("0 yok") << QStringLiteral("0") << 4;
        QTest::newRow("4 özel sipariş") << QStringLiteral("4") << 1;
        QTest::newRow("3 yolda") << QStringLiteral("3") << 2;
        QTest::newRow("10 diğer") << QStringLiteral("10") << 3;
        QTest::newRow("6 kritik") << QStringLiteral("6") << 10;
        QTest::newRow("2 ara") << QStringLiteral("2") << 8;
    }
    void durumSutunuResimGosterir() {
        QFETCH(QString, deger);
        QFETCH(int, resim);
        const GridColumn &durum =
            sayfa->cxGrid1->gridColumn(sayfa->cxGrid1->columnOfName(u"cxGrid1DBTableView1DURUM"));
        // An unmapped value would give -1; each mapped index must point to a 24 by 24 image that
        // is not null.
        QCOMPARE(durum.imageByValue.value(deger, -1), resim);
        QVERIFY(!durum.images.value(resim).isNull());
        QCOMPARE(durum.images.value(resim).size(), QSize(24, 24));
    }
};

QTEST_MAIN(StokListesiTest)
#include "tst_stoklistesi.moc"
