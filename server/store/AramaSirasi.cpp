/*
 * Ranks one search hit by comparing its barcode, OEM numbers and name with the search text, which
 * is prepared once in compact and word-split UTF-8 forms.
 */
#include "AramaSirasi.h"

#include "AramaMetni.h"
#include "StokArama.h"

// m_sikisikUtf8 is built from m_sikisik, so m_sikisik must stay declared before it.
AramaSirasi::AramaSirasi(const QString &katli)
    : m_sikisik(AramaMetni::sikistir(katli))
    , m_kelimeler(katli.split(u' ', Qt::SkipEmptyParts))
    , m_sikisikUtf8(m_sikisik.toUtf8()) {
    for (const QString &kelime : m_kelimeler)
        m_kelimelerUtf8 << kelime.toUtf8();
}

bool AramaSirasi::kodlardaAranir() const {
    return m_sikisik.size() >= StokArama::EnKisaArama;
}

AramaSirasi::Derece AramaSirasi::derece(const Alanlar &alanlar) const {
    if (kodlardaAranir()) {
        using B = AramaMetni::Baslangic;
        switch (AramaMetni::sikisikBaslangici(alanlar.barkod, m_sikisikUtf8)) {
        case B::Tam:
            return TamKod;
        case B::Bas:
            return KodBasi;
        case B::Yok:
            break;
        }
        // OEM numbers count only on an exact compact match; a prefix match falls through to the
        // name test.
        for (QByteArrayView oem : alanlar.oemler) {
            if (AramaMetni::sikisikBaslangici(oem, m_sikisikUtf8) == B::Tam)
                return TamOem;
        }
    }
    return adSiraliMi(AramaMetni::katlaUtf8(alanlar.adi)) ? AdSirali : Diger;
}

// Each word found after the one before it; a UTF-8 text holds another's bytes exactly when
// it holds its characters.
bool AramaSirasi::adSiraliMi(const QByteArray &ad) const {
    qsizetype yer = 0;
    for (const QByteArray &kelime : m_kelimelerUtf8) {
        yer = ad.indexOf(kelime, yer);
        if (yer < 0)
            return false;
        yer += kelime.size();
    }
    // A text of only blanks has no words, so it never ranks AdSirali. The words FREN and BALATA
    // match FREN BALATASI but not BALATA FRENI.
    return !m_kelimelerUtf8.isEmpty();
}
