/*
 * Implements export orders. The order lines chosen by aralikOku are read with one query, formatted
 * as CSV, JSON or xlsx, and written through QSaveFile inside the callback that vt->islem runs.
 * Without --again each exported order's AKTARIM is stamped in that same callback, so, as the
 * header states, a failed write marks nothing. sutunlar() is the single column schema: its order
 * must match satirSorgusu's SELECT list, and each column's Tur decides how the three writers turn
 * a value into text or a cell.
 */
#include "DisaAktarmaKomutu.h"

#include "KomutOrtami.h"
#include "Para.h"
#include "Sorgu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

using namespace KomutOrtami;

const QString DisaAktarmaKomutu::kullanim = QStringLiteral(
    "  varnelb2b-server export orders --format csv|xlsx|json FILE [--db URL]\n"
    "  varnelb2b-server export orders --format csv|xlsx|json FILE --again FROM TO [--db URL]\n"
    "Writes the orders not exported yet, one row per order line (JSON: orders with their\n"
    "lines), and marks them exported. --again writes the orders from FROM to TO once more\n"
    "(order numbers, or days as YYYY-MM-DD) and marks nothing. CSV is written as Turkish\n"
    "spreadsheets read it: UTF-8 with a BOM, ';' between fields, decimal commas.\n");

