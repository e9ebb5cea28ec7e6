// The basket page against a scripted server: loading with the caption, totals and warning;
// ticking; deleting; sending; and the line dialog opened from a product or a basket line.
#include "RefusedPort.h"
#include "SayfaDuzenegi.h"
#include "ScriptedServer.h"
#include "SepetTablosu.h"

#include <CurrencyEdit.h>
#include <DataGrid.h>
#include <IntegerEdit.h>
#include <KrediSatiri.h>
#include <RadioGroup.h>
#include <ScriptedFileDialog.h>
#include <SepetSayfasi.h>
#include <TONAYSIP.h>
#include <Tstokayarinti.h>
#include <WireWriter.h>

#include <QComboBox>
#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

using Satirlar = QList<SepetSatiri>;
// Registering these types lets QFETCH carry basket lines and addition paths in data rows.
Q_DECLARE_METATYPE(Satirlar)
Q_DECLARE_METATYPE(EklemeYolu)

namespace {

// Wraps basket lines into a SepetVer2 answer.
ScriptedServer::Reply Cevap(const Satirlar &satirlar) {
    return {200, SepetTablosu::Cevap(SepetTablosu::Yap(satirlar))};
}

// A single integer answer, used for the delete, delete-all, add and update calls.
ScriptedServer::Reply Deger(int deger) {
    return {200, WireWriter().add(deger).resultBody()};
}

// Unlike the confirmation test's list, ids start at 1 here. In gonder, the second delivery type is
// therefore sent as 2 and the only cargo type as 1.
QByteArray Liste(const QStringList &adlar) {
    DataTable t(
        {{QStringLiteral("ID"), DbxType::Int32}, {QStringLiteral("ADI"), DbxType::WideString}});
    for (int r = 0; r < adlar.size(); ++r) {
        t.appendRow();
        t.setInteger(r, 0, r + 1);
        t.setText(r, 1, adlar.at(r));
    }
    return WireWriter().add(t).resultBody();
}

QStringList Yazilar(std::initializer_list<const char *> yazilar) {
    QStringList liste;
    for (const char *y : yazilar)
        liste << QString::fromUtf8(y);
    return liste;
}

// SEC values are 1, 0 and 2, and only a line with SEC 1 counts in the totals. The first line alone
// gives subtotal 100, discount 10, net 90, VAT 18 and total 108. The SEC updates in these tests
// send the three lines as ids 10, 11 and 12.
const Satirlar ucSatir{{1, 100, 10, 18}, {0, 50, 0, 10}, {2, 20, 0, 4}};

// What CariRiskVer answers for a customer with this limit and headroom.
ScriptedServer::Reply Risk(double limit, double kullanilabilir) {
    DataTable t({{QStringLiteral("LIMIT"), DbxType::Double},
                 {QStringLiteral("KULLANILABILIR"), DbxType::Double}});
    t.appendRow();
    t.setReal(0, 0, limit);
    t.setReal(0, 1, kullanilabilir);
    return {200, WireWriter().add(t).resultBody()};
}

const QString limitAsimi =
    QString::fromUtf8("Siparişiniz kredi limitinizi aşıyor. Lütfen firmamızla görüşün.");

} // namespace

class SepetSayfasiTest : public QObject, private SayfaDuzenegi {
    Q_OBJECT

    SepetSayfasi *sayfa = nullptr;

    // The basket and the overdue warning have come back.
    bool Yuklendi() {
        // Waits for the page's background work until it reports that it is no longer loading.
        return SayfaOrtami::IslerBitsin([this] { return !sayfa->Yukleniyor(); });
    }

    // Scripts one SepetVer2 answer, shows the page and waits. If the wait fails, QVERIFY only
    // returns from this helper, so the calling test carries on.
    void Yukle(const Satirlar &satirlar) {
        sunucu->script("SepetVer2", {Cevap(satirlar)});
        sayfa->Goster();
        QVERIFY(Yuklendi());
    }

    // The order is subtotal, discount, net, VAT and grand total, which is the order the data rows
    // are written in.
    QStringList Toplamlar() const {
        return {sayfa->aratoplaml->text(), sayfa->indiriml->text(), sayfa->nettutarl->text(),
                sayfa->vergil->text(), sayfa->geneltoplaml->text()};
    }

    // Reads SEC from the page's own basket table, not from the grid.
    int Sec(int satir) const {
        return int(sayfa->Sepet().integer(satir, sayfa->Sepet().columnIndex(u"SEC")));
    }

