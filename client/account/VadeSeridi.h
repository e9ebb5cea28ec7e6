#pragma once

#include <QWidget>

class QToolButton;
struct KrediRiski;

// The strip `vadeseridi` above the statement: the overdue total and four boxes with what is
// overdue by 0-30, 31-60, 61-90 and over 90 days. A box pressed asks the statement to show
// only the invoices still open in that part; pressed again, or the total pressed, everything.
class VadeSeridi : public QWidget {
    Q_OBJECT
public:
    explicit VadeSeridi(QWidget *parent = nullptr);

    void Yaz(const KrediRiski &risk);
    // 1 to 4 for the part shown, 0 for none.
    int Secili() const { return secili; }
    void Sec(int dilim);

    QToolButton *vadetoplam;
    QToolButton *dilimler[4];

Q_SIGNALS:
    void dilimSecildi(int dilim);

private:
    int secili = 0;
};
