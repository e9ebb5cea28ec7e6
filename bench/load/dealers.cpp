// Dealers at work against a running server (or a balancer in front of several): each
// simulated dealer logs in, searches, opens items, fills and sends an order, looks at its
// previous orders and its statement, again and again; a share of them are sales
// representatives who switch between customers. At the end: calls and orders per second,
// p50/p95/p99 per method, the errors by cause, and a check in the database that every order
// a dealer was told was taken is there exactly once with its lines. The logins come first,
// spread over --ramp seconds; the run's seconds and rates count from when all are in. In a
// stress run (no think time) the first calls spread over --ramp seconds too.
//
//   bench_dealers --db URL --port P [--host 127.0.0.1] [--dealers 200] [--reps 0.2]
//                 [--seconds 30] [--think-ms 0] [--ramp 5] [--cpu NAME=PID[+]]...
//                 [--sessions FILE] [--prepare]
//
// --sessions keeps the dealers' sessions in FILE for the next run, which takes them over
// instead of logging in again while they last.
// --cpu reports the CPU seconds the process used during the work, per call and per order
// (PID+ counts its live children too: PostgreSQL's backends under the postmaster).
// --prepare only makes the users (the first time a password hash each) and ends. The last
// line is "RESULT key=value ..." for scripts; the exit code is 1 when the check fails.
#include "CagriOlcumleri.h"
#include "OturumDosyasi.h"
#include "SanalBayi.h"
#include "SiparisDenetimi.h"
#include "SurecZamani.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"
#include "YukKatalogu.h"
#include "YukKullanicilari.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>

#include <cmath>
#include <cstdio>
#include <latch>
#include <memory>
#include <thread>

