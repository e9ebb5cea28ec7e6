#pragma once

#include <QString>

// PostgreSQL's trigram index (pg_trgm) takes only letters and digits, each word apart: a term
// like A_1 or 10% has no trigram of its own, and a LIKE with it reads the whole index. The
// second form of the search texts spells every other ASCII character as a Cyrillic small
// letter, which the folded texts never hold (they are in capitals), so that every three
// characters in a row make a trigram and a LIKE on this form matches exactly where a LIKE on
// the plain text does.
class TrigramMetni {
public:
    // The text in the second form.
    static QString kodla(const QString &metin);
    // The SQL function ARAMA_KODLU that gives a text in the second form (it has marks like ?
    // in it, so statements that bind values call it rather than spell it out).
    static QString sqlIslevi();
    // The SQL expression of a column's text in the second form, as its index is made on it.
    static QString sqlIfadesi(const QString &sutun);
    // Whether pg_trgm finds a trigram of its own in the plain text: three letters or digits in
    // a row.
    static bool trigramliMi(const QString &metin);
};
