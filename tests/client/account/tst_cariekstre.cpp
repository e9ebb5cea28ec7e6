// The account statement page and the invoice and payment windows against a scripted server:
// the running balance, which document a movement opens, what is sent, the windows' labels
// and totals, and the receipt PDF.
#include "AcilanAdresler.h"
#include "HesapTablolari.h"
#include "ModalIzleyici.h"
#include "RefusedPort.h"
#include "SayfaDuzenegi.h"

#include <CariEkstreSayfasi.h>
#include <ConnectionError.h>
#include <DataGrid.h>
#include <DataTableModel.h>
#include <Tayrinti_fatura.h>
#include <Tayrinti_tahsilat.h>
#include <VadeSeridi.h>

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using namespace HesapTablolari;
using Tutarlar = QList<QVariant>;

namespace {

// The text shown whenever a connection fails. Several tests compare the last box with it.
const QString baglantiHatasi = QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

DataColumn Kolon(const char *ad, DbxType tur) {
    return {QString::fromUtf8(ad), tur};
}

// A statement whose rows carry these kinds, debits and credits; BAKIYE and D empty as the
// server leaves them.
DataTable Ekstre(const QList<std::tuple<QString, QVariant, QVariant>> &hareketler) {
    DataTable t({Kolon("CARINO", DbxType::Int32), Kolon("TARIH", DbxType::Date),
                 Kolon("TURADI", DbxType::WideString), Kolon("EVRAK", DbxType::WideString),
                 Kolon("BORC", DbxType::Double), Kolon("ALACAK", DbxType::Double),
                 Kolon("KUR", DbxType::WideString), Kolon("BAKIYE", DbxType::Double),
                 Kolon("D", DbxType::WideString), Kolon("IDNO", DbxType::Int32),
                 Kolon("ACIKLAMA", DbxType::WideString)});
    int r = 0;
    for (const auto &[turadi, borc, alacak] : hareketler) {
        t.appendRow();
        t.setInteger(r, 0, 1001);
        t.setValue(r, 1, QDate(2024, 3, 1 + r));
        t.setText(r, 2, turadi);
        t.setText(r, 3, QStringLiteral("EVR%1").arg(r));
        t.setValue(r, 4, borc);
        t.setValue(r, 5, alacak);
        t.setText(r, 6, QStringLiteral("TL"));
        t.setInteger(r, 9, 40 + r);
        ++r;
    }
    return t;
}

// Row r has quantity 2 + r and net amount 1500.25. Every row has the same date and time, which the
// invoice window shows as "7.03.2024 14:05:00".
DataTable FaturaSatirlari(int adet) {
    DataTable t({Kolon("OEMNO", DbxType::WideString), Kolon("STOKADI", DbxType::WideString),
                 Kolon("STOKHAR_MIKTAR", DbxType::Double),
                 Kolon("STOKHAR_NETTLTUTAR", DbxType::Double),
                 Kolon("STOKHAR_HAREKETTARIHI", DbxType::DateTime),
                 Kolon("STOKHAR_HAREKETTIPI2", DbxType::WideString),
                 Kolon("SATICIADI", DbxType::WideString), Kolon("EVRAKNO", DbxType::WideString),
                 Kolon("STOKHAR_VADE", DbxType::Int32)});
    for (int r = 0; r < adet; ++r) {
        t.appendRow();
        t.setText(r, 0, QStringLiteral("OEM%1").arg(r));
        t.setText(r, 1, QString::fromUtf8("DİSK %1").arg(r));
        t.setReal(r, 2, 2 + r);
        t.setReal(r, 3, 1500.25);
        t.setValue(r, 4, QDateTime(QDate(2024, 3, 7), QTime(14, 5)));
        t.setText(r, 5, QString::fromUtf8("Satış Faturası"));
        t.setText(r, 6, QStringLiteral("AHMET YILMAZ"));
        t.setText(r, 7, QStringLiteral("MLV2024000012"));
        t.setInteger(r, 8, 60);
    }
    return t;
}

// Without rows the table has only columns, and the invoice window's totals then read "0,00".
DataTable FaturaAlt(bool satirli) {
    DataTable t({Kolon("TOPLAM", DbxType::Double), Kolon("TOPLAMINDIRIM", DbxType::Double),
                 Kolon("MATRAH", DbxType::Double), Kolon("KDVTUTAR", DbxType::Double),
                 Kolon("KDVDAHIL", DbxType::Double)});
    if (satirli) {
        t.appendRow();
        for (int c = 0; c < 5; ++c)
            t.setReal(0, c, QList<double>{3500, 499.5, 3000.5, 600.1, 3600.6}.at(c));
    }
    return t;
}

// A single payment of 2500, shown in the window's grid as "2.500,00".
DataTable TahsilatSatirlari() {
    DataTable t({Kolon("Tarih", DbxType::Date), Kolon("Türü", DbxType::WideString),
                 Kolon("Cins", DbxType::WideString), Kolon("Tutar", DbxType::Double),
                 Kolon("Açıklama", DbxType::WideString)});
    t.appendRow();
    t.setValue(0, 0, QDate(2024, 3, 9));
    t.setText(0, 1, QStringLiteral("Tahsilat"));
    t.setText(0, 2, QStringLiteral("Kredi Kartı"));
    t.setReal(0, 3, 2500);
    t.setText(0, 4, QString::fromUtf8("Sanal pos ödemesi"));
    return t;
}

} // namespace

