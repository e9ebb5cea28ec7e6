/*
 * Routes every message box through one replaceable implementation: an atomically swapped pointer,
 * falling back to a function-local Qt implementation built on first use. `ask` runs `show` on the
 * application's thread. The helpers only build requests with the application title and one OK
 * button; `showException` turns a captured exception into `showError`'s text.
 */
#include "MessageBoxes.h"

#include "QtMessageBoxes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include <atomic>

namespace {

// Atomic because `ask` may read it from a pool thread; null means the real boxes.
std::atomic<MessageBoxes *> installed{nullptr};

MessageBoxes &realBoxes() {
    static QtMessageBoxes boxes;
    return boxes;
}

QString &applicationTitleText() {
    static QString title;
    return title;
}

} // namespace

MessageBoxes *MessageBoxes::install(MessageBoxes *boxes) {
    return installed.exchange(boxes);
}

MessageBoxes &MessageBoxes::current() {
    MessageBoxes *boxes = installed.load();
    return boxes ? *boxes : realBoxes();
}

int MessageBoxes::ask(const MessageBoxRequest &request) {
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application object there is no other thread to carry the call to, so the box is
    // shown right here.
    if (!app || QThread::currentThread() == app->thread())
        return current().show(request);
    int result = mrNone;
    // The lambda writes into this thread's locals by reference, which holds only because the
    // blocking connection keeps this thread waiting until it has run.
    QMetaObject::invokeMethod(
        app, [&result, &request] { result = current().show(request); },
        Qt::BlockingQueuedConnection);
    return result;
}

void MessageBoxes::showPlain(const QString &text, MsgDlgType type) {
    ask({MessageBoxRequest::Kind::Plain,
         type,
         applicationTitle(),
         text,
         {MsgDlgBtn::OK},
         MsgDlgBtn::OK});
}

void MessageBoxes::showError(const QString &text) {
    QString shown = text;
    // Compared by code: a text ending in a letter or digit gets a full stop, while one ending in
    // '.', '!', ',' or a space keeps its end.
    if (!shown.isEmpty() && shown.back() > u'.')
        shown += u'.';
    ask({MessageBoxRequest::Kind::Error,
         MsgDlgType::Error,
         applicationTitle(),
         shown,
         {MsgDlgBtn::OK},
         MsgDlgBtn::OK});
}

void MessageBoxes::showException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(QStringLiteral("Beklenmeyen hata"));
    }
}

void MessageBoxes::setApplicationTitle(const QString &title) {
    applicationTitleText() = title;
}

QString MessageBoxes::applicationTitle() {
    const QString &title = applicationTitleText();
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}
