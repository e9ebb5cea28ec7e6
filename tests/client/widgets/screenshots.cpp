// Grabs a stock-like grid, a grouped report grid and the tab bar to PNG files under /tmp,
// to look at them by eye: widgets_screenshots [folder]
#include "BadgeTabWidget.h"
#include "DataGrid.h"
#include "DayCount.h"
#include "GridFixture.h"
#include "SutunGenislikAyarla.h"
#include "UiFonts.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace {
// Builds a value-text to picture-index map from Latin-1 keys, the same shape statusMap returns,
// for the stock grid's image columns.
QHash<QString, int> valueMap(std::initializer_list<std::pair<const char *, int>> pairs) {
    QHash<QString, int> map;
    for (const auto &[value, image] : pairs)
        map.insert(QString::fromLatin1(value), image);
    return map;
}

// Draws a filled circle inset by 1 px on a square pixmap, with the letter centred in white over
// it; the font size passed is size / 2, which is 11 for a 22 px glyph.
QPixmap glyph(const QColor &colour, const QString &letter, int size) {
    QPixmap pixmap(size, size);
    // Filling with transparency first keeps the corners outside the circle see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    painter.setPen(Qt::white);
    painter.setFont(UiFonts::tahoma(size / 2, true));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, letter);
    return pixmap;
}

// Builds a stock table with the given number of rows, filled from fixed lists and a seeded
// generator, so every run draws the same grid.
DataTable stockTable(int rows) {
    const QString money = QStringLiteral("#,###,##0.00");
    const auto col = [](const char *name, DbxType type, const QString &format = QString()) {
        return DataColumn{QString::fromLatin1(name), type, 0, true, format};
    };
    DataTable table(
        {col("DURUM", DbxType::WideString), col("BARKOD", DbxType::WideString),
         col("ADI", DbxType::WideString), col("MARKA", DbxType::WideString),
         col("MODEL", DbxType::WideString), col("RESIM", DbxType::Int32), col("Y", DbxType::Int32),
         col("K", DbxType::Int32), col("INDIRIMYAZI", DbxType::WideString),
         col("LISTEFIYAT1", DbxType::Double, money), col("NETFIYAT", DbxType::Double, money),
         col("KDVDAHIL", DbxType::Double, money)});
    const QStringList names =
        GridFixture::strings({"Fren Balatası Ön", "Debriyaj Seti", "Şanzıman Yağı 75W90",
                              "Çamurluk Sol Ön", "Işık Anahtarı", "Yağ Filtresi", "Amortisör Arka",
                              "Radyatör Hortumu", "Buji Takımı", "Silecek Süpürgesi 600 mm"});
    const QStringList brands = GridFixture::strings({"Bosch", "Valeo", "Mahle", "Sachs", "Febi"});
    const QStringList models =
        GridFixture::strings({"Doblo", "Linea", "Egea", "Clio", "Megane", "Corolla"});
    const QStringList states = GridFixture::strings({"1", "0", "3", "4", "2", "6"});
    // A fixed seed of 7 makes the prices repeat from run to run.
    QRandomGenerator random(7);
    for (int r = 0; r < rows; ++r) {
        table.appendRow();
        // The list price is 50 plus a whole number below 4000 plus a cents part below 1.00, so it
        // lies between 50.00 and 4049.99. Column 10 holds 75 % of it and column 11 holds 1.2 times
        // that; a list price of 1000.40 gives 750.30 and 900.36.
        const double list = 50 + random.bounded(4000) + random.bounded(100) / 100.0;
        const double net = list * 0.75;
        // The lists are cycled by r modulo their sizes (6 states, 10 names, 5 brands, 6 models).
        // Row 7, for example, gets state "0", "Radyatör Hortumu", "Mahle" and "Linea".
        table.setText(r, 0, states.at(r % states.size()));
        // Barcodes step by 37 from VR100200, so row 2 is VR100274.
        table.setText(r, 1, QStringLiteral("VR%1").arg(100200 + r * 37));
        table.setText(r, 2, names.at(r % names.size()));
        table.setText(r, 3, brands.at(r % brands.size()));
        table.setText(r, 4, models.at(r % models.size()));
        // The picture flag is set on every third row, Y on every fourth and K on every fifth, so
        // row 0 has all three.
        table.setInteger(r, 5, r % 3 == 0 ? 1 : 0);
        table.setInteger(r, 6, r % 4 == 0 ? 1 : 0);
        table.setInteger(r, 7, r % 5 == 0 ? 1 : 0);
        table.setText(r, 8, QStringLiteral("%25+%10"));
        table.setReal(r, 9, list);
        table.setReal(r, 10, net);
        table.setReal(r, 11, net * 1.2);
    }
    return table;
}

