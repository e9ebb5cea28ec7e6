/*
 * Sends an announcement's link text to a page: each of the two markers brings its page forward
 * when the context has it, and any other text runs a search on the stock list page.
 */
#include "DuyuruBaglantisi.h"

#include "KampanyaliStoklarSayfasi.h"
#include "StokListesiSayfasi.h"
#include "YeniStoklarSayfasi.h"

#include <SayfaBaglami.h>

#include <QLineEdit>

void DuyuruBaglantisiniAc(SayfaBaglami &baglam, const QString &arama) {
    if (arama.trimmed().isEmpty())
        return;
    if (arama == u"#KAMPANYA#") {
        if (auto *kampanyali = baglam.sayfa<KampanyaliStoklarSayfasi>())
            kampanyali->AktifYap();
        return;
    }
    // Built from UTF-8 because the marker holds the non-ASCII letter İ.
    if (arama == QString::fromUtf8("#YENİ#")) {
        if (auto *yeniler = baglam.sayfa<YeniStoklarSayfasi>())
            yeniler->AktifYap();
        return;
    }
    auto *stok = baglam.sayfa<StokListesiSayfasi>();
    // A search under way keeps the box and its result together.
    if (!stok || !baglam.araedit || stok->AramaSuruyor())
        return;
    // The text goes into the box before the click, so SpeedButton2Click searches with it.
    baglam.araedit->setText(arama);
    stok->SpeedButton2Click();
}
