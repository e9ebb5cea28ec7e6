/*
 * Builds the representatives' reports from the ledger, order and invoice tables. Two period
 * reports come back as column tables, and RaporGetir picks one of three PDF builders. Each entry
 * point reads its dates through donemOku or tarihOku and limits customers through a Yetki
 * condition: a SQL fragment on c.CARINO whose values are bound after the query's own parameters.
 * The PDF builders share defter, which lists ledger rows up to a day in customer and date order,
 * and kapsamCarileri, which gives the customers of the same condition in display order. Balances
 * are summed in the running order of those rows.
 */
#include "RaporMetotlari.h"

#include "AlacakYaslandirma.h"
#include "Ayar.h"
#include "CallContext.h"
#include "CallError.h"
#include "CariAlisSatisTablosu.h"
#include "CariOzeti.h"
#include "CariRiski.h"
#include "DayCount.h"
#include "SiparisMetotlari.h"
#include "Sorgu.h"
#include "TabloYazici.h"
#include "TopluAlacakVadeleri.h"
#include "TurkceSira.h"
#include "Veritabani.h"
#include "Yetki.h"

#include <QHash>

#include <cmath>
#include <utility>

namespace {

// Report numbers the client sends in raporno; RaporGetir rejects any other value.
constexpr int CariOzetiRaporu = 6, CariAlisSatisRaporu = 7;
constexpr int EnCokStok = 1000; // rows of the best-selling items at most
// The customer summary shows only this many of the latest ledger rows, though its totals, balance
// and ageing use every row.
constexpr int SonHareketSayisi = 15;
// 30 December 9999: the day after it still has a four-digit year, as date texts compare.
constexpr double EnSonGun = 2958464;

// A day from the wire's day count; its time of day is dropped.
QDate tarihOku(const CallArgs &a, const char *ad) {
    // The value is a day count whose fraction is the time of day. A value below 1, above EnSonGun,
    // NaN or infinite is a bad request. Otherwise it is floored before conversion, so 45000.75
    // becomes day 45000 and a time of day never moves the date.
    const double gun = a.number(ad);
    if (!std::isfinite(gun) || gun < 1 || gun > EnSonGun)
        throw CallError::badRequest(QStringLiteral("%1 must be a date").arg(QLatin1String(ad)));
    return dateFromDayCount(std::floor(gun));
}

// The period of the two dates, the earlier first.
std::pair<QDate, QDate> donemOku(const CallArgs &a) {
    // Both dates are checked before they are ordered, so a missing or out-of-range date fails the
    // call. Swapped dates are accepted: a tarih1 later than tarih2 gives the pair (tarih2,
    // tarih1).
    const QDate t1 = tarihOku(a, "tarih1"), t2 = tarihOku(a, "tarih2");
    return t1 <= t2 ? std::pair(t1, t2) : std::pair(t2, t1);
}

// The preparer's login name, printed on the PDFs; an unknown id gives an empty name rather than an
// error.
QString kullaniciAdi(const QSqlDatabase &db, int sirano) {
    Sorgu s(db, QStringLiteral("SELECT ADI FROM KULLANICI WHERE SIRANO = ?"));
    s.bagla(sirano).calistir();
    return s.sonraki() ? s.metin(0) : QString();
}

// Whose customers a report covers: every one within rights, or those of one representative
// named by its own name (the console's SATICISI) or by its user's login name (a
// representative's own session), with the title the document shows for it.
struct RaporKapsami {
    Yetki::Kosul kosul;
    QString baslik;
};

// An empty or "." name keeps the user's full rights scope. Any other name narrows that scope by
// ANDing one representative number onto it, so it never widens what the rights allow.
RaporKapsami saticiKapsami(const QSqlDatabase &db, const Yetki &yetki, const QString &saticiAdi) {
    RaporKapsami k{yetki.kapsam(QStringLiteral("c.CARINO")), QStringLiteral("Tüm cariler")};
    const QString ad = saticiAdi.trimmed();
    if (ad.isEmpty() || ad == QLatin1String("."))
        return k;
    // A representative's own name and a login name may both match; ORDER BY takes the lowest
    // SATICINO, so the same one is chosen each time.
    Sorgu s(db, QStringLiteral("SELECT s.SATICINO, s.ADI FROM SATICI s WHERE s.ADI = ? OR "
                               "s.SATICINO IN (SELECT k.SATICINO FROM KULLANICI k WHERE k.ADI = ?) "
                               "ORDER BY s.SATICINO"));
    s.bagla(ad).bagla(ad).calistir();
    const bool var = s.sonraki();
    k.kosul.sql += QStringLiteral(" AND c.SATICINO = ?");
    k.kosul.degerler << (var ? s.tamsayi(0) : qint64(-1)); // an unknown name covers nobody
    // The title shows the stored representative name when one is found, otherwise the name as
    // typed.
    k.baslik = QStringLiteral("Satış temsilcisi: ") + (var ? s.metin(1) : ad);
    return k;
}

// One ledger row of a customer as the reports read it.
struct DefterSatiri {
    int carino = 0;
    QDate tarih, vade;
    QString tur, evrak;
    int belgeTuru = 0;
    Kurus borc = 0, alacak = 0;
};

// The ledger rows of the customers meeting the condition up to a day, customer by customer in
// date order.
QList<DefterSatiri> defter(const QSqlDatabase &db, const Yetki::Kosul &kosul, QDate sonGun) {
    // Ordering by customer, then date, then SIRANO keeps each customer's rows together. It also
    // makes the callers' running balances come out the same on every call.
    Sorgu s(db, QStringLiteral("SELECT h.CARINO, h.TARIH, h.VADETARIHI, h.TURADI, h.EVRAKNO, "
                               "h.BELGETURU, h.BORC, h.ALACAK FROM CARI_HAREKET h "
                               "JOIN CARI c ON c.CARINO = h.CARINO WHERE h.TARIH < ? AND ")
                    + kosul.sql + QStringLiteral(" ORDER BY h.CARINO, h.TARIH, h.SIRANO"));
    // TARIH carries a time of day, so the bound is the next day with a strict less-than: for
    // sonGun 31 March, every row of 31 March is included. The day is bound before the condition's
    // values because its placeholder comes first in the text.
    s.bagla(sonGun.addDays(1)).hepsiniBagla(kosul.degerler).calistir();
    QList<DefterSatiri> satirlar;
    while (s.sonraki())
        satirlar << DefterSatiri{int(s.tamsayi(0)), s.zaman(1).date(), s.tarih(2),   s.metin(3),
                                 s.metin(4),        int(s.tamsayi(5)), s.tamsayi(6), s.tamsayi(7)};
    return satirlar;
}

// Ageing works on due dates, not on the day a row was entered.
AlacakYaslandirma::Hareket vadeHareketi(const DefterSatiri &d) {
    return {d.vade, d.borc, d.alacak};
}

// A customer as the reports list it, with its representative's name.
struct KapsamCarisi {
    int carino = 0;
    QString satici, cariKod, cariAdi;
};

// The customers meeting the condition, by representative, then by name, in the Turkish
// alphabet's order as the console lists them.
QList<KapsamCarisi> kapsamCarileri(const QSqlDatabase &db, const Yetki::Kosul &kosul) {
    // Customers without a representative get an empty name rather than NULL, so the name sort
    // below still has a text to compare.
    Sorgu s(db, QStringLiteral("SELECT c.CARINO, COALESCE(sa.ADI, ''), c.CARIKOD, c.CARIADI "
                               "FROM CARI c LEFT JOIN SATICI sa ON sa.SATICINO = c.SATICINO "
                               "WHERE ")
                    + kosul.sql + QStringLiteral(" ORDER BY c.CARINO"));
    s.hepsiniBagla(kosul.degerler).calistir();
    QList<KapsamCarisi> cariler;
    // turkceSirala replaces the SQL's CARINO order with a sort on columns 1 and 3, the
    // representative's name and then the customer's name.
    for (const QVariantList &r : turkceSirala(s, {1, 3}))
        cariler << KapsamCarisi{r.at(0).toInt(), r.at(1).toString(), r.at(2).toString(),
                                r.at(3).toString()};
    return cariler;
}

} // namespace

