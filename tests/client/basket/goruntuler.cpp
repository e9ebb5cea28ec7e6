// Not a test: the stock list (wide and narrow), the basket, the line dialog and the order
// confirmation over the real server's demo data, grabbed into PNG files for a look by eye.
//     QT_QPA_PLATFORM=offscreen GORUNTU_KLASORU=folder sayfa_goruntuleri
// The default folder is the temporary one.
#include "EkranGoruntusu.h"
#include "SayfaOrtami.h"
#include "TestSunucusu.h"

#include <BaglantiKontrol.h>
#include <DataGrid.h>
#include <DurumResimleri.h>
#include <EklemeYolu.h>
#include <ImageBox.h>
#include <IntegerEdit.h>
#include <RadioGroup.h>
#include <ResimGetir.h>
#include <ScriptedMessageBoxes.h>
#include <SepetSayfasi.h>
#include <StilUygula.h>
#include <StokListesiSayfasi.h>
#include <TAsyncResim.h>
#include <TONAYSIP.h>
#include <Tstokayarinti.h>
#include <UrunSatiri.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {

// Only turns the name into a QString for GoruntuKaydet.
void kaydet(QWidget &w, const char *ad) {
    GoruntuKaydet(w, QLatin1String(ad));
}

} // namespace

// Qt runs the slots in declaration order, and they build on one logged-in session: onay reads the
// basket total that sepetSayfasi has loaded.
class SayfaGoruntuleri : public QObject {
    Q_OBJECT

    TestSunucusu m_sunucu;
    ScriptedMessageBoxes kutular;
    std::unique_ptr<SayfaOrtami> ortam;
    StokListesiSayfasi *stok = nullptr;
    SepetSayfasi *sepet = nullptr;

    // Searches the way a user would, then waits until the stock page reports that the search is
    // over, so the grab shows results and not a loading state.
    void Ara(const QString &yazi) {
        ortam->araedit->setText(yazi);
        QTest::keyClick(ortam->araedit, Qt::Key_Return);
        QVERIFY(SayfaOrtami::IslerBitsin([this] { return !stok->AramaSuruyor(); }));
    }

    // Keeps the height at 760, lets the layout settle for 50 ms, then runs the grid's resize
    // handler so the columns fit the new width before the grab.
    void Boyutla(int genislik) {
        ortam->pencere.resize(genislik, 760);
        QTest::qWait(50);
        stok->cxGrid1Resize();
    }

private Q_SLOTS:
    void initTestCase() {
        // The style and the Turkish default locale are set before any page exists, so looks and
        // number formats apply to everything grabbed.
        QVERIFY(StilUygula(*qApp));
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // Connection waits become no-ops, so retries do not slow the run.
        setBaglantiBeklemesi([](std::chrono::milliseconds) {});
        QVERIFY(m_sunucu.baslat());
        ortam = std::make_unique<SayfaOrtami>(m_sunucu.port());
        // Logs in as BAYI with that name's computer id; every later slot uses this session.
        QVERIFY(ortam->GirisYap(TestSunucusu::bilgisayarId(QStringLiteral("BAYI")),
                                QStringLiteral("BAYI")));
        stok = ortam->Ekle<StokListesiSayfasi>();
        sepet = ortam->Ekle<SepetSayfasi>();
        ortam->pencere.show();
    }

    void stokListesi() {
        // The basket page is hidden so the stock list is grabbed on its own, then shown again for
        // the next slot.
        sepet->hide();
        Ara(QStringLiteral("FREN"));
        Boyutla(1400);
        kaydet(ortam->pencere, "stok-genis");
        Boyutla(1100);
        kaydet(ortam->pencere, "stok-dar");
        stok->hide();
        sepet->show();
    }

