#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstddef>

class Dispatcher;
class WebEndpoints;
struct WireRequest;

// What goes back to the client for one request.
struct HttpAnswer {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QByteArray pragma; // empty: no Pragma header
};

// Sends a request to the methods (/datasnap/...) or to the web endpoints (any other GET or
// HEAD, and the registration form's POST), and logs it. A listener of the web endpoints alone
// answers method paths with 404.
class RequestHandler {
public:
    enum class Scope { MethodsAndWeb, WebOnly };

    RequestHandler(const Dispatcher &dispatcher, const WebEndpoints &web);

    std::size_t bodyLimit(Scope scope, const QByteArray &verb, const QByteArray &target) const;
    // Runs on a worker thread: the methods and the web endpoints may block on the database.
    // `received` is when the request was read whole; the log tells how long it waited for
    // a worker apart from how long it took.
    HttpAnswer answer(Scope scope, const WireRequest &request,
                      std::chrono::steady_clock::time_point received) const;

    // An error in the wire protocol's form ({"error":"..."}), for refusals of the transport.
    static HttpAnswer error(int status, const QString &message);

private:
    HttpAnswer callMethod(const WireRequest &request, QString &what, QString &fault) const;
    HttpAnswer servePage(const WireRequest &request, QString &what, QString &fault) const;

    const Dispatcher &m_dispatcher;
    const WebEndpoints &m_web;
};
