/*
 * Runs the stock search page. The constructor builds the grid, its context menu and the limit
 * label, and hooks the main window's search box and buttons through an event filter. A search or
 * an equivalents request goes through Listele, which disables the box, detaches the grid and runs
 * StokListesiGetir in the background. AramaBitti then puts the table in place, enables the box
 * again and restores the layout. The disabled box is the shared flag: AramaSuruyor reads it, and
 * resizes, customer changes and most requests check it.
 */
#include "StokListesiSayfasi.h"

#include "AramaOnerileri.h"
#include "AramaTusu.h"
#include "StokSutunAyarla.h"
#include "StokSutunlari.h"

#include <ArkaPlan.h>
#include <DataGrid.h>
#include <MenuKur.h>
#include <MesajGoster.h>
#include <SayfaBaglami.h>
#include <SepetSayfasi.h>
#include <SunucuCagir.h>
#include <UiFonts.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QVBoxLayout>

namespace {

const QString baslik = QStringLiteral("Stok Listesi");

// Said in a calm bar under the grid, so that it is read but does not alarm.
const char *sinirGorunumu = R"(
#lblsonucsiniri { background: #fff8d6; border-top: 1px solid #e6d9a0; color: #434c58;
                  font-size: 13px; font-weight: bold; padding: 6px 10px; }
)";

bool EnterMi(const QKeyEvent *tus) {
    return tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter;
}

} // namespace

StokListesiSayfasi::StokListesiSayfasi(SayfaBaglami &baglam, QWidget *parent)
    : SekmeSayfasi(
        baglam, {QStringLiteral("sstoklistesi"), baslik, 0, QStringLiteral("gifstokara")}, parent) {
    cxGrid1 = new DataGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setFont(UiFonts::arial(13));
    cxGrid1->setColumns(StokSutunlari());
    cxGrid1->setHeaderHeight(40);
    cxGrid1->setDataRowHeight(40);
    cxGrid1->setIndicatorWidth(5);
    cxGrid1->setFooterVisible(true);
    cxGrid1->setGridStyle(GridStyleSlot::Content, GridStyle::cxStyle1());
    cxGrid1->setGridStyle(GridStyleSlot::Even, GridStyle::cxStyle1());
    cxGrid1->setGridStyle(GridStyleSlot::Odd, GridStyle::cxStyle2());
    cxGrid1->setGridStyle(GridStyleSlot::Header, GridStyle::cxStyle3());
    cxGrid1->setGridStyle(GridStyleSlot::Selection, GridStyle::cxStyle4());
    cxGrid1->setGridStyle(GridStyleSlot::Indicator, GridStyle::cxStyle5());
    // The grid shows `stok` itself, so changes to it are made between detach and attach.
    cxGrid1->setTable(&stok);
    // This filter is how the grid's resizes reach cxGrid1Resize.
    cxGrid1->installEventFilter(this);
    MenuKur();

    lblsonucsiniri = new QLabel(this);
    lblsonucsiniri->setObjectName(QStringLiteral("lblsonucsiniri"));
    lblsonucsiniri->hide();
    // The page's style sheet reaches the label through its object name.
    setStyleSheet(QString::fromUtf8(sinirGorunumu));

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(cxGrid1);
    duzen->addWidget(lblsonucsiniri);

    connect(cxGrid1, &DataGrid::rowDoubleClicked, this,
            &StokListesiSayfasi::cxGrid1DBTableView1DblClick);
    AramaCubugunaBaglan();
}

void StokListesiSayfasi::MenuKur() {
    popstok = ::MenuKur(this, QStringLiteral("popstok"),
                        {{"S2", "Sepete Ekle"},
                         {"N5"},
                         {"B1", "Sipariş Bakiyeleriniz"},
                         {"N9"},
                         {"S3", "Siparişleri Göster"},
                         {"N11"},
                         {"StokHareketleri1", "Stok Hareketleri"},
                         {"N13"},
                         {"Muadiller1", "Muadilleri Göster"}});
    // The actions are found by the names given to ::MenuKur just above.
    S2 = popstok->findChild<QAction *>(QStringLiteral("S2"));
    B1 = popstok->findChild<QAction *>(QStringLiteral("B1"));
    S3 = popstok->findChild<QAction *>(QStringLiteral("S3"));
    StokHareketleri1 = popstok->findChild<QAction *>(QStringLiteral("StokHareketleri1"));
    Muadiller1 = popstok->findChild<QAction *>(QStringLiteral("Muadiller1"));
    connect(Muadiller1, &QAction::triggered, this, &StokListesiSayfasi::MuadilleriGoster);
    // "Sepete Ekle" does the same as a double click on the row.
    connect(S2, &QAction::triggered, this, &StokListesiSayfasi::cxGrid1DBTableView1DblClick);
    cxGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &yer) { popstok->popup(cxGrid1->viewport()->mapToGlobal(yer)); });
}

