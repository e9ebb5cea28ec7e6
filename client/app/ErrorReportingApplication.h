#pragma once

#include <QApplication>

// The application object: an error that a handler does not catch ends its event there and
// is shown in the standard error box; the program goes on.
class ErrorReportingApplication : public QApplication {
    Q_OBJECT

public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override;
};
