/*
 * Counts open connections in total and per address, under one mutex. admit() hands out a move-only
 * Slot whose destruction releases its entry. attach() links the live connection so shutdownAll()
 * can reach it. release() drops any per-address count that reaches zero.
 */
#include "ConnectionTable.h"

#include <utility>
#include <vector>

ConnectionTable::Slot::Slot(ConnectionTable *table, std::uint64_t id, std::string address)
    : m_table(table)
    , m_id(id)
    , m_address(std::move(address)) {}

// Taking the table pointer leaves the moved-from slot null, so only one destructor releases the
// id.
ConnectionTable::Slot::Slot(Slot &&other) noexcept
    : m_table(std::exchange(other.m_table, nullptr))
    , m_id(other.m_id)
    , m_address(std::move(other.m_address)) {}

ConnectionTable::Slot::~Slot() {
    if (m_table)
        m_table->release(m_id);
}

void ConnectionTable::Slot::attach(const std::weak_ptr<HttpConnection> &connection) {
    std::lock_guard lock(m_table->m_mutex);
    // The slot's entry stays in the map until the slot's destructor runs, so this updates that
    // entry.
    m_table->m_entries[m_id].connection = connection;
}

ConnectionTable::ConnectionTable(std::size_t maxConnections, std::size_t maxPerAddress)
    : m_maxConnections(maxConnections)
    , m_maxPerAddress(maxPerAddress) {}

std::optional<ConnectionTable::Slot> ConnectionTable::admit(const std::string &address,
                                                            Refusal *why) {
    std::lock_guard lock(m_mutex);
    // Both limits are checked before any count changes, so a refusal leaves the table as it was.
    if (m_entries.size() >= m_maxConnections) {
        *why = Refusal::TooMany;
        return std::nullopt;
    }
    const auto known = m_perAddress.find(address);
    // An address seen for the first time has no count and passes. With maxPerAddress 2, a third
    // connection from one address is refused until one of the first two is released.
    if (known != m_perAddress.end() && known->second >= m_maxPerAddress) {
        *why = Refusal::TooManyFromAddress;
        return std::nullopt;
    }
    ++m_perAddress[address];
    const std::uint64_t id = m_nextId++;
    m_entries.emplace(id, Entry{address, {}});
    return Slot(this, id, address);
}

void ConnectionTable::release(std::uint64_t id) {
    std::lock_guard lock(m_mutex);
    const auto entry = m_entries.find(id);
    // An unknown id is ignored, so a second release of the same id does nothing.
    if (entry == m_entries.end())
        return;
    const auto fromAddress = m_perAddress.find(entry->second.address);
    if (fromAddress != m_perAddress.end() && --fromAddress->second == 0)
        m_perAddress.erase(fromAddress);
    m_entries.erase(entry);
}

void ConnectionTable::shutdownAll() {
    std::vector<std::shared_ptr<HttpConnection>> open;
    {
        std::lock_guard lock(m_mutex);
        open.reserve(m_entries.size());
        for (const auto &[id, entry] : m_entries) {
            // Connections already destroyed are skipped, and the strong references keep the rest
            // alive until shutdown() has been called on them.
            if (auto connection = entry.connection.lock())
                open.push_back(std::move(connection));
        }
    }
    // Outside the lock: a connection that ends here releases its slot.
    for (const auto &connection : open)
        connection->shutdown();
}

std::size_t ConnectionTable::count() const {
    std::lock_guard lock(m_mutex);
    return m_entries.size();
}
