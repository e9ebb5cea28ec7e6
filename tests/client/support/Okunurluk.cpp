/*
 * Measures text contrast on a grab of a window. For each shown, enabled label, radio button, check
 * box or group box title, the style gives the rectangle where its text is drawn. That rectangle is
 * mapped into the grab and its pixels are counted. The most common colour is taken as the
 * background, and the highest ratio against any other colour there is the text's contrast.
 * Anything under the threshold is reported.
 */
#include "Okunurluk.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// This is relative luminance: each sRGB channel in 0..1 is linearised, then weighted by 0.2126,
// 0.7152 and 0.0722. White gives 1 and black gives 0.
double Parlaklik(const QColor &renk) {
    const auto kanal = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(renk.redF()) + 0.7152 * kanal(renk.greenF())
           + 0.0722 * kanal(renk.blueF());
}

// Where a widget draws its text, in its own coordinates; none for a widget without text.
std::optional<QRect> YaziAlani(QWidget &w) {
    if (auto *etiket = qobject_cast<QLabel *>(&w)) {
        if (etiket->text().trimmed().isEmpty())
            return std::nullopt;
        return etiket->contentsRect();
    }
    if (auto *dugme = qobject_cast<QAbstractButton *>(&w)) {
        const bool radyo = qobject_cast<QRadioButton *>(&w) != nullptr;
        // Push and tool buttons return no area, so only radio buttons and check boxes with
        // non-blank text are measured among buttons.
        if ((!radyo && !qobject_cast<QCheckBox *>(&w)) || dugme->text().trimmed().isEmpty())
            return std::nullopt;
        QStyleOptionButton secenek;
        secenek.initFrom(dugme);
        secenek.text = dugme->text();
        return w.style()->subElementRect(
            radyo ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &secenek, &w);
    }
    if (auto *grup = qobject_cast<QGroupBox *>(&w)) {
        if (grup->title().trimmed().isEmpty())
            return std::nullopt;
        QStyleOptionGroupBox secenek;
        secenek.initFrom(grup);
        secenek.text = grup->title();
        secenek.textAlignment = grup->alignment();
        // These options mirror what the style needs in order to place the title of a framed group
        // box.
        secenek.lineWidth = 1;
        secenek.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        return w.style()->subControlRect(QStyle::CC_GroupBox, &secenek, QStyle::SC_GroupBoxLabel,
                                         &w);
    }
    return std::nullopt;
}

// The background is the colour most of the area has; the text the one that stands out from
// it the most.
double AlandakiKontrast(const QImage &resim, const QRect &alan) {
    // Every pixel of the rectangle is counted, bounds included; the caller has already clipped the
    // rectangle to the image.
    QHash<QRgb, int> sayilar;
    for (int y = alan.top(); y <= alan.bottom(); ++y) {
        for (int x = alan.left(); x <= alan.right(); ++x)
            ++sayilar[resim.pixel(x, y)];
    }
    QRgb zemin = 0;
    int enCok = -1;
    for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it) {
        if (it.value() > enCok) {
            enCok = it.value();
            zemin = it.key();
        }
    }
    // Starting at 1 means an area of a single colour reports 1 : 1, the lowest possible ratio.
    double oran = 1;
    for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it)
        oran = std::max(oran, Okunurluk::KontrastOrani(QColor(zemin), QColor(it.key())));
    return oran;
}

} // namespace

namespace Okunurluk {

double KontrastOrani(const QColor &a, const QColor &b) {
    const double la = Parlaklik(a), lb = Parlaklik(b);
    // The brighter luminance goes on top, so argument order does not matter. For white on black
    // this gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList OkunmayanYazilar(QWidget &pencere, double enAz) {
    // Converting to RGB32 makes pixel() return comparable opaque QRgb values for the colour
    // counts.
    const QImage resim = pencere.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect tumu = resim.rect();
    QStringList okunmayanlar;
    for (QWidget *w : pencere.findChildren<QWidget *>()) {
        // Hidden or disabled widgets, and children that are windows of their own, are not on this
        // grab in a meaningful way, so they are skipped.
        if (!w->isVisibleTo(&pencere) || !w->isEnabled() || w->window() != &pencere)
            continue;
        const std::optional<QRect> yazi = YaziAlani(*w);
        if (!yazi)
            continue;
        // The text rectangle is moved into window coordinates and cut to the grab; a widget
        // scrolled or placed outside it leaves nothing to measure.
        const QRect alan = QRect(w->mapTo(&pencere, yazi->topLeft()), yazi->size()) & tumu;
        if (alan.isEmpty())
            continue;
        const double oran = AlandakiKontrast(resim, alan);
        if (oran < enAz) {
            const QString metin = qobject_cast<QGroupBox *>(w)
                                      ? qobject_cast<QGroupBox *>(w)->title()
                                      : w->property("text").toString();
            // For example, a label "Ad" on a name of lblAd at 2.13 gives "lblAd 'Ad' 2.1 : 1".
            okunmayanlar << QStringLiteral("%1 '%2' %3 : 1")
                                .arg(w->objectName(), metin.simplified())
                                .arg(oran, 0, 'f', 1);
        }
    }
    return okunmayanlar;
}

} // namespace Okunurluk
