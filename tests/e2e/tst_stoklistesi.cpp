// The stock list page against the real server: a search typed on a Turkish keyboard, the
// three-letter rule, the hit count, a product into the basket through the line dialog and
// back into its own line, and a search while the server is down.
#include "GercekSunucuDuzenegi.h"
#include "SatirBul.h"

#include <DataGrid.h>
#include <DataTableModel.h>
#include <DurumResimleri.h>
#include <ImageBox.h>
#include <IntegerEdit.h>
#include <SepetSayfasi.h>
#include <StokListesiSayfasi.h>
#include <TAsyncResim.h>
#include <Tstokayarinti.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>

namespace {

// Sends each character as its own KeyPress straight to the widget, unlike setText, so the test
// sees what the search edit's key handling makes of typed letters.
void Yaz(QWidget *w, const QString &yazi) {
    for (const QChar c : yazi) {
        QKeyEvent basildi(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &basildi);
    }
}

// Looks the column up by field name on every call, so callers never depend on column order.
QString Hucre(const DataTable &t, int satir, QStringView alan) {
    return t.text(satir, t.columnIndex(alan));
}

} // namespace

// Each test function gets a fresh environment logged in as BAYI, with the stock list and basket
// pages; cleanup tears it down again.
class StokListesiE2eTest : public QObject, private GercekSunucuDuzenegi {
    Q_OBJECT

    StokListesiSayfasi *stok = nullptr;
    SepetSayfasi *sepet = nullptr;

    // Presses Return rather than calling the page directly, so the search starts the way a user
    // starts it. A failed wait stops this helper, not the test that called it.
    void Ara(const QString &yazi) {
        ortam->araedit->setText(yazi);
        QTest::keyClick(ortam->araedit, Qt::Key_Return);
        QVERIFY(SayfaOrtami::IslerBitsin([this] { return !stok->AramaSuruyor(); }));
    }

