/*
 * Shows a DataTable in a QTableView through a chain of models: DataTableModel over the table,
 * GridFilterProxy for filtering and sorting, and, while grouping is on, a GridGroupProxy above
 * that which adds group rows. View rows are mapped back through each proxy to table rows, and
 * focusedRow, setFocusedRow and the signals use those table rows. layoutColumns re-applies the
 * current width rule (Weighted, Auto or Kept) when the size, the columns, the data or the font
 * change. m_fitting is set while the grid sets widths itself, so only other resizes become the
 * columns' stored widths. A GridFooter over the viewport's bottom shows the summaries built by
 * updateFooter.
 */
#include "DataGrid.h"

#include "ColumnSummary.h"
#include "DataGridHeader.h"
#include "DataTable.h"
#include "DataTableModel.h"
#include "GridDelegate.h"
#include "GridFilterPopup.h"
#include "GridFilterProxy.h"
#include "GridFooter.h"
#include "GridGroupProxy.h"

#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>
#include <numeric>

namespace {
constexpr int WidthRuleMargin = 30;
constexpr int BestFitSampleRows = 1000;
// Text padding on both sides plus 2 px, added to every measured text or picture width.
constexpr int BestFitPadding = 2 * GridDelegate::TextPadding + 2;
constexpr int HeaderButtonsWidth = 30;
// Room beside a caption's word: the header's own padding. A word wider than LongCaptionWord
// may be broken in two.
constexpr int CaptionPadding = 2 * 4 + 2;
constexpr int LongCaptionWord = 90;

// The slot's enum value is used directly as the index into m_styles.
int styleIndex(GridStyleSlot slot) {
    return int(slot);
}
} // namespace

DataGrid::DataGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new DataTableModel(this))
    , m_filter(new GridFilterProxy(m_model, this))
    , m_header(new DataGridHeader(Qt::Horizontal, this))
    , m_indicator(new DataGridHeader(Qt::Vertical, this))
    , m_footer(new GridFooter(this)) {
    // Even and Content start out as the same style; rowStyle falls back to Content when a parity
    // style has no valid background.
    m_styles[styleIndex(GridStyleSlot::Content)] = GridStyle::cxStyle1();
    m_styles[styleIndex(GridStyleSlot::Even)] = GridStyle::cxStyle1();
    m_styles[styleIndex(GridStyleSlot::Odd)] = GridStyle::cxStyle2();
    m_styles[styleIndex(GridStyleSlot::Header)] = GridStyle::cxStyle3();
    m_styles[styleIndex(GridStyleSlot::Selection)] = GridStyle::cxStyle4();
    m_styles[styleIndex(GridStyleSlot::Indicator)] = GridStyle::cxStyle5();
    m_styles[styleIndex(GridStyleSlot::Footer)] = {QColor(228, 232, 239), QColor(22, 44, 86), {}};
    m_styles[styleIndex(GridStyleSlot::Group)] = {QColor(205, 217, 235), QColor(22, 44, 86), {}};

    setHorizontalHeader(m_header);
    setVerticalHeader(m_indicator);
    setItemDelegate(new GridDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setShowGrid(false);
    setWordWrap(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(false);

    m_header->setSectionResizeMode(QHeaderView::Interactive);
    m_header->setDefaultAlignment(Qt::AlignCenter);
    m_header->setSortIndicatorClearable(true);
    // No sort column at first; because the indicator is clearable, a click can also bring the
    // header back to unsorted.
    m_header->setSortIndicator(-1, Qt::AscendingOrder);
    m_header->setContextMenuPolicy(Qt::CustomContextMenu);
    m_indicator->setSectionResizeMode(QHeaderView::Fixed);
    m_indicator->setMinimumSectionSize(1);
    setHeaderHeight(40);
    setDataRowHeight(40);
    // A width of 0 hides the row indicator.
    setIndicatorWidth(0);

    // Installs the filter proxy as the view's model; setGroupColumn later puts a group proxy above
    // it.
    useModel(m_filter);
    setSortingEnabled(true);

    connect(m_header, &QWidget::customContextMenuRequested, this, &DataGrid::showColumnChooser);
    connect(m_header, &DataGridHeader::filterButtonClicked, this, &DataGrid::showFilterPopup);
    // A width the user or the page set is what the grid keeps from now on; the widths the
    // rules give leave the column's own width as it was.
    connect(m_header, &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        // Each width the grid sets itself happens with m_fitting set, so only other resizes are
        // stored; a column past the model's count and a size of 0 are not stored.
        if (!m_fitting && col < m_model->columnCount() && size > 0) {
            m_model->gridColumn(col).width = size;
            m_naturalWidths[size_t(col)] = size;
        }
        m_footer->update();
    });
    // The footer repaints whenever the columns scroll sideways.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_footer,
            qOverload<>(&QWidget::update));
    connect(m_filter, &QAbstractItemModel::modelReset, this, &DataGrid::updateFooter);
    connect(m_filter, &QAbstractItemModel::rowsInserted, this, &DataGrid::updateFooter);
    connect(m_filter, &QAbstractItemModel::rowsRemoved, this, &DataGrid::updateFooter);
    connect(m_filter, &GridFilterProxy::filtersChanged, m_header,
            [this] { m_header->viewport()->update(); });
}