class CariEkstreTest : public QObject, private SayfaDuzenegi {
    Q_OBJECT

    QLabel *gifekstre = nullptr;
    CariEkstreSayfasi *sayfa = nullptr;
    // A temporary folder used as HOME, so saved receipts land in a folder of the test's own.
    QTemporaryDir ev;
    // Adresler() is compared with the file URL of a saved receipt, or with an empty list when
    // nothing is saved.
    AcilanAdresler acilanlar{{QStringLiteral("file")}};

    bool Yuklendi() {
        // Waits until the page no longer reports loading, and returns whether it got there.
        return SayfaOrtami::IslerBitsin([this] { return !sayfa->Yukleniyor(); });
    }

    void Yukle(const DataTable &ekstre) {
        // The statement answer is scripted before Goster, because showing the page is what starts
        // the load.
        sunucu->script("CariEkstreVer", {Cevap(ekstre)});
        sayfa->Goster();
        QVERIFY(Yuklendi());
    }

    QString Hucre(int satir, const char16_t *alan) const {
        const DataGrid &g = *sayfa->cxGrid5;
        // The text as the grid displays it, with thousands dot and decimal comma, for example
        // "1.234,50".
        return g.tableModel()->displayText(satir, g.columnOfField(alan));
    }

    // Opens the document of the statement's row; `adim` sees the window that opens.
    QStringList Incele(int satir, const ModalIzleyici::Adim &adim = {}) {
        ModalIzleyici izleyici(adim);
        sayfa->cxGrid5->setFocusedRow(satir);
        // H1 opens the document of the focused row. This is why the row is focused first.
        sayfa->H1->trigger();
        return izleyici.Acilanlar();
    }

private Q_SLOTS:
    void initTestCase() {
        Hazirla();
        // The documents folder, where the receipts go, lies in a folder of the test's own.
        qputenv("HOME", ev.path().toUtf8());
        // The environment is set before anything asks for the documents folder. XDG_CONFIG_HOME is
        // placed inside the same folder.
        qputenv("XDG_CONFIG_HOME", ev.filePath(QStringLiteral(".config")).toUtf8());
    }

    void init() {
        Kur();
        ortam->sbilgi.CARINO = 1001;
        // The animation label is fetched before the page is added, so the page finds it.
        gifekstre = ortam->Animasyon("gifekstre");
        sayfa = ortam->Ekle<CariEkstreSayfasi>();
        ortam->pencere.show();
        // Cleared per test, so each test sees only the addresses its own actions open.
        acilanlar.Temizle();
    }

