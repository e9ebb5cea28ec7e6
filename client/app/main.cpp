// varnelb2b: the ordering client of Varnel Otomotiv's dealers and sales representatives.
//   varnelb2b [--sunucu [https://]HOST[:PORT]]
//   varnelb2b --version

#include "ErrorReportingApplication.h"
#include "IstemciAyarlari.h"
#include "MessageBoxes.h"
#include "QtCevirileri.h"
#include "StilUygula.h"
#include "TForm1.h"

#include <ProgramSurumu.h>
#include <UserPaths.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

// --version is honoured only as the sole argument, and it prints before any application object
// exists.
int main(int argc, char *argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("varnelb2b %s\n", qPrintable(ProgramSurumuMetni()));
        return 0;
    }
    // The embedded browser's sandbox refuses to start for root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The application is created only after the sandbox variable is settled, so the browser sees
    // it when it starts.
    ErrorReportingApplication uygulama(argc, argv);
    QApplication::setApplicationName(QStringLiteral("varnelb2b"));
    QtCevirileriniYukle(uygulama);
    if (!StilUygula(uygulama))
        MessageBoxes::showError(QStringLiteral("tunakar: stil okunamadı"));

    QString ayarHatasi;
    // The settings come from the settings file and the command line; a problem is shown as a
    // warning and the program still starts with what Oku returned.
    IstemciAyarlari::Kullan(
        IstemciAyarlari::Oku(IstemciAyarDosyasi(), QApplication::arguments(), &ayarHatasi));
    if (!ayarHatasi.isEmpty())
        MessageBoxes::showPlain(ayarHatasi, MsgDlgType::Warning);

    TForm1 Form1;
    // When FormCreate returns false, the program exits with code 0 and never shows the main
    // window.
    if (!Form1.FormCreate())
        return 0;
    Form1.showMaximized();
    return QApplication::exec();
}
