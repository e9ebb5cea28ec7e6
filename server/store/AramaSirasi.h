#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>

// How well an item answers a search text, best first: its part code is the text; its part
// code starts with the text; one of its OEM numbers is the text; its name holds every word of
// the text, in the text's order; anything else the search found. Codes are compared in their
// compact form (AramaMetni::sikistir), names in their folded one, and only when the text is
// long enough to be sought among the codes at all.
class AramaSirasi {
public:
    enum Derece { TamKod = 1, KodBasi, TamOem, AdSirali, Diger };
    static constexpr Derece EnIyi = TamKod;
    static constexpr Derece EnKotu = Diger;

    // The fields a rank is made from, as the database gives them: views of the row being
    // read, which must outlive the call to derece().
    struct Alanlar {
        QByteArrayView barkod;
        QByteArrayView adi;
        std::array<QByteArrayView, 5> oemler; // OEMNO, OEM1 .. OEM4
    };

    // `katli` is the text in its folded form (AramaMetni::katla).
    explicit AramaSirasi(const QString &katli);

    Derece derece(const Alanlar &alanlar) const;

    const QString &sikisik() const { return m_sikisik; }
    const QStringList &kelimeler() const { return m_kelimeler; }
    // Whether the text is sought among the codes: three characters are left of it without
    // blanks, dots and dashes.
    bool kodlardaAranir() const;

private:
    bool adSiraliMi(const QByteArray &ad) const;

    QString m_sikisik;
    QStringList m_kelimeler;
    // The same in UTF-8, compared with the items' texts as the database gives them.
    QByteArray m_sikisikUtf8;
    QByteArrayList m_kelimelerUtf8;
};
