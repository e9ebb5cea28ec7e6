#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

// What one stranger can make the transport spend: time, connections, bytes and calls waiting
// for a worker. The serve command sets the counts from its options; the times are fixed.
struct TransportLimits {
    using Seconds = std::chrono::seconds;

    // A request head (and, on a new connection, the TLS handshake before it) must arrive
    // whole within this time, however slowly its bytes come.
    Seconds headDeadline{10};
    // The body, from the end of the head.
    Seconds bodyDeadline{30};
    // A kept connection may wait this long for its next request.
    Seconds idleTimeout{30};
    // An answer that the client does not take for this long is dropped.
    Seconds writeStall{30};
    // On SIGTERM and SIGINT, calls in progress get this long to finish.
    Seconds stopGrace{10};

    std::size_t maxConnections = 10000;
    std::size_t maxConnectionsPerAddress = 256;
    // The request line and headers together.
    std::size_t headerLimit = 8 * 1024;

    int ioThreads = 2;
    // Database work runs on this many threads, each with its own database connection.
    int workers = 4;
    // Calls received and waiting for a worker; beyond that the server answers 503 at once.
    std::size_t queuedCalls = 4096;
    // Balancers in front of the server: a call through one counts against the client's
    // address it forwards, not the balancer's (CallerAddress).
    std::vector<std::string> trustedProxies;
};
