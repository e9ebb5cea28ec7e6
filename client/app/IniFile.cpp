/*
 * Reads, edits and writes small INI files held as ordered lists of sections and entries. load
 * checks size, NUL bytes and UTF-8 before parse builds the lists. Readers look up through find;
 * writers add or replace through sectionNamed; save writes everything back in the same order.
 * Because sectionNamed merges names without regard to case, "[Genel]" and "[GENEL]" become one
 * section.
 */
#include "IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {
// A remember-me file is a few lines; anything far larger is not ours.
constexpr qint64 largestFile = 64 * 1024;

bool sameName(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

std::optional<IniFile> IniFile::load(const QString &path) {
    QFile file(path);
    // A file that cannot be opened or is larger than 64 KiB gives no result at all.
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestFile)
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A NUL byte marks binary content, so such a file is refused.
    if (bytes.contains('\0'))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    // Invalid UTF-8 refuses the whole file rather than reading it with replaced characters.
    if (decoder.hasError())
        return std::nullopt;
    return parse(text);
}

std::optional<IniFile> IniFile::parse(const QString &text) {
    IniFile ini;
    Section *current = nullptr;
    // Lines split on '\n' only; trimmed() then removes the '\r' of CRLF lines.
    const auto lines = text.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))
            || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // A repeated header returns the existing section, so its later entries join the
            // earlier ones.
            current = &ini.sectionNamed(line.mid(1, line.size() - 2).trimmed());
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A key line before any header, one without '=' (index -1) or one with an empty key such
        // as "=x" (index 0) makes the whole text unreadable.
        if (!current || equals <= 0)
            return std::nullopt;
        // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c". Duplicate keys are all
        // kept; find returns the first.
        current->entries.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
    }
    return ini;
}

const IniFile::Entry *IniFile::find(const QString &section, const QString &key) const {
    for (const Section &s : sections) {
        if (!sameName(s.name, section))
            continue;
        for (const Entry &e : s.entries) {
            if (sameName(e.key, key))
                return &e;
        }
    }
    return nullptr;
}

IniFile::Section &IniFile::sectionNamed(const QString &name) {
    for (Section &s : sections) {
        if (sameName(s.name, name))
            return s;
    }
    sections.append({name, {}});
    return sections.last();
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &fallback) const {
    const Entry *e = find(section, key);
    return e ? e->value : fallback;
}

bool IniFile::readBool(const QString &section, const QString &key, bool fallback) const {
    // A missing key reads as an empty string, which is neither a number nor a word here, so it
    // gives the fallback. "2" gives true, "0" false, "TRUE" true after lowering, "yes" the
    // fallback.
    const QString value = readString(section, key).toLower();
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (isNumber)
        return number != 0;
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    return fallback;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value) {
    Section &s = sectionNamed(section);
    for (Entry &e : s.entries) {
        // The first matching key takes the new value and keeps its stored spelling.
        if (sameName(e.key, key)) {
            e.value = value;
            return;
        }
    }
    // A new key goes to the end of its section; a new section, made by sectionNamed, to the end of
    // the file.
    s.entries.append({key, value});
}

void IniFile::writeBool(const QString &section, const QString &key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::save(const QString &path, QString *error) const {
    QString text;
    for (const Section &s : sections) {
        text += QLatin1Char('[') + s.name + QLatin1String("]\n");
        for (const Entry &e : s.entries)
            text += e.key + QLatin1Char('=') + e.value + QLatin1Char('\n');
    }
    QSaveFile file(path);
    // The chain stops at the first failure; without commit the temporary file is discarded and the
    // old file stays as it was.
    const bool saved = file.open(QIODevice::WriteOnly)
                       && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                       && file.write(text.toUtf8()) >= 0 && file.commit();
    // The error text is written only on failure.
    if (!saved && error)
        *error = file.errorString();
    return saved;
}
