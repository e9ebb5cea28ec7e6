/*
 * Lists the representative's customers and counts baskets and orders by state. cariler does the
 * listing for both searches: it limits the rows by the user's scope, loads general discounts and
 * credit risks first, then runs one wide query and writes 44 columns per customer. CariAra and
 * CariSepetVer only supply a condition and its values. The condition text is spliced into the SQL,
 * and its values are bound after the scope's, in placeholder order. SepetSayisi and
 * TusSonuclariVer are single aggregate queries within the same scope.
 */
#include "TemsilciMetotlari.h"

#include "AramaMetni.h"
#include "AramaSiniri.h"
#include "CallContext.h"
#include "CallError.h"
#include "CariRiski.h"
#include "IndirimOranlari.h"
#include "Sorgu.h"
#include "TTusSonuclari.h"
#include "TabloYazici.h"
#include "TurkceSira.h"
#include "Veritabani.h"
#include "Yetki.h"

#include <QHash>

namespace {

// Order states (SIPARIS.DURUM) in the order of the console's counter columns.
constexpr int Alindi = 1, Onaylandi = 2, Goruldu = 3, ParcaliHazirlandi = 4, Hazirlandi = 5,
              SevkEdildi = 6;

// Builds a correlated subquery on the outer alias c. The state is inserted as text, so it adds no
// placeholder: siparisSayisi(2) ends in "o.DURUM = 2)".
QString siparisSayisi(int durum) {
    return QStringLiteral("(SELECT COUNT(*) FROM SIPARIS o WHERE o.CARINO = c.CARINO "
                          "AND o.DURUM = %1)")
        .arg(durum);
}

// A LIKE pattern matching the text anywhere, with \ as the escape character.
QString heryerde(QString metin) {
    // Backslash is escaped first, so the escapes added for % and _ are not doubled. For example,
    // "50%_a" becomes "%50\%\_a%".
    metin.replace(u'\\', QStringLiteral("\\\\"));
    metin.replace(u'%', QStringLiteral("\\%"));
    metin.replace(u'_', QStringLiteral("\\_"));
    return u'%' + metin + u'%';
}

// Each customer's general discount (no item, brand or group) valid today; the latest wins.
QHash<int, IndirimOranlari> genelIndirimler(const QSqlDatabase &db, const Yetki::Kosul &kapsam) {
    // The two ? for today come before the scope's placeholders, which is why the dates are bound
    // first.
    Sorgu s(db, QStringLiteral("SELECT CARINO, IND1, IND2, IND3, IND4 FROM CARI_ISKONTO "
                               "WHERE STOKNO IS NULL AND MARKA IS NULL AND ANAGRUP IS NULL "
                               "AND (BASLANGIC IS NULL OR BASLANGIC <= ?) "
                               "AND (BITIS IS NULL OR BITIS >= ?) AND ")
                    + kapsam.sql + QStringLiteral(" ORDER BY SIRANO"));
    const QDate bugun = QDate::currentDate();
    s.bagla(bugun).bagla(bugun).hepsiniBagla(kapsam.degerler).calistir();
    QHash<int, IndirimOranlari> oranlar;
    // insert replaces an existing key, and the rows come in ascending SIRANO. So for a customer
    // with two valid rows, the one with the higher SIRANO is kept.
    while (s.sonraki())
        oranlar.insert(int(s.tamsayi(0)), s.oranlar(1));
    return oranlar;
}

// Balance is the sum of BORC − ALACAK. A positive balance gives "(B)", a negative one "(A)", and
// zero gives an empty text.
QString bakiyeDurumu(Kurus bakiye) {
    if (bakiye > 0)
        return QStringLiteral("(B)");
    if (bakiye < 0)
        return QStringLiteral("(A)");
    return QString();
}

} // namespace

