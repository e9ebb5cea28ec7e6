#include "WireClient.h"

#include "TestSunucusu.h"
#include "WireReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <httplib.h>

namespace {

// The explicit size keeps any zero bytes inside the data.
std::string text(const QByteArray &bytes) {
    return std::string(bytes.constData(), size_t(bytes.size()));
}

} // namespace

QByteArray jsonString(const QString &value) {
    // The value is written as a one-element JSON array and the brackets are cut off, leaving the
    // quoted, escaped string: a"b becomes "a\"b".
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

QJsonValue WireAnswer::result() const {
    return QJsonDocument::fromJson(body).object().value(QStringLiteral("result"));
}

DataTable WireAnswer::table(int i) const {
    return WireReader::fromResultBody(body).table(i);
}

QString WireAnswer::error() const {
    const QJsonObject o = QJsonDocument::fromJson(body).object();
    // An "error" key wins over "SessionExpired"; with neither key the text is empty.
    return o.contains(QStringLiteral("error"))
               ? o.value(QStringLiteral("error")).toString()
               : o.value(QStringLiteral("SessionExpired")).toString();
}

SocketEnd::SocketEnd(const QString &host, quint16 port)
    : m_http(std::make_unique<httplib::Client>(host.toStdString(), port)) {
    // Keep-alive reuses one connection across calls; an answer may take up to 60 seconds.
    m_http->set_keep_alive(true);
    m_http->set_tcp_nodelay(true);
    m_http->set_read_timeout(60, 0);
}

SocketEnd::~SocketEnd() = default;

WireAnswer SocketEnd::send(const QByteArray &verb, const QByteArray &target, const QByteArray &body,
                           const QString &session) {
    httplib::Request request;
    request.method = text(verb);
    request.path = text(target);
    request.body = text(body);
    request.set_header("Content-Type", "text/plain;charset=UTF-8");
    request.set_header("Accept", "application/json");
    // These headers go on every request, whatever the verb or target.
    request.set_header("If-Modified-Since", "Mon, 1 Oct 1990 05:00:00 GMT");
    if (!session.isEmpty())
        request.set_header("Pragma", text("dssession=" + session.toLatin1()));
    httplib::Response response;
    httplib::Error error = httplib::Error::Success;
    WireAnswer answer;
    // On a transport failure the answer stays default, with status 0 and an empty body.
    if (!m_http->send(request, response, error))
        return answer;
    answer.status = response.status;
    answer.body = QByteArray::fromStdString(response.body);
    answer.pragma = QByteArray::fromStdString(response.get_header_value("Pragma"));
    answer.contentType = QByteArray::fromStdString(response.get_header_value("Content-Type"));
    return answer;
}

WireAnswer WireClient::call(const QString &method, const QByteArray &body) {
    const QByteArray path =
        "/datasnap/rest/TServerMethods1/" + QUrl::toPercentEncoding(u'"' + method + u'"') + '/';
    return send("POST", path, body);
}

WireAnswer WireClient::send(const QByteArray &verb, const QByteArray &target,
                            const QByteArray &body) {
    WireAnswer answer = m_end.send(verb, target, body, session);
    for (QByteArray item : answer.pragma.split(',')) {
        item = item.trimmed();
        if (item.startsWith("dssession="))
            session = QString::fromLatin1(item.mid(10));
    }
    return answer;
}

bool WireClient::login(const QString &kullanici) {
    const QString computerId = TestSunucusu::bilgisayarId(kullanici);
    const WireAnswer answer =
        call(QStringLiteral("GirisYap"), "{\"_parameters\":[" + jsonString(computerId) + ','
                                             + jsonString(kullanici) + ",\"1234\"]}");
    record = answer.resultAt(0).toObject();
    // Both are needed: status 200 and a non-empty first result object. A body without a result
    // array gives an empty record.
    return answer.status == 200 && !record.isEmpty();
}
