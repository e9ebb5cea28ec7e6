#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// One cell as a file holds it: its text, and for a spreadsheet's number cell the number itself
// (a date cell's text is already the date as YYYY-MM-DD).
struct Hucre {
    QString metin;
    std::optional<double> sayi;
};

// A table read from a CSV or .xlsx file: the names of the header row and the rows under it,
// each with its line (or spreadsheet row) number. Rows without any text are left out.
struct OkunanTablo {
    struct Satir {
        int no = 0;
        QList<Hucre> hucreler;
    };
    QStringList basliklar;
    QList<Satir> satirlar;

    // The table of a file's rows: the first row with any text is the header.
    static OkunanTablo satirlardan(QList<Satir> satirlar);
};

// A file that cannot be read as a table at all; the text names where and why.
class TabloHatasi : public std::runtime_error {
public:
    explicit TabloHatasi(const QString &metin)
        : std::runtime_error(metin.toStdString())
        , m_metin(metin) {}
    const QString &metin() const { return m_metin; }

private:
    QString m_metin;
};
