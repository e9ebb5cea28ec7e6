/*
 * Runs a modal quick-order dialog. The user types or pastes lines of code and quantity, or opens a
 * file; the entries go to the preview object, whose codes are matched against stock in one server
 * call. The preview grid shows a copy of the preview's table. When the focused row's code matched
 * more than one product, a second grid lists the candidates, and a double click records the
 * choice. "Sepete Ekle" sends the preview's lines in one call for the current customer, reloads
 * the basket page and closes the dialog. The preview object holds the state; tablo and secenekler
 * are display copies that are rebuilt while their grids are detached.
 */
#include "THizliSiparis.h"

#include "KucukIzgara.h"
#include "SepetSayfasi.h"

#include <DataGrid.h>
#include <ExcelKaydet.h>
#include <FileDialog.h>
#include <HizliSiparisSinirlari.h>
#include <MesajGoster.h>
#include <MessageBoxes.h>
#include <OkunanTablo.h>
#include <SayfaBaglami.h>
#include <SunucuCagir.h>
#include <WeightedColumn.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

using KucukIzgara::DurumSutunu;

// Rules are keyed by the object names that Dugme and the Kur methods set.
const char *gorunum = R"(
#hizlimetin { font-family: "DejaVu Sans Mono", monospace; font-size: 13px; }
#ozet { font-size: 14px; font-weight: bold; color: #162c56; }
#eslesenlerbaslik { font-weight: bold; color: #b35900; }
#sepeteekle, #excelkaydet, #kapat { font-size: 14px; font-weight: bold; min-height: 40px; }
#sepeteekle { background: #162c56; border: 1px solid #162c56; color: #ffffff; }
#sepeteekle:hover { background: #1f3d75; }
)";

// Names are prefixed with "hizli" so they stay distinct from the candidate grid's "secenek" names.
// STOK_STOKNO is hidden and kept out of the column chooser.
QList<GridColumn> OnizlemeSutunlari() {
    const auto ad = [](const char *alan) -> QString {
        return QStringLiteral("hizli") + QLatin1String(alan);
    };
    GridColumn satir = weightedColumn(ad("SATIR"), "SATIR", "Satır", 1);
    satir.footerSummary = GridSummary::Count;
    GridColumn stokno = weightedColumn(ad("STOK_STOKNO"), "STOK_STOKNO", "", 1);
    stokno.visible = false;
    stokno.offered = false;
    return {satir,
            weightedColumn(ad("KOD"), "KOD", "Girilen Kod", 3),
            weightedColumn(ad("MIKTAR"), "MIKTAR", "Miktar", 1),
            weightedColumn(ad("BARKOD"), "BARKOD", "Barkod", 3),
            weightedColumn(ad("ADI"), "ADI", "Açıklama", 6),
            weightedColumn(ad("MARKA"), "MARKA", "Marka", 2),
            weightedColumn(ad("NETFIYAT"), "NETFIYAT", "Net Fiyatı", 2),
            DurumSutunu(ad("DURUM")),
            weightedColumn(ad("SONUC"), "SONUC", "Sonuç", 3),
            stokno};
}

// These fields must exist among the server reply's columns, because secenekler copies the reply's
// columns.
QList<GridColumn> SecenekSutunlari() {
    const auto ad = [](const char *alan) -> QString {
        return QStringLiteral("secenek") + QLatin1String(alan);
    };
    return {weightedColumn(ad("BARKOD"), "BARKOD", "Barkod", 3),
            weightedColumn(ad("ADI"), "ADI", "Açıklama", 6),
            weightedColumn(ad("MARKA"), "MARKA", "Marka", 2),
            weightedColumn(ad("NETFIYAT"), "NETFIYAT", "Net Fiyatı", 2), DurumSutunu(ad("DURUM"))};
}

void Uyar(const QString &mesaj) {
    MesajGoster(mesaj, MsgDlgType::Warning, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
}

// The object name lets the style sheet address the button.
QPushButton *Dugme(const QString &ad, const char *yazi, QWidget *sahip) {
    auto *dugme = new QPushButton(QString::fromUtf8(yazi), sahip);
    dugme->setObjectName(ad);
    dugme->setMinimumWidth(140);
    dugme->setCursor(Qt::PointingHandCursor);
    return dugme;
}

} // namespace

