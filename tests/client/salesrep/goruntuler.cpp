// Not a test: the reports over the real server's demo data, in the firm's look, for a look by
// eye: the console's menu, the date dialog and the reports window grabbed into PNG files, and
// the three PDF reports kept as the server wrote them.
//     QT_QPA_PLATFORM=offscreen GORUNTU_KLASORU=folder salesrep_goruntuleri
// The default folder is the temporary one.
#include "EkranGoruntusu.h"
#include "ModalIzleyici.h"
#include "SayfaOrtami.h"
#include "TestSunucusu.h"

#include <DataGrid.h>
#include <ScriptedMessageBoxes.h>
#include <StilUygula.h>
#include <Traporform.h>
#include <Tseccari.h>
#include <Ttarihsec.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// Names each grab with the rapor- prefix that dosyaAc also gives the copied PDFs.
void kaydet(QWidget &w, const char *ad) {
    GoruntuKaydet(w, QStringLiteral("rapor-") + QLatin1String(ad));
}

} // namespace

class RaporGoruntuleri : public QObject {
    Q_OBJECT

    TestSunucusu m_sunucu;
    // Used as HOME from initTestCase on, so files the program writes under the home folder land
    // here and are removed with the object.
    QTemporaryDir ev;
    ScriptedMessageBoxes kutular;
    std::unique_ptr<SayfaOrtami> ortam;
    std::unique_ptr<Tseccari> konsol;

    // The entry's report; the date dialog of two dates is grabbed.
    void Pdf(const char *girdi, bool ikiTarih) {
        // The callback takes the modal widget as a Ttarihsec. For the two-date report it moves the
        // first date back one year, waits 100 ms so the change is painted, and grabs the dialog.
        // It then confirms with Button1. izleyici is made before the action is triggered and lives
        // until this method returns.
        ModalIzleyici izleyici([=](QWidget &w) {
            auto &d = static_cast<Ttarihsec &>(w);
            if (ikiTarih) {
                d.DateTimePicker1->setDate(QDate::currentDate().addYears(-1));
                QTest::qWait(100);
                kaydet(d, "tarihsec");
            }
            d.Button1->click();
        });
        konsol->findChild<QAction *>(QLatin1String(girdi))->trigger();
    }

public Q_SLOTS:
    // Registered in initTestCase for file URLs, so each report the program asks the desktop to
    // open is copied into the grab folder as rapor- plus its name instead. Any older copy is
    // removed first because QFile::copy does not overwrite.
    void dosyaAc(const QUrl &adres) {
        const QString hedef = GoruntuKlasoru() + QStringLiteral("/rapor-")
                              + QFileInfo(adres.toLocalFile()).fileName();
        QFile::remove(hedef);
        QFile::copy(adres.toLocalFile(), hedef);
        qInfo("%s", qPrintable(hedef));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(StilUygula(*qApp));
        // The Turkish locale sets the number and date formats in what is grabbed.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        qputenv("HOME", ev.path().toUtf8());
        // dosyaAc is invoked by name at run time, so it must stay a slot.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "dosyaAc");
        QVERIFY(m_sunucu.baslat());
        ortam = std::make_unique<SayfaOrtami>(m_sunucu.port());
        QVERIFY(ortam->GirisYap(TestSunucusu::bilgisayarId(QStringLiteral("YETKILI")),
                                QStringLiteral("YETKILI")));
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void konsolMenusu() {
        konsol = Tseccari::Ac(nullptr, ortam->bagc, ortam->sbilgi);
        konsol->resize(1400, 760);
        konsol->show();
        konsol->findChild<QAbstractButton *>(QStringLiteral("sBitBtn2"))->click();
        auto *grid = konsol->findChild<DataGrid *>(QStringLiteral("cxGrid1"));
        // Row 3 is focused and the popup opened over its first shown cell, then given 150 ms to
        // appear before the grab.
        grid->setFocusedRow(grid->sourceRow(3));
        auto *menu = konsol->findChild<QMenu *>(QStringLiteral("PopupMenu1"));
        const QRect hucre = grid->visualRect(grid->model()->index(3, grid->firstShownColumn()));
        menu->popup(grid->viewport()->mapToGlobal(hucre.center()));
        QTest::qWait(150);
        kaydet(*menu, "menu");
        menu->hide();
        // The card of a customer beyond its limit, the list sorted by the overdue amount.
        grid->sortByColumn(grid->columnOfField(u"VADESIGECMIS"), Qt::DescendingOrder);
        grid->setFocusedRow(grid->sourceRow(0));
        // The same sorted card is grabbed at two widths.
        for (const int genislik : {1280, 1600}) {
            konsol->resize(genislik, 760);
            QTest::qWait(100);
            GoruntuKaydet(*konsol, QStringLiteral("konsol-%1").arg(genislik));
        }
        // Three report entries in turn; only the second one grabs its date dialog.
        Pdf("C1", false);
        Pdf("CariAlSatTablosuSatcl1", true);
        Pdf("CariTopluAlacakVadeleri1", false);
    }

    void raporPenceresi() {
        const auto form = Traporform::Ac(nullptr, ortam->bagc, ortam->sbilgi);
        // Taken out of the maximized state the window opens in, so the resize applies.
        form->setWindowState(Qt::WindowNoState);
        form->resize(1400, 700);
        form->show();
        form->tarih1->setDate(QDate::currentDate().addMonths(-3));
        form->Button1->click();
        QTest::qWait(150);
        kaydet(*form, "siparisler");
        // The first group is expanded for a second grab; the stock tab is then shown and its data
        // fetched with the same button.
        form->cxGrid1->setGroupExpanded(0, true);
        QTest::qWait(100);
        kaydet(*form, "siparisler-acik");
        form->PageControl1->setCurrentWidget(form->tabstok);
        form->Button1->click();
        QTest::qWait(150);
        kaydet(*form, "stoklar");
    }
};

QTEST_MAIN(RaporGoruntuleri)
#include "goruntuler.moc"