    // Negative when the basket holds no line for that STOKNO; the tests rely on that to tell
    // absent from present.
    int SepettekiSatir(int stokno) const { return SatirBul(sepet->Sepet(), u"STOKNO", stokno); }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }

    void init() {
        QVERIFY(OrtamKur(QStringLiteral("BAYI")));
        stok = ortam->Ekle<StokListesiSayfasi>();
        sepet = ortam->Ekle<SepetSayfasi>();
        ortam->pencere.show();
    }

    void cleanup() { Kaldir(); }

    void turkceKlavyeyleAranir() {
        Yaz(ortam->araedit, QString::fromUtf8("amortisör"));
        // The typed lowercase Turkish letters end up uppercase and without their Turkish marks,
        // yet every hit's ADI below still holds the Turkish spelling.
        QCOMPARE(ortam->araedit->text(), QStringLiteral("AMORTISOR"));
        QTest::keyClick(ortam->araedit, Qt::Key_Return);
        QVERIFY(SayfaOrtami::IslerBitsin([this] { return !stok->AramaSuruyor(); }));
        QVERIFY(kutular->shown().isEmpty());
        const DataTable &t = stok->Stok();
        QVERIFY(t.rowCount() > 0);
        // The caption carries the hit count, e.g. 12 rows gives "12=Stok Listesi".
        QCOMPARE(stok->Yazi(), QString::number(t.rowCount()) + QStringLiteral("=Stok Listesi"));
        for (int r = 0; r < t.rowCount(); ++r)
            QVERIFY2(Hucre(t, r, u"ADI").contains(QString::fromUtf8("AMORTİSÖR")),
                     qPrintable(Hucre(t, r, u"ADI")));
        // Prices in the dealer's format.
        const int liste = stok->cxGrid1->columnOfField(u"LISTEFIYAT1");
        // The first row's list price as the grid formats it must use a comma as its decimal
        // separator.
        QVERIFY(stok->cxGrid1->model()->index(0, liste).data().toString().contains(u','));
    }

    void ucHarftenAziSunucuyaGitmez() {
        const int once = m_sunucu.cagriSayisi(u"StokAraGetir");
        // The surrounding spaces do not count towards the three letters, so only a warning appears
        // and no StokAraGetir call is made.
        Ara(QStringLiteral(" FR "));
        QCOMPARE(kutular->shown().size(), 1);
        QCOMPARE(kutular->shown().front().text, QString::fromUtf8("Lütfen en az 3 harf giriniz !"));
        QCOMPARE(m_sunucu.cagriSayisi(u"StokAraGetir"), once);
    }

    void bosluklarOldugyGibiGider() {
        const int once = m_sunucu.cagriSayisi(u"StokAraGetir");
        Ara(QStringLiteral("  FREN  "));
        // Unlike the short case, the padded text does reach the server, exactly once, and the edit
        // keeps its spaces.
        QCOMPARE(m_sunucu.cagriSayisi(u"StokAraGetir"), once + 1);
        const int bosluklu = stok->Stok().rowCount();
        QVERIFY(bosluklu > 0);
        QCOMPARE(ortam->araedit->text(), QStringLiteral("  FREN  "));
        Ara(QStringLiteral("FREN"));
        QCOMPARE(stok->Stok().rowCount(), bosluklu);
    }

    void urunSepeteEklenirSonraSatiriAcilir() {
        sepet->SepetGetir();
        Ara(QStringLiteral("FREN"));
        const DataTable &t = stok->Stok();
        // A product the basket does not hold yet, with a picture.
        int satir = -1;
        // Stops at the first row that has a picture and is not yet in the basket, so adding it
        // must add a new line.
        for (int r = 0; r < t.rowCount() && satir < 0; ++r) {
            const int no = int(t.integer(r, t.columnIndex(u"STOK_STOKNO")));
            if (SepettekiSatir(no) < 0 && t.integer(r, t.columnIndex(u"RESIM")) == 1)
                satir = r;
        }
        QVERIFY(satir >= 0);
        const int stokno = int(t.integer(satir, t.columnIndex(u"STOK_STOKNO")));
        const QString barkod = Hucre(t, satir, u"BARKOD");
        const int satirlar = sepet->Sepet().rowCount();

        QString gosterilenBarkod;
        bool resimGeldi = false;
        QString adres;
        // The handler reads the dialog while it is open and confirms it with quantity 2; trigger
        // returns only after it has run, so the checks follow directly.
        Acilinca<Tstokayarinti>([&](Tstokayarinti &d) {
            gosterilenBarkod = d.barkod->text();
            resimGeldi = !d.Image1->picture().isNull();
            adres = d.AsyncResim1->Url();
            d.adet->setValue(2);
            d.ParcaliTus1->click();
        });
        stok->cxGrid1->setFocusedRow(satir);
        stok->S2->trigger(); // "Sepete Ekle"
        QCOMPARE(gosterilenBarkod, barkod);
        QVERIFY(resimGeldi);
        // The picture address is keyed by the stock number, e.g. stock 123 ends in
        // "resimgoster.ashx?id=123".
        QVERIFY2(adres.endsWith(QStringLiteral("resimgoster.ashx?id=") + QString::number(stokno)),
                 qPrintable(adres));
        QVERIFY(kutular->shown().isEmpty());
        QCOMPARE(sepet->Sepet().rowCount(), satirlar + 1);
        QCOMPARE(sepet->Yazi(), QString::number(satirlar + 1) + QStringLiteral("=Sepet"));
        const int yeni = SepettekiSatir(stokno);
        QVERIFY(yeni >= 0);
        const DataTable &s = sepet->Sepet();
        QCOMPARE(s.real(yeni, s.columnIndex(u"MIKTAR")), 2.0);

        // The same product again opens its line with the basket's quantity.
        int acilanAdet = 0;
        Acilinca<Tstokayarinti>([&](Tstokayarinti &d) {
            // An empty quantity reads as 0 and fails the comparison with 2.
            acilanAdet = d.adet->value().value_or(0);
            d.adet->setValue(5);
            d.ParcaliTus1->click();
        });
        stok->cxGrid1->setFocusedRow(satir);
        // A double-click on a product already in the basket must edit its line, not add one, so
        // the row count stays at satirlar + 1.
        stok->cxGrid1DBTableView1DblClick();
        QCOMPARE(acilanAdet, 2);
        QCOMPARE(sepet->Sepet().rowCount(), satirlar + 1);
        const int ayni = SepettekiSatir(stokno);
        QCOMPARE(sepet->Sepet().real(ayni, sepet->Sepet().columnIndex(u"MIKTAR")), 5.0);
    }

    // Every availability the server's schema lets an item have shows its picture of the
    // status legend under the tabs, found by trying each value on one item.
    void herDurumLejanttakiResmiyleGorunur() {
        // Maps each DURUM value to its index in DurumResimleri::Liste(); e.g. DURUM 2 must show
        // the picture at index 8.
        const QHash<int, int> lejant{{0, 4}, {1, 0}, {2, 8}, {3, 2}, {4, 1}, {5, 5}};
        const int stokno = m_sunucu.sayi(QStringLiteral("SELECT MIN(STOKNO) FROM STOK WHERE "
                                                        "AKTIF = 1 AND ADI LIKE '%FREN%'"));
        QVERIFY(stokno > 0);
        QList<int> izinliler;
        // Each value from -2 to 12 is written to the item, and the ones the database accepts are
        // the allowed ones. They must match the legend's keys exactly, with none missing and none
        // extra.
        for (int durum = -2; durum <= 12; ++durum) {
            QSqlQuery q(m_sunucu.veritabani());
            q.prepare(QStringLiteral("UPDATE STOK SET DURUM = ? WHERE STOKNO = ?"));
            q.addBindValue(durum);
            q.addBindValue(stokno);
            if (q.exec())
                izinliler << durum;
        }
        QList<int> lejanttakiler = lejant.keys();
        // QHash keys come in no set order; sorting them matches izinliler, which is built in
        // ascending order.
        std::sort(lejanttakiler.begin(), lejanttakiler.end());
        QCOMPARE(izinliler, lejanttakiler);
        const QList<QPixmap> resimler = DurumResimleri::Liste();
        for (const int durum : izinliler) {
            QSqlQuery q(m_sunucu.veritabani());
            q.prepare(QStringLiteral("UPDATE STOK SET DURUM = ? WHERE STOKNO = ?"));
            q.addBindValue(durum);
            q.addBindValue(stokno);
            QVERIFY(q.exec());
            // Searching again after each update makes the list show the new DURUM.
            Ara(QStringLiteral("FREN"));
            const int satir = SatirBul(stok->Stok(), u"STOK_STOKNO", stokno);
            QVERIFY(satir >= 0);
            const DataTableModel *model = stok->cxGrid1->tableModel();
            const QVariant resim = model->data(
                model->index(satir, stok->cxGrid1->columnOfField(u"DURUM")), Qt::DecorationRole);
            QVERIFY2(resim.canConvert<QPixmap>(), qPrintable(QString::number(durum)));
            // Compared as images, so their pixels are compared.
            QVERIFY2(resim.value<QPixmap>().toImage() == resimler.at(lejant.value(durum)).toImage(),
                     qPrintable(QString::number(durum)));
        }
    }

    void sunucuYokkenListeBosalir() {
        Ara(QStringLiteral("FREN"));
        QVERIFY(stok->Stok().rowCount() > 0);
        m_sunucu.durdur();
        Ara(QStringLiteral("BALATA"));
        // The server is started again before the checks, so a failed check does not leave it
        // stopped for the tests that follow.
        QVERIFY(m_sunucu.baslat());
        QCOMPARE(stok->Stok().rowCount(), 0);
        // Emptied of results, the caption drops its count, the last box names the connection
        // failure, and the edit is usable again.
        QCOMPARE(stok->Yazi(), QStringLiteral("Stok Listesi"));
        QCOMPARE(kutular->shown().back().text,
                 QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"));
        QVERIFY(ortam->araedit->isEnabled());
    }
};

QTEST_MAIN(StokListesiE2eTest)
#include "tst_stoklistesi.moc"
