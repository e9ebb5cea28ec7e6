#pragma once

#include <QByteArray>
#include <QStringView>

#include <optional>

// Decodes a picture sent as hexadecimal text, two digits per byte: "4142" is the bytes
// 0x41 0x42. A last single digit is a byte of its own ("ABC" gives 0xAB 0x0C). Any other
// character than a hexadecimal digit makes the whole text unreadable: no value.
std::optional<QByteArray> HexCoz(QStringView text);
