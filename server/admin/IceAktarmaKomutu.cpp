/*
 * Implements import. It parses the kind, the path and the CSV, decimal and write options, reads
 * the whole source into an OkunanTablo, builds the kind's AktarimTuru from the header row and runs
 * IceAktarma over the table with those options. The resulting Rapor is printed as counts plus at
 * most GosterilenHata error lines and also decides the exit code. A TabloHatasi from reading or
 * setup becomes a work error naming the file; other exceptions pass through this function.
 */
#include "IceAktarmaKomutu.h"

#include "AktarimTurleri.h"
#include "CsvOkuyucu.h"
#include "IceAktarma.h"
#include "KomutOrtami.h"
#include "ResimAktarimi.h"
#include "Veritabani.h"
#include "XlsxOkuyucu.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocale>

#include <unistd.h>

using namespace KomutOrtami;

const QString IceAktarmaKomutu::kullanim = QStringLiteral(
    "  varnelb2b-server import KIND FILE [--db URL] [--dry-run] [--skip-bad]\n"
    "                  [--encoding auto|utf-8|windows-1254] [--delimiter ';'|','|tab]\n"
    "                  [--decimal auto|comma|point]\n"
    "  varnelb2b-server import pictures DIR [--db URL] [--dry-run] [--skip-bad]\n"
    "KIND: items, stock, prices, customers, reps, users, documents, order-states, substitutes.\n"
    "FILE is a CSV file or an .xlsx workbook (its first sheet) whose header row names the columns\n"
    "(docs/import.md). Rows are added or updated by their key; a file with a bad row writes\n"
    "nothing unless --skip-bad; --dry-run tells what would change and writes nothing.\n");

