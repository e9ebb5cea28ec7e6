// The previous orders page and the order detail against a scripted server: the load and its
// failures, the detail's totals, facts and notes, what is sent, and the menu's ways on.
#include "HesapTablolari.h"
#include "ModalIzleyici.h"
#include "RefusedPort.h"
#include "SayfaDuzenegi.h"

#include <DataGrid.h>
#include <DataTableModel.h>
#include <OncekiSiparislerSayfasi.h>
#include <ScriptedFileDialog.h>
#include <SiparisDipPaneli.h>
#include <Tayrinti_siparis.h>
#include <Tbakiyesiparisler.h>
#include <Ttumsiparisler.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

#include <thread>

using namespace HesapTablolari;
using Satirlar = QList<SiparisSatiri>;
// Registers QList<SiparisSatiri> as a metatype, so QTest::addColumn<Satirlar> and QFETCH can carry
// order lines in data rows.
Q_DECLARE_METATYPE(Satirlar)

namespace {

// The exact text of the connection failure message; the tests count boxes that carry it and
// compare the last box's text with it.
const QString baglantiHatasi = QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

// Builds an order list of `adet` rows for customer 1001, so the rows have IDNO 7, 8, … and dates
// 5, 6, … March. Every row has a net total of 1234.5 and a giver's note of 18 letters plus 80 x's,
// and the taker's note is left empty. The note columns therefore have one long text and one empty
// text to fit.
DataTable Siparisler(int adet) {
    DataTable t = Tablo({{QStringLiteral("CARINO"), DbxType::Int32},
                         {QStringLiteral("IDNO"), DbxType::Int32},
                         {QStringLiteral("TARIH"), DbxType::DateTime},
                         {QStringLiteral("VEREN"), DbxType::WideString},
                         {QStringLiteral("NETTUTAR"), DbxType::Double},
                         {QStringLiteral("DURUM"), DbxType::WideString},
                         {QStringLiteral("VERENINNOTU"), DbxType::WideString},
                         {QStringLiteral("ALANNOTU"), DbxType::WideString}},
                        {});
    for (int r = 0; r < adet; ++r) {
        t.appendRow();
        t.setInteger(r, 0, 1001);
        // IDNO is 7 + r, so row 1 carries order 8, which is the number the detail tests expect in
        // their calls.
        t.setInteger(r, 1, 7 + r);
        t.setValue(r, 2, QDateTime(QDate(2024, 3, 5 + r), QTime(9, 15)));
        t.setText(r, 3, QStringLiteral("BAYI"));
        t.setReal(r, 4, 1234.5);
        t.setText(r, 5, QString::fromUtf8("Sipariş Alındı"));
        t.setText(r, 6, QString::fromUtf8("Çok uzun bir not: ") + QString(80, u'x'));
        t.setText(r, 7, QString());
    }
    return t;
}

// Every footer fact has a fixed text, and only the seller note comes from the caller, which is
// what ayrintiDipBilgileri varies.
TSiparisDipAyrinti OrnekDip(const QString &saticiNotu) {
    TSiparisDipAyrinti d;
    d.SizinMesaj = QStringLiteral("Acil lütfen");
    d.Durumu = QString::fromUtf8("Onaylandı");
    d.Veren = QStringLiteral("BAYI");
    d.Kargo = QStringLiteral("YURTİÇİ KARGO");
    d.BizimMesaj = QString::fromUtf8("Yarın çıkar");
    d.TeslimCinsi = QString::fromUtf8("Kargo İle");
    d.KargoCinsi = QString::fromUtf8("Alıcı Ödemeli");
    d.SaticiNotu = saticiNotu;
    return d;
}

} // namespace

class OncekiSiparislerTest : public QObject, private SayfaDuzenegi {
    Q_OBJECT

    QLabel *gifoncekiler = nullptr;
    OncekiSiparislerSayfasi *sayfa = nullptr;

    // Returns what SayfaOrtami::IslerBitsin reports while it waits for the page's Yukleniyor to
    // turn false.
    bool Yuklendi() {
        return SayfaOrtami::IslerBitsin([this] { return !sayfa->Yukleniyor(); });
    }

