#pragma once

// One open client connection as the server's stop sees it.
class HttpConnection {
public:
    virtual ~HttpConnection() = default;
    // Callable from any thread: a connection waiting for a request closes; one with a call
    // in progress answers it and closes then.
    virtual void shutdown() = 0;
};
