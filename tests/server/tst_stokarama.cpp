#include "AramaMetni.h"
#include "AramaSirasi.h"
#include "Islem.h"
#include "SemaGocu.h"
#include "SiraliArama.h"
#include "Sorgu.h"
#include "StokArama.h"
#include "StokOnbellegi.h"
#include "TestVeritabani.h"

#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QTest>

using StokNolari = QList<qint64>;

class StokAramaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void arama_data();
    void arama();
    void kisaMetinAramaz();
    void siralama_data();
    void siralama();
    void limitEnIyiSatirlariTutar_data();
    void limitEnIyiSatirlariTutar();
    void fiyatlar_data();
    void fiyatlar();
    void miktarlarYalnizTemsilciye();
    void stokGetirVeListeler();
    void dizinKullanir_data();
    void dizinKullanir();
    void kelimeDizinindenSecer_data();
    void kelimeDizinindenSecer();
    void degisenStokAramadaDegisir();
    void degisiklikAnindaAranir_data();
    void degisiklikAnindaAranir();
    void onbellekDegisikligiGorur_data();
    void onbellekDegisikligiGorur();
    void onbellekGunuGorur();
    void onbellekIslemIcindeTutmaz();
    void onbellekSurumSatiriOlmadan();
    void onbellekSinirli();

private:
    QSqlDatabase db() { return m_test->veritabani().baglanti(); }
    StokArama stoklar() { return StokArama(db()); }
    QString plan(const SiraliArama::Aday &aday);

    std::unique_ptr<TestVeritabani> m_test;
};

Q_DECLARE_METATYPE(FiyatBaglami)

