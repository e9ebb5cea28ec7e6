#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>
#include <string>

class Transport;

// What the remote layer needs of one HTTP answer.
struct HttpAnswer {
    int status = 0;
    QByteArray body;
    QByteArray pragma; // carries the session id
};

// Stand-in for the platform's connection component: a driver configured by a parameter
// list. open makes the TCP connection (and with CommunicationProtocol "https" the TLS
// handshake) that the calls then reuse; close drops it. A connection belongs to one
// thread; another thread works on its own CloneConnection.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    QString ConnectionName = QStringLiteral("DataSnapCONNECTION");
    QString DriverName = QStringLiteral("DataSnap");
    bool LoginPrompt = false;
    // DriverUnit, CommunicationProtocol, Port, HostName, DatasnapContext, Filters.
    QMap<QString, QString> Params;

    QString hostName() const;
    void setHostName(const QString &host);
    int port() const;
    void setPort(int port);
    // CommunicationProtocol "https" instead of "tcp/ip": TLS, the certificate verified.
    bool tls() const;
    void setTls(bool on);
    // PEM file of the certificate authorities to trust instead of the system's.
    QString certificateFile() const { return m_certificateFile; }
    void setCertificateFile(const QString &file) { m_certificateFile = file; }
    QString address() const;      // "host:port", the key of the server's session
    std::string restPath() const; // "/" + DatasnapContext + "rest/"

    void open(); // throws ConnectionError with the transport's text
    void close();
    bool isOpen() const { return m_transport != nullptr; }
    // Same driver and parameters, closed, with a socket and a life of its own.
    std::unique_ptr<Connection> CloneConnection() const;

    // One POST on the open connection; throws ConnectionError when the transport fails.
    HttpAnswer post(const std::string &path, const QByteArray &body, const QByteArray &session);

private:
    QString m_certificateFile;
    std::unique_ptr<Transport> m_transport;
};