// The orders of the customers within rights placed in the period, by representative.
WireWriter RaporMetotlari::RaporAlinanSiparisler(CallContext &c) const {
    // The bilgi record is read, but none of its fields are used; the customer scope comes from the
    // session user.
    c.args().record("bilgi");
    const auto [t1, t2] = donemOku(c.args());
    const QSqlDatabase db = m_vt.baglanti();
    // The rights condition is appended after the date filter, and its values are bound after the
    // two dates.
    const Yetki::Kosul kapsam = Yetki(db, c.requireUser()).kapsam(QStringLiteral("c.CARINO"));
    Sorgu s(db, QStringLiteral(
                    "SELECT COALESCE(sa.ADI, ''), o.IDNO, o.CARINO, o.TARIH, o.KUR, "
                    "COALESCE(o.VERENIDNO, 0), kt.ADI, tt.ADI, o.VEREN, c.CARIKOD, c.CARIADI, "
                    "o.DURUM, kf.ADI, o.VERGI, o.NETTUTAR, o.TUTAR FROM SIPARIS o "
                    "JOIN CARI c ON c.CARINO = o.CARINO "
                    "LEFT JOIN SATICI sa ON sa.SATICINO = c.SATICINO "
                    "JOIN TESLIM_TURU tt ON tt.TESLIMID = o.TESLIMID "
                    "JOIN KARGO_TURU kt ON kt.KARGOID = o.KARGOID "
                    "JOIN KARGO_FIRMA kf ON kf.SIRANO = o.KARGOFIRMAID "
                    "WHERE o.TARIH >= ? AND o.TARIH < ? AND ")
                    + kapsam.sql + QStringLiteral(" ORDER BY 1, o.TARIH, o.IDNO"));
    // The end bound is the day after t2, exclusive, so orders placed at any time on t2 are
    // counted.
    s.bagla(t1).bagla(t2.addDays(1)).hepsiniBagla(kapsam.degerler).calistir();
    using T = TabloYazici;
    // The column order must match the values pushed for each row below. KURTL is written as a
    // constant 1.0, and the last three columns are written through para.
    TabloYazici t({T::metin("SATICIADI", 50), T::ondalik("IDNO"), T::tamsayi("CARINO"),
                   T::tarih("TARIH"), T::metin("KUR", 5), T::ondalik("KURTL"),
                   T::tamsayi("VERENIDNO"), T::metin("KARGO", 50), T::metin("TESLIM", 50),
                   T::metin("VEREN", 50), T::metin("CARIKOD", 25), T::metin("CARIADI", 100),
                   T::metin("DURUM", 100), T::metin("KARGOADI", 50), T::ondalik("VERGI"),
                   T::ondalik("NETTUTAR"), T::ondalik("TUTAR")});
    while (s.sonraki()) {
        // DURUM is stored as a number and written as the text that SiparisMetotlari::durumAdi
        // gives for it.
        t.satir() << s.metin(0) << double(s.tamsayi(1)) << s.tamsayi(2) << s.zaman(3).date()
                  << s.metin(4) << 1.0 << s.tamsayi(5) << s.metin(6) << s.metin(7) << s.metin(8)
                  << s.metin(9) << s.metin(10) << SiparisMetotlari::durumAdi(int(s.tamsayi(11)))
                  << s.metin(12);
        t.para(s.tamsayi(13)).para(s.tamsayi(14)).para(s.tamsayi(15));
    }
    return WireWriter().add(t.tablo());
}

