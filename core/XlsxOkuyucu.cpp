/*
 * Reads the first sheet of an .xlsx workbook into rows of text cells. XlsxOkuyucu::oku opens the
 * zip archive through Arsiv and finds the sheet's path from the workbook and its relationships. It
 * loads the shared strings and the set of date styles before streaming the sheet, since cells
 * refer to both by index. Each <c> then becomes a Hucre through hucreOku and is placed by column
 * in the current row, and damaged or oversized input throws TabloHatasi.
 */
#include "XlsxOkuyucu.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <zip.h>

#include <cmath>
#include <memory>

namespace {

// Parts of a workbook are small; anything far larger is no spreadsheet of ours.
constexpr zip_uint64_t EnBuyukParca = 512ULL * 1024 * 1024;
// A sheet's last column (XFD) and row, as spreadsheets have them.
constexpr int EnCokSutun = 16384;
constexpr int EnCokSatir = 1048576;

struct ZipKapat {
    void operator()(zip_t *z) const { zip_discard(z); }
};

class Arsiv {
public:
    explicit Arsiv(const QString &yol) {
        int hata = 0;
        m_zip.reset(zip_open(yol.toLocal8Bit().constData(), ZIP_RDONLY, &hata));
        if (!m_zip)
            throw TabloHatasi(
                QStringLiteral("%1 is not an .xlsx workbook (not a zip file)").arg(yol));
    }

    // The part's bytes; empty when it is not there and `gerekli` is false.
    QByteArray oku(const QString &ad, bool gerekli) const {
        zip_stat_t bilgi;
        const QByteArray yol = ad.toUtf8();
        if (zip_stat(m_zip.get(), yol.constData(), 0, &bilgi) != 0) {
            if (gerekli)
                throw TabloHatasi(QStringLiteral("the workbook has no %1").arg(ad));
            return {};
        }
        // Checked before allocating, as the buffer below is sized from the size the archive
        // declares.
        if (bilgi.size > EnBuyukParca)
            throw TabloHatasi(QStringLiteral("the workbook's %1 is too large").arg(ad));
        zip_file_t *dosya = zip_fopen(m_zip.get(), yol.constData(), 0);
        if (!dosya)
            throw TabloHatasi(QStringLiteral("cannot read %1 of the workbook").arg(ad));
        QByteArray icerik(qsizetype(bilgi.size), Qt::Uninitialized);
        const zip_int64_t okunan = zip_fread(dosya, icerik.data(), bilgi.size);
        zip_fclose(dosya);
        // A short read is reported as damage rather than returned as partial bytes.
        if (okunan != zip_int64_t(bilgi.size))
            throw TabloHatasi(QStringLiteral("%1 of the workbook is damaged").arg(ad));
        return icerik;
    }

private:
    std::unique_ptr<zip_t, ZipKapat> m_zip;
};

// The sheet the workbook lists first, as a path inside the archive.
QString ilkSayfa(const Arsiv &arsiv) {
    QXmlStreamReader kitap(arsiv.oku(QStringLiteral("xl/workbook.xml"), true));
    QString kimlik;
    while (!kitap.atEnd() && kimlik.isEmpty()) {
        kitap.readNext();
        if (!kitap.isStartElement() || kitap.name() != QLatin1String("sheet"))
            continue;
        // Attribute names are compared without their prefix, so this picks up the sheet's r:id.
        for (const QXmlStreamAttribute &a : kitap.attributes())
            if (a.name() == QLatin1String("id"))
                kimlik = a.value().toString();
    }
    QXmlStreamReader iliskiler(arsiv.oku(QStringLiteral("xl/_rels/workbook.xml.rels"), true));
    while (!iliskiler.atEnd()) {
        iliskiler.readNext();
        if (iliskiler.isStartElement() && iliskiler.name() == QLatin1String("Relationship")
            && iliskiler.attributes().value(QLatin1String("Id")) == kimlik) {
            QString hedef = iliskiler.attributes().value(QLatin1String("Target")).toString();
            // A target starting with '/' is rooted at the archive; any other is relative to xl/,
            // so "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
            return hedef.startsWith(u'/') ? hedef.mid(1) : QStringLiteral("xl/") + hedef;
        }
    }
    throw TabloHatasi(QStringLiteral("the workbook names no sheet"));
}

// The text of <si> or <is>: its <t>, or the <t> of every run.
QString metinOku(QXmlStreamReader &x, QStringView bitis) {
    QString metin;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("t"))
            metin += x.readElementText();
        else if (x.isEndElement() && x.name() == bitis)
            break;
    }
    return metin;
}

