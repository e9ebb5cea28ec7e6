#include "BakiyeMetotlari.h"

#include "CallContext.h"
#include "CallError.h"
#include "FiyatHesabi.h"
#include "Mesajlar.h"
#include "SiparisSatirlari.h"
#include "Sorgu.h"
#include "TabloYazici.h"
#include "Veritabani.h"
#include "Yetki.h"

#include <cmath>

namespace {

constexpr int FiyatYetkilisi = 2; // MusteriTipi of the representative with price rights

// The order line a change names, as it stands.
struct AcikSatir {
    qint64 stokharNo = 0;
    qint64 idno = 0;
    qint64 miktar = 0;
    qint64 teslimEdilen = 0;
    qint64 acik = 0;
    int kdv = 0;
};

// The line's customer must be the record's and within the user's rights; the basket line and,
// when given, the item must be the order line's own.
AcikSatir satirBul(const QSqlDatabase &db, CallContext &c) {
    const CallArgs &a = c.args();
    const qint64 stokharNo = a.integer("siparissirano");
    const int carino = Yetki(db, c.requireUser()).siparisSatiri(stokharNo);
    if (a.record("k").CARINO != carino)
        throw Mesaj::baskaCarinin(Mesaj::Kayit::SiparisSatiri, stokharNo, a.record("k").CARINO);
    Sorgu s(db, QStringLiteral("SELECT IDNO, SEPETSIRANO, STOKNO, MIKTAR, TESLIMEDILEN, "
                               "MIKTAR - TESLIMEDILEN - IPTALEDILEN, KDV FROM SIPARIS_SATIR "
                               "WHERE STOKHAR_NO = ?"));
    s.bagla(stokharNo).calistir().sonraki();
    if (s.tamsayi(1) != a.integer("sepetsirano"))
        throw CallError::badRequest(QStringLiteral("sepetsirano %1 is not the basket line of "
                                                   "order line %2")
                                        .arg(a.integer("sepetsirano"))
                                        .arg(stokharNo));
    const int stokno = a.integer("stokno");
    if (stokno != 0 && s.tamsayi(2) != stokno)
        throw CallError::badRequest(QStringLiteral("stokno %1 is not the item of order line %2")
                                        .arg(stokno)
                                        .arg(stokharNo));
    AcikSatir r;
    r.stokharNo = stokharNo;
    r.idno = s.tamsayi(0);
    r.miktar = s.tamsayi(3);
    r.teslimEdilen = s.tamsayi(4);
    r.acik = s.tamsayi(5);
    r.kdv = int(s.tamsayi(6));
    if (r.acik <= 0)
        throw Mesaj::acikBakiyeKalmadi();
    return r;
}

// A whole quantity from the wire, or 400 naming the parameter.
qint64 adetOku(const CallArgs &a, const char *ad) {
    const double deger = a.number(ad);
    if (!std::isfinite(deger) || deger != std::trunc(deger) || deger < 0 || deger > 1e9)
        throw CallError::badRequest(
            QStringLiteral("%1 must be a whole quantity").arg(QLatin1String(ad)));
    return qint64(deger);
}

// Strikes what is open beyond `kalacak`; the condition keeps a concurrent change from being
// overwritten. The number of rows changed.
int acigiBirak(const QSqlDatabase &db, const AcikSatir &r, qint64 kalacak) {
    Sorgu s(db, QStringLiteral("UPDATE SIPARIS_SATIR SET IPTALEDILEN = MIKTAR - TESLIMEDILEN - ? "
                               "WHERE STOKHAR_NO = ? AND MIKTAR - TESLIMEDILEN - IPTALEDILEN = ?"));
    s.bagla(kalacak).bagla(r.stokharNo).bagla(r.acik).calistir();
    return s.etkilenen();
}

// The order's totals again from its lines, after one of them changed.
void siparisToplaminiYaz(const QSqlDatabase &db, qint64 idno) {
    Sorgu(db,
          QStringLiteral(
              "UPDATE SIPARIS SET TUTAR = (SELECT SUM(TUTAR) FROM SIPARIS_SATIR WHERE IDNO = ?), "
              "INDIRIMTUTAR = (SELECT SUM(INDIRIMTUTAR) FROM SIPARIS_SATIR WHERE IDNO = ?), "
              "NETTUTAR = (SELECT SUM(NETTUTAR) FROM SIPARIS_SATIR WHERE IDNO = ?), "
              "VERGI = (SELECT SUM(VERGITUTARI) FROM SIPARIS_SATIR WHERE IDNO = ?) "
              "WHERE IDNO = ?"))
        .bagla(idno)
        .bagla(idno)
        .bagla(idno)
        .bagla(idno)
        .bagla(idno)
        .calistir();
}

// The order lines of one customer, or of every customer of a representative without one.
QList<BelgeSatiri> satirlar(const QSqlDatabase &db, CallContext &c, int carino,
                            const QString &kosul, const QVariantList &degerler) {
    const SessionUser &kullanici = c.requireUser();
    const Yetki::Kosul kapsam = Yetki(db, kullanici).cariKosulu(QStringLiteral("o.CARINO"), carino);
    QList<BelgeSatiri> sonuc = SiparisSatirlari::oku(
        db, kapsam.sql + QStringLiteral(" AND ") + kosul, kapsam.degerler + degerler);
    if (!kullanici.isSalesRep()) {
        // Stock on hand and order quantities are for the firm's people.
        for (BelgeSatiri &r : sonuc)
            r.stokKalan = r.alinanSiparis = r.verilenSiparis = 0;
    }
    return sonuc;
}

} // namespace

