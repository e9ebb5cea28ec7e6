// Mail and password-change requests against the real server: what the windows send is
// stored for sending with the account card of this computer's user; a computer that is not
// the session's is refused.
#include "IstemciTestOrtami.h"
#include "SayfaOrtami.h"
#include "TestSunucusu.h"

#include <BaglantiKontrol.h>
#include <MachineIdentity.h>
#include <Tkullanicikayit.h>
#include <Tmailform.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test logs in afresh in init as BAYI from BAYI's computer, opens one request window, and
// compares what it sends with the rows in MAIL_ISTEK and the dealer's CARI card, which are read
// straight from the server's database.
class IsteklerE2eTest : public QObject {
    Q_OBJECT

    IstemciTestOrtami istemci;
    TestSunucusu m_sunucu;
    // Built in init and dropped in cleanup, so every test starts from a new login session.
    std::unique_ptr<SayfaOrtami> ortam;

    // The stored request as column → value; empty when there is none.
    QVariantMap SonIstek() {
        // The first row under descending SIRANO is taken as the newest one. mailGider also checks
        // that the count rose by one, so this is the row the send just stored.
        return m_sunucu.kayit(u"SELECT * FROM MAIL_ISTEK ORDER BY SIRANO DESC"_s);
    }
    int IstekSayisi() { return m_sunucu.sayi(u"SELECT COUNT(*) FROM MAIL_ISTEK"_s); }
    QVariantMap Cari(int carino) {
        return m_sunucu.kayit(u"SELECT * FROM CARI WHERE CARINO = ?"_s, {carino});
    }
    // Texts of the message boxes the client environment recorded. Tests compare the whole list, so
    // an extra box fails them too.
    QStringList Mesajlar() const { return istemci.kutular->shownTexts(); }

private Q_SLOTS:
    void initTestCase() {
        // The tests need a raw computer ID from this machine. Without one, every test in the case
        // is skipped.
        if (IstemciTestOrtami::hamBilgisayarId().isEmpty())
            QSKIP("this machine has no computer ID to stand for a registered one");
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // Any wait the connection check asks for returns at once, so retries do not slow the run.
        setBaglantiBeklemesi([](std::chrono::milliseconds) {});
        if (!m_sunucu.baslat())
            return;
    }

    void init() {
        istemci.sifirla();
        // The computer ID is set before logging in, so the session belongs to BAYI's machine.
        // baskaBilgisayardanMailGitmez changes it only after this login.
        istemci.bilgisayarOl(TestSunucusu::bilgisayarId(u"BAYI"_s));
        ortam = std::make_unique<SayfaOrtami>(m_sunucu.port());
        QVERIFY(ortam->GirisYap(BilgisayarIdAl(), QStringLiteral("BAYI")));
    }

    void cleanup() { ortam.reset(); }

    void mailGider() {
        const int once = IstekSayisi();
        // The form gets the session's connection and account information. The account fields of
        // the request come from these, not from anything typed.
        const auto form = Tmailform::Ac(nullptr, ortam->bagc, ortam->sbilgi);
        form->show();
        form->baslik->setText(u"Fren balatası fiyatı"_s);
        form->konu->setPlainText(u"Merhaba, \"acil\" dönüş\nrica ederim, 2 adet\n"_s);
        form->Button2->click();
        // The send does not block. Button2 becoming enabled again is taken as the sign that the
        // send has ended.
        QTRY_VERIFY(form->Button2->isEnabled());
        QCOMPARE(Mesajlar(), QStringList{u"Mail Gönderildi !"_s});
        QCOMPARE(IstekSayisi(), once + 1);

        const QVariantMap istek = SonIstek();
        const QVariantMap cari = Cari(ortam->sbilgi.CARINO);
        // TUR 1 marks a mail. sifreIstegi expects 2 for a password request.
        QCOMPARE(istek.value(u"TUR"_s).toInt(), 1);
        QCOMPARE(istek.value(u"BILGISAYARID"_s).toString(), BilgisayarIdAl());
        QCOMPARE(istek.value(u"CARINO"_s).toInt(), ortam->sbilgi.CARINO);
        QCOMPARE(istek.value(u"BASLIK"_s).toString(), u"Fren balatası fiyatı"_s);
        // The lines come back whole from their comma-text form.
        QCOMPARE(istek.value(u"KONU"_s).toString(),
                 u"Merhaba, \"acil\" dönüş\r\nrica ederim, 2 adet"_s);
        // Most account fields are stored under the same column name as in CARI. Only CARIADI lands
        // in FIRMAADI, hence the mapping below.
        for (const char16_t *alan :
             {u"CARIADI", u"ADRES1", u"ADRES2", u"ILCE", u"VERGIDAIRESI", u"VERGINO", u"YETKILI"}) {
            const QString sutun =
                QStringView(alan) == u"CARIADI" ? u"FIRMAADI"_s : QString::fromUtf16(alan);
            QCOMPARE(istek.value(sutun).toString(),
                     cari.value(QString::fromUtf16(alan)).toString());
        }
        // IL and TEL1 are stored under other names, SEHIR and TELEFON.
        QCOMPARE(istek.value(u"SEHIR"_s).toString(), cari.value(u"IL"_s).toString());
        QCOMPARE(istek.value(u"TELEFON"_s).toString(), cari.value(u"TEL1"_s).toString());
        QCOMPARE(istek.value(u"KULLANICIADI"_s).toString(), u"BAYI"_s);
        QCOMPARE(istek.value(u"SIFRE"_s).toString(), QString()); // a mail needs no password
        QCOMPARE(istek.value(u"MAIL"_s).toString(), u"bayi@bayi.example"_s);
        QCOMPARE(istek.value(u"KARGOAMBAR"_s).toString(), QString());
    }

