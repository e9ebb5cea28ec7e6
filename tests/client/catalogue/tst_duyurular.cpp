// The announcements page against a scripted server: the pictures decoded in the server's
// order, a row without a picture, the caption left alone, the failure paths, the view's
// design, and where a double click on an announcement leads.
#include "SayfaDuzenegi.h"
#include "ScriptedServer.h"

#include <DataGrid.h>
#include <DuyurularSayfasi.h>
#include <KampanyaliStoklarSayfasi.h>
#include <StokListesiSayfasi.h>
#include <TAcilisEkranlariki.h>
#include <WireWriter.h>
#include <YeniStoklarSayfasi.h>

#include <QBuffer>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString hata = QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

// Encodes a solid image of the given colour, size and format and returns its bytes as hexadecimal
// text, the form in which the announcement rows carry their pictures; QByteArray::toHex gives
// lower-case digits, so the test upper-cases one picture to cover the other case.
QString Resim(const char *bicim, QColor renk, QSize boy = QSize(60, 40)) {
    QImage resim(boy, QImage::Format_RGB32);
    resim.fill(renk);
    QByteArray baytlar;
    QBuffer tampon(&baytlar);
    resim.save(&tampon, bicim);
    return QString::fromLatin1(baytlar.toHex());
}

// Builds one announcement record in field order: sequence number, picture hex text, caption, then
// the link that a double click acts on.
TAcilisEkran Ekran(int sirano, const QString &resim, const QString &baslik, const QString &arama) {
    return {sirano, resim, baslik, arama};
}

// Wraps the records in a TAcilisEkranlariki and serialises it as a status 200 result body, ready
// to be scripted for AcilisEkranlarVer2.
ScriptedServer::Reply Cevap(const QList<TAcilisEkran> &ekranlar) {
    return {200, WireWriter().add(TAcilisEkranlariki{ekranlar}).resultBody()};
}

// A one-row answer with a blue PNG, for tests where only the link text matters.
ScriptedServer::Reply TekDuyuru(const QString &arama) {
    return Cevap({Ekran(1, Resim("PNG", Qt::blue), QStringLiteral("Duyuru"), arama)});
}

} // namespace

// The fixture comes from SayfaDuzenegi: Hazirla, Kur and Kaldir set up and tear down, while ortam,
// sunucu, kutular and Mesajlar give access to the pages, the scripted server and the shown
// messages.
class DuyurularTest : public QObject, private SayfaDuzenegi {
    Q_OBJECT

    DuyurularSayfasi *duyurular = nullptr;
    // The other pages are kept so a double click can be checked against the page it brings
    // forward, and so the stock search can be waited on.
    StokListesiSayfasi *stok = nullptr;
    YeniStoklarSayfasi *yeniler = nullptr;
    KampanyaliStoklarSayfasi *kampanyali = nullptr;

    // Goster starts the load without finishing it, so Yukleniyor must already be true when it
    // returns; the wait then runs events until the load ends. The server must be scripted before
    // this is called.
    void Yukle() {
        duyurular->Goster();
        QVERIFY(duyurular->Yukleniyor());
        QVERIFY(SayfaOrtami::IslerBitsin([this] { return !duyurular->Yukleniyor(); }));
    }

