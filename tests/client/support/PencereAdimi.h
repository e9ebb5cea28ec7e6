#pragma once

#include <QString>

#include <functional>

class QWidget;

// Driving the windows that the code under test opens with exec(): a step is scheduled before
// the call that blocks and runs from the event loop that is running then, typically the modal
// loop of that window, as soon as the window is shown. The window is looked for among the
// visible top-level widgets.

// Runs `adim` once, on the first visible window that `aranan` accepts; looks again every
// 10 ms until one is there or the step is dropped.
void PencereBekle(std::function<bool(QWidget *)> aranan, std::function<void(QWidget *)> adim);

// Acts on the window named `ad` as soon as it is shown and `hazir` (if given) holds.
void ModalAdim(const QString &ad, std::function<void(QWidget *)> adim,
               std::function<bool(QWidget *)> hazir = {});

// Acts on a window of the class `Dialog` as soon as one is shown.
template <class Dialog> void Acilinca(std::function<void(Dialog &)> adim) {
    PencereBekle([](QWidget *w) { return qobject_cast<Dialog *>(w) != nullptr; },
                 [adim](QWidget *w) { adim(*qobject_cast<Dialog *>(w)); });
}

// Drops the steps whose window never came, so that none reaches into the next test.
void ModalAdimlariIptal();
