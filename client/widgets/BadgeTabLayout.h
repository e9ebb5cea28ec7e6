#pragma once

#include <QRect>
#include <QString>

// Where a tab draws its picture, title and count badge. The caption is in the count=title
// form ("12=Sepet"); a count above 0 is drawn as "(12)" at the title area's top-right.
struct BadgeTabLayout {
    QString title;
    QString badge;   // "(12)", or empty when the count is 0 or less
    QRect imageRect; // empty when the tab has no picture
    QRect titleRect;
    QRect badgeRect;

    static BadgeTabLayout of(const QRect &tab, const QString &caption, const QSize &imageSize,
                             bool selected);
};
