/*
 * Serves the catalogue's showcase calls from the database: a setting text, banner pictures by
 * position, and opening advertisements and announcements from DUYURU, filtered by kind and today's
 * date. The shared query pieces are joined in a fixed order. duyuruBagla binds the three marks
 * where gecerliDuyurular stands, so a caller must bind any earlier marks before it and any later
 * ones after it. Only BalonGetir checks the caller's rights, through Yetki, before it counts one
 * customer's figures.
 */
#include "VitrinMetotlari.h"

#include "Ayar.h"
#include "CallContext.h"
#include "CallError.h"
#include "Sorgu.h"
#include "TAcilisEkranlariki.h"
#include "TabloYazici.h"
#include "Veritabani.h"
#include "Yetki.h"

namespace {

enum DuyuruTuru { Duyuru = 1, AcilisReklami = 2 };

// Published items of one kind valid today; its marks take the kind and the day twice.
const QString gecerliDuyurular = QStringLiteral(
    "FROM DUYURU WHERE TUR = ? AND AKTIF = 1 AND (BASLANGIC IS NULL OR BASLANGIC <= ?) "
    "AND (BITIS IS NULL OR BITIS >= ?) ");

// Binds the kind, then the day for both date marks, and returns the query so that a caller can
// chain binds for marks after the filter.
Sorgu &duyuruBagla(Sorgu &s, DuyuruTuru tur) {
    const QDate bugun = QDate::currentDate();
    return s.bagla(int(tur)).bagla(bugun).bagla(bugun);
}

// The columns of one published item, in the published order.
const QString ekranSutunlari = QStringLiteral("SELECT SIRANO, RESIM, BASLIK, ARAMA ");
const QString yayinSirasi = QStringLiteral("ORDER BY SIRA, SIRANO ");

// The picture travels as upper-case hexadecimal text; an item without one has an empty text.
TAcilisEkran ekranOku(const Sorgu &s) {
    TAcilisEkran ekran;
    ekran.SiraNo = int(s.tamsayi(0));
    // Each byte becomes two digits: bytes 0x0A and 0xFF give "0AFF".
    ekran.Resim = QString::fromLatin1(s.ikili(1).toHex().toUpper());
    ekran.Baslik = s.metin(2);
    ekran.Arama = s.metin(3);
    return ekran;
}

} // namespace

WireWriter VitrinMetotlari::KayanYaziGetir(CallContext &) const {
    return WireWriter().add(ayarOku(m_vt.baglanti(), QStringLiteral("KAYANYAZI")));
}

WireWriter VitrinMetotlari::banner(int yer) const {
    Sorgu s(m_vt.baglanti(), QStringLiteral("SELECT RESIM FROM BANNER WHERE YER = ?"));
    s.bagla(yer).calistir();
    // A position with no row gives an empty picture, sent as size 0 followed by an empty stream.
    const QByteArray resim = s.sonraki() ? s.ikili(0) : QByteArray();
    return WireWriter().add(qint64(resim.size())).addStream(resim);
}

WireWriter VitrinMetotlari::BannerResimVer(CallContext &) const {
    return banner(1);
}

WireWriter VitrinMetotlari::BannerResimVer2(CallContext &) const {
    return banner(2);
}

WireWriter VitrinMetotlari::BannerResimVer3(CallContext &) const {
    return banner(3);
}

WireWriter VitrinMetotlari::AcilisReklamAdet(CallContext &) const {
    Sorgu s(m_vt.baglanti(), QStringLiteral("SELECT COUNT(*) ") + gecerliDuyurular);
    // COUNT(*) always yields exactly one row, so sonraki() only positions the query on it.
    duyuruBagla(s, AcilisReklami).calistir().sonraki();
    return WireWriter().add(int(s.tamsayi(0)));
}

