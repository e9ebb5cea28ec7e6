#include "StokArama.h"

#include "AramaMetni.h"
#include "AramaSirasi.h"
#include "FiyatHesabi.h"
#include "FiyatKosullari.h"
#include "KatalogEkleri.h"
#include "ListeSorgusu.h"
#include "Sorgu.h"
#include "StokOnbellegi.h"
#include "TrigramMetni.h"

#include <QHash>
#include <QJsonDocument>
#include <QSet>
#include <QSqlDriver>
#include <QSqlField>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Column positions of the select list below.
enum Sutun {
    StokNo,
    Surum,
    Acilis,
    Resim,
    Kampanya,
    Durum,
    Barkod,
    Adi,
    DigerAdi,
    Oem1,
    Oem2,
    Oem3,
    Oem4,
    OemNo,
    FinishKod,
    UreticiKodu,
    Marka,
    Model,
    AnaGrup,
    OzelKod,
    Birim,
    BarkodNo,
    DpKod,
    PKod,
    Kdv,
    ListeFiyat1,
    Yeni,
    Kalan,
    VerilenSiparis,
    Aktif
};

const QString gecerliKampanya = QStringLiteral(
    "FROM KAMPANYA_STOK ks JOIN KAMPANYA k ON k.KAMPANYANO = ks.KAMPANYANO "
    "WHERE ks.STOKNO = s.STOKNO AND k.AKTIF = 1 AND k.BASLANGIC <= ? AND k.BITIS >= ? ");

// PostgreSQL: the valid campaigns' number of secimListesi for the items of the array `dizi`,
// read once for them all as column kp.DEGER. As a subquery per item, the planner walks a small
// campaign table from its start for each of a thousand rows instead of using its index. The
// items are a set the plan can hash (IN a subquery): STOKNO = ANY (array) searched the array
// once for every campaign line in a plan kept for any number of items.
QString kampanyaBirlesimi(const FiyatBaglami &baglam, const QString &dizi, QVariantList &degerler) {
    if (!baglam.kampanyaGorurMu())
        return {};
    const QString gun = Sorgu::tarihMetni(baglam.bugun);
    degerler << gun << gun << dizi;
    return QStringLiteral("LEFT JOIN (")
           + KatalogEkleri::kampanyaSorgusu(
               QStringLiteral("AND ks.STOKNO IN (SELECT unnest(CAST(? AS INTEGER[])))"))
           + QStringLiteral(") kp ON kp.STOKNO = s.STOKNO ");
}

// A phrase of the FTS5 query language: every character literal.
QString ftsIfadesi(const QString &metin) {
    QString ic = metin;
    ic.replace(u'"', QStringLiteral("\"\""));
    return u'"' + ic + u'"';
}

// The text as a literal part of a LIKE pattern, with \ as the escape character.
QString likeKaci(QString metin) {
    metin.replace(u'\\', QStringLiteral("\\\\"));
    metin.replace(u'%', QStringLiteral("\\%"));
    metin.replace(u'_', QStringLiteral("\\_"));
    return metin;
}

// A LIKE pattern matching the text anywhere.
QString likeKalibi(const QString &metin) {
    return u'%' + likeKaci(metin) + u'%';
}

// What the search's statements read of an item to rank it and to know its row's version
// (SiraliArama::Aday), the version as the columns `surum` (surumSutunlari).
QString adayListesi(const QString &surum) {
    return QStringLiteral("SELECT s.STOKNO, s.BARKOD, s.ADI, s.OEMNO, s.OEM1, s.OEM2, s.OEM3, "
                          "s.OEM4, ")
           + surum + u' ';
}

// The part code is the first code of the codes column.
const QString kodBasiKosulu = QStringLiteral("AND s.ARAMA_KOD LIKE ? ESCAPE '\\' ");

// A LIKE pattern matching a text at the start.
QString basKalibi(const QString &metin) {
    return likeKaci(metin) + u'%';
}

StokOnbellegi::Surum surumOku(const ListeSorgusu &s, int sutun = Surum) {
    return {s.tamsayi(sutun), s.tamsayi(sutun + 1)};
}

// The columns of STOK, which the cache keeps (StokOnbellegi).
StokSatiri satirOku(const ListeSorgusu &s) {
    StokSatiri r;
    r.stokNo = s.tamsayi(StokNo);
    r.durum = int(s.tamsayi(Durum));
    r.barkod = s.utf8(Barkod);
    r.adi = s.utf8(Adi);
    r.digerAdi = s.utf8(DigerAdi);
    r.oem1 = s.utf8(Oem1);
    r.oem2 = s.utf8(Oem2);
    r.oem3 = s.utf8(Oem3);
    r.oem4 = s.utf8(Oem4);
    r.oemNo = s.utf8(OemNo);
    r.finishKod = s.utf8(FinishKod);
    r.ureticiKodu = s.utf8(UreticiKodu);
    r.marka = s.utf8(Marka);
    r.model = s.utf8(Model);
    r.anaGrup = s.utf8(AnaGrup);
    r.ozelKod = s.utf8(OzelKod);
    r.birim = s.utf8(Birim);
    r.barkodNo = s.utf8(BarkodNo);
    r.dpKod = s.utf8(DpKod);
    r.pKod = s.utf8(PKod);
    r.kdv = int(s.tamsayi(Kdv));
    r.listeFiyat1 = s.tamsayi(ListeFiyat1);
    r.yeni = s.tamsayi(Yeni) != 0;
    r.kalan = s.tamsayi(Kalan);
    r.verilenSiparis = s.tamsayi(VerilenSiparis);
    r.aktif = s.tamsayi(Aktif) != 0;
    return r;
}