// The items invoiced to the customers within rights in the period, returns taken off, the
// most sold first.
WireWriter RaporMetotlari::RaporEnCokSatilanStoklar(CallContext &c) const {
    c.args().record("bilgi");
    const auto [t1, t2] = donemOku(c.args());
    const QSqlDatabase db = m_vt.baglanti();
    const Yetki::Kosul kapsam = Yetki(db, c.requireUser()).kapsam(QStringLiteral("c.CARINO"));
    // Invoices with TUR 2 are counted negatively, so returns reduce both quantity and amounts: 10
    // sold and 3 returned sum to 7.
    const QString isaret = QStringLiteral("(CASE WHEN f.TUR = 2 THEN -1 ELSE 1 END)");
    // Rows are sorted by net quantity, then net total, then barcode, so ties break the same way
    // every time. EnCokStok is bound last because the LIMIT placeholder comes last.
    Sorgu s(db, QStringLiteral("SELECT s.BARKOD, s.URETICIKODU, s.ADI, s.ANAGRUP, "
                               "SUM(%1 * fs.MIKTAR) AS MIKTAR, SUM(%1 * fs.NETTUTAR), "
                               "SUM(%1 * fs.VERGI), SUM(%1 * fs.TUTAR) AS TUTAR "
                               "FROM FATURA_SATIR fs JOIN FATURA f ON f.IDNO = fs.IDNO "
                               "JOIN CARI c ON c.CARINO = f.CARINO "
                               "JOIN STOK s ON s.STOKNO = fs.STOKNO "
                               "WHERE f.TARIH >= ? AND f.TARIH < ? AND ")
                        .arg(isaret)
                    + kapsam.sql
                    + QStringLiteral(" GROUP BY s.STOKNO, s.BARKOD, s.URETICIKODU, s.ADI, "
                                     "s.ANAGRUP ORDER BY 5 DESC, 8 DESC, s.BARKOD LIMIT ?"));
    s.bagla(t1).bagla(t2.addDays(1)).hepsiniBagla(kapsam.degerler).bagla(EnCokStok).calistir();
    using T = TabloYazici;
    TabloYazici t({T::metin("BARKOD", 50), T::metin("KOD", 50), T::metin("ADI", 100),
                   T::metin("DEPARTMAN", 50), T::ondalik("MIKTAR"), T::ondalik("NETTUTAR"),
                   T::ondalik("TLVERGI"), T::ondalik("TUTAR")});
    while (s.sonraki()) {
        // MIKTAR is summed as an integer but written into a decimal column.
        t.satir() << s.metin(0) << s.metin(1) << s.metin(2) << s.metin(3) << double(s.tamsayi(4));
        t.para(s.tamsayi(5)).para(s.tamsayi(6)).para(s.tamsayi(7));
    }
    return WireWriter().add(t.tablo());
}

