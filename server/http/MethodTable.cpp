/*
 * Holds the published entries and an index from each lower-cased name to the entry's position, so
 * that a lookup ignores letter case.
 */
#include "MethodTable.h"

#include <stdexcept>

MethodTable::MethodTable(QList<MethodEntry> entries)
    : m_entries(std::move(entries)) {
    for (int i = 0; i < m_entries.size(); ++i) {
        const QString key = m_entries.at(i).name.toLower();
        // Names differing only in letter case collide here and stop construction.
        if (m_index.contains(key))
            throw std::logic_error("method declared twice: " + m_entries.at(i).name.toStdString());
        m_index.insert(key, i);
    }
}

const MethodEntry *MethodTable::find(const QString &name) const {
    const auto it = m_index.constFind(name.toLower());
    return it == m_index.constEnd() ? nullptr : &m_entries.at(*it);
}