    // Another computer than the session's: the server refuses, nothing is stored.
    void baskaBilgisayardanMailGitmez() {
        // The machine is switched after login, so the session still belongs to BAYI's computer
        // while the client now reports DEPO's ID.
        istemci.bilgisayarOl(TestSunucusu::bilgisayarId(u"DEPO"_s));
        const int once = IstekSayisi();
        const auto form = Tmailform::Ac(nullptr, ortam->bagc, ortam->sbilgi);
        form->baslik->setText(u"Konu"_s);
        form->konu->setPlainText(u"metin"_s);
        form->Button2->click();
        QTRY_VERIFY(form->Button2->isEnabled());
        QCOMPARE(Mesajlar(), QStringList{u"Mail Göndermede Hata\r\nLütfen Tekrar Deneyin !"_s});
        QCOMPARE(IstekSayisi(), once);
    }

    void sifreIstegi() {
        // The form fills itself from the session and the account card when it opens. The checks
        // below compare it with the CARI row read just after.
        const auto form = Tkullanicikayit::Ac(nullptr, ortam->bagc, ortam->sbilgi);
        const QVariantMap cari = Cari(ortam->sbilgi.CARINO);
        QCOMPARE(form->firmaadi->text(), ortam->sbilgi.CariAdi);
        QCOMPARE(form->kullaniciadi->text(), u"BAYI"_s);
        QCOMPARE(form->adres1->text(), cari.value(u"ADRES1"_s).toString());
        QCOMPARE(form->ilce->text(), cari.value(u"ILCE"_s).toString());
        QCOMPARE(form->sehir->text(), cari.value(u"IL"_s).toString());
        QCOMPARE(form->telefon->text(), cari.value(u"TEL1"_s).toString());
        QCOMPARE(form->vn->text(), cari.value(u"VERGINO"_s).toString());
        // Guards against both sides being empty, which would let the ADRES1 comparison pass
        // without proving the fill.
        QVERIFY(!form->adres1->text().isEmpty());
        form->yetkili->setText(u"ALİ ÖZKAN"_s);
        form->sifre->setText(u"yeni-Şifre 42"_s);
        form->mail->setText(u"ali@ozkan.example"_s);
        form->kargoambar->setText(u"ARAS KARGO"_s);
        // No wait follows here, unlike with the mail form. The message box is checked as soon as
        // click returns.
        form->Button2->click();
        QCOMPARE(Mesajlar(), QStringList{u"İsteğiniz Gönderildi!"_s});

        const QVariantMap istek = SonIstek();
        QCOMPARE(istek.value(u"TUR"_s).toInt(), 2);
        QCOMPARE(istek.value(u"BASLIK"_s).toString(), u"Şifre Değiştirme İsteği"_s);
        QCOMPARE(istek.value(u"FIRMAADI"_s).toString(), ortam->sbilgi.CariAdi);
        QCOMPARE(istek.value(u"ADRES1"_s).toString(), cari.value(u"ADRES1"_s).toString());
        QCOMPARE(istek.value(u"YETKILI"_s).toString(), u"ALİ ÖZKAN"_s);
        QCOMPARE(istek.value(u"KULLANICIADI"_s).toString(), u"BAYI"_s);
        // The typed password is not stored as typed. Only the Argon2id hash form, known by its
        // prefix, is accepted.
        QVERIFY(istek.value(u"SIFRE"_s).toString().startsWith(u"$argon2id$"_s));
        QCOMPARE(istek.value(u"MAIL"_s).toString(), u"ali@ozkan.example"_s);
        QCOMPARE(istek.value(u"KARGOAMBAR"_s).toString(), u"ARAS KARGO"_s);
    }
};

QTEST_MAIN(IsteklerE2eTest)
#include "tst_istekler.moc"