// The amounts of a balance are those of its open quantity: what is still to come.
WireWriter BakiyeMetotlari::BakiyelerVer2(CallContext &c) const {
    const QSqlDatabase db = m_vt.baglanti();
    QList<BelgeSatiri> bakiyeler =
        satirlar(db, c, c.args().integer("carino"),
                 QStringLiteral("ss.MIKTAR - ss.TESLIMEDILEN - ss.IPTALEDILEN > 0"), {});
    for (BelgeSatiri &r : bakiyeler)
        r.tutar = FiyatHesabi::satir(r.birimFiyat, r.acik, r.oranlar, r.kdv);
    return WireWriter().add(SatirTablosu::bakiye(bakiyeler));
}

// Every ordered line, of one item or (stokno 0) of all, with its ordered amounts.
WireWriter BakiyeMetotlari::TumSiparislerVer(CallContext &c) const {
    const qint64 stokno = c.args().integer("stokno");
    if (stokno < 0)
        throw CallError::badRequest(QStringLiteral("stokno must be 0 or an item"));
    const QSqlDatabase db = m_vt.baglanti();
    const QList<BelgeSatiri> hepsi =
        stokno == 0 ? satirlar(db, c, c.args().integer("carino"), QStringLiteral("1 = 1"), {})
                    : satirlar(db, c, c.args().integer("carino"), QStringLiteral("ss.STOKNO = ?"),
                               {stokno});
    return WireWriter().add(SatirTablosu::bakiye(hepsi));
}

// Strikes the whole open balance; Adet and Bakiye are the ordered and open quantities the
// caller saw.
WireWriter BakiyeMetotlari::BakiyeDuzenle(CallContext &c) const {
    adetOku(c.args(), "Adet");
    adetOku(c.args(), "Bakiye");
    const int degisen = m_vt.islem([&](QSqlDatabase &db) {
        const AcikSatir r = satirBul(db, c);
        return acigiBirak(db, r, 0);
    });
    return WireWriter().add(degisen == 1 ? 1 : 0);
}

// Lowers the open balance to Bakiye, which must lie between 1 and what is open now.
WireWriter BakiyeMetotlari::BakiyeDegistir(CallContext &c) const {
    const qint64 yeni = adetOku(c.args(), "Bakiye");
    adetOku(c.args(), "Adet");
    if (yeni < 1)
        throw Mesaj::bakiyeEnAzBir(yeni);
    const int degisen = m_vt.islem([&](QSqlDatabase &db) {
        const AcikSatir r = satirBul(db, c);
        if (yeni > r.acik)
            throw Mesaj::bakiyeAcigiAsiyor(r.acik);
        return acigiBirak(db, r, yeni);
    });
    return WireWriter().add(degisen == 1 ? 1 : 0);
}

// A new unit price and one discount rate for the line (the other rates cleared, as the price
// dialog previews it); the line's amounts and its order's totals follow.
WireWriter BakiyeMetotlari::BakiyeFiyatDegistir(CallContext &c) const {
    const SessionUser &kullanici = c.requireUser();
    if (kullanici.role != FiyatYetkilisi)
        throw Mesaj::fiyatYetkisiYok();
    const CallArgs &a = c.args();
    const double fiyat = a.number("fiyat");
    if (!Para::gecerliMi(fiyat) || fiyat < 0)
        throw Mesaj::fiyatAraligi(fiyat);
    const double ind = a.number("ind");
    if (!std::isfinite(ind) || ind < 0 || ind > 100)
        throw Mesaj::oranAraligi(ind);
    adetOku(a, "Adet");
    adetOku(a, "Bakiye");
    IndirimOranlari oranlar;
    oranlar.oran[0] = Para::oran(ind);
    const Kurus birimFiyat = Para::kurus(fiyat);
    const int degisen = m_vt.islem([&](QSqlDatabase &db) {
        const AcikSatir r = satirBul(db, c);
        const SatirTutari t = FiyatHesabi::satir(birimFiyat, r.miktar, oranlar, r.kdv);
        Sorgu s(db, QStringLiteral(
                        "UPDATE SIPARIS_SATIR SET BIRIMFIYAT = ?, INDIRIMORANI1 = ?, "
                        "INDIRIMORANI2 = 0, INDIRIMORANI3 = 0, INDIRIMORANI4 = 0, TUTAR = ?, "
                        "INDIRIMTUTAR = ?, NETTUTAR = ?, VERGITUTARI = ?, NETBIRIMFIYAT = ? "
                        "WHERE STOKHAR_NO = ? AND MIKTAR - TESLIMEDILEN - IPTALEDILEN > 0"));
        s.bagla(birimFiyat)
            .bagla(oranlar.oran[0])
            .bagla(t.tutar)
            .bagla(t.indirimTutar)
            .bagla(t.netTutar)
            .bagla(t.vergiTutari)
            .bagla(t.netBirimFiyat)
            .bagla(r.stokharNo)
            .calistir();
        const int satir = s.etkilenen();
        siparisToplaminiYaz(db, r.idno);
        return satir;
    });
    return WireWriter().add(degisen == 1 ? 1 : 0);
}

