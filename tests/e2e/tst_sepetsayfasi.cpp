// The basket page against the real server: the whole round trip from a search to an order
// among the previous orders, ticking with one call per line, deleting, and a sales
// representative's rates reaching the line.
#include "GercekSunucuDuzenegi.h"
#include "SatirBul.h"

#include <CurrencyEdit.h>
#include <DataGrid.h>
#include <FormatFloat.h>
#include <IntegerEdit.h>
#include <RadioGroup.h>
#include <SepetSayfasi.h>
#include <StokListesiSayfasi.h>
#include <SunucuCagir.h>
#include <TONAYSIP.h>
#include <Tstokayarinti.h>
#include <Yuvarla.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Each test builds its own environment through Kur for the user it needs. Lines are added through
// the stock page's line dialog, as a user would add them.
class SepetSayfasiE2eTest : public QObject, private GercekSunucuDuzenegi {
    Q_OBJECT

    StokListesiSayfasi *stok = nullptr;
    SepetSayfasi *sepet = nullptr;

    // Builds the environment for the given user with the stock and basket pages.
    void Kur(const char *kullanici) {
        QVERIFY(OrtamKur(QString::fromLatin1(kullanici)));
        stok = ortam->Ekle<StokListesiSayfasi>();
        sepet = ortam->Ekle<SepetSayfasi>();
        ortam->pencere.show();
    }

    // Shows the basket and waits until the loading animation is hidden and the grid is enabled
    // again.
    void SepetiGoster() {
        sepet->Goster();
        QVERIFY(SayfaOrtami::IslerBitsin(
            [this] { return ortam->gifsepet->isHidden() && sepet->cxGrid2->isEnabled(); }));
    }

    // Types into the search box, presses Return, and waits until the stock page's search has
    // ended.
    void Ara(const QString &yazi) {
        ortam->araedit->setText(yazi);
        QTest::keyClick(ortam->araedit, Qt::Key_Return);
        QVERIFY(SayfaOrtami::IslerBitsin([this] { return !stok->AramaSuruyor(); }));
    }

    // Adds the stock list's row through the line dialog, with this quantity.
    void Ekle(int satir, int adet) {
        // The handler is set before the double-click that opens the dialog. The quantity is
        // captured by value.
        Acilinca<Tstokayarinti>([adet](Tstokayarinti &d) {
            d.adet->setValue(adet);
            d.ParcaliTus1->click();
        });
        stok->cxGrid1->setFocusedRow(satir);
        stok->cxGrid1DBTableView1DblClick();
    }

    // A numeric field of one row of the given table.
    double Deger(const DataTable &t, int satir, QStringView alan) const {
        return t.real(satir, t.columnIndex(alan));
    }

    // The customer's previous orders, asked of the server directly rather than read from a page.
    DataTable OncekiSiparisler() {
        DataTable t;
        const int carino = ortam->sbilgi.CARINO;
        KopyaIleCagir(ortam->bagc, 1,
                      [&](TServerMethods1Client &v) { t = v.OncekiSiparisler(carino); });
        return t;
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }
    void cleanup() { Kaldir(); }

    void aramadanSipariseTamTur() {
        Kur("BAYI");
        SepetiGoster();
        const int baslangic = sepet->Sepet().rowCount();
        QVERIFY(baslangic > 0); // the demo basket
        const int oncekiSiparis = OncekiSiparisler().rowCount();

        Ara(QStringLiteral("BALATA"));
        QVERIFY(stok->Stok().rowCount() >= 2);
        Ekle(0, 3);
        Ekle(1, 1);
        SepetiGoster();
        QCOMPARE(sepet->Sepet().rowCount(), baslangic + 2);
        QCOMPARE(sepet->Yazi(), QString::number(baslangic + 2) + QStringLiteral("=Sepet"));

        // The server's count of SepetSecimGuncelle calls before "Hepsini Seç". Ticking all lines
        // must add exactly one call per line, the demo lines plus the two added.
        const int isaret = m_sunucu.cagriSayisi(u"SepetSecimGuncelle");
        sepet->Button4->click(); // "Hepsini Seç"
        QCOMPARE(m_sunucu.cagriSayisi(u"SepetSecimGuncelle"), isaret + baslangic + 2);
        const QString genelToplam = sepet->geneltoplaml->text();
        QVERIFY(genelToplam != QStringLiteral("0,00"));

        QString ozet;
        QString uyari;
        // Checks the delivery choice's default, then picks the first cargo option and a carrier.
        // It keeps the cargo warning, writes a note, and confirms with "Evet".
        Acilinca<TONAYSIP>([&](TONAYSIP &d) {
            ozet = d.Label2->text();
            QCOMPARE(d.teslimbox->itemIndex(), 1);
            d.boxkargo->setItemIndex(0);
            d.boxkargoClick();
            d.kargocombo->setCurrentIndex(1);
            d.kargocomboChange();
            uyari = d.uyarikargo->text();
            d.aciklamagir->setPlainText(QString::fromUtf8("Öğleden önce teslim lütfen"));
            d.Button1->click();
        });
        sepet->Button1->click(); // "Gönder"
        // The confirmation's summary ends with an amount line equal to the basket's grand total.
        QVERIFY2(ozet.endsWith(QStringLiteral("Tutar    : ") + genelToplam), qPrintable(ozet));
        QVERIFY(!uyari.isEmpty());
        QCOMPARE(kutular->shown().back().text, QString::fromUtf8("Siparişiniz Gönderildi !"));

        // Every line was ticked, so the basket is empty now, and says so.
        QCOMPARE(sepet->Sepet().rowCount(), 0);
        QCOMPARE(sepet->geneltoplaml->text(), QStringLiteral("0,00"));

        const DataTable siparisler = OncekiSiparisler();
        // The order sent is the one new previous order.
        QCOMPARE(siparisler.rowCount(), oncekiSiparis + 1);
        // The newest first: its amount is what the basket showed.
        const double toplam =
            Yuvarla(Deger(siparisler, 0, u"NETTUTAR") + Deger(siparisler, 0, u"VERGI"));
        QCOMPARE(formatFloat(QStringLiteral("#,###,##0.00"), toplam, QLocale()), genelToplam);
        QCOMPARE(siparisler.text(0, siparisler.columnIndex(u"VERENINNOTU")),
                 QString::fromUtf8("Öğleden önce teslim lütfen"));
    }

