#include "CallContext.h"
#include "Dispatcher.h"
#include "HttpServer.h"
#include "KayitFormu.h"
#include "TestSertifikalari.h"
#include "WebEndpoints.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include <httplib.h>

using namespace std::chrono_literals;

namespace {

// Shortened so that each hostile case ends within seconds, yet long enough that a normal
// call that had to wait for a hostile connection would show it.
constexpr int deadlineMs = 2000;
constexpr int normalCallMs = deadlineMs / 2;

// Under AddressSanitizer the server writes and logs a few times slower; the hostile cases get
// that much longer to be dealt with.
#if defined(__SANITIZE_ADDRESS__)
constexpr int yavaslik = 3;
#else
constexpr int yavaslik = 1;
#endif

TransportLimits kisaSinirlar() {
    TransportLimits l;
    l.headDeadline = 2s;
    l.bodyDeadline = 2s;
    l.idleTimeout = 2s;
    l.writeStall = 2s;
    l.stopGrace = 2s;
    l.maxConnections = 100;
    l.maxConnectionsPerAddress = 50;
    l.ioThreads = 2;
    l.workers = 2;
    l.queuedCalls = 8;
    return l;
}

// A call that waits until the test lets it go.
class Kapi {
public:
    void kapat() {
        std::lock_guard lock(m_mutex);
        m_acik = false;
    }
    void ac() {
        {
            std::lock_guard lock(m_mutex);
            m_acik = true;
        }
        m_degisti.notify_all();
    }
    void bekle() {
        std::unique_lock lock(m_mutex);
        ++m_bekleyen;
        m_degisti.wait(lock, [this] { return m_acik; });
        --m_bekleyen;
    }
    int bekleyen() {
        std::lock_guard lock(m_mutex);
        return m_bekleyen;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_degisti;
    bool m_acik = true;
    int m_bekleyen = 0;
};

QList<MethodEntry> metotlar(Kapi &kapi) {
    QList<MethodEntry> m;
    m.append({QStringLiteral("Hizli"), {}, ResultKind::Integer, Access::Open, [](CallContext &) {
                  return WireWriter().add(1);
              }});
    m.append(
        {QStringLiteral("Metin"),
         {{"metin", ParamKind::String}},
         ResultKind::Integer,
         Access::Open,
         [](CallContext &c) { return WireWriter().add(int(c.args().string("metin").size())); }});
    m.append({QStringLiteral("Akis"),
              {{"boyut", ParamKind::Integer}, {"boy", ParamKind::OutInt64}},
              ResultKind::Stream,
              Access::Open,
              [](CallContext &c) {
                  const QByteArray bytes(c.args().integer("boyut"), 'x');
                  return WireWriter().add(qint64(bytes.size())).addStream(bytes);
              }});
    m.append(
        {QStringLiteral("Bekle"), {}, ResultKind::Integer, Access::Open, [&kapi](CallContext &) {
             kapi.bekle();
             return WireWriter().add(2);
         }});
    return m;
}

// The methods here need no session.
class OturumYok : public SessionRegistry {
public:
    QString open(const SessionUser &) override { return newId(); }
    std::optional<SessionUser> resume(const QString &) override { return std::nullopt; }
    void end(const QString &) override {}
    void chooseCustomer(const QString &, int) override {}
    qint64 timeoutMs() const override { return 60'000; }
};

// The picture of item 1 on the web endpoints.
const QByteArray resim = "\xFF\xD8\xFFJFIF";

QByteArray metotYolu(const char *metot) {
    return QByteArray("/datasnap/rest/TServerMethods1/%22") + metot + "%22/";
}

QByteArray post(const char *metot, const QByteArray &govde = {}, const QByteArray &baslik = {}) {
    return "POST " + metotYolu(metot) + " HTTP/1.1\r\nHost: test\r\n" + baslik
           + "Content-Length: " + QByteArray::number(govde.size()) + "\r\n\r\n" + govde;
}

// The real transport on a free loopback port, serving the methods above, on a thread of its
// own until stop().
class TestTasima {
public:
    // With a certificate, the server speaks TLS.
    explicit TestTasima(const TransportLimits &sinirlar = kisaSinirlar(),
                        const TestSertifikalari::Sertifika &tls = {})
        : m_sunucu(m_dagitici, m_web, sinirlar) {
        QString hata;
        if (!tls.sertifika.isEmpty() && !m_sunucu.useTls(tls.sertifika, tls.anahtar, &hata))
            qFatal("cannot load the certificate: %s", qPrintable(hata));
        if (!m_sunucu.bind(QStringLiteral("127.0.0.1"), 0, -1, &hata))
            qFatal("cannot bind: %s", qPrintable(hata));
        m_bitti = std::async(std::launch::async, [this] { return m_sunucu.run(); });
    }
    ~TestTasima() {
        kapi.ac();
        durdur();
    }

