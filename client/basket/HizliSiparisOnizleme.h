#pragma once

#include "HizliSiparisOkuyucu.h"

#include <DataTable.h>

#include <QHash>
#include <QList>
#include <QString>

// The quick order's preview: every line read, what the lookup (StokKodlariBul) found for it
// and what the dealer chose where it found several items. It asks for each code once, takes
// the whole-line reading of a line (HizliSiparisGirdisi::butunKod) when only that one names
// an item, and gives the lines that go into the basket.
class HizliSiparisOnizleme {
public:
    enum class Durum { Bulundu, Secilecek, Bulunamadi, SatistaDegil, GecersizMiktar };

    // The preview table's columns: SATIR, KOD, MIKTAR (as used, or as written when invalid),
    // the item's STOK_STOKNO, BARKOD, ADI, MARKA, NETFIYAT and DURUM, and SONUC in words.
    void Oku(QList<HizliSiparisGirdisi> girdiler);
    // The codes to look up, a JSON array for StokKodlariBul; codes too long to be any item's
    // are left out (not found).
    QString KodlarJson() const;
    // The lookup's answer to KodlarJson().
    void Eslestir(DataTable cevap);

    const DataTable &Tablo() const { return tablo; }
    const DataTable &Cevap() const { return cevap; }
    int SatirSayisi() const { return int(satirlar.size()); }
    Durum Durumu(int satir) const { return satirlar.at(satir).durum; }
    // The rows of Cevap() among which the line chooses: the items for sale its code names.
    QList<int> Secenekler(int satir) const;
    // The dealer's choice for a line with several items: a row of Secenekler(satir).
    void Sec(int satir, int cevapSatiri);
    // The row of Cevap() the line adds; -1 for none.
    int Secilen(int satir) const { return satirlar.at(satir).secilen; }
    int Say(Durum durum) const;

    // The found lines as SepetTopluEkle takes them: [{"stokno":..,"miktar":..}, ...].
    QString SatirlarJson() const;
    // "12 satır: 9 bulundu, 1 seçim bekliyor, ..."
    QString Ozet() const;

    static QString DurumYazisi(Durum durum);

private:
    struct Satir {
        HizliSiparisGirdisi girdi;
        Durum durum = Durum::Bulunamadi;
        QList<int> secenekler; // rows of `cevap`, for sale
        int secilen = -1;      // row of `cevap`
    };

    // The position of `kod` among the codes asked for; -1 when it is not asked for.
    int KodSirasi(const QString &kod) const;
    void Belirle(Satir &satir, const QHash<int, QList<int>> &sirayaGore) const;
    void TabloYaz();

    QList<Satir> satirlar;
    QStringList kodlar; // asked for, each once
    DataTable cevap;
    DataTable tablo;
};
