/*
 * Shows the balances tab by building a fresh Tbakiyesiparisler window inside the page every time
 * Goster runs, after Gizle frees the previous one. The window is added to the page's margin-free
 * layout and loaded, and a failed load is shown to the user. The QPointer member becomes null if
 * the window is destroyed elsewhere, and deleting a null pointer does nothing.
 */
#include "BakiyelerSayfasi.h"

#include "HataGoster.h"
#include "Tbakiyesiparisler.h"

#include <SayfaBaglami.h>
#include <TSonucBilgisi.h>

#include <QVBoxLayout>

BakiyelerSayfasi::BakiyelerSayfasi(SayfaBaglami &baglam, QWidget *parent)
    : SekmeSayfasi(baglam, {QStringLiteral("sTabbakiyeler"), QStringLiteral("Bakiyeler"), 7, {}},
                   parent) {
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
}

void BakiyelerSayfasi::Goster() {
    // Frees the previous window first, so repeated shows do not stack windows in the layout.
    Gizle();
    auto *pencere = new Tbakiyesiparisler(this, baglam.bagc, baglam.sbilgi);
    benimbakiyesiparisler = pencere;
    pencere->YetkiUygula(Tbakiyesiparisler::Yetkiler::Sekme(baglam.sbilgi.MusteriTipi));
    // Any change in the window refreshes the page's balloons.
    connect(pencere, &Tbakiyesiparisler::degisti, this, [this] { baglam.BalonlariYenile(); });
    pencere->Gom(this);
    layout()->addWidget(pencere);
    pencere->show();
    // The tab is being changed: a failed load is shown, and the page stays, empty.
    HatasiniGoster([pencere] { pencere->BakiyeAlalim(); });
}

void BakiyelerSayfasi::Gizle() {
    delete benimbakiyesiparisler;
}
