// The line dialog on its own: the preview of a line, the discount row, F4, the keys, the
// quantity check, the picture address and how each add path fills and titles it.
#include "RefusedPort.h"

#include <CurrencyEdit.h>
#include <EklemeYolu.h>
#include <IntegerEdit.h>
#include <IstemciAyarlari.h>
#include <ScriptedMessageBoxes.h>
#include <TAsyncResim.h>
#include <Tstokayarinti.h>
#include <UrunSatiri.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using Oranlar = SatirHesabi::Oranlar;
// Registering the rate array alias and the add path type lets both serve as QTest data columns and
// be read back with QFETCH.
Q_DECLARE_METATYPE(Oranlar)
Q_DECLARE_METATYPE(EklemeYolu)

class StokAyarintiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tstokayarinti> dialog;
    std::unique_ptr<ScriptedMessageBoxes> kutular;

    // Doldur writes price, quantity, the four discount rates and the VAT rate straight into the
    // dialog's fields. kdvoran is a plain member assignment, so the tests read the preview only
    // after Goster.
    void Doldur(double fiyat, int adet, const Oranlar &oranlar, double kdv) {
        dialog->birimfiyat->setValue(fiyat);
        dialog->adet->setValue(adet);
        CurrencyEdit *alanlar[] = {dialog->edindirim1, dialog->edindirim2, dialog->edindirim3,
                                   dialog->edindirim4};
        // The rates go to the fields in order. For example, Oranlar{10, 0, 5, 0} puts 10 in
        // edindirim1 and 5 in edindirim3.
        for (int i = 0; i < 4; ++i)
            alanlar[i]->setValue(oranlar[size_t(i)]);
        dialog->kdvoran = kdv;
    }

    // QVERIFY inside this helper returns only from the helper. A window that never appears is
    // recorded as a failure, but the calling test still goes on.
    void Goster() {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }

