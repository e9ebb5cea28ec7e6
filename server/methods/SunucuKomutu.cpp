/*
 * Runs the serve command. oku merges an optional configuration file with the command line and
 * checks every option into Secenekler, or returns the reason, which calistir prints with exit code
 * 2. calistir then requires the database schema to be current, builds the method table, the
 * sessions, the dispatcher and the web endpoints on one Veritabani, and blocks SIGINT and SIGTERM
 * before the HTTP server's threads exist so that only a stopper thread takes them. Once TLS and
 * the binding succeed, the mail queue starts if --smtp was given, the listening line is printed,
 * and the server runs until stopped.
 */
#include "SunucuKomutu.h"

#include "AllocatorSettings.h"
#include "Ayar.h"
#include "CallerAddress.h"
#include "Dispatcher.h"
#include "EpostaAdresi.h"
#include "HttpServer.h"
#include "PostaKuyrugu.h"
#include "SemaGocu.h"
#include "Sorgu.h"
#include "TServerMethods1.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"
#include "VeritabaniOturumlari.h"
#include "VeritabaniYok.h"
#include "WebEndpoints.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <pthread.h>
#include <thread>
#include <variant>

namespace {

// Exit codes: 1 when serving fails, 2 when the options are unusable.
constexpr int CalismaHatasi = 1;
constexpr int KullanimHatasi = 2;

// The values oku has checked; oku sets every field from the options, whose own defaults apply.
struct Secenekler {
    QString db;
    PostaAyarlari posta;
    QString adres;
    int port = 9090;
    int webPort = -1;
    VeritabaniOturumlari::Sureler oturum;
    int satirLimiti = 1000;
    bool limitAsaniReddet = false;
    QString tlsSertifikasi;
    QString tlsAnahtari;
    TransportLimits sinirlar;
};

// Enough threads to keep the cores busy while some calls wait on the database.
int varsayilanIsciSayisi() {
    // For example 8 cores give 16 threads; when hardware_concurrency reports 0 (unknown) or 1, the
    // floor of 4 applies.
    return int(std::max(4U, 2 * std::thread::hardware_concurrency()));
}

// Returns the code so that a caller can write return hata(...).
int hata(const QString &metin, int kod) {
    QTextStream(stderr) << "varnelb2b-server serve: " << metin << "\n";
    return kod;
}

// A whole number in [enAz, enCok]; nullopt otherwise.
std::optional<int> sayi(const QString &metin, int enAz, int enCok) {
    bool tamam = false;
    // toInt fails on text that is not a number or overflows an int, so "" and "abc" both give
    // nullopt.
    const int deger = metin.toInt(&tamam);
    return tamam && deger >= enAz && deger <= enCok ? std::optional(deger) : std::nullopt;
}

QList<QCommandLineOption> postaSecenekleri() {
    // Only mail-retry has a default (60); the others have none, so isSet tells whether they were
    // given.
    return {
        {QStringLiteral("smtp"), QStringLiteral("The firm's mail server (smtp:// or smtps://)."),
         QStringLiteral("URL")},
        {QStringLiteral("smtp-user"), QStringLiteral("Login at the mail server."),
         QStringLiteral("USER")},
        {QStringLiteral("smtp-password-file"),
         QStringLiteral("File holding the mail server's password (else $VARNEL_SMTP_PASSWORD)."),
         QStringLiteral("FILE")},
        {QStringLiteral("mail-to"), QStringLiteral("The firm's address for requests."),
         QStringLiteral("ADDR")},
        {QStringLiteral("mail-from"), QStringLiteral("The sender of the requests' mails."),
         QStringLiteral("ADDR")},
        {QStringLiteral("mail-retry"),
         QStringLiteral("Seconds before the first retry of a failed mail."), QStringLiteral("SEC"),
         QStringLiteral("60")}};
}

// The mail settings; the reason they are not usable, or an empty text.
QString postaOku(const QCommandLineParser &a, PostaAyarlari &p) {
    const bool smtp = a.isSet(QStringLiteral("smtp"));
    // A mail option without --smtp is refused rather than silently ignored.
    for (const char *ad : {"smtp-user", "smtp-password-file", "mail-to", "mail-from", "mail-retry"})
        if (!smtp && a.isSet(QLatin1String(ad)))
            return QStringLiteral("--%1 goes with --smtp").arg(QLatin1String(ad));
    if (!smtp)
        return {};
    p.sunucu = a.value(QStringLiteral("smtp"));
    if (!p.sunucu.startsWith(QLatin1String("smtp://"))
        && !p.sunucu.startsWith(QLatin1String("smtps://")))
        return QStringLiteral("--smtp takes smtp://HOST[:PORT] or smtps://HOST[:PORT]");
    p.alici = a.value(QStringLiteral("mail-to"));
    if (!EpostaAdresiMi(p.alici))
        return QStringLiteral("--smtp needs --mail-to with the firm's e-mail address");
    p.kullanici = a.value(QStringLiteral("smtp-user"));
    // The sender is --mail-from if given, else the SMTP login when it is an e-mail address, else
    // the firm's own address; a login like "firma" therefore sends as the mail-to address.
    p.gonderen = a.isSet(QStringLiteral("mail-from"))
                     ? a.value(QStringLiteral("mail-from"))
                     : (EpostaAdresiMi(p.kullanici) ? p.kullanici : p.alici);
    if (!EpostaAdresiMi(p.gonderen))
        return QStringLiteral("--mail-from takes an e-mail address");
    const auto bekleme = sayi(a.value(QStringLiteral("mail-retry")), 1, 86400);
    if (!bekleme)
        return QStringLiteral("--mail-retry takes seconds from 1 to 86400");
    p.ilkBeklemeSn = *bekleme;
    if (a.isSet(QStringLiteral("smtp-password-file"))) {
        QFile dosya(a.value(QStringLiteral("smtp-password-file")));
        if (!dosya.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read --smtp-password-file: %1").arg(dosya.errorString());
        // Only the file's first line, trimmed, is the password, so a trailing newline is dropped.
        p.sifre = QString::fromUtf8(dosya.readLine()).trimmed();
    } else {
        // An unset variable leaves the password empty.
        p.sifre = qEnvironmentVariable("VARNEL_SMTP_PASSWORD");
    }
    return {};
}

// The file that --config names ("--config FILE" or "--config=FILE"); empty when none.
QString yapilandirmaDosyasi(const QStringList &argumanlar) {
    // Starts at 1 to skip the program name; a bare --config as the last argument is passed over
    // here and left to the parser.
    for (qsizetype i = 1; i < argumanlar.size(); ++i) {
        if (argumanlar.at(i) == QLatin1String("--config") && i + 1 < argumanlar.size())
            return argumanlar.at(i + 1);
        if (argumanlar.at(i).startsWith(QLatin1String("--config=")))
            return argumanlar.at(i).mid(9);
    }
    return {};
}

// The options of a configuration file ("key = value" lines, '#' comments) as command-line
// options placed before the real ones, which therefore win. Every key must be an option of
// serve; the reason otherwise.
std::variant<QStringList, QString> yapilandirmaOku(const QString &yol,
                                                   const QStringList &anahtarlar) {
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("cannot read the configuration %1: %2").arg(yol, dosya.errorString());
    QStringList secenekler;
    int no = 0;
    while (!dosya.atEnd()) {
        // Counted before blank and comment lines are skipped, so errors name the file's real line.
        ++no;
        const QString satir = QString::fromUtf8(dosya.readLine()).trimmed();
        if (satir.isEmpty() || satir.startsWith(u'#'))
            continue;
        // Split at the first '=', so a value may contain '=': "smtp-user = a=b" gives key
        // smtp-user and value "a=b". With no '=' at all, esit is -1 and the check below refuses
        // the line.
        const qsizetype esit = satir.indexOf(u'=');
        const QString anahtar = satir.left(esit).trimmed();
        if (esit < 0 || anahtar.isEmpty())
            return QStringLiteral("%1 line %2: not \"key = value\"").arg(yol).arg(no);
        // "config" is not among the keys, so a configuration file cannot name another one.
        if (!anahtarlar.contains(anahtar))
            return QStringLiteral("%1 line %2: unknown key \"%3\"").arg(yol).arg(no).arg(anahtar);
        secenekler << QStringLiteral("--%1=%2").arg(anahtar, satir.mid(esit + 1).trimmed());
    }
    return secenekler;
}

// The options, or the reason they are not usable.
std::variant<Secenekler, QString> oku(const QStringList &argumanlar) {
    QCommandLineParser a;
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("The database address."),
                                QStringLiteral("URL"), VeritabaniAdresi::varsayilan());
    const QCommandLineOption dinle(QStringLiteral("listen"),
                                   QStringLiteral("Address to listen on."), QStringLiteral("ADDR"),
                                   QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0: any free)."),
                                  QStringLiteral("PORT"), QStringLiteral("9090"));
    const QCommandLineOption webPort(QStringLiteral("web-port"),
                                     QStringLiteral("Second port for the web endpoints."),
                                     QStringLiteral("PORT"));
    const QCommandLineOption sure(QStringLiteral("session-timeout"),
                                  QStringLiteral("Minutes of inactivity that end a session."),
                                  QStringLiteral("MIN"), QStringLiteral("720"));
    const QCommandLineOption omur(QStringLiteral("session-lifetime"),
                                  QStringLiteral("Minutes after which a session ends anyway."),
                                  QStringLiteral("MIN"), QStringLiteral("10080"));
    const QCommandLineOption limit(QStringLiteral("row-limit"),
                                   QStringLiteral("Rows of one stock search at most."),
                                   QStringLiteral("N"), QStringLiteral("1000"));
    const QCommandLineOption limitAsimi(
        QStringLiteral("over-limit"),
        QStringLiteral("An order beyond the customer's credit limit: warn (it goes through) or "
                       "refuse."),
        QStringLiteral("warn|refuse"), QStringLiteral("warn"));
    const QCommandLineOption sertifika(QStringLiteral("tls-cert"),
                                       QStringLiteral("PEM certificate chain: serve TLS."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption anahtar(QStringLiteral("tls-key"),
                                     QStringLiteral("PEM private key of the certificate."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption isciler(
        QStringLiteral("workers"),
        QStringLiteral("Threads (and database connections) for the calls."), QStringLiteral("N"),
        QString::number(varsayilanIsciSayisi()));
    const QCommandLineOption baglantilar(QStringLiteral("max-connections"),
                                         QStringLiteral("Open connections at most."),
                                         QStringLiteral("N"), QStringLiteral("10000"));
    const QCommandLineOption adresBasina(
        QStringLiteral("max-connections-per-address"),
        QStringLiteral("Open connections from one client address at most."), QStringLiteral("N"),
        QStringLiteral("256"));
    const QCommandLineOption vekil(
        QStringLiteral("trusted-proxy"),
        QStringLiteral("Address of a balancer in front, whose X-Forwarded-For names the caller "
                       "(comma-separated for several)."),
        QStringLiteral("ADDR"));
    const QCommandLineOption yapilandirma(QStringLiteral("config"),
                                          QStringLiteral("Configuration file (key = value)."),
                                          QStringLiteral("FILE"));
    // --config is added apart from this list so that it is not accepted as a key in the file.
    const QList<QCommandLineOption> secenekler =
        QList<QCommandLineOption>{db,          dinle,       port,       webPort, sure,
                                  omur,        limit,       sertifika,  anahtar, isciler,
                                  baglantilar, adresBasina, limitAsimi, vekil}
        + postaSecenekleri();
    a.addOptions(secenekler);
    a.addOption(yapilandirma);
    QStringList tumu = argumanlar;
    if (const QString dosya = yapilandirmaDosyasi(argumanlar); !dosya.isEmpty()) {
        QStringList anahtarlar;
        for (const QCommandLineOption &o : secenekler)
            anahtarlar << o.names();
        const auto dosyadan = yapilandirmaOku(dosya, anahtarlar);
        if (const QString *neden = std::get_if<QString>(&dosyadan))
            return *neden;
        // The file's options sit between the program name and the real arguments;
        // QCommandLineParser's value() returns the last occurrence, which is why the real
        // arguments win.
        tumu = argumanlar.mid(0, 1) + std::get<QStringList>(dosyadan) + argumanlar.mid(1);
    }
    if (!a.parse(tumu))
        return a.errorText();
    if (!a.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument \"%1\"").arg(a.positionalArguments().first());

    Secenekler s;
    // Threads for network I/O: the core count clamped to 1..4, so an unknown count of 0 gives 1.
    s.sinirlar.ioThreads = int(std::clamp(std::thread::hardware_concurrency(), 1U, 4U));
    s.db = a.value(db);
    s.adres = a.value(dinle);
    const auto p = sayi(a.value(port), 0, 65535);
    // Without --web-port, -1 stands for no second port; a given one must be 0..65535 like --port.
    const auto w = a.isSet(webPort) ? sayi(a.value(webPort), 0, 65535) : std::optional(-1);
    // 7*24*60 = 10080 and 365*24*60 = 525600, the bounds named in the messages below.
    const auto dakika = sayi(a.value(sure), 1, 7 * 24 * 60);
    const auto omurDakika = sayi(a.value(omur), 1, 365 * 24 * 60);
    const auto satir = sayi(a.value(limit), 1, 1000000);
    if (!p || !w)
        return QStringLiteral("a port is a whole number from 0 to 65535");
    if (!dakika)
        return QStringLiteral("--session-timeout takes minutes from 1 to 10080");
    if (!omurDakika)
        return QStringLiteral("--session-lifetime takes minutes from 1 to 525600");
    if (!satir)
        return QStringLiteral("--row-limit takes a whole number from 1 to 1000000");
    const QString asim = a.value(limitAsimi);
    if (asim != QLatin1String("warn") && asim != QLatin1String("refuse"))
        return QStringLiteral("--over-limit takes warn or refuse");
    // A certificate without its key, or a key without a certificate, is refused.
    if (a.isSet(sertifika) != a.isSet(anahtar))
        return QStringLiteral("--tls-cert and --tls-key go together");
    const auto isci = sayi(a.value(isciler), 1, 256);
    const auto enCok = sayi(a.value(baglantilar), 1, 1000000);
    const auto adresten = sayi(a.value(adresBasina), 1, 1000000);
    if (!isci)
        return QStringLiteral("--workers takes a whole number from 1 to 256");
    if (!enCok || !adresten)
        return QStringLiteral("--max-connections and --max-connections-per-address take a "
                              "whole number from 1 to 1000000");
    // An absent option gives an empty list; SkipEmptyParts lets "a,,b" pass, and every remaining
    // entry must normalise to an IP address.
    for (const QString &adres : a.value(vekil).split(u',', Qt::SkipEmptyParts)) {
        const auto ip = CallerAddress::normalised(adres.trimmed().toStdString());
        if (!ip)
            return QStringLiteral("--trusted-proxy takes IP addresses, not \"%1\"").arg(adres);
        s.sinirlar.trustedProxies.push_back(*ip);
    }
    s.tlsSertifikasi = a.value(sertifika);
    s.tlsAnahtari = a.value(anahtar);
    s.sinirlar.workers = *isci;
    s.sinirlar.maxConnections = std::size_t(*enCok);
    s.sinirlar.maxConnectionsPerAddress = std::size_t(*adresten);
    s.port = *p;
    s.webPort = *w;
    // Minutes to milliseconds: the default 720 gives 43,200,000.
    s.oturum.hareketsizlikMs = qint64(*dakika) * 60 * 1000;
    s.oturum.omurMs = qint64(*omurDakika) * 60 * 1000;
    s.satirLimiti = *satir;
    s.limitAsaniReddet = asim == QLatin1String("refuse");
    // The mail settings are checked last, so their errors appear only once everything else is
    // valid.
    if (const QString neden = postaOku(a, s.posta); !neden.isEmpty())
        return neden;
    return s;
}

// A published file, or its signature under the file's name with ".sig".
QByteArray yayinDosyasi(const Veritabani &vt, const QString &ad) {
    // "x.pdf.sig" reads the IMZA of the row named "x.pdf"; an unknown name gives an empty array.
    const bool imza = ad.endsWith(QLatin1String(".sig"));
    Sorgu s(vt.baglanti(), imza ? QStringLiteral("SELECT IMZA FROM YAYIN_DOSYASI WHERE ADI = ?")
                                : QStringLiteral("SELECT ICERIK FROM YAYIN_DOSYASI WHERE ADI = ?"));
    s.bagla(imza ? ad.chopped(4) : ad).calistir();
    return s.sonraki() ? s.ikili(0) : QByteArray();
}

// The database answers a query; a connection that fails is dropped, so that the next try
// connects afresh (a restarted database server, say).
bool saglikli(const Veritabani &vt) {
    try {
        Sorgu::tekDeger(vt.baglanti(), QStringLiteral("SELECT 1"));
        return true;
    } catch (const VeritabaniHatasi &) {
        vt.baglantiyiBirak();
        return false;
    }
}

// A call failed for want of the database when it could not be reached, or when this thread's
// connection no longer answers (a restart of the database server cuts it).
bool veritabaniGitti(const Veritabani &vt, const std::exception *hata) {
    // A VeritabaniYok error is decided without a query; any other failure is checked by pinging
    // this thread's connection.
    return dynamic_cast<const VeritabaniYok *>(hata) || !saglikli(vt);
}

// SIGINT and SIGTERM are taken by one thread that stops the server, so that no request
// thread is interrupted by them. They are blocked before the server starts its threads,
// which inherit the mask.
sigset_t durdurmaSinyalleri() {
    sigset_t sinyaller;
    sigemptyset(&sinyaller);
    sigaddset(&sinyaller, SIGINT);
    sigaddset(&sinyaller, SIGTERM);
    // The mask applies to the calling thread, and threads created afterwards inherit it.
    pthread_sigmask(SIG_BLOCK, &sinyaller, nullptr);
    return sinyaller;
}

std::thread durdurucu(HttpServer &sunucu, sigset_t sinyaller) {
    // The mask is captured by value and the server by reference, so the server must outlive this
    // thread; calistir joins it before returning.
    return std::thread([&sunucu, sinyaller] {
        int sinyal = 0;
        // Returns when SIGINT or SIGTERM arrives; calistir also wakes it by sending SIGTERM to
        // this thread.
        sigwait(&sinyaller, &sinyal);
        sunucu.stop();
    });
}

} // namespace

int SunucuKomutu::calistir(const QStringList &argumanlar) {
    const auto okunan = oku(argumanlar);
    if (const QString *neden = std::get_if<QString>(&okunan))
        return hata(*neden, KullanimHatasi);
    const Secenekler &s = std::get<Secenekler>(okunan);
    AllocatorSettings::apply();

    const Veritabani vt(s.db);
    // Any schema version other than the current one is refused, newer as well as older.
    if (vt.adres().dosyaYok() || SemaGocu::surum(vt) != SemaGocu::guncelSurum())
        return hata(QStringLiteral("the database %1 is not initialised or not current; run "
                                   "varnelb2b-server init")
                        .arg(vt.adres().gorunen()),
                    CalismaHatasi);

    // The table's handlers keep references into metotlar, so metotlar must outlive the table, the
    // dispatcher and the server; its declaration first in this scope ensures it is destroyed last.
    const TServerMethods1 metotlar(vt, TServerMethods1::Ayarlar{s.satirLimiti, s.limitAsaniReddet});
    const MethodTable tablo = metotlar.tablo();
    VeritabaniOturumlari oturumlar(vt, s.oturum);
    const Dispatcher dagitici(tablo, oturumlar,
                              [&](const std::exception *e) { return veritabaniGitti(vt, e); });
    const KayitFormu form(
        [&](const KayitFormu::Alanlar &alanlar, const QString &adres) {
            metotlar.istek().kayitIstegiYaz(alanlar, adres);
        },
        [&] { return firmaOku(vt.baglanti()).ad; });
    const WebEndpoints web([&](int stokno) { return metotlar.katalog().resim(stokno); },
                           [&](const QString &ad) { return yayinDosyasi(vt, ad); },
                           [&] { return saglikli(vt); }, form);
    // Must come before the server and the stopper thread are created, so that both inherit the
    // blocked mask.
    const sigset_t sinyaller = durdurmaSinyalleri();
    HttpServer sunucu(dagitici, web, s.sinirlar);
    std::thread durdur = durdurucu(sunucu, sinyaller);
    QString neden;
    const bool tlsTamam =
        s.tlsSertifikasi.isEmpty() || sunucu.useTls(s.tlsSertifikasi, s.tlsAnahtari, &neden);
    if (!tlsTamam || !sunucu.bind(s.adres, s.port, s.webPort, &neden)) {
        // The signal is blocked in the stopper, so it stays pending until sigwait takes it; the
        // thread then stops the unstarted server and can be joined.
        pthread_kill(durdur.native_handle(), SIGTERM);
        durdur.join();
        return hata(neden, CalismaHatasi);
    }
    // The queue is created even without --smtp but is started only when mail is configured.
    PostaKuyrugu posta(vt, s.posta);
    if (s.posta.acikMi())
        posta.baslat();
    QTextStream out(stdout);
    // port() reports the real port, which matters with --port 0.
    out << "listening on " << s.adres << ':' << sunucu.port() << (sunucu.tls() ? " with TLS" : "")
        << "\n";
    if (s.webPort >= 0)
        out << "web endpoints also on " << s.adres << ':' << sunucu.webPort() << "\n";
    out << (s.posta.acikMi() ? QStringLiteral("requests are mailed to %1").arg(s.posta.alici)
                             : QStringLiteral("requests are kept, not mailed (no --smtp)"))
        << "\n";
    out.flush();
    const bool hepsiBitti = sunucu.run();
    // If no signal came, the stopper still waits; the SIGTERM wakes it so that the join cannot
    // hang.
    if (durdur.joinable()) {
        pthread_kill(durdur.native_handle(), SIGTERM);
        durdur.join();
    }
    if (!hepsiBitti) {
        // A call still runs on a worker after the grace time: the process ends without
        // waiting for it; the database rolls its transaction back.
        QTextStream(stderr) << "varnelb2b-server serve: stopped with calls still running\n";
        std::fflush(stderr);
        // _Exit skips destructors and atexit handlers, so the running worker is not waited for;
        // the exit code is still 0.
        std::_Exit(0);
    }
    return 0;
}
