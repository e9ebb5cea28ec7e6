// The virtual POS page against a scripted server: the payment address as the browser gets
// it, Chrome found in its places (a stand-in script that records its arguments), the
// desktop's browser otherwise, and the way back to the stock list when there is no balance.
#include "AcilanAdresler.h"
#include "HesapTablolari.h"
#include "RefusedPort.h"
#include "SahteChrome.h"
#include "SayfaDuzenegi.h"
#include "ScriptedServer.h"

#include <SanalPosSayfasi.h>
#include <UrlKodla.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace HesapTablolari;
using namespace Qt::StringLiterals;

class SanalPosTest : public QObject, private SayfaDuzenegi {
    Q_OBJECT

    QTemporaryDir ev;
    std::unique_ptr<QTemporaryDir> kok;
    SekmeSayfasi *stoklistesi = nullptr;
    SanalPosSayfasi *sayfa = nullptr;

    // A stand-in Chrome at `yer` under the page's root.
    std::unique_ptr<SahteChrome> Chrome(const QString &yer) {
        auto chrome = std::make_unique<SahteChrome>(kok->path(), yer);
        sayfa->chromeKoku = kok->path();
        return chrome;
    }

private Q_SLOTS:
    void initTestCase() {
        Hazirla();
        qputenv("HOME", ev.path().toUtf8());
        // The desktop's browser must never start in a test.
        QCOMPARE(QGuiApplication::platformName(), u"offscreen"_s);
    }

    void init() {
        kok = std::make_unique<QTemporaryDir>();
        Kur();
        ortam->sbilgi.CARINO = 1001;
        ortam->sbilgi.CariAdi = u"ÖZKAN OTO"_s;
        stoklistesi = new SekmeSayfasi(ortam->baglam, {u"sstoklistesi"_s, u"Stok Listesi"_s},
                                       &ortam->pencere);
        ortam->baglam.sayfalar.append(stoklistesi);
        sayfa = ortam->Ekle<SanalPosSayfasi>();
        // No Chrome unless a test puts one there.
        sayfa->chromeKoku = kok->path();
    }

    void cleanup() { Kaldir(); }

    void tanim() {
        QCOMPARE(sayfa->objectName(), u"ss"_s);
        QCOMPARE(sayfa->Yazi(), u"Sanal Pos"_s);
        QCOMPARE(sayfa->Tanim().resim, 12);
    }

