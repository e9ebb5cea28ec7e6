/*
 * Fills the ordering side of the demo database from the customers and items made earlier. It
 * writes delivery and cargo types, baskets, orders with their lines, invoices with ledger and
 * stock movements for delivered goods, returns, payments, and finally credit limits. Rows are
 * gathered in Tablo objects and written per table at the end of each step. Each step draws from
 * its own branch of the generator (tags 20 to 23), so changing one step does not shift the random
 * data of the others.
 */
#include "DemoSiparisler.h"

#include "FiyatHesabi.h"
#include "Sorgu.h"
#include "TopluEkleyici.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Rows of one table, collected before they are written.
struct Tablo {
    QString ad;
    // Each row lists its values in the order of these names.
    QStringList sutunlar;
    QList<QVariantList> satirlar;

    // Hands every collected row to TopluEkleyici at once, so nothing of the table is written
    // before this call.
    void yaz(const QSqlDatabase &db) const {
        TopluEkleyici::hepsiniYaz(db, ad, sutunlar, satirlar);
    }
};

// Splits on single spaces; two spaces in a row would produce an empty column name.
QStringList sutunlar(const char *liste) {
    return QString::fromLatin1(liste).split(u' ');
}

struct Kargo {
    // The KARGOID of the cargo type this firm belongs to, one of the three types written by
    // turleriYaz.
    int tur;
    QString ad;
    QString uyari;
};

// A firm's position plus one is its SIRANO, and orders draw KARGOFIRMAID from 1 to the list's
// size, so reordering entries changes the ids. One firm name may appear under two types, as KUZEY
// KARGO does.
const QList<Kargo> kargoFirmalari{
    {1, QStringLiteral("KUZEY KARGO"),
     QStringLiteral("Saat 14:00'e kadar verilen siparişler aynı gün kargoya verilir.")},
    {1, QStringLiteral("HIZLI EKSPRES"), QStringLiteral("Hafta sonu teslimat yapılmamaktadır.")},
    {1, QStringLiteral("MAVİ YOL KARGO"),
     QStringLiteral("Desi hesabı alıcıya aittir; 30 desi üzeri gönderiler ambar ile yapılır.")},
    {2, QStringLiteral("KUZEY KARGO"),
     QStringLiteral("Alıcı ödemeli gönderilerde kargo ücreti teslimatta tahsil edilir.")},
    {2, QStringLiteral("ANADOLU EKSPRES"), QString()},
    {3, QStringLiteral("DOĞU AMBARI"),
     QStringLiteral("Ambar gönderileri 2-4 iş gününde teslim edilir.")},
};

const QStringList siparisDurumlari{QString(),
                                   QStringLiteral("ALINDI"),
                                   QStringLiteral("ONAYLANDI"),
                                   QStringLiteral("GÖRÜLDÜ"),
                                   QStringLiteral("PARÇALI HAZIRLANDI"),
                                   QStringLiteral("HAZIRLANDI"),
                                   QStringLiteral("SEVK EDİLDİ")};

QDateTime anAl(QDate gun, DemoRastgele &r) {
    // A working-hours time from 08:00:00 to 18:59:59, since the hour is drawn from 8 to 18 and the
    // minutes and seconds from 0 to 59.
    return QDateTime(gun, QTime(int(r.aralik(8, 18)), int(r.aralik(0, 59)), int(r.aralik(0, 59))));
}

// The state of an order of that age: recent ones are still being handled.
int durumSec(int yas, DemoRastgele &r) {
    // Ages 0 to 3 days give states 1 to 3, and ages 4 to 12 give states 3 to 5. Older orders are
    // state 6 with an 85% chance, otherwise state 5.
    if (yas <= 3)
        return int(r.aralik(1, 3));
    if (yas <= 12)
        return int(r.aralik(3, 5));
    return r.olasilik(0.85) ? 6 : 5;
}

// The quantity delivered so far of a line of an order in that state.
int teslimSec(int durum, int miktar, DemoRastgele &r) {
    // In state 4, 40% of lines have 1 to miktar units delivered and the rest have none. States
    // other than 4 and 6 have nothing delivered. In state 6 the chance is drawn first, even when
    // miktar is 1, so the random sequence does not depend on the quantity. A fifth of lines with
    // more than one unit are then partly delivered (miktar 5 gives 1 to 4), and all other lines
    // are delivered in full.
    if (durum == 4)
        return r.olasilik(0.4) ? int(r.aralik(1, miktar)) : 0;
    if (durum != 6)
        return 0;
    return r.olasilik(0.2) && miktar > 1 ? int(r.aralik(1, miktar - 1)) : miktar;
}