    void cleanup() { Kaldir(); }

    // The running balance adds each debit and subtracts each credit. In the first row, 100 gives
    // 100, then 100 − 100 = 0 and 0 − 50 = −50. The direction is "B" above zero, a space at zero
    // and "A" below zero. Sums are compared exactly with unrounded doubles, and an empty amount
    // counts as 0: −5 first, then −5 + 25 = 20.
    void bakiyeVeYon_data() {
        QTest::addColumn<Tutarlar>("borclar");
        QTest::addColumn<Tutarlar>("alacaklar");
        QTest::addColumn<QList<double>>("bakiyeler");
        QTest::addColumn<QStringList>("yonler");
        QTest::newRow("borçlu, sıfır, alacaklı")
            << Tutarlar{100.0, 0.0, 0.0} << Tutarlar{0.0, 100.0, 50.0} << QList<double>{100, 0, -50}
            << QStringList{QStringLiteral("B"), QStringLiteral(" "), QStringLiteral("A")};
        QTest::newRow("yuvarlanmadan toplanır")
            << Tutarlar{10.10, 10.10, 10.10} << Tutarlar{0.0, 0.0, 0.0}
            << QList<double>{10.10, 10.10 + 10.10, 10.10 + 10.10 + 10.10}
            << QStringList(3, QStringLiteral("B"));
        QTest::newRow("boş tutar 0 sayılır")
            << Tutarlar{QVariant(), 25.0} << Tutarlar{5.0, QVariant()} << QList<double>{-5, 20}
            << QStringList{QStringLiteral("A"), QStringLiteral("B")};
    }
    void bakiyeVeYon() {
        QFETCH(Tutarlar, borclar);
        QFETCH(Tutarlar, alacaklar);
        QFETCH(QList<double>, bakiyeler);
        QFETCH(QStringList, yonler);
        QList<std::tuple<QString, QVariant, QVariant>> hareketler;
        for (int i = 0; i < borclar.size(); ++i)
            hareketler.append({QStringLiteral("Tahsilat"), borclar.at(i), alacaklar.at(i)});
        DataTable t = Ekstre(hareketler);
        CariEkstreSayfasi::EkstreBakiyeHesapla(t);
        for (int r = 0; r < t.rowCount(); ++r) {
            QCOMPARE(t.real(r, t.columnIndex(u"BAKIYE")), bakiyeler.at(r));
            QCOMPARE(t.text(r, t.columnIndex(u"D")), yonler.at(r));
        }
        // After the calculation, the table's current row is back at the first row.
        QCOMPARE(t.currentRow(), 0);
    }

    void bakiyeSutunlariEksikse() {
        // The table has only four columns and an Int32 BAKIYE. The calculation adds D as a fifth
        // column and still stores 12.5 − 2.25 = 10.25 in BAKIYE.
        DataTable t = Tablo(
            {Kolon("TURADI", DbxType::WideString), Kolon("BORC", DbxType::Double),
             Kolon("ALACAK", DbxType::Double), Kolon("BAKIYE", DbxType::Int32)},
            {{QStringLiteral("Fatura"), 12.5, 0.0, 0}, {QStringLiteral("Tediye"), 0.0, 2.25, 0}});
        CariEkstreSayfasi::EkstreBakiyeHesapla(t);
        QCOMPARE(t.columnCount(), 5);
        QCOMPARE(t.text(1, t.columnIndex(u"TURADI")), QStringLiteral("Tediye"));
        QCOMPARE(t.real(1, t.columnIndex(u"BAKIYE")), 10.25);
        QCOMPARE(t.text(1, t.columnIndex(u"D")), QStringLiteral("B"));
    }

