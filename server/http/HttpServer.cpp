#include "HttpServer.h"

#include "ConnectionTable.h"
#include "Listener.h"
#include "RequestHandler.h"
#include "RequestLog.h"
#include "TlsContext.h"
#include "TransportContext.h"
#include "WorkerPool.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <malloc.h>
#include <sys/resource.h>

#include <thread>
#include <vector>

namespace net = boost::asio;
using Clock = std::chrono::steady_clock;

namespace {

// Descriptors kept free for the database, the log and the listening sockets.
constexpr rlim_t reservedFiles = 64;
constexpr std::chrono::milliseconds stopPoll{20};

// Raises the soft limit on open files to the hard one and caps the connections below it,
// so that the cap refuses a connection before accept() runs out of descriptors.
std::size_t connectionCap(std::size_t wanted, int workers) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return wanted;
    if (files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    const rlim_t reserve = reservedFiles + rlim_t(workers) * 2;
    const rlim_t available = files.rlim_cur > reserve ? files.rlim_cur - reserve : 1;
    if (rlim_t(wanted) <= available)
        return wanted;
    RequestLog::connection("-", QStringLiteral("at most %1 connections: the process may open "
                                               "%2 files")
                                    .arg(quint64(available))
                                    .arg(quint64(files.rlim_cur)));
    return std::size_t(available);
}

// Bodies and answers above this size get memory of their own from the system, which goes
// back to it when they are freed, instead of raising the heap to a peak it keeps.
void returnLargeBlocks() {
    constexpr int largeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, 4 * largeBlock);
}

// A handler that throws must not take an I/O thread down with it.
void serve(net::io_context &io) {
    for (;;) {
        try {
            io.run();
            return;
        } catch (const std::exception &e) {
            RequestLog::connection(
                "-", QStringLiteral("fault on an I/O thread: %1").arg(QString::fromUtf8(e.what())));
        }
    }
}

} // namespace

struct HttpServer::Impl {
    Impl(const Dispatcher &dispatcher, const WebEndpoints &web, const TransportLimits &l)
        : limits(l)
        , handler(dispatcher, web)
        , maxConnections(connectionCap(l.maxConnections, l.workers))
        , connections(maxConnections, l.maxConnectionsPerAddress)
        , context{handler, workers, connections, limits}
        , io(l.ioThreads)
        , workers(l.workers, l.queuedCalls)
        , graceTimer(io)
        , pollTimer(io) {}

    void beginStop();
    void stopWhenIdle();

    const TransportLimits limits;
    const RequestHandler handler;
    std::unique_ptr<net::ssl::context> tls;
    const std::size_t maxConnections;
    ConnectionTable connections;
    TransportContext context;
    // Declared after what the connections use and before the workers, whose jobs post back
    // to it: destroyed after the workers have finished and before the connection table.
    net::io_context io;
    WorkerPool workers;
    std::shared_ptr<Listener> main;
    std::shared_ptr<Listener> web;
    net::steady_timer graceTimer;
    net::steady_timer pollTimer;
    Clock::time_point stoppedAt;
};

void HttpServer::Impl::beginStop() {
    if (context.stopping.exchange(true))
        return;
    stoppedAt = Clock::now();
    for (const auto &listener : {main, web}) {
        if (listener)
            listener->close();
    }
    connections.shutdownAll();
    graceTimer.expires_after(limits.stopGrace);
    graceTimer.async_wait([this](boost::system::error_code ec) {
        if (!ec)
            io.stop();
    });
    stopWhenIdle();
}

void HttpServer::Impl::stopWhenIdle() {
    if (connections.count() == 0) {
        io.stop();
        return;
    }
    pollTimer.expires_after(stopPoll);
    pollTimer.async_wait([this](boost::system::error_code ec) {
        if (!ec)
            stopWhenIdle();
    });
}

HttpServer::HttpServer(const Dispatcher &dispatcher, const WebEndpoints &web,
                       const TransportLimits &limits)
    : d(std::make_unique<Impl>(dispatcher, web, limits)) {}

HttpServer::~HttpServer() = default;

bool HttpServer::useTls(const QString &certificateFile, const QString &keyFile, QString *error) {
    d->tls = TlsContext::load(certificateFile, keyFile, error);
    d->context.tls = d->tls.get();
    return d->tls != nullptr;
}

bool HttpServer::tls() const {
    return d->tls != nullptr;
}

bool HttpServer::bind(const QString &host, int port, int webPort, QString *error) {
    d->main = std::make_shared<Listener>(d->io, d->context, RequestHandler::Scope::MethodsAndWeb);
    if (!d->main->bind(host, port, error))
        return false;
    if (webPort < 0)
        return true;
    d->web = std::make_shared<Listener>(d->io, d->context, RequestHandler::Scope::WebOnly);
    return d->web->bind(host, webPort, error);
}

int HttpServer::port() const {
    return d->main ? d->main->port() : 0;
}

int HttpServer::webPort() const {
    return d->web ? d->web->port() : 0;
}

std::size_t HttpServer::maxConnections() const {
    return d->maxConnections;
}

bool HttpServer::run() {
    returnLargeBlocks();
    for (const auto &listener : {d->main, d->web}) {
        if (listener)
            listener->run();
    }
    std::vector<std::thread> threads;
    for (int i = 1; i < d->limits.ioThreads; ++i)
        threads.emplace_back([this] { serve(d->io); });
    serve(d->io);
    for (std::thread &thread : threads)
        thread.join();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        d->limits.stopGrace - (Clock::now() - d->stoppedAt));
    return d->workers.stop(std::max(left, std::chrono::milliseconds(0)));
}

void HttpServer::stop() {
    net::post(d->io, [impl = d.get()] { impl->beginStop(); });
}
