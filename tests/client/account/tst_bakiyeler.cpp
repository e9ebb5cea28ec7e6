// The open balances window against a scripted server: the totals, what each opener shows by
// role, the footer of the focused line's order, the three changes with their questions and
// dialogs, the console's customer, and the tab that hosts the window.
#include "HesapTablolari.h"
#include "ModalIzleyici.h"
#include "SayfaDuzenegi.h"

#include <BakiyelerSayfasi.h>
#include <CurrencyEdit.h>
#include <DataGrid.h>
#include <ScriptedFileDialog.h>
#include <ServerError.h>
#include <SiparisDipPaneli.h>
#include <Tbakiyedegistir.h>
#include <Tbakiyesiparisler.h>
#include <Tfiyatdegistir.h>

#include <QAction>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace HesapTablolari;
using Satirlar = QList<SiparisSatiri>;
// Registers the row list as a metatype so that QTest::addColumn<Satirlar> and QFETCH can carry it
// through the data rows of toplamlar.
Q_DECLARE_METATYPE(Satirlar)

using Yetkiler = Tbakiyesiparisler::Yetkiler;
using YetkiYolu = Yetkiler (*)(int);
// Registers the function pointer type so that yetkiler_data can carry which of Sekme, Pencere or
// Konsol builds the permissions, alongside the customer type passed to it.
Q_DECLARE_METATYPE(YetkiYolu)

namespace {

// Builds the footer details that the scripted "SiparisAytintisiDip" handler answers with. Only the
// status changes between calls, so the message "Yolda" and the note "Gizli not" are the same for
// every order.
TSiparisDipAyrinti Dipi(const char *durum) {
    TSiparisDipAyrinti d;
    d.Durumu = QString::fromUtf8(durum);
    d.BizimMesaj = QStringLiteral("Yolda");
    d.SaticiNotu = QStringLiteral("Gizli not");
    return d;
}

// The customer of a session record sent as the first input.
int Carino(const QJsonArray &girdiler) {
    // Reads FCARINO from the "fields" object of the first input. If any level is missing,
    // QJsonValue::toInt gives 0, which then fails the comparison with 1001 or 2002.
    return girdiler.at(0).toObject().value(u"fields").toObject().value(u"FCARINO").toInt();
}

// The inputs after the session record.
QJsonArray Kalani(QJsonArray girdiler) {
    // The array is taken by value, so dropping the session record here leaves the caller's
    // recorded call unchanged for later comparisons.
    girdiler.removeFirst();
    return girdiler;
}

} // namespace

// Each test slot gets a fresh fixture from init and loses it in cleanup. The window under test is
// kept in pencere, so that helpers such as Toplamlar and Degistir can reach it after Ac.
class BakiyelerTest : public QObject, private SayfaDuzenegi {
    Q_OBJECT

    std::unique_ptr<Tbakiyesiparisler> pencere;

    // In the rows of toplamlar_data, the first three values behave as amount, discount and tax.
    // The sixth is the order number that the footer request carries: 7, 9 and 7 here, so focusing
    // row 1 is the only way to get the other status. Row 0's fourth and fifth values, 5 and 3,
    // reappear in what the delete sends.
    const Satirlar ucSatir{{100, 10, 18, 5, 3, 7}, {50, 0, 10, 2, 2, 9}, {20, 0, 4, 1, 1, 7}};

    // The load is scripted before BakiyeAlalim asks for it. MusteriTipi is set before the window
    // is built from sbilgi. The window is shown before loading, so that isVisible checks on its
    // actions and columns can be true.
    void Ac(const Satirlar &satirlar, int musteriTipi = 0) {
        sunucu->script("BakiyelerVer2", {Cevap(SiparisSatirlari(satirlar))});
        ortam->sbilgi.MusteriTipi = musteriTipi;
        pencere = std::make_unique<Tbakiyesiparisler>(nullptr, ortam->bagc, ortam->sbilgi);
        pencere->YetkiUygula(Yetkiler::Sekme(musteriTipi));
        pencere->show();
        pencere->BakiyeAlalim();
    }

    // Reads the five footer labels in a fixed order: subtotal, discount, net, tax and grand total.
    // This is the order every expected list in toplamlar_data follows.
    QStringList Toplamlar() const {
        const SiparisDipPaneli &p = *pencere->Panel1;
        return {p.aratoplaml->text(), p.indiriml->text(), p.nettutarl->text(), p.vergil->text(),
                p.geneltoplaml->text()};
    }

