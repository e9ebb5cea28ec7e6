/*
 * Builds a window like the main one for page tests. It points the connection and client settings
 * at the test server, and creates a search box, two tool buttons and seven hidden animation
 * labels. These are shared with the pages through the context. Pages are registered with
 * Yerlestir, and the destructor waits for their background work before deleting them.
 */
#include "SayfaOrtami.h"

#include "PencereAdimi.h"

#include <BuyukHarfDogrulayici.h>
#include <IstemciAyarlari.h>
#include <SekmeSayfasi.h>
#include <SessionStore.h>
#include <SunucuCagir.h>

#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

SayfaOrtami::SayfaOrtami(int port)
    : baglam(sbilgi, bagc) {
    sbilgi.ADI = QStringLiteral("BAYI");
    sbilgi.CariAdi = QString::fromUtf8("ÖZKAN OTO");
    sbilgi.MusteriTipi = 0;
    bagc.setHostName(QStringLiteral("127.0.0.1"));
    bagc.setPort(port);
    // The client settings are read as if from a command line with --sunucu, so code that reads
    // them reaches the same server as bagc.
    IstemciAyarlari::Kullan(IstemciAyarlari::Oku(
        QString(), {QStringLiteral("test"), QStringLiteral("--sunucu=127.0.0.1:%1").arg(port)}));

    pencere.resize(1280, 800);
    auto *duzen = new QVBoxLayout(&pencere);
    auto *cubuk = new QHBoxLayout;
    araedit = new QLineEdit(&pencere);
    araedit->setObjectName(QStringLiteral("araedit"));
    araedit->setValidator(new BuyukHarfDogrulayici(araedit));
    SpeedButton2 = new QToolButton(&pencere);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton1 = new QToolButton(&pencere);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    cubuk->addWidget(araedit);
    cubuk->addWidget(SpeedButton2);
    cubuk->addWidget(SpeedButton1);
    // Each label is registered by object name in the context. Pages find their animation by that
    // name, and Animasyon below looks it up the same way.
    for (const char *ad : {"gifstokara", "gifyeniler", "gifkampanyali", "gifduyuru", "gifoncekiler",
                           "gifsepet", "gifekstre"}) {
        auto *animasyon = new QLabel(&pencere);
        animasyon->setObjectName(QLatin1String(ad));
        animasyon->hide();
        cubuk->addWidget(animasyon);
        baglam.animasyonlar.insert(animasyon->objectName(), animasyon);
    }
    duzen->addLayout(cubuk);
    gifstokara = Animasyon("gifstokara");
    gifsepet = Animasyon("gifsepet");

    baglam.araedit = araedit;
    baglam.SpeedButton1 = SpeedButton1;
    baglam.SpeedButton2 = SpeedButton2;
}

// Returns null for a name that was never registered.
QLabel *SayfaOrtami::Animasyon(const char *ad) const {
    return baglam.animasyonlar.value(QLatin1String(ad));
}

SayfaOrtami::~SayfaOrtami() {
    // What the pages started in the background comes back before they go, so that nothing of
    // one test (a connection's message box, a late answer) reaches into the next.
    IslerBitsin([this] {
        // Every registered page must have stopped loading. If the wait times out, the destructor
        // goes on anyway.
        return std::none_of(baglam.sayfalar.cbegin(), baglam.sayfalar.cend(),
                            [](const SekmeSayfasi *s) { return s->Yukleniyor(); });
    });
    // Steps still waiting for a window are dropped here, so they cannot act on a window in the
    // next test.
    ModalAdimlariIptal();
    // The pages go before the context they hold on to.
    qDeleteAll(baglam.sayfalar);
    baglam.sayfalar.clear();
}

bool SayfaOrtami::GirisYap(const QString &bilgisayarId, const QString &kullanici,
                           const QString &sifre) {
    std::optional<TSonucBilgisi> kayit;
    // The login is tried only when BuyukGetir reports the machine as known (Varmi). It fails when
    // the call fails, when no record comes back, or when the record's AKTIF is not 1.
    if (!SunucuCagir(bagc, 0, [&](TServerMethods1Client &vekil) {
            if (vekil.BuyukGetir(bilgisayarId).value_or(TSonucBilgisi()).Varmi)
                kayit = vekil.GirisYap(bilgisayarId, kullanici, sifre);
        }))
        return false;
    if (!kayit || kayit->AKTIF != 1)
        return false;
    // Only on success are the credentials stored in the shared session and the record copied into
    // sbilgi; otherwise both are left as they were.
    SessionStore::shared().setCredentials({bilgisayarId, kullanici, sifre});
    sbilgi.Kopyala(*kayit);
    return true;
}

// The page is both listed for the destructor's wait and delete and placed in the window's layout.
void SayfaOrtami::Yerlestir(SekmeSayfasi *sayfa) {
    baglam.sayfalar.append(sayfa);
    pencere.layout()->addWidget(sayfa);
}

bool SayfaOrtami::IslerBitsin(const std::function<bool()> &bitti, int ms) {
    // qWaitFor keeps processing events while it polls, so the pages' replies can arrive during the
    // wait.
    return QTest::qWaitFor(bitti, ms);
}
