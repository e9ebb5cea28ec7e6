// The suggestions under the search box against a scripted server: when they are asked for,
// the keys that choose and open one, what Enter and Escape still do, and the answers that a
// newer keystroke keeps from landing.
#include "PencereAdimi.h"
#include "SayfaDuzenegi.h"
#include "ScriptedServer.h"

#include <AramaOnerileri.h>
#include <DataGrid.h>
#include <SepetSayfasi.h>
#include <StokListesiSayfasi.h>
#include <Tstokayarinti.h>
#include <WireWriter.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <thread>

namespace {

// `adet` suggestions with stock numbers from `ilk` on.
DataTable Oneriler(int adet, int ilk = 100) {
    // The setInteger, setText and setReal indexes below refer to these column positions. Column 0
    // holds the stock number that Listedekiler reads, and NETFIYAT 1234,5 is what the list shows
    // as "1.234,50". Oneriler(20) yields stock numbers 100 to 119.
    DataTable t({{QStringLiteral("STOK_STOKNO"), DbxType::Int32},
                 {QStringLiteral("DURUM"), DbxType::Int32},
                 {QStringLiteral("BARKOD"), DbxType::WideString},
                 {QStringLiteral("ADI"), DbxType::WideString},
                 {QStringLiteral("MARKA"), DbxType::WideString},
                 {QStringLiteral("KDV"), DbxType::Int32},
                 {QStringLiteral("FIYAT"), DbxType::Double},
                 {QStringLiteral("K"), DbxType::Int32},
                 {QStringLiteral("INDIRIMYAZI"), DbxType::WideString},
                 {QStringLiteral("IND1"), DbxType::Double},
                 {QStringLiteral("NETFIYAT"), DbxType::Double}});
    for (int r = 0; r < adet; ++r) {
        t.appendRow();
        t.setInteger(r, 0, ilk + r);
        t.setInteger(r, 1, 1);
        t.setText(r, 2, QStringLiteral("FRN-%1").arg(ilk + r));
        t.setText(r, 3, QString::fromUtf8("FREN BALATASI %1").arg(ilk + r));
        t.setText(r, 4, QStringLiteral("KORVEX"));
        t.setInteger(r, 5, 20);
        t.setReal(r, 6, 100);
        t.setInteger(r, 7, 0);
        t.setText(r, 8, QStringLiteral("0"));
        t.setReal(r, 9, 0);
        t.setReal(r, 10, 1234.5);
    }
    return t;
}

// Cevap wraps a table as a 200 reply whose body is the WireWriter result encoding of that table.
ScriptedServer::Reply Cevap(const DataTable &t) {
    return {200, WireWriter().add(t).resultBody()};
}

// BosSepet has the basket columns and no rows, so the basket page loads as empty.
DataTable BosSepet() {
    return DataTable({{QStringLiteral("SIRANO"), DbxType::Int32},
                      {QStringLiteral("STOKNO"), DbxType::Int32},
                      {QStringLiteral("SEC"), DbxType::Int32}});
}

// Each character is sent synchronously as a single KeyPress with key code 0 and the character as
// its text, and no release follows.
void Yaz(QWidget *w, const QString &yazi) {
    for (const QChar c : yazi) {
        QKeyEvent basildi(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &basildi);
    }
}

// The search text each question carries.
QString Sorulan(const ScriptedServer::Seen &istek) {
    // The text sits between the first `["` and the next quote. For example, a body starting ["FRE"
    // yields FRE.
    const QByteArray govde = istek.body;
    const qsizetype bas = govde.indexOf("[\"") + 2;
    return QString::fromUtf8(govde.mid(bas, govde.indexOf('"', bas) - bas));
}

} // namespace

class AramaOnerileriTest : public QObject, private SayfaDuzenegi {
    Q_OBJECT

    StokListesiSayfasi *sayfa = nullptr;
    // Both pointers belong to the page set up in init and are replaced on each init.
    AramaOnerileri *oneriler = nullptr;

