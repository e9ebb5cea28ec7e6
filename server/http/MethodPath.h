#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The method part of a request target: /datasnap/rest/TServerMethods1/<name>/<inputs>/...
struct MethodPath {
    QString name;        // as named in the path, quotes removed
    bool quoted = false; // "Name": called as it is, whatever the verb
    QStringList inputs;  // path segments after the name, each percent-decoded

    // nullopt when the target is not a method path of the server class.
    static std::optional<MethodPath> parse(const QByteArray &target);

    // The names the verb may call, first match wins: a quoted name or a GET calls the name
    // itself; other verbs first try the platform's prefix (update, accept, cancel) on an
    // unquoted name, then the name itself.
    QStringList candidateNames(const QByteArray &verb) const;
};
