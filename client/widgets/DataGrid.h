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

    // Widths
    void bestFit();
    int bestFitWidth(int col) const;
    // Every shown column gets tag × trunc((grid width − 30) / sum of the shown tags).
    void applyWeightedWidths();
    static QList<int> weightedWidths(const QList<int> &tags, int gridWidth);
    // Column auto-width: the shown columns always share the grid's whole width, each in
    // proportion to its designed width, or to its best fit once one was made.
    void setColumnAutoWidth(bool on);
    bool isColumnAutoWidth() const { return m_autoWidth; }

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
    void fitColumnsToWidth();

    DataTableModel *m_model;
    GridFilterProxy *m_filter;
    GridGroupProxy *m_groups = nullptr;
    DataGridHeader *m_header;
    DataGridHeader *m_indicator;
    GridFooter *m_footer;
    QPointer<GridFilterPopup> m_filterPopup;
    const DataTable *m_table = nullptr;
    bool m_detached = false;
    bool m_autoWidth = false;
    bool m_fitting = false;
    // What auto-width shares the grid's width by: the designed widths, or the best fit.
    std::vector<int> m_naturalWidths;
    int m_lastFocusedRow = -1;
    QColor m_gridLineColor = Qt::white;
    std::array<GridStyle, 8> m_styles;
    QHash<int, QString> m_footerTexts;
};
