/*
 * Turns the customer's ticked basket lines into an order and serves what the order screens read:
 * the delivery and cargo choices, past orders, an order's lines and its footer. SiparisKaydet runs
 * in one transaction. It checks the choices, claims the ticked lines by deleting them from SEPET,
 * checks the credit limit, then inserts the SIPARIS header with the totals and the SIPARIS_SATIR
 * lines under the new IDNO. Line amounts are computed by FiyatHesabi as the lines leave the basket
 * and are summed into the header, so the header and its lines agree. Reading calls first check
 * through Yetki that the user may see the customer or the order.
 */
#include "SiparisMetotlari.h"

#include "CallContext.h"
#include "CariRiski.h"
#include "FiyatHesabi.h"
#include "Mesajlar.h"
#include "SatirTablosu.h"
#include "SiparisMesaji.h"
#include "SiparisSatirlari.h"
#include "Sorgu.h"
#include "TSiparisDipAyrinti.h"
#include "TabloYazici.h"
#include "Veritabani.h"
#include "Yetki.h"

#include <algorithm>

namespace {

// Thrown inside the order's transaction, so that the ticked lines it has taken out of the
// basket go back there.
struct LimitAsildi {};

// The order of these columns matters: isaretlileriAl reads them by position, with the four rates
// at indices 6 to 9.
const QString satirSutunlari = QStringLiteral(
    "SIRANO, STOKNO, BARKOD, STOKADI, MIKTAR, BIRIMFIYAT, INDIRIMORANI1, INDIRIMORANI2, "
    "INDIRIMORANI3, INDIRIMORANI4, KDV, K, VERENIDNO, VERILISTARIHI, ACIKLAMA");

struct SepettenSatir {
    qint64 sirano = 0, stokno = 0, miktar = 0;
    QString barkod, stokAdi, aciklama;
    Kurus birimFiyat = 0;
    IndirimOranlari oranlar;
    int kdv = 0, k = 0;
    QVariant verenIdNo;
    QDateTime verilisTarihi;
    SatirTutari tutar;
};

// Takes the customer's ticked lines out of the basket and hands them back. Deleting is what
// claims them: of two sends of the same basket, the second finds nothing left to delete
// (SQLite queues it behind the first; PostgreSQL makes it wait for the first one's row locks
// and then skips the rows gone).
QList<SepettenSatir> isaretlileriAl(const QSqlDatabase &db, int carino) {
    // Deleting and reading are one statement with RETURNING, so the lines are claimed and read
    // with no gap between.
    Sorgu s(db, QStringLiteral("DELETE FROM SEPET WHERE CARINO = ? AND SEC = 1 RETURNING ")
                    + satirSutunlari);
    s.bagla(carino).calistir();
    QList<SepettenSatir> satirlar;
    while (s.sonraki()) {
        SepettenSatir r;
        r.sirano = s.tamsayi(0);
        r.stokno = s.tamsayi(1);
        r.barkod = s.metin(2);
        r.stokAdi = s.metin(3);
        r.miktar = s.tamsayi(4);
        r.birimFiyat = s.tamsayi(5);
        // oranlar(6) reads the four rate columns from index 6 on, which is why KDV is read at 10.
        r.oranlar = s.oranlar(6);
        r.kdv = int(s.tamsayi(10));
        r.k = int(s.tamsayi(11));
        r.verenIdNo = s.deger(12);
        r.verilisTarihi = s.zaman(13);
        r.aciklama = s.metin(14);
        // Amounts are computed here from the stored price, quantity, rates and VAT; none are taken
        // from the client.
        r.tutar = FiyatHesabi::satir(r.birimFiyat, r.miktar, r.oranlar, r.kdv);
        satirlar << r;
    }
    // RETURNING promises no row order, so the lines are sorted by basket number to keep the order
    // lines in the order they were added.
    std::sort(satirlar.begin(), satirlar.end(),
              [](const SepettenSatir &a, const SepettenSatir &b) { return a.sirano < b.sirano; });
    return satirlar;
}

// The delivery type, the cargo type and a company of that cargo type, all in use.
bool secimlerGecerliMi(const QSqlDatabase &db, int teslim, int kargo, int firma) {
    // Each count must be exactly 1. An unknown or inactive delivery type or cargo type, or a
    // company of another cargo type, makes the order fail.
    Sorgu s(db, QStringLiteral(
                    "SELECT (SELECT COUNT(*) FROM TESLIM_TURU WHERE TESLIMID = ? AND AKTIF = 1), "
                    "(SELECT COUNT(*) FROM KARGO_TURU WHERE KARGOID = ? AND AKTIF = 1), "
                    "(SELECT COUNT(*) FROM KARGO_FIRMA WHERE SIRANO = ? AND KARGOID = ? "
                    "AND AKTIF = 1)"));
    // kargo is bound twice: once for the cargo type, and once to tie the company to it.
    s.bagla(teslim).bagla(kargo).bagla(firma).bagla(kargo).calistir().sonraki();
    return s.tamsayi(0) == 1 && s.tamsayi(1) == 1 && s.tamsayi(2) == 1;
}

QString kullaniciAdi(const QSqlDatabase &db, int sirano) {
    Sorgu s(db, QStringLiteral("SELECT ADI FROM KULLANICI WHERE SIRANO = ?"));
    s.bagla(sirano).calistir();
    // A user not found yields an empty name rather than an error.
    return s.sonraki() ? s.metin(0) : QString();
}

void satirlariYaz(const QSqlDatabase &db, qint64 idno, const QList<SepettenSatir> &satirlar) {
    Sorgu s(db,
            QStringLiteral(
                "INSERT INTO SIPARIS_SATIR (IDNO, SEPETSIRANO, STOKNO, BARKOD, STOKADI, MIKTAR, "
                "BIRIMFIYAT, ILKFIYAT, INDIRIMORANI1, INDIRIMORANI2, INDIRIMORANI3, "
                "INDIRIMORANI4, KDV, K, TUTAR, INDIRIMTUTAR, NETTUTAR, VERGITUTARI, "
                "NETBIRIMFIYAT, VERENIDNO, VERILISTARIHI, ACIKLAMA) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // One prepared statement is rebound for each line. ILKFIYAT gets the same value as BIRIMFIYAT,
    // so each order line's first price is its price at ordering.
    for (const SepettenSatir &r : satirlar) {
        s.bagla(idno)
            .bagla(r.sirano)
            .bagla(r.stokno)
            .bagla(r.barkod)
            .bagla(r.stokAdi)
            .bagla(r.miktar)
            .bagla(r.birimFiyat)
            .bagla(r.birimFiyat)
            .bagla(r.oranlar)
            .bagla(r.kdv)
            .bagla(r.k)
            .bagla(r.tutar.tutar)
            .bagla(r.tutar.indirimTutar)
            .bagla(r.tutar.netTutar)
            .bagla(r.tutar.vergiTutari)
            .bagla(r.tutar.netBirimFiyat)
            .bagla(r.verenIdNo)
            .bagla(r.verilisTarihi)
            .bagla(r.aciklama)
            .calistir();
    }
}

SatirTutari toplamTutar(const QList<SepettenSatir> &satirlar) {
    SatirTutari toplam;
    for (const SepettenSatir &r : satirlar)
        toplam.topla(r.tutar);
    return toplam;
}

} // namespace

// Statuses 1 to 6 map to display names, and any other value, 0 included, gives an empty string.
// SiparisKaydet stores a new order with 1.
QString SiparisMetotlari::durumAdi(int durum) {
    switch (durum) {
    case 1:
        return QStringLiteral("Alındı");
    case 2:
        return QStringLiteral("Onaylandı");
    case 3:
        return QStringLiteral("Görüldü");
    case 4:
        return QStringLiteral("Parçalı Hazırlandı");
    case 5:
        return QStringLiteral("Hazırlandı");
    case 6:
        return QStringLiteral("Sevk Edildi");
    }
    return QString();
}

// The key column and the table are formatted into the SQL text; TeslimVer and KargoVer pass
// literal names. Rows are ordered by SIRA, then by key.
WireWriter SiparisMetotlari::secenekler(const char *anahtar, const char *tablo) const {
    const QString a = QString::fromLatin1(anahtar);
    Sorgu s(m_vt.baglanti(), QStringLiteral("SELECT %1, ADI FROM %2 WHERE AKTIF = 1 "
                                            "ORDER BY SIRA, %1")
                                 .arg(a, QLatin1String(tablo)));
    s.calistir();
    TabloYazici t({TabloYazici::tamsayi(anahtar), TabloYazici::metin("ADI", 60)});
    while (s.sonraki())
        t.satir() << s.tamsayi(0) << s.metin(1);
    return WireWriter().add(t.tablo());
}

WireWriter SiparisMetotlari::TeslimVer(CallContext &) const {
    return secenekler("TESLIMID", "TESLIM_TURU");
}

WireWriter SiparisMetotlari::KargoVer(CallContext &) const {
    return secenekler("KARGOID", "KARGO_TURU");
}

WireWriter SiparisMetotlari::KargolarVer(CallContext &c) const {
    Sorgu s(m_vt.baglanti(),
            QStringLiteral("SELECT SIRANO, ADI, UYARI, KARGOID FROM KARGO_FIRMA "
                           "WHERE KARGOID = ? AND AKTIF = 1 ORDER BY SIRA, SIRANO"));
    // Lists the active companies of the cargo type given as gn, the same pairing secimlerGecerliMi
    // checks when the order is saved.
    s.bagla(c.args().integer("gn")).calistir();
    using T = TabloYazici;
    TabloYazici t(
        {T::tamsayi("SIRANO"), T::metin("ADI", 60), T::metin("UYARI", 400), T::tamsayi("KARGOID")});
    while (s.sonraki())
        t.satir() << s.tamsayi(0) << s.metin(1) << s.metin(2) << s.tamsayi(3);
    return WireWriter().add(t.tablo());
}

// One transaction: the ticked lines leave the basket and become the order's lines. False,
// with nothing changed, when a choice is unknown or no line is ticked.
WireWriter SiparisMetotlari::SiparisKaydet(CallContext &c) const {
    const SessionUser &kullanici = c.requireUser();
    const CallArgs &a = c.args();
    const int carino = a.integer("_carino");
    const int teslim = a.integer("_teslim"), kargo = a.integer("_kargo"),
              firma = a.integer("_kargoyeni");
    const QString mesaj = a.string("_aciklama");
    // The message length is checked before the transaction, so an overlong message never claims
    // basket lines.
    if (mesaj.size() > SiparisMesajiEnUzun)
        throw Mesaj::siparisMesajiUzun(mesaj.size(), SiparisMesajiEnUzun);
    bool kaydedildi = false;
    try {
        kaydedildi = m_vt.islem([&](QSqlDatabase &db) {
            Yetki(db, kullanici).cari(carino);
            if (!secimlerGecerliMi(db, teslim, kargo, firma))
                return false;
            const QList<SepettenSatir> satirlar = isaretlileriAl(db, carino);
            if (satirlar.isEmpty())
                return false;
            const SatirTutari toplam = toplamTutar(satirlar);
            // The limit is checked against the total with VAT, net plus tax, and only when
            // m_limitAsaniReddet is set. Throwing, rather than returning false, is what undoes the
            // deletion of the ticked lines.
            if (m_limitAsaniReddet
                && CariRiski::oku(db, carino, QDate::currentDate())
                       .asarMi(toplam.netTutar + toplam.vergiTutari))
                throw LimitAsildi();
            const QDateTime simdi = QDateTime::currentDateTime();
            // DURUM starts at 1. TARIH and DURUMTARIHI share one timestamp. VEREN stores the
            // user's name as it is at ordering.
            Sorgu s(db,
                    QStringLiteral(
                        "INSERT INTO SIPARIS (CARINO, TARIH, DURUM, DURUMTARIHI, VERENIDNO, VEREN, "
                        "TESLIMID, KARGOID, KARGOFIRMAID, ACIKLAMA, TUTAR, INDIRIMTUTAR, NETTUTAR, "
                        "VERGI) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING IDNO"));
            s.bagla(carino)
                .bagla(simdi)
                .bagla(simdi)
                .bagla(kullanici.userId)
                .bagla(kullaniciAdi(db, kullanici.userId))
                .bagla(teslim)
                .bagla(kargo)
                .bagla(firma)
                .bagla(mesaj)
                .bagla(toplam.tutar)
                .bagla(toplam.indirimTutar)
                .bagla(toplam.netTutar)
                .bagla(toplam.vergiTutari)
                .calistir();
            // A missing IDNO throws, which rolls the claimed lines back like any other failure.
            if (!s.sonraki())
                throw std::runtime_error("the new order has no number");
            satirlariYaz(db, s.tamsayi(0), satirlar);
            return true;
        });
    } catch (const LimitAsildi &) {
        // An order beyond the limit is refused with the basket as it was.
    }
    return WireWriter().add(kaydedildi);
}

WireWriter SiparisMetotlari::OncekiSiparisler(CallContext &c) const {
    const int carino = c.args().integer("carino");
    const QSqlDatabase db = m_vt.baglanti();
    Yetki(db, c.requireUser()).cari(carino);
    // Inner joins on the delivery type, cargo type and cargo company leave out an order whose
    // referenced row is missing. Orders come newest first, with ties broken by IDNO.
    Sorgu s(db, QStringLiteral(
                    "SELECT o.CARINO, o.IDNO, o.TARIH, o.KUR, COALESCE(o.VERENIDNO, 0), kt.ADI, "
                    "tt.ADI, o.VEREN, c.CARIKOD, c.CARIADI, o.VERGI, o.NETTUTAR, o.TUTAR, o.DURUM, "
                    "kf.ADI, o.ACIKLAMA, o.BIZIMMESAJ FROM SIPARIS o "
                    "JOIN CARI c ON c.CARINO = o.CARINO "
                    "JOIN TESLIM_TURU tt ON tt.TESLIMID = o.TESLIMID "
                    "JOIN KARGO_TURU kt ON kt.KARGOID = o.KARGOID "
                    "JOIN KARGO_FIRMA kf ON kf.SIRANO = o.KARGOFIRMAID "
                    "WHERE o.CARINO = ? ORDER BY o.TARIH DESC, o.IDNO DESC"));
    s.bagla(carino).calistir();
    using T = TabloYazici;
    TabloYazici t({T::tamsayi("CARINO"), T::tamsayi("IDNO"), T::zaman("TARIH"), T::metin("KUR", 5),
                   T::ondalik("KURTL"), T::tamsayi("VERENIDNO"), T::metin("KARGO", 60),
                   T::metin("TESLIM", 60), T::metin("VEREN", 60), T::metin("CARIKOD", 25),
                   T::metin("CARIADI", 100), T::ondalik("VERGI"), T::ondalik("NETTUTAR"),
                   T::ondalik("TUTAR"), T::metin("DURUM", 40), T::metin("KARGOADI", 60),
                   T::metin("VERENINNOTU", 1000), T::metin("ALANNOTU", 1000)});
    while (s.sonraki()) {
        // KURTL is always written as 1.0. The three money columns that follow are written through
        // t.para from the stored integer amounts.
        t.satir() << s.tamsayi(0) << s.tamsayi(1) << s.zaman(2) << s.metin(3) << 1.0 << s.tamsayi(4)
                  << s.metin(5) << s.metin(6) << s.metin(7) << s.metin(8) << s.metin(9);
        t.para(s.tamsayi(10)).para(s.tamsayi(11)).para(s.tamsayi(12));
        // The status number is shown as its name, followed by the cargo company and the two notes
        // ACIKLAMA and BIZIMMESAJ.
        t << durumAdi(int(s.tamsayi(13))) << s.metin(14) << s.metin(15) << s.metin(16);
    }
    return WireWriter().add(t.tablo());
}

// The lines keep the order line's number in SIRANO, as the order detail has always had it.
WireWriter SiparisMetotlari::SiparisAyrintisi2(CallContext &c) const {
    const int carino = c.args().integer("carino");
    const qint64 idno = c.args().integer("idnosu");
    const QSqlDatabase db = m_vt.baglanti();
    // The order's customer as Yetki reports it must equal the requested carino, so another
    // customer's order number is refused.
    if (Yetki(db, c.requireUser()).siparis(idno) != carino)
        throw Mesaj::baskaCarinin(Mesaj::Kayit::Siparis, idno, carino);
    QList<BelgeSatiri> satirlar = SiparisSatirlari::oku(db, QStringLiteral("ss.IDNO = ?"), {idno});
    for (BelgeSatiri &r : satirlar)
        r.sirano = r.stokharNo;
    return WireWriter().add(SatirTablosu::siparis(satirlar));
}

// The client asks with customer 0 and the order alone: the order's own customer is checked.
WireWriter SiparisMetotlari::SiparisAytintisiDip(CallContext &c) const {
    const qint64 idno = c.args().integer("siranosu");
    const QSqlDatabase db = m_vt.baglanti();
    // The customer this returns is not compared here, because the request carries no customer to
    // compare it with.
    Yetki(db, c.requireUser()).siparis(idno);
    Sorgu s(db, QStringLiteral("SELECT o.ACIKLAMA, o.DURUM, o.VEREN, kf.ADI, o.BIZIMMESAJ, "
                               "tt.ADI, kt.ADI, o.SATICINOTU FROM SIPARIS o "
                               "JOIN TESLIM_TURU tt ON tt.TESLIMID = o.TESLIMID "
                               "JOIN KARGO_TURU kt ON kt.KARGOID = o.KARGOID "
                               "JOIN KARGO_FIRMA kf ON kf.SIRANO = o.KARGOFIRMAID "
                               "WHERE o.IDNO = ?"));
    s.bagla(idno).calistir().sonraki();
    TSiparisDipAyrinti dip;
    dip.SizinMesaj = s.metin(0);
    // The status number is turned into its name, as in the order list.
    dip.Durumu = durumAdi(int(s.tamsayi(1)));
    dip.Veren = s.metin(2);
    dip.Kargo = s.metin(3);
    dip.BizimMesaj = s.metin(4);
    dip.TeslimCinsi = s.metin(5);
    dip.KargoCinsi = s.metin(6);
    dip.SaticiNotu = s.metin(7);
    return WireWriter().add(dip);
}