void StokListesiSayfasi::AramaCubugunaBaglan() {
    // Without a search box, oneriler stays null, and the other methods test it before use.
    if (baglam.araedit) {
        baglam.araedit->installEventFilter(this);
        oneriler = new AramaOnerileri(baglam, *baglam.araedit);
        connect(oneriler, &AramaOnerileri::urunSecildi, this, &StokListesiSayfasi::OneriAc);
    }
    if (baglam.SpeedButton2)
        connect(baglam.SpeedButton2, &QAbstractButton::clicked, this,
                &StokListesiSayfasi::SpeedButton2Click);
    if (baglam.SpeedButton1)
        connect(baglam.SpeedButton1, &QAbstractButton::clicked, this,
                &StokListesiSayfasi::SpeedButton1Click);
}

bool StokListesiSayfasi::eventFilter(QObject *watched, QEvent *event) {
    // Returning the handler's result consumes the key, so the box never sees a key that
    // araeditKeyPress took.
    if (watched == baglam.araedit && event->type() == QEvent::KeyPress)
        return araeditKeyPress(static_cast<QKeyEvent *>(event));
    if (watched == cxGrid1 && event->type() == QEvent::Resize)
        cxGrid1Resize();
    return SekmeSayfasi::eventFilter(watched, event);
}

bool StokListesiSayfasi::araeditKeyPress(QKeyEvent *tus) {
    // Keys the suggestions take, such as Enter on a chosen suggestion, go no further.
    if (oneriler && oneriler->TusBasildi(tus))
        return true;
    if (EnterMi(tus)) {
        AramaBaslat();
        return true;
    }
    // Keys with no text or with several characters, such as arrows, pass to the box unchanged.
    if (tus->text().size() != 1)
        return false;
    const QChar cevrilen = AramaTusuCevir(tus->text().front());
    // A character that AramaTusuCevir leaves as it is goes through; only a changed one is
    // replaced.
    if (cevrilen == tus->text().front())
        return false;
    // The box receives the plain letter instead, as if it had been typed.
    QKeyEvent yerine(QEvent::KeyPress, tus->key(), tus->modifiers(), QString(cevrilen),
                     tus->isAutoRepeat(), ushort(tus->count()));
    QCoreApplication::sendEvent(baglam.araedit, &yerine);
    return true;
}

bool StokListesiSayfasi::AramaSuruyor() const {
    return baglam.araedit && !baglam.araedit->isEnabled();
}

bool StokListesiSayfasi::Yukleniyor() const {
    return SekmeSayfasi::Yukleniyor() || AramaSuruyor() || (oneriler && oneriler->Soruyor());
}

