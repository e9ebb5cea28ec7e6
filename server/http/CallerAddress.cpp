#include "CallerAddress.h"

#include <QList>

#include <boost/asio/ip/address.hpp>

#include <algorithm>

// Only the last entry is the balancer's own; those before it come from the client and may
// say anything.
QByteArray CallerAddress::of(const QByteArray &peer, const std::vector<QByteArray> &forwardedFor,
                             const std::vector<std::string> &trustedProxies) {
    if (forwardedFor.empty()
        || std::find(trustedProxies.begin(), trustedProxies.end(), peer.toStdString())
               == trustedProxies.end())
        return peer;
    const std::optional<std::string> client =
        normalised(forwardedFor.back().split(',').last().trimmed().toStdString());
    return client ? QByteArray::fromStdString(*client) : peer;
}

std::optional<std::string> CallerAddress::normalised(const std::string &text) {
    boost::system::error_code error;
    const boost::asio::ip::address address = boost::asio::ip::make_address(text, error);
    if (error)
        return std::nullopt;
    return address.to_string();
}
