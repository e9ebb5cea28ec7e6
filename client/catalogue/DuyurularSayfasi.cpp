/*
 * Shows the announcements as a one-column grid of pictures. Showing the tab loads the opening
 * screens from the server in the background, turns them into a Satirlar (a table with the raw
 * picture bytes, title and link text, plus a list of decoded images kept in step with its rows)
 * and swaps it in when the load completes. The column's custom draw takes each row's image from
 * that list by index, and a double click passes the row's link text to DuyuruBaglantisiniAc.
 */
#include "DuyurularSayfasi.h"

#include "DuyuruBaglantisi.h"

#include <DataGrid.h>
#include <GridCell.h>
#include <HexCoz.h>
#include <TServerMethods1Client.h>
#include <UiFonts.h>

#include <QHeaderView>
#include <QPainter>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// The picture column's width and each row's height, in pixels.
constexpr int ResimGenisligi = 605;
constexpr int SatirYuksekligi = 405;

// The silver skin of the announcements: calm grey around the pictures.
const QColor gumusRengi(228, 231, 236);
const GridStyle gumus{gumusRengi, Qt::black, {}};
const GridStyle gumusSecili{QColor(205, 212, 224), Qt::black, {}};

GridColumn Sutun(const char *ad, const char *alan, bool gorunur) {
    GridColumn sutun;
    sutun.name = QLatin1String(ad);
    sutun.field = QLatin1String(alan);
    sutun.width = ResimGenisligi;
    sutun.visible = gorunur;
    sutun.offered = gorunur;
    sutun.incrementalSearch = false;
    return sutun;
}

} // namespace

DuyurularSayfasi::DuyurularSayfasi(SayfaBaglami &baglam, QWidget *parent)
    : SekmeSayfasi(baglam,
                   {QStringLiteral("sTabSheetduyuru"), QStringLiteral("Duyurular"), 5,
                    QStringLiteral("gifduyuru")},
                   parent) {
    // An empty table with the three columns is in place before the first load, so the grid has
    // fields to bind.
    satirlar.tablo = BosTablo();
    cxGridduyuru = new DataGrid(this);
    cxGridduyuru->setObjectName(QStringLiteral("cxGridduyuru"));
    cxGridduyuru->setFont(UiFonts::arial(11));
    setStyleSheet(UiFonts::styleRule(cxGridduyuru->objectName(), cxGridduyuru->font())
                  + QStringLiteral(" #cxGridduyuru { background: %1; }").arg(gumusRengi.name()));
    // Only the picture shows; the title and link stay as hidden columns so the double click can
    // read ARAMA from the focused row.
    cxGridduyuru->setColumns({Sutun("cxGridduyuruBandedDuyuruduyuru", "DUYURU", true),
                              Sutun("cxGridduyuruBandedDuyurubaslik", "BASLIK", false),
                              Sutun("cxGridduyuruBandedDuyuruarama", "ARAMA", false)});
    ResimCiz();
    // Pictures to look at: no header, no indicator, no footer, nothing to sort or rearrange.
    cxGridduyuru->horizontalHeader()->hide();
    cxGridduyuru->setIndicatorWidth(0);
    cxGridduyuru->setFooterVisible(false);
    cxGridduyuru->setSortingEnabled(false);
    cxGridduyuru->setDataRowHeight(SatirYuksekligi);
    for (const GridStyleSlot yer :
         {GridStyleSlot::Content, GridStyleSlot::Even, GridStyleSlot::Odd})
        cxGridduyuru->setGridStyle(yer, gumus);
    cxGridduyuru->setGridStyle(GridStyleSlot::Selection, gumusSecili);
    cxGridduyuru->setGridLineColor(QColor(245, 246, 248));
    // The grid holds the address of `satirlar.tablo`; assigning a new Satirlar later moves into
    // the same member, so that address stays valid.
    cxGridduyuru->setTable(&satirlar.tablo);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(cxGridduyuru);

    connect(cxGridduyuru, &DataGrid::rowDoubleClicked, this,
            &DuyurularSayfasi::cxGridduyuruBandedDuyuruDblClick);
}

