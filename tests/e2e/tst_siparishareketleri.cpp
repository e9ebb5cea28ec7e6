// The ordered lines and stock movements of an item against the real server: every ordered
// line of the customer from "Tüm Siparişler", one item's lines and movements from the stock
// list's menu, each as the database holds them.
#include "GercekSunucuDuzenegi.h"
#include "ModalIzleyici.h"
#include "SatirBul.h"

#include <DataGrid.h>
#include <OncekiSiparislerSayfasi.h>
#include <SiparisHareketleri.h>
#include <StokListesiSayfasi.h>
#include <Thareket_stok.h>
#include <Ttumsiparisler.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class SiparisHareketleriE2eTest : public QObject, private GercekSunucuDuzenegi {
    Q_OBJECT

    StokListesiSayfasi *stok = nullptr;

    void Kur(const char *kullanici) {
        QVERIFY(OrtamKur(QString::fromLatin1(kullanici)));
        stok = ortam->Ekle<StokListesiSayfasi>();
        SiparisHareketleri::StokMenusunuBagla(ortam->baglam, *stok);
        ortam->pencere.show();
    }

    // The rows of the table that the modal window of the step shows, read before it closes.
    template <class Pencere> int Satirlar(const std::function<void()> &ac) {
        int satirlar = -1;
        ModalIzleyici izleyici([&](QWidget &w) {
            auto &p = static_cast<Pencere &>(w);
            satirlar = p.cxGrid1->recordCount();
            p.Button1->click();
        });
        ac();
        return izleyici.Acilanlar().size() == 1 ? satirlar : -2;
    }

private Q_SLOTS:
    void initTestCase() { Hazirla(); }
    void cleanup() { Kaldir(); }

    void tumSiparisler() {
        Kur("BAYI");
        auto *onceki = ortam->Ekle<OncekiSiparislerSayfasi>();
        const int satirlar = Satirlar<Ttumsiparisler>([onceki] { onceki->T1->trigger(); });
        QCOMPARE(satirlar,
                 m_sunucu.sayi(QStringLiteral("SELECT COUNT(*) FROM SIPARIS_SATIR ss JOIN "
                                              "SIPARIS o ON o.IDNO = ss.IDNO WHERE o.CARINO = ?"),
                               {ortam->sbilgi.CARINO}));
        QVERIFY(satirlar > 0);
        QVERIFY(kutular->shown().isEmpty());
    }

    // An item the customer bought: its ordered lines and its movements, from the stock list.
    void birStokIcin() {
        Kur("BAYI");
        const int carino = ortam->sbilgi.CARINO;
        const QVariantList alinan = m_sunucu.satir(
            QStringLiteral("SELECT h.STOKNO, s.BARKOD FROM STOK_HAREKET h JOIN STOK s ON "
                           "s.STOKNO = h.STOKNO WHERE h.CARINO = ? ORDER BY h.STOKNO"),
            {carino});
        QVERIFY(!alinan.isEmpty());
        const int stokno = alinan.at(0).toInt();
        ortam->araedit->setText(alinan.at(1).toString());
        stok->AramaBaslat();
        QVERIFY(SayfaOrtami::IslerBitsin([this] { return !stok->AramaSuruyor(); }));
        const int satir = SatirBul(stok->Stok(), u"STOK_STOKNO", stokno);
        QVERIFY(satir >= 0);
        stok->cxGrid1->setFocusedRow(satir);

        const int siparisler = Satirlar<Ttumsiparisler>([this] { stok->S3->trigger(); });
        QCOMPARE(siparisler,
                 m_sunucu.sayi(QStringLiteral("SELECT COUNT(*) FROM SIPARIS_SATIR ss JOIN "
                                              "SIPARIS o ON o.IDNO = ss.IDNO WHERE "
                                              "o.CARINO = ? AND ss.STOKNO = ?"),
                               {carino, stokno}));
        const int hareketler =
            Satirlar<Thareket_stok>([this] { stok->StokHareketleri1->trigger(); });
        QCOMPARE(hareketler, m_sunucu.sayi(QStringLiteral("SELECT COUNT(*) FROM STOK_HAREKET WHERE "
                                                          "CARINO = ? AND STOKNO = ?"),
                                           {carino, stokno}));
        QVERIFY(hareketler > 0);
        QVERIFY(kutular->shown().isEmpty());
    }
};

QTEST_MAIN(SiparisHareketleriE2eTest)
#include "tst_siparishareketleri.moc"