// The numbers written out with commas between them.
QString virgullu(const QList<qint64> &nolar) {
    QStringList metinler;
    metinler.reserve(nolar.size());
    for (qint64 no : nolar)
        metinler << QString::number(no);
    return metinler.join(u',');
}

// PostgreSQL: the items of an INTEGER[] mark as `s`, looked up one by one from the array's rows.
const QString nolardakiStoklar =
    QStringLiteral("FROM unnest(CAST(? AS INTEGER[])) n(no) JOIN STOK s ON s.STOKNO = n.no ");

// The numbers as one INTEGER[] value of PostgreSQL.
QString pgDizisi(const QList<qint64> &nolar) {
    return u'{' + virgullu(nolar) + u'}';
}

// The row of STOK completed with its picture flag and campaign (KatalogEkleri::kampanya) and
// priced for the customer: a campaign price replaces the list price, and the customer's rates
// then apply only when the campaign allows it. Only a sales representative sees the quantities.
StokSatiri fiyatla(StokSatiri r, bool resim, qint64 kampanya, const FiyatBaglami &baglam,
                   const FiyatKosullari &kosullar) {
    r.resim = resim;
    r.kampFiyat = kampanya / 2;
    if (!baglam.temsilciMi()) {
        r.kalan = 0;
        r.verilenSiparis = 0;
    }
    r.k = r.kampFiyat > 0 ? 1 : 0;
    r.fiyat = r.k ? r.kampFiyat : r.listeFiyat1;
    if (!r.k || kampanya % 2 != 0)
        r.oranlar = kosullar.oranlar(r.stokNo, r.marka, r.anaGrup);
    const SatirTutari birim = FiyatHesabi::satir(r.fiyat, 1, r.oranlar, r.kdv);
    r.netFiyat = birim.netTutar;
    r.kdvDahil = birim.kdvDahilBirimFiyat;
    return r;
}

// The same with the picture flag and campaign of the select list (secimListesi).
StokSatiri fiyatla(StokSatiri r, const ListeSorgusu &s, const FiyatBaglami &baglam,
                   const FiyatKosullari &kosullar) {
    return fiyatla(std::move(r), s.tamsayi(Resim) != 0, s.tamsayi(Kampanya), baglam, kosullar);
}

// The select list of Sutun: the item's number, its row's version (`surum`, two columns), its
// picture flag and campaign (`ekler`, two columns) and the columns of STOK.
QString satirListesi(const QString &surum, const QString &ekler) {
    return QStringLiteral("SELECT s.STOKNO, ") + surum + QStringLiteral(", ") + ekler
           + QStringLiteral(
               ", s.DURUM, s.BARKOD, s.ADI, s.DIGERADI, s.OEM1, s.OEM2, s.OEM3, s.OEM4, s.OEMNO, "
               "s.FINISHKOD, s.URETICIKODU, s.MARKA, s.MODEL, s.ANAGRUP, s.OZELKOD, s.BIRIM, "
               "s.BARKODNO, s.DPKOD, s.PKOD, s.KDV, s.LISTEFIYAT1, s.YENI, s.KALAN, "
               "s.VERILENSIPARIS, s.AKTIF ");
}

// The statement of PostgreSQL's word index (GocSema10): the items of the given words, merged
// in number order with the given items (those whose codes hold the term). Each word's first
// items come straight from the key of STOK_KELIME, so a common word costs a page, not all its
// matches. With `suzgecli` an item also has to have its names LIKE the given pattern before
// it counts towards the page; each item's row is then read once, by a subquery kept apart
// (OFFSET 0): as a plain join the planner would look the pattern up among all items first,
// and read twice, by a subquery in the condition and a join for the columns, the thousand
// rows of TRİGER KAYIŞI took 16 ms where they take 6 (1,000,000 items). With `ortakli` the
// items also have to hold the given word of the index (p.ortak, which another word of the term
// is in): both words' items are read side by side in number order, and only the rows of those
// in both are read. TRİGER KAYIŞI then reads 1,001 rows instead of 1,997: 15 ms became 5 in
// psql, planning included.
QString kelimeAkisi(bool suzgecli, bool ortakli) {
    const QString parametreler =
        QStringLiteral("FROM (VALUES (CAST(? AS INTEGER[]), CAST(? AS VARCHAR), "
                       "CAST(? AS INTEGER[]), ")
        + QString(ortakli ? QStringLiteral("CAST(? AS INTEGER), ") : QString())
        + QStringLiteral("CAST(? AS INTEGER), CAST(? AS INTEGER))) p(kelimeler, kalip, ekler, ")
        + QString(ortakli ? QStringLiteral("ortak, ") : QString()) + QStringLiteral("son, boyut) ");
    const QString ortak = ortakli ? QStringLiteral("JOIN STOK_KELIME o ON o.STOKNO = k.STOKNO "
                                                   "AND o.KELIMENO = p.ortak AND o.STOKNO > p.son ")
                                  : QString();
    if (!suzgecli)
        return adayListesi(StokOnbellegi::surumIfadesi(QStringLiteral("s.xmin"))) + parametreler
               + QStringLiteral(
                   "CROSS JOIN LATERAL (SELECT DISTINCT u.STOKNO FROM (SELECT x.STOKNO "
                   "FROM unnest(p.kelimeler) w(no) CROSS JOIN LATERAL (SELECT k.STOKNO "
                   "FROM STOK_KELIME k WHERE k.KELIMENO = w.no AND k.STOKNO > p.son "
                   "ORDER BY k.STOKNO LIMIT p.boyut) x "
                   "UNION ALL SELECT e FROM unnest(p.ekler) e WHERE e > p.son) u "
                   "ORDER BY u.STOKNO LIMIT p.boyut) b JOIN STOK s ON s.STOKNO = b.STOKNO "
                   "ORDER BY s.STOKNO");
    const QString satir = QStringLiteral("t.STOKNO, t.BARKOD, t.ADI, t.OEMNO, t.OEM1, t.OEM2, "
                                         "t.OEM3, t.OEM4, t.ARAMA_METIN, t.xmin AS SURUM ");
    return adayListesi(StokOnbellegi::surumIfadesi(QStringLiteral("s.SURUM"))) + parametreler
           + QStringLiteral("CROSS JOIN LATERAL (SELECT DISTINCT ON (u.STOKNO) u.* FROM "
                            "(SELECT x.* FROM unnest(p.kelimeler) w(no) CROSS JOIN LATERAL "
                            "(SELECT a.* FROM STOK_KELIME k ")
           + ortak + QStringLiteral("CROSS JOIN LATERAL (SELECT ") + satir
           + QStringLiteral("FROM STOK t WHERE t.STOKNO = k.STOKNO OFFSET 0) a "
                            "WHERE k.KELIMENO = w.no AND k.STOKNO > p.son "
                            "AND a.ARAMA_METIN LIKE p.kalip ESCAPE '\\' "
                            "ORDER BY k.STOKNO LIMIT p.boyut) x UNION ALL SELECT ")
           + satir
           + QStringLiteral("FROM unnest(p.ekler) e JOIN STOK t ON t.STOKNO = e "
                            "WHERE e > p.son) u ORDER BY u.STOKNO LIMIT p.boyut) s "
                            "ORDER BY s.STOKNO");
}

} // namespace