    // A column counts as visible only when the grid shows it and it is also offered. Either flag
    // being false makes it hidden for these tests.
    static bool Gorunur(const Tbakiyesiparisler &p, const char16_t *alan) {
        const DataGrid &g = *p.cxGrid2;
        const int sutun = g.columnOfField(alan);
        return g.isColumnShown(sutun) && g.gridColumn(sutun).offered;
    }

    // The change dialog's step runs when it opens; the changes themselves run from the event
    // loop, so that the dialog's own loop can serve it.
    template <class Dialog>
    QStringList Degistir(void (Tbakiyesiparisler::*islem)(), std::function<void(Dialog &)> adim) {
        // The step runs only for a dialog of the requested type. Any other window that opens is
        // recorded by the watcher but left to run on its own.
        ModalIzleyici izleyici([adim](QWidget &w) {
            if (auto *d = qobject_cast<Dialog *>(&w))
                adim(*d);
        });
        (pencere.get()->*islem)();
        // The names of the windows that opened while the watcher lived. The tests compare these
        // with class names such as "Tbakiyedegistir".
        return izleyici.Acilanlar();
    }

private Q_SLOTS:
    // One-time setup for the whole run. Per-test state comes from init.
    void initTestCase() { Hazirla(); }

    // Every test starts from customer 1001, which is the value Carino checks in each recorded
    // change.
    void init() {
        Kur();
        ortam->sbilgi.CARINO = 1001;
        sunucu->handle("SiparisAytintisiDip", [](const ScriptedServer::Seen &s) {
            // The second input of the footer request is the order number. Only row 1 of ucSatir
            // has 9, so it alone reads "Hazırlandı" and every other order reads "Onaylandı".
            return Dip(Dipi(Girdiler(s).at(1).toInt() == 9 ? "Hazırlandı" : "Onaylandı"));
        });
        // Each of the three change calls answers 1, so a test can count how often it was made
        // without scripting it again.
        for (const char *metot : {"BakiyeDuzenle", "BakiyeDegistir", "BakiyeFiyatDegistir"})
            sunucu->script(metot, {Deger(1)});
    }

    void cleanup() {
        // The window is destroyed before Kaldir, so it goes before the environment whose
        // connection and session it was built with.
        pencere.reset();
        Kaldir();
    }

    // The grand total is shown with at least two integer digits ("00,00", "04,72") while the other
    // labels are not. In the tax row, 150 − 10 gives a net of 140 and 18 + 10 gives 28 tax, so the
    // grand total is 168.
    void toplamlar_data() {
        QTest::addColumn<Satirlar>("satirlar");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("boş") << Satirlar{} << Yazilar({"0,00", "0,00", "0,00", "0,00", "00,00"});
        // The value 1.004 is rounded at each addition: three times 1.00 gives 3,00, whereas an
        // unrounded sum of 3.012 would have shown 3,01.
        QTest::newRow("her toplamada yuvarlanır")
            << Satirlar{{1.004}, {1.004}, {1.004}}
            << Yazilar({"3,00", "0,00", "3,00", "0,00", "03,00"});
        QTest::newRow("satırların vergisi")
            << Satirlar{{100, 10, 18}, {50, 0, 10}}
            << Yazilar({"150,00", "10,00", "140,00", "28,00", "168,00"});
        QTest::newRow("genel toplam iki haneli")
            << Satirlar{{4, 0, 0.72}} << Yazilar({"4,00", "0,00", "4,00", "0,72", "04,72"});
    }
    // Besides the totals, the load must send only the customer (1001), and the VERILISTARIHI
    // footer must show the row count, for example "0" for the empty case.
    void toplamlar() {
        QFETCH(Satirlar, satirlar);
        QFETCH(QStringList, beklenen);
        Ac(satirlar);
        QCOMPARE(Cagrilar(*sunucu, "BakiyelerVer2"), QList<QJsonArray>{QJsonArray{1001}});
        QCOMPARE(Toplamlar(), beklenen);
        const DataGrid &g = *pencere->cxGrid2;
        QCOMPARE(g.footerText(g.columnOfField(u"VERILISTARIHI")), QString::number(satirlar.size()));
    }

