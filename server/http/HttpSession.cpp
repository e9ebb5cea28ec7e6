/*
 * Drives one HTTP/1.1 connection, plain or TLS, through its life: optional handshake, idle wait,
 * head, limit checks, body, a job on the worker pool, the answer written piece by piece, then the
 * next request or a closing linger. Every I/O callback runs on the stream's executor, and the
 * worker job posts its answer back there, so members are only touched from that executor. m_state
 * tells shutdown() whether the connection can close at once (Waiting, Reading) or must finish its
 * answer. Each phase sets its own deadline on the tcp_stream, and its expiry reaches the handlers
 * as beast::error::timeout.
 */
#include "HttpSession.h"

#include "CallerAddress.h"
#include "Dispatcher.h"
#include "Mesajlar.h"
#include "RequestLog.h"
#include "TransportContext.h"
#include "TransportLimits.h"
#include "WorkerPool.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <chrono>
#include <limits>
#include <string_view>

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;

namespace {

// How long a closing connection waits for the client to close its side, so that an answer
// sent before the close is not lost to a reset.
constexpr std::chrono::seconds lingerTime{2};
// Size of the single read that waits on an idle kept connection; what it gets stays in m_buffer
// for the head parser.
constexpr std::size_t firstReadBytes = 1024;
// The go-ahead for a client that waits before it sends its body (Expect: 100-continue).
constexpr std::string_view continueLine = "HTTP/1.1 100 Continue\r\n\r\n";

bool isHttpError(const beast::error_code &ec) {
    // Every http::error value shares the category of end_of_stream, so this matches any HTTP parse
    // error.
    return ec.category() == http::make_error_code(http::error::end_of_stream).category();
}

QString seconds(std::chrono::seconds s) {
    return QString::number(s.count()) + QStringLiteral(" s");
}

QByteArray bytesOf(beast::string_view s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}

// Collects every X-Forwarded-For field in header order, since a request may carry more than one.
template <class Fields> std::vector<QByteArray> forwardedFor(const Fields &fields) {
    std::vector<QByteArray> values;
    for (auto [field, end] = fields.equal_range("X-Forwarded-For"); field != end; ++field)
        values.push_back(bytesOf(field->value()));
    return values;
}

} // namespace

template <class Stream>
HttpSession<Stream>::HttpSession(Stream &&stream, beast::flat_buffer &&buffer,
                                 ConnectionTable::Slot &&slot, TransportContext &context,
                                 RequestHandler::Scope scope, QByteArray peer)
    : m_stream(std::move(stream))
    , m_buffer(std::move(buffer))
    , m_slot(std::move(slot))
    , m_context(context)
    , m_scope(scope)
    , m_peer(std::move(peer)) {}

// The deadline comes from DetectSession, so the time spent in detection counts against the head.
template <class Stream> void HttpSession<Stream>::run(Clock::time_point headDeadline) {
    m_headDeadline = headDeadline;
    net::dispatch(m_stream.get_executor(), [self = this->shared_from_this()] { self->start(); });
}

// Writing and Closing are left alone: once stopping is set, write() turns keep-alive off, so the
// answer in progress ends the connection.
template <class Stream> void HttpSession<Stream>::shutdown() {
    net::post(m_stream.get_executor(), [self = this->shared_from_this()] {
        // A call in progress is answered first; write() then closes.
        if (self->m_state == State::Waiting || self->m_state == State::Reading)
            self->tcp().close();
    });
}

template <class Stream> void HttpSession<Stream>::start() {
    // Replaces the DetectSession that the slot pointed at, so a stop now reaches this session.
    m_slot.attach(this->weak_from_this());
    if (m_context.stopping)
        return close();
    if constexpr (isTls) {
        tcp().expires_at(m_headDeadline);
        // The bytes read during detection are passed as the first handshake input; used reports
        // how many the handshake took.
        m_stream.async_handshake(
            net::ssl::stream_base::server, m_buffer.data(),
            beast::bind_front_handler(&HttpSession::onHandshake, this->shared_from_this()));
    } else {
        readHead();
    }
}

