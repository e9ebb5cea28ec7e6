/*
 * Checks that an exception escaping an event handler, whether from a posted event or a timer,
 * shows one error box and does not stop the event loop. ScriptedMessageBoxes collects the boxes
 * that the test reads back through shown(). main builds an ErrorReportingApplication itself and
 * hands the test to QTest::qExec, because the macro mains would build a plain application.
 */
#include "ErrorReportingApplication.h"
#include "ScriptedMessageBoxes.h"

#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

class ThrowingObject : public QObject {
public:
    bool event(QEvent *event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("Sunucu hatası");
        return QObject::event(event);
    }
};

} // namespace

class ErrorReportingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void uncaughtErrorIsShownAndLoopGoesOn();
    void errorWithoutMessage();
};

void ErrorReportingTest::uncaughtErrorIsShownAndLoopGoesOn() {
    ScriptedMessageBoxes boxes;
    ThrowingObject object;
    QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
    bool laterEventRan = false;
    QTimer::singleShot(0, [&] { laterEventRan = true; });
    QTRY_VERIFY(laterEventRan);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().kind, MessageBoxRequest::Kind::Error);
    // The box shows the exception's message with a full stop added: "Sunucu hatası" becomes
    // "Sunucu hatası.".
    QCOMPARE(boxes.shown().first().text, QString::fromUtf8("Sunucu hatası."));
}

void ErrorReportingTest::errorWithoutMessage() {
    ScriptedMessageBoxes boxes;
    QTimer::singleShot(0, [] { throw 42; });
    QTRY_COMPARE(boxes.shown().size(), 1);
    // A thrown int has no message, so the box falls back to a fixed text.
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Beklenmeyen hata."));
}

int main(int argc, char **argv) {
    ErrorReportingApplication app(argc, argv);
    ErrorReportingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errorreporting.moc"
