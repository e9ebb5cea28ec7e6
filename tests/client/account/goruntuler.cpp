// Not a test: the account pages and windows over a scripted server with sample data, in the
// firm's look, grabbed into PNG files for a look by eye. A wide screen makes the windows
// sized from the screen look as on a desktop:
//     QT_QPA_PLATFORM=offscreen:configfile=ekran.json GORUNTU_KLASORU=folder hesap_goruntuleri
// with ekran.json {"screens":[{"name":"e","x":0,"y":0,"width":1600,"height":900,
// "logicalDpi":96}]}; the default folder is the temporary one.
#include "HesapTablolari.h"
#include "ModalIzleyici.h"
#include "SayfaOrtami.h"

#include <BakiyelerSayfasi.h>
#include <CariEkstreSayfasi.h>
#include <DataGrid.h>
#include <OncekiSiparislerSayfasi.h>
#include <ScriptedMessageBoxes.h>
#include <SiparisHareketleri.h>
#include <Tayrinti_siparis.h>
#include <Tbakiyedegistir.h>
#include <Tbakiyesiparisler.h>
#include <Tfiyatdegistir.h>

#include <CurrencyEdit.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace HesapTablolari;

namespace {

QString klasor() {
    const QString klasor = qEnvironmentVariable("GORUNTU_KLASORU");
    return klasor.isEmpty() ? QDir::tempPath() : klasor;
}

void kaydet(QWidget &w, const char *ad) {
    const QString yol =
        klasor() + QStringLiteral("/hesap-") + QLatin1String(ad) + QStringLiteral(".png");
    w.grab().save(yol);
    qInfo("%s", qPrintable(yol));
}

DataColumn K(const char *ad, DbxType tur) {
    return {QString::fromUtf8(ad), tur};
}

QList<SiparisSatiri> OrnekSatirlar() {
    return {{2450.0, 245.0, 441.0, 5, 3, 7, 1},    {980.5, 0, 196.1, 2, 2, 7, 3},
            {12400.0, 1240.0, 2232.0, 8, 8, 9, 4}, {310.0, 31.0, 55.8, 1, 1, 9, 0},
            {1575.0, 157.5, 283.5, 3, 1, 11, 5},   {640.0, 64.0, 115.2, 4, 4, 11, 2}};
}

DataTable Siparisler() {
    return Tablo(
        {K("CARINO", DbxType::Int32), K("IDNO", DbxType::Int32), K("TARIH", DbxType::DateTime),
         K("KARGO", DbxType::WideString), K("TESLIM", DbxType::WideString),
         K("VEREN", DbxType::WideString), K("VERGI", DbxType::Double),
         K("NETTUTAR", DbxType::Double), K("TUTAR", DbxType::Double),
         K("DURUM", DbxType::WideString), K("KARGOADI", DbxType::WideString),
         K("VERENINNOTU", DbxType::WideString), K("ALANNOTU", DbxType::WideString)},
        {{1001, 11, QDateTime(QDate(2024, 3, 12), QTime(9, 40)), QString::fromUtf8("Alıcı Ödemeli"),
          QStringLiteral("Kargo"), QStringLiteral("BAYI"), 399.0, 1995.0, 2215.0,
          QString::fromUtf8("Sipariş Alındı"), QString::fromUtf8("YURTİÇİ KARGO"),
          QString::fromUtf8("Acil gönderilmesini rica ederiz."), QString()},
         {1001, 9, QDateTime(QDate(2024, 3, 8), QTime(15, 5)),
          QString::fromUtf8("Gönderici Ödemeli"), QString::fromUtf8("Adrese Teslim"),
          QStringLiteral("TEMSILCI"), 2287.8, 11439.0, 12710.0,
          QString::fromUtf8("Parçalı Hazırlandı"), QStringLiteral("ARAS KARGO"), QString(),
          QString::fromUtf8("Eksik ürünler tedarik edildiğinde gönderilecektir.")},
         {1001, 7, QDateTime(QDate(2024, 2, 27), QTime(11, 20)), QString::fromUtf8("Alıcı Ödemeli"),
          QStringLiteral("Kargo"), QStringLiteral("BAYI"), 637.1, 3185.5, 3430.5,
          QString::fromUtf8("Sevk Edildi"), QString::fromUtf8("MNG KARGO"), QString(), QString()}});
}

TSiparisDipAyrinti OrnekDip() {
    TSiparisDipAyrinti d;
    d.SizinMesaj = QString::fromUtf8("Acil gönderilmesini rica ederiz.");
    d.Durumu = QString::fromUtf8("Parçalı Hazırlandı");
    d.Veren = QStringLiteral("BAYI");
    d.Kargo = QStringLiteral("ARAS KARGO");
    d.BizimMesaj = QString::fromUtf8("Eksik ürünler tedarik edildiğinde gönderilecektir.");
    d.TeslimCinsi = QString::fromUtf8("Adrese Teslim");
    d.KargoCinsi = QString::fromUtf8("Gönderici Ödemeli");
    d.SaticiNotu = QString::fromUtf8("Müşteri ile telefonda görüşüldü.");
    return d;
}

DataTable Ekstre() {
    const auto satir = [](int gun, const char *tur, const char *evrak, double borc, double alacak,
                          int idno, const char *aciklama) {
        return QVariantList{1001,
                            QDate(2024, 3, gun),
                            QString::fromUtf8(tur),
                            QString::fromUtf8(evrak),
                            borc,
                            alacak,
                            QStringLiteral("TL"),
                            QVariant(),
                            QVariant(),
                            idno,
                            QString::fromUtf8(aciklama)};
    };
    DataTable t = Tablo(
        {K("CARINO", DbxType::Int32), K("TARIH", DbxType::Date), K("TURADI", DbxType::WideString),
         K("EVRAK", DbxType::WideString), K("BORC", DbxType::Double), K("ALACAK", DbxType::Double),
         K("KUR", DbxType::WideString), K("BAKIYE", DbxType::Double), K("D", DbxType::WideString),
         K("IDNO", DbxType::Int32), K("ACIKLAMA", DbxType::WideString)},
        {satir(1, "Devir", "", 1250, 0, 0, "Önceki dönemden devir"),
         satir(4, "Satış Faturası", "MLV2024000031", 3430.5, 0, 31, "7 nolu siparişin faturası"),
         satir(6, "Tahsilat", "THS000112", 0, 2500, 112, "Kredi kartı ile ödeme"),
         satir(9, "Satış Faturası", "MLV2024000038", 8925.75, 0, 38, "9 nolu siparişin faturası"),
         satir(12, "Tahsilat", "THS000118", 0, 11106.25, 118, "Havale"),
         satir(14, "İade Faturası", "IAD2024000004", 0, 310, 4, "Hasarlı ürün")});
    CariEkstreSayfasi::EkstreBakiyeHesapla(t);
    return t;
}

DataTable Fatura() {
    const auto satir = [](const char *oem, const char *adi, const char *marka, double miktar,
                          double fiyat) {
        return QVariantList{QString::fromUtf8(oem),
                            QString::fromUtf8(adi),
                            QString(QStringLiteral("F-") + QString::fromUtf8(oem)),
                            QString::fromUtf8(marka),
                            QStringLiteral("CLIO IV"),
                            QStringLiteral("FREN"),
                            QStringLiteral("ADET"),
                            miktar,
                            fiyat,
                            miktar * fiyat,
                            10.0,
                            0.0,
                            20,
                            miktar * fiyat * 0.1,
                            0.0,
                            fiyat * 0.9,
                            miktar * fiyat * 0.9,
                            QDateTime(QDate(2024, 3, 9), QTime(14, 5)),
                            QString::fromUtf8("Satış Faturası"),
                            QStringLiteral("AHMET YILMAZ"),
                            QStringLiteral("MLV2024000038"),
                            60};
    };
    return Tablo({K("OEMNO", DbxType::WideString),
                  K("STOKADI", DbxType::WideString),
                  K("FINISHKOD", DbxType::WideString),
                  K("MARKA", DbxType::WideString),
                  K("MODEL", DbxType::WideString),
                  K("ANAGRUP", DbxType::WideString),
                  K("BIRIM", DbxType::WideString),
                  K("STOKHAR_MIKTAR", DbxType::Double),
                  K("STOKHAR_TLBIRIMFIYATI", DbxType::Double),
                  K("STOKHAR_TLTUTAR", DbxType::Double),
                  K("STOKHAR_INDIRIM1", DbxType::Double),
                  K("STOKHAR_INDIRIM2", DbxType::Double),
                  K("KDV", DbxType::Int32),
                  K("STOKHAR_TOPLAMINDIRIM", DbxType::Double),
                  K("STOKHAR_TOPLAMMASRAF", DbxType::Double),
                  K("STOKHAR_NETTLBIRIMFIYATI", DbxType::Double),
                  K("STOKHAR_NETTLTUTAR", DbxType::Double),
                  K("STOKHAR_HAREKETTARIHI", DbxType::DateTime),
                  K("STOKHAR_HAREKETTIPI2", DbxType::WideString),
                  K("SATICIADI", DbxType::WideString),
                  K("EVRAKNO", DbxType::WideString),
                  K("STOKHAR_VADE", DbxType::Int32)},
                 {satir("7701208125", "ÖN FREN BALATASI TAKIMI", "BOSCH", 4, 1250.5),
                  satir("7701207795", "FREN DİSKİ ÖN SOL", "BREMBO", 2, 1890),
                  satir("8200432336", "YAĞ FİLTRESİ", "MANN", 10, 185.25)});
}

DataTable FaturaAlt() {
    return Tablo({K("TOPLAM", DbxType::Double), K("TOPLAMINDIRIM", DbxType::Double),
                  K("MATRAH", DbxType::Double), K("KDVTUTAR", DbxType::Double),
                  K("KDVDAHIL", DbxType::Double)},
                 {{10634.5, 1063.45, 9571.05, 1914.21, 11485.26}});
}

DataTable Tahsilat() {
    return Tablo({K("Tarih", DbxType::Date), K("Türü", DbxType::WideString),
                  K("Cins", DbxType::WideString), K("EvrakNo", DbxType::WideString),
                  K("Vade", DbxType::Date), K("Tutar", DbxType::Double),
                  K("Açıklama", DbxType::WideString)},
                 {{QDate(2024, 3, 6), QStringLiteral("Tahsilat"), QString::fromUtf8("Kredi Kartı"),
                   QStringLiteral("THS000112"), QDate(2024, 3, 6), 2500.0,
                   QString::fromUtf8("Sanal pos ile ödeme, 3 taksit")}});
}

DataTable StokHareketleri() {
    const auto satir = [](int ay, const char *turu, const char *seri, const char *sira,
                          double miktar, double fiyat) {
        return QVariantList{QDate(2024, ay, 5),
                            QString::fromUtf8(turu),
                            QString::fromUtf8(seri),
                            QString::fromUtf8(sira),
                            miktar,
                            fiyat,
                            fiyat * miktar * 0.2,
                            fiyat * miktar,
                            fiyat * miktar * 0.1,
                            fiyat * 0.9,
                            fiyat * miktar * 0.9,
                            fiyat * 1.08,
                            fiyat * miktar * 1.08};
    };
    return Tablo({K("TARIH", DbxType::Date), K("TURU", DbxType::WideString),
                  K("EVRAKSERI", DbxType::WideString), K("EVRAKSIRA", DbxType::WideString),
                  K("MIKTAR", DbxType::Double), K("TLBIRIMFIYAT", DbxType::Double),
                  K("TLVERGI", DbxType::Double), K("TLTUTAR", DbxType::Double),
                  K("TOPLAMINDIRIM", DbxType::Double), K("NETBIRIMFIYAT", DbxType::Double),
                  K("NETTLTUTAR", DbxType::Double), K("KDVDAHILBIRIMFIYAT", DbxType::Double),
                  K("KDVDAHILTUTAR", DbxType::Double)},
                 {satir(1, "Satış Faturası", "MLV", "MLV2024000012", 4, 1250.5),
                  satir(2, "Satış Faturası", "MLV", "MLV2024000021", 2, 1250.5),
                  satir(3, "İade Faturası", "IAD", "IAD2024000004", 1, 1250.5)});
}

} // namespace

