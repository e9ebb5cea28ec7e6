#pragma once

#include <QAbstractButton>

// One tab of BadgeTabWidget: its picture at the left, the title centred and wrapped, the
// count badge in red, in normal, hover and selected states.
class BadgeTabButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit BadgeTabButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // The face of the count badge.
    static QFont badgeFont();

    static constexpr int TabWidth = 120;
    static constexpr int TabHeight = 45;
    static constexpr int ImageSize = 32;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QColor background() const;
    void paintBadge(QPainter &painter, const QRect &box, const QString &badge) const;

    bool m_hovered = false;
};
