// TLS from end to end: the real server with a certificate of a throwaway authority, the
// client's connection verifying it, or refusing it with the reason in Turkish, and a whole
// round of login, search and order over it, the product picture included.
#include "PencereAdimi.h"
#include "SatirBul.h"
#include "SayfaOrtami.h"
#include "TestSertifikalari.h"
#include "TestSunucusu.h"

#include <BaglantiKontrol.h>
#include <DataGrid.h>
#include <IntegerEdit.h>
#include <IstemciAyarlari.h>
#include <ProgramiSonlandir.h>
#include <RadioGroup.h>
#include <ScriptedMessageBoxes.h>
#include <SepetSayfasi.h>
#include <ServerError.h>
#include <StokListesiSayfasi.h>
#include <SunucuCagir.h>
#include <TAsyncResim.h>
#include <TONAYSIP.h>
#include <TServerMethods1Client.h>
#include <Tdosyaindir.h>
#include <TlsGuveni.h>
#include <Tstokayarinti.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString yerel = QStringLiteral("127.0.0.1");
const QString baglantiKurulamiyor =
    QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

QString guvensiz(const char *neden) {
    return QStringLiteral("Güvenli bağlantı kurulamadı: sunucunun sertifikası ")
           + QString::fromUtf8(neden);
}

} // namespace

class TlsE2eTest : public QObject {
    Q_OBJECT

    TestSertifikalari m_sertifikalar;
    QTemporaryDir m_klasor;      // the certificate the server is started with
    QTemporaryDir m_veriKlasoru; // where the update download saves
    std::unique_ptr<TestSunucusu> m_sunucu;
    QString m_kullanilan;  // the name of that certificate
    int m_sonlandirma = 0; // the client's ends, which the test stands in for
    std::unique_ptr<ScriptedMessageBoxes> kutular;

    QString dosya(const char *ad) const { return m_klasor.filePath(QLatin1String(ad)); }

    // Starts the server again with another of the test certificates, made on first use.
    bool sertifikaKullan(const QString &ad) {
        if (ad == m_kullanilan && m_sunucu->calisiyorMu())
            return true;
        const struct {
            const char *ad;
            const char *altAdlar;
            TestSertifikalari::Tur tur;
        } sertifikalar[] = {
            {"gecerli", "IP:127.0.0.1,DNS:localhost", TestSertifikalari::Tur::Gecerli},
            {"baskaAd", "DNS:baska.example,IP:10.0.0.1", TestSertifikalari::Tur::Gecerli},
            {"yabanci", "IP:127.0.0.1", TestSertifikalari::Tur::BilinmeyenKurulus},
            {"eski", "IP:127.0.0.1", TestSertifikalari::Tur::SuresiDolmus},
        };
        for (const auto &s : sertifikalar) {
            if (ad != QLatin1String(s.ad))
                continue;
            const TestSertifikalari::Sertifika yeni =
                m_sertifikalar.olustur(QLatin1String(s.ad), QLatin1String(s.altAdlar), s.tur);
            m_sunucu->durdur();
            QFile::remove(dosya("sunucu.pem"));
            QFile::remove(dosya("sunucu.key"));
            if (yeni.sertifika.isEmpty() || !QFile::copy(yeni.sertifika, dosya("sunucu.pem"))
                || !QFile::copy(yeni.anahtar, dosya("sunucu.key")))
                return false;
            m_kullanilan = ad;
            return m_sunucu->baslat();
        }
        return false;
    }

    void tlsBaglanti(Connection &bag, const QString &host, bool kurulusDosyasi) {
        bag.setHostName(host);
        bag.setPort(m_sunucu->port());
        bag.setTls(true);
        bag.setCertificateFile(kurulusDosyasi ? m_sertifikalar.kurulus() : QString());
    }

