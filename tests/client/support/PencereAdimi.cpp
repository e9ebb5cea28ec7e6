/*
 * Schedules steps on windows that are not open yet. Each step owns a 10 ms timer under one shared
 * parent. On each tick the timer scans the visible top-level widgets for a match, retires itself
 * and runs the step once. ModalAdim and Acilinca only build the match, and ModalAdimlariIptal
 * deletes every timer still waiting.
 */
#include "PencereAdimi.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

// The parent of the waiting steps' timers.
QObject &bekleyenAdimlar() {
    // The parent is made once and is owned by qApp. Because all pending timers are its direct
    // children, they can be found and dropped together.
    static QObject *const sahip = new QObject(qApp);
    return *sahip;
}

} // namespace

void PencereBekle(std::function<bool(QWidget *)> aranan, std::function<void(QWidget *)> adim) {
    auto *zamanlayici = new QTimer(&bekleyenAdimlar());
    zamanlayici->setInterval(10);
    // The timer is the connection's context object, so deleting it also ends the connection. This
    // is how a dropped step can never fire.
    QObject::connect(zamanlayici, &QTimer::timeout, zamanlayici, [zamanlayici, aranan, adim] {
        const auto pencereler = QApplication::topLevelWidgets();
        for (QWidget *pencere : pencereler) {
            if (!pencere->isVisible() || !aranan(pencere))
                continue;
            // Done with before the step, which may run a modal loop of its own.
            zamanlayici->stop();
            zamanlayici->deleteLater();
            adim(pencere);
            return;
        }
    });
    zamanlayici->start();
}

void ModalAdim(const QString &ad, std::function<void(QWidget *)> adim,
               std::function<bool(QWidget *)> hazir) {
    PencereBekle(
        [ad, hazir](QWidget *pencere) {
            // When a name matches but hazir returns false, the search simply continues on the next
            // tick.
            return pencere->objectName() == ad && (!hazir || hazir(pencere));
        },
        std::move(adim));
}

void ModalAdimlariIptal() {
    // Only direct child timers are deleted. Timers that already matched have scheduled their own
    // deletion with deleteLater.
    qDeleteAll(bekleyenAdimlar().findChildren<QTimer *>(Qt::FindDirectChildrenOnly));
}