namespace {

const QDate bugun(2024, 6, 15);

struct TestStok {
    qint64 no;
    QString barkod;
    QString adi;
    QString digerAdi;
    QString oem1;
    QString marka;
    QString grup;
    Kurus fiyat;
    int aktif = 1;
    QString uretici = {};
    int kalan = 0;
    int verilen = 0;
};

void stokEkle(const QSqlDatabase &db, const TestStok &s) {
    const QString finish = QStringLiteral("FN %1").arg(s.no * 111);
    Sorgu(db,
          QStringLiteral("INSERT INTO STOK (STOKNO, BARKOD, ADI, DIGERADI, OEMNO, OEM1, "
                         "FINISHKOD, URETICIKODU, MARKA, ANAGRUP, KDV, LISTEFIYAT1, AKTIF, KALAN, "
                         "VERILENSIPARIS, EKLENMETARIHI, YENI, ARAMA_METIN, ARAMA_KOD) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 20, ?, ?, ?, ?, ?, ?, ?, ?)"))
        .bagla(s.no)
        .bagla(s.barkod)
        .bagla(s.adi)
        .bagla(s.digerAdi)
        .bagla(s.oem1)
        .bagla(s.oem1)
        .bagla(finish)
        .bagla(s.uretici)
        .bagla(s.marka)
        .bagla(s.grup)
        .bagla(s.fiyat)
        .bagla(s.aktif)
        .bagla(s.kalan)
        .bagla(s.verilen)
        .bagla(bugun)
        .bagla(s.no == 3 ? 1 : 0)
        .bagla(AramaMetni::adlar({s.adi, s.digerAdi}))
        .bagla(AramaMetni::kodlar({s.barkod, s.oem1, s.uretici, finish}))
        .calistir();
}

void calistir(const QSqlDatabase &db, const QString &sql) {
    Sorgu::yurut(db, sql);
}

void veriKur(const QSqlDatabase &db) {
    const QList<TestStok> stoklar{
        {1, QStringLiteral("KRV-100.200"), QStringLiteral("FREN BALATASI ÖN TORAN KEMER"),
         QStringLiteral("FRONT BRAKE PAD"), QStringLiteral("0 986 494 123"),
         QStringLiteral("KORVEX"), QStringLiteral("FREN SİSTEMİ"), 100000, 1,
         QStringLiteral("KV 4152"), 42, 7},
        {2, QStringLiteral("TKN-555"), QStringLiteral("YAĞ FİLTRESİ"), QStringLiteral("OIL FILTER"),
         QStringLiteral("1K0-615-301-AA"), QStringLiteral("TEKNAR"), QStringLiteral("FİLTRE"),
         25000},
        {3, QStringLiteral("MRP-3"), QStringLiteral("ŞANZIMAN KULAĞI İÇİN CIVATA"), QString(),
         QStringLiteral("A 000 420 28 20"), QStringLiteral("MARPAR"), QStringLiteral("MOTOR"),
         4000},
        {4, QStringLiteral("MRP_4L"), QStringLiteral("MOTOR YAĞI 5W-30 %100 SENTETİK"), QString(),
         QString(), QStringLiteral("MARPAR"), QStringLiteral("YAĞ"), 120000},
        {5, QStringLiteral("ANK-777"), QStringLiteral("AMORTİSÖR ÖN SAĞ"), QString(), QString(),
         QStringLiteral("ANKAPAR"), QStringLiteral("SÜSPANSİYON"), 100000},
        {6, QStringLiteral("KRV-6"), QStringLiteral("FREN BALATASI ARKA (SATIŞTAN KALKTI)"),
         QString(), QString(), QStringLiteral("KORVEX"), QStringLiteral("FREN SİSTEMİ"), 50000, 0},
        {7, QStringLiteral("SRV-7"), QStringLiteral("DEBRİYAJ SETİ"), QString(), QString(),
         QStringLiteral("SERVAL"), QStringLiteral("DEBRİYAJ"), 200000},
        {8, QStringLiteral("KRV-8"), QStringLiteral("FREN DİSKİ ÖN"), QString(), QString(),
         QStringLiteral("KORVEX"), QStringLiteral("FREN SİSTEMİ"), 80000},
        {9, QStringLiteral("EGT-9"), QStringLiteral("RADYATÖR"), QString(), QString(),
         QStringLiteral("EGETEK"), QStringLiteral("SOĞUTMA"), 300000},
    };
    for (const TestStok &s : stoklar)
        stokEkle(db, s);
    for (int i = 0; i < 30; ++i)
        stokEkle(db,
                 {100 + i, QStringLiteral("ORT-%1").arg(i), QStringLiteral("ORTAK PARÇA %1").arg(i),
                  QString(), QString(), QStringLiteral("NORDEKS"), QStringLiteral("MOTOR"), 1000});
    // For the ranking: the better an item answers its text, the higher its stock number.
    const auto siradaki = [&](qint64 no, const char *barkod, const char *adi,
                              const char *digerAdi = "", const char *oem = "",
                              const char *uretici = "") {
        stokEkle(db,
                 {no, QString::fromUtf8(barkod), QString::fromUtf8(adi),
                  QString::fromUtf8(digerAdi), QString::fromUtf8(oem), QStringLiteral("DİZELTEK"),
                  QStringLiteral("YAKIT"), 5000, 1, QString::fromUtf8(uretici)});
    };
    siradaki(201, "ENJ-201", "DİZEL ENJEKTÖR MEMESİ");
    siradaki(203, "PMP-203", "POMPA", "DİZEL POMPA");
    siradaki(204, "PMP-204", "DİZEL YAKIT POMPASI", "DİZEL POMPA");
    siradaki(205, "SMN-205", "ENJEKTÖR SOMUNU", "", "A-DZ-100");
    siradaki(206, "CNT-206", "ENJEKTÖR CONTASI", "", "", "DZ100");
    siradaki(207, "FLT-207", "DZ100 UYUMLU FİLTRE");
    siradaki(208, "TTC-208", "ENJEKTÖR TUTUCU", "", "dz 100");
    siradaki(209, "DZ-1005", "ENJEKTÖR SETİ");
    siradaki(210, "DZ-100", "ENJEKTÖR");
    siradaki(300, "ORTAK", "BAĞLANTI KİTİ");

    calistir(db, QStringLiteral("INSERT INTO SATICI (SATICINO, ADI) VALUES (1, 'AHMET YILMAZ')"));
    calistir(db, QStringLiteral(
                     "INSERT INTO CARI (CARINO, CARIKOD, CARIADI, SATICINO) VALUES "
                     "(1001, '120.01.001', 'ÖZKAN OTO', 1), (1002, '120.01.002', 'KOÇ OTO', 1)"));
    // 1001: general 10+5, KORVEX 20, FİLTRE 15, item 5 33.33; an expired TEKNAR 50.
    calistir(db,
             QStringLiteral("INSERT INTO CARI_ISKONTO (CARINO, STOKNO, MARKA, ANAGRUP, IND1, IND2, "
                            "BASLANGIC, BITIS) VALUES "
                            "(1001, NULL, NULL, NULL, 1000, 500, NULL, NULL), "
                            "(1001, NULL, 'KORVEX', NULL, 2000, 0, NULL, NULL), "
                            "(1001, NULL, NULL, 'FİLTRE', 1500, 0, NULL, NULL), "
                            "(1001, 5, NULL, NULL, 3333, 0, NULL, NULL), "
                            "(1001, NULL, 'TEKNAR', NULL, 5000, 0, '2024-01-01', '2024-06-14')"));
    calistir(db,
             QStringLiteral(
                 "INSERT INTO KAMPANYA (KAMPANYANO, ADI, BASLANGIC, BITIS, MUSTERIINDIRIMI) VALUES "
                 "(1, 'NET', '2024-06-01', '2024-06-30', 0), "
                 "(2, 'INDIRIMLI', '2024-06-15', '2024-06-15', 1), "
                 "(3, 'BITTI', '2024-01-01', '2024-06-14', 0)"));
    calistir(db, QStringLiteral("INSERT INTO KAMPANYA_STOK (KAMPANYANO, STOKNO, KAMPFIYAT) VALUES "
                                "(1, 7, 150000), (2, 8, 60000), (1, 8, 70000), (3, 9, 100000)"));
    // Open orders of item 1: 10 ordered, 3 delivered, 2 struck off: 5 open; a shipped one
    // does not count.
    calistir(db, QStringLiteral("INSERT INTO TESLIM_TURU (TESLIMID, ADI) VALUES (1, 'DEPO')"));
    calistir(db, QStringLiteral("INSERT INTO KARGO_TURU (KARGOID, ADI) VALUES (1, 'KARGO')"));
    calistir(db,
             QStringLiteral("INSERT INTO KARGO_FIRMA (SIRANO, KARGOID, ADI) VALUES (1, 1, 'K')"));
    calistir(db, QStringLiteral(
                     "INSERT INTO SIPARIS (IDNO, CARINO, TARIH, DURUM, DURUMTARIHI, TESLIMID, "
                     "KARGOID, KARGOFIRMAID) "
                     "VALUES (1, 1001, '2024-06-10 10:00:00', 2, '2024-06-10 10:00:00', 1, 1, 1), "
                     "(2, 1002, '2024-06-01 10:00:00', 6, '2024-06-02 10:00:00', 1, 1, 1)"));
    calistir(
        db,
        QStringLiteral(
            "INSERT INTO SIPARIS_SATIR (IDNO, SEPETSIRANO, STOKNO, MIKTAR, BIRIMFIYAT, ILKFIYAT, "
            "KDV, "
            "TUTAR, INDIRIMTUTAR, NETTUTAR, VERGITUTARI, NETBIRIMFIYAT, TESLIMEDILEN, IPTALEDILEN, "
            "VERILISTARIHI) VALUES "
            "(1, 1, 1, 10, 100000, 100000, 20, 0, 0, 0, 0, 0, 3, 2, '2024-06-10 10:00:00'), "
            "(2, 2, 1, 4, 100000, 100000, 20, 0, 0, 0, 0, 0, 1, 0, '2024-06-01 10:00:00')"));
}

FiyatBaglami baglam(int carino, int tip) {
    return FiyatBaglami{carino, tip, bugun};
}

StokNolari nolar(const QList<StokSatiri> &satirlar) {
    StokNolari sonuc;
    for (const StokSatiri &s : satirlar)
        sonuc << s.stokNo;
    return sonuc;
}

IndirimOranlari oranlar(std::initializer_list<qint32> liste) {
    IndirimOranlari o;
    std::copy(liste.begin(), liste.end(), o.oran.begin());
    return o;
}

} // namespace

