/*
 * Builds the catalogue's DataTable from stock rows. yaz first fixes the column list for the list
 * kind, then writes each row's values in that same order through Sutunlar. Sutunlar appends every
 * value straight to its column's store and throws when a value's kind differs from its column's or
 * a row has another number of values. The finished stores go whole to DataTable::fromColumnStores,
 * with prices written in lira and rates through Para::yuzde.
 */
#include "StokTablosu.h"

#include "TabloYazici.h"

#include <stdexcept>
#include <vector>

namespace {

// The list's columns filled whole, each value straight into the storage of its column's
// kind and texts in the rows' own UTF-8. A search answers a thousand rows of forty values,
// and TabloYazici's way, a QString per text turned into UTF-8 by the table, took a third of
// the call.
class Sutunlar {
public:
    // One store per column with the kind taken from the column type; the null flags are reserved
    // for every row, since each value pushes exactly one flag.
    Sutunlar(const QList<DataColumn> &sutunlar, qsizetype satirSayisi) {
        m_depo.resize(size_t(sutunlar.size()));
        for (qsizetype i = 0; i < sutunlar.size(); ++i) {
            DataTable::ColumnStore &depo = m_depo[size_t(i)];
            depo.kind = storageKindOf(sutunlar.at(i).type);
            depo.nulls.reserve(size_t(satirSayisi));
        }
    }

    // Called before each row: it checks that the previous row was complete and restarts at the
    // first column. On the first call m_sutun is 0, so the check passes.
    void satir() {
        satiriBitir();
        m_sutun = 0;
    }
    Sutunlar &operator<<(const QByteArray &utf8) {
        DataTable::ColumnStore &depo = sonraki(StorageKind::Text);
        // Each text is recorded as an offset and a length into its column's shared UTF-8 buffer:
        // "AB" then "CDE" give {0,2} and {2,3} over "ABCDE".
        depo.texts.push_back({depo.utf8.size(), utf8.size()});
        depo.utf8 += utf8;
        return *this;
    }
    Sutunlar &operator<<(qint64 deger) {
        sonraki(StorageKind::Integer).integers.push_back(deger);
        return *this;
    }
    // Widened so that an int lands in an Integer column rather than being rejected.
    Sutunlar &operator<<(int deger) { return *this << qint64(deger); }
    Sutunlar &operator<<(double deger) {
        sonraki(StorageKind::Real).reals.push_back(deger);
        return *this;
    }
    Sutunlar &para(Kurus deger) { return *this << Para::lira(deger); }
    Sutunlar &oran(qint32 deger) { return *this << Para::yuzde(deger); }

    // Callable only on an rvalue, once at the end: it checks the last row, then moves the stores
    // out.
    std::vector<DataTable::ColumnStore> depo() && {
        satiriBitir();
        return std::move(m_depo);
    }

private:
    void satiriBitir() const {
        // m_sutun is 0 when no row has been started (an empty list); any partly written row
        // throws.
        if (m_sutun != 0 && m_sutun != int(m_depo.size()))
            throw std::logic_error("stock list row written with another number of values");
    }

    // The next column of the row, which must keep values of this kind.
    DataTable::ColumnStore &sonraki(StorageKind tur) {
        // at() throws std::out_of_range when a row carries more values than there are columns.
        DataTable::ColumnStore &depo = m_depo.at(size_t(m_sutun++));
        if (depo.kind != tur)
            throw std::logic_error("stock list value written into a column of another kind");
        // Every written value is present, so its null flag is always false.
        depo.nulls.push_back(false);
        return depo;
    }

    std::vector<DataTable::ColumnStore> m_depo;
    int m_sutun = 0;
};

} // namespace

DataTable StokTablosu::yaz(const QList<StokSatiri> &satirlar, Liste liste, bool kesik,
                           const QList<int> &siralar) {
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
    // The search and the code lookup share the KESIK column; the other lists get INDIRIM in its
    // place.
    const bool aramaSutunlari = liste == Liste::Arama || liste == Liste::Kodlar;
    if (aramaSutunlari)
        sutunlar << T::tamsayi("KESIK");
    else
        sutunlar << T::ondalik("INDIRIM");
    if (liste == Liste::Kampanya)
        sutunlar << T::ondalik("ESKIFIYAT");
    if (liste == Liste::Kodlar)
        sutunlar << T::tamsayi("SIRA") << T::tamsayi("AKTIF");
    Sutunlar t(sutunlar, satirlar.size());
    // Values must follow sutunlar's order exactly; a value of another kind throws at once, and a
    // wrong count throws at the next satir() or at depo().
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const StokSatiri &s = satirlar.at(i);
        t.satir();
        t << s.stokNo << s.durum << s.barkod << s.adi << s.digerAdi << s.oem1 << s.oem2 << s.oem3
          << s.oem4 << s.oemNo << s.finishKod << s.ureticiKodu << s.marka << s.model << s.anaGrup
          << s.ozelKod << s.birim << s.barkodNo << s.dpKod << s.pKod << int(s.resim) << s.kalan
          << s.alinanSiparis << s.verilenSiparis << s.kdv;
        t.para(s.listeFiyat1).para(s.kampFiyat).para(s.fiyat);
        t << int(s.yeni) << s.k << s.oranlar.yazi().toUtf8();
        // One rate per entry of oranlar.oran, filling IND1 to IND4; any other count breaks the
        // column order and throws.
        for (qint32 oran : s.oranlar.oran)
            t.oran(oran);
        t.para(s.netFiyat).para(s.kdvDahil);
        if (aramaSutunlari)
            t << int(kesik);
        else
            t.oran(s.oranlar.birlesik());
        if (liste == Liste::Kampanya)
            t.para(s.listeFiyat1);
        // siralar must hold one position per row in the Kodlar list.
        if (liste == Liste::Kodlar)
            t << siralar.at(i) << int(s.aktif);
    }
    return DataTable::fromColumnStores(sutunlar, std::move(t).depo());
}
