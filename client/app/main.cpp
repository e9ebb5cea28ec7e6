// varnelb2b: the ordering client of Varnel Otomotiv's dealers and sales representatives.
//   varnelb2b [--sunucu HOST[:PORT]]

#include "ErrorReportingApplication.h"
#include "IstemciAyarlari.h"
#include "MessageBoxes.h"
#include "QtCevirileri.h"
#include "StilUygula.h"
#include "TForm1.h"

#include <UserPaths.h>

#include <unistd.h>

int main(int argc, char *argv[]) {
    // The embedded browser's sandbox refuses to start for root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    ErrorReportingApplication uygulama(argc, argv);
    QApplication::setApplicationName(QStringLiteral("varnelb2b"));
    QtCevirileriniYukle(uygulama);
    if (!StilUygula(uygulama))
        MessageBoxes::showError(QStringLiteral("tunakar: stil okunamadı"));

    QString ayarHatasi;
    IstemciAyarlari::Kullan(
        IstemciAyarlari::Oku(IstemciAyarDosyasi(), QApplication::arguments(), &ayarHatasi));
    if (!ayarHatasi.isEmpty())
        MessageBoxes::showPlain(ayarHatasi, MsgDlgType::Warning);

    TForm1 Form1;
    if (!Form1.FormCreate())
        return 0;
    Form1.showMaximized();
    return QApplication::exec();
}
