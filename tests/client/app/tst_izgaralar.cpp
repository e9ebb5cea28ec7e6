// The grids that show amounts and dates, filled by the real server with amounts of seven
// digits, on a screen 1280 and one 1600 pixels wide, in Turkish: no number or date of a cell,
// a footer or a group footer is wider than its column, and at 1600 pixels no grid needs a
// horizontal scroll bar. Each grid is the one its page or window shows, opened the way a
// dealer's representative opens it from the main window.
#include "IstemciTestOrtami.h"
#include "ModalIzleyici.h"

#include <BakiyelerSayfasi.h>
#include <CariEkstreSayfasi.h>
#include <DataGrid.h>
#include <DataTable.h>
#include <DataTableModel.h>
#include <GridDelegate.h>
#include <OncekiSiparislerSayfasi.h>
#include <SekmeSayfasi.h>
#include <SepetSayfasi.h>
#include <StilUygula.h>
#include <StokListesiSayfasi.h>
#include <TForm1.h>
#include <Tbakiyesiparisler.h>
#include <TestSunucusu.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// What of a grid's numbers and dates is cut: each cell, footer or group footer text wider
// than its column, and a horizontal scroll bar where there must be none.
QStringList Kesilenler(const DataGrid &g, bool kaydirmaOlmaz) {
    // Each message reads "caption 'text': needed px > room px"; an empty list means nothing in the
    // grid is cut.
    QStringList kesilen;
    const DataTableModel &m = *g.tableModel();
    // Cells are measured in the grid's content style font if one is set, otherwise in the grid's
    // own font. Group footers use that same face in bold, and footers use the footer font.
    const QFontMetrics hucre(g.gridStyle(GridStyleSlot::Content).font.value_or(g.font()));
    QFont kalin = g.gridStyle(GridStyleSlot::Content).font.value_or(g.font());
    kalin.setBold(true);
    const QFontMetrics grupAlti(kalin);
    const QFontMetrics alt(g.footerFont());
    const auto bak = [&](int sutun, const QString &yazi, const QFontMetrics &yuz) {
        // The text's width plus padding on both sides. Worked example: with a padding of 4, a text
        // 80 px wide needs 88 px, so an 88 px column fails (88 > 87) and an 89 px column passes.
        const int gerek = yuz.horizontalAdvance(yazi) + 2 * GridDelegate::TextPadding;
        // One pixel of the column is not counted as room for text.
        if (gerek > g.columnWidth(sutun) - 1)
            kesilen << u"%1 '%2': %3 px > %4 px"_s.arg(g.gridColumn(sutun).headerCaption(), yazi)
                           .arg(gerek)
                           .arg(g.columnWidth(sutun) - 1);
    };
    // Only columns that are shown and that the model reports as numeric or date are checked; text
    // columns may be cut.
    for (const int sutun : g.shownColumns()) {
        if (!m.isNumeric(sutun) && !m.isDate(sutun))
            continue;
        // Goes through every row of the model, not only the rows in view, so values scrolled out
        // of sight are checked too.
        for (int satir = 0; satir < m.rowCount(); ++satir)
            bak(sutun, m.displayText(satir, sutun), hucre);
        bak(sutun, g.footerText(sutun), alt);
        for (int grup = 0; grup < g.groupCount(); ++grup)
            bak(sutun, g.groupFooterText(grup, sutun), grupAlti);
    }
    // The scroll bar is checked only where the caller forbids it; on the narrow screen it may
    // appear.
    if (kaydirmaOlmaz && g.horizontalScrollBar()->isVisible())
        kesilen << u"a horizontal scroll bar"_s;
    // The same value in several rows of one column gives the same message, which is kept only
    // once.
    kesilen.removeDuplicates();
    return kesilen;
}

} // namespace

// Runs izgaralar once for each grid and screen width, all against one main window and one server
// that initTestCase sets up.
class IzgaralarTest : public QObject {
    Q_OBJECT

