/*
 * Builds and runs the password change request window. Ac fills the computer ID, the session's user
 * and customer names, and then the account card fields fetched by that ID, so the ID must be set
 * before KartiDoldur. On "Gönder", AlanlarDolu checks the required fields in order, and the
 * request with every field goes to the server on the window's own connection.
 */
#include "Tkullanicikayit.h"

#include "BosAlanUyar.h"
#include "GonderKapatDugmeleri.h"

#include <MachineIdentity.h>
#include <MesajGoster.h>
#include <MessageBoxes.h>
#include <SunucuCagir.h>
#include <UiFonts.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString istekBasligi = QString::fromUtf8("Şifre Değiştirme İsteği");

} // namespace

// The fields are created in initialiser order, before the buttons and labels, which fixes the
// default focus order of the form.
Tkullanicikayit::Tkullanicikayit(QWidget *AOwner, const Connection &_c, const TSonucBilgisi &_b)
    : QDialog(AOwner)
    , Bilgim(_b)
    , lblid(new QLabel(this))
    , firmaadi(Alan("firmaadi"))
    , adres1(Alan("adres1"))
    , adres2(Alan("adres2"))
    , ilce(Alan("ilce"))
    , sehir(Alan("sehir"))
    , telefon(Alan("telefon"))
    , fax(Alan("fax"))
    , vd(Alan("vd"))
    , vn(Alan("vn"))
    , yetkili(Alan("yetkili"))
    , kullaniciadi(Alan("kullaniciadi"))
    , sifre(Alan("sifre"))
    , mail(Alan("mail"))
    , kargoambar(Alan("kargoambar"))
    , con(_c.CloneConnection()) {
    setObjectName(QStringLiteral("kullanicikayit"));
    setFont(UiFonts::tahoma(13, true));
    lblid->setObjectName(QStringLiteral("lblid"));
    lblid->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The buttons follow the fields in the focus chain, before the labels.
    QHBoxLayout *dugmeler = GonderKapatDugmeleri(this, Button2, Button1);
    connect(Button2, &QPushButton::clicked, this, &Tkullanicikayit::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Tkullanicikayit::Button1Click);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(4);
    Baslik(form, "Firma Bilgileri");
    Satir(form, "Firma Adı:", firmaadi);
    Satir(form, "Adres:", adres1);
    Satir(form, "Adres2:", adres2);
    Satir(form, "İlçe/Şehir:", ilce, sehir);
    Satir(form, "Telefon/Fax:", telefon, fax);
    Satir(form, "Vergi Dairesi / No:", vd, vn);
    Satir(form, "Yetkili:", yetkili);
    Baslik(form, "Kullanıcı Bilgileri");
    Satir(form, "Kullanıcı Adı:", kullaniciadi);
    Satir(form, "Şifre:", sifre);
    Satir(form, "Mail:", mail);
    Satir(form, "Kargo Ambar:", kargoambar);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(24, 16, 24, 16);
    duzen->addWidget(lblid);
    duzen->addLayout(form);
    duzen->addStretch();
    duzen->addLayout(dugmeler);
    resize(705, 514);
}

Tkullanicikayit::~Tkullanicikayit() = default;

std::unique_ptr<Tkullanicikayit> Tkullanicikayit::Ac(QWidget *AOwner, const Connection &_c,
                                                     const TSonucBilgisi &_b) {
    std::unique_ptr<Tkullanicikayit> pencere(new Tkullanicikayit(AOwner, _c, _b));
    // _idsi must be set before KartiDoldur, which fetches the card by this ID.
    pencere->_idsi = BilgisayarIdAl();
    pencere->lblid->setText(QStringLiteral("Bilgisayar ID: ") + pencere->_idsi);
    pencere->kullaniciadi->setText(_b.ADI);
    pencere->firmaadi->setText(_b.CariAdi);
    pencere->KartiDoldur();
    pencere->setWindowTitle(istekBasligi);
    pencere->durum = TIstek::teski;
    return pencere;
}

// The object name is the field's member name, so the fields can be found by name.
QLineEdit *Tkullanicikayit::Alan(const char *ad) {
    auto *alan = new QLineEdit(this);
    alan->setObjectName(QLatin1String(ad));
    return alan;
}

