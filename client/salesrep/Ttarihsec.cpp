/*
 * Asks for one or two dates. Two calendar pickers are laid out with their labels in a grid, with
 * "Seç" below them, and both pickers are set to today when the dialog is built.
 */
#include "Ttarihsec.h"

#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// The initializer list follows the header's declaration order. TarihSecici gives each picker this
// dialog as its parent.
Ttarihsec::Ttarihsec(QWidget *AOwner)
    : QDialog(AOwner)
    , Label1(new QLabel(QStringLiteral("Tarih 1:"), this))
    , DateTimePicker1(TarihSecici("DateTimePicker1"))
    , Label2(new QLabel(QStringLiteral("Tarih 1:"), this))
    , DateTimePicker2(TarihSecici("DateTimePicker2"))
    , Button1(new QPushButton(QString::fromUtf8("Seç"), this)) {
    setObjectName(QStringLiteral("tarihsec"));
    setWindowTitle(QString::fromUtf8("Tarih Seç"));
    setWindowFlag(Qt::Tool);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1->setBuddy(DateTimePicker1);
    Label2->setBuddy(DateTimePicker2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setProperty("birincil", true);
    // "Seç" is the default button, so Enter in a picker accepts the dialog.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &Ttarihsec::Button1Click);

    auto *duzen = new QGridLayout(this);
    duzen->setContentsMargins(16, 16, 16, 12);
    duzen->setHorizontalSpacing(10);
    duzen->setColumnStretch(1, 1);
    duzen->addWidget(Label1, 0, 0);
    duzen->addWidget(DateTimePicker1, 0, 1);
    duzen->addWidget(Label2, 1, 0);
    duzen->addWidget(DateTimePicker2, 1, 1);
    duzen->addWidget(Button1, 2, 1, Qt::AlignRight);
    // Runs once the pickers exist, since it sets their dates.
    FormCreate();
    setMinimumWidth(280);
}

std::unique_ptr<Ttarihsec> Ttarihsec::Ac(QWidget *AOwner) {
    return std::unique_ptr<Ttarihsec>(new Ttarihsec(AOwner));
}

QDateEdit *Ttarihsec::TarihSecici(const char *ad) {
    auto *secici = new QDateEdit(this);
    secici->setObjectName(QLatin1String(ad));
    secici->setCalendarPopup(true);
    secici->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return secici;
}

void Ttarihsec::FormCreate() {
    const QDate bugun = QDate::currentDate();
    DateTimePicker1->setDate(bugun);
    DateTimePicker2->setDate(bugun);
}

// Only hides the picker; DateTimePicker2 keeps today's date.
void Ttarihsec::TekTarih() {
    Label2->hide();
    DateTimePicker2->hide();
}

void Ttarihsec::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The first picker takes the focus on every show.
    DateTimePicker1->setFocus();
}

void Ttarihsec::Button1Click() {
    accept();
}