DataTable DuyurularSayfasi::BosTablo() {
    return DataTable({{QStringLiteral("DUYURU"), DbxType::BinaryBlob},
                      {QStringLiteral("BASLIK"), DbxType::WideString},
                      {QStringLiteral("ARAMA"), DbxType::WideString}});
}

// The picture cell: the decoded picture, centred, made smaller only when it does not fit.
void DuyurularSayfasi::ResimCiz() {
    cxGridduyuru->setColumnCustomDraw(0, [this](const GridCell &hucre) {
        // Images are looked up by row; a row outside the list draws nothing.
        const QImage resim = hucre.row >= 0 && hucre.row < satirlar.resimler.size()
                                 ? satirlar.resimler.at(hucre.row)
                                 : QImage();
        if (!resim.isNull()) {
            QSize boy = resim.size();
            // Only too large pictures shrink, keeping their shape: 800 × 600 in a 605 × 405 cell
            // becomes 540 × 405; smaller pictures keep their size.
            if (boy.width() > hucre.rect.width() || boy.height() > hucre.rect.height())
                boy.scale(hucre.rect.size(), Qt::KeepAspectRatio);
            QRect alan(QPoint(), boy);
            alan.moveCenter(hucre.rect.center());
            hucre.painter->setRenderHint(QPainter::SmoothPixmapTransform);
            hucre.painter->drawImage(alan, resim);
        }
        return true;
    });
}

void DuyurularSayfasi::Goster() {
    sTabSheetduyuruShow();
}

void DuyurularSayfasi::sTabSheetduyuruShow() {
    // The new rows are built in `yeni` and replace `satirlar` only in the completion, so the grid
    // keeps the old rows while loading.
    auto yeni = std::make_shared<Satirlar>();
    ArkaPlanYukle(
        *cxGridduyuru,
        [yeni](TServerMethods1Client &vekil, const TSonucBilgisi &) {
            *yeni = DuyurularGetir(vekil);
        },
        [this, yeni] { satirlar = std::move(*yeni); });
}

DuyurularSayfasi::Satirlar DuyurularSayfasi::DuyurularGetir(TServerMethods1Client &vekil) {
    const std::optional<TAcilisEkranlariki> ekranlar = vekil.AcilisEkranlarVer2();
    // No answer from the server gives an empty screen list and so an empty table.
    return SatirlaraCevir(ekranlar.value_or(TAcilisEkranlariki()));
}

DuyurularSayfasi::Satirlar DuyurularSayfasi::SatirlaraCevir(const TAcilisEkranlariki &ekranlar) {
    Satirlar yeni{BosTablo(), {}};
    for (const TAcilisEkran &ekran : ekranlar.Ekranlar) {
        yeni.tablo.appendRow();
        const int satir = yeni.tablo.rowCount() - 1;
        QImage resim;
        // An empty picture text leaves the row without bytes and with a null image.
        if (!ekran.Resim.isEmpty()) {
            const std::optional<QByteArray> baytlar = HexCoz(ekran.Resim);
            // One undecodable picture text throws, so none of this answer is turned into rows.
            if (!baytlar)
                throw std::runtime_error(
                    "Duyuru resmi okunamadı: resim yazısı onaltılık sayılardan oluşmuyor");
            yeni.tablo.setBytes(satir, 0, *baytlar);
            // Bytes in no format QImage reads give a null image, which the cell leaves blank; the
            // bytes are still stored.
            resim = QImage::fromData(*baytlar);
        }
        // Appended for every row, null or not, so the image list's indices match the table's rows.
        yeni.resimler.append(resim);
        yeni.tablo.setText(satir, 1, ekran.Baslik);
        yeni.tablo.setText(satir, 2, ekran.Arama);
    }
    return yeni;
}

void DuyurularSayfasi::cxGridduyuruBandedDuyuruDblClick() {
    // With no focused row there is no link to follow.
    if (cxGridduyuru->focusedRow() < 0)
        return;
    DuyuruBaglantisiniAc(baglam, cxGridduyuru->focusedValue(u"ARAMA").toString());
}
