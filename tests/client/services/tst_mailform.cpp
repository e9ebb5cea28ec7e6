// "Mail Gönder" against a scripted server: the checks before a send, what is sent with the
// account card, the message lines in comma-text form, the failures, and a window that cannot
// be closed while a mail is on its way.
#include "HesapTablolari.h"
#include "RefusedPort.h"
#include "ScriptedServer.h"
#include "SunucuDuzenegi.h"

#include <MachineIdentity.h>
#include <TMobilCariBilgisi.h>
#include <Tmailform.h>
#include <WireWriter.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <condition_variable>
#include <mutex>

using namespace HesapTablolari;
using namespace Qt::StringLiterals;

namespace {

// This card has every field filled. gonderilir expects them in the mail call in a fixed order in
// which TEL2 does not appear: TEL1 is followed directly by FAX1.
TMobilCariBilgisi Kart() {
    TMobilCariBilgisi k;
    k.CARIADI = u"ÖZKAN OTO"_s;
    k.ADRES1 = u"SANAYİ SİTESİ 4. BLOK"_s;
    k.ADRES2 = u"NO: 12"_s;
    k.ILCE = u"ÇANKAYA"_s;
    k.SEHIR = u"ANKARA"_s;
    k.TEL1 = u"0312 000 00 00"_s;
    k.TEL2 = u"0312 000 00 01"_s;
    k.FAX1 = u"0312 000 00 02"_s;
    k.VERGIDAIRESI = u"ÇANKAYA"_s;
    k.VERGINO = u"1234567890"_s;
    k.YETKILI = u"ALİ ÖZKAN"_s;
    k.KULLANICIADI = u"BAYI"_s;
    k.SIFRE = u"1234"_s;
    k.MAIL = u"bayi@bayi.example"_s;
    return k;
}

// A card is written as a 200 result by WireWriter. Without one, the reply is still a 200, but its
// result holds a single null. The "kart yok" row of hata uses this to make the send fail before
// the mail method is ever called.
ScriptedServer::Reply KartCevabi(const std::optional<TMobilCariBilgisi> &kart) {
    return {200, kart ? WireWriter().add(*kart).resultBody() : QByteArray(R"({"result":[null]})")};
}

} // namespace

// Through the private SunucuDuzenegi base it gets the scripted server, the connection settings
// bagc and the record of shown message boxes. Each test gets a new form in init, and cleanup drops
// it.
class MailformTest : public QObject, private SunucuDuzenegi {
    Q_OBJECT

    TSonucBilgisi sbilgi;
    // The form is reset in cleanup before Kaldir, so it never outlives the server it talks to.
    std::unique_ptr<Tmailform> form;

    void Yaz(const QString &baslik, const QString &metin) {
        form->baslik->setText(baslik);
        form->konu->setPlainText(metin);
    }
    // Presses "Gönder" and waits until the send has come back.
    void Gonder() {
        // This works because "Gönder" is turned off for the duration of the send, as
        // gonderirkenKapanmaz checks. The QTRY poll fails the test if the button is not back on
        // within its default timeout.
        form->Button2->click();
        QTRY_VERIFY(form->Button2->isEnabled());
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }

    void init() {
        Kur();
        // CARINO is set here so that pencere can check the form keeps the record it was opened
        // with in Bilgim.
        sbilgi.CARINO = 1001;
        sbilgi.CariAdi = u"ÖZKAN OTO"_s;
        form = Tmailform::Ac(nullptr, bagc, sbilgi);
        form->show();
        // Waiting for exposure makes the focus and size checks in pencere meaningful.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() {
        form.reset();
        Kaldir();
    }

