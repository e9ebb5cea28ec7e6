// The sales representative's console against the real server: counters, search, status
// lists, the customer card, choosing and "Vazgeç".
#include <IstemciTestOrtami.h>

#include <Connection.h>
#include <DataGrid.h>
#include <DataTable.h>
#include <SunucuCagir.h>
#include <TSonucBilgisi.h>
#include <TTusSonuclari.h>
#include <TestSunucusu.h>
#include <Tseccari.h>

#include <QAbstractButton>
#include <QCollator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

// A single login in initTestCase is shared by all tests; each test gets a fresh console and a
// reset environment, and all work on one server database.
class SeccariTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void aramaMetniDuzelt_data();
    void aramaMetniDuzelt();
    void sayaclar();
    void tumCarilerVeBosArama_data();
    void tumCarilerVeBosArama();
    void aramaDaraltir();
    void durumListeleri_data();
    void durumListeleri();
    void cariKarti();
    void bulunamayanCariKartiGizler();
    void secim_data();
    void secim();
    void vazgecSonlandirir();
    void pencereEkraniDoldurur();
    // Changes the data: last.
    void sifirSayaclar();

private:
    DataGrid *grid() const { return konsol->findChild<DataGrid *>(u"cxGrid1"_s); }
    QAbstractButton *dugme(const QString &ad) const {
        return konsol->findChild<QAbstractButton *>(ad);
    }
    QLineEdit *NEdit1() const { return konsol->findChild<QLineEdit *>(u"NEdit1"_s); }
    // Card labels are found by object name; a wrong name gives a null label.
    QString kartYazisi(const char *ad) const {
        return konsol->findChild<QLabel *>(QLatin1String(ad))->text();
    }
    void ara(const QString &metin);
    DataTable sunucudanAra(const QString &aranan);
    QStringList sutun(const char *alan) const;

    // ortam provides the message-box record (kutular) and the termination count (sonlandirma) that
    // the tests check.
    IstemciTestOrtami ortam;
    TestSunucusu sunucu;
    Connection bag;
    TSonucBilgisi bilgim;
    // konsol is recreated in init and destroyed in cleanup.
    std::unique_ptr<Tseccari> konsol;
};

void SeccariTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    if (!sunucu.baslat())
        return;
    bag.setHostName(sunucu.host());
    bag.setPort(sunucu.port());
    std::optional<TSonucBilgisi> kayit;
    AcikBaglantiylaCagir(bag, [&](TServerMethods1Client &vekil) {
        // The login is made as TEMSILCI with that user's computer id. The session it returns
        // becomes bilgim for every console.
        kayit = vekil.GirisYap(TestSunucusu::bilgisayarId(u"TEMSILCI"_s), u"TEMSILCI"_s, u"1234"_s);
    });
    QVERIFY(kayit && kayit->Varmi);
    // Type 1 is the representative's session, which the console tests are written for.
    QCOMPARE(kayit->MusteriTipi, 1);
    bilgim = *kayit;
}

void SeccariTest::init() {
    ortam.sifirla();
    konsol = Tseccari::Ac(nullptr, bag, bilgim);
    // The counters are filled explicitly before showing, so sayaclar compares the buttons against
    // fresh server values.
    konsol->SepetSayisiYaz();
    konsol->TusSonuclari();
    konsol->show();
    konsol->activateWindow();
    // Waiting for activation lets the key clicks of ara reach the edit.
    QVERIFY(QTest::qWaitForWindowActive(konsol.get()));
}

void SeccariTest::cleanup() {
    konsol.reset();
    QCOMPARE(ortam.kutular->shown().size(), 0);
}

// Types the text (Qt Test types only ASCII keys) and presses Enter.
void SeccariTest::ara(const QString &metin) {
    // Clearing first makes the typed text replace, not extend, what was there.
    NEdit1()->clear();
    QTest::keyClicks(NEdit1(), metin);
    QTest::keyClick(NEdit1(), Qt::Key_Return);
}

