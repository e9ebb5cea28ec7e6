/*
 * Generates the demo catalogue. Each item is built in one pass from the random branch 1 and
 * bulk-inserted into STOK. It takes a fitment from a pool through uyum, which reseeds from the
 * fitment's own number. That way every item drawing the same fitment shares its part kind, OEM
 * numbers and vehicle, while brands, prices and stock differ. During the pass, yaz collects
 * picture keys and up to 3000 active items. After the insert it writes the pictures, then
 * campaigns chosen from those items, and returns them.
 */
#include "DemoKatalog.h"

#include "AramaMetni.h"
#include "DemoResim.h"
#include "DemoSozluk.h"
#include "Sorgu.h"
#include "TopluEkleyici.h"

#include <QDateTime>

namespace {

constexpr int sabitStokSayisi = 3000; // items that orders and baskets draw from
constexpr int resimliAralik = 12000;  // pictures only among the first items

// The order must match the value list that yaz passes to ekleyici.ekle, 29 columns.
const QStringList stokSutunlari{
    QStringLiteral("STOKNO"),
    QStringLiteral("BARKOD"),
    QStringLiteral("ADI"),
    QStringLiteral("DIGERADI"),
    QStringLiteral("OEMNO"),
    QStringLiteral("OEM1"),
    QStringLiteral("OEM2"),
    QStringLiteral("OEM3"),
    QStringLiteral("OEM4"),
    QStringLiteral("FINISHKOD"),
    QStringLiteral("URETICIKODU"),
    QStringLiteral("MARKA"),
    QStringLiteral("MODEL"),
    QStringLiteral("ANAGRUP"),
    QStringLiteral("OZELKOD"),
    QStringLiteral("BIRIM"),
    QStringLiteral("BARKODNO"),
    QStringLiteral("DPKOD"),
    QStringLiteral("PKOD"),
    QStringLiteral("KDV"),
    QStringLiteral("LISTEFIYAT1"),
    QStringLiteral("DURUM"),
    QStringLiteral("YENI"),
    QStringLiteral("KALAN"),
    QStringLiteral("VERILENSIPARIS"),
    QStringLiteral("AKTIF"),
    QStringLiteral("EKLENMETARIHI"),
    QStringLiteral("ARAMA_METIN"),
    QStringLiteral("ARAMA_KOD"),
};

// For example, sifirli(42, 5) gives "00042".
QString sifirli(qint64 sayi, int hane) {
    return QStringLiteral("%1").arg(sayi, hane, 10, QLatin1Char('0'));
}

// OEM numbers in the styles of different vehicle makers.
QString oemNumarasi(DemoRastgele &r) {
    // Six number styles, chosen by a draw from 0 to 5.
    switch (r.aralik(0, 5)) {
    case 0:
        return QStringLiteral("0 986 %1 %2")
            .arg(sifirli(r.aralik(0, 999), 3), sifirli(r.aralik(0, 999), 3));
    case 1:
        // Gives strings like "3K5-123-456-C". The final letter is limited to A–H.
        return QStringLiteral("%1%2%3-%4-%5-%6")
            .arg(r.aralik(1, 9))
            .arg(QChar(u'A' + char16_t(r.aralik(0, 25))))
            .arg(r.aralik(0, 9))
            .arg(sifirli(r.aralik(0, 999), 3), sifirli(r.aralik(0, 999), 3))
            .arg(QChar(u'A' + char16_t(r.aralik(0, 7))));
    case 2:
        return QStringLiteral("77 01 %1 %2")
            .arg(sifirli(r.aralik(0, 999), 3), sifirli(r.aralik(0, 999), 3));
    case 3:
        return QStringLiteral("13.%1-%2.2")
            .arg(sifirli(r.aralik(0, 9999), 4), sifirli(r.aralik(0, 9999), 4));
    case 4:
        return QStringLiteral("A %1 %2 %3 %4")
            .arg(sifirli(r.aralik(0, 999), 3), sifirli(r.aralik(0, 999), 3),
                 sifirli(r.aralik(0, 99), 2), sifirli(r.aralik(0, 99), 2));
    default:
        // Ten digits, zero-padded.
        return sifirli(r.aralik(0, 9999999999LL), 10);
    }
}

// A valid EAN-13 with the Turkish prefix 869.
QString ean13(qint64 numara) {
    // 869 plus nine digits makes 12 digits. The check digit weights them 1, 3, 1, … from the left.
    // For numara 1 the code is "869000000001": the sum is 8 + 18 + 9 + 3 = 38, so the check digit
    // is (10 − 8) % 10 = 2. The outer % 10 turns a sum that is a multiple of 10 into a check digit
    // of 0.
    QString kod = QStringLiteral("869") + sifirli(numara % 1000000000LL, 9);
    int toplam = 0;
    for (int i = 0; i < 12; ++i)
        toplam += (kod.at(i).unicode() - u'0') * (i % 2 ? 3 : 1);
    return kod + QString::number((10 - toplam % 10) % 10);
}

// Part codes that look random but never repeat: a bijection of the item number onto seven
// digits.
QString parcaKodu(const DemoSozluk::Marka &marka, qint64 no, quint64 tohum) {
    // 7654321 is coprime to 10^7, so multiplying by it and adding a fixed offset maps distinct
    // item numbers below 10^7 to distinct seven-digit values. For example, with a zero offset, no
    // 1 gives 7654321 and no 2 gives 5308642.
    const qint64 karisik = (no * 7654321LL + qint64(tohum % 10000000ULL)) % 10000000LL;
    return marka.onEk + u'-' + sifirli(karisik, 7);
}

int durumSec(DemoRastgele &r) {
    // The thresholds are cumulative: 60% status 1, 12% status 0, 8% status 3, 8% status 5, 6%
    // status 4, 6% status 2.
    const double x = r.kesir();
    if (x < 0.60)
        return 1; // in stock
    if (x < 0.72)
        return 0; // none
    if (x < 0.80)
        return 3; // on the way
    if (x < 0.88)
        return 5; // being sourced
    if (x < 0.94)
        return 4; // special order
    return 2;     // call us
}

} // namespace