void StokAramaTest::initTestCase() {
    if (!TestVeritabani::eksik().isEmpty())
        QSKIP(qPrintable(TestVeritabani::eksik()));
    m_test = std::make_unique<TestVeritabani>();
    SemaGocu::uygula(m_test->veritabani());
    m_test->veritabani().islem([](QSqlDatabase &db) { veriKur(db); });
}

void StokAramaTest::cleanupTestCase() {
    m_test.reset();
}

void StokAramaTest::arama_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<StokNolari>("beklenen");

    QTest::newRow("name word, lower case") << QStringLiteral("kemer") << StokNolari{1};
    QTest::newRow("blanks around, inside collapsed")
        << QStringLiteral("  toran   KEMER ") << StokNolari{1};
    QTest::newRow("an inactive item is never listed")
        << QStringLiteral("BALATASI") << StokNolari{1};
    QTest::newRow("Turkish letters typed") << QStringLiteral("şanzıman") << StokNolari{3};
    QTest::newRow("Turkish letters as the client sends them")
        << QStringLiteral("SANZIMAN") << StokNolari{3};
    QTest::newRow("dotted and dotless i") << QStringLiteral("ıçın") << StokNolari{3};
    QTest::newRow("capital dotted I") << QStringLiteral("İÇİN") << StokNolari{3};
    QTest::newRow("other name") << QStringLiteral("oil filter") << StokNolari{2};
    QTest::newRow("OEM without separators") << QStringLiteral("0986494123") << StokNolari{1};
    QTest::newRow("OEM with other separators") << QStringLiteral("0-986.494 123") << StokNolari{1};
    QTest::newRow("OEM fragment across a blank") << QStringLiteral("494 12") << StokNolari{1};
    QTest::newRow("OEM with letters, lower case") << QStringLiteral("1k0615301aa") << StokNolari{2};
    QTest::newRow("OEM with spaces typed without")
        << QStringLiteral("A0004202820") << StokNolari{3};
    QTest::newRow("part code without its dot") << QStringLiteral("KRV100200") << StokNolari{1};
    QTest::newRow("manufacturer code") << QStringLiteral("kv4152") << StokNolari{1};
    QTest::newRow("finish code") << QStringLiteral("FN 555") << StokNolari{5};
    QTest::newRow("percent is literal") << QStringLiteral("%100") << StokNolari{4};
    QTest::newRow("percent matches only itself") << QStringLiteral("5W%30") << StokNolari{};
    QTest::newRow("underscore is literal") << QStringLiteral("P_4") << StokNolari{4};
    QTest::newRow("underscore matches only itself") << QStringLiteral("5W_30") << StokNolari{};
    QTest::newRow("short words with a dash") << QStringLiteral("w-30") << StokNolari{4};
    QTest::newRow("a sign and a blank between short words")
        << QStringLiteral("0 %1") << StokNolari{4};
    QTest::newRow("one sign does not stand for another") << QStringLiteral("P-4") << StokNolari{};
    QTest::newRow("double quote") << QStringLiteral("\"FREN") << StokNolari{};
    QTest::newRow("backslash") << QStringLiteral("A\\B") << StokNolari{};
    QTest::newRow("search syntax is text") << QStringLiteral("FREN OR DISK") << StokNolari{};
    QTest::newRow("no match") << QStringLiteral("YOKBOYLE") << StokNolari{};
    QTest::newRow("three characters") << QStringLiteral("SEN") << StokNolari{4};
}

void StokAramaTest::arama() {
    QFETCH(QString, metin);
    QTEST(nolar(stoklar().StokAra(metin, baglam(1001, 0)).satirlar), "beklenen");
}

void StokAramaTest::kisaMetinAramaz() {
    QVERIFY(stoklar().StokAra(QStringLiteral("KE"), baglam(1001, 0)).satirlar.isEmpty());
    QVERIFY(stoklar().StokAra(QStringLiteral("  K  "), baglam(1001, 0)).satirlar.isEmpty());
    QVERIFY(stoklar().adaylar(QStringLiteral("KE"), 10).isEmpty());
    // Three characters of which only two are left without separators still search names.
    QCOMPARE(nolar(stoklar().StokAra(QStringLiteral("A-B"), baglam(1001, 0)).satirlar),
             StokNolari{});
}