namespace {

const QString komut = QStringLiteral("export");

int hatali(const QString &neden) {
    return kullanimHatasi(komut, neden, DisaAktarmaKomutu::kullanim);
}

// Tutar is read as a 64-bit integer and passed through Para::lira; Oran is divided by 100 on
// output, so a stored 1250 becomes 12.50; Zaman is a date and time.
enum class Tur { Metin, Tamsayi, Tutar, Oran, Zaman };

struct Sutun {
    QString baslik;
    Tur tur;
};

// One row per order line; the order's own fields repeat on each of its lines.
const QList<Sutun> &sutunlar() {
    static const QList<Sutun> liste{
        {QStringLiteral("Sipariş No"), Tur::Tamsayi},  {QStringLiteral("Tarih"), Tur::Zaman},
        {QStringLiteral("Cari Kodu"), Tur::Metin},     {QStringLiteral("Cari Adı"), Tur::Metin},
        {QStringLiteral("Teslim Şekli"), Tur::Metin},  {QStringLiteral("Kargo"), Tur::Metin},
        {QStringLiteral("Kargo Firması"), Tur::Metin}, {QStringLiteral("Mesaj"), Tur::Metin},
        {QStringLiteral("Giren"), Tur::Metin},         {QStringLiteral("Satır No"), Tur::Tamsayi},
        {QStringLiteral("Parça Kodu"), Tur::Metin},    {QStringLiteral("Ürün Adı"), Tur::Metin},
        {QStringLiteral("Miktar"), Tur::Tamsayi},      {QStringLiteral("Birim Fiyat"), Tur::Tutar},
        {QStringLiteral("İskonto 1"), Tur::Oran},      {QStringLiteral("İskonto 2"), Tur::Oran},
        {QStringLiteral("İskonto 3"), Tur::Oran},      {QStringLiteral("İskonto 4"), Tur::Oran},
        {QStringLiteral("KDV"), Tur::Tamsayi},         {QStringLiteral("Tutar"), Tur::Tutar},
        {QStringLiteral("İndirim"), Tur::Tutar},       {QStringLiteral("Net Tutar"), Tur::Tutar},
        {QStringLiteral("KDV Tutarı"), Tur::Tutar}};
    return liste;
}

// %1 takes aralikOku's condition. The inner joins leave out orders with no matching customer or no
// lines; COALESCE turns a missing delivery, cargo or firm name into empty text, and Giren falls
// back to VEREN when no KULLANICI row matches. Sorting by order, then line, keeps each order's
// lines adjacent, which json() and isaretle() depend on.
const QString satirSorgusu = QStringLiteral(
    "SELECT o.IDNO, o.TARIH, c.CARIKOD, c.CARIADI, COALESCE(t.ADI, ''), COALESCE(k.ADI, ''), "
    "COALESCE(f.ADI, ''), o.ACIKLAMA, COALESCE(u.ADI, o.VEREN), s.STOKHAR_NO, s.BARKOD, "
    "s.STOKADI, s.MIKTAR, s.BIRIMFIYAT, s.INDIRIMORANI1, s.INDIRIMORANI2, s.INDIRIMORANI3, "
    "s.INDIRIMORANI4, s.KDV, s.TUTAR, s.INDIRIMTUTAR, s.NETTUTAR, s.VERGITUTARI "
    "FROM SIPARIS o JOIN CARI c ON c.CARINO = o.CARINO "
    "JOIN SIPARIS_SATIR s ON s.IDNO = o.IDNO "
    "LEFT JOIN TESLIM_TURU t ON t.TESLIMID = o.TESLIMID "
    "LEFT JOIN KARGO_TURU k ON k.KARGOID = o.KARGOID "
    "LEFT JOIN KARGO_FIRMA f ON f.SIRANO = o.KARGOFIRMAID "
    "LEFT JOIN KULLANICI u ON u.SIRANO = o.VERENIDNO "
    "WHERE %1 ORDER BY o.IDNO, s.STOKHAR_NO");

// A WHERE fragment with ? placeholders and the values bound to them in order.
struct Aralik {
    QString kosul;
    QVariantList degerler;
};

// The orders to write: those not exported yet, or a range of numbers or days.
std::optional<Aralik> aralikOku(const QCommandLineParser &a) {
    // Without --again only orders whose AKTARIM is still NULL are taken.
    if (!a.isSet(QStringLiteral("again")))
        return Aralik{QStringLiteral("o.AKTARIM IS NULL"), {}};
    // The positionals are orders, FILE, FROM and TO, so the range starts at the third.
    const QStringList uclar = a.positionalArguments().mid(2);
    if (uclar.size() != 2)
        return std::nullopt;
    const QDate ilk = QDate::fromString(uclar.at(0), Qt::ISODate);
    const QDate son = QDate::fromString(uclar.at(1), Qt::ISODate);
    // Days are tried first and both ends must parse as ISO days; TO is made exclusive at the next
    // midnight, so FROM equal to TO covers that whole day.
    if (ilk.isValid() && son.isValid())
        return Aralik{QStringLiteral("o.TARIH >= ? AND o.TARIH < ?"),
                      {QDateTime(ilk, QTime(0, 0)), QDateTime(son.addDays(1), QTime(0, 0))}};
    // Otherwise both ends must be positive whole numbers; BETWEEN includes both, a FROM above TO
    // selects nothing, and one day with one number fails both tests.
    const auto bas = sayi(uclar.at(0), 1, std::numeric_limits<qint64>::max());
    const auto bit = sayi(uclar.at(1), 1, std::numeric_limits<qint64>::max());
    if (!bas || !bit)
        return std::nullopt;
    return Aralik{QStringLiteral("o.IDNO BETWEEN ? AND ?"), {*bas, *bit}};
}

QList<QVariantList> satirlariOku(const QSqlDatabase &db, const Aralik &aralik) {
    Sorgu s(db, satirSorgusu.arg(aralik.kosul));
    s.hepsiniBagla(aralik.degerler).calistir();
    QList<QVariantList> satirlar;
    while (s.sonraki()) {
        QVariantList satir = s.satir();
        // Column 1 is replaced with what zaman(1) reads, so the writers' toDateTime calls get a
        // date and time.
        satir[1] = s.zaman(1);
        satirlar << satir;
    }
    return satirlar;
}

// Quotes a field only when it holds a semicolon, a quote or a line break, doubling inner quotes:
// a"b becomes "a""b".
QString csvAlani(const QString &metin) {
    if (!metin.contains(QRegularExpression(QStringLiteral("[;\"\\r\\n]"))))
        return metin;
    return u'"' + QString(metin).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString turkceMetin(const QVariant &v, Tur tur) {
    const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    switch (tur) {
    case Tur::Tutar:
        return turkce.toString(Para::lira(v.toLongLong()), 'f', 2).remove(turkce.groupSeparator());
    case Tur::Oran:
        return turkce.toString(v.toDouble() / 100.0, 'f', 2);
    case Tur::Zaman:
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    default:
        return v.toString();
    }
}

// A header row, then one row per order line, fields joined by ';' and each row ended by CRLF; the
// UTF-8 BOM is put before the encoded text.
QByteArray csv(const QList<QVariantList> &satirlar) {
    QStringList basliklar;
    for (const Sutun &s : sutunlar())
        basliklar << csvAlani(s.baslik);
    QString metin = basliklar.join(u';') + QStringLiteral("\r\n");
    for (const QVariantList &satir : satirlar) {
        QStringList alanlar;
        for (int i = 0; i < sutunlar().size(); ++i)
            alanlar << csvAlani(turkceMetin(satir.at(i), sutunlar().at(i).tur));
        metin += alanlar.join(u';') + QStringLiteral("\r\n");
    }
    return "\xEF\xBB\xBF" + metin.toUtf8();
}

// Unlike the CSV path, amounts and rates stay JSON numbers, whole numbers are 64-bit integers and
// times are ISO 8601 text.
QJsonValue jsonDegeri(const QVariant &v, Tur tur) {
    switch (tur) {
    case Tur::Tutar:
        return Para::lira(v.toLongLong());
    case Tur::Oran:
        return v.toDouble() / 100.0;
    case Tur::Tamsayi:
        return v.toLongLong();
    case Tur::Zaman:
        return v.toDateTime().toString(Qt::ISODate);
    default:
        return v.toString();
    }
}

// Orders with their lines: the first nine columns belong to the order.
QByteArray json(const QList<QVariantList> &satirlar) {
    // Columns 0 to 8 go on the order object and the rest on each line object.
    constexpr int SiparisAlani = 9;
    QJsonArray siparisler;
    QJsonObject siparis;
    QJsonArray kalemler;
    // Closes the current order: attaches its collected lines under Satırlar, appends it and clears
    // both; with no order open it does nothing, so an empty input gives an empty Siparişler array.
    const auto bitir = [&] {
        if (siparis.isEmpty())
            return;
        siparis.insert(QStringLiteral("Satırlar"), kalemler);
        siparisler.append(siparis);
        siparis = {};
        kalemler = {};
    };
    for (const QVariantList &satir : satirlar) {
        // A new order starts whenever the first column differs from the open order's number, which
        // groups correctly only because rows arrive sorted by order.
        if (siparis.value(sutunlar().first().baslik).toInteger() != satir.first().toLongLong()) {
            bitir();
            for (int i = 0; i < SiparisAlani; ++i)
                siparis.insert(sutunlar().at(i).baslik,
                               jsonDegeri(satir.at(i), sutunlar().at(i).tur));
        }
        QJsonObject kalem;
        for (int i = SiparisAlani; i < sutunlar().size(); ++i)
            kalem.insert(sutunlar().at(i).baslik, jsonDegeri(satir.at(i), sutunlar().at(i).tur));
        kalemler.append(kalem);
    }
    // Flushes the last order, which no later row would close.
    bitir();
    return QJsonDocument(QJsonObject{{QStringLiteral("Siparişler"), siparisler}})
        .toJson(QJsonDocument::Indented);
}

// An .xlsx workbook by libxlsxwriter, which writes to a path: into a folder of its own,
// then read back for the atomic save.
QByteArray xlsx(const QList<QVariantList> &satirlar) {
    // The folder and the workbook in it are deleted when klasor leaves scope, after the bytes have
    // been read.
    QTemporaryDir klasor;
    const QByteArray yol = klasor.filePath(QStringLiteral("siparisler.xlsx")).toUtf8();
    lxw_workbook *kitap = workbook_new(yol.constData());
    if (!kitap)
        throw VeritabaniHatasi(QStringLiteral("cannot make the workbook"));
    // The header goes in row 0 in bold; data starts at row 1.
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, "Siparişler");
    lxw_format *kalin = workbook_add_format(kitap);
    format_set_bold(kalin);
    lxw_format *para = workbook_add_format(kitap);
    format_set_num_format(para, "#,##0.00");
    lxw_format *zaman = workbook_add_format(kitap);
    format_set_num_format(zaman, "dd.mm.yyyy hh:mm");
    for (int i = 0; i < sutunlar().size(); ++i)
        worksheet_write_string(sayfa, 0, lxw_col_t(i), sutunlar().at(i).baslik.toUtf8().constData(),
                               kalin);
    lxw_row_t r = 0;
    for (const QVariantList &satir : satirlar) {
        ++r;
        for (int i = 0; i < sutunlar().size(); ++i) {
            const QVariant &v = satir.at(i);
            const auto c = lxw_col_t(i);
            switch (sutunlar().at(i).tur) {
            case Tur::Tutar:
                worksheet_write_number(sayfa, r, c, Para::lira(v.toLongLong()), para);
                break;
            case Tur::Oran:
                // Rates share the two-decimal money format after the division by 100.
                worksheet_write_number(sayfa, r, c, v.toDouble() / 100.0, para);
                break;
            case Tur::Tamsayi:
                // Whole numbers are written as doubles with no format.
                worksheet_write_number(sayfa, r, c, double(v.toLongLong()), nullptr);
                break;
            case Tur::Zaman: {
                const QDateTime z = v.toDateTime();
                // Only whole seconds go in; milliseconds are dropped.
                lxw_datetime d{z.date().year(), z.date().month(),  z.date().day(),
                               z.time().hour(), z.time().minute(), double(z.time().second())};
                worksheet_write_datetime(sayfa, r, c, &d, zaman);
                break;
            }
            case Tur::Metin:
                worksheet_write_string(sayfa, r, c, v.toString().toUtf8().constData(), nullptr);
                break;
            }
        }
    }
    // workbook_close writes the file, so it must finish before the file is read back.
    if (workbook_close(kitap) != LXW_NO_ERROR)
        throw VeritabaniHatasi(QStringLiteral("cannot write the workbook"));
    QFile dosya(QString::fromUtf8(yol));
    if (!dosya.open(QIODevice::ReadOnly))
        throw VeritabaniHatasi(QStringLiteral("cannot read the workbook back"));
    return dosya.readAll();
}

// Stamps each order once with the same time: a row whose order number equals the previous row's is
// skipped, which relies on the rows being sorted by order. The AKTARIM IS NULL guard keeps an
// order's first stamp.
void isaretle(const QSqlDatabase &db, const QList<QVariantList> &satirlar) {
    Sorgu s(db,
            QStringLiteral("UPDATE SIPARIS SET AKTARIM = ? WHERE IDNO = ? AND AKTARIM IS NULL"));
    const QDateTime simdi = QDateTime::currentDateTime();
    qint64 onceki = 0;
    for (const QVariantList &satir : satirlar) {
        const qint64 idno = satir.first().toLongLong();
        if (idno != onceki)
            s.bagla(simdi).bagla(idno).calistir();
        onceki = idno;
    }
}

} // namespace

