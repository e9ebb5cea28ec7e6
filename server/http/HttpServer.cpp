#include "HttpServer.h"

#include "Dispatcher.h"
#include "RequestLog.h"
#include "WebEndpoints.h"

#include <QElapsedTimer>

#include <thread>

#include <httplib.h>

namespace {

// Larger bodies than any call needs are refused before they are read.
constexpr size_t maxBodyBytes = 16 * 1024 * 1024;
// A client keeps its connection for a run of calls (a page load, a tick per basket line);
// the library's default of 5 requests would make it connect again every fifth call.
constexpr size_t keepAliveRequests = 1000;

// The library's default also sets SO_REUSEPORT, with which a second server binds the same
// port and the kernel shares the connections between the two; a busy port must be refused.
void socketOptions(socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

std::unique_ptr<httplib::Server> newServer() {
    auto server = std::make_unique<httplib::Server>();
    server->set_socket_options(socketOptions);
    server->set_tcp_nodelay(true);
    server->set_payload_max_length(maxBodyBytes);
    server->set_keep_alive_max_count(keepAliveRequests);
    return server;
}

QByteArray bytesOf(const std::string &s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}

double elapsedMs(const QElapsedTimer &timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

bool bindServer(httplib::Server &server, const QString &host, int port, int &bound) {
    const std::string h = host.toStdString();
    if (port == 0) {
        bound = server.bind_to_any_port(h);
        return bound > 0;
    }
    bound = port;
    return server.bind_to_port(h, port);
}

} // namespace

HttpServer::HttpServer(const Dispatcher &dispatcher, const WebEndpoints &web)
    : m_dispatcher(dispatcher)
    , m_web(web) {}

HttpServer::~HttpServer() {
    stop();
}

void HttpServer::routeMethods(httplib::Server &server) {
    const auto handler = [this](const httplib::Request &req, httplib::Response &res) {
        QElapsedTimer timer;
        timer.start();
        const WireResponse answer = m_dispatcher.handle(
            {bytesOf(req.method), bytesOf(req.target), bytesOf(req.body),
             bytesOf(req.get_header_value("Pragma")), bytesOf(req.remote_addr)});
        res.status = answer.status;
        if (!answer.pragma.isEmpty())
            res.set_header("Pragma", answer.pragma.toStdString());
        res.set_content(answer.body.constData(), size_t(answer.body.size()), "application/json");
        RequestLog::write(bytesOf(req.method), answer.method, answer.status, elapsedMs(timer),
                          answer.fault);
    };
    const char *pattern = "/datasnap/.*";
    server.Get(pattern, handler);
    server.Post(pattern, handler);
    server.Put(pattern, handler);
    server.Delete(pattern, handler);
}

void HttpServer::routeWeb(httplib::Server &server) {
    const auto handler = [this](const httplib::Request &req, httplib::Response &res) {
        QElapsedTimer timer;
        timer.start();
        WebResponse answer;
        QString fault;
        try {
            answer = m_web.handle(bytesOf(req.target));
        } catch (const std::exception &e) {
            answer = {500, "text/plain; charset=utf-8", "internal server error\n"};
            fault = QString::fromUtf8(e.what());
        }
        res.status = answer.status;
        res.set_content(answer.body.constData(), size_t(answer.body.size()),
                        answer.contentType.constData());
        RequestLog::write(bytesOf(req.method), QString::fromStdString(req.path), answer.status,
                          elapsedMs(timer), fault);
    };
    for (const char *const *path = WebEndpoints::paths; *path; ++path)
        server.Get(*path, handler);
}

bool HttpServer::bind(const QString &host, int port, int webPort, QString *error) {
    m_main = newServer();
    routeMethods(*m_main);
    routeWeb(*m_main);
    if (!bindServer(*m_main, host, port, m_port)) {
        *error = QStringLiteral("cannot listen on %1:%2").arg(host).arg(port);
        return false;
    }
    if (webPort < 0)
        return true;
    m_webOnly = newServer();
    routeWeb(*m_webOnly);
    if (!bindServer(*m_webOnly, host, webPort, m_webPort)) {
        *error = QStringLiteral("cannot listen on %1:%2").arg(host).arg(webPort);
        return false;
    }
    return true;
}

void HttpServer::run() {
    std::thread webThread;
    if (m_webOnly)
        webThread = std::thread([this] { m_webOnly->listen_after_bind(); });
    m_main->listen_after_bind();
    if (webThread.joinable())
        webThread.join();
}

void HttpServer::stop() {
    if (m_main)
        m_main->stop();
    if (m_webOnly)
        m_webOnly->stop();
}
