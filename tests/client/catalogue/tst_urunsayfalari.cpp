// The new and campaign products pages against a scripted server: what each load sends, the
// caption count, a load on every show, the failure paths that keep the list, the designed
// columns and pictures, and a double click into the line dialog.
#include "SayfaDuzenegi.h"
#include "ScriptedServer.h"

#include <DataGrid.h>
#include <DataTableModel.h>
#include <KampanyaliStoklarSayfasi.h>
#include <SepetSayfasi.h>
#include <Tstokayarinti.h>
#include <WireWriter.h>
#include <YeniStoklarSayfasi.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

// The text the connection check shows when the server cannot be reached; the failure tests expect
// it as the last box and count how often it appears among the messages.
const QString hata = QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

// A product list as the server sends both lists: the stock fields, the prices and flags.
DataTable UrunTablosu(int satirSayisi) {
    // k pairs a name with a wire type so the long column list stays compact; the order of this
    // list fixes the indexes the set calls below use, 0 being STOK_STOKNO and 15 KDVDAHIL.
    const auto k = [](const char *ad, DbxType tur) { return DataColumn{QLatin1String(ad), tur}; };
    DataTable t({k("STOK_STOKNO", DbxType::Int32), k("DURUM", DbxType::Int32),
                 k("BARKOD", DbxType::WideString), k("ADI", DbxType::WideString),
                 k("RESIM", DbxType::Int32), k("KDV", DbxType::Int32),
                 k("LISTEFIYAT1", DbxType::Double), k("KAMPFIYAT", DbxType::Double),
                 k("FIYAT", DbxType::Double), k("ESKIFIYAT", DbxType::Double),
                 k("Y", DbxType::Int32), k("K", DbxType::Int32),
                 k("INDIRIMYAZI", DbxType::WideString), k("IND1", DbxType::Double),
                 k("NETFIYAT", DbxType::Double), k("KDVDAHIL", DbxType::Double)});
    for (int r = 0; r < satirSayisi; ++r) {
        t.appendRow();
        // Stock numbers start at 500, so row 1 carries 501, the number the double-click test
        // expects the line dialog to receive.
        t.setInteger(r, 0, 500 + r);
        // DURUM cycles through 0 to 5, so a six-row table holds each value once in row order,
        // matching the picture lists in resimler_data.
        t.setInteger(r, 1, r % 6);
        t.setText(r, 2, QStringLiteral("YN%1").arg(r));
        t.setText(r, 3, QString::fromUtf8("AMORTİSÖR ÖN %1").arg(r));
        // RESIM alternates 0 and 1 from row to row.
        t.setInteger(r, 4, r % 2);
        t.setInteger(r, 5, 20);
        t.setReal(r, 6, 1234.5);
        t.setReal(r, 7, 1000);
        t.setReal(r, 8, 1000);
        t.setReal(r, 9, 1234.5);
        t.setInteger(r, 10, 1);
        // K alternates 0 and 1 as well, so in a six-row table rows 1, 3 and 5 carry 1.
        t.setInteger(r, 11, r % 2);
        t.setText(r, 12, QStringLiteral("%10"));
        t.setReal(r, 13, 10);
        t.setReal(r, 14, 900);
        // KDVDAHIL is 1080 in every row, which the grid shows in the money format as "1.080,00".
        t.setReal(r, 15, 1080);
    }
    return t;
}

// Wraps a table in a 200 reply in the wire format the pages read.
ScriptedServer::Reply Cevap(const DataTable &t) {
    return {200, WireWriter().add(t).resultBody()};
}

// Only the column layout with no rows: the line dialog opened by a double click reads this as the
// basket.
DataTable BosSepet() {
    return DataTable({{QStringLiteral("SIRANO"), DbxType::Int32},
                      {QStringLiteral("STOKNO"), DbxType::Int32},
                      {QStringLiteral("SEC"), DbxType::Int32}});
}

} // namespace

// Each test rebuilds its pages in init and tears them down in cleanup through the fixture's Kur
// and Kaldir, so the page pointers below are valid only within one test function.
class UrunSayfalariTest : public QObject, private SayfaDuzenegi {
    Q_OBJECT

    YeniStoklarSayfasi *yeniler = nullptr;
    KampanyaliStoklarSayfasi *kampanyali = nullptr;
    QLabel *gifyeniler = nullptr;
    QLabel *gifkampanyali = nullptr;

