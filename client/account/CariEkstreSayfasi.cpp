/*
 * Shows a customer's statement in a grid, with a due-date strip above it whose slices filter the
 * grid by VADEDILIMI through DilimSuz. On show, one server load fetches the statement and the
 * credit risk. The running balance and its B/A mark are then worked out on the client, row by row
 * in the server's order, and the strip is filled and its slice 0 chosen. Choosing a row, by double
 * click or through the menu, opens the invoice or the payment its TURADI names, in a modal window
 * loaded by its own server calls.
 */
#include "CariEkstreSayfasi.h"

#include "EvrakSutunlari.h"
#include "Tayrinti_fatura.h"
#include "Tayrinti_tahsilat.h"
#include "VadeSeridi.h"

#include <DataGrid.h>
#include <KrediRiski.h>
#include <MenuKur.h>
#include <SayfaBaglami.h>
#include <SunucuCagir.h>
#include <UiFonts.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The statement as the client writes it: BAKIYE a floating-point amount, D a text, whatever
// the server sent in their place.
void BakiyeSutunlari(DataTable &ekstre) {
    // The table is left untouched only when both columns exist, with BAKIYE as Double and D as
    // text.
    const int bakiye = ekstre.columnIndex(u"BAKIYE");
    const int d = ekstre.columnIndex(u"D");
    if (bakiye >= 0 && d >= 0 && ekstre.column(bakiye).type == DbxType::Double
        && storageKindOf(ekstre.column(d).type) == StorageKind::Text)
        return;
    // Otherwise the table is rebuilt without any BAKIYE or D column (compared case-insensitively),
    // and the two are added empty at the end for EkstreBakiyeHesapla to fill.
    QList<DataColumn> sutunlar;
    for (const DataColumn &c : ekstre.columns()) {
        if (c.name.compare(u"BAKIYE", Qt::CaseInsensitive) != 0
            && c.name.compare(u"D", Qt::CaseInsensitive) != 0)
            sutunlar.append(c);
    }
    const int eskiSayi = int(sutunlar.size());
    sutunlar.append({QStringLiteral("BAKIYE"), DbxType::Double});
    sutunlar.append({QStringLiteral("D"), DbxType::WideString, 1});
    DataTable yeni(sutunlar);
    yeni.reserve(ekstre.rowCount());
    for (int r = 0; r < ekstre.rowCount(); ++r) {
        yeni.appendRow();
        for (int c = 0; c < eskiSayi; ++c)
            yeni.setValue(r, c, ekstre.value(r, ekstre.columnIndex(sutunlar.at(c).name)));
    }
    ekstre = std::move(yeni);
}

} // namespace

CariEkstreSayfasi::CariEkstreSayfasi(SayfaBaglami &baglam, QWidget *parent)
    : SekmeSayfasi(baglam,
                   {QStringLiteral("sccariekstre"), QStringLiteral("Cari Ekstre"), 1,
                    QStringLiteral("gifekstre")},
                   parent) {
    cxGrid5 = new DataGrid(this);
    cxGrid5->setObjectName(QStringLiteral("cxGrid5"));
    cxGrid5->setFont(UiFonts::tahoma(15));
    // Larger than the application's face, which the style sheet gives every widget.
    setStyleSheet(QStringLiteral("#cxGrid5 { font-size: 15px; }"));
    cxGrid5->setColumns(EkstreSutunlari());
    cxGrid5->setFooterVisible(true);
    // The running balance reads top to bottom only in the server's order.
    cxGrid5->setSortingEnabled(false);
    cxGrid5->setTable(&EKSTRE);
    // Builds the context menu with one action, H1, which is then found by its object name.
    popekstre = ::MenuKur(this, QStringLiteral("popekstre"), {{"H1", "Hareket İncele"}});
    H1 = popekstre->findChild<QAction *>(QStringLiteral("H1"));
    connect(H1, &QAction::triggered, this, &CariEkstreSayfasi::H1Click);
    cxGrid5->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGrid5, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &yer) { popekstre->popup(cxGrid5->viewport()->mapToGlobal(yer)); });
    connect(cxGrid5, &DataGrid::rowDoubleClicked, this,
            &CariEkstreSayfasi::cxGridDBTableView4DblClick);

    vadeseridi = new VadeSeridi(this);
    connect(vadeseridi, &VadeSeridi::dilimSecildi, this, &CariEkstreSayfasi::DilimSuz);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(vadeseridi);
    duzen->addWidget(cxGrid5);
}

void CariEkstreSayfasi::Goster() {
    sccariekstreShow();
}

void CariEkstreSayfasi::sccariekstreShow() {
    // Shared, so that the loading step writes the risk and the finishing step reads that same
    // object.
    auto risk = std::make_shared<KrediRiski>();
    // Whatever stops the statement loading, the user reads that the connection failed.
    TabloYukle(
        *cxGrid5, EKSTRE,
        [risk](TServerMethods1Client &vekil, const TSonucBilgisi &bilgi) {
            DataTable ekstre = EkstreGetir(vekil, bilgi);
            *risk = KrediRiski::Getir(vekil, bilgi.CARINO);
            return ekstre;
        },
        CagriHatasi::BaglantiMesaji,
        [this, risk] {
            // Runs after the load: writes the risk into the strip and selects slice 0.
            vadeseridi->Yaz(*risk);
            vadeseridi->Sec(0);
        });
}

