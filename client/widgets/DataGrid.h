#pragma once

#include "GridColumn.h"
#include "GridFilterValue.h"
#include "GridRowKind.h"
#include "GridStyle.h"

#include <QPointer>
#include <QSet>
#include <QTableView>

#include <array>
#include <vector>

class DataTable;
class DataTableModel;
class DataGridHeader;
class GridFilterPopup;
class GridFilterProxy;
class GridFooter;
class GridGroupProxy;
class QMenu;

// A read-only grid over a DataTable: designed columns, sorting, header filters, incremental
// search, footer summaries, grouping, named styles and the width rules. Rows are reported
// to pages as rows of the table, whatever the view's order, filters or groups.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    // Columns
    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &gridColumns() const;
    const GridColumn &gridColumn(int col) const;
    int gridColumnCount() const;
    int columnOfField(QStringView field) const; // the first column bound to it; -1 when none
    int columnOfName(QStringView name) const;
    void setColumnShown(int col, bool shown);
    bool isColumnShown(int col) const { return !isColumnHidden(col); }
    void setColumnOffered(int col, bool offered);
    void setColumnCustomDraw(int col, const GridCustomDraw &draw);
    void setColumnImages(int col, const QList<QPixmap> &images,
                         const QHash<QString, int> &imageByValue);
    void setFooterSummary(int col, GridSummary kind);
    QList<int> shownColumns() const;
    int firstShownColumn() const;

    // Data
    void setTable(const DataTable *table);
    const DataTable *table() const { return m_table; }
    // A background load detaches the grid: it shows nothing of the table and takes no input
    // until attach() binds the filled table again.
    void detach();
    void attach();
    bool isDetached() const { return m_detached; }
    DataTableModel *tableModel() const { return m_model; }

    // Rows, as rows of the table
    int recordCount() const;          // rows that pass the filters
    int sourceRow(int viewRow) const; // -1 for group rows
    int focusedRow() const;
    int focusedColumn() const;
    QVariant focusedValue(QStringView field) const;
    void setFocusedRow(int tableRow);
    // The rows that pass the filters, in table order.
    std::vector<int> filteredRows() const;
    // Every row of the table, filters ignored, in the order of the view's groups and sorting.
    std::vector<int> allRowsInViewOrder() const;
    GridRowKind rowKind(int viewRow) const;

    // Looks
    void setDataRowHeight(int height);
    int dataRowHeight() const;
    void setHeaderHeight(int height);
    int headerHeight() const;
    void setGridStyle(GridStyleSlot slot, const GridStyle &style);
    const GridStyle &gridStyle(GridStyleSlot slot) const;
    // The style a row is painted with: selection, then odd/even rows, then the content style.
    GridStyle rowStyle(int viewRow, GridRowKind kind, bool selected) const;
    void setIndicatorWidth(int width); // 0 hides the row indicator
    void setGridLineColor(const QColor &color);
    QColor gridLineColor() const { return m_gridLineColor; }
    void setFooterVisible(bool visible);
    bool isFooterVisible() const;

    // Header filters
    void setColumnFilter(int col, const QSet<QString> &keys);
    void clearColumnFilter(int col);
    void clearFilters();
    bool hasColumnFilter(int col) const;
    bool isFilterable(int col) const;
    QList<GridFilterValue> filterValues(int col) const;
    void showFilterPopup(int col);
    GridFilterPopup *filterPopup() const;

    // Footer
    QString footerText(int col) const;
    // The footer's summaries stand out in bold, in the footer style's font if it has one.
    QFont footerFont() const;

    // Groups
    void setGroupColumn(int col); // -1 ends grouping
    int groupColumn() const;
    int groupCount() const;
    QString groupTitle(int group) const;
    int groupSize(int group) const;
    QString groupFooterText(int group, int col) const;
    bool isGroupExpanded(int group) const;
    void setGroupExpanded(int group, bool expanded);
    void expandAllGroups();
    void collapseAllGroups();
    int groupOfRow(int viewRow) const;

    // Widths. A column of numbers, dates or pictures is never narrower than its whole content
    // (minimumWidth): every width rule holds it there and shares out what is left among the
    // other columns. Text columns give way, down to half their caption, and wrap their text.
    // Whatever rule the grid last applied it applies again when its data, its shown columns or its
    // size change.
    //
    // True for a column whose cells are never wrapped, elided or clipped: numbers, dates,
    // pictures and check boxes.
    bool keepsWhole(int col) const;
    int minimumWidth(int col) const;
    // Each shown column gets its best fit, which the grid keeps; when they do not all fit in
    // the grid, the text columns give way.
    void bestFit();
    int bestFitWidth(int col) const;
    // Every shown column gets tag × trunc((grid width − 30 − what the held columns take) / sum
    // of the other shown tags). The `held` columns keep the widths given, and a column that
    // would be narrower than its minimum width is held at it.
    void applyWeightedWidths(const QHash<int, int> &held = {});
    static QList<int> weightedWidths(const QList<int> &tags, int gridWidth);
    // Shares `available` out in proportion to `weights`. A share that would fall below its
    // floor is held at the floor and the others share what is left. With `wholeUnits` each
    // share is weight × a whole unit; without, the last share takes what rounding left.
    static QList<int> shareOut(const QList<int> &weights, const QList<int> &floors, int available,
                               bool wholeUnits);
    // Column auto-width: the shown columns share the grid's whole width, each in proportion to
    // its designed width, or to its best fit once one was made; only columns kept whole that
    // need more than the grid has make it scroll.
    void setColumnAutoWidth(bool on);
    bool isColumnAutoWidth() const { return m_widthRule == WidthRule::Auto; }

    // The header's context menu: offered columns to show or hide.
    QMenu *createColumnChooser(QWidget *parent);

    void keyboardSearch(const QString &search) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

