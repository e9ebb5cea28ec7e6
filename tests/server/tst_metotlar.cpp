/*
 * Runs the server's method handlers through the dispatcher against a demo database that
 * MetotOrtami sets up. Eight extra coded stock items and one imported substitute pair are added
 * before the tests. WireClient logs in as a demo user and calls methods with {"_parameters":[...]}
 * bodies, usually ending with its session record. The tests then check the returned tables: the
 * quick code lookup, the equivalents, the suggestions against the search, and the all-or-nothing
 * bulk basket insert.
 */
#include "AramaMetni.h"
#include "CagriTablosu.h"
#include "MetotOrtami.h"
#include "Sorgu.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Items whose codes the quick order and the equivalents are found by: part codes and OEM
// numbers written in different forms, items no longer for sale, items on the way (DURUM 3).
struct KodluStok {
    qint64 no;
    const char *barkod;
    std::array<const char *, 5> oemler; // OEMNO, OEM1 .. OEM4
    // 0 marks an item not for sale. The expected AKTIF column in kodlarEslesir echoes this value.
    int aktif;
    int durum;
};
// The codes differ only in case, blanks, dots and dashes. For example, 900001's OEM1, 900002's
// OEM2 and 900007's OEM2 all reduce to the same digits, and 900002's OEM3 and the OEM4 of 900003
// and 900008 all reduce to ZX77.
const QList<KodluStok> kodluStoklar{
    {900001, "QO-100.200", {"", "0 986 494 123", "", "", ""}, 1, 3},
    {900002, "QO-200", {"", "", "0986-494.123", "zx 77", ""}, 1, 1},
    {900003, "QO-300", {"", "", "", "", "ZX-77"}, 0, 1},
    {900004, "QO-400", {"çğ 55", "", "", "", ""}, 1, 1},
    {900005, "QO-500", {"", "QO 200", "", "", ""}, 1, 1},
    {900006, "QO-600", {"CG55", "", "", "", ""}, 1, 1},
    {900007, "QO-700", {"", "", "0986494123", "", ""}, 0, 1},
    {900008, "QO-800", {"", "", "", "", "ZX.77"}, 1, 1},
};

