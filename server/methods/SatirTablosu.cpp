/*
 * Turns document line rows into the client's table in three layouts: basket, order and order
 * balance. oku reads one row of a query whose first twenty columns are the line's own, followed by
 * stokSutunlari in order, so any query built for it must keep that column order. yaz writes a
 * fixed set of columns for every layout, adds order columns for Siparis and Bakiye and balance
 * columns for Bakiye only. Each row's values are pushed in the same order as the columns.
 */
#include "SatirTablosu.h"

#include "Sorgu.h"
#include "TabloYazici.h"

// These sixteen columns must be selected right after the line's own twenty, because oku reads them
// by position from index 20.
const QString SatirTablosu::stokSutunlari = QStringLiteral(
    "s.OEMNO, s.OEM1, s.OEM2, s.OEM3, s.OEM4, s.FINISHKOD, s.URETICIKODU, s.DIGERADI, s.DPKOD, "
    "s.MARKA, s.MODEL, s.ANAGRUP, s.OZELKOD, s.PKOD, s.KALAN, s.DURUM");

BelgeSatiri SatirTablosu::oku(const Sorgu &s) {
    BelgeSatiri r;
    r.sirano = s.tamsayi(0);
    r.carino = int(s.tamsayi(1));
    r.stokno = s.tamsayi(2);
    r.barkod = s.metin(3);
    r.stokAdi = s.metin(4);
    r.miktar = s.tamsayi(5);
    r.birimFiyat = s.tamsayi(6);
    // The rates take columns 7 to 10, the four that yaz uses as o[0] to o[3], so the next field is
    // read from column 11.
    r.oranlar = s.oranlar(7);
    r.kdv = int(s.tamsayi(11));
    r.k = int(s.tamsayi(12));
    r.sec = int(s.tamsayi(13));
    r.verenIdNo = int(s.tamsayi(14));
    r.verilisTarihi = s.zaman(15);
    r.aciklama = s.metin(16);
    r.veren = s.metin(17);
    r.cariKod = s.metin(18);
    r.cariAdi = s.metin(19);
    // The stock columns follow in stokSutunlari's order: 14 texts at indexes 20 to 33, KALAN at 34
    // and DURUM at 35.
    int i = 20;
    for (QString *alan :
         {&r.oemNo, &r.oem1, &r.oem2, &r.oem3, &r.oem4, &r.finishKod, &r.ureticiKodu, &r.digerAdi,
          &r.dpKod, &r.marka, &r.model, &r.anaGrup, &r.ozelKod, &r.pKod})
        *alan = s.metin(i++);
    r.stokKalan = s.tamsayi(i++);
    r.stokDurum = int(s.tamsayi(i));
    return r;
}

DataTable SatirTablosu::sepet(const QList<BelgeSatiri> &satirlar) {
    return yaz(satirlar, Tur::Sepet);
}

DataTable SatirTablosu::siparis(const QList<BelgeSatiri> &satirlar) {
    return yaz(satirlar, Tur::Siparis);
}

DataTable SatirTablosu::bakiye(const QList<BelgeSatiri> &satirlar) {
    return yaz(satirlar, Tur::Bakiye);
}

