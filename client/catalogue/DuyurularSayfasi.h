#pragma once

#include <DataTable.h>
#include <SekmeSayfasi.h>

#include <QImage>
#include <QList>

class DataGrid;
struct TAcilisEkranlariki;

// The announcements page "Duyurular": the pictures the distributor publishes, one under the
// other. A double click on one follows its link: to the campaign or new products page, or
// into a stock search. Its caption count comes from the start-up job, not from this load.
class DuyurularSayfasi : public SekmeSayfasi {
    Q_OBJECT
public:
    explicit DuyurularSayfasi(SayfaBaglami &baglam, QWidget *parent = nullptr);

    // The rows of the view: DUYURU (the picture's bytes), BASLIK (title) and ARAMA (link).
    struct Satirlar {
        DataTable tablo;
        QList<QImage> resimler; // decoded once per load; a null image where there is none
    };
    const DataTable &Duyurular() const { return satirlar.tablo; }
    const QList<QImage> &Resimler() const { return satirlar.resimler; }

    void Goster() override;
    void sTabSheetduyuruShow();
    void cxGridduyuruBandedDuyuruDblClick();

    // The announcements as rows, in the server's order, their pictures decoded. Throws when a
    // picture text holds anything but hexadecimal digits.
    static Satirlar DuyurularGetir(TServerMethods1Client &vekil);

    DataGrid *cxGridduyuru;

private:
    static DataTable BosTablo();
    static Satirlar SatirlaraCevir(const TAcilisEkranlariki &ekranlar);
    void ResimCiz();

    Satirlar satirlar;
};