    IstemciTestOrtami ortam;
    // A server filled with 150 stock items.
    TestSunucusu sunucu{TestSunucusu::Ayarlar{.stokSayisi = 150}};
    std::unique_ptr<TForm1> form;
    // The dealer's customer number, read from the server in initTestCase. It is chosen in the
    // customer console and used to find that customer's stock movements.
    int carino = 0;

    // With a name, finds the main window's child with that object name; without one, finds the
    // first child of type T.
    template <class T> T *Bul(const char *ad = nullptr) const {
        return ad ? form->findChild<T *>(QLatin1String(ad)) : form->findChild<T *>();
    }

    // Polls `bitti` for up to 20 seconds, then processes events for 50 ms more before the caller
    // reads the widgets.
    void Bekle(const std::function<bool()> &bitti) {
        QVERIFY(QTest::qWaitFor(bitti, 20000));
        QTest::qWait(50);
    }

    // The main window on the screen of that width, as large as the screen.
    void EkranaKoy(int genislik) {
        // Whichever screen has exactly this width gets the main window, which then covers the
        // whole screen.
        for (QScreen *ekran : QGuiApplication::screens()) {
            if (ekran->geometry().width() == genislik) {
                form->setScreen(ekran);
                form->setGeometry(ekran->geometry());
            }
        }
        // If no screen has the width, the window stays where it was and this comparison fails.
        QCOMPARE(form->screen()->geometry().width(), genislik);
        QTest::qWait(50);
    }

    // The checks of the grid `ad` in the modal window `ac` opens; `hazirla` fills it first.
    QStringList PenceredeKesilenler(const std::function<void()> &ac, const char *ad,
                                    bool kaydirmaOlmaz,
                                    const std::function<void(QWidget &)> &hazirla = {}) {
        // Stays "no window" if `ac` opens no modal window, so that case fails too.
        QStringList kesilen{u"no window"_s};
        // For the window the watcher hands over, waits for it to load, lets `hazirla` fill it, and
        // checks the named grid. A missing grid or an empty grid fails as "no rows", so a check
        // over nothing never passes. The window is then rejected, which assumes it is a QDialog.
        ModalIzleyici izleyici([&](QWidget &w) {
            QTest::qWait(100);
            if (hazirla)
                hazirla(w);
            QTest::qWait(50);
            auto *g = w.findChild<DataGrid *>(QLatin1String(ad));
            kesilen = !g || g->tableModel()->rowCount() == 0
                          ? QStringList{w.objectName() + u": no rows"_s}
                          : Kesilenler(*g, kaydirmaOlmaz);
            qobject_cast<QDialog *>(&w)->reject();
        });
        // The watcher exists before `ac` runs; the result is read only after `ac` returns.
        ac();
        return kesilen;
    }

    // Opens the page as a user would, then applies the same no-rows rule as the windows.
    QStringList SayfadaKesilenler(SekmeSayfasi *sayfa, const char *ad, bool kaydirmaOlmaz) {
        SayfaAc(*form, sayfa);
        auto *g = sayfa->findChild<DataGrid *>(QLatin1String(ad));
        if (!g || g->tableModel()->rowCount() == 0)
            return {sayfa->objectName() + u": no rows"_s};
        return Kesilenler(*g, kaydirmaOlmaz);
    }

private Q_SLOTS:
    // The firm's style and the Turkish locale are set before any grid exists, so widths are
    // measured on the look and the number and date forms that users get.
    void initTestCase() {
        QVERIFY(StilUygula(*qApp));
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // main configures exactly two screens; EkranaKoy depends on both.
        QCOMPARE(QGuiApplication::screens().size(), 2);
        if (IstemciTestOrtami::hamBilgisayarId().isEmpty())
            QSKIP("this machine has no computer ID to stand for a registered one");
        if (!sunucu.baslat())
            return;
        QVERIFY(TutarlariBuyut(sunucu));
        IstemciTestOrtami::sunucuyaBagla(sunucu);
        ortam.sifirla();
        form = std::make_unique<TForm1>();

        // A representative, whose extra columns are shown, working for the dealer's customer.
        ortam.bilgisayarOl(TestSunucusu::bilgisayarId(u"YETKILI"_s));
        carino = sunucu.sayi(u"SELECT CARINO FROM KULLANICI WHERE ADI = 'BAYI'"_s);
        ModalAdim(u"girisform"_s, [](QWidget *giris) { GirisYaz(giris, u"YETKILI"_s, u"1234"_s); });
        ModalAdim(u"seccari"_s, [this](QWidget *konsol) { KonsoldaCariSec(konsol, carino); });
        ReklamiKapat();
        QVERIFY(form->FormCreate());
        form->show();
        QVERIFY(QTest::qWaitFor([this] { return !form->BaslangicSuruyor(); }, 20000));
        // Confirms that the window works for the customer chosen in the console.
        QCOMPARE(form->sbilgi.CARINO, carino);
    }

