#pragma once

#include "UrunListesiSayfasi.h"

// The new products page "Yeni Stoklar": the items the distributor has newly taken into the
// catalogue, at the customer's prices, with their list and campaign prices. The grid's double
// click and its width rule at every resize come with the base.
class YeniStoklarSayfasi : public UrunListesiSayfasi {
    Q_OBJECT
public:
    explicit YeniStoklarSayfasi(SayfaBaglami &baglam, QWidget *parent = nullptr);

    const DataTable &YENILER() const { return Tablo(); }

    void Goster() override;
    void syenilerShow();

    // The list for the session's customer.
    static DataTable YeniStoklarGetir(TServerMethods1Client &vekil, const TSonucBilgisi &bilgi);

    DataGrid *cxGrid6;
};