// PostgreSQL: LIKE on the plain texts, which pg_trgm's indexes serve when every text sought
// holds a trigram of its own. Otherwise LIKE on their second form (TrigramMetni), whose
// indexes serve any term, unless the planner expects so many matches that walking the items
// in number order finds the first ones sooner, filtering on the plain texts, which is cheaper
// than translating every item's text.
StokArama::Kosul StokArama::pgKosulu(const QString &katli, const QString &sikisik,
                                     int limit) const {
    Kosul duz{QStringLiteral("(s.ARAMA_METIN LIKE ? ESCAPE '\\'"), {likeKalibi(katli)}};
    Kosul kodlu{u'(' + TrigramMetni::sqlIfadesi(QStringLiteral("s.ARAMA_METIN"))
                    + QStringLiteral(" LIKE ?"),
                {QString(u'%' + TrigramMetni::kodla(katli) + u'%')}};
    if (!sikisik.isEmpty()) {
        duz.sql += QStringLiteral(" OR s.ARAMA_KOD LIKE ? ESCAPE '\\'");
        duz.degerler << likeKalibi(sikisik);
        kodlu.sql += QStringLiteral(" OR ")
                     + TrigramMetni::sqlIfadesi(QStringLiteral("s.ARAMA_KOD"))
                     + QStringLiteral(" LIKE ?");
        kodlu.degerler << QString(u'%' + TrigramMetni::kodla(sikisik) + u'%');
    }
    duz.sql += u')';
    kodlu.sql += u')';
    const bool trigramli = TrigramMetni::trigramliMi(katli)
                           && (sikisik.isEmpty() || TrigramMetni::trigramliMi(sikisik));
    return trigramli || tahminiSatir(duz) >= GenisArama * qint64(limit) ? duz : kodlu;
}

// PostgreSQL: the column holds `metin` (or starts with it), on the plain text when pg_trgm
// finds a trigram in it, else on the second form.
StokArama::Kosul StokArama::pgBenzer(const QString &sutun, const QString &metin, bool basta) {
    const QString on = basta ? QString() : QStringLiteral("%");
    if (TrigramMetni::trigramliMi(metin))
        return {sutun + QStringLiteral(" LIKE ? ESCAPE '\\'"),
                {QString(on + likeKaci(metin) + u'%')}};
    return {TrigramMetni::sqlIfadesi(sutun) + QStringLiteral(" LIKE ?"),
            {QString(on + TrigramMetni::kodla(metin) + u'%')}};
}

// The numbers the statement lists; none when there are more than `enCok`.
std::optional<QList<qint64>> StokArama::pgNolari(const Kosul &sorgu, int enCok) const {
    ListeSorgusu s(m_db, sorgu.sql + QStringLiteral(" LIMIT ?"),
                   QVariantList(sorgu.degerler) << enCok + 1, Sorgu::Planlama::DegerlereGore);
    QList<qint64> nolar;
    while (s.sonraki())
        nolar << s.tamsayi(0);
    if (nolar.size() > enCok)
        return std::nullopt;
    return nolar;
}