// The Kur methods must run before the connects, since they create the widgets being connected.
// GridYenile comes last so that an empty preview starts with its buttons disabled and the
// candidate panel hidden.
THizliSiparis::THizliSiparis(SepetSayfasi &sayfa, SayfaBaglami &baglam, QWidget *owner)
    : QDialog(owner)
    , sayfa(sayfa)
    , baglam(baglam) {
    setObjectName(QStringLiteral("THizliSiparis"));
    setWindowTitle(QString::fromUtf8("Hızlı Sipariş"));
    setStyleSheet(QString::fromUtf8(gorunum));
    resize(1100, 720);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(GirisKur());
    hizligrid = KucukIzgara::Kur(QStringLiteral("hizligrid"), OnizlemeSutunlari(), this);
    hizligrid->setFooterVisible(true);
    // The grid keeps the address of the member tablo, which GridYenile later replaces between
    // detach and attach.
    hizligrid->setTable(&tablo);
    duzen->addWidget(hizligrid, 1);
    duzen->addWidget(SecimKur());
    duzen->addWidget(AltKur());

    connect(kontrolet, &QPushButton::clicked, this, &THizliSiparis::KontrolEt);
    connect(dosyaac, &QPushButton::clicked, this, &THizliSiparis::DosyaAc);
    connect(sepeteekle, &QPushButton::clicked, this, &THizliSiparis::SepeteEkle);
    connect(excelkaydet, &QPushButton::clicked, this, &THizliSiparis::ExcelKaydet);
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    // Moving the focus in the preview grid refreshes the candidate list for the newly focused row.
    connect(hizligrid, &DataGrid::focusedRowChanged, this, &THizliSiparis::SecenekleriGoster);
    connect(eslesenler, &DataGrid::rowDoubleClicked, this, &THizliSiparis::Secildi);
    GridYenile();
}

QWidget *THizliSiparis::GirisKur() {
    auto *panel = new QWidget(this);
    auto *duzen = new QHBoxLayout(panel);
    duzen->setContentsMargins(0, 0, 0, 0);
    hizlimetin = new QPlainTextEdit(panel);
    hizlimetin->setObjectName(QStringLiteral("hizlimetin"));
    hizlimetin->setPlaceholderText(QString::fromUtf8(
        "Her satıra bir parça kodu ya da OEM numarası ve miktarı yazın ya da yapıştırın; "
        "aralarına sekme, noktalı virgül, virgül ya da boşluk koyun. Miktar yazılmazsa 1 "
        "adet alınır.\nÖrnek:\n0 986 494 123\t4\nBK-2210;2"));
    hizlimetin->setFixedHeight(130);
    auto *dugmeler = new QVBoxLayout;
    kontrolet = Dugme(QStringLiteral("kontrolet"), "Kontrol Et", panel);
    dosyaac = Dugme(QStringLiteral("dosyaac"), "Dosya Aç...", panel);
    dosyaac->setToolTip(QString::fromUtf8(
        "Excel (.xlsx) ya da CSV dosyası: ilk sütunda kod, ikinci sütunda miktar"));
    dugmeler->addWidget(kontrolet);
    dugmeler->addWidget(dosyaac);
    dugmeler->addStretch(1);
    duzen->addWidget(hizlimetin, 1);
    duzen->addLayout(dugmeler);
    return panel;
}

QWidget *THizliSiparis::SecimKur() {
    auto *panel = new QWidget(this);
    auto *duzen = new QVBoxLayout(panel);
    duzen->setContentsMargins(0, 0, 0, 0);
    eslesenlerbaslik = new QLabel(panel);
    eslesenlerbaslik->setObjectName(QStringLiteral("eslesenlerbaslik"));
    eslesenler = KucukIzgara::Kur(QStringLiteral("eslesenler"), SecenekSutunlari(), panel);
    eslesenler->setFixedHeight(150);
    eslesenler->setFooterVisible(false);
    eslesenler->setTable(&secenekler);
    duzen->addWidget(eslesenlerbaslik);
    duzen->addWidget(eslesenler);
    // This panel stays hidden until SecenekleriGoster finds a row to choose for; it toggles the
    // panel through eslesenler->parentWidget().
    panel->setVisible(false);
    return panel;
}

