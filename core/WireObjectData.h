#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <variant>
#include <vector>

struct WireObjectData;

// A field value as it came off the wire, before it is set on a transfer object.
using WireFieldValue =
    std::variant<std::monostate, bool, double, QString, std::vector<WireObjectData>>;

// An object form {"type":..,"fields":{..}} decoded but not yet bound to its class.
struct WireObjectData {
    QByteArray type;
    std::vector<std::pair<QByteArray, WireFieldValue>> fields;
};
