#pragma once

#include "CagriOlcumleri.h"
#include "Connection.h"

#include <WireReader.h>
#include <WireWriter.h>

#include <QString>

#include <stdexcept>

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

// One simulated dealer's line to the server: the desktop client's own transport, one kept
// connection (opened again after a failure) and the session this dealer got at its login,
// so that dealers do not share sessions as one client's windows do. Every call is timed.
class BayiBaglantisi {
public:
    BayiBaglantisi(const QString &sunucu, int port, CagriOlcumleri &olcumler);

    // The answer's values; throws CagriHatasi for anything but a result.
    WireReader cagir(const QString &metot, const WireWriter &girdiler);
    void oturumuUnut() { m_oturum.clear(); }

private:
    Connection m_baglanti;
    QByteArray m_oturum;
    CagriOlcumleri &m_olcumler;
};
