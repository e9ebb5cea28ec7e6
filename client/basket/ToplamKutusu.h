#pragma once

#include "ToplamEtiketleri.h"

#include <DegerKutusu.h>

class QLabel;
struct SiparisToplamlari;

// The five totals rows as every order window shows them: "Toplam:" `aratoplaml`,
// "İndirim Toplam:" `indiriml`, "Ara Toplam:" `nettutarl`, "Vergi:" `vergil` and the bold
// "Genel Toplam:" `geneltoplaml`, the values right-aligned. The designed width is 287 px.
class ToplamKutusu : public DegerKutusu, public ToplamEtiketleri {
    Q_OBJECT
public:
    // How the grand total is written: as the other totals, or with at least two integer
    // digits, as the order detail and the open balances write it.
    enum class GenelBicim { Normal, IkiTamHane };

    ToplamKutusu(const QString &baslik, GenelBicim genelBicim, QWidget *parent = nullptr);

    void Yaz(const SiparisToplamlari &t);

private:
    GenelBicim genelBicim;
};