// The server is asked directly, outside the console, to get the expected list. An empty text
// returns every customer of the representative.
DataTable SeccariTest::sunucudanAra(const QString &aranan) {
    DataTable tablo;
    AcikBaglantiylaCagir(
        bag, [&](TServerMethods1Client &vekil) { tablo = vekil.CariAra(bilgim, aranan); });
    return tablo;
}

// Values are read in the table's row order.
QStringList SeccariTest::sutun(const char *alan) const {
    QStringList degerler;
    for (int satir = 0; satir < grid()->table()->rowCount(); ++satir)
        degerler.append(grid()->table()->value(satir, QString::fromLatin1(alan)).toString());
    return degerler;
}

void SeccariTest::aramaMetniDuzelt_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("boş") << ""
                         << "";
    QTest::newRow("ı'sız") << "KIRIKKALE"
                           << "KIRIKKALE";
    QTest::newRow("her yerde") << "ıIı ıi ı"
                               << "iIi ii i";
    // "ışık" becomes "işik", while İ, Ğ, Ş, ç and ö are kept.
    QTest::newRow("başka Türkçe harfler kalır") << "İĞDIR ışık Şçö"
                                                << "İĞDIR işik Şçö";
}

void SeccariTest::aramaMetniDuzelt() {
    QFETCH(QString, metin);
    QFETCH(QString, beklenen);
    QCOMPARE(Tseccari::AramaMetniDuzelt(metin), beklenen);
}

void SeccariTest::sayaclar() {
    TTusSonuclari tus;
    int sepet = 0;
    AcikBaglantiylaCagir(bag, [&](TServerMethods1Client &vekil) {
        tus = *vekil.TusSonuclariVer(bilgim);
        sepet = vekil.SepetSayisi(bilgim);
    });
    // Non-zero demo counts keep the button checks from passing on zeros alone.
    QVERIFY2(sepet > 0 && tus.Alindi > 0, "the demo data has baskets and new orders");
    QCOMPARE(dugme(u"sepettus"_s)->text(), QString::number(sepet));
    QCOMPARE(dugme(u"alinditus"_s)->text(), QString::number(tus.Alindi));
    QCOMPARE(dugme(u"onaylanditus"_s)->text(), QString::number(tus.Onaylandi));
    QCOMPARE(dugme(u"goruldutus"_s)->text(), QString::number(tus.Goruldu));
    QCOMPARE(dugme(u"parcalihazirlandi"_s)->text(), QString::number(tus.ParcaliHazirlandi));
    QCOMPARE(dugme(u"hazirlanditus"_s)->text(), QString::number(tus.Hazirlandi));
    QCOMPARE(dugme(u"sevktus"_s)->text(), QString::number(tus.SevkEdildi));
    // The list button carries no number.
    QCOMPARE(dugme(u"sBitBtn2"_s)->text(), QString());
    // The hints describe the buttons, the line breaks as designed.
    QStringList ipuclari;
    for (const char *ad : {"sBitBtn2", "sepettus", "alinditus", "onaylanditus", "goruldutus",
                           "parcalihazirlandi", "hazirlanditus", "sevktus"})
        ipuclari << dugme(QLatin1String(ad))->toolTip();
    QCOMPARE(ipuclari,
             (QStringList{u"Tüm Carileri Listeler"_s,
                          u"Sipariş sepetinde \r\nstok olan carileri listeler."_s,
                          u"Yeni Alınan \r\nSiparişleri Listeler"_s, u"Onaylanan Siparişler"_s,
                          u"Görülen Siparişler"_s, u"Eksik Hazırlanan siparişler"_s,
                          u"Hazırlanan Siparişler"_s, u"Sevk Edilen Siparişler"_s}));
    // The list starts empty.
    QCOMPARE(grid()->table()->rowCount(), 0);
    // With an empty list the card group is hidden.
    QVERIFY(konsol->findChild<QGroupBox *>(u"GroupBox1"_s)->isHidden());
}

