#pragma once

#include <QWidget>

class DataGrid;

// The summary row under the grid's rows, with each summary under its own column.
class GridFooter : public QWidget {
    Q_OBJECT
public:
    explicit GridFooter(DataGrid *grid);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DataGrid *m_grid;
};
