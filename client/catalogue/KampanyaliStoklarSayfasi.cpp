/*
 * Gives the campaign products page its settings and its server call. Loading, the grid and the
 * caption are handled by UrunListesiSayfasi, which Yukle drives with KampanyaliGetir.
 */
#include "KampanyaliStoklarSayfasi.h"

#include "KampanyaSutunlari.h"

#include <TServerMethods1Client.h>
#include <UiFonts.h>

// cxkampanyali is set from Grid() once the base is built, so it points at the grid the base made
// from these settings.
KampanyaliStoklarSayfasi::KampanyaliStoklarSayfasi(SayfaBaglami &baglam, QWidget *parent)
    : UrunListesiSayfasi(baglam,
                         {{QStringLiteral("skampanyali"), QString::fromUtf8("Kampanyalı Stoklar"),
                           6, QStringLiteral("gifkampanyali")},
                          QStringLiteral("cxkampanyali"),
                          UiFonts::arial(11),
                          KampanyaSutunlari(),
                          GridStyleSlot::Even,
                          EklemeYolu::Kampanya,
                          QString::fromUtf8("Kampanyalı"),
                          false},
                         parent)
    , cxkampanyali(Grid()) {}

void KampanyaliStoklarSayfasi::Goster() {
    skampanyaliShow();
}

void KampanyaliStoklarSayfasi::skampanyaliShow() {
    // Each show asks the server again. The getter is static and takes only the client and the
    // session's info, so it holds no page state.
    Yukle(&KampanyaliStoklarSayfasi::KampanyaliGetir);
}

DataTable KampanyaliStoklarSayfasi::KampanyaliGetir(TServerMethods1Client &vekil,
                                                    const TSonucBilgisi &bilgi) {
    return vekil.KampanyaliVer2(bilgi.CARINO, bilgi.MusteriTipi);
}