WireWriter RaporMetotlari::RaporGetir(CallContext &c) const {
    const SessionUser &kullanici = c.requireUser();
    const CallArgs &a = c.args();
    const int raporno = a.integer("raporno");
    const int carino = a.integer("carino");
    const QString saticiAdi = a.string("saticiadi");
    // raporno and carino are checked before the dates are read, so a wrong report number fails
    // even when the dates are valid.
    if (raporno != CariOzetiRaporu && raporno != CariAlisSatisRaporu)
        throw CallError::badRequest(QStringLiteral("raporno must be 6 or 7"));
    if (carino < 0)
        throw CallError::badRequest(QStringLiteral("carino must be 0 or a customer"));
    const auto [t1, t2] = donemOku(a);
    const QSqlDatabase db = m_vt.baglanti();
    const Yetki yetki(db, kullanici);
    // A given customer must be within the user's rights. carino 0 means every customer in scope,
    // and that scope is enforced inside each query by the rights condition.
    if (carino > 0)
        yetki.cari(carino);
    const QString hazirlayan = kullaniciAdi(db, kullanici.userId);
    QByteArray pdf;
    // Report 7 uses the whole ordered period. Both forms of report 6 take tarih1 as sent, not the
    // earlier of the two dates, as their single day.
    if (raporno == CariAlisSatisRaporu)
        pdf = cariAlisSatisTablosu(db, yetki, carino, saticiAdi, t1, t2, hazirlayan);
    else if (carino > 0)
        pdf = cariOzeti(db, carino, tarihOku(a, "tarih1"), hazirlayan);
    else
        pdf = topluAlacakVadeleri(db, yetki, saticiAdi, tarihOku(a, "tarih1"), hazirlayan);
    // The PDF goes out as its byte length followed by the bytes as a stream.
    return WireWriter().add(qint64(pdf.size())).addStream(pdf);
}

