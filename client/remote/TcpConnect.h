#pragma once

#include <QString>

#include <string>

// A blocking TCP connect to each address of a host in turn, with TCP_NODELAY; the operating
// system's text of the last failure in `error` (for example "Connection refused").
namespace TcpConnect {
// The connected socket, or -1.
int open(const std::string &host, int port, QString &error);
} // namespace TcpConnect
