/*
 * Shows the opening advertisements in a modal dialog, one page at a time: a title, a zoomable
 * picture, a page counter and paging buttons. Ac builds the dialog and starts loading page 1; each
 * REsimGoster fetches the count and the chosen page on a pool thread over the dialog's own
 * connection clone, then writes the result on the user-interface thread, with paging disabled
 * while it runs. A click on the picture accepts when the page has a search text, which the caller
 * reads from arama; Kapat and any key other than left or right reject.
 */
#include "Tacilisreklam.h"

#include "ArkaPlan.h"

#include <BaglantiKontrol.h>
#include <HexCoz.h>
#include <ImageBox.h>
#include <TServerMethods1Client.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// The window's look travels with it: the title large in the firm's blue, the page number
// between round paging buttons.
const char *gorunum = R"(
#acilisreklam { background: #ffffff; }
#Label1 { font-size: 18px; font-weight: bold; color: #162c56; }
#Label2 { font-size: 14px; font-weight: bold; color: #434c58; }
#Button1, #Button2 { font-size: 18px; padding: 0; border-radius: 18px; }
)";

QPushButton *Dugme(const char *ad, const QString &yazi, QWidget *sahip) {
    auto *dugme = new QPushButton(yazi, sahip);
    dugme->setObjectName(QLatin1String(ad));
    dugme->setAutoDefault(false);
    // No focus, so keys always reach FormKeyDown and never press a button.
    dugme->setFocusPolicy(Qt::NoFocus);
    return dugme;
}

} // namespace

std::unique_ptr<Tacilisreklam> Tacilisreklam::Ac(QWidget *AOwner, const Connection &_c) {
    std::unique_ptr<Tacilisreklam> pencere(new Tacilisreklam(AOwner, _c));
    // Pages count from 1 here; REsimGoster(1) asks the server for index 0.
    pencere->sirasi = 1;
    pencere->REsimGoster(1);
    return pencere;
}

