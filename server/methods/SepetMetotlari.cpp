/*
 * Serves the customer's basket kept on the server: reading it with amounts computed fresh, adding
 * one line or many, changing a line's quantity, price or tick, deleting lines, and warning of
 * overdue debt. Every call first checks through Yetki that the session user may act on the
 * customer or basket line. Writing calls make that check and their changes inside one m_vt.islem
 * transaction, so a throw inside undoes the whole call. Prices come from StokArama for the
 * customer and role, and fiyatBelirle keeps a request's own price and rates only for a sales
 * representative. SEPET stores no amounts; SepetVer2 computes them with FiyatHesabi on every read.
 */
#include "SepetMetotlari.h"

#include "CallContext.h"
#include "CallError.h"
#include "FiyatBaglami.h"
#include "FiyatHesabi.h"
#include "FormatFloat.h"
#include "HizliSiparisListesi.h"
#include "Mesajlar.h"
#include "SatirTablosu.h"
#include "Sorgu.h"
#include "StokArama.h"
#include "Veritabani.h"
#include "Yetki.h"

#include <QHash>

#include <cmath>

namespace {

// Quantities share the limit the quick-order parser applies, so a single line, a merged bulk item
// and a basket line raised by a bulk add all meet one ceiling.
constexpr int EnCokMiktar = HizliSiparisSinirlari::EnCokMiktar;

// The quantity, price and rates of a line as sent, each checked against its range.
struct SatirIstegi {
    qint64 miktar = 0;
    Kurus fiyat = 0;
    IndirimOranlari oranlar;