template <class Stream>
void HttpSession<Stream>::onHandshake(beast::error_code ec, std::size_t used) {
    if (ec == beast::error::timeout)
        return drop(QStringLiteral("TLS handshake not complete within ")
                    + seconds(m_context.limits.headDeadline));
    if (ec)
        return drop(QStringLiteral("TLS handshake failed: ")
                    + QString::fromStdString(ec.message()));
    // Drops only the handshake bytes, so anything the client sent after them stays for the head
    // parser.
    m_buffer.consume(used);
    readHead();
}

template <class Stream> void HttpSession<Stream>::waitForRequest() {
    m_state = State::Waiting;
    if (m_context.stopping)
        return close();
    // Bytes of a pipelined request already in the buffer start the next head at once, with a fresh
    // head deadline, instead of waiting on the socket.
    if (m_buffer.size() > 0) {
        m_headDeadline = Clock::now() + m_context.limits.headDeadline;
        return readHead();
    }
    // The idle timeout covers only the wait for the first byte of the next request.
    tcp().expires_after(m_context.limits.idleTimeout);
    m_stream.async_read_some(
        m_buffer.prepare(firstReadBytes),
        beast::bind_front_handler(&HttpSession::onFirstBytes, this->shared_from_this()));
}

// The end of a kept connection: the client closed it, or it stayed idle too long, or the
// server is stopping. None of these is worth a log line.
template <class Stream>
void HttpSession<Stream>::onFirstBytes(beast::error_code ec, std::size_t bytes) {
    if (ec)
        return;
    m_buffer.commit(bytes);
    // The head deadline starts at the first byte, not at the end of the idle wait.
    m_headDeadline = Clock::now() + m_context.limits.headDeadline;
    readHead();
}

template <class Stream> void HttpSession<Stream>::readHead() {
    m_state = State::Reading;
    // A fresh parser for each request; header_limit takes a 32-bit value, hence the cast.
    m_parser.emplace();
    m_parser->header_limit(std::uint32_t(m_context.limits.headerLimit));
    // The method's own limit is set once the head names the method (onHead). Not
    // boost::none: this Beast compares a Content-Length with it as if it were zero.
    m_parser->body_limit(std::numeric_limits<std::uint64_t>::max());
    tcp().expires_at(m_headDeadline);
    http::async_read_header(
        m_stream, m_buffer, *m_parser,
        beast::bind_front_handler(&HttpSession::onHead, this->shared_from_this()));
}

template <class Stream> void HttpSession<Stream>::onHead(beast::error_code ec, std::size_t) {
    // A client that closes a kept connection between requests.
    if (ec == http::error::end_of_stream && m_served)
        return;
    if (ec == beast::error::timeout)
        return drop(QStringLiteral("request head not complete within ")
                    + seconds(m_context.limits.headDeadline));
    if (ec)
        return readFailed(ec, "head");

    const auto &head = m_parser->get();
    m_verb = bytesOf(head.method_string());
    m_target = bytesOf(head.target());
    m_keepAlive = head.keep_alive();
    // On a TLS server a plain request is refused after its head, before any body is read.
    if (!isTls && m_context.tls)
        return refuse(400, Mesaj::yalnizcaSifreli());
    m_bodyLimit = m_context.handler.bodyLimit(m_scope, m_verb, m_target);
    const auto length = m_parser->content_length();
    // Example: with a 1 MiB limit and a Content-Length of 2 MiB the answer is 413 and no body byte
    // is read; a chunked body has no length and is stopped later by the parser's body_limit, which
    // readFailed turns into the same 413.
    if (length && *length > m_bodyLimit)
        return refuse(413, Mesaj::istekCokBuyuk(qint64(m_bodyLimit)));
    m_parser->body_limit(m_bodyLimit);
    // A request without a body is complete once its head is read.
    if (m_parser->is_done())
        return onRequest();
    // The body deadline replaces the head deadline from here on.
    tcp().expires_after(m_context.limits.bodyDeadline);
    if (beast::iequals(head[http::field::expect], "100-continue"))
        return net::async_write(
            m_stream, net::buffer(continueLine),
            [self = this->shared_from_this()](beast::error_code e, std::size_t) {
                // If sending the go-ahead fails, no handler holds self any more and the session
                // simply ends.
                if (!e)
                    self->readBody();
            });
    readBody();
}

