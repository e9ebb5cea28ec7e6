#pragma once

#include <SekmeSayfasi.h>

#include <QPointer>

class Tbakiyesiparisler;

// The tab "Bakiyeler": the session customer's open balances window embedded in the page,
// built and loaded anew each time the tab is shown and freed when it is left.
class BakiyelerSayfasi : public SekmeSayfasi {
    Q_OBJECT
public:
    explicit BakiyelerSayfasi(SayfaBaglami &baglam, QWidget *parent = nullptr);

    void Goster() override; // sTabbakiyelerShow
    void Gizle() override;  // sTabbakiyelerHide

    QPointer<Tbakiyesiparisler> benimbakiyesiparisler;
};