    // Refuses a bad request before any database work. The quantity must be a whole number from 1
    // to EnCokMiktar, so 0, 2.5 or NaN are refused. The price must pass Para::gecerliMi and not be
    // negative. Each of the four discount rates must lie in 0..100.
    static SatirIstegi oku(const CallArgs &a) {
        SatirIstegi istek;
        const double miktar = a.number("miktar");
        if (!std::isfinite(miktar) || miktar != std::trunc(miktar) || miktar < 1
            || miktar > EnCokMiktar)
            throw Mesaj::miktarAraligi(miktar, EnCokMiktar);
        istek.miktar = qint64(miktar);
        const double fiyat = a.number("fiyat");
        if (!Para::gecerliMi(fiyat) || fiyat < 0)
            throw Mesaj::fiyatAraligi(fiyat);
        istek.fiyat = Para::kurus(fiyat);
        const char *adlar[] = {"ind1", "ind2", "ind3", "ind4"};
        for (int i = 0; i < 4; ++i) {
            const double oran = a.number(adlar[i]);
            if (!std::isfinite(oran) || oran < 0 || oran > 100)
                throw Mesaj::oranAraligi(oran);
            istek.oranlar.oran[size_t(i)] = Para::oran(oran);
        }
        // The VAT rate is only range-checked and is not kept; satirEkle stores the item's own rate
        // from StokSatiri.
        const double kdv = a.number("kdv");
        if (!std::isfinite(kdv) || kdv < 0 || kdv > 100)
            throw CallError::badRequest(QStringLiteral("kdv must be a rate from 0 to 100"));
        return istek;
    }
};

// The price a line is stored at. Price rights belong to sales representatives; for anyone
// else the server's own price conditions hold, whatever the request says.
struct SatirFiyati {
    Kurus birimFiyat = 0;
    IndirimOranlari oranlar;
    int k = 0;
};

// The server's own price of an item for the customer.
SatirFiyati stokFiyati(const StokSatiri &stok) {
    return {stok.fiyat, stok.oranlar, stok.k};
}

// A sales representative's price and four rates are kept as sent, while K always comes from the
// item. Anyone else gets stokFiyati, whatever the request carries.
SatirFiyati fiyatBelirle(const SessionUser &kullanici, const SatirIstegi &istek,
                         const StokSatiri &stok) {
    if (kullanici.isSalesRep())
        return {istek.fiyat, istek.oranlar, stok.k};
    return stokFiyati(stok);
}

// `barkod` is the part code the client names the item by, for the refusal.
StokSatiri stokBul(const QSqlDatabase &db, qint64 stokno, int carino, int rol,
                   const QString &barkod) {
    // StokGetir is asked with the customer and role, so an item not on sale to this customer
    // yields nothing. The refusal then names the trimmed part code, or the stock number when the
    // code is blank.
    const std::optional<StokSatiri> stok =
        StokArama(db).StokGetir(stokno, FiyatBaglami{carino, rol});
    if (!stok)
        throw Mesaj::stokSatistaDegil(barkod.trimmed().isEmpty() ? QString::number(stokno)
                                                                 : barkod.trimmed());
    return *stok;
}

// A new basket line of `stok` at `fiyat`, ticked, given by `verenId` now.
void satirEkle(const QSqlDatabase &db, int carino, const StokSatiri &stok, qint64 miktar,
               const SatirFiyati &fiyat, qint64 verenId) {
    // SEC is written as 1, so a new line starts ticked and the next order takes it. VERILISTARIHI
    // is the server's clock, not the client's.
    Sorgu s(db, QStringLiteral("INSERT INTO SEPET (CARINO, STOKNO, BARKOD, STOKADI, MIKTAR, "
                               "BIRIMFIYAT, INDIRIMORANI1, INDIRIMORANI2, INDIRIMORANI3, "
                               "INDIRIMORANI4, KDV, K, SEC, VERENIDNO, VERILISTARIHI) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)"));
    s.bagla(carino)
        .bagla(stok.stokNo)
        .bagla(QString::fromUtf8(stok.barkod))
        .bagla(QString::fromUtf8(stok.adi))
        .bagla(miktar)
        .bagla(fiyat.birimFiyat)
        .bagla(fiyat.oranlar)
        .bagla(stok.kdv)
        .bagla(fiyat.k)
        .bagla(verenId)
        .bagla(QDateTime::currentDateTime())
        .calistir();
}

// The quantities asked for each item, in the order the items first come, the same item's
// lines summed.
QList<HizliSiparisListesi::Satir> birlestir(const QList<HizliSiparisListesi::Satir> &satirlar) {
    // yer maps a stock number to its index in sonuc, so repeats add into the first occurrence: (5,
    // 2), (7, 1), (5, 3) becomes (5, 5), (7, 1).
    QList<HizliSiparisListesi::Satir> sonuc;
    QHash<qint64, qsizetype> yer;
    for (const HizliSiparisListesi::Satir &satir : satirlar) {
        const auto bulunan = yer.constFind(satir.stokno);
        if (bulunan == yer.cend()) {
            yer.insert(satir.stokno, sonuc.size());
            sonuc << satir;
        } else {
            sonuc[*bulunan].miktar += satir.miktar;
        }
    }
    return sonuc;
}

// The customer's basket line of each item, the first where there are several, with its
// quantity.
struct MevcutSatir {
    qint64 sirano = 0;
    qint64 miktar = 0;
};
QHash<qint64, MevcutSatir> mevcutSatirlar(const QSqlDatabase &db, int carino) {
    Sorgu s(db, QStringLiteral(
                    "SELECT STOKNO, SIRANO, MIKTAR FROM SEPET WHERE CARINO = ? ORDER BY SIRANO"));
    s.bagla(carino).calistir();
    QHash<qint64, MevcutSatir> sonuc;
    while (s.sonraki()) {
        if (!sonuc.contains(s.tamsayi(0)))
            sonuc.insert(s.tamsayi(0), {s.tamsayi(1), s.tamsayi(2)});
    }
    return sonuc;
}

} // namespace

