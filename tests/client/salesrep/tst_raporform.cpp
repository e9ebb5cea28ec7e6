// The reports window against a scripted server: the orders received grouped by
// representative with their totals, the items sold in the server's order, the dates sent,
// a server table that lacks a field, and no connection.
#include "HesapTablolari.h"
#include "RefusedPort.h"
#include "ScriptedServer.h"
#include "SunucuDuzenegi.h"

#include <DataGrid.h>
#include <DataTableModel.h>
#include <DayCount.h>
#include <TSonucBilgisi.h>
#include <Traporform.h>

#include <QDateEdit>
#include <QJsonObject>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <stdexcept>

using namespace HesapTablolari;
using namespace Qt::StringLiterals;

namespace {

// A text column, with whatever type DataColumn takes when none is named; Sayi makes a Double one.
DataColumn Metin(const char *ad) {
    return {QLatin1String(ad)};
}
DataColumn Sayi(const char *ad) {
    return {QLatin1String(ad), DbxType::Double};
}

// The orders as the server sends them: its own column types and one column more; `eksik`
// leaves a field out.
DataTable Siparisler(const QString &eksik = QString()) {
    // Eighteen columns in the server's own types, one more than the 17 the window declares.
    QList<DataColumn> sutunlar{Metin("SATICIADI"),
                               Sayi("IDNO"),
                               {u"CARINO"_s, DbxType::Int32},
                               {u"TARIH"_s, DbxType::Date},
                               Metin("KUR"),
                               Sayi("KURTL"),
                               {u"VERENIDNO"_s, DbxType::Int32},
                               Metin("KARGO"),
                               Metin("TESLIM"),
                               Metin("VEREN"),
                               Metin("CARIKOD"),
                               Metin("CARIADI"),
                               Metin("DURUM"),
                               Metin("KARGOADI"),
                               Sayi("VERGI"),
                               Sayi("NETTUTAR"),
                               Sayi("TUTAR"),
                               Metin("EKSTRA")};
    // One order from a representative, an id and an amount. The id also sets CARINO to 1000 + id
    // and the day of the date. The amount splits into VERGI = tutar / 6 and NETTUTAR = 5 * tutar /
    // 6; for example, 300.30 gives 50.05 and 250.25.
    const auto siparis = [](const char *satici, int idno, double tutar) {
        return QVariantList{QString::fromUtf8(satici),
                            idno,
                            1000 + idno,
                            QDate(2024, 3, idno),
                            u"TL"_s,
                            1.0,
                            0,
                            u"ALICI ÖDEMELİ"_s,
                            u"KARGO"_s,
                            u"BAYI"_s,
                            u"120.01.%1"_s.arg(idno),
                            u"CARİ %1"_s.arg(idno),
                            u"Alındı"_s,
                            u"YURTİÇİ"_s,
                            tutar / 6,
                            tutar * 5 / 6,
                            tutar,
                            u"x"_s};
    };
    // Five orders for two representatives: ids 2, 3 and 5 under one and ids 1 and 4 under the
    // other. That gives 100.10 + 200.20 + 300.30 = 600.60 and 50 + 25.55 = 75.55, 676.15 in all.
    const QList<QVariantList> satirlar{
        siparis("MEHMET KAYA", 1, 50), siparis("AHMET YILMAZ", 2, 100.10),
        siparis("AHMET YILMAZ", 3, 200.20), siparis("MEHMET KAYA", 4, 25.55),
        siparis("AHMET YILMAZ", 5, 300.30)};
    DataTable t(sutunlar);
    for (int r = 0; r < satirlar.size(); ++r) {
        t.appendRow();
        for (int c = 0; c < sutunlar.size(); ++c)
            t.setValue(r, c, satirlar.at(r).at(c));
    }
    if (eksik.isEmpty())
        return t;
    // With a field to leave out, a table of the other columns is built and each value copied by
    // column name, so the remaining order stays the server's.
    QList<DataColumn> kalan;
    for (const DataColumn &s : sutunlar) {
        if (s.name != eksik)
            kalan << s;
    }
    DataTable k(kalan);
    for (int r = 0; r < t.rowCount(); ++r) {
        k.appendRow();
        for (int c = 0; c < kalan.size(); ++c)
            k.setValue(r, c, t.value(r, kalan.at(c).name));
    }
    return k;
}

// Three rows whose barcodes are not in sorted order, so the grid can show it keeps the server's
// order. The numeric columns sum to 23, 1339.99, 268 and 1607.99.
DataTable Stoklar() {
    return Tablo({Metin("BARKOD"), Metin("KOD"), Metin("ADI"), Metin("DEPARTMAN"), Sayi("MIKTAR"),
                  Sayi("NETTUTAR"), Sayi("TLVERGI"), Sayi("TUTAR")},
                 {{u"B2"_s, u"K2"_s, u"FREN BALATASI"_s, u"FREN"_s, 10.0, 1000.0, 200.0, 1200.0},
                  {u"B1"_s, u"K1"_s, u"YAĞ FİLTRESİ"_s, u"FİLTRE"_s, 12.0, 240.0, 48.0, 288.0},
                  {u"B3"_s, u"K3"_s, u"SİLECEK"_s, u"AKSESUAR"_s, 1.0, 99.99, 20.0, 119.99}});
}

} // namespace