QList<QVariant> tutarlar(const SatirTutari &t) {
    // In the order of the SIPARIS_SATIR columns TUTAR to NETBIRIMFIYAT, where this list is spliced
    // into the row.
    return {t.tutar, t.indirimTutar, t.netTutar, t.vergiTutari, t.netBirimFiyat};
}

} // namespace

// A delivered order line kept for the invoice. stok points into the stoklar list passed to
// siparisleriYaz, which outlives every use of it.
struct DemoSiparisler::Teslimat {
    int satirNo;
    const DemoStok *stok;
    int miktar;
    IndirimOranlari oranlar;
};

DemoSiparisler::DemoSiparisler(const DemoRastgele &rastgele, QDate bugun)
    : m_rastgele(rastgele)
    , m_bugun(bugun) {}

void DemoSiparisler::yaz(const QSqlDatabase &db, const QList<DemoCari> &cariler,
                         const QList<DemoStok> &stoklar) const {
    // limitleriYaz must come last: its SQL reads the CARI_HAREKET and SIPARIS_SATIR rows that the
    // calls before it write.
    turleriYaz(db);
    sepetleriYaz(db, cariler, stoklar);
    siparisleriYaz(db, cariler, stoklar);
    odemeleriYaz(db, cariler);
    limitleriYaz(db, cariler);
}

// The customers were written with a margin as their credit limit; the limit becomes what
// they use of it (balance and open orders with VAT) in whole thousands and that margin,
// except that every fifth customer gets four fifths of what it uses, so that the basket, the
// console and the statement show customers beyond their limit beside ones well within it.
void DemoSiparisler::limitleriYaz(const QSqlDatabase &db, const QList<DemoCari> &cariler) const {
    // The usage of the customer in the row being updated. It is the ledger balance (debit minus
    // credit) plus every order line's open quantity (ordered minus delivered minus cancelled) at
    // its net unit price with VAT. For example, 3 open units at 1000 with KDV 20 add 3 * 1000 *
    // 120 / 100 = 3600.
    const QString kullanilan = QStringLiteral(
        "((SELECT COALESCE(SUM(h.BORC - h.ALACAK), 0) FROM CARI_HAREKET h "
        "WHERE h.CARINO = CARI.CARINO) + (SELECT COALESCE(SUM((ss.MIKTAR - ss.TESLIMEDILEN "
        "- ss.IPTALEDILEN) * ss.NETBIRIMFIYAT * (100 + ss.KDV) / 100), 0) FROM SIPARIS_SATIR ss "
        "JOIN SIPARIS o ON o.IDNO = ss.IDNO WHERE o.CARINO = CARI.CARINO))");
    // Adds the usage, truncated to a multiple of 100000, to the margin already in RISKLIMITI:
    // 234567 adds 200000. A usage of zero or less adds nothing.
    Sorgu payli(db, QStringLiteral("UPDATE CARI SET RISKLIMITI = RISKLIMITI + CASE WHEN %1 > 0 "
                                   "THEN %1 / 100000 * 100000 ELSE 0 END WHERE CARINO = ?")
                        .arg(kullanilan));
    // Replaces the limit instead of adding to it. Above 125000 it becomes four fifths of the
    // usage, truncated: 500000 gives 400000 and 125001 gives 100000. Otherwise it is a flat
    // 100000.
    Sorgu asan(db, QStringLiteral("UPDATE CARI SET RISKLIMITI = CASE WHEN %1 > 125000 THEN %1 * 4 "
                                  "/ 5 / 100000 * 100000 ELSE 100000 END WHERE CARINO = ?")
                       .arg(kullanilan));
    // Both statements are prepared once and rebound for each customer. Indexes 4, 9, 14 and so on
    // get the limit below their usage.
    for (qsizetype i = 0; i < cariler.size(); ++i)
        (i % 5 == 4 ? asan : payli).bagla(cariler.at(i).carino).calistir();
}

