#include "StokTablosu.h"

#include "TabloYazici.h"

DataTable StokTablosu::yaz(const QList<StokSatiri> &satirlar, Liste liste) {
    using T = TabloYazici;
    QList<DataColumn> sutunlar{T::tamsayi("STOK_STOKNO"),
                               T::tamsayi("DURUM"),
                               T::metin("BARKOD", 40),
                               T::metin("ADI", 150),
                               T::metin("DIGERADI", 150),
                               T::metin("OEM1", 40),
                               T::metin("OEM2", 40),
                               T::metin("OEM3", 40),
                               T::metin("OEM4", 40),
                               T::metin("OEMNO", 40),
                               T::metin("FINISHKOD", 40),
                               T::metin("URETICIKODU", 40),
                               T::metin("MARKA", 40),
                               T::metin("MODEL", 100),
                               T::metin("ANAGRUP", 40),
                               T::metin("OZELKOD", 25),
                               T::metin("BIRIM", 10),
                               T::metin("BARKOD_BARKODNO", 20),
                               T::metin("DPKOD", 25),
                               T::metin("PKOD", 25),
                               T::tamsayi("RESIM"),
                               T::tamsayi("KALAN"),
                               T::tamsayi("ALINANSIPARIS"),
                               T::tamsayi("VERILENSIPARIS"),
                               T::tamsayi("KDV"),
                               T::ondalik("LISTEFIYAT1"),
                               T::ondalik("KAMPFIYAT"),
                               T::ondalik("FIYAT"),
                               T::tamsayi("Y"),
                               T::tamsayi("K"),
                               T::metin("INDIRIMYAZI", 40),
                               T::ondalik("IND1"),
                               T::ondalik("IND2"),
                               T::ondalik("IND3"),
                               T::ondalik("IND4"),
                               T::ondalik("NETFIYAT"),
                               T::ondalik("KDVDAHIL")};
    if (liste != Liste::Arama)
        sutunlar << T::ondalik("INDIRIM");
    if (liste == Liste::Kampanya)
        sutunlar << T::ondalik("ESKIFIYAT");
    TabloYazici t(sutunlar);
    for (const StokSatiri &s : satirlar) {
        t.satir() << s.stokNo << s.durum << s.barkod << s.adi << s.digerAdi << s.oem1 << s.oem2
                  << s.oem3 << s.oem4 << s.oemNo << s.finishKod << s.ureticiKodu << s.marka
                  << s.model << s.anaGrup << s.ozelKod << s.birim << s.barkodNo << s.dpKod << s.pKod
                  << int(s.resim) << s.kalan << s.alinanSiparis << s.verilenSiparis << s.kdv;
        t.para(s.listeFiyat1).para(s.kampFiyat).para(s.fiyat);
        t << int(s.yeni) << s.k << s.oranlar.yazi();
        for (qint32 oran : s.oranlar.oran)
            t.oran(oran);
        t.para(s.netFiyat).para(s.kdvDahil);
        if (liste != Liste::Arama)
            t.oran(s.oranlar.birlesik());
        if (liste == Liste::Kampanya)
            t.para(s.listeFiyat1);
    }
    return t.tablo();
}