    // Scripts a single answer of `adet` orders, shows the page and waits for the load. QVERIFY in
    // a void helper only returns from the helper, so the calling test goes on after a failure
    // here.
    void Yukle(int adet) {
        sunucu->script("OncekiSiparisler", {Cevap(Siparisler(adet))});
        sayfa->Goster();
        QVERIFY(Yuklendi());
    }

    // Opens the focused order; `adim` reads the detail window before it is closed.
    QStringList Incele(const std::function<void(Tayrinti_siparis &)> &adim) {
        // The watcher calls back for each modal widget. Only a Tayrinti_siparis is read, and it is
        // then closed through Panel1->Button1, so its modal loop ends and trigger returns.
        ModalIzleyici izleyici([&adim](QWidget &w) {
            if (auto *d = qobject_cast<Tayrinti_siparis *>(&w)) {
                adim(*d);
                d->Panel1->Button1->click();
            }
        });
        // S1 opens the detail of the focused row. Acilanlar gives the class names of the windows
        // that opened, so an empty list means no detail was shown.
        sayfa->S1->trigger();
        return izleyici.Acilanlar();
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }

    void init() {
        Kur();
        // 1001 is the customer number every test expects as the first argument of the list and
        // detail calls.
        ortam->sbilgi.CARINO = 1001;
        gifoncekiler = ortam->Animasyon("gifoncekiler");
        sayfa = ortam->Ekle<OncekiSiparislerSayfasi>();
        ortam->pencere.show();
        // A default footer answer is scripted, so any test that opens a detail gets one even
        // without scripting it.
        sunucu->script("SiparisAytintisiDip", {Dip(OrnekDip(QString()))});
    }

    void cleanup() { Kaldir(); }

    void listeYuklenir() {
        ortam->pencere.resize(1600, 700);
        Yukle(2);
        QCOMPARE(sayfa->Oncekiler().rowCount(), 2);
        // Cagrilar gives each call's argument array. A list load sends the customer number alone.
        QCOMPARE(Cagrilar(*sunucu, "OncekiSiparisler"), QList<QJsonArray>{QJsonArray{1001}});
        // The tab keeps its title: no count in front.
        QCOMPARE(sayfa->Yazi(), QString::fromUtf8("Önceki Siparişler"));
        QVERIFY(gifoncekiler->isHidden());
        QVERIFY(sayfa->cxGrid3->isEnabled());
        DataGrid &grid = *sayfa->cxGrid3;
        // The net total uses a dot for thousands and a comma for decimals: 1234.5 shows as
        // "1.234,50".
        QCOMPARE(grid.tableModel()->displayText(0, grid.columnOfField(u"NETTUTAR")),
                 QStringLiteral("1.234,50"));
        // Whatever the best fit chose, the two notes are 200 wide where the row has room for
        // them; in a narrow window they give way as the other texts do, and the numbers and
        // dates keep their whole content.
        for (const auto alan : {u"VERENINNOTU", u"ALANNOTU"})
            QCOMPARE(grid.columnWidth(grid.columnOfField(alan)), 200);
        // Narrowing the window to 900 leaves the columns less room. qWait lets the layout settle
        // before the widths are read.
        ortam->pencere.resize(900, 700);
        QTest::qWait(20);
        int toplam = 0, enAz = 0;
        for (const int c : grid.shownColumns()) {
            toplam += grid.columnWidth(c);
            enAz += grid.minimumWidth(c);
            if (grid.keepsWhole(c))
                QVERIFY(grid.columnWidth(c) >= grid.minimumWidth(c));
        }
        QVERIFY(grid.columnWidth(grid.columnOfField(u"VERENINNOTU")) < 200);
        // The shown widths add up exactly to the viewport width, unless the columns' minimums
        // already need more. In that case they add up to the minimums, so the row only goes past
        // the grid to keep the columns whole.
        QCOMPARE(toplam, std::max(enAz, grid.viewport()->width()));
        // A good load raises no message box.
        QVERIFY(kutular->shown().isEmpty());
    }