    // Only the exact words "Tahsilat" and "Tediye" give 1. "Fatura" anywhere in the text gives 2,
    // but only with that case. Everything else, including an empty text, gives 0.
    void evrakTuru_data() {
        QTest::addColumn<QString>("turadi");
        QTest::addColumn<int>("tur");
        QTest::newRow("Tahsilat") << QStringLiteral("Tahsilat") << 1;
        QTest::newRow("Tediye") << QStringLiteral("Tediye") << 1;
        QTest::newRow("ile başlayıp süren") << QStringLiteral("Tahsilat Makbuzu") << 0;
        QTest::newRow("küçük harf tahsilat") << QStringLiteral("tahsilat") << 0;
        QTest::newRow("Satış Faturası") << QString::fromUtf8("Satış Faturası") << 2;
        QTest::newRow("ortada Fatura") << QString::fromUtf8("İade Fatura Kaydı") << 2;
        QTest::newRow("küçük harf fatura") << QString::fromUtf8("satış faturası") << 0;
        QTest::newRow("boş") << QString() << 0;
        QTest::newRow("açılış") << QString::fromUtf8("Açılış Fişi") << 0;
    }
    void evrakTuru() {
        QFETCH(QString, turadi);
        QFETCH(int, tur);
        QCOMPARE(int(CariEkstreSayfasi::EvrakTuru(turadi)), tur);
    }

    // The balances trace 1234.5, then 1234.5 − 234.5 = 1000 and 1000 − 1500 = −500 with direction
    // "A". The footers sum debits to 1.234,50 and credits to 1.734,50.
    void ekstreYuklenir() {
        Yukle(Ekstre({{QString::fromUtf8("Satış Faturası"), 1234.5, 0.0},
                      {QStringLiteral("Tahsilat"), 0.0, 234.5},
                      {QStringLiteral("Tahsilat"), 0.0, 1500.0}}));
        QCOMPARE(Cagrilar(*sunucu, "CariEkstreVer"), QList<QJsonArray>{QJsonArray{1001}});
        QCOMPARE(sayfa->Yazi(), QStringLiteral("Cari Ekstre"));
        QCOMPARE(Hucre(0, u"BAKIYE"), QStringLiteral("1.234,50"));
        QCOMPARE(Hucre(1, u"BAKIYE"), QStringLiteral("1.000,00"));
        QCOMPARE(Hucre(2, u"BAKIYE"), QStringLiteral("-500,00"));
        QCOMPARE(Hucre(2, u"D"), QStringLiteral("A"));
        const DataGrid &g = *sayfa->cxGrid5;
        QCOMPARE(g.footerText(g.columnOfField(u"BORC")), QStringLiteral("1.234,50"));
        QCOMPARE(g.footerText(g.columnOfField(u"ALACAK")), QStringLiteral("1.734,50"));
        QVERIFY(gifekstre->isHidden());
        QVERIFY(kutular->shown().isEmpty());
    }

