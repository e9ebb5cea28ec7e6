// The quick order's lines as a dealer gives them, pasted or in a file, and the preview that
// a lookup's answer makes of them: which reading of a line names an item, several items to
// choose from, items not for sale, and the lines that go into the basket.
#include <HizliSiparisOkuyucu.h>
#include <HizliSiparisOnizleme.h>
#include <OkunanTablo.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <xlsxwriter.h>

using Durum = HizliSiparisOnizleme::Durum;
// Registered so Durum can be a QTest data column and be compared inside QList<Durum>.
Q_DECLARE_METATYPE(Durum)

namespace {

// "kod|miktar|butunKod" per line read, miktar -1 when invalid.
QStringList ozet(const QList<HizliSiparisGirdisi> &girdiler) {
    // Each entry starts with the line number g.no, so "5:B-2|1|" means line five, code B-2,
    // quantity 1 and no whole-line reading.
    QStringList sonuc;
    for (const HizliSiparisGirdisi &g : girdiler)
        sonuc << QStringLiteral("%1:%2|%3|%4")
                     .arg(g.no)
                     .arg(g.kod)
                     .arg(g.miktar ? *g.miktar : -1)
                     .arg(g.butunKod);
    return sonuc;
}

DataColumn sutun(const char *ad, DbxType tur) {
    DataColumn c;
    c.name = QLatin1String(ad);
    c.type = tur;
    return c;
}

// One answer row: sira is the position of the code asked for among KodlarJson(), and aktif false
// marks an item not for sale.
struct Bulunan {
    int sira;
    int stokno;
    bool aktif;
};

// An answer of StokKodlariBul with the columns the preview reads.
DataTable cevap(const QList<Bulunan> &bulunanlar) {
    DataTable t({sutun("STOK_STOKNO", DbxType::Int32), sutun("BARKOD", DbxType::WideString),
                 sutun("ADI", DbxType::WideString), sutun("MARKA", DbxType::WideString),
                 sutun("NETFIYAT", DbxType::Double), sutun("DURUM", DbxType::Int32),
                 sutun("SIRA", DbxType::Int32), sutun("AKTIF", DbxType::Int32)});
    // Barcode and name are derived from stokno, so a test can tell which item a row came from:
    // stokno 11 gives barcode P-11.
    for (const Bulunan &b : bulunanlar) {
        const int r = t.rowCount();
        t.appendRow();
        t.setInteger(r, 0, b.stokno);
        t.setText(r, 1, QStringLiteral("P-%1").arg(b.stokno));
        t.setText(r, 2, QStringLiteral("PARÇA %1").arg(b.stokno));
        t.setText(r, 3, QStringLiteral("MARKA"));
        t.setReal(r, 4, 10.5);
        t.setInteger(r, 5, 1);
        t.setInteger(r, 6, b.sira);
        t.setInteger(r, 7, b.aktif ? 1 : 0);
    }
    return t;
}

QList<QPair<qint64, int>> eklenecekler(const HizliSiparisOnizleme &o) {
    QList<QPair<qint64, int>> sonuc;
    for (const QJsonValue &v : QJsonDocument::fromJson(o.SatirlarJson().toUtf8()).array())
        sonuc << qMakePair(qint64(v[QLatin1String("stokno")].toDouble()),
                           v[QLatin1String("miktar")].toInt());
    return sonuc;
}

} // namespace

Q_DECLARE_METATYPE(Bulunan)

class HizliSiparisOkuyucuTest : public QObject {
    Q_OBJECT

