/*
 * Opens the order lines window and the stock movements window for one item, and wires the stock
 * list's two menu entries to them. Both entries read STOK_STOKNO from the focused row and do
 * nothing when no row is focused. Each window opens modally over the stock list's window, and exec
 * blocks until the window is closed. The movements are fetched through KopyaIleCagir before their
 * window is built, while the order lines window gets its own connection from CloneConnection.
 */
#include "SiparisHareketleri.h"

#include "Thareket_stok.h"
#include "Ttumsiparisler.h"

#include <DataGrid.h>
#include <SayfaBaglami.h>
#include <StokListesiSayfasi.h>
#include <SunucuCagir.h>

#include <QAction>

#include <optional>

namespace SiparisHareketleri {

namespace {

// The stock number of the stock list's focused row; none without one.
std::optional<int> OdakStokNo(const StokListesiSayfasi &stok) {
    // A negative focused row means the grid has no focused row.
    if (stok.cxGrid1->focusedRow() < 0)
        return std::nullopt;
    return stok.cxGrid1->focusedValue(u"STOK_STOKNO").toInt();
}

} // namespace

void SiparisHareketleriAc(QWidget *sahip, SayfaBaglami &baglam, int stokno) {
    Ttumsiparisler pencere(sahip, baglam.sbilgi, stokno, baglam.bagc.CloneConnection());
    pencere.YetkiUygula(baglam.sbilgi.MusteriTipi);
    // The window is filled only after YetkiUygula has applied the customer type's rules.
    pencere.Getir();
    pencere.Goster();
    pencere.exec();
}

void StokHareketleriAc(QWidget *sahip, SayfaBaglami &baglam, int stokno) {
    const int carino = baglam.sbilgi.CARINO;
    DataTable paket;
    // On false the call did not run, so no window opens at all.
    if (!KopyaIleCagir(baglam.bagc, 0, [&](TServerMethods1Client &vekil) {
            paket = vekil.StokHareketVer(carino, stokno);
        }))
        return;
    // The fetched table is moved into the window, so paket is empty afterwards.
    Thareket_stok::Ac(sahip, std::move(paket))->exec();
}

void S3Click(SayfaBaglami &baglam, StokListesiSayfasi &stok) {
    if (const std::optional<int> stokno = OdakStokNo(stok))
        SiparisHareketleriAc(stok.window(), baglam, *stokno);
}

void StokHareketleri1Click(SayfaBaglami &baglam, StokListesiSayfasi &stok) {
    if (const std::optional<int> stokno = OdakStokNo(stok))
        StokHareketleriAc(stok.window(), baglam, *stokno);
}

void StokMenusunuBagla(SayfaBaglami &baglam, StokListesiSayfasi &stok) {
    // The lambdas hold baglam and stok by reference; with stok as the context object, Qt drops
    // each connection when stok is destroyed, but baglam must outlive stok.
    QObject::connect(stok.S3, &QAction::triggered, &stok,
                     [&baglam, &stok] { S3Click(baglam, stok); });
    QObject::connect(stok.StokHareketleri1, &QAction::triggered, &stok,
                     [&baglam, &stok] { StokHareketleri1Click(baglam, stok); });
}

} // namespace SiparisHareketleri