void SeccariTest::tumCarilerVeBosArama_data() {
    QTest::addColumn<bool>("dugmeyle"); // else blanks in the search edit
    QTest::newRow("Tüm Carileri Listeler") << true;
    QTest::newRow("yalnız boşluk") << false;
}

// Both ask for an empty text, which lists every customer of the representative.
void SeccariTest::tumCarilerVeBosArama() {
    QFETCH(bool, dugmeyle);
    // A text is set first so the test shows both ways searching as empty. The button clears the
    // edit, while blanks stay in it.
    NEdit1()->setText(u"ÖZKAN"_s);
    if (dugmeyle)
        dugme(u"sBitBtn2"_s)->click();
    else
        ara(u"   "_s);

    const DataTable hepsi = sunucudanAra(QString());
    // More than five rows make the order check below meaningful.
    QVERIFY(hepsi.rowCount() > 5);
    QCOMPARE(grid()->table()->rowCount(), hepsi.rowCount());
    // The footer of the code column shows the row count.
    QCOMPARE(grid()->footerText(grid()->columnOfName(u"cxGrid1DBTableView1CARIKOD"_s)),
             QString::number(hepsi.rowCount()));
    // In the Turkish alphabet's order: Ç after C, Ö after O, Ş after S, Ü after U, İ after I.
    const QStringList adlar = sutun("CARIADI");
    QStringList turkceSirali = adlar;
    QCollator harfSirasi{QLocale(QLocale::Turkish, QLocale::Turkey)};
    // QCollator serves as the comparator, and stable_sort keeps equal names where they were.
    std::stable_sort(turkceSirali.begin(), turkceSirali.end(), harfSirasi);
    QCOMPARE(adlar, turkceSirali);
    // At least one name must start with a Turkish letter, otherwise the order check proves little.
    QVERIFY(adlar.filter(QRegularExpression(u"^[ÇÖŞÜİ]"_s)).size() > 0);
    QCOMPARE(NEdit1()->text(), dugmeyle ? QString() : u"   "_s);
    // The whole edit text stays selected and focused, ready for the next search.
    QCOMPARE(NEdit1()->selectedText(), NEdit1()->text());
    QCOMPARE(konsol->focusWidget(), NEdit1());
    // The first row is focused and its card shown.
    QCOMPARE(grid()->focusedRow(), grid()->sourceRow(0));
    QVERIFY(konsol->findChild<QGroupBox *>(u"GroupBox1"_s)->isVisible());
    QCOMPARE(kartYazisi("carikod"),
             grid()->table()->value(grid()->focusedRow(), u"CARIKOD").toString());
}

// Typed in lower case, sent in upper case: the server finds the customers by name.
void SeccariTest::aramaDaraltir() {
    ara(u"erdo"_s);
    // The edit shows the text in upper case, as it was sent.
    QCOMPARE(NEdit1()->text(), u"ERDO"_s);
    const QStringList adlar = sutun("CARIADI");
    QVERIFY(!adlar.isEmpty());
    // A narrowing search returns fewer rows than the full list.
    QVERIFY(adlar.size() < sunucudanAra(QString()).rowCount());
    for (const QString &ad : adlar)
        QVERIFY2(ad.contains(u"ERDO"_s), qPrintable(ad));
}

void SeccariTest::durumListeleri_data() {
    QTest::addColumn<QString>("dugmeAdi");
    QTest::addColumn<QString>("sayacAlani"); // what every listed customer has more than 0 of
    QTest::addColumn<bool>("aramayaDoner");
    QTest::newRow("sepette stok") << "sepettus"
                                  << "SEPET" << true;
    QTest::newRow("yeni alınan") << "alinditus"
                                 << "ALINDI" << false;
    QTest::newRow("onaylanan") << "onaylanditus"
                               << "ONAYLANDI" << false;
    QTest::newRow("görülen") << "goruldutus"
                             << "GORULDU" << false;
    QTest::newRow("eksik hazırlanan") << "parcalihazirlandi"
                                      << "PARCALIHAZIRLANDI" << false;
    QTest::newRow("hazırlanan") << "hazirlanditus"
                                << "HAZIRLANDI" << false;
    // Shipped orders have no counter field to check, so only the list size is tested.
    QTest::newRow("sevk edilen") << "sevktus"
                                 << "" << false;
}

