#include "BayiBaglantisi.h"

#include "Connection.h"
#include "ServerMethodCommand.h"

#include <QElapsedTimer>

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

// The path of a method as the client's connection builds it.
std::string yol(const QString &metot) {
    // One default Connection is built on first use and shared by every call, so paths follow the
    // client's default settings.
    static const Connection varsayilan;
    return ServerMethodCommand::pathOf(varsayilan, metot);
}

} // namespace

BayiBaglantisi::BayiBaglantisi(const QString &sunucu, int port, const QString &kaynak,
                               CagriOlcumleri &olcumler)
    : m_http(std::make_unique<httplib::Client>(sunucu.toStdString(), port))
    , m_olcumler(olcumler) {
    m_http->set_keep_alive(true);
    // As the client's own connection: without it the request's body waits for the ACK of its
    // headers, which the server delays 40 ms while it waits for the body.
    m_http->set_tcp_nodelay(true);
    // Waits up to 60 seconds for an answer.
    m_http->set_read_timeout(60);
    // Binds each new socket to kaynak with port 0 so the system picks the port. This also applies
    // when the client opens the connection again.
    m_http->set_socket_options([adres = kaynak.toStdString()](socket_t soket) {
        sockaddr_in yerel{};
        yerel.sin_family = AF_INET;
        inet_pton(AF_INET, adres.c_str(), &yerel.sin_addr);
        ::bind(soket, reinterpret_cast<const sockaddr *>(&yerel), sizeof yerel);
    });
}

BayiBaglantisi::~BayiBaglantisi() = default;

WireReader BayiBaglantisi::cagir(const QString &metot, const WireWriter &girdiler) {
    QElapsedTimer sure;
    sure.start();
    httplib::Headers basliklar{{"Accept", "application/json"}};
    if (!m_oturum.isEmpty())
        basliklar.emplace("Pragma", "dssession=" + m_oturum.toStdString());
    const QByteArray govde = girdiler.requestBody();
    const httplib::Result sonuc = m_http->Post(yol(metot), basliklar, govde.constData(),
                                               size_t(govde.size()), "text/plain;charset=UTF-8");
    // A missing result is a transport failure. It is recorded as "connection: …" and thrown
    // without the session-ended flag.
    if (!sonuc) {
        const QString neden = QString::fromStdString(httplib::to_string(sonuc.error()));
        m_olcumler.basarisiz(metot, QStringLiteral("connection: ") + neden);
        throw CagriHatasi(neden, false);
    }
    const HttpAnswer cevap{sonuc->status, QByteArray::fromStdString(sonuc->body),
                           QByteArray::fromStdString(sonuc->get_header_value("Pragma"))};
    // Runs before the fault check, so an error answer that carries a session id still replaces the
    // stored one.
    if (const QByteArray oturum = ServerMethodCommand::sessionIdOf(cevap.pragma); !oturum.isEmpty())
        m_oturum = oturum;
    if (const auto hata = ServerMethodCommand::faultOf(cevap)) {
        m_olcumler.basarisiz(metot,
                             QStringLiteral("HTTP %1 %2").arg(cevap.status).arg(hata->message));
        throw CagriHatasi(hata->message, hata->sessionExpired);
    }
    // The time is taken before the body is parsed, so parsing is not counted. Failed calls add no
    // time, only an error.
    const double ms = double(sure.nsecsElapsed()) / 1e6;
    try {
        WireReader okunan = WireReader::fromResultBody(cevap.body);
        m_olcumler.basarili(metot, ms);
        return okunan;
    } catch (const std::exception &e) {
        m_olcumler.basarisiz(metot,
                             QStringLiteral("unreadable answer: ") + QString::fromUtf8(e.what()));
        throw CagriHatasi(QString::fromUtf8(e.what()), false);
    }
}
