/*
 * Turns decoded object data into a transfer class T, driven by T::TypeName and the member-pointer
 * table of T::fields(). Each wire field is matched by name against that table, and the visitor
 * picks a conversion from the member's type at compile time. List members recurse into
 * objectFromWire for their element class, so nested objects are checked the same way.
 */
#pragma once

// Template part of WireReader: binding object data to a transfer class.

#include "TAcilisEkran.h"

#include <cmath>
#include <limits>

namespace wiredetail {
// Marked noreturn so each type check below can fall through to its std::get or dereference without
// an else; the throw is what keeps those from running on a value of the wrong form.
[[noreturn]] void fieldError(const char *type, const QByteArray &field, const char *expected);
}

template <class T> T objectFromWire(const WireObjectData &data) {
    if (data.type != T::TypeName)
        throw WireError(QStringLiteral("expected an object of type %1, got \"%2\"")
                            .arg(QLatin1String(T::TypeName), QString::fromUtf8(data.type)));
    T object;
    // A wire field named twice is set twice, the later value winning; a name absent from
    // T::fields() matches nothing and is skipped.
    for (const auto &alan : data.fields) {
        // Named references, not a structured binding: the lambda below captures them.
        const auto &name = alan.first;
        const auto &value = alan.second;
        for (const auto &field : T::fields()) {
            if (name != field.wireName)
                continue;
            std::visit(
                [&](auto member) {
                    using V = std::remove_cvref_t<decltype(object.*member)>;
                    V &target = object.*member;
                    if (std::holds_alternative<std::monostate>(value))
                        return; // null leaves the default
                    if constexpr (std::is_same_v<V, QString>) {
                        if (!std::holds_alternative<QString>(value))
                            wiredetail::fieldError(T::TypeName, name, "a string");
                        target = std::get<QString>(value);
                    } else if constexpr (std::is_same_v<V, bool>) {
                        if (!std::holds_alternative<bool>(value))
                            wiredetail::fieldError(T::TypeName, name, "true or false");
                        target = std::get<bool>(value);
                    } else if constexpr (std::is_same_v<V, int>) {
                        // Numbers arrive only as double, so a 32-bit member takes one that is
                        // whole and in range: 5.0 sets 5, while 5.5 or 3e9 fails the check.
                        const double *n = std::get_if<double>(&value);
                        if (!n || *n != std::trunc(*n) || *n < std::numeric_limits<int>::min()
                            || *n > std::numeric_limits<int>::max())
                            wiredetail::fieldError(T::TypeName, name, "a 32-bit integer");
                        target = int(*n);
                    } else if constexpr (std::is_same_v<V, double>) {
                        if (!std::holds_alternative<double>(value))
                            wiredetail::fieldError(T::TypeName, name, "a number");
                        target = std::get<double>(value);
                    } else {
                        using E = typename V::value_type;
                        const auto *list = std::get_if<std::vector<WireObjectData>>(&value);
                        if (!list)
                            wiredetail::fieldError(T::TypeName, name, "an array of objects");
                        // The list replaces whatever the default object held rather than adding to
                        // it.
                        target.clear();
                        for (const WireObjectData &element : *list)
                            target.append(objectFromWire<E>(element));
                    }
                },
                field.member);
            // Only the first descriptor with this wire name is set.
            break;
        }
    }
    return object;
}