    void yuklemeHatasi_data() {
        QTest::addColumn<bool>("baglantiYok");
        QTest::addColumn<int>("kutuSayisi"); // the check's boxes and the page's own
        // A refused port gives 12 boxes: the connection check's eleven and the page's own message.
        // A 500 gives only the page's message.
        QTest::newRow("bağlantı kurulamaz") << true << 12;
        QTest::newRow("sunucu hata verir") << false << 1;
    }
    void yuklemeHatasi() {
        QFETCH(bool, baglantiYok);
        QFETCH(int, kutuSayisi);
        // Three rows are loaded first, so the test can show that a failed reload leaves them in
        // place.
        Yukle(3);
        if (baglantiYok)
            ortam->bagc.setPort(refusedPort());
        else
            sunucu->script("OncekiSiparisler", {ScriptedServer::error(500, "veritabanı hatası")});
        sayfa->Goster();
        QVERIFY(Yuklendi());
        QCOMPARE(kutular->shown().size(), kutuSayisi);
        // In both cases exactly one box carries the connection text, and the last box shown is an
        // error.
        QCOMPARE(Mesajlar().count(baglantiHatasi), 1);
        QCOMPARE(kutular->shown().back().type, MsgDlgType::Error);
        // The list keeps the rows it had, usable again.
        QCOMPARE(sayfa->Oncekiler().rowCount(), 3);
        QVERIFY(sayfa->cxGrid3->isEnabled());
        QVERIFY(gifoncekiler->isHidden());
    }

    void sonYuklemeGecerli() {
        // The first load answers late, after the second: the list is the second's.
        std::atomic<int> cagri = 0;
        // The counter is atomic because the test reads it while the handler bumps it. The first
        // call holds its 5-row answer for 400 ms, and later calls answer 2 rows at once.
        sunucu->handle("OncekiSiparisler", [&cagri](const ScriptedServer::Seen &) {
            if (cagri++ == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                return Cevap(Siparisler(5));
            }
            return Cevap(Siparisler(2));
        });
        sayfa->Goster();
        // After 50 ms the first answer is still held back, so the second Goster starts while the
        // first load is in flight.
        QTest::qWait(50);
        sayfa->Goster();
        QVERIFY(Yuklendi());
        // Both calls must have reached the server. The 500 ms wait outlasts the 400 ms delay, so a
        // late 5-row answer would already have landed before the row count is checked.
        QTRY_COMPARE(cagri.load(), 2);
        QTest::qWait(500);
        QCOMPARE(sayfa->Oncekiler().rowCount(), 2);
        QVERIFY(sayfa->cxGrid3->isEnabled());
        QVERIFY(gifoncekiler->isHidden());
    }

    void ayrintiToplamlari_data() {
        QTest::addColumn<Satirlar>("satirlar");
        QTest::addColumn<QStringList>("beklenen"); // Toplam, İndirim, Ara Toplam, Vergi, Genel
        QTest::newRow("vergi satırların kendi oranıyla")
            << Satirlar{{100, 0, 20}} << Yazilar({"100,00", "0,00", "100,00", "20,00", "120,00"});
        QTest::newRow("farklı oranlar")
            << Satirlar{{100, 10, 18}, {50, 0, 10}}
            << Yazilar({"150,00", "10,00", "140,00", "28,00", "168,00"});
        // Three lines of 1.004 give "3,00", and lines with no discount or tax give 0,00. The
        // general total is shown with at least two integer digits: 3 gives "03,00".
        QTest::newRow("her toplamada yuvarlanır")
            << Satirlar{{1.004}, {1.004}, {1.004}}
            << Yazilar({"3,00", "0,00", "3,00", "0,00", "03,00"});
        QTest::newRow("boş sipariş")
            << Satirlar{} << Yazilar({"0,00", "0,00", "0,00", "0,00", "00,00"});
        QTest::newRow("genel toplam iki haneli")
            << Satirlar{{4, 0, 0.72}} << Yazilar({"4,00", "0,00", "4,00", "0,72", "04,72"});
        QTest::newRow("binlik ayraç")
            << Satirlar{{1234.5, 34.5, 240}}
            << Yazilar({"1.234,50", "34,50", "1.200,00", "240,00", "1.440,00"});
    }
    void ayrintiToplamlari() {
        QFETCH(Satirlar, satirlar);
        QFETCH(QStringList, beklenen);
        Yukle(2);
        sunucu->script("SiparisAyrintisi2", {Cevap(SiparisSatirlari(satirlar))});
        // Row 1 is focused, so the detail is asked for order 8.
        sayfa->cxGrid3->setFocusedRow(1);
        QStringList toplamlar;
        int satirSayisi = -1;
        const QStringList acilan = Incele([&](Tayrinti_siparis &d) {
            const SiparisDipPaneli &p = *d.Panel1;
            toplamlar = {p.aratoplaml->text(), p.indiriml->text(), p.nettutarl->text(),
                         p.vergil->text(), p.geneltoplaml->text()};
            // The detail grid must hold exactly the lines that were scripted.
            satirSayisi = d.cxGrid2->recordCount();
        });
        QCOMPARE(acilan, QStringList{QStringLiteral("Tayrinti_siparis")});
        QCOMPARE(toplamlar, beklenen);
        QCOMPARE(satirSayisi, satirlar.size());
        // The lines are asked for with the customer, the footer with 0 and the order alone.
        QCOMPARE(Cagrilar(*sunucu, "SiparisAyrintisi2"), (QList<QJsonArray>{{1001, 8}}));
        QCOMPARE(Cagrilar(*sunucu, "SiparisAytintisiDip"), (QList<QJsonArray>{{0, 8}}));
    }

