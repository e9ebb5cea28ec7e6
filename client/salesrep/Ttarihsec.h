#pragma once

#include <QDialog>

#include <memory>

class QDateEdit;
class QLabel;
class QPushButton;

// "Tarih Seç": asks the dates of a PDF report. Both pickers start at today; a report of one
// date hides the second label and picker. "Seç" closes with OK.
class Ttarihsec : public QDialog {
    Q_OBJECT

public:
    static std::unique_ptr<Ttarihsec> Ac(QWidget *AOwner);

    // For the reports that ask one date.
    void TekTarih();

    QLabel *Label1;
    QDateEdit *DateTimePicker1;
    QLabel *Label2;
    QDateEdit *DateTimePicker2;
    QPushButton *Button1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    explicit Ttarihsec(QWidget *AOwner);

    QDateEdit *TarihSecici(const char *ad);
    void FormCreate();
    void Button1Click();
};