    // Double-clicks the centre of the row's first cell in the viewport; this needs the window
    // shown and laid out, or visualRect would be empty.
    void CiftTikla(int satir) {
        DataGrid *grid = duyurular->cxGridduyuru;
        const QRect hucre = grid->visualRect(grid->model()->index(satir, 0));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, hucre.center());
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }

    // The pages are added in a fixed order with announcements last, and the window is made tall
    // enough to show a 605 by 405 picture cell in full.
    void init() {
        Kur();
        stok = ortam->Ekle<StokListesiSayfasi>();
        yeniler = ortam->Ekle<YeniStoklarSayfasi>();
        kampanyali = ortam->Ekle<KampanyaliStoklarSayfasi>();
        duyurular = ortam->Ekle<DuyurularSayfasi>();
        ortam->pencere.resize(900, 1000);
        ortam->pencere.show();
    }

    void cleanup() { Kaldir(); }

    // Sequence numbers 7, 3 and 5 arrive in that order, and the rows below are checked in the same
    // order, so the page keeps the server's order and does not sort by number.
    void resimlerSirasiylaCozulur() {
        sunucu->script(
            "AcilisEkranlarVer2",
            {Cevap({Ekran(7, Resim("JPEG", Qt::red), QStringLiteral("Kampanya"),
                          QStringLiteral("#KAMPANYA#")),
                    Ekran(3, QString(), QStringLiteral("Resimsiz"), QStringLiteral("FREN")),
                    Ekran(5, Resim("PNG", Qt::green).toUpper(), QStringLiteral("Yeni"),
                          QString::fromUtf8("#YENİ#"))})});
        duyurular->BaslikYaz(QStringLiteral("3=Duyurular"));
        Yukle();

        // The announcements request goes out with an empty body.
        QCOMPARE(sunucu->seen("AcilisEkranlarVer2").front().body, QByteArray());
        const DataTable &t = duyurular->Duyurular();
        QCOMPARE(t.rowCount(), 3);
        QCOMPARE(duyurular->cxGridduyuru->recordCount(), 3);
        QCOMPARE(t.value(0, u"BASLIK").toString(), QStringLiteral("Kampanya"));
        QCOMPARE(t.value(1, u"ARAMA").toString(), QStringLiteral("FREN"));
        QCOMPARE(t.value(2, u"ARAMA").toString(), QString::fromUtf8("#YENİ#"));
        // JPEG and PNG both decode, whatever the case of the hexadecimal digits.
        const QList<QImage> &resimler = duyurular->Resimler();
        QCOMPARE(resimler.size(), 3);
        QCOMPARE(resimler.at(0).size(), QSize(60, 40));
        // JPEG is lossy, so only a strong red channel is required rather than an exact colour.
        QVERIFY(resimler.at(0).pixelColor(30, 20).red() > 200);
        QVERIFY(resimler.at(1).isNull()); // no picture, the link stays
        // Column 0 holds the decoded picture bytes: empty for the row without a picture, and the
        // PNG signature for the upper-case hex row, which shows the hex was decoded.
        QCOMPARE(t.bytes(1, 0), QByteArray());
        QCOMPARE(resimler.at(2).pixelColor(30, 20), QColor(Qt::green));
        QCOMPARE(t.bytes(2, 0).left(4), QByteArray("\x89PNG"));
        // This load counts nothing on the tab.
        QCOMPARE(duyurular->Yazi(), QStringLiteral("3=Duyurular"));
        QVERIFY(duyurular->cxGridduyuru->isEnabled());
        // A successful load shows no message box.
        QVERIFY(kutular->shown().isEmpty());
    }

    // A 600 by 400 picture must really be painted: point (302, 202) lies inside it in the first
    // row, and the grab of the viewport must show blue there.
    void resimGorunur() {
        sunucu->script("AcilisEkranlarVer2",
                       {Cevap({Ekran(1, Resim("PNG", Qt::blue, QSize(600, 400)),
                                     QStringLiteral("Mavi"), QString())})});
        Yukle();
        const QImage goruntu = duyurular->cxGridduyuru->viewport()->grab().toImage();
        QCOMPARE(goruntu.pixelColor(302, 202), QColor(Qt::blue));
    }

    void basarisizYuklemeSatirlariKorur_data() {
        // Case 0 destroys the server before the second load; case 1 scripts a second answer whose
        // picture text "FFD8ZZ" contains characters that are not hexadecimal.
        QTest::addColumn<int>("durum"); // 0 no connection, 1 a picture text that is no hex
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("no connection") << 0 << hata;
        QTest::newRow("a picture text with other characters")
            << 1
            << QString::fromUtf8(
                   "Duyuru resmi okunamadı: resim yazısı onaltılık sayılardan oluşmuyor.");
    }
    void basarisizYuklemeSatirlariKorur() {
        QFETCH(int, durum);
        QFETCH(QString, mesaj);
        // The first load takes the good one-row answer and the second load takes the broken one,
        // so a failure can be seen to leave the first result in place.
        sunucu->script(
            "AcilisEkranlarVer2",
            {TekDuyuru(QStringLiteral("#KAMPANYA#")),
             Cevap({Ekran(1, QStringLiteral("FFD8ZZ"), QStringLiteral("Bozuk"), QString())})});
        Yukle();
        if (durum == 0)
            sunucu.reset();
        Yukle();
        // A short wait lets any message box that is queued after the loading flag clears appear
        // before it is checked.
        QTest::qWait(50);
        QVERIFY(!kutular->shown().isEmpty());
        QCOMPARE(kutular->shown().last().text, mesaj);
        QCOMPARE(duyurular->Duyurular().rowCount(), 1);
        QCOMPARE(duyurular->Duyurular().value(0, u"BASLIK").toString(), QStringLiteral("Duyuru"));
        QCOMPARE(duyurular->Resimler().size(), 1);
        QVERIFY(duyurular->cxGridduyuru->isEnabled());
        QCOMPARE(duyurular->cxGridduyuru->recordCount(), 1);
    }

    // Checks the design without loading anything: no headers, footer or sorting, and only column 0
    // shown at 605 by 405. The caption and link columns exist but are not offered.
    void gorunum() {
        DataGrid *grid = duyurular->cxGridduyuru;
        QVERIFY(grid->horizontalHeader()->isHidden());
        QVERIFY(grid->verticalHeader()->isHidden());
        QVERIFY(!grid->isFooterVisible());
        QVERIFY(!grid->isSortingEnabled());
        QCOMPARE(grid->dataRowHeight(), 405);
        QCOMPARE(grid->shownColumns(), QList<int>{0});
        QCOMPARE(grid->columnWidth(0), 605);
        for (const char *ad : {"cxGridduyuruBandedDuyurubaslik", "cxGridduyuruBandedDuyuruarama"})
            QVERIFY2(!grid->gridColumn(grid->columnOfName(QString::fromLatin1(ad))).offered, ad);
    }

    void baglantiyaGider_data() {
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QString>("sayfa");  // the page brought forward; empty: none
        QTest::addColumn<QString>("aranan"); // what the stock search sends; empty: no search
        QTest::addColumn<QString>("kutuda"); // the search box afterwards
        QTest::addColumn<QString>("uyari");  // a message shown; empty: none
        // The search box starts with "ESKİ"; a row that expects this text afterwards means no
        // search touched the box.
        const QString eski = QString::fromUtf8("ESKİ");
        QTest::newRow("campaign") << "#KAMPANYA#"
                                  << "skampanyali"
                                  << "" << eski << "";
        QTest::newRow("new") << QString::fromUtf8("#YENİ#") << "syeniler"
                             << "" << eski << "";
        // Only an exact mark opens a page: a leading blank makes the link a stock search, and it
        // is sent with the blank kept.
        QTest::newRow("a blank before the campaign mark is a search") << " #KAMPANYA#"
                                                                      << "sstoklistesi"
                                                                      << " #KAMPANYA#"
                                                                      << " #KAMPANYA#"
                                                                      << "";
        // The lower-case mark is not recognised either; it is searched, upper-cased as the box
        // upper-cases it.
        QTest::newRow("lower case is a search, upper-cased as the box does") << "#kampanya#"
                                                                             << "sstoklistesi"
                                                                             << "#KAMPANYA#"
                                                                             << "#KAMPANYA#"
                                                                             << "";
        QTest::newRow("a search text") << "FREN BALATASI"
                                       << "sstoklistesi"
                                       << "FREN BALATASI"
                                       << "FREN BALATASI"
                                       << "";
        // Two letters still bring the stock page forward, but no request is sent and the
        // three-letter warning is shown.
        QTest::newRow("too short to search")
            << "AB"
            << "sstoklistesi"
            << ""
            << "AB" << QString::fromUtf8("Lütfen en az 3 harf giriniz !");
        QTest::newRow("empty link") << ""
                                    << ""
                                    << "" << eski << "";
        QTest::newRow("blank link") << "   "
                                    << ""
                                    << "" << eski << "";
    }
    void baglantiyaGider() {
        QFETCH(QString, arama);
        QFETCH(QString, sayfa);
        QFETCH(QString, aranan);
        QFETCH(QString, uyari);
        sunucu->script("AcilisEkranlarVer2", {TekDuyuru(arama)});
        // An empty result that still has STOK_STOKNO and IND1, so a search triggered by the link
        // completes without a failure message.
        const DataTable sonuc({{QStringLiteral("STOK_STOKNO"), DbxType::Int32},
                               {QStringLiteral("IND1"), DbxType::Double}});
        sunucu->script("StokAraGetir", {{200, WireWriter().add(sonuc).resultBody()}});
        Yukle();
        // Every page's aktifIstendi is watched before the click; the spies are held in shared_ptr
        // because QSignalSpy cannot be copied into the list.
        QList<std::pair<SekmeSayfasi *, std::shared_ptr<QSignalSpy>>> istekler;
        for (SekmeSayfasi *s : ortam->baglam.sayfalar)
            istekler.append({s, std::make_shared<QSignalSpy>(s, &SekmeSayfasi::aktifIstendi)});
        ortam->araedit->setText(QStringLiteral("ESKİ"));

        CiftTikla(0);
        // The wait also ends at once when the link started no search.
        QVERIFY(SayfaOrtami::IslerBitsin([this] { return !stok->AramaSuruyor(); }));

        QStringList one;
        for (const auto &[s, spy] : istekler) {
            if (!spy->isEmpty())
                one << s->objectName();
        }
        // Exactly the expected page, by object name, asked to come forward, or no page did.
        QCOMPARE(one, sayfa.isEmpty() ? QStringList() : QStringList{sayfa});
        const auto aramalar = sunucu->seen("StokAraGetir");
        QCOMPARE(aramalar.size(), size_t(aranan.isEmpty() ? 0 : 1));
        if (!aranan.isEmpty()) {
            // The search request must begin with the parameter array whose first element is the
            // expected text, encoded the way WireWriter writes strings.
            QByteArray beklenen("{\"_parameters\":[");
            WireWriter::appendString(beklenen, aranan);
            QVERIFY2(aramalar.front().body.startsWith(beklenen), aramalar.front().body.constData());
        }
        // The search box holds the link whenever the link is a search.
        QTEST(ortam->araedit->text(), "kutuda");
        QCOMPARE(Mesajlar(), uyari.isEmpty() ? QStringList() : QStringList{uyari});
    }
};

QTEST_MAIN(DuyurularTest)
#include "tst_duyurular.moc"
