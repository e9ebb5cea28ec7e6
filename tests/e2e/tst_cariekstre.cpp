// The account statement against the real server: the customer's movements with the running
// balance ending where the server's own balance stands, an invoice opened from its movement
// with the lines and grand total of the debit, and a card payment with its receipt PDF.
#include "AcilanAdresler.h"
#include "GercekSunucuDuzenegi.h"
#include "ModalIzleyici.h"
#include "SatirBul.h"

#include <CariEkstreSayfasi.h>
#include <DataGrid.h>
#include <FormatFloat.h>
#include <SunucuCagir.h>
#include <Tayrinti_fatura.h>
#include <Tayrinti_tahsilat.h>
#include <Yuvarla.h>

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Every test logs in as BAYI through Kur and is torn down by Kaldir. The temporary home folder and
// the opened-address recorder last for the whole run.
class CariEkstreE2eTest : public QObject, private GercekSunucuDuzenegi {
    Q_OBJECT

    QTemporaryDir ev;
    // Records the addresses with the file scheme that the code opens, so the receipt test can see
    // which file was shown.
    AcilanAdresler acilanlar{{QStringLiteral("file")}};
    CariEkstreSayfasi *sayfa = nullptr;

    void Kur() {
        QVERIFY(OrtamKur(QStringLiteral("BAYI")));
        sayfa = ortam->Ekle<CariEkstreSayfasi>();
        ortam->pencere.show();
        sayfa->Goster();
        // The statement loads in the background; IslerBitsin waits until Yukleniyor turns false
        // before any row is read.
        QVERIFY(SayfaOrtami::IslerBitsin([this] { return !sayfa->Yukleniyor(); }));
        QVERIFY(kutular->shown().isEmpty());
    }

    QVariant Deger(int satir, QStringView alan) const {
        const DataTable &t = sayfa->Ekstre();
        return t.value(satir, t.columnIndex(alan));
    }

    // The first movement whose kind is this one; -1 when there is none.
    int Hareket(const QString &tur) const { return SatirBul(sayfa->Ekstre(), u"TURADI", tur); }

    // The watcher is built before the row is focused and H1 is triggered, so it is already in
    // place when the detail dialog opens. The result is the list of dialog class names that were
    // opened.
    QStringList Incele(int satir, const ModalIzleyici::Adim &adim) {
        ModalIzleyici izleyici(adim);
        sayfa->cxGrid5->setFocusedRow(satir);
        sayfa->H1->trigger();
        return izleyici.Acilanlar();
    }

private Q_SLOTS:
    void initTestCase() {
        // The documents folder, where the receipts go, lies in a folder of the test's own.
        qputenv("HOME", ev.path().toUtf8());
        // Both variables are set before Hazirla, so the user folder settings are read from the
        // test's own folder from the start.
        qputenv("XDG_CONFIG_HOME", ev.filePath(QStringLiteral(".config")).toUtf8());
        Hazirla();
    }

    void cleanup() { Kaldir(); }

    void ekstreSunucununBakiyesindeBiter() {
        Kur();
        const DataTable &t = sayfa->Ekstre();
        // Every movement the database holds for the customer must appear, no more and no fewer.
        QCOMPARE(t.rowCount(),
                 m_sunucu.sayi(QStringLiteral("SELECT COUNT(*) FROM CARI_HAREKET WHERE CARINO = ?"),
                               {ortam->sbilgi.CARINO}));
        QVERIFY(t.rowCount() > 1);
        for (int r = 0; r < t.rowCount(); ++r) {
            const double bakiye = Deger(r, u"BAKIYE").toDouble();
            // D marks the balance side: B when positive, A when negative and a space at exactly
            // zero. For example BAKIYE -12.5 must show A.
            QCOMPARE(Deger(r, u"D").toString(), bakiye > 0   ? QStringLiteral("B")
                                                : bakiye < 0 ? QStringLiteral("A")
                                                             : QStringLiteral(" "));
        }
        QString durum;
        const int carino = ortam->sbilgi.CARINO;
        // The server's own balance is fetched in a separate call and comes back as text.
        QVERIFY(KopyaIleCagir(ortam->bagc, 0,
                              [&](TServerMethods1Client &v) { durum = v.CariDurumVer(carino); }));
        // The last row's running balance, rounded by Yuvarla, must equal that text read as a
        // number.
        QCOMPARE(Yuvarla(Deger(t.rowCount() - 1, u"BAKIYE").toDouble()), durum.toDouble());
        QCOMPARE(sayfa->Yazi(), QStringLiteral("Cari Ekstre"));
    }

    void faturaBorcunToplaminiGosterir() {
        Kur();
        // Takes the first sales invoice movement.
        const int satir = Hareket(QString::fromUtf8("Satış Faturası"));
        QVERIFY(satir >= 0);
        const int idno = Deger(satir, u"IDNO").toInt();
        int satirlar = -1;
        QString genel, evrak;
        const QStringList acilan = Incele(satir, [&](QWidget &w) {
            auto &f = static_cast<Tayrinti_fatura &>(w);
            satirlar = f.cxGrid2->recordCount();
            genel = f.geneltoplaml->text();
            evrak = f._evrakno->text();
            f.Kapat->click();
        });
        QCOMPARE(acilan, QStringList{QStringLiteral("Tayrinti_fatura")});
        // The dialog's grid must list as many lines as the database holds for that invoice's IDNO.
        QCOMPARE(satirlar,
                 m_sunucu.sayi(QStringLiteral("SELECT COUNT(*) FROM FATURA_SATIR WHERE IDNO = ?"),
                               {idno}));
        // The grand total must be the movement's BORC formatted with thousands grouping and two
        // decimals under the current locale.
        QCOMPARE(genel, formatFloat(QStringLiteral("#,###,##0.00"),
                                    Deger(satir, u"BORC").toDouble(), QLocale()));
        QCOMPARE(evrak, Deger(satir, u"EVRAK").toString());
    }

    void kartlaOdemeninMakbuzu() {
        Kur();
        const int satir = Hareket(QStringLiteral("Tahsilat"));
        QVERIFY(satir >= 0);
        int satirlar = -1;
        bool dugme = false;
        int sirano = 0;
        const QStringList acilan = Incele(satir, [&](QWidget &w) {
            auto &t = static_cast<Tayrinti_tahsilat &>(w);
            satirlar = t.cxGrid2->recordCount();
            dugme = t.belgeyaz->isVisible();
            sirano = t.sirano;
            // Print is clicked only when the button shows. A hidden button therefore makes
            // QVERIFY(dugme) below fail, instead of a click on a hidden control.
            if (dugme)
                t.belgeyaz->click();
            t.Kapat->click();
        });
        QCOMPARE(acilan, QStringList{QStringLiteral("Tayrinti_tahsilat")});
        QCOMPARE(satirlar, 1);
        // The first customer paid by card through the virtual POS.
        QVERIFY(dugme);
        // The receipt's path is built from the sirano that was read inside the step before the
        // dialog closed.
        const QString yol = Tayrinti_tahsilat::BelgeYolu(sirano);
        // Exactly one address was opened, and it is the receipt file.
        QCOMPARE(acilanlar.Adresler(), QList<QUrl>{QUrl::fromLocalFile(yol)});
        QFile belge(yol);
        QVERIFY(belge.open(QIODevice::ReadOnly));
        // The file must begin with the PDF header.
        QVERIFY(belge.read(5) == "%PDF-");
        QVERIFY(kutular->shown().isEmpty());
    }
};

QTEST_MAIN(CariEkstreE2eTest)
#include "tst_cariekstre.moc"