// parca indexes DemoSozluk::parcalar(). For universal parts arac and ek stay empty.
struct DemoKatalog::Uyum {
    int parca = 0;
    QString arac;
    QString model;
    QString ek;
    QStringList oemler;
};

DemoKatalog::DemoKatalog(const DemoRastgele &rastgele, QDate bugun)
    : m_rastgele(rastgele)
    , m_bugun(bugun) {}

DemoKatalog::Uyum DemoKatalog::uyum(qint64 no) const {
    // A branch per fitment number makes the same number always rebuild the same fitment, without
    // moving the caller's generator. The 1000000 offset keeps these branches apart from keys 1 and
    // 2 used elsewhere in this class.
    DemoRastgele r = m_rastgele.dal(1000000 + quint64(no));
    Uyum u;
    u.parca = int(r.aralik(0, DemoSozluk::parcalar().size() - 1));
    const auto &parca = DemoSozluk::parcalar().at(u.parca);
    const int oemSayisi = int(r.aralik(1, 4));
    for (int i = 0; i < oemSayisi; ++i)
        u.oemler << oemNumarasi(r);
    // Universal parts stop here with no vehicle, no extra and the model "UNİVERSAL". Their OEM
    // numbers are still drawn first, so the draw order stays fixed.
    if (parca.evrensel) {
        u.model = QStringLiteral("UNİVERSAL");
        return u;
    }
    u.arac = r.sec(DemoSozluk::araclar()) + u' ' + r.sec(DemoSozluk::motorlar());
    const qint64 yil = r.aralik(2008, 2020);
    // For example, a year of 2012 with a span of 6 gives "(2012-2018)".
    u.model = u.arac + QStringLiteral(" (%1-%2)").arg(yil).arg(yil + r.aralik(4, 8));
    if (r.olasilik(0.2))
        u.ek = r.sec(DemoSozluk::ekler());
    return u;
}

