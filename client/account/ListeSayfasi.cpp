/*
 * Runs a page's list load on a pool thread and lands the result on the user-interface thread,
 * numbering loads so only the newest writes its table while every finished one lowers the running
 * count.
 */
#include "ListeSayfasi.h"

#include <ArkaPlan.h>
#include <DataGrid.h>
#include <DataTable.h>
#include <MesajGoster.h>
#include <SayfaBaglami.h>
#include <SunucuCagir.h>
#include <TSonucBilgisi.h>

#include <QPointer>

#include <memory>
#include <optional>

bool ListeSayfasi::Yukleniyor() const {
    return suren > 0;
}

void ListeSayfasi::ListeYukle(DataGrid &grid, DataTable &tablo, Yukleme yukleme,
                              std::function<void()> bitince) {
    struct Yuk {
        std::optional<DataTable> tablo; // set only when the call completed
        bool hata = false;
    };
    auto yuk = std::make_shared<Yuk>();
    // Each load takes a new number; two quick showings give 1 and 2, and load 1 finishing last is
    // dropped.
    const int bu = ++sonYukleme;
    ++suren;
    // The session info and a cloned connection are captured by the job, so the pool thread touches
    // nothing of the page.
    const TSonucBilgisi bilgi = baglam.sbilgi;
    const std::shared_ptr<Connection> kopya = baglam.bagc.CloneConnection();
    MesgulGoster(true);
    grid.detach();
    ArkaPlan([yuk, bilgi, kopya, yukleme] {
        try {
            yuk->hata = !SunucuCagir(*kopya, 0, [&](TServerMethods1Client &vekil) {
                DataTable yeni = yukleme(vekil, bilgi);
                SayiAlanlariBicimle(yeni);
                yuk->tablo = std::move(yeni);
            });
        } catch (...) {
            yuk->hata = true;
        }
    })->Await([sayfa = QPointer<ListeSayfasi>(this), bu, yuk, &grid, &tablo, bitince] {
        // The page may be gone by then; the references to grid and table are used only after this
        // check.
        if (!sayfa)
            return;
        --sayfa->suren;
        if (bu != sayfa->sonYukleme)
            return; // a later load of the page lands instead
        if (yuk->tablo)
            tablo = std::move(*yuk->tablo);
        grid.attach();
        if (bitince)
            bitince();
        sayfa->MesgulGoster(false);
        if (yuk->hata)
            MesajGoster(QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"),
                        MsgDlgType::Error, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
    });
}
