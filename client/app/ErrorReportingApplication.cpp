#include "ErrorReportingApplication.h"

#include "MessageBoxes.h"

// Wraps every event delivery; when a handler throws, the error is shown and false is returned, as
// for an event that was not handled.
bool ErrorReportingApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        MessageBoxes::showException(std::current_exception());
    }
    return false;
}
