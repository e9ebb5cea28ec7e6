// The sales representative's reports against the real server: the three PDF documents of
// the console written to the documents folder and read back as text, and the reports window
// whose orders and items agree with the database.
#include "AcilanAdresler.h"
#include "GercekSunucuDuzenegi.h"
#include "ModalIzleyici.h"

#include <DataGrid.h>
#include <FormatFloat.h>
#include <TSonucBilgisi.h>
#include <Traporform.h>
#include <Tseccari.h>
#include <Ttarihsec.h>

#include <QAbstractButton>
#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

// Reports are written under a temporary home folder, and opening them is recorded instead of
// shown.
class RaporlarE2eTest : public QObject, private GercekSunucuDuzenegi {
    Q_OBJECT

    QTemporaryDir ev;
    // Records the file addresses the reports open. Kur and Iste clear it, so each check sees only
    // one report's address.
    AcilanAdresler acilanlar{{u"file"_s}};
    // Owned by the test and reset in cleanup before Kaldir, so the console closes before its
    // environment goes away.
    std::unique_ptr<Tseccari> konsol;

    // Opens the console and loads its customer grid with sBitBtn2. It needs more than three rows,
    // since cariOzeti focuses the one for source row 2. The recorded addresses are cleared
    // afterwards so that loading does not count as a report.
    void Kur(const char *kullanici) {
        QVERIFY(OrtamKur(QLatin1String(kullanici)));
        konsol = Tseccari::Ac(&ortam->pencere, ortam->bagc, ortam->sbilgi);
        konsol->show();
        konsol->findChild<QAbstractButton *>(u"sBitBtn2"_s)->click();
        QVERIFY(Grid()->table()->rowCount() > 3);
        acilanlar.Temizle();
    }
    // The console's grid, found by object name on each call.
    DataGrid *Grid() const { return konsol->findChild<DataGrid *>(u"cxGrid1"_s); }
    // A field of the grid's focused row, as text.
    QString Alan(const char16_t *ad) const { return Grid()->focusedValue(ad).toString(); }

    // The entry with its dates chosen in "Tarih Seç"; the file it opened.
    QString Iste(const char *girdi, QDate tarih1, QDate tarih2 = QDate()) {
        // The handler runs when the date dialog opens. It sets the first date, and the second only
        // when one was passed, since the default QDate() is invalid. It then confirms with
        // Button1. Captures are by value.
        ModalIzleyici izleyici([=](QWidget &w) {
            auto &d = static_cast<Ttarihsec &>(w);
            d.DateTimePicker1->setDate(tarih1);
            if (tarih2.isValid())
                d.DateTimePicker2->setDate(tarih2);
            d.Button1->click();
        });
        // Finds the console action by object name and triggers it.
        konsol->findChild<QAction *>(QLatin1String(girdi))->trigger();
        // Exactly one opened address is expected. Otherwise an empty path comes back, which fails
        // the caller's comparison with RaporYolu.
        if (acilanlar.Adresler().size() != 1)
            return QString();
        const QString dosya = acilanlar.Adresler().front().toLocalFile();
        // Cleared so that the next request starts with no addresses.
        acilanlar.Temizle();
        return dosya;
    }

    // Runs pdftotext with -layout, writing the text to standard output ("-"), and waits up to 30
    // seconds. If the tool does not run, the result is empty and the caller's contains checks
    // fail.
    static QString PdfMetni(const QString &dosya) {
        QProcess p;
        p.start(u"pdftotext"_s, {u"-layout"_s, dosya, u"-"_s});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // Formats an amount as the grids' footers show it, in the default locale.
    static QString Para(double tutar) { return formatFloat(u"#,###,##0.00"_s, tutar, QLocale()); }

private Q_SLOTS:
    void initTestCase() {
        // Stops at once if pdftotext cannot be found on the path, since every document check reads
        // through it.
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(),
                 "pdftotext (poppler-utils, scripts/setup) reads the documents back");
        // The documents folder lies in a folder of the test's own.
        qputenv("HOME", ev.path().toUtf8());
        // HOME and XDG_CONFIG_HOME are set before Hazirla, so the documents folder resolves inside
        // the temporary folder. The startsWith check in cariOzeti depends on this.
        qputenv("XDG_CONFIG_HOME", ev.filePath(u".config"_s).toUtf8());
        Hazirla();
    }

    // The console closes first. Any message box shown during the test fails it, but only when an
    // environment was built.
    void cleanup() {
        konsol.reset();
        if (kutular)
            QVERIFY(kutular->shown().isEmpty());
        Kaldir();
    }