    void ayrintiDipBilgileri_data() {
        QTest::addColumn<QString>("saticiNotu");
        QTest::addColumn<QString>("bizim");
        QTest::newRow("satıcı notu yok") << QString() << QString::fromUtf8("Yarın çıkar");
        QTest::newRow("yalnız boşluk") << QStringLiteral("   ") << QString::fromUtf8("Yarın çıkar");
        // An empty or blank seller note leaves our message unchanged. Otherwise the note goes
        // below a dashed line headed "Satıcı Notu:", with its spaces kept.
        QTest::newRow("satıcı notu altta")
            << QString::fromUtf8(" Müşteri aradı ")
            << QString::fromUtf8("Yarın çıkar\n----------------------\nSatıcı Notu:\n Müşteri "
                                 "aradı ");
    }
    void ayrintiDipBilgileri() {
        QFETCH(QString, saticiNotu);
        QFETCH(QString, bizim);
        Yukle(1);
        sunucu->script("SiparisAyrintisi2", {Cevap(SiparisSatirlari({{10, 0, 2}}))});
        // This scripts a footer with the row's seller note, so the detail no longer relies on the
        // empty-note default set in init.
        sunucu->script("SiparisAytintisiDip", {Dip(OrnekDip(saticiNotu))});
        QStringList bilgiler;
        QString sizin, bizimNot;
        QSize boyut, enAz;
        Incele([&](Tayrinti_siparis &d) {
            const SiparisDipPaneli &p = *d.Panel1;
            bilgiler = {p._sipdurun->text(), p._teslimcinsi->text(), p._kargocinsi->text(),
                        p._kargo->text(), p._veren->text()};
            sizin = p._sizin->toPlainText();
            bizimNot = p._bizim->toPlainText();
            boyut = d.size();
            enAz = d.minimumSizeHint();
        });
        QCOMPARE(bilgiler,
                 Yazilar({"Onaylandı", "Kargo İle", "Alıcı Ödemeli", "YURTİÇİ KARGO", "BAYI"}));
        QCOMPARE(sizin, QStringLiteral("Acil lütfen"));
        QCOMPARE(bizimNot, bizim);
        // The detail is sized from the screen of the main window, so the expected size is taken
        // from that same screen.
        const QRect ekran = ortam->pencere.screen()->geometry();
        // As wide as the screen less 100, unless the panel under the lines needs more.
        QCOMPARE(boyut, QSize(qMax(ekran.width() - 100, enAz.width()), ekran.height() - 150));
    }