// PostgreSQL, from the word index: the items of the words holding the term's longest word,
// which every match's names hold. A term of one word is in the names exactly when one of
// their words holds it; one of several is checked against the names, and read this way only
// when that is sooner (kelimedenMi), since the trigram indexes find a rare one at once. None when
// the term is in too many words or too many codes for that.
std::optional<QList<SiraliArama::Aday>>
StokArama::pgKelimeAdaylari(const QString &katli, const AramaSirasi &sira, int limit) const {
    using D = AramaSirasi::Derece;
    const qint64 genis = GenisArama * qint64(limit);
    QString enUzun;
    for (const QString &kelime : sira.kelimeler()) {
        if (kelime.size() > enUzun.size())
            enUzun = kelime;
    }
    const bool suzgecli = sira.kelimeler().size() > 1;
    if (enUzun.size() < EnKisaArama || (suzgecli && !kelimedenMi(katli, enUzun, limit)))
        return std::nullopt;
    const std::optional<QList<qint64>> kelimeler = pgKelimeleri(enUzun, EnCokKelime);
    if (!kelimeler)
        return std::nullopt;
    std::optional<QList<qint64>> kodlular = QList<qint64>();
    if (sira.kodlardaAranir()) {
        const Kosul kod = pgBenzer(QStringLiteral("s.ARAMA_KOD"), sira.sikisik(), false);
        if (tahminiSatir(kod) >= genis)
            return std::nullopt;
        kodlular = pgNolari(
            {QStringLiteral("SELECT s.STOKNO FROM STOK s WHERE s.AKTIF = 1 AND ") + kod.sql,
             kod.degerler},
            limit);
        if (!kodlular)
            return std::nullopt;
    }
    QStringList kelimeKaliplari = sira.kelimeler();
    for (QString &k : kelimeKaliplari)
        k = likeKaci(k);
    const QString sirali = u'%' + kelimeKaliplari.join(u'%') + u'%';
    const std::optional<qint64> ortak = suzgecli ? pgOrtakKelime(sira, enUzun) : std::nullopt;
    const QString akis = kelimeAkisi(suzgecli, ortak.has_value());
    const auto degerler = [&](const QString &kalip, const QList<qint64> &ekler) {
        QVariantList d{pgDizisi(*kelimeler), kalip, pgDizisi(ekler)};
        if (ortak)
            d << *ortak;
        return d;
    };
    // The word index's plan is the same for any term, so PostgreSQL may keep one: for a word it
    // does after five calls, sparing 0.3 ms of planning a call (1,000,000 items).
    const auto kayitli = Sorgu::Planlama::Saklanir;
    return QList<SiraliArama::Aday>{
        {akis, degerler(sirali, {}), {D::AdSirali}, kayitli},
        {akis, degerler(likeKalibi(katli), *kodlular), {D::Diger}, kayitli}};
}

// The numbers of the words of the index that hold `kelime`; none when more than `enCok` do.
std::optional<QList<qint64>> StokArama::pgKelimeleri(const QString &kelime, int enCok) const {
    const Kosul kosul = pgBenzer(QStringLiteral("k.KELIME"), kelime, false);
    return pgNolari({QStringLiteral("SELECT k.KELIMENO FROM ARAMA_KELIME k WHERE ") + kosul.sql,
                     kosul.degerler},
                    enCok);
}

// A word of the term other than `enUzun` that exactly one word of the index holds: every match's
// names hold that word of the index, since a word of the term lies within one of theirs. None
// when there is no such word.
std::optional<qint64> StokArama::pgOrtakKelime(const AramaSirasi &sira,
                                               const QString &enUzun) const {
    for (const QString &kelime : sira.kelimeler()) {
        if (kelime == enUzun || kelime.size() < EnKisaArama)
            continue;
        if (const auto tutanlar = pgKelimeleri(kelime, 1); tutanlar && tutanlar->size() == 1)
            return tutanlar->first();
    }
    return std::nullopt;
}

// Whether a term of several words is read sooner from the items of its longest word, checked
// against the whole term one by one until `limit` pass, than from the trigram index, which
// finds all its matches and sorts them: the walk takes about limit × word / term items, the
// index term items (the planner's estimates). A fixed count of matches as the line chose the
// index for a phrase of 15,540 matches expected as 8,937: 61–65 ms to choose its rows
// instead of 11–14 (1,000,000 items).
bool StokArama::kelimedenMi(const QString &katli, const QString &kelime, int limit) const {
    const auto tahmin = [this](const QString &metin) {
        return double(tahminiSatir(
            {QStringLiteral("s.ARAMA_METIN LIKE ? ESCAPE '\\'"), {likeKalibi(metin)}}));
    };
    const double terim = tahmin(katli);
    return terim * terim >= limit * tahmin(kelime);
}

// The number of active items the planner expects to meet the condition.
qint64 StokArama::tahminiSatir(const Kosul &kosul) const {
    // EXPLAIN takes no marks on PostgreSQL, so the values go into the text.
    QString sql =
        QStringLiteral("EXPLAIN (FORMAT JSON) SELECT 1 FROM STOK s WHERE s.AKTIF = 1 AND ")
        + kosul.sql;
    qsizetype yer = 0;
    for (const QVariant &deger : kosul.degerler) {
        QSqlField alan(QString(), deger.metaType());
        alan.setValue(deger);
        const QString metin = m_db.driver()->formatValue(alan);
        yer = sql.indexOf(u'?', yer);
        sql.replace(yer, 1, metin);
        yer += metin.size();
    }
    const QJsonDocument plan = QJsonDocument::fromJson(Sorgu::tekDeger(m_db, sql).toByteArray());
    return qint64(plan[0][QStringLiteral("Plan")][QStringLiteral("Plan Rows")].toDouble());
}

