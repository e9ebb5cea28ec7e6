#pragma once

#include <QByteArray>

#include <optional>
#include <string>
#include <vector>

// The address a call counts against (login tries, rate limits, registrations, the log): the
// connection's peer; behind a trusted balancer, the client's address that the balancer put
// last into X-Forwarded-For, since the balancer is the peer of every call. Anything there
// that is no address leaves the peer.
namespace CallerAddress {

// `forwardedFor`: the values of the request's X-Forwarded-For headers, in order;
// `trustedProxies`: addresses in the form normalised() gives.
QByteArray of(const QByteArray &peer, const std::vector<QByteArray> &forwardedFor,
              const std::vector<std::string> &trustedProxies);

// An IPv4 or IPv6 address as the transport writes peers; nullopt for anything else.
std::optional<std::string> normalised(const std::string &text);

} // namespace CallerAddress
