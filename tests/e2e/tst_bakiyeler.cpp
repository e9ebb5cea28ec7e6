// The open balances against the real server: the tab's list as the database holds it with the
// focused line's order, a quantity lowered and a balance struck through the window's dialogs,
// a price changed by the representative with price rights, and the console's customer.
#include "GercekSunucuDuzenegi.h"
#include "ModalIzleyici.h"
#include "SatirBul.h"

#include <BakiyelerSayfasi.h>
#include <CurrencyEdit.h>
#include <DataGrid.h>
#include <SiparisDipPaneli.h>
#include <SunucuCagir.h>
#include <Tbakiyedegistir.h>
#include <Tbakiyesiparisler.h>
#include <Tfiyatdegistir.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

class BakiyelerE2eTest : public QObject, private GercekSunucuDuzenegi {
    Q_OBJECT

    void Kur(const char *kullanici) {
        QVERIFY(OrtamKur(QString::fromLatin1(kullanici)));
        ortam->pencere.show();
    }

    // The customer of a dealer user.
    int CariNo(const char *kullanici) {
        // Looks the customer number up by user name through a bound parameter. The tests use it to
        // point a representative's session at another user's customer.
        return m_sunucu.sayi(QStringLiteral("SELECT CARINO FROM KULLANICI WHERE ADI = ?"),
                             {QString::fromLatin1(kullanici)});
    }

    // Counts the customer's order lines that still have something left, where left means ordered
    // minus delivered minus cancelled. For example MIKTAR 5, TESLIMEDILEN 3 and IPTALEDILEN 2
    // leave 0, so that line is not counted. The balances list has to match this count.
    int AcikSatirSayisi(int carino) {
        return m_sunucu.sayi(
            QStringLiteral("SELECT COUNT(*) FROM SIPARIS_SATIR ss JOIN SIPARIS o ON "
                           "o.IDNO = ss.IDNO WHERE o.CARINO = ? AND ss.MIKTAR - "
                           "ss.TESLIMEDILEN - ss.IPTALEDILEN > 0"),
            {carino});
    }

    // The table row of an order line; -1 when the list has none.
    static int Satiri(const DataTable &t, qint64 stokharNo) {
        return SatirBul(t, u"STOKHAR_NO", stokharNo);
    }

    // Reads a field as a real number, looking its column up by name on every call.
    static double Deger(const DataTable &t, int satir, QStringView alan) {
        return t.real(satir, t.columnIndex(alan));
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }
    void cleanup() { Kaldir(); }

    void sekmedekiListe() {
        Kur("BAYI");
        auto *sayfa = ortam->Ekle<BakiyelerSayfasi>();
        sayfa->Goster();
        Tbakiyesiparisler *pencere = sayfa->benimbakiyesiparisler;
        QVERIFY(pencere);
        const DataTable &t = pencere->Bakiyeler();
        // The list must hold exactly the database's open lines for the session's customer. The
        // loop then checks that each row belongs to that customer and has something left.
        QCOMPARE(t.rowCount(), AcikSatirSayisi(ortam->sbilgi.CARINO));
        QVERIFY(t.rowCount() > 0);
        for (int r = 0; r < t.rowCount(); ++r) {
            QVERIFY(Deger(t, r, u"KALAN") > 0);
            QCOMPARE(int(Deger(t, r, u"CARINO")), ortam->sbilgi.CARINO);
        }
        // The focused line's order: its state as the server names it.
        QVERIFY(!pencere->Panel1->_sipdurun->text().isEmpty());
        // A grand total that differs from the zero text shows the footer was filled from the
        // focused line.
        QVERIFY(pencere->Panel1->geneltoplaml->text() != QStringLiteral("00,00"));
        // A dealer gets no price change, nor the stock on hand.
        QVERIFY(!pencere->F1->isVisible());
        QVERIFY(!pencere->cxGrid2->isColumnShown(pencere->cxGrid2->columnOfField(u"ELDEKI")));
        // No message box may have come up while the tab loaded.
        QVERIFY(kutular->shown().isEmpty());
    }