// Reads every basket line of the customer after the Yetki check, joined with the item, the
// customer and the user who gave the line. COALESCE turns a missing giver into id 0 and name ''.
// Amounts are recomputed from the stored price, quantity, rates and VAT on each read.
WireWriter SepetMetotlari::SepetVer2(CallContext &c) const {
    const SessionUser &kullanici = c.requireUser();
    const int carino = c.args().integer("carino");
    const QSqlDatabase db = m_vt.baglanti();
    Yetki(db, kullanici).cari(carino);
    Sorgu s(db, QStringLiteral(
                    "SELECT sp.SIRANO, sp.CARINO, sp.STOKNO, sp.BARKOD, sp.STOKADI, sp.MIKTAR, "
                    "sp.BIRIMFIYAT, sp.INDIRIMORANI1, sp.INDIRIMORANI2, sp.INDIRIMORANI3, "
                    "sp.INDIRIMORANI4, sp.KDV, sp.K, sp.SEC, COALESCE(sp.VERENIDNO, 0), "
                    "sp.VERILISTARIHI, sp.ACIKLAMA, COALESCE(k.ADI, ''), c.CARIKOD, c.CARIADI, ")
                    + SatirTablosu::stokSutunlari
                    + QStringLiteral(" FROM SEPET sp JOIN STOK s ON s.STOKNO = sp.STOKNO "
                                     "JOIN CARI c ON c.CARINO = sp.CARINO "
                                     "LEFT JOIN KULLANICI k ON k.SIRANO = sp.VERENIDNO "
                                     "WHERE sp.CARINO = ? ORDER BY sp.SIRANO"));
    s.bagla(carino).calistir();
    QList<BelgeSatiri> satirlar;
    while (s.sonraki()) {
        BelgeSatiri r = SatirTablosu::oku(s);
        r.tutar = FiyatHesabi::satir(r.birimFiyat, r.miktar, r.oranlar, r.kdv);
        if (!kullanici.isSalesRep())
            r.stokKalan = 0; // stock on hand is for the firm's people
        satirlar << r;
    }
    return WireWriter().add(SatirTablosu::sepet(satirlar));
}

WireWriter SepetMetotlari::SepetSecimGuncelle(CallContext &c) const {
    // The tick must be 0 or 1 before any database access, since it decides whether the next order
    // takes the line.
    const int secim = c.args().integer("secim");
    if (secim != 0 && secim != 1)
        throw CallError::badRequest(QStringLiteral("secim must be 0 or 1"));
    const qint64 sirano = c.args().integer("sirano");
    m_vt.islem([&](QSqlDatabase &db) {
        // The permission check on the basket line runs in the same transaction as the update, so a
        // refused line keeps its SEC.
        Yetki(db, c.requireUser()).sepetSatiri(sirano);
        Sorgu(db, QStringLiteral("UPDATE SEPET SET SEC = ? WHERE SIRANO = ?"))
            .bagla(secim)
            .bagla(sirano)
            .calistir();
    });
    return WireWriter();
}

// A new line at the price the user may set; the item's code, name and VAT rate are the
// server's, and the orderer is the session's user.
WireWriter SepetMetotlari::SepetEkle2(CallContext &c) const {
    const SessionUser &kullanici = c.requireUser();
    const CallArgs &a = c.args();
    const int carino = a.integer("carino");
    // Values are validated before the transaction opens, so a bad quantity or rate never reaches
    // the database.
    const SatirIstegi istek = SatirIstegi::oku(a);
    m_vt.islem([&](QSqlDatabase &db) {
        Yetki(db, kullanici).cari(carino);
        const StokSatiri stok =
            stokBul(db, a.integer("stokno"), carino, kullanici.role, a.string("barkod"));
        // The line is written at the stock price unless the user is a sales representative.
        // VERENIDNO records the session user, not an id sent by the client.
        satirEkle(db, carino, stok, istek.miktar, fiyatBelirle(kullanici, istek, stok),
                  kullanici.userId);
    });
    return WireWriter().add(1);
}

