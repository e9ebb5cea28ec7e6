/*
 * Builds and runs the order confirmation dialog. Ac creates it, stores the connection, user data
 * and amount, writes the summary and then fills the delivery and cargo-type radio groups from the
 * server. The connection must be set before that fill, because the constructor leaves `bagc` null.
 * Clicking a cargo type loads that type's companies into `kargo` and the combo; choosing a company
 * shows its warning from the same table. "Evet" checks the three choices in order, stores td, kt
 * and KN, and closes with Evet; "Hayır", Escape and the close button all end in reject and give
 * Hayir.
 */
#include "TONAYSIP.h"

#include "KrediSatiri.h"
#include "RadioGroup.h"

#include <MesajGoster.h>
#include <SiparisMesaji.h>
#include <SunucuCagir.h>

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// The dialog's look travels with it, so that it holds under the application's style sheet:
// the summary in a fixed-pitch face so that its colons line up, the warning in red, the
// question large and "Evet" in the firm's blue.
const char *gorunum = R"(
#Label2, #Label3 {
    font-family: "Courier New", "Liberation Mono", "DejaVu Sans Mono", monospace;
    font-size: 16px; font-weight: bold;
}
#Label2 { color: #1d2533; }
#Label3 { color: #d00000; }
#Label1 { font-size: 20px; font-weight: bold; color: #162c56; }
#aciklamagir { font-size: 11px; font-weight: bold; background: rgb(246, 248, 251); }
#mesajsayaci { font-size: 11px; color: #434c58; }
#uyarikargo { color: #b35c00; }
#Button1, #Button2 { font-size: 16px; font-weight: bold; min-height: 40px; }
#Button1 { background: #162c56; border: 1px solid #162c56; color: #ffffff; }
#Button1:hover { background: #1f3d75; }
)";

// One radio entry per row: the id in column 0, the name in column 1.
void ListeDoldur(RadioGroup &grup, const DataTable &tablo) {
    // The group is cleared first, so a second fill replaces the entries instead of adding to them.
    grup.clear();
    // A table with fewer than two columns leaves the group empty, and a choice that needs it is
    // then refused in Button1Click.
    if (tablo.columnCount() < 2)
        return;
    // Each entry carries column 0 as its id, so itemId later returns the server's number and not
    // the position in the list.
    for (int r = 0; r < tablo.rowCount(); ++r)
        grup.addItem(tablo.text(r, 1), int(tablo.integer(r, 0)));
}

// Returns the first row whose ADI equals `adi`, or -1 when nothing matches or the table has no ADI
// column. With duplicate names, the first row wins.
int KargoSatiri(const DataTable &kargo, const QString &adi) {
    const int ad = kargo.columnIndex(u"ADI");
    for (int r = 0; ad >= 0 && r < kargo.rowCount(); ++r) {
        if (kargo.text(r, ad) == adi)
            return r;
    }
    return -1;
}

} // namespace

