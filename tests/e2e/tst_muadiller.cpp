// Equivalents against the real server: the line dialog lists them beside the product and
// switches to the one double-clicked, which then goes into the basket; the stock grid's menu
// lists them on the stock page.
#include "GercekSunucuDuzenegi.h"
#include "SatirBul.h"

#include <DataGrid.h>
#include <EkranGoruntusu.h>
#include <IntegerEdit.h>
#include <SepetSayfasi.h>
#include <StokListesiSayfasi.h>
#include <Tstokayarinti.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

// Each test builds its own environment through Kur, and cleanup removes it with Kaldir. The two
// items chosen in initTestCase are shared by both tests and are only read after that.
class MuadillerE2eTest : public QObject, private GercekSunucuDuzenegi {
    Q_OBJECT

    StokListesiSayfasi *stok = nullptr;
    SepetSayfasi *sepet = nullptr;

    // One catalogue item as initTestCase reads it: the number that identifies its rows, the
    // barcode the tests search with, and its OEM1 value.
    struct Urun {
        qint64 stokno;
        QString barkod;
        QString oem;
    };
    // Holds exactly two items once initTestCase passes, with the higher STOKNO first. The tests
    // index them as 0 and 1.
    QList<Urun> urunler;

    // A fresh environment for one test, with the stock and basket pages and the window shown at a
    // fixed size.
    void Kur() {
        QVERIFY(OrtamKur(QStringLiteral("BAYI")));
        stok = ortam->Ekle<StokListesiSayfasi>();
        sepet = ortam->Ekle<SepetSayfasi>();
        ortam->pencere.resize(1280, 800);
        ortam->pencere.show();
    }

    // Types into the shared search box and presses Return, then waits until the stock page's
    // search has ended, so the stock table read afterwards holds the results.
    void Ara(const QString &yazi) {
        ortam->araedit->setText(yazi);
        QTest::keyClick(ortam->araedit, Qt::Key_Return);
        QVERIFY(SayfaOrtami::IslerBitsin([this] { return !stok->AramaSuruyor(); }));
    }

    // The STOK_STOKNO of every row of the stock page's table, in row order.
    QList<qint64> Listede() const {
        QList<qint64> sonuc;
        const DataTable &t = stok->Stok();
        for (int r = 0; r < t.rowCount(); ++r)
            sonuc << t.integer(r, t.columnIndex(u"STOK_STOKNO"));
        return sonuc;
    }

private Q_SLOTS:
    // Two items of the demo catalogue, the second given the first's OEM number in another
    // field and written another way.
    void initTestCase() {
        // When Hazirla reports failure, nothing is written and urunler stays empty.
        if (!Hazirla())
            return;
        QSqlQuery q(m_sunucu.veritabani());
        QVERIFY(q.exec(QStringLiteral("SELECT STOKNO, BARKOD, OEM1 FROM STOK WHERE AKTIF = 1 AND "
                                      "OEM1 <> '' AND LENGTH(OEM1) > 5 ORDER BY STOKNO DESC")));
        // Stops after two rows or at the end of the result. Only active items with an OEM1 longer
        // than five characters qualify.
        while (urunler.size() < 2 && q.next())
            urunler << Urun{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
        QCOMPARE(urunler.size(), 2);
        // The first item's OEM number in upper case with spaces, dots and hyphens removed, so
        // "ab-12.3 4" becomes "AB1234". It is appended with a '|' to the second item's ARAMA_KOD,
        // while OEM3 gets the lower-case form.
        QString sikisik = urunler.at(0).oem.toUpper();
        sikisik.remove(QRegularExpression(QStringLiteral("[ .-]")));
        QVERIFY(m_sunucu.yaz(
            QStringLiteral("UPDATE STOK SET OEM3 = ?, ARAMA_KOD = ARAMA_KOD || ? "
                           "WHERE STOKNO = ?"),
            {urunler.at(0).oem.toLower(), QString(sikisik + u'|'), urunler.at(1).stokno}));
    }
    void cleanup() { Kaldir(); }

    void satirPenceresiMuadileGecer() {
        Kur();
        Ara(urunler.at(0).barkod);
        const int satir = SatirBul(stok->Stok(), u"STOK_STOKNO", urunler.at(0).stokno);
        QVERIFY(satir >= 0);
        QList<qint64> muadiller;
        QString gecilen;
        // The handler is registered before the double-click at the end of the test opens the line
        // dialog. It collects the equivalents, double-clicks the second item's row at the centre
        // of its cell, and reads the barcode the dialog switched to. It then adds two of that
        // item.
        Acilinca<Tstokayarinti>([&](Tstokayarinti &d) {
            QVERIFY(!d.muadilpaneli->isHidden());
            const DataTable &m = d.Muadiller();
            for (int r = 0; r < m.rowCount(); ++r)
                muadiller << m.integer(r, m.columnIndex(u"STOK_STOKNO"));
            GoruntuKaydet(d, QStringLiteral("satir_penceresi_muadiller"));
            const int muadil = SatirBul(m, u"STOK_STOKNO", urunler.at(1).stokno);
            d.muadiller->setFocusedRow(muadil);
            const QRect yer = d.muadiller->visualRect(d.muadiller->currentIndex());
            // The double-click goes to the viewport, since visualRect is given in viewport
            // coordinates.
            QTest::mouseDClick(d.muadiller->viewport(), Qt::LeftButton, {}, yer.center());
            gecilen = d.barkod->text();
            d.adet->setValue(2);
            d.ParcaliTus1->click();
        });
        stok->cxGrid1->setFocusedRow(satir);
        stok->cxGrid1DBTableView1DblClick();
        // The second item must be offered as an equivalent and the product itself must not.
        QVERIFY(muadiller.contains(urunler.at(1).stokno));
        QVERIFY(!muadiller.contains(urunler.at(0).stokno));
        QCOMPARE(gecilen, urunler.at(1).barkod);
        const int sepetSatiri = SatirBul(sepet->Sepet(), u"STOKNO", urunler.at(1).stokno);
        QVERIFY(sepetSatiri >= 0);
        // The quantity set in the dialog reaches the basket line of the item switched to.
        QCOMPARE(sepet->Sepet().real(sepetSatiri, sepet->Sepet().columnIndex(u"MIKTAR")), 2.0);
    }

    void stokMenusuMuadilleriListeler() {
        Kur();
        Ara(urunler.at(1).barkod);
        const int satir = SatirBul(stok->Stok(), u"STOK_STOKNO", urunler.at(1).stokno);
        QVERIFY(satir >= 0);
        stok->cxGrid1->setFocusedRow(satir);
        // The menu action starts a search on the stock page, so the test waits for it before
        // reading the list.
        stok->Muadiller1->trigger();
        QVERIFY(SayfaOrtami::IslerBitsin([this] { return !stok->AramaSuruyor(); }));
        // The first item is listed as the second's equivalent, so the link found through OEM3 and
        // ARAMA_KOD works in this direction too. The second item itself is left out.
        QVERIFY(Listede().contains(urunler.at(0).stokno));
        QVERIFY(!Listede().contains(urunler.at(1).stokno));
        // The page title is the row count followed by "=Stok Listesi".
        QCOMPARE(stok->Yazi(),
                 QString::number(stok->Stok().rowCount()) + QStringLiteral("=Stok Listesi"));
    }
};

QTEST_MAIN(MuadillerE2eTest)
#include "tst_muadiller.moc"