// The select list, with its values appended to `degerler` in the order of its marks. The cheapest
// campaign valid that day is the one that applies; its price and whether it lets the customer's own
// rates apply come as one number, KAMPFIYAT * 2 + MUSTERIINDIRIMI, so that one walk of the index
// KAMPANYA_STOK_FIYAT finds both. `kampanyaSutunu`, when given, is a column of a join that already
// holds that number (kampanyaBirlesimi).
QString StokArama::secimListesi(const FiyatBaglami &baglam, QVariantList &degerler,
                                const QString &kampanyaSutunu) const {
    QString ekler = QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM STOK_RESIM r WHERE "
                                   "r.STOKNO = s.STOKNO) THEN 1 ELSE 0 END, ");
    if (baglam.kampanyaGorurMu() && !kampanyaSutunu.isEmpty()) {
        ekler += kampanyaSutunu;
    } else if (baglam.kampanyaGorurMu()) {
        ekler += QStringLiteral("(SELECT ks.KAMPFIYAT * 2 + k.MUSTERIINDIRIMI ") + gecerliKampanya
                 + QStringLiteral("ORDER BY ks.KAMPFIYAT, ks.KAMPANYANO LIMIT 1)");
        const QString gun = Sorgu::tarihMetni(baglam.bugun);
        degerler << gun << gun;
    } else {
        ekler += QStringLiteral("NULL");
    }
    return satirListesi(surumSutunlari(), ekler);
}

StokArama::StokArama(const QSqlDatabase &db, StokOnbellegi *onbellek)
    : m_db(db)
    , m_sqlite(db.driverName() == QLatin1String("QSQLITE"))
    , m_onbellek(m_sqlite ? nullptr : onbellek) {}

QList<SiraliArama::Aday> StokArama::adaylar(const QString &metin, int limit) const {
    const QString katli = AramaMetni::katla(metin);
    if (katli.size() < EnKisaArama)
        return {};
    const AramaSirasi sira(katli);
    return m_sqlite ? sqliteAdaylari(katli, sira) : pgAdaylari(katli, sira, limit);
}

// SQLite: phrases of the FTS5 trigram index. The codes column holds each compact code between
// '|' marks, so "|T|" finds a code that is the text and "|T" one that starts with it.
QList<SiraliArama::Aday> StokArama::sqliteAdaylari(const QString &katli,
                                                   const AramaSirasi &sira) const {
    using D = AramaSirasi::Derece;
    const auto aday = [this](const QString &ifade, QList<D> dereceler, const QString &ek = {},
                             const QVariantList &ekDegerler = {}) {
        return SiraliArama::Aday{adayListesi(surumSutunlari())
                                     + QStringLiteral("FROM STOK_ARA f JOIN STOK s ON s.STOKNO "
                                                      "= f.rowid WHERE f.STOK_ARA MATCH ? AND "
                                                      "s.AKTIF = 1 ")
                                     + ek
                                     + QStringLiteral("AND f.rowid > ? ORDER BY f.rowid LIMIT ?"),
                                 QVariantList{ifade} << ekDegerler, std::move(dereceler)};
    };
    const QString &sikisik = sira.sikisik();
    // The same text sought in both columns is one phrase over the whole row.
    QString hepsi = ftsIfadesi(katli);
    if (sikisik != katli) {
        hepsi.prepend(QStringLiteral("ARAMA_METIN : "));
        if (sira.kodlardaAranir())
            hepsi += QStringLiteral(" OR ARAMA_KOD : ") + ftsIfadesi(sikisik);
    }
    QString adda = u'(' + hepsi + u')';
    for (const QString &kelime : sira.kelimeler()) {
        if (kelime.size() >= EnKisaArama)
            adda += QStringLiteral(" AND ARAMA_METIN : ") + ftsIfadesi(kelime);
    }
    QList<SiraliArama::Aday> sonuc;
    if (sira.kodlardaAranir()) {
        const QString kod = u'|' + sikisik;
        sonuc << aday(QStringLiteral("ARAMA_KOD : ") + ftsIfadesi(kod + u'|'),
                      {D::TamKod, D::TamOem})
              << aday(QStringLiteral("ARAMA_KOD : ") + ftsIfadesi(kod), {D::KodBasi}, kodBasiKosulu,
                      {basKalibi(kod)});
    }
    return sonuc << aday(adda, {D::AdSirali}) << aday(hepsi, {D::Diger});
}

// PostgreSQL: LIKE on the search columns, which the trigram indexes serve; a term within one
// word is read from the word index where it can.
QList<SiraliArama::Aday> StokArama::pgAdaylari(const QString &katli, const AramaSirasi &sira,
                                               int limit) const {
    using D = AramaSirasi::Derece;
    const auto aday = [this](const Kosul &kosul, QList<D> dereceler) {
        return SiraliArama::Aday{
            adayListesi(surumSutunlari()) + QStringLiteral("FROM STOK s WHERE s.AKTIF = 1 AND ")
                + kosul.sql + QStringLiteral(" AND s.STOKNO > ? ORDER BY s.STOKNO LIMIT ?"),
            kosul.degerler, std::move(dereceler)};
    };
    const QString &sikisik = sira.sikisik();
    QList<SiraliArama::Aday> sonuc;
    if (sira.kodlardaAranir()) {
        const QString kod = u'|' + sikisik;
        sonuc << aday(pgBenzer(QStringLiteral("s.ARAMA_KOD"), kod + u'|', false),
                      {D::TamKod, D::TamOem})
              << aday(pgBenzer(QStringLiteral("s.ARAMA_KOD"), kod, true), {D::KodBasi});
    }
    if (const auto kelimeden = pgKelimeAdaylari(katli, sira, limit))
        return sonuc << *kelimeden;
    const Kosul hepsi = pgKosulu(katli, sira.kodlardaAranir() ? sikisik : QString(), limit);
    QStringList kelimeler = sira.kelimeler();
    for (QString &kelime : kelimeler)
        kelime = likeKaci(kelime);
    const Kosul adda{hepsi.sql + QStringLiteral(" AND s.ARAMA_METIN LIKE ? ESCAPE '\\'"),
                     QVariantList(hepsi.degerler) << QString(u'%' + kelimeler.join(u'%') + u'%')};
    return sonuc << aday(adda, {D::AdSirali}) << aday(hepsi, {D::Diger});
}

