/*
 * Reads who and what this machine is: host name, effective user, a local IPv4 address, and, from a
 * sysfs-style tree, the first adapter's hardware address and the first physical disk's serial.
 * BilgisayarIdAl joins the last two into one key, preferring the disk serial, and passes it
 * through an alias group of the settings file. The roots come from MachineSources, so tests can
 * point the reads at a fake tree. Folders are walked in name order, which makes the choice of
 * adapter and disk repeatable.
 */
#include "MachineIdentity.h"

#include "UserPaths.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSysInfo>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace {

const QString zeroAddress = QStringLiteral("00-00-00-00-00-00");

// A kernel or udev value file without its line end; blanks inside and around stay.
QString readValue(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString value = QString::fromUtf8(file.readAll());
    // Only line ends and NUL characters are chopped; other whitespace stays for the callers to
    // trim.
    while (value.endsWith(u'\n') || value.endsWith(u'\r') || value.endsWith(QChar(u'\0')))
        value.chop(1);
    return value;
}

QStringList entriesByName(const QString &folder) {
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// "52:54:00:ab:cd:ef" as "52-54-00-AB-CD-EF"; empty unless it is six bytes.
QString adapterAddress(const QString &kernelForm) {
    // Each of the six parts must be exactly two hexadecimal digits, so "52:54:0:ab:cd:ef" is
    // rejected although "0" parses.
    const QStringList bytes = kernelForm.trimmed().split(u':');
    if (bytes.size() != 6)
        return QString();
    for (const QString &byte : bytes) {
        bool ok = false;
        byte.toUInt(&ok, 16);
        if (!ok || byte.size() != 2)
            return QString();
    }
    return bytes.join(u'-').toUpper();
}

bool isPhysicalDisk(const QString &device) {
    // An entry without a device subfolder does not count, nor does one whose removable flag reads
    // 1; a missing flag file counts as a fixed disk.
    return QFileInfo::exists(device + QStringLiteral("/device"))
           && readValue(device + QStringLiteral("/removable")).trimmed() != u'1';
}

QString udevSerial(const QString &device, const QString &udevRoot) {
    // The dev file holds the device's major:minor number, which names the disk's entry under the
    // udev data folder; the short serial sits on the line with the ID_SERIAL_SHORT key.
    const QString number = readValue(device + QStringLiteral("/dev")).trimmed();
    if (number.isEmpty())
        return QString();
    const QString data = readValue(udevRoot + QStringLiteral("/data/b") + number);
    const QString key = QStringLiteral("E:ID_SERIAL_SHORT=");
    for (const QString &line : data.split(u'\n')) {
        if (line.startsWith(key))
            return line.mid(key.size());
    }
    return QString();
}

QString diskSerial(const QString &device, const QString &udevRoot) {
    // All four sources are read, then tried in this order; the first with a non-blank trimmed
    // value is returned untrimmed.
    const QString candidates[] = {
        readValue(device + QStringLiteral("/device/serial")),
        readValue(device + QStringLiteral("/serial")),
        udevSerial(device, udevRoot),
        readValue(device + QStringLiteral("/device/wwid")),
    };
    for (const QString &serial : candidates) {
        if (!serial.trimmed().isEmpty())
            return serial;
    }
    return QString();
}

// Two disks may share one registration: the alias table maps a disk serial to the ID
// under which the server knows the other machine.
QString withAlias(const QString &id, const QString &settingsFile) {
    if (id.isEmpty())
        return id;
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("BilgisayarIdTakma"));
    // An ID that is not a key of the group comes back unchanged; an empty ID has already returned
    // without opening the settings file.
    return settings.childKeys().contains(id) ? settings.value(id).toString() : id;
}

} // namespace

QString BilgisayarAdiAl() {
    return QSysInfo::machineHostName();
}

QString KullaniciAdiAl() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // When sysconf gives no limit it returns -1 or 0, and a 16384-byte buffer is used instead.
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    // A failed look-up, or no password entry for the effective user, gives an empty name.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return QString();
    return QString::fromLocal8Bit(found->pw_name);
}

QString YerelIpAl() {
    QString address = QStringLiteral("127.0.0.1");
    ifaddrs *interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return address;
    // The first usable interface in getifaddrs order wins; the break still reaches freeifaddrs
    // below.
    for (const ifaddrs *i = interfaces; i; i = i->ifa_next) {
        const bool usable = i->ifa_addr && i->ifa_addr->sa_family == AF_INET
                            && (i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK);
        if (!usable)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto *ipv4 = reinterpret_cast<const sockaddr_in *>(i->ifa_addr);
        if (inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text)) {
            address = QString::fromLatin1(text);
            break;
        }
    }
    freeifaddrs(interfaces);
    return address;
}

QString MacAdresiAl(const MachineSources &sources) {
    const QString net = sources.sysRoot + QStringLiteral("/class/net/");
    QString result;
    for (const QString &adapter : entriesByName(net)) {
        // An all-zero address is kept as a fallback while the loop looks on for a nonzero one;
        // invalid addresses are skipped.
        if (adapter == QLatin1String("lo"))
            continue;
        const QString address =
            adapterAddress(readValue(net + adapter + QStringLiteral("/address")));
        if (address.isEmpty())
            continue;
        result = address;
        if (result != zeroAddress)
            break;
    }
    return result;
}

QString DiskSeriNoAl(const MachineSources &sources) {
    const QString block = sources.sysRoot + QStringLiteral("/block/");
    for (const QString &name : entriesByName(block)) {
        // Only the first physical disk is asked; when its serial is empty the result is empty and
        // no later disk is tried.
        if (isPhysicalDisk(block + name))
            return diskSerial(block + name, sources.udevRoot).toUpper();
    }
    return QString();
}

QString BilgisayarIdAl(const MachineSources &sources) {
    try {
        QString id = DiskSeriNoAl(sources).trimmed();
        if (id.isEmpty())
            id = MacAdresiAl(sources).trimmed();
        // Blanks are removed only after the choice, so a serial "AB 12" becomes "AB12" before the
        // alias look-up.
        id.remove(u' ');
        const QString settingsFile =
            sources.settingsFile.isEmpty() ? IstemciAyarDosyasi() : sources.settingsFile;
        return withAlias(id, settingsFile);
    } catch (...) {
        return QString();
    }
}