    quint16 port() const { return quint16(m_sunucu.port()); }
    // stop(), then run()'s answer: whether every call finished in the grace time.
    bool durdur() {
        if (!m_bitti.valid())
            return m_sonuc;
        m_sunucu.stop();
        m_sonuc = m_bitti.get();
        return m_sonuc;
    }
    std::future_status bitisiBekle(std::chrono::milliseconds sure) {
        return m_bitti.wait_for(sure);
    }
    void durdurmaIste() { m_sunucu.stop(); }

    Kapi kapi;

private:
    OturumYok m_oturumlar;
    MethodTable m_tablo{metotlar(kapi)};
    Dispatcher m_dagitici{m_tablo, m_oturumlar};
    KayitFormu m_form{[](const KayitFormu::Alanlar &, const QString &) {},
                      [] { return QStringLiteral("Firma"); }};
    WebEndpoints m_web{[](int stokno) { return stokno == 1 ? resim : QByteArray(); },
                       [](const QString &) { return QByteArray(); }, [] { return true; }, m_form};
    HttpServer m_sunucu;
    std::future<bool> m_bitti;
    bool m_sonuc = false;
};

// A raw TCP connection that sends exactly what it is told, as slowly as it is told.
class HamBaglanti {
public:
    explicit HamBaglanti(quint16 port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_port = htons(port);
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_bagli = ::connect(m_fd, reinterpret_cast<sockaddr *>(&adres), sizeof adres) == 0;
    }
    ~HamBaglanti() { kapat(); }

    bool bagli() const { return m_bagli; }
    bool gonder(const QByteArray &veri) {
        return ::send(m_fd, veri.constData(), size_t(veri.size()), MSG_NOSIGNAL) == veri.size();
    }
    void kapat() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    // Reads until the server closes the connection or `sure` passes; true when it closed.
    bool kapanmayiBekle(std::chrono::milliseconds sure) {
        const auto son = std::chrono::steady_clock::now() + sure;
        while (std::chrono::steady_clock::now() < son) {
            timeval bekleme{0, 20'000};
            setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &bekleme, sizeof bekleme);
            char parca[65536];
            const ssize_t n = ::recv(m_fd, parca, sizeof parca, 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
                return true;
            if (n > 0)
                alinan.append(parca, n);
        }
        return false;
    }
    // Reads until what came contains `parca`, or `sure` passes; true when it does.
    bool icerirBekle(const QByteArray &parca, std::chrono::milliseconds sure) {
        const auto son = std::chrono::steady_clock::now() + sure;
        while (!alinan.contains(parca) && std::chrono::steady_clock::now() < son)
            kapanmayiBekle(20ms);
        return alinan.contains(parca);
    }
    // Reads until one whole answer (head and Content-Length bytes) is in; true when it is.
    bool cevapBekle(std::chrono::milliseconds sure) {
        const auto son = std::chrono::steady_clock::now() + sure;
        while (!cevapTamam() && std::chrono::steady_clock::now() < son)
            kapanmayiBekle(20ms);
        return cevapTamam();
    }
    int durum() const {
        static const QRegularExpression satir(QStringLiteral("^HTTP/1\\.1 (\\d{3}) "));
        const QRegularExpressionMatch m = satir.match(QString::fromLatin1(alinan.left(20)));
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    QByteArray govde() const { return alinan.mid(alinan.indexOf("\r\n\r\n") + 4); }
    bool cevapTamam() const {
        static const QRegularExpression uzunluk(QStringLiteral("Content-Length: (\\d+)\r\n"));
        const qsizetype son = alinan.indexOf("\r\n\r\n");
        const QRegularExpressionMatch m = uzunluk.match(QString::fromLatin1(alinan.left(son + 2)));
        return son >= 0 && m.hasMatch() && govde().size() >= m.captured(1).toInt();
    }

    QByteArray alinan;

private:
    int m_fd = -1;
    bool m_bagli = false;
};

// One call of a well-behaved client on a new connection, over TLS when it is given the
// authority to trust: status and milliseconds.
QPair<int, qint64> normalCagri(quint16 port, const QString &kurulus = {}) {
    QElapsedTimer sure;
    sure.start();
    if (!kurulus.isEmpty()) {
        httplib::SSLClient tls("127.0.0.1", port);
        tls.set_ca_cert_path(kurulus.toStdString());
        tls.enable_server_certificate_verification(true);
        const httplib::Result cevap = tls.Post(metotYolu("Hizli").toStdString(), "", "text/plain");
        return {cevap ? cevap->status : 0, sure.elapsed()};
    }
    HamBaglanti b(port);
    b.gonder(post("Hizli", {}, "Connection: close\r\n"));
    b.kapanmayiBekle(5s);
    return {b.durum(), sure.elapsed()};
}

} // namespace

// The transport under hostile connections: each one gets its error or is dropped within its
// deadline and logged in one line, while a normal client beside it is served as usual.
class TestHttpTransport : public QObject {
    Q_OBJECT

