#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Watches for the modal windows that the code under test opens with exec(): records each
// one's class name and runs the step given for it, which reads it and closes it. Without a
// step the window is closed with Cancel. Stops watching when it goes.
class ModalIzleyici : public QObject {
    Q_OBJECT
public:
    using Adim = std::function<void(QWidget &pencere)>;

    explicit ModalIzleyici(Adim adim = {});

    const QStringList &Acilanlar() const { return acilanlar; }

private:
    void Bak();

    Adim adim;
    QTimer zamanlayici;
    QPointer<QWidget> sonuncu;
    QStringList acilanlar;
};
