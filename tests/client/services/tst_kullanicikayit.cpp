// "Şifre Değiştirme İsteği" against a scripted server: the prefill from the session and the
// account card, the required fields in order, what is sent, and the failures.
#include "HesapTablolari.h"
#include "RefusedPort.h"
#include "ScriptedServer.h"
#include "SunucuDuzenegi.h"

#include <MachineIdentity.h>
#include <ServerError.h>
#include <TMobilCariBilgisi.h>
#include <Tkullanicikayit.h>
#include <WireWriter.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace HesapTablolari;
using namespace Qt::StringLiterals;

namespace {

// The account card the scripted server returns. Its name differs from the session's "ÖZKAN OTO",
// so the tests can see which one a field shows.
TMobilCariBilgisi Kart() {
    TMobilCariBilgisi k;
    k.CARIADI = u"ÖZKAN OTOMOTİV LTD."_s; // the window keeps the session's name
    k.ADRES1 = u"SANAYİ SİTESİ 4. BLOK"_s;
    k.ADRES2 = u"NO: 12"_s;
    k.ILCE = u"ÇANKAYA"_s;
    k.SEHIR = u"ANKARA"_s;
    k.TEL1 = u"0312 000 00 00"_s;
    k.FAX1 = u"0312 000 00 02"_s;
    k.VERGIDAIRESI = u"ÇANKAYA"_s;
    k.VERGINO = u"1234567890"_s;
    k.YETKILI = u"ALİ ÖZKAN"_s;
    k.MAIL = u"bayi@bayi.example"_s;
    // Its contact, mail and password are set, yet doldurulur expects those fields empty, so the
    // form doesn't copy these into them.
    k.SIFRE = u"1234"_s;
    return k;
}

// A 200 reply whose body carries the card.
ScriptedServer::Reply KartCevabi() {
    return {200, WireWriter().add(Kart()).resultBody()};
}

// The form's fields in tab order. doldurulur reads them in this order, and sekmeSirasi expects
// them in this order, followed by the buttons.
const char *const alanAdlari[] = {"firmaadi",     "adres1", "adres2", "ilce",      "sehir",
                                  "telefon",      "fax",    "vd",     "vn",        "yetkili",
                                  "kullaniciadi", "sifre",  "mail",   "kargoambar"};

} // namespace

// The SunucuDuzenegi base supplies the connection, the scripted server, the message-box script and
// their helpers: Hazirla runs once, Kur before each test, and Kaldir after it.
class KullaniciKayitTest : public QObject, private SunucuDuzenegi {
    Q_OBJECT

    TSonucBilgisi sbilgi;
    std::unique_ptr<Tkullanicikayit> form;