// Every row the search finds, best first: the part code, a part code that starts with the
// text, an OEM number, the name with the text's words in order, the rest; each by stock number.
void StokAramaTest::siralama_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<StokNolari>("beklenen");
    QTest::newRow("code, its start, OEM, name, the rest")
        << QStringLiteral("DZ100") << StokNolari{210, 209, 208, 207, 205, 206};
    QTest::newRow("code typed with a dash, in lower case")
        << QStringLiteral("dz-100") << StokNolari{210, 209, 208, 205, 206};
    QTest::newRow("code typed with a blank")
        << QStringLiteral("DZ 100") << StokNolari{210, 209, 208, 205, 206};
    QTest::newRow("the part code is written with a dot")
        << QStringLiteral("krv100200") << StokNolari{1};
    QTest::newRow("a word of the name before one of the other name")
        << QStringLiteral("DİZEL") << StokNolari{201, 204, 203};
    QTest::newRow("words of the name apart, in order, before the other name's")
        << QStringLiteral("dizel pompa") << StokNolari{204, 203};
    QTest::newRow("a rare code before a common word")
        << QStringLiteral("ORTAK")
        << (StokNolari{300, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109,
                       110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120,
                       121, 122, 123, 124, 125, 126, 127, 128, 129});
    QTest::newRow("two words in the name: by stock number")
        << QStringLiteral("ENJEKTÖR") << StokNolari{201, 205, 206, 208, 209, 210};
}

void StokAramaTest::siralama() {
    QFETCH(QString, metin);
    QTEST(nolar(stoklar().StokAra(metin, baglam(1001, 0)).satirlar), "beklenen");
}

void StokAramaTest::limitEnIyiSatirlariTutar_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("limit");
    QTest::addColumn<StokNolari>("beklenen");
    QTest::addColumn<bool>("kesik");
    QTest::newRow("the exact code however late its number")
        << QStringLiteral("ORTAK") << 4 << StokNolari{300, 100, 101, 102} << true;
    QTest::newRow("the better ranks only")
        << QStringLiteral("DZ100") << 3 << StokNolari{210, 209, 208} << true;
    QTest::newRow("the best one") << QStringLiteral("DZ100") << 1 << StokNolari{210} << true;
    QTest::newRow("exactly as many as the limit")
        << QStringLiteral("DZ100") << 6 << StokNolari{210, 209, 208, 207, 205, 206} << false;
    QTest::newRow("fewer than the limit")
        << QStringLiteral("DİZEL") << 1000 << StokNolari{201, 204, 203} << false;
    QTest::newRow("the last rank cut")
        << QStringLiteral("DİZEL") << 2 << StokNolari{201, 204} << true;
}

void StokAramaTest::limitEnIyiSatirlariTutar() {
    QFETCH(QString, metin);
    QFETCH(int, limit);
    const StokArama::Bulunanlar bulunan = stoklar().StokAra(metin, baglam(0, 0), limit);
    QTEST(nolar(bulunan.satirlar), "beklenen");
    QTEST(bulunan.kesik, "kesik");
}

void StokAramaTest::fiyatlar_data() {
    QTest::addColumn<qint64>("stokNo");
    QTest::addColumn<FiyatBaglami>("kim");
    QTest::addColumn<int>("k");
    QTest::addColumn<qint64>("kampFiyat");
    QTest::addColumn<qint64>("fiyat");
    QTest::addColumn<IndirimOranlari>("oranlar");
    QTest::addColumn<QString>("yazi");
    QTest::addColumn<qint64>("net");
    QTest::addColumn<qint64>("kdvDahil");

    QTest::newRow("brand condition beats the general one")
        << 1LL << baglam(1001, 0) << 0 << 0LL << 100000LL << oranlar({2000}) << QStringLiteral("20")
        << 80000LL << 96000LL;
    QTest::newRow("group condition; expired brand condition ignored")
        << 2LL << baglam(1001, 0) << 0 << 0LL << 25000LL << oranlar({1500}) << QStringLiteral("15")
        << 21250LL << 25500LL;
    QTest::newRow("general condition, chained")
        << 3LL << baglam(1001, 0) << 0 << 0LL << 4000LL << oranlar({1000, 500})
        << QStringLiteral("10+5") << 3420LL << 4104LL;
    QTest::newRow("item condition beats everything")
        << 5LL << baglam(1001, 0) << 0 << 0LL << 100000LL << oranlar({3333})
        << QStringLiteral("33,33") << 66670LL << 80004LL;
    QTest::newRow("net campaign: no customer rates")
        << 7LL << baglam(1001, 0) << 1 << 150000LL << 150000LL << oranlar({}) << QStringLiteral("0")
        << 150000LL << 180000LL;
    QTest::newRow("cheapest valid campaign, customer rates on top")
        << 8LL << baglam(1001, 0) << 1 << 60000LL << 60000LL << oranlar({2000})
        << QStringLiteral("20") << 48000LL << 57600LL;
    QTest::newRow("ended campaign gives the list price")
        << 9LL << baglam(1001, 0) << 0 << 0LL << 300000LL << oranlar({1000, 500})
        << QStringLiteral("10+5") << 256500LL << 307800LL;
    QTest::newRow("customer without campaigns")
        << 7LL << baglam(1001, 4) << 0 << 0LL << 200000LL << oranlar({1000, 500})
        << QStringLiteral("10+5") << 171000LL << 205200LL;
    QTest::newRow("customer without conditions")
        << 1LL << baglam(1002, 0) << 0 << 0LL << 100000LL << oranlar({}) << QStringLiteral("0")
        << 100000LL << 120000LL;
    QTest::newRow("representative working for a customer gets its prices")
        << 1LL << baglam(1001, 2) << 0 << 0LL << 100000LL << oranlar({2000}) << QStringLiteral("20")
        << 80000LL << 96000LL;
}

