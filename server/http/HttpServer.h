#pragma once

#include <QString>

#include <memory>

class Dispatcher;
class WebEndpoints;
namespace httplib {
class Server;
}

// The sockets: the methods and the web endpoints on one port, the web endpoints also on an
// optional second port. Requests run on the library's thread pool with TCP_NODELAY on.
class HttpServer {
public:
    HttpServer(const Dispatcher &dispatcher, const WebEndpoints &web);
    ~HttpServer();

    // Port 0 picks a free port. Returns false with the reason in *error.
    bool bind(const QString &host, int port, int webPort, QString *error);
    int port() const { return m_port; }
    int webPort() const { return m_webPort; }

    void run(); // serves until stop()
    void stop();

private:
    void routeMethods(httplib::Server &server);
    void routeWeb(httplib::Server &server);

    const Dispatcher &m_dispatcher;
    const WebEndpoints &m_web;
    std::unique_ptr<httplib::Server> m_main;
    std::unique_ptr<httplib::Server> m_webOnly;
    int m_port = 0;
    int m_webPort = 0;
};