    // The wait's result is handed to QVERIFY by the callers, so a list that never opens fails the
    // test.
    bool Acilsin() {
        return SayfaOrtami::IslerBitsin([this] { return oneriler->Acik(); });
    }
    // Every question on its way comes back (and lands, or not).
    bool CevaplarGelsin() {
        return SayfaOrtami::IslerBitsin([this] { return !oneriler->Soruyor(); });
    }
    // Every StokOneriGetir request the server has received so far. Its size counts the questions
    // asked.
    std::vector<ScriptedServer::Seen> Sorular() const { return sunucu->seen("StokOneriGetir"); }
    // The stock numbers in the list as it stands now, read from column 0 in row order.
    QList<int> Listedekiler() const {
        QList<int> nolar;
        for (int r = 0; r < oneriler->Oneriler().rowCount(); ++r)
            nolar << int(oneriler->Oneriler().integer(r, 0));
        return nolar;
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }

    void init() {
        Kur();
        ortam->Ekle<SepetSayfasi>();
        sayfa = ortam->Ekle<StokListesiSayfasi>();
        oneriler = sayfa->oneriler;
        QVERIFY(oneriler);
        // The typing pause is set to zero so questions go out as soon as the third letter lands.
        // Only ucHarfVeDuraklamaSonrasiSorar restores the real pause.
        oneriler->setBekleme(std::chrono::milliseconds(0));
        ortam->pencere.show();
        ortam->araedit->setFocus();
        // Default scripted answers: 20 suggestions, an empty basket, an empty picture result and 3
        // search hits. Some tests replace the suggestion answer with script or handle.
        sunucu->script("StokOneriGetir", {Cevap(Oneriler(20))});
        sunucu->script("SepetVer2", {Cevap(BosSepet())});
        sunucu->script("ResimVer5", {{200, "{\"result\":[0,null]}"}});
        sunucu->script("StokAraGetir", {Cevap(Oneriler(3))});
    }

    void cleanup() {
        // All questions must have come back before Kaldir, so no answer is still in flight when
        // the page is torn down.
        QVERIFY(CevaplarGelsin());
        Kaldir();
    }

    void ucHarfVeDuraklamaSonrasiSorar() {
        oneriler->setBekleme(AramaOnerileri::Bekleme);
        // Two letters ask nothing. The timer for the third letter starts right after it is typed,
        // so the elapsed time measures the pause alone.
        Yaz(ortam->araedit, QStringLiteral("fr"));
        QVERIFY(Sorular().empty());
        QElapsedTimer gecen;
        Yaz(ortam->araedit, QStringLiteral("e"));
        gecen.start();
        QVERIFY(Acilsin());
        // The question waits for the pause in typing (a coarse timer may run 5 % early).
        QVERIFY2(gecen.elapsed() >= 140, qPrintable(QString::number(gecen.elapsed())));
        QCOMPARE(Sorular().size(), size_t(1));
        // Lowercase "fre" is asked as "FRE", so the text is upper-cased before it is sent.
        QCOMPARE(Sorulan(Sorular().front()), QStringLiteral("FRE"));
        QCOMPARE(oneriler->liste->recordCount(), 20);
        // Opening selects nothing, and -1 is the value for no selection.
        QCOMPARE(oneriler->Secili(), -1);
        // Under the box, over the page.
        const QPoint kutununAlti =
            ortam->araedit->mapTo(&ortam->pencere, QPoint(0, ortam->araedit->height()));
        // The list must start at most 4 pixels below the bottom edge of the search box and line up
        // with its left edge.
        QVERIFY(oneriler->geometry().top() >= kutununAlti.y());
        QVERIFY(oneriler->geometry().top() <= kutununAlti.y() + 4);
        QCOMPARE(oneriler->geometry().left(), kutununAlti.x());
        // What a row shows: part code, name, brand, net price, status.
        QStringList basliklar;
        for (const int c : oneriler->liste->shownColumns())
            basliklar << oneriler->liste->gridColumn(c).headerCaption();
        QCOMPARE(basliklar, (QStringList{QStringLiteral("Barkod"), QString::fromUtf8("Açıklama"),
                                         QStringLiteral("Marka"), QStringLiteral("Net Fiyatı"),
                                         QStringLiteral("Durum")}));
        const int fiyat = oneriler->liste->columnOfField(u"NETFIYAT");
        QCOMPARE(oneriler->liste->model()->index(0, fiyat).data().toString(),
                 QStringLiteral("1.234,50"));
    }