    void satirSilmeVeHepsiniSilme() {
        // This user's basket may hold fewer than two lines. Two are then added, so one can be
        // deleted and at least one remains for "Hepsini Sil".
        Kur("DEPO");
        SepetiGoster();
        const int satirlar = sepet->Sepet().rowCount();
        if (satirlar < 2) {
            Ara(QStringLiteral("FILTRE"));
            Ekle(0, 1);
            Ekle(1, 1);
            SepetiGoster();
        }
        // A reference to the live basket table, so the loop below reads the table as it is after
        // the deletion.
        const DataTable &s = sepet->Sepet();
        const int once = s.rowCount();
        const qint64 silinen = s.integer(0, s.columnIndex(u"SIRANO"));
        sepet->cxGrid2->setFocusedRow(0);
        // The answer to the confirmation is queued before the action asks for it.
        kutular->answerNext(mrYes);
        sepet->SatrSil1->trigger();
        QCOMPARE(kutular->shown().back().text, QString::fromUtf8("Satır silindi !"));
        QCOMPARE(sepet->Sepet().rowCount(), once - 1);
        QCOMPARE(sepet->Yazi(), QString::number(once - 1) + QStringLiteral("=Sepet"));
        for (int r = 0; r < s.rowCount(); ++r)
            QVERIFY(s.integer(r, s.columnIndex(u"SIRANO")) != silinen);

        // Answering "No" leaves the basket as it was.
        kutular->answerNext(mrNo);
        sepet->HepsiniSil1->trigger();
        QCOMPARE(sepet->Sepet().rowCount(), once - 1);
        kutular->answerNext(mrYes);
        sepet->HepsiniSil1->trigger();
        QCOMPARE(kutular->shown().back().text, QString::fromUtf8("Sepet Silindi !"));
        QCOMPARE(sepet->Sepet().rowCount(), 0);
        QCOMPARE(sepet->Yazi(), QStringLiteral("0=Sepet"));
        QCOMPARE(sepet->geneltoplaml->text(), QStringLiteral("0,00"));
    }

    void temsilcininDegistirdigiOranlarSatiraGecer() {
        Kur("TEMSILCI");
        // A representative works for one of the customers assigned to it.
        const QVariantList cari = m_sunucu.satir(
            QStringLiteral("SELECT CARINO, CARIADI FROM CARI WHERE SATICINO = 1 ORDER BY CARINO"));
        QVERIFY(!cari.isEmpty());
        ortam->sbilgi.CARINO = cari.at(0).toInt();
        ortam->sbilgi.CariAdi = cari.at(1).toString();
        SepetiGoster();
        Ara(QStringLiteral("DISKI"));
        QVERIFY(stok->Stok().rowCount() > 0);
        // The first pass checks that the representative sees GridPanel2, then adds the line as the
        // dialog fills it.
        Acilinca<Tstokayarinti>([](Tstokayarinti &d) {
            QVERIFY(!d.GridPanel2->isHidden());
            d.ParcaliTus1->click();
        });
        const int stokno = int(stok->Stok().integer(0, stok->Stok().columnIndex(u"STOK_STOKNO")));
        stok->cxGrid1->setFocusedRow(0);
        stok->cxGrid1DBTableView1DblClick();

        // The line again, now with other rates and price.
        Acilinca<Tstokayarinti>([](Tstokayarinti &d) {
            d.birimfiyat->setValue(250);
            d.edindirim1->setValue(10);
            d.edindirim2->setValue(5);
            d.edindirim3->setValue(0);
            d.edindirim4->setValue(0);
            d.adet->setValue(2);
            d.ParcaliTus1->click();
        });
        stok->cxGrid1->setFocusedRow(0);
        stok->cxGrid1DBTableView1DblClick();
        const DataTable &s = sepet->Sepet();
        // Finds the basket line by its STOKNO and gives -1 when there is none.
        const int satir = SatirBul(s, u"STOKNO", stokno);
        QVERIFY(satir >= 0);
        QCOMPARE(Deger(s, satir, u"MIKTAR"), 2.0);
        // The price and the first two discount rates set in the dialog reach the line.
        QCOMPARE(Deger(s, satir, u"BIRIMFIYAT"), 250.0);
        QCOMPARE(Deger(s, satir, u"INDIRIMORANI1"), 10.0);
        QCOMPARE(Deger(s, satir, u"INDIRIMORANI2"), 5.0);
        // 500 less 10 % less 5 % of the rest.
        QCOMPARE(Deger(s, satir, u"TUTAR") - Deger(s, satir, u"INDIRIMTUTAR"), 427.5);
    }
};

QTEST_MAIN(SepetSayfasiE2eTest)
#include "tst_sepetsayfasi.moc"
