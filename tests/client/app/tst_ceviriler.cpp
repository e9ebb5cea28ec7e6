// Qt's own windows in the user's language: with the translations loaded for a Turkish user,
// the save dialog of "Excel Kaydet" speaks Turkish, opens in the documents folder and names
// the Excel files it saves.
#include "PencereAdimi.h"

#include <FileDialog.h>
#include <GridExcelExport.h>
#include <QtCevirileri.h>
#include <UserPaths.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class CevirilerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The default locale is set before the translations are loaded, so everything afterwards
        // runs as a Turkish user would. A failed QVERIFY in initTestCase skips every test, and all
        // of them compare Turkish text.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        QVERIFY(QtCevirileriniYukle(*qApp));
    }

    // Qt Test runs cleanup after every test function, including one that failed before its dialog
    // opened.
    void cleanup() { ModalAdimlariIptal(); }

    void kaydetPenceresi() {
        QString baslik, klasor, bakilan;
        QStringList suzgecler, dugmeler;
        // The action runs while the dialog is still open. It copies what it needs into the
        // captured locals and then rejects the dialog, which makes the blocking getSaveFileName
        // return.
        PencereBekle([](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; },
                     [&](QWidget *w) {
                         auto *pencere = qobject_cast<QFileDialog *>(w);
                         baslik = pencere->windowTitle();
                         klasor = pencere->directory().absolutePath();
                         suzgecler = pencere->nameFilters();
                         bakilan =
                             pencere->findChild<QLabel *>(QStringLiteral("lookInLabel"))->text();
                         for (const QPushButton *dugme : pencere->findChildren<QPushButton *>())
                             dugmeler << dugme->text();
                         pencere->reject();
                     });
        const QString secilen =
            FileDialog::current().getSaveFileName(nullptr, GridExcelExport::dialogFilter());
        // The dialog was rejected, so no file name comes back.
        QVERIFY(secilen.isEmpty());
        QCOMPARE(baslik, QString::fromUtf8("Farklı Kaydet"));
        // This only rules out the English label, instead of fixing one Turkish wording.
        QVERIFY2(bakilan != QStringLiteral("Look in:"), qPrintable(bakilan));
        // On failure, the message lists every button text that was found.
        QVERIFY2(dugmeler.contains(QString::fromUtf8("İptal")), qPrintable(dugmeler.join(u',')));
        QCOMPARE(klasor, QDir(BelgelerKlasoru()).absolutePath());
        QCOMPARE(suzgecler, QStringList{QString::fromUtf8("Excel Dosyası (*.xlsx)")});
    }
};

QTEST_MAIN(CevirilerTest)
#include "tst_ceviriler.moc"