QByteArray RaporMetotlari::cariOzeti(const QSqlDatabase &db, int carino, QDate gun,
                                     const QString &hazirlayan) const {
    CariOzeti::Bilgi b;
    b.firma = firmaOku(db);
    b.gun = gun;
    b.hazirlayan = hazirlayan;
    Sorgu kart(
        db, QStringLiteral("SELECT c.CARIKOD, c.CARIADI, c.ADRES1, c.ADRES2, c.ILCE, c.IL, c.TEL1, "
                           "c.VERGIDAIRESI, c.VERGINO, COALESCE(s.ADI, ''), c.VADE, c.RISKLIMITI "
                           "FROM CARI c LEFT JOIN SATICI s ON s.SATICINO = c.SATICINO "
                           "WHERE c.CARINO = ?"));
    kart.bagla(carino).calistir().sonraki();
    b.cariKod = kart.metin(0);
    b.cariAdi = kart.metin(1);
    QStringList adres;
    for (int i : {2, 3})
        if (!kart.metin(i).isEmpty())
            adres << kart.metin(i);
    adres << kart.metin(4) + QStringLiteral(" / ") + kart.metin(5);
    b.adres = adres.join(QStringLiteral(", "));
    b.telefon = kart.metin(6);
    b.vergi = kart.metin(7) + QStringLiteral(" / ") + kart.metin(8);
    b.satici = kart.metin(9);
    b.vadeGun = int(kart.tamsayi(10));
    b.riskLimiti = kart.tamsayi(11);

    // Every ledger row up to the day feeds the totals, the balance and the ageing; only the list
    // shown is cut afterwards.
    const QList<DefterSatiri> satirlar =
        defter(db, {QStringLiteral("c.CARINO = ?"), {carino}}, gun);
    QList<AlacakYaslandirma::Hareket> vadeler;
    Kurus bakiye = 0;
    for (const DefterSatiri &d : satirlar) {
        b.borc += d.borc;
        b.alacak += d.alacak;
        // bakiye is the running balance after each row: a debit of 100 followed by a credit of 30
        // shows 100, then 70.
        bakiye += d.borc - d.alacak;
        vadeler << vadeHareketi(d);
        b.sonHareketler << CariOzeti::Hareket{d.tarih, d.vade,   d.tur, d.evrak,
                                              d.borc,  d.alacak, bakiye};
    }
    // Only the last SonHareketSayisi rows are kept: with 20 rows, mid(5) keeps rows 5 to 19, and
    // their balances still include the dropped rows.
    if (b.sonHareketler.size() > SonHareketSayisi)
        b.sonHareketler = b.sonHareketler.mid(b.sonHareketler.size() - SonHareketSayisi);
    b.dilimler = AlacakYaslandirma::yaslandir(vadeler, gun);
    // Open orders are taken from CariRiski as of the same day as the rest of the summary.
    b.acikSiparis = CariRiski::oku(db, carino, gun).acikSiparis;
    return CariOzeti::pdf(b);
}