// Shared strings in file order, so a cell's t="s" index picks its text; a workbook without the
// part yields an empty list.
QStringList paylasilanlar(const Arsiv &arsiv) {
    QXmlStreamReader x(arsiv.oku(QStringLiteral("xl/sharedStrings.xml"), false));
    QStringList sonuc;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("si"))
            sonuc.append(metinOku(x, u"si"));
    }
    return sonuc;
}

bool tarihBicimiMi(const QString &kod) {
    QString sade = kod;
    // Quoted literals, bracketed sections and backslash escapes are dropped first, so a d inside
    // quoted text such as "days" does not make a date.
    sade.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\.")));
    // What remains counts as a date when it still holds a d or a y: "[$-409]mmm-yy" qualifies,
    // "hh:mm" does not.
    return sade.contains(QRegularExpression(QStringLiteral("[dDyY]|[mM].*[dDyY]|[dDyY].*[mM]")));
}

// The cell styles (by index) whose number format shows a date.
QSet<int> tarihStilleri(const Arsiv &arsiv) {
    QXmlStreamReader x(arsiv.oku(QStringLiteral("xl/styles.xml"), false));
    // Built-in format ids treated as dates; custom numFmt entries add to them.
    QSet<int> tarihBicimleri{14, 15, 16, 17, 22, 27, 30, 36, 45, 46, 47, 50, 57};
    QSet<int> sonuc;
    bool hucreStilleri = false;
    int sira = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("numFmt")
            && tarihBicimiMi(x.attributes().value(QLatin1String("formatCode")).toString()))
            tarihBicimleri.insert(x.attributes().value(QLatin1String("numFmtId")).toInt());
        else if (x.isStartElement() && x.name() == QLatin1String("cellXfs"))
            hucreStilleri = true;
        else if (x.isEndElement() && x.name() == QLatin1String("cellXfs"))
            hucreStilleri = false;
        else if (hucreStilleri && x.isStartElement() && x.name() == QLatin1String("xf")) {
            // Tested as each xf is read, so only numFmt entries earlier in the file count. The
            // xf's position within cellXfs is the style index a cell names in its s attribute, and
            // xf elements outside cellXfs are not counted.
            if (tarihBicimleri.contains(x.attributes().value(QLatin1String("numFmtId")).toInt()))
                sonuc.insert(sira);
            ++sira;
        }
    }
    return sonuc;
}

// "BC12" → 54 (0-based column); -1 without letters or past the last column.
int sutunNo(QStringView hucre) {
    int no = 0;
    for (const QChar c : hucre) {
        const char16_t harf = c.toUpper().unicode();
        if (harf < u'A' || harf > u'Z')
            break;
        no = no * 26 + (harf - u'A' + 1);
        // Checked per letter, so a long run stops early: "XFD" reaches 16384 and gives column
        // 16383, while "XFE" reaches 16385 and gives -1.
        if (no > EnCokSutun)
            return -1;
    }
    return no - 1;
}

// The row's own number, or the one after the row before when it has none.
int satirNo(QStringView r, const QList<OkunanTablo::Satir> &oncekiler) {
    // A row without r that follows row 7 becomes row 8; the first such row becomes 1.
    if (r.isEmpty())
        return oncekiler.isEmpty() ? 1 : oncekiler.last().no + 1;
    bool tamam = false;
    const int no = r.toInt(&tamam);
    if (!tamam || no < 1 || no > EnCokSatir)
        throw TabloHatasi(QStringLiteral("bad row number %1").arg(r));
    return no;
}