    static QString kayanYazi(Connection &bag) {
        QString yazi;
        SunucuCagir(bag, 1, [&](TServerMethods1Client &v) { yazi = v.KayanYaziGetir(); });
        return yazi;
    }

private Q_SLOTS:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", m_veriKlasoru.path().toUtf8());
        sonlandirmaKancasi() = [this] { ++m_sonlandirma; };
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        setBaglantiBeklemesi([](std::chrono::milliseconds) {});
        QVERIFY2(m_sertifikalar.hazirla(), qPrintable(m_sertifikalar.hata()));
        TestSunucusu::Ayarlar ayarlar;
        ayarlar.sunucuSecenekleri = {QStringLiteral("--tls-cert"), dosya("sunucu.pem"),
                                     QStringLiteral("--tls-key"), dosya("sunucu.key")};
        m_sunucu = std::make_unique<TestSunucusu>(ayarlar);
        QVERIFY2(sertifikaKullan(QStringLiteral("gecerli")), qPrintable(m_sertifikalar.hata()));
    }
    void init() {
        kutular = std::make_unique<ScriptedMessageBoxes>();
        m_sonlandirma = 0;
    }
    void cleanup() { kutular.reset(); }
    void cleanupTestCase() { sonlandirmaKancasi() = nullptr; }

    // The server's certificate against the client's trust: the firm's own authority from the
    // settings, or the system's store. A certificate that fails is a failed connection with
    // its reason in each of the check's boxes, never a connection.
    void sertifikaDogrulama_data() {
        QTest::addColumn<QString>("sertifika");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("kurulusDosyasi");
        QTest::addColumn<QString>("hata"); // empty: connected

        QTest::newRow("gecerli") << "gecerli" << yerel << true << QString();
        QTest::newRow("gecerli, ad ile") << "gecerli"
                                         << "localhost" << true << QString();
        QTest::newRow("baska ada verilmis")
            << "baskaAd" << yerel << true << guvensiz("127.0.0.1 adına verilmemiş.");
        QTest::newRow("bilinmeyen kurulus")
            << "yabanci" << yerel << true << guvensiz("güvenilen bir kuruluşça verilmemiş.");
        QTest::newRow("suresi dolmus")
            << "eski" << yerel << true
            << QStringLiteral(
                   "Güvenli bağlantı kurulamadı: sunucunun sertifikasının süresi dolmuş.");
        QTest::newRow("sistemin deposunda olmayan kurulus")
            << "gecerli" << yerel << false << guvensiz("güvenilen bir kuruluşça verilmemiş.");
    }
    void sertifikaDogrulama() {
        QFETCH(QString, sertifika);
        QFETCH(QString, host);
        QFETCH(bool, kurulusDosyasi);
        QFETCH(QString, hata);
        QVERIFY2(sertifikaKullan(sertifika), qPrintable(m_sertifikalar.hata()));

        Connection bag;
        tlsBaglanti(bag, host, kurulusDosyasi);
        const QString yazi = kayanYazi(bag);
        if (hata.isEmpty()) {
            QVERIFY(!yazi.isEmpty());
            QVERIFY(kutular->shown().isEmpty());
            return;
        }
        QVERIFY(yazi.isEmpty());
        const QStringList kutu = kutular->shownTexts();
        QCOMPARE(kutu.size(), 12);
        QCOMPARE(kutu.first(), hata);
        QCOMPARE(kutu.count(hata), 11);
        QCOMPARE(kutu.last(), baglantiKurulamiyor);
    }

    // A firm's certificate file that cannot be read trusts nothing, and says so.
    void okunamayanKurulusDosyasi() {
        QVERIFY(sertifikaKullan(QStringLiteral("gecerli")));
        Connection bag;
        tlsBaglanti(bag, yerel, true);
        bag.setCertificateFile(dosya("yok.pem"));
        QVERIFY(kayanYazi(bag).isEmpty());
        QCOMPARE(kutular->shownTexts().first(),
                 QStringLiteral("Güvenli bağlantı kurulamadı: sertifika dosyası okunamadı (%1).")
                     .arg(dosya("yok.pem")));
    }

    // Plain HTTP to the TLS server connects, but the call is refused in the protocol's form.
    void sifresizIstemci() {
        QVERIFY(sertifikaKullan(QStringLiteral("gecerli")));
        Connection bag;
        bag.setHostName(yerel);
        bag.setPort(m_sunucu->port());
        QVERIFY(BaglantiKontrol(bag, 1));
        try {
            TServerMethods1Client(bag).KayanYaziGetir();
            QFAIL("the call went through in clear");
        } catch (const ServerError &e) {
            QCOMPARE(e.status(), 400);
            QCOMPARE(
                e.message(),
                QStringLiteral("Bu sunucuya yalnızca şifreli bağlantıyla (https://) bağlanılır."));
        }
        QTRY_VERIFY(m_sunucu->gunluk().contains(QStringLiteral("refused POST")));
    }

    // TLS to a server without a certificate: the handshake fails, and the check says so.
    void sifresizSunucu() {
        TestSunucusu duz({30, 7, {}, {}, {}});
        if (!duz.baslat())
            return;
        Connection bag;
        bag.setHostName(yerel);
        bag.setPort(duz.port());
        bag.setTls(true);
        QVERIFY(!BaglantiKontrol(bag, 0));
        const QString ilk = kutular->shownTexts().first();
        QVERIFY2(ilk.startsWith(QStringLiteral(
                     "Güvenli bağlantı kurulamadı: sunucu şifreli bağlantıya yanıt vermedi")),
                 qPrintable(ilk));
        QTRY_VERIFY(duz.gunluk().contains(
            QStringLiteral("dropped: TLS handshake on a server without a certificate")));
    }

    // The update download takes the same https address and the same trust: through to the
    // server's own answer (no setup published here), or refused with the certificate's reason.
    void guncellemeIndirme_data() {
        QTest::addColumn<bool>("kurulusDosyasi");
        QTest::addColumn<QString>("hata");
        QTest::newRow("firmanin kurulusu") << true << QStringLiteral("server replied: Not Found");
        QTest::newRow("sistemin deposu")
            << false << guvensiz("güvenilen bir kuruluşça verilmemiş.");
    }
    void guncellemeIndirme() {
        QFETCH(bool, kurulusDosyasi);
        QFETCH(QString, hata);
        QVERIFY(sertifikaKullan(QStringLiteral("gecerli")));
        TlsGuveni::uygula(kurulusDosyasi ? m_sertifikalar.kurulus() : QString());
        IstemciAyarlari::Kullan(IstemciAyarlari::Oku(
            QString(), {QStringLiteral("test"),
                        QStringLiteral("--sunucu=https://127.0.0.1:%1").arg(m_sunucu->port())}));
        const auto pencere = Tdosyaindir::Yeni(nullptr, 2);
        pencere->show();
        QTRY_COMPARE(m_sonlandirma, 1);
        QCOMPARE(kutular->shownTexts().size(), 1);
        const QString kutu = kutular->shownTexts().first();
        QVERIFY2(kutu.startsWith(QString::fromUtf8("Hata Oluştu !\nHata: ")) && kutu.endsWith(hata),
                 qPrintable(kutu));
    }

    // A dealer's whole round over TLS: login, a search, a line added in the line dialog with
    // its picture from the https web address, and the order sent from the basket.
    void girisAramaSiparis() {
        QVERIFY(sertifikaKullan(QStringLiteral("gecerli")));
        TlsGuveni::uygula(m_sertifikalar.kurulus());
        SayfaOrtami ortam(m_sunucu->port());
        IstemciAyarlari::Kullan(IstemciAyarlari::Oku(
            QString(), {QStringLiteral("test"),
                        QStringLiteral("--sunucu=https://127.0.0.1:%1").arg(m_sunucu->port())}));
        tlsBaglanti(ortam.bagc, yerel, true);
        QVERIFY(ortam.GirisYap(TestSunucusu::bilgisayarId(QStringLiteral("BAYI")),
                               QStringLiteral("BAYI")));
        auto *stok = ortam.Ekle<StokListesiSayfasi>();
        auto *sepet = ortam.Ekle<SepetSayfasi>();
        ortam.pencere.show();

        ortam.araedit->setText(QStringLiteral("BALATA"));
        QTest::keyClick(ortam.araedit, Qt::Key_Return);
        QVERIFY(SayfaOrtami::IslerBitsin([&] { return !stok->AramaSuruyor(); }));
        // A line whose item has a picture, which the line dialog shows.
        int satir = -1;
        for (const QVariant &stokno :
             m_sunucu->sutun(QStringLiteral("SELECT STOKNO FROM STOK_RESIM ORDER BY STOKNO"))) {
            if ((satir = SatirBul(stok->Stok(), u"STOK_STOKNO", stokno)) >= 0)
                break;
        }
        QVERIFY(satir >= 0);

        bool resimGeldi = false;
        Acilinca<Tstokayarinti>([&](Tstokayarinti &d) {
            resimGeldi =
                SayfaOrtami::IslerBitsin([&] { return !d.AsyncResim1->picture().isNull(); }, 10000);
            d.adet->setValue(2);
            d.ParcaliTus1->click();
        });
        stok->cxGrid1->setFocusedRow(satir);
        stok->cxGrid1DBTableView1DblClick();
        QVERIFY(resimGeldi);

        sepet->Goster();
        QVERIFY(SayfaOrtami::IslerBitsin(
            [&] { return ortam.gifsepet->isHidden() && sepet->cxGrid2->isEnabled(); }));
        const int siparisler = m_sunucu->sayi(
            QStringLiteral("SELECT COUNT(*) FROM SIPARIS WHERE CARINO = ?"), {ortam.sbilgi.CARINO});
        sepet->Button4->click(); // "Hepsini Seç"
        Acilinca<TONAYSIP>([](TONAYSIP &d) {
            d.boxkargo->setItemIndex(0);
            d.boxkargoClick();
            d.kargocombo->setCurrentIndex(1);
            d.kargocomboChange();
            d.Button1->click();
        });
        sepet->Button1->click(); // "Gönder"
        QCOMPARE(kutular->shown().back().text, QString::fromUtf8("Siparişiniz Gönderildi !"));
        QCOMPARE(m_sunucu->sayi(QStringLiteral("SELECT COUNT(*) FROM SIPARIS WHERE CARINO = ?"),
                                {ortam.sbilgi.CARINO}),
                 siparisler + 1);
    }
};

QTEST_MAIN(TlsE2eTest)
#include "tst_tls.moc"