    // Any tag other than "syeniler" selects the campaign page, so the data rows must use exactly
    // "syeniler" or "skampanyali".
    UrunListesiSayfasi *Sayfa(const QString &ad) const {
        return ad == u"syeniler" ? static_cast<UrunListesiSayfasi *>(yeniler) : kampanyali;
    }
    // The server method each page calls for its list, used both to script the reply and to read
    // back what was sent.
    static QByteArray Metot(const QString &ad) {
        return ad == u"syeniler" ? "YenilerVer2" : "KampanyaliVer2";
    }
    QLabel *Animasyon(const QString &ad) const {
        return ad == u"syeniler" ? gifyeniler : gifkampanyali;
    }

    // Showing the page starts a load at once, checked while it is still running, and then waits
    // until it ends; because every show loads again, calling this twice makes two requests.
    void Yukle(UrunListesiSayfasi *sayfa) {
        sayfa->Goster();
        QVERIFY(sayfa->Yukleniyor());
        QVERIFY(SayfaOrtami::IslerBitsin([sayfa] { return !sayfa->Yukleniyor(); }));
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }

    void init() {
        Kur();
        // These two values are what the loads send: the new list sends 1001, and the campaign list
        // sends [1001,3], as the first data rows expect.
        ortam->sbilgi.CARINO = 1001;
        ortam->sbilgi.MusteriTipi = 3;
        gifyeniler = ortam->Animasyon("gifyeniler");
        gifkampanyali = ortam->Animasyon("gifkampanyali");
        ortam->Ekle<SepetSayfasi>();
        yeniler = ortam->Ekle<YeniStoklarSayfasi>();
        kampanyali = ortam->Ekle<KampanyaliStoklarSayfasi>();
        // The window is shown so the visibility checks and the double click's cell rectangle work
        // on real on-screen widgets.
        ortam->pencere.show();
    }

    void cleanup() { Kaldir(); }

    void yuklenirVeSayiBasligaYazilir_data() {
        QTest::addColumn<QString>("sayfa");
        QTest::addColumn<QByteArray>("giden");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("yeni stoklar: the customer")
            << "syeniler" << QByteArray("1001") << QStringLiteral("4=Yeni Stoklar");
        QTest::newRow("kampanyalı: the customer and its type")
            << "skampanyali" << QByteArray("{\"_parameters\":[1001,3]}")
            << QString::fromUtf8("4=Kampanyalı");
    }
    // Between the show and the end of the load the animation is visible and the grid disabled;
    // afterwards both flip back.
    void yuklenirVeSayiBasligaYazilir() {
        QFETCH(QString, sayfa);
        QFETCH(QByteArray, giden);
        UrunListesiSayfasi *s = Sayfa(sayfa);
        // One scripted reply is enough, since the server keeps answering with its last reply.
        sunucu->script(Metot(sayfa), {Cevap(UrunTablosu(4))});
        s->Goster();
        QVERIFY(Animasyon(sayfa)->isVisible());
        QVERIFY(!s->Grid()->isEnabled());
        QVERIFY(SayfaOrtami::IslerBitsin([s] { return !s->Yukleniyor(); }));

        const auto istekler = sunucu->seen(Metot(sayfa));
        // A single show sends exactly one request, whose body is compared byte for byte.
        QCOMPARE(istekler.size(), size_t(1));
        QCOMPARE(istekler.front().body, giden);
        // The caption starts with the row count: four rows give "4=".
        QTEST(s->Yazi(), "baslik");
        QCOMPARE(s->Grid()->recordCount(), 4);
        QVERIFY(s->Grid()->isEnabled());
        QVERIFY(Animasyon(sayfa)->isHidden());
        QVERIFY(kutular->shown().isEmpty());
        // The prices in the money format.
        const int fiyat = s->Grid()->columnOfField(u"KDVDAHIL");
        QCOMPARE(s->Grid()->model()->index(0, fiyat).data().toString(), QStringLiteral("1.080,00"));
    }

    void herGosteristeYenidenYuklenir() {
        // The first show receives 2 rows and the second 5; the table and caption must show the
        // second answer, not a sum or the first.
        sunucu->script("YenilerVer2", {Cevap(UrunTablosu(2)), Cevap(UrunTablosu(5))});
        Yukle(yeniler);
        Yukle(yeniler);
        QCOMPARE(sunucu->seen("YenilerVer2").size(), size_t(2));
        QCOMPARE(yeniler->YENILER().rowCount(), 5);
        QCOMPARE(yeniler->Yazi(), QStringLiteral("5=Yeni Stoklar"));
    }

