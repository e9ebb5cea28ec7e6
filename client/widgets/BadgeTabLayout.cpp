/*
 * Works out where a tab's picture, title and count badge go. of() splits the caption with
 * BaslikAyir and derives fixed rectangles from the tab's area. fit() must then be called with the
 * real fonts: it sizes the badge box and picks the title's pixel size, area and wrap flags, trying
 * candidates in order through tryFit, which records the first one that fits.
 */
#include "BadgeTabLayout.h"

#include "BaslikAyir.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QList>

namespace {
constexpr int ImageInset = 3;
constexpr int TitleInset = 5;
constexpr int BadgeGrowth = 3;
constexpr int BadgeShrink = 2;
constexpr int BadgePadding = 3;
} // namespace

BadgeTabLayout BadgeTabLayout::of(const QRect &tab, const QString &caption, const QSize &imageSize,
                                  bool selected) {
    const TSonuc parsed = BaslikAyir(caption);
    BadgeTabLayout layout;
    layout.title = parsed.baslik;
    QRect text = tab;
    if (!imageSize.isEmpty()) {
        layout.imageRect = QRect(
            QPoint(tab.left() + ImageInset, tab.top() + (tab.height() - imageSize.height()) / 2),
            imageSize);
        text.setLeft(layout.imageRect.right() + 1);
    }
    // The selected tab stands 1 px higher than the others.
    if (selected) {
        layout.imageRect.translate(0, -1);
        text.translate(0, -1);
    }
    layout.titleRect = text.adjusted(0, TitleInset, 0, -TitleInset);
    if (parsed.sayi > 0) {
        layout.badge = QStringLiteral("(%1)").arg(parsed.sayi);
        layout.badgeRect =
            layout.titleRect.adjusted(BadgeShrink, -BadgeGrowth, -BadgeShrink, BadgeGrowth);
    }
    layout.titleTextRect = layout.titleRect;
    layout.titleFlags = Qt::AlignCenter | Qt::TextWordWrap;
    return layout;
}

void BadgeTabLayout::fit(const QFont &font, const QFont &badgeFont) {
    badgeBox = QRect();
    if (!badge.isEmpty()) {
        badgeBox =
            QFontMetrics(badgeFont).boundingRect(badge).adjusted(-BadgePadding, 0, BadgePadding, 0);
        // The badge box is the badge text's tight bounds, widened by BadgePadding on each side and
        // pinned to badgeRect's top-right corner.
        badgeBox.moveTopRight(badgeRect.topRight());
    }
    QList<QRect> areas{titleRect};
    if (!badgeBox.isEmpty() && badgeBox.bottom() < titleRect.bottom())
        areas.append(titleRect.adjusted(0, badgeBox.bottom() + 1 - titleRect.top(), 0, 0));
    // A font set in points reports pixelSize() as -1, so QFontInfo supplies its resolved pixel
    // size.
    const int largest = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // A line moved under the badge reads better than a smaller one beside it.
    for (const bool wrap : {false, true}) {
        // Every size is tried on one line before any wrapped size is tried, and at each size the
        // full titleRect comes before the area under the badge.
        for (int size = largest; size >= MinTitlePixelSize; --size) {
            QFont sized = font;
            sized.setPixelSize(size);
            for (const QRect &area : areas) {
                if (tryFit(sized, area, wrap))
                    return;
            }
        }
    }
    // Nothing fits whole: the smallest size, wrapped, under the badge, down to the tab's edge.
    titleFont = font;
    titleFont.setPixelSize(MinTitlePixelSize);
    titleTextRect = areas.last().adjusted(0, 0, 0, TitleInset);
    titleFlags = Qt::AlignCenter | Qt::TextWordWrap;
}

bool BadgeTabLayout::tryFit(const QFont &font, const QRect &area, bool wrap) {
    const int flags = Qt::AlignCenter | (wrap ? Qt::TextWordWrap : 0);
    const QRect drawn = QFontMetrics(font).boundingRect(area, flags, title);
    // A candidate fails when the measured text is wider or taller than the area or touches the
    // badge box; an empty badge box intersects nothing.
    if (drawn.width() > area.width() || drawn.height() > area.height()
        || drawn.intersects(badgeBox))
        return false;
    titleFont = font;
    titleTextRect = area;
    titleFlags = flags;
    return true;
}
