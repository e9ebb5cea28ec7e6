#pragma once

#include <QString>

// The user's documents folder, created when it does not exist yet.
QString BelgelerKlasoru();

// The client's own folder under the user's data folder, created when missing.
QString AyarKlasoru();

// The client settings file beside the remember-me file: server address and the computer ID
// alias table.
QString IstemciAyarDosyasi();

// Full path of an installed Chrome or Chromium, looked for in the usual places (system
// packages, snap, flatpak, then the user's own flatpak); empty when there is none. `root` is
// put in front of every place looked at.
QString ChromeYolu(const QString &root = QString());
