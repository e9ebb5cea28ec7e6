/*
 * Writes the PDF bytes to a file in a temporary folder and runs pdftotext on it. Output goes to
 * standard output, read as UTF-8 after waiting at most 30 seconds. A failed write returns an empty
 * text.
 */
#include "PdfMetni.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

QString pdfMetni(const QByteArray &pdf, int ilkSayfa, int sonSayfa) {
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("belge.pdf"));
    QFile f(dosya);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return {};
    f.close();
    QStringList argumanlar{QStringLiteral("-layout"), QStringLiteral("-f"),
                           QString::number(ilkSayfa)};
    // With sonSayfa 0 no -l is passed, so pdftotext reads on to the last page.
    if (sonSayfa > 0)
        argumanlar << QStringLiteral("-l") << QString::number(sonSayfa);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argumanlar << dosya << QStringLiteral("-"));
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
