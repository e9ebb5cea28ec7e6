// The previous orders page and the order detail against the real server: the customer's
// orders as the database holds them, each order's lines, facts and notes, a grand total that
// is the one the order was placed with, another customer's order refused, and a load while
// the server is down.
#include "GercekSunucuDuzenegi.h"
#include "ModalIzleyici.h"

#include <DataGrid.h>
#include <FormatFloat.h>
#include <OncekiSiparislerSayfasi.h>
#include <SiparisDipPaneli.h>
#include <Tayrinti_siparis.h>
#include <Yuvarla.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The text of the message box expected when loading fails with the server stopped.
const QString baglantiHatasi = QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

} // namespace

class OncekiSiparislerE2eTest : public QObject, private GercekSunucuDuzenegi {
    Q_OBJECT

    OncekiSiparislerSayfasi *sayfa = nullptr;

    // Builds the environment for the given user and adds the previous orders page to it.
    void Kur(const char *kullanici) {
        QVERIFY(OrtamKur(QString::fromLatin1(kullanici)));
        sayfa = ortam->Ekle<OncekiSiparislerSayfasi>();
        ortam->pencere.show();
    }

    // Shows the page and waits until its load has finished. sunucuYokken calls it a second time to
    // reload.
    void Goster() {
        sayfa->Goster();
        QVERIFY(SayfaOrtami::IslerBitsin([this] { return !sayfa->Yukleniyor(); }));
    }

    // A field of one row of the page's table, with the column looked up by name.
    QVariant Deger(int satir, QStringView alan) const {
        const DataTable &t = sayfa->Oncekiler();
        return t.value(satir, t.columnIndex(alan));
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }
    void cleanup() { Kaldir(); }

    void musterininSiparisleri() {
        Kur("BAYI");
        ortam->pencere.resize(1600, 800);
        Goster();
        const int carino = ortam->sbilgi.CARINO;
        const int adet = m_sunucu.sayi(
            QStringLiteral("SELECT COUNT(*) FROM SIPARIS WHERE CARINO = ?"), {carino});
        QVERIFY(adet > 0);
        // The page lists as many orders as SIPARIS holds for the customer, and each row then
        // carries that customer's number.
        QCOMPARE(sayfa->Oncekiler().rowCount(), adet);
        for (int r = 0; r < adet; ++r)
            QCOMPARE(Deger(r, u"CARINO").toInt(), carino);
        QCOMPARE(sayfa->Yazi(), QString::fromUtf8("Önceki Siparişler"));
        // The notes are 200 wide, or narrower where the row would run off the grid; it never
        // does on a desktop's width.
        DataGrid &g = *sayfa->cxGrid3;
        // The total width of the shown columns, which the notes column may be narrowed to fit into
        // the viewport.
        int toplam = 0;
        for (const int c : g.shownColumns())
            toplam += g.columnWidth(c);
        const int notlar = g.columnWidth(g.columnOfField(u"VERENINNOTU"));
        QVERIFY(notlar == 200 || (notlar < 200 && toplam == g.viewport()->width()));
        QVERIFY(!g.horizontalScrollBar()->isVisible());
        QVERIFY(kutular->shown().isEmpty());
    }

    // Every order of the customer: its lines, its facts, and the grand total it was placed
    // with, whatever the VAT rates of its lines.
    void herSiparisinAyrintisi() {
        Kur("BAYI");
        Goster();
        const int adet = sayfa->Oncekiler().rowCount();
        QVERIFY(adet > 0);
        int saticiNotlu = 0;
        // Each order is opened in turn through the S1 action on its focused row.
        for (int r = 0; r < adet; ++r) {
            const int idno = Deger(r, u"IDNO").toInt();
            int satirlar = -1;
            QString genel, durum, veren, bizim;
            // Reads the detail dialog's lines and bottom panel, then closes it with the panel's
            // Button1. Acilanlar confirms that exactly one dialog opened per order.
            ModalIzleyici izleyici([&](QWidget &w) {
                auto &d = static_cast<Tayrinti_siparis &>(w);
                satirlar = d.sepet.rowCount();
                const SiparisDipPaneli &p = *d.Panel1;
                genel = p.geneltoplaml->text();
                durum = p._sipdurun->text();
                veren = p._veren->text();
                bizim = p._bizim->toPlainText();
                p.Button1->click();
            });
            sayfa->cxGrid3->setFocusedRow(r);
            sayfa->S1->trigger();
            QCOMPARE(izleyici.Acilanlar().size(), 1);
            QCOMPARE(satirlar, m_sunucu.sayi(QStringLiteral("SELECT COUNT(*) FROM SIPARIS_SATIR "
                                                            "WHERE IDNO = ?"),
                                             {idno}));
            // The expected grand total is the row's NETTUTAR plus VERGI, rounded by Yuvarla and
            // formatted with the panel's pattern in the current locale.
            const double tutar =
                Yuvarla(Deger(r, u"NETTUTAR").toDouble() + Deger(r, u"VERGI").toDouble());
            const QString beklenen = formatFloat(QStringLiteral("#,###,##00.00"), tutar, QLocale());
            QVERIFY2(genel == beklenen, qPrintable(genel + QStringLiteral(" / ") + beklenen));
            QCOMPARE(durum, Deger(r, u"DURUM").toString());
            QCOMPARE(veren, Deger(r, u"VEREN").toString());
            // The notes start with ALANNOTU. A seller's note, when present, follows as "Satıcı
            // Notu:".
            QVERIFY(bizim.startsWith(Deger(r, u"ALANNOTU").toString()));
            if (bizim.contains(QString::fromUtf8("Satıcı Notu:")))
                ++saticiNotlu;
        }
        QVERIFY(kutular->shown().isEmpty());
        // At least one order must have no seller's note.
        QVERIFY(saticiNotlu < adet);
    }

    void baskaMusterininSiparisiVerilmez() {
        Kur("BAYI");
        // The first IDNO, in ascending order, of an order placed by any other customer.
        const int idno = m_sunucu.sayi(
            QStringLiteral("SELECT IDNO FROM SIPARIS WHERE CARINO <> ? ORDER BY IDNO"),
            {ortam->sbilgi.CARINO});
        QVERIFY(idno > 0);
        DataTable satirlar;
        // The call must throw and leave the passed table without rows.
        QVERIFY_THROWS_EXCEPTION(std::exception, sayfa->SiparisAyrintisiGetir(satirlar, idno));
        QCOMPARE(satirlar.rowCount(), 0);
    }

    void sunucuYokken() {
        Kur("BAYI");
        Goster();
        const int adet = sayfa->Oncekiler().rowCount();
        // The server is restarted before the checks. A failing QCOMPARE returns from the test, and
        // this way later tests still find the server running.
        m_sunucu.durdur();
        Goster();
        QVERIFY(m_sunucu.baslat());
        // The failed reload keeps the rows loaded before.
        QCOMPARE(sayfa->Oncekiler().rowCount(), adet);
        // The number of message boxes shown during the failed load is checked exactly, the last
        // one being the connection error.
        QCOMPARE(kutular->shown().size(), 12);
        QCOMPARE(kutular->shown().back().text, baglantiHatasi);
        // The grid is enabled again after the failed load.
        QVERIFY(sayfa->cxGrid3->isEnabled());
    }
};

QTEST_MAIN(OncekiSiparislerE2eTest)
#include "tst_oncekisiparisler.moc"
