#pragma once

#include "MethodEntry.h"

#include <QHash>
#include <QList>

// The published methods, found by name the way the platform finds server methods:
// without regard to letter case.
class MethodTable {
public:
    explicit MethodTable(QList<MethodEntry> entries);

    const MethodEntry *find(const QString &name) const; // nullptr when unknown
    const QList<MethodEntry> &entries() const { return m_entries; }

private:
    QList<MethodEntry> m_entries;
    QHash<QString, int> m_index; // lower-case name → entry
};