    // Type 3 hides every checked column, including DURUM. Pencere differs from Sekme only in
    // hiding ALINANSIPARIS for types 1 and 2, and Konsol matches Sekme in the rows given.
    void yetkiler_data() {
        QTest::addColumn<YetkiYolu>("yol");
        QTest::addColumn<int>("tip");
        // ILKFIYAT with "Fiyat Değiştir", ELDEKI, ALINANSIPARIS and VERILENSIPARIS, DURUM
        QTest::addColumn<QList<bool>>("gorunen");
        const YetkiYolu sekme = &Yetkiler::Sekme;
        const YetkiYolu pencere = &Yetkiler::Pencere;
        const YetkiYolu konsol = &Yetkiler::Konsol;
        QTest::newRow("sekme bayi") << sekme << 0 << QList<bool>{false, false, false, true};
        QTest::newRow("sekme temsilci") << sekme << 1 << QList<bool>{false, true, true, true};
        QTest::newRow("sekme fiyat yetkili") << sekme << 2 << QList<bool>{true, true, true, true};
        QTest::newRow("sekme durumsuz") << sekme << 3 << QList<bool>{false, false, false, false};
        QTest::newRow("pencere temsilci") << pencere << 1 << QList<bool>{false, true, false, true};
        QTest::newRow("pencere fiyat yetkili")
            << pencere << 2 << QList<bool>{true, true, false, true};
        QTest::newRow("pencere durumsuz")
            << pencere << 3 << QList<bool>{false, false, false, false};
        QTest::newRow("konsol temsilci") << konsol << 1 << QList<bool>{false, true, true, true};
        QTest::newRow("konsol fiyat yetkili") << konsol << 2 << QList<bool>{true, true, true, true};
    }
    void yetkiler() {
        QFETCH(YetkiYolu, yol);
        QFETCH(int, tip);
        QFETCH(QList<bool>, gorunen);
        // The window is built but never loaded, because permissions alone decide the columns
        // checked here.
        Tbakiyesiparisler p(nullptr, ortam->bagc, ortam->sbilgi);
        p.YetkiUygula(yol(tip));
        const QList<bool> okunan{Gorunur(p, u"ILKFIYAT"), Gorunur(p, u"ELDEKI"),
                                 Gorunur(p, u"ALINANSIPARIS"), Gorunur(p, u"DURUM")};
        QCOMPARE(okunan, gorunen);
        // VERILENSIPARIS always follows ALINANSIPARIS, which is why the data rows carry a single
        // flag for the pair.
        QCOMPARE(Gorunur(p, u"VERILENSIPARIS"), Gorunur(p, u"ALINANSIPARIS"));
        // The price action's visibility follows the ILKFIYAT flag, the first entry of each row.
        QCOMPARE(p.F1->isVisible(), gorunen.at(0));
    }

    void odaklananSatirinDipBilgisi() {
        Ac(ucSatir);
        // The first row is focused after the load: its order's facts, without the seller's
        // note.
        QCOMPARE(Cagrilar(*sunucu, "SiparisAytintisiDip"), (QList<QJsonArray>{{0, 7}}));
        QCOMPARE(pencere->Panel1->_sipdurun->text(), QString::fromUtf8("Onaylandı"));
        QCOMPARE(pencere->Panel1->_bizim->toPlainText(), QStringLiteral("Yolda"));
        // Moving the focus is enough to fetch the footer again. Row 1's order 9 makes the handler
        // answer "Hazırlandı".
        pencere->cxGrid2->setFocusedRow(1);
        QCOMPARE(Cagrilar(*sunucu, "SiparisAytintisiDip").back(), (QJsonArray{0, 9}));
        QCOMPARE(pencere->Panel1->_sipdurun->text(), QString::fromUtf8("Hazırlandı"));
    }

    // A reload that returns no rows must clear the footer's status and message, not leave the
    // previous order's details behind.
    void bosListeDipBosaltir() {
        Ac(ucSatir);
        sunucu->script("BakiyelerVer2", {Cevap(SiparisSatirlari({}))});
        pencere->BakiyeAlalim();
        QCOMPARE(pencere->Panel1->_sipdurun->text(), QString());
        QCOMPARE(pencere->Panel1->_bizim->toPlainText(), QString());
    }

