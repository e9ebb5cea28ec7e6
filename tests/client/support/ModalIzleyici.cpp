/*
 * Every 10 ms a timer looks at the active modal widget. Each newly shown one is recorded once by
 * class name and then handed to the step; without a step, a QDialog is rejected.
 */
#include "ModalIzleyici.h"

#include <QApplication>
#include <QDialog>

ModalIzleyici::ModalIzleyici(Adim adim)
    : adim(std::move(adim)) {
    zamanlayici.setInterval(10);
    connect(&zamanlayici, &QTimer::timeout, this, &ModalIzleyici::Bak);
    zamanlayici.start();
}

void ModalIzleyici::Bak() {
    QWidget *modal = QApplication::activeModalWidget();
    // sonuncu keeps a window that is still showing from being recorded again on later ticks.
    // Because it is a QPointer, it turns null once that window is deleted.
    if (!modal || !modal->isVisible() || modal == sonuncu)
        return;
    sonuncu = modal;
    acilanlar << QString::fromLatin1(modal->metaObject()->className());
    if (adim)
        adim(*modal);
    else if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
}