    void dipGelmezseBosAcilir() {
        Yukle(1);
        sunucu->script("SiparisAyrintisi2", {Cevap(SiparisSatirlari({{10, 0, 2}}))});
        // The footer answer's result holds only null. The window must still open, with empty
        // facts.
        sunucu->script("SiparisAytintisiDip", {{200, "{\"result\":[null]}"}});
        // The status starts as "?", so the compare fails if the callback never ran.
        QString durum = QStringLiteral("?");
        QCOMPARE(Incele([&](Tayrinti_siparis &d) { durum = d.Panel1->_sipdurun->text(); }).size(),
                 1);
        QCOMPARE(durum, QString());
    }

    void satirlarGelmezsePencereAcilmaz() {
        Yukle(1);
        ortam->bagc.setPort(refusedPort());
        // With the connection refused, the lines request fails and no detail window opens.
        const QStringList acilan = Incele([](Tayrinti_siparis &) {});
        QVERIFY(acilan.isEmpty());
        // The check's own eleven boxes and its final message, nothing more.
        QCOMPARE(kutular->shown().size(), 12);
        QCOMPARE(kutular->shown().back().text, baglantiHatasi);
    }

    void sunucuHatasiPencereyiAcmaz() {
        Yukle(1);
        sunucu->script("SiparisAyrintisi2", {ScriptedServer::error(403, "yetkisiz")});
        ModalIzleyici izleyici;
        // S1Click is called directly so that the 403 reaches the test as an exception. No window
        // may have opened by then.
        QVERIFY_THROWS_EXCEPTION(std::exception, sayfa->S1Click());
        QVERIFY(izleyici.Acilanlar().isEmpty());
    }

    void bosListedeIncelemeYok() {
        Yukle(0);
        ModalIzleyici izleyici;
        // On an empty list neither a double-click nor the menu action sends a request or opens a
        // window.
        sayfa->cxGridDBTableView2DblClick();
        sayfa->S1->trigger();
        QVERIFY(sunucu->seen("SiparisAyrintisi2").empty());
        QVERIFY(izleyici.Acilanlar().isEmpty());
    }

    void ciftTiklamaIncelerYapar() {
        Yukle(1);
        sunucu->script("SiparisAyrintisi2", {Cevap(SiparisSatirlari({{10, 0, 2}}))});
        ModalIzleyici izleyici;
        // A double-click at the centre of cell (0, 1) opens the detail just as S1 does.
        QTest::mouseDClick(
            sayfa->cxGrid3->viewport(), Qt::LeftButton, {},
            sayfa->cxGrid3->visualRect(sayfa->cxGrid3->model()->index(0, 1)).center());
        QCOMPARE(izleyici.Acilanlar(), QStringList{QStringLiteral("Tayrinti_siparis")});
    }

    void enterPencereyiKapatmaz() {
        Yukle(1);
        sunucu->script("SiparisAyrintisi2", {Cevap(SiparisSatirlari({{10, 0, 2}}))});
        bool acik = false;
        Incele([&](Tayrinti_siparis &d) {
            // Return in the detail grid must not close the dialog, so visibility is read right
            // after the key.
            QTest::keyClick(d.cxGrid2, Qt::Key_Return);
            acik = d.isVisible();
        });
        QVERIFY(acik);
    }

    void ayrintiExcel() {
        Yukle(1);
        sunucu->script("SiparisAyrintisi2", {Cevap(SiparisSatirlari({{10, 0, 2}, {5, 0, 1}}))});
        QTemporaryDir klasor;
        ScriptedFileDialog dialog;
        // The scripted dialog answers the next save dialog with siparis.xls. The test then expects
        // exactly one filter offered and a single file written, named siparis.xlsx.
        dialog.setNextFileName(klasor.filePath(QStringLiteral("siparis.xls")));
        Incele([](Tayrinti_siparis &d) { d.Panel1->Button2->click(); });
        QCOMPARE(dialog.askedFilters().size(), 1);
        QCOMPARE(QDir(klasor.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("siparis.xlsx")});
        QVERIFY(kutular->shown().isEmpty());
    }

