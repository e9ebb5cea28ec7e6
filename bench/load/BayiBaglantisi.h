#pragma once

#include "CagriOlcumleri.h"

#include <WireReader.h>
#include <WireWriter.h>

#include <QString>

#include <memory>
#include <stdexcept>

namespace httplib {
class Client;
}

// A call that did not bring a result: the server's error form, a balancer's refusal or a
// lost connection. `oturumBitti` when the server said the session had ended.
class CagriHatasi : public std::runtime_error {
public:
    CagriHatasi(const QString &metin, bool oturumBitti)
        : std::runtime_error(metin.toStdString())
        , m_oturumBitti(oturumBitti) {}
    bool oturumBitti() const { return m_oturumBitti; }

private:
    bool m_oturumBitti;
};

// One simulated dealer's line to the server: one kept HTTP connection (opened again after a
// failure) from a loopback address of its own, as dealers come from addresses of their own
// and the server counts logins per address; the session this dealer got at its login; the
// client's own reading of paths, session ids and error answers. Every call is timed.
class BayiBaglantisi {
public:
    // `kaynak`: the local address the connection comes from (127.x.y.z).
    BayiBaglantisi(const QString &sunucu, int port, const QString &kaynak,
                   CagriOlcumleri &olcumler);
    ~BayiBaglantisi();

    // The answer's values; throws CagriHatasi for anything but a result.
    WireReader cagir(const QString &metot, const WireWriter &girdiler);
    const QByteArray &oturum() const { return m_oturum; }
    void oturumuKoy(const QByteArray &oturum) { m_oturum = oturum; }
    void oturumuUnut() { m_oturum.clear(); }

private:
    std::unique_ptr<httplib::Client> m_http;
    QByteArray m_oturum;
    CagriOlcumleri &m_olcumler;
};
