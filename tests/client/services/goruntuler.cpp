// Not a test: the mail and password-change windows over the real server's demo data, in the
// firm's look, grabbed into PNG files for a look by eye.
//     QT_QPA_PLATFORM=offscreen GORUNTU_KLASORU=folder services_goruntuleri
// The default folder is the temporary one.
#include "EkranGoruntusu.h"
#include "SayfaOrtami.h"
#include "TestSunucusu.h"

#include <MachineIdentity.h>
#include <ScriptedMessageBoxes.h>
#include <StilUygula.h>
#include <Tkullanicikayit.h>
#include <Tmailform.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

void kaydet(QWidget &w, const char *ad) {
    QTest::qWait(100);
    GoruntuKaydet(w, QStringLiteral("istek-") + QLatin1String(ad));
}

} // namespace

class IstekGoruntuleri : public QObject {
    Q_OBJECT

    // This computer stands for the dealer, as the windows ask by this computer's ID.
    TestSunucusu m_sunucu{[] {
        TestSunucusu::Ayarlar a;
        a.buBilgisayarKullanicisi = QStringLiteral("BAYI");
        return a;
    }()};
    ScriptedMessageBoxes kutular;
    std::unique_ptr<SayfaOrtami> ortam;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(StilUygula(*qApp));
        QVERIFY(m_sunucu.baslat());
        ortam = std::make_unique<SayfaOrtami>(m_sunucu.port());
        QVERIFY(ortam->GirisYap(BilgisayarIdAl(), QStringLiteral("BAYI")));
    }

    void mail() {
        const auto form = Tmailform::Ac(nullptr, ortam->bagc, ortam->sbilgi);
        form->show();
        form->baslik->setText(QString::fromUtf8("Fren balatası fiyatı"));
        form->konu->setPlainText(
            QString::fromUtf8("Merhaba,\n\nFREN BALATASI ÖN (TKN-7445364) için 20 adetlik\n"
                              "fiyat rica ederim.\n\nİyi çalışmalar"));
        kaydet(*form, "mail");
    }

    void sifreIstegi() {
        const auto form = Tkullanicikayit::Ac(nullptr, ortam->bagc, ortam->sbilgi);
        form->show();
        form->yetkili->setText(QString::fromUtf8("ALİ ÖZKAN"));
        form->mail->setText(QStringLiteral("ali@ozkan.example"));
        kaydet(*form, "sifre");
    }
};

QTEST_MAIN(IstekGoruntuleri)
#include "goruntuler.moc"
