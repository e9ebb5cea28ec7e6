#pragma once

#include "ConnectionTable.h"
#include "HttpConnection.h"
#include "RequestHandler.h"

#include <QByteArray>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <array>
#include <chrono>
#include <memory>
#include <optional>

struct TransportContext;
struct WireRequest;

// One client connection after the protocol is known, plain (beast::tcp_stream) or TLS
// (beast::ssl_stream<beast::tcp_stream>): reads one request at a time under the deadlines,
// hands the call to the worker pool and writes the answer when it comes back. It keeps
// itself alive through its pending operations; all of them run on the connection's strand.
template <class Stream>
class HttpSession : public HttpConnection,
                    public std::enable_shared_from_this<HttpSession<Stream>> {
public:
    using Clock = std::chrono::steady_clock;

    HttpSession(Stream &&stream, boost::beast::flat_buffer &&buffer, ConnectionTable::Slot &&slot,
                TransportContext &context, RequestHandler::Scope scope, QByteArray peer);

    // The first request head (after the TLS handshake) must be complete by headDeadline.
    void run(Clock::time_point headDeadline);
    void shutdown() override;

private:
    static constexpr bool isTls = !std::is_same_v<Stream, boost::beast::tcp_stream>;
    enum class State { Waiting, Reading, Working, Writing, Closing };
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
    using Response = boost::beast::http::response<boost::beast::http::span_body<const char>>;
    using Serializer = boost::beast::http::response_serializer<Response::body_type>;

    boost::beast::tcp_stream &tcp() { return boost::beast::get_lowest_layer(m_stream); }
    void start();
    void onHandshake(boost::beast::error_code ec, std::size_t used);
    void waitForRequest();
    void onFirstBytes(boost::beast::error_code ec, std::size_t bytes);
    void readHead();
    void onHead(boost::beast::error_code ec, std::size_t bytes);
    void readBody();
    void onBody(boost::beast::error_code ec, std::size_t bytes);
    // A read that failed: answered when the client can still be told, else dropped.
    void readFailed(boost::beast::error_code ec, const char *part);
    void onRequest();
    void refuse(int status, const QString &message);
    void write(HttpAnswer answer);
    void writeSome();
    void onWritten(boost::beast::error_code ec, std::size_t bytes);
    void close();
    void linger();
    void drop(const QString &why);

    Stream m_stream;
    boost::beast::flat_buffer m_buffer;
    ConnectionTable::Slot m_slot;
    TransportContext &m_context;
    const RequestHandler::Scope m_scope;
    const QByteArray m_peer;

    State m_state = State::Reading;
    Clock::time_point m_headDeadline;
    std::optional<Parser> m_parser;
    QByteArray m_verb;
    QByteArray m_target;
    std::size_t m_bodyLimit = 0;
    bool m_keepAlive = true;
    bool m_served = false; // at least one answer went out on this connection
    HttpAnswer m_answer;
    std::optional<Response> m_response;
    std::optional<Serializer> m_serializer;
    std::array<char, 512> m_discard;
};

using PlainSession = HttpSession<boost::beast::tcp_stream>;
using TlsSession = HttpSession<boost::beast::ssl_stream<boost::beast::tcp_stream>>;

extern template class HttpSession<boost::beast::tcp_stream>;
extern template class HttpSession<boost::beast::ssl_stream<boost::beast::tcp_stream>>;
