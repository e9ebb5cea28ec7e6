// An order beyond the customer's credit limit against a server that refuses such orders: the
// basket and the confirmation show the excess, the server turns the order down and the dealer
// is told why, with the basket and the orders as they were; within the limit it goes through.
#include "GercekSunucuDuzenegi.h"

#include <DataGrid.h>
#include <KrediSatiri.h>
#include <RadioGroup.h>
#include <SepetSayfasi.h>
#include <TONAYSIP.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

TestSunucusu::Ayarlar limitiAsaniReddeden() {
    TestSunucusu::Ayarlar a;
    a.sunucuSecenekleri = {QStringLiteral("--over-limit"), QStringLiteral("refuse")};
    return a;
}

} // namespace

class KrediLimitiE2eTest : public QObject, private GercekSunucuDuzenegi {
    Q_OBJECT

    SepetSayfasi *sepet = nullptr;

public:
    KrediLimitiE2eTest()
        : GercekSunucuDuzenegi(limitiAsaniReddeden()) {}

private:
    void SepetiGoster() {
        sepet->Goster();
        QVERIFY(SayfaOrtami::IslerBitsin(
            [this] { return ortam->gifsepet->isHidden() && sepet->cxGrid2->isEnabled(); }));
    }

    int Siparisler(int carino) {
        return m_sunucu.sayi(QStringLiteral("SELECT COUNT(*) FROM SIPARIS WHERE CARINO = ?"),
                             {carino});
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }
    void cleanup() { Kaldir(); }

    void siparis_data() {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("asiyor");
        QTest::addColumn<QString>("mesaj");
        // One lira cannot carry the demo dealer's balance and open orders.
        QTest::newRow("limiti asan") << qint64(100) << true
                                     << QString::fromUtf8("Siparişiniz kredi limitinizi aşıyor. "
                                                          "Lütfen firmamızla görüşün.");
        QTest::newRow("limite sigan") << qint64(100'000'000'000'000) << false
                                      << QString::fromUtf8("Siparişiniz Gönderildi !");
    }
    void siparis() {
        QFETCH(qint64, limit);
        QFETCH(bool, asiyor);
        QFETCH(QString, mesaj);
        QVERIFY(OrtamKur(QStringLiteral("BAYI")));
        sepet = ortam->Ekle<SepetSayfasi>();
        ortam->pencere.show();
        const int carino = ortam->sbilgi.CARINO;
        QVERIFY(m_sunucu.yaz(QStringLiteral("UPDATE CARI SET RISKLIMITI = ? WHERE CARINO = ?"),
                             {limit, carino}));
        SepetiGoster();
        const int satirlar = sepet->Sepet().rowCount();
        QVERIFY(satirlar > 0);   // the demo basket
        sepet->Button4->click(); // "Hepsini Seç"
        QVERIFY(sepet->lblkredi->isVisibleTo(sepet));
        QCOMPARE(sepet->lblkredi->Asiyor(), asiyor);
        const int siparisler = Siparisler(carino);
        const QString sepetteki = sepet->lblkredi->text();

        QString onaydaki;
        Acilinca<TONAYSIP>([&](TONAYSIP &d) {
            onaydaki = d.lblkredi->text();
            d.boxkargo->setItemIndex(0);
            d.boxkargoClick();
            d.kargocombo->setCurrentIndex(1);
            d.kargocomboChange();
            d.Button1->click(); // "Evet"
        });
        sepet->Button1->click(); // "Gönder"
        QCOMPARE(onaydaki, sepetteki);
        QCOMPARE(kutular->shown().back().text, mesaj);
        QCOMPARE(Siparisler(carino), siparisler + (asiyor ? 0 : 1));
        QCOMPARE(sepet->Sepet().rowCount(), asiyor ? satirlar : 0);
    }
};

QTEST_MAIN(KrediLimitiE2eTest)
#include "tst_kredilimiti.moc"
