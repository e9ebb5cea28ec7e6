#include "BayiBaglantisi.h"

#include "ConnectionError.h"
#include "ServerMethodCommand.h"

#include <QElapsedTimer>

BayiBaglantisi::BayiBaglantisi(const QString &sunucu, int port, CagriOlcumleri &olcumler)
    : m_olcumler(olcumler) {
    m_baglanti.setHostName(sunucu);
    m_baglanti.setPort(port);
}

WireReader BayiBaglantisi::cagir(const QString &metot, const WireWriter &girdiler) {
    QElapsedTimer sure;
    sure.start();
    HttpAnswer cevap;
    try {
        m_baglanti.open();
        cevap = m_baglanti.post(ServerMethodCommand::pathOf(m_baglanti, metot),
                                girdiler.requestBody(), m_oturum);
    } catch (const ConnectionError &e) {
        m_baglanti.close();
        m_olcumler.basarisiz(metot, QStringLiteral("connection: ") + e.message());
        throw CagriHatasi(e.message(), false);
    }
    if (const QByteArray oturum = ServerMethodCommand::sessionIdOf(cevap.pragma); !oturum.isEmpty())
        m_oturum = oturum;
    if (const auto hata = ServerMethodCommand::faultOf(cevap)) {
        m_olcumler.basarisiz(metot,
                             QStringLiteral("HTTP %1 %2").arg(cevap.status).arg(hata->message));
        throw CagriHatasi(hata->message, hata->sessionExpired);
    }
    const double ms = double(sure.nsecsElapsed()) / 1e6;
    try {
        WireReader sonuc = WireReader::fromResultBody(cevap.body);
        m_olcumler.basarili(metot, ms);
        return sonuc;
    } catch (const std::exception &e) {
        m_olcumler.basarisiz(metot,
                             QStringLiteral("unreadable answer: ") + QString::fromUtf8(e.what()));
        throw CagriHatasi(QString::fromUtf8(e.what()), false);
    }
}