// sira counts from 0 in the published order; past the last one there is no advertisement.
WireWriter VitrinMetotlari::AcilisREklamVer(CallContext &c) const {
    const int sira = c.args().integer("sira");
    if (sira < 0)
        throw CallError::badRequest(QStringLiteral("sira must be 0 or more"));
    // The offset is bound to sira, so sira 2 skips the first two items in SIRA, SIRANO order and
    // returns the third.
    Sorgu s(m_vt.baglanti(),
            ekranSutunlari + gecerliDuyurular + yayinSirasi + QStringLiteral("LIMIT 1 OFFSET ?"));
    duyuruBagla(s, AcilisReklami).bagla(sira).calistir();
    // An offset past the last item finds no row, and the answer is a null.
    if (!s.sonraki())
        return WireWriter().addNull();
    return WireWriter().add(ekranOku(s));
}

// Every announcement valid today, in the published order.
WireWriter VitrinMetotlari::AcilisEkranlarVer2(CallContext &) const {
    Sorgu s(m_vt.baglanti(), ekranSutunlari + gecerliDuyurular + yayinSirasi);
    duyuruBagla(s, Duyuru).calistir();
    TAcilisEkranlariki ekranlar;
    while (s.sonraki())
        ekranlar.Ekranlar << ekranOku(s);
    return WireWriter().add(ekranlar);
}

// One row: basket lines, new items, campaign items, announcements, open order lines.
WireWriter VitrinMetotlari::BalonGetir(CallContext &c) const {
    const SessionUser &kullanici = c.requireUser();
    const int carino = c.args().record("bil").CARINO;
    const QSqlDatabase db = m_vt.baglanti();
    Yetki(db, kullanici).kayitCarisi(carino);
    // Role 4 binds 0 to the "? = 1" mark, so its campaign count comes out 0 without a separate
    // query.
    const bool kampanyaGorur = kullanici.role != 4;
    Sorgu s(db,
            QStringLiteral("SELECT (SELECT COUNT(*) FROM SEPET WHERE CARINO = ?), "
                           "(SELECT COUNT(*) FROM STOK WHERE YENI = 1 AND AKTIF = 1), "
                           "(SELECT COUNT(DISTINCT ks.STOKNO) FROM KAMPANYA_STOK ks "
                           "JOIN KAMPANYA k ON k.KAMPANYANO = ks.KAMPANYANO "
                           "JOIN STOK st ON st.STOKNO = ks.STOKNO AND st.AKTIF = 1 "
                           "WHERE ? = 1 AND k.AKTIF = 1 AND k.BASLANGIC <= ? AND k.BITIS >= ?), "
                           "(SELECT COUNT(*) ")
                + gecerliDuyurular
                + QStringLiteral("), (SELECT COUNT(*) FROM SIPARIS_SATIR ss "
                                 "JOIN SIPARIS sp ON sp.IDNO = ss.IDNO WHERE sp.CARINO = ? "
                                 "AND ss.MIKTAR - ss.TESLIMEDILEN - ss.IPTALEDILEN > 0)"));
    const QDate bugun = QDate::currentDate();
    // The binds follow the marks in the text: the customer, the campaign flag and today twice;
    // then, through duyuruBagla, the kind and today twice; last, the customer again for the open
    // order lines. Reordering either side shifts every value.
    s.bagla(carino).bagla(int(kampanyaGorur)).bagla(bugun).bagla(bugun);
    duyuruBagla(s, Duyuru).bagla(carino).calistir().sonraki();

    using T = TabloYazici;
    TabloYazici t({T::tamsayi("SEPET"), T::tamsayi("YENI"), T::tamsayi("KAMPANYA"),
                   T::tamsayi("DUYURU"), T::ondalik("BAKIYE")});
    // The fifth count is written as a double because its column is declared ondalik.
    t.satir() << s.tamsayi(0) << s.tamsayi(1) << s.tamsayi(2) << s.tamsayi(3)
              << double(s.tamsayi(4));
    return WireWriter().add(t.tablo());
}
