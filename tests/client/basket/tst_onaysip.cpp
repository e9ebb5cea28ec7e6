// The order confirmation against a scripted server: the summary, the preselected delivery
// type, the company list of a cargo type with its warning, and the checks of "Evet".
#include "RefusedPort.h"
#include "ScriptedServer.h"
#include "SepetTablosu.h"
#include "SunucuDuzenegi.h"

#include <BaglantiKontrol.h>
#include <RadioGroup.h>
#include <TONAYSIP.h>
#include <WireWriter.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

// A list of delivery or cargo types: the id in column 0, the name in column 1.
QByteArray Liste(const QStringList &adlar) {
    // Builds the answer for a delivery or cargo type list. Each row's id is 7 plus its position,
    // so the first type gets 7 and the second gets 8. Ids therefore never match the row indices,
    // and checks such as td == 7 or a KargolarVer input of 7 show that the dialog sent an id, not
    // a position.
    DataTable t(
        {{QStringLiteral("ID"), DbxType::Int32}, {QStringLiteral("ADI"), DbxType::WideString}});
    for (int r = 0; r < adlar.size(); ++r) {
        t.appendRow();
        t.setInteger(r, 0, 7 + r);
        t.setText(r, 1, adlar.at(r));
    }
    return WireWriter().add(t).resultBody();
}

// One cargo company row. sirano is what the dialog keeps as the chosen company (KN), and uyari is
// the text shown under the company combo once that company is selected.
struct Firma {
    QString adi;
    int sirano;
    QString uyari;
};

// Builds the KargolarVer answer with the columns in the order SIRANO, ADI, UYARI. Rows keep the
// order of the list, so the first company ends up at combo index 1, after the blank entry.
QByteArray Firmalar(const QList<Firma> &firmalar) {
    DataTable t({{QStringLiteral("SIRANO"), DbxType::Int32},
                 {QStringLiteral("ADI"), DbxType::WideString},
                 {QStringLiteral("UYARI"), DbxType::WideString}});
    for (int r = 0; r < firmalar.size(); ++r) {
        t.appendRow();
        t.setInteger(r, 0, firmalar.at(r).sirano);
        t.setText(r, 1, firmalar.at(r).adi);
        t.setText(r, 2, firmalar.at(r).uyari);
    }
    return WireWriter().add(t).resultBody();
}

} // namespace

// Each test gets a fresh scripted server from Kur in init and loses it in Kaldir in cleanup. A
// script set in one test therefore never reaches another.
class OnaySipTest : public QObject, private SunucuDuzenegi {
    Q_OBJECT

    TSonucBilgisi sbilgi;

    // The dialog asks for the delivery and cargo type lists while it opens. Any TeslimVer or
    // KargoVer script a test needs must be in place before this call. The warning text ends up in
    // Label3 and the amount ends up on the last line of Label2.
    std::unique_ptr<TONAYSIP> Ac() {
        return TONAYSIP::Ac(nullptr, bagc, QStringLiteral("Vadesi geçmiş bakiye"), sbilgi,
                            QStringLiteral("1.234,50"));
    }

    // Scripts a single KargolarVer answer. Call it before KargoTuruSec, because choosing a cargo
    // type is what asks for the companies.
    void Kargolar(const QByteArray &firmalar) { sunucu->script("KargolarVer", {{200, firmalar}}); }

    // Calls the click handler directly after moving the index. The company request and the reset
    // of the company combo come from that handler.
    void KargoTuruSec(TONAYSIP &d, int sira) {
        d.boxkargo->setItemIndex(sira);
        d.boxkargoClick();
    }

private Q_SLOTS:
    void initTestCase() {
        // The wait is replaced by a lambda that does nothing, so a refused connection reports at
        // once and does not stall the test.
        setBaglantiBeklemesi([](std::chrono::milliseconds) {});
        // Both names show up in the Label2 summary that ozetVeUyari checks.
        sbilgi.ADI = QStringLiteral("BAYI");
        sbilgi.CariAdi = QString::fromUtf8("ÖZKAN OTO");
    }

    void init() {
        Kur();
        // These are the default lists for every test. A test's own TeslimVer script replaces this
        // one, as teslimOnSecimi and evetKontrolleriSirayla rely on.
        sunucu->script("TeslimVer", {{200, Liste({QStringLiteral("DEPODAN TESLİM"),
                                                  QStringLiteral("KARGO İLE GÖNDERİM")})}});
        sunucu->script(
            "KargoVer",
            {{200, Liste({QStringLiteral("ANLAŞMALI KARGO"), QStringLiteral("ALICI ÖDEMELİ")})}});
    }

    void cleanup() { Kaldir(); }

