/*
 * Checks ArkaPlan, which runs work on a thread other than the UI thread and returns a handle whose
 * Await continuation then runs on the UI thread. The tests pin down which thread runs each part
 * and show that the continuation waits for the UI thread to process events, including inside a
 * modal dialog's loop. Errors thrown by the work or by the continuation come out as error boxes
 * after the continuation, the continuation's first. Dropping the handle does not stop the job, and
 * the work may show a message box itself.
 */
#include "ArkaPlan.h"
#include "ScriptedMessageBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <stdexcept>

class ArkaPlanTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void partsRunOnTheirThreads();
    void continuationWaitsForEventProcessing();
    void continuationRunsInsideModalLoop();
    void errorIsShownAfterContinuation();
    void continuationErrorComesFirst();
    void droppedAwaitKeepsJobAlive();
    void workAsksUiThroughMessageBoxes();
};

void ArkaPlanTest::partsRunOnTheirThreads() {
    std::atomic<QThread *> workThread = nullptr;
    QThread *continuationThread = nullptr;
    bool done = false;
    ArkaPlan([&] { workThread = QThread::currentThread(); })->Await([&] {
        continuationThread = QThread::currentThread();
        done = true;
    });
    QTRY_VERIFY(done);
    QVERIFY(workThread.load() != nullptr);
    QVERIFY(workThread.load() != qApp->thread());
    QCOMPARE(continuationThread, qApp->thread());
}

void ArkaPlanTest::continuationWaitsForEventProcessing() {
    QSemaphore workDone;
    bool continued = false;
    ArkaPlan([&] { workDone.release(); })->Await([&] { continued = true; });
    workDone.acquire();
    // Leaves time for the job to pass on its continuation, which must still not have run while the
    // test thread is blocked.
    QThread::msleep(50); // let the job hand its continuation over
    QVERIFY2(!continued, "the continuation must wait until the UI thread processes events");
    QTRY_VERIFY(continued);
}

void ArkaPlanTest::continuationRunsInsideModalLoop() {
    QDialog dialog;
    bool ranWhileModal = false;
    ArkaPlan([] { QThread::msleep(20); })->Await([&] {
        ranWhileModal = QApplication::activeModalWidget() == &dialog && dialog.isVisible();
        // Accepting from inside the continuation ends exec() with Accepted, which shows that it
        // ran within the dialog's loop.
        dialog.accept();
    });
    // Only a safety net against hanging when the continuation never comes.
    QTimer::singleShot(60000, &dialog, &QDialog::reject);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(ranWhileModal);
}

void ArkaPlanTest::errorIsShownAfterContinuation() {
    ScriptedMessageBoxes boxes;
    qsizetype boxesDuringContinuation = -1;
    ArkaPlan([] { throw std::runtime_error("Sunucu yanıt vermedi"); })->Await([&] {
        boxesDuringContinuation = boxes.shown().size();
    });
    QTRY_COMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxesDuringContinuation, 0);
    const MessageBoxRequest &box = boxes.shown().first();
    QCOMPARE(box.kind, MessageBoxRequest::Kind::Error);
    // The box shows the exception text with a period added: "Sunucu yanıt vermedi" becomes "Sunucu
    // yanıt vermedi.".
    QCOMPARE(box.text, QString::fromUtf8("Sunucu yanıt vermedi."));
}

void ArkaPlanTest::continuationErrorComesFirst() {
    ScriptedMessageBoxes boxes;
    ArkaPlan([] { throw std::runtime_error("is"); })->Await([] {
        throw std::runtime_error("devam");
    });
    QTRY_COMPARE(boxes.shown().size(), 2);
    // The continuation's error is shown before the work's error.
    QCOMPARE(boxes.shown()[0].text, QStringLiteral("devam."));
    QCOMPARE(boxes.shown()[1].text, QStringLiteral("is."));
}

void ArkaPlanTest::droppedAwaitKeepsJobAlive() {
    auto shared = std::make_shared<int>(0);
    std::weak_ptr<IAwait> dropped;
    bool continued = false;
    {
        std::shared_ptr<IAwait> job = ArkaPlan([shared] {
            QThread::msleep(20);
            *shared = 42;
        });
        dropped = job;
        job->Await([&continued, shared] { continued = *shared == 42; });
    }
    // The handle has expired as soon as the block ends, yet the work still runs and the
    // continuation still sees its result.
    QVERIFY(dropped.expired());
    QTRY_VERIFY(continued);
}

void ArkaPlanTest::workAsksUiThroughMessageBoxes() {
    ScriptedMessageBoxes boxes;
    std::atomic<bool> workAnswered = false;
    bool continued = false;
    ArkaPlan([&] {
        // Shown from the work's thread. The box is recorded once, and the work goes on past it
        // before the continuation runs.
        MessageBoxes::showPlain(QStringLiteral("Connection refused"));
        workAnswered = true;
    })->Await([&] { continued = true; });
    QTRY_VERIFY(continued);
    QVERIFY(workAnswered);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().kind, MessageBoxRequest::Kind::Plain);
}

QTEST_MAIN(ArkaPlanTest)
#include "tst_arkaplan.moc"