void CariEkstreSayfasi::DilimSuz(int dilim) {
    const int sutun = cxGrid5->columnOfField(QStringLiteral("VADEDILIMI"));
    // Without a VADEDILIMI column in the grid there is nothing to filter.
    if (sutun < 0)
        return;
    // Slice 0 clears the filter and shows every row. Slice n keeps the rows whose VADEDILIMI reads
    // n as text; for example, 2 keeps the rows with "2".
    if (dilim == 0)
        cxGrid5->clearColumnFilter(sutun);
    else
        cxGrid5->setColumnFilter(sutun, {QString::number(dilim)});
}

DataTable CariEkstreSayfasi::EkstreGetir(TServerMethods1Client &vekil, const TSonucBilgisi &bilgi) {
    DataTable ekstre = vekil.CariEkstreVer(bilgi.CARINO);
    EkstreBakiyeHesapla(ekstre);
    return ekstre;
}

void CariEkstreSayfasi::EkstreBakiyeHesapla(DataTable &ekstre) {
    BakiyeSutunlari(ekstre);
    const int borc = ekstre.columnIndex(u"BORC");
    const int alacak = ekstre.columnIndex(u"ALACAK");
    const int bakiye = ekstre.columnIndex(u"BAKIYE");
    const int d = ekstre.columnIndex(u"D");
    // A missing BORC or ALACAK column counts as zero.
    const auto tutar = [&ekstre](int r, int c) { return c < 0 ? 0.0 : ekstre.real(r, c); };
    double toplam = 0;
    for (int r = 0; r < ekstre.rowCount(); ++r) {
        // For example, a row with a debit of 100 gives 100 and "B", and a following credit of 150
        // gives -50 and "A"; a balance of exactly zero gets a blank.
        toplam += tutar(r, borc) - tutar(r, alacak);
        ekstre.setReal(r, bakiye, toplam);
        ekstre.setText(r, d,
                       toplam > 0   ? QStringLiteral("B")
                       : toplam < 0 ? QStringLiteral("A")
                                    : QStringLiteral(" "));
    }
    // The first row becomes current, or -1 when the statement is empty.
    ekstre.setCurrentRow(ekstre.rowCount() > 0 ? 0 : -1);
}

CariEkstreSayfasi::EvrakCinsi CariEkstreSayfasi::EvrakTuru(const QString &turadi) {
    // Payments are matched by their exact names, invoices by any name that contains "Fatura", and
    // anything else opens nothing.
    if (turadi == u"Tediye" || turadi == u"Tahsilat")
        return Tahsilat;
    if (turadi.contains(u"Fatura"))
        return Fatura;
    return Hicbiri;
}

void CariEkstreSayfasi::cxGridDBTableView4DblClick() {
    H1Click();
}

void CariEkstreSayfasi::H1Click() {
    // Without a focused row there is nothing to open.
    if (cxGrid5->focusedRow() < 0)
        return;
    const QString turadi = cxGrid5->focusedValue(u"TURADI").toString();
    const int idno = cxGrid5->focusedValue(u"IDNO").toInt();
    switch (EvrakTuru(turadi)) {
    case Fatura:
        FaturaGoster(idno);
        break;
    case Tahsilat:
        TahsilatGoster(idno);
        break;
    case Hicbiri:
        break;
    }
}

void CariEkstreSayfasi::FaturaGoster(int idno) {
    const auto pencere = Tayrinti_fatura::Ac(window());
    // The invoice window is shown only when both the header and the lines load; if the header
    // fails, the lines are not asked for.
    if (!FaturaYukle(pencere->fatura, idno) || !FaturaAltYukle(pencere->alt, idno))
        return;
    pencere->EnIyile();
    pencere->exec();
}

bool CariEkstreSayfasi::FaturaYukle(DataTable &hedef, int idno) {
    const int carino = baglam.sbilgi.CARINO;
    // The session customer's number is sent with the invoice id, and the result is whether the
    // call succeeded.
    return SunucuCagir(baglam.bagc, 1, [&](TServerMethods1Client &vekil) {
        hedef = vekil.FaturaGetir(carino, idno);
    });
}

bool CariEkstreSayfasi::FaturaAltYukle(DataTable &hedef, int idno) {
    return SunucuCagir(baglam.bagc, 1,
                       [&](TServerMethods1Client &vekil) { hedef = vekil.FaturaAltGetir(idno); });
}

void CariEkstreSayfasi::TahsilatGoster(int idno) {
    const auto pencere = Tayrinti_tahsilat::Ac(window(), baglam.bagc);
    int sirano = 0;
    // The payment window opens even when loading fails. sirano then stays 0, which hides belgeyaz.
    TahsilatYukle(pencere->TAH, idno, sirano);
    pencere->EnIyile();
    pencere->sirano = sirano;
    pencere->belgeyaz->setVisible(sirano > 0);
    pencere->exec();
}

bool CariEkstreSayfasi::TahsilatYukle(DataTable &hedef, int idno, int &sirano) {
    return SunucuCagir(baglam.bagc, 1, [&](TServerMethods1Client &vekil) {
        // The rows are held locally and moved into hedef only after both calls return, so a
        // failure in the second call leaves hedef as it was.
        DataTable satirlar = vekil.Tahsilat(idno);
        sirano = vekil.SanalposSiranoVer(idno);
        hedef = std::move(satirlar);
    });
}
