// A million items imported from a CSV file into a new SQLite database, then a stock update of
// a million rows, each timed from reading the file to the commit:
//
//   bench_aktarim [--items 1000000] [--folder /tmp/varnel-bench-aktarim]
//
// The files are written once into the folder and kept for later runs; the database is made
// anew each run.
#include "AktarimTurleri.h"
#include "CsvOkuyucu.h"
#include "IceAktarma.h"
#include "SemaGocu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

// Item names are picked by i % 10 and, with markalar picked by i % 5, give each generated row a
// name and brand that repeat in a fixed cycle.
const char *const adlar[] = {"FREN BALATASI", "YAĞ FİLTRESİ", "AMORTİSÖR", "TRİGER SETİ",
                             "DEBRİYAJ SETİ", "RADYATÖR",     "BUJİ",      "HAVA FİLTRESİ",
                             "SU POMPASI",    "ROT BAŞI"};
const char *const markalar[] = {"BOSCHAN", "MANNER", "SACHSEN", "GATESCO", "NISSEN"};

// Writes the CSV only when no file is at the path yet; an existing file is returned as it is,
// unread, so the row count is part of the file name that main passes in. Fields are separated by
// semicolons and the header depends on stok. For i = 1 an item row is "BN-0000001;YAĞ FİLTRESİ
// 1;100000001;0 986000001;MANNER;GRUP 1;20;11,01" and a stock row is "BN-0000001;1;1".
QString yaz(const QString &yol, qint64 adet, bool stok) {
    if (QFile::exists(yol))
        return yol;
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        throw VeritabaniHatasi(QStringLiteral("cannot write %1").arg(yol));
    f.write(stok ? "Parça Kodu;Kalan;Verilen Sipariş\n"
                 : "Parça Kodu;Adı;OEM No;OEM 1;Marka;Ana Grup;KDV;Liste Fiyatı\n");
    for (qint64 i = 1; i <= adet; ++i) {
        // Pads to seven digits, so 1 becomes BN-0000001. Longer numbers are not cut, so a count
        // above 9999999 gives longer codes.
        const QByteArray kod = "BN-" + QByteArray::number(i).rightJustified(7, '0');
        if (stok) {
            f.write(kod + ';' + QByteArray::number(i % 97) + ';' + QByteArray::number(i % 13)
                    + '\n');
            continue;
        }
        f.write(kod + ';' + adlar[i % 10] + " " + QByteArray::number(i % 5000) + ';'
                + QByteArray::number(100000000 + i) + ";0 " + QByteArray::number(986000000 + i)
                + ';' + markalar[i % 5] + ";GRUP " + QByteArray::number(i % 40) + ";20;"
                + QByteArray::number(10 + i % 5000) + ','
                + QByteArray::number(i % 100).rightJustified(2, '0') + '\n');
    }
    return yol;
}

// Times the whole path: reading the file into memory, parsing it, choosing the import kind from
// the header row and running the import. It returns seconds, for example 45300 ms gives 45.3.
double aktar(const Veritabani &vt, const QString &tur, const QString &yol) {
    QElapsedTimer t;
    t.start();
    QFile f(yol);
    f.open(QIODevice::ReadOnly);
    const OkunanTablo tablo = CsvOkuyucu::oku(f.readAll(), {});
    const auto aktarim = AktarimTurleri::olustur(tur, tablo.basliklar, vt);
    const IceAktarma::Rapor r = IceAktarma::calistir(vt, *aktarim, tablo, {});
    const double sn = double(t.elapsed()) / 1000.0;
    std::printf("import %-5s %lld rows: %lld new, %lld changed, %lld bad in %.1f s (%.0f rows/s)\n",
                qPrintable(tur), qint64(r.satir), qint64(r.yeni), qint64(r.degisen),
                qint64(r.hatali), sn, double(r.satir) / sn);
    std::fflush(stdout);
    return sn;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication uygulama(argc, argv);
    QCommandLineParser a;
    a.addHelpOption();
    const QCommandLineOption adet(QStringLiteral("items"), QStringLiteral("Rows."),
                                  QStringLiteral("N"), QStringLiteral("1000000"));
    const QCommandLineOption klasor(QStringLiteral("folder"), QStringLiteral("Files and database."),
                                    QStringLiteral("DIR"),
                                    QStringLiteral("/tmp/varnel-bench-aktarim"));
    a.addOptions({adet, klasor});
    a.process(uygulama);
    // A value for --items that is not a number gives 0, and the files then hold only their header.
    const qint64 n = a.value(adet).toLongLong();
    const QDir dizin(a.value(klasor));
    dizin.mkpath(QStringLiteral("."));
    try {
        const QString stoklar =
            yaz(dizin.filePath(QStringLiteral("items-%1.csv").arg(n)), n, false);
        const QString miktarlar =
            yaz(dizin.filePath(QStringLiteral("stock-%1.csv").arg(n)), n, true);
        const QString db = dizin.filePath(QStringLiteral("bench.db"));
        // Removes the database together with its -wal and -shm side files, so each run starts from
        // an empty SQLite database.
        for (const QString &ek : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(db + ek);
        const Veritabani vt(QStringLiteral("sqlite:") + db);
        // The schema must exist before either import runs.
        SemaGocu::uygula(vt);
        // Items are imported first because the stock file uses the same BN- codes, so its rows
        // refer to the items this step creates.
        const double katalog = aktar(vt, QStringLiteral("items"), stoklar);
        const double stok = aktar(vt, QStringLiteral("stock"), miktarlar);
        // The goals are fixed at 120 s for the items and 60 s for the stock.
        std::printf("goals: items %s (%.0f s of 120), stock %s (%.0f s of 60)\n",
                    katalog <= 120 ? "met" : "missed", katalog, stok <= 60 ? "met" : "missed",
                    stok);
    } catch (const VeritabaniHatasi &h) {
        std::fprintf(stderr, "bench_aktarim: %s\n", qPrintable(h.metin()));
        return 1;
    }
    return 0;
}