Q_SIGNALS:
    void rowDoubleClicked(int row, int column);
    void rowKeyPressed(int key, int row, int column);
    void focusedRowChanged(int row);

protected:
    void updateGeometries() override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    QModelIndex filterIndex(const QModelIndex &viewIndex) const;
    void useModel(QAbstractItemModel *model);
    void applyColumnLayout();
    void updateFooter();
    void updateGroupSpans();
    void focusFirstRow();
    void reportFocusedRow();
    bool toggleGroupAt(const QModelIndex &index);
    void showColumnChooser(const QPoint &pos);
    int footerHeight() const;

    enum class WidthRule { Kept, Weighted, Auto };
    void layoutColumns();
    void keepWidths();
    void autoWidths();
    void setWidths(const QList<int> &cols, const QList<int> &widths);
    int measureMinimumWidth(int col) const;
    int textWidth(int row, int col, const QFontMetrics &metrics) const;
    void forgetMinimumWidths();

    DataTableModel *m_model;
    GridFilterProxy *m_filter;
    GridGroupProxy *m_groups = nullptr;
    DataGridHeader *m_header;
    DataGridHeader *m_indicator;
    GridFooter *m_footer;
    QPointer<GridFilterPopup> m_filterPopup;
    const DataTable *m_table = nullptr;
    bool m_detached = false;
    WidthRule m_widthRule = WidthRule::Kept;
    QHash<int, int> m_heldWidths; // of the weighted rule
    bool m_fitting = false;
    // What the kept and auto-width rules start from: the designed widths, the best fit, or
    // what the user or the page set.
    std::vector<int> m_naturalWidths;
    mutable std::vector<int> m_minimumWidths; // -1: not measured since the data changed
    int m_lastFocusedRow = -1;
    QColor m_gridLineColor = Qt::white;
    std::array<GridStyle, 8> m_styles;
    QHash<int, QString> m_footerTexts;
};