// The label's buddy is the left field, so its shortcut focuses that field; two fields share one
// row at equal width.
void Tkullanicikayit::Satir(QFormLayout *form, const char *etiket, QLineEdit *sol, QLineEdit *sag) {
    auto *yazi = new QLabel(QString::fromUtf8(etiket), this);
    yazi->setBuddy(sol);
    if (!sag) {
        form->addRow(yazi, sol);
        return;
    }
    auto *ikili = new QHBoxLayout;
    ikili->addWidget(sol, 1);
    ikili->addWidget(sag, 1);
    form->addRow(yazi, ikili);
}

void Tkullanicikayit::Baslik(QFormLayout *form, const char *yazi) {
    auto *baslik = new QLabel(QString::fromUtf8(yazi), this);
    baslik->setStyleSheet(QStringLiteral("color: #162c56; font-size: 15px; padding-top: 4px;"));
    form->addRow(baslik);
}

// The address, phone and tax details from the account card; without a connection, or when
// the server refuses, they stay empty (a refusal is shown).
void Tkullanicikayit::KartiDoldur() {
    std::optional<TMobilCariBilgisi> kart;
    try {
        // Any exception from the call is shown as an error box and leaves kart empty, so the
        // fields are left untouched.
        SunucuCagir(*con, 1, [&](TServerMethods1Client &vekil) {
            kart = vekil.MobilCariBilgisiGetir(0, _idsi);
        });
    } catch (...) {
        MessageBoxes::showException(std::current_exception());
    }
    if (!kart)
        return;
    // The pairs hold references into kart, which lives until the end of the method, so the values
    // are not copied until setText.
    const std::pair<QLineEdit *, const QString &> alanlar[] = {
        {adres1, kart->ADRES1},   {adres2, kart->ADRES2}, {ilce, kart->ILCE},
        {sehir, kart->SEHIR},     {telefon, kart->TEL1},  {fax, kart->FAX1},
        {vd, kart->VERGIDAIRESI}, {vn, kart->VERGINO}};
    for (const auto &[alan, deger] : alanlar)
        alan->setText(deger);
}

bool Tkullanicikayit::AlanlarDolu() {
    // The list order is the order of the checks; the first empty field warns and stops, so only
    // one message is shown per click. Adres2, fax, tax office, tax number and cargo depot may stay
    // empty.
    const std::pair<QLineEdit *, const char *> gerekli[] = {
        {firmaadi, "Firma Adı boş olamaz !"},
        {adres1, "Adres boş olamaz !"},
        {ilce, "İlçe Adı boş olamaz !"},
        {sehir, "Şehir Adı boş olamaz !"},
        {telefon, "Telefon  boş olamaz !"},
        {yetkili, "Yetkili  boş olamaz !"},
        {kullaniciadi, "Kullanıcı  boş olamaz !"},
        {sifre, "Şifre  boş olamaz !"},
        {mail, "Mail  boş olamaz !"}};
    for (const auto &[alan, mesaj] : gerekli) {
        if (BosAlanUyar(alan, QString::fromUtf8(mesaj)))
            return false;
    }
    return true;
}

// An error the server raises reaches the standard error box; nothing is said to be sent.
void Tkullanicikayit::Button2Click() {
    if (!AlanlarDolu())
        return;
    // SunucuCagir's result tells whether the call went through; only then is success reported.
    const bool gonderildi = SunucuCagir(*con, 1, [&](TServerMethods1Client &vekil) {
        vekil.MailGonserCari(_idsi, istekBasligi, firmaadi->text(), adres1->text(), adres2->text(),
                             ilce->text(), sehir->text(), telefon->text(), fax->text(), vd->text(),
                             vn->text(), yetkili->text(), kullaniciadi->text(), sifre->text(),
                             mail->text(), kargoambar->text());
    });
    if (gonderildi)
        MesajGoster(QString::fromUtf8("İsteğiniz Gönderildi!"), MsgDlgType::Information,
                    {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
}

void Tkullanicikayit::Button1Click() {
    reject();
}
