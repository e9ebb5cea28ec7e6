/*
 * Shows the server's suggestions for the search box's text in a grid laid over the window. Each
 * user edit bumps the generation counter `nesil` and restarts a single-shot timer (or closes the
 * list under three characters); when the timer fires, Iste records the current generation and asks
 * the server on a background thread, and the answer reaches Geldi only if no keystroke or Kapat
 * came in between. Geldi swaps the answer into the grid, places the list under the box and shows
 * it. The box keeps the focus: its owner passes keys to TusBasildi, and the event filter closes
 * the list when the box loses focus or is disabled.
 */
#include "AramaOnerileri.h"

#include "DurumResimleri.h"
#include "UrunSutunu.h"

#include <ArkaPlan.h>
#include <DataGrid.h>
#include <SayfaBaglami.h>
#include <SunucuCagir.h>
#include <TSonucBilgisi.h>
#include <UiFonts.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Used for the header, for every data row and for working out the list's height in Yerlestir.
constexpr int SatirBoyu = 28;
// The widest the list grows, however much room the window has beside the box.
constexpr int EnGenis = 820;

const char *gorunum = R"(
AramaOnerileri { background: #ffffff; border: 1px solid #8d99ad; }
)";

QList<GridColumn> Sutunlar() {
    using namespace UrunSutunu;
    const auto ad = [](const char *alan) -> QString {
        // Grid column names get the prefix "oneri", so the barcode column is named "oneriBARKOD".
        return QStringLiteral("oneri") + QLatin1String(alan);
    };
    GridColumn durum = Resimli(ad("DURUM"), "DURUM", "Durum", DurumResimleri::Liste(),
                               DurumResimleri::StokDegerleri());
    return {Yazi(ad("BARKOD"), "BARKOD", "Barkod", 3),
            Yazi(ad("ADI"), "ADI", "Açıklama", 6),
            Yazi(ad("MARKA"), "MARKA", "Marka", 2),
            Yazi(ad("NETFIYAT"), "NETFIYAT", "Net Fiyatı", 2),
            durum,
            Sunulmayan(ad("STOK_STOKNO"), "STOK_STOKNO", 1)};
}

// The suggestions of `metin`, formatted; none when the server could not be reached or
// refused, which the search box does not report: the search itself will.
std::optional<DataTable> OneriGetir(const Connection &bagc, const TSonucBilgisi &bilgi,
                                    const QString &metin) {
    try {
        // The call runs on a copy of the connection, not on `bagc` itself.
        const std::unique_ptr<Connection> kopya = bagc.CloneConnection();
        std::optional<DataTable> sonuc;
        AcikBaglantiylaCagir(*kopya, [&](TServerMethods1Client &vekil) {
            sonuc = vekil.StokOneriGetir(metin, bilgi);
        });
        SayiAlanlariBicimle(*sonuc);
        return sonuc;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

bool EnterMi(const QKeyEvent *tus) {
    return tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter;
}

} // namespace

AramaOnerileri::AramaOnerileri(SayfaBaglami &baglam, QLineEdit &araedit)
    : QFrame(araedit.window())
    , baglam(baglam)
    , araedit(araedit) {
    setObjectName(QStringLiteral("aramaonerileri"));
    setStyleSheet(QString::fromUtf8(gorunum));
    liste = new DataGrid(this);
    liste->setObjectName(QStringLiteral("onerilistesi"));
    liste->setFont(UiFonts::tahoma(13));
    // The grid never takes the focus, so typing keeps going to the search box.
    liste->setFocusPolicy(Qt::NoFocus);
    liste->setSortingEnabled(false); // Up and Down walk the rows as the server ranked them
    liste->setColumns(Sutunlar());
    liste->setHeaderHeight(SatirBoyu);
    liste->setDataRowHeight(SatirBoyu);
    liste->setIndicatorWidth(0);
    liste->setFooterVisible(false);
    liste->setGridStyle(GridStyleSlot::Header, GridStyle::cxStyle3());
    liste->setGridStyle(GridStyleSlot::Odd, GridStyle::cxStyle2());
    liste->setGridStyle(GridStyleSlot::Even, GridStyle::cxStyle1());
    liste->setGridStyle(GridStyleSlot::Selection, GridStyle::cxStyle4());
    liste->setColumnAutoWidth(true);
    liste->setTable(&oneriler);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(1, 1, 1, 1);
    duzen->addWidget(liste);
    // Starts hidden; only Geldi shows it.
    hide();

    // Restarted on every edit, so only a pause of Bekleme fires Iste: typing four letters quickly
    // sends one request, after the last.
    zamanlayici.setSingleShot(true);
    zamanlayici.setInterval(Bekleme);
    connect(&zamanlayici, &QTimer::timeout, this, &AramaOnerileri::Iste);
    connect(&araedit, &QLineEdit::textEdited, this, &AramaOnerileri::MetinDegisti);
    connect(liste, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &yer) { SatirAc(liste->sourceRow(yer.row())); });
    araedit.installEventFilter(this);
}

bool AramaOnerileri::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &araedit
        && (event->type() == QEvent::FocusOut || event->type() == QEvent::EnabledChange))
        Kapat();
    return QFrame::eventFilter(watched, event);
}