    QLineEdit *alan(const char *ad) const {
        return form->findChild<QLineEdit *>(QLatin1String(ad));
    }
    void Ac() {
        form = Tkullanicikayit::Ac(nullptr, bagc, sbilgi);
        form->show();
        // Waiting for the window to be exposed lets the focus checks in gerekliAlanlar see real
        // focus changes.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // Every field filled: the prefill and the four the user types.
    void Doldur() {
        form->yetkili->setText(u"ALİ ÖZKAN"_s);
        form->sifre->setText(u"yeni sifre"_s);
        form->mail->setText(u"ali@ozkan.example"_s);
        form->kargoambar->setText(u"ARAS"_s);
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }

    void init() {
        Kur();
        sbilgi.ADI = u"BAYI"_s;
        sbilgi.CariAdi = u"ÖZKAN OTO"_s;
        // The card reply is scripted before each test; a test that wants another reply scripts it
        // again before Ac.
        sunucu->script("MobilCariBilgisiGetir", {KartCevabi()});
    }

    void cleanup() {
        // The form is destroyed before the fixture it was opened against is taken down.
        form.reset();
        Kaldir();
    }

    void doldurulur() {
        Ac();
        const QString id = BilgisayarIdAl();
        QCOMPARE(form->windowTitle(), u"Şifre Değiştirme İsteği"_s);
        QCOMPARE(form->durum, Tkullanicikayit::TIstek::teski);
        QCOMPARE(form->_idsi, id);
        QCOMPARE(form->lblid->text(), u"Bilgisayar ID: "_s + id);
        // The card is asked for exactly once, with 0 and this computer's ID.
        QCOMPARE(Cagrilar(*sunucu, "MobilCariBilgisiGetir"),
                 (QList<QJsonArray>{QJsonArray{0, id}}));
        QStringList degerler;
        for (const char *ad : alanAdlari)
            degerler << alan(ad)->text();
        // The company name and the user name come from the session, the address, phones and tax
        // details from the card, and the rest stay empty for the user.
        QCOMPARE(degerler,
                 (QStringList{u"ÖZKAN OTO"_s, u"SANAYİ SİTESİ 4. BLOK"_s, u"NO: 12"_s, u"ÇANKAYA"_s,
                              u"ANKARA"_s, u"0312 000 00 00"_s, u"0312 000 00 02"_s, u"ÇANKAYA"_s,
                              u"1234567890"_s, u""_s, u"BAYI"_s, u""_s, u""_s, u""_s}));
        QCOMPARE(form->sifre->echoMode(), QLineEdit::Normal);
        QVERIFY(kutular->shown().isEmpty());
        // Loading the card leaves the connection closed.
        QVERIFY(!bagc.isOpen());
    }

    // The fields in tab order, the buttons last.
    void sekmeSirasi() {
        Ac();
        QStringList sira;
        QWidget *w = form->firmaadi;
        do {
            sira << w->objectName();
            w = w->nextInFocusChain();
        } while (w != form->firmaadi && sira.size() < 30);
        QStringList beklenen;
        for (const char *ad : alanAdlari)
            beklenen << QLatin1String(ad);
        beklenen << u"Button2"_s << u"Button1"_s;
        // Only the first entries are compared, so widgets after Button1 in the chain don't matter.
        QCOMPARE(sira.mid(0, beklenen.size()), beklenen);
    }

    void baglantiYoksaBos() {
        bagc.setPort(refusedPort());
        Ac();
        QCOMPARE(kutular->shown().size(), 12); // the check's tries and its final message
        QCOMPARE(Mesajlar().last(), u"Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"_s);
        // Without a card, the session's values are still filled in and the card's fields stay
        // empty.
        QCOMPARE(form->firmaadi->text(), u"ÖZKAN OTO"_s);
        QCOMPARE(form->kullaniciadi->text(), u"BAYI"_s);
        for (QLineEdit *bos : {form->adres1, form->ilce, form->telefon, form->vn})
            QVERIFY(bos->text().isEmpty());
    }

    // A refusal of the server is shown; the window still opens with the session's details.
    void sunucuReddederse() {
        sunucu->script("MobilCariBilgisiGetir", {ScriptedServer::error(403, "yetkisiz")});
        Ac();
        QCOMPARE(kutular->shown().size(), 1);
        QCOMPARE(kutular->shown().front().kind, MessageBoxRequest::Kind::Error);
        QCOMPARE(form->kullaniciadi->text(), u"BAYI"_s);
        QVERIFY(form->adres1->text().isEmpty());
    }

    void gerekliAlanlar_data() {
        QTest::addColumn<QString>("bos");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("firmaadi") << u"firmaadi"_s << u"Firma Adı boş olamaz !"_s;
        QTest::newRow("adres1") << u"adres1"_s << u"Adres boş olamaz !"_s;
        QTest::newRow("ilce") << u"ilce"_s << u"İlçe Adı boş olamaz !"_s;
        QTest::newRow("sehir") << u"sehir"_s << u"Şehir Adı boş olamaz !"_s;
        QTest::newRow("telefon") << u"telefon"_s << u"Telefon  boş olamaz !"_s;
        QTest::newRow("yetkili") << u"yetkili"_s << u"Yetkili  boş olamaz !"_s;
        QTest::newRow("kullaniciadi") << u"kullaniciadi"_s << u"Kullanıcı  boş olamaz !"_s;
        QTest::newRow("sifre") << u"sifre"_s << u"Şifre  boş olamaz !"_s;
        QTest::newRow("mail") << u"mail"_s << u"Mail  boş olamaz !"_s;
    }
    void gerekliAlanlar() {
        QFETCH(QString, bos);
        QFETCH(QString, mesaj);
        Ac();
        Doldur();
        auto *alan = form->findChild<QLineEdit *>(bos);
        // Spaces alone count as empty. The text is left as it was and selected, so the user can
        // type over it.
        alan->setText(u"   "_s);
        // Focus is moved away first, so the focus check below proves the form moved it to the
        // empty field.
        form->Button1->setFocus();
        form->Button2->click();
        QCOMPARE(Mesajlar(), QStringList{mesaj});
        QCOMPARE(kutular->shown().front().type, MsgDlgType::Warning);
        QCOMPARE(QApplication::focusWidget(), alan);
        QCOMPARE(alan->selectedText(), u"   "_s);
        // A failed check sends nothing.
        QVERIFY(sunucu->seen("MailGonserCari").empty());
    }

    // The first empty field in the order of the form is the one reported.
    void ilkBosAlan() {
        Ac();
        // Two fields are empty, but telefon comes before sifre in the form, so only telefon is
        // reported.
        form->telefon->clear();
        form->sifre->clear();
        form->Button2->click();
        QCOMPARE(Mesajlar(), QStringList{u"Telefon  boş olamaz !"_s});
    }

    // The optional fields may stay empty; the texts go as typed.
    void gonderilir() {
        Ac();
        Doldur();
        form->adres2->clear();
        form->fax->clear();
        form->kargoambar->clear();
        // The leading and trailing spaces are sent unchanged, even though the required-field check
        // ignores them.
        form->yetkili->setText(u"  ALİ ÖZKAN "_s);
        sunucu->script("MailGonserCari", {Deger(1)});
        form->Button2->click();
        // Sent in this order: the computer ID, the window's title, then the fields in form order,
        // each empty optional field as an empty string.
        const QJsonArray beklenen{BilgisayarIdAl(),
                                  u"Şifre Değiştirme İsteği"_s,
                                  u"ÖZKAN OTO"_s,
                                  u"SANAYİ SİTESİ 4. BLOK"_s,
                                  u""_s,
                                  u"ÇANKAYA"_s,
                                  u"ANKARA"_s,
                                  u"0312 000 00 00"_s,
                                  u""_s,
                                  u"ÇANKAYA"_s,
                                  u"1234567890"_s,
                                  u"  ALİ ÖZKAN "_s,
                                  u"BAYI"_s,
                                  u"yeni sifre"_s,
                                  u"ali@ozkan.example"_s,
                                  u""_s};
        QCOMPARE(Cagrilar(*sunucu, "MailGonserCari"), QList<QJsonArray>{beklenen});
        QCOMPARE(Mesajlar(), QStringList{u"İsteğiniz Gönderildi!"_s});
        QCOMPARE(kutular->shown().front().type, MsgDlgType::Information);
        // A sent request leaves the window open, and the connection closed.
        QVERIFY(form->isVisible());
        QVERIFY(!bagc.isOpen());
    }

    // Without a connection only the check speaks; nothing is said to be sent.
    void gonderirkenBaglantiYok() {
        Ac();
        Doldur();
        // The server goes away after the prefill, so only the send finds no connection.
        sunucu.reset();
        form->Button2->click();
        QCOMPARE(kutular->shown().size(), 12);
        QCOMPARE(Mesajlar().last(), u"Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"_s);
    }

    // An error of the server's reaches the standard error box (here: the caller).
    void sunucuHatasi() {
        Ac();
        Doldur();
        sunucu->script("MailGonserCari", {ScriptedServer::error(400, "mail must not be blank")});
        // The server's error leaves the click as a ServerError, and no box is shown by the form
        // itself.
        QVERIFY_THROWS_EXCEPTION(ServerError, form->Button2->click());
        QVERIFY(Mesajlar().isEmpty());
    }

    void kapat() {
        Ac();
        form->Button1->click();
        QVERIFY(!form->isVisible());
        // Closing with Button1 ends the dialog as rejected.
        QCOMPARE(form->result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(KullaniciKayitTest)
#include "tst_kullanicikayit.moc"