void StokAramaTest::fiyatlar() {
    QFETCH(qint64, stokNo);
    QFETCH(FiyatBaglami, kim);
    // One item, and the same among the rows a search prices at once.
    const std::optional<StokSatiri> tek = stoklar().StokGetir(stokNo, kim);
    const QList<StokSatiri> liste = stoklar().Fiyatli({4, stokNo, 201}, kim);
    QVERIFY(tek);
    QCOMPARE(liste.size(), 3);
    for (const StokSatiri *s : {&*tek, &liste.at(1)}) {
        QCOMPARE(s->stokNo, stokNo);
        QTEST(s->k, "k");
        QTEST(s->kampFiyat, "kampFiyat");
        QTEST(s->fiyat, "fiyat");
        QTEST(s->oranlar, "oranlar");
        QTEST(s->oranlar.yazi(), "yazi");
        QTEST(s->netFiyat, "net");
        QTEST(s->kdvDahil, "kdvDahil");
    }
}

void StokAramaTest::miktarlarYalnizTemsilciye() {
    const QList<StokSatiri> temsilci =
        stoklar().StokAra(QStringLiteral("KEMER"), baglam(1001, 1)).satirlar;
    QCOMPARE(temsilci.size(), 1);
    QCOMPARE(temsilci.first().kalan, 42);
    QCOMPARE(temsilci.first().alinanSiparis, 5);
    QCOMPARE(temsilci.first().verilenSiparis, 7);
    // Priced among others, each row has its own item's quantity on open orders; an item asked
    // twice comes once and an unknown number not at all.
    const QList<StokSatiri> liste = stoklar().Fiyatli({4, 4, 1, 999999, 201}, baglam(1001, 1));
    QCOMPARE(nolar(liste), StokNolari({4, 1, 201}));
    QCOMPARE(liste.at(0).alinanSiparis, 0);
    QCOMPARE(liste.at(1).alinanSiparis, 5);
    QCOMPARE(liste.at(2).alinanSiparis, 0);

    for (int tip : {0, 3, 4}) {
        const QList<StokSatiri> musteri =
            stoklar().StokAra(QStringLiteral("KEMER"), baglam(1001, tip)).satirlar;
        QCOMPARE(musteri.size(), 1);
        QCOMPARE(musteri.first().kalan, 0);
        QCOMPARE(musteri.first().alinanSiparis, 0);
        QCOMPARE(musteri.first().verilenSiparis, 0);
    }
}

void StokAramaTest::stokGetirVeListeler() {
    const std::optional<StokSatiri> s = stoklar().StokGetir(1, baglam(1001, 0));
    QVERIFY(s);
    QCOMPARE(s->barkod, QByteArray("KRV-100.200"));
    QCOMPARE(s->oem1, QByteArray("0 986 494 123"));
    QCOMPARE(s->oemNo, QByteArray("0 986 494 123"));
    QCOMPARE(s->marka, QByteArray("KORVEX"));
    QCOMPARE(QString::fromUtf8(s->anaGrup), QStringLiteral("FREN SİSTEMİ"));
    QCOMPARE(s->listeFiyat1, 100000);
    QCOMPARE(s->kdv, 20);
    QVERIFY(!s->resim);
    QVERIFY(!stoklar().StokGetir(6, baglam(1001, 0))); // inactive
    QVERIFY(!stoklar().StokGetir(999, baglam(1001, 0)));

    QCOMPARE(nolar(stoklar().Yeniler(baglam(1001, 0))), StokNolari{3});
    QCOMPARE(nolar(stoklar().Kampanyalilar(baglam(1001, 0))), (StokNolari{7, 8}));
    QCOMPARE(nolar(stoklar().Kampanyalilar(baglam(1001, 4))), StokNolari{});
}

void StokAramaTest::dizinKullanir_data() {
    QTest::addColumn<QString>("metin");
    // The indexes PostgreSQL looks the text up with in the statement of every match: a term
    // within one word in the word index of the names, others among names and codes alike.
    QTest::addColumn<QStringList>("dizinler");
    // Terms without three letters or digits in a row take PostgreSQL's indexes of the texts'
    // second form, in which every character counts.
    QTest::addColumn<bool>("kodlu");
    const QStringList metinVeKod{QStringLiteral("stok_arama_metin"),
                                 QStringLiteral("stok_arama_kod")};
    const QStringList kelime{QStringLiteral("stok_kelime_pkey")};
    QTest::newRow("code with a blank") << QStringLiteral("0986 494") << metinVeKod << false;
    QTest::newRow("sign and a blank between short words")
        << QStringLiteral("0 %1") << metinVeKod << true;
    QTest::newRow("name word") << QStringLiteral("kemer") << kelime << false;
    QTest::newRow("underscore between short words") << QStringLiteral("P_4") << kelime << false;
    QTest::newRow("percent and dash") << QStringLiteral("5W%30-A") << kelime << false;
}

// The plan of one of the search's statements, read from its first page.
QString StokAramaTest::plan(const SiraliArama::Aday &aday) {
    const QVariantList degerler = QVariantList(aday.degerler) << 0 << 1000;
    QString plan;
    if (TestVeritabani::tur() == VeritabaniAdresi::Tur::SQLite) {
        Sorgu sorgu(db(), QStringLiteral("EXPLAIN QUERY PLAN ") + aday.sql);
        sorgu.hepsiniBagla(degerler).calistir();
        while (sorgu.sonraki())
            plan += sorgu.metin(3) + u'\n';
        return plan;
    }
    // A tiny table is cheaper to walk in key order; without the plans that do not look the
    // term up (the key's index left out for a while), the trigram indexes have to serve it.
    // The word index's statements join the items by that key, so it stays for them. EXPLAIN
    // cannot be prepared: the values go into the text.
    QString sql = aday.sql;
    for (const QVariant &deger : degerler) {
        QSqlField alan(QString(), deger.metaType());
        alan.setValue(deger);
        sql.replace(sql.indexOf(u'?'), 1, db().driver()->formatValue(alan));
    }
    const Islem islem(m_test->veritabani(), db());
    Sorgu::yurut(db(), QStringLiteral("SET LOCAL enable_seqscan = off"));
    if (!aday.sql.contains(QLatin1String("STOK_KELIME")))
        Sorgu::yurut(db(), QStringLiteral("ALTER TABLE STOK DROP CONSTRAINT stok_pkey CASCADE"));
    QSqlQuery sorgu(db());
    if (!sorgu.exec(QStringLiteral("EXPLAIN ") + sql))
        return sorgu.lastError().text();
    while (sorgu.next())
        plan += sorgu.value(0).toString() + u'\n';
    return plan;
}

