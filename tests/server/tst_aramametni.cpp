/*
 * Tests AramaMetni's folding and compacting of search text, each in its QString form and its UTF-8
 * byte form. The byte form is expected to give the same result as the QString form. The _data
 * slots fill QTest rows that the matching slot reads with QFETCH. sikisikBaslangici is also
 * checked against a reference answer built from sikistirUtf8 and a plain comparison.
 */
#include "AramaMetni.h"

#include <QTest>

// Lets Baslangic be the type of a QTest data column, as addColumn<B> below needs.
Q_DECLARE_METATYPE(AramaMetni::Baslangic)

class AramaMetniTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void katla_data();
    void katla();
    void sikistir_data();
    void sikistir();
    void kodlar();
    void bozukUtf8();
    void sikisikBaslangici_data();
    void sikisikBaslangici();
};

void AramaMetniTest::katla_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("katli");
    // Dotted İ and dotless ı both fold to I, so folding here is not a plain upper-casing.
    QTest::newRow("dotted capital I") << QStringLiteral("İstanbul") << QStringLiteral("ISTANBUL");
    QTest::newRow("dotless i") << QStringLiteral("ışık") << QStringLiteral("ISIK");
    QTest::newRow("all Turkish letters")
        << QStringLiteral("ŞĞÜÖÇİ şğüöçıi") << QStringLiteral("SGUOCI SGUOCII");
    QTest::newRow("circumflex") << QStringLiteral("kâğıt") << QStringLiteral("KAGIT");
    // Leading and trailing blanks go, and a run of blanks or tabs inside becomes one space.
    QTest::newRow("blanks trimmed and joined")
        << QStringLiteral("  fren \t balatası  ") << QStringLiteral("FREN BALATASI");
    // SQL wildcard characters pass through as they are.
    QTest::newRow("wildcards stay") << QStringLiteral("%100_a") << QStringLiteral("%100_A");
    QTest::newRow("other blanks") << QStringLiteral("ön\u00a0düzen\r\n\vay\u2003")
                                  << QStringLiteral("ON DUZEN AY");
    // Letters outside the Turkish ones are upper-cased with their marks kept: é becomes É.
    QTest::newRow("other letters")
        << QStringLiteral("é ñ ø z@[`{") << QStringLiteral("É Ñ Ø Z@[`{");
    // ﬀ and € come back unchanged, while ɐ and ⅰ take their capitals.
    QTest::newRow("three-byte letters") << QStringLiteral("ɐ ⅰ ﬀ €") << QStringLiteral("Ɐ Ⅰ ﬀ €");
    // A character that needs four bytes in UTF-8 passes through unchanged between letters that
    // fold.
    QTest::newRow("beyond three bytes") << QStringLiteral("şaft 😀 ı") << QStringLiteral("SAFT 😀 I");
    QTest::newRow("empty") << QString() << QString();
}

void AramaMetniTest::katla() {
    QFETCH(QString, metin);
    QFETCH(QString, katli);
    QCOMPARE(AramaMetni::katla(metin), katli);
    // The UTF-8 variant must give the same text as the QString one.
    QCOMPARE(QString::fromUtf8(AramaMetni::katlaUtf8(metin.toUtf8())), katli);
}

void AramaMetniTest::sikistir_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("sikisik");
    // Blanks, dots and dashes are dropped and letters folded: "0 986-494.123" gives "0986494123".
    QTest::newRow("blanks, dots, dashes")
        << QStringLiteral("0 986-494.123") << QStringLiteral("0986494123");
    QTest::newRow("letters folded")
        << QStringLiteral("1k0-615-301-aa") << QStringLiteral("1K0615301AA");
    // A slash stays, while the blank before ş goes.
    QTest::newRow("slash kept") << QStringLiteral("12/34 ş") << QStringLiteral("12/34S");
}

void AramaMetniTest::sikistir() {
    QFETCH(QString, metin);
    QFETCH(QString, sikisik);
    QCOMPARE(AramaMetni::sikistir(metin), sikisik);
    QCOMPARE(QString::fromUtf8(AramaMetni::sikistirUtf8(metin.toUtf8())), sikisik);
}