    // An empty list still writes a caption, with count 0, and leaves the grid empty.
    void bosKampanyaListesiSifirYazar() {
        sunucu->script("KampanyaliVer2", {Cevap(UrunTablosu(0))});
        Yukle(kampanyali);
        QCOMPARE(kampanyali->Yazi(), QString::fromUtf8("0=Kampanyalı"));
        QCOMPARE(kampanyali->cxkampanyali->recordCount(), 0);
    }

    // Only the latest of two loads lands: a slow first answer does not overwrite the second.
    void sonYuklemeGecerlidir() {
        // Counts handler calls; atomic because the handler runs on the server's thread while the
        // test reads it on its own.
        std::atomic<int> cagri{0};
        sunucu->handle("YenilerVer2", [&cagri](const ScriptedServer::Seen &) {
            // The increment comes before the sleep, so the first call holds cagri at 1 while it
            // sleeps 400 ms, and its answer arrives after the second load's.
            if (cagri++ == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
            // cagri is read after the sleep, so the first call answers one row only if no second
            // call has arrived by then; the second call always answers three.
            return Cevap(UrunTablosu(cagri == 1 ? 1 : 3));
        });
        yeniler->Goster();
        // Waits until the first request has reached the server before the second show, so the two
        // loads overlap.
        QTRY_COMPARE(cagri.load(), 1);
        yeniler->Goster();
        QVERIFY(SayfaOrtami::IslerBitsin([this] { return !yeniler->Yukleniyor(); }));
        QCOMPARE(yeniler->Yazi(), QStringLiteral("3=Yeni Stoklar"));
        QCOMPARE(yeniler->cxGrid6->recordCount(), 3);
        QVERIFY(yeniler->cxGrid6->isEnabled());
    }

    void basarisizYuklemeListeyiKorur_data() {
        QTest::addColumn<QString>("sayfa");
        QTest::addColumn<bool>("baglantiVar");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("tur"); // MessageBoxRequest::Kind of the last box
        for (const char *ad : {"syeniler", "skampanyali"}) {
            QTest::addRow("%s: no connection", ad)
                << ad << false << hata << int(MessageBoxRequest::Kind::Dialog);
            QTest::addRow("%s: the call fails", ad)
                << ad << true << QString::fromUtf8("veritabanı yok.")
                << int(MessageBoxRequest::Kind::Error);
        }
    }
    void basarisizYuklemeListeyiKorur() {
        QFETCH(QString, sayfa);
        QFETCH(bool, baglantiVar);
        QFETCH(QString, mesaj);
        QFETCH(int, tur);
        UrunListesiSayfasi *s = Sayfa(sayfa);
        // The first load gets three rows; the second and every later load get the 500 error, as
        // the last reply repeats.
        sunucu->script(Metot(sayfa),
                       {Cevap(UrunTablosu(3)), ScriptedServer::error(500, "veritabanı yok")});
        Yukle(s);
        // The caption after the good load, which the failed load must leave untouched.
        const QString once = s->Yazi();
        if (!baglantiVar)
            sunucu.reset();
        Yukle(s);
        // Waits for the first box, then gives later boxes 50 ms to arrive, so last() is the final
        // box and not an earlier one.
        QVERIFY(SayfaOrtami::IslerBitsin([this] { return !kutular->shown().isEmpty(); }));
        QTest::qWait(50);
        // In the failing-call rows the expected text ends with a period that the scripted error
        // lacks, so the page does not just show the raw server message.
        QCOMPARE(kutular->shown().last().text, mesaj);
        QCOMPARE(int(kutular->shown().last().kind), tur);
        // The connection's own messages come first, the final one once.
        QCOMPARE(Mesajlar().count(mesaj), 1);
        // After either failure the caption, the three rows, the enabled grid and the hidden
        // animation are all as the good load left them.
        QCOMPARE(s->Yazi(), once);
        QCOMPARE(s->Tablo().rowCount(), 3);
        QCOMPARE(s->Grid()->recordCount(), 3);
        QVERIFY(s->Grid()->isEnabled());
        QVERIFY(Animasyon(sayfa)->isHidden());
    }

    void gorunenSutunlar_data() {
        QTest::addColumn<QString>("sayfa");
        QTest::addColumn<QStringList>("basliklar");
        QTest::newRow("yeni stoklar")
            << "syeniler"
            << QString::fromUtf8("Barkod|Açıklama|Finish Kod|Birim|Marka|Model|Kampanyalı|"
                                 "Liste Fiyatı|Kampanyalı Fiyatı|Indirim Oran|Net Fiyatı|"
                                 "KDV Dahil Fiyat")
                   .split(u'|');
        QTest::newRow("kampanyalı")
            << "skampanyali"
            << QString::fromUtf8("Barkod|Açıklama|Resim|Finish Kod|Birim|Marka|Model|"
                                 "Liste Fiyatı|Kampanyalı Fiyatı|Yeni|Kampanyalı|İndirim Oran|"
                                 "Net Fiyatı|KDV Dahil Fiyat|Durum")
                   .split(u'|');
    }
    // No load is needed: the columns and their captions exist before any data arrives, and
    // shownColumns gives them in display order.
    void gorunenSutunlar() {
        QFETCH(QString, sayfa);
        const DataGrid *grid = Sayfa(sayfa)->Grid();
        QStringList basliklar;
        for (const int sutun : grid->shownColumns())
            basliklar << grid->gridColumn(sutun).headerCaption();
        QTEST(basliklar, "basliklar");
        // The campaign grid shows the list price before the campaign as its list price.
        if (sayfa == u"skampanyali")
            QCOMPARE(
                grid->gridColumn(grid->columnOfName(u"cxGridDBTableViewkampanyaliESKIFIYAT")).field,
                QStringLiteral("ESKIFIYAT"));
    }

    void resimler_data() {
        QTest::addColumn<QString>("sayfa");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QList<int>>("resimler"); // for the rows' values 0, 1, 2, 3, 4, 5
        QTest::newRow("kampanya durumu") << "skampanyali"
                                         << "DURUM" << QList<int>{4, 0, 8, 2, 1, 5};
        QTest::newRow("kampanya bayrağı") << "skampanyali"
                                          << "K" << QList<int>{0, 1, 0, 1, 0, 1};
        // -1 means no picture: on the new stocks page only the rows with K at 1 get one.
        QTest::newRow("yeni stokta kampanya: yalnız evet")
            << "syeniler"
            << "K" << QList<int>{-1, 1, -1, 1, -1, 1};
    }
    // Six rows so DURUM takes each value 0 to 5 once and K alternates.
    void resimler() {
        QFETCH(QString, sayfa);
        QFETCH(QString, alan);
        QFETCH(QList<int>, resimler);
        UrunListesiSayfasi *s = Sayfa(sayfa);
        sunucu->script(Metot(sayfa), {Cevap(UrunTablosu(6))});
        Yukle(s);
        const int sutun = s->Grid()->columnOfField(alan);
        QList<int> gorulen;
        // The picture index comes from the table model for each row of the chosen field's column.
        for (int satir = 0; satir < 6; ++satir)
            gorulen << s->Grid()->tableModel()->imageIndex(satir, sutun);
        QCOMPARE(gorulen, resimler);
    }

    void ciftTiklamaUrunuSatirPenceresineAcar_data() {
        QTest::addColumn<QString>("sayfa");
        QTest::newRow("yeni stoklar") << "syeniler";
        QTest::newRow("kampanyalı") << "skampanyali";
    }
    void ciftTiklamaUrunuSatirPenceresineAcar() {
        QFETCH(QString, sayfa);
        UrunListesiSayfasi *s = Sayfa(sayfa);
        sunucu->script(Metot(sayfa), {Cevap(UrunTablosu(3))});
        // The line dialog calls these two methods while it opens; the empty basket and a result of
        // 0 and null let it open without a failure box.
        sunucu->script("SepetVer2", {Cevap(BosSepet())});
        sunucu->script("ResimVer5", {{200, "{\"result\":[0,null]}"}});
        Yukle(s);
        DataGrid *grid = s->Grid();
        // Row 1 holds stock 501 named "AMORTİSÖR ÖN 1", both checked below.
        const QModelIndex hucre = grid->model()->index(1, grid->columnOfField(u"ADI"));
        int stokno = 0;
        QString adi;
        // The callback runs when a Tstokayarinti opens: it records what the dialog was given and
        // rejects it, so nothing is added to the basket.
        Acilinca<Tstokayarinti>([&](Tstokayarinti &d) {
            stokno = d.stokno;
            adi = d.adi->text();
            d.reject();
        });
        // Double-clicks the centre of the cell in viewport coordinates, which is where the grid
        // hit-tests mouse events.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(hucre).center());
        QCOMPARE(stokno, 501);
        QCOMPARE(adi, QString::fromUtf8("AMORTİSÖR ÖN 1"));
        // The dialog was rejected, so no SepetEkle2 call may reach the server.
        QVERIFY(sunucu->seen("SepetEkle2").empty());
    }
};

QTEST_MAIN(UrunSayfalariTest)
#include "tst_urunsayfalari.moc"