    // The main window is destroyed while the application object still exists.
    void cleanupTestCase() { form.reset(); }

    // Twelve grids at each of two widths give 24 rows, each named "grid, width px".
    void izgaralar_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<QString>("izgara");
        for (const int genislik : {1280, 1600}) {
            for (const char *izgara :
                 {"stok listesi", "sepet", "önceki siparişler", "sipariş ayrıntısı", "cari ekstre",
                  "fatura", "tahsilat", "bakiyeler", "sipariş hareketleri", "stok hareketleri",
                  "alınan siparişler raporu", "satılan stoklar raporu"})
                QTest::addRow("%s, %d px", izgara, genislik)
                    << genislik << QString::fromUtf8(izgara);
        }
    }
    void izgaralar() {
        QFETCH(int, genislik);
        QFETCH(QString, izgara);
        EkranaKoy(genislik);
        // A horizontal scroll bar fails a grid only at 1600 px.
        const bool kaydirmaOlmaz = genislik >= 1600;
        auto *stok = Bul<StokListesiSayfasi>();
        auto *sepet = Bul<SepetSayfasi>();
        auto *onceki = Bul<OncekiSiparislerSayfasi>();
        auto *ekstre = Bul<CariEkstreSayfasi>();
        const auto ekstredenAc = [this](const QString &tur) {
            return [this, tur] { EkstreBelgesiAc(*form, tur); };
        };
        // Fills a report window: sets the start date two years back, opens the tab whose object
        // name is `sayfa`, and runs the report with Button1.
        const auto raporAc = [&](const char *sayfa) {
            return [this, sayfa](QWidget &w) {
                w.findChild<QDateEdit *>(u"tarih1"_s)->setDate(QDate::currentDate().addYears(-2));
                w.findChild<QTabWidget *>(u"PageControl1"_s)
                    ->setCurrentWidget(w.findChild<QWidget *>(QLatin1String(sayfa)));
                w.findChild<QAbstractButton *>(u"Button1"_s)->click();
            };
        };

        QStringList kesilen;
        if (izgara == u"stok listesi") {
            // Searches "FREN" so the stock list has rows to measure.
            Bul<QLineEdit>("araedit")->setText(u"FREN"_s);
            stok->SpeedButton2Click();
            Bekle([stok] { return !stok->AramaSuruyor(); });
            kesilen = SayfadaKesilenler(stok, "cxGrid1", kaydirmaOlmaz);
        } else if (izgara == u"sepet") {
            kesilen = SayfadaKesilenler(sepet, "cxGrid2", kaydirmaOlmaz);
        } else if (izgara == u"önceki siparişler") {
            kesilen = SayfadaKesilenler(onceki, "cxGrid3", kaydirmaOlmaz);
        } else if (izgara == u"sipariş ayrıntısı") {
            // The order detail and order movements windows open from the previous orders page, so
            // that page is opened first.
            SayfaAc(*form, onceki);
            kesilen =
                PenceredeKesilenler([onceki] { onceki->S1Click(); }, "cxGrid2", kaydirmaOlmaz);
        } else if (izgara == u"cari ekstre") {
            kesilen = SayfadaKesilenler(ekstre, "cxGrid5", kaydirmaOlmaz);
        } else if (izgara == u"fatura") {
            kesilen = PenceredeKesilenler(ekstredenAc(u"Fatura"_s), "cxGrid2", kaydirmaOlmaz);
        } else if (izgara == u"tahsilat") {
            kesilen = PenceredeKesilenler(ekstredenAc(u"Tahsilat"_s), "cxGrid2", kaydirmaOlmaz);
        } else if (izgara == u"bakiyeler") {
            auto *bakiyeler = Bul<BakiyelerSayfasi>();
            kesilen = SayfadaKesilenler(bakiyeler, "cxGrid2", kaydirmaOlmaz);
        } else if (izgara == u"sipariş hareketleri") {
            SayfaAc(*form, onceki);
            kesilen =
                PenceredeKesilenler([onceki] { onceki->T1Click(); }, "cxGrid1", kaydirmaOlmaz);
        } else if (izgara == u"stok hareketleri") {
            // An item this customer has movements of.
            QSqlQuery q(sunucu.veritabani());
            // Finds the customer's earliest stock movement by movement number. Its barcode is used
            // for the search and its item number picks the row.
            q.prepare(u"SELECT s.BARKOD, s.STOKNO FROM STOK_HAREKET h JOIN STOK s ON s.STOKNO = "
                      "h.STOKNO WHERE h.CARINO = ? ORDER BY h.HAREKETNO"_s);
            q.addBindValue(carino);
            QVERIFY2(q.exec() && q.next(), "the customer has no stock movements");
            const int stokno = q.value(1).toInt();
            Bul<QLineEdit>("araedit")->setText(q.value(0).toString());
            stok->SpeedButton2Click();
            Bekle([stok] { return !stok->AramaSuruyor(); });
            const DataTable &t = stok->Stok();
            // The loop does not stop at the first match, so if several rows have that item number,
            // the last one is focused.
            for (int r = 0; r < t.rowCount(); ++r) {
                if (t.value(r, u"STOK_STOKNO").toInt() == stokno)
                    stok->cxGrid1->setFocusedRow(r);
            }
            // The movements window opens for the focused row.
            kesilen = PenceredeKesilenler([stok] { stok->StokHareketleri1->trigger(); }, "cxGrid1",
                                          kaydirmaOlmaz);
        } else if (izgara == u"alınan siparişler raporu") {
            // Both reports open from the same R1 action; the tab that raporAc picks decides
            // whether grid cxGrid1 or cxGrid2 is filled and checked.
            kesilen = PenceredeKesilenler([this] { Bul<QAction>("R1")->trigger(); }, "cxGrid1",
                                          kaydirmaOlmaz, raporAc("tabsiparis"));
        } else {
            kesilen = PenceredeKesilenler([this] { Bul<QAction>("R1")->trigger(); }, "cxGrid2",
                                          kaydirmaOlmaz, raporAc("tabstok"));
        }
        // Every cut value is listed in one failure message, joined with "; ".
        QVERIFY2(kesilen.isEmpty(), qPrintable(kesilen.join(u"; "_s)));
    }
};

// Two screens, 1280 and 1600 pixels wide: the width rules go by the screen a grid is on.
int main(int argc, char *argv[]) {
    // The temporary folder lives until main returns, so the screen file exists for the whole run.
    QTemporaryDir klasor;
    const QString ayar = klasor.filePath(u"ekranlar.json"_s);
    QFile dosya(ayar);
    if (!dosya.open(QIODevice::WriteOnly))
        return 1;
    // Two screens side by side at 96 dpi: "dar" 1280×800 at x 0 and "genis" 1600×900 at x 1280.
    dosya.write(R"({"screens":[)"
                R"({"name":"dar","x":0,"y":0,"width":1280,"height":800,"logicalDpi":96},)"
                R"({"name":"genis","x":1280,"y":0,"width":1600,"height":900,"logicalDpi":96}]})");
    dosya.close();
    // The platform is chosen when QApplication is created, so the variable must be set first; the
    // offscreen platform reads the two screens from the file.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(ayar));
    QApplication uygulama(argc, argv);
    IzgaralarTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_izgaralar.moc"
