#pragma once

#include <DataTable.h>

#include <QDialog>

#include <memory>

class Connection;
class DataGrid;
class QPushButton;

// The payment window "Evrak Ayrıntı": the rows of one payment document and, for a card
// payment taken through the virtual POS, its receipt as a PDF ("PDF Al").
class Tayrinti_tahsilat : public QDialog {
    Q_OBJECT
public:
    explicit Tayrinti_tahsilat(QWidget *owner);
    // `_con` serves the PDF; the opener sets `sirano` and shows "PDF Al" when it is above 0.
    static std::unique_ptr<Tayrinti_tahsilat> Ac(QWidget *AOwner, Connection &_con);

    // The amount format of the rows, which the opener has just filled, and their widths.
    void EnIyile();
    // Fetches the receipt of `sirano` into the documents folder and opens it; only a receipt
    // received whole is kept. An older file of the same name goes first, so nothing opens when
    // the server has none. The connection is opened once, without a check: a failure to open
    // reaches the standard error box; an error of the call itself only leaves no file.
    void belgeyazClick();
    void KapatClick();
    void Button2Click(); // "Excel Kaydet"

    // The receipt's file: the documents folder, "sanalposodeme", the number, ".pdf".
    static QString BelgeYolu(int sirano);

    DataTable TAH;
    Connection *con = nullptr;
    int sirano = 0;
    DataGrid *cxGrid2;
    QPushButton *belgeyaz; // "PDF Al"
    QPushButton *Kapat;
    QPushButton *Button2;
};