namespace {

const QString komut = QStringLiteral("import");

int hatali(const QString &neden) {
    return kullanimHatasi(komut, neden, IceAktarmaKomutu::kullanim);
}

// Bad rows shown in full; the rest are only counted.
constexpr int GosterilenHata = 100;

// English grouping, so 1234567 prints as 1,234,567.
QString sayi(qsizetype n) {
    return QLocale(QLocale::English).toString(qint64(n));
}

// pictures always reads a folder; for other kinds only a name ending in .xlsx, in any case, picks
// the workbook reader, and anything else is read whole as CSV bytes.
OkunanTablo tabloOku(const QString &tur, const QString &yol, const CsvOkuyucu::Secenekler &csv) {
    if (tur == QLatin1String("pictures"))
        return ResimAktarimi::klasorOku(yol);
    if (yol.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return XlsxOkuyucu::oku(yol);
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        throw TabloHatasi(QStringLiteral("cannot read %1: %2").arg(yol, dosya.errorString()));
    return CsvOkuyucu::oku(dosya.readAll(), csv);
}

// A line on the terminal that says how far the import is, at most a few times a second.
std::function<void(qsizetype, qsizetype)> ilerlemeGostergesi(const QString &tur) {
    // Returns an empty function when stderr is not a terminal, so piped or logged runs get no
    // progress lines.
    if (isatty(STDERR_FILENO) != 1)
        return {};
    // Held by a shared pointer so the timer lives on in every copy of the returned lambda.
    auto zaman = std::make_shared<QElapsedTimer>();
    zaman->start();
    return [tur, zaman](qsizetype bitti, qsizetype toplam) {
        // Redraws at most every 300 ms, but the final call, with bitti equal to toplam, always
        // prints and ends the line. The divisor is at least 1, so an empty table does not divide
        // by zero; 250 of 1000 shows 25%.
        if (bitti < toplam && zaman->elapsed() < 300)
            return;
        zaman->restart();
        // The leading carriage return makes each update overwrite the one before.
        hata() << "\rimport " << tur << ": " << (bitti * 100 / std::max<qsizetype>(toplam, 1))
               << "% (" << sayi(bitti) << " of " << sayi(toplam) << " rows)"
               << (bitti == toplam ? "\n" : "");
        hata().flush();
    };
}

void raporYaz(const QString &tur, const QString &yol, const IceAktarma::Rapor &r,
              const IceAktarma::Secenekler &s) {
    cikti() << "import " << tur << " " << yol << ": " << sayi(r.satir) << " rows, " << sayi(r.yeni)
            << " new, " << sayi(r.degisen) << " changed, " << sayi(r.ayni) << " unchanged, "
            << sayi(r.hatali) << " bad\n";
    for (qsizetype i = 0; i < r.hatalar.size() && i < GosterilenHata; ++i)
        cikti() << "  " << r.hatalar.at(i).metin() << "\n";
    if (r.hatalar.size() > GosterilenHata)
        cikti() << "  ... and " << sayi(r.hatalar.size() - GosterilenHata) << " more\n";
    // The order matters: a dry run reports nothing written even when rows are bad.
    if (s.kuruCalisma)
        cikti() << "dry run: nothing written\n";
    else if (!r.yazildi)
        cikti() << "nothing written: the file has bad rows (--skip-bad writes the good ones)\n";
    else if (r.hatali > 0)
        cikti() << "written, without the bad rows\n";
    else
        cikti() << "written\n";
    cikti().flush();
}

} // namespace

int IceAktarmaKomutu::calistir(const QStringList &argumanlar) {
    QCommandLineParser a;
    const QCommandLineOption kuru(QStringLiteral("dry-run"), QStringLiteral("Write nothing."));
    const QCommandLineOption atla(QStringLiteral("skip-bad"),
                                  QStringLiteral("Write the good rows of a file with bad ones."));
    const QCommandLineOption kodlama(QStringLiteral("encoding"), QStringLiteral("CSV encoding."),
                                     QStringLiteral("E"), QStringLiteral("auto"));
    const QCommandLineOption ayirici(QStringLiteral("delimiter"),
                                     QStringLiteral("CSV field separator."), QStringLiteral("C"));
    const QCommandLineOption ondalik(QStringLiteral("decimal"), QStringLiteral("Decimal sign."),
                                     QStringLiteral("D"), QStringLiteral("auto"));
    a.addOptions({dbSecenegi(), kuru, atla, kodlama, ayirici, ondalik});
    if (const QString neden = coz(a, argumanlar, 2); !neden.isEmpty())
        return hatali(neden);
    const QString tur = a.positionalArguments().at(0);
    const QString yol = a.positionalArguments().at(1);
    if (!AktarimTurleri::adlar().contains(tur))
        return hatali(QStringLiteral("unknown kind \"%1\"").arg(tur));

    CsvOkuyucu::Secenekler csv;
    // Case-insensitive; auto leaves csv.kodlama at the Secenekler default.
    const QString k = a.value(kodlama).toLower();
    if (k == QLatin1String("utf-8") || k == QLatin1String("utf8"))
        csv.kodlama = CsvOkuyucu::Kodlama::Utf8;
    else if (k == QLatin1String("windows-1254") || k == QLatin1String("cp1254"))
        csv.kodlama = CsvOkuyucu::Kodlama::Windows1254;
    else if (k != QLatin1String("auto"))
        return hatali(QStringLiteral("--encoding takes auto, utf-8 or windows-1254"));
    // Without --delimiter the separator keeps its default; a tab may be given as tab or as \t.
    if (a.isSet(ayirici)) {
        const QString c = a.value(ayirici);
        if (c == QLatin1String("tab") || c == QLatin1String("\\t"))
            csv.ayirici = u'\t';
        else if (c == QLatin1String(";") || c == QLatin1String(","))
            csv.ayirici = c.at(0);
        else
            return hatali(QStringLiteral("--delimiter takes ';', ',' or tab"));
    }
    IceAktarma::Secenekler s;
    s.kuruCalisma = a.isSet(kuru);
    s.hatalilariAtla = a.isSet(atla);
    // auto leaves s.ondalik at its default; only comma and point set it.
    const QString o = a.value(ondalik);
    if (o == QLatin1String("comma"))
        s.ondalik = DegerCozucu::Ondalik::Virgul;
    else if (o == QLatin1String("point"))
        s.ondalik = DegerCozucu::Ondalik::Nokta;
    else if (o != QLatin1String("auto"))
        return hatali(QStringLiteral("--decimal takes auto, comma or point"));
    s.ilerleme = ilerlemeGostergesi(tur);

    const auto vt = hazirVeritabani(a.value(QStringLiteral("db")));
    try {
        const OkunanTablo tablo = tabloOku(tur, yol, csv);
        const std::unique_ptr<AktarimTuru> aktarim =
            AktarimTurleri::olustur(tur, tablo.basliklar, *vt);
        const IceAktarma::Rapor rapor = IceAktarma::calistir(*vt, *aktarim, tablo, s);
        raporYaz(tur, yol, rapor, s);
        // Success when no row was bad, or when bad rows were skipped and the good ones written;
        // anything else, such as bad rows without --skip-bad, returns CalismaHatasi.
        return rapor.hatalar.isEmpty() || (rapor.yazildi && s.hatalilariAtla) ? Tamam
                                                                              : CalismaHatasi;
    } catch (const TabloHatasi &h) {
        return isHatasi(komut, QStringLiteral("%1: %2").arg(yol, h.metin()));
    }
}
