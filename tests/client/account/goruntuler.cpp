// Not a test: the account pages and windows over the real server's demo data, in the firm's
// look, grabbed into PNG files for a look by eye. A wide screen makes the windows
// sized from the screen look as on a desktop:
//     QT_QPA_PLATFORM=offscreen:configfile=ekran.json GORUNTU_KLASORU=folder hesap_goruntuleri
// with ekran.json {"screens":[{"name":"e","x":0,"y":0,"width":1600,"height":900,
// "logicalDpi":96}]}; the default folder is the temporary one.
#include "EkranGoruntusu.h"
#include "ModalIzleyici.h"
#include "SayfaOrtami.h"
#include "TestSunucusu.h"

#include <BakiyelerSayfasi.h>
#include <CariEkstreSayfasi.h>
#include <DataGrid.h>
#include <OncekiSiparislerSayfasi.h>
#include <ScriptedMessageBoxes.h>
#include <SiparisHareketleri.h>
#include <StilUygula.h>
#include <Tayrinti_siparis.h>
#include <Tbakiyedegistir.h>
#include <Tbakiyesiparisler.h>
#include <Tfiyatdegistir.h>
#include <VadeSeridi.h>

#include <CurrencyEdit.h>

#include <QAction>
#include <QApplication>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

void kaydet(QWidget &w, const char *ad) {
    GoruntuKaydet(w, QStringLiteral("hesap-") + QLatin1String(ad));
}

} // namespace

class HesapGoruntuleri : public QObject {
    Q_OBJECT

    TestSunucusu m_sunucu;
    ScriptedMessageBoxes kutular;
    std::unique_ptr<SayfaOrtami> ortam;

    // Grabs the modal window the step opens, then closes it.
    void Modal(const char *ad, const std::function<void()> &ac,
               const std::function<void(QWidget &)> &hazirla = {}) {
        ModalIzleyici izleyici([&](QWidget &w) {
            if (hazirla)
                hazirla(w);
            QTest::qWait(150);
            kaydet(w, ad);
            if (auto *d = qobject_cast<QDialog *>(&w))
                d->reject();
        });
        ac();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(StilUygula(*qApp));
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        QVERIFY(m_sunucu.baslat());
        ortam = std::make_unique<SayfaOrtami>(m_sunucu.port());
        QVERIFY(ortam->GirisYap(TestSunucusu::bilgisayarId(QStringLiteral("BAYI")),
                                QStringLiteral("BAYI")));
        ortam->pencere.resize(1400, 700);
    }

    void oncekiSiparisler() {
        auto *sayfa = ortam->Ekle<OncekiSiparislerSayfasi>();
        ortam->pencere.show();
        sayfa->Goster();
        QVERIFY(SayfaOrtami::IslerBitsin([sayfa] { return !sayfa->Yukleniyor(); }));
        QTest::qWait(100);
        kaydet(ortam->pencere, "onceki");
        Modal("siparis-ayrinti", [sayfa] { sayfa->S1Click(); });
        Modal("tum-siparisler", [sayfa] { sayfa->T1Click(); });
        Modal("bakiye-penceresi", [sayfa] { sayfa->SipariBakiyeleriniz1Click(); });
        sayfa->hide();
    }

    void cariEkstre() {
        auto *sayfa = ortam->Ekle<CariEkstreSayfasi>();
        sayfa->Goster();
        QVERIFY(SayfaOrtami::IslerBitsin([sayfa] { return !sayfa->Yukleniyor(); }));
        QTest::qWait(100);
        kaydet(ortam->pencere, "ekstre");
        for (const int genislik : {1280, 1600}) {
            ortam->pencere.resize(genislik, 760);
            QTest::qWait(100);
            GoruntuKaydet(ortam->pencere, QStringLiteral("ekstre-%1").arg(genislik));
        }
        // The statement narrowed to the invoices overdue by 31 to 60 days.
        sayfa->vadeseridi->dilimler[1]->click();
        QTest::qWait(100);
        kaydet(ortam->pencere, "ekstre-31-60");
        sayfa->vadeseridi->vadetoplam->click();
        ortam->pencere.resize(1400, 700);
        const DataTable &t = sayfa->Ekstre();
        for (const char *tur : {"Satış Faturası", "Tahsilat"}) {
            for (int r = 0; r < t.rowCount(); ++r) {
                if (t.text(r, t.columnIndex(u"TURADI")) == QString::fromUtf8(tur)) {
                    sayfa->cxGrid5->setFocusedRow(r);
                    Modal(*tur == 'T' ? "tahsilat" : "fatura", [sayfa] { sayfa->H1Click(); });
                    break;
                }
            }
        }
        sayfa->hide();
    }

    // As the representative with price rights sees a dealer's balances.
    void bakiyelerSekmesi() {
        const int carino = ortam->sbilgi.CARINO;
        QVERIFY(ortam->GirisYap(TestSunucusu::bilgisayarId(QStringLiteral("YETKILI")),
                                QStringLiteral("YETKILI")));
        ortam->sbilgi.CARINO = carino;
        auto *sayfa = ortam->Ekle<BakiyelerSayfasi>();
        sayfa->Goster();
        QTest::qWait(100);
        kaydet(ortam->pencere, "bakiyeler");
        Tbakiyesiparisler &p = *sayfa->benimbakiyesiparisler;
        p.cxGrid2->setFocusedRow(0);
        kutular.answerNext(mrYes);
        Modal(
            "bakiye-degistir", [&p] { p.B2Click(); },
            [](QWidget &w) { static_cast<Tbakiyedegistir &>(w).adet->setValue(2); });
        Modal(
            "fiyat-degistir", [&p] { p.F1Click(); },
            [](QWidget &w) {
                auto &d = static_cast<Tfiyatdegistir &>(w);
                d._iskonto->setValue(12.5);
                d.FiyatHesapla();
            });
        sayfa->Gizle();
    }

    void stokHareketleri() {
        Modal("stok-hareketleri", [this] {
            QSqlQuery q(m_sunucu.veritabani());
            q.prepare(QStringLiteral("SELECT STOKNO FROM STOK_HAREKET WHERE CARINO = ? "
                                     "ORDER BY STOKNO"));
            q.addBindValue(ortam->sbilgi.CARINO);
            QVERIFY(q.exec() && q.next());
            SiparisHareketleri::StokHareketleriAc(&ortam->pencere, ortam->baglam,
                                                  q.value(0).toInt());
        });
    }
};

QTEST_MAIN(HesapGoruntuleri)
#include "goruntuler.moc"