// Only the widgets are built here; `bagc`, `sbilgi` and `toplam` stay empty until Ac sets them.
TONAYSIP::TONAYSIP(QWidget *owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("ONAYSIP"));
    setWindowTitle(QString::fromUtf8("Sipariş Onay"));
    setWindowFlag(Qt::Tool);
    setStyleSheet(QString::fromUtf8(gorunum));
    resize(894, 526);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setContentsMargins(24, 8, 24, 8);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setFixedHeight(35);
    Label3->setContentsMargins(24, 0, 24, 0);
    lblkredi = new KrediSatiri(this);
    lblkredi->setAlignment(Qt::AlignCenter);
    lblkredi->setContentsMargins(24, 0, 24, 0);
    Label1 = new QLabel(
        QString::fromUtf8("Yukarıda bilgileri verilen siparişi onaylıyor musunuz ?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFixedHeight(59);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(UstPanelKur());
    // The summary takes stretch 1, so height beyond the fixed rows goes to it.
    duzen->addWidget(Label2, 1);
    duzen->addWidget(Label3);
    duzen->addWidget(lblkredi);
    duzen->addWidget(Label1);
    duzen->addWidget(AltPanelKur());

    // `activated` fires only on a user's choice. Code that sets the combo itself must call
    // kargocomboChange directly, as KargolariDoldur does.
    connect(boxkargo, &RadioGroup::clicked, this, &TONAYSIP::boxkargoClick);
    connect(kargocombo, &QComboBox::activated, this, &TONAYSIP::kargocomboChange);
    connect(Button1, &QPushButton::clicked, this, &TONAYSIP::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TONAYSIP::reject);
}

// The order matters: `sbilgi` and `toplam` are set before OzetYaz reads them, and `bagc` before
// TeslimKargoDoldur uses it to call the server.
std::unique_ptr<TONAYSIP> TONAYSIP::Ac(QWidget *AOwner, Connection &_c, const QString &mesaj,
                                       const TSonucBilgisi &_sbilgi, const QString &_toplam) {
    auto dialog = std::make_unique<TONAYSIP>(AOwner);
    dialog->sbilgi = _sbilgi;
    dialog->bagc = &_c;
    dialog->toplam = _toplam;
    dialog->Label3->setText(mesaj);
    dialog->OzetYaz();
    dialog->TeslimKargoDoldur();
    return dialog;
}

QWidget *TONAYSIP::UstPanelKur() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(171);
    auto *duzen = new QHBoxLayout(panel);
    duzen->setContentsMargins(8, 8, 8, 4);
    teslimbox = new RadioGroup(QStringLiteral("Teslim Durumu"), panel);
    teslimbox->setObjectName(QStringLiteral("teslimbox"));
    // Wide enough for the names of the delivery types; a clipped name would be a guess.
    teslimbox->setMinimumWidth(135);
    teslimbox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    boxkargo = new RadioGroup(QString::fromUtf8("Kargo Türleri"), panel);
    boxkargo->setObjectName(QStringLiteral("boxkargo"));
    boxkargo->setFixedWidth(208);
    auto *mesaj = new QGroupBox(QStringLiteral("Mesaj"), panel);
    auto *mesajDuzeni = new QVBoxLayout(mesaj);
    aciklamagir = new QPlainTextEdit(mesaj);
    aciklamagir->setObjectName(QStringLiteral("aciklamagir"));
    mesajsayaci = new QLabel(mesaj);
    mesajsayaci->setObjectName(QStringLiteral("mesajsayaci"));
    mesajsayaci->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mesajDuzeni->setContentsMargins(6, 4, 6, 2);
    mesajDuzeni->setSpacing(2);
    mesajDuzeni->addWidget(aciklamagir, 1);
    mesajDuzeni->addWidget(mesajsayaci);
    // The handler is connected and then called once, so the counter reads "0 / limit" before
    // anything is typed.
    connect(aciklamagir, &QPlainTextEdit::textChanged, this, &TONAYSIP::aciklamagirChange);
    aciklamagirChange();
    duzen->addWidget(teslimbox);
    duzen->addWidget(boxkargo);
    duzen->addWidget(KargoKutusuKur());
    duzen->addWidget(mesaj, 1);
    return panel;
}

QWidget *TONAYSIP::KargoKutusuKur() {
    auto *kutu = new QGroupBox(QStringLiteral("Kargo"), this);
    kutu->setFixedWidth(224);
    auto *duzen = new QVBoxLayout(kutu);
    kargocombo = new QComboBox(kutu);
    kargocombo->setObjectName(QStringLiteral("kargocombo"));
    uyarikargo = new QLabel(kutu);
    uyarikargo->setObjectName(QStringLiteral("uyarikargo"));
    uyarikargo->setFixedSize(210, 59);
    uyarikargo->setWordWrap(true);
    uyarikargo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    duzen->addWidget(kargocombo);
    duzen->addWidget(uyarikargo);
    duzen->addStretch(1);
    return kutu;
}

QWidget *TONAYSIP::AltPanelKur() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFixedHeight(81);
    auto *duzen = new QHBoxLayout(panel);
    duzen->setContentsMargins(24, 12, 24, 12);
    Button1 = new QPushButton(QStringLiteral("Evet"), panel);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QString::fromUtf8("Hayır"), panel);
    Button2->setObjectName(QStringLiteral("Button2"));
    // With autoDefault off and no default set, neither button becomes the default when it gets
    // focus, so Enter alone does not answer the dialog.
    for (QPushButton *dugme : {Button1, Button2}) {
        dugme->setFixedWidth(128);
        dugme->setAutoDefault(false);
        dugme->setCursor(Qt::PointingHandCursor);
    }
    duzen->addWidget(Button1);
    duzen->addStretch(1);
    duzen->addWidget(Button2);
    return panel;
}

// "Cari" and "Tutar" are padded to the nine characters of "Kullanıcı", so the colons line up under
// the fixed-pitch face.
void TONAYSIP::OzetYaz() {
    Label2->setText(QString::fromUtf8("Kullanıcı: ") + sbilgi.ADI + u'\n'
                    + QStringLiteral("Cari     : ") + sbilgi.CariAdi + u'\n'
                    + QStringLiteral("Tutar    : ") + toplam);
}

