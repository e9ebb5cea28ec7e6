/*
 * Checks the two ways the program shows a message: real QMessageBox windows, and a
 * ScriptedMessageBoxes object that records each request and answers it from a queue. The real-box
 * tests call readAndClose before the call that shows a box, because that call blocks in the box's
 * own event loop; the queued read runs inside that loop, records what is on screen into an OpenBox
 * and closes the box with a key. The scripted tests make a ScriptedMessageBoxes on the stack;
 * while it exists, MesajGoster, showPlain and showError go to it and show no window. cleanup
 * closes any modal window a failed row left open.
 */
#include "MesajGoster.h"
#include "MessageBoxes.h"
#include "QtMessageBoxes.h"
#include "ScriptedMessageBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>

// These declarations let the dialog type, one button and a button set be QTest data columns and be
// read back with QFETCH.
Q_DECLARE_METATYPE(MsgDlgType)
Q_DECLARE_METATYPE(MsgDlgBtn)
Q_DECLARE_METATYPE(MsgDlgButtons)

namespace {

// initTestCase sets this as the application display name, and the tests expect it as the caption
// of plain boxes, error boxes and Custom dialogs.
const QString appTitle = QStringLiteral("Varnel Otomotiv B2B");

// What a real box showed, read while it was open.
struct OpenBox {
    QString caption;
    QString text;
    QStringList buttonTexts; // left to right
    QString defaultText;
    // Compared with defaultText, this checks that the focused button is also the default one.
    QString focusedText;
    int fontPointSize = 0; // of the message as drawn
    // Worked example: a caption 120 px wide in the message font fits only if the box is at least
    // 220 px wide (120 + titleBarRoom).
    bool captionFits = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // True when the box has a parent widget, which centres it over that window instead of the
    // screen.
    bool hasOwner = false;
};

// Room a title bar takes beside its caption: the window's icon and its buttons.
constexpr int titleBarRoom = 100;

// Reads the box that opens next and closes it with `key`.
void readAndClose(OpenBox &seen, Qt::Key key) {
    // A zero-delay single shot runs only when an event loop next turns, and that is the box's
    // modal loop, so by then the box is the active modal widget. If no QMessageBox is open,
    // nothing is recorded and the caller's comparisons fail on an empty OpenBox. `seen` is
    // captured by reference, so it must outlive the call that shows the box.
    QTimer::singleShot(0, qApp, [&seen, key] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        QList<QAbstractButton *> buttons = box->buttons();
        // buttons() does not give screen order, so the buttons are sorted by their global x
        // position to get the left-to-right order a user sees.
        std::sort(buttons.begin(), buttons.end(), [](QAbstractButton *a, QAbstractButton *b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        for (QAbstractButton *button : buttons)
            seen.buttonTexts.append(button->text());
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        auto *focused = qobject_cast<QAbstractButton *>(box->focusWidget());
        seen.focusedText = focused ? focused->text() : QString();
        // QFontInfo gives the size of the font the label actually uses, in points, even where a
        // style sheet set the size in pixels.
        const QFont message = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->font();
        seen.fontPointSize = QFontInfo(message).pointSize();
        seen.captionFits =
            box->width() >= QFontMetrics(message).horizontalAdvance(seen.caption) + titleBarRoom;
        seen.icon = box->icon();
        seen.hasOwner = box->parentWidget() != nullptr;
        // The key press closes the box, so the call that opened it returns with the matching
        // result.
        QTest::keyClick(box, key);
    });
}

// Records on which thread each box was shown.
class ThreadRecordingBoxes : public ScriptedMessageBoxes {
public:
    // Keeps the thread of each call, then lets the scripted base record the request and give the
    // answer.
    int show(const MessageBoxRequest &request) override {
        threads.append(QThread::currentThread());
        return ScriptedMessageBoxes::show(request);
    }
    QList<QThread *> threads;
};

} // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void realDialog_data();
    void realDialog();
    void realEscape_data();
    void realEscape();
    void realPlainAndErrorBoxes();
    void scriptedRecordsAndAnswers();
    void scriptedDefaultAnswer_data();
    void scriptedDefaultAnswer();
    void errorText_data();
    void errorText();
    void callsFromWorkerThreadRunOnUiThread();
};

void MessageBoxesTest::initTestCase() {
    QApplication::setApplicationDisplayName(appTitle);
    // As the firm's style sheet does: every widget's face set in pixels.
    qApp->setStyleSheet(QStringLiteral("QWidget { font-size: 13px; }"));
}

