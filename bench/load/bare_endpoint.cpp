// The yardstick of the load benchmark: an HTTP/1.1 endpoint on Boost.Beast with nothing
// behind it, answering every request with the same bytes the server answers for one call
// (the body of a file, its Content-Type and an optional Pragma header). Reading and writing
// on the same number of I/O threads as the server, keep-alive as the client asks.
//
//   bench_bare_endpoint --body FILE [--port P] [--pragma TEXT] [--threads N]
//
// Port 0 (the default) picks a free one; "bare endpoint on 127.0.0.1:PORT" says which.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

struct Answer {
    std::string body;
    std::string pragma;
};

// One per accepted connection. The `shared_ptr` bound into each pending handler keeps it alive.
// When a handler returns without starting another operation, the last reference goes and the
// socket closes.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket &&socket, const Answer &answer)
        : m_stream(std::move(socket))
        , m_answer(answer) {}

    void read() {
        // Cleared so that the previous request's headers and body don't carry over. `m_buffer` is
        // kept because it may already hold the next pipelined request.
        m_request = {};
        http::async_read(m_stream, m_buffer, m_request,
                         beast::bind_front_handler(&Session::onRead, shared_from_this()));
    }

private:
    void onRead(beast::error_code ec, std::size_t) {
        // Any read error, including the client closing the connection, ends the session.
        if (ec)
            return;
        m_response = {};
        m_response.result(http::status::ok);
        m_response.version(11);
        m_response.set(http::field::content_type, "application/json");
        if (!m_answer.pragma.empty())
            m_response.set(http::field::pragma, m_answer.pragma);
        // The span points into `m_answer.body` without copying it.
        m_response.body() = {m_answer.body.data(), m_answer.body.size()};
        // The response keeps the connection open exactly when the request allowed it (HTTP/1.1 by
        // default unless Connection: close).
        m_response.keep_alive(m_request.keep_alive());
        // Sets Content-Length from the span, e.g. 1024 for a 1024-byte body.
        m_response.prepare_payload();
        http::async_write(m_stream, m_response,
                          beast::bind_front_handler(&Session::onWritten, shared_from_this()));
    }

    void onWritten(beast::error_code ec, std::size_t) {
        if (ec)
            return;
        if (!m_response.keep_alive()) {
            // Closes only the sending half; returning drops the session.
            m_stream.socket().shutdown(tcp::socket::shutdown_send, ec);
            return;
        }
        read();
    }

    beast::tcp_stream m_stream;
    const Answer &m_answer;
    beast::flat_buffer m_buffer;
    http::request<http::string_body> m_request;
    http::response<http::span_body<const char>> m_response;
};

class Listener : public std::enable_shared_from_this<Listener> {
public:
    Listener(net::io_context &io, unsigned short port, const Answer &answer)
        : m_io(io)
        , m_acceptor(net::make_strand(io))
        , m_answer(answer) {
        const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), port);
        m_acceptor.open(endpoint.protocol());
        m_acceptor.set_option(net::socket_base::reuse_address(true));
        m_acceptor.bind(endpoint);
        // The operating system caps the backlog at its own limit.
        m_acceptor.listen(std::numeric_limits<int>::max());
    }

    // After binding port 0, this reports the port the OS picked.
    unsigned short port() const { return m_acceptor.local_endpoint().port(); }

    void accept() {
        m_acceptor.async_accept(
            net::make_strand(m_io),
            [self = shared_from_this()](beast::error_code ec, tcp::socket socket) {
                if (!ec) {
                    // A failure is swallowed in `ec` and the session starts anyway.
                    socket.set_option(tcp::no_delay(true), ec);
                    std::make_shared<Session>(std::move(socket), self->m_answer)->read();
                }
                // Re-armed even after an error; the captured `self` keeps the listener alive.
                self->accept();
            });
    }

private:
    net::io_context &m_io;
    tcp::acceptor m_acceptor;
    const Answer &m_answer;
};

// Scans argument pairs, so the last argument is never taken as a name; the first match wins, e.g.
// "--port 8080" gives "8080".
const char *option(int argc, char **argv, const char *name, const char *fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return argv[i + 1];
    }
    return fallback;
}

} // namespace

int main(int argc, char **argv) {
    // `atoi` gives 0 for non-numeric text, so "--port abc" picks a free port.
    const int port = std::atoi(option(argc, argv, "--port", "0"));
    const char *bodyFile = option(argc, argv, "--body", nullptr);
    // "--threads 0" becomes 1.
    const int threads = std::max(1, std::atoi(option(argc, argv, "--threads", "2")));
    if (port < 0 || port > 65535 || !bodyFile) {
        std::fprintf(stderr, "usage: bench_bare_endpoint --body FILE [--port P] [--pragma TEXT] "
                             "[--threads N]\n");
        return 2;
    }
    std::ifstream in(bodyFile, std::ios::binary);
    // An unreadable file gives an empty body.
    const Answer answer{std::string(std::istreambuf_iterator<char>(in), {}),
                        option(argc, argv, "--pragma", "")};

    net::io_context io(threads);
    const auto listener = std::make_shared<Listener>(io, (unsigned short)port, answer);
    listener->accept();
    net::signal_set signals(io, SIGINT, SIGTERM);
    // Stopping the context makes every `run()` return, so the threads join.
    signals.async_wait([&](beast::error_code, int) { io.stop(); });
    std::printf("bare endpoint on 127.0.0.1:%d, %zu bytes\n", listener->port(), answer.body.size());
    std::fflush(stdout);
    std::vector<std::thread> pool;
    // Together with the main thread's `run()`, this makes `threads` threads in all.
    for (int i = 1; i < threads; ++i)
        pool.emplace_back([&io] { io.run(); });
    io.run();
    for (std::thread &t : pool)
        t.join();
    return 0;
}
