#pragma once

#include "RequestHandler.h"

#include <QString>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <memory>
#include <string>

struct TransportContext;

// One listening port: accepts, admits the connection against the limits and hands it to a
// DetectSession; a connection over a limit gets 503 and is closed at once.
class Listener : public std::enable_shared_from_this<Listener> {
public:
    Listener(boost::asio::io_context &io, TransportContext &context, RequestHandler::Scope scope);

    // The port 0 picks a free one. False with the reason in *error.
    bool bind(const QString &host, int port, QString *error);
    int port() const;

    void run();
    void close(); // from any thread

private:
    void accept();
    void onAccept(boost::system::error_code ec, boost::asio::ip::tcp::socket socket);
    void refuse(boost::asio::ip::tcp::socket &socket, const std::string &peer, const QString &why);

    boost::asio::io_context &m_io;
    TransportContext &m_context;
    const RequestHandler::Scope m_scope;
    boost::asio::ip::tcp::acceptor m_acceptor;
    boost::asio::steady_timer m_pause;
    bool m_acceptFailing = false;
};