DataGrid::~DataGrid() = default;

// ---- Columns ----------------------------------------------------------------------------

void DataGrid::setColumns(const QList<GridColumn> &columns) {
    // Filters refer to columns by index, so they are cleared before the columns change.
    m_filter->clearFilters();
    m_model->setColumns(columns);
    applyColumnLayout();
    updateFooter();
}

const QList<GridColumn> &DataGrid::gridColumns() const {
    return m_model->gridColumns();
}

const GridColumn &DataGrid::gridColumn(int col) const {
    return m_model->gridColumn(col);
}

int DataGrid::gridColumnCount() const {
    return m_model->columnCount();
}

int DataGrid::columnOfField(QStringView field) const {
    const QList<GridColumn> &columns = gridColumns();
    for (int c = 0; c < columns.size(); ++c) {
        // The field match ignores case; the first match wins, and -1 means no match.
        if (columns.at(c).field.compare(field, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

int DataGrid::columnOfName(QStringView name) const {
    const QList<GridColumn> &columns = gridColumns();
    for (int c = 0; c < columns.size(); ++c) {
        // Unlike columnOfField, this comparison is case-sensitive.
        if (columns.at(c).name == name)
            return c;
    }
    return -1;
}

void DataGrid::setColumnShown(int col, bool shown) {
    m_model->gridColumn(col).visible = shown;
    // The model's visible flag and the view's hidden state change together; group header spans
    // start at the first shown column, so they are rebuilt.
    setColumnHidden(col, !shown);
    updateGroupSpans();
    layoutColumns();
    m_footer->update();
}

void DataGrid::setColumnOffered(int col, bool offered) {
    m_model->gridColumn(col).offered = offered;
}

void DataGrid::setColumnCustomDraw(int col, const GridCustomDraw &draw) {
    m_model->gridColumn(col).customDraw = draw;
    viewport()->update();
}

void DataGrid::setColumnImages(int col, const QList<QPixmap> &images,
                               const QHash<QString, int> &imageByValue) {
    GridColumn &column = m_model->gridColumn(col);
    column.images = images;
    column.imageByValue = imageByValue;
    viewport()->update();
}

void DataGrid::setFooterSummary(int col, GridSummary kind) {
    m_model->gridColumn(col).footerSummary = kind;
    updateFooter();
}

QList<int> DataGrid::shownColumns() const {
    QList<int> shown;
    for (int c = 0; c < gridColumnCount(); ++c) {
        if (!isColumnHidden(c))
            shown.append(c);
    }
    return shown;
}

int DataGrid::firstShownColumn() const {
    const QList<int> shown = shownColumns();
    return shown.isEmpty() ? -1 : shown.first();
}

void DataGrid::applyColumnLayout() {
    const QList<GridColumn> &columns = gridColumns();
    // Each pass starts from the columns' own widths and visibility; m_fitting keeps these
    // setColumnWidth calls from being recorded as user widths.
    m_naturalWidths.assign(size_t(columns.size()), 0);
    forgetMinimumWidths();
    m_fitting = true;
    for (int c = 0; c < columns.size(); ++c) {
        setColumnHidden(c, !columns.at(c).visible);
        setColumnWidth(c, columns.at(c).width);
        m_naturalWidths[size_t(c)] = columns.at(c).width;
    }
    m_fitting = false;
    updateGroupSpans();
    layoutColumns();
}

// ---- Data -------------------------------------------------------------------------------

void DataGrid::setTable(const DataTable *table) {
    m_table = table;
    attach();
}

void DataGrid::detach() {
    m_detached = true;
    // While detached, the model holds no table and the grid is disabled; attach() hands m_table
    // back to the model.
    setEnabled(false);
    m_model->setTable(nullptr);
    reportFocusedRow();
}

void DataGrid::attach() {
    m_detached = false;
    m_model->setTable(m_table);
    setEnabled(true);
    focusFirstRow();
}

void DataGrid::focusFirstRow() {
    // Group header rows are skipped: the cursor lands on the first data row, in the first shown
    // column, or in column 0 when no column is shown.
    const QAbstractItemModel *shown = model();
    for (int r = 0; r < shown->rowCount(); ++r) {
        if (rowKind(r) == GridRowKind::Data) {
            setCurrentIndex(shown->index(r, std::max(firstShownColumn(), 0)));
            return;
        }
    }
    // With no data row, any change is still reported.
    reportFocusedRow();
}

void DataGrid::reportFocusedRow() {
    const int row = focusedRow();
    // Emits only when the row differs from the last one reported, so repeated calls for the same
    // row stay silent.
    if (row != m_lastFocusedRow) {
        m_lastFocusedRow = row;
        Q_EMIT focusedRowChanged(row);
    }
}

// ---- Rows -------------------------------------------------------------------------------

int DataGrid::recordCount() const {
    return m_filter->rowCount();
}

QModelIndex DataGrid::filterIndex(const QModelIndex &viewIndex) const {
    return m_groups ? m_groups->mapToSource(viewIndex) : viewIndex;
}

int DataGrid::sourceRow(int viewRow) const {
    const QModelIndex index = filterIndex(model()->index(viewRow, 0));
    // View row → group proxy (when grouping is on) → filter proxy → table row; -1 when the group
    // proxy maps the row to no filter row.
    return index.isValid() ? m_filter->mapToSource(index).row() : -1;
}

int DataGrid::focusedRow() const {
    return currentIndex().isValid() ? sourceRow(currentIndex().row()) : -1;
}

int DataGrid::focusedColumn() const {
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

QVariant DataGrid::focusedValue(QStringView field) const {
    const int row = focusedRow();
    return row < 0 || !m_model->table() ? QVariant() : m_model->table()->value(row, field);
}

void DataGrid::setFocusedRow(int tableRow) {
    // The reverse path: table row → filter proxy → group proxy. When a proxy gives an invalid
    // index, the cursor stays where it is.
    QModelIndex index = m_filter->mapFromSource(m_model->index(tableRow, 0));
    if (m_groups)
        index = m_groups->mapFromSource(index);
    if (!index.isValid())
        return;
    setCurrentIndex(model()->index(index.row(), std::max(firstShownColumn(), 0)));
}

std::vector<int> DataGrid::filteredRows() const {
    // Asked of the table, not of the proxy: mapping every proxy row back costs far more on a
    // large table, and the footer sums it serves need no order.
    std::vector<int> rows;
    const int count = m_model->rowCount();
    rows.reserve(size_t(count));
    for (int r = 0; r < count; ++r) {
        if (m_filter->acceptsRow(r))
            rows.push_back(r);
    }
    return rows;
}

std::vector<int> DataGrid::allRowsInViewOrder() const {
    std::vector<int> rows(size_t(m_model->rowCount()));
    // Starts from table order, 0 to n-1, which decides the order of rows with equal keys.
    std::iota(rows.begin(), rows.end(), 0);
    // Stable sorts: by the sort column first, then by the group, gives groups in order with
    // each group's rows in the sort order.
    if (m_filter->sortColumn() >= 0)
        m_model->sortRows(rows, m_filter->sortColumn(), m_filter->sortOrder());
    // The group column is sorted last, in ascending order, which makes it the primary key.
    if (groupColumn() >= 0)
        m_model->sortRows(rows, groupColumn(), Qt::AscendingOrder);
    return rows;
}

GridRowKind DataGrid::rowKind(int viewRow) const {
    return m_groups ? m_groups->rowKind(viewRow) : GridRowKind::Data;
}

// ---- Looks ------------------------------------------------------------------------------

void DataGrid::setDataRowHeight(int height) {
    m_indicator->setDefaultSectionSize(height);
}

int DataGrid::dataRowHeight() const {
    return m_indicator->defaultSectionSize();
}

void DataGrid::setHeaderHeight(int height) {
    m_header->setFixedHeight(height);
}

int DataGrid::headerHeight() const {
    return m_header->height();
}

void DataGrid::setGridStyle(GridStyleSlot slot, const GridStyle &style) {
    m_styles[styleIndex(slot)] = style;
    forgetMinimumWidths();
    viewport()->update();
    m_header->viewport()->update();
    m_footer->update();
}

const GridStyle &DataGrid::gridStyle(GridStyleSlot slot) const {
    return m_styles[styleIndex(slot)];
}

GridStyle DataGrid::rowStyle(int viewRow, GridRowKind kind, bool selected) const {
    if (kind == GridRowKind::GroupHeader)
        return gridStyle(GridStyleSlot::Group);
    if (kind == GridRowKind::GroupFooter)
        return gridStyle(GridStyleSlot::Footer);
    if (selected)
        return gridStyle(GridStyleSlot::Selection);
    const GridStyle &parity =
        gridStyle(viewRow % 2 == 0 ? GridStyleSlot::Even : GridStyleSlot::Odd);
    // A parity style without a background falls back to Content; row 0 is Even and row 1 is Odd.
    return parity.background.isValid() ? parity : gridStyle(GridStyleSlot::Content);
}

void DataGrid::setIndicatorWidth(int width) {
    m_indicator->setVisible(width > 0);
    if (width > 0)
        m_indicator->setFixedWidth(width);
}

void DataGrid::setGridLineColor(const QColor &color) {
    m_gridLineColor = color;
    viewport()->update();
}

void DataGrid::setFooterVisible(bool visible) {
    m_footer->setVisible(visible);
    // updateGeometries places the footer and recomputes the scroll range for its new height.
    updateGeometries();
}

bool DataGrid::isFooterVisible() const {
    return !m_footer->isHidden();
}

int DataGrid::footerHeight() const {
    // The font height plus 14 px, or 0 when hidden, so updateGeometries and scrollTo leave room
    // only for a visible footer.
    return isFooterVisible() ? fontMetrics().height() + 14 : 0;
}

void DataGrid::updateGeometries() {
    QTableView::updateGeometries();
    // A vertical scroll bar coming or going changes the width the columns share. A hidden grid
    // waits until it is shown: a dialog hides its grids as it is destroyed, after the tables
    // they show are gone.
    if (m_widthRule != WidthRule::Weighted && isVisible())
        layoutColumns();
    // The footer lies over the bottom of the rows, so the rows may scroll past it.
    const QRect area = viewport()->geometry();
    const int height = footerHeight();
    m_footer->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
    // The scroll range is stretched by the footer's height so the last row can scroll clear of it:
    // rows totalling 800 px in a 500-px viewport with a 30-px footer give a maximum of 330.
    if (height > 0)
        verticalScrollBar()->setMaximum(
            std::max(0, m_indicator->length() + height - area.height()));
}

void DataGrid::scrollTo(const QModelIndex &index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    // How far the row reaches under the footer: a row whose bottom pixel is 479, in a 500-px
    // viewport with a 30-px footer, is 10 px hidden, so the view scrolls 10 px further.
    const int hidden = visualRect(index).bottom() + 1 - (viewport()->height() - footerHeight());
    if (index.isValid() && hidden > 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + hidden);
}

// ---- Filters ----------------------------------------------------------------------------

void DataGrid::setColumnFilter(int col, const QSet<QString> &keys) {
    m_filter->setColumnFilter(col, keys);
}

void DataGrid::clearColumnFilter(int col) {
    m_filter->clearColumnFilter(col);
}

void DataGrid::clearFilters() {
    m_filter->clearFilters();
}

bool DataGrid::hasColumnFilter(int col) const {
    return m_filter->hasColumnFilter(col);
}

bool DataGrid::isFilterable(int col) const {
    // Only columns bound to a field can be filtered.
    return col >= 0 && col < gridColumnCount() && !gridColumn(col).field.isEmpty();
}

QList<GridFilterValue> DataGrid::filterValues(int col) const {
    // One entry for each distinct value key, taken from the first row that has it across the whole
    // table and not only the filtered rows; the entries are then put in the column's ascending
    // sort order.
    QHash<QString, int> firstRowOf;
    std::vector<int> rows;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const QString key = m_model->valueKey(r, col);
        if (!firstRowOf.contains(key)) {
            firstRowOf.insert(key, r);
            rows.push_back(r);
        }
    }
    m_model->sortRows(rows, col, Qt::AscendingOrder);
    QList<GridFilterValue> values;
    values.reserve(qsizetype(rows.size()));
    for (const int r : rows)
        values.append({m_model->valueKey(r, col), m_model->displayText(r, col)});
    return values;
}

void DataGrid::showFilterPopup(int col) {
    if (!isFilterable(col) || m_detached)
        return;
    // The popup starts from the column's current filter, and its signals write back to this
    // column's filter.
    auto *popup = new GridFilterPopup(filterValues(col), m_filter->columnFilter(col), this);
    connect(popup, &GridFilterPopup::filterPicked, this,
            [this, col](const QSet<QString> &keys) { setColumnFilter(col, keys); });
    connect(popup, &GridFilterPopup::filterCleared, this, [this, col] { clearColumnFilter(col); });
    // Opens just below the column's header section, in screen coordinates.
    const QPoint at(m_header->sectionViewportPosition(col), m_header->height());
    popup->move(m_header->mapToGlobal(at));
    // m_filterPopup keeps the last popup shown, for filterPopup().
    m_filterPopup = popup;
    popup->show();
}

GridFilterPopup *DataGrid::filterPopup() const {
    return m_filterPopup;
}

// ---- Footer -----------------------------------------------------------------------------

QString DataGrid::footerText(int col) const {
    return m_footerTexts.value(col);
}

QFont DataGrid::footerFont() const {
    // The Footer style's font if one is set, otherwise the grid's font, always made bold.
    QFont bold = gridStyle(GridStyleSlot::Footer).font.value_or(font());
    bold.setBold(true);
    return bold;
}

void DataGrid::updateFooter() {
    m_footerTexts.clear();
    const QList<GridColumn> &columns = gridColumns();
    const bool any = std::any_of(columns.cbegin(), columns.cend(), [](const GridColumn &c) {
        return c.footerSummary != GridSummary::None;
    });
    // Summaries are computed only when some column asks for one and a table is attached; otherwise
    // no footer texts are kept.
    if (any && m_model->table()) {
        const std::vector<int> rows = filteredRows();
        for (int c = 0; c < columns.size(); ++c) {
            const GridSummary kind = columns.at(c).footerSummary;
            if (kind != GridSummary::None)
                m_footerTexts.insert(c, ColumnSummary::text(*m_model, c, kind, rows));
        }
    }
    m_footer->update();
    // New data or new sums: what numbers and dates need may have changed.
    forgetMinimumWidths();
    layoutColumns();
}

// ---- Groups -----------------------------------------------------------------------------

void DataGrid::setGroupColumn(int col) {
    if (col < 0) {
        if (m_groups) {
            // The view goes back to the filter proxy before the group proxy is deleted.
            useModel(m_filter);
            delete m_groups;
            m_groups = nullptr;
        }
        return;
    }
    if (!m_groups) {
        // Created on the first grouping; later calls only change its column.
        m_groups = new GridGroupProxy(m_filter, this);
        m_groups->setGroupColumn(col);
        useModel(m_groups);
        // After the view's own handlers, which shift spans when rows come and go.
        connect(m_groups, &QAbstractItemModel::modelReset, this, &DataGrid::updateGroupSpans);
        connect(m_groups, &QAbstractItemModel::rowsInserted, this, &DataGrid::updateGroupSpans);
        connect(m_groups, &QAbstractItemModel::rowsRemoved, this, &DataGrid::updateGroupSpans);
        return;
    }
    m_groups->setGroupColumn(col);
}

int DataGrid::groupColumn() const {
    return m_groups ? m_groups->groupColumn() : -1;
}

int DataGrid::groupCount() const {
    return m_groups ? m_groups->groupCount() : 0;
}

QString DataGrid::groupTitle(int group) const {
    // Expects grouping to be on: m_groups is used without a check here and in groupSize,
    // groupFooterText and setGroupExpanded.
    return m_groups->groupTitle(group);
}

int DataGrid::groupSize(int group) const {
    return m_groups->groupSize(group);
}

QString DataGrid::groupFooterText(int group, int col) const {
    return m_groups->groupFooterText(group, col);
}

// False without grouping and for -1, which groupOfRow returns when grouping is off.
bool DataGrid::isGroupExpanded(int group) const {
    return m_groups && group >= 0 && m_groups->isGroupExpanded(group);
}

void DataGrid::setGroupExpanded(int group, bool expanded) {
    m_groups->setGroupExpanded(group, expanded);
}

void DataGrid::expandAllGroups() {
    if (m_groups)
        m_groups->setAllGroupsExpanded(true);
}

void DataGrid::collapseAllGroups() {
    if (m_groups)
        m_groups->setAllGroupsExpanded(false);
}

int DataGrid::groupOfRow(int viewRow) const {
    return m_groups ? m_groups->groupOfRow(viewRow) : -1;
}

void DataGrid::updateGroupSpans() {
    // Rebuilt from scratch: each group header row spans from the first shown column to the last
    // column.
    clearSpans();
    const int first = firstShownColumn();
    if (!m_groups || first < 0)
        return;
    // The rows are walked on the group proxy, which is also the view's model here.
    for (int r = 0; r < m_groups->rowCount(); ++r) {
        if (m_groups->rowKind(r) == GridRowKind::GroupHeader)
            setSpan(r, first, 1, gridColumnCount() - first);
    }
}

bool DataGrid::toggleGroupAt(const QModelIndex &index) {
    // Returns false for anything but a group header, so the caller goes on with its normal row
    // handling.
    if (!index.isValid() || rowKind(index.row()) != GridRowKind::GroupHeader)
        return false;
    const int group = groupOfRow(index.row());
    setGroupExpanded(group, !isGroupExpanded(group));
    return true;
}

// ---- Widths -----------------------------------------------------------------------------

bool DataGrid::keepsWhole(int col) const {
    const GridColumn &column = gridColumn(col);
    // Check boxes, pictures, numbers and dates are never made narrower than their content; text
    // columns may be.
    return column.checkBox || column.hasImages() || m_model->isNumeric(col) || m_model->isDate(col);
}

int DataGrid::minimumWidth(int col) const {
    // Cached per column, where -1 means not yet measured; a change in the column count resets the
    // whole cache.
    if (m_minimumWidths.size() != size_t(gridColumnCount()))
        m_minimumWidths.assign(size_t(gridColumnCount()), -1);
    // known refers into the cache, so the measured width is stored as it is returned.
    int &known = m_minimumWidths[size_t(col)];
    if (known < 0)
        known = measureMinimumWidth(col);
    return known;
}

void DataGrid::forgetMinimumWidths() {
    m_minimumWidths.clear();
}

// A text column gives way down to half its caption, which then takes the header's two lines
// broken anywhere. A column kept whole keeps its caption's words, only a long one (a field
// name) broken in two, and its content on one line: every value, the footer, the pictures.
int DataGrid::measureMinimumWidth(int col) const {
    const GridColumn &column = gridColumn(col);
    const QFontMetrics headerMetrics(
        gridStyle(GridStyleSlot::Header).font.value_or(m_header->font()));
    if (!keepsWhole(col))
        return (headerMetrics.horizontalAdvance(column.headerCaption()) + 1) / 2 + CaptionPadding;
    int width = 0;
    for (const QString &word : column.headerCaption().split(u' ', Qt::SkipEmptyParts)) {
        const int wordWidth = headerMetrics.horizontalAdvance(word);
        // A word wider than LongCaptionWord counts at half its width: a 120-px word needs 60 + 10,
        // a 70-px word needs 70 + 10.
        width = std::max(width, (wordWidth > LongCaptionWord ? (wordWidth + 1) / 2 : wordWidth)
                                    + CaptionPadding);
    }
    if (column.checkBox)
        width = std::max(width, GridDelegate::CheckSize + BestFitPadding);
    for (const QPixmap &image : column.images)
        width = std::max(width, image.width() + BestFitPadding);
    const QFontMetrics metrics(gridStyle(GridStyleSlot::Content).font.value_or(font()));
    // Check boxes and pictures skip the row scan; their floor comes from the caption's words, the
    // box or the widest picture, and the footer text.
    const int rows = m_model->rowCount();
    if (!column.checkBox && !column.hasImages() && rows > 0) {
        // A sample of the rows for dates and signs; for numbers also the largest and the
        // smallest value, whose text is the longest, however many rows there are.
        const int step = std::max(1, rows / BestFitSampleRows);
        int largest = 0, smallest = 0;
        for (int r = 0; r < rows; ++r) {
            if (r % step == 0)
                width = std::max(width, textWidth(r, col, metrics));
            // The search for the largest and smallest number covers every row, starting from row
            // 0.
            if (m_model->number(r, col) > m_model->number(largest, col))
                largest = r;
            if (m_model->number(r, col) < m_model->number(smallest, col))
                smallest = r;
        }
        if (m_model->isNumeric(col))
            width = std::max(
                {width, textWidth(largest, col, metrics), textWidth(smallest, col, metrics)});
    }
    // For columns kept whole, the footer text in the bold footer font is also a floor.
    return std::max(width,
                    QFontMetrics(footerFont()).horizontalAdvance(footerText(col)) + BestFitPadding);
}

int DataGrid::textWidth(int row, int col, const QFontMetrics &metrics) const {
    return metrics.horizontalAdvance(m_model->displayText(row, col)) + BestFitPadding;
}

void DataGrid::bestFit() {
    m_fitting = true;
    for (const int col : shownColumns()) {
        const int width = bestFitWidth(col);
        setColumnWidth(col, width);
        m_naturalWidths[size_t(col)] = width;
    }
    m_fitting = false;
    // Best fit turns a weighted layout into Kept, so the fitted widths stay.
    if (m_widthRule == WidthRule::Weighted)
        m_widthRule = WidthRule::Kept;
    layoutColumns();
}

int DataGrid::bestFitWidth(int col) const {
    const GridColumn &column = gridColumn(col);
    const QFont headerFont = gridStyle(GridStyleSlot::Header).font.value_or(m_header->font());
    int width = QFontMetrics(headerFont).horizontalAdvance(column.headerCaption()) + BestFitPadding
                + HeaderButtonsWidth;
    if (column.checkBox || column.hasImages())
        return std::max(width, minimumWidth(col));
    const QFontMetrics metrics(gridStyle(GridStyleSlot::Content).font.value_or(font()));
    // Unlike minimumWidth, this samples only the filtered rows, in the proxy's order, mapping each
    // one to its table row for measuring.
    const int rows = m_filter->rowCount();
    // A sample of the rows keeps best fit quick on large tables.
    const int step = std::max(1, rows / BestFitSampleRows);
    for (int r = 0; r < rows; r += step)
        width = std::max(
            width, textWidth(m_filter->mapToSource(m_filter->index(r, 0)).row(), col, metrics));
    width = std::max(width, QFontMetrics(footerFont()).horizontalAdvance(footerText(col))
                                + BestFitPadding);
    // A text column may end up narrower than minimumWidth; a column kept whole never does.
    return keepsWhole(col) ? std::max(width, minimumWidth(col)) : width;
}

void DataGrid::applyWeightedWidths(const QHash<int, int> &held) {
    m_widthRule = WidthRule::Weighted;
    m_heldWidths = held;
    const QList<int> shown = shownColumns();
    QList<int> tags, floors;
    for (const int col : shown) {
        const bool kept = held.contains(col);
        // A held column gets weight 0 and its held width as its floor, so shareOut keeps it at
        // that width; the others share by their tag, each at least its minimum width.
        tags.append(kept ? 0 : gridColumn(col).tag);
        floors.append(kept ? held.value(col) : minimumWidth(col));
    }
    setWidths(shown, shareOut(tags, floors, width() - WidthRuleMargin, true));
}

QList<int> DataGrid::weightedWidths(const QList<int> &tags, int gridWidth) {
    const int sum = std::accumulate(tags.cbegin(), tags.cend(), 0);
    // With no weight to share out the widths stay as they are.
    if (sum <= 0)
        return {};
    // Floors are 0 here: tags 1 and 3 in a 430-px grid share 400 px as 100 and 300.
    return shareOut(tags, QList<int>(tags.size(), 0), gridWidth - WidthRuleMargin, true);
}

QList<int> DataGrid::shareOut(const QList<int> &weights, const QList<int> &floors, int available,
                              bool wholeUnits) {
    // Shares available out in proportion to the weights. Any column whose share would fall below
    // its floor is held at its floor, that floor is taken out of what is left, and all shares are
    // worked out again until no further column needs holding.
    const qsizetype n = weights.size();
    std::vector<bool> held(size_t(n), false);
    qint64 sum = 0, left = 0;
    const auto share = [&](qsizetype i) -> qint64 {
        if (sum <= 0)
            return 0;
        const qint64 room = std::max<qint64>(left, 0);
        // With wholeUnits the room is divided by the weight sum first, so every weight unit gets
        // the same whole number of pixels and any remainder stays unused; otherwise each share is
        // exact and then truncated.
        return wholeUnits ? weights.at(i) * (room / sum) : weights.at(i) * room / sum;
    };
    // Holding a share at its floor leaves less for the others, who may then fall below theirs.
    for (bool more = true; more;) {
        sum = 0;
        left = available;
        for (qsizetype i = 0; i < n; ++i) {
            if (held[size_t(i)])
                left -= floors.at(i);
            else
                sum += std::max(weights.at(i), 0);
        }
        more = false;
        for (qsizetype i = 0; i < n; ++i) {
            if (!held[size_t(i)] && share(i) < floors.at(i))
                more = held[size_t(i)] = true;
        }
    }
    QList<int> widths;
    qint64 used = 0;
    qsizetype last = -1;
    for (qsizetype i = 0; i < n; ++i) {
        widths.append(held[size_t(i)] ? floors.at(i) : int(share(i)));
        if (!held[size_t(i)]) {
            used += widths.last();
            last = i;
        }
    }
    if (!wholeUnits && last >= 0)
        widths[last] += int(std::max<qint64>(left, 0) - used);
    return widths;
}

void DataGrid::setColumnAutoWidth(bool on) {
    // Turning auto width off always selects Kept, even after a weighted layout.
    m_widthRule = on ? WidthRule::Auto : WidthRule::Kept;
    layoutColumns();
}

void DataGrid::layoutColumns() {
    // Nothing while the columns are being set (the view hears of them before the grid does).
    if (m_fitting || m_naturalWidths.size() != size_t(gridColumnCount())
        || shownColumns().isEmpty())
        return;
    switch (m_widthRule) {
    case WidthRule::Weighted:
        applyWeightedWidths(m_heldWidths);
        break;
    case WidthRule::Auto:
        autoWidths();
        break;
    case WidthRule::Kept:
        keepWidths();
        break;
    }
}

// The widths kept, the columns kept whole widened to their content; when that is more than
// the grid shows, the text columns give way in proportion to their widths.
void DataGrid::keepWidths() {
    const QList<int> shown = shownColumns();
    QList<int> wished, floors;
    qint64 total = 0;
    for (const int col : shown) {
        // A natural width of 0 counts as 1, so the column still takes a share.
        const int natural = std::max(m_naturalWidths[size_t(col)], 1);
        const int floor =
            keepsWhole(col) ? minimumWidth(col) : std::min(natural, minimumWidth(col));
        wished.append(std::max(natural, floor));
        floors.append(floor);
        total += wished.last();
    }
    const int available = viewport()->width();
    // When everything fits, or the viewport has no width yet, the wished widths are used as they
    // are and any extra space stays empty; otherwise they shrink in proportion, each column
    // staying at or above its floor.
    setWidths(shown, total <= available || available <= 0
                         ? wished
                         : shareOut(wished, floors, available, false));
}

void DataGrid::autoWidths() {
    const int available = viewport()->width();
    if (available <= 0)
        return;
    const QList<int> shown = shownColumns();
    QList<int> natural, floors;
    for (const int col : shown) {
        natural.append(std::max(m_naturalWidths[size_t(col)], 1));
        floors.append(keepsWhole(col) ? minimumWidth(col)
                                      : std::min(natural.last(), minimumWidth(col)));
    }
    // Unlike keepWidths, the natural widths are scaled to the viewport's width, growing as well as
    // shrinking.
    setWidths(shown, shareOut(natural, floors, available, false));
}

void DataGrid::setWidths(const QList<int> &cols, const QList<int> &widths) {
    m_fitting = true;
    for (qsizetype i = 0; i < widths.size(); ++i)
        setColumnWidth(cols.at(i), std::max(widths.at(i), 1));
    m_fitting = false;
}

void DataGrid::resizeEvent(QResizeEvent *event) {
    QTableView::resizeEvent(event);
    layoutColumns();
}

void DataGrid::changeEvent(QEvent *event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        forgetMinimumWidths();
        layoutColumns();
    }
}

// ---- Column chooser ---------------------------------------------------------------------

QMenu *DataGrid::createColumnChooser(QWidget *parent) {
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("columnChooser"));
    const int shownCount = int(shownColumns().size());
    for (int c = 0; c < gridColumnCount(); ++c) {
        const GridColumn &column = gridColumn(c);
        if (!column.offered)
            continue;
        QAction *action = menu->addAction(column.headerCaption());
        // Action object names use the column's name, or its field when the name is empty.
        action->setObjectName(column.name.isEmpty() ? column.field : column.name);
        action->setCheckable(true);
        action->setChecked(isColumnShown(c));
        // The last shown column cannot be hidden.
        action->setEnabled(!(isColumnShown(c) && shownCount == 1));
        // Toggling an action shows or hides its column straight away.
        connect(action, &QAction::toggled, this, [this, c](bool on) { setColumnShown(c, on); });
    }
    return menu;
}

void DataGrid::showColumnChooser(const QPoint &pos) {
    QMenu *menu = createColumnChooser(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_header->mapToGlobal(pos));
}

// ---- Input ------------------------------------------------------------------------------

void DataGrid::keyboardSearch(const QString &search) {
    const int col = focusedColumn();
    // Type-to-search runs only in a focused column that is bound to a field and has
    // incrementalSearch on.
    if (col < 0 || !gridColumn(col).incrementalSearch || gridColumn(col).field.isEmpty())
        return;
    QTableView::keyboardSearch(search);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent *event) {
    QTableView::mouseDoubleClickEvent(event);
    // A double click on a group header toggles the group instead of emitting rowDoubleClicked.
    if (toggleGroupAt(indexAt(event->position().toPoint())))
        return;
    Q_EMIT rowDoubleClicked(focusedRow(), focusedColumn());
}

void DataGrid::keyPressEvent(QKeyEvent *event) {
    const QModelIndex current = currentIndex();
    if (current.isValid() && rowKind(current.row()) == GridRowKind::GroupHeader) {
        const int group = groupOfRow(current.row());
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
            // On a group header, Left collapses and Right expands the group, and the key is
            // consumed: no signal is sent and the cursor does not move.
            setGroupExpanded(group, event->key() == Qt::Key_Right);
            return;
        }
    }
    // The signal goes out before the view moves the cursor, so it reports the row the key was
    // pressed on.
    Q_EMIT rowKeyPressed(event->key(), focusedRow(), focusedColumn());
    QTableView::keyPressEvent(event);
}

void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QTableView::currentChanged(current, previous);
    m_indicator->viewport()->update();
    reportFocusedRow();
}

void DataGrid::useModel(QAbstractItemModel *shown) {
    setModel(shown);
    // After a model change, the vertical header's resize mode and the column layout are applied
    // again for the new model.
    m_indicator->setSectionResizeMode(QHeaderView::Fixed);
    applyColumnLayout();
}
