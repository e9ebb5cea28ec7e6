#pragma once

#include "OkunanTablo.h"

#include <QDate>
#include <QString>

// A value that a cell cannot give: why, for the import's report.
struct DegerHatasi {
    QString neden;
};

// Cell values in the types of the database: texts, whole numbers, money in kuruş, rates in
// hundredths of a percent, dates and flags. Numbers in text are written with a decimal comma
// (thousands in groups of three after dots, as Turkish spreadsheets write them) or a decimal
// point (thousands after commas); a spreadsheet's number cells are numbers already.
class DegerCozucu {
public:
    enum class Ondalik { Virgul, Nokta };

    explicit DegerCozucu(Ondalik ondalik)
        : m_ondalik(ondalik) {}

    // The decimal sign of a file: a comma when any of these cells uses one before its last
    // digits, else a point.
    static Ondalik bul(const QList<const Hucre *> &sayilar);

    QString metin(const Hucre &h, int enUzun) const;
    double sayi(const Hucre &h) const;
    qint64 tamsayi(const Hucre &h, qint64 enAz, qint64 enCok) const;
    qint64 kurus(const Hucre &h) const; // 0 or more, at most two decimals
    int oran(const Hucre &h) const;     // 0-100 % as hundredths
    QDate tarih(const Hucre &h) const;  // 31.12.2026, 31/12/2026 or 2026-12-31
    bool bayrak(const Hucre &h) const;  // 1/0, E/H, Evet/Hayır, true/false, X/empty

private:
    Ondalik m_ondalik;
};