// Ids and SIRA are positions plus one. This gives TESLIMID 1 to 4 and KARGOID 1 to 3, which match
// what siparisleriYaz draws and the tur values in kargoFirmalari.
void DemoSiparisler::turleriYaz(const QSqlDatabase &db) const {
    const QStringList teslimler{QStringLiteral("DEPODAN TESLİM"),
                                QStringLiteral("KARGO İLE GÖNDERİM"),
                                QStringLiteral("SERVİS ARACI İLE"), QStringLiteral("AMBAR İLE")};
    const QStringList kargolar{QStringLiteral("ANLAŞMALI KARGO"), QStringLiteral("ALICI ÖDEMELİ"),
                               QStringLiteral("AMBAR")};
    Sorgu teslim(db,
                 QStringLiteral("INSERT INTO TESLIM_TURU (TESLIMID, ADI, SIRA) VALUES (?, ?, ?)"));
    for (int i = 0; i < teslimler.size(); ++i)
        teslim.bagla(i + 1).bagla(teslimler.at(i)).bagla(i + 1).calistir();
    Sorgu kargo(db, QStringLiteral("INSERT INTO KARGO_TURU (KARGOID, ADI, SIRA) VALUES (?, ?, ?)"));
    for (int i = 0; i < kargolar.size(); ++i)
        kargo.bagla(i + 1).bagla(kargolar.at(i)).bagla(i + 1).calistir();
    Sorgu firma(db, QStringLiteral("INSERT INTO KARGO_FIRMA (SIRANO, KARGOID, ADI, UYARI, SIRA) "
                                   "VALUES (?, ?, ?, ?, ?)"));
    for (int i = 0; i < kargoFirmalari.size(); ++i)
        firma.bagla(i + 1)
            .bagla(kargoFirmalari.at(i).tur)
            .bagla(kargoFirmalari.at(i).ad)
            .bagla(kargoFirmalari.at(i).uyari)
            .bagla(i + 1)
            .calistir();
}

void DemoSiparisler::sepetleriYaz(const QSqlDatabase &db, const QList<DemoCari> &cariler,
                                  const QList<DemoStok> &stoklar) const {
    DemoRastgele r = m_rastgele.dal(20);
    Tablo sepet{
        QStringLiteral("SEPET"),
        sutunlar("SIRANO CARINO STOKNO BARKOD STOKADI MIKTAR BIRIMFIYAT INDIRIMORANI1 "
                 "INDIRIMORANI2 INDIRIMORANI3 INDIRIMORANI4 KDV K SEC VERENIDNO VERILISTARIHI"),
        {}};
    for (int i = 0; i < cariler.size(); ++i) {
        const DemoCari &c = cariler.at(i);
        // The first customer always has a basket, and any other has one with a 25% chance. Because
        // of the short-circuit, no chance is drawn for index 0.
        if (i != 0 && !r.olasilik(0.25))
            continue;
        // A repeated item skips its turn instead of drawing again, so a basket can end up with
        // fewer lines than satirSayisi.
        const int satirSayisi = i == 0 ? 4 : int(r.aralik(1, 5));
        QSet<qint64> secilenler;
        for (int s = 0; s < satirSayisi; ++s) {
            const DemoStok &stok = r.sec(stoklar);
            if (secilenler.contains(stok.stokNo))
                continue;
            secilenler.insert(stok.stokNo);
            // For the first customer, the first two attempts are selected and the later ones are
            // not; s counts attempts, including skipped duplicates.
            const int secili = i == 0 ? (s < 2 ? 1 : 0) : int(r.aralik(0, 1));
            // A customer whose kullanici is zero is recorded as given by user 4.
            const QVariant veren = c.kullanici ? QVariant(c.kullanici) : QVariant(4);
            // SIRANO counts across every customer's basket from 1. The last two discount rates and
            // K are always 0, and the basket time is up to five days back.
            sepet.satirlar << QVariantList{sepet.satirlar.size() + 1,
                                           c.carino,
                                           stok.stokNo,
                                           stok.barkod,
                                           stok.adi,
                                           r.aralik(1, 10),
                                           stok.listeFiyat,
                                           c.oranlar.oran[0],
                                           c.oranlar.oran[1],
                                           0,
                                           0,
                                           stok.kdv,
                                           0,
                                           secili,
                                           veren,
                                           anAl(m_bugun.addDays(-r.aralik(0, 5)), r)};
        }
    }
    sepet.yaz(db);
}

