#pragma once

#include <QString>

#include <httplib.h>

// What a connection needs of its HTTP client, plain or TLS: the connection made before the
// first request, so that opening is connecting and nothing more, and the texts of failures.
class Transport {
public:
    virtual ~Transport() = default;

    virtual bool connectNow() = 0; // false: connectError() says why
    virtual QString connectError() const = 0;
    // The text of a request that failed with this error of the library.
    virtual QString failure(httplib::Error error) const = 0;
    virtual httplib::ClientImpl &http() = 0;
};