void AramaOnerileri::MetinDegisti(const QString &metin) {
    // Bumped even when the timer is restarted, so an answer already on its way for the older text
    // is dropped.
    ++nesil;
    // Spaces do not count: " ab " is two characters and closes the list.
    if (metin.trimmed().size() < EnAzHarf) {
        Kapat();
        return;
    }
    zamanlayici.start();
}

void AramaOnerileri::Kapat() {
    ++nesil;
    zamanlayici.stop();
    hide();
}

void AramaOnerileri::Iste() {
    const QString metin = araedit.text();
    // Checked again when the timer fires, since the box may have been disabled or its text set by
    // code, which sends no textEdited, in the meantime.
    if (!araedit.isEnabled() || metin.trimmed().size() < EnAzHarf)
        return;
    auto cevap = std::make_shared<std::optional<DataTable>>();
    // Taken by reference into the background call, so `baglam` must outlive every request.
    const Connection &bagc = baglam.bagc;
    const TSonucBilgisi bilgi = baglam.sbilgi;
    const quint64 istek = nesil;
    // The callback runs only while this list still exists.
    const QPointer<AramaOnerileri> ben(this);
    // Counts every request, dropped or not, so Soruyor stays true until all have returned.
    ++suren;
    ArkaPlan([cevap, &bagc, bilgi, metin] {
        *cevap = OneriGetir(bagc, bilgi, metin);
    })->Await([ben, istek, cevap] {
        if (!ben)
            return;
        --ben->suren;
        // Example: a request sent at generation 5 whose answer comes after another keystroke made
        // it 6 is discarded.
        if (ben->nesil == istek)
            ben->Geldi(std::move(*cevap));
    });
}

void AramaOnerileri::Geldi(std::optional<DataTable> cevap) {
    // An answer without the STOK_STOKNO column is hidden too, since SatirAc reads the stock number
    // from it.
    if (!cevap || cevap->rowCount() == 0 || cevap->columnIndex(u"STOK_STOKNO") < 0) {
        hide();
        return;
    }
    // The grid is detached while its table is replaced and attached again afterwards.
    liste->detach();
    oneriler = std::move(*cevap);
    liste->attach();
    // No row is chosen, so Enter before Down goes on to the box.
    Sec(-1);
    Yerlestir();
    show();
    raise();
    Q_EMIT gosterildi();
}

// Under the box, as wide as the list's columns need within the window, as tall as its rows
// within the window.
void AramaOnerileri::Yerlestir() {
    QWidget *pencere = araedit.window();
    if (parentWidget() != pencere)
        setParent(pencere);
    const QPoint yer = araedit.mapTo(pencere, QPoint(0, araedit.height() + 2));
    // Room to the window's right edge less 8, at least the box's width, at most EnGenis: a
    // 1000-wide window with the box at x 100 gives 892, clamped to 820.
    const int genislik = std::clamp(pencere->width() - yer.x() - 8, araedit.width(), EnGenis);
    // One row per suggestion plus the header, plus 4 for the frame, capped by the room below: 5
    // suggestions give 28 × 6 + 4 = 172.
    const int yukseklik =
        std::min(SatirBoyu * (oneriler.rowCount() + 1) + 4, pencere->height() - yer.y() - 8);
    setGeometry(QRect(yer, QSize(genislik, yukseklik)));
}

int AramaOnerileri::Secili() const {
    return liste->currentIndex().isValid() ? liste->focusedRow() : -1;
}

void AramaOnerileri::Sec(int satir) {
    if (satir < 0) {
        liste->setCurrentIndex(QModelIndex());
        liste->clearSelection();
        return;
    }
    liste->setFocusedRow(satir);
    liste->selectRow(liste->currentIndex().row());
}

void AramaOnerileri::SatirAc(int satir) {
    if (satir < 0 || satir >= oneriler.rowCount())
        return;
    const int stokno = int(oneriler.integer(satir, oneriler.columnIndex(u"STOK_STOKNO")));
    // Closed before the signal, so the list is hidden whatever the receiver does.
    Kapat();
    Q_EMIT urunSecildi(stokno);
}

bool AramaOnerileri::TusBasildi(QKeyEvent *tus) {
    if (!Acik())
        return false;
    const int secili = Secili();
    switch (tus->key()) {
    case Qt::Key_Down:
        // Down from no choice picks the first row and stops at the last: with 3 rows, row 2 stays
        // 2.
        Sec(secili < 0 ? 0 : std::min(secili + 1, oneriler.rowCount() - 1));
        return true;
    case Qt::Key_Up:
        // Up from the first row gives -1, which clears the choice.
        Sec(secili - 1);
        return true;
    case Qt::Key_Escape:
        Kapat();
        // Escape closes the list but is not taken, so the box still handles it.
        return false;
    default:
        if (!EnterMi(tus))
            return false;
        if (secili >= 0) {
            SatirAc(secili);
            return true;
        }
        // Enter without a choice closes the list and goes on to the box, which then searches as
        // usual.
        Kapat();
        return false;
    }
}
