// The search box's suggestions as a dealer meets them: the real varnelb2b-server on a
// loopback port over a large catalogue (default a million items), the stock page in a
// 1280 px window, texts typed into the search box one character at a time. For every
// keystroke from the third character on, the time from the key to the list painted under
// the box: the question (StokOneriGetir), the server's ranked search with prices, the
// answer's decode and formatting on the pool thread, and the list filled, placed and painted.
// The pause before asking (150 ms, so that fast typing asks once) is set to 0 here and comes
// on top; each keystroke waits for its list before the next one.
//
//   bench_oneri [--db URL] [--items N] [--runs R] [--text TEXT]...
//
// Without --db the catalogue is the SQLite file that bench_stoksearch keeps under /tmp,
// made here on the first run. The typed texts are the part code, the OEM number as written
// and the first two words of the name of five items spread over the catalogue, or the
// --text options; R passes over them (default 3).
#include <AramaOnerileri.h>
#include <BenchSunucusu.h>
#include <DataGrid.h>
#include <SayfaOrtami.h>
#include <StokListesiSayfasi.h>

#include "Sorgu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"
#include "Yuzdelik.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// What a dealer would type for five items spread over the catalogue.
QStringList yazilacaklar(const QString &adres) {
    const Veritabani vt(adres);
    const QSqlDatabase db = vt.baglanti();
    const qint64 enBuyuk =
        Sorgu::tekDeger(db, QStringLiteral("SELECT MAX(STOKNO) FROM STOK")).toLongLong();
    QStringList metinler;
    for (int i = 1; i <= 5; ++i) {
        Sorgu s(db, QStringLiteral("SELECT BARKOD, OEM1, ADI FROM STOK WHERE STOKNO >= ? "
                                   "AND AKTIF = 1 AND OEM1 <> '' ORDER BY STOKNO LIMIT 1"));
        s.bagla(enBuyuk * i / 6).calistir();
        if (!s.sonraki())
            continue;
        metinler << s.metin(0) << s.metin(1) << s.metin(2).section(u' ', 0, 1);
    }
    return metinler;
}

struct Olcum {
    double cevap = 0; // key to list shown (question, search, answer, decode, filled)
    double boya = 0;  // the list painted
    int satir = 0;
};