void StokListesiSayfasi::AramaBaslat() {
    QLineEdit *araedit = baglam.araedit;
    if (!araedit)
        return;
    if (oneriler)
        oneriler->Kapat();
    AktifYap();
    // Fewer than 3 non-blank characters, such as " ab ", stop here with a warning. The trim is
    // used only for this count.
    if (araedit->text().trimmed().size() < 3) {
        MesajGoster(QString::fromUtf8("Lütfen en az 3 harf giriniz !"), MsgDlgType::Warning,
                    {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
        return;
    }
    const QString kod = araedit->text(); // sent as typed, blanks and all
    Listele([kod](TServerMethods1Client &vekil, const TSonucBilgisi &bilgi) {
        return vekil.StokAraGetir(kod, bilgi);
    });
}

// The search box stays disabled meanwhile, so that no second list is asked for.
void StokListesiSayfasi::Listele(ListeCagrisi cagri) {
    // Listele expects a search box: AramaBaslat checks for it before calling, and so does
    // MuadilleriGoster.
    baglam.araedit->setEnabled(false);
    MesgulGoster(true);
    // While detached, the grid stops reading `stok`. The filters are cleared so that the old
    // filters do not hide the new rows.
    cxGrid1->detach();
    cxGrid1->clearFilters();

    struct Yuk {
        std::optional<DataTable> sonuc;
    };
    // The result travels through a shared holder, because both the background task and the
    // completion keep the pointer.
    auto yuk = std::make_shared<Yuk>();
    // The session's info is copied for the task, so a later change to baglam.sbilgi does not reach
    // a running search. The connection is taken by reference.
    const TSonucBilgisi bilgi = baglam.sbilgi;
    const Connection &bagc = baglam.bagc;
    ArkaPlan([yuk, &bagc, bilgi, cagri = std::move(cagri)] {
        yuk->sonuc = StokListesiGetir(bagc, bilgi, cagri);
    })->Await([this, yuk] { AramaBitti(std::move(yuk->sonuc)); });
}

std::optional<DataTable> StokListesiSayfasi::StokListesiGetir(const Connection &bagc,
                                                              const TSonucBilgisi &bilgi,
                                                              const ListeCagrisi &cagri) {
    std::optional<DataTable> sonuc;
    try {
        // An exception from the call or the connection leaves sonuc empty, which AramaBitti
        // reports as a failed connection.
        KopyaIleCagir(bagc, 0, [&](TServerMethods1Client &vekil) {
            DataTable tablo = cagri(vekil, bilgi);
            // Every answer of the search carries the rates; one without them is not one.
            if (tablo.columnIndex(u"IND1") < 0)
                return;
            SayiAlanlariBicimle(tablo);
            sonuc = std::move(tablo);
        });
    } catch (const std::exception &) {
        sonuc.reset();
    }
    return sonuc;
}

void StokListesiSayfasi::AramaBitti(std::optional<DataTable> sonuc) {
    baglam.araedit->setEnabled(true);
    if (sonuc) {
        stok = std::move(*sonuc);
        // The caption reads count, '=' and title; for example, 25 rows give "25=Stok Listesi".
        BaslikYaz(QString::number(stok.rowCount()) + u'=' + baslik);
    } else {
        // A failure empties the grid instead of keeping the old list.
        stok.clear();
    }
    SinirYaz();
    cxGrid1->attach();
    cxGrid1Resize(); // a resize while the search ran was held back
    AramayaDon();
    MesgulGoster(false);
    // The error box comes after the grid, focus and busy state are restored, so the page is usable
    // behind it. The caption falls back to the plain title.
    if (!sonuc) {
        MesajGoster(QString::fromUtf8("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"),
                    MsgDlgType::Error, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
        BaslikYaz(baslik);
    }
}

void StokListesiSayfasi::AramayaDon() {
    baglam.araedit->selectAll();
    baglam.araedit->setFocus();
}

void StokListesiSayfasi::SpeedButton2Click() {
    if (baglam.araedit && baglam.araedit->isEnabled())
        AramaBaslat();
}

void StokListesiSayfasi::SpeedButton1Click() {
    // "Temizle" does nothing while a search runs.
    if (!baglam.araedit || !baglam.araedit->isEnabled())
        return;
    ListeyiBosalt();
    AktifYap();
    cxGrid1->clearFilters();
    baglam.araedit->clear();
    AramayaDon();
}

void StokListesiSayfasi::ListeyiBosalt() {
    // A table with no columns is already empty, so nothing is redrawn and the caption stays.
    if (stok.columnCount() == 0)
        return;
    cxGrid1->detach();
    stok.clear();
    cxGrid1->attach();
    SinirYaz();
    BaslikYaz(baslik);
}

// Every row of a cut answer says so (KESIK); its rows are then as many as the limit.
void StokListesiSayfasi::SinirYaz() {
    const int kesik = stok.columnIndex(u"KESIK");
    // Only the first row's KESIK is read. An absent column or an empty table hides the bar.
    const bool goster = kesik >= 0 && stok.rowCount() > 0 && stok.integer(0, kesik) != 0;
    if (goster)
        lblsonucsiniri->setText(
            QString::fromUtf8("İlk %1 sonuç gösteriliyor; aramanızı daraltın.")
                .arg(QLocale(QLocale::Turkish, QLocale::Turkey).toString(stok.rowCount())));
    lblsonucsiniri->setVisible(goster);
}

void StokListesiSayfasi::CariDegisti() {
    // The prices shown were the previous customer's.
    if (!AramaSuruyor())
        ListeyiBosalt();
}

void StokListesiSayfasi::cxGrid1Resize() {
    // During a search the layout waits, and AramaBitti calls this once the grid is attached again.
    // The width passed is the window's, not the grid's.
    if (!AramaSuruyor())
        StokSutunAyarla(*cxGrid1, window()->width());
}

void StokListesiSayfasi::OneriAc(int stokno) {
    if (SepetSayfasi *sepet = baglam.sayfa<SepetSayfasi>())
        sepet->UrunAc(EklemeYolu::Stok, oneriTablosu = oneriler->Oneriler(), stokno);
}

void StokListesiSayfasi::MuadilleriGoster() {
    // With no focused row, no search box or a search running, the list stays as it is.
    if (cxGrid1->focusedRow() < 0 || !baglam.araedit || AramaSuruyor())
        return;
    if (oneriler)
        oneriler->Kapat();
    // The focused row's STOK_STOKNO picks the item; a value that is not a number gives 0.
    const int stokno = cxGrid1->focusedValue(u"STOK_STOKNO").toInt();
    Listele([stokno](TServerMethods1Client &vekil, const TSonucBilgisi &bilgi) {
        return vekil.MuadilVer(stokno, bilgi);
    });
}

void StokListesiSayfasi::cxGrid1DBTableView1DblClick() {
    if (cxGrid1->focusedRow() < 0)
        return;
    const int stokno = cxGrid1->focusedValue(u"STOK_STOKNO").toInt();
    // The item opens from the stock list itself, with the focused row's number.
    if (SepetSayfasi *sepet = baglam.sayfa<SepetSayfasi>())
        sepet->UrunAc(EklemeYolu::Stok, stok, stokno);
}
