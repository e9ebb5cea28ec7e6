#pragma once

#include "ConnectionTable.h"
#include "HttpConnection.h"
#include "RequestHandler.h"

#include <QByteArray>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>

#include <chrono>
#include <memory>
#include <optional>

struct TransportContext;

// A new connection until its first bytes tell a TLS handshake from plain HTTP; then the
// matching HttpSession takes over the socket, the bytes read so far and the slot.
class DetectSession : public HttpConnection, public std::enable_shared_from_this<DetectSession> {
public:
    DetectSession(boost::asio::ip::tcp::socket &&socket, ConnectionTable::Slot &&slot,
                  TransportContext &context, RequestHandler::Scope scope, QByteArray peer);

    void run();
    void shutdown() override;

private:
    void start();
    void onDetect(boost::beast::error_code ec, bool tls);

    boost::beast::tcp_stream m_stream;
    boost::beast::flat_buffer m_buffer;
    std::optional<ConnectionTable::Slot> m_slot;
    TransportContext &m_context;
    const RequestHandler::Scope m_scope;
    const QByteArray m_peer;
    std::chrono::steady_clock::time_point m_headDeadline;
};
