/*
 * Tests the Tdosyaindir window against HttpTestSunucusu: the setup download and its progress, the
 * signature check, and failure reporting. init gives each test a fresh server, message-box script
 * and valid key file, while the data folder and the key pair last for the whole run. Instead of
 * ending the process, the window calls sonlandirmaKancasi, which counts into sonlandirma, so each
 * test waits for that count to reach 1 before it checks files and boxes. pencereAc must come after
 * the server and key are set up, because it hands the settings file and the server's port to
 * IstemciAyarlari.
 */
#include "HttpTestSunucusu.h"

#include <GuncellemeImzasi.h>
#include <IstemciAyarlari.h>
#include <ProgramiSonlandir.h>
#include <ScriptedMessageBoxes.h>
#include <Tdosyaindir.h>

#include <QFile>
#include <QFileInfo>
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
    // Leaves a file at the setup path, so that a test can tell whether the path was replaced or
    // removed.
    QFile eski(Tdosyaindir::KurulumDosyasi());
    QVERIFY(eski.open(QIODevice::WriteOnly));
    eski.write("eski kurulum");
}

QByteArray ikiMebibayt() {
    QByteArray govde(2 * mebibayt, '\0');
    // The char cast keeps only the low byte of i*7: index 1 gives 7, index 37 gives 259, which
    // wraps to 3. The bytes vary, so a chunk written to the wrong place shows up in the
    // comparison.
    for (int i = 0; i < govde.size(); ++i)
        govde[i] = char(i * 7);
    return govde;
}
} // namespace

class DosyaIndirTest : public QObject {
    Q_OBJECT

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
    void imzasizBaslatilmaz_data();
    void imzasizBaslatilmaz();

private:
    std::unique_ptr<Tdosyaindir> pencereAc(quint16 port);
    // The setup served with its signature by the firm's key.
    void kurulumYayinla(const QByteArray &govde);
    // The client's settings naming the public key it verifies with (none: empty).
    void anahtarAyarla(const QByteArray &acik);
    template <class T> T *parca(const char *ad) {
        return pencere->findChild<T *>(QLatin1String(ad));
    }

    QTemporaryDir veriKlasoru;
    std::unique_ptr<HttpTestSunucusu> sunucu;
    std::unique_ptr<ScriptedMessageBoxes> kutular;
    std::unique_ptr<Tdosyaindir> pencere;
    // One key pair per run: kurulumYayinla signs with its private half, and init writes its public
    // half for the client.
    GuncellemeImzasi::AnahtarCifti anahtar = GuncellemeImzasi::yeniAnahtar();
    int sonlandirma = 0;
};

void DosyaIndirTest::initTestCase() {
    // Set before any window is made, so whatever reads XDG_DATA_HOME sees the temporary folder for
    // the whole run.
    qputenv("XDG_DATA_HOME", veriKlasoru.path().toUtf8());
    // The Turkish locale gives the decimal commas expected in "%50,00" and "1,00/2,00".
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // Replaces ending the process with a count, so the test runner survives the window's exit.
    sonlandirmaKancasi() = [this] { ++sonlandirma; };
}

void DosyaIndirTest::cleanupTestCase() {
    sonlandirmaKancasi() = nullptr;
}

void DosyaIndirTest::init() {
    sunucu = std::make_unique<HttpTestSunucusu>();
    kutular = std::make_unique<ScriptedMessageBoxes>();
    sonlandirma = 0;
    // Each test starts with no setup file, so the existence checks see only what that test caused.
    QFile::remove(Tdosyaindir::KurulumDosyasi());
    // Restores the valid key, because imzasizBaslatilmaz rows overwrite the key file.
    anahtarAyarla(anahtar.acik);
}

void DosyaIndirTest::cleanup() {
    pencere.reset();
    kutular.reset();
    sunucu.reset();
}

void DosyaIndirTest::kurulumYayinla(const QByteArray &govde) {
    sunucu->govde = govde;
    sunucu->imza = GuncellemeImzasi::imzala(govde, anahtar.gizli);
}

void DosyaIndirTest::anahtarAyarla(const QByteArray &acik) {
    QFile pub(veriKlasoru.filePath(QStringLiteral("firma.pub")));
    QVERIFY(pub.open(QIODevice::WriteOnly));
    pub.write(GuncellemeImzasi::acikMetni(acik));
    QFile ayar(veriKlasoru.filePath(QStringLiteral("ayarlar.ini")));
    QVERIFY(ayar.open(QIODevice::WriteOnly));
    // With an empty key the ini file is still truncated, but it names no key file.
    if (!acik.isEmpty())
        ayar.write("[Sunucu]\nGuncellemeAnahtari=firma.pub\n");
}

std::unique_ptr<Tdosyaindir> DosyaIndirTest::pencereAc(quint16 port) {
    IstemciAyarlari::Kullan(
        IstemciAyarlari::Oku(veriKlasoru.filePath(QStringLiteral("ayarlar.ini")),
                             {QStringLiteral("tst"), QStringLiteral("--sunucu"),
                              QStringLiteral("127.0.0.1:") + QString::number(port)}));
    // The 3 is what surumSatiri sees in the label as "Version: 3-1".
    auto yeni = Tdosyaindir::Yeni(nullptr, 3);
    yeni->show();
    return yeni;
}