    void ozetVeUyari() {
        const auto d = Ac();
        // The labels are padded with spaces so the colons line up. Changing the summary format
        // breaks this comparison and the endsWith check in the basket page test.
        QCOMPARE(d->Label2->text(), QString::fromUtf8("Kullanıcı: BAYI\nCari     : ÖZKAN OTO\n"
                                                      "Tutar    : 1.234,50"));
        QCOMPARE(d->Label3->text(), QString::fromUtf8("Vadesi geçmiş bakiye"));
        QCOMPARE(d->windowTitle(), QString::fromUtf8("Sipariş Onay"));
    }

    // Preselection rule by count: no types leaves nothing selected (-1), a single type is selected
    // (0), and three types select the second one (1).
    void teslimOnSecimi_data() {
        QTest::addColumn<QStringList>("turler");
        QTest::addColumn<int>("secili");
        QTest::newRow("hiç yok") << QStringList() << -1;
        QTest::newRow("tek tür seçilir") << QStringList{QStringLiteral("DEPODAN")} << 0;
        QTest::newRow("ikiden çoksa ikincisi")
            << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")} << 1;
    }
    void teslimOnSecimi() {
        QFETCH(QStringList, turler);
        QFETCH(int, secili);
        sunucu->script("TeslimVer", {{200, Liste(turler)}});
        const auto d = Ac();
        QCOMPARE(d->teslimbox->count(), turler.size());
        QCOMPARE(d->teslimbox->itemIndex(), secili);
        // No cargo type is chosen for the dealer.
        QCOMPARE(d->boxkargo->count(), 2);
        QCOMPARE(d->boxkargo->itemIndex(), -1);
    }

    // With exactly one company, the combo holds a blank entry plus that company, and the company
    // is selected at once with its warning shown.
    void tekFirmaHemenSecilir() {
        const auto d = Ac();
        Kargolar(Firmalar({{QStringLiteral("KUZEY KARGO"), 4, QStringLiteral("14:00'e kadar")}}));
        KargoTuruSec(*d, 0);
        QCOMPARE(d->kargocombo->count(), 2);
        QCOMPARE(d->kargocombo->itemText(0), QStringLiteral(" "));
        QCOMPARE(d->kargocombo->currentIndex(), 1);
        QCOMPARE(d->uyarikargo->text(), QStringLiteral("14:00'e kadar"));
        const auto istek = sunucu->seen("KargolarVer");
        // The company request carries the chosen cargo type's id. Row 0 of Liste has id 7.
        QCOMPARE(SepetTablosu::Girdiler(istek.back().body), QJsonArray{7});
    }

    // With two companies nothing is chosen: index 0 is the blank entry and no warning shows. Only
    // picking a company through kargocomboChange brings up that company's warning.
    void cokFirmadaKullaniciSecer() {
        const auto d = Ac();
        Kargolar(Firmalar({{QStringLiteral("KUZEY KARGO"), 4, QStringLiteral("Uyarı A")},
                           {QStringLiteral("HIZLI EKSPRES"), 5, QStringLiteral("Uyarı B")}}));
        KargoTuruSec(*d, 0);
        QCOMPARE(d->kargocombo->count(), 3);
        QCOMPARE(d->kargocombo->currentIndex(), 0);
        QVERIFY(d->uyarikargo->text().isEmpty());
        d->kargocombo->setCurrentIndex(2);
        d->kargocomboChange();
        QCOMPARE(d->uyarikargo->text(), QStringLiteral("Uyarı B"));
        // Another cargo type clears the warning and the choice.
        Kargolar(Firmalar(
            {{QStringLiteral("AMBAR"), 9, QString()}, {QStringLiteral("DİĞER"), 10, QString()}}));
        // A new cargo type reloads the combo from the second script, so item 1 is now AMBAR and
        // the earlier choice and warning are gone.
        KargoTuruSec(*d, 1);
        QVERIFY(d->uyarikargo->text().isEmpty());
        QCOMPARE(d->kargocombo->currentIndex(), 0);
        QCOMPARE(d->kargocombo->itemText(1), QStringLiteral("AMBAR"));
    }

