#pragma once

#include <QString>

// Where the machine's identity is read from: the kernel's device tree, the device
// manager's database and the client settings file (for the computer ID alias table).
// Tests point them at a fake tree.
struct MachineSources {
    QString sysRoot = QStringLiteral("/sys");
    QString udevRoot = QStringLiteral("/run/udev");
    QString settingsFile; // empty: IstemciAyarDosyasi()
};
