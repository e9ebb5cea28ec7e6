// varnel_simge_uret SVG FOLDER SIZE...: the program's icon drawn at each size as
// FOLDER/SIZE/varnelb2b.png, for the desktop's icon theme.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[]) {
    // Set before the application object exists, so rendering needs no display server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication uygulama(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    // The program name, the SVG, the folder and at least one size are needed; fewer than four
    // arguments is a usage error with exit code 2.
    if (a.size() < 4) {
        std::fprintf(stderr, "usage: varnel_simge_uret SVG FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer cizici(a.at(1));
    if (!cizici.isValid()) {
        std::fprintf(stderr, "varnel_simge_uret: cannot read %s\n", qPrintable(a.at(1)));
        return 1;
    }
    for (const QString &boy : a.mid(3)) {
        const int n = boy.toInt();
        QImage resim(n, n, QImage::Format_ARGB32_Premultiplied);
        // Starts transparent so areas the SVG leaves empty stay see-through in the PNG.
        resim.fill(Qt::transparent);
        QPainter boya(&resim);
        boya.setRenderHint(QPainter::Antialiasing);
        // render fills the painter's whole device, so the SVG is scaled to n by n.
        cizici.render(&boya);
        // The painter is ended before the image is saved.
        boya.end();
        const QString klasor = a.at(2) + u'/' + boy;
        // mkpath creates FOLDER/SIZE and any missing parents; a failure here shows up as the save
        // failing.
        QDir().mkpath(klasor);
        if (!resim.save(klasor + QStringLiteral("/varnelb2b.png"))) {
            std::fprintf(stderr, "varnel_simge_uret: cannot write %s\n", qPrintable(klasor));
            return 1;
        }
    }
    return 0;
}