int DisaAktarmaKomutu::calistir(const QStringList &argumanlar) {
    QCommandLineParser a;
    const QCommandLineOption bicim(QStringLiteral("format"), QStringLiteral("csv, xlsx or json."),
                                   QStringLiteral("F"));
    const QCommandLineOption tekrar(QStringLiteral("again"),
                                    QStringLiteral("Write a range of orders once more."));
    a.addOptions({dbSecenegi(), bicim, tekrar});
    if (const QString neden = coz(a, argumanlar, 2, true); !neden.isEmpty())
        return hatali(neden);
    const QStringList konum = a.positionalArguments();
    if (konum.first() != QLatin1String("orders"))
        return hatali(QStringLiteral("only orders can be exported"));
    const QString tur = a.value(bicim);
    if (tur != QLatin1String("csv") && tur != QLatin1String("xlsx") && tur != QLatin1String("json"))
        return hatali(QStringLiteral("--format takes csv, xlsx or json"));
    // A plain export takes orders and FILE; --again adds FROM and TO, four in all.
    if (konum.size() != (a.isSet(tekrar) ? 4 : 2))
        return hatali(a.isSet(tekrar) ? QStringLiteral("--again needs FILE FROM TO")
                                      : QStringLiteral("export orders needs one FILE"));
    const std::optional<Aralik> aralik = aralikOku(a);
    if (!aralik)
        return hatali(QStringLiteral("FROM and TO are order numbers or days (YYYY-MM-DD)"));
    const QString yol = konum.at(1);

    const auto vt = hazirVeritabani(a.value(QStringLiteral("db")));
    qsizetype siparis = 0, satir = 0;
    // Reading, marking and the file's commit all run inside this callback, so a throw from any of
    // them leaves the file unwritten and, per the header, the orders unmarked.
    vt->islem([&](QSqlDatabase &db) {
        const QList<QVariantList> satirlar = satirlariOku(db, *aralik);
        // Distinct order numbers give the order count; every row counts as a line.
        QSet<qint64> siparisler;
        for (const QVariantList &s : satirlar)
            siparisler.insert(s.first().toLongLong());
        siparis = siparisler.size();
        satir = satirlar.size();
        // Marking before the file is written only lasts if the rest of the callback succeeds.
        if (!a.isSet(tekrar))
            isaretle(db, satirlar);
        QSaveFile dosya(yol);
        if (!dosya.open(QIODevice::WriteOnly))
            throw VeritabaniHatasi(
                QStringLiteral("cannot write %1: %2").arg(yol, dosya.errorString()));
        // Any format other than csv or json reaches xlsx; the check above has already narrowed it
        // to these three.
        dosya.write(tur == QLatin1String("csv")    ? csv(satirlar)
                    : tur == QLatin1String("json") ? json(satirlar)
                                                   : xlsx(satirlar));
        if (!dosya.commit())
            throw VeritabaniHatasi(
                QStringLiteral("cannot write %1: %2").arg(yol, dosya.errorString()));
    });
    cikti() << "export orders " << yol << ": " << siparis << " orders, " << satir << " lines"
            << (a.isSet(tekrar) ? " (written once more, nothing marked)\n" : ", marked exported\n");
    return Tamam;
}