WireWriter TemsilciMetotlari::cariler(CallContext &c, const QString &kosul,
                                      const QVariantList &degerler) const {
    const QSqlDatabase db = m_vt.baglanti();
    const Yetki yetki(db, c.requireUser());
    const Yetki::Kosul kapsam = yetki.kapsam(QStringLiteral("c.CARINO"));
    // This query has no table alias, so the scope is built on a bare CARINO.
    const QHash<int, IndirimOranlari> indirimler =
        genelIndirimler(db, yetki.kapsam(QStringLiteral("CARINO")));
    // The console's card shows each customer's credit and overdue amounts without a call of
    // its own, and the list sorts by the overdue amount. Read first: on PostgreSQL a query
    // run while another's rows are still being read would cut that one short.
    const QHash<int, CariRiski> riskler = CariRiski::hepsi(
        db,
        {kapsam.sql + QStringLiteral(" AND c.AKTIF = 1 AND ") + kosul, kapsam.degerler + degerler},
        QDate::currentDate());
    // Result columns by index: 0 to 4 are number, code, name, seller and balance; 5 to 15 run from
    // OZELKOD to GSM; 16 is the basket count; 17 is YETKILI; 18 to 20 are the due-date fields; 21
    // to 29 run from VERGIDAIRESI to EMAIL; 30 to 34 are the order counts. Hazirlandi comes before
    // ParcaliHazirlandi to match the table's column order, not the state numbers.
    Sorgu s(db,
            QStringLiteral("SELECT c.CARINO, c.CARIKOD, c.CARIADI, COALESCE(s.ADI, ''), "
                           "(SELECT COALESCE(SUM(h.BORC - h.ALACAK), 0) FROM CARI_HAREKET h "
                           "WHERE h.CARINO = c.CARINO), c.OZELKOD, c.KOD1, c.KOD2, c.KOD3, c.KOD4, "
                           "c.KOD5, c.TEL1, c.TEL2, c.ILCE, c.IL, c.GSM, "
                           "(SELECT COUNT(*) FROM SEPET sp WHERE sp.CARINO = c.CARINO), c.YETKILI, "
                           "c.VADE, c.VADEKONTROLGUN, c.VADEKONTROLAY, c.VERGIDAIRESI, c.VERGINO, "
                           "c.ADRES1, c.ADRES2, c.ANAGRUP, c.ALTGRUP, c.FAX1, c.FAX2, c.EMAIL, ")
                + siparisSayisi(Alindi) + u',' + siparisSayisi(Onaylandi) + u','
                + siparisSayisi(Goruldu) + u',' + siparisSayisi(Hazirlandi) + u','
                + siparisSayisi(ParcaliHazirlandi)
                + QStringLiteral(" FROM CARI c LEFT JOIN SATICI s ON s.SATICINO = c.SATICINO "
                                 "WHERE c.AKTIF = 1 AND ")
                + kapsam.sql + QStringLiteral(" AND ") + kosul
                + QStringLiteral(" ORDER BY c.CARINO"));
    s.hepsiniBagla(kapsam.degerler + degerler).calistir();

    using T = TabloYazici;
    // DURUM and INDIRIM are worked out in the loop, not read from the query. The loop's writes
    // must follow this list exactly. Any shortfall throws at the next satir() or at tablo().
    TabloYazici t({T::tamsayi("CARINO"),
                   T::metin("CARIKOD", 25),
                   T::metin("CARIADI", 100),
                   T::metin("SATICISI", 60),
                   T::ondalik("TLBAKIYE"),
                   T::metin("DURUM", 5),
                   T::metin("OZELKOD", 25),
                   T::metin("KOD1", 40),
                   T::metin("KOD2", 40),
                   T::metin("KOD3", 40),
                   T::metin("KOD4", 40),
                   T::metin("KOD5", 40),
                   T::metin("TEL1", 30),
                   T::metin("TEL2", 30),
                   T::metin("ILCE", 40),
                   T::metin("IL", 40),
                   T::metin("GSM", 30),
                   T::tamsayi("SEPET"),
                   T::metin("YETKILI", 60),
                   T::metin("INDIRIM", 40),
                   T::tamsayi("VADE"),
                   T::tamsayi("VADEKONTROLGUN"),
                   T::tamsayi("VADEKONTROLAY"),
                   T::metin("VERGIDAIRESI", 60),
                   T::metin("VERGINO", 20),
                   T::metin("ADRES1", 100),
                   T::metin("ADRES2", 100),
                   T::metin("ANAGRUP", 40),
                   T::metin("ALTGRUP", 40),
                   T::metin("FAX1", 30),
                   T::metin("FAX2", 30),
                   T::metin("EMAIL", 100),
                   T::tamsayi("ALINDI"),
                   T::tamsayi("ONAYLANDI"),
                   T::tamsayi("GORULDU"),
                   T::tamsayi("HAZIRLANDI"),
                   T::tamsayi("PARCALIHAZIRLANDI"),
                   T::ondalik("LIMIT"),
                   T::ondalik("KULLANILABILIR"),
                   T::ondalik("VADESIGECMIS"),
                   T::ondalik("GUN0_30"),
                   T::ondalik("GUN31_60"),
                   T::ondalik("GUN61_90"),
                   T::ondalik("GUN90")});
    // Rows are read through turkceSirala keyed on column 2 (CARIADI), so the SQL ORDER BY only
    // fixes the order rows come in.
    for (const QVariantList &r : turkceSirala(s, {2})) {
        const int carino = r.at(0).toInt();
        const Kurus bakiye = r.at(4).toLongLong();
        t.satir() << qint64(carino) << r.at(1).toString() << r.at(2).toString()
                  << r.at(3).toString();
        t.para(bakiye) << bakiyeDurumu(bakiye);
        for (int i = 5; i <= 15; ++i)
            t << r.at(i).toString();
        // A customer without a general discount gets a default-built IndirimOranlari, and INDIRIM
        // is still filled from its yazi().
        t << r.at(16).toLongLong() << r.at(17).toString() << indirimler.value(carino).yazi()
          << r.at(18).toLongLong() << r.at(19).toLongLong() << r.at(20).toLongLong();
        for (int i = 21; i <= 29; ++i)
            t << r.at(i).toString();
        for (int i = 30; i <= 34; ++i)
            t << r.at(i).toLongLong();
        // A customer missing from riskler gets a default-built CariRiski, so all seven amount
        // columns are still written.
        const CariRiski risk = riskler.value(carino);
        const VadeDilimleri &d = risk.dilimler;
        t.para(risk.limit).para(risk.kullanilabilir()).para(d.vadesiGecmis());
        t.para(d.gun1_30).para(d.gun31_60).para(d.gun61_90).para(d.gun90Ustu);
    }
    return WireWriter().add(t.tablo());
}