StokArama::Bulunanlar StokArama::StokAra(const QString &metin, const FiyatBaglami &baglam,
                                         int limit) const {
    const QString katli = AramaMetni::katla(metin);
    if (katli.size() < EnKisaArama)
        return {};
    const AramaSirasi sira(katli);
    const SiraliArama::Secim secim = SiraliArama(m_db, sira, adaylar(metin, limit)).sec(limit);
    return {fiyatli(secim.stokNolari, baglam, &secim.surumler), secim.kesik};
}

std::optional<StokSatiri> StokArama::StokGetir(qint64 stokNo, const FiyatBaglami &baglam) const {
    HazirSorgu sorgu;
    sorgu.sql = secimListesi(baglam, sorgu.degerler)
                + QStringLiteral("FROM STOK s WHERE s.STOKNO = ? AND s.AKTIF = 1");
    sorgu.degerler << stokNo;
    const QList<StokSatiri> satirlar = calistir(sorgu, baglam);
    return satirlar.isEmpty() ? std::nullopt : std::optional(satirlar.first());
}

QList<StokSatiri> StokArama::Yeniler(const FiyatBaglami &baglam, int limit) const {
    HazirSorgu sorgu;
    sorgu.sql = secimListesi(baglam, sorgu.degerler)
                + QStringLiteral("FROM STOK s WHERE s.YENI = 1 AND s.AKTIF = 1 "
                                 "ORDER BY s.EKLENMETARIHI DESC, s.STOKNO LIMIT ?");
    sorgu.degerler << limit;
    return calistir(sorgu, baglam);
}

QList<StokSatiri> StokArama::Kampanyalilar(const FiyatBaglami &baglam, int limit) const {
    if (!baglam.kampanyaGorurMu())
        return {};
    HazirSorgu sorgu;
    const QString gun = Sorgu::tarihMetni(baglam.bugun);
    sorgu.sql = secimListesi(baglam, sorgu.degerler)
                + QStringLiteral("FROM STOK s WHERE s.AKTIF = 1 AND EXISTS (SELECT 1 ")
                + gecerliKampanya + QStringLiteral(") ORDER BY s.STOKNO LIMIT ?");
    sorgu.degerler << gun << gun << limit;
    return calistir(sorgu, baglam);
}

QList<StokSatiri> StokArama::Fiyatli(const QList<qint64> &stokNolari,
                                     const FiyatBaglami &baglam) const {
    return fiyatli(stokNolari, baglam, nullptr);
}

QList<StokSatiri> StokArama::fiyatli(const QList<qint64> &stokNolari, const FiyatBaglami &baglam,
                                     const Surumler *surumler) const {
    if (stokNolari.isEmpty())
        return {};
    QHash<qint64, qsizetype> sira;
    for (qsizetype i = 0; i < stokNolari.size(); ++i)
        sira.insert(stokNolari.at(i), i);
    const QList<qint64> nolar = sira.keys(); // each item once, as IN gives it
    QList<StokSatiri> satirlar;
    if (m_sqlite) {
        HazirSorgu sorgu;
        const Kosul secilen = nolarKosulu(QStringLiteral("s.STOKNO"), nolar);
        sorgu.sql = secimListesi(baglam, sorgu.degerler) + QStringLiteral("FROM STOK s WHERE ")
                    + secilen.sql;
        sorgu.degerler << secilen.degerler;
        satirlar = calistir(sorgu, baglam);
    } else if (m_onbellek) {
        satirlar = fiyatlarla(baglam, [&](const FiyatKosullari &kosullar) {
            return onbellektenOku(nolar, surumler ? *surumler : pgSurumleri(nolar), baglam,
                                  kosullar);
        });
    } else {
        satirlar = calistir(pgFiyatSorgusu(nolar, baglam), baglam);
    }
    // Sorting the rows themselves moved every one of their thirty texts several times.
    std::vector<std::pair<qsizetype, qsizetype>> yerler; // place asked, row read
    yerler.reserve(size_t(satirlar.size()));
    for (qsizetype i = 0; i < satirlar.size(); ++i)
        yerler.emplace_back(sira.value(satirlar.at(i).stokNo), i);
    std::sort(yerler.begin(), yerler.end());
    QList<StokSatiri> sirali;
    sirali.reserve(satirlar.size());
    for (const auto &[yer, satir] : yerler)
        sirali << std::move(satirlar[satir]);
    return sirali;
}

// PostgreSQL: the items looked up one by one from the array's rows, a plan that holds for any
// number of them, kept prepared. With STOKNO = ANY (array) PostgreSQL planned each call anew
// over the thousand values (3.6 ms of a 7.8 ms statement at 1,000,000 items), and a plan kept
// for any number took 40-200 ms for a thousand under load.
StokArama::HazirSorgu StokArama::pgFiyatSorgusu(const QList<qint64> &nolar,
                                                const FiyatBaglami &baglam) const {
    HazirSorgu sorgu;
    sorgu.sql = secimListesi(baglam, sorgu.degerler, QStringLiteral("kp.DEGER")) + nolardakiStoklar;
    const QString dizi = pgDizisi(nolar);
    sorgu.degerler << dizi;
    sorgu.sql += kampanyaBirlesimi(baglam, dizi, sorgu.degerler);
    return sorgu;
}