    void miktarDegisirVeSilinir() {
        Kur("BAYI");
        // The window is built straight on the main window with the session's connection and
        // record, not through the page.
        Tbakiyesiparisler pencere(&ortam->pencere, ortam->bagc, ortam->sbilgi);
        pencere.BakiyeAlalim();
        const DataTable &t = pencere.Bakiyeler();
        int satir = -1;
        // The first line with at least 2 left is taken, so lowering it to 1 leaves a line that
        // stays in the open list.
        for (int r = 0; r < t.rowCount() && satir < 0; ++r) {
            if (Deger(t, r, u"KALAN") >= 2)
                satir = r;
        }
        QVERIFY(satir >= 0);
        // The line is tracked by STOKHAR_NO rather than by row, because rows can move when the
        // list reloads; Satiri finds it again.
        const qint64 stokharNo = t.integer(satir, t.columnIndex(u"STOKHAR_NO"));
        const int once = t.rowCount();

        pencere.cxGrid2->setFocusedRow(satir);
        // The step gets the opened dialog as a QWidget and casts it. That holds only if the dialog
        // really is a Tbakiyedegistir, which the Acilanlar check below confirms.
        ModalIzleyici izleyici([](QWidget &w) {
            auto &d = static_cast<Tbakiyedegistir &>(w);
            d.adet->setValue(1);
            QTest::keyClick(d.adet, Qt::Key_Return);
        });
        pencere.B2->trigger(); // the question answers with its default, "Evet"
        QCOMPARE(izleyici.Acilanlar(), QStringList{QStringLiteral("Tbakiyedegistir")});
        QCOMPARE(kutular->shown().back().text, QString::fromUtf8("Bakiye Değiştirildi !"));
        // t is still the reference taken before the change, so the window's table must hold the
        // reloaded rows in the same object.
        satir = Satiri(t, stokharNo);
        QVERIFY(satir >= 0);
        QCOMPARE(Deger(t, satir, u"KALAN"), 1.0);

        pencere.cxGrid2->setFocusedRow(satir);
        // The next message box is answered Yes, so the deletion that B1 asks about goes ahead.
        kutular->answerNext(mrYes);
        pencere.B1->trigger();
        QCOMPARE(Satiri(t, stokharNo), -1);
        QCOMPARE(t.rowCount(), once - 1);
        // On the server the struck line has nothing left: ordered minus delivered minus cancelled
        // is 0.
        QCOMPARE(m_sunucu.sayi(QStringLiteral("SELECT MIKTAR - TESLIMEDILEN - IPTALEDILEN FROM "
                                              "SIPARIS_SATIR WHERE STOKHAR_NO = ?"),
                               {stokharNo}),
                 0);
    }

    void yetkiliFiyatDegistirir() {
        Kur("YETKILI");
        // YETKILI logs in with customer type 2, the user that these tests treat as having price
        // rights.
        QCOMPARE(ortam->sbilgi.MusteriTipi, 2);
        // The session is pointed at the dealer's customer, so the representative works on that
        // customer's balance.
        ortam->sbilgi.CARINO = CariNo("BAYI");
        Tbakiyesiparisler pencere(&ortam->pencere, ortam->bagc, ortam->sbilgi);
        // Rights are applied for the session's customer type before loading; F1's visibility is
        // checked only after that.
        pencere.YetkiUygula(Tbakiyesiparisler::Yetkiler::Sekme(ortam->sbilgi.MusteriTipi));
        pencere.BakiyeAlalim();
        QVERIFY(pencere.F1->isVisible());
        const DataTable &t = pencere.Bakiyeler();
        QVERIFY(t.rowCount() > 0);
        const qint64 stokharNo = t.integer(0, t.columnIndex(u"STOKHAR_NO"));
        pencere.cxGrid2->setFocusedRow(0);
        ModalIzleyici izleyici([](QWidget &w) {
            auto &d = static_cast<Tfiyatdegistir &>(w);
            // The price is set to 250 and the first discount to 5; the table is then expected to
            // show exactly these values.
            d._fiyat->setValue(250);
            d._iskonto->setValue(5);
            d.Button1->click();
        });
        pencere.F1->trigger();
        QCOMPARE(izleyici.Acilanlar(), QStringList{QStringLiteral("Tfiyatdegistir")});
        QCOMPARE(kutular->shown().back().text, QString::fromUtf8("Fiyat Değiştirildi !"));
        const int satir = Satiri(t, stokharNo);
        QVERIFY(satir >= 0);
        QCOMPARE(Deger(t, satir, u"BIRIMFIYAT"), 250.0);
        QCOMPARE(Deger(t, satir, u"INDIRIMORANI1"), 5.0);
    }

    void konsoldanBaskaCari() {
        Kur("YETKILI");
        const int kendi = ortam->sbilgi.CARINO;
        const int depo = CariNo("DEPO");
        int satirlar = -1;
        // The step inspects the window while it is open. It checks that every row belongs to
        // DEPO's customer, then clicks Panel1's Button1 so that KonsoldanAc can return.
        ModalIzleyici izleyici([&](QWidget &w) {
            auto &p = static_cast<Tbakiyesiparisler &>(w);
            satirlar = p.Bakiyeler().rowCount();
            for (int r = 0; r < satirlar; ++r)
                QCOMPARE(int(p.Bakiyeler().integer(r, p.Bakiyeler().columnIndex(u"CARINO"))), depo);
            p.Panel1->Button1->click();
        });
        Tbakiyesiparisler::KonsoldanAc(&ortam->pencere, ortam->bagc, ortam->sbilgi, depo);
        QCOMPARE(izleyici.Acilanlar().size(), 1);
        QCOMPARE(satirlar, AcikSatirSayisi(depo));
        // Opening the console for another customer must not change the session: CARINO is back to
        // the representative's own afterwards.
        QCOMPARE(ortam->sbilgi.CARINO, kendi);
    }
};

QTEST_MAIN(BakiyelerE2eTest)
#include "tst_bakiyeler.moc"
