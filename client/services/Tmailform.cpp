/*
 * Implements the mail window whose send runs off the user-interface thread. Button2Click checks
 * both fields, disables "Gönder" and hands copies of the subject, the lines and the shared
 * connection to ArkaPlan; the result comes back through a shared flag to the Await callback, which
 * reports it and re-enables the button. While the button is disabled, Button1Click and reject do
 * nothing, and this is what keeps the window open during a send.
 */
#include "Tmailform.h"

#include "BosAlanUyar.h"
#include "GonderKapatDugmeleri.h"

#include <ArkaPlan.h>
#include <CommaText.h>
#include <MachineIdentity.h>
#include <MesajGoster.h>
#include <SunucuCagir.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <stdexcept>

Tmailform::Tmailform(QWidget *AOwner, const Connection &_c, const TSonucBilgisi &_b)
    : QDialog(AOwner)
    , Bilgim(_b)
    , baslik(new QLineEdit(this))
    , konu(new QPlainTextEdit(this))
    , con(_c.CloneConnection()) {
    setObjectName(QStringLiteral("mailform"));
    setWindowTitle(QString::fromUtf8("Mail Gönder"));
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setFixedWidth(560);
    konu->setObjectName(QStringLiteral("konu"));
    konu->setFixedSize(560, 324);
    konu->setLineWrapMode(QPlainTextEdit::NoWrap);
    konu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    konu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    konu->setTabChangesFocus(true);
    QHBoxLayout *dugmeler = GonderKapatDugmeleri(this, Button2, Button1);
    connect(Button2, &QPushButton::clicked, this, &Tmailform::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Tmailform::Button1Click);

    auto *Label1 = new QLabel(QStringLiteral("Konu:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(baslik);
    auto *Label2 = new QLabel(QStringLiteral("Mail:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setBuddy(konu);
    auto *alanlar = new QGridLayout;
    alanlar->addWidget(Label1, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    alanlar->addWidget(baslik, 0, 1);
    alanlar->addWidget(Label2, 1, 0, Qt::AlignRight | Qt::AlignTop);
    alanlar->addWidget(konu, 1, 1);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(24, 20, 24, 16);
    duzen->addLayout(alanlar);
    duzen->addStretch();
    duzen->addLayout(dugmeler);
    resize(671, 451);
    baslik->setFocus();
}

Tmailform::~Tmailform() = default;

std::unique_ptr<Tmailform> Tmailform::Ac(QWidget *AOwner, const Connection &_c,
                                         const TSonucBilgisi &_b) {
    return std::unique_ptr<Tmailform>(new Tmailform(AOwner, _c, _b));
}

// Example: "a\nb\n" gives a and b, "a\n\n" keeps one empty last line, and an empty memo gives an
// empty list.
QStringList Tmailform::MemoSatirlari(const QString &metin) {
    QStringList satirlar = metin.split(QLatin1Char('\n'));
    if (satirlar.last().isEmpty())
        satirlar.removeLast();
    return satirlar;
}

void Tmailform::Button2Click() {
    if (BosAlanUyar(baslik, QString::fromUtf8("Lütfen Başlık Giriniz !"))
        || BosAlanUyar(konu, QString::fromUtf8("Lütfen Konu Giriniz !")))
        return;
    Button2->setEnabled(false);
    // The flag is shared because the background task and the completion callback each hold it; the
    // window is not involved.
    auto gitti = std::make_shared<bool>(false);
    ArkaPlan([gitti, baglanti = con, konuBasligi = baslik->text(),
              satirlar = MemoSatirlari(konu->toPlainText())] {
        *gitti = MailGonder(*baglanti, konuBasligi, satirlar);
    })->Await([pencere = QPointer<Tmailform>(this), gitti] {
        if (*gitti)
            MesajGoster(QString::fromUtf8("Mail Gönderildi !"), MsgDlgType::Information,
                        {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
        else
            MesajGoster(QString::fromUtf8("Mail Göndermede Hata\r\nLütfen Tekrar Deneyin !"),
                        MsgDlgType::Error, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
        if (pencere)
            pencere->Button2->setEnabled(true);
    });
}

bool Tmailform::MailGonder(Connection &con, const QString &baslik, const QStringList &satirlar) {
    try {
        return SunucuCagir(con, 1, [&](TServerMethods1Client &vekil) {
            const QString id = BilgisayarIdAl();
            const std::optional<TMobilCariBilgisi> kart = vekil.MobilCariBilgisiGetir(0, id);
            if (!kart)
                throw std::runtime_error("no account card for this computer");
            vekil.MailGonserCariNormal(
                id, baslik, kart->CARIADI, kart->ADRES1, kart->ADRES2, kart->ILCE, kart->SEHIR,
                kart->TEL1, kart->FAX1, kart->VERGIDAIRESI, kart->VERGINO, kart->YETKILI,
                kart->KULLANICIADI, kart->SIFRE, kart->MAIL, QString(), toCommaText(satirlar));
        });
    } catch (...) {
        // Every exception from the connection, the card lookup or the send becomes false, which
        // the window reports as a failure.
        return false;
    }
}

void Tmailform::Button1Click() {
    // A disabled "Gönder" means a send is under way, so the click is ignored until it finishes.
    if (Button2->isEnabled())
        close();
}

void Tmailform::reject() {
    if (Button2->isEnabled())
        QDialog::reject();
}