// A quick order's lines, all or none: each item at the price SepetEkle2 gives it without a
// price of the user's own; an item already in the basket gets its line's quantity raised
// instead of a second line. Answers the number of lines written.
WireWriter SepetMetotlari::SepetTopluEkle(CallContext &c) const {
    const SessionUser &kullanici = c.requireUser();
    const int carino = c.args().integer("carino");
    // Parsed lines are merged per item before the transaction, so each item is looked up, checked
    // and written once.
    const QList<HizliSiparisListesi::Satir> satirlar =
        birlestir(HizliSiparisListesi::satirlar(c.args().string("satirlar"), EnCokMiktar));
    return WireWriter().add(m_vt.islem([&](QSqlDatabase &db) {
        Yetki(db, kullanici).cari(carino);
        QList<qint64> stokNolari;
        for (const HizliSiparisListesi::Satir &satir : satirlar)
            stokNolari << satir.stokno;
        QHash<qint64, StokSatiri> stoklar;
        // All items are priced in one StokArama call for the customer and role, then keyed by
        // stock number.
        for (const StokSatiri &stok :
             StokArama(db).Fiyatli(stokNolari, FiyatBaglami{carino, kullanici.role}))
            stoklar.insert(stok.stokNo, stok);
        const QHash<qint64, MevcutSatir> mevcut = mevcutSatirlar(db, carino);
        for (const HizliSiparisListesi::Satir &satir : satirlar) {
            // value() returns an empty StokSatiri for an item not found, so its blank barcode
            // makes the refusal name the stock number. An inactive item is refused the same way.
            // Either throw undoes the lines already written in this call.
            const StokSatiri stok = stoklar.value(satir.stokno);
            if (!stoklar.contains(satir.stokno) || !stok.aktif)
                throw Mesaj::stokSatistaDegil(stok.barkod.isEmpty()
                                                  ? QString::number(satir.stokno)
                                                  : QString::fromUtf8(stok.barkod));
            const auto eski = mevcut.constFind(satir.stokno);
            // The limit applies to the line's new total. An item already in the basket at 4 and
            // asked for again at 3 is checked as 7 against EnCokMiktar.
            const qint64 toplam = satir.miktar + (eski == mevcut.cend() ? 0 : eski->miktar);
            if (toplam > EnCokMiktar)
                throw Mesaj::miktarAraligi(double(toplam), EnCokMiktar);
            if (eski == mevcut.cend()) {
                satirEkle(db, carino, stok, satir.miktar, stokFiyati(stok), kullanici.userId);
                continue;
            }
            // Raising an existing line keeps its stored price and rates and only records the
            // latest giver.
            Sorgu(db, QStringLiteral("UPDATE SEPET SET MIKTAR = ?, VERENIDNO = ? WHERE SIRANO = ?"))
                .bagla(toplam)
                .bagla(kullanici.userId)
                .bagla(eski->sirano)
                .calistir();
        }
        // The count is of merged items, so three input lines for two items answer 2.
        return int(satirlar.size());
    }));
}

// The line's quantity and, for those with price rights, its price and rates; a customer's
// line is priced again by the server's conditions.
WireWriter SepetMetotlari::SepetGuncelle2(CallContext &c) const {
    const SessionUser &kullanici = c.requireUser();
    const CallArgs &a = c.args();
    const int carino = a.integer("carino");
    const qint64 sirano = a.integer("_sepetsirano");
    const SatirIstegi istek = SatirIstegi::oku(a);
    const int guncellenen = m_vt.islem([&](QSqlDatabase &db) {
        const Yetki yetki(db, kullanici);
        // The line's customer as Yetki reports it must equal carino, so a line of another customer
        // is refused rather than repriced under this customer's conditions.
        if (yetki.sepetSatiri(sirano) != carino)
            throw Mesaj::baskaCarinin(Mesaj::Kayit::SepetSatiri, sirano, carino);
        // The item is taken from the stored line, not from the request, so the line cannot be
        // switched to another item. barkod serves only to name the item in a refusal.
        Sorgu satir(db, QStringLiteral("SELECT STOKNO FROM SEPET WHERE SIRANO = ?"));
        satir.bagla(sirano).calistir().sonraki();
        const StokSatiri stok =
            stokBul(db, satir.tamsayi(0), carino, kullanici.role, a.string("barkod"));
        // For anyone but a sales representative, this reprices the line from the current stock
        // conditions on every update.
        const SatirFiyati fiyat = fiyatBelirle(kullanici, istek, stok);
        Sorgu s(db, QStringLiteral("UPDATE SEPET SET MIKTAR = ?, BIRIMFIYAT = ?, "
                                   "INDIRIMORANI1 = ?, INDIRIMORANI2 = ?, INDIRIMORANI3 = ?, "
                                   "INDIRIMORANI4 = ?, K = ?, VERENIDNO = ? WHERE SIRANO = ?"));
        s.bagla(istek.miktar)
            .bagla(fiyat.birimFiyat)
            .bagla(fiyat.oranlar)
            .bagla(fiyat.k)
            .bagla(kullanici.userId)
            .bagla(sirano)
            .calistir();
        return s.etkilenen();
    });
    // etkilenen is the affected-row count; the client gets 1 only when exactly one row changed,
    // otherwise 0.
    return WireWriter().add(guncellenen == 1 ? 1 : 0);
}

