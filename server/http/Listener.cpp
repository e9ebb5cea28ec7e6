/*
 * Binds one address, then runs an accept loop on the acceptor's strand. Each accepted socket gets
 * a strand of its own; it is either admitted by the connection table and passed to a
 * DetectSession, or given a prebuilt 503 and closed. A failed accept waits on m_pause and retries,
 * logging only the first failure of a run. close posts onto the same strand, so the acceptor and
 * timer are touched only there.
 */
#include "Listener.h"

#include "ConnectionTable.h"
#include "DetectSession.h"
#include "Mesajlar.h"
#include "RequestLog.h"
#include "TransportContext.h"

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>

#include <limits>

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// When the process is out of file descriptors, accepting waits this long before it tries
// again instead of spinning.
constexpr std::chrono::milliseconds acceptPause{100};
// The kernel lowers a larger backlog to its own maximum (net.core.somaxconn), which is the
// one wanted: a burst of clients waits in the queue instead of retrying a second later.
constexpr int backlog = std::numeric_limits<int>::max();

// Raw HTTP/1.1 text sent before any session exists, with Content-Length taken from the answer body
// and Connection: close.
std::string refusalText(const QString &message) {
    const HttpAnswer answer = RequestHandler::error(503, message);
    return "HTTP/1.1 503 Service Unavailable\r\nContent-Type: " + answer.contentType.toStdString()
           + "\r\nContent-Length: " + std::to_string(answer.body.size())
           + "\r\nConnection: close\r\n\r\n" + answer.body.toStdString();
}

} // namespace

Listener::Listener(net::io_context &io, TransportContext &context, RequestHandler::Scope scope)
    : m_io(io)
    , m_context(context)
    , m_scope(scope)
    , m_acceptor(net::make_strand(io))
    , m_pause(m_acceptor.get_executor()) {}

bool Listener::bind(const QString &host, int port, QString *error) {
    boost::system::error_code ec;
    tcp::resolver resolver(m_io);
    const auto endpoints =
        resolver.resolve(host.toStdString(), std::to_string(port), tcp::resolver::passive, ec);
    // A lookup that succeeds with no results still fails the bind, reported as host not found.
    if (!ec && endpoints.empty())
        ec = net::error::host_not_found;
    if (!ec) {
        // Only the first resolved endpoint is used, so a name with several addresses listens on
        // just one of them.
        const tcp::endpoint endpoint = endpoints.begin()->endpoint();
        m_acceptor.open(endpoint.protocol(), ec);
        // SO_REUSEADDR only: a second server on the same port must be refused.
        if (!ec)
            m_acceptor.set_option(net::socket_base::reuse_address(true), ec);
        if (!ec)
            m_acceptor.bind(endpoint, ec);
        if (!ec)
            m_acceptor.listen(backlog, ec);
    }
    // error must point at a string; it is written only on failure.
    if (ec) {
        *error = QStringLiteral("cannot listen on %1:%2 (%3)")
                     .arg(host)
                     .arg(port)
                     .arg(QString::fromStdString(ec.message()));
        return false;
    }
    return true;
}

int Listener::port() const {
    boost::system::error_code ec;
    // Without an open, bound acceptor, local_endpoint fails and the default endpoint gives port 0.
    return m_acceptor.local_endpoint(ec).port();
}

void Listener::run() {
    net::post(m_acceptor.get_executor(), [self = shared_from_this()] { self->accept(); });
}

void Listener::close() {
    // Closing makes a pending async_accept finish with operation_aborted, which onAccept drops;
    // cancelling the pause fires its wait, whose accept call then sees the closed acceptor and
    // stops.
    net::post(m_acceptor.get_executor(), [self = shared_from_this()] {
        boost::system::error_code ignored;
        self->m_acceptor.close(ignored);
        self->m_pause.cancel();
    });
}

void Listener::accept() {
    if (!m_acceptor.is_open())
        return;
    // Each connection gets a strand of its own.
    m_acceptor.async_accept(
        net::make_strand(m_io),
        [self = shared_from_this()](boost::system::error_code ec, tcp::socket socket) {
            self->onAccept(ec, std::move(socket));
        });
}

void Listener::onAccept(boost::system::error_code ec, tcp::socket socket) {
    if (ec == net::error::operation_aborted)
        return;
    if (ec) {
        // m_acceptFailing keeps a run of failures to one log line; a success resets it.
        if (!m_acceptFailing)
            RequestLog::connection("-", QStringLiteral("accepting failed, retrying: %1")
                                            .arg(QString::fromStdString(ec.message())));
        m_acceptFailing = true;
        m_pause.expires_after(acceptPause);
        m_pause.async_wait(
            [self = shared_from_this()](boost::system::error_code) { self->accept(); });
        return;
    }
    m_acceptFailing = false;
    boost::system::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    const std::string peer = socket.remote_endpoint(ignored).address().to_string();
    ConnectionTable::Refusal why{};
    // admit gives a slot on success; on refusal, why says which limit was hit.
    if (std::optional<ConnectionTable::Slot> slot = m_context.connections.admit(peer, &why)) {
        std::make_shared<DetectSession>(std::move(socket), std::move(*slot), m_context, m_scope,
                                        QByteArray::fromStdString(peer))
            ->run();
    } else {
        refuse(socket, peer,
               why == ConnectionTable::Refusal::TooMany
                   ? QStringLiteral("the server holds its most connections")
                   : QStringLiteral("this address holds its most connections"));
    }
    // Accepts again whatever became of this socket, so one refusal does not stop the loop.
    accept();
}

// A fresh socket's send buffer is empty, so the short answer goes out without waiting.
void Listener::refuse(tcp::socket &socket, const std::string &peer, const QString &why) {
    // Built once, on the first refusal.
    static const std::string answer = refusalText(Mesaj::cokFazlaBaglanti());
    RequestLog::connection(QByteArray::fromStdString(peer), QStringLiteral("refused: ") + why);
    boost::system::error_code ignored;
    // In non-blocking mode write_some returns at once instead of holding the strand; whatever it
    // does not send is dropped.
    socket.non_blocking(true, ignored);
    socket.write_some(net::buffer(answer), ignored);
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}
