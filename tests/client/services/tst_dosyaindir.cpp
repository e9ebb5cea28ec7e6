#include "HttpTestSunucusu.h"

#include <IstemciAyarlari.h>
#include <ProgramiSonlandir.h>
#include <ScriptedMessageBoxes.h>
#include <Tdosyaindir.h>

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
constexpr int mebibayt = 1024 * 1024;

QByteArray dosyaIcerigi(const QString &yol) {
    QFile dosya(yol);
    return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray();
}

void eskiKurulumBirak() {
    QFile eski(Tdosyaindir::KurulumDosyasi());
    QVERIFY(eski.open(QIODevice::WriteOnly));
    eski.write("eski kurulum");
}

QByteArray ikiMebibayt() {
    QByteArray govde(2 * mebibayt, '\0');
    for (int i = 0; i < govde.size(); ++i)
        govde[i] = char(i * 7);
    return govde;
}
} // namespace

class DosyaIndirTest : public QObject {
    Q_OBJECT

public Q_SLOTS:
    // Stands in for the desktop that would open the setup.
    void masaustuAc(const QUrl &adres) { acilanlar.append(adres); }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void surumSatiri();
    void indirirKaydederBaslatir();
    void uzunluksuzCevapIlerlemeGostermez();
    void ikinciEtkinlesmeIndirmez();
    void basarisizIndirme_data();
    void basarisizIndirme();

private:
    std::unique_ptr<Tdosyaindir> pencereAc(quint16 port);
    template <class T> T *parca(const char *ad) {
        return pencere->findChild<T *>(QLatin1String(ad));
    }

    QTemporaryDir veriKlasoru;
    std::unique_ptr<HttpTestSunucusu> sunucu;
    std::unique_ptr<ScriptedMessageBoxes> kutular;
    std::unique_ptr<Tdosyaindir> pencere;
    QList<QUrl> acilanlar;
    int sonlandirma = 0;
};

void DosyaIndirTest::initTestCase() {
    qputenv("XDG_DATA_HOME", veriKlasoru.path().toUtf8());
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "masaustuAc");
    sonlandirmaKancasi() = [this] { ++sonlandirma; };
}

void DosyaIndirTest::cleanupTestCase() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    sonlandirmaKancasi() = nullptr;
}

void DosyaIndirTest::init() {
    sunucu = std::make_unique<HttpTestSunucusu>();
    kutular = std::make_unique<ScriptedMessageBoxes>();
    acilanlar.clear();
    sonlandirma = 0;
    QFile::remove(Tdosyaindir::KurulumDosyasi());
}

void DosyaIndirTest::cleanup() {
    pencere.reset();
    kutular.reset();
    sunucu.reset();
}

std::unique_ptr<Tdosyaindir> DosyaIndirTest::pencereAc(quint16 port) {
    IstemciAyarlari::Kullan(
        IstemciAyarlari::Oku(veriKlasoru.filePath(QStringLiteral("yok.ini")),
                             {QStringLiteral("tst"), QStringLiteral("--sunucu"),
                              QStringLiteral("127.0.0.1:") + QString::number(port)}));
    auto yeni = Tdosyaindir::Yeni(nullptr, 3);
    yeni->show();
    return yeni;
}

void DosyaIndirTest::surumSatiri() {
    pencere = Tdosyaindir::Yeni(nullptr, 3);
    QVERIFY(parca<QLabel>("sLabel1")->text().endsWith(QLatin1String("\nVersion: 3-1")));
    QCOMPARE(pencere->windowTitle(), QString::fromUtf8("Dosya İndir"));
}

void DosyaIndirTest::indirirKaydederBaslatir() {
    eskiKurulumBirak();
    sunucu->govde = ikiMebibayt();
    sunucu->yarida = true;
    pencere = pencereAc(sunucu->port());

    QTRY_COMPARE(parca<QLabel>("bilgi")->text(),
                 QString::fromUtf8("Bilgi: %50,00  İndirilen: 1,00/2,00 Mb"));
    QCOMPARE(parca<QProgressBar>("ProgressBar1")->maximum(), 2 * mebibayt);
    QCOMPARE(parca<QProgressBar>("ProgressBar1")->value(), mebibayt);
    QVERIFY(!QFile::exists(Tdosyaindir::KurulumDosyasi()));

    sunucu->kalaniGonder();
    QTRY_COMPARE(sonlandirma, 1);
    QCOMPARE(dosyaIcerigi(Tdosyaindir::KurulumDosyasi()), sunucu->govde);
    QCOMPARE(acilanlar, QList<QUrl>{QUrl::fromLocalFile(Tdosyaindir::KurulumDosyasi())});
    QVERIFY(kutular->shown().isEmpty());
}

void DosyaIndirTest::uzunluksuzCevapIlerlemeGostermez() {
    sunucu->govde = "kurulum";
    sunucu->uzunlukYok = true;
    pencere = pencereAc(sunucu->port());

    QTRY_COMPARE(sonlandirma, 1);
    QCOMPARE(dosyaIcerigi(Tdosyaindir::KurulumDosyasi()), sunucu->govde);
    QVERIFY(parca<QLabel>("bilgi")->text().isEmpty());
    QCOMPARE(parca<QProgressBar>("ProgressBar1")->value(), -1);
}

void DosyaIndirTest::ikinciEtkinlesmeIndirmez() {
    sunucu->govde = "kurulum";
    pencere = pencereAc(sunucu->port());
    QTRY_COMPARE(sonlandirma, 1);
    pencere->hide();
    pencere->show();
    QCoreApplication::processEvents();
    QCOMPARE(sunucu->istekSayisi(), 1);
    QCOMPARE(sonlandirma, 1);
}

void DosyaIndirTest::basarisizIndirme_data() {
    QTest::addColumn<bool>("sunucuVar");
    QTest::addColumn<QString>("hataParcasi");
    QTest::newRow("404") << true << QStringLiteral("Not Found");
    QTest::newRow("bağlantı reddedildi") << false << QStringLiteral("refused");
}

// A missing file on the server ends the client like a transport error: the error box, and
// neither an old nor a new setup is left to start.
void DosyaIndirTest::basarisizIndirme() {
    QFETCH(bool, sunucuVar);
    QFETCH(QString, hataParcasi);
    eskiKurulumBirak();
    sunucu->durum = 404;
    sunucu->govde = "<html>yok</html>";
    quint16 port = sunucu->port();
    if (!sunucuVar)
        sunucu.reset();
    pencere = pencereAc(port);

    QTRY_COMPARE(sonlandirma, 1);
    QCOMPARE(kutular->shown().size(), 1);
    const MessageBoxRequest &kutu = kutular->shown().first();
    QCOMPARE(kutu.type, MsgDlgType::Error);
    QVERIFY(kutu.text.startsWith(QString::fromUtf8("Hata Oluştu !\nHata: ")));
    QVERIFY2(kutu.text.contains(hataParcasi, Qt::CaseInsensitive), qPrintable(kutu.text));
    QVERIFY(!QFile::exists(Tdosyaindir::KurulumDosyasi()));
    QVERIFY(acilanlar.isEmpty());
}

QTEST_MAIN(DosyaIndirTest)
#include "tst_dosyaindir.moc"
