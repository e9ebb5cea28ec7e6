#pragma once

#include <QList>
#include <QString>

#include <optional>

// A small standard INI file: "[section]" lines and "key=value" lines, UTF-8, keys and section
// names compared without regard to case. Written by hand because QSettings escapes non-ASCII
// keys ("hat%U0131rla"), which other INI readers cannot read back.
class IniFile {
public:
    // No file when it is missing, unreadable, too large or not INI text.
    static std::optional<IniFile> load(const QString &path);

    QString readString(const QString &section, const QString &key,
                       const QString &fallback = {}) const;
    // "1"/"0" as written here; "true"/"false" accepted; anything else gives the fallback.
    bool readBool(const QString &section, const QString &key, bool fallback) const;
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeBool(const QString &section, const QString &key, bool value);

    // Replaces the file atomically, readable and writable by its owner only.
    bool save(const QString &path, QString *error = nullptr) const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
    };

    static std::optional<IniFile> parse(const QString &text);
    const Entry *find(const QString &section, const QString &key) const;
    Section &sectionNamed(const QString &name);

    QList<Section> sections;
};
