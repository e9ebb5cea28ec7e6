#pragma once

#include "UrunListesiSayfasi.h"

// The campaign products page "Kampanyalı Stoklar": the items on a running campaign at the
// customer's campaign prices, beside the list price before the campaign. Once loaded, its
// caption reads "Kampanyalı" after the count. The grid's double click and its width rule (not
// while a load runs) come with the base.
class KampanyaliStoklarSayfasi : public UrunListesiSayfasi {
    Q_OBJECT
public:
    explicit KampanyaliStoklarSayfasi(SayfaBaglami &baglam, QWidget *parent = nullptr);

    const DataTable &kampstok() const { return Tablo(); }

    void Goster() override;
    void skampanyaliShow();

    // The list for the session's customer, sent with the session's customer type.
    static DataTable KampanyaliGetir(TServerMethods1Client &vekil, const TSonucBilgisi &bilgi);

    DataGrid *cxkampanyali;
};