// Builds the stock grid's columns. Picture columns turn their cell text through a value map into
// an index into a glyph list; the rest are plain text columns made by the text helper.
QList<GridColumn> stockColumns() {
    // Indexes 6, 7 and 9 are null pixmaps. The DURUM map sends the table's states 1, 0, 3, 4, 2
    // and 6 to pictures 0, 4, 2, 1, 8 and 10; its "10" entry, which points at picture 3, matches
    // no row.
    const QList<QPixmap> states = {glyph(QColor(46, 160, 67), QStringLiteral("V"), 22),
                                   glyph(QColor(111, 66, 193), QStringLiteral("Ö"), 22),
                                   glyph(QColor(0, 120, 212), QStringLiteral("Y"), 22),
                                   glyph(QColor(120, 120, 120), QString(), 22),
                                   glyph(QColor(215, 58, 73), QStringLiteral("X"), 22),
                                   glyph(QColor(230, 150, 0), QStringLiteral("T"), 22),
                                   {},
                                   {},
                                   glyph(QColor(230, 120, 0), QStringLiteral("A"), 22),
                                   {},
                                   glyph(QColor(200, 30, 30), QStringLiteral("!"), 22)};
    // Y and K share these two pictures: a plain grey 14 px dot for 0 and a green 20 px check for
    // 1.
    const QList<QPixmap> flags = {glyph(QColor(190, 190, 190), QString(), 14),
                                  glyph(QColor(46, 160, 67), QStringLiteral("✓"), 20)};
    const QList<QPixmap> picture = {glyph(QColor(0, 120, 212), QStringLiteral("R"), 20)};
    // Text columns set only the field, caption and tag; the caption is read as UTF-8 for its
    // Turkish letters.
    const auto text = [](const char *field, const char *caption, int tag) {
        return GridColumn{
            .field = QString::fromLatin1(field), .caption = QString::fromUtf8(caption), .tag = tag};
    };
    QList<GridColumn> columns;
    columns.append({.field = QStringLiteral("DURUM"),
                    .caption = QStringLiteral("Durum"),
                    .images = states,
                    .imageByValue = valueMap(
                        {{"0", 4}, {"4", 1}, {"3", 2}, {"10", 3}, {"1", 0}, {"6", 10}, {"2", 8}})});
    columns.append(text("BARKOD", "Barkod", 2));
    columns.append(text("ADI", "Açıklama", 3));
    columns.append(text("MARKA", "Marka", 2));
    columns.append(text("MODEL", "Model", 2));
    columns.append({.field = QStringLiteral("RESIM"),
                    .caption = QStringLiteral("Resim"),
                    .images = picture,
                    .imageByValue = valueMap({{"1", 0}})});
    columns.append({.field = QStringLiteral("Y"),
                    .caption = QStringLiteral("Yeni"),
                    .images = flags,
                    .imageByValue = valueMap({{"0", 0}, {"1", 1}})});
    columns.append({.field = QStringLiteral("K"),
                    .caption = QStringLiteral("Kampanyalı"),
                    .images = flags,
                    .imageByValue = valueMap({{"0", 0}, {"1", 1}})});
    // The discount column is centred horizontally; the others keep GridColumn's default alignment.
    GridColumn discount = text("INDIRIMYAZI", "İndirim Oran", 2);
    discount.alignment = Qt::AlignHCenter;
    columns.append(discount);
    columns.append(text("LISTEFIYAT1", "Liste Fiyatı", 2));
    columns.append(text("NETFIYAT", "Net Fiyatı", 2));
    GridColumn total = text("KDVDAHIL", "KDV Dahil Fiyat", 3);
    total.footerSummary = GridSummary::Sum;
    columns.append(total);
    // Index 1 is BARKOD, so its footer counts barcodes. Setting it after the list is built changes
    // the copy held in the list.
    columns[1].footerSummary = GridSummary::Count;
    return columns;
}

