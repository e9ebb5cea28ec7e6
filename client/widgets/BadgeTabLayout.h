#pragma once

#include <QFont>
#include <QRect>
#include <QString>

// Where a tab draws its picture, title and count badge. The caption is in the count=title
// form ("12=Sepet"); a count above 0 is drawn as "(12)" at the badge area's top-right.
struct BadgeTabLayout {
    QString title;
    QString badge;   // "(12)", or empty when the count is 0 or less
    QRect imageRect; // empty when the tab has no picture
    QRect titleRect; // the title is centred in it, wrapped at word ends
    QRect badgeRect; // the title's area, 3 px taller at each end and 2 px narrower at each side

    // Filled by fit(): what is drawn where.
    QRect badgeBox;      // the badge, at badgeRect's top-right; empty without a badge
    QRect titleTextRect; // titleRect, or the part under the badge when the title needs it
    QFont titleFont;
    int titleFlags = 0; // centred, wrapped at word ends unless it fits on one line

    static constexpr int MinTitlePixelSize = 10;

    static BadgeTabLayout of(const QRect &tab, const QString &caption, const QSize &imageSize,
                             bool selected);

    // Fits the texts into the tab so that the title can be read whole and the badge never
    // covers it, where a wide font (a stand-in for Tahoma) would otherwise wrap or overlap.
    // The title keeps the largest size from `font`'s down to MinTitlePixelSize at which it fits
    // on one line, else the largest at which it fits wrapped; centred in titleRect when that
    // keeps it clear of the badge, else under the badge.
    void fit(const QFont &font, const QFont &badgeFont);

private:
    bool tryFit(const QFont &font, const QRect &area, bool wrap);
};
