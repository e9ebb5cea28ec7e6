#include "SiparisDenetimi.h"

#include "Sorgu.h"

#include <QHash>

namespace {

struct YazilanSiparis {
    int carino = 0;
    QMap<qint64, qint64> miktarlar;
};

// The orders of the run by tag: one entry per order written under the tag.
QHash<QString, QList<YazilanSiparis>> yazilanlar(const QSqlDatabase &db, const QString &onek) {
    Sorgu s(db, QStringLiteral("SELECT o.IDNO, o.ACIKLAMA, o.CARINO, ss.STOKNO, ss.MIKTAR "
                               "FROM SIPARIS o LEFT JOIN SIPARIS_SATIR ss ON ss.IDNO = o.IDNO "
                               "WHERE o.ACIKLAMA LIKE ? ORDER BY o.IDNO"));
    s.bagla(onek + u'%').calistir();
    QHash<qint64, QString> etiketler;
    QHash<qint64, YazilanSiparis> siparisler;
    while (s.sonraki()) {
        const qint64 idno = s.tamsayi(0);
        etiketler.insert(idno, s.metin(1));
        YazilanSiparis &o = siparisler[idno];
        o.carino = int(s.tamsayi(2));
        if (!s.bosMu(3))
            o.miktarlar[s.tamsayi(3)] += s.tamsayi(4);
    }
    QHash<QString, QList<YazilanSiparis>> sonuc;
    for (auto o = siparisler.cbegin(); o != siparisler.cend(); ++o)
        sonuc[etiketler.value(o.key())] << o.value();
    return sonuc;
}

} // namespace

SiparisDenetimi::Sonuc SiparisDenetimi::denetle(const QSqlDatabase &db, const QString &onek,
                                                const QList<VerilenSiparis> &verilenler) {
    const QHash<QString, QList<YazilanSiparis>> yazilan = yazilanlar(db, onek);
    Sonuc r;
    const auto hata = [&r](const QString &metin) {
        if (r.ornekler.size() < 10)
            r.ornekler << metin;
    };
    for (const VerilenSiparis &v : verilenler) {
        const QList<YazilanSiparis> bulunan = yazilan.value(v.etiket);
        if (bulunan.size() > 1) {
            ++r.cift;
            hata(QStringLiteral("%1 written %2 times").arg(v.etiket).arg(bulunan.size()));
            continue;
        }
        if (v.cevap == VerilenSiparis::Cevap::Alinmadi) {
            if (!bulunan.isEmpty()) {
                ++r.reddedilenYazilmis;
                hata(QStringLiteral("%1 refused, yet written").arg(v.etiket));
            }
            continue;
        }
        if (bulunan.isEmpty()) {
            if (v.cevap == VerilenSiparis::Cevap::Bilinmiyor) {
                ++r.cevapsizYazilmayan;
            } else {
                ++r.kayip;
                hata(QStringLiteral("%1 acknowledged, not found").arg(v.etiket));
            }
            continue;
        }
        const YazilanSiparis &o = bulunan.first();
        if (o.carino != v.carino || o.miktarlar != v.miktarlar) {
            ++r.satiriFarkli;
            hata(QStringLiteral("%1 written with other lines").arg(v.etiket));
        } else if (v.cevap == VerilenSiparis::Cevap::Alindi) {
            ++r.alinan;
        } else {
            ++r.cevapsizYazilan;
        }
    }
    return r;
}