    QTemporaryFile m_gunluk;
    int m_eskiStderr = -1;
    TestSertifikalari m_sertifikalar;
    TestSertifikalari::Sertifika m_sertifika;

    QString gunluk() {
        std::fflush(stderr);
        QFile f(m_gunluk.fileName());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private Q_SLOTS:
    // The request log goes to stderr; here it goes to a file the tests read.
    void initTestCase() {
        QVERIFY2(m_sertifikalar.hazirla(), qPrintable(m_sertifikalar.hata()));
        m_sertifika =
            m_sertifikalar.olustur(QStringLiteral("yerel"), QStringLiteral("IP:127.0.0.1"));
        QVERIFY2(!m_sertifika.sertifika.isEmpty(), qPrintable(m_sertifikalar.hata()));
        QVERIFY(m_gunluk.open());
        std::fflush(stderr);
        m_eskiStderr = ::dup(STDERR_FILENO);
        ::dup2(m_gunluk.handle(), STDERR_FILENO);
    }
    void cleanupTestCase() {
        std::fflush(stderr);
        ::dup2(m_eskiStderr, STDERR_FILENO);
        ::close(m_eskiStderr);
    }

    // How the hostile client behaves after its first bytes: "okur" reads what comes,
    // "kaybolur" closes at once, "okumaz" never reads its answer.
    void dusmanca_data() {
        QTest::addColumn<bool>("tls");         // the server has a certificate
        QTest::addColumn<QByteArray>("ilk");   // sent at once
        QTest::addColumn<QByteArray>("damla"); // then one byte every 100 ms
        QTest::addColumn<QString>("davranis");
        QTest::addColumn<int>("durum");     // the answer's status; 0: dropped without one
        QTest::addColumn<QString>("kayit"); // what the log says about it
        QTest::addColumn<int>("enGecMs");   // dealt with by the server within this time

        const QString okur = QStringLiteral("okur");
        const QByteArray basi = "POST " + metotYolu("Hizli") + " HTTP/1.1\r\nHost: test\r\n";
        QTest::newRow("yavas baslik") << false << basi << QByteArray(100, 'a') << okur << 0
                                      << "dropped: request head not complete within 2 s" << 4000;
        QTest::newRow("bos baglanti") << false << QByteArray() << QByteArray() << okur << 0
                                      << "dropped: nothing sent within 2 s" << 4000;
        QTest::newRow("yavas govde")
            << false << QByteArray(basi + "Content-Length: 100\r\n\r\n12345")
            << QByteArray(100, '6') << okur << 0 << "dropped: request body not complete within 2 s"
            << 4000;
        QTest::newRow("buyuk baslik")
            << false << QByteArray(basi + "X-Dolgu: " + QByteArray(9000, 'a') + "\r\n\r\n")
            << QByteArray() << okur << 431 << "refused a request with 431" << 2000;
        QTest::newRow("buyuk govde")
            << false << QByteArray(basi + "Content-Length: 1000000\r\n\r\n") << QByteArray() << okur
            << 413 << "refused POST /datasnap/rest/TServerMethods1/%22Hizli%22/ with 413" << 2000;
        QTest::newRow("cok buyuk govde")
            << false << QByteArray(basi + "Content-Length: 15000000\r\n\r\n") << QByteArray()
            << okur << 413
            << "%22Hizli%22/ with 413: İstek çok büyük: bu çağrı en fazla 1.024 bayt gönderebilir."
            << 2000;
        QTest::newRow("buyuk parcali govde")
            << false
            << QByteArray("POST " + metotYolu("Metin")
                          + " HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked\r\n\r\n"
                          + "8000\r\n\"" + QByteArray(0x7fff, 'a'))
            << QByteArray() << okur << 413 << "%22Metin%22/ with 413" << 2000;
        QTest::newRow("bozuk istek") << false << QByteArray("MERHABA DUNYA\r\n\r\n") << QByteArray()
                                     << okur << 400 << "refused a request with 400" << 2000;
        QTest::newRow("yarim istekle kaybolan")
            << false << basi << QByteArray() << QStringLiteral("kaybolur") << 0
            << "dropped: connection closed in the middle of a request head" << 2000;
        QTest::newRow("duz portta TLS")
            << false << QByteArray::fromHex("16030100a5010000a10303") + QByteArray(40, '\0')
            << QByteArray() << okur << 0
            << "dropped: TLS handshake on a server without a certificate" << 2000;
        QTest::newRow("cevap yazilirken kaybolan")
            << false << post("Akis", "8000000") << QByteArray() << QStringLiteral("kaybolur") << 0
            << "dropped: connection closed while its answer was sent" << 4000;
        QTest::newRow("cevabini okumayan")
            << false << post("Akis", "8000000") << QByteArray() << QStringLiteral("okumaz") << 0
            << "dropped: the client took nothing of its answer for 2 s" << 10000;

        const QByteArray clientHello = QByteArray::fromHex("16030100a5010000a10303");
        QTest::newRow("TLS portunda sifresiz istek")
            << true << post("Hizli") << QByteArray() << okur << 400
            << "refused POST /datasnap/rest/TServerMethods1/%22Hizli%22/ with 400" << 2000;
        QTest::newRow("yarim TLS el sikismasi")
            << true << clientHello << QByteArray() << okur << 0
            << "dropped: TLS handshake not complete within 2 s" << 4000;
        QTest::newRow("bozuk TLS el sikismasi")
            << true << clientHello + QByteArray(200, 'x') << QByteArray() << okur << 0
            << "dropped: TLS handshake failed" << 2000;
    }
    void dusmanca() {
        QFETCH(bool, tls);
        QFETCH(QByteArray, ilk);
        QFETCH(QByteArray, damla);
        QFETCH(QString, davranis);
        QFETCH(int, durum);
        QFETCH(QString, kayit);
        QFETCH(int, enGecMs);
        enGecMs *= yavaslik;

        TestTasima sunucu(kisaSinirlar(), tls ? m_sertifika : TestSertifikalari::Sertifika());
        const QString kurulus = tls ? m_sertifikalar.kurulus() : QString();
        QCOMPARE(normalCagri(sunucu.port(), kurulus).first, 200);

        HamBaglanti dusman(sunucu.port());
        QVERIFY(dusman.bagli());
        QElapsedTimer sure;
        sure.start();
        if (!ilk.isEmpty())
            QVERIFY(dusman.gonder(ilk));
        if (davranis == QLatin1String("kaybolur"))
            dusman.kapat();
        // The slow one keeps dripping while the normal client is served beside it.
        // A jthread, so that a failed check that returns early still ends and joins it.
        std::atomic<bool> bitti = false;
        std::jthread damlatici([&](std::stop_token dur) {
            for (char c : damla) {
                if (bitti || dur.stop_requested())
                    return;
                dusman.gonder(QByteArray(1, c));
                std::this_thread::sleep_for(100ms);
            }
        });
        std::this_thread::sleep_for(200ms);
        for (int i = 0; i < 3; ++i) {
            const QPair<int, qint64> cagri = normalCagri(sunucu.port(), kurulus);
            QCOMPARE(cagri.first, 200);
            QVERIFY2(cagri.second < normalCallMs, qPrintable(QString::number(cagri.second)));
        }
        if (davranis == QLatin1String("okur")) {
            const bool kapandi = dusman.kapanmayiBekle(std::chrono::milliseconds(enGecMs));
            QVERIFY2(kapandi, "the server kept the hostile connection open");
        }
        QTRY_VERIFY2_WITH_TIMEOUT(gunluk().contains(kayit), qPrintable(gunluk().right(2000)),
                                  enGecMs);
        bitti = true;
        damlatici.join();
        QVERIFY2(sure.elapsed() <= enGecMs + 1000, qPrintable(QString::number(sure.elapsed())));
        if (davranis == QLatin1String("okur"))
            QCOMPARE(dusman.durum(), durum);
        if (durum)
            QVERIFY2(dusman.govde().startsWith("{\"error\":\""), dusman.govde().constData());
    }

    // A client that keeps its connection gets several answers on it; an idle kept connection
    // is closed after the idle timeout without a log line.
    void kaliciBaglanti() {
        TestTasima sunucu;
        HamBaglanti b(sunucu.port());
        for (int i = 0; i < 3; ++i) {
            b.alinan.clear();
            QVERIFY(b.gonder(post("Metin", "\"abc\"")));
            QVERIFY(b.cevapBekle(5s));
            QCOMPARE(b.govde(), QByteArray("{\"result\":[3]}"));
        }
        const qsizetype satirlar = gunluk().count(u'\n');
        QElapsedTimer sure;
        sure.start();
        QVERIFY(b.kapanmayiBekle(5s));
        QVERIFY2(sure.elapsed() >= deadlineMs - 200, qPrintable(QString::number(sure.elapsed())));
        QCOMPARE(gunluk().count(u'\n'), satirlar);
    }

    // A client that waits for the go-ahead before it sends its body gets it at once, not
    // after a deadline; a HEAD of a picture gets the picture's head and length alone.
    void devamIzniVeHead() {
        TestTasima sunucu;
        HamBaglanti b(sunucu.port());
        QVERIFY(b.gonder("POST " + metotYolu("Metin")
                         + " HTTP/1.1\r\nHost: test\r\nExpect: 100-continue\r\n"
                           "Content-Length: 5\r\n\r\n"));
        QVERIFY(b.icerirBekle("HTTP/1.1 100 Continue\r\n\r\n", 1s));
        b.alinan.clear();
        QVERIFY(b.gonder("\"abc\""));
        QVERIFY(b.cevapBekle(5s));
        QCOMPARE(b.durum(), 200);
        QCOMPARE(b.govde(), QByteArray("{\"result\":[3]}"));

        HamBaglanti h(sunucu.port());
        QVERIFY(h.gonder("HEAD /resimgoster.ashx?id=1 HTTP/1.1\r\nHost: test\r\n"
                         "Connection: close\r\n\r\n"));
        QVERIFY(h.kapanmayiBekle(5s));
        QCOMPARE(h.durum(), 200);
        const QByteArray uzunluk = "Content-Length: " + QByteArray::number(resim.size()) + "\r\n";
        QVERIFY2(h.alinan.contains(uzunluk), h.alinan.constData());
        QVERIFY(h.govde().isEmpty());
    }

    // Connections over the cap of one address get 503 in the protocol's form at once; a
    // place that frees up is taken again.
    void adresBasinaSinir() {
        TransportLimits sinirlar = kisaSinirlar();
        sinirlar.maxConnectionsPerAddress = 3;
        sinirlar.headDeadline = 5s;
        TestTasima sunucu(sinirlar);
        std::vector<std::unique_ptr<HamBaglanti>> acik;
        for (int i = 0; i < 3; ++i)
            acik.push_back(std::make_unique<HamBaglanti>(sunucu.port()));
        HamBaglanti fazla(sunucu.port());
        QVERIFY(fazla.kapanmayiBekle(2s));
        QCOMPARE(fazla.durum(), 503);
        QVERIFY(fazla.govde().contains("Sunucuya şu anda çok fazla bağlantı var"));
        QTRY_VERIFY(gunluk().contains(
            QStringLiteral("127.0.0.1 refused: this address holds its most connections")));
        acik.pop_back();
        // Each try is a connection of its own, so the check is not repeated after a success.
        int durum = 0;
        QElapsedTimer sure;
        sure.start();
        while (durum != 200 && sure.elapsed() < 2000)
            durum = normalCagri(sunucu.port()).first;
        QCOMPARE(durum, 200);
    }

    // With every worker busy and the queue full, a call is refused at once with 503; the
    // calls already taken are answered once the workers are free, and the log tells how long
    // the queued one waited for its worker.
    void kuyrukDolu() {
        const qsizetype gunlukBasi = gunluk().size();
        TransportLimits sinirlar = kisaSinirlar();
        sinirlar.workers = 1;
        sinirlar.queuedCalls = 1;
        TestTasima sunucu(sinirlar);
        sunucu.kapi.kapat();
        HamBaglanti calisan(sunucu.port());
        HamBaglanti bekleyen(sunucu.port());
        QVERIFY(calisan.gonder(post("Bekle", {}, "Connection: close\r\n")));
        QTRY_COMPARE(sunucu.kapi.bekleyen(), 1);
        QVERIFY(bekleyen.gonder(post("Bekle", {}, "Connection: close\r\n")));
        std::this_thread::sleep_for(200ms);
        const QPair<int, qint64> reddedilen = normalCagri(sunucu.port());
        QCOMPARE(reddedilen.first, 503);
        QVERIFY(reddedilen.second < normalCallMs);
        sunucu.kapi.ac();
        QVERIFY(calisan.kapanmayiBekle(2s));
        QVERIFY(bekleyen.kapanmayiBekle(2s));
        QCOMPARE(calisan.durum(), 200);
        QCOMPARE(bekleyen.durum(), 200);
        double enUzunBekleme = 0;
        const QRegularExpression satir(
            QStringLiteral("POST Bekle 200 [0-9.]+ ms, queued ([0-9.]+) ms"));
        for (const QRegularExpressionMatch &m : satir.globalMatch(gunluk().mid(gunlukBasi)))
            enUzunBekleme = std::max(enUzunBekleme, m.captured(1).toDouble());
        QVERIFY2(enUzunBekleme >= 200, qPrintable(gunluk().mid(gunlukBasi)));
    }

    // A stop takes no new connections and closes idle ones, but answers the call in progress.
    void duzenliDurma() {
        TestTasima sunucu;
        sunucu.kapi.kapat();
        HamBaglanti bosta(sunucu.port());
        QVERIFY(bosta.gonder(post("Hizli")));
        HamBaglanti calisan(sunucu.port());
        QVERIFY(calisan.gonder(post("Bekle")));
        QTRY_COMPARE(sunucu.kapi.bekleyen(), 1);
        sunucu.durdurmaIste();
        QVERIFY(bosta.kapanmayiBekle(5s));
        QTRY_VERIFY(!HamBaglanti(sunucu.port()).bagli());
        QCOMPARE(sunucu.bitisiBekle(300ms), std::future_status::timeout);
        sunucu.kapi.ac();
        QVERIFY(calisan.kapanmayiBekle(2s));
        QCOMPARE(calisan.durum(), 200);
        QVERIFY(calisan.govde().endsWith("{\"result\":[2]}"));
        QVERIFY(sunucu.durdur());
    }

    // A call that outlasts the grace time does not hold the stop: run() gives up and says so.
    void uzunCagriDurmayiBekletmez() {
        TransportLimits sinirlar = kisaSinirlar();
        sinirlar.stopGrace = 1s;
        TestTasima sunucu(sinirlar);
        sunucu.kapi.kapat();
        HamBaglanti calisan(sunucu.port());
        QVERIFY(calisan.gonder(post("Bekle")));
        QTRY_COMPARE(sunucu.kapi.bekleyen(), 1);
        QElapsedTimer sure;
        sure.start();
        QVERIFY(!sunucu.durdur());
        QVERIFY2(sure.elapsed() < 3000, qPrintable(QString::number(sure.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestHttpTransport)
#include "tst_httptransport.moc"