// The rows the cache holds at the version given and those read afresh are priced alike, with the
// pictures and campaigns kept (KatalogEkleri). Writing out the twenty-five columns of a thousand
// rows was most of what PostgreSQL spent on a broad search.
QList<StokSatiri> StokArama::onbellektenOku(const QList<qint64> &nolar, const Surumler &surumler,
                                            const FiyatBaglami &baglam,
                                            const FiyatKosullari &kosullar) const {
    const std::shared_ptr<const KatalogEkleri> ekler = katalogEkleri(baglam.bugun);
    const auto ekleriyle = [&](StokSatiri satir) {
        const qint64 stokNo = satir.stokNo;
        const qint64 kampanya = baglam.kampanyaGorurMu() ? ekler->kampanya(stokNo) : 0;
        return fiyatla(std::move(satir), ekler->resimli(stokNo), kampanya, baglam, kosullar);
    };
    QList<StokSatiri> satirlar;
    // Growing it row by row took fresh pages from the system for each copy of the list.
    satirlar.reserve(nolar.size());
    QList<qint64> okunacaklar;
    for (qint64 stokNo : nolar) {
        const auto surum = surumler.constFind(stokNo);
        std::optional<StokSatiri> satir;
        if (surum != surumler.cend())
            satir = m_onbellek->bul(stokNo, *surum);
        if (satir)
            satirlar << ekleriyle(std::move(*satir));
        else
            okunacaklar << stokNo;
    }
    if (!okunacaklar.isEmpty()) {
        for (StokSatiri &satir : pgStoklari(okunacaklar))
            satirlar << ekleriyle(std::move(satir));
    }
    return satirlar;
}

// PostgreSQL: the items' rows of STOK, put in the cache; their pictures and campaigns are left for
// KatalogEkleri, which holds them all, instead of being looked up row by row.
QList<StokSatiri> StokArama::pgStoklari(const QList<qint64> &nolar) const {
    ListeSorgusu sorgu(m_db,
                       satirListesi(surumSutunlari(), QStringLiteral("0, 0")) + nolardakiStoklar,
                       {pgDizisi(nolar)});
    QList<StokSatiri> satirlar;
    satirlar.reserve(nolar.size());
    while (sorgu.sonraki()) {
        satirlar << satirOku(sorgu);
        m_onbellek->koy(satirlar.constLast(), surumOku(sorgu));
    }
    return satirlar;
}

// The versions the items' rows have now; unknown numbers are left out.
StokArama::Surumler StokArama::pgSurumleri(const QList<qint64> &nolar) const {
    ListeSorgusu sorgu(
        m_db, QStringLiteral("SELECT s.STOKNO, ") + surumSutunlari() + u' ' + nolardakiStoklar,
        {pgDizisi(nolar)});
    Surumler surumler;
    while (sorgu.sonraki())
        surumler.insert(sorgu.tamsayi(0), surumOku(sorgu, 1));
    return surumler;
}

// The pictures and campaigns the cache keeps, read again when they changed or the day did;
// read for this call alone when there is no version to keep them by.
std::shared_ptr<const KatalogEkleri> StokArama::katalogEkleri(QDate gun) const {
    const auto oku = [&] { return KatalogEkleri::oku(m_db, gun); };
    const std::optional<KatalogEkleri::Surum> surum = KatalogEkleri::surumu(m_db, gun);
    return surum ? m_onbellek->ekler().al(*surum, oku)
                 : std::make_shared<const KatalogEkleri>(oku());
}

QList<StokSatiri> StokArama::calistir(const HazirSorgu &sorgu, const FiyatBaglami &baglam) const {
    return fiyatlarla(baglam,
                      [&](const FiyatKosullari &kosullar) { return oku(sorgu, baglam, kosullar); });
}

QList<StokSatiri> StokArama::fiyatlarla(const FiyatBaglami &baglam,
                                        const FiyatliOkuyucu &okuyucu) const {
    QList<StokSatiri> satirlar = okuyucu(FiyatKosullari::yukle(m_db, baglam.carino, baglam.bugun));
    if (baglam.temsilciMi())
        AlinanSiparisleriYaz(satirlar, &StokSatiri::stokNo, &StokSatiri::alinanSiparis);
    return satirlar;
}

QList<StokSatiri> StokArama::oku(const HazirSorgu &hazir, const FiyatBaglami &baglam,
                                 const FiyatKosullari &kosullar) const {
    ListeSorgusu sorgu(m_db, hazir.sql, hazir.degerler);
    QList<StokSatiri> satirlar;
    while (sorgu.sonraki()) {
        StokSatiri satir = satirOku(sorgu);
        if (m_onbellek)
            m_onbellek->koy(satir, surumOku(sorgu));
        satirlar << fiyatla(std::move(satir), sorgu, baglam, kosullar);
    }
    return satirlar;
}

// The version of an item's row (StokOnbellegi::Surum): on PostgreSQL its xmin, which every
// update of the row changes (StokOnbellegi::surumIfadesi). SQLite keeps no cache and gives zeros.
QString StokArama::surumSutunlari() const {
    return m_sqlite ? QStringLiteral("0, 0")
                    : StokOnbellegi::surumIfadesi(QStringLiteral("s.xmin"));
}

