#pragma once

#include <QHeaderView>

class DataGrid;

// The grid's column header (styled captions, sort mark and a filter button per column)
// and its row indicator strip, painted in the grid's header and indicator styles.
class DataGridHeader : public QHeaderView {
    Q_OBJECT
public:
    DataGridHeader(Qt::Orientation orientation, DataGrid *grid);

    // Where the filter button of a section is drawn, in header coordinates.
    QRect filterButtonRect(int logicalIndex) const;

Q_SIGNALS:
    void filterButtonClicked(int logicalIndex);

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    static constexpr int ButtonWidth = 18;

    QRect filterButtonRect(const QRect &section) const;
    void paintColumnSection(QPainter *painter, const QRect &rect, int logicalIndex) const;
    void paintIndicatorSection(QPainter *painter, const QRect &rect, int logicalIndex) const;
    void paintCaption(QPainter *painter, const QRect &rect, const QString &caption) const;
    void paintFilterButton(QPainter *painter, const QRect &rect, bool active, bool hovered) const;
    void setHoveredSection(int logicalIndex);
    void paintSortMark(QPainter *painter, const QRect &rect, Qt::SortOrder order) const;

    DataGrid *m_grid;
    int m_pressedFilter = -1;
    int m_hoveredSection = -1;
};