private Q_SLOTS:
    // The Turkish locale is why every expected amount uses a comma for decimals and a dot for
    // thousands, as in "1.481,40".
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // Nobody answers at the picture address: the dialog must not mind.
        IstemciAyarlari::Kullan(IstemciAyarlari::Oku(
            QString(),
            {QStringLiteral("test"), QStringLiteral("--sunucu=127.0.0.1:%1").arg(refusedPort())}));
    }

    // Each test gets a fresh dialog for stock number 4711, the number resimAdresiStokNumarasiyla
    // expects at the end of the picture address.
    void init() {
        kutular = std::make_unique<ScriptedMessageBoxes>();
        dialog = Tstokayarinti::Ac(nullptr, 4711);
    }

    void cleanup() {
        dialog.reset();
        kutular.reset();
    }

    // Discounts chain rather than add. In the first row, 100 × 0,90 × 0,95 = 85,50, which gives a
    // discount of 14,50 and 85,50 × 1,20 = 102,60. In the second row the unit price is 10 × 0,6667
    // × 1,18 = 7,867, which rounds to 7,87, and 7,87 × 3 = 23,61 rather than 23,60. The discount
    // row's visibility turns between a rate total of 1,00 and 1,01, not on the shown discount
    // text: 0,5 + 0,5 shows "1,00" yet hides the row.
    void onizleme_data() {
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<int>("adet");
        QTest::addColumn<Oranlar>("oranlar");
        QTest::addColumn<double>("kdv");
        QTest::addColumn<QString>("indirim");
        QTest::addColumn<QString>("kdvDahil");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<bool>("indirimSatiri");
        QTest::newRow("zincir indirim 10, 0, 5, 0 ve KDV 20")
            << 100.0 << 1 << Oranlar{10, 0, 5, 0} << 20.0 << "14,50"
            << "102,60"
            << "102,60" << true;
        QTest::newRow("33,33 ile 10 × 3, KDV 18: birim yuvarlanıp çarpılır")
            << 10.0 << 3 << Oranlar{33.33, 0, 0, 0} << 18.0 << "10,00"
            << "7,87"
            << "23,61" << true;
        QTest::newRow("eksi oran atlanır, zam olmaz")
            << 100.0 << 1 << Oranlar{-10, 0, 0, 0} << 20.0 << "0,00"
            << "120,00"
            << "120,00" << false;
        QTest::newRow("0,5 + 0,5 indirim satırını gizler")
            << 100.0 << 1 << Oranlar{0.5, 0.5, 0, 0} << 20.0 << "1,00"
            << "118,80"
            << "118,80" << false;
        QTest::newRow("1 + 0,01 indirim satırını gösterir")
            << 100.0 << 1 << Oranlar{1, 0.01, 0, 0} << 20.0 << "1,01"
            << "118,79"
            << "118,79" << true;
        QTest::newRow("binlik ayraçla") << 1234.5 << 2 << Oranlar{} << 20.0 << "0,00"
                                        << "1.481,40"
                                        << "2.962,80" << false;
    }
    // The preview amounts and both discount widgets are compared only after the dialog is on
    // screen, because isVisible is false for any widget of a hidden window.
    void onizleme() {
        QFETCH(double, fiyat);
        QFETCH(int, adet);
        QFETCH(Oranlar, oranlar);
        QFETCH(double, kdv);
        QFETCH(QString, indirim);
        QFETCH(QString, kdvDahil);
        QFETCH(QString, tutar);
        QFETCH(bool, indirimSatiri);
        Doldur(fiyat, adet, oranlar, kdv);
        Goster();
        QCOMPARE(dialog->indtutar->text(), indirim);
        QCOMPARE(dialog->kdvdahiltutar->text(), kdvDahil);
        QCOMPARE(dialog->geneltutar->text(), tutar);
        QCOMPARE(dialog->indirimoran->isVisible(), indirimSatiri);
        QCOMPARE(dialog->indtutar->isVisible(), indirimSatiri);
    }

    // Changing the quantity alone updates the total with no re-show: 10 × 1,20 = 12,00 becomes
    // 12,00 × 5 = 60,00.
    void adetDegisinceYenidenHesaplar() {
        Doldur(10, 1, {}, 20);
        Goster();
        QCOMPARE(dialog->geneltutar->text(), QStringLiteral("12,00"));
        dialog->adet->setValue(5);
        QCOMPARE(dialog->geneltutar->text(), QStringLiteral("60,00"));
    }

    // F4 divides the price by (1 + VAT rate). For example, 120 / 1,20 = 100, and two presses on
    // 144 give 144 / 1,20 = 120 and then 100. 100 / 1,20 = 83,333 is kept as 83,33.
    void f4SatirinKdvsiniCikarir_data() {
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("kdv");
        QTest::addColumn<int>("basis");
        QTest::addColumn<QString>("kalan");
        QTest::newRow("KDV 20") << 120.0 << 20.0 << 1 << "100,00";
        QTest::newRow("KDV 18") << 118.0 << 18.0 << 1 << "100,00";
        QTest::newRow("KDV 10") << 110.0 << 10.0 << 1 << "100,00";
        QTest::newRow("iki kez basılınca iki kez") << 144.0 << 20.0 << 2 << "100,00";
        QTest::newRow("iki ondalığa yuvarlanır") << 100.0 << 20.0 << 1 << "83,33";
    }
    void f4SatirinKdvsiniCikarir() {
        QFETCH(double, fiyat);
        QFETCH(double, kdv);
        QFETCH(int, basis);
        QFETCH(QString, kalan);
        Doldur(fiyat, 1, {}, kdv);
        Goster();
        // Also while the price is locked, as it is for a dealer.
        QVERIFY(dialog->birimfiyat->isReadOnly());
        for (int i = 0; i < basis; ++i)
            QTest::keyClick(dialog->birimfiyat, Qt::Key_F4);
        QCOMPARE(dialog->birimfiyat->text(), kalan);
        // The VAT-included preview must come from the rounded price in the field. 83,33 × 1,20 =
        // 99,996 shows as "100,00", not the 100,00 it started from.
        QCOMPARE(dialog->kdvdahiltutar->text(),
                 QLocale().toString(dialog->birimfiyat->value() * (1 + kdv / 100), 'f', 2));
    }

    // Return in the quantity field confirms: the result is Onaylandi and the dialog hides.
    void enterAdetteOnaylar() {
        Goster();
        QTest::keyClick(dialog->adet, Qt::Key_Return);
        QCOMPARE(dialog->result(), int(Tstokayarinti::Onaylandi));
        QVERIFY(!dialog->isVisible());
    }

    // Return in the price field and Escape on the dialog or on the quantity field must neither
    // close the dialog nor raise any box.
    void enterFiyattaVeEscapeBirSeyYapmaz() {
        Goster();
        QTest::keyClick(dialog->birimfiyat, Qt::Key_Return);
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QTest::keyClick(dialog->adet, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QVERIFY(kutular->shown().isEmpty());
    }

    // Clicking ParcaliTus2 ends the dialog with Vazgecildi.
    void vazgecIkiDoner() {
        Goster();
        dialog->ParcaliTus2->click();
        QCOMPARE(dialog->result(), int(Tstokayarinti::Vazgecildi));
    }

    // A quantity that cannot be ordered is refused and stays as typed, also once the warning
    // has taken the focus away and brought it back; the preview shows no amounts meanwhile.
    void gecersizAdetOnaylanmaz_data() {
        // Each row falls outside 1 to 10000, the range named in the expected warning. The empty
        // row types nothing after clearing the field.
        QTest::addColumn<QString>("yazi");
        QTest::newRow("boşaltılmış") << QString();
        QTest::newRow("sıfır") << QStringLiteral("0");
        QTest::newRow("10000'den büyük") << QStringLiteral("10001");
        QTest::newRow("çok büyük") << QStringLiteral("250000");
    }
    void gecersizAdetOnaylanmaz() {
        QFETCH(QString, yazi);
        Doldur(10, 3, {}, 20);
        Goster();
        // Waiting for activation matters because the focus checks below can only turn true in the
        // active window.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        // 10 × 1,20 × 3 = 36,00 before the quantity is touched.
        QCOMPARE(dialog->geneltutar->text(), QStringLiteral("36,00"));
        // As the dealer does it: everything selected and deleted, then typed.
        QTest::keyClick(dialog->adet, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(dialog->adet, Qt::Key_Backspace);
        QTest::keyClicks(dialog->adet, yazi);
        QCOMPARE(dialog->adet->text(), yazi);
        // The three preview amounts go blank while the quantity is invalid. QVERIFY2 prints any
        // text that is left.
        for (CurrencyEdit *alan : {dialog->indtutar, dialog->kdvdahiltutar, dialog->geneltutar})
            QVERIFY2(alan->text().isEmpty(), qPrintable(alan->text()));

        // This click raises the first of the two expected warnings. The Return further down raises
        // the second.
        dialog->ParcaliTus1->click();
        // The warning box takes the focus while it is shown.
        dialog->birimfiyat->setFocus();
        // QTRY_VERIFY polls because the focus change arrives through the event loop, not at once.
        QTRY_VERIFY(dialog->birimfiyat->hasFocus());
        dialog->adet->setFocus();
        QTRY_VERIFY(dialog->adet->hasFocus());
        QCOMPARE(dialog->adet->text(), yazi);
        QVERIFY(dialog->geneltutar->text().isEmpty());
        QTest::keyClick(dialog->adet, Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        // After the refused Return, Miktar() tests false and the typed text is unchanged.
        QVERIFY(!dialog->Miktar());
        QCOMPARE(dialog->adet->text(), yazi);
        QCOMPARE(kutular->shown().size(), 2);
        QCOMPARE(kutular->shown().front().text,
                 QString::fromUtf8("Lütfen 1 ile 10000 arasında bir adet giriniz !"));
        QCOMPARE(kutular->shown().front().type, MsgDlgType::Warning);

        // A valid quantity typed over it brings the amounts back.
        QTest::keyClick(dialog->adet, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog->adet, QStringLiteral("2"));
        QCOMPARE(dialog->geneltutar->text(), QStringLiteral("24,00"));
    }

    void resimAdresiStokNumarasiyla() {
        Goster();
        // The address is ResimAdresi() with the stock number from init appended. No picture server
        // answers, which the dialog must survive.
        QCOMPARE(dialog->AsyncResim1->Url(), ResimAdresi() + QStringLiteral("4711"));
    }

    // k chooses the headings. With 0 the plain titles are used, and 1 or 2 give the campaign
    // titles. With -1 the price and the first rate come out as 0 and the discount heading loses
    // its text. The Kampanya path gives campaign titles even with k 0. The plain discount heading
    // differs between Stok and Yeniler in its spacing and percent signs.
    void eklemeYollari_data() {
        QTest::addColumn<EklemeYolu>("yol");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("fiyatBasligi");
        QTest::addColumn<QString>("indirimBasligi");
        QTest::addColumn<double>("fiyat");
        const QString kampanyali = QString::fromUtf8("Kampanyalı Fiyat:");
        QTest::newRow("stok, kampanyasız")
            << EklemeYolu::Stok << 0 << "Fiyat:" << QString::fromUtf8("İndirim: %%10+%5") << 80.0;
        QTest::newRow("stok, kampanyalı") << EklemeYolu::Stok << 1 << kampanyali
                                          << QString::fromUtf8("Kampanyalı %10+%5") << 80.0;
        QTest::newRow("stok, işareti bozuk")
            << EklemeYolu::Stok << -1 << "Fiyat:" << QString::fromUtf8("İndirim:") << 0.0;
        QTest::newRow("yeniler, kampanyasız")
            << EklemeYolu::Yeniler << 0 << "Fiyat:" << QString::fromUtf8("İndirim:  % %10+%5")
            << 80.0;
        QTest::newRow("yeniler, kampanyalı") << EklemeYolu::Yeniler << 2 << kampanyali
                                             << QString::fromUtf8("Kampanyalı %10+%5") << 80.0;
        QTest::newRow("kampanya") << EklemeYolu::Kampanya << 0 << kampanyali
                                  << QString::fromUtf8("Kampanyalı %10+%5") << 80.0;
    }
    void eklemeYollari() {
        QFETCH(EklemeYolu, yol);
        QFETCH(int, k);
        QFETCH(QString, fiyatBasligi);
        QFETCH(QString, indirimBasligi);
        QFETCH(double, fiyat);
        UrunSatiri urun;
        urun.stokno = 4711;
        urun.barkod = QStringLiteral("FRN-100");
        urun.adi = QString::fromUtf8("FREN BALATASI ÖN");
        urun.kdv = 20;
        urun.fiyat = 80;
        urun.oranlar = {10, 5, 0, 0};
        urun.indirimyazi = QStringLiteral("%10+%5");
        urun.k = k;
        // With false as the last argument every path must leave the price read-only and GridPanel2
        // hidden, as checked at the end.
        EklemeYoluUygula(*dialog, yol, urun, false);
        QCOMPARE(dialog->barkod->text(), urun.barkod);
        QCOMPARE(dialog->adi->text(), urun.adi);
        QCOMPARE(dialog->kdvoran, 20.0);
        QCOMPARE(dialog->Label2->text(), fiyatBasligi);
        QCOMPARE(dialog->indirimoran->text(), indirimBasligi);
        QCOMPARE(dialog->birimfiyat->value(), fiyat);
        // The first rate follows the price: 10 when a price of 80 is set, 0 in the k -1 row.
        QCOMPARE(dialog->edindirim1->value(), fiyat > 0 ? 10.0 : 0.0);
        QVERIFY(dialog->birimfiyat->isReadOnly());
        QVERIFY(dialog->GridPanel2->isHidden());
    }

    // With true as the last argument the price and rates become editable, but GridPanel2 is shown
    // only on the Stok and Yeniler paths.
    void temsilciFiyatVeOranlariDegistirebilir_data() {
        QTest::addColumn<EklemeYolu>("yol");
        QTest::addColumn<bool>("oranlarGorunur");
        QTest::newRow("stok") << EklemeYolu::Stok << true;
        QTest::newRow("yeniler") << EklemeYolu::Yeniler << true;
        QTest::newRow("kampanya: oranlar gizli kalır") << EklemeYolu::Kampanya << false;
    }
    void temsilciFiyatVeOranlariDegistirebilir() {
        QFETCH(EklemeYolu, yol);
        QFETCH(bool, oranlarGorunur);
        UrunSatiri urun;
        urun.fiyat = 50;
        EklemeYoluUygula(*dialog, yol, urun, true);
        QVERIFY(!dialog->birimfiyat->isReadOnly());
        QVERIFY(!dialog->edindirim1->isReadOnly());
        QCOMPARE(!dialog->GridPanel2->isHidden(), oranlarGorunur);
    }

    // Typing 25 over the selected rate gives 200 × 0,75 = 150 and 150 × 1,20 = 180,00. Oranlar()
    // then returns the typed rate with the other three at 0.
    void temsilcininYazdigiOranOnizlemeyeGirer() {
        UrunSatiri urun;
        urun.fiyat = 200;
        urun.kdv = 20;
        EklemeYoluUygula(*dialog, EklemeYolu::Stok, urun, true);
        Goster();
        dialog->edindirim1->selectAll();
        QTest::keyClicks(dialog->edindirim1, QStringLiteral("25"));
        QCOMPARE(dialog->edindirim1->value(), 25.0);
        QCOMPARE(dialog->geneltutar->text(), QStringLiteral("180,00"));
        QCOMPARE(dialog->Oranlar(), (Oranlar{25, 0, 0, 0}));
    }
};

// QTEST_MAIN builds the application that the widgets need. The .moc include is required because
// the Q_OBJECT class sits in this .cpp file.
QTEST_MAIN(StokAyarintiTest)
#include "tst_stokayarinti.moc"