    // A failing footer request shows exactly one error box, but the three rows already loaded stay
    // in the table.
    void dipHatasiGosterilir() {
        sunucu->handle("SiparisAytintisiDip", [](const ScriptedServer::Seen &) {
            return ScriptedServer::error(500, "dip yok");
        });
        Ac(ucSatir);
        QCOMPARE(kutular->shown().size(), 1);
        QCOMPARE(kutular->shown().back().kind, MessageBoxRequest::Kind::Error);
        QCOMPARE(pencere->Bakiyeler().rowCount(), 3);
    }

    void bakiyeSil_data() {
        QTest::addColumn<int>("cevap");
        QTest::newRow("evet") << int(mrYes);
        QTest::newRow("hayır") << int(mrNo);
    }
    // The question defaults to No whatever the answer. With No, nothing is sent and the list is
    // not reloaded, so only the first load is seen.
    void bakiyeSil() {
        QFETCH(int, cevap);
        Ac(ucSatir);
        pencere->cxGrid2->setFocusedRow(0);
        // Clearing the recorded boxes and queueing the answer before triggering means the delete
        // question is the only box counted.
        kutular->clear();
        kutular->answerNext(cevap);
        pencere->B1->trigger();
        QCOMPARE(kutular->shown().size(), 1);
        const MessageBoxRequest &soru = kutular->shown().front();
        QCOMPARE(soru.text, QString::fromUtf8("Sipariş Bakiyesini Silmek İstiyor musunuz ?"));
        QCOMPARE(soru.caption, QStringLiteral("Soru"));
        QCOMPARE(soru.defaultButton, MsgDlgBtn::No);
        const QList<QJsonArray> silinen = Cagrilar(*sunucu, "BakiyeDuzenle");
        if (cevap == mrNo) {
            QVERIFY(silinen.isEmpty());
            QCOMPARE(sunucu->seen("BakiyelerVer2").size(), size_t(1));
            return;
        }
        QCOMPARE(silinen.size(), 1);
        QCOMPARE(Carino(silinen.front()), 1001);
        // After the customer record come row 0's values, including 5 and 3 from ucSatir and its
        // "B0". A single box shows that deleting needs no confirmation message.
        QCOMPARE(Kalani(silinen.front()), (QJsonArray{500, 10, 900, 5, 3, QStringLiteral("B0")}));
        // Reloaded, and no message follows.
        QCOMPARE(sunucu->seen("BakiyelerVer2").size(), size_t(2));
    }

    // Customer type 1 opens the window as a representative, which is why the stock-on-hand label
    // must be visible in the dialog.
    void bakiyeDegistir() {
        Ac(ucSatir, 1);
        pencere->cxGrid2->setFocusedRow(0);
        kutular->clear();
        QStringList etiketler;
        bool elimizde = false;
        const QStringList acilan =
            Degistir<Tbakiyedegistir>(&Tbakiyesiparisler::B2Click, [&](Tbakiyedegistir &d) {
                etiketler = {d.barkod->text(),       d.adi->text(),      d.finishkod->text(),
                             d.marka->text(),        d.model->text(),    d.alinansiparis->text(),
                             d.teslimedilen->text(), d.elimizde->text(), d.eskibakiye->text()};
                elimizde = d.elimizde->isVisible();
                d.adet->setValue(4);
                // Return with the quantity at 4 accepts the dialog. The question that follows
                // defaults to Yes, unlike the delete question.
                QTest::keyClick(d.adet, Qt::Key_Return);
            });
        QCOMPARE(acilan, QStringList{QStringLiteral("Tbakiyedegistir")});
        QCOMPARE(etiketler, Yazilar({"B0", "NOT 0", "FN0", "BOSCH", "CLIO", "5", "2", "40", "3"}));
        QVERIFY(elimizde);
        const MessageBoxRequest &soru = kutular->shown().front();
        QCOMPARE(soru.text, QString::fromUtf8("Sipariş Bakiyesini Değiştirmek İstiyor musunuz ?"));
        QCOMPARE(soru.defaultButton, MsgDlgBtn::Yes);
        const QList<QJsonArray> degisen = Cagrilar(*sunucu, "BakiyeDegistir");
        QCOMPARE(degisen.size(), 1);
        QCOMPARE(Carino(degisen.front()), 1001);
        // The new quantity 4 fills both places where the delete sent row 0's 5 and 3. The
        // remaining values are the same as for a delete.
        QCOMPARE(Kalani(degisen.front()), (QJsonArray{500, 10, 900, 4, 4, QStringLiteral("B0")}));
        // A successful change reloads once (two loads) and ends with an information box, the last
        // one shown.
        QCOMPARE(sunucu->seen("BakiyelerVer2").size(), size_t(2));
        const MessageBoxRequest &bilgi = kutular->shown().back();
        QCOMPARE(bilgi.text, QString::fromUtf8("Bakiye Değiştirildi !"));
        QCOMPARE(bilgi.type, MsgDlgType::Information);
    }