QByteArray RaporMetotlari::topluAlacakVadeleri(const QSqlDatabase &db, const Yetki &yetki,
                                               const QString &saticiAdi, QDate gun,
                                               const QString &hazirlayan) const {
    TopluAlacakVadeleri::Bilgi b;
    b.firma = firmaOku(db);
    b.gun = gun;
    b.hazirlayan = hazirlayan;
    const RaporKapsami rapor = saticiKapsami(db, yetki, saticiAdi);
    b.kapsam = rapor.baslik;
    const Yetki::Kosul &kapsam = rapor.kosul;
    QHash<int, QList<AlacakYaslandirma::Hareket>> vadeler;
    QHash<int, Kurus> bakiyeler;
    // Ageing lists and balances are gathered per customer in ledger order, so each one is complete
    // before the listing pass.
    for (const DefterSatiri &d : defter(db, kapsam, gun)) {
        vadeler[d.carino] << vadeHareketi(d);
        bakiyeler[d.carino] += d.borc - d.alacak;
    }
    // Customers come in kapsamCarileri's display order. One with a zero balance, including one
    // with no ledger rows at all, is left off the document.
    for (const KapsamCarisi &c : kapsamCarileri(db, kapsam)) {
        if (bakiyeler.value(c.carino) == 0)
            continue;
        b.satirlar << TopluAlacakVadeleri::Satir{
            c.satici, c.cariKod, c.cariAdi, bakiyeler.value(c.carino),
            AlacakYaslandirma::yaslandir(vadeler.value(c.carino), gun)};
    }
    return TopluAlacakVadeleri::pdf(b);
}

QByteArray RaporMetotlari::cariAlisSatisTablosu(const QSqlDatabase &db, const Yetki &yetki,
                                                int carino, const QString &saticiAdi,
                                                QDate baslangic, QDate bitis,
                                                const QString &hazirlayan) const {
    CariAlisSatisTablosu::Bilgi b;
    b.firma = firmaOku(db);
    b.baslangic = baslangic;
    b.bitis = bitis;
    b.hazirlayan = hazirlayan;
    const RaporKapsami rapor = saticiKapsami(db, yetki, saticiAdi);
    Yetki::Kosul kapsam = rapor.kosul;
    b.kapsam = rapor.baslik;
    // A given customer replaces the representative scope rather than narrowing it; RaporGetir
    // checks that customer with yetki.cari before calling.
    if (carino > 0) {
        kapsam = {QStringLiteral("c.CARINO = ?"), {carino}};
        b.kapsam = QStringLiteral("Tek cari");
    }
    // Each customer's months with a movement, the balance carried from before the period.
    QHash<int, CariAlisSatisTablosu::Cari> cariler;
    QHash<int, Kurus> bakiyeler;
    // Rows run up to the end day in customer and date order, and rows before the period only build
    // up the balance. The carried balance devir is taken at a customer's first row inside the
    // period, before that row is added to the balance.
    for (const DefterSatiri &d : defter(db, kapsam, bitis)) {
        Kurus &bakiye = bakiyeler[d.carino];
        if (d.tarih >= baslangic && !cariler.contains(d.carino))
            cariler[d.carino].devir = bakiye;
        bakiye += d.borc - d.alacak;
        if (d.tarih < baslangic)
            continue;
        QList<CariAlisSatisTablosu::Ay> &aylar = cariler[d.carino].aylar;
        // Rows are grouped into months keyed by each month's first day. Because rows arrive in
        // date order, a new month can only follow the last one, so comparing with aylar.last() is
        // enough. A month's bakiye ends as the balance after its last row.
        const QDate ay(d.tarih.year(), d.tarih.month(), 1);
        if (aylar.isEmpty() || aylar.last().ay != ay)
            aylar << CariAlisSatisTablosu::Ay{ay};
        CariAlisSatisTablosu::Ay &a = aylar.last();
        // Document type 1 splits into sales (debit) and returns (credit), and type 2 into
        // collections (credit) and payments (debit). Any other type only moves the balance.
        if (d.belgeTuru == 1) {
            a.satis += d.borc;
            a.iade += d.alacak;
        } else if (d.belgeTuru == 2) {
            a.tahsilat += d.alacak;
            a.tediye += d.borc;
        }
        a.bakiye = bakiye;
    }
    for (const KapsamCarisi &c : kapsamCarileri(db, kapsam)) {
        // Customers with no row inside the period are left off, even when they carry a balance
        // from before it.
        if (!cariler.contains(c.carino))
            continue;
        CariAlisSatisTablosu::Cari cari = cariler.value(c.carino);
        cari.satici = c.satici;
        cari.cariKod = c.cariKod;
        cari.cariAdi = c.cariAdi;
        b.cariler << cari;
    }
    return CariAlisSatisTablosu::pdf(b);
}