// Types `c` into the box and waits for the list of the new text; none when no list came
// (as for the first two characters, which ask for none).
std::optional<Olcum> tusla(QLineEdit &araedit, AramaOnerileri &oneriler, QChar c) {
    QKeyEvent basildi(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    if (araedit.text().size() + 1 < AramaOnerileri::EnAzHarf) {
        QApplication::sendEvent(&araedit, &basildi);
        return std::nullopt;
    }
    bool geldi = false;
    const QMetaObject::Connection baglanti =
        QObject::connect(&oneriler, &AramaOnerileri::gosterildi, [&] { geldi = true; });
    QElapsedTimer t;
    t.start();
    QApplication::sendEvent(&araedit, &basildi);
    const bool oldu = SayfaOrtami::IslerBitsin(
        [&] { return geldi || (!oneriler.Soruyor() && t.elapsed() > 2000); }, 10000);
    QObject::disconnect(baglanti);
    if (!oldu || !geldi)
        return std::nullopt;
    Olcum o;
    o.cevap = double(t.nsecsElapsed()) / 1e6;
    oneriler.repaint();
    o.boya = double(t.nsecsElapsed()) / 1e6 - o.cevap;
    o.satir = oneriler.Oneriler().rowCount();
    return o;
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QCommandLineParser a;
    const QCommandLineOption dbSecenegi(QStringLiteral("db"), QStringLiteral("Database."),
                                        QStringLiteral("URL"));
    const QCommandLineOption adetSecenegi(QStringLiteral("items"), QStringLiteral("Items."),
                                          QStringLiteral("N"), QStringLiteral("1000000"));
    const QCommandLineOption kosuSecenegi(QStringLiteral("runs"),
                                          QStringLiteral("Passes over the texts."),
                                          QStringLiteral("R"), QStringLiteral("3"));
    const QCommandLineOption metinSecenegi(QStringLiteral("text"),
                                           QStringLiteral("A text to type (repeatable)."),
                                           QStringLiteral("TEXT"));
    a.addOptions({dbSecenegi, adetSecenegi, kosuSecenegi, metinSecenegi});
    a.addHelpOption();
    a.process(uygulama);
    const int adet = a.value(adetSecenegi).toInt();
    const int kosu = std::max(1, a.value(kosuSecenegi).toInt());
    const QString dosya = BenchSunucusu::katalogDosyasi(adet);
    const QString adres =
        a.isSet(dbSecenegi) ? a.value(dbSecenegi) : QStringLiteral("sqlite:") + dosya;
    if (!BenchSunucusu::hazirla(adres, adet, !a.isSet(dbSecenegi) && !QFile::exists(dosya)))
        return 1;
    QStringList metinler;
    try {
        metinler = a.isSet(metinSecenegi) ? a.values(metinSecenegi) : yazilacaklar(adres);
    } catch (const VeritabaniHatasi &h) {
        std::fprintf(stderr, "bench_oneri: %s\n", qPrintable(h.metin()));
        return 1;
    }

    QProcess sunucu;
    const quint16 port = BenchSunucusu::baslat(sunucu, adres);
    if (port == 0) {
        std::fprintf(stderr, "bench_oneri: the server did not start\n");
        return 1;
    }
    int cikis = 0;
    {
        SayfaOrtami ortam(port);
        if (!ortam.GirisYap(BenchSunucusu::bilgisayarId(), QStringLiteral("BAYI"))) {
            std::fprintf(stderr, "bench_oneri: the login failed\n");
            return 1;
        }
        auto *sayfa = ortam.Ekle<StokListesiSayfasi>();
        AramaOnerileri &oneriler = *sayfa->oneriler;
        oneriler.setBekleme(std::chrono::milliseconds(0));
        ortam.pencere.show();
        ortam.araedit->setFocus();

        std::printf("StokOneriGetir from keystroke to painted list, %s, %d passes, times in ms\n\n",
                    qPrintable(adres), kosu);
        std::printf("%-36s %4s %5s | %7s %7s %7s | %6s\n", "typed text", "keys", "rows", "p50",
                    "p95", "max", "paint");
        std::vector<double> hepsi, boyalar;
        int kayip = 0;
        for (const QString &metin : std::as_const(metinler)) {
            std::vector<double> sureler;
            double boya = 0;
            int satir = 0;
            for (int k = 0; k < kosu; ++k) {
                ortam.araedit->clear();
                oneriler.Kapat();
                for (qsizetype i = 0; i < metin.size(); ++i) {
                    const std::optional<Olcum> o = tusla(*ortam.araedit, oneriler, metin.at(i));
                    if (i + 1 < AramaOnerileri::EnAzHarf)
                        continue;
                    if (!o) {
                        ++kayip;
                        continue;
                    }
                    sureler.push_back(o->cevap + o->boya);
                    boyalar.push_back(o->boya);
                    boya = std::max(boya, o->boya);
                    satir = o->satir;
                }
            }
            hepsi.insert(hepsi.end(), sureler.begin(), sureler.end());
            std::printf("%-36s %4zu %5d | %7.2f %7.2f %7.2f | %6.2f\n", qPrintable(metin.left(36)),
                        sureler.size(), satir, yuzdelik(sureler, 0.5), yuzdelik(sureler, 0.95),
                        yuzdelik(sureler, 1.0), boya);
        }
        std::printf("\nall %zu keystrokes: p50 %.2f, p95 %.2f, p99 %.2f, max %.2f ms; paint p95 "
                    "%.2f ms; %d keystrokes without a list\n",
                    hepsi.size(), yuzdelik(hepsi, 0.5), yuzdelik(hepsi, 0.95),
                    yuzdelik(hepsi, 0.99), yuzdelik(hepsi, 1.0), yuzdelik(boyalar, 0.95), kayip);
        cikis = kayip == 0 ? 0 : 1;
    }
    sunucu.terminate();
    sunucu.waitForFinished(5000);
    return cikis;
}