template <class Stream> void HttpSession<Stream>::readBody() {
    http::async_read(m_stream, m_buffer, *m_parser,
                     beast::bind_front_handler(&HttpSession::onBody, this->shared_from_this()));
}

template <class Stream> void HttpSession<Stream>::onBody(beast::error_code ec, std::size_t) {
    if (ec == beast::error::timeout)
        return drop(QStringLiteral("request body not complete within ")
                    + seconds(m_context.limits.bodyDeadline));
    if (ec)
        return readFailed(ec, "body");
    onRequest();
}

template <class Stream>
void HttpSession<Stream>::readFailed(beast::error_code ec, const char *part) {
    // The close done by shutdown() aborts the pending read.
    if (ec == net::error::operation_aborted)
        return; // closed by the server's stop
    if (ec == http::error::header_limit)
        return refuse(431, Mesaj::basliklarCokBuyuk());
    if (ec == http::error::body_limit)
        return refuse(413, Mesaj::istekCokBuyuk(qint64(m_bodyLimit)));
    // Any other parse error is a malformed request and gets 400; end_of_stream and partial_message
    // mean the client went away mid-request and are only logged.
    if (isHttpError(ec) && ec != http::error::end_of_stream && ec != http::error::partial_message)
        return refuse(400, Mesaj::istekOkunamadi());
    drop(QStringLiteral("connection closed in the middle of a request %1 (%2)")
             .arg(QLatin1String(part), QString::fromStdString(ec.message())));
}

template <class Stream> void HttpSession<Stream>::onRequest() {
    m_state = State::Working;
    // No deadline while the worker runs; shutdown() also leaves the Working state alone.
    tcp().expires_never();
    auto &request = m_parser->get();
    // Verb and target are taken from the members saved in onHead, and the call gets its own copy
    // of the body, because the parser is released next.
    WireRequest call{
        m_verb, m_target, QByteArray::fromStdString(request.body()),
        bytesOf(request[http::field::pragma]),
        CallerAddress::of(m_peer, forwardedFor(request), m_context.limits.trustedProxies)};
    // Frees the parsed request, and with it its body, before the job runs.
    m_parser.reset();
    auto job = [self = this->shared_from_this(), call = std::move(call),
                received = std::chrono::steady_clock::now()] {
        HttpAnswer answer;
        try {
            // A throw here is caught on the worker, so the client still gets a 500 and the job
            // still posts an answer back.
            answer = self->m_context.handler.answer(self->m_scope, call, received);
        } catch (const std::exception &e) {
            RequestLog::write(call.verb, QString::fromUtf8(call.target), 500, 0, 0,
                              QString::fromUtf8(e.what()));
            answer = RequestHandler::error(500, Mesaj::sunucuHatasi());
        }
        // write() must run on the stream's executor; the captured self keeps the session alive
        // until it does.
        net::post(self->m_stream.get_executor(),
                  [self, answer = std::move(answer)]() mutable { self->write(std::move(answer)); });
    };
    // tryPost refuses when every worker is busy and the queue is full; the 503 is then written at
    // once from this thread.
    if (!m_context.workers.tryPost(std::move(job))) {
        RequestLog::write(m_verb, QString::fromUtf8(m_target), 503, 0, 0,
                          QStringLiteral("every worker is busy and the queue is full"));
        write(RequestHandler::error(503, Mesaj::sunucuYogun()));
    }
}

// Refusals of the transport are logged with the client's address; the connection closes
// after the answer, since what is left of the request is not read.
template <class Stream> void HttpSession<Stream>::refuse(int status, const QString &message) {
    const QString request =
        m_verb.isEmpty() ? QStringLiteral("a request") : QString::fromUtf8(m_verb + ' ' + m_target);
    RequestLog::connection(
        m_peer, QStringLiteral("refused %1 with %2: %3").arg(request).arg(status).arg(message));
    m_keepAlive = false;
    // Discards whatever part of the request was parsed.
    m_parser.reset();
    write(RequestHandler::error(status, message));
}