Tacilisreklam::Tacilisreklam(QWidget *AOwner, const Connection &_c)
    : QDialog(AOwner)
    , con(_c.CloneConnection()) {
    setObjectName(QStringLiteral("acilisreklam"));
    setStyleSheet(QString::fromUtf8(gorunum));
    setFixedSize(606, 480);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    cxImage1 = new ImageBox(this);
    cxImage1->setObjectName(QStringLiteral("cxImage1"));
    cxImage1->setCursor(Qt::PointingHandCursor);
    cxImage1->setZoomBarVisible(true);
    connect(cxImage1, &ImageBox::clicked, this, &Tacilisreklam::cxImage1Click);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(10, 10, 10, 10);
    duzen->setSpacing(8);
    duzen->addWidget(Label1);
    duzen->addWidget(cxImage1, 1);
    duzen->addWidget(AltCubukKur());

    // The window reads every key before its controls do.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

QWidget *Tacilisreklam::AltCubukKur() {
    auto *cubuk = new QWidget(this);
    auto *sira = new QHBoxLayout(cubuk);
    sira->setContentsMargins(0, 0, 0, 0);
    Button1 = Dugme("Button1", QString::fromUtf8("◀"), cubuk);
    Button2 = Dugme("Button2", QString::fromUtf8("▶"), cubuk);
    Button1->setToolTip(QString::fromUtf8("Önceki"));
    Button2->setToolTip(QString::fromUtf8("Sonraki"));
    for (QPushButton *dugme : {Button1, Button2})
        dugme->setFixedSize(49, 36);
    Label2 = new QLabel(cubuk);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setMinimumWidth(60);
    gifstokara = new QLabel(cubuk);
    gifstokara->setObjectName(QStringLiteral("gifstokara"));
    gifstokara->setFixedSize(28, 27);
    gifstokara->setMovie(new QMovie(QStringLiteral(":/bekle.gif"), {}, gifstokara));
    gifstokara->hide();
    Button1xxx = Dugme("Button1xxx", QStringLiteral("Kapat"), cubuk);
    Button1xxx->setFixedWidth(131);
    sira->addWidget(Button1);
    sira->addWidget(Label2);
    sira->addWidget(Button2);
    sira->addWidget(gifstokara);
    sira->addStretch();
    sira->addWidget(Button1xxx);
    connect(Button1, &QPushButton::clicked, this, &Tacilisreklam::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tacilisreklam::Button2Click);
    connect(Button1xxx, &QPushButton::clicked, this, &Tacilisreklam::Button1xxxClick);
    return cubuk;
}

void Tacilisreklam::MesgulGoster(bool mesgul) {
    // Paging is disabled while a fetch runs, so pages cannot be requested over each other.
    Button1->setEnabled(!mesgul);
    Button2->setEnabled(!mesgul);
    gifstokara->setVisible(mesgul);
    mesgul ? gifstokara->movie()->start() : gifstokara->movie()->stop();
}

bool Tacilisreklam::Yukleniyor() const {
    // The visible animation marks a fetch still running.
    return !gifstokara->isHidden();
}

void Tacilisreklam::REsimGoster(int i) {
    // Filled on the pool thread and read in the Await callback; the shared_ptr keeps it alive for
    // both.
    struct Sayfa {
        std::optional<int> adet;
        std::optional<TAcilisEkran> ekran;
        QImage resim; // null when the picture does not decode
    };
    auto sayfa = std::make_shared<Sayfa>();
    MesgulGoster(true);
    // The connection pointer is copied into the job, so the worker reads nothing of the dialog.
    ArkaPlan([sayfa, con = con, i] {
        // On a failed check the Sayfa stays empty and the callback only re-enables paging.
        if (!BaglantiKontrol(*con, 1))
            return;
        // A page that cannot be fetched keeps what is shown, without a word.
        try {
            TServerMethods1Client vekil(*con);
            sayfa->adet = vekil.AcilisReklamAdet();
            // The server counts pages from 0: page 3 is requested as 2.
            sayfa->ekran = vekil.AcilisREklamVer(i - 1);
            if (sayfa->ekran) {
                // Bad hex gives an empty optional and the picture stays null, so the old picture
                // remains.
                if (const std::optional<QByteArray> baytlar = HexCoz(sayfa->ekran->Resim))
                    sayfa->resim = QImage::fromData(*baytlar, "JPEG");
            }
        } catch (const std::exception &) {
        }
        // The connection is closed after each fetch.
        con->close();
    })->Await([pencere = QPointer<Tacilisreklam>(this), sayfa] {
        if (!pencere)
            return;
        // The count changes only when it was fetched.
        if (sayfa->adet)
            pencere->adet = *sayfa->adet;
        if (sayfa->ekran) {
            pencere->Label1->setText(sayfa->ekran->Baslik);
            if (!sayfa->resim.isNull())
                pencere->cxImage1->setPicture(sayfa->resim);
            // The search text is replaced only when the page itself arrived.
            pencere->arama = sayfa->ekran->Arama;
        }
        if (sayfa->adet)
            pencere->SayfaYaz();
        pencere->MesgulGoster(false);
    });
}

void Tacilisreklam::SayfaYaz() {
    // Page 2 of 5 reads "2 / 5".
    Label2->setText(QStringLiteral("%1 / %2").arg(sirasi).arg(adet));
}

void Tacilisreklam::Button1Click() {
    if (sirasi <= 1)
        return;
    --sirasi;
    REsimGoster(sirasi);
    // The counter shows the new page number at once, before its fetch finishes.
    SayfaYaz();
}

// Not past the count: before it is known (0) there is no next page.
void Tacilisreklam::Button2Click() {
    // With adet 5 and sirasi 5 nothing happens.
    if (sirasi >= adet)
        return;
    ++sirasi;
    REsimGoster(sirasi);
    SayfaYaz();
}

void Tacilisreklam::Button1xxxClick() {
    reject();
}

void Tacilisreklam::cxImage1Click() {
    // A blank or whitespace-only search text rejects, so the caller follows a link only on accept.
    if (arama.trimmed().isEmpty())
        reject();
    else
        accept();
}

bool Tacilisreklam::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        // Every key press on any child goes to FormKeyDown, and returning true stops its delivery
        // to that child.
        FormKeyDown(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Tacilisreklam::keyPressEvent(QKeyEvent *event) {
    // Keys that reach the dialog itself take the same path.
    FormKeyDown(event);
}

void Tacilisreklam::FormKeyDown(QKeyEvent *tus) {
    tus->accept();
    if (tus->key() == Qt::Key_Left) {
        // Arrows do nothing while a page is loading.
        if (!Yukleniyor())
            Button1Click();
    } else if (tus->key() == Qt::Key_Right) {
        if (!Yukleniyor())
            Button2Click();
    } else {
        // Every other key, Enter and Escape included, closes the dialog as a rejection.
        reject();
    }
}
