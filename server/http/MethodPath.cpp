/*
 * Splits a request target under the server class's path into a method name and its percent-decoded
 * inputs, and lists the method names an HTTP verb may reach with that name.
 */
#include "MethodPath.h"

#include <QUrl>

namespace {
const QByteArray prefix = "/datasnap/rest/TServerMethods1/";

QString decoded(const QByteArray &segment) {
    return QUrl::fromPercentEncoding(segment);
}
} // namespace

std::optional<MethodPath> MethodPath::parse(const QByteArray &target) {
    const qsizetype query = target.indexOf('?');
    // The query is dropped before matching, so a target ending in /Echo?x=1 gives the name Echo
    // and no inputs.
    QByteArray path = query < 0 ? target : target.left(query);
    if (!path.startsWith(prefix))
        return std::nullopt;
    path = path.mid(prefix.size());
    // Only one trailing slash is removed, so .../Echo/a/ gives the single input a rather than a
    // followed by an empty one.
    if (path.endsWith('/'))
        path.chop(1);
    // Split before decoding, so that an encoded slash stays inside its segment.
    const QList<QByteArray> segments = path.split('/');
    MethodPath result;
    result.name = decoded(segments.first());
    // The size check keeps a lone quote from counting as both ends; a name such as "Echo" in
    // quotes becomes Echo, marked quoted.
    if (result.name.size() >= 2 && result.name.startsWith(u'"') && result.name.endsWith(u'"')) {
        result.name = result.name.mid(1, result.name.size() - 2);
        result.quoted = true;
    }
    // Covers a target that ends at the prefix and a name that was only a pair of quotes.
    if (result.name.isEmpty())
        return std::nullopt;
    for (qsizetype i = 1; i < segments.size(); ++i)
        result.inputs.append(decoded(segments.at(i)));
    return result;
}

QStringList MethodPath::candidateNames(const QByteArray &verb) const {
    if (quoted || verb == "GET")
        return {name};
    const char *verbPrefix = verb == "POST"     ? "update"
                             : verb == "PUT"    ? "accept"
                             : verb == "DELETE" ? "cancel"
                                                : nullptr;
    if (!verbPrefix)
        return {name};
    // Example: a POST naming Cart tries updateCart first and then Cart; an unknown verb reaches
    // only Cart.
    return {QLatin1String(verbPrefix) + name, name};
}
