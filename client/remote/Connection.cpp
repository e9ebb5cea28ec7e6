/*
 * Keeps a connection's settings as string parameters and, once opened, an HTTP or HTTPS transport
 * built from them; post sends requests over that transport. open does nothing when the connection
 * is already open, and it stores the transport only after it has connected; close drops it. A
 * clone copies the settings but not the transport, so each clone has to be opened on its own.
 */
#include "Connection.h"

#include "ConnectionError.h"
#include "HttpTransport.h"
#include "HttpsTransport.h"

namespace {

const QString hostNameKey = QStringLiteral("HostName");
const QString portKey = QStringLiteral("Port");
const QString protocolKey = QStringLiteral("CommunicationProtocol");
const QString tlsProtocol = QStringLiteral("https");

// Defaults: plain tcp/ip on port 9090 with no host. The context "datasnap/" makes restPath give
// "/datasnap/rest/".
QMap<QString, QString> defaultParams() {
    return {
        {QStringLiteral("DriverUnit"), QStringLiteral("Data.DBXDataSnap")},
        {protocolKey, QStringLiteral("tcp/ip")},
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
    // A missing or non-numeric Port gives 0 through toInt.
    return Params.value(portKey).toInt();
}

void Connection::setPort(int port) {
    Params.insert(portKey, QString::number(port));
}

bool Connection::tls() const {
    // Only the exact value "https" counts as TLS; any other protocol string means plain HTTP.
    return Params.value(protocolKey) == tlsProtocol;
}

void Connection::setTls(bool on) {
    Params.insert(protocolKey, on ? tlsProtocol : QStringLiteral("tcp/ip"));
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
    std::unique_ptr<Transport> transport;
    if (tls())
        transport =
            std::make_unique<HttpsTransport>(hostName().toStdString(), port(), m_certificateFile);
    else
        transport = std::make_unique<HttpTransport>(hostName().toStdString(), port());
    // On failure the new transport is discarded without touching m_transport, and the transport's
    // error text goes into ConnectionError.
    if (!transport->connectNow())
        throw ConnectionError(transport->connectError());
    m_transport = std::move(transport);
}

void Connection::close() {
    m_transport.reset();
}

// The settings and the certificate file are copied, and the clone starts without a transport.
std::unique_ptr<Connection> Connection::CloneConnection() const {
    auto clone = std::make_unique<Connection>();
    clone->ConnectionName = ConnectionName;
    clone->DriverName = DriverName;
    clone->LoginPrompt = LoginPrompt;
    clone->Params = Params;
    clone->m_certificateFile = m_certificateFile;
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
    const httplib::Result result = m_transport->http().Post(
        path, headers, body.constData(), size_t(body.size()), "text/plain;charset=UTF-8");
    // Only a failure with no response throws; an HTTP error status comes back in the answer.
    if (!result)
        throw ConnectionError(m_transport->failure(result.error()));
    return {result->status, QByteArray::fromStdString(result->body),
            QByteArray::fromStdString(result->get_header_value("Pragma"))};
}