namespace {

struct Secenekler {
    QString db;
    QString sunucu;
    int port = 0;
    int bayi = 200;
    int temsilci = 0;
    int saniye = 30;
    int dusunmeMs = 0;
    double rampa = 5;
    bool hazirlik = false;
    QStringList cpu; // NAME=PID or NAME=PID+
    QString oturumDosyasi;
};

Secenekler oku(const QCoreApplication &uygulama) {
    QCommandLineParser a;
    a.addHelpOption();
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("Database address."),
                                QStringLiteral("URL"));
    const QCommandLineOption sunucu(QStringLiteral("host"), QStringLiteral("Server address."),
                                    QStringLiteral("HOST"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Server port."),
                                  QStringLiteral("P"));
    const QCommandLineOption bayi(QStringLiteral("dealers"),
                                  QStringLiteral("Simulated people, representatives included."),
                                  QStringLiteral("N"), QStringLiteral("200"));
    const QCommandLineOption temsilci(QStringLiteral("reps"),
                                      QStringLiteral("Share of representatives (0-1)."),
                                      QStringLiteral("SHARE"), QStringLiteral("0.2"));
    const QCommandLineOption saniye(QStringLiteral("seconds"), QStringLiteral("Length of the run."),
                                    QStringLiteral("S"), QStringLiteral("30"));
    const QCommandLineOption dusunme(QStringLiteral("think-ms"),
                                     QStringLiteral("Mean think time between steps."),
                                     QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption rampa(
        QStringLiteral("ramp"),
        QStringLiteral("Seconds over which the logins (and a stress run's first calls) spread."),
        QStringLiteral("S"), QStringLiteral("5"));
    const QCommandLineOption hazirlik(QStringLiteral("prepare"),
                                      QStringLiteral("Only make the users."));
    const QCommandLineOption cpu(QStringLiteral("cpu"),
                                 QStringLiteral("A process whose CPU time to report."),
                                 QStringLiteral("NAME=PID[+]"));
    const QCommandLineOption oturumlar(QStringLiteral("sessions"),
                                       QStringLiteral("File of sessions kept between runs."),
                                       QStringLiteral("FILE"));
    a.addOptions(
        {db, sunucu, port, bayi, temsilci, saniye, dusunme, rampa, hazirlik, cpu, oturumlar});
    a.process(uygulama);
    Secenekler s;
    s.db = a.value(db);
    s.sunucu = a.value(sunucu);
    s.port = a.value(port).toInt();
    const int kisi = std::max(1, a.value(bayi).toInt());
    s.temsilci = int(std::lround(kisi * std::clamp(a.value(temsilci).toDouble(), 0.0, 1.0)));
    s.bayi = kisi - s.temsilci;
    s.saniye = std::max(1, a.value(saniye).toInt());
    s.dusunmeMs = std::max(0, a.value(dusunme).toInt());
    s.rampa = std::max(0.0, a.value(rampa).toDouble());
    s.hazirlik = a.isSet(hazirlik);
    s.cpu = a.values(cpu);
    s.oturumDosyasi = a.value(oturumlar);
    if (s.db.isEmpty() || (!s.hazirlik && s.port <= 0))
        a.showHelp(2);
    return s;
}

// The CPU seconds of the watched processes so far, in the order of --cpu.
std::vector<double> cpuSaniyeleri(const QStringList &izlenenler) {
    std::vector<double> saniyeler;
    for (const QString &i : izlenenler) {
        const QString pid = i.section(u'=', 1);
        saniyeler.push_back(SurecZamani::saniye(pid_t(pid.chopped(pid.endsWith(u'+')).toInt()),
                                                pid.endsWith(u'+')));
    }
    return saniyeler;
}

struct Toplam {
    QHash<QString, SanalBayi::Oturum> oturumlar;
    CagriOlcumleri olcumler;
    QList<VerilenSiparis> siparisler;
    int oturumDusmesi = 0;
};

Toplam calistir(const Secenekler &s, const QList<YukKullanicisi> &kullanicilar,
                const YukKatalogu &katalog, const QString &etiket, double &saniye,
                std::vector<double> &cpu) {
    const auto simdi = SanalBayi::Saat::now();
    const auto rampa = std::chrono::duration_cast<SanalBayi::Saat::duration>(
        std::chrono::duration<double>(s.rampa));
    const QHash<QString, SanalBayi::Oturum> onceki = OturumDosyasi::oku(s.oturumDosyasi);
    std::vector<std::unique_ptr<SanalBayi>> bayiler;
    for (int i = 0; i < kullanicilar.size(); ++i) {
        // 127.0.1.1, 127.0.1.2, ...: each dealer from an address of its own.
        const QString kaynak = QStringLiteral("127.0.%1.%2").arg(1 + i / 250).arg(1 + i % 250);
        SanalBayi::Ayarlar a{s.sunucu,
                             s.port,
                             kaynak,
                             std::chrono::milliseconds(s.dusunmeMs),
                             std::chrono::duration_cast<std::chrono::milliseconds>(rampa),
                             simdi + rampa * i / kullanicilar.size(),
                             simdi + rampa + std::chrono::minutes(2),
                             std::chrono::seconds(s.saniye),
                             etiket};
        const QString &ad = kullanicilar.at(i).ad;
        bayiler.push_back(std::make_unique<SanalBayi>(
            kullanicilar.at(i), katalog, a, 1000 + i,
            onceki.contains(ad) ? std::optional(onceki.value(ad)) : std::nullopt));
    }
    std::latch herkesGirdi(std::ptrdiff_t(bayiler.size()) + 1);
    std::vector<std::thread> isler;
    for (auto &b : bayiler)
        isler.emplace_back([&b, &herkesGirdi] { b->calis(herkesGirdi); });
    herkesGirdi.arrive_and_wait();
    const auto baslangic = SanalBayi::Saat::now();
    std::printf("logins took %.1f s; the work begins\n",
                std::chrono::duration<double>(baslangic - simdi).count());
    std::fflush(stdout);
    const std::vector<double> cpuOnce = cpuSaniyeleri(s.cpu);
    for (std::thread &is : isler)
        is.join();
    cpu = cpuSaniyeleri(s.cpu);
    for (std::size_t i = 0; i < cpu.size(); ++i) // a process killed or restarted meanwhile: -1
        cpu[i] = cpu[i] >= cpuOnce[i] ? cpu[i] - cpuOnce[i] : -1;
    saniye = std::chrono::duration<double>(SanalBayi::Saat::now() - baslangic).count();
    Toplam t;
    for (int i = 0; i < kullanicilar.size(); ++i) {
        const auto &b = bayiler.at(std::size_t(i));
        if (const auto o = b->oturum())
            t.oturumlar.insert(kullanicilar.at(i).ad, *o);
        t.olcumler.ekle(b->olcumler());
        t.siparisler += b->siparisler();
        t.oturumDusmesi += b->oturumDusmesi();
    }
    return t;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication uygulama(argc, argv);
    const Secenekler s = oku(uygulama);
    try {
        const Veritabani vt(s.db);
        const QList<YukKullanicisi> kullanicilar =
            YukKullanicilari::hazirla(vt, s.bayi, s.temsilci, 3);
        if (s.hazirlik)
            return 0;
        const YukKatalogu katalog = YukKatalogu::oku(vt.baglanti(), 2000);
        const QString etiket = QStringLiteral("YUK-%1").arg(QDateTime::currentMSecsSinceEpoch());
        std::printf("%d dealers and %d representatives on %s:%d for %d s, think time %d ms, "
                    "orders tagged %s\n",
                    s.bayi, s.temsilci, qPrintable(s.sunucu), s.port, s.saniye, s.dusunmeMs,
                    qPrintable(etiket));
        std::fflush(stdout);
        double saniye = 0;
        std::vector<double> cpu;
        const Toplam t = calistir(s, kullanicilar, katalog, etiket, saniye, cpu);
        t.olcumler.yaz(stdout, saniye);
        if (!s.oturumDosyasi.isEmpty())
            OturumDosyasi::yaz(s.oturumDosyasi, t.oturumlar);

        vt.baglantiyiBirak(); // the database may have restarted during the run
        const SiparisDenetimi::Sonuc d =
            SiparisDenetimi::denetle(vt.baglanti(), etiket + u' ', t.siparisler);
        long long alindi = 0;
        for (const VerilenSiparis &v : t.siparisler)
            alindi += v.cevap == VerilenSiparis::Cevap::Alindi;
        std::printf("%.1f s: %lld calls (%.1f/s), %lld orders taken (%.1f/s), %lld errors, "
                    "%d sessions ended by the server\n",
                    saniye, t.olcumler.cagriSayisi(), double(t.olcumler.cagriSayisi()) / saniye,
                    alindi, double(alindi) / saniye, t.olcumler.hataSayisi(), t.oturumDusmesi);
        std::printf("orders in the database: %d taken and found once with their lines, %d lost, "
                    "%d doubled, %d with other lines, %d refused yet written; of those without "
                    "an answer %d written, %d not\n",
                    d.alinan, d.kayip, d.cift, d.satiriFarkli, d.reddedilenYazilmis,
                    d.cevapsizYazilan, d.cevapsizYazilmayan);
        for (const QString &o : d.ornekler)
            std::printf("  %s\n", qPrintable(o));
        for (std::size_t i = 0; i < cpu.size(); ++i)
            if (cpu[i] < 0)
                std::printf("CPU %s: gone or restarted during the run\n",
                            qPrintable(s.cpu.at(qsizetype(i)).section(u'=', 0, 0)));
            else
                std::printf("CPU %s: %.1f s in %.1f s (%.2f cores), %.2f ms a call, %.1f ms an "
                            "order\n",
                            qPrintable(s.cpu.at(qsizetype(i)).section(u'=', 0, 0)), cpu[i], saniye,
                            cpu[i] / saniye, 1000 * cpu[i] / double(t.olcumler.cagriSayisi()),
                            1000 * cpu[i] / double(std::max<long long>(1, alindi)));
        std::printf("RESULT seconds=%.1f calls=%lld rps=%.1f orders=%lld ops=%.1f errors=%lld "
                    "loggedout=%d siparis_p99=%.1f ara_p99=%.1f check=%s\n",
                    saniye, t.olcumler.cagriSayisi(), double(t.olcumler.cagriSayisi()) / saniye,
                    alindi, double(alindi) / saniye, t.olcumler.hataSayisi(), t.oturumDusmesi,
                    t.olcumler.yuzdelik(QStringLiteral("SiparisKaydet"), 0.99),
                    t.olcumler.yuzdelik(QStringLiteral("StokAraGetir"), 0.99),
                    d.tamam() ? "ok" : "FAILED");
        return d.tamam() ? 0 : 1;
    } catch (const VeritabaniHatasi &h) {
        std::fprintf(stderr, "bench_dealers: %s\n", qPrintable(h.metin()));
        return 1;
    }
}
