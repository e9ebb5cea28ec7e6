/*
 * Builds the previous-orders page: a styled grid bound to ONCEKILER with a right-click menu,
 * reloaded through TabloYukle each time the page is shown, with column widths set in the Yuklendi
 * override. Opening an order reads the focused IDNO, fills the detail dialog's lines and footer
 * from two calls on the main connection, computes the basket and runs the dialog modally. The
 * other menu items hand the session context to the balances and all-lines windows.
 */
#include "OncekiSiparislerSayfasi.h"

#include "SiparisHareketleri.h"
#include "SiparisSutunlari.h"
#include "Tayrinti_siparis.h"
#include "Tbakiyesiparisler.h"

#include <DataGrid.h>
#include <MenuKur.h>
#include <SayfaBaglami.h>
#include <SunucuCagir.h>
#include <UiFonts.h>

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

OncekiSiparislerSayfasi::OncekiSiparislerSayfasi(SayfaBaglami &baglam, QWidget *parent)
    : SekmeSayfasi(baglam,
                   {QStringLiteral("sonceki"), QString::fromUtf8("Önceki Siparişler"), 3,
                    QStringLiteral("gifoncekiler")},
                   parent) {
    cxGrid3 = new DataGrid(this);
    cxGrid3->setObjectName(QStringLiteral("cxGrid3"));
    cxGrid3->setFont(UiFonts::tahoma(13));
    cxGrid3->setColumns(OncekiSiparisSutunlari());
    cxGrid3->setFooterVisible(true);
    cxGrid3->setGridStyle(GridStyleSlot::Content, GridStyle::cxStyle1());
    cxGrid3->setGridStyle(GridStyleSlot::Even, GridStyle::cxStyle1());
    cxGrid3->setGridStyle(GridStyleSlot::Odd, GridStyle::cxStyle2());
    // The selection in the headers' colours, in the rows' own face so that no text is cut.
    GridStyle secim = GridStyle::cxStyle3();
    secim.font.reset();
    cxGrid3->setGridStyle(GridStyleSlot::Selection, secim);
    // The grid must exist and hold its table before MenuKur, which sets the grid's context-menu
    // policy and maps positions through its viewport.
    cxGrid3->setTable(&ONCEKILER);
    MenuKur();

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(cxGrid3);
    connect(cxGrid3, &DataGrid::rowDoubleClicked, this,
            &OncekiSiparislerSayfasi::cxGridDBTableView2DblClick);
}

void OncekiSiparislerSayfasi::MenuKur() {
    poponceki = ::MenuKur(this, QStringLiteral("poponceki"),
                          {{"S1", "Siparişi İncele"},
                           {"N6"},
                           {"SipariBakiyeleriniz1", "Sipariş Bakiyeleriniz"},
                           {"N7"},
                           {"T1", "Tüm Siparişler"}});
    // The actions are found by the object names given in the list above; a renamed entry leaves
    // its pointer null and its connection unmade.
    S1 = poponceki->findChild<QAction *>(QStringLiteral("S1"));
    SipariBakiyeleriniz1 = poponceki->findChild<QAction *>(QStringLiteral("SipariBakiyeleriniz1"));
    T1 = poponceki->findChild<QAction *>(QStringLiteral("T1"));
    connect(S1, &QAction::triggered, this, &OncekiSiparislerSayfasi::S1Click);
    connect(SipariBakiyeleriniz1, &QAction::triggered, this,
            &OncekiSiparislerSayfasi::SipariBakiyeleriniz1Click);
    connect(T1, &QAction::triggered, this, &OncekiSiparislerSayfasi::T1Click);
    cxGrid3->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGrid3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &yer) { poponceki->popup(cxGrid3->viewport()->mapToGlobal(yer)); });
}

void OncekiSiparislerSayfasi::Goster() {
    soncekiShow();
}

void OncekiSiparislerSayfasi::soncekiShow() {
    // Whatever stops the list loading, the user reads that the connection failed.
    TabloYukle(*cxGrid3, ONCEKILER, &OncekiSiparislerSayfasi::OncekileriGetir,
               CagriHatasi::BaglantiMesaji);
}

void OncekiSiparislerSayfasi::Yuklendi() {
    NotGenislikleri();
}

DataTable OncekiSiparislerSayfasi::OncekileriGetir(TServerMethods1Client &vekil,
                                                   const TSonucBilgisi &bilgi) {
    // The background part of the load, so it reads only its arguments, never the page.
    return vekil.OncekiSiparisler(bilgi.CARINO);
}

// Best fit for the list, then the two notes at a width that leaves room for the rest.
void OncekiSiparislerSayfasi::NotGenislikleri() {
    cxGrid3->bestFit();
    // The notes get a fixed 200 after the best fit, so long notes do not widen the list.
    for (const auto alan : {u"VERENINNOTU", u"ALANNOTU"})
        cxGrid3->setColumnWidth(cxGrid3->columnOfField(alan), 200);
}

void OncekiSiparislerSayfasi::cxGridDBTableView2DblClick() {
    S1Click();
}

void OncekiSiparislerSayfasi::S1Click() {
    // A negative focused row means none is focused, and nothing opens.
    if (cxGrid3->focusedRow() < 0)
        return;
    const int idno = cxGrid3->focusedValue(u"IDNO").toInt();
    const auto ayrinti = Tayrinti_siparis::Ac(window());
    // Without the lines there is nothing to show; the check has said why.
    if (!SiparisAyrintisiGetir(ayrinti->sepet, idno))
        return;
    // Its result is not checked: when only the footer fails, the dialog still opens with the lines
    // and the footer as Ac left it.
    SiparisDipGetir(ayrinti->asagi, idno);
    // The basket totals are computed only once both loads have filled the dialog.
    ayrinti->SepetHesapla();
    ayrinti->exec();
}

bool OncekiSiparislerSayfasi::SiparisAyrintisiGetir(DataTable &hedef, int idno) {
    const int carino = baglam.sbilgi.CARINO;
    return SunucuCagir(baglam.bagc, 1, [&](TServerMethods1Client &vekil) {
        // hedef is replaced only after the call returns its rows.
        DataTable satirlar = vekil.SiparisAyrintisi2(carino, idno);
        SayiAlanlariBicimle(satirlar);
        hedef = std::move(satirlar);
    });
}

bool OncekiSiparislerSayfasi::SiparisDipGetir(TSiparisDipAyrinti &hedef, int idno) {
    return SunucuCagir(baglam.bagc, 1, [&](TServerMethods1Client &vekil) {
        // An empty answer leaves the dialog's footer untouched.
        if (const auto dip = vekil.SiparisAytintisiDip(0, idno))
            hedef.Kopyala(*dip);
    });
}

void OncekiSiparislerSayfasi::SipariBakiyeleriniz1Click() {
    // The window is given a callback that refreshes the context's balloons.
    Tbakiyesiparisler::PencereAc(window(), baglam.bagc, baglam.sbilgi,
                                 [this] { baglam.BalonlariYenile(); });
}

void OncekiSiparislerSayfasi::T1Click() {
    SiparisHareketleri::SiparisHareketleriAc(window(), baglam, 0);
}
