#pragma once

#include <QGroupBox>

class QGridLayout;
class QLabel;

// A group of rows, each a caption and a value label carrying its designed name: a
// document's facts ("Sipariş Bilgileri", "Evrak Bilgileri") in bold with the values in the
// firm's blue, or its totals (ToplamKutusu).
class DegerKutusu : public QGroupBox {
    Q_OBJECT
public:
    explicit DegerKutusu(const QString &baslik, QWidget *parent = nullptr);

    // Adds the next row; its value label, which its caption names as its buddy.
    QLabel *Satir(const char *baslik, const char *ad);

private:
    QGridLayout *izgara;
    int satirSayisi = 0;
};