    // A box of the strip narrows the statement to the invoices still open in its age part;
    // the same box again, or the total, shows everything.
    void vadeSeridiSuzer() {
        // The strip's totals come from a separate risk call, and each box shows its age part's
        // amount under its title.
        sunucu->script(
            "CariRiskVer",
            {Cevap(Tablo({Kolon("LIMIT", DbxType::Double), Kolon("VADESIGECMIS", DbxType::Double),
                          Kolon("GUN0_30", DbxType::Double), Kolon("GUN31_60", DbxType::Double),
                          Kolon("GUN61_90", DbxType::Double), Kolon("GUN90", DbxType::Double)},
                         {{0.0, 3750.5, 1000.0, 2500.5, 0.0, 250.0}}))});
        // VADEDILIMI 2 is the part of box 1 (rows 1 and 4), and 4 is the part of box 3 (row 0). No
        // row has 3, so box 2 shows nothing. The payment with 0 never appears in a box's
        // selection.
        Yukle(Tablo({Kolon("CARINO", DbxType::Int32), Kolon("TURADI", DbxType::WideString),
                     Kolon("BORC", DbxType::Double), Kolon("ALACAK", DbxType::Double),
                     Kolon("IDNO", DbxType::Int32), Kolon("VADEDILIMI", DbxType::Int32)},
                    {{1001, QString::fromUtf8("Satış Faturası"), 900.0, 0.0, 1, 4},
                     {1001, QString::fromUtf8("Satış Faturası"), 2500.5, 0.0, 2, 2},
                     {1001, QStringLiteral("Tahsilat"), 0.0, 650.0, 3, 0},
                     {1001, QString::fromUtf8("Satış Faturası"), 1000.0, 0.0, 4, 1},
                     {1001, QString::fromUtf8("Satış Faturası"), 700.0, 0.0, 5, 2}}));
        VadeSeridi &serit = *sayfa->vadeseridi;
        QCOMPARE(serit.vadetoplam->text(), QString::fromUtf8("Vadesi Geçmiş\n3.750,50"));
        QCOMPARE(serit.dilimler[1]->text(), QString::fromUtf8("31-60 Gün\n2.500,50"));
        QCOMPARE(serit.dilimler[2]->text(), QString::fromUtf8("61-90 Gün\n0,00"));
        const DataGrid &g = *sayfa->cxGrid5;
        const std::vector<int> hepsi{0, 1, 2, 3, 4};
        QCOMPARE(g.filteredRows(), hepsi);
        serit.dilimler[1]->click();
        QCOMPARE(g.filteredRows(), (std::vector<int>{1, 4}));
        QVERIFY(serit.dilimler[1]->isChecked());
        // Choosing another box unchecks the previous one, so only one age part filters at a time.
        serit.dilimler[3]->click();
        QCOMPARE(g.filteredRows(), std::vector<int>{0});
        QVERIFY(!serit.dilimler[1]->isChecked());
        serit.dilimler[3]->click();
        QCOMPARE(g.filteredRows(), hepsi);
        serit.dilimler[2]->click();
        QCOMPARE(g.filteredRows(), std::vector<int>{});
        serit.vadetoplam->click();
        QCOMPARE(g.filteredRows(), hepsi);
        // A reload shows the whole statement again.
        serit.dilimler[0]->click();
        sayfa->Goster();
        QVERIFY(Yuklendi());
        QCOMPARE(g.filteredRows(), hepsi);
        QCOMPARE(serit.Secili(), 0);
    }

    // Sorting is off, so a click on the TURADI header leaves row 0 as "A".
    void ekstreSiralanamaz() {
        Yukle(Ekstre({{QStringLiteral("A"), 5.0, 0.0}, {QStringLiteral("B"), 1.0, 0.0}}));
        DataGrid &g = *sayfa->cxGrid5;
        QVERIFY(!g.isSortingEnabled());
        const int sutun = g.columnOfField(u"TURADI");
        QTest::mouseClick(g.horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(g.horizontalHeader()->sectionViewportPosition(sutun) + 10, 10));
        g.setFocusedRow(0);
        QCOMPARE(g.currentIndex().row(), 0);
        QCOMPARE(g.focusedValue(u"TURADI").toString(), QStringLiteral("A"));
    }

    // A failed reload shows one connection box but keeps the previous rows with their computed
    // direction, and the grid stays enabled.
    void yuklemeHatasindaSatirlarKalir() {
        Yukle(Ekstre({{QStringLiteral("Tahsilat"), 10.0, 0.0}}));
        sunucu->script("CariEkstreVer", {ScriptedServer::error(500, "hata")});
        sayfa->Goster();
        QVERIFY(Yuklendi());
        QCOMPARE(kutular->shown().size(), 1);
        QCOMPARE(kutular->shown().back().text, baglantiHatasi);
        QCOMPARE(sayfa->Ekstre().rowCount(), 1);
        QCOMPARE(Hucre(0, u"D"), QStringLiteral("B"));
        QVERIFY(sayfa->cxGrid5->isEnabled());
    }

