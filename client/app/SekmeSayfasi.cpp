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

#include <memory>
#include <optional>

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

bool SekmeSayfasi::SutunYetkisi(const QString &sutunAdi, bool goster) {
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
    if (!animasyon)
        return;
    animasyon->setVisible(mesgul);
    if (QMovie *film = animasyon->movie())
        mesgul ? film->start() : film->stop();
}

void SekmeSayfasi::SayfaYukle(DataGrid &grid, DataTable &tablo, Yukleme yukleme) {
    struct Yuk {
        std::optional<DataTable> tablo; // set only when the call completed
        bool hata = false;
    };
    auto yuk = std::make_shared<Yuk>();
    const TSonucBilgisi bilgi = baglam.sbilgi;
    const Connection &bagc = baglam.bagc;
    MesgulGoster(true);
    grid.detach();
    ArkaPlan([yuk, bilgi, &bagc, yukleme] {
        yuk->hata = !KopyaIleCagir(bagc, 0, [&](TServerMethods1Client &vekil) {
            DataTable yeni = yukleme(vekil, bilgi);
            SayiAlanlariBicimle(yeni);
            yuk->tablo = std::move(yeni);
        });
    })->Await([this, yuk, &grid, &tablo] {
        if (yuk->tablo) {
            tablo = std::move(*yuk->tablo);
            BaslikYaz(QString::number(tablo.rowCount()) + u'=' + tanim.baslik);
        }
        grid.attach();
        MesgulGoster(false);
        if (yuk->hata)
            MesajGoster(QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"),
                        MsgDlgType::Error, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
    });
}