// SunucuDuzenegi supplies the sunucu server, the main connection bagc, the kutular boxes and the
// Hazirla, Kur and Kaldir steps used below.
class RaporformTest : public QObject, private SunucuDuzenegi {
    Q_OBJECT

    TSonucBilgisi sbilgi;
    std::unique_ptr<Traporform> form;

    // Footer text under the column bound to the field alan.
    QString Alt(const DataGrid &g, const char16_t *alan) const {
        return g.footerText(g.columnOfField(alan));
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }

    // Kur runs before the form opens. Sirano 12 is what tarihler later finds as FSirano in the
    // session object sent.
    void init() {
        Kur();
        sbilgi = TSonucBilgisi();
        sbilgi.Sirano = 12;
        sbilgi.ADI = u"TEMSILCI"_s;
        sbilgi.MusteriTipi = 1;
        form = Traporform::Ac(nullptr, bagc, sbilgi);
        form->show();
    }

    void cleanup() {
        form.reset();
        Kaldir();
    }

    void pencere() {
        QCOMPARE(form->windowTitle(), u"Raporlar"_s);
        // The window opens maximized on the orders tab with both dates at today.
        QVERIFY(form->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(form->PageControl1->tabText(0), u"Alınan Siparişler"_s);
        QCOMPARE(form->PageControl1->tabText(1), u"Satılan Stoklar"_s);
        QCOMPARE(form->PageControl1->currentWidget(), form->tabsiparis);
        QCOMPARE(form->tarih1->date(), QDate::currentDate());
        QCOMPARE(form->tarih2->date(), QDate::currentDate());
        QCOMPARE(form->Button1->text(), u"Göster"_s);
        // The headers show the field names; the hidden ones wait in the column chooser.
        const DataGrid &g = *form->cxGrid1;
        // Only shown columns are read, so SATICIADI, the grouping column, is absent from the list.
        QStringList gorunen;
        for (int c : g.shownColumns())
            gorunen << g.gridColumn(c).headerCaption();
        QCOMPARE(gorunen, (QStringList{u"TARIH"_s, u"VERGI"_s, u"NETTUTAR"_s, u"TUTAR"_s,
                                       u"KARGO"_s, u"TESLIM"_s, u"VEREN"_s, u"CARIKOD"_s,
                                       u"CARIADI"_s, u"DURUM"_s, u"KARGOADI"_s}));
        QCOMPARE(g.groupColumn(), g.columnOfField(u"SATICIADI"));
        QCOMPARE(g.gridColumn(g.columnOfField(u"CARIADI")).width, 415);
        QCOMPARE(form->cxGrid2->shownColumns().size(), 8);
    }

    // With the dates left at today, today only is asked for; the session goes as a copy.
    void tarihler_data() {
        // An invalid pair means the pickers are left at today.
        QTest::addColumn<QDate>("t1");
        QTest::addColumn<QDate>("t2");
        QTest::newRow("bugün") << QDate() << QDate();
        QTest::newRow("mart") << QDate(2024, 3, 1) << QDate(2024, 3, 31);
    }
    void tarihler() {
        QFETCH(QDate, t1);
        QFETCH(QDate, t2);
        if (t1.isValid()) {
            form->tarih1->setDate(t1);
            form->tarih2->setDate(t2);
        } else {
            t1 = t2 = QDate::currentDate();
        }
        // Button1 fetches the data of the tab on show: the first click fetches the orders, and the
        // second, after the tab switch, the stocks.
        sunucu->script("RaporAlinanSiparisler", {Cevap(Siparisler())});
        sunucu->script("RaporEnCokSatilanStoklar", {Cevap(Stoklar())});
        form->Button1->click();
        form->PageControl1->setCurrentWidget(form->tabstok);
        form->Button1->click();
        for (const char *metot : {"RaporAlinanSiparisler", "RaporEnCokSatilanStoklar"}) {
            const QList<QJsonArray> cagrilar = Cagrilar(*sunucu, metot);
            QCOMPARE(cagrilar.size(), 1);
            // Each call sends three inputs: the session object, then the two dates as day counts
            // from dayCountFromDate.
            const QJsonArray girdiler = cagrilar.front();
            QCOMPARE(girdiler.size(), 3);
            const QJsonObject bilgi = girdiler.at(0).toObject();
            QCOMPARE(bilgi.value(u"type"_s).toString(), u"baglantiu.TSonucBilgisi"_s);
            QCOMPARE(bilgi.value(u"fields"_s).toObject().value(u"FSirano"_s).toInt(), 12);
            QCOMPARE(girdiler.at(1).toDouble(), dayCountFromDate(t1));
            QCOMPARE(girdiler.at(2).toDouble(), dayCountFromDate(t2));
        }
        // Neither fetch may show a box.
        QVERIFY(kutular->shown().isEmpty());
    }

    // Only the representatives' groups and their totals show: AHMET YILMAZ first, as the
    // groups follow the names.
    void siparislerGruplanir() {
        sunucu->script("RaporAlinanSiparisler", {Cevap(Siparisler())});
        form->Button1->click();
        const DataGrid &g = *form->cxGrid1;
        QCOMPARE(form->Siparis().rowCount(), 5);
        QCOMPARE(form->Siparis().columnCount(), 17); // the declared fields, not the server's
        // Grouped by representative and ordered by name, the five orders form two groups, both
        // shown collapsed.
        QCOMPARE(g.groupCount(), 2);
        QVERIFY(g.groupTitle(0).endsWith(u"AHMET YILMAZ"_s));
        QVERIFY(g.groupTitle(1).endsWith(u"MEHMET KAYA"_s));
        QCOMPARE(g.model()->rowCount(), 4); // a header and a footer each
        QVERIFY(!g.isGroupExpanded(0) && !g.isGroupExpanded(1));
        const int tutar = g.columnOfField(u"TUTAR"), tarih = g.columnOfField(u"TARIH");
        // Group footers sum TUTAR in the Turkish format, 600,60 and 75,55, and count the rows
        // under TARIH, 3 and 2. The grand footers give 676,15 and 5.
        QCOMPARE(g.groupFooterText(0, tutar), u"600,60"_s);
        QCOMPARE(g.groupFooterText(0, tarih), u"3"_s);
        QCOMPARE(g.groupFooterText(1, tutar), u"75,55"_s);
        QCOMPARE(g.groupFooterText(1, tarih), u"2"_s);
        QCOMPARE(Alt(g, u"TUTAR"), u"676,15"_s);
        QCOMPARE(Alt(g, u"TARIH"), u"5"_s);
        // Amounts in the display format, dates as dates.
        const int satir = 1; // AHMET YILMAZ's order 2
        QCOMPARE(g.tableModel()->displayText(satir, tutar), u"100,10"_s);
        QCOMPARE(form->Siparis().value(satir, u"TARIH").toDate(), QDate(2024, 3, 2));
        QVERIFY(g.isEnabled());
    }

    void stoklarSunucununSirasiyla() {
        sunucu->script("RaporEnCokSatilanStoklar", {Cevap(Stoklar())});
        form->PageControl1->setCurrentWidget(form->tabstok);
        form->Button1->click();
        const DataGrid &g = *form->cxGrid2;
        // The three rows keep the server's order B2, B1, B3 rather than being sorted.
        QCOMPARE(g.model()->rowCount(), 3);
        QStringList barkodlar;
        for (int r = 0; r < 3; ++r)
            barkodlar << g.model()->index(r, g.columnOfField(u"BARKOD")).data().toString();
        QCOMPARE(barkodlar, (QStringList{u"B2"_s, u"B1"_s, u"B3"_s}));
        // Footer sums use the Turkish grouping and decimal marks; for example, 1000 + 240 + 99.99
        // is shown as 1.339,99.
        QCOMPARE(Alt(g, u"MIKTAR"), u"23,00"_s);
        QCOMPARE(Alt(g, u"NETTUTAR"), u"1.339,99"_s);
        QCOMPARE(Alt(g, u"TLVERGI"), u"268,00"_s);
        QCOMPARE(Alt(g, u"TUTAR"), u"1.607,99"_s);
        QCOMPARE(g.focusedRow(), 0);
        QCOMPARE(form->Stok().currentRow(), 0);
        // Only the stock method was called.
        QVERIFY(sunucu->seen("RaporAlinanSiparisler").empty());
    }

    // A server table without a declared field is an error; what was shown stays.
    void eksikAlan() {
        // The first reply is complete and the second lacks KARGOADI. The second click throws,
        // while the five rows and two groups of the first stay and the grid stays enabled.
        sunucu->script("RaporAlinanSiparisler",
                       {Cevap(Siparisler()), Cevap(Siparisler(u"KARGOADI"_s))});
        form->Button1->click();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, form->Button1->click());
        QCOMPARE(form->Siparis().rowCount(), 5);
        QCOMPARE(form->cxGrid1->groupCount(), 2);
        QVERIFY(form->cxGrid1->isEnabled());
        // The next "Göster" checks the connection again and closes the one the error left.
        sunucu->script("RaporAlinanSiparisler", {Cevap(Siparisler())});
        form->Button1->click();
        // Three calls reached the server: the good one, the one lacking a field, and this one.
        QCOMPARE(sunucu->seen("RaporAlinanSiparisler").size(), size_t(3));
    }