    void bakiyeDegistirVazgec() {
        // Type 0 opens the window as a dealer, and row 1 is focused. Button2 cancels the dialog,
        // so nothing is sent.
        Ac(ucSatir);
        pencere->cxGrid2->setFocusedRow(1);
        bool elimizde = true;
        const QStringList acilan =
            Degistir<Tbakiyedegistir>(&Tbakiyesiparisler::B2Click, [&](Tbakiyedegistir &d) {
                elimizde = d.elimizde->isVisible();
                d.Button2->click();
            });
        QCOMPARE(acilan.size(), 1);
        // A dealer does not see the stock on hand.
        QVERIFY(!elimizde);
        QVERIFY(sunucu->seen("BakiyeDegistir").empty());
        QCOMPARE(kutular->shown().size(), 1);
    }

    void bakiyeDialogu() {
        // The quantity box starts at 1 and is clamped to the range 1–1000: 0 reads back as 1 and
        // 5000 as 1000.
        Tbakiyedegistir d(nullptr);
        QCOMPARE(d.adet->value(), 1);
        d.adet->setValue(0);
        QCOMPARE(d.adet->value(), 1);
        d.adet->setValue(5000);
        QCOMPARE(d.adet->value(), 1000);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The quantity box takes focus when the dialog is shown, so Enter reaches it directly and
        // accepts the dialog.
        QCOMPARE(QApplication::focusWidget(), d.adet);
        QTest::keyClick(d.adet, Qt::Key_Enter);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    // The net price is the price less the discount percentage, and the price including tax adds
    // the tax rate to that net. For example, 200 less 10 % is 180, and 180 × 1.18 is 212.40, or
    // 216.00 at 20 %. An unreadable price or a discount over 100 gives zero, shown as "00,00".
    // "1.500" is read with a thousands dot, and 20 % on it gives "1.800,00".
    void fiyatHesabi_data() {
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<QString>("iskonto");
        QTest::addColumn<double>("kdv");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("kdvDahil");
        QTest::newRow("200, yüzde 10") << "200"
                                       << "10" << 18.0 << "180,00"
                                       << "212,40";
        QTest::newRow("indirimsiz") << "200"
                                    << "0" << 18.0 << "200,00"
                                    << "236,00";
        QTest::newRow("satırın kdv oranı") << "200"
                                           << "10" << 20.0 << "180,00"
                                           << "216,00";
        QTest::newRow("okunamayan fiyat") << "abc"
                                          << "10" << 18.0 << "00,00"
                                          << "00,00";
        QTest::newRow("indirim 100'ü geçemez") << "50"
                                               << "150" << 18.0 << "00,00"
                                               << "00,00";
        QTest::newRow("binlik") << "1.500"
                                << "0" << 20.0 << "1.500,00"
                                << "1.800,00";
    }
    void fiyatHesabi() {
        QFETCH(QString, fiyat);
        QFETCH(QString, iskonto);
        QFETCH(double, kdv);
        QFETCH(QString, net);
        QFETCH(QString, kdvDahil);
        const auto d = Tfiyatdegistir::Ac(nullptr, 1, 0, kdv);
        // Until a key is let go, the labels keep their design text.
        QCOMPARE(d->LBLNET->text(), QStringLiteral("Net Fiyat:"));
        QCOMPARE(d->LABELKDV->text(), QStringLiteral("Net Fiyat:"));
        // setText alone does not recompute. The key release on the discount field is what updates
        // both labels.
        d->_fiyat->setText(fiyat);
        d->_iskonto->setText(iskonto);
        QTest::keyRelease(d->_iskonto, Qt::Key_0);
        QCOMPARE(d->LBLNET->text(), net);
        QCOMPARE(d->LABELKDV->text(), kdvDahil);
    }

    void fiyatDegistir() {
        // Type 2 is the only type in yetkiler_data that shows the price action. Row 2 is focused,
        // so the sent record carries row 2's 1, 1 and "B2".
        Ac(ucSatir, 2);
        QVERIFY(pencere->F1->isVisible());
        pencere->cxGrid2->setFocusedRow(2);
        kutular->clear();
        QStringList baslangic;
        const QStringList acilan =
            Degistir<Tfiyatdegistir>(&Tbakiyesiparisler::F1Click, [&](Tfiyatdegistir &d) {
                baslangic = {d._fiyat->text(), d._iskonto->text()};
                d._fiyat->setValue(250);
                d._iskonto->setValue(12.5);
                d.Button1->click();
            });
        QCOMPARE(acilan, QStringList{QStringLiteral("Tfiyatdegistir")});
        // The dialog opens with the row's price and discount as currency text, before the test
        // replaces them with 250 and 12.5.
        QCOMPARE(baslangic, Yazilar({"200,00 TL", "10,00 TL"}));
        const QList<QJsonArray> degisen = Cagrilar(*sunucu, "BakiyeFiyatDegistir");
        QCOMPARE(degisen.size(), 1);
        QCOMPARE(Carino(degisen.front()), 1001);
        QCOMPARE(Kalani(degisen.front()),
                 (QJsonArray{0, 12, 902, 1, 1, QStringLiteral("B2"), 250, 12.5}));
        QCOMPARE(sunucu->seen("BakiyelerVer2").size(), size_t(2));
        // No question before; the plain box after.
        QCOMPARE(kutular->shown().size(), 1);
        const MessageBoxRequest &bilgi = kutular->shown().back();
        QCOMPARE(bilgi.kind, MessageBoxRequest::Kind::Plain);
        QCOMPARE(bilgi.caption, QStringLiteral("Bilgi"));
        QCOMPARE(bilgi.text, QString::fromUtf8("Fiyat Değiştirildi !"));
        QCOMPARE(bilgi.type, MsgDlgType::Information);
    }

    // Cancelling the price dialog sends nothing and shows no box at all, since the price change
    // asks no question first.
    void fiyatVazgec() {
        Ac(ucSatir, 2);
        Degistir<Tfiyatdegistir>(&Tbakiyesiparisler::F1Click,
                                 [](Tfiyatdegistir &d) { d.Button2->click(); });
        QVERIFY(sunucu->seen("BakiyeFiyatDegistir").empty());
        QVERIFY(kutular->shown().isEmpty());
    }

    // With no rows, none of delete, change or price change asks anything or opens a dialog. A
    // step-less watcher is used here only to count windows.
    void bosListedeDegisiklikYok() {
        Ac({}, 2);
        ModalIzleyici izleyici;
        for (QAction *islem : {pencere->B1, pencere->B2, pencere->F1})
            islem->trigger();
        QVERIFY(kutular->shown().isEmpty());
        QVERIFY(izleyici.Acilanlar().isEmpty());
    }

    void sunucuHatasiYenilemez() {
        Ac(ucSatir);
        // The delete call fails on the server, and the error must escape B1Click as ServerError.
        // The reload is skipped, so only the first load is seen.
        sunucu->script("BakiyeDuzenle", {ScriptedServer::error(500, "silinemedi")});
        kutular->answerNext(mrYes);
        QVERIFY_THROWS_EXCEPTION(ServerError, pencere->B1Click());
        QCOMPARE(sunucu->seen("BakiyelerVer2").size(), size_t(1));
    }

    // KonsoldanAc opens the window modally for customer 2002 with type 2. The step looks at the
    // window once it opens, then acts on it from inside its loop.
    void konsoldanBaskaCari() {
        ortam->sbilgi.MusteriTipi = 2;
        sunucu->script("BakiyelerVer2", {Cevap(SiparisSatirlari(ucSatir))});
        bool buyuk = false, fiyat = false, siparis = false;
        ModalIzleyici izleyici([&](QWidget &w) {
            auto &p = static_cast<Tbakiyesiparisler &>(w);
            buyuk = p.windowState().testFlag(Qt::WindowMaximized);
            fiyat = p.F1->isVisible();
            const DataGrid &g = *p.cxGrid2;
            siparis = g.isColumnShown(g.columnOfField(u"ALINANSIPARIS"));
            // Deferring with a zero timer lets the step return, so that the focus, delete and
            // reject run inside the window's own modal loop and reject ends it.
            QTimer::singleShot(0, &p, [&p] {
                p.cxGrid2->setFocusedRow(0);
                p.B1Click();
                p.reject();
            });
        });
        kutular->answerNext(mrYes);
        Tbakiyesiparisler::KonsoldanAc(nullptr, ortam->bagc, ortam->sbilgi, 2002);
        QCOMPARE(izleyici.Acilanlar(), QStringList{QStringLiteral("Tbakiyesiparisler")});
        QVERIFY(buyuk);
        QVERIFY(fiyat);
        QVERIFY(siparis);
        // Both the load and the delete carry 2002, the console's customer, instead of the
        // session's 1001.
        QCOMPARE(Cagrilar(*sunucu, "BakiyelerVer2").front(), QJsonArray{2002});
        QCOMPARE(Carino(Cagrilar(*sunucu, "BakiyeDuzenle").front()), 2002);
        // The console's own session keeps its customer.
        QCOMPARE(ortam->sbilgi.CARINO, 1001);
    }

    void sekmedeGomulu() {
        ortam->sbilgi.MusteriTipi = 1;
        sunucu->script("BakiyelerVer2", {Cevap(SiparisSatirlari(ucSatir))});
        // Type 1 is set before the page is added, so the hosted window opens with ALINANSIPARIS
        // shown.
        auto *sayfa = ortam->Ekle<BakiyelerSayfasi>();
        ortam->pencere.show();
        QCOMPARE(sayfa->Yazi(), QStringLiteral("Bakiyeler"));
        sayfa->Goster();
        QPointer<Tbakiyesiparisler> ilk = sayfa->benimbakiyesiparisler;
        QVERIFY(ilk);
        // Hosted in the page, the window is a child widget rather than a top-level window, and the
        // panel's Button1 is hidden.
        QCOMPARE(ilk->parentWidget(), sayfa);
        QVERIFY(!ilk->isWindow());
        QVERIFY(ilk->isVisible());
        QVERIFY(ilk->Panel1->Button1->isHidden());
        QCOMPARE(ilk->Bakiyeler().rowCount(), 3);
        QVERIFY(ilk->cxGrid2->isColumnShown(ilk->cxGrid2->columnOfField(u"ALINANSIPARIS")));
        // The keys of the grid leave the page as it is: Enter presses no button, Escape does
        // not close it.
        ScriptedFileDialog dosya;
        QTest::keyClick(ilk->cxGrid2, Qt::Key_Return);
        QTest::keyClick(ilk->cxGrid2, Qt::Key_Escape);
        QVERIFY(ilk->isVisible());
        QVERIFY(dosya.askedFilters().isEmpty());
        // Hiding the page destroys the hosted window, and the QPointer turns null. Showing the
        // page again builds and loads a new one, so two loads are seen.
        sayfa->Gizle();
        QVERIFY(!ilk);
        sayfa->Goster();
        QVERIFY(sayfa->benimbakiyesiparisler);
        QCOMPARE(sunucu->seen("BakiyelerVer2").size(), size_t(2));
    }

    void sekmeYuklemeHatasi() {
        // With the load failing, the page still creates its window. It shows one error box and
        // zero rows.
        sunucu->script("BakiyelerVer2", {ScriptedServer::error(500, "bakiyeler yok")});
        auto *sayfa = ortam->Ekle<BakiyelerSayfasi>();
        sayfa->Goster();
        QCOMPARE(kutular->shown().size(), 1);
        QCOMPARE(kutular->shown().back().kind, MessageBoxRequest::Kind::Error);
        QVERIFY(sayfa->benimbakiyesiparisler);
        QCOMPARE(sayfa->benimbakiyesiparisler->Bakiyeler().rowCount(), 0);
    }
};

QTEST_MAIN(BakiyelerTest)
#include "tst_bakiyeler.moc"
