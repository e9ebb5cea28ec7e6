#include "SayfaOrtami.h"

#include <BuyukHarfDogrulayici.h>
#include <IstemciAyarlari.h>
#include <SekmeSayfasi.h>
#include <SessionStore.h>
#include <SunucuCagir.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

SayfaOrtami::SayfaOrtami(int port)
    : baglam(sbilgi, bagc) {
    sbilgi.ADI = QStringLiteral("BAYI");
    sbilgi.CariAdi = QString::fromUtf8("ÖZKAN OTO");
    sbilgi.MusteriTipi = 0;
    bagc.setHostName(QStringLiteral("127.0.0.1"));
    bagc.setPort(port);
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
    gifstokara = new QLabel(&pencere);
    gifsepet = new QLabel(&pencere);
    for (QLabel *animasyon : {gifstokara, gifsepet})
        animasyon->hide();
    cubuk->addWidget(araedit);
    cubuk->addWidget(SpeedButton2);
    cubuk->addWidget(SpeedButton1);
    cubuk->addWidget(gifstokara);
    cubuk->addWidget(gifsepet);
    duzen->addLayout(cubuk);

    baglam.araedit = araedit;
    baglam.SpeedButton1 = SpeedButton1;
    baglam.SpeedButton2 = SpeedButton2;
    baglam.animasyonlar.insert(QStringLiteral("gifstokara"), gifstokara);
    baglam.animasyonlar.insert(QStringLiteral("gifsepet"), gifsepet);
}

SayfaOrtami::~SayfaOrtami() {
    // What the pages started in the background comes back before they go, so that nothing of
    // one test (a connection's message box, a late answer) reaches into the next.
    IslerBitsin([this] {
        return std::none_of(baglam.sayfalar.cbegin(), baglam.sayfalar.cend(),
                            [](const SekmeSayfasi *s) { return s->Yukleniyor(); });
    });
    // The pages go before the context they hold on to.
    qDeleteAll(baglam.sayfalar);
    baglam.sayfalar.clear();
}

bool SayfaOrtami::GirisYap(const QString &bilgisayarId) {
    SessionStore::shared().setComputerId(bilgisayarId);
    std::optional<TSonucBilgisi> kayit;
    if (!SunucuCagir(bagc, 0,
                     [&](TServerMethods1Client &vekil) { kayit = vekil.BuyukGetir(bilgisayarId); }))
        return false;
    if (!kayit || !kayit->Varmi)
        return false;
    sbilgi.Kopyala(*kayit);
    return true;
}

void SayfaOrtami::Yerlestir(SekmeSayfasi *sayfa) {
    baglam.sayfalar.append(sayfa);
    pencere.layout()->addWidget(sayfa);
}

bool SayfaOrtami::IslerBitsin(const std::function<bool()> &bitti, int ms) {
    return QTest::qWaitFor(bitti, ms);
}

void SayfaOrtami::AcilincaCalistir(std::function<bool(QWidget *)> adim) {
    auto *zamanlayici = new QTimer(qApp);
    zamanlayici->setInterval(10);
    QObject::connect(zamanlayici, &QTimer::timeout, zamanlayici, [zamanlayici, adim] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && adim(modal))
            zamanlayici->deleteLater();
    });
    zamanlayici->start();
}