QList<DemoStok> DemoKatalog::yaz(const QSqlDatabase &db, int adet,
                                 const std::function<void(int)> &ilerleme) const {
    DemoRastgele r = m_rastgele.dal(1);
    // Drawn once per run. It varies part codes and EANs between seeds while keeping each item's
    // values fixed.
    const quint64 tohum = r.sonraki();
    // With 300000 items this gives 100000 fitments, so about three items share each one. Below 120
    // items the floor of 40 applies.
    const qint64 uyumSayisi = qMax(40, adet / 3); // about three brands per OEM number
    TopluEkleyici ekleyici(db, QStringLiteral("STOK"), stokSutunlari);
    QList<DemoStok> sabitler;
    QList<QPair<qint64, int>> resimler; // item → picture key (part kind × brand)

    for (qint64 no = 1; no <= adet; ++no) {
        const Uyum u = uyum(r.aralik(0, uyumSayisi - 1));
        const auto &parca = DemoSozluk::parcalar().at(u.parca);
        const int markaNo = int(r.aralik(0, DemoSozluk::markalar().size() - 1));
        const auto &marka = DemoSozluk::markalar().at(markaNo);

        QString adi = parca.ad;
        if (!parca.evrensel)
            adi += u' ' + u.arac;
        if (!u.ek.isEmpty())
            adi += u' ' + u.ek;
        const QString digerAdi = parca.ingilizce + u' ' + marka.ad;
        const QString barkod = parcaKodu(marka, no, tohum);
        const QString uretici = marka.onEk.left(2) + u' ' + sifirli(r.aralik(0, 99999), 5);
        const QString finish = QStringLiteral("FN ") + sifirli(r.aralik(0, 99999), 5);
        // Whole lira drawn from the part's range and scaled by the brand multiplier, truncated,
        // then converted to Kurus with a multiple of 10 added. For example, 250 × 1.2 = 300
        // becomes 30000 + 40 = 30040.
        const Kurus fiyat = qint64(r.aralik(parca.enAzTl, parca.enCokTl) * marka.fiyatCarpani) * 100
                            + r.aralik(0, 9) * 10;
        const int durum = durumSec(r);
        const bool yeni = r.olasilik(0.025);
        const bool aktif = !r.olasilik(0.005);
        const int kdv = r.olasilik(0.05) ? 10 : 20;
        // Remaining stock exists only for status 1, and ordered quantity only for statuses 3 and
        // 5.
        const qint64 kalan = durum == 1 ? r.aralik(1, 400) : 0;
        const qint64 verilen = (durum == 3 || durum == 5) ? r.aralik(10, 200) : 0;
        // New items were added within the last 30 days, others 60 to 2000 days back.
        const QDate eklenme = m_bugun.addDays(yeni ? -r.aralik(0, 30) : -r.aralik(60, 2000));
        // The second draw happens only when the first fails. The result is A 20%, B 32%, C 48%,
        // and the number of draws varies per item.
        const QString ozel = r.olasilik(0.2)   ? QStringLiteral("A")
                             : r.olasilik(0.4) ? QStringLiteral("B")
                                               : QStringLiteral("C");
        // Padded to four entries because the columns OEM1–OEM4 are always filled. OEMNO repeats
        // the first one.
        QStringList oem = u.oemler;
        while (oem.size() < 4)
            oem << QString();

        // Left-to-right evaluation of the braced list fixes the order of the inline draws for
        // DPKOD and PKOD. BARKOD holds the part code, and BARKODNO holds the EAN-13.
        ekleyici.ekle(
            {no,
             barkod,
             adi,
             digerAdi,
             oem[0],
             oem[0],
             oem[1],
             oem[2],
             oem[3],
             finish,
             uretici,
             marka.ad,
             u.model,
             parca.grup,
             ozel,
             parca.birim,
             ean13(no * 7919 + qint64(tohum % 1000)),
             QStringLiteral("R%1-%2").arg(sifirli(r.aralik(1, 40), 2)).arg(r.aralik(1, 6)),
             QString(u'P' + sifirli(r.aralik(1, 300), 3)),
             kdv,
             fiyat,
             durum,
             yeni ? 1 : 0,
             kalan,
             verilen,
             aktif ? 1 : 0,
             eklenme,
             AramaMetni::adlar({adi, digerAdi}),
             AramaMetni::kodlar({barkod, oem[0], oem[1], oem[2], oem[3], uretici, finish})});

        // The key packs part kind × 100 + brand. resimleriYaz splits it with / 100 and % 100,
        // which needs fewer than 100 brands.
        if (no <= resimliAralik && r.olasilik(0.25))
            resimler << qMakePair(no, u.parca * 100 + markaNo);
        // Collects the first 3000 active items in item order. These are what campaigns and the
        // caller's orders use.
        if (aktif && sabitler.size() < sabitStokSayisi)
            sabitler << DemoStok{no, barkod, adi, marka.ad, parca.grup, kdv, fiyat};
        // Progress is reported every 50000 items. A final partial count is not reported.
        if (no % 50000 == 0)
            ilerleme(int(no));
    }
    ekleyici.bitir();
    resimleriYaz(db, resimler);
    kampanyalariYaz(db, sabitler);
    return sabitler;
}