void MessageBoxesTest::cleanup() {
    // Closes modal windows until none is active, so a box a failed row left open does not catch
    // the next row's key press.
    while (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
}

// Each row gives the dialog type, buttons and default asked for, then what the open box should
// show and what Return gives.
void MessageBoxesTest::realDialog_data() {
    QTest::addColumn<MsgDlgType>("type");
    QTest::addColumn<MsgDlgButtons>("buttons");
    QTest::addColumn<MsgDlgBtn>("defaultButton");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("buttonTexts");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<int>("enterResult");

    const MsgDlgButtons yesNo{MsgDlgBtn::Yes, MsgDlgBtn::No};
    const MsgDlgButtons ok{MsgDlgBtn::OK};
    const QString evet = QStringLiteral("Evet");
    const QString hayir = QString::fromUtf8("Hayır");
    const QString tamam = QStringLiteral("Tamam");

    QTest::newRow("information OK")
        << MsgDlgType::Information << ok << MsgDlgBtn::OK << "Bilgi" << QStringList{tamam} << tamam
        << QMessageBox::Information << int(mrOk);
    QTest::newRow("warning OK") << MsgDlgType::Warning << ok << MsgDlgBtn::OK
                                << QString::fromUtf8("Uyarı") << QStringList{tamam} << tamam
                                << QMessageBox::Warning << int(mrOk);
    QTest::newRow("error OK") << MsgDlgType::Error << ok << MsgDlgBtn::OK << "Hata"
                              << QStringList{tamam} << tamam << QMessageBox::Critical << int(mrOk);
    QTest::newRow("question, Yes default")
        << MsgDlgType::Confirmation << yesNo << MsgDlgBtn::Yes << "Soru" << QStringList{evet, hayir}
        << evet << QMessageBox::Question << int(mrYes);
    QTest::newRow("question, No default")
        << MsgDlgType::Confirmation << yesNo << MsgDlgBtn::No << "Soru" << QStringList{evet, hayir}
        << hayir << QMessageBox::Question << int(mrNo);
    // Cancel is not among the buttons, so it cannot be the default; Evet, the first button, is the
    // default instead and Return gives mrYes.
    QTest::newRow("default not shown is ignored")
        << MsgDlgType::Confirmation << yesNo << MsgDlgBtn::Cancel << "Soru"
        << QStringList{evet, hayir} << evet << QMessageBox::Question << int(mrYes);
    QTest::newRow("custom type keeps the application title")
        << MsgDlgType::Custom << ok << MsgDlgBtn::OK << appTitle << QStringList{tamam} << tamam
        << QMessageBox::NoIcon << int(mrOk);
    // All ten buttons at once, to check each Turkish text and their order from left to right; the
    // default, Retry, shows as "Tekrar".
    QTest::newRow("every Turkish button text")
        << MsgDlgType::Warning
        << MsgDlgButtons{MsgDlgBtn::Yes,    MsgDlgBtn::No,      MsgDlgBtn::OK,
                         MsgDlgBtn::Cancel, MsgDlgBtn::Abort,   MsgDlgBtn::Retry,
                         MsgDlgBtn::Ignore, MsgDlgBtn::NoToAll, MsgDlgBtn::YesToAll,
                         MsgDlgBtn::Help}
        << MsgDlgBtn::Retry << QString::fromUtf8("Uyarı")
        << QStringList{evet,
                       hayir,
                       tamam,
                       QString::fromUtf8("Vazgeç"),
                       QString::fromUtf8("İptal"),
                       QStringLiteral("Tekrar"),
                       QStringLiteral("Atla"),
                       QString::fromUtf8("Tümüne Hayır"),
                       QString::fromUtf8("Tümüne Evet"),
                       QString::fromUtf8("Yardım")}
        << QStringLiteral("Tekrar") << QMessageBox::Warning << int(mrRetry);
}

void MessageBoxesTest::realDialog() {
    QFETCH(MsgDlgType, type);
    QFETCH(MsgDlgButtons, buttons);
    QFETCH(MsgDlgBtn, defaultButton);
    QFETCH(QString, caption);
    QFETCH(QStringList, buttonTexts);
    QFETCH(QString, defaultText);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(int, enterResult);

    OpenBox seen;
    // The read is queued before MesajGoster, which blocks until Return closes the box.
    readAndClose(seen, Qt::Key_Return);
    const QString message = QString::fromUtf8("Sepetten silinsin mi?");
    const int result = MesajGoster(message, type, buttons, 0, defaultButton);

    QCOMPARE(seen.caption, caption);
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.buttonTexts, buttonTexts);
    QCOMPARE(seen.defaultText, defaultText);
    // The focused button must be the default, so Return and the highlighted button mean the same
    // answer.
    QCOMPARE(seen.focusedText, defaultText);
    QCOMPARE(seen.icon, icon);
    // Despite the 13 px style sheet set in initTestCase, the message is drawn at
    // QtMessageBoxes::fontPointSize.
    QCOMPARE(seen.fontPointSize, QtMessageBoxes::fontPointSize);
    QVERIFY(seen.captionFits);
    QCOMPARE(result, enterResult);
}

