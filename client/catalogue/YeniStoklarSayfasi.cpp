/*
 * The new products tab, configured entirely through the base's Tasarim: grid cxGrid6 in Tahoma 13,
 * the new products columns, grey odd rows, and the width rule allowed while loading. Showing the
 * page reloads its table from YenilerVer2 for the session's customer number.
 */
#include "YeniStoklarSayfasi.h"

#include "YeniSutunlari.h"

#include <TServerMethods1Client.h>
#include <UiFonts.h>

YeniStoklarSayfasi::YeniStoklarSayfasi(SayfaBaglami &baglam, QWidget *parent)
    : UrunListesiSayfasi(baglam,
                         {{QStringLiteral("syeniler"), QStringLiteral("Yeni Stoklar"), 10,
                           QStringLiteral("gifyeniler")},
                          QStringLiteral("cxGrid6"),
                          UiFonts::tahoma(13),
                          YeniSutunlari(),
                          GridStyleSlot::Odd,
                          EklemeYolu::Yeniler,
                          QStringLiteral("Yeni Stoklar"),
                          true},
                         parent)
    , cxGrid6(Grid()) {}

void YeniStoklarSayfasi::Goster() {
    syenilerShow();
}

void YeniStoklarSayfasi::syenilerShow() {
    // The static fetch is handed to the base's load, which runs it with the server proxy and the
    // session's information.
    Yukle(&YeniStoklarSayfasi::YeniStoklarGetir);
}

DataTable YeniStoklarSayfasi::YeniStoklarGetir(TServerMethods1Client &vekil,
                                               const TSonucBilgisi &bilgi) {
    return vekil.YenilerVer2(bilgi.CARINO);
}