    // The grid's current row is taken after the focus change rather than assumed equal to satir.
    // The column is then moved to the named field, because the double-click action behaves
    // differently in the SEC column.
    void SatiraOdaklan(int satir, const char *alan) {
        DataGrid &grid = *sayfa->cxGrid2;
        grid.setFocusedRow(satir);
        const int sutun = grid.columnOfField(QString::fromLatin1(alan));
        grid.setCurrentIndex(grid.model()->index(grid.currentIndex().row(), sutun));
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }

    void init() {
        Kur();
        sayfa = ortam->Ekle<SepetSayfasi>();
        ortam->pencere.show();
        // The defaults are an empty overdue warning and an empty tick answer, so every load and
        // tick succeeds unless a test scripts its own.
        sunucu->script("CariVadeGunGecmismiBul", {{200, WireWriter().add(QString()).resultBody()}});
        sunucu->script("SepetSecimGuncelle", {{200, "{\"result\":[]}"}});
    }

    void cleanup() { Kaldir(); }

    void toplamlar_data() {
        QTest::addColumn<Satirlar>("satirlar");
        QTest::addColumn<QStringList>("beklenen");
        const QStringList sifir(5, QStringLiteral("0,00"));
        QTest::newRow("boş sepet") << Satirlar{} << sifir;
        QTest::newRow("işaretsiz satırlar") << Satirlar{{0, 10, 1, 2}, {0, 5, 0, 1}} << sifir;
        // The expected 0,99 differs from the 1,00 that rounding the raw sum 0,999 would give.
        QTest::newRow("üç kez 0,333 toplamı 0,99")
            << Satirlar{{1, 0.333}, {1, 0.333}, {1, 0.333}}
            << Yazilar({"0,99", "0,00", "0,99", "0,00", "0,99"});
        QTest::newRow("SEC 2 sayılmaz")
            << ucSatir << Yazilar({"100,00", "10,00", "90,00", "18,00", "108,00"});
        // Thousands use a dot and decimals a comma. Adding the two lines gives 2.234,50 subtotal,
        // 34,50 discount, 2.200,00 net, 440,00 VAT and 2.640,00 total.
        QTest::newRow("binlik ayraç")
            << Satirlar{{1, 1234.5, 34.5, 240}, {1, 1000, 0, 200}}
            << Yazilar({"2.234,50", "34,50", "2.200,00", "440,00", "2.640,00"});
    }
    void toplamlar() {
        QFETCH(Satirlar, satirlar);
        QFETCH(QStringList, beklenen);
        Yukle(satirlar);
        QCOMPARE(Toplamlar(), beklenen);
        // The caption counts every line, ticked or not, so two unticked lines still read
        // "2=Sepet".
        QCOMPARE(sayfa->Yazi(), QString::number(satirlar.size()) + QStringLiteral("=Sepet"));
    }

    void vadeUyarisiGosterilir() {
        sunucu->script("CariVadeGunGecmismiBul",
                       {{200, WireWriter()
                                  .add(QString::fromUtf8("Vadesi geçmiş 1.500,00 TL bakiyeniz "
                                                         "bulunmaktadır."))
                                  .resultBody()}});
        Yukle(ucSatir);
        // The warning arrives after the basket load, so the test waits for the label to fill.
        QVERIFY(QTest::qWaitFor([this] { return !sayfa->lbluyarbakiye->text().isEmpty(); }));
        QCOMPARE(sayfa->lbluyarbakiye->text(),
                 QString::fromUtf8("Vadesi geçmiş 1.500,00 TL bakiyeniz bulunmaktadır."));
    }

