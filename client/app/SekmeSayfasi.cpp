/*
 * Implements the base of the main window's tab pages: the caption announced by a signal, the busy
 * animation found by name in the shared context, column rights on child grids, and background
 * loading. A load bumps a generation counter and an in-flight count and runs on a pool thread.
 * Back on the user-interface thread it lands only if it is still the latest.
 */
#include "SekmeSayfasi.h"

#include "ArkaPlan.h"
#include "MesajGoster.h"
#include "SayfaBaglami.h"

#include <DataGrid.h>
#include <DataTable.h>
#include <SunucuCagir.h>
#include <TSonucBilgisi.h>

#include <QLabel>
#include <QMovie>
#include <QPointer>

#include <memory>

SekmeSayfasi::SekmeSayfasi(SayfaBaglami &baglam, const SayfaTanimi &tanim, QWidget *parent)
    : QWidget(parent)
    , baglam(baglam)
    , tanim(tanim)
    , yazi(tanim.baslik) {
    setObjectName(tanim.ad);
}

void SekmeSayfasi::BaslikYaz(const QString &yeniYazi) {
    yazi = yeniYazi;
    Q_EMIT yaziDegisti(yazi);
}

void SekmeSayfasi::Goster() {}

void SekmeSayfasi::Gizle() {}

void SekmeSayfasi::CariDegisti() {}

void SekmeSayfasi::Yuklendi() {}

bool SekmeSayfasi::SutunYetkisi(const QString &sutunAdi, bool goster) {
    // Only the first grid holding the named column is changed; a column of the same name in a
    // later grid stays as it was.
    const auto gridler = findChildren<DataGrid *>();
    for (DataGrid *grid : gridler) {
        const int sutun = grid->columnOfName(sutunAdi);
        if (sutun < 0)
            continue;
        grid->setColumnShown(sutun, goster);
        grid->setColumnOffered(sutun, goster);
        return true;
    }
    return false;
}

void SekmeSayfasi::AktifYap() {
    Q_EMIT aktifIstendi();
}

void SekmeSayfasi::MesgulGoster(bool mesgul) {
    QLabel *animasyon = baglam.animasyonlar.value(tanim.animasyon);
    // A page without an animation name ends here, since `QHash::value` gives null for a missing
    // key.
    if (!animasyon)
        return;
    animasyon->setVisible(mesgul);
    if (QMovie *film = animasyon->movie())
        mesgul ? film->start() : film->stop();
}

void SekmeSayfasi::ArkaPlanYukle(DataGrid &grid, ArkaPlanIsi is, std::function<void()> yerlestir,
                                 CagriHatasi hatada) {
    struct Yuk {
        bool tamam = false; // the call completed
        bool hata = false;  // the connection failed
    };
    auto yuk = std::make_shared<Yuk>();
    // `sonYukleme` is the generation of the newest load and `suren` the number of loads in flight;
    // the continuation checks both.
    const int bu = ++sonYukleme;
    ++suren;
    // Copied so that the pool thread works on its own session record and connection, not the ones
    // the user-interface thread keeps using.
    const TSonucBilgisi bilgi = baglam.sbilgi;
    const std::shared_ptr<Connection> kopya = baglam.bagc.CloneConnection();
    MesgulGoster(true);
    grid.detach();
    ArkaPlan([yuk, bilgi, kopya, is, hatada] {
        try {
            yuk->hata =
                !SunucuCagir(*kopya, 0, [&](TServerMethods1Client &vekil) { is(vekil, bilgi); });
        } catch (...) {
            // Rethrown, the error leaves both flags false, so the continuation only reattaches the
            // grid and stops the animation, without the connection message.
            if (hatada == CagriHatasi::HataKutusu)
                throw;
            yuk->hata = true;
        }
        yuk->tamam = !yuk->hata;
    })
        ->Await([sayfa = QPointer<SekmeSayfasi>(this), bu, yuk, grid = QPointer<DataGrid>(&grid),
                 yerlestir] {
            if (!sayfa)
                return;
            --sayfa->suren;
            // Example: loads 1 and 2 start, so `suren` is 2. Load 1 returns, `suren` drops to 1,
            // and it leaves. Load 2 returns, `suren` drops to 0, and it lands.
            if (bu != sayfa->sonYukleme) {
                // A later load of the page lands instead; one made on the spot has landed
                // already, and then nothing is left to wait for.
                if (sayfa->suren == 0) {
                    if (grid)
                        grid->attach();
                    sayfa->MesgulGoster(false);
                }
                return;
            }
            if (yuk->tamam)
                yerlestir();
            if (grid)
                grid->attach();
            if (yuk->tamam)
                sayfa->Yuklendi();
            sayfa->MesgulGoster(false);
            if (yuk->hata)
                MesajGoster(QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"),
                            MsgDlgType::Error, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
        });
}

void SekmeSayfasi::TabloYukle(DataGrid &grid, DataTable &tablo, Yukleme yukleme, CagriHatasi hatada,
                              std::function<void()> yerlesince) {
    auto yeni = std::make_shared<DataTable>();
    ArkaPlanYukle(
        grid,
        [yeni, yukleme](TServerMethods1Client &vekil, const TSonucBilgisi &bilgi) {
            *yeni = yukleme(vekil, bilgi);
            SayiAlanlariBicimle(*yeni);
        },
        [yeni, &tablo, yerlesince] {
            // The table is replaced only here, after a completed call, so a failed or stale load
            // leaves it untouched.
            tablo = std::move(*yeni);
            if (yerlesince)
                yerlesince();
        },
        hatada);
}

void SekmeSayfasi::SayfaYukle(DataGrid &grid, DataTable &tablo, Yukleme yukleme,
                              const QString &baslik) {
    TabloYukle(grid, tablo, std::move(yukleme), CagriHatasi::HataKutusu, [this, &tablo, baslik] {
        // `this` is still alive here, because the continuation returns early once the page is
        // gone.
        BaslikYaz(QString::number(tablo.rowCount()) + u'=' + baslik);
    });
}

void SekmeSayfasi::YuklemeleriBirak() {
    // Makes every running load stale: when the last of them returns, `suren` is 0, so it only
    // reattaches the grid and stops the animation.
    ++sonYukleme;
}
