#pragma once

#include "TransportLimits.h"

#include <QString>

#include <memory>

class Dispatcher;
class WebEndpoints;

// The sockets: the methods and the web endpoints on one port, the web endpoints also on an
// optional second port; plain HTTP, or TLS when a certificate is given (a plain request on
// a TLS server is told to use https). Reading and writing run on a few I/O threads, the
// methods and the web endpoints on a bounded pool of workers.
class HttpServer {
public:
    HttpServer(const Dispatcher &dispatcher, const WebEndpoints &web,
               const TransportLimits &limits = {});
    ~HttpServer();

    // Before bind(): serve TLS with this PEM certificate chain and private key. False with
    // the reason in *error.
    bool useTls(const QString &certificateFile, const QString &keyFile, QString *error);
    bool tls() const;

    // Port 0 picks a free port; a webPort below 0 opens no second port. False with the
    // reason in *error.
    bool bind(const QString &host, int port, int webPort, QString *error);
    int port() const;
    int webPort() const;
    // Connections are capped below the process's file limit; this is the cap in force.
    std::size_t maxConnections() const;

    // Serves until stop(). True when every call in progress at the stop finished within
    // the grace time; false leaves calls running, and the process must end without
    // destroying the server.
    bool run();
    // From any thread: stop accepting, close idle connections, answer the calls in progress.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
