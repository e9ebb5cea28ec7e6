/*
 * Turns file bytes into rows of text cells. metneCevir decodes the bytes as UTF-8 or Windows-1254,
 * ayiriciBul picks the separator from the first line, and Ayristirici splits the text into rows.
 * oku chains the three and hands the rows to OkunanTablo::satirlardan. Ayristirici keeps one read
 * position and one line counter across its methods, so each row records the line it starts on even
 * after quoted fields that span line breaks.
 */
#include "CsvOkuyucu.h"

#include <QStringDecoder>

namespace {

// Windows-1254 differs from Latin-1 in 0x80-0x9F and in six Turkish letters.
constexpr char16_t windows1254Ust[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178};

char16_t windows1254(unsigned char b) {
    switch (b) {
    case 0xD0:
        return u'Ğ';
    case 0xDD:
        return u'İ';
    case 0xDE:
        return u'Ş';
    case 0xF0:
        return u'ğ';
    case 0xFD:
        return u'ı';
    case 0xFE:
        return u'ş';
    }
    // Bytes 0x80 to 0x9F are looked up in the table by their offset from 0x80. Every other byte
    // apart from the six above maps to the code point of the same value.
    return b >= 0x80 && b < 0xA0 ? windows1254Ust[b - 0x80] : char16_t(b);
}

// Decodes the whole content only to learn whether the decoder reported an error; the decoded text
// is dropped.
bool utf8Mi(const QByteArray &icerik) {
    QStringDecoder cozucu(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString metin = cozucu.decode(icerik);
    return !cozucu.hasError();
}

// Splits the text into rows of fields; `satirNo` of a row is the line it starts on.
class Ayristirici {
public:
    Ayristirici(const QString &metin, QChar ayirici)
        : m_metin(metin)
        , m_ayirici(ayirici) {}

    // Each pass reads one row, and the loop ends when the position reaches the end. A text that
    // ends in a line break therefore gives no empty last row, and an empty text gives no rows.
    QList<OkunanTablo::Satir> satirlar() {
        QList<OkunanTablo::Satir> sonuc;
        while (m_konum < m_metin.size()) {
            OkunanTablo::Satir satir;
            satir.no = m_satir;
            satir.hucreler = satirOku();
            sonuc.append(std::move(satir));
        }
        return sonuc;
    }

private:
    QList<Hucre> satirOku() {
        QList<Hucre> hucreler;
        for (;;) {
            // Every row gets at least one cell, so a blank line between rows gives one empty cell.
            // The second member of each cell is left empty.
            hucreler.append(Hucre{alanOku(), std::nullopt});
            if (m_konum >= m_metin.size())
                return hucreler;
            const QChar c = m_metin.at(m_konum++);
            if (c == m_ayirici)
                continue;
            // A CR LF pair counts as one line end; a lone CR or a lone LF also ends the row.
            if (c == u'\r' && m_konum < m_metin.size() && m_metin.at(m_konum) == u'\n')
                ++m_konum;
            ++m_satir;
            return hucreler;
        }
    }

    QString alanOku() {
        if (m_konum < m_metin.size() && m_metin.at(m_konum) == u'"')
            return tirnakliOku();
        const qsizetype bas = m_konum;
        while (m_konum < m_metin.size()) {
            const QChar c = m_metin.at(m_konum);
            if (c == m_ayirici || c == u'\n' || c == u'\r')
                break;
            ++m_konum;
        }
        return m_metin.mid(bas, m_konum - bas);
    }

    QString tirnakliOku() {
        // The line the quote opens on is kept for the error message, because m_satir moves on over
        // the line breaks inside the quotes.
        const int basSatir = m_satir;
        ++m_konum;
        QString alan;
        for (;;) {
            if (m_konum >= m_metin.size())
                throw TabloHatasi(
                    QStringLiteral("line %1: a quoted field is not closed").arg(basSatir));
            const QChar c = m_metin.at(m_konum++);
            if (c == u'"') {
                if (m_konum < m_metin.size() && m_metin.at(m_konum) == u'"') {
                    alan += u'"';
                    ++m_konum;
                    continue;
                }
                // Whatever stands after the closing quote up to the separator belongs to it.
                alan += alanOku();
                return alan;
            }
            // Only LF advances the line count inside quotes, so a CR LF counts once.
            if (c == u'\n')
                ++m_satir;
            alan += c;
        }
    }

    const QString &m_metin;
    const QChar m_ayirici;
    qsizetype m_konum = 0;
    int m_satir = 1;
};

} // namespace

QString CsvOkuyucu::metneCevir(const QByteArray &icerik, Kodlama kodlama) {
    QByteArray bayt = icerik;
    // A UTF-8 byte order mark is dropped before decoding, and under Otomatik it settles the choice
    // as UTF-8.
    const bool bom = bayt.startsWith("\xEF\xBB\xBF");
    if (bom)
        bayt.remove(0, 3);
    if (kodlama == Kodlama::Otomatik)
        kodlama = bom || utf8Mi(bayt) ? Kodlama::Utf8 : Kodlama::Windows1254;
    if (kodlama == Kodlama::Utf8) {
        QStringDecoder cozucu(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString metin = cozucu.decode(bayt);
        if (cozucu.hasError())
            throw TabloHatasi(QStringLiteral("the file is not UTF-8 text; try --encoding "
                                             "windows-1254"));
        return metin;
    }
    // Windows-1254 has one byte per character, and each maps to exactly one UTF-16 unit, so the
    // string is sized up front and filled in place.
    QString metin(bayt.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bayt.size(); ++i)
        metin[i] = QChar(windows1254(static_cast<unsigned char>(bayt.at(i))));
    return metin;
}

QChar CsvOkuyucu::ayiriciBul(const QString &metin) {
    // Only the first line is counted, and only a strictly higher count replaces a candidate. Ties
    // and a line with none of the candidates keep the earlier candidate: "a;b,c" gives ';', as
    // does a line with no separator.
    const QString ilkSatir = metin.section(u'\n', 0, 0);
    QChar en = u';';
    qsizetype enCok = 0;
    for (const QChar aday : {QChar(u';'), QChar(u','), QChar(u'\t')}) {
        const qsizetype adet = ilkSatir.count(aday);
        if (adet > enCok) {
            en = aday;
            enCok = adet;
        }
    }
    return en;
}

OkunanTablo CsvOkuyucu::oku(const QByteArray &icerik, const Secenekler &secenekler) {
    const QString metin = metneCevir(icerik, secenekler.kodlama);
    // A null separator in the options means the separator is found from the first line; any other
    // character is used as given.
    const QChar ayirici = secenekler.ayirici.isNull() ? ayiriciBul(metin) : secenekler.ayirici;
    return OkunanTablo::satirlardan(Ayristirici(metin, ayirici).satirlar());
}
