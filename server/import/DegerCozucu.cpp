/*
 * Turns raw cells into typed values for the import, throwing DegerHatasi with a reason when a cell
 * does not fit. bul picks one decimal sign for the whole file from its number columns before any
 * row is read. That choice is fixed in the instance and used by sayi, and tamsayi, kurus and oran
 * all read their numbers through sayi.
 */
#include "DegerCozucu.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr double EnBuyukTutar = 1e13; // kuruş of 100 billion lira

// Removes the blanks used to group thousands before a number is matched, so "1 234,50" becomes
// "1234,50".
QString sade(const QString &metin) {
    QString s = metin.trimmed();
    s.remove(u' ');
    s.remove(QChar(0x00A0)); // no-break space, as spreadsheets group thousands
    s.remove(QChar(0x202F));
    return s;
}

} // namespace

DegerCozucu::Ondalik DegerCozucu::bul(const QList<const Hucre *> &sayilar) {
    // A text cell votes for a comma when it ends in a comma followed by 1 to 6 digits, unless it
    // also reads as point-style thousands. So "12,5" picks comma, while "1,234" and "1,234.50" do
    // not. The first such cell decides; cells the spreadsheet already gave as numbers are skipped,
    // and with no deciding cell the point is used.
    static const QRegularExpression virgulle(QStringLiteral(",\\d{1,6}$"));
    static const QRegularExpression binlik(QStringLiteral("^-?\\d{1,3}(,\\d{3})+(\\.\\d+)?$"));
    for (const Hucre *h : sayilar) {
        if (h->sayi)
            continue;
        const QString s = sade(h->metin);
        if (virgulle.match(s).hasMatch() && !binlik.match(s).hasMatch())
            return Ondalik::Virgul;
    }
    return Ondalik::Nokta;
}

QString DegerCozucu::metin(const Hucre &h, int enUzun) const {
    const QString s = h.metin.trimmed();
    if (s.size() > enUzun)
        throw DegerHatasi{QStringLiteral("longer than %1 characters").arg(enUzun)};
    const bool kontrol = std::any_of(s.cbegin(), s.cend(), [](QChar c) {
        return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
    });
    if (kontrol)
        throw DegerHatasi{QStringLiteral("holds control characters")};
    return s;
}

double DegerCozucu::sayi(const Hucre &h) const {
    if (h.sayi)
        return *h.sayi;
    // With a comma, "1.234,56" loses its dots and becomes "1234.56"; with a point, "1,234.56"
    // loses its commas. An empty cell fails the pattern and is reported as needing a number.
    const QString s = sade(h.metin);
    const bool virgul = m_ondalik == Ondalik::Virgul;
    static const QRegularExpression virgulBicimi(
        QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"));
    static const QRegularExpression noktaBicimi(
        QStringLiteral("^-?(\\d{1,3}(,\\d{3})+|\\d+)(\\.\\d+)?$"));
    if (!(virgul ? virgulBicimi : noktaBicimi).match(s).hasMatch())
        throw DegerHatasi{
            s.isEmpty() ? QStringLiteral("a number is needed")
                        : QStringLiteral("not a number (decimal %1)")
                              .arg(virgul ? QStringLiteral("comma") : QStringLiteral("point"))};
    QString c = s;
    c.remove(virgul ? u'.' : u',');
    c.replace(u',', u'.');
    return c.toDouble();
}

qint64 DegerCozucu::tamsayi(const Hucre &h, qint64 enAz, qint64 enCok) const {
    const double d = sayi(h);
    // "3,5" fails as not whole, and 0 against a range of 1 to 1,000,000 fails as outside.
    if (d != std::floor(d))
        throw DegerHatasi{QStringLiteral("not a whole number")};
    if (d < double(enAz) || d > double(enCok))
        throw DegerHatasi{QStringLiteral("outside %1 to %2").arg(enAz).arg(enCok)};
    return qint64(d);
}

qint64 DegerCozucu::kurus(const Hucre &h) const {
    const double d = sayi(h);
    // Amounts are rounded to kuruş but must already have had at most two decimals, allowing a tiny
    // tolerance for binary rounding. So 12.34 gives 1234, while 12.345 and negative amounts are
    // refused.
    const double k = std::round(d * 100.0);
    if (d < 0 || k > EnBuyukTutar)
        throw DegerHatasi{QStringLiteral("an amount from 0 to 100,000,000,000 is needed")};
    if (std::abs(d * 100.0 - k) > 1e-6)
        throw DegerHatasi{QStringLiteral("more than two decimals")};
    return qint64(k);
}

int DegerCozucu::oran(const Hucre &h) const {
    const double d = sayi(h);
    // Uses the same rounding as kurus with limits 0 to 100, so 18 gives 1800 and 12.5 gives 1250.
    const double k = std::round(d * 100.0);
    if (d < 0 || d > 100)
        throw DegerHatasi{QStringLiteral("a rate from 0 to 100 is needed")};
    if (std::abs(d * 100.0 - k) > 1e-6)
        throw DegerHatasi{QStringLiteral("more than two decimals")};
    return int(k);
}

QDate DegerCozucu::tarih(const Hucre &h) const {
    const QString s = h.metin.trimmed();
    // ISO is tried first, then the day-first forms with dot, slash or dash, which accept a
    // one-digit day or month. A date that parses but falls outside 1990–2100 is still refused.
    QDate gun = QDate::fromString(s, Qt::ISODate);
    for (const char *bicim : {"d.M.yyyy", "d/M/yyyy", "d-M-yyyy"}) {
        if (gun.isValid())
            break;
        gun = QDate::fromString(s, QLatin1String(bicim));
    }
    if (!gun.isValid())
        throw DegerHatasi{QStringLiteral("not a date (31.12.2026 or 2026-12-31)")};
    if (gun.year() < 1990 || gun.year() > 2100)
        throw DegerHatasi{QStringLiteral("a date from 1990 to 2100 is needed")};
    return gun;
}

bool DegerCozucu::bayrak(const Hucre &h) const {
    // The cell is upper-cased before the comparison, so "evet" matches. A blank cell reads as
    // false, and any other text throws.
    const QString s = h.metin.trimmed().toUpper();
    for (const char *evet : {"1", "E", "EVET", "TRUE", "X", "Y", "YES"})
        if (s == QLatin1String(evet))
            return true;
    for (const char *hayir : {"", "0", "H", "HAYIR", "FALSE", "N", "NO"})
        if (s == QLatin1String(hayir))
            return false;
    throw DegerHatasi{QStringLiteral("not 1/0, E/H or Evet/Hayır")};
}
