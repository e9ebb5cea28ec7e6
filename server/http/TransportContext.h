#pragma once

#include "RequestHandler.h"

#include <atomic>

class ConnectionTable;
class WorkerPool;
struct TransportLimits;
namespace boost::asio::ssl {
class context;
}

// What every connection of one server shares.
struct TransportContext {
    const RequestHandler &handler;
    WorkerPool &workers;
    ConnectionTable &connections;
    const TransportLimits &limits;
    // The certificate's context; nullptr when the server speaks plain HTTP only.
    boost::asio::ssl::context *tls = nullptr;
    std::atomic<bool> stopping{false};
};
