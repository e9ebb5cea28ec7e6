#include "Connection.h"

#include "ConnectionError.h"
#include "HttpTransport.h"

namespace {

const QString hostNameKey = QStringLiteral("HostName");
const QString portKey = QStringLiteral("Port");

QMap<QString, QString> defaultParams() {
    return {
        {QStringLiteral("DriverUnit"), QStringLiteral("Data.DBXDataSnap")},
        {QStringLiteral("CommunicationProtocol"), QStringLiteral("tcp/ip")},
        {portKey, QStringLiteral("9090")},
        {hostNameKey, QString()},
        {QStringLiteral("DatasnapContext"), QStringLiteral("datasnap/")},
        {QStringLiteral("Filters"), QStringLiteral("{}")},
    };
}

} // namespace

Connection::Connection()
    : Params(defaultParams()) {}

Connection::~Connection() = default;

QString Connection::hostName() const {
    return Params.value(hostNameKey);
}

void Connection::setHostName(const QString &host) {
    Params.insert(hostNameKey, host);
}

int Connection::port() const {
    return Params.value(portKey).toInt();
}

void Connection::setPort(int port) {
    Params.insert(portKey, QString::number(port));
}

QString Connection::address() const {
    return hostName() + QLatin1Char(':') + QString::number(port());
}

std::string Connection::restPath() const {
    return '/' + Params.value(QStringLiteral("DatasnapContext")).toStdString() + "rest/";
}

void Connection::open() {
    if (isOpen())
        return;
    auto transport = std::make_unique<HttpTransport>(hostName().toStdString(), port());
    if (!transport->connectNow())
        throw ConnectionError(transport->connectError());
    m_transport = std::move(transport);
}

void Connection::close() {
    m_transport.reset();
}

std::unique_ptr<Connection> Connection::CloneConnection() const {
    auto clone = std::make_unique<Connection>();
    clone->ConnectionName = ConnectionName;
    clone->DriverName = DriverName;
    clone->LoginPrompt = LoginPrompt;
    clone->Params = Params;
    return clone;
}

HttpAnswer Connection::post(const std::string &path, const QByteArray &body,
                            const QByteArray &session) {
    if (!isOpen())
        throw ConnectionError(QStringLiteral("Connection is closed"));
    httplib::Headers headers{
        {"Accept", "application/json"},
        {"If-Modified-Since", "Mon, 1 Oct 1990 05:00:00 GMT"},
    };
    if (!session.isEmpty())
        headers.emplace("Pragma", "dssession=" + session.toStdString());
    const httplib::Result result = m_transport->Post(
        path, headers, body.constData(), size_t(body.size()), "text/plain;charset=UTF-8");
    if (!result)
        throw ConnectionError(result.error() == httplib::Error::Connection
                                  ? m_transport->connectError()
                                  : QString::fromStdString(httplib::to_string(result.error())));
    return {result->status, QByteArray::fromStdString(result->body),
            QByteArray::fromStdString(result->get_header_value("Pragma"))};
}