void DemoSiparisler::siparisleriYaz(const QSqlDatabase &db, const QList<DemoCari> &cariler,
                                    const QList<DemoStok> &stoklar) const {
    DemoRastgele r = m_rastgele.dal(21);
    Tablo siparis{
        QStringLiteral("SIPARIS"),
        sutunlar("IDNO CARINO TARIH DURUM DURUMTARIHI VERENIDNO VEREN TESLIMID KARGOID "
                 "KARGOFIRMAID ACIKLAMA BIZIMMESAJ SATICINOTU TUTAR INDIRIMTUTAR NETTUTAR VERGI"),
        {}};
    Tablo satir{
        QStringLiteral("SIPARIS_SATIR"),
        sutunlar("STOKHAR_NO IDNO SEPETSIRANO STOKNO BARKOD STOKADI MIKTAR BIRIMFIYAT ILKFIYAT "
                 "INDIRIMORANI1 INDIRIMORANI2 INDIRIMORANI3 INDIRIMORANI4 KDV K TUTAR "
                 "INDIRIMTUTAR NETTUTAR VERGITUTARI NETBIRIMFIYAT TESLIMEDILEN IPTALEDILEN "
                 "VERENIDNO VERILISTARIHI"),
        {}};
    Tablo fatura{
        QStringLiteral("FATURA"),
        sutunlar(
            "IDNO CARINO TUR TURADI EVRAKSERI EVRAKNO TARIH VADEGUN VADETARIHI SATICINO "
            "SIPARISIDNO IRSALIYENO IRSALIYETARIHI TOPLAM TOPLAMINDIRIM MATRAH KDVTUTAR KDVDAHIL"),
        {}};
    Tablo faturaSatir{
        QStringLiteral("FATURA_SATIR"),
        sutunlar("SATIRNO IDNO SIRA STOKNO SIPARISSATIRNO MIKTAR BIRIMFIYAT INDIRIM1 "
                 "INDIRIM2 INDIRIM3 INDIRIM4 KDV TUTAR TOPLAMINDIRIM NETBIRIMFIYAT NETTUTAR VERGI"),
        {}};
    Tablo cariHareket{
        QStringLiteral("CARI_HAREKET"),
        sutunlar("CARINO TARIH VADETARIHI TURADI EVRAKNO BORC ALACAK BELGETURU BELGEIDNO ACIKLAMA"),
        {}};
    Tablo stokHareket{
        QStringLiteral("STOK_HAREKET"),
        sutunlar("STOKNO CARINO TARIH TURU GIRISCIKIS EVRAKSERI EVRAKSIRA MIKTAR BIRIMFIYAT "
                 "INDIRIM1 INDIRIM2 TOPLAMINDIRIM VERGI TUTAR FATURASATIRNO"),
        {}};
    // Every item delivered on any invoice. Each gets one purchase movement after all orders are
    // made.
    QSet<qint64> satilanlar;
    int sepetSirano = 100000; // basket lines that became orders were numbered above the live ones

    for (int i = 0; i < cariler.size(); ++i) {
        const DemoCari &c = cariler.at(i);
        // The first customer has an order in every state, so that each screen shows them.
        const int adet = i == 0 ? 8 : int(r.aralik(0, 8));
        for (int j = 0; j < adet; ++j) {
            // For the first customer, orders 0 to 5 get fixed ages of 1, 2, 3, 8, 10 and 30 days
            // and states 1 to 6 in turn, with no draws. Its orders 6 and 7, and all orders of
            // other customers, draw an age of up to 120 days and a state that fits that age.
            const int yas =
                i == 0 && j < 6 ? QList<int>{1, 2, 3, 8, 10, 30}.at(j) : int(r.aralik(0, 120));
            const int durum = i == 0 && j < 6 ? j + 1 : durumSec(yas, r);
            const QDateTime tarih = anAl(m_bugun.addDays(-yas), r);
            // Order ids are the row position plus one across all customers; line, invoice and
            // invoice-line numbers below are built the same way.
            const int idno = int(siparis.satirlar.size()) + 1;
            // The firm is drawn by its 1-based position, and its tur becomes the order's KARGOID,
            // so the firm and the cargo type always agree.
            const int kargoFirma = int(r.aralik(1, kargoFirmalari.size()));
            const int veren = c.kullanici ? c.kullanici : 4;
            const QString verenAdi = c.kullanici ? c.kullaniciAdi : QStringLiteral("TEMSILCI");

            SatirTutari toplam;
            QList<Teslimat> teslimler;
            // Two to seven lines. Unlike baskets, an order may repeat an item on several lines.
            const int satirSayisi = int(r.aralik(2, 7));
            for (int s = 0; s < satirSayisi; ++s) {
                const DemoStok &stok = r.sec(stoklar);
                const int miktar = int(r.aralik(1, 12));
                const SatirTutari t =
                    FiyatHesabi::satir(stok.listeFiyat, miktar, c.oranlar, stok.kdv);
                const int teslim = teslimSec(durum, miktar, r);
                // Only state 6 cancels. A quarter of the lines that are not fully delivered have
                // the rest cancelled: 5 ordered and 3 delivered gives 2 cancelled. The chance is
                // drawn only when both earlier conditions hold.
                const int iptal =
                    durum == 6 && teslim < miktar && r.olasilik(0.25) ? miktar - teslim : 0;
                const int satirNo = int(satir.satirlar.size()) + 1;
                // BIRIMFIYAT and ILKFIYAT both hold the list price. SEPETSIRANO takes the next
                // number above 100000. The row is three lists joined in the SIPARIS_SATIR column
                // order.
                satir.satirlar << (QVariantList{satirNo, idno, ++sepetSirano, stok.stokNo,
                                                stok.barkod, stok.adi, miktar, stok.listeFiyat,
                                                stok.listeFiyat, c.oranlar.oran[0],
                                                c.oranlar.oran[1], 0, 0, stok.kdv, 0}
                                   + tutarlar(t) + QVariantList{teslim, iptal, veren, tarih});
                toplam.topla(t);
                // Only lines with something delivered go on the invoice, and with the delivered
                // quantity, not the ordered one.
                if (teslim > 0)
                    teslimler << Teslimat{satirNo, &stok, teslim, c.oranlar};
            }
            // DURUMTARIHI is 6 hours per day of age after the order time, so a 10-day-old order
            // changed state 60 hours after it was placed. TESLIMID is drawn from 1 to 4, the ids
            // written by turleriYaz.
            siparis.satirlar << QVariantList{
                idno,
                c.carino,
                tarih,
                durum,
                tarih.addSecs(3600 * qint64(yas) * 6),
                veren,
                verenAdi,
                r.aralik(1, 4),
                kargoFirmalari.at(kargoFirma - 1).tur,
                kargoFirma,
                r.olasilik(0.4) ? QStringLiteral("Acil gönderilmesini rica ederiz.") : QString(),
                durum >= 4 ? QStringLiteral("Eksik ürünler tedarik edildiğinde gönderilecektir.")
                           : QString(),
                r.olasilik(0.2) ? QStringLiteral("Müşteri ile telefonda görüşüldü.") : QString(),
                toplam.tutar,
                toplam.indirimTutar,
                toplam.netTutar,
                toplam.vergiTutari};

            // Only states 4 and 6 can have deliveries, so orders in states 1 to 3 and 5 never get
            // an invoice.
            if (teslimler.isEmpty())
                continue;
            // The invoice of what was delivered, its ledger row and its stock movements.
            const int faturaNo = int(fatura.satirlar.size()) + 1;
            // The invoice is one or two days after the order but never later than 17:00 today. An
            // order placed today is therefore invoiced today at 17:00.
            const QDateTime faturaTarihi =
                qMin(tarih.addDays(r.aralik(1, 2)), QDateTime(m_bugun, QTime(17, 0)));
            // VRN, the invoice year, and the invoice number padded to six digits: invoice 42 gives
            // VRN, the year, then 000042.
            const QString evrak = QStringLiteral("VRN%1%2")
                                      .arg(faturaTarihi.date().year())
                                      .arg(faturaNo, 6, 10, QLatin1Char('0'));
            SatirTutari ft;
            for (int s = 0; s < teslimler.size(); ++s) {
                const Teslimat &t = teslimler.at(s);
                // The amounts are recomputed for the delivered quantity, so a partly delivered
                // line is invoiced only for what left.
                const SatirTutari st =
                    FiyatHesabi::satir(t.stok->listeFiyat, t.miktar, t.oranlar, t.stok->kdv);
                const int fsatir = int(faturaSatir.satirlar.size()) + 1;
                faturaSatir.satirlar << QVariantList{fsatir,
                                                     faturaNo,
                                                     s + 1,
                                                     t.stok->stokNo,
                                                     t.satirNo,
                                                     t.miktar,
                                                     t.stok->listeFiyat,
                                                     t.oranlar.oran[0],
                                                     t.oranlar.oran[1],
                                                     0,
                                                     0,
                                                     t.stok->kdv,
                                                     st.tutar,
                                                     st.indirimTutar,
                                                     st.netBirimFiyat,
                                                     st.netTutar,
                                                     st.vergiTutari};
                // GIRISCIKIS is -1 for sales here and 1 for the returns and purchases, which
                // separates goods going out from goods coming in.
                stokHareket.satirlar << QVariantList{t.stok->stokNo,
                                                     c.carino,
                                                     faturaTarihi,
                                                     QStringLiteral("Satış Faturası"),
                                                     -1,
                                                     QStringLiteral("VRN"),
                                                     evrak,
                                                     t.miktar,
                                                     t.stok->listeFiyat,
                                                     t.oranlar.oran[0],
                                                     t.oranlar.oran[1],
                                                     st.indirimTutar,
                                                     st.vergiTutari,
                                                     st.kdvDahilTutar,
                                                     fsatir};
                satilanlar.insert(t.stok->stokNo);
                ft.topla(st);
            }
            // The total with VAT is the invoice's net plus VAT, summed over its lines, and it
            // becomes the ledger debit.
            const Kurus kdvDahil = ft.netTutar + ft.vergiTutari;
            // Due the customer's payment term in days after the invoice date.
            const QDate vade = faturaTarihi.date().addDays(c.vade);
            fatura.satirlar << QVariantList{
                faturaNo,
                c.carino,
                1,
                QStringLiteral("Satış Faturası"),
                QStringLiteral("VRN"),
                evrak,
                faturaTarihi,
                c.vade,
                vade,
                c.saticino,
                idno,
                QStringLiteral("IRS%1").arg(faturaNo, 6, 10, QLatin1Char('0')),
                faturaTarihi.date(),
                ft.tutar,
                ft.indirimTutar,
                ft.netTutar,
                ft.vergiTutari,
                kdvDahil};
            // BELGETURU 1 ties the ledger row to FATURA through BELGEIDNO; payments use 2 for
            // TAHSILAT.
            cariHareket.satirlar << QVariantList{
                c.carino, faturaTarihi,
                vade,     QStringLiteral("Satış Faturası"),
                evrak,    kdvDahil,
                0,        1,
                faturaNo, QStringLiteral("%1 nolu siparişin faturası").arg(idno)};
        }
    }
    // Returns are appended to the same lists before anything is written, so their invoice and line
    // numbers follow those of all sales invoices.
    iadeleriYaz(fatura.satirlar, faturaSatir.satirlar, cariHareket.satirlar, stokHareket.satirlar);
    // What was sold came in first, with a purchase invoice of the supplier.
    DemoRastgele alis = m_rastgele.dal(22);
    QList<qint64> sirali = satilanlar.values();
    // QSet has no fixed iteration order. Sorting keeps the movements, and the quantities drawn for
    // them, the same on every run with one seed.
    std::sort(sirali.begin(), sirali.end());
    for (qint64 stokNo : sirali)
        stokHareket.satirlar << QVariantList{stokNo,
                                             QVariant(),
                                             QDateTime(m_bugun.addDays(-150), QTime(9, 0)),
                                             QStringLiteral("Alış Faturası"),
                                             1,
                                             QStringLiteral("ALS"),
                                             QStringLiteral("ALS%1").arg(stokNo),
                                             alis.aralik(50, 200),
                                             0,
                                             0,
                                             0,
                                             0,
                                             0,
                                             0,
                                             QVariant()};

    // All six tables are written only now, because the returns and purchases were appended after
    // the order loop.
    for (const Tablo *t : {&siparis, &satir, &fatura, &faturaSatir, &cariHareket, &stokHareket})
        t->yaz(db);
}

