/*
 * Accepts a fresh TCP connection, reads just enough of its first bytes to tell a TLS handshake
 * from plain HTTP, and hands the socket, the bytes already read and the connection-table slot to a
 * TlsSession or a PlainSession. run() and shutdown() only schedule work on the stream's executor,
 * so start(), onDetect() and the close all run there. The head deadline fixed in start() travels
 * on to the session, so detection, handshake and first head share one time budget.
 */
#include "DetectSession.h"

#include "HttpSession.h"
#include "RequestLog.h"
#include "TransportContext.h"
#include "TransportLimits.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/detect_ssl.hpp>

namespace beast = boost::beast;
namespace net = boost::asio;

// The slot sits in an optional because Slot cannot be move-assigned; onDetect moves the slot
// inside it out to the session.
DetectSession::DetectSession(net::ip::tcp::socket &&socket, ConnectionTable::Slot &&slot,
                             TransportContext &context, RequestHandler::Scope scope,
                             QByteArray peer)
    : m_stream(std::move(socket))
    , m_slot(std::move(slot))
    , m_context(context)
    , m_scope(scope)
    , m_peer(std::move(peer)) {}

void DetectSession::run() {
    // shared_from_this requires that the caller already owns this object through a shared_ptr; the
    // captured pointer keeps it alive until start() runs on the stream's executor.
    net::dispatch(m_stream.get_executor(), [self = shared_from_this()] { self->start(); });
}

void DetectSession::shutdown() {
    // post, not a direct close: the stream may only be touched on its executor, and shutdown() can
    // be called from any thread.
    net::post(m_stream.get_executor(), [self = shared_from_this()] { self->m_stream.close(); });
}

// The head deadline starts now: detection, the TLS handshake and the first request head
// share it, so a connection that sends nothing is gone after it.
void DetectSession::start() {
    // Attaching before the stopping check leaves no gap: a stop that begins after the attach
    // reaches this object through the table, and one that began earlier is caught by the check.
    m_slot->attach(weak_from_this());
    if (m_context.stopping)
        return m_stream.close();
    m_headDeadline = std::chrono::steady_clock::now() + m_context.limits.headDeadline;
    m_stream.expires_at(m_headDeadline);
    beast::async_detect_ssl(
        m_stream, m_buffer,
        beast::bind_front_handler(&DetectSession::onDetect, shared_from_this()));
}

void DetectSession::onDetect(beast::error_code ec, bool tls) {
    if (ec == beast::error::timeout) {
        RequestLog::connection(m_peer, QStringLiteral("dropped: nothing sent within %1 s")
                                           .arg(m_context.limits.headDeadline.count()));
        return;
    }
    // Closed without a word (a port check), or closed by the server's stop.
    if (ec)
        return;
    if (tls && !m_context.tls) {
        RequestLog::connection(m_peer,
                               QStringLiteral("dropped: TLS handshake on a server without a "
                                              "certificate"));
        return m_stream.close();
    }
    if (tls) {
        // The buffer carries the bytes detection already read, which the handshake must see; the
        // new session holds its own reference, so this object goes away once the handler returns.
        auto session = std::make_shared<TlsSession>(
            beast::ssl_stream<beast::tcp_stream>(std::move(m_stream), *m_context.tls),
            std::move(m_buffer), std::move(*m_slot), m_context, m_scope, m_peer);
        return session->run(m_headDeadline);
    }
    auto session = std::make_shared<PlainSession>(std::move(m_stream), std::move(m_buffer),
                                                  std::move(*m_slot), m_context, m_scope, m_peer);
    session->run(m_headDeadline);
}
