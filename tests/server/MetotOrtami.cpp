/*
 * Runs the server's method handlers in the test's own process on a database seeded for the test.
 * kur() must succeed before anything else is used: it skips when TestVeritabani reports the run
 * has no database, then migrates the schema, seeds the demo data, registers a computer for each
 * CagriTablosu user, creates the sessions, builds the handlers through ayarla and looks up the
 * sample numbers, failing when any is missing. send() hands each request to the dispatcher instead
 * of a socket and returns its answer in the form SocketEnd gives.
 */
#include "MetotOrtami.h"

#include "BilgisayarKaydi.h"
#include "CagriTablosu.h"
#include "DemoVeri.h"
#include "SemaGocu.h"
#include "TestSunucusu.h"

#include <QTest>

MetotOrtami::MetotOrtami() = default;
MetotOrtami::~MetotOrtami() = default;

bool MetotOrtami::kur() {
    if (const QString eksik = TestVeritabani::eksik(); !eksik.isEmpty()) {
        QTest::qSkip(qPrintable(eksik), __FILE__, __LINE__);
        return false;
    }
    m_vt = std::make_unique<TestVeritabani>();
    Veritabani &vt = m_vt->veritabani();
    SemaGocu::uygula(vt);
    DemoVeri::olustur(vt, {7, 300});
    for (const QString &kullanici : CagriTablosu::kullanicilar())
        BilgisayarKaydi::kaydet(vt, kullanici, TestSunucusu::bilgisayarId(kullanici));
    // The sessions are made once here and not in ayarla, so a later ayarla swaps the handlers
    // while logged-in sessions stay valid.
    m_oturumlar = std::make_unique<VeritabaniOturumlari>(vt, VeritabaniOturumlari::Sureler{});
    ayarla({});
    m_ornekler = TestOrnekleri::bul(vt.baglanti());
    if (!m_ornekler.eksik().isEmpty()) {
        QTest::qFail(qPrintable(m_ornekler.eksik()), __FILE__, __LINE__);
        return false;
    }
    return true;
}

void MetotOrtami::ayarla(const TServerMethods1::Ayarlar &ayarlar) {
    // The dispatcher was built on the current table and sessions, so it is released first, before
    // the table and handlers under it are replaced.
    m_dagitici.reset();
    m_metotlar = std::make_unique<TServerMethods1>(m_vt->veritabani(), ayarlar);
    m_tablo = std::make_unique<MethodTable>(m_metotlar->tablo());
    m_dagitici = std::make_unique<Dispatcher>(*m_tablo, *m_oturumlar);
}

WireAnswer MetotOrtami::send(const QByteArray &verb, const QByteArray &target,
                             const QByteArray &body, const QString &session) {
    const QByteArray pragma = session.isEmpty() ? QByteArray() : "dssession=" + session.toLatin1();
    const WireResponse r = m_dagitici->handle({verb, target, body, pragma, istemciAdresi});
    return {r.status, r.body, r.pragma, "application/json"};
}