// PostgreSQL spends milliseconds planning a thousand marks; one array it plans at once.
StokArama::Kosul StokArama::nolarKosulu(const QString &sutun, const QList<qint64> &nolar) const {
    if (!m_sqlite)
        return {sutun + QStringLiteral(" = ANY (CAST(? AS INTEGER[]))"), {pgDizisi(nolar)}};
    return {sutun + QStringLiteral(" IN (") + virgullu(nolar) + u')', {}};
}

// One statement over the open orders' lines for all the items: a subquery per item went
// through every line it ever had on an order, a thousand times for a broad search.
QHash<qint64, qint64> StokArama::AlinanSiparisler(const QList<qint64> &stokNolari) const {
    if (stokNolari.isEmpty())
        return {};
    const Kosul kosul = nolarKosulu(QStringLiteral("ss.STOKNO"), stokNolari);
    Sorgu s(m_db,
            QStringLiteral("SELECT ss.STOKNO, SUM(ss.MIKTAR - ss.TESLIMEDILEN - ss.IPTALEDILEN) "
                           "FROM SIPARIS sp JOIN SIPARIS_SATIR ss ON ss.IDNO = sp.IDNO "
                           "WHERE sp.DURUM < 6 AND ")
                + kosul.sql + QStringLiteral(" GROUP BY ss.STOKNO"),
            Sorgu::Planlama::DegerlereGore);
    s.hepsiniBagla(kosul.degerler).calistir();
    QHash<qint64, qint64> acik;
    while (s.sonraki())
        acik.insert(s.tamsayi(0), s.tamsayi(1));
    return acik;
}

// The codes column holds each compact code between '|' marks (AramaMetni::kodlar), so "|K|"
// finds the items carrying K as a whole code; which of their codes it is, is read back here.
QList<StokArama::KodluStok> StokArama::KoduTasiyanlar(const QString &kod) const {
    const QString sikisik = AramaMetni::sikistir(kod);
    if (sikisik.isEmpty())
        return {};
    const QString tamKod = u'|' + sikisik + u'|';
    const QString secim = QStringLiteral("SELECT s.STOKNO, s.BARKOD, s.OEMNO, s.OEM1, s.OEM2, "
                                         "s.OEM3, s.OEM4 ");
    Kosul kosul;
    if (m_sqlite) {
        kosul = {secim
                     + QStringLiteral("FROM STOK_ARA f JOIN STOK s ON s.STOKNO = f.rowid "
                                      "WHERE f.STOK_ARA MATCH ? ORDER BY s.STOKNO"),
                 {QString(QStringLiteral("ARAMA_KOD : ") + ftsIfadesi(tamKod))}};
    } else {
        const Kosul kodKosulu = pgBenzer(QStringLiteral("s.ARAMA_KOD"), tamKod, false);
        kosul = {secim + QStringLiteral("FROM STOK s WHERE ") + kodKosulu.sql
                     + QStringLiteral(" ORDER BY s.STOKNO"),
                 kodKosulu.degerler};
    }
    Sorgu s(m_db, kosul.sql, Sorgu::Planlama::DegerlereGore);
    s.hepsiniBagla(kosul.degerler).calistir();
    QList<KodluStok> parcaKodlu, oemli;
    while (s.sonraki()) {
        KodluStok bulunan{s.tamsayi(0), AramaMetni::sikistir(s.metin(1)) == sikisik, false};
        for (int sutun = 2; sutun <= 6 && !bulunan.oem; ++sutun)
            bulunan.oem = AramaMetni::sikistir(s.metin(sutun)) == sikisik;
        if (bulunan.parcaKodu)
            parcaKodlu << bulunan;
        else if (bulunan.oem)
            oemli << bulunan;
    }
    return parcaKodlu << oemli;
}

std::optional<QList<StokSatiri>> StokArama::Muadiller(qint64 stokNo,
                                                      const FiyatBaglami &baglam) const {
    Sorgu oemler(m_db, QStringLiteral("SELECT OEMNO, OEM1, OEM2, OEM3, OEM4 FROM STOK "
                                      "WHERE STOKNO = ?"));
    if (!oemler.bagla(stokNo).calistir().sonraki())
        return std::nullopt;
    QSet<qint64> bulunan;
    QSet<QString> sorulan;
    for (int sutun = 0; sutun < 5; ++sutun) {
        const QString oem = AramaMetni::sikistir(oemler.metin(sutun));
        if (oem.isEmpty() || sorulan.contains(oem))
            continue;
        sorulan.insert(oem);
        for (const KodluStok &k : KoduTasiyanlar(oem)) {
            if (k.oem)
                bulunan.insert(k.stokNo);
        }
    }
    Sorgu adlanan(m_db, QStringLiteral("SELECT MUADILNO FROM MUADIL WHERE STOKNO = ? UNION "
                                       "SELECT STOKNO FROM MUADIL WHERE MUADILNO = ?"));
    adlanan.bagla(stokNo).bagla(stokNo).calistir();
    while (adlanan.sonraki())
        bulunan.insert(adlanan.tamsayi(0));
    bulunan.remove(stokNo);
    QList<qint64> sirali(bulunan.cbegin(), bulunan.cend());
    std::sort(sirali.begin(), sirali.end());
    QList<StokSatiri> satirlar = Fiyatli(sirali, baglam);
    satirlar.removeIf([](const StokSatiri &s) { return !s.aktif; });
    std::stable_sort(
        satirlar.begin(), satirlar.end(),
        [](const StokSatiri &a, const StokSatiri &b) { return (a.durum == 1) > (b.durum == 1); });
    return satirlar;
}