// The document movements of one item for one customer (for a representative without one,
// for its customers), oldest first, with the amounts worked out per line.
WireWriter BakiyeMetotlari::StokHareketVer(CallContext &c) const {
    const QSqlDatabase db = m_vt.baglanti();
    const Yetki::Kosul kapsam =
        Yetki(db, c.requireUser())
            .cariKosulu(QStringLiteral("h.CARINO"), c.args().integer("carino"));
    Sorgu s(db, QStringLiteral(
                    "SELECT st.BARKOD, h.TARIH, h.TURU, h.EVRAKSERI, h.EVRAKSIRA, h.MIKTAR, "
                    "h.BIRIMFIYAT, h.VERGI, h.INDIRIM1, h.INDIRIM2, h.INDIRIM3, h.INDIRIM4, "
                    "h.TOPLAMINDIRIM, h.TOPLAMMASRAF, COALESCE(f.VADEGUN, 0), c.CARIKOD, "
                    "COALESCE(sa.ADI, '') FROM STOK_HAREKET h JOIN STOK st ON st.STOKNO = h.STOKNO "
                    "JOIN CARI c ON c.CARINO = h.CARINO "
                    "LEFT JOIN FATURA_SATIR fs ON fs.SATIRNO = h.FATURASATIRNO "
                    "LEFT JOIN FATURA f ON f.IDNO = fs.IDNO "
                    "LEFT JOIN SATICI sa ON sa.SATICINO = COALESCE(f.SATICINO, c.SATICINO) "
                    "WHERE h.STOKNO = ? AND ")
                    + kapsam.sql + QStringLiteral(" ORDER BY h.TARIH, h.HAREKETNO"));
    s.bagla(c.args().integer("stokno")).hepsiniBagla(kapsam.degerler).calistir();

    using T = TabloYazici;
    QList<DataColumn> sutunlar{
        T::metin("BARKOD", 40),     T::tarih("TARIH"),         T::metin("TURU", 40),
        T::metin("EVRAKSERI", 5),   T::metin("EVRAKSIRA", 20), T::tamsayi("MIKTAR"),
        T::ondalik("TLBIRIMFIYAT"), T::ondalik("TLVERGI"),     T::ondalik("TLTUTAR")};
    for (int i = 1; i <= 8; ++i)
        sutunlar << T::ondalik(QByteArray("INDIRIM" + QByteArray::number(i)).constData());
    sutunlar << T::ondalik("TOPLAMINDIRIM") << T::ondalik("MASRAF1") << T::ondalik("MASRAF2")
             << T::ondalik("TOPLAMMASRAF") << T::ondalik("NETBIRIMFIYAT")
             << T::ondalik("NETTLTUTAR") << T::tamsayi("VADE") << T::metin("STOKCARIKOD", 25)
             << T::ondalik("KDVDAHILBIRIMFIYAT") << T::ondalik("KDVDAHILTUTAR")
             << T::metin("SATICI", 60);
    TabloYazici t(sutunlar);
    while (s.sonraki()) {
        const qint64 miktar = s.tamsayi(5);
        const Kurus birimFiyat = s.tamsayi(6), vergi = s.tamsayi(7);
        const Kurus brut = birimFiyat * miktar;
        const Kurus indirim = s.tamsayi(12), masraf = s.tamsayi(13);
        const Kurus net = brut - indirim + masraf;
        t.satir() << s.metin(0) << s.tarih(1) << s.metin(2) << s.metin(3) << s.metin(4) << miktar;
        t.para(birimFiyat).para(vergi).para(brut);
        for (int i = 8; i <= 11; ++i)
            t.oran(qint32(s.tamsayi(i)));
        for (int i = 5; i <= 8; ++i)
            t.oran(0);
        t.para(indirim).para(0).para(0).para(masraf);
        t.para(Para::bolYuvarla(net, miktar)).para(net);
        t << s.tamsayi(14) << s.metin(15);
        t.para(Para::bolYuvarla(net + vergi, miktar)).para(net + vergi);
        t << s.metin(16);
    }
    return WireWriter().add(t.tablo());
}
