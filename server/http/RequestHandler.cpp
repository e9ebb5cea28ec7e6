/*
 * Routes each request either to the method dispatcher or to the web endpoints, turns their answer
 * into one HttpAnswer and writes a log line with the time taken and the time queued. A method path
 * is one starting with /datasnap/ on a listener that serves methods; every other request, a method
 * path on a web-only listener included, goes to the web endpoints, which answer paths they do not
 * know with 404. Faults are kept only for the log line.
 */
#include "RequestHandler.h"

#include "BodyLimit.h"
#include "Dispatcher.h"
#include "RequestLog.h"
#include "WebEndpoints.h"
#include "WireWriter.h"

#include <QUrl>

namespace {

const QByteArray methodPrefix = "/datasnap/";
const QByteArray jsonType = "application/json";

bool isMethodPath(RequestHandler::Scope scope, const QByteArray &target) {
    return scope == RequestHandler::Scope::MethodsAndWeb && target.startsWith(methodPrefix);
}

HttpAnswer notFound() {
    return {404, "text/plain; charset=utf-8", "not found\n", {}};
}

} // namespace

RequestHandler::RequestHandler(const Dispatcher &dispatcher, const WebEndpoints &web)
    : m_dispatcher(dispatcher)
    , m_web(web) {}

// Uses the same routing as answer, so a body is measured against the limit of the side that will
// handle it.
std::size_t RequestHandler::bodyLimit(Scope scope, const QByteArray &verb,
                                      const QByteArray &target) const {
    if (isMethodPath(scope, target))
        return m_dispatcher.bodyLimit(verb, target);
    return WebEndpoints::bodyLimit(verb, target);
}

HttpAnswer RequestHandler::answer(Scope scope, const WireRequest &request,
                                  std::chrono::steady_clock::time_point received) const {
    const auto started = std::chrono::steady_clock::now();
    QString what;
    QString fault;
    // `what` and `fault` are filled by whichever branch runs and are read only for the log line.
    HttpAnswer result = isMethodPath(scope, request.target) ? callMethod(request, what, fault)
                                                            : servePage(request, what, fault);
    const auto ms = [](auto duration) {
        return std::chrono::duration<double, std::milli>(duration).count();
    };
    // Example: a request read whole at t0, started 3 ms later and taking 12 ms, is logged as 12.00
    // ms, queued 3.00 ms.
    RequestLog::write(request.verb, what, result.status,
                      ms(std::chrono::steady_clock::now() - started), ms(started - received),
                      fault);
    return result;
}

HttpAnswer RequestHandler::callMethod(const WireRequest &request, QString &what,
                                      QString &fault) const {
    WireResponse response = m_dispatcher.handle(request);
    what = response.method;
    fault = response.fault;
    return {response.status, jsonType, std::move(response.body), std::move(response.pragma)};
}

HttpAnswer RequestHandler::servePage(const WireRequest &request, QString &what,
                                     QString &fault) const {
    // The logged name of a page is its path without the query.
    what = QUrl(QString::fromUtf8(request.target)).path();
    // Any other verb, PUT or DELETE say, gets 404 without reaching the web endpoints.
    if (request.verb != "GET" && request.verb != "POST" && request.verb != "HEAD")
        return notFound();
    // A HEAD is answered as a GET; the transport sends the head alone.
    const QByteArray verb = request.verb == "HEAD" ? QByteArray("GET") : request.verb;
    try {
        WebResponse page = m_web.handle({verb, request.target, request.body, request.peer});
        return {page.status, std::move(page.contentType), std::move(page.body), {}};
    } catch (const std::exception &e) {
        fault = QString::fromUtf8(e.what());
        return {500, "text/plain; charset=utf-8", "internal server error\n", {}};
    }
}

HttpAnswer RequestHandler::error(int status, const QString &message) {
    return {status, jsonType, WireWriter::errorBody(message), {}};
}