// Escape answers Cancel when it is shown, else No, else OK, as these three rows check.
void MessageBoxesTest::realEscape_data() {
    QTest::addColumn<MsgDlgButtons>("buttons");
    QTest::addColumn<int>("escapeResult");

    QTest::newRow("Cancel before No")
        << MsgDlgButtons{MsgDlgBtn::Yes, MsgDlgBtn::No, MsgDlgBtn::Cancel} << int(mrCancel);
    QTest::newRow("No without Cancel") << MsgDlgButtons{MsgDlgBtn::Yes, MsgDlgBtn::No} << int(mrNo);
    QTest::newRow("OK alone") << MsgDlgButtons{MsgDlgBtn::OK} << int(mrOk);
}

void MessageBoxesTest::realEscape() {
    QFETCH(MsgDlgButtons, buttons);
    QFETCH(int, escapeResult);
    OpenBox seen;
    readAndClose(seen, Qt::Key_Escape);
    QCOMPARE(MesajGoster(QStringLiteral("?"), MsgDlgType::Confirmation, buttons, 0, MsgDlgBtn::Yes),
             escapeResult);
}

void MessageBoxesTest::realPlainAndErrorBoxes() {
    // An active window exists here, so this checks that the plain box still opens with no owner.
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);

    OpenBox plain;
    readAndClose(plain, Qt::Key_Return);
    MessageBoxes::showPlain(QStringLiteral("Connection refused"));
    QCOMPARE(plain.caption, appTitle);
    QCOMPARE(plain.text, QStringLiteral("Connection refused"));
    QCOMPARE(plain.buttonTexts, QStringList{QStringLiteral("Tamam")});
    QCOMPARE(plain.icon, QMessageBox::NoIcon);
    QVERIFY2(!plain.hasOwner, "the plain box is centred on the screen, not on a window");
    QVERIFY2(plain.captionFits, "a short text does not squeeze the application title");
    QCOMPARE(plain.fontPointSize, QtMessageBoxes::fontPointSize);

    OpenBox error;
    readAndClose(error, Qt::Key_Return);
    MessageBoxes::showError(QStringLiteral("Connection refused"));
    QCOMPARE(error.caption, appTitle);
    // The error box adds a full stop to text that ends in a letter; errorText covers the other
    // endings.
    QCOMPARE(error.text, QStringLiteral("Connection refused."));
    QCOMPARE(error.buttonTexts, QStringList{QStringLiteral("Tamam")});
    QCOMPARE(error.icon, QMessageBox::Critical);
    QCOMPARE(error.fontPointSize, QtMessageBoxes::fontPointSize);

    // The window is made active again so that MesajGoster has an active window to centre over
    // after the two earlier boxes.
    QApplication::setActiveWindow(&window);
    OpenBox dialog;
    readAndClose(dialog, Qt::Key_Return);
    MesajGoster(QStringLiteral("x"), MsgDlgType::Information, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
    QVERIFY2(dialog.hasOwner, "MesajGoster is centred over the active window");
}