    QTemporaryDir klasor;

private Q_SLOTS:
    void yapistirilanSatir_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        // A tab, semicolon or comma separates code from quantity, spaces around them are ignored,
        // and such lines never get a whole-line reading.
        QTest::newRow("sekme") << "BK-2210\t4"
                               << "1:BK-2210|4|";
        QTest::newRow("noktalı virgül") << "BK-2210;4"
                                        << "1:BK-2210|4|";
        QTest::newRow("virgül") << "BK-2210,4"
                                << "1:BK-2210|4|";
        QTest::newRow("virgül ve boşluk") << "BK-2210, 4"
                                          << "1:BK-2210|4|";
        // When a line is split only on spaces and its last part is plain digits, the whole line is
        // also kept as butunKod.
        QTest::newRow("boşluk") << "BK2210   12"
                                << "1:BK2210|12|BK2210   12";
        QTest::newRow("miktarsız") << "  BK-2210  "
                                   << "1:BK-2210|1|";
        // The trailing 123 of an OEM number is taken as the quantity, which is why the whole line
        // is kept for the preview to try as well.
        QTest::newRow("boşluklu OEM, miktarsız") << "0 986 494 123"
                                                 << "1:0 986 494|123|0 986 494 123";
        QTest::newRow("boşluklu OEM ve sekme") << "0 986 494 123\t2"
                                               << "1:0 986 494 123|2|";
        QTest::newRow("noktalı OEM ve boşluk") << "1K0.615.301-AA 3"
                                               << "1:1K0.615.301-AA|3|1K0.615.301-AA 3";
        // A last part that is not a number leaves the whole line as the code, with quantity 1.
        QTest::newRow("harfle biten boşluklu kod") << "1K0 615 301 AA"
                                                   << "1:1K0 615 301 AA|1|";
        // Quantities must be whole, from 1 to 10000: "2,00" and "5,0" count as 2 and 5, while 2,5,
        // "2.0", 0, negatives, 10001 and words all give -1.
        QTest::newRow("tam ondalık virgül") << "BK-2210;2,00"
                                            << "1:BK-2210|2|";
        QTest::newRow("boşluk ve tam ondalık") << "BK-2210 5,0"
                                               << "1:BK-2210|5|";
        QTest::newRow("kesirli miktar") << "BK-2210;2,5"
                                        << "1:BK-2210|-1|";
        QTest::newRow("boşluk ve kesirli miktar") << "BK-2210 2,5"
                                                  << "1:BK-2210|-1|";
        QTest::newRow("ondalık nokta") << "BK-2210;2.0"
                                       << "1:BK-2210|-1|";
        QTest::newRow("sıfır") << "BK-2210;0"
                               << "1:BK-2210|-1|";
        QTest::newRow("eksi") << "BK-2210;-3"
                              << "1:BK-2210|-1|";
        QTest::newRow("en çok") << "BK-2210;10000"
                                << "1:BK-2210|10000|";
        QTest::newRow("en çoğun üstü") << "BK-2210;10001"
                                       << "1:BK-2210|-1|";
        QTest::newRow("yazılı miktar") << "BK-2210;iki"
                                       << "1:BK-2210|-1|";
        // Columns after the quantity are ignored.
        QTest::newRow("sonraki sütunlar") << "BK-2210\t3\tacil"
                                          << "1:BK-2210|3|";
        QTest::newRow("Türkçe harfli kod") << "ŞAFT-ĞÜ;1"
                                           << "1:ŞAFT-ĞÜ|1|";
    }
    void yapistirilanSatir() {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        QCOMPARE(ozet(HizliSiparisOkuyucu::metinden(metin)), QStringList{beklenen});
    }

    // Empty lines and lines without a code are left out; the others keep their line numbers,
    // whatever the line ends.
    void bosSatirlarAtlanir() {
        const QString metin = QStringLiteral("A-1;2\r\n\r\n   \n;5\rB-2\t\n\tC\nD-3 4\n");
        QCOMPARE(ozet(HizliSiparisOkuyucu::metinden(metin)),
                 QStringList({QStringLiteral("1:A-1|2|"), QStringLiteral("5:B-2|1|"),
                              QStringLiteral("7:D-3|4|D-3 4")}));
    }

    void dosya_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QStringList>("beklenen");
        // Unlike pasted text, a file's first cell is the code as it stands: "0 986 494 123" is not
        // split on spaces and reads quantity 1 with no butunKod.
        const QStringList basliksiz{QStringLiteral("1:ŞİŞ-ÇĞÜ 1|3|"),
                                    QStringLiteral("2:0 986 494 123|1|"),
                                    QStringLiteral("3:ığ.40|-1|")};
        // A header row moves every line number up by one; bumping the first character works
        // because every number here is a single digit.
        QStringList baslikli = basliksiz;
        for (QString &s : baslikli)
            s[0] = QChar(s.at(0).unicode() + 1);
        // Windows-1254: Ş DE, İ DD, Ç C7, Ğ D0, Ü DC, ı FD, ğ F0.
        const QByteArray satirlar =
            "\xDE\xDD\xDE-\xC7\xD0\xDC 1;3\r\n0 986 494 123\r\n\xFD\xF0.40;2,5\r\n";
        QTest::newRow("Windows-1254 CSV, başlıksız") << "liste.csv" << satirlar << basliksiz;
        QTest::newRow("Windows-1254 CSV, başlıklı") << "liste.csv"
                                                    << QByteArray("Par\xE7"
                                                                  "a Kodu;Miktar\r\n")
                                                           + satirlar
                                                    << baslikli;
        // UTF-8 with a BOM, commas and quoted fields: the quoted "2,5" stays one field, and the
        // Kod,Adet header is skipped like the Windows-1254 one.
        QTest::newRow("UTF-8 CSV, BOM ve virgülle")
            << "liste.csv"
            << QByteArray("\xEF\xBB\xBFKod,Adet\nŞİŞ-ÇĞÜ 1,3\n0 986 494 123,\n\"ığ.40\",\"2,5\"\n")
            << baslikli;
        QTest::newRow("tek sütun, başlık kelimesi")
            << "liste.csv" << QByteArray("STOK KODU\nA-1\nB-2\n")
            << QStringList({QStringLiteral("2:A-1|1|"), QStringLiteral("3:B-2|1|")});
        // The content column stays empty for xlsx rows: dosya writes the workbook itself, adding a
        // header row when the name starts with baslikli.
        QTest::newRow("Türkçe xlsx, başlıksız") << "liste.xlsx" << QByteArray() << basliksiz;
        QTest::newRow("Türkçe xlsx, başlıklı") << "baslikli.xlsx" << QByteArray() << baslikli;
    }
    void dosya() {
        QFETCH(QString, ad);
        QFETCH(QByteArray, icerik);
        QFETCH(QStringList, beklenen);
        const QString yol = klasor.filePath(ad);
        if (ad.endsWith(QLatin1String(".xlsx")))
            xlsxYaz(yol, ad.startsWith(QLatin1String("baslikli")));
        else
            yaz(yol, icerik);
        QCOMPARE(ozet(HizliSiparisOkuyucu::dosyadan(yol)), beklenen);
    }

    void bozukDosyaReddedilir() {
        const QString yol = klasor.filePath(QStringLiteral("bozuk.xlsx"));
        // A .xlsx file that begins like a zip but is not a workbook must throw TabloHatasi.
        yaz(yol, "PK not a workbook");
        QVERIFY_THROWS_EXCEPTION(TabloHatasi, HizliSiparisOkuyucu::dosyadan(yol));
    }

    // Each code is asked for once; a line takes its whole-line reading only when its own code
    // names nothing and the whole line does.
    void onizleme_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QList<Bulunan>>("bulunanlar"); // by position among KodlarJson()
        QTest::addColumn<QList<Durum>>("durumlar");
        QTest::addColumn<QString>("gonderilen"); // "stokno×miktar ..."
        using D = Durum;
        // A, B and C are asked as positions 0, 1 and 2; nothing is found for B, and C's quantity
        // 2,5 makes its line invalid, so only 10×2 is sent.
        QTest::newRow("bulundu, bulunamadı, geçersiz miktar")
            << "A;2\nB;1\nC;2,5" << QList<Bulunan>{{0, 10, true}, {2, 30, true}}
            << QList<D>{D::Bulundu, D::Bulunamadi, D::GecersizMiktar} << "10×2";
        // A's only item is not for sale; B has one active and one inactive item, the inactive one
        // is ignored, and B is found as item 20.
        QTest::newRow("satışta olmayan")
            << "A;2\nB" << QList<Bulunan>{{0, 10, false}, {1, 20, true}, {1, 21, false}}
            << QList<D>{D::SatistaDegil, D::Bulundu} << "20×1";
        // "A 3" is asked as A and as "A 3"; two active items for A leave the choice to the dealer,
        // so nothing is sent yet.
        QTest::newRow("birden çok, satışta olmayan sayılmaz")
            << "A 3" << QList<Bulunan>{{0, 10, true}, {0, 11, true}, {0, 12, false}}
            << QList<D>{D::Secilecek} << "";
        // Nothing comes back for the split code "0 986 494" at position 0, but the whole line at
        // position 1 names item 40, which is taken with quantity 1.
        QTest::newRow("bütün satır okuması")
            << "0 986 494 123" << QList<Bulunan>{{1, 40, true}} << QList<D>{D::Bulundu} << "40×1";
        // Both readings name an item, and the split one wins, so item 50 is sent with quantity 12.
        QTest::newRow("kendi kodu önce")
            << "0 986 12" << QList<Bulunan>{{0, 50, true}, {1, 40, true}} << QList<D>{D::Bulundu}
            << "50×12";
        // Code A is asked once, yet both lines take its item, each with its own quantity.
        QTest::newRow("aynı kod iki satırda") << "A;1\nA;4" << QList<Bulunan>{{0, 10, true}}
                                              << QList<D>{D::Bulundu, D::Bulundu} << "10×1 10×4";
    }
    void onizleme() {
        QFETCH(QString, metin);
        QFETCH(QList<Bulunan>, bulunanlar);
        QFETCH(QList<Durum>, durumlar);
        QFETCH(QString, gonderilen);
        HizliSiparisOnizleme o;
        o.Oku(HizliSiparisOkuyucu::metinden(metin));
        o.Eslestir(cevap(bulunanlar));
        QList<Durum> gercek;
        for (int i = 0; i < o.SatirSayisi(); ++i)
            gercek << o.Durumu(i);
        QCOMPARE(gercek, durumlar);
        QStringList satirlar;
        for (const auto &[stokno, miktar] : eklenecekler(o))
            satirlar << QStringLiteral("%1×%2").arg(stokno).arg(miktar);
        QCOMPARE(satirlar.join(u' '), gonderilen);
        // The preview table has one row per line read, whatever that line's state.
        QCOMPARE(o.Tablo().rowCount(), o.SatirSayisi());
    }

    void kodlarBirKezSorulur() {
        HizliSiparisOnizleme o;
        // Repeats are asked once, X 5 adds both X and the whole line, and the line whose code is
        // 61 characters long is not asked for at all.
        o.Oku(HizliSiparisOkuyucu::metinden(QStringLiteral("A;1\nA;2\nX 5\n") + QString(61, u'Z')
                                            + QStringLiteral(";1")));
        QCOMPARE(QJsonDocument::fromJson(o.KodlarJson().toUtf8()).array(),
                 QJsonArray({QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("X 5")}));
    }

    // A line with several items goes into the basket once the dealer chooses one of them.
    void secilenEklenir() {
        HizliSiparisOnizleme o;
        o.Oku(HizliSiparisOkuyucu::metinden(QStringLiteral("A;3\nB;1")));
        // A's items 10 and 11 are answer rows 0 and 1; B's item 20 is row 2.
        o.Eslestir(cevap({{0, 10, true}, {0, 11, true}, {1, 20, true}}));
        // Secenekler lists answer rows, and Sec takes one of them: row 2 belongs to B and is
        // refused, while row 1 picks item 11 for line A.
        QCOMPARE(o.Secenekler(0), QList<int>({0, 1}));
        QCOMPARE(o.Say(Durum::Secilecek), 1);
        QCOMPARE(o.Ozet(), QString::fromUtf8("2 satır: 1 bulundu, 1 birden çok ürün; seçiniz"));
        o.Sec(0, 2); // not one of its choices
        QCOMPARE(o.Durumu(0), Durum::Secilecek);
        o.Sec(0, 1);
        QCOMPARE(o.Durumu(0), Durum::Bulundu);
        QCOMPARE(eklenecekler(o), (QList<QPair<qint64, int>>{{11, 3}, {20, 1}}));
        const DataTable &t = o.Tablo();
        // Choosing also updates the preview table's row, with item 11's barcode and the result
        // text Bulundu.
        QCOMPARE(t.text(0, t.columnIndex(u"BARKOD")), QStringLiteral("P-11"));
        QCOMPARE(t.text(0, t.columnIndex(u"SONUC")), QStringLiteral("Bulundu"));
    }