void StokAramaTest::dizinKullanir() {
    QFETCH(QString, metin);
    const QList<SiraliArama::Aday> adaylar = stoklar().adaylar(metin, 1000);
    QVERIFY(!adaylar.isEmpty());
    for (const SiraliArama::Aday &aday : adaylar) {
        const QString p = plan(aday);
        if (TestVeritabani::tur() == VeritabaniAdresi::Tur::SQLite) {
            QVERIFY2(p.contains(QLatin1String("SCAN f VIRTUAL TABLE INDEX")), qPrintable(p));
            QVERIFY2(!p.contains(QLatin1String("SCAN s")), qPrintable(p));
            QVERIFY2(!p.contains(QLatin1String("TEMP B-TREE")), qPrintable(p));
        } else {
            QVERIFY2(!p.contains(QLatin1String("Seq Scan on stok ")), qPrintable(p));
        }
    }
    if (TestVeritabani::tur() == VeritabaniAdresi::Tur::SQLite)
        return;
    const QString hepsi = plan(adaylar.last());
    QFETCH(QStringList, dizinler);
    QFETCH(bool, kodlu);
    for (const QString &dizin : dizinler)
        QVERIFY2(hepsi.contains(dizin), qPrintable(hepsi));
    QVERIFY2(hepsi.contains(QLatin1String("_kodlu")) == kodlu, qPrintable(hepsi));
}

void StokAramaTest::kelimeDizinindenSecer_data() {
    QTest::addColumn<QString>("metin");
    // Whether the items of the longest word are read beside those of another word of the term
    // that exactly one word of the index holds.
    QTest::addColumn<bool>("ortakli");
    QTest::addColumn<StokNolari>("beklenen");
    QTest::newRow("the other word held by one word, before")
        << QStringLiteral("DİZEL ENJEKTÖR") << true << StokNolari{201};
    QTest::newRow("the other word held by one word, after")
        << QStringLiteral("enjektör memesi") << true << StokNolari{201};
    QTest::newRow("the other word within a longer word")
        << QStringLiteral("ENJEKTÖR MEMES") << true << StokNolari{201};
    // POMPA and POMPASI hold it: item 203 has only the first, item 204 both.
    QTest::newRow("the other word held by two words")
        << QStringLiteral("dizel pompa") << false << StokNolari{204, 203};
    QTest::newRow("the other word held by none")
        << QStringLiteral("ENJEKTÖR YOKBOYLE") << false << StokNolari{};
}

// A term of several words read from the word index, as a broad one is (with a limit of one row
// the walk of its longest word's items is the cheaper way); the statements then list every match.
void StokAramaTest::kelimeDizinindenSecer() {
    if (db().driverName() == QLatin1String("QSQLITE"))
        QSKIP("SQLite has no word index");
    QFETCH(QString, metin);
    const QList<SiraliArama::Aday> adaylar = stoklar().adaylar(metin, 1);
    QVERIFY2(adaylar.last().sql.contains(QLatin1String("STOK_KELIME")),
             qPrintable(adaylar.last().sql));
    QTEST(adaylar.last().sql.contains(QLatin1String("p.ortak")), "ortakli");
    const AramaSirasi sira(AramaMetni::katla(metin));
    QTEST(SiraliArama(db(), sira, adaylar).sec(1000).stokNolari, "beklenen");
}

void StokAramaTest::degisenStokAramadaDegisir() {
    Sorgu(db(), QStringLiteral("UPDATE STOK SET ADI = ?, ARAMA_METIN = ? WHERE STOKNO = 2"))
        .bagla(QStringLiteral("HAVA FİLTRESİ"))
        .bagla(AramaMetni::adlar({QStringLiteral("HAVA FİLTRESİ")}))
        .calistir();
    QCOMPARE(nolar(stoklar().StokAra(QStringLiteral("HAVA FİLT"), baglam(0, 0)).satirlar),
             StokNolari{2});
    QCOMPARE(nolar(stoklar().StokAra(QStringLiteral("YAĞ FİLT"), baglam(0, 0)).satirlar),
             StokNolari{});

    calistir(db(), QStringLiteral("DELETE FROM STOK WHERE STOKNO = 129"));
    QCOMPARE(stoklar().StokAra(QStringLiteral("ORTAK"), baglam(0, 0)).satirlar.size(), 30);
}