class HesapGoruntuleri : public QObject {
    Q_OBJECT

    ScriptedServer sunucu;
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
        QApplication::setStyle(QStringLiteral("Fusion"));
        QFile stil(QStringLiteral(":/tunakar.qss"));
        QVERIFY(stil.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(stil.readAll()));
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        ortam = std::make_unique<SayfaOrtami>(sunucu.port());
        ortam->sbilgi.CARINO = 1001;
        ortam->sbilgi.MusteriTipi = 2;
        for (const char *ad : {"gifoncekiler", "gifekstre"}) {
            auto *animasyon = new QLabel(&ortam->pencere);
            animasyon->hide();
            ortam->baglam.animasyonlar.insert(QLatin1String(ad), animasyon);
        }
        ortam->pencere.resize(1400, 700);
        sunucu.script("OncekiSiparisler", {Cevap(Siparisler())});
        sunucu.script("SiparisAyrintisi2", {Cevap(SiparisSatirlari(OrnekSatirlar()))});
        sunucu.script("SiparisAytintisiDip", {Dip(OrnekDip())});
        sunucu.script("BakiyelerVer2", {Cevap(SiparisSatirlari(OrnekSatirlar()))});
        sunucu.script("TumSiparislerVer", {Cevap(SiparisSatirlari(OrnekSatirlar()))});
        sunucu.script("CariEkstreVer", {Cevap(Ekstre())});
        sunucu.script("FaturaGetir", {Cevap(Fatura())});
        sunucu.script("FaturaAltGetir", {Cevap(FaturaAlt())});
        sunucu.script("Tahsilat", {Cevap(Tahsilat())});
        sunucu.script("SanalposSiranoVer", {Deger(57)});
        sunucu.script("StokHareketVer", {Cevap(StokHareketleri())});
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
        Modal("fatura", [sayfa] { sayfa->FaturaGoster(38); });
        Modal("tahsilat", [sayfa] { sayfa->TahsilatGoster(112); });
        sayfa->hide();
    }

    void bakiyelerSekmesi() {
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
            SiparisHareketleri::StokHareketleriAc(&ortam->pencere, ortam->baglam, 321);
        });
    }
};

QTEST_MAIN(HesapGoruntuleri)
#include "goruntuler.moc"