    // Each value encoded on its own: a plain name reads as the whole address encoded at
    // once; "&", "#", "+" and "%" in a name no longer cut or change the query.
    void odemeAdresi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("bakiye");
        QTest::addColumn<QString>("sorgu");
        QTest::newRow("Türkçe harfler ve boşluk")
            << u"ÖZKAN OTO"_s << u"1234.50"_s
            << u"carino=1001&sube=MERKEZ&firmasi=%C3%96ZKAN%20OTO&bakiye=1234.50"_s;
        QTest::newRow("ve işareti") << u"ERDOĞAN & OĞULLARI"_s << u"-12.30"_s
                                    << u"carino=1001&sube=MERKEZ&firmasi=ERDO%C4%9EAN%20%26%20"
                                       "O%C4%9EULLARI&bakiye=-12.30"_s;
        QTest::newRow("diyez, artı, yüzde, eşittir")
            << u"OTO #1 A+B %50=X"_s << u"0.00"_s
            << u"carino=1001&sube=MERKEZ&firmasi=OTO%20%231%20A%2BB%20%2550%3DX&bakiye=0.00"_s;
        QTest::newRow("bakiye metni de")
            << u"A"_s << u"1.234,50 B&C"_s
            << u"carino=1001&sube=MERKEZ&firmasi=A&bakiye=1.234%2C50%20B%26C"_s;
    }
    void odemeAdresi() {
        QFETCH(QString, ad);
        QFETCH(QString, bakiye);
        QFETCH(QString, sorgu);
        const QString adres = SanalPosSayfasi::OdemeAdresi(1001, ad, bakiye);
        const QString kok = u"http://127.0.0.1:%1/kartode.html?"_s.arg(sunucu->port());
        QCOMPARE(adres, kok + sorgu);
        // What the payment page reads back.
        const QUrl url = QUrl::fromEncoded(adres.toLatin1(), QUrl::StrictMode);
        QVERIFY(url.isValid());
        QVERIFY(url.fragment().isEmpty());
        const QUrlQuery okunan(url);
        QCOMPARE(okunan.queryItems().size(), 4);
        QCOMPARE(okunan.queryItemValue(u"carino"_s), u"1001"_s);
        QCOMPARE(okunan.queryItemValue(u"sube"_s), u"MERKEZ"_s);
        QCOMPARE(okunan.queryItemValue(u"firmasi"_s, QUrl::FullyDecoded), ad);
        QCOMPARE(okunan.queryItemValue(u"bakiye"_s, QUrl::FullyDecoded), bakiye);
    }

    void duzAdlarTekSeferdeKodlanmisGibi() {
        const QString ham = u"http://127.0.0.1:%1/kartode.html?carino=7&sube=MERKEZ&firmasi="
                            "ŞİRKET ığü OTO&bakiye=99.90"_s.arg(sunucu->port());
        QCOMPARE(SanalPosSayfasi::OdemeAdresi(7, u"ŞİRKET ığü OTO"_s, u"99.90"_s), UrlKodla(ham));
    }

    void chromeAcilir_data() {
        QTest::addColumn<QString>("yer");
        QTest::newRow("Chromium") << u"/usr/bin/chromium"_s;
        QTest::newRow("Chrome") << u"/opt/google/chrome/chrome"_s;
        // The last place looked at: the user's own flatpak.
        QTest::newRow("kullanıcının kendi klasöründe")
            << QDir::homePath() + u"/.local/share/flatpak/exports/bin/com.google.Chrome"_s;
    }
    void chromeAcilir() {
        QFETCH(QString, yer);
        sunucu->script("CariDurumVer", {ScriptedServer::result("\"1234.50\"")});
        const auto chrome = Chrome(yer);
        QVERIFY(chrome->hazir());
        QSignalSpy stogaDon(stoklistesi, &SekmeSayfasi::aktifIstendi);
        sayfa->Goster();
        QCOMPARE(Cagrilar(*sunucu, "CariDurumVer"), QList<QJsonArray>{QJsonArray{1001}});
        QCOMPARE(chrome->argumanlar(),
                 (QStringList{u"--start-maximized"_s,
                              SanalPosSayfasi::OdemeAdresi(1001, u"ÖZKAN OTO"_s, u"1234.50"_s)}));
        QVERIFY(Mesajlar().isEmpty());
        QCOMPARE(stogaDon.size(), 0);
        QVERIFY(!ortam->bagc.isOpen());
    }

    // Without Chrome the desktop's default browser gets the address.
    void varsayilanTarayici() {
        AcilanAdresler tarayici{{u"http"_s}};
        sunucu->script("CariDurumVer", {ScriptedServer::result("\"77.00\"")});
        ortam->sbilgi.CariAdi = u"ERDOĞAN & OĞULLARI"_s;
        sayfa->Goster();
        QCOMPARE(tarayici.Adresler().size(), 1);
        QCOMPARE(QString::fromLatin1(tarayici.Adresler().front().toEncoded()),
                 SanalPosSayfasi::OdemeAdresi(1001, u"ERDOĞAN & OĞULLARI"_s, u"77.00"_s));
        QVERIFY(Mesajlar().isEmpty());
    }

    // Neither Chrome nor a browser of the desktop (offscreen has none): one warning.
    void tarayiciYok() {
        sunucu->script("CariDurumVer", {ScriptedServer::result("\"77.00\"")});
        QSignalSpy stogaDon(stoklistesi, &SekmeSayfasi::aktifIstendi);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u".*"_s));
        sayfa->Goster();
        QCOMPARE(Mesajlar(), QStringList{u"Sisteminiz Güvenli Değil\r\nÖdeme Alamıyoruz !\r\n"
                                         "Lütfen Windows'u güncelleyiniz"_s});
        QCOMPARE(kutular->shown().front().type, MsgDlgType::Warning);
        QCOMPARE(stogaDon.size(), 0);
    }

    // No balance: the error, then back to the stock list; nothing opens.
    void bakiyeYok_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("cevap");
        QTest::newRow("boş metin") << 200 << QByteArray("\"\"");
        QTest::newRow("sunucu hatası") << 500 << QByteArray();
        QTest::newRow("yetkisiz") << 403 << QByteArray();
        QTest::newRow("bağlantı yok") << 0 << QByteArray();
    }
    void bakiyeYok() {
        QFETCH(int, durum);
        QFETCH(QByteArray, cevap);
        if (durum == 0)
            ortam->bagc.setPort(refusedPort());
        sunucu->script("CariDurumVer", {durum == 200 ? ScriptedServer::result(cevap)
                                                     : ScriptedServer::error(durum, "olmadı")});
        const auto chrome = Chrome(u"/usr/bin/chromium"_s);
        QSignalSpy stogaDon(stoklistesi, &SekmeSayfasi::aktifIstendi);
        sayfa->Goster();
        const QStringList m = Mesajlar();
        // Without a connection the check's own tries come first, without its final message.
        QCOMPARE(m.size(), durum == 0 ? 12 : 1);
        QCOMPARE(m.last(), u"Bağlantı Hatası \r\nLütfen Sonra Tekrar Deneyiniz !"_s);
        QCOMPARE(kutular->shown().last().type, MsgDlgType::Error);
        QCOMPARE(stogaDon.size(), 1);
        QTest::qWait(100);
        QVERIFY(!chrome->calistiMi());
    }
};

QTEST_MAIN(SanalPosTest)
#include "tst_sanalpos.moc"