void AramaMetniTest::kodlar() {
    // kodlar compacts each non-empty entry and puts each between bars, so "a-1" gives |A1|. adlar
    // folds the non-empty names and joins them with " | ".
    QCOMPARE(AramaMetni::kodlar({QStringLiteral("a-1"), QString(), QStringLiteral("b.2 ç")}),
             QStringLiteral("|A1|B2C|"));
    QCOMPARE(AramaMetni::adlar({QStringLiteral("Fren"), QString(), QStringLiteral("disk")}),
             QStringLiteral("FREN | DISK"));
}

// Bytes that are not UTF-8 fold as QString reads them.
void AramaMetniTest::bozukUtf8() {
    // Each malformed input must fold exactly as QString::fromUtf8 followed by katla would.
    for (const QByteArray &bozuk :
         {QByteArray("a\xff b"), QByteArray("\xc4"), QByteArray("\xed\xa0\x80x"),
          QByteArray("\xe0\x80\x80"), QByteArray("\x80ş")})
        QCOMPARE(AramaMetni::katlaUtf8(bozuk),
                 AramaMetni::katla(QString::fromUtf8(bozuk)).toUtf8());
}

void AramaMetniTest::sikisikBaslangici_data() {
    using B = AramaMetni::Baslangic;
    QTest::addColumn<QByteArray>("metin");
    QTest::addColumn<QString>("sikisik");
    QTest::addColumn<B>("beklenen");
    QTest::newRow("same code, written with blanks, dots and dashes")
        << QByteArray("0 986-494.123") << QStringLiteral("0986494123") << B::Tam;
    QTest::newRow("starts with it")
        << QByteArray("0 986-494.123 X") << QStringLiteral("0986494") << B::Bas;
    // Separators after the term vanish when compacted, so the match is still whole.
    QTest::newRow("only separators after it")
        << QByteArray("0986 - .") << QStringLiteral("0986") << B::Tam;
    QTest::newRow("folded letters")
        << QStringLiteral("ış-12 ğ").toUtf8() << QStringLiteral("IS12G") << B::Tam;
    QTest::newRow("differs at once") << QByteArray("X986") << QStringLiteral("0986") << B::Yok;
    QTest::newRow("differs at the end") << QByteArray("0987") << QStringLiteral("0986") << B::Yok;
    // After compacting, "0 98" gives 098, which is shorter than 0986, so it cannot start with it.
    QTest::newRow("shorter than the term")
        << QByteArray("0 98") << QStringLiteral("0986") << B::Yok;
    QTest::newRow("empty") << QByteArray() << QStringLiteral("0986") << B::Yok;
    // Ɐ takes more UTF-8 bytes than ɐ, so the positions in text and term drift apart while they
    // still match.
    QTest::newRow("a letter folded longer in bytes")
        << QStringLiteral("ɐ1").toUtf8() << QStringLiteral("Ɐ1") << B::Tam;
    QTest::newRow("beyond three bytes")
        << QStringLiteral("a😀-1").toUtf8() << QStringLiteral("A😀") << B::Bas;
    // These two rows share the text: the bad byte reads as a replacement character, so AB alone is
    // a start (Bas), and a term holding that character matches whole (Tam).
    QTest::newRow("not UTF-8 after the term")
        << QByteArray("AB\xff") << QStringLiteral("AB") << B::Bas;
    QTest::newRow("not UTF-8, as QString reads it")
        << QByteArray("AB\xff") << QStringLiteral("AB\ufffd") << B::Tam;
}

// Compared as far as needed, as comparing the whole compact form would answer.
void AramaMetniTest::sikisikBaslangici() {
    using B = AramaMetni::Baslangic;
    QFETCH(QByteArray, metin);
    QFETCH(QString, sikisik);
    QFETCH(B, beklenen);
    const QByteArray terim = sikisik.toUtf8();
    QCOMPARE(AramaMetni::sikisikBaslangici(metin, terim), beklenen);
    const QByteArray kod = AramaMetni::sikistirUtf8(metin);
    // Reference answer: compact the whole text, then compare it whole or as a prefix.
    QCOMPARE(kod == terim ? B::Tam : kod.startsWith(terim) ? B::Bas : B::Yok, beklenen);
}

QTEST_APPLESS_MAIN(AramaMetniTest)
#include "tst_aramametni.moc"
