#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The normal form in which stock and customer texts are stored for searching and in which
// search terms are compared: upper case, the Turkish letters folded to their plain Latin
// forms (İ I ı i → I, Ş ş → S, Ğ ğ → G, Ü ü → U, Ö ö → O, Ç ç → C, and Â Î Û), and runs of
// white space made one blank. Codes are also kept "compact", without blanks, dots and
// dashes, so that 0 986-494.123 and 0986494123 are the same code.
class AramaMetni {
public:
    static QString katla(const QString &metin);
    // katla() without blanks, dots and dashes.
    static QString sikistir(const QString &metin);
    // katla() and sikistir() of UTF-8 text, in UTF-8: the texts a search ranks come from the
    // database so, and most are folded without a QString.
    static QByteArray katlaUtf8(QByteArrayView utf8);
    static QByteArray sikistirUtf8(QByteArrayView utf8);

    // How the compact form of a UTF-8 text (sikistirUtf8) stands to `sikisik`: it is the
    // same, it starts with it, or neither. Folds only as far as it needs, without a copy: a
    // search compares every item's six codes with its term and most differ at once.
    enum class Baslangic { Yok, Bas, Tam };
    static Baslangic sikisikBaslangici(QByteArrayView utf8, QByteArrayView sikisik);

    // The search column of names: the folded texts joined by " | ".
    static QString adlar(const QStringList &adlar);
    // The search column of codes: each compact code between '|' marks, so that a compact
    // term never matches across two codes.
    static QString kodlar(const QStringList &kodlar);
};