    void ucHarftenAzSormaz_data() {
        QTest::addColumn<QString>("yazi");
        QTest::newRow("iki harf") << QStringLiteral("FR");
        QTest::newRow("boşlukla üç karakter") << QStringLiteral("FR ");
    }
    // "FR " has three characters yet asks nothing, so spaces do not count toward the three
    // letters. The 50 ms wait gives a question, which needs no pause here, time to show up if one
    // were sent.
    void ucHarftenAzSormaz() {
        QFETCH(QString, yazi);
        Yaz(ortam->araedit, yazi);
        QTest::qWait(50);
        QVERIFY(Sorular().empty());
        QVERIFY(!oneriler->Acik());
    }

    void tuslar_data() {
        QTest::addColumn<QList<int>>("tuslar");
        QTest::addColumn<int>("acilan"); // the item the line dialog opened, 0 for none
        QTest::addColumn<bool>("arandi");
        QTest::addColumn<bool>("acikKalir");
        using L = QList<int>;
        // 25 Downs on 20 rows stop at the last row, stock number 119. Down then Up returns to no
        // selection, so Enter runs the ordinary search (StokAraGetir) instead of opening a row.
        QTest::newRow("aşağı, Enter: ilki")
            << L{Qt::Key_Down, Qt::Key_Return} << 100 << false << false;
        QTest::newRow("iki aşağı, Enter: ikincisi")
            << L{Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter} << 101 << false << false;
        QTest::newRow("sonun ötesi: sonuncusu")
            << (L(25, Qt::Key_Down) << Qt::Key_Return) << 119 << false << false;
        QTest::newRow("aşağı, yukarı: seçim yok, Enter arar")
            << L{Qt::Key_Down, Qt::Key_Up, Qt::Key_Return} << 0 << true << false;
        QTest::newRow("seçimsiz Enter arar") << L{Qt::Key_Return} << 0 << true << false;
        QTest::newRow("Escape kapatır, aramaz") << L{Qt::Key_Escape} << 0 << false << false;
        QTest::newRow("seçim Enter'sız açmaz")
            << L{Qt::Key_Down, Qt::Key_Down} << 0 << false << true;
    }
    void tuslar() {
        QFETCH(QList<int>, tuslar);
        QFETCH(int, acilan);
        QFETCH(bool, arandi);
        QFETCH(bool, acikKalir);
        Yaz(ortam->araedit, QStringLiteral("FREN"));
        QVERIFY(Acilsin());
        int stokno = 0;
        // When the line dialog opens, its stock number is recorded and the dialog rejected, which
        // is why no SepetEkle2 may reach the server.
        Acilinca<Tstokayarinti>([&](Tstokayarinti &d) {
            stokno = d.stokno;
            d.reject();
        });
        for (const int tus : tuslar)
            QTest::keyClick(ortam->araedit, Qt::Key(tus));
        // Waiting for the search to end makes the StokAraGetir count final before it is compared.
        QVERIFY(SayfaOrtami::IslerBitsin([&] { return !sayfa->AramaSuruyor(); }));
        QCOMPARE(stokno, acilan);
        QCOMPARE(sunucu->seen("StokAraGetir").size(), size_t(arandi ? 1 : 0));
        QCOMPARE(oneriler->Acik(), acikKalir);
        // Choosing or searching never writes into the box: the text stays "FREN".
        QCOMPARE(ortam->araedit->text(), QStringLiteral("FREN"));
        QVERIFY(sunucu->seen("SepetEkle2").empty());
        ModalAdimlariIptal();
    }