// Every sixth invoice has one unit of its first line sent back a few days later: a sales
// return invoice with its line, its credit in the ledger and the item's movement back in.
void DemoSiparisler::iadeleriYaz(QList<QVariantList> &faturalar, QList<QVariantList> &satirlar,
                                 QList<QVariantList> &defter,
                                 QList<QVariantList> &hareketler) const {
    // Only the sales invoices present before the loop are visited, never the returns appended
    // inside it. With 13 invoices, positions 0, 6 and 12 get returns numbered 14, 15 and 16.
    const qsizetype satisFaturalari = faturalar.size();
    for (qsizetype i = 0; i < satisFaturalari; i += 6) {
        // Copied rather than referenced, because appending to faturalar inside the loop may
        // reallocate the list.
        const QVariantList f = faturalar.at(i);
        const qint64 faturaNo = f.at(0).toLongLong();
        // Lines are appended in invoice order, so the first line carrying this IDNO in column 1 is
        // the invoice's line with SIRA 1.
        const auto ilkSatir = std::find_if(satirlar.cbegin(), satirlar.cend(), [&](const auto &s) {
            return s.at(1).toLongLong() == faturaNo;
        });
        if (ilkSatir == satirlar.cend())
            continue;
        // Copied before satirlar grows, since the append below invalidates the iterator.
        const QVariantList satir = *ilkSatir;
        const int iadeNo = int(faturalar.size()) + 1;
        // Three days after the invoice, but no later than 17:30 today.
        const QDateTime tarih =
            qMin(f.at(6).toDateTime().addDays(3), QDateTime(m_bugun, QTime(17, 30)));
        const QString evrak =
            QStringLiteral("MLI%1%2").arg(tarih.date().year()).arg(iadeNo, 6, 10, QLatin1Char('0'));
        // Values are read back by FATURA_SATIR column position: 3 STOKNO, 4 SIPARISSATIRNO, 6
        // BIRIMFIYAT, 7 and 8 INDIRIM1 and INDIRIM2, and 11 KDV. The FATURA positions are 1
        // CARINO, 5 EVRAKNO, 6 TARIH, 9 SATICINO and 10 SIPARISIDNO. Reordering those column lists
        // changes what is read here.
        IndirimOranlari oranlar;
        oranlar.oran[0] = qint32(satir.at(7).toInt());
        oranlar.oran[1] = qint32(satir.at(8).toInt());
        const Kurus birimFiyat = satir.at(6).toLongLong();
        // The amounts for a single unit at the sold price and rates.
        const SatirTutari t = FiyatHesabi::satir(birimFiyat, 1, oranlar, satir.at(11).toInt());
        const int iadeSatiri = int(satirlar.size()) + 1;
        satirlar << QVariantList{iadeSatiri,
                                 iadeNo,
                                 1,
                                 satir.at(3),
                                 satir.at(4),
                                 1,
                                 birimFiyat,
                                 oranlar.oran[0],
                                 oranlar.oran[1],
                                 0,
                                 0,
                                 satir.at(11),
                                 t.tutar,
                                 t.indirimTutar,
                                 t.netBirimFiyat,
                                 t.netTutar,
                                 t.vergiTutari};
        // TUR 2 with a term of 0 days, so it is due on its own date. It keeps the salesman and the
        // order of the sales invoice but has no waybill number or date.
        faturalar << QVariantList{iadeNo,
                                  f.at(1),
                                  2,
                                  QStringLiteral("Satış İade Faturası"),
                                  QStringLiteral("MLI"),
                                  evrak,
                                  tarih,
                                  0,
                                  tarih.date(),
                                  f.at(9),
                                  f.at(10),
                                  QString(),
                                  QVariant(),
                                  t.tutar,
                                  t.indirimTutar,
                                  t.netTutar,
                                  t.vergiTutari,
                                  t.kdvDahilTutar};
        // The return total with VAT goes on the credit side. The description names the sales
        // invoice by its document number.
        defter << QVariantList{
            f.at(1),         tarih,
            tarih.date(),    QStringLiteral("Satış İade Faturası"),
            evrak,           0,
            t.kdvDahilTutar, 1,
            iadeNo,          QStringLiteral("%1 nolu faturanın iadesi").arg(f.at(5).toString())};
        // One unit comes back into stock, linked to the return line.
        hareketler << QVariantList{satir.at(3),
                                   f.at(1),
                                   tarih,
                                   QStringLiteral("Satış İade Faturası"),
                                   1,
                                   QStringLiteral("MLI"),
                                   evrak,
                                   1,
                                   birimFiyat,
                                   oranlar.oran[0],
                                   oranlar.oran[1],
                                   t.indirimTutar,
                                   t.vergiTutari,
                                   t.kdvDahilTutar,
                                   iadeSatiri};
    }
}