private:
    // Writes raw bytes, so the encoding under test, BOM included, reaches the reader unchanged.
    static void yaz(const QString &yol, const QByteArray &icerik) {
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }

    // A workbook as Excel in Turkey keeps it: Turkish letters in the sheet's name, the header
    // and the codes, quantities as number cells, one of them not whole, one left empty.
    static void xlsxYaz(const QString &yol, bool baslikli) {
        // libxlsxwriter takes UTF-8 strings, so the Turkish text goes in as written; the file
        // exists only once workbook_close has run.
        lxw_workbook *kitap = workbook_new(yol.toUtf8().constData());
        lxw_worksheet *sayfa = workbook_add_worksheet(kitap, "Sipariş");
        int satir = 0;
        if (baslikli) {
            worksheet_write_string(sayfa, 0, 0, "Parça Kodu", nullptr);
            worksheet_write_string(sayfa, 0, 1, "Miktar", nullptr);
            satir = 1;
        }
        // The second line's quantity cell is left empty and reads as 1; the third line's 2.5 is a
        // number cell and still comes out invalid.
        worksheet_write_string(sayfa, lxw_row_t(satir), 0, "ŞİŞ-ÇĞÜ 1", nullptr);
        worksheet_write_number(sayfa, lxw_row_t(satir), 1, 3, nullptr);
        worksheet_write_string(sayfa, lxw_row_t(satir + 1), 0, "0 986 494 123", nullptr);
        worksheet_write_string(sayfa, lxw_row_t(satir + 2), 0, "ığ.40", nullptr);
        worksheet_write_number(sayfa, lxw_row_t(satir + 2), 1, 2.5, nullptr);
        QCOMPARE(workbook_close(kitap), LXW_NO_ERROR);
    }
};

QTEST_MAIN(HizliSiparisOkuyucuTest)
#include "tst_hizlisiparisokuyucu.moc"