    // The ticked lines come to 108,00 with VAT; the line under the totals and the
    // confirmation's copy of it at the edges of the headroom.
    void krediSatiri_data() {
        QTest::addColumn<double>("limit"); // negative: the server does not know the method
        QTest::addColumn<double>("kullanilabilir");
        QTest::addColumn<QString>("beklenen"); // empty: hidden
        QTest::addColumn<bool>("kirmizi");
        // With a limit of 0 the line stays hidden. With a negative limit CariRiskVer is never
        // scripted, and the line also stays hidden.
        QTest::newRow("limit yok") << 0.0 << 0.0 << QString() << false;
        QTest::newRow("sunucu bilmiyor") << -1.0 << 0.0 << QString() << false;
        // Headroom of 108,00 equals the ticked total exactly, so nothing is exceeded and the line
        // is not red. At 107,99 the excess is 108,00 − 107,99 = 0,01.
        QTest::newRow("tam sınırda")
            << 1000.0 << 108.0
            << QString::fromUtf8("Kredi limiti: 1.000,00  Kullanılabilir: 108,00") << false;
        QTest::newRow("bir kuruş fazla")
            << 1000.0 << 107.99
            << QString::fromUtf8(
                   "Kredi limiti: 1.000,00  Kullanılabilir: 107,99  Limit aşımı: 0,01")
            << true;
        // The excess is the order total minus the headroom: 108,00 − (−1.500,50) = 1.608,50.
        QTest::newRow("limit zaten aşılmış")
            << 250000.0 << -1500.5
            << QString::fromUtf8(
                   "Kredi limiti: 250.000,00  Kullanılabilir: -1.500,50  Limit aşımı: 1.608,50")
            << true;
    }
    void krediSatiri() {
        QFETCH(double, limit);
        QFETCH(double, kullanilabilir);
        QFETCH(QString, beklenen);
        QFETCH(bool, kirmizi);
        if (limit >= 0)
            sunucu->script("CariRiskVer", {Risk(limit, kullanilabilir)});
        Yukle(ucSatir);
        const KrediSatiri &satir = *sayfa->lblkredi;
        QCOMPARE(satir.text(), beklenen);
        QCOMPARE(satir.isVisible(), !beklenen.isEmpty());
        QCOMPARE(satir.Asiyor(), kirmizi);
        // None of these cases shows a message box, including the one where the server does not
        // know the method.
        QVERIFY(kutular->shown().isEmpty());

        sunucu->script("TeslimVer", {{200, Liste({QStringLiteral("DEPODAN")})}});
        sunucu->script("KargoVer", {{200, Liste({QStringLiteral("ANLAŞMALI")})}});
        QString onaydaki;
        bool onaydaGorunur = false, onaydaKirmizi = false;
        // The handler runs when the confirmation opens. It copies the dialog's credit line and
        // closes it with Hayır, so no order is sent. isVisibleTo measures visibility against the
        // dialog itself.
        Acilinca<TONAYSIP>([&](TONAYSIP &d) {
            onaydaki = d.lblkredi->text();
            onaydaGorunur = d.lblkredi->isVisibleTo(&d);
            onaydaKirmizi = d.lblkredi->Asiyor();
            d.Button2->click();
        });
        sayfa->Button1->click();
        QCOMPARE(onaydaki, beklenen);
        QCOMPARE(onaydaGorunur, !beklenen.isEmpty());
        QCOMPARE(onaydaKirmizi, kirmizi);
    }

    void vadeUyarisiGuncelIseYazilir_data() {
        QTest::addColumn<bool>("cariDegisir"); // else the connection goes to another address
        QTest::newRow("başka cari seçilir") << true;
        QTest::newRow("bağlantı başka adrese gider") << false;
    }
    // A warning that comes back after the page has moved on to another customer or server is
    // not written over the page.
    void vadeUyarisiGuncelIseYazilir() {
        QFETCH(bool, cariDegisir);
        // The counter is atomic because the handler updates it from the server's side while the
        // test reads it.
        auto cagri = std::make_shared<std::atomic<int>>(0);
        sunucu->handle("CariVadeGunGecmismiBul", [cagri](const ScriptedServer::Seen &istek) {
            if ((*cagri)++ == 0) // the first answer comes late
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // The customer number is the request's first input, so each answer names the customer
            // it was asked for.
            const int carino = SepetTablosu::Girdiler(istek.body).at(0).toInt();
            return ScriptedServer::Reply{
                200, WireWriter().add(QStringLiteral("UYARI %1").arg(carino)).resultBody()};
        });
        sunucu->script("SepetVer2", {Cevap(ucSatir)});
        ortam->sbilgi.CARINO = 1001;
        sayfa->Goster();
        if (cariDegisir) {
            ortam->sbilgi.CARINO = 4321;
            sayfa->CariDegisti();
        } else {
            ortam->bagc.setHostName(QStringLiteral("localhost"));
        }
        QVERIFY(Yuklendi());
        QCOMPARE(int(*cagri), cariDegisir ? 2 : 1);
        QCOMPARE(sayfa->lbluyarbakiye->text(),
                 cariDegisir ? QStringLiteral("UYARI 4321") : QString());
        QVERIFY(kutular->shown().isEmpty());
    }