    void sepetSayfasi() {
        ortam->pencere.resize(1400, 760);
        sepet->Goster();
        // Waits until the basket's loading animation is hidden and its grid is enabled before
        // clicking and grabbing.
        QVERIFY(SayfaOrtami::IslerBitsin(
            [this] { return ortam->gifsepet->isHidden() && sepet->cxGrid2->isEnabled(); }));
        sepet->Button4->click();
        QTest::qWait(300);
        kaydet(ortam->pencere, "sepet");
        // Two more grabs of the basket, saved as sepet-1280 and sepet-1600.
        for (const int genislik : {1280, 1600}) {
            ortam->pencere.resize(genislik, 800);
            QTest::qWait(100);
            GoruntuKaydet(ortam->pencere, QStringLiteral("sepet-%1").arg(genislik));
        }
    }

    void satirDialogu() {
        Ara(QStringLiteral("AMORTISOR"));
        const DataTable &t = stok->Stok();
        int satir = 0;
        // Takes the first row whose RESIM is 1, or row 0 when none is, so the dialog is grabbed
        // with a picture whenever the search has one.
        for (int r = 0; r < t.rowCount(); ++r) {
            if (t.integer(r, t.columnIndex(u"RESIM")) == 1) {
                satir = r;
                break;
            }
        }
        // The same item is opened twice, with the representative flag off and then on, giving
        // satir and satir-temsilci.
        for (const bool temsilci : {false, true}) {
            const UrunSatiri urun = UrunSatiri::Oku(t, satir);
            const auto d = Tstokayarinti::Ac(nullptr, urun.stokno);
            ResimGetir(ortam->bagc, urun.stokno, *d->Image1);
            EklemeYoluUygula(*d, EklemeYolu::Stok, urun, temsilci);
            d->adet->setValue(2);
            d->show();
            QTest::qWait(400);
            kaydet(*d, temsilci ? "satir-temsilci" : "satir");
        }
    }

    void onay() {
        // The warning text is a sample; the total is taken from the basket page, so this slot
        // relies on sepetSayfasi having loaded it.
        const auto d = TONAYSIP::Ac(nullptr, ortam->bagc,
                                    QString::fromUtf8("Vadesi geçmiş 12.450,00 TL bakiyeniz "
                                                      "bulunmaktadır."),
                                    ortam->sbilgi, sepet->geneltoplaml->text());
        sepet->OnayaYaz(*d);
        // Picks the first cargo option and the second carrier, then calls the click and change
        // handlers directly so the dialog updates as if chosen by hand.
        d->boxkargo->setItemIndex(0);
        d->boxkargoClick();
        d->kargocombo->setCurrentIndex(1);
        d->kargocomboChange();
        d->show();
        QTest::qWait(100);
        kaydet(*d, "onay");
    }

    // Every picture of the grids' lists at its size over both row colours, and enlarged.
    void simgeler() {
        const QList<QPixmap> resimler =
            DurumResimleri::Liste() + DurumResimleri::Bayraklar() + DurumResimleri::Resim();
        // One 80-pixel column per picture plus 8 px on each side: with 10 pictures the sheet is
        // 816 wide.
        QImage sayfa(16 + 80 * int(resimler.size()), 160, QImage::Format_ARGB32);
        sayfa.fill(Qt::white);
        QPainter p(&sayfa);
        // The grey top band and the white below it stand for the two row colours; each picture is
        // drawn once on each at its own size, then scaled to 72×72 from y 80.
        p.fillRect(0, 0, sayfa.width(), 40, QColor(239, 239, 239));
        int x = 8;
        for (const QPixmap &resim : resimler) {
            p.drawPixmap(x + 28, 8, resim);
            p.drawPixmap(x + 28, 48, resim);
            p.drawPixmap(QRect(x, 80, 72, 72), resim);
            x += 80;
        }
        p.end();
        sayfa.save(GoruntuKlasoru() + QStringLiteral("/simgeler.png"));
    }
};

QTEST_MAIN(SayfaGoruntuleri)
#include "goruntuler.moc"
