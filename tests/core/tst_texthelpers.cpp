/*
 * Table-driven tests for four text helpers. HexCoz turns hex text into bytes, or into no value
 * when the text is not pure hex. BaslikAyir splits a "count=title" caption into a TSonuc. UrlKodla
 * percent-encodes text while keeping URL structure. toCommaText and fromCommaText convert between
 * string lists and comma text: strict forms must round-trip, while commaTextReadsLooseForms covers
 * input that only the reader accepts.
 */
#include "BaslikAyir.h"
#include "CommaText.h"
#include "HexCoz.h"
#include "UrlKodla.h"

#include <QTest>

using OptionalBytes = std::optional<QByteArray>;
// Registers std::optional<QByteArray> with the meta-type system so it can serve as a QTest data
// column and be fetched with QFETCH.
Q_DECLARE_METATYPE(OptionalBytes)

class TextHelpersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hexCoz_data();
    void hexCoz();
    void baslikAyir_data();
    void baslikAyir();
    void urlKodla_data();
    void urlKodla();
    void commaText_data();
    void commaText();
    void commaTextReadsLooseForms_data();
    void commaTextReadsLooseForms();
};

void TextHelpersTest::hexCoz_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptionalBytes>("expected");

    QTest::newRow("two bytes") << QStringLiteral("4142") << OptionalBytes(QByteArray("AB"));
    // With an odd number of digits, the lone last digit becomes a byte of its own.
    QTest::newRow("odd length, last digit alone")
        << QStringLiteral("ABC") << OptionalBytes(QByteArray("\xAB\x0C", 2));
    QTest::newRow("lower case") << QStringLiteral("ff00") << OptionalBytes(QByteArray("\xFF\0", 2));
    QTest::newRow("jpeg start") << QStringLiteral("FFD8FFE0")
                                << OptionalBytes(QByteArray("\xFF\xD8\xFF\xE0", 4));
    // Empty text gives an empty array, not an empty optional, which keeps "no bytes" apart from
    // "invalid".
    QTest::newRow("empty") << QString() << OptionalBytes(QByteArray());
    QTest::newRow("not hex") << QStringLiteral("41ZZ") << OptionalBytes();
    // Blanks and signs are not allowed anywhere: any such character rejects the whole input.
    QTest::newRow("blank inside") << QStringLiteral("41 42") << OptionalBytes();
    QTest::newRow("sign") << QStringLiteral("-1") << OptionalBytes();
    // A digit outside ASCII is rejected, even though Unicode counts it as a digit.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("4١") << OptionalBytes();
}

void TextHelpersTest::hexCoz() {
    QFETCH(QString, text);
    QFETCH(OptionalBytes, expected);
    QCOMPARE(HexCoz(text), expected);
}

void TextHelpersTest::baslikAyir_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("title");

    const QString longTitle = QString(120, u'x');
    QTest::newRow("count and title") << QStringLiteral("12=Sepet") << 12 << QStringLiteral("Sepet");
    QTest::newRow("zero count") << QStringLiteral("0=Sepet") << 0 << QStringLiteral("Sepet");
    QTest::newRow("no equals sign") << QStringLiteral("Sepet") << 0 << QStringLiteral("Sepet");
    // A title over 100 characters is cut to 100, but only when the caption was split at '='.
    QTest::newRow("title over 100 characters cut")
        << QStringLiteral("3=") + longTitle << 3 << longTitle.left(100);
    // Without '=', the whole caption is the title, uncut, and the count is 0.
    QTest::newRow("title without equals sign is not cut") << longTitle << 0 << longTitle;
    // Only the first '=' splits; later ones stay in the title.
    QTest::newRow("only the first equals sign splits")
        << QStringLiteral("2=a=b") << 2 << QStringLiteral("a=b");
    QTest::newRow("Turkish title")
        << QString::fromUtf8("5=Kampanyalı") << 5 << QString::fromUtf8("Kampanyalı");
    QTest::newRow("empty count") << QStringLiteral("=Sepet") << 0 << QStringLiteral("Sepet");
    // An empty or non-numeric count gives 0, and the title is still returned.
    QTest::newRow("count not a number")
        << QStringLiteral("x=Sepet") << 0 << QStringLiteral("Sepet");
    QTest::newRow("empty title") << QStringLiteral("7=") << 7 << QString();
}

