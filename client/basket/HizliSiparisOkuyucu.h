#pragma once

#include <QList>
#include <QString>

#include <optional>

struct OkunanTablo;

// One line of a quick order as the dealer gave it.
struct HizliSiparisGirdisi {
    int no = 0;          // the line of the pasted text or the row of the file
    QString kod;         // as written, trimmed
    QString miktarMetni; // as written; empty when missing
    // None when the quantity is not a whole number from 1 to the basket's largest.
    std::optional<int> miktar;
    // The whole line as one code (quantity 1), when its last part after a blank may as well
    // be the end of a code ("0 986 494 123"): the lookup decides which reading names an item.
    QString butunKod;
};

// Reads a quick order's lines from pasted text or from an .xlsx or .csv file. A pasted line
// holds a code and a quantity separated by a tab, ';', ',' or blanks; a file has the code in
// its first column and the quantity in its second, under an optional header row. A missing
// quantity is 1; a decimal comma is taken only when the number is whole ("2,0"). Lines
// without a code are left out.
class HizliSiparisOkuyucu {
public:
    static QList<HizliSiparisGirdisi> metinden(const QString &metin);
    static QList<HizliSiparisGirdisi> tablodan(const OkunanTablo &tablo);
    // By the file's extension, .xlsx or anything else as CSV; throws TabloHatasi.
    static QList<HizliSiparisGirdisi> dosyadan(const QString &yol);

    static std::optional<int> miktarOku(const QString &metin);

private:
    static HizliSiparisGirdisi girdi(int no, const QString &kod, const QString &miktar);
    static HizliSiparisGirdisi satirOku(int no, const QString &satir);
    static bool baslikMi(const QString &kod, const QString &miktar);
};