    // Evet checks in a fixed order: delivery type, then cargo type, then company. Each failed
    // check shows one warning box and leaves the dialog open. A new dialog is needed for the
    // second step because the delivery list is read only when the dialog opens.
    void evetKontrolleriSirayla() {
        sunucu->script("TeslimVer", {{200, Liste({})}});
        auto d = Ac();
        // The dialog is shown so that isVisible and the focus check below reflect a dialog that
        // stayed open after a failed check.
        d->show();
        d->Button1->click();
        QCOMPARE(kutular->shown().back().text, QString::fromUtf8("Lütfen Teslim Durumu Seçiniz !"));

        sunucu->script("TeslimVer", {{200, Liste({QStringLiteral("DEPODAN")})}});
        // Assigning the new dialog destroys the first one held by the same pointer.
        d = Ac();
        d->show();
        d->Button1->click();
        QCOMPARE(kutular->shown().back().text, QString::fromUtf8("Lütfen Kargo Türünü Seçiniz !"));

        Kargolar(Firmalar({{QStringLiteral("KUZEY KARGO"), 4, QString()},
                           {QStringLiteral("HIZLI EKSPRES"), 5, QString()}}));
        KargoTuruSec(*d, 1);
        d->Button1->click();
        QCOMPARE(kutular->shown().back().text, QString::fromUtf8("Lütfen Kargo  Seçiniz !"));
        // After a failed company check, focus moves to the company combo.
        QCOMPARE(d->focusWidget(), d->kargocombo);
        QVERIFY(d->isVisible());
        for (const MessageBoxRequest &k : kutular->shown())
            QCOMPARE(k.type, MsgDlgType::Warning);

        d->kargocombo->setCurrentIndex(2);
        d->kargocomboChange();
        d->Button1->click();
        // Three boxes from the three failed checks; a successful Evet adds none.
        QCOMPARE(kutular->shown().size(), 3);
        QCOMPARE(d->result(), int(TONAYSIP::Evet));
        // td is the one preselected delivery type (id 7), kt is the cargo type at index 1 (id 8),
        // and KN is the sirano of the company at combo index 2 (5).
        QCOMPARE(d->td, 7);
        QCOMPARE(d->kt, 8);
        QCOMPARE(d->KN, 5);
    }

    void hayirIkiDoner() {
        const auto d = Ac();
        d->show();
        d->Button2->click();
        QCOMPARE(d->result(), int(TONAYSIP::Hayir));
    }

    // The message takes no more than the server does, whether typed or pasted, and its count
    // shows while it is written; a line break counts one, as on the server.
    void mesajSiniri_data() {
        // kalan is how many UTF-16 units of the pasted text are kept and counted, against a limit
        // of 1000.
        QTest::addColumn<QString>("yapistirilan");
        QTest::addColumn<int>("kalan");
        const QString a = QStringLiteral("a");
        // The phrase is 20 units long, so it is kept whole.
        QTest::newRow("kısa") << QString::fromUtf8("Öğleden sonra teslim") << 20;
        QTest::newRow("tam sınırda") << a.repeated(1000) << 1000;
        QTest::newRow("sınırın bir fazlası") << a.repeated(1001) << 1000;
        QTest::newRow("çok uzun") << a.repeated(5000) << 1000;
        // The text is 1200 units long, since each line break is one unit, and it is cut to the
        // first 1000.
        QTest::newRow("satır sonlarıyla") << QStringLiteral("ab\n").repeated(400) << 1000;
        // The emoji takes two UTF-16 units, so 999 letters plus the emoji come to 1001. The whole
        // pair is dropped rather than split, which leaves 999.
        QTest::newRow("iki birimlik harf sınırda bölünmez")
            << a.repeated(999) + QString::fromUtf8("😀") << 999;
    }
    void mesajSiniri() {
        QFETCH(QString, yapistirilan);
        QFETCH(int, kalan);
        const auto d = Ac();
        d->show();
        QCOMPARE(d->mesajsayaci->text(), QStringLiteral("0 / 1000"));
        // insertPlainText stands for a paste, which goes through the same limit as typing.
        d->aciklamagir->insertPlainText(yapistirilan);
        QCOMPARE(d->Aciklama(), yapistirilan.left(kalan));
        QCOMPARE(d->mesajsayaci->text(), QStringLiteral("%1 / 1000").arg(kalan));
        // One more letter typed at the end is not taken once the limit is reached.
        QTest::keyClicks(d->aciklamagir, QStringLiteral("z"));
        // Typing one more letter adds one unit unless the limit is reached. From 20 it goes to 21,
        // from 999 to 1000, and from 1000 it stays at 1000.
        const int sonra = std::min(kalan + 1, 1000);
        QCOMPARE(d->Aciklama().size(), sonra);
        QCOMPARE(d->mesajsayaci->text(), QStringLiteral("%1 / 1000").arg(sonra));
    }

    // With the connection refused, both lists stay empty and the failure box appears while the
    // dialog opens. Evet then stops at the first check, the delivery type.
    void baglantiYoksaListelerBosGelir() {
        bagc.setPort(refusedPort());
        const auto d = Ac();
        QCOMPARE(d->teslimbox->count(), 0);
        QCOMPARE(d->boxkargo->count(), 0);
        QCOMPARE(kutular->shown().back().text,
                 QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"));
        d->show();
        d->Button1->click();
        QCOMPARE(kutular->shown().back().text, QString::fromUtf8("Lütfen Teslim Durumu Seçiniz !"));
    }
};

QTEST_MAIN(OnaySipTest)
#include "tst_onaysip.moc"