void TONAYSIP::TeslimKargoDoldur() {
    KopyaIleCagir(*bagc, 1, [this](TServerMethods1Client &vekil) {
        ListeDoldur(*teslimbox, vekil.TeslimVer());
        // The second delivery type is the usual one; a single one is taken as it is.
        teslimbox->setItemIndex(teslimbox->count() > 1 ? 1 : 0);
        ListeDoldur(*boxkargo, vekil.KargoVer());
    });
}

void TONAYSIP::boxkargoClick() {
    // The warning is cleared before the call. If the call fails, the combo and `kargo` keep the
    // previous type's companies.
    uyarikargo->clear();
    if (boxkargo->itemIndex() >= 0)
        KargolariDoldur(boxkargo->itemId(boxkargo->itemIndex()));
}

void TONAYSIP::KargolariDoldur(int gn) {
    // `kargo` is written only inside the call, so a failed call leaves the old table in place.
    const bool geldi =
        SunucuCagir(*bagc, 1, [&](TServerMethods1Client &vekil) { kargo = vekil.KargolarVer(gn); });
    if (!geldi)
        return;
    kargocombo->clear();
    // A blank first entry makes index 0 mean "none chosen", which Button1Click refuses.
    kargocombo->addItem(QStringLiteral(" "));
    const int ad = kargo.columnIndex(u"ADI");
    for (int r = 0; ad >= 0 && r < kargo.rowCount(); ++r)
        kargocombo->addItem(kargo.text(r, ad));
    // A count of 2 means exactly one company, for example the blank entry plus one name. That
    // company is selected, and its warning is shown through a direct call.
    if (kargocombo->count() == 2) {
        kargocombo->setCurrentIndex(1);
        kargocomboChange();
    }
}

void TONAYSIP::kargocomboChange() {
    // When the shown text matches no row, or the table has no UYARI column, the warning is
    // emptied.
    const int satir = KargoSatiri(kargo, kargocombo->currentText());
    const int uyari = kargo.columnIndex(u"UYARI");
    uyarikargo->setText(satir >= 0 && uyari >= 0 ? kargo.text(satir, uyari) : QString());
}

void TONAYSIP::aciklamagirChange() {
    const QString yazi = aciklamagir->toPlainText();
    // Length is counted in UTF-16 units. For example, with the limit N and a paste of N+5 units,
    // the text is cut back to N, or to N-1 when unit N-1 is the first half of a pair.
    if (yazi.size() > SiparisMesajiEnUzun) {
        // What went over the limit goes; a letter made of two units is not split.
        int kes = SiparisMesajiEnUzun;
        if (yazi.at(kes - 1).isHighSurrogate())
            --kes;
        QTextCursor imlec = aciklamagir->textCursor();
        imlec.setPosition(kes);
        imlec.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        imlec.removeSelectedText(); // changes the text again, which writes the count
        aciklamagir->setTextCursor(imlec);
        // Returning here keeps the count from being written twice; the nested textChanged call has
        // already written it for the cut text.
        return;
    }
    mesajsayaci->setText(QStringLiteral("%1 / %2").arg(yazi.size()).arg(SiparisMesajiEnUzun));
}

void TONAYSIP::Uyar(const char *mesaj) {
    MesajGoster(QString::fromUtf8(mesaj), MsgDlgType::Warning, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
}

// The checks run in on-screen order and stop at the first gap, so only one warning appears per
// press.
void TONAYSIP::Button1Click() {
    if (teslimbox->itemIndex() < 0) {
        Uyar("Lütfen Teslim Durumu Seçiniz !");
        return;
    }
    if (boxkargo->itemIndex() < 0) {
        Uyar("Lütfen Kargo Türünü Seçiniz !");
        return;
    }
    // Index 0 is the blank entry, and -1 is an empty combo.
    if (kargocombo->currentIndex() < 1) {
        Uyar("Lütfen Kargo  Seçiniz !");
        kargocombo->setFocus();
        return;
    }
    const int satir = KargoSatiri(kargo, kargocombo->currentText());
    const int sirano = kargo.columnIndex(u"SIRANO");
    // KN falls back to 0 when the chosen name has no row or the table has no SIRANO column.
    KN = satir < 0 || sirano < 0 ? 0 : int(kargo.integer(satir, sirano));
    td = teslimbox->itemId(teslimbox->itemIndex());
    kt = boxkargo->itemId(boxkargo->itemIndex());
    done(Evet);
}

// The message is returned as typed, with no trimming, and is already within the length limit.
QString TONAYSIP::Aciklama() const {
    return aciklamagir->toPlainText();
}

// Escape and the window's close button come here as well, so every way out other than "Evet"
// yields Hayir (2) and not QDialog's Rejected (0).
void TONAYSIP::reject() {
    done(Hayir);
}
