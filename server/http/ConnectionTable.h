#pragma once

#include "HttpConnection.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

// The open connections: counted in total and per client address against the limits, and
// listed so that a stop reaches every one of them. Safe to use from every I/O thread.
class ConnectionTable {
public:
    // Holds one connection's place in the table until it is destroyed; moves with the
    // connection from the protocol detector to its session.
    class Slot {
    public:
        Slot(Slot &&other) noexcept;
        Slot &operator=(Slot &&) = delete;
        ~Slot();

        // The object that answers shutdown() for this connection from now on.
        void attach(const std::weak_ptr<HttpConnection> &connection);
        const std::string &address() const { return m_address; }

    private:
        friend class ConnectionTable;
        Slot(ConnectionTable *table, std::uint64_t id, std::string address);

        ConnectionTable *m_table;
        std::uint64_t m_id;
        std::string m_address;
    };

    enum class Refusal { TooMany, TooManyFromAddress };

    ConnectionTable(std::size_t maxConnections, std::size_t maxPerAddress);

    // A slot for a new connection from this address, or nullopt with the reason in *why.
    std::optional<Slot> admit(const std::string &address, Refusal *why);

    // Tells every open connection to stop.
    void shutdownAll();
    std::size_t count() const;

private:
    struct Entry {
        std::string address;
        std::weak_ptr<HttpConnection> connection;
    };

    void release(std::uint64_t id);

    const std::size_t m_maxConnections;
    const std::size_t m_maxPerAddress;
    mutable std::mutex m_mutex;
    std::unordered_map<std::uint64_t, Entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_perAddress;
    std::uint64_t m_nextId = 1;
};
