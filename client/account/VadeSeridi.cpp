/*
 * Builds the overdue strip: a total box and four age boxes, all checkable buttons made by Kutu and
 * styled by one style sheet set on the strip. Yaz writes a KrediRiski's amounts into the box texts
 * and turns the total red through a dynamic property. Sec keeps the one selected part in `secili`,
 * sets the check marks to match and emits dilimSecildi. The constructor writes an empty risk so
 * that the boxes carry text before the first real one arrives.
 */
#include "VadeSeridi.h"

#include <KrediRiski.h>
#include <SiparisToplamlari.h>

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace {

// The order matches both the index of `dilimler` and that of `risk.dilimler`, so title i and
// amount i land on the same box.
const char *const basliklar[] = {"0-30 Gün", "31-60 Gün", "61-90 Gün", "90+ Gün"};

// Boxes on white cards, the part shown in the firm's blue, the total in red when not zero.
const char *gorunum = R"(
QToolButton { background: #ffffff; border: 1px solid #d5dce8; border-radius: 4px;
              font-size: 13px; color: #434c58; padding: 4px 10px; }
QToolButton:checked { background: #162c56; border-color: #162c56; color: #ffffff; }
QToolButton#vadetoplam[borclu="true"] { color: #d00000; font-weight: bold; }
)";

QToolButton *Kutu(const QString &ad, QWidget *ebeveyn) {
    auto *kutu = new QToolButton(ebeveyn);
    kutu->setObjectName(ad);
    kutu->setCheckable(true);
    kutu->setCursor(Qt::PointingHandCursor);
    kutu->setToolButtonStyle(Qt::ToolButtonTextOnly);
    kutu->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    kutu->setFixedHeight(48);
    return kutu;
}

} // namespace

VadeSeridi::VadeSeridi(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("vadeseridi"));
    setStyleSheet(QString::fromUtf8(gorunum));
    auto *duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(6, 6, 6, 6);
    vadetoplam = Kutu(QStringLiteral("vadetoplam"), this);
    duzen->addWidget(vadetoplam);
    // The total always selects 0, everything; Sec then unchecks it, so the total never stays
    // checked after a press.
    connect(vadetoplam, &QToolButton::clicked, this, [this] { Sec(0); });
    for (int i = 0; i < 4; ++i) {
        dilimler[i] = Kutu(QStringLiteral("vadedilim%1").arg(i + 1), this);
        duzen->addWidget(dilimler[i]);
        connect(dilimler[i], &QToolButton::clicked, this,
                [this, i] { Sec(secili == i + 1 ? 0 : i + 1); });
    }
    Yaz(KrediRiski{});
}

void VadeSeridi::Yaz(const KrediRiski &risk) {
    vadetoplam->setText(QString::fromUtf8("Vadesi Geçmiş\n")
                        + SiparisToplamlari::Yaz(risk.vadesiGecmis));
    // True only for a positive amount, which the sheet's [borclu="true"] rule paints red.
    vadetoplam->setProperty("borclu", risk.vadesiGecmis > 0);
    style()->unpolish(vadetoplam); // the property's rule takes effect
    style()->polish(vadetoplam);
    for (int i = 0; i < 4; ++i)
        dilimler[i]->setText(QString::fromUtf8(basliklar[i]) + u'\n'
                             + SiparisToplamlari::Yaz(risk.dilimler[i]));
}

void VadeSeridi::Sec(int dilim) {
    secili = dilim;
    // Clicking a checkable button toggles it on its own; these lines overwrite that toggle so that
    // only the selected part is checked.
    vadetoplam->setChecked(false);
    for (int i = 0; i < 4; ++i)
        dilimler[i]->setChecked(i + 1 == dilim);
    // Emitted on every call, even when the selection has not changed.
    Q_EMIT dilimSecildi(dilim);
}
