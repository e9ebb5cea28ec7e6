#include "KrediSatiri.h"

#include "KrediRiski.h"

namespace {

// The application's sheet styles every label; this one's colour says whether the order fits.
QString Gorunum(bool asiyor) {
    return asiyor ? QStringLiteral("font-size: 13px; font-weight: bold; color: #d00000;")
                  : QStringLiteral("font-size: 13px; color: #434c58;");
}

} // namespace

KrediSatiri::KrediSatiri(QWidget *parent)
    : QLabel(parent) {
    setObjectName(QStringLiteral("lblkredi"));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setStyleSheet(Gorunum(false));
    hide();
}

void KrediSatiri::Yaz(const KrediRiski &risk, double toplam) {
    asiyor = risk.Asim(toplam) > 0;
    setText(risk.Satir(toplam));
    setStyleSheet(Gorunum(asiyor));
    setVisible(risk.LimitVar());
}
