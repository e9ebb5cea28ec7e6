/*
 * Writes one object in the form objectFromWire binds: its type name, a running id, then every
 * field of T::fields() in table order, each written according to its member's type, with list
 * members recursing for each element.
 */
#pragma once

// Template part of WireWriter: the object form {"type":..,"id":..,"fields":{..}}.

#include "TAcilisEkran.h"

template <class T> void WireWriter::writeObject(const T &object) {
    m_values += "{\"type\":\"";
    m_values += T::TypeName;
    m_values += "\",\"id\":";
    // Ids come from one counter per writer and advance for nested objects too: a first object
    // holding two children gets id 1, its children 2 and 3, and the next object 4.
    m_values += QByteArray::number(m_nextObjectId++);
    m_values += ",\"fields\":{";
    bool first = true;
    for (const auto &field : T::fields()) {
        if (!first)
            m_values += ',';
        first = false;
        m_values += '"';
        m_values += field.wireName;
        m_values += "\":";
        std::visit(
            [&](auto member) {
                using V = std::remove_cvref_t<decltype(object.*member)>;
                const V &v = object.*member;
                if constexpr (std::is_same_v<V, QString>)
                    appendString(m_values, v);
                else if constexpr (std::is_same_v<V, bool>)
                    m_values += v ? "true" : "false";
                else if constexpr (std::is_same_v<V, int>)
                    m_values += QByteArray::number(v);
                else if constexpr (std::is_same_v<V, double>)
                    writeNumber(v);
                else {
                    m_values += '[';
                    for (qsizetype i = 0; i < v.size(); ++i) {
                        if (i)
                            m_values += ',';
                        writeObject(v.at(i));
                    }
                    m_values += ']';
                }
            },
            field.member);
    }
    m_values += "}}";
}
