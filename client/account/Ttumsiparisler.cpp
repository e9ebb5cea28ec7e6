/*
 * Builds the order-movement window and fills it from the server. The constructor lays out a grid
 * bound to the member table `bakiyesepet`, with the Excel and close buttons. YetkiUygula shows or
 * hides columns by customer type. Getir asks the server over the window's own connection `bagim`
 * for the lines of `bilgi.CARINO` and `stokno`, formats them and swaps them into the table between
 * the grid's detach and attach. Goster sizes and places the window from the screen area. Getir
 * needs `bagim`, which the constructor takes over by move.
 */
#include "Ttumsiparisler.h"

#include "EkranBoyutu.h"
#include "ExcelKaydet.h"
#include "SiparisSutunlari.h"

#include <DataGrid.h>
#include <MusteriTipi.h>
#include <SunucuCagir.h>
#include <UiFonts.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

Ttumsiparisler::Ttumsiparisler(QWidget *owner, const TSonucBilgisi &bilgi, int stokno,
                               std::unique_ptr<Connection> bagim)
    : QDialog(owner)
    , bilgi(bilgi)
    , stokno(stokno)
    , bagim(std::move(bagim)) {
    setObjectName(QStringLiteral("tumsiparisler"));
    setWindowTitle(QString::fromUtf8("Sipariş Hareketleri"));
    resize(1284, 602);
    cxGrid1 = new DataGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setFont(UiFonts::tahoma(13));
    cxGrid1->setColumns(TumSiparisSutunlari());
    cxGrid1->setFooterVisible(true);
    cxGrid1->setColumnAutoWidth(true);
    cxGrid1->setTable(&bakiyesepet);
    Button2 = new QPushButton(QStringLiteral("Excel Kaydet"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Kapat"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    for (QPushButton *dugme : {Button2, Button1}) {
        // Enter in the grid must not press a button.
        dugme->setAutoDefault(false);
        dugme->setMinimumSize(110, 34);
        dugmeler->addWidget(dugme);
    }
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 6, 6);
    duzen->addWidget(cxGrid1, 1);
    duzen->addLayout(dugmeler);
    connect(Button1, &QPushButton::clicked, this, &Ttumsiparisler::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Ttumsiparisler::Button2Click);
}

void Ttumsiparisler::YetkiUygula(int musteriTipi) {
    // One flag sets both whether the column is shown and whether it is offered, so the two always
    // agree for these columns.
    const auto goster = [this](const char16_t *alan, bool evet) {
        const int sutun = cxGrid1->columnOfField(alan);
        cxGrid1->setColumnShown(sutun, evet);
        cxGrid1->setColumnOffered(sutun, evet);
    };
    if (TemsilciMi(musteriTipi))
        goster(u"ELDEKI", true);
    // Type 3 loses the DURUM column; a type that TemsilciMi also accepts would get both changes,
    // each on its own column.
    if (musteriTipi == 3)
        goster(u"DURUM", false);
}

void Ttumsiparisler::Getir() {
    // The rows are fetched and formatted in a local table first, so a call that throws leaves the
    // grid and the table it shows as they were.
    DataTable yeni;
    AcikBaglantiylaCagir(*bagim, [&](TServerMethods1Client &vekil) {
        yeni = vekil.TumSiparislerVer(bilgi.CARINO, stokno);
    });
    SayiAlanlariBicimle(yeni);
    // The grid reads `bakiyesepet` through the address given in the constructor, so it is detached
    // while the move-assignment replaces the rows.
    cxGrid1->detach();
    bakiyesepet = std::move(yeni);
    cxGrid1->attach();
}

void Ttumsiparisler::Goster() {
    EkranaGoreBoyutla(*this, 50, 150);
    const QRect alan = EkranAlani(*this);
    // The top-left corner goes 50 pixels right of and below the screen area's top-left corner.
    move(alan.left() + 50, alan.top() + 50);
}

void Ttumsiparisler::Button1Click() {
    close();
}

void Ttumsiparisler::Button2Click() {
    // ExcelKaydet handles a cancelled dialog and a failed write itself, so nothing is checked
    // here.
    ExcelKaydet(*cxGrid1, this);
}