WireWriter SepetMetotlari::SepetSatirSil(CallContext &c) const {
    const qint64 sirano = c.args().integer("satirno");
    const int silinen = m_vt.islem([&](QSqlDatabase &db) {
        Yetki(db, c.requireUser()).sepetSatiri(sirano);
        Sorgu s(db, QStringLiteral("DELETE FROM SEPET WHERE SIRANO = ?"));
        s.bagla(sirano).calistir();
        return s.etkilenen();
    });
    // Answers the deleted row count as it comes from the database.
    return WireWriter().add(silinen);
}

WireWriter SepetMetotlari::SepetHepsiniSil(CallContext &c) const {
    // The customer number is taken from the record argument bilgi, not from a plain carino
    // argument as in the other calls.
    const int carino = c.args().record("bilgi").CARINO;
    const int silinen = m_vt.islem([&](QSqlDatabase &db) {
        Yetki(db, c.requireUser()).cari(carino);
        // Ticked and unticked lines are deleted alike.
        Sorgu s(db, QStringLiteral("DELETE FROM SEPET WHERE CARINO = ?"));
        s.bagla(carino).calistir();
        return s.etkilenen();
    });
    return WireWriter().add(silinen);
}

// Debts whose due date lies further back than the customer's tolerance, less everything
// the customer has paid; a warning only when something is left.
WireWriter SepetMetotlari::CariVadeGunGecmismiBul(CallContext &c) const {
    const int carino = c.args().integer("carino");
    const QSqlDatabase db = m_vt.baglanti();
    Yetki(db, c.requireUser()).cari(carino);
    Sorgu tolerans(db, QStringLiteral("SELECT VADEKONTROLGUN FROM CARI WHERE CARINO = ?"));
    tolerans.bagla(carino).calistir().sonraki();
    // The due-date boundary is today less VADEKONTROLGUN days. With 30, only debts due more than
    // 30 days ago count.
    const QDate sinir = QDate::currentDate().addDays(-tolerans.tamsayi(0));
    // Only overdue debts are summed, but every payment is subtracted. Overdue debts of 1500.00
    // with 1000.00 paid give 500.00. With 2000.00 paid the result is negative and no warning is
    // given.
    Sorgu s(db,
            QStringLiteral("SELECT COALESCE(SUM(CASE WHEN VADETARIHI < ? THEN BORC ELSE 0 END), 0) "
                           "- COALESCE(SUM(ALACAK), 0) FROM CARI_HAREKET WHERE CARINO = ?"));
    s.bagla(sinir).bagla(carino).calistir().sonraki();
    const Kurus gecmis = s.tamsayi(0);
    // Zero or a negative balance answers an empty string instead of a message.
    if (gecmis <= 0)
        return WireWriter().add(QString());
    // The kuruş amount is converted to lira and printed with Turkish grouping and decimal signs.
    const QString tutar = formatFloat(QStringLiteral("#,###,##0.00"), Para::lira(gecmis),
                                      QLocale(QLocale::Turkish, QLocale::Turkey));
    return WireWriter().add(
        QStringLiteral("Vadesi geçmiş %1 TL bakiyeniz bulunmaktadır.").arg(tutar));
}