// Each change alone, rolled back afterwards: the search sees it at once, also where a term
// within one word is read from PostgreSQL's word index of the names.
void StokAramaTest::degisiklikAnindaAranir_data() {
    QTest::addColumn<QString>("degisiklik");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<StokNolari>("beklenen");
    const QString yeniAd =
        QStringLiteral("UPDATE STOK SET ADI = 'ZİNCİRLİ DİŞLİ', ARAMA_METIN = 'ZINCIRLI DISLI' "
                       "WHERE STOKNO = 2");
    QTest::newRow("a new word of a name") << yeniAd << QStringLiteral("zincir") << StokNolari{2};
    QTest::newRow("the word the name lost") << yeniAd << QStringLiteral("FİLTRESİ") << StokNolari{};
    QTest::newRow("an item taken off sale")
        << QStringLiteral("UPDATE STOK SET AKTIF = 0 WHERE STOKNO = 201")
        << QStringLiteral("ENJEKTÖR") << StokNolari{205, 206, 208, 209, 210};
    QTest::newRow("an item back on sale")
        << QStringLiteral("UPDATE STOK SET AKTIF = 1 WHERE STOKNO = 6")
        << QStringLiteral("BALATASI") << StokNolari{1, 6};
    QTest::newRow("a new item") << QStringLiteral(
        "INSERT INTO STOK (STOKNO, BARKOD, ADI, LISTEFIYAT1, EKLENMETARIHI, "
        "ARAMA_METIN, ARAMA_KOD) VALUES (400, 'YNI-400', 'ZİNCİR SETİ', "
        "1000, '2024-06-15', 'ZINCIR SETI', '|YNI400|')")
                                << QStringLiteral("ZİNCİR") << StokNolari{400};
    QTest::newRow("a deleted item") << QStringLiteral("DELETE FROM STOK WHERE STOKNO = 205")
                                    << QStringLiteral("SOMUNU") << StokNolari{};
}

void StokAramaTest::degisiklikAnindaAranir() {
    QFETCH(QString, degisiklik);
    QFETCH(QString, metin);
    const Islem islem(m_test->veritabani(), db());
    calistir(db(), degisiklik);
    QTEST(nolar(stoklar().StokAra(metin, baglam(0, 0)).satirlar), "beklenen");
}

namespace {

// What a dealer sees of a priced row.
QStringList goruntu(const QList<StokSatiri> &satirlar) {
    QStringList sonuc;
    for (const StokSatiri &s : satirlar) {
        sonuc << QStringLiteral("%1 %2 %3 durum %4 resim %5 aktif %6 kalan %7 fiyat %8/%9/%10 %11")
                     .arg(s.stokNo)
                     .arg(QString::fromUtf8(s.adi), QString::fromUtf8(s.oem1))
                     .arg(s.durum)
                     .arg(s.resim)
                     .arg(s.aktif)
                     .arg(s.kalan)
                     .arg(s.fiyat)
                     .arg(s.netFiyat)
                     .arg(s.kdvDahil)
                     .arg(s.oranlar.yazi());
    }
    return sonuc;
}

// What a representative sees of items 1, 7 and 8: priced by number, and found by searches,
// which give the rows' versions with their matches.
QStringList gorunen(const StokArama &arama, const FiyatBaglami &baglam) {
    QStringList sonuc = goruntu(arama.Fiyatli({1, 7, 8}, baglam));
    for (const QString &metin : {QStringLiteral("FREN"), QStringLiteral("DEBRİYAJ")})
        sonuc << goruntu(arama.StokAra(metin, baglam).satirlar);
    return sonuc;
}

} // namespace

// Each change committed alone, then undone: rows the cache keeps are priced as the database
// holds them, whether the item's row changed or its picture, campaign or rates did.
void StokAramaTest::onbellekDegisikligiGorur_data() {
    QTest::addColumn<QString>("degisiklik");
    QTest::addColumn<QString>("geriAlma");
    QTest::newRow("list price")
        << QStringLiteral("UPDATE STOK SET LISTEFIYAT1 = 123400 WHERE STOKNO = 1")
        << QStringLiteral("UPDATE STOK SET LISTEFIYAT1 = 100000 WHERE STOKNO = 1");
    QTest::newRow("name and OEM number")
        << QStringLiteral("UPDATE STOK SET ADI = 'FREN DİSKİ', OEM1 = '1K0 615 301' "
                          "WHERE STOKNO = 8")
        << QStringLiteral("UPDATE STOK SET ADI = 'FREN DİSKİ ÖN', OEM1 = '' WHERE STOKNO = 8");
    QTest::newRow("stock") << QStringLiteral("UPDATE STOK SET KALAN = 99 WHERE STOKNO = 1")
                           << QStringLiteral("UPDATE STOK SET KALAN = 42 WHERE STOKNO = 1");
    QTest::newRow("taken off sale") << QStringLiteral("UPDATE STOK SET AKTIF = 0 WHERE STOKNO = 7")
                                    << QStringLiteral("UPDATE STOK SET AKTIF = 1 WHERE STOKNO = 7");
    const bool sqlite = db().driverName() == QLatin1String("QSQLITE");
    QTest::newRow("a picture") << QStringLiteral("INSERT INTO STOK_RESIM (STOKNO, RESIM, "
                                                 "GUNCELLEME) VALUES (1, CAST('x' AS %1), "
                                                 "'2024-06-15 10:00:00')")
                                      .arg(sqlite ? QStringLiteral("BLOB")
                                                  : QStringLiteral("BYTEA"))
                               << QStringLiteral("DELETE FROM STOK_RESIM WHERE STOKNO = 1");
    QTest::newRow("a campaign ended")
        << QStringLiteral("UPDATE KAMPANYA SET BITIS = '2024-06-14' WHERE KAMPANYANO = 2")
        << QStringLiteral("UPDATE KAMPANYA SET BITIS = '2024-06-15' WHERE KAMPANYANO = 2");
    QTest::newRow("an item put on a campaign")
        << QStringLiteral("INSERT INTO KAMPANYA_STOK (KAMPANYANO, STOKNO, KAMPFIYAT) "
                          "VALUES (1, 1, 90000)")
        << QStringLiteral("DELETE FROM KAMPANYA_STOK WHERE KAMPANYANO = 1 AND STOKNO = 1");
    QTest::newRow("the customer's rates")
        << QStringLiteral("UPDATE CARI_ISKONTO SET IND1 = 2500 WHERE MARKA = 'KORVEX'")
        << QStringLiteral("UPDATE CARI_ISKONTO SET IND1 = 2000 WHERE MARKA = 'KORVEX'");
}