    void tiklamaAcar() {
        Yaz(ortam->araedit, QStringLiteral("FREN"));
        QVERIFY(Acilsin());
        int stokno = 0;
        Acilinca<Tstokayarinti>([&](Tstokayarinti &d) {
            stokno = d.stokno;
            d.reject();
        });
        DataGrid *liste = oneriler->liste;
        // A single click on the ADI cell of row 2 opens stock 102 (100 + 2) and closes the list.
        const QModelIndex hucre = liste->model()->index(2, liste->columnOfField(u"ADI"));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(hucre).center());
        QCOMPARE(stokno, 102);
        QVERIFY(!oneriler->Acik());
    }

    void kutudanCikincaVeSilinceKapanir() {
        Yaz(ortam->araedit, QStringLiteral("FREN"));
        QVERIFY(Acilsin());
        QTest::keyClick(ortam->araedit, Qt::Key_Backspace);
        // The second Backspace leaves "FR", below three letters, so the list closes at once.
        // Moving focus to cxGrid1 closes it as well.
        QVERIFY(oneriler->Acik()); // FRE: the list stays until the newer answer comes
        QTest::keyClick(ortam->araedit, Qt::Key_Backspace);
        QVERIFY(!oneriler->Acik()); // FR
        Yaz(ortam->araedit, QStringLiteral("E"));
        QVERIFY(Acilsin());
        sayfa->cxGrid1->setFocus();
        QVERIFY(!oneriler->Acik());
    }

    // A keystroke makes every answer asked for before it not land, however late it comes.
    void eskiCevapGelmez() {
        // The flag is atomic because the handler runs on the server's thread. The "FRE" answer is
        // held there until the flag is set, while "FREN" is answered at once.
        std::atomic<bool> birak = false;
        const QByteArray eski = WireWriter().add(Oneriler(5, 100)).resultBody();
        const QByteArray yeni = WireWriter().add(Oneriler(2, 200)).resultBody();
        sunucu->handle("StokOneriGetir", [&](const ScriptedServer::Seen &istek) {
            if (Sorulan(istek) == QLatin1String("FREN"))
                return ScriptedServer::Reply{200, yeni};
            while (!birak)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return ScriptedServer::Reply{200, eski};
        });
        QSignalSpy gosterilen(oneriler, &AramaOnerileri::gosterildi);
        Yaz(ortam->araedit, QStringLiteral("FRE"));
        // The first question must reach the server before "N" is typed, so an old answer is truly
        // in flight when the newer one is asked for.
        QVERIFY(SayfaOrtami::IslerBitsin([&] { return Sorular().size() == 1; }));
        Yaz(ortam->araedit, QStringLiteral("N"));
        QVERIFY(Acilsin());
        QCOMPARE(Listedekiler(), (QList<int>{200, 201}));
        birak = true;
        QVERIFY(CevaplarGelsin());
        QCOMPARE(Listedekiler(), (QList<int>{200, 201}));
        // Even after the held answer arrives, the list keeps 200 and 201, and gosterildi fired
        // only for the newer answer.
        QCOMPARE(gosterilen.count(), 1);
    }

    // An answer that comes while the search runs, or after Escape, does not open the list.
    void aramaBaslayincaGelenCevapAcmaz() {
        std::atomic<bool> birak = false;
        const QByteArray govde = WireWriter().add(Oneriler(5)).resultBody();
        sunucu->handle("StokOneriGetir", [&](const ScriptedServer::Seen &) {
            while (!birak)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return ScriptedServer::Reply{200, govde};
        });
        Yaz(ortam->araedit, QStringLiteral("FREN"));
        QVERIFY(SayfaOrtami::IslerBitsin([&] { return Sorular().size() == 1; }));
        // Return starts the search while the only question is still held by the server. After
        // release, its answer must not open the list, and exactly one StokAraGetir is sent.
        QTest::keyClick(ortam->araedit, Qt::Key_Return);
        birak = true;
        QVERIFY(CevaplarGelsin());
        QVERIFY(SayfaOrtami::IslerBitsin([&] { return !sayfa->AramaSuruyor(); }));
        QVERIFY(!oneriler->Acik());
        QCOMPARE(sunucu->seen("StokAraGetir").size(), size_t(1));
    }

    // A server error and an empty list must both leave the list closed and show no message.
    void sunucuHatasiSessizdir_data() {
        QTest::addColumn<ScriptedServer::Reply>("cevap");
        QTest::newRow("sunucu hatası") << ScriptedServer::error(500, "veritabanı yok");
        QTest::newRow("boş liste") << Cevap(Oneriler(0));
    }
    void sunucuHatasiSessizdir() {
        QFETCH(ScriptedServer::Reply, cevap);
        sunucu->script("StokOneriGetir", {cevap});
        Yaz(ortam->araedit, QStringLiteral("FREN"));
        QVERIFY(SayfaOrtami::IslerBitsin([&] { return Sorular().size() == 1; }));
        QVERIFY(CevaplarGelsin());
        QVERIFY(!oneriler->Acik());
        QVERIFY(Mesajlar().isEmpty());
    }
};

QTEST_MAIN(AramaOnerileriTest)
#include "tst_aramaonerileri.moc"