template <class Stream> void HttpSession<Stream>::write(HttpAnswer answer) {
    m_state = State::Writing;
    m_answer = std::move(answer);
    m_response.emplace();
    m_response->result(unsigned(m_answer.status));
    m_response->version(11);
    m_response->set(http::field::content_type,
                    beast::string_view(m_answer.contentType.constData(),
                                       std::size_t(m_answer.contentType.size())));
    if (!m_answer.pragma.isEmpty())
        m_response->set(
            http::field::pragma,
            beast::string_view(m_answer.pragma.constData(), std::size_t(m_answer.pragma.size())));
    // A HEAD request gets the head of what a GET would get.
    const bool head = m_verb == "HEAD";
    // For HEAD the body is given zero length, so no body bytes are written.
    m_response->body() = {m_answer.body.constData(), head ? 0 : std::size_t(m_answer.body.size())};
    // During a stop every answer ends its connection.
    m_response->keep_alive(m_keepAlive && !m_context.stopping);
    m_response->prepare_payload();
    // prepare_payload set a Content-Length of 0 for the empty HEAD body; this puts back the length
    // a GET would have had.
    if (head)
        m_response->content_length(std::uint64_t(m_answer.body.size()));
    // The serializer refers to m_response, which must outlive it; onWritten resets the serializer
    // first.
    m_serializer.emplace(*m_response);
    writeSome();
}

// The deadline is renewed for every piece written, so a large answer on a slow line goes
// through while a client that takes nothing is dropped.
template <class Stream> void HttpSession<Stream>::writeSome() {
    tcp().expires_after(m_context.limits.writeStall);
    http::async_write_some(
        m_stream, *m_serializer,
        beast::bind_front_handler(&HttpSession::onWritten, this->shared_from_this()));
}

template <class Stream> void HttpSession<Stream>::onWritten(beast::error_code ec, std::size_t) {
    if (ec == beast::error::timeout)
        return drop(QStringLiteral("the client took nothing of its answer for ")
                    + seconds(m_context.limits.writeStall));
    if (ec)
        return drop(QStringLiteral("connection closed while its answer was sent (%1)")
                        .arg(QString::fromStdString(ec.message())));
    if (!m_serializer->is_done())
        return writeSome();
    // Read before m_response is reset below.
    const bool keep = m_response->keep_alive();
    m_serializer.reset();
    m_response.reset();
    m_answer = {};
    m_served = true;
    if (!keep)
        return close();
    // A large request leaves no large buffer behind on a kept connection.
    m_buffer.shrink_to_fit();
    waitForRequest();
}

template <class Stream> void HttpSession<Stream>::close() {
    m_state = State::Closing;
    // The linger deadline bounds both the TLS shutdown and the discard loop.
    tcp().expires_after(lingerTime);
    if constexpr (isTls) {
        // The result is ignored; when the handler returns nothing holds self, and the session with
        // its slot is destroyed.
        m_stream.async_shutdown([self = this->shared_from_this()](beast::error_code) {});
    } else {
        beast::error_code ignored;
        // Half-close: the client sees the end of the answer while reading stays open for linger().
        tcp().socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
        linger();
    }
}

// Reads and discards until the client closes or the linger time is up.
template <class Stream> void HttpSession<Stream>::linger() {
    // Any error, including the linger timeout or the client's close, ends the loop; the session is
    // then destroyed and its slot released.
    m_stream.async_read_some(net::buffer(m_discard),
                             [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                                 if (!ec)
                                     self->linger();
                             });
}

template <class Stream> void HttpSession<Stream>::drop(const QString &why) {
    RequestLog::connection(m_peer, QStringLiteral("dropped: ") + why);
    // Closes at once, with no answer and no linger.
    tcp().close();
}

// Explicit instantiations: the template's definitions live in this file, so both stream types are
// built here for the code that creates the sessions.
template class HttpSession<beast::tcp_stream>;
template class HttpSession<beast::ssl_stream<beast::tcp_stream>>;
