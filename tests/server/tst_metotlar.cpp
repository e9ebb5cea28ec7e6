#include "BilgisayarKaydi.h"
#include "CagriTablosu.h"
#include "DemoVeri.h"
#include "Dispatcher.h"
#include "SemaGocu.h"
#include "TServerMethods1.h"
#include "TestOrnekleri.h"
#include "TestSunucusu.h"
#include "TestVeritabani.h"
#include "WireClient.h"

#include <QTest>

namespace {

// The dispatcher in this process, without a socket.
class DispatcherEnd : public WireEnd {
public:
    explicit DispatcherEnd(const Dispatcher &dispatcher)
        : m_dispatcher(dispatcher) {}

    WireAnswer send(const QByteArray &verb, const QByteArray &target, const QByteArray &body,
                    const QString &session) override {
        const QByteArray pragma =
            session.isEmpty() ? QByteArray() : "dssession=" + session.toLatin1();
        const WireResponse r = m_dispatcher.handle({verb, target, body, pragma});
        return {r.status, r.body, r.pragma, "application/json"};
    }

private:
    const Dispatcher &m_dispatcher;
};

} // namespace

// The method handlers on a demo database, called through the dispatcher: the same tables of
// calls that tst_e2e_cagri sends to the server binary.
class TestMetotlar : public QObject {
    Q_OBJECT

    std::unique_ptr<TestVeritabani> m_vt;
    std::unique_ptr<TServerMethods1> m_metotlar;
    std::unique_ptr<MethodTable> m_tablo;
    std::unique_ptr<SessionRegistry> m_oturumlar;
    std::unique_ptr<Dispatcher> m_dagitici;
    std::unique_ptr<DispatcherEnd> m_uc;
    TestOrnekleri m_ornekler;

private Q_SLOTS:
    void initTestCase() {
        if (const QString eksik = TestVeritabani::eksik(); !eksik.isEmpty())
            QSKIP(qPrintable(eksik));
        m_vt = std::make_unique<TestVeritabani>();
        Veritabani &vt = m_vt->veritabani();
        SemaGocu::uygula(vt);
        DemoVeri::olustur(vt, {7, 300});
        for (const QString &kullanici : CagriTablosu::kullanicilar())
            BilgisayarKaydi::kaydet(vt, kullanici, TestSunucusu::bilgisayarId(kullanici));
        m_metotlar = std::make_unique<TServerMethods1>(vt, TServerMethods1::Ayarlar{});
        m_tablo = std::make_unique<MethodTable>(m_metotlar->tablo());
        m_oturumlar = std::make_unique<SessionRegistry>(12 * 3600 * 1000);
        m_dagitici = std::make_unique<Dispatcher>(*m_tablo, *m_oturumlar);
        m_uc = std::make_unique<DispatcherEnd>(*m_dagitici);
        m_ornekler = TestOrnekleri::bul(vt.baglanti());
        QVERIFY2(m_ornekler.eksik().isEmpty(), qPrintable(m_ornekler.eksik()));
    }

    void cagri_data() { CagriTablosu::cagrilar(); }
    void cagri() { CagriTablosu::calistir(*m_uc, m_ornekler, m_vt->veritabani().baglanti()); }

    void yetki_data() { CagriTablosu::yetkiler(); }
    void yetki() { CagriTablosu::calistir(*m_uc, m_ornekler, m_vt->veritabani().baglanti()); }
};

QTEST_MAIN(TestMetotlar)
#include "tst_metotlar.moc"