    void pencere() {
        QCOMPARE(form->windowTitle(), u"Mail Gönder"_s);
        // These fixed sizes are part of what the test pins down; any layout change shows up here
        // first.
        QCOMPARE(form->size(), QSize(671, 451));
        QCOMPARE(form->focusWidget(), form->baslik);
        QCOMPARE(form->baslik->width(), 560);
        QCOMPARE(form->konu->size(), QSize(560, 324));
        QCOMPARE(form->konu->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(form->konu->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(form->findChild<QLabel *>(u"Label1"_s)->text(), u"Konu:"_s);
        QCOMPARE(form->findChild<QLabel *>(u"Label2"_s)->text(), u"Mail:"_s);
        QCOMPARE(form->Button2->text(), u"Gönder"_s);
        QCOMPARE(form->Button1->text(), u"Kapat"_s);
        QVERIFY(form->Button2->x() < form->Button1->x());
        QCOMPARE(form->Bilgim.CARINO, 1001);
    }

    void bosAlan_data() {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("odak");
        // Blank means empty after trimming. Three spaces in the subject, or spaces and newlines in
        // the body, warn just as empty fields do.
        QTest::newRow("konu boş") << u""_s << u"merhaba"_s << u"Lütfen Başlık Giriniz !"_s
                                  << u"baslik"_s;
        QTest::newRow("konu yalnız boşluk")
            << u"   "_s << u"merhaba"_s << u"Lütfen Başlık Giriniz !"_s << u"baslik"_s;
        QTest::newRow("ileti boş")
            << u"Sipariş"_s << u""_s << u"Lütfen Konu Giriniz !"_s << u"konu"_s;
        QTest::newRow("ileti boşluk ve satırlar")
            << u"Sipariş"_s << u"  \n \n"_s << u"Lütfen Konu Giriniz !"_s << u"konu"_s;
    }
    void bosAlan() {
        QFETCH(QString, baslik);
        QFETCH(QString, metin);
        QFETCH(QString, mesaj);
        QFETCH(QString, odak);
        Yaz(baslik, metin);
        // Focus is moved away first, so the later focus check proves that the form itself moved
        // focus to the offending field.
        form->Button1->setFocus();
        form->Button2->click();
        QCOMPARE(Mesajlar(), QStringList{mesaj});
        QCOMPARE(kutular->shown().front().type, MsgDlgType::Warning);
        QCOMPARE(QApplication::focusWidget()->objectName(), odak);
        QVERIFY(form->Button2->isEnabled());
        // The 20 ms wait gives a stray request time to reach the server before the check that it
        // saw none.
        QTest::qWait(20);
        QVERIFY(sunucu->seen().empty());
    }

    // The card of this computer's user goes with the mail; the message as comma text.
    void gonderilir() {
        sunucu->script("MobilCariBilgisiGetir", {KartCevabi(Kart())});
        sunucu->script("MailGonserCariNormal", {Deger(1)});
        Yaz(u"Fren balatası"_s, u"a b\nc"_s);
        Gonder();
        const QString id = BilgisayarIdAl();
        // The card is fetched with 0 and this computer's id, which is also the first argument of
        // the mail call.
        QCOMPARE(Cagrilar(*sunucu, "MobilCariBilgisiGetir"),
                 (QList<QJsonArray>{QJsonArray{0, id}}));
        // The order here is the id and the subject, then the card's fields, then an empty string,
        // and finally the body in comma-text form.
        const QJsonArray beklenen{id,
                                  u"Fren balatası"_s,
                                  u"ÖZKAN OTO"_s,
                                  u"SANAYİ SİTESİ 4. BLOK"_s,
                                  u"NO: 12"_s,
                                  u"ÇANKAYA"_s,
                                  u"ANKARA"_s,
                                  u"0312 000 00 00"_s,
                                  u"0312 000 00 02"_s,
                                  u"ÇANKAYA"_s,
                                  u"1234567890"_s,
                                  u"ALİ ÖZKAN"_s,
                                  u"BAYI"_s,
                                  u"1234"_s,
                                  u"bayi@bayi.example"_s,
                                  u""_s,
                                  u"\"a b\",c"_s};
        QCOMPARE(Cagrilar(*sunucu, "MailGonserCariNormal"), QList<QJsonArray>{beklenen});
        QCOMPARE(Mesajlar(), QStringList{u"Mail Gönderildi !"_s});
        QCOMPARE(kutular->shown().front().type, MsgDlgType::Information);
        // The window stays with what was typed.
        QVERIFY(form->isVisible());
        QCOMPARE(form->baslik->text(), u"Fren balatası"_s);
        QCOMPARE(form->konu->toPlainText(), u"a b\nc"_s);
    }

    void virgulluMetin_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("giden");
        // Lines are joined with commas. A line containing a space, comma or quote is quoted, with
        // any quotes doubled, so "acil" in quotes goes out as three quotes, acil, three quotes. A
        // trailing newline adds no empty field.
        QTest::newRow("boşluklu satır tırnakta") << u"a b\nc"_s << u"\"a b\",c"_s;
        QTest::newRow("düz satırlar") << u"ab\ncd"_s << u"ab,cd"_s;
        QTest::newRow("son boş satır sayılmaz") << u"ab\ncd\n"_s << u"ab,cd"_s;
        QTest::newRow("virgül") << u"1,5 adet"_s << u"\"1,5 adet\""_s;
        QTest::newRow("tırnak") << u"\"acil\""_s << u"\"\"\"acil\"\"\""_s;
        QTest::newRow("Türkçe harfler") << u"ÇĞİÖŞÜ\nçğıöşü"_s << u"ÇĞİÖŞÜ,çğıöşü"_s;
    }
    void virgulluMetin() {
        QFETCH(QString, metin);
        QFETCH(QString, giden);
        sunucu->script("MobilCariBilgisiGetir", {KartCevabi(Kart())});
        sunucu->script("MailGonserCariNormal", {Deger(1)});
        Yaz(u"Konu"_s, metin);
        Gonder();
        // Only the last argument, the body, is compared.
        QCOMPARE(Cagrilar(*sunucu, "MailGonserCariNormal").front().last().toString(), giden);
    }

    void hata_data() {
        QTest::addColumn<bool>("kartVar");
        QTest::addColumn<int>("durum"); // of the mail call
        QTest::newRow("sunucu reddeder") << true << 400;
        QTest::newRow("sunucu hatası") << true << 500;
        // With no card, the mail method is never called, yet the same error is shown.
        QTest::newRow("kart yok") << false << 200;
    }
    void hata() {
        QFETCH(bool, kartVar);
        QFETCH(int, durum);
        sunucu->script("MobilCariBilgisiGetir",
                       {KartCevabi(kartVar ? std::optional(Kart()) : std::nullopt)});
        sunucu->script("MailGonserCariNormal",
                       {durum == 200 ? Deger(1) : ScriptedServer::error(durum, "olmadı")});
        Yaz(u"Konu"_s, u"metin"_s);
        Gonder();
        QCOMPARE(Mesajlar(), QStringList{u"Mail Göndermede Hata\r\nLütfen Tekrar Deneyin !"_s});
        QCOMPARE(kutular->shown().front().type, MsgDlgType::Error);
        // The mail call reaches the server only when the card came.
        QCOMPARE(sunucu->seen("MailGonserCariNormal").size(), size_t(kartVar ? 1 : 0));
        // A failure keeps what was typed, so the retry below sends it again unchanged.
        QCOMPARE(form->baslik->text(), u"Konu"_s);
        // Another try goes through on the same window.
        kutular->clear();
        sunucu->script("MobilCariBilgisiGetir", {KartCevabi(Kart())});
        sunucu->script("MailGonserCariNormal", {Deger(1)});
        Gonder();
        QCOMPARE(Mesajlar(), QStringList{u"Mail Gönderildi !"_s});
    }

    // The check's messages, its final one, then the mail's failure.
    void baglantiYok() {
        // The form is rebuilt after the port change because, as in init, it is given bagc when it
        // is opened.
        form.reset();
        bagc.setPort(refusedPort());
        form = Tmailform::Ac(nullptr, bagc, sbilgi);
        form->show();
        Yaz(u"Konu"_s, u"metin"_s);
        Gonder();
        const QStringList m = Mesajlar();
        // Of the 13 messages, the first 11 come from the connection check's tries, index 11 is its
        // final message, and index 12 is the mail error.
        QCOMPARE(m.size(), 13);
        QCOMPARE(m.at(11), u"Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"_s);
        QCOMPARE(m.at(12), u"Mail Göndermede Hata\r\nLütfen Tekrar Deneyin !"_s);
    }

    // While the mail is on its way: "Gönder" is disabled and neither "Kapat", Escape nor the
    // close box closes the window.
    void gonderirkenKapanmaz() {
        // The server's handler waits on sinyal until birak is set. That keeps the send in flight
        // while the test tries to close the window.
        std::mutex kilit;
        std::condition_variable sinyal;
        bool birak = false;
        const auto birakGit = [&] {
            {
                std::lock_guard k(kilit);
                // The flag is set under the lock before notifying, so the waiting handler cannot
                // miss the wake-up. Calling birakGit twice only sets the flag again.
                birak = true;
            }
            sinyal.notify_all();
        };
        const auto sonunda = qScopeGuard(birakGit); // a failed check must not hold the server
        sunucu->script("MobilCariBilgisiGetir", {KartCevabi(Kart())});
        sunucu->handle("MailGonserCariNormal", [&](const ScriptedServer::Seen &) {
            std::unique_lock k(kilit);
            sinyal.wait(k, [&] { return birak; });
            return Deger(1);
        });
        Yaz(u"Konu"_s, u"metin"_s);
        form->Button2->click();
        // The button is already off right after the click, before any reply has come.
        QVERIFY(!form->Button2->isEnabled());
        // Waiting until the server holds the request guarantees that the three close attempts
        // below happen mid-send.
        QTRY_COMPARE(sunucu->seen("MailGonserCariNormal").size(), size_t(1));
        form->Button1->click();
        QTest::keyClick(form.get(), Qt::Key_Escape);
        form->close();
        QVERIFY(form->isVisible());
        // Releasing the handler lets the reply come back, which turns "Gönder" on again.
        birakGit();
        QTRY_VERIFY(form->Button2->isEnabled());
        QCOMPARE(Mesajlar(), QStringList{u"Mail Gönderildi !"_s});
        // Once the send is over, "Kapat" does close the window, with a Rejected result.
        form->Button1->click();
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(MailformTest)
#include "tst_mailform.moc"