void SeccariTest::durumListeleri() {
    QFETCH(QString, dugmeAdi);
    QFETCH(QString, sayacAlani);
    QFETCH(bool, aramayaDoner);
    // The edit holds a deselected text and the grid has focus, so the test shows that the status
    // buttons neither clear the edit nor, except the basket one, move focus back to it.
    NEdit1()->setText(u"ÖZKAN"_s);
    NEdit1()->deselect();
    grid()->setFocus();
    dugme(dugmeAdi)->click();

    const DataTable &liste = *grid()->table();
    QVERIFY(liste.rowCount() > 0);
    QVERIFY(liste.rowCount() < sunucudanAra(QString()).rowCount());
    // The loop ends at once when the row has no counter field.
    for (int satir = 0; satir < liste.rowCount() && !sayacAlani.isEmpty(); ++satir)
        QVERIFY2(liste.value(satir, sayacAlani).toInt() > 0,
                 qPrintable(liste.value(satir, u"CARIADI").toString()));
    QCOMPARE(NEdit1()->text(), u"ÖZKAN"_s);
    QCOMPARE(konsol->focusWidget() == NEdit1(), aramayaDoner);
    QVERIFY(konsol->findChild<QGroupBox *>(u"GroupBox1"_s)->isVisible());
}

void SeccariTest::cariKarti() {
    dugme(u"sBitBtn2"_s)->click();
    const DataTable &liste = *grid()->table();
    int satir = -1;
    for (int i = 0; i < liste.rowCount() && satir < 0; ++i) {
        // A row with both ADRES2 and VADE filled is picked, so these labels are compared against
        // real values.
        if (!liste.value(i, u"ADRES2").toString().isEmpty() && !liste.value(i, u"VADE").isNull())
            satir = i;
    }
    QVERIFY(satir >= 0);
    grid()->setFocusedRow(satir);
    const auto alan = [&](const char *ad) {
        return liste.value(satir, QString::fromLatin1(ad)).toString();
    };

    QCOMPARE(kartYazisi("carikod"), alan("CARIKOD"));
    QCOMPARE(kartYazisi("cariadi"), alan("CARIADI"));
    QCOMPARE(kartYazisi("yetkili"), alan("YETKILI"));
    QCOMPARE(kartYazisi("adres1"), alan("ADRES1"));
    QCOMPARE(kartYazisi("adres2"), alan("ADRES2"));
    // District and province are joined by a slash, as are the tax office and number below.
    QCOMPARE(kartYazisi("ilce"), alan("ILCE") + u'/' + alan("IL"));
    QCOMPARE(kartYazisi("vergi"), alan("VERGIDAIRESI") + u'/' + alan("VERGINO"));
    QCOMPARE(kartYazisi("telefon1"), alan("TEL1"));
    QCOMPARE(kartYazisi("email"), alan("EMAIL"));
    QCOMPARE(kartYazisi("indirim"), alan("INDIRIM"));
    QCOMPARE(kartYazisi("vade"), alan("VADE"));
    // Turkish grouping and decimals, one blank, then the state: "1.234,50 (B)".
    const double bakiye = liste.value(satir, u"TLBAKIYE").toDouble();
    QCOMPARE(kartYazisi("bakiye"), QLocale().toString(bakiye, 'f', 2) + u' ' + alan("DURUM"));
    // The comma shows the default Turkish locale is used for the decimals.
    QVERIFY(kartYazisi("bakiye").contains(u','));
}

void SeccariTest::bulunamayanCariKartiGizler() {
    dugme(u"sBitBtn2"_s)->click();
    QVERIFY(konsol->findChild<QGroupBox *>(u"GroupBox1"_s)->isVisible());
    // A search with no match empties the list and hides the card.
    ara(u"BOYLE BIR CARI YOK"_s);
    QCOMPARE(grid()->table()->rowCount(), 0);
    QVERIFY(konsol->findChild<QGroupBox *>(u"GroupBox1"_s)->isHidden());

    // Nothing to choose: the window stays, the session as it was.
    const TSonucBilgisi once = bilgim;
    // With nothing focused, Seç neither closes the window nor changes the session.
    dugme(u"Button1"_s)->click();
    QVERIFY(konsol->isVisible());
    QCOMPARE(bilgim, once);
}