    // The page is deleted while its warning request is still pending. Once the answer has come and
    // 100 ms more have passed, no box may appear.
    void sayfaGidinceUyariYazilmaz() {
        auto cevaplandi = std::make_shared<std::atomic<bool>>(false);
        sunucu->handle("CariVadeGunGecmismiBul", [cevaplandi](const ScriptedServer::Seen &) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            *cevaplandi = true;
            return ScriptedServer::Reply{200,
                                         WireWriter().add(QStringLiteral("UYARI")).resultBody()};
        });
        sunucu->script("SepetVer2", {Cevap(ucSatir)});
        sayfa->Goster();
        // An enabled grid means the basket load has finished while the 200 ms warning answer is
        // still pending.
        QVERIFY(SayfaOrtami::IslerBitsin([this] { return sayfa->cxGrid2->isEnabled(); }));
        // The page is taken out of the environment's list before it is deleted, so the list holds
        // no pointer to the deleted page.
        ortam->baglam.sayfalar.removeOne(sayfa);
        delete sayfa;
        QVERIFY(SayfaOrtami::IslerBitsin([cevaplandi] { return bool(*cevaplandi); }));
        QTest::qWait(100);
        QVERIFY(kutular->shown().isEmpty());
    }

    // The basket reloaded after an addition while the page's own load still waits on the
    // server: the older answer, coming later, does not put back the basket as it was.
    void eskiYuklemeYenisininUstuneGelmez() {
        auto birak = std::make_shared<std::atomic<bool>>(false);
        auto cagri = std::make_shared<std::atomic<int>>(0);
        sunucu->handle("SepetVer2", [birak, cagri](const ScriptedServer::Seen &) {
            if ((*cagri)++ > 0)
                return Cevap({ucSatir.at(1)});
            while (!*birak)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return Cevap(ucSatir);
        });
        sayfa->Goster();
        // Waits until the first load has reached the server, so the second load really overlaps
        // it.
        QVERIFY(SayfaOrtami::IslerBitsin([cagri] { return *cagri > 0; }));
        QVERIFY(sayfa->SepetGetir());
        *birak = true;
        QVERIFY(Yuklendi());
        QCOMPARE(sayfa->Sepet().rowCount(), 1);
        QCOMPARE(sayfa->cxGrid2->model()->rowCount(), 1);
        QVERIFY(sayfa->cxGrid2->isEnabled());
        QVERIFY(ortam->gifsepet->isHidden());
        QVERIFY(kutular->shown().isEmpty());
    }

    void hepsiniSecHerSatiraBirCagri() {
        Yukle(ucSatir);
        sayfa->Button4->click();
        auto cagrilar = sunucu->seen("SepetSecimGuncelle");
        QCOMPARE(cagrilar.size(), size_t(3));
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(SepetTablosu::Girdiler(cagrilar.at(size_t(r)).body), (QJsonArray{10 + r, 1}));
            QCOMPARE(Sec(r), 1);
        }
        QCOMPARE(sayfa->aratoplaml->text(), QStringLiteral("170,00"));
        sayfa->Button5->click();
        cagrilar = sunucu->seen("SepetSecimGuncelle");
        QCOMPARE(cagrilar.size(), size_t(6));
        QCOMPARE(SepetTablosu::Girdiler(cagrilar.back().body), (QJsonArray{12, 0}));
        QCOMPARE(Toplamlar(), QStringList(5, QStringLiteral("0,00")));
    }

    void secSutunundaCiftTiklama_data() {
        QTest::addColumn<int>("satir");
        QTest::addColumn<int>("yeni");
        // Double-clicking SEC flips a tick: 1 goes to 0 and 0 goes to 1, while 2 becomes 0 rather
        // than 1. Exactly one update is sent, with the line id and the new value.
        QTest::newRow("işaretli kalkar") << 0 << 0;
        QTest::newRow("işaretsiz işaretlenir") << 1 << 1;
        QTest::newRow("2 olan 0 olur") << 2 << 0;
    }
    void secSutunundaCiftTiklama() {
        QFETCH(int, satir);
        QFETCH(int, yeni);
        Yukle(ucSatir);
        SatiraOdaklan(satir, "SEC");
        sayfa->Deitir1->trigger();
        QCOMPARE(Sec(satir), yeni);
        const auto cagrilar = sunucu->seen("SepetSecimGuncelle");
        QCOMPARE(cagrilar.size(), size_t(1));
        QCOMPARE(SepetTablosu::Girdiler(cagrilar.back().body), (QJsonArray{10 + satir, yeni}));
    }

    void sunucuyaGitmeyenIsaretGeriAlinir_data() {
        QTest::addColumn<bool>("baglantiVar");
        QTest::newRow("sunucu reddetti") << true;
        QTest::newRow("bağlantı yok") << false;
    }
    // When the update is refused or cannot be sent, the ticks stay as loaded (1, 0, 2) and the
    // totals do not move, both for the single toggle and for select-all.
    void sunucuyaGitmeyenIsaretGeriAlinir() {
        QFETCH(bool, baglantiVar);
        Yukle(ucSatir);
        const QStringList onceki = Toplamlar();
        sunucu->script("SepetSecimGuncelle", {ScriptedServer::error(403, "yetkisiz")});
        if (!baglantiVar)
            ortam->bagc.setPort(refusedPort());
        SatiraOdaklan(1, "SEC");
        sayfa->Deitir1->trigger();
        QCOMPARE(Sec(1), 0);
        sayfa->Button4->click();
        QCOMPARE(Sec(0), 1);
        QCOMPARE(Sec(1), 0);
        QCOMPARE(Sec(2), 2);
        QCOMPARE(Toplamlar(), onceki);
    }

    // After a customer change the page reloads the basket with the new customer number as the
    // request's only input.
    void baskaCariSecilinceOnunSepetiGelir() {
        Yukle(ucSatir);
        ortam->sbilgi.CARINO = 4321;
        sunucu->script("SepetVer2", {Cevap({ucSatir.at(0)})});
        sayfa->CariDegisti();
        QVERIFY(Yuklendi());
        QCOMPARE(SepetTablosu::Girdiler(sunucu->seen("SepetVer2").back().body), QJsonArray{4321});
        QCOMPARE(sayfa->Yazi(), QStringLiteral("1=Sepet"));
        QCOMPARE(sayfa->geneltoplaml->text(), QStringLiteral("108,00"));
    }

    // A double click outside SEC opens the line dialog for that line, here barcode B2. It is
    // closed with ParcaliTus2, and neither a tick update nor a line update is sent. ResimVer5 is
    // scripted because the dialog asks for a picture.
    void baskaSutundaCiftTiklamaSatiriAcar() {
        Yukle(ucSatir);
        sunucu->script("ResimVer5", {{200, "{\"result\":[0,null]}"}});
        QString acilan;
        Acilinca<Tstokayarinti>([&acilan](Tstokayarinti &d) {
            acilan = d.barkod->text();
            d.ParcaliTus2->click();
        });
        SatiraOdaklan(2, "STOKADI");
        sayfa->Deitir1Click();
        QCOMPARE(acilan, QStringLiteral("B2"));
        QCOMPARE(Sec(2), 2); // the tick is left alone
        QVERIFY(sunucu->seen("SepetSecimGuncelle").empty());
        QVERIFY(sunucu->seen("SepetGuncelle2").empty());
    }

    // Lines with SEC 0 or 2 give nothing to send, so the confirmation is never opened and no
    // TeslimVer request is made.
    void isaretsizSepetGonderilmez() {
        Yukle({{0, 10}, {2, 5}});
        sayfa->Button1->click();
        QCOMPARE(Mesajlar(), QList<QString>{QString::fromUtf8("Gönderilecek Parça Yok ")});
        QVERIFY(sunucu->seen("TeslimVer").empty());
    }

    void satirSil_data() {
        QTest::addColumn<int>("cevap");
        QTest::newRow("evet") << int(mrYes);
        QTest::newRow("hayır") << int(mrNo);
    }
    void satirSil() {
        QFETCH(int, cevap);
        Yukle(ucSatir);
        sunucu->script("SepetSatirSil", {Deger(1)});
        sunucu->script("SepetVer2", {Cevap({ucSatir.at(0), ucSatir.at(2)})});
        SatiraOdaklan(1, "STOKADI");
        // The answer is queued before the action, because the question box is shown during
        // trigger.
        kutular->answerNext(cevap);
        sayfa->SatrSil1->trigger();
        const MessageBoxRequest soru = kutular->shown().front();
        QCOMPARE(soru.text, QString::fromUtf8("Satırı silmek istiyor musunuz "));
        QCOMPARE(soru.defaultButton, MsgDlgBtn::No);
        const auto cagrilar = sunucu->seen("SepetSatirSil");
        if (cevap == mrNo) {
            QVERIFY(cagrilar.empty());
            QCOMPARE(sayfa->Sepet().rowCount(), 3);
            return;
        }
        QCOMPARE(cagrilar.size(), size_t(1));
        const QJsonArray girdiler = SepetTablosu::Girdiler(cagrilar.front().body);
        QCOMPARE(girdiler.at(1), QJsonValue(11));
        QCOMPARE(girdiler.at(2), QJsonValue(QString::fromUtf8("B1-ÜRÜN 1")));
        QCOMPARE(Mesajlar().back(), QString::fromUtf8("Satır silindi !"));
        QCOMPARE(sayfa->Sepet().rowCount(), 2);
        QCOMPARE(sayfa->Yazi(), QStringLiteral("2=Sepet"));
        QCOMPARE(sayfa->aratoplaml->text(), QStringLiteral("100,00"));
    }

    void hepsiniSil_data() {
        QTest::addColumn<int>("cevap");
        QTest::newRow("evet") << int(mrYes);
        QTest::newRow("hayır") << int(mrNo);
    }
    void hepsiniSil() {
        QFETCH(int, cevap);
        Yukle(ucSatir);
        sunucu->script("SepetHepsiniSil", {Deger(3)});
        sunucu->script("SepetVer2", {Cevap({})});
        kutular->answerNext(cevap);
        sayfa->HepsiniSil1->trigger();
        QCOMPARE(kutular->shown().front().text,
                 QString::fromUtf8("Tüm Sepeti Silmek İstiyor musunuz "));
        if (cevap == mrNo) {
            QVERIFY(sunucu->seen("SepetHepsiniSil").empty());
            QCOMPARE(sayfa->Yazi(), QStringLiteral("3=Sepet"));
            return;
        }
        QCOMPARE(sunucu->seen("SepetHepsiniSil").size(), size_t(1));
        QCOMPARE(Mesajlar().back(), QString::fromUtf8("Sepet Silindi !"));
        QCOMPARE(sayfa->Yazi(), QStringLiteral("0=Sepet"));
        QCOMPARE(Toplamlar(), QStringList(5, QStringLiteral("0,00")));
    }

    // An empty basket skips the question entirely.
    void bosSepetteHepsiniSilSormaz() {
        Yukle({});
        sayfa->HepsiniSil1->trigger();
        QVERIFY(kutular->shown().isEmpty());
    }

    void excelKaydet_data() {
        QTest::addColumn<QString>("secilen");
        QTest::addColumn<bool>("yazildi");
        QTest::newRow("dosya seçildi") << QStringLiteral("sepet.xls") << true;
        QTest::newRow("vazgeçildi") << QString() << false;
    }
    void excelKaydet() {
        QFETCH(QString, secilen);
        QFETCH(bool, yazildi);
        Yukle(ucSatir);
        QTemporaryDir klasor;
        ScriptedFileDialog dialog;
        // An empty name means the dialog is cancelled. In either case exactly one filter is
        // offered and no box is shown.
        dialog.setNextFileName(secilen.isEmpty() ? QString() : klasor.filePath(secilen));
        sayfa->Button2->click();
        QCOMPARE(dialog.askedFilters().size(), 1);
        QCOMPARE(QDir(klasor.path()).entryList(QDir::Files).size(), yazildi ? 1 : 0);
        QVERIFY(kutular->shown().isEmpty());
    }

    void gonder_data() {
        QTest::addColumn<bool>("kaydedildi");
        QTest::addColumn<double>("kullanilabilir"); // negative: no limit
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("kaydedildi")
            << true << -1.0 << QString::fromUtf8("Siparişiniz Gönderildi !");
        QTest::newRow("kaydedilmedi")
            << false << -1.0 << QString::fromUtf8("Sipariş Göndermede Hata");
        // The server refuses orders beyond the limit with the same false.
        QTest::newRow("limit aşıldığı için kaydedilmedi") << false << 100.0 << limitAsimi;
        QTest::newRow("limit içinde kaydedilmedi")
            << false << 108.0 << QString::fromUtf8("Sipariş Göndermede Hata");
    }
    void gonder() {
        QFETCH(bool, kaydedildi);
        QFETCH(double, kullanilabilir);
        QFETCH(QString, mesaj);
        if (kullanilabilir >= 0)
            sunucu->script("CariRiskVer", {Risk(5000, kullanilabilir)});
        Yukle(ucSatir);
        sunucu->script(
            "TeslimVer",
            {{200, Liste({QStringLiteral("DEPODAN TESLİM"), QStringLiteral("KARGO İLE")})}});
        sunucu->script("KargoVer", {{200, Liste({QStringLiteral("ANLAŞMALI")})}});
        DataTable firmalar({{QStringLiteral("SIRANO"), DbxType::Int32},
                            {QStringLiteral("ADI"), DbxType::WideString},
                            {QStringLiteral("UYARI"), DbxType::WideString}});
        firmalar.appendRow();
        firmalar.setInteger(0, 0, 42);
        firmalar.setText(0, 1, QStringLiteral("KUZEY KARGO"));
        sunucu->script("KargolarVer", {{200, WireWriter().add(firmalar).resultBody()}});
        sunucu->script("SiparisKaydet", {{200, WireWriter().add(kaydedildi).resultBody()}});
        // This answer is used for the reload after a successful order: one unticked line, hence
        // "1=Sepet" with zero totals.
        sunucu->script("SepetVer2", {Cevap({ucSatir.at(1)})});

        QString ozet;
        // Picking cargo type 0 fetches the single company KUZEY KARGO, which is then selected at
        // once, so Evet passes every check.
        Acilinca<TONAYSIP>([&ozet](TONAYSIP &d) {
            ozet = d.Label2->text();
            d.boxkargo->setItemIndex(0);
            d.boxkargoClick();
            d.aciklamagir->setPlainText(QString::fromUtf8("Öğleden önce"));
            d.Button1->click();
        });
        sayfa->Button1->click();
        QVERIFY(ozet.endsWith(QStringLiteral("Tutar    : 108,00")));
        const auto kayit = sunucu->seen("SiparisKaydet");
        QCOMPARE(kayit.size(), size_t(1));
        const QJsonArray g = SepetTablosu::Girdiler(kayit.front().body);
        // There are seven inputs: index 0 is the serialized session object, 2 is the delivery
        // type, 3 the cargo type, 4 the note and 6 the company's sirano.
        QCOMPARE(g.size(), 7);
        QCOMPARE(g.at(0).toObject().value(QStringLiteral("type")).toString(),
                 QStringLiteral("baglantiu.TSonucBilgisi"));
        QCOMPARE(g.at(2), QJsonValue(2)); // the second delivery type, preselected
        QCOMPARE(g.at(3), QJsonValue(1)); // the cargo type
        QCOMPARE(g.at(4), QJsonValue(QString::fromUtf8("Öğleden önce")));
        QCOMPARE(g.at(6), QJsonValue(42)); // the company
        QCOMPARE(Mesajlar().back(), mesaj);
        if (kaydedildi) {
            QCOMPARE(kutular->shown().back().type, MsgDlgType::Information);
            QCOMPARE(sayfa->Yazi(), QStringLiteral("1=Sepet"));
            // The sent lines left the basket: the totals say so at once.
            QCOMPARE(Toplamlar(), QStringList(5, QStringLiteral("0,00")));
        } else {
            // On failure the basket is not reloaded: three lines and the total of 108,00 stay.
            QCOMPARE(kutular->shown().back().type, MsgDlgType::Error);
            QCOMPARE(sayfa->Yazi(), QStringLiteral("3=Sepet"));
            QCOMPARE(sayfa->geneltoplaml->text(), QStringLiteral("108,00"));
        }
    }

    void onayHayirlaKapaninGonderilmez() {
        Yukle(ucSatir);
        sunucu->script("TeslimVer", {{200, Liste({QStringLiteral("DEPODAN")})}});
        sunucu->script("KargoVer", {{200, Liste({QStringLiteral("ANLAŞMALI")})}});
        // Closing with Hayır sends no order and shows no box.
        Acilinca<TONAYSIP>([](TONAYSIP &d) { d.Button2->click(); });
        sayfa->Button1->click();
        QVERIFY(sunucu->seen("SiparisKaydet").empty());
        QVERIFY(kutular->shown().isEmpty());
    }

    void urunEklemeCevabiNeOlursaSepetYenilenir_data() {
        QTest::addColumn<EklemeYolu>("yol");
        QTest::addColumn<int>("cevap");
        QTest::newRow("stok listesinden, eklendi") << EklemeYolu::Stok << 1;
        QTest::newRow("stok listesinden, eklenmedi") << EklemeYolu::Stok << 0;
        QTest::newRow("yenilerden") << EklemeYolu::Yeniler << 1;
        QTest::newRow("kampanyalılardan") << EklemeYolu::Kampanya << 1;
    }
    // The basket reloads exactly once after the add, whether SepetEkle2 answers 1 or 0 and
    // whichever path the product came from. The inputs carry the stock number, barcode, the
    // quantity typed in the dialog, VAT, price and discount from the product row.
    void urunEklemeCevabiNeOlursaSepetYenilenir() {
        QFETCH(EklemeYolu, yol);
        QFETCH(int, cevap);
        Yukle(ucSatir);
        sunucu->script("ResimVer5", {{200, "{\"result\":[0,null]}"}});
        sunucu->script("SepetEkle2", {Deger(cevap)});
        DataTable urunler({{QStringLiteral("STOK_STOKNO"), DbxType::Int32},
                           {QStringLiteral("BARKOD"), DbxType::WideString},
                           {QStringLiteral("ADI"), DbxType::WideString},
                           {QStringLiteral("KDV"), DbxType::Int32},
                           {QStringLiteral("FIYAT"), DbxType::Double},
                           {QStringLiteral("IND1"), DbxType::Double},
                           {QStringLiteral("K"), DbxType::Int32}});
        urunler.appendRow();
        urunler.setInteger(0, 0, 555);
        urunler.setText(0, 1, QStringLiteral("YENI-1"));
        urunler.setText(0, 2, QStringLiteral("YENİ ÜRÜN"));
        urunler.setInteger(0, 3, 20);
        urunler.setReal(0, 4, 40);
        urunler.setReal(0, 5, 10);
        // Requests made before the add are counted, so the check after it proves exactly one
        // reload.
        const int oncekiYukleme = int(sunucu->seen("SepetVer2").size());
        int stokno = -1;
        Acilinca<Tstokayarinti>([&stokno](Tstokayarinti &d) {
            stokno = d.stokno;
            d.adet->setValue(4);
            d.ParcaliTus1->click();
        });
        sayfa->UrunAc(yol, urunler, 555);
        QCOMPARE(stokno, 555); // the picture address names the product on every path
        const auto ekle = sunucu->seen("SepetEkle2");
        QCOMPARE(ekle.size(), size_t(1));
        const QJsonArray g = SepetTablosu::Girdiler(ekle.front().body);
        QCOMPARE(g.at(2), QJsonValue(555));
        QCOMPARE(g.at(3), QJsonValue(QStringLiteral("YENI-1")));
        QCOMPARE(g.at(5), QJsonValue(4));
        QCOMPARE(g.at(6), QJsonValue(20));
        QCOMPARE(g.at(7), QJsonValue(40));
        QCOMPARE(g.at(8), QJsonValue(10));
        QCOMPARE(int(sunucu->seen("SepetVer2").size()), oncekiYukleme + 1);
        QVERIFY(kutular->shown().isEmpty());
    }

    void sepettekiUrunSatiriniAcar() {
        // The customer type is set before the load so the dialog lets rate 2 be changed.
        ortam->sbilgi.MusteriTipi = 1; // a sales representative may change the rates
        Satirlar satirlar = ucSatir;
        // Quantity 5 against the line amount of 50 makes the unit price 10.
        satirlar[1].miktar = 5; // unit price 10
        Yukle(satirlar);
        sunucu->script("ResimVer5", {{200, "{\"result\":[0,null]}"}});
        sunucu->script("SepetGuncelle2", {Deger(1)});
        DataTable urunler({{QStringLiteral("STOK_STOKNO"), DbxType::Int32}});
        urunler.appendRow();
        urunler.setInteger(0, 0, 101); // the basket's second line
        int acilanAdet = 0;
        double acilanFiyat = 0;
        int stokno = 0;
        Acilinca<Tstokayarinti>([&](Tstokayarinti &d) {
            acilanAdet = d.adet->value().value_or(0);
            acilanFiyat = d.birimfiyat->value();
            stokno = d.stokno;
            d.adet->setValue(7);
            d.edindirim2->setValue(12.5);
            d.ParcaliTus1->click();
        });
        sayfa->UrunAc(EklemeYolu::Stok, urunler, 101);
        // The line opens with the basket's quantity and unit price, not the dialog's defaults.
        QCOMPARE(acilanAdet, 5);
        QCOMPARE(acilanFiyat, 10.0);
        QCOMPARE(stokno, 101);
        QVERIFY(sunucu->seen("SepetEkle2").empty());
        const auto guncelle = sunucu->seen("SepetGuncelle2");
        QCOMPARE(guncelle.size(), size_t(1));
        const QJsonArray g = SepetTablosu::Girdiler(guncelle.front().body);
        QCOMPARE(g.at(3), QJsonValue(QStringLiteral("B1")));
        QCOMPARE(g.at(5), QJsonValue(7));
        QCOMPARE(g.at(8), QJsonValue(10));    // rate 1 as the line had it
        QCOMPARE(g.at(10), QJsonValue(11));   // the line
        QCOMPARE(g.at(11), QJsonValue(12.5)); // rate 2 as the dialog changed it
    }

    void baglantiYokkenEklemeHicbirSeyDegistirmez() {
        Yukle(ucSatir);
        sunucu->script("ResimVer5", {{200, "{\"result\":[0,null]}"}});
        DataTable urunler({{QStringLiteral("STOK_STOKNO"), DbxType::Int32}});
        urunler.appendRow();
        urunler.setInteger(0, 0, 777);
        // The port is refused only inside the dialog, so the dialog still opens normally and only
        // the add fails. The basket, caption and totals then stay exactly as loaded.
        Acilinca<Tstokayarinti>([this](Tstokayarinti &d) {
            ortam->bagc.setPort(refusedPort());
            d.ParcaliTus1->click();
        });
        const QStringList onceki = Toplamlar();
        sayfa->UrunAc(EklemeYolu::Stok, urunler, 777);
        QCOMPARE(Mesajlar().back(),
                 QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"));
        QCOMPARE(sayfa->Sepet().rowCount(), 3);
        QCOMPARE(sayfa->Yazi(), QStringLiteral("3=Sepet"));
        QCOMPARE(Toplamlar(), onceki);
    }
};

QTEST_MAIN(SepetSayfasiTest)
#include "tst_sepetsayfasi.moc"
