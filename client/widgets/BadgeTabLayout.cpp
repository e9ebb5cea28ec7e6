#include "BadgeTabLayout.h"

#include "BaslikAyir.h"

namespace {
constexpr int ImageInset = 3;
constexpr int TitleInset = 5;
constexpr int BadgeGrowth = 3;
constexpr int BadgeShrink = 2;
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
    return layout;
}