DataTable SatirTablosu::yaz(const QList<BelgeSatiri> &satirlar, Tur tur) {
    // Siparis and Bakiye both count as order layouts here.
    const bool siparisMi = tur != Tur::Sepet;
    using T = TabloYazici;
    QList<DataColumn> sutunlar{
        T::tamsayi("SEC"),           T::zaman("VERILISTARIHI"),   T::metin("BARKOD", 40),
        T::metin("FINISHKOD", 40),   T::metin("OEMNO", 40),       T::metin("STOKADI", 150),
        T::tamsayi("MIKTAR"),        T::ondalik("BIRIMFIYAT"),    T::ondalik("TUTAR"),
        T::metin("INDIRIMYAZI", 40), T::ondalik("NETBIRIMFIYAT"), T::tamsayi("KDV"),
        T::ondalik("VERGITUTARI"),   T::ondalik("NETTUTAR"),      T::metin("VEREN", 40),
        T::tamsayi("DURUM"),         T::tamsayi("SIRANO"),        T::tamsayi("SIPARISNO"),
        T::tamsayi("CARINO"),        T::tarih("TARIH"),           T::tamsayi("AKTAR"),
        T::tamsayi("STOKNO"),        T::ondalik("INDIRIMORANI1"), T::ondalik("INDIRIMORANI2"),
        T::ondalik("INDIRIMORANI3"), T::ondalik("INDIRIMTUTAR"),  T::metin("KUR", 5),
        T::ondalik("KURTL"),         T::tamsayi("VERENIDNO"),     T::metin("SAAT", 8),
        T::tamsayi("TESLIMID"),      T::tamsayi("KARGOID"),       T::metin("ACIKLAMA", 200),
        T::tamsayi("IDNO"),          T::tamsayi("VERENSIRANO"),   T::metin("CARIKOD", 25),
        T::metin("CARIADI", 100),    T::metin("OEM1", 40),        T::metin("OEM2", 40),
        T::metin("OEM3", 40),        T::metin("OEM4", 40),        T::tamsayi("STOK_STOKNO"),
        T::metin("URETICIKODU", 40), T::metin("DIGERADI", 150),   T::metin("DPKOD", 25),
        T::metin("MARKA", 40),       T::metin("MODEL", 100),      T::metin("ANAGRUP", 40),
        T::metin("OZELKOD", 25),     T::metin("PKOD", 25),        T::tamsayi("KALAN"),
        T::ondalik("INDIRIMORANI4")};
    if (siparisMi)
        sutunlar << T::tamsayi("TESLIMEDILEN") << T::metin("TESLIM", 60) << T::metin("KARGO", 60);
    if (tur == Tur::Bakiye)
        sutunlar << T::ondalik("ILKFIYAT") << T::tamsayi("STOKHAR_NO") << T::tamsayi("ELDEKI")
                 << T::tamsayi("ALINANSIPARIS") << T::tamsayi("VERILENSIPARIS");
    TabloYazici t(sutunlar);
    for (const BelgeSatiri &r : satirlar) {
        const auto &o = r.oranlar.oran;
        // Values are pushed in exactly the order of sutunlar, mixing << with para and oran. Any
        // value added or moved here must be matched in the column list, or every later column
        // shifts.
        t.satir() << r.sec << r.verilisTarihi << r.barkod << r.finishKod << r.oemNo << r.stokAdi
                  << r.miktar;
        t.para(r.birimFiyat).para(r.tutar.tutar);
        t << r.oranlar.yazi();
        t.para(r.tutar.netBirimFiyat) << r.kdv;
        t.para(r.tutar.vergiTutari).para(r.tutar.netTutar);
        // DURUM carries the item's stock state, AKTAR is always 0, and TARIH is the date part of
        // the placing time.
        t << r.veren << r.stokDurum << r.sirano << r.siparisNo << r.carino << r.verilisTarihi.date()
          << 0 << r.stokno;
        t.oran(o[0]).oran(o[1]).oran(o[2]).para(r.tutar.indirimTutar);
        // KUR and KURTL are fixed at TL and 1.0, and SAAT is the placing time as hh:mm:ss.
        // VERENIDNO and VERENSIRANO both carry verenIdNo, while IDNO and SIPARISNO both carry
        // siparisNo. In order layouts KALAN holds the line's open quantity; in the basket it holds
        // the stock left.
        t << QStringLiteral("TL") << 1.0 << r.verenIdNo
          << r.verilisTarihi.time().toString(QStringLiteral("hh:mm:ss")) << r.teslimId << r.kargoId
          << r.aciklama << r.siparisNo << r.verenIdNo << r.cariKod << r.cariAdi << r.oem1 << r.oem2
          << r.oem3 << r.oem4 << r.stokno << r.ureticiKodu << r.digerAdi << r.dpKod << r.marka
          << r.model << r.anaGrup << r.ozelKod << r.pKod << (siparisMi ? r.acik : r.stokKalan);
        // INDIRIMORANI4 is the last common column, so it comes after KALAN and before any
        // layout-specific column.
        t.oran(o[3]);
        if (siparisMi)
            t << r.teslimEdilen << r.teslim << r.kargo;
        if (tur == Tur::Bakiye) {
            t.para(r.ilkFiyat);
            t << r.stokharNo << r.stokKalan << r.alinanSiparis << r.verilenSiparis;
        }
    }
    return t.tablo();
}
