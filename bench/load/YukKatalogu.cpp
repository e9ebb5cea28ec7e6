#include "YukKatalogu.h"

#include "Sorgu.h"
#include "VeritabaniHatasi.h"

#include <QSet>

namespace {

template <class T> const T &sec(const QList<T> &liste, std::mt19937_64 &rastgele) {
    return liste.at(qsizetype(rastgele() % quint64(liste.size())));
}

} // namespace

YukKatalogu YukKatalogu::oku(const QSqlDatabase &db, int ornek) {
    const qint64 adet =
        Sorgu::tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM STOK WHERE AKTIF = 1"))
            .toLongLong();
    if (adet == 0)
        throw VeritabaniHatasi(QStringLiteral("the catalogue has no active items"));
    Sorgu s(db, QStringLiteral("SELECT STOKNO, BARKOD, OEMNO, ADI FROM STOK WHERE AKTIF = 1 "
                               "AND STOKNO % ? = 0 ORDER BY STOKNO"));
    s.bagla(std::max<qint64>(1, adet / ornek)).calistir();
    YukKatalogu k;
    QSet<QString> kelimeler;
    while (s.sonraki()) {
        k.m_stoklar << s.tamsayi(0);
        k.m_kodlar << s.metin(1);
        if (!s.metin(2).isEmpty())
            k.m_oemler << s.metin(2);
        for (const QString &kelime : s.metin(3).split(u' ', Qt::SkipEmptyParts)) {
            if (kelime.size() >= 4)
                kelimeler.insert(kelime);
        }
    }
    k.m_kelimeler = kelimeler.values();
    k.m_kelimeler.sort();
    if (k.m_oemler.isEmpty())
        k.m_oemler = k.m_kodlar;
    if (k.m_kelimeler.isEmpty())
        k.m_kelimeler = k.m_kodlar;
    return k;
}

QString YukKatalogu::aranan(std::mt19937_64 &rastgele) const {
    const quint64 tur = rastgele() % 10;
    if (tur < 4)
        return sec(m_kodlar, rastgele);
    return tur < 7 ? sec(m_oemler, rastgele) : sec(m_kelimeler, rastgele);
}

qint64 YukKatalogu::stok(std::mt19937_64 &rastgele) const {
    return sec(m_stoklar, rastgele);
}