void TextHelpersTest::baslikAyir() {
    QFETCH(QString, caption);
    QFETCH(int, count);
    QFETCH(QString, title);
    const TSonuc sonuc = BaslikAyir(caption);
    QCOMPARE(sonuc.sayi, count);
    QCOMPARE(sonuc.baslik, title);
}

void TextHelpersTest::urlKodla_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Unreserved characters pass through unchanged.
    QTest::newRow("plain") << QStringLiteral("abcXYZ019-._~") << QStringLiteral("abcXYZ019-._~");
    // ':', '/', '?', '&' and '=' are kept, so a whole address can be encoded without breaking its
    // structure.
    QTest::newRow("address structure stays")
        << QStringLiteral("https://h/kartode.html?carino=5&sube=MERKEZ")
        << QStringLiteral("https://h/kartode.html?carino=5&sube=MERKEZ");
    QTest::newRow("blank") << QStringLiteral("a b") << QStringLiteral("a%20b");
    // Non-ASCII letters are encoded as their UTF-8 bytes, each written as %XX.
    QTest::newRow("Turkish letters as UTF-8")
        << QString::fromUtf8("ŞİRKET ığü")
        << QStringLiteral("%C5%9E%C4%B0RKET%20%C4%B1%C4%9F%C3%BC");
    // '%' is itself encoded, so decoding the result cannot be ambiguous.
    QTest::newRow("percent and quote") << QStringLiteral("%\"<>") << QStringLiteral("%25%22%3C%3E");
}

void TextHelpersTest::urlKodla() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(UrlKodla(text), expected);
}

void TextHelpersTest::commaText_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");

    // An item is quoted when it holds a blank, comma, quote or control character, and inner quotes
    // are doubled. Non-ASCII letters alone do not cause quoting.
    QTest::newRow("blank inside is quoted")
        << QStringList{QStringLiteral("a b"), QStringLiteral("c")} << QStringLiteral("\"a b\",c");
    QTest::newRow("plain lines") << QStringList{QStringLiteral("ab"), QStringLiteral("cd")}
                                 << QStringLiteral("ab,cd");
    QTest::newRow("comma is quoted")
        << QStringList{QStringLiteral("1,5")} << QStringLiteral("\"1,5\"");
    QTest::newRow("inner quotes doubled")
        << QStringList{QStringLiteral("say \"hi\"")} << QStringLiteral("\"say \"\"hi\"\"\"");
    QTest::newRow("lone quote") << QStringList{QStringLiteral("a\"b")}
                                << QStringLiteral("\"a\"\"b\"");
    QTest::newRow("control character")
        << QStringList{QStringLiteral("a\tb")} << QStringLiteral("\"a\tb\"");
    QTest::newRow("Turkish letters stay")
        << QStringList{QString::fromUtf8("Günaydın")} << QString::fromUtf8("Günaydın");
    // Empty items keep their place: an empty middle item gives "a,,b", a trailing one "a,", and no
    // items give an empty string.
    QTest::newRow("empty middle line")
        << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}
        << QStringLiteral("a,,b");
    QTest::newRow("empty last line")
        << QStringList{QStringLiteral("a"), QString()} << QStringLiteral("a,");
    QTest::newRow("no lines") << QStringList{} << QString();
}

void TextHelpersTest::commaText() {
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    QCOMPARE(toCommaText(lines), text);
    // Checking both directions makes each row a round-trip.
    QCOMPARE(fromCommaText(text), lines);
}

void TextHelpersTest::commaTextReadsLooseForms_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    // Outside quotes a blank splits like a comma, and blanks around commas are dropped.
    QTest::newRow("blank outside quotes splits")
        << QStringLiteral("a b") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("blanks around commas skipped")
        << QStringLiteral("  a ,  b ") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    // An unclosed quote takes the rest of the text, commas included.
    QTest::newRow("unclosed quote keeps the rest")
        << QStringLiteral("\"a,b") << QStringList{QStringLiteral("a,b")};
    // Text straight after a closing quote starts a new item.
    QTest::newRow("text after closing quote is its own item")
        << QStringLiteral("\"a\"b") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    // A NUL character separates items.
    QTest::newRow("nul character") << QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")
                                   << QStringList{QStringLiteral("a"), QStringLiteral("b")};
}

void TextHelpersTest::commaTextReadsLooseForms() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(fromCommaText(text), lines);
}

QTEST_APPLESS_MAIN(TextHelpersTest)
#include "tst_texthelpers.moc"