void SeccariTest::secim_data() {
    QTest::addColumn<bool>("ciftTiklama"); // else "Seç"
    QTest::newRow("Seç") << false;
    QTest::newRow("çift tıklama") << true;
}

void SeccariTest::secim() {
    QFETCH(bool, ciftTiklama);
    const TSonucBilgisi once = bilgim;
    dugme(u"sBitBtn2"_s)->click();
    if (ciftTiklama) {
        // The double-click hits the center of display row 2's first shown column. The other branch
        // focuses the same row through sourceRow(2).
        const QRect hucre =
            grid()->visualRect(grid()->model()->index(2, grid()->firstShownColumn()));
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, hucre.center());
    } else {
        grid()->setFocusedRow(grid()->sourceRow(2));
        dugme(u"Button1"_s)->click();
    }

    // sourceRow maps display row 2 to the table row whose values were taken.
    const int satir = grid()->sourceRow(2);
    const DataTable &liste = *grid()->table();
    QCOMPARE(konsol->result(), int(QDialog::Accepted));
    QVERIFY(!konsol->isVisible());
    QCOMPARE(bilgim.CARINO, liste.value(satir, u"CARINO").toInt());
    QCOMPARE(bilgim.carikod, liste.value(satir, u"CARIKOD").toString());
    QCOMPARE(bilgim.CariAdi, liste.value(satir, u"CARIADI").toString());
    // Nothing else of the session changes.
    TSonucBilgisi geriKalan = bilgim;
    geriKalan.CARINO = once.CARINO;
    geriKalan.carikod = once.carikod;
    geriKalan.CariAdi = once.CariAdi;
    QCOMPARE(geriKalan, once);
    // The login session is restored so later tests start from it.
    bilgim = once;
}

void SeccariTest::vazgecSonlandirir() {
    dugme(u"sBitBtn2"_s)->click();
    const TSonucBilgisi once = bilgim;
    // Button2 is "Vazgeç"; it asks the environment to terminate exactly once and leaves the
    // session alone.
    dugme(u"Button2"_s)->click();
    QCOMPARE(ortam.sonlandirma, 1);
    QCOMPARE(bilgim, once);
}

void SeccariTest::pencereEkraniDoldurur() {
    const QRect alan = konsol->screen()->availableGeometry();
    QCOMPARE(konsol->geometry(),
             QRect(alan.left() + 50, alan.top() + 50, alan.width() - 100, alan.height() - 100));
    QCOMPARE(konsol->windowTitle(), u"Cari Seçimi"_s);
}

// A basket count of 0 leaves its button without a number; a status count of 0 shows "0".
void SeccariTest::sifirSayaclar() {
    // The server's database is changed directly with SQL, which is why this test runs last.
    QSqlQuery sorgu(sunucu.veritabani());
    // Removing all basket rows brings the basket count to 0.
    QVERIFY2(sorgu.exec(u"DELETE FROM SEPET"_s), qPrintable(sorgu.lastError().text()));
    // The check below expects this update to leave the Görülen counter at 0.
    QVERIFY2(sorgu.exec(u"UPDATE SIPARIS SET DURUM = 6 WHERE DURUM = 3"_s),
             qPrintable(sorgu.lastError().text()));
    // The counters are refreshed explicitly, since the console shows only what it last fetched.
    konsol->SepetSayisiYaz();
    konsol->TusSonuclari();
    QCOMPARE(dugme(u"sepettus"_s)->text(), QString());
    QCOMPARE(dugme(u"goruldutus"_s)->text(), u"0"_s);
}

QTEST_MAIN(SeccariTest)
#include "tst_seccari.moc"