    // Each column its weight's share of the grid, one unit for all; a column whose share would
    // cut it keeps its whole content (a text column its caption's longest word), and the
    // others share what is left, so the row stays within the grid as far as it can. At a width
    // of 5000 the shares hold all.
    void ayrintiSutunGenislikleri_data() {
        QTest::addColumn<int>("genislik");
        QTest::newRow("dar") << 1000;
        QTest::newRow("geniş") << 5000;
    }
    void ayrintiSutunGenislikleri() {
        QFETCH(int, genislik);
        Yukle(1);
        // One large amount widens the number columns' minimum, so at a width of 1000 some column
        // has to be held whole.
        sunucu->script("SiparisAyrintisi2", {Cevap(SiparisSatirlari({{1234567.5, 0, 2}}))});
        QList<int> okunan, paylar, tutulanlar;
        int toplam = 0, sinir = 0, enAz = 0, birim = INT_MAX;
        Incele([&](Tayrinti_siparis &d) {
            d.resize(genislik, 600);
            QTest::qWait(20);
            DataGrid &g = *d.cxGrid2;
            // sinir is the room the test allows the columns: the grid width less 30.
            sinir = g.width() - 30;
            int etiketler = 0;
            for (const int c : g.shownColumns())
                etiketler += g.gridColumn(c).tag;
            for (const int c : g.shownColumns()) {
                okunan << g.columnWidth(c);
                // The columns' tag values are their weights. Each share is tag × (sinir / total of
                // tags), with the integer division done first: a sinir of 4970 and tags totalling
                // 10 give 497 per unit of tag.
                paylar << g.gridColumn(c).tag * (sinir / etiketler);
                toplam += g.columnWidth(c);
                enAz += g.minimumWidth(c);
                // Columns wider than their minimum reveal the common unit, taken as the smallest
                // width / tag among them. Columns held at their minimum are collected in
                // tutulanlar.
                if (g.columnWidth(c) > g.minimumWidth(c))
                    birim = std::min(birim, g.columnWidth(c) / g.gridColumn(c).tag);
                else
                    tutulanlar << c;
                QVERIFY(g.columnWidth(c) >= g.minimumWidth(c));
            }
            for (const int c : g.shownColumns()) {
                // Every column not held at its minimum must be exactly tag × birim wide.
                if (!tutulanlar.contains(c))
                    QCOMPARE(g.columnWidth(c), g.gridColumn(c).tag * birim);
            }
        });
        // Beyond the grid only when even the narrowest columns would not fit.
        QVERIFY(toplam <= std::max(sinir, enAz));
        // At 5000 each width equals its computed share. At 1000 at least one column is held at its
        // minimum.
        if (genislik == 5000)
            QCOMPARE(okunan, paylar);
        else
            QVERIFY(!tutulanlar.isEmpty());
    }

    void tumSiparislerHepsiIcin() {
        Yukle(1);
        sunucu->script("TumSiparislerVer", {Cevap(SiparisSatirlari({{10}, {20}}))});
        ModalIzleyici izleyici;
        sayfa->T1->trigger();
        QCOMPARE(izleyici.Acilanlar(), QStringList{QStringLiteral("Ttumsiparisler")});
        // The all-orders window is asked for with the customer and 0.
        QCOMPARE(Cagrilar(*sunucu, "TumSiparislerVer"), (QList<QJsonArray>{{1001, 0}}));
    }

    void siparisBakiyeleri() {
        Yukle(1);
        sunucu->script("BakiyelerVer2", {Cevap(SiparisSatirlari({{10}}))});
        // The flag starts as true, so the check fails if the callback never ran. The cast relies
        // on the only modal opened being Tbakiyesiparisler, which reject then closes.
        bool fiyatMenusu = true;
        ModalIzleyici izleyici([&](QWidget &w) {
            auto &p = static_cast<Tbakiyesiparisler &>(w);
            fiyatMenusu = p.F1->isVisible();
            p.reject();
        });
        sayfa->SipariBakiyeleriniz1->trigger();
        QCOMPARE(izleyici.Acilanlar(), QStringList{QStringLiteral("Tbakiyesiparisler")});
        // The balances call sends the customer number alone.
        QCOMPARE(Cagrilar(*sunucu, "BakiyelerVer2"), QList<QJsonArray>{QJsonArray{1001}});
        QVERIFY(!fiyatMenusu);
    }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class lives in this
// .cpp.
QTEST_MAIN(OncekiSiparislerTest)
#include "tst_oncekisiparisler.moc"