    void cariOzeti() {
        Kur("TEMSILCI");
        Grid()->setFocusedRow(Grid()->sourceRow(2));
        const int carino = Grid()->focusedValue(u"CARINO").toInt();
        const QString dosya = Iste("C1", QDate::currentDate());
        // The customer summary goes to the path RaporYolu gives for the focused customer, inside
        // the temporary home.
        QCOMPARE(dosya, Tseccari::RaporYolu(6, carino));
        QVERIFY(dosya.startsWith(ev.path()));
        QFile pdf(dosya);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // The first five bytes must be the PDF header.
        QVERIFY(pdf.read(5) == "%PDF-");
        const QString metin = PdfMetni(dosya);
        // A long name is cut to its column.
        QVERIFY2(metin.contains(Alan(u"CARIADI").left(20)), qPrintable(metin));
        QVERIFY2(metin.contains(Alan(u"CARIKOD")), qPrintable(metin));
        // The report leaves the connection closed.
        QVERIFY(!ortam->bagc.isOpen());
    }

    // With no customer chosen in the session yet, the table of the focused row's representative
    // over two years: that representative's customers with movements.
    void alisSatisTablosu() {
        Kur("YETKILI");
        const QString satici = u"AYŞE KAYA"_s;
        int satir = -1;
        // The first grid row whose SATICISI is the chosen representative.
        for (int r = 0; r < Grid()->table()->rowCount() && satir < 0; ++r) {
            if (Grid()->table()->value(r, u"SATICISI").toString() == satici)
                satir = r;
        }
        QVERIFY(satir >= 0);
        Grid()->setFocusedRow(satir);
        const QDate bugun = QDate::currentDate();
        const QString dosya = Iste("CariAlSatTablosuSatcl1", bugun.addYears(-2), bugun);
        // RaporYolu gets 0 as the customer, since none is chosen in the session.
        QCOMPARE(dosya, Tseccari::RaporYolu(7, 0));
        const QString metin = PdfMetni(dosya);
        QVERIFY2(metin.contains(u"Satış temsilcisi: "_s + satici), qPrintable(metin));
        // The first customer, by CARINO, of another representative who has account movements. Its
        // name must not appear in the document.
        const QVariantList baska = m_sunucu.satir(
            u"SELECT c.CARIADI FROM CARI c JOIN SATICI s ON s.SATICINO = c.SATICINO WHERE "
            "s.ADI <> ? AND EXISTS (SELECT 1 FROM CARI_HAREKET h WHERE h.CARINO = c.CARINO) "
            "ORDER BY c.CARINO"_s,
            {satici});
        QVERIFY(!baska.isEmpty());
        QVERIFY2(!metin.contains(baska.front().toString()), qPrintable(metin));
    }

    // A representative without rights to every customer gets its own customers' receivables,
    // each customer with a balance listed.
    void topluAlacakVadeleri() {
        Kur("TEMSILCI");
        // Checks the user's customer type before the report, as the precondition the test relies
        // on.
        QCOMPARE(ortam->sbilgi.MusteriTipi, 1);
        const QString dosya = Iste("CariTopluAlacakVadeleri1", QDate::currentDate());
        QCOMPARE(dosya, Tseccari::RaporYolu(6, 0));
        const QString metin = PdfMetni(dosya);
        QVERIFY2(metin.contains(u"Satış temsilcisi: "_s + ortam->sbilgi.SaticiAdi),
                 qPrintable(metin));
        // Customers of the TEMSILCI user's representative whose movements do not net to zero. The
        // first of them must be listed.
        const QVariantList borclu = m_sunucu.satir(
            u"SELECT c.CARIADI FROM CARI c JOIN KULLANICI k ON k.SATICINO = c.SATICINO "
            "WHERE k.ADI = 'TEMSILCI' AND (SELECT COALESCE(SUM(BORC - ALACAK), 0) FROM "
            "CARI_HAREKET h WHERE h.CARINO = c.CARINO) <> 0 ORDER BY c.CARINO"_s);
        QVERIFY(!borclu.isEmpty());
        QVERIFY2(metin.contains(borclu.front().toString()), qPrintable(metin));
    }