    // An invoice row opens the invoice window, and Tahsilat or Tediye rows open the payment
    // window. An empty window name means nothing may open.
    void hareketIncele_data() {
        QTest::addColumn<QString>("turadi");
        QTest::addColumn<QString>("pencere");
        QTest::newRow("fatura") << QString::fromUtf8("Satış Faturası")
                                << QStringLiteral("Tayrinti_fatura");
        QTest::newRow("tahsilat") << QStringLiteral("Tahsilat")
                                  << QStringLiteral("Tayrinti_tahsilat");
        QTest::newRow("tediye") << QStringLiteral("Tediye") << QStringLiteral("Tayrinti_tahsilat");
        QTest::newRow("hiçbiri") << QString::fromUtf8("Açılış Fişi") << QString();
    }
    void hareketIncele() {
        QFETCH(QString, turadi);
        QFETCH(QString, pencere);
        // The target row is row 1 (IDNO 41). Row 0 is a payment, so opening the wrong row would
        // call the payment services instead.
        Yukle(Ekstre({{QStringLiteral("Tahsilat"), 1.0, 0.0}, {turadi, 10.0, 0.0}}));
        sunucu->script("FaturaGetir", {Cevap(FaturaSatirlari(1))});
        sunucu->script("FaturaAltGetir", {Cevap(FaturaAlt(true))});
        sunucu->script("Tahsilat", {Cevap(TahsilatSatirlari())});
        sunucu->script("SanalposSiranoVer", {Deger(0)});
        const QStringList acilan = Incele(1);
        QCOMPARE(acilan, pencere.isEmpty() ? QStringList() : QStringList{pencere});
        const bool fatura = pencere == u"Tayrinti_fatura";
        const bool tahsilat = pencere == u"Tayrinti_tahsilat";
        const auto beklenen = [](bool cagrildi, QJsonArray girdiler) {
            return cagrildi ? QList<QJsonArray>{girdiler} : QList<QJsonArray>{};
        };
        // Only the calls of the window that opens are made. The invoice lines send the customer
        // and IDNO, while the totals, the payment and the virtual-POS number send only IDNO.
        QCOMPARE(Cagrilar(*sunucu, "FaturaGetir"), beklenen(fatura, {1001, 41}));
        QCOMPARE(Cagrilar(*sunucu, "FaturaAltGetir"), beklenen(fatura, {41}));
        QCOMPARE(Cagrilar(*sunucu, "Tahsilat"), beklenen(tahsilat, {41}));
        QCOMPARE(Cagrilar(*sunucu, "SanalposSiranoVer"), beklenen(tahsilat, {41}));
    }