// By code, name or town, folded as stored; an empty text lists every customer.
WireWriter TemsilciMetotlari::CariAra(CallContext &c) const {
    // The text is checked and trimmed, then folded the same way as the ARAMA column, so both sides
    // of LIKE are compared in the same form.
    const QString aranan =
        AramaMetni::katla(AramaSiniri::denetle(c.args().string("aranan")).trimmed());
    // cariler always appends " AND " plus the condition, so a condition that is always true keeps
    // the SQL valid.
    if (aranan.isEmpty())
        return cariler(c, QStringLiteral("1 = 1"), {});
    // In SQL the C++ literal becomes ESCAPE '\', the character heryerde uses for escaping.
    return cariler(c, QStringLiteral("c.ARAMA LIKE ? ESCAPE '\\'"), {heryerde(aranan)});
}

// n = 1: customers with a basket; 2 to 7: customers with an order in state n − 1.
WireWriter TemsilciMetotlari::CariSepetVer(CallContext &c) const {
    // Example: n = 3 lists customers with an order in state 2 (Onaylandi), and n = 7 those in
    // state 6 (SevkEdildi).
    const int n = c.args().integer("n");
    if (n < 1 || n > 7)
        throw CallError::badRequest(QStringLiteral("n must be a state from 1 to 7"));
    if (n == 1)
        return cariler(
            c, QStringLiteral("EXISTS (SELECT 1 FROM SEPET sp WHERE sp.CARINO = c.CARINO)"), {});
    return cariler(c,
                   QStringLiteral("EXISTS (SELECT 1 FROM SIPARIS o WHERE o.CARINO = c.CARINO "
                                  "AND o.DURUM = ?)"),
                   {n - 1});
}

// The number of the user's customers that have something in their basket.
WireWriter TemsilciMetotlari::SepetSayisi(CallContext &c) const {
    const QSqlDatabase db = m_vt.baglanti();
    // COUNT(DISTINCT) counts a customer with several basket rows only once.
    const Yetki::Kosul kapsam = Yetki(db, c.requireUser()).kapsam(QStringLiteral("sp.CARINO"));
    Sorgu s(db,
            QStringLiteral("SELECT COUNT(DISTINCT sp.CARINO) FROM SEPET sp WHERE ") + kapsam.sql);
    // An aggregate without GROUP BY always returns one row, so the result of sonraki() is not
    // checked.
    s.hepsiniBagla(kapsam.degerler).calistir().sonraki();
    return WireWriter().add(int(s.tamsayi(0)));
}

// Orders of the user's customers by state.
WireWriter TemsilciMetotlari::TusSonuclariVer(CallContext &c) const {
    const QSqlDatabase db = m_vt.baglanti();
    const Yetki::Kosul kapsam = Yetki(db, c.requireUser()).kapsam(QStringLiteral("o.CARINO"));
    Sorgu s(db, QStringLiteral("SELECT o.DURUM, COUNT(*) FROM SIPARIS o WHERE ") + kapsam.sql
                    + QStringLiteral(" GROUP BY o.DURUM"));
    s.hepsiniBagla(kapsam.degerler).calistir();
    // States the switch does not name are skipped. A state with no orders keeps the value
    // TTusSonuclari starts with.
    TTusSonuclari tus;
    while (s.sonraki()) {
        const int sayi = int(s.tamsayi(1));
        switch (int(s.tamsayi(0))) {
        case Alindi:
            tus.Alindi = sayi;
            break;
        case Onaylandi:
            tus.Onaylandi = sayi;
            break;
        case Goruldu:
            tus.Goruldu = sayi;
            break;
        case ParcaliHazirlandi:
            tus.ParcaliHazirlandi = sayi;
            break;
        case Hazirlandi:
            tus.Hazirlandi = sayi;
            break;
        case SevkEdildi:
            tus.SevkEdildi = sayi;
            break;
        }
    }
    return WireWriter().add(tus);
}