void MessageBoxesTest::scriptedRecordsAndAnswers() {
    ScriptedMessageBoxes boxes;
    // The next box answers mrNo instead of its default, Yes, so the returned value shows that the
    // queued answer was used.
    boxes.answerNext(mrNo);
    QCOMPARE(MesajGoster(QStringLiteral("Silinsin mi?"), MsgDlgType::Confirmation,
                         {MsgDlgBtn::Yes, MsgDlgBtn::No}, 0, MsgDlgBtn::Yes),
             int(mrNo));
    MessageBoxes::showPlain(QStringLiteral("Connection refused"));
    MessageBoxes::showError(QString::fromUtf8("Hata Oluştu !"));

    // Plain boxes are recorded as Custom with the application title, OK only and OK as default;
    // error boxes as Error with the same title. The error text is recorded as passed, because text
    // ending in "!" gets no full stop.
    const QList<MessageBoxRequest> expected{
        {MessageBoxRequest::Kind::Dialog, MsgDlgType::Confirmation, QStringLiteral("Soru"),
         QStringLiteral("Silinsin mi?"), MsgDlgButtons{MsgDlgBtn::Yes, MsgDlgBtn::No},
         MsgDlgBtn::Yes},
        {MessageBoxRequest::Kind::Plain, MsgDlgType::Custom, appTitle,
         QStringLiteral("Connection refused"), MsgDlgButtons{MsgDlgBtn::OK}, MsgDlgBtn::OK},
        {MessageBoxRequest::Kind::Error, MsgDlgType::Error, appTitle,
         QString::fromUtf8("Hata Oluştu !"), MsgDlgButtons{MsgDlgBtn::OK}, MsgDlgBtn::OK},
    };
    QCOMPARE(boxes.shown().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(boxes.shown()[i] == expected[i], qPrintable(boxes.shown()[i].text));
}

// With no answer queued, the scripted box returns its default. Worked examples: Yes and No with No
// as default give mrNo; with OK as default, which is not shown, the result is mrYes; Abort and
// Ignore with Cancel give mrOk.
void MessageBoxesTest::scriptedDefaultAnswer_data() {
    QTest::addColumn<MsgDlgButtons>("buttons");
    QTest::addColumn<MsgDlgBtn>("defaultButton");
    QTest::addColumn<int>("answer");

    QTest::newRow("No default") << MsgDlgButtons{MsgDlgBtn::Yes, MsgDlgBtn::No} << MsgDlgBtn::No
                                << int(mrNo);
    QTest::newRow("Yes default") << MsgDlgButtons{MsgDlgBtn::Yes, MsgDlgBtn::No} << MsgDlgBtn::Yes
                                 << int(mrYes);
    QTest::newRow("default not shown: the box's own")
        << MsgDlgButtons{MsgDlgBtn::Yes, MsgDlgBtn::No} << MsgDlgBtn::OK << int(mrYes);
    QTest::newRow("no default at all: OK")
        << MsgDlgButtons{MsgDlgBtn::Abort, MsgDlgBtn::Ignore} << MsgDlgBtn::Cancel << int(mrOk);
}

void MessageBoxesTest::scriptedDefaultAnswer() {
    QFETCH(MsgDlgButtons, buttons);
    QFETCH(MsgDlgBtn, defaultButton);
    QFETCH(int, answer);
    ScriptedMessageBoxes boxes;
    QCOMPARE(MesajGoster(QStringLiteral("?"), MsgDlgType::Warning, buttons, 0, defaultButton),
             answer);
}

void MessageBoxesTest::errorText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // Only text ending in a letter gets a full stop; a full stop, an exclamation mark or empty
    // text is left as given.
    QTest::newRow("letter gets a full stop") << "Connection refused"
                                             << "Connection refused.";
    QTest::newRow("full stop stays") << "Bitti."
                                     << "Bitti.";
    QTest::newRow("exclamation mark stays") << "Hata Oluştu !"
                                            << "Hata Oluştu !";
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void MessageBoxesTest::errorText() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    ScriptedMessageBoxes boxes;
    MessageBoxes::showError(text);
    // value(0) gives an empty request when nothing was recorded, so that case fails on the text
    // comparison instead of reading past the list.
    QCOMPARE(boxes.shown().value(0).text, shown);
}

// Both boxes are asked for from a worker thread, and the recording subclass checks that each was
// shown on the application's thread. The answers are queued in call order: mrOk for showPlain,
// then mrNo for MesajGoster.
void MessageBoxesTest::callsFromWorkerThreadRunOnUiThread() {
    ThreadRecordingBoxes boxes;
    boxes.answerNext(mrOk);
    boxes.answerNext(mrNo);
    int answer = mrNone;
    QThread *worker = QThread::create([&answer] {
        MessageBoxes::showPlain(QStringLiteral("Connection refused"));
        answer = MesajGoster(QStringLiteral("?"), MsgDlgType::Confirmation,
                             {MsgDlgBtn::Yes, MsgDlgBtn::No}, 0, MsgDlgBtn::Yes);
    });
    worker->start();
    // QTRY_VERIFY keeps processing events while it waits, so the UI thread can run the calls the
    // worker hands over until the worker finishes.
    QTRY_VERIFY(worker->isFinished());
    delete worker;

    // Two entries, both the application's thread, one for each call the worker made.
    QCOMPARE(boxes.threads, (QList<QThread *>{qApp->thread(), qApp->thread()}));
    QCOMPARE(boxes.shown().first().kind, MessageBoxRequest::Kind::Plain);
    QCOMPARE(answer, int(mrNo));
}

// Creates the application object and runs each private slot of the test class in the order they
// are declared.
QTEST_MAIN(MessageBoxesTest)
#include "tst_messageboxes.moc"