    void ciftTiklamaIncelerYapar() {
        Yukle(Ekstre({{QString::fromUtf8("Satış Faturası"), 10.0, 0.0}}));
        sunucu->script("FaturaGetir", {Cevap(FaturaSatirlari(1))});
        sunucu->script("FaturaAltGetir", {Cevap(FaturaAlt(true))});
        ModalIzleyici izleyici;
        DataGrid &g = *sayfa->cxGrid5;
        // A double-click on a cell opens the row's document the same way as H1.
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {},
                           g.visualRect(g.model()->index(0, g.columnOfField(u"TURADI"))).center());
        QCOMPARE(izleyici.Acilanlar(), QStringList{QStringLiteral("Tayrinti_fatura")});
    }

    void faturaPenceresi_data() {
        QTest::addColumn<int>("satirSayisi");
        QTest::addColumn<QStringList>("bilgiler");
        QTest::addColumn<QStringList>("toplamlar");
        QTest::newRow("iki satır")
            << 2
            << Yazilar(
                   {"7.03.2024 14:05:00", "Satış Faturası", "AHMET YILMAZ", "MLV2024000012", "60"})
            << Yazilar({"3.500,00", "499,50", "3.000,50", "600,10", "3.600,60"});
        // Without lines, the invoice's information labels are empty and every total is "0,00".
        QTest::newRow("satırsız") << 0 << QStringList(5, QString())
                                  << QStringList(5, QStringLiteral("0,00"));
    }
    void faturaPenceresi() {
        QFETCH(int, satirSayisi);
        QFETCH(QStringList, bilgiler);
        QFETCH(QStringList, toplamlar);
        Yukle(Ekstre({{QString::fromUtf8("Satış Faturası"), 10.0, 0.0}}));
        sunucu->script("FaturaGetir", {Cevap(FaturaSatirlari(satirSayisi))});
        sunucu->script("FaturaAltGetir", {Cevap(FaturaAlt(satirSayisi > 0))});
        QStringList okunan, okunanToplam;
        QString tutar;
        int genislik = 0, alan = 0, enAz = 0;
        // The step reads the labels and the grid's widths while the window is open, then closes it
        // with Kapat.
        Incele(0, [&](QWidget &w) {
            auto &f = static_cast<Tayrinti_fatura &>(w);
            okunan = {f._tarih->text(), f._evrakcinsi->text(), f._saticiadi->text(),
                      f._evrakno->text(), f._vadegun->text()};
            okunanToplam = {f.aratoplaml->text(), f.indiriml->text(), f.nettutarl->text(),
                            f.vergil->text(), f.geneltoplaml->text()};
            if (satirSayisi > 0)
                tutar = f.cxGrid2->tableModel()->displayText(
                    0, f.cxGrid2->columnOfField(u"STOKHAR_NETTLTUTAR"));
            for (const int c : f.cxGrid2->shownColumns()) {
                genislik += f.cxGrid2->columnWidth(c);
                enAz += f.cxGrid2->minimumWidth(c);
            }
            alan = f.cxGrid2->viewport()->width();
            f.Kapat->click();
        });
        QCOMPARE(okunan, bilgiler);
        QCOMPARE(okunanToplam, toplamlar);
        if (satirSayisi > 0)
            QCOMPARE(tutar, QStringLiteral("1.500,25"));
        // The columns fill the grid's width, unless their numbers and words need more.
        if (enAz <= alan)
            QCOMPARE(genislik, alan);
        else
            QVERIFY(genislik >= alan);
    }

    // With the port refusing connections, the invoice window does not open, and the connection box
    // is shown instead.
    void faturaBaglantiYoksaAcilmaz() {
        Yukle(Ekstre({{QString::fromUtf8("Satış Faturası"), 10.0, 0.0}}));
        ortam->bagc.setPort(refusedPort());
        QVERIFY(Incele(0).isEmpty());
        QCOMPARE(kutular->shown().back().text, baglantiHatasi);
    }

    // The receipt button is shown only for a positive virtual-POS number. Both 0 and −1 hide it.
    void tahsilatPdfDugmesi_data() {
        QTest::addColumn<int>("sirano");
        QTest::addColumn<bool>("gorunur");
        QTest::newRow("sanal pos ödemesi") << 57 << true;
        QTest::newRow("sıfır") << 0 << false;
        QTest::newRow("eksi") << -1 << false;
    }
    void tahsilatPdfDugmesi() {
        QFETCH(int, sirano);
        QFETCH(bool, gorunur);
        Yukle(Ekstre({{QStringLiteral("Tahsilat"), 0.0, 2500.0}}));
        sunucu->script("Tahsilat", {Cevap(TahsilatSatirlari())});
        sunucu->script("SanalposSiranoVer", {Deger(sirano)});
        bool dugme = !gorunur;
        QString tutar;
        Incele(0, [&](QWidget &w) {
            auto &t = static_cast<Tayrinti_tahsilat &>(w);
            dugme = t.belgeyaz->isVisible();
            tutar = t.cxGrid2->tableModel()->displayText(0, t.cxGrid2->columnOfField(u"Tutar"));
            t.Kapat->click();
        });
        QCOMPARE(dugme, gorunur);
        QCOMPARE(tutar, QStringLiteral("2.500,00"));
    }

    // Unlike the invoice, the payment window still opens without a connection, with no rows and no
    // receipt button, after the connection box.
    void tahsilatBaglantiYoksaBosAcilir() {
        Yukle(Ekstre({{QStringLiteral("Tahsilat"), 0.0, 2500.0}}));
        ortam->bagc.setPort(refusedPort());
        int satirlar = -1;
        bool dugme = true;
        const QStringList acilan = Incele(0, [&](QWidget &w) {
            auto &t = static_cast<Tayrinti_tahsilat &>(w);
            satirlar = t.cxGrid2->recordCount();
            dugme = t.belgeyaz->isVisible();
            t.reject();
        });
        QCOMPARE(acilan, QStringList{QStringLiteral("Tayrinti_tahsilat")});
        QCOMPARE(satirlar, 0);
        QVERIFY(!dugme);
        QCOMPARE(kutular->shown().back().text, baglantiHatasi);
    }

    // The receipt is saved only when the server answers 200 and delivers as many bytes as it
    // announced. Announcing 10 more than it sends, announcing zero, or a server error all leave no
    // file.
    void pdfAl_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<qint64>("boy");
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<bool>("kaydedilir");
        const QByteArray pdf = "%PDF-1.4 makbuz " + QByteArray(3000, 'x');
        QTest::newRow("tam belge") << 200 << qint64(pdf.size()) << pdf << true;
        QTest::newRow("eksik gelen") << 200 << qint64(pdf.size() + 10) << pdf << false;
        QTest::newRow("boy sıfır") << 200 << qint64(0) << QByteArray() << false;
        QTest::newRow("sunucu hatası") << 500 << qint64(0) << QByteArray() << false;
    }
    void pdfAl() {
        QFETCH(int, durum);
        QFETCH(qint64, boy);
        QFETCH(QByteArray, icerik);
        QFETCH(bool, kaydedilir);
        sunucu->script("SAnalPosPdfVer",
                       {durum == 200 ? Akis(boy, icerik) : ScriptedServer::error(500, "yok")});
        // The receipt path is built from the virtual-POS number, so 57 gives
        // "sanalposodeme57.pdf".
        const QString yol = Tayrinti_tahsilat::BelgeYolu(57);
        QVERIFY(yol.endsWith(QStringLiteral("/sanalposodeme57.pdf")));
        {
            // An older receipt of the same number never stands in for this one.
            QFile eski(yol);
            QVERIFY(eski.open(QIODevice::WriteOnly));
            eski.write("eski");
        }
        const auto t = Tayrinti_tahsilat::Ac(nullptr, ortam->bagc);
        // The number is set before the click, and it is what the PDF request sends ({57}).
        t->sirano = 57;
        t->belgeyazClick();
        QCOMPARE(Cagrilar(*sunucu, "SAnalPosPdfVer"), QList<QJsonArray>{QJsonArray{57}});
        // In the failing rows the file must not exist afterwards, so the old receipt written above
        // must be gone. When the download succeeds, its content replaces the old one.
        QCOMPARE(QFile::exists(yol), kaydedilir);
        const QList<QUrl> acilacak{QUrl::fromLocalFile(yol)};
        QCOMPARE(acilanlar.Adresler(), kaydedilir ? acilacak : QList<QUrl>());
        if (kaydedilir) {
            QFile dosya(yol);
            QVERIFY(dosya.open(QIODevice::ReadOnly));
            QCOMPARE(dosya.readAll(), icerik);
        }
        QVERIFY(kutular->shown().isEmpty());
        // No box is shown in any case, and the connection is closed afterwards, whether or not the
        // download succeeded.
        QVERIFY(!ortam->bagc.isOpen());
    }

    void pdfBaglantiAcilamazsa() {
        ortam->bagc.setPort(refusedPort());
        const auto t = Tayrinti_tahsilat::Ac(nullptr, ortam->bagc);
        t->sirano = 57;
        // When the connection cannot open, ConnectionError escapes belgeyazClick and nothing is
        // opened.
        QVERIFY_THROWS_EXCEPTION(ConnectionError, t->belgeyazClick());
        QVERIFY(acilanlar.Adresler().isEmpty());
    }
};

QTEST_MAIN(CariEkstreTest)
#include "tst_cariekstre.moc"