void DemoKatalog::resimleriYaz(const QSqlDatabase &db,
                               const QList<QPair<qint64, int>> &resimler) const {
    TopluEkleyici ekleyici(db, QStringLiteral("STOK_RESIM"),
                           {QStringLiteral("STOKNO"), QStringLiteral("RESIM"),
                            QStringLiteral("TUR"), QStringLiteral("GUNCELLEME")},
                           20);
    QHash<int, QByteArray> cizilenler; // one photo per part kind and brand
    const QDateTime zaman(m_bugun.addDays(-3), QTime(9, 0));
    for (const auto &[stokNo, anahtar] : resimler) {
        // Derived from the key, so a cached picture and its stored type always agree.
        const bool png = anahtar % 7 == 0;
        // operator[] inserts an empty array for a new key, so each part-kind and brand pair is
        // drawn once and then reused.
        QByteArray &resim = cizilenler[anahtar];
        if (resim.isEmpty()) {
            const auto &parca = DemoSozluk::parcalar().at(anahtar / 100);
            const auto &marka = DemoSozluk::markalar().at(anahtar % 100);
            resim = DemoResim::urun(parca.sekil, marka.renk, marka.ad, parca.ad,
                                    png ? DemoResim::Bicim::Png : DemoResim::Bicim::Jpeg);
        }
        ekleyici.ekle({stokNo, resim,
                       png ? QStringLiteral("image/png") : QStringLiteral("image/jpeg"), zaman});
    }
    ekleyici.bitir();
}

void DemoKatalog::kampanyalariYaz(const QSqlDatabase &db, const QList<DemoStok> &adaylar) const {
    struct Kampanya {
        int no;
        QString ad;
        int basla, bitir, musteriIndirimi;
    };
    // Day offsets are relative to m_bugun: campaign 1 runs from −10 to +50, campaign 2 from −5 to
    // +25 with customer discount 1, and campaign 3 ended long ago (−200 to −100).
    const QList<Kampanya> kampanyalar{
        {1, QStringLiteral("YAZ FIRSATLARI"), -10, 50, 0},
        {2, QStringLiteral("FREN SİSTEMLERİ KAMPANYASI"), -5, 25, 1},
        {3, QStringLiteral("KIŞ KAMPANYASI"), -200, -100, 0},
    };
    Sorgu baslik(db, QStringLiteral("INSERT INTO KAMPANYA (KAMPANYANO, ADI, BASLANGIC, BITIS, "
                                    "MUSTERIINDIRIMI, AKTIF) VALUES (?, ?, ?, ?, ?, 1)"));
    for (const Kampanya &k : kampanyalar)
        baslik.bagla(k.no)
            .bagla(k.ad)
            .bagla(m_bugun.addDays(k.basla))
            .bagla(m_bugun.addDays(k.bitir))
            .bagla(k.musteriIndirimi)
            .calistir();

    DemoRastgele r = m_rastgele.dal(2);
    TopluEkleyici ekleyici(
        db, QStringLiteral("KAMPANYA_STOK"),
        {QStringLiteral("KAMPANYANO"), QStringLiteral("STOKNO"), QStringLiteral("KAMPFIYAT")});
    for (const DemoStok &stok : adaylar) {
        // Each candidate draws once here, and about 6% are kept. Items in FREN SİSTEMİ go to
        // campaign 2. Others get campaign 3 with a one-in-three draw, else campaign 1.
        if (!r.olasilik(0.06))
            continue;
        const int no = stok.anaGrup == QStringLiteral("FREN SİSTEMİ") ? 2
                       : int(r.aralik(1, 3)) == 3                     ? 3
                                                                      : 1;
        // The price is 75–90% of the list price. The multiplication is done in 128 bits before
        // dividing by 100 with rounding. For example, 30040 × 80 / 100 = 24032.
        const Kurus kampanyali =
            Para::bolYuvarla(__int128(stok.listeFiyat) * r.aralik(75, 90), 100);
        ekleyici.ekle({no, stok.stokNo, kampanyali});
    }
    ekleyici.bitir();
}