void kodluStoklariEkle(const QSqlDatabase &db) {
    for (const KodluStok &k : kodluStoklar) {
        // Index 0 is the part code and 1 to 5 are OEMNO to OEM4, which is the order the binding
        // loop below relies on.
        QStringList kodlar{QString::fromUtf8(k.barkod)};
        for (const char *oem : k.oemler)
            kodlar << QString::fromUtf8(oem);
        Sorgu s(db, QStringLiteral("INSERT INTO STOK (STOKNO, BARKOD, ADI, OEMNO, OEM1, OEM2, "
                                   "OEM3, OEM4, LISTEFIYAT1, AKTIF, DURUM, EKLENMETARIHI, "
                                   "ARAMA_METIN, ARAMA_KOD) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const QString adi = QStringLiteral("HIZLI PARÇA %1").arg(k.no);
        s.bagla(k.no).bagla(kodlar.at(0)).bagla(adi);
        for (int i = 1; i <= 5; ++i)
            s.bagla(kodlar.at(i));
        // The price is 10000 plus the last two digits times 1000, so 900001 costs 11000 and 900004
        // costs 14000. These figures appear in the basket checks of topluEkleHepsiYaDaHicbiri.
        s.bagla(qint64(10000 + k.no % 100 * 1000))
            .bagla(k.aktif)
            .bagla(k.durum)
            .bagla(QDate::currentDate())
            .bagla(AramaMetni::adlar({adi}))
            .bagla(AramaMetni::kodlar(kodlar))
            .calistir();
    }
    // Named as substitutes by an import, without a shared OEM number.
    Sorgu(db, QStringLiteral("INSERT INTO MUADIL (STOKNO, MUADILNO) VALUES (900004, 900005)"))
        .calistir();
}

// Builds a two-parameter body: the first value, already JSON-encoded by the caller, followed by
// the session record.
QByteArray kayitli(const QByteArray &ilk, const QJsonObject &kayit) {
    return "{\"_parameters\":[" + ilk + ',' + QJsonDocument(kayit).toJson(QJsonDocument::Compact)
           + "]}";
}

} // namespace

// The method handlers on a demo database, called through the dispatcher: the same tables of
// calls that tst_e2e_cagri sends to the server binary.
class TestMetotlar : public QObject {
    Q_OBJECT

    MetotOrtami m_ortam;

private Q_SLOTS:
    void initTestCase() {
        if (!m_ortam.kur())
            return;
        kodluStoklariEkle(m_ortam.db());
    }

    // cagri and yetki share one runner and differ only in the data table that feeds it.
    void cagri_data() { CagriTablosu::cagrilar(); }
    void cagri() { CagriTablosu::calistir(m_ortam, m_ortam.ornekler(), m_ortam.db()); }

    void yetki_data() { CagriTablosu::yetkiler(); }
    void yetki() { CagriTablosu::calistir(m_ortam, m_ortam.ornekler(), m_ortam.db()); }

    // The suggestions are the search's first rows, priced alike, for whoever asks.
    void oneriAramaninIlkSatirlari_data() {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("metin");
        QTest::newRow("bayi, ortak kelime") << QStringLiteral("BAYI") << QStringLiteral("fren");
        QTest::newRow("temsilci, az sonuç") << QStringLiteral("YETKILI") << QStringLiteral("disk");
        QTest::newRow("kampanyasız bayi")
            << QStringLiteral("KAMPANYASIZ") << QStringLiteral("filtre");
    }
    void oneriAramaninIlkSatirlari() {
        QFETCH(QString, kullanici);
        QFETCH(QString, metin);
        WireClient c(m_ortam);
        QVERIFY(c.login(kullanici));
        // Both methods receive the identical body, so any difference between them comes from the
        // handlers alone.
        const QByteArray govde = "{\"_parameters\":[" + jsonString(metin) + ','
                                 + QJsonDocument(c.record).toJson(QJsonDocument::Compact) + "]}";
        const WireAnswer arama = c.call(QStringLiteral("StokAraGetir"), govde);
        const WireAnswer oneri = c.call(QStringLiteral("StokOneriGetir"), govde);
        QCOMPARE(arama.status, 200);
        QCOMPARE(oneri.status, 200);
        const DataTable hepsi = arama.table(0);
        const DataTable ilkler = oneri.table(0);
        QCOMPARE(ilkler.columnCount(), hepsi.columnCount());
        // The suggestions are capped at 20 rows. With fewer search hits, both tables have the same
        // length.
        QCOMPARE(ilkler.rowCount(), std::min(hepsi.rowCount(), 20));
        QVERIFY(ilkler.rowCount() > 0);
        for (int r = 0; r < ilkler.rowCount(); ++r) {
            for (int k = 0; k < hepsi.columnCount(); ++k) {
                // KESIK is the one column allowed to differ between a suggestion row and its
                // search row.
                if (hepsi.column(k).name != QLatin1String("KESIK"))
                    QCOMPARE(ilkler.value(r, k), hepsi.value(r, k));
            }
        }
    }

    // A code names the items whose part code or an OEM number it is, case, blanks, dots and
    // dashes aside; an item for sale by its part code stands alone.
    void kodlarEslesir_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("beklenen"); // stock number:AKTIF
        // Only 900001 is returned, even though no OEM is shown: an active item matched by its part
        // code is returned on its own.
        QTest::newRow("parça kodu, başka yazılış") << "qo 100-200" << QStringList{u"900001:1"_s};
        QTest::newRow("OEM1, OEM2 ve satışta olmayanın OEM2'si")
            << "0986494123" << QStringList{u"900001:1"_s, u"900002:1"_s, u"900007:0"_s};
        QTest::newRow("OEM3 ve satışta olmayanın OEM4")
            << "Zx.77" << QStringList{u"900002:1"_s, u"900003:0"_s, u"900008:1"_s};
        QTest::newRow("OEMNO, Türkçe harfler")
            << "CG-55" << QStringList{u"900004:1"_s, u"900006:1"_s};
        // QO.200 is 900002's part code and also 900005's OEM1. The part code wins, so 900005 is
        // absent.
        QTest::newRow("parça kodu başkasının OEM'inden önce")
            << "QO.200" << QStringList{u"900002:1"_s};
        QTest::newRow("satışta olmayan parça kodu") << "QO-300" << QStringList{u"900003:0"_s};
        // A fragment of a code matches nothing, because whole normalised codes are compared.
        QTest::newRow("kodun bir parçası") << "986494" << QStringList{};
        QTest::newRow("bilinmeyen") << "YOK-999" << QStringList{};
    }
    void kodlarEslesir() {
        QFETCH(QString, kod);
        QFETCH(QStringList, beklenen);
        WireClient c(m_ortam);
        QVERIFY(c.login(QStringLiteral("BAYI")));
        // The code between two others, so that SIRA must pick its rows out.
        const QJsonArray kodlar{QStringLiteral("YOK-1"), kod, QStringLiteral("YOK-2")};
        // The code list travels as a JSON string that itself contains a JSON array.
        const WireAnswer cevap = c.call(
            QStringLiteral("StokKodlariBul"),
            kayitli(
                jsonString(QString::fromUtf8(QJsonDocument(kodlar).toJson(QJsonDocument::Compact))),
                c.record));
        QCOMPARE(cevap.status, 200);
        const DataTable t = cevap.table(0);
        QStringList bulunan;
        for (int r = 0; r < t.rowCount(); ++r) {
            // The real code sits at position 1 of the list, between two unknown codes, so every
            // row must carry SIRA 1.
            QCOMPARE(t.integer(r, t.columnIndex(u"SIRA")), 1);
            bulunan << QStringLiteral("%1:%2")
                           .arg(t.integer(r, t.columnIndex(u"STOK_STOKNO")))
                           .arg(t.integer(r, t.columnIndex(u"AKTIF")));
        }
        QCOMPARE(bulunan, beklenen);
        // The search's columns come first, priced as the search prices them.
        const WireAnswer arama =
            c.call(QStringLiteral("StokAraGetir"),
                   kayitli(jsonString(QStringLiteral("QO-100.200")), c.record));
        const DataTable a = arama.table(0);
        // Only the first a.columnCount() columns of the lookup are checked by name. The lookup may
        // carry more.
        for (int k = 0; k < a.columnCount(); ++k)
            QCOMPARE(t.column(k).name, a.column(k).name);
    }

    // Equivalents share an OEM number, in any OEM field with any other, or an import names
    // them; items not for sale are left out, and those in stock come first.
    void muadiller_data() {
        QTest::addColumn<int>("stokno");
        QTest::addColumn<QList<qint64>>("beklenen");
        QTest::newRow("OEM1 ile OEM2, satışta olmayan yok") << 900001 << QList<qint64>{900002};
        // 900002 reaches 900001 through OEM2 and OEM1, and 900008 through OEM3 and OEM4. The
        // inactive 900007 and 900003 drop out, and 900001 (DURUM 3) is placed after 900008.
        QTest::newRow("OEM2 ile OEM1, OEM3 ile OEM4; stokta olan önce")
            << 900002 << QList<qint64>{900008, 900001};
        QTest::newRow("OEMNO, Türkçe harfler; içe aktarılan muadil")
            << 900004 << QList<qint64>{900005, 900006};
        // 900005 reaches 900004 only through the MUADIL row, read in the reverse direction.
        QTest::newRow("OEM'i başkasının parça kodu; içe aktarılanın öbür yanı")
            << 900005 << QList<qint64>{900004};
        QTest::newRow("satışta olmayanın muadilleri") << 900003 << QList<qint64>{900002, 900008};
    }
    void muadiller() {
        QFETCH(int, stokno);
        QFETCH(QList<qint64>, beklenen);
        WireClient c(m_ortam);
        QVERIFY(c.login(QStringLiteral("BAYI")));
        const WireAnswer cevap =
            c.call(QStringLiteral("MuadilVer"), kayitli(QByteArray::number(stokno), c.record));
        QCOMPARE(cevap.status, 200);
        const DataTable t = cevap.table(0);
        QList<qint64> bulunan;
        for (int r = 0; r < t.rowCount(); ++r)
            bulunan << t.integer(r, t.columnIndex(u"STOK_STOKNO"));
        QCOMPARE(bulunan, beklenen);
        // The priced columns must be present even though their values are not compared.
        QVERIFY(t.columnIndex(u"NETFIYAT") >= 0 && t.columnIndex(u"IND1") >= 0);
    }

    // The lines go in all together or not at all, at the prices the search shows, an item
    // already in the basket on its own line.
    void topluEkleHepsiYaDaHicbiri() {
        WireClient c(m_ortam);
        QVERIFY(c.login(QStringLiteral("BAYI")));
        const int cari = m_ortam.ornekler().cari;
        // The basket is emptied first so that every expected list below starts from nothing.
        Sorgu(m_ortam.db(), QStringLiteral("DELETE FROM SEPET WHERE CARINO = ?"))
            .bagla(cari)
            .calistir();
        // Body order is session record, customer number, then the lines as a JSON text.
        const auto ekle = [&](const char *satirlar) {
            return c.call(QStringLiteral("SepetTopluEkle"),
                          "{\"_parameters\":["
                              + QJsonDocument(c.record).toJson(QJsonDocument::Compact) + ','
                              + QByteArray::number(cari) + ','
                              + jsonString(QString::fromLatin1(satirlar)) + "]}");
        };
        // Reads the basket as stock×quantity@unit price, in SIRANO order, for comparison as plain
        // strings.
        const auto sepet = [&] {
            QStringList satirlar;
            Sorgu s(m_ortam.db(), QStringLiteral("SELECT STOKNO, MIKTAR, BIRIMFIYAT FROM SEPET "
                                                 "WHERE CARINO = ? ORDER BY SIRANO"));
            s.bagla(cari).calistir();
            while (s.sonraki())
                satirlar << QStringLiteral("%1×%2@%3")
                                .arg(s.tamsayi(0))
                                .arg(s.tamsayi(1))
                                .arg(s.tamsayi(2));
            return satirlar;
        };
        // 900001 appears twice and its quantities merge to 5 on one line, so the result counts two
        // lines.
        WireAnswer cevap = ekle(R"([{"stokno":900001,"miktar":2},{"stokno":900002,"miktar":1},)"
                                R"({"stokno":900001,"miktar":3}])");
        QCOMPARE(cevap.status, 200);
        QCOMPARE(cevap.resultAt(0).toInt(), 2);
        const QStringList ilk{QStringLiteral("900001×5@11000"), QStringLiteral("900002×1@12000")};
        QCOMPARE(sepet(), ilk);

        // 900004 is valid, but 900003 is not for sale, so the whole call fails with 400 and the
        // basket stays as before.
        cevap = ekle(R"([{"stokno":900004,"miktar":1},{"stokno":900003,"miktar":1}])");
        QCOMPARE(cevap.status, 400);
        QCOMPARE(cevap.error(), QString::fromUtf8("QO-300 kodlu ürün şu anda satışta değil."));
        QCOMPARE(sepet(), ilk);

        // The 4 added to 900002 joins its existing line, giving 5, while 900004 gets a new line at
        // 14000. The result again counts two lines.
        cevap = ekle(R"([{"stokno":900002,"miktar":4},{"stokno":900004,"miktar":1}])");
        QCOMPARE(cevap.resultAt(0).toInt(), 2);
        QCOMPARE(sepet(),
                 QStringList({QStringLiteral("900001×5@11000"), QStringLiteral("900002×5@12000"),
                              QStringLiteral("900004×1@14000")}));
    }
};

QTEST_MAIN(TestMetotlar)
#include "tst_metotlar.moc"