void DemoSiparisler::odemeleriYaz(const QSqlDatabase &db, const QList<DemoCari> &cariler) const {
    DemoRastgele r = m_rastgele.dal(23);
    Tablo tahsilat{QStringLiteral("TAHSILAT"),
                   sutunlar("IDNO CARINO TUR CINS EVRAKNO TARIH VADE TUTAR ACIKLAMA REF"),
                   {}};
    Tablo pos{QStringLiteral("SANALPOS_ODEME"),
              sutunlar("SIRANO TAHSILATIDNO CARINO TARIH TUTAR TAKSIT KARTSAHIBI KARTNO BANKA "
                       "ONAYKODU ISLEMNO"),
              {}};
    Tablo cariHareket{
        QStringLiteral("CARI_HAREKET"),
        sutunlar("CARINO TARIH VADETARIHI TURADI EVRAKNO BORC ALACAK BELGETURU BELGEIDNO ACIKLAMA"),
        {}};
    const QStringList cinsler{QStringLiteral("Nakit"), QStringLiteral("Havale"),
                              QStringLiteral("Kredi Kartı"), QStringLiteral("Çek")};
    const QStringList bankalar{QStringLiteral("MARMARA BANK"),
                               QStringLiteral("EGE KATILIM BANKASI"),
                               QStringLiteral("ANADOLU TİCARET BANKASI")};
    for (int i = 0; i < cariler.size(); ++i) {
        const DemoCari &c = cariler.at(i);
        // An opening balance carried over from the previous period.
        const Kurus devir = r.aralik(0, 20000) * 100;
        // Dated 150 days back, before every payment, which is at most 140 days back.
        const QDateTime devirTarihi(m_bugun.addDays(-150), QTime(0, 0));
        cariHareket.satirlar << QVariantList{c.carino,
                                             devirTarihi,
                                             devirTarihi.date(),
                                             QStringLiteral("Devir"),
                                             QStringLiteral("DVR%1").arg(c.carino),
                                             devir,
                                             0,
                                             0,
                                             QVariant(),
                                             QStringLiteral("Önceki dönemden devir")};
        // The first customer pays little and is overdue; the others pay most of it.
        const int odemeSayisi = i == 0 ? 1 : int(r.aralik(1, 4));
        for (int k = 0; k < odemeSayisi; ++k) {
            const int idno = int(tahsilat.satirlar.size()) + 1;
            // Customers at index 5, 22, 39 and so on have their first payment booked as Tediye
            // (TUR 2). It goes on the debit side of the ledger and never gets a card record.
            const bool tediye = i % 17 == 5 && k == 0;
            const QString cins = i == 0 ? QStringLiteral("Kredi Kartı") : r.sec(cinsler);
            // The first customer's single card payment is 150000 plus 0 to 99. Other payments are
            // a multiple of 100 from 100000 to 2500000, plus 0 to 99.
            const Kurus tutar = (i == 0 ? 150000 : r.aralik(1000, 25000) * 100) + r.aralik(0, 99);
            const QDateTime tarih = anAl(m_bugun.addDays(-r.aralik(1, 140)), r);
            const QString evrak = QStringLiteral("THS%1").arg(idno, 6, 10, QLatin1Char('0'));
            const QString tur = tediye ? QStringLiteral("Tediye") : QStringLiteral("Tahsilat");
            // VADE is 60 days after the payment for a cheque and the payment day for every other
            // kind; ACIKLAMA joins the kind of booking and the payment kind.
            tahsilat.satirlar << QVariantList{
                idno,
                c.carino,
                tediye ? 2 : 1,
                cins,
                evrak,
                tarih,
                cins == QStringLiteral("Çek") ? tarih.date().addDays(60) : tarih.date(),
                tutar,
                QString(tur + QStringLiteral(" - ") + cins),
                QStringLiteral("REF%1").arg(r.aralik(100000, 999999))};
            // BELGETURU 2 ties the ledger row to TAHSILAT through BELGEIDNO. Credit carries a
            // payment and debit carries a Tediye.
            cariHareket.satirlar << QVariantList{
                c.carino,           tarih, tarih.date(), tur, evrak, tediye ? tutar : 0,
                tediye ? 0 : tutar, 2,     idno,         cins};
            // Card payments also get a virtual POS record. Installments are 1, 4 or 7, from
            // aralik(1, 3) * 3 - 2. The card holder is the first two words of the customer's name,
            // and only the last four digits of the number are drawn.
            if (cins == QStringLiteral("Kredi Kartı") && !tediye)
                pos.satirlar << QVariantList{
                    pos.satirlar.size() + 1,
                    idno,
                    c.carino,
                    tarih,
                    tutar,
                    r.aralik(1, 3) * 3 - 2,
                    c.cariAdi.section(u' ', 0, 1),
                    QStringLiteral("5400 **** **** %1").arg(r.aralik(1000, 9999)),
                    r.sec(bankalar),
                    QString::number(r.aralik(100000, 999999)),
                    QStringLiteral("VPOS%1").arg(r.aralik(10000000, 99999999))};
        }
    }
    // The ledger rows here join those siparisleriYaz already wrote for invoices and returns.
    tahsilat.yaz(db);
    pos.yaz(db);
    cariHareket.yaz(db);
}
