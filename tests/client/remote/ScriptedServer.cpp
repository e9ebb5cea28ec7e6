#include "ScriptedServer.h"

#include <WireWriter.h>

namespace {

QByteArray header(const httplib::Request &request, const char *name) {
    return QByteArray::fromStdString(request.get_header_value(name));
}

// ".../TServerMethods1/%22Name%22/" or with the quotes decoded → Name
QByteArray methodOf(const std::string &path) {
    // The path ends with '/', so the method is the second-to-last segment: ".../%22Name%22/"
    // yields "%22Name%22".
    const QList<QByteArray> parts = QByteArray::fromStdString(path).split('/');
    QByteArray name = parts.size() > 1 ? parts.at(parts.size() - 2) : QByteArray();
    name.replace("%22", "\"");
    if (name.startsWith('"') && name.endsWith('"'))
        return name.mid(1, name.size() - 2);
    // A name without both quotes gets a prefix, so it matches no script or handler and is answered
    // with 404.
    return "unquoted:" + name;
}

} // namespace

ScriptedServer::ScriptedServer(int port) {
    m_server.Post("/datasnap/rest/TServerMethods1/.*",
                  [this](const httplib::Request &request, httplib::Response &response) {
                      answer(request, response);
                  });
    // Port 0, or a requested port that cannot be bound, falls back to any free loopback port.
    if (port && m_server.bind_to_port("127.0.0.1", port))
        m_port = port;
    else
        m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // Spins until the server listens, so a test can connect as soon as the constructor returns.
    while (!m_server.is_running())
        std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    m_server.stop();
    m_thread.join();
}

void ScriptedServer::script(const QByteArray &method, std::vector<Reply> replies) {
    std::lock_guard lock(m_mutex);
    // A later script for the same method replaces the earlier one along with any replies still
    // queued.
    m_scripts[method] = std::move(replies);
}

void ScriptedServer::handle(const QByteArray &method, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_handlers[method] = std::move(handler);
}

std::vector<ScriptedServer::Seen> ScriptedServer::seen() const {
    std::lock_guard lock(m_mutex);
    return m_seen;
}

std::vector<ScriptedServer::Seen> ScriptedServer::seen(const QByteArray &method) const {
    std::vector<Seen> calls;
    // Filters a copy of the log, so the lock is held only while copying.
    for (const Seen &s : seen())
        if (s.method == method)
            calls.push_back(s);
    return calls;
}

ScriptedServer::Reply ScriptedServer::error(int status, const QByteArray &message) {
    return {status, WireWriter::errorBody(QString::fromUtf8(message))};
}

ScriptedServer::Reply ScriptedServer::sessionExpired() {
    return {403, WireWriter::sessionExpiredBody(QStringLiteral("Oturum süresi doldu"))};
}

// A handler wins over a script for the same method.
ScriptedServer::Reply ScriptedServer::replyFor(const Seen &request) {
    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        // The request is logged before any reply is chosen, so unscripted and handled calls are
        // counted too.
        m_seen.push_back(request);
        const auto h = m_handlers.find(request.method);
        if (h != m_handlers.end())
            handler = h->second;
        else {
            // For an unknown method operator[] creates an empty list, which leads to the 404
            // below.
            std::vector<Reply> &replies = m_scripts[request.method];
            if (replies.empty())
                return error(404, "unscripted method " + request.method);
            Reply reply = replies.front();
            // The last reply is never removed: with replies A and B the calls get A, B, B, and so
            // on.
            if (replies.size() > 1)
                replies.erase(replies.begin());
            return reply;
        }
    }
    // The handler runs outside the lock, so a slow handler does not hold up other requests or
    // readers of the log.
    return handler(request);
}

void ScriptedServer::answer(const httplib::Request &request, httplib::Response &response) {
    Seen seen{methodOf(request.path),    QByteArray::fromStdString(request.body),
              header(request, "Pragma"), header(request, "Content-Type"),
              header(request, "Accept"), header(request, "If-Modified-Since"),
              request.remote_port};
    // Takes everything after the first '=': "dssession=S3" gives "S3". With no '=' the whole
    // header is kept, and an absent header gives an empty id, which gets a new "S" number.
    QByteArray session = seen.pragma.mid(seen.pragma.indexOf('=') + 1);
    if (session.isEmpty()) {
        std::lock_guard lock(m_mutex);
        session = "S" + QByteArray::number(++m_sessions);
    }
    const Reply reply = replyFor(seen);
    response.status = reply.status;
    const QByteArray pragma = "dssession=" + session + ",dssessionexpires=1200000";
    response.set_header("Pragma", pragma.toStdString());
    response.set_content(reply.body.toStdString(), reply.contentType);
}