QString sayiMetni(double sayi) {
    // Fifteen significant digits hide binary noise: 0.30000000000000004 is shown as 0.3.
    return QString::number(sayi, 'g', 15);
}

Hucre hucreOku(QXmlStreamReader &x, const QStringList &paylasilan, const QSet<int> &tarihler) {
    // The attributes are read before readNext moves off the <c> element; a missing s reads as
    // style 0.
    const QString tur = x.attributes().value(QLatin1String("t")).toString();
    const int stil = x.attributes().value(QLatin1String("s")).toInt();
    QString deger;
    QString satirici;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("v"))
            deger = x.readElementText();
        else if (x.isStartElement() && x.name() == QLatin1String("is"))
            satirici = metinOku(x, u"is");
        else if (x.isEndElement() && x.name() == QLatin1String("c"))
            break;
    }
    if (tur == QLatin1String("s")) {
        const int i = deger.toInt();
        // A shared-string index outside the list gives an empty text instead of failing.
        return {i >= 0 && i < paylasilan.size() ? paylasilan.at(i) : QString(), std::nullopt};
    }
    if (tur == QLatin1String("inlineStr"))
        return {satirici, std::nullopt};
    if (tur == QLatin1String("str") || tur == QLatin1String("e"))
        return {deger, std::nullopt};
    if (tur == QLatin1String("b"))
        return {deger == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"),
                std::nullopt};
    bool sayiMi = false;
    const double sayi = deger.toDouble(&sayiMi);
    // Text that is not a number, including an empty <v>, is kept as it is, with no number.
    if (!sayiMi)
        return {deger, std::nullopt};
    // Date-styled serials count days from 1899-12-30 and drop any fraction: 2 gives 1900-01-01 and
    // 1.75 gives 1899-12-31. Such a cell carries no number.
    if (tarihler.contains(stil) && sayi >= 1 && sayi < 2958466) // up to 9999-12-31
        return {QDate(1899, 12, 30).addDays(qint64(std::floor(sayi))).toString(Qt::ISODate),
                std::nullopt};
    return {sayiMetni(sayi), sayi};
}

} // namespace

OkunanTablo XlsxOkuyucu::oku(const QString &yol) {
    const Arsiv arsiv(yol);
    const QString sayfa = ilkSayfa(arsiv);
    const QStringList paylasilan = paylasilanlar(arsiv);
    const QSet<int> tarihler = tarihStilleri(arsiv);
    QXmlStreamReader x(arsiv.oku(sayfa, true));
    QList<OkunanTablo::Satir> satirlar;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("row")) {
            OkunanTablo::Satir satir;
            // Rows are appended in file order; their numbers are not checked for order or repeats.
            satir.no = satirNo(x.attributes().value(QLatin1String("r")), satirlar);
            satirlar.append(satir);
        } else if (x.isStartElement() && x.name() == QLatin1String("c") && !satirlar.isEmpty()) {
            // Cells go to the row last opened; a cell before the first <row> is skipped.
            QList<Hucre> &hucreler = satirlar.last().hucreler;
            const QString ref = x.attributes().value(QLatin1String("r")).toString();
            // A cell without r takes the column after the last one filled, so three such cells
            // land in columns 0, 1 and 2.
            const int sutun = ref.isEmpty() ? int(hucreler.size()) : sutunNo(ref);
            if (sutun < 0 || sutun >= EnCokSutun)
                throw TabloHatasi(QStringLiteral("row %1: bad cell reference %2")
                                      .arg(satirlar.last().no)
                                      .arg(ref));
            const Hucre hucre = hucreOku(x, paylasilan, tarihler);
            // Gaps before the column are padded with empty cells, and a repeated reference
            // overwrites the earlier cell.
            while (hucreler.size() <= sutun)
                hucreler.append(Hucre{});
            hucreler[sutun] = hucre;
        }
    }
    // XML errors in the sheet surface only here, after the loop has stopped at them; the rows read
    // so far are discarded.
    if (x.hasError())
        throw TabloHatasi(
            QStringLiteral("the sheet %1 is damaged: %2").arg(sayfa, x.errorString()));
    return OkunanTablo::satirlardan(std::move(satirlar));
}