// Saves the widget's grab to folder/name, with the format taken from the .png suffix, and prints
// the path so the output lists each file made.
void save(QWidget &widget, const QString &folder, const char *name) {
    const QString path = folder + QLatin1Char('/') + QString::fromLatin1(name);
    widget.grab().save(path);
    qInfo("%s", qPrintable(path));
}
} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    app.setFont(UiFonts::tahoma(13));
    // The first argument, if given, chooses the folder; otherwise /tmp is used.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");

    const DataTable stock = stockTable(60);
    DataGrid stockGrid;
    stockGrid.setFont(UiFonts::arial(13));
    stockGrid.setColumns(stockColumns());
    // The grid is given the table's address. stock is declared before stockGrid, so it is
    // destroyed after it.
    stockGrid.setTable(&stock);
    stockGrid.setDataRowHeight(60);
    stockGrid.setIndicatorWidth(5);
    stockGrid.resize(1400, 520);
    stockGrid.show();
    SutunGenislikAyarla(stockGrid, 1920);
    stockGrid.setFocusedRow(2);
    // Filters column 3 (MARKA) to three of the five brands. With brands cycled by r % 5, 36 of the
    // 60 rows remain in the grab. The filter is cleared afterwards.
    stockGrid.setColumnFilter(
        3, {QStringLiteral("Bosch"), QStringLiteral("Valeo"), QStringLiteral("Mahle")});
    save(stockGrid, folder, "varnel-grid-stock.png");
    stockGrid.clearFilters();

    DataTable basket = GridFixture::basketTable();
    DataGrid basketGrid;
    basketGrid.setFont(UiFonts::tahoma(13));
    basketGrid.setColumns(GridFixture::basketColumns());
    basketGrid.setTable(&basket);
    // Even and odd rows get two different styles, so the banding shows in the grab.
    basketGrid.setGridStyle(GridStyleSlot::Even, GridStyle::cxStyle2());
    basketGrid.setGridStyle(GridStyleSlot::Odd, GridStyle::cxStyle1());
    basketGrid.resize(900, 330);
    basketGrid.show();
    basketGrid.bestFit();
    save(basketGrid, folder, "varnel-grid-basket.png");

    // The five rows form three seller groups: Ayşe and Ömer with two rows each, and Can with one.
    // The seller column is hidden, and group 1 is collapsed so a closed group appears beside open
    // ones.
    basketGrid.setGroupColumn(7);
    basketGrid.setColumnShown(7, false);
    basketGrid.setGroupExpanded(1, false);
    // The same grid is grabbed a second time, taller, to show the grouped view.
    basketGrid.resize(900, 420);
    save(basketGrid, folder, "varnel-grid-grouped.png");

    QWidget window;
    window.setStyleSheet(QStringLiteral("background: white"));
    auto *layout = new QVBoxLayout(&window);
    // Zero margins let the tab bar fill the window from edge to edge.
    layout->setContentsMargins(0, 0, 0, 0);
    auto *tabs = new BadgeTabWidget;
    layout->addWidget(tabs);
    // Captions use the "count=title" form. A positive count shows as a badge; 0 shows none, and a
    // caption with no '=' is all title.
    const QList<QPair<QString, QColor>> captions = {
        {QStringLiteral("Stok Listesi"), QColor(0, 120, 212)},
        {QStringLiteral("12=Sepet"), QColor(46, 160, 67)},
        {QStringLiteral("Önceki Siparişler"), QColor(111, 66, 193)},
        {QStringLiteral("Cari Ekstre"), QColor(230, 150, 0)},
        {QStringLiteral("35=Yeni Stoklar"), QColor(0, 150, 136)},
        {QStringLiteral("0=Kampanyalı Stoklar"), QColor(215, 58, 73)},
        {QStringLiteral("3=Duyurular"), QColor(255, 193, 7)},
        {QStringLiteral("1250=Bakiyeler"), QColor(96, 125, 139)},
        {QStringLiteral("Sanal Pos"), QColor(120, 120, 120)}};
    // The icon letter is the first character after '='. For "12=Sepet", indexOf is 2, so right(8 -
    // 2 - 1 = 5) gives "Sepet" and left(1) gives "S". With no '=', indexOf is -1, so right(size)
    // returns the whole caption.
    for (const auto &[caption, colour] : captions)
        tabs->addTab(
            new QLabel(caption), caption,
            QIcon(glyph(colour, caption.right(caption.size() - caption.indexOf(u'=') - 1).left(1),
                        32)));
    // Hides the ninth tab and makes "12=Sepet" current before the grabs.
    tabs->setTabVisible(8, false);
    tabs->setCurrentIndex(1);
    window.resize(1100, 160);
    window.show();
    save(window, folder, "varnel-tabs-wide.png");
    // At 620 px there is room for five 120 px tabs per row, so the eight visible tabs wrap into
    // two rows for the second grab.
    window.resize(620, 200);
    save(window, folder, "varnel-tabs-rows.png");
    return 0;
}
