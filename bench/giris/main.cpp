// GirisYap through the dispatcher on a small demo database: the time of one login (median and
// p95 over --runs calls, one after another), then --crowd logins at the same moment, each on
// its own thread, with the process's peak memory before and after.
//
//   bench_giris [--db URL] [--runs 30] [--crowd 50]
//
// Without --db the database is a SQLite file under /tmp, made on the first run.
#include "BilgisayarKaydi.h"
#include "DemoVeri.h"
#include "Dispatcher.h"
#include "SemaGocu.h"
#include "TServerMethods1.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"
#include "VeritabaniOturumlari.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// The method name between %22, the URL-encoded double quotes.
const QByteArray giris = "/datasnap/rest/TServerMethods1/%22GirisYap%22/";
// The first two parameters match the computer registered as BAYI / BENCH-BAYI in hazirla.
const QByteArray govde = R"({"_parameters":["BENCH-BAYI","BAYI","1234"]})";

// The process's peak resident memory so far, in MB (VmHWM).
double tepeBellekMb() {
    // Reads the Linux /proc status file and returns 0 when it cannot be opened or has no VmHWM
    // line.
    QFile durum(QStringLiteral("/proc/self/status"));
    if (!durum.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &satir : durum.readAll().split('\n')) {
        if (satir.startsWith("VmHWM:"))
            return satir.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

double ms(const QElapsedTimer &t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// A schema version of 0 marks a new database, which gets the schema and the demo data first. On an
// existing database only the second uygula runs before the computer is registered.
void hazirla(const Veritabani &vt) {
    if (SemaGocu::surum(vt) == 0) {
        SemaGocu::uygula(vt);
        DemoVeri::olustur(vt, {1, 500});
    }
    SemaGocu::uygula(vt);
    BilgisayarKaydi::kaydet(vt, QStringLiteral("BAYI"), QStringLiteral("BENCH-BAYI"));
}

bool basarili(const WireResponse &r) {
    return r.status == 200 && r.pragma.startsWith("dssession=");
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication uygulama(argc, argv);
    QCommandLineParser a;
    a.addHelpOption();
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("Database address."),
                                QStringLiteral("URL"),
                                QStringLiteral("sqlite:/tmp/varnel-bench-giris.db"));
    const QCommandLineOption kosu(QStringLiteral("runs"), QStringLiteral("Logins in a row."),
                                  QStringLiteral("N"), QStringLiteral("30"));
    const QCommandLineOption kalabalik(QStringLiteral("crowd"),
                                       QStringLiteral("Logins at the same moment."),
                                       QStringLiteral("N"), QStringLiteral("50"));
    a.addOptions({db, kosu, kalabalik});
    a.process(uygulama);
    // Clamped to at least 1, so sureler is never empty when it is indexed below.
    const int kosuSayisi = std::max(1, a.value(kosu).toInt());
    const int kalabalikSayisi = std::max(1, a.value(kalabalik).toInt());
    try {
        const Veritabani vt(a.value(db));
        hazirla(vt);
        const TServerMethods1 metotlar(vt, TServerMethods1::Ayarlar{});
        const MethodTable tablo = metotlar.tablo();
        VeritabaniOturumlari oturumlar(vt, {});
        const Dispatcher dagitici(tablo, oturumlar);

        std::vector<double> sureler;
        // Two extra logins run first, and their times are dropped.
        for (int i = 0; i < kosuSayisi + 2; ++i) {
            QElapsedTimer t;
            t.start();
            if (!basarili(dagitici.handle({"POST", giris, govde, {}, "10.0.0.1"})))
                throw VeritabaniHatasi(QStringLiteral("a login failed"));
            if (i >= 2) // two warm-up logins
                sureler.push_back(ms(t));
        }
        std::sort(sureler.begin(), sureler.end());
        // With 30 runs the median is sureler[15] and the p95 is sureler[min(29, 28)] =
        // sureler[28].
        std::printf("GirisYap on %s, %d logins in a row: median %.1f ms, p95 %.1f ms\n",
                    qPrintable(vt.adres().gorunen()), kosuSayisi, sureler[sureler.size() / 2],
                    sureler[std::min(sureler.size() - 1, sureler.size() * 95 / 100)]);

        const double once = tepeBellekMb();
        std::vector<std::thread> is;
        // A char per thread rather than vector<bool>, which packs bits, so each thread writes only
        // its own byte.
        std::vector<char> tamam(size_t(kalabalikSayisi), 0);
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kalabalikSayisi; ++i)
            is.emplace_back([&, i] {
                tamam[size_t(i)] =
                    basarili(dagitici.handle({"POST", giris, govde, {}, "10.0.0.2"}));
                vt.baglantiyiBirak();
            });
        for (std::thread &i : is)
            i.join();
        const long basariliSayisi = std::count(tamam.begin(), tamam.end(), 1);
        std::printf("%d logins at once: %ld succeeded in %.0f ms; peak memory %.0f MB before, "
                    "%.0f MB after\n",
                    kalabalikSayisi, basariliSayisi, ms(t), once, tepeBellekMb());
        // The exit status is 1 unless every concurrent login succeeded.
        return basariliSayisi == kalabalikSayisi ? 0 : 1;
    } catch (const VeritabaniHatasi &h) {
        std::fprintf(stderr, "bench_giris: %s\n", qPrintable(h.metin()));
        return 1;
    }
}
