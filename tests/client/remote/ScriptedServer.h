#pragma once

#include <httplib.h>

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

// A loopback HTTP server that answers server method calls from a table of canned
// replies (or a handler) and records every request it sees. It issues session ids
// "S1", "S2", ... to requests that carry none.
class ScriptedServer {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        const char *contentType = "application/json";
    };
    struct Seen {
        QByteArray method;
        QByteArray body;
        QByteArray pragma;
        QByteArray contentType;
        QByteArray accept;
        QByteArray ifModifiedSince;
        int remotePort = 0;
    };
    using Handler = std::function<Reply(const Seen &)>;

    explicit ScriptedServer(int port = 0); // 0: any free port
    ~ScriptedServer();

    int port() const { return m_port; }
    // Replies in turn to calls of method; the last one keeps answering.
    void script(const QByteArray &method, std::vector<Reply> replies);
    void handle(const QByteArray &method, Handler handler);

    std::vector<Seen> seen() const;
    std::vector<Seen> seen(const QByteArray &method) const;

    static Reply result(const QByteArray &values) { return {200, "{\"result\":[" + values + "]}"}; }
    static Reply error(int status, const QByteArray &message);
    static Reply sessionExpired();

private:
    void answer(const httplib::Request &request, httplib::Response &response);
    Reply replyFor(const Seen &request);

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::map<QByteArray, std::vector<Reply>> m_scripts;
    std::map<QByteArray, Handler> m_handlers;
    std::vector<Seen> m_seen;
    int m_sessions = 0;
};