QWidget *THizliSiparis::AltKur() {
    auto *panel = new QWidget(this);
    auto *duzen = new QHBoxLayout(panel);
    duzen->setContentsMargins(0, 0, 0, 0);
    ozet = new QLabel(panel);
    ozet->setObjectName(QStringLiteral("ozet"));
    excelkaydet = Dugme(QStringLiteral("excelkaydet"), "Excel Kaydet", panel);
    sepeteekle = Dugme(QStringLiteral("sepeteekle"), "Sepete Ekle", panel);
    kapat = Dugme(QStringLiteral("kapat"), "Kapat", panel);
    duzen->addWidget(ozet, 1);
    duzen->addWidget(excelkaydet);
    duzen->addWidget(sepeteekle);
    duzen->addWidget(kapat);
    return panel;
}

void THizliSiparis::KontrolEt() {
    Yukle(HizliSiparisOkuyucu::metinden(hizlimetin->toPlainText()));
}

void THizliSiparis::DosyaAc() {
    const QString yol = FileDialog::current().getOpenFileName(
        this, QString::fromUtf8("Sipariş Listesi (*.xlsx *.csv *.txt)"));
    // An empty path means the dialog was cancelled, and nothing changes.
    if (yol.isEmpty())
        return;
    QList<HizliSiparisGirdisi> girdiler;
    // Only TabloHatasi is shown here as a read error. Any other exception leaves this method.
    try {
        girdiler = HizliSiparisOkuyucu::dosyadan(yol);
    } catch (const TabloHatasi &hata) {
        MesajGoster(QString::fromUtf8("Dosya okunamadı:\r\n") + hata.metin(), MsgDlgType::Error,
                    {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
        return;
    }
    Yukle(std::move(girdiler));
}

// Rejects an empty list, or one longer than EnCokSatir, before touching the preview, so the
// previous preview stays on screen. Otherwise the entries replace the preview and their codes go
// to the server. Returns true only when a reply arrived and was matched.
bool THizliSiparis::Yukle(QList<HizliSiparisGirdisi> girdiler) {
    if (girdiler.isEmpty()) {
        Uyar(QString::fromUtf8("Listede parça kodu bulunamadı."));
        return false;
    }
    if (girdiler.size() > HizliSiparisSinirlari::EnCokSatir) {
        const QLocale tr(QLocale::Turkish);
        Uyar(
            QString::fromUtf8("Bir seferde en fazla %1 satır eklenebilir; listede %2 satır var.")
                .arg(tr.toString(HizliSiparisSinirlari::EnCokSatir), tr.toString(girdiler.size())));
        return false;
    }
    onizleme.Oku(std::move(girdiler));
    // cevap stays empty when the callback never assigns it. The read entries are then shown
    // without matching.
    std::optional<DataTable> cevap;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        SunucuCagir(baglam.bagc, 1, [&](TServerMethods1Client &vekil) {
            cevap = vekil.StokKodlariBul(onizleme.KodlarJson(), baglam.sbilgi);
        });
    } catch (...) {
        // The wait cursor is restored on both paths, and before any message box is shown.
        QApplication::restoreOverrideCursor();
        // The grid is refreshed even on failure, because onizleme.Oku has already replaced the
        // entries.
        GridYenile();
        MessageBoxes::showException(std::current_exception());
        return false;
    }
    QApplication::restoreOverrideCursor();
    if (cevap)
        onizleme.Eslestir(std::move(*cevap));
    GridYenile();
    return cevap.has_value();
}

void THizliSiparis::GridYenile() {
    // The focus is restored only if the new table still has that row. For example, focus on row 7
    // with a new table of 5 rows is dropped.
    const int odak = hizligrid->focusedRow();
    // Detach first: the grid points at tablo, which the next line overwrites.
    hizligrid->detach();
    tablo = onizleme.Tablo();
    hizligrid->attach();
    if (odak >= 0 && odak < tablo.rowCount())
        hizligrid->setFocusedRow(odak);
    const int bulunan = onizleme.Say(HizliSiparisOnizleme::Durum::Bulundu);
    ozet->setText(tablo.rowCount() == 0 ? QString() : onizleme.Ozet());
    // Adding needs at least one found row; the Excel export needs any row at all.
    sepeteekle->setEnabled(bulunan > 0);
    excelkaydet->setEnabled(tablo.rowCount() > 0);
    // Called last because it reads the refreshed tablo for the code shown in the caption.
    SecenekleriGoster();
}

void THizliSiparis::SecenekleriGoster() {
    const int satir = hizligrid->focusedRow();
    // A single candidate needs no choice, so the panel appears only for more than one.
    const bool secilecek =
        satir >= 0 && satir < onizleme.SatirSayisi() && onizleme.Secenekler(satir).size() > 1;
    eslesenler->detach();
    secenekler = DataTable();
    secenekSatirlari.clear();
    if (secilecek) {
        const DataTable &cevap = onizleme.Cevap();
        // The candidate table takes the reply's columns and copies the candidate rows cell by
        // cell. secenekSatirlari keeps the reply's row indexes, so grid row r maps back to reply
        // row secenekSatirlari[r].
        secenekler = DataTable(cevap.columns());
        secenekSatirlari = onizleme.Secenekler(satir);
        for (int r = 0; r < secenekSatirlari.size(); ++r) {
            secenekler.appendRow();
            for (int k = 0; k < cevap.columnCount(); ++k)
                secenekler.setValue(r, k, cevap.value(secenekSatirlari.at(r), k));
        }
        eslesenlerbaslik->setText(
            QString::fromUtf8("%1 kodu birden çok ürünle eşleşti; eklenecek ürünü çift tıklayarak "
                              "seçin:")
                .arg(tablo.text(satir, tablo.columnIndex(u"KOD"))));
    }
    eslesenler->attach();
    // The choice stays open to be changed, the chosen item marked.
    if (secilecek)
        eslesenler->setFocusedRow(int(secenekSatirlari.indexOf(onizleme.Secilen(satir))));
    eslesenler->parentWidget()->setVisible(secilecek);
}

// Needs both a focused preview row and a candidate row within range. It maps the candidate back to
// its reply row, records the choice in the preview and rebuilds both grids.
void THizliSiparis::Secildi() {
    const int satir = hizligrid->focusedRow();
    const int secilen = eslesenler->focusedRow();
    if (satir < 0 || secilen < 0 || secilen >= secenekSatirlari.size())
        return;
    onizleme.Sec(satir, secenekSatirlari.at(secilen));
    GridYenile();
}

bool THizliSiparis::SepeteEkle() {
    // This is the same condition that enables the button in GridYenile.
    if (onizleme.Say(HizliSiparisOnizleme::Durum::Bulundu) == 0) {
        Uyar(QString::fromUtf8("Sepete eklenecek bulunmuş satır yok."));
        return false;
    }
    int eklenen = 0;
    bool gitti = false;
    try {
        // SunucuCagir returns false when the call did not go through. The dialog then stays open
        // without a message from this method.
        gitti = SunucuCagir(baglam.bagc, 1, [&](TServerMethods1Client &vekil) {
            eklenen =
                vekil.SepetTopluEkle(baglam.sbilgi, baglam.sbilgi.CARINO, onizleme.SatirlarJson());
        });
    } catch (...) {
        MessageBoxes::showException(std::current_exception());
        return false;
    }
    if (!gitti)
        return false;
    // Reloads the basket page so its grid, totals and caption include the new lines. eklenen is
    // the count the server reported.
    sayfa.SepetGetir();
    MesajGoster(QString::fromUtf8("%1 satır sepete eklendi.").arg(eklenen), MsgDlgType::Information,
                {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
    accept();
    return true;
}

void THizliSiparis::ExcelKaydet() {
    ::ExcelKaydet(*hizligrid, this);
}
