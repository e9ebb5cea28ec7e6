#pragma once

#include "Dispatcher.h"
#include "MethodTable.h"
#include "TServerMethods1.h"
#include "TestOrnekleri.h"
#include "TestVeritabani.h"
#include "VeritabaniOturumlari.h"
#include "WireClient.h"

#include <memory>

// The method handlers on a demo database (seed 7, 300 items, the users of CagriTablosu
// registered), called through the dispatcher in the test's own process, without a socket.
//
// In a Qt Test:  MetotOrtami m_ortam;  void initTestCase() { if (!m_ortam.kur()) return; }
// kur() reports its own failure, or the skip of a PostgreSQL run without a cluster.
class MetotOrtami : public WireEnd {
public:
    MetotOrtami();
    ~MetotOrtami() override;

    bool kur();
    // Serves the same database with other server settings from the next call on; sessions
    // stay, as they do across a restart.
    void ayarla(const TServerMethods1::Ayarlar &ayarlar);

    WireAnswer send(const QByteArray &verb, const QByteArray &target, const QByteArray &body,
                    const QString &session) override;

    QSqlDatabase db() { return m_vt->veritabani().baglanti(); }
    const MethodTable &tablo() const { return *m_tablo; }
    // The caller's address that the requests come from.
    QByteArray istemciAdresi = "127.0.0.1";
    const TestOrnekleri &ornekler() const { return m_ornekler; }

private:
    std::unique_ptr<TestVeritabani> m_vt;
    std::unique_ptr<TServerMethods1> m_metotlar;
    std::unique_ptr<MethodTable> m_tablo;
    std::unique_ptr<VeritabaniOturumlari> m_oturumlar;
    std::unique_ptr<Dispatcher> m_dagitici;
    TestOrnekleri m_ornekler;
};