void DosyaIndirTest::surumSatiri() {
    pencere = Tdosyaindir::Yeni(nullptr, 3);
    QVERIFY(parca<QLabel>("sLabel1")->text().endsWith(QLatin1String("\nVersion: 3-1")));
    QCOMPARE(pencere->windowTitle(), QString::fromUtf8("Dosya İndir"));
}

// The setup is saved whole, verified, made executable and started; the client ends.
void DosyaIndirTest::indirirKaydederBaslatir() {
    eskiKurulumBirak();
    kurulumYayinla(ikiMebibayt());
    // The server stops at 1 MiB of 2 MiB, so the window must show 50% and 1,00/2,00 Mb, and until
    // the rest arrives the setup path must not exist; the old file is already gone at that point.
    sunucu->yarida = true;
    pencere = pencereAc(sunucu->port());

    QTRY_COMPARE(parca<QLabel>("bilgi")->text(),
                 QString::fromUtf8("Bilgi: %50,00  İndirilen: 1,00/2,00 Mb"));
    QCOMPARE(parca<QProgressBar>("ProgressBar1")->maximum(), 2 * mebibayt);
    QCOMPARE(parca<QProgressBar>("ProgressBar1")->value(), mebibayt);
    QVERIFY(!QFile::exists(Tdosyaindir::KurulumDosyasi()));

    // Releasing the second half lets the download finish, be verified and end the client.
    sunucu->kalaniGonder();
    QTRY_COMPARE(sonlandirma, 1);
    QCOMPARE(dosyaIcerigi(Tdosyaindir::KurulumDosyasi()), sunucu->govde);
    QVERIFY(QFileInfo(Tdosyaindir::KurulumDosyasi()).isExecutable());
    QVERIFY(kutular->shown().isEmpty());
}

void DosyaIndirTest::uzunluksuzCevapIlerlemeGostermez() {
    kurulumYayinla("kurulum");
    sunucu->uzunlukYok = true;
    pencere = pencereAc(sunucu->port());

    QTRY_COMPARE(sonlandirma, 1);
    QCOMPARE(dosyaIcerigi(Tdosyaindir::KurulumDosyasi()), sunucu->govde);
    // With no length there is nothing to show a share of: the label stays empty and the bar keeps
    // its untouched value of -1.
    QVERIFY(parca<QLabel>("bilgi")->text().isEmpty());
    QCOMPARE(parca<QProgressBar>("ProgressBar1")->value(), -1);
}

void DosyaIndirTest::ikinciEtkinlesmeIndirmez() {
    kurulumYayinla("kurulum");
    pencere = pencereAc(sunucu->port());
    QTRY_COMPARE(sonlandirma, 1);
    // Hiding and showing again must not start a second download: the request count stays at the
    // two from the first one.
    pencere->hide();
    pencere->show();
    QCoreApplication::processEvents();
    QCOMPARE(sunucu->istekSayisi(), 2); // the setup and its signature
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
    // The port is read before the server may be destroyed, so in the refused row the window still
    // aims at a port where nothing listens any more.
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
}

void DosyaIndirTest::imzasizBaslatilmaz_data() {
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("hataParcasi");
    QTest::newRow("imza yok") << QStringLiteral("imza yok")
                              << QString::fromUtf8("imzası alınamadı (HTTP 404");
    QTest::newRow("başka dosyanın imzası")
        << QStringLiteral("baska dosya") << QString::fromUtf8("imzası doğrulanamadı");
    QTest::newRow("başka anahtar")
        << QStringLiteral("baska anahtar") << QString::fromUtf8("imzası doğrulanamadı");
    QTest::newRow("anahtar yok") << QStringLiteral("anahtar yok")
                                 << QString::fromUtf8("doğrulayacak anahtar bulunamadı");
}

// A setup its signature does not vouch for is reported like a failed download, removed, and
// never started.
void DosyaIndirTest::imzasizBaslatilmaz() {
    QFETCH(QString, durum);
    QFETCH(QString, hataParcasi);
    kurulumYayinla("kurulum");
    // Each row spoils the setup's trust in one way: no signature, a signature over other bytes, a
    // client key from another pair, or no client key at all.
    if (durum == QLatin1String("imza yok"))
        sunucu->imza.clear();
    else if (durum == QLatin1String("baska dosya"))
        sunucu->imza = GuncellemeImzasi::imzala("başka kurulum", anahtar.gizli);
    else if (durum == QLatin1String("baska anahtar"))
        anahtarAyarla(GuncellemeImzasi::yeniAnahtar().acik);
    else
        anahtarAyarla({});
    pencere = pencereAc(sunucu->port());

    QTRY_COMPARE(sonlandirma, 1);
    QCOMPARE(kutular->shown().size(), 1);
    const QString metin = kutular->shown().first().text;
    QVERIFY(metin.startsWith(QString::fromUtf8("Hata Oluştu !\nHata: ")));
    QVERIFY2(metin.contains(hataParcasi), qPrintable(metin));
    QVERIFY(!QFile::exists(Tdosyaindir::KurulumDosyasi()));
}

QTEST_MAIN(DosyaIndirTest)
#include "tst_dosyaindir.moc"