void StokAramaTest::onbellekDegisikligiGorur() {
    QFETCH(QString, degisiklik);
    QFETCH(QString, geriAlma);
    const FiyatBaglami temsilci = baglam(1001, 2);
    StokOnbellegi onbellek;
    const StokArama onbellekli(db(), &onbellek);
    const QStringList once = gorunen(onbellekli, temsilci);
    QCOMPARE(gorunen(onbellekli, temsilci), once);

    calistir(db(), degisiklik);
    auto geriAl = qScopeGuard([&] { calistir(db(), geriAlma); });
    const QStringList sonra = gorunen(stoklar(), temsilci);
    QVERIFY(sonra != once);
    QCOMPARE(gorunen(onbellekli, temsilci), sonra);
    QCOMPARE(gorunen(onbellekli, temsilci), sonra);
    geriAl.dismiss();
    calistir(db(), geriAlma);
    QCOMPARE(gorunen(onbellekli, temsilci), once);
}

// The campaigns kept are those of one day: campaign 2 is valid only on the 15th.
void StokAramaTest::onbellekGunuGorur() {
    StokOnbellegi onbellek;
    const StokArama onbellekli(db(), &onbellek);
    const QDate yarin = bugun.addDays(1);
    QVERIFY(gorunen(stoklar(), {1001, 2, bugun}) != gorunen(stoklar(), {1001, 2, yarin}));
    for (QDate gun : {bugun, yarin, bugun}) {
        const FiyatBaglami temsilci{1001, 2, gun};
        QCOMPARE(gorunen(onbellekli, temsilci), gorunen(stoklar(), temsilci));
    }
}

// Inside a transaction that has changed pictures or campaigns, a second change keeps the
// version row's xmin: what the transaction reads is not kept for anyone.
void StokAramaTest::onbellekIslemIcindeTutmaz() {
    StokOnbellegi onbellek;
    const StokArama onbellekli(db(), &onbellek);
    const FiyatBaglami temsilci = baglam(1001, 2);
    gorunen(onbellekli, temsilci);
    const Islem islem(m_test->veritabani(), db());
    for (const QString &degisiklik :
         {QStringLiteral("UPDATE KAMPANYA SET BITIS = '2024-06-14' WHERE KAMPANYANO = 2"),
          QStringLiteral("INSERT INTO KAMPANYA_STOK (KAMPANYANO, STOKNO, KAMPFIYAT) "
                         "VALUES (1, 1, 90000)")}) {
        calistir(db(), degisiklik);
        QCOMPARE(gorunen(onbellekli, temsilci), gorunen(stoklar(), temsilci));
    }
}

// Without the row that versions the pictures and campaigns they are read on every call.
void StokAramaTest::onbellekSurumSatiriOlmadan() {
    if (db().driverName() == QLatin1String("QSQLITE"))
        QSKIP("SQLite keeps no cache");
    StokOnbellegi onbellek;
    const StokArama onbellekli(db(), &onbellek);
    const FiyatBaglami temsilci = baglam(1001, 2);
    const QStringList once = gorunen(onbellekli, temsilci);
    calistir(db(), QStringLiteral("DELETE FROM KATALOG_SURUMU"));
    const auto satirGeri = qScopeGuard(
        [&] { calistir(db(), QStringLiteral("INSERT INTO KATALOG_SURUMU (SAYAC) VALUES (0)")); });
    calistir(db(), QStringLiteral("UPDATE KAMPANYA SET BITIS = '2024-06-14' WHERE KAMPANYANO = 2"));
    const auto kampanyaGeri = qScopeGuard([&] {
        calistir(db(),
                 QStringLiteral("UPDATE KAMPANYA SET BITIS = '2024-06-15' WHERE KAMPANYANO = 2"));
    });
    const QStringList sonra = gorunen(stoklar(), temsilci);
    QVERIFY(sonra != once);
    QCOMPARE(gorunen(onbellekli, temsilci), sonra);
}

// Rows used again outlive those that were not; the cache never holds more than its room, and
// a row is found only at its version in the same run of the database server.
void StokAramaTest::onbellekSinirli() {
    StokOnbellegi onbellek(4);
    const auto surum = [](qint64 no) { return StokOnbellegi::Surum{100 + no, 7}; };
    const auto koy = [&](qint64 no) {
        StokSatiri s;
        s.stokNo = no;
        s.adi = QByteArray::number(no);
        onbellek.koy(s, surum(no));
    };
    const auto var = [&](qint64 no) { return onbellek.bul(no, surum(no)).has_value(); };
    koy(1);
    koy(2);
    koy(3);
    QVERIFY(var(1));
    koy(4);
    koy(5);
    QVERIFY(!var(2));
    QVERIFY(var(1));
    QVERIFY(var(4));
    QCOMPARE(onbellek.bul(4, surum(4))->adi, QByteArray("4"));
    QVERIFY(!onbellek.bul(4, {999, 7}));     // another version of the row
    QVERIFY(!onbellek.bul(4, {100 + 4, 8})); // the same xmin from a database started anew
    int kalan = 0;
    for (qint64 no = 1; no <= 5; ++no)
        kalan += var(no);
    QVERIFY(kalan <= 4);
}

QTEST_GUILESS_MAIN(StokAramaTest)
#include "tst_stokarama.moc"