    // No connection: the check's own boxes, nothing of the window's, the rows as they were.
    void baglantiYok() {
        sunucu->script("RaporAlinanSiparisler", {Cevap(Siparisler())});
        form->Button1->click();
        form.reset();
        // The form is opened again after bagc is aimed at the refused port. Its click runs the
        // connection check, which shows 11 plain boxes and no final dialog, and the new form has
        // no rows.
        bagc.setPort(refusedPort());
        form = Traporform::Ac(nullptr, bagc, sbilgi);
        form->Button1->click();
        QCOMPARE(kutular->shown().size(), 11);
        for (const MessageBoxRequest &kutu : kutular->shown())
            QCOMPARE(kutu.kind, MessageBoxRequest::Kind::Plain);
        QCOMPARE(form->Siparis().rowCount(), 0);
        QVERIFY(form->cxGrid1->isEnabled());
    }

    // The window works on a clone: the main connection is never opened by it.
    void kendiBaglantisi() {
        sunucu->script("RaporAlinanSiparisler", {Cevap(Siparisler())});
        form->Button1->click();
        QVERIFY(!bagc.isOpen());
        QCOMPARE(form->Siparis().rowCount(), 5);
    }
};

QTEST_MAIN(RaporformTest)
#include "tst_raporform.moc"