    // The orders of the representative's customers, one group with the database's total.
    void alinanSiparisler() {
        Kur("TEMSILCI");
        const auto form = Traporform::Ac(&ortam->pencere, ortam->bagc, ortam->sbilgi);
        form->show();
        form->tarih1->setDate(QDate(2000, 1, 1));
        form->tarih2->setDate(QDate::currentDate().addYears(1));
        form->Button1->click();
        // One row: the order count, the sum of TUTAR, and the lowest representative name among the
        // orders.
        const QVariantList db = m_sunucu.satir(
            u"SELECT COUNT(*), COALESCE(SUM(o.TUTAR), 0), MIN(s.ADI) FROM SIPARIS o JOIN CARI c "
            "ON c.CARINO = o.CARINO JOIN SATICI s ON s.SATICINO = c.SATICINO JOIN KULLANICI k "
            "ON k.SATICINO = c.SATICINO WHERE k.ADI = 'TEMSILCI'"_s);
        QVERIFY(db.value(0).toInt() > 0);
        const DataGrid &g = *form->cxGrid1;
        QCOMPARE(form->Siparis().rowCount(), db.value(0).toInt());
        QCOMPARE(g.groupCount(), 1);
        QVERIFY(g.groupTitle(0).endsWith(db.value(2).toString()));
        // The group starts collapsed, so the view holds only its header and footer rows.
        QCOMPARE(g.model()->rowCount(), 2); // collapsed: the group's header and footer
        // TUTAR is kept in hundredths, so 12345 becomes 123.45 before it is formatted.
        const double toplam = db.value(1).toLongLong() / 100.0;
        QCOMPARE(g.groupFooterText(0, g.columnOfField(u"TUTAR")), Para(toplam));
        QCOMPARE(g.footerText(g.columnOfField(u"TUTAR")), Para(toplam));
        // The TARIH column's footer shows the number of orders.
        QCOMPARE(g.footerText(g.columnOfField(u"TARIH")), db.value(0).toString());
    }

    // Representatives with rights to every customer see each representative's group.
    void herTemsilcininGrubu() {
        Kur("YETKILI");
        const auto form = Traporform::Ac(&ortam->pencere, ortam->bagc, ortam->sbilgi);
        form->tarih1->setDate(QDate(2000, 1, 1));
        form->tarih2->setDate(QDate::currentDate().addYears(1));
        form->Button1->click();
        const QVariantList db = m_sunucu.satir(
            u"SELECT COUNT(DISTINCT c.SATICINO) FROM SIPARIS o JOIN CARI c ON c.CARINO = o.CARINO"_s);
        // More than one representative must have orders, or the check of one group per
        // representative would prove nothing.
        QVERIFY(db.value(0).toInt() > 1);
        QCOMPARE(form->cxGrid1->groupCount(), db.value(0).toInt());
    }

    // The items sold, the most sold first, with the database's total of the invoices less
    // the returns.
    void satilanStoklar() {
        Kur("TEMSILCI");
        const auto form = Traporform::Ac(&ortam->pencere, ortam->bagc, ortam->sbilgi);
        // The stock tab is chosen before Button1, so the button loads the items sold.
        form->PageControl1->setCurrentWidget(form->tabstok);
        form->tarih1->setDate(QDate(2000, 1, 1));
        form->tarih2->setDate(QDate::currentDate().addYears(1));
        form->Button1->click();
        const DataTable &t = form->Stok();
        QVERIFY(t.rowCount() > 1);
        // MIKTAR never increases from one row to the next.
        for (int r = 1; r < t.rowCount(); ++r)
            QVERIFY(t.value(r - 1, u"MIKTAR").toDouble() >= t.value(r, u"MIKTAR").toDouble());
        // Lines of invoices with TUR 2 count negatively in the sum.
        const QVariantList db = m_sunucu.satir(
            u"SELECT COALESCE(SUM(CASE WHEN f.TUR = 2 THEN -fs.TUTAR ELSE fs.TUTAR END), 0) FROM "
            "FATURA_SATIR fs JOIN FATURA f ON f.IDNO = fs.IDNO JOIN CARI c ON c.CARINO = "
            "f.CARINO JOIN KULLANICI k ON k.SATICINO = c.SATICINO WHERE k.ADI = 'TEMSILCI'"_s);
        const DataGrid &g = *form->cxGrid2;
        QCOMPARE(g.footerText(g.columnOfField(u"TUTAR")), Para(db.value(0).toLongLong() / 100.0));
        // The first row, the most sold item, has the focus after loading.
        QCOMPARE(g.focusedRow(), 0);
    }
};

QTEST_MAIN(RaporlarE2eTest)
#include "tst_raporlar.moc"
