#pragma once

#include "AramaSirasi.h"
#include "Sorgu.h"
#include "StokOnbellegi.h"

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// The best matches of a search text, ranked by AramaSirasi and then by stock number. A text
// with more matches than the limit is answered without ranking every match: each rank has a
// statement that lists, in stock number order, a set of matches holding every match of that
// rank (and maybe others), read page by page only until the rank's best rows are known. The
// statement of every match, read first, already holds every rank's rows up to where it
// stopped, so a rank's own statement goes on from there. A common word's thousands of matches
// are thus never all read, and a rare exact code comes first however late its stock number.
class SiraliArama {
public:
    // A statement that selects STOKNO, BARKOD, ADI, OEMNO, OEM1, OEM2, OEM3, OEM4 and the
    // row's version (StokOnbellegi::Surum, two columns) of matching items, and ends with a mark for
    // the stock number the page starts after and a mark for the page's size, ordered by stock
    // number.
    struct Aday {
        QString sql;
        QVariantList degerler;                // the values of the marks before the last two
        QList<AramaSirasi::Derece> dereceler; // the ranks whose every match it lists
        // Most statements are planned for their values, as a term's pattern decides whether an
        // index or a walk in number order finds its rows.
        Sorgu::Planlama planlama = Sorgu::Planlama::DegerlereGore;
    };

    struct Secim {
        QList<qint64> stokNolari;                     // best first
        bool kesik = false;                           // more matches than the limit
        QHash<qint64, StokOnbellegi::Surum> surumler; // the version each row was read at
    };

    SiraliArama(const QSqlDatabase &db, const AramaSirasi &sira, QList<Aday> adaylar);

    Secim sec(int limit);

private:
    struct Okunan {
        qint64 son = 0; // every row up to this stock number is known
        bool bitti = false;
    };

    // Reads the next page of `aday`, ranking what it finds.
    void sayfaOku(int aday, int boyut);
    // Of the rows of `derece` known so far, those that `aday` proves are the first ones.
    QList<qint64> kesinler(int aday, AramaSirasi::Derece derece) const;
    int adayi(AramaSirasi::Derece derece) const; // -1 when no statement lists that rank

    QSqlDatabase m_db;
    const AramaSirasi &m_sira;
    QList<Aday> m_adaylar;
    QList<Okunan> m_okunan;
    QMap<qint64, AramaSirasi::Derece> m_bulunan; // every row read, by stock number
    QHash<qint64, StokOnbellegi::Surum> m_surumler;
};
