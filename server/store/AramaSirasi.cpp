#include "AramaSirasi.h"

#include "AramaMetni.h"
#include "StokArama.h"

AramaSirasi::AramaSirasi(const QString &katli)
    : m_sikisik(AramaMetni::sikistir(katli))
    , m_kelimeler(katli.split(u' ', Qt::SkipEmptyParts)) {}

bool AramaSirasi::kodlardaAranir() const {
    return m_sikisik.size() >= StokArama::EnKisaArama;
}

AramaSirasi::Derece AramaSirasi::derece(const Alanlar &alanlar) const {
    if (kodlardaAranir()) {
        const QString kod = AramaMetni::sikistir(QString::fromUtf8(alanlar.barkod));
        if (kod == m_sikisik)
            return TamKod;
        if (kod.startsWith(m_sikisik))
            return KodBasi;
        for (const QByteArray &oem : alanlar.oemler) {
            if (!oem.isEmpty() && AramaMetni::sikistir(QString::fromUtf8(oem)) == m_sikisik)
                return TamOem;
        }
    }
    return adSiraliMi(AramaMetni::katla(QString::fromUtf8(alanlar.adi))) ? AdSirali : Diger;
}

// Each word found after the one before it.
bool AramaSirasi::adSiraliMi(const QString &ad) const {
    qsizetype yer = 0;
    for (const QString &kelime : m_kelimeler) {
        yer = ad.indexOf(kelime, yer);
        if (yer < 0)
            return false;
        yer += kelime.size();
    }
    return !m_kelimeler.isEmpty();
}
