/*
 * Checks the connection check BaglantiKontrol and the call helpers SunucuCagir, KopyaIleCagir and
 * AcikBaglantiylaCagir, against a port that refuses and against a ScriptedServer on the loopback
 * address. initTestCase swaps the wait between tries for a recorder, so every try runs at once
 * while each requested pause length is logged under pausesMutex. onPause lets a test act at the
 * nth pause. init makes new boxes and a new Connection aimed at the refused port before each test,
 * so each test starts with no boxes shown and no pauses. Tests then read the boxes shown, the
 * pauses, the connection's open state and the calls the server saw.
 */
#include "RefusedPort.h"
#include "ScriptedServer.h"

#include <BaglantiKontrol.h>
#include <ConnectionError.h>
#include <ScriptedMessageBoxes.h>
#include <ServerError.h>
#include <SunucuCagir.h>

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace {

// The text the Dialog box must carry when the check fails and was asked, with report 1, to say so.
const QString finalMessage = QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

// Scripted boxes that also note the thread each box was shown on.
class ThreadNotingBoxes : public ScriptedMessageBoxes {
public:
    // Notes the current thread before handing on, so a test can tell on which threads boxes
    // appeared; the set keeps each thread once however many boxes it showed.
    int show(const MessageBoxRequest &request) override {
        threads.insert(QThread::currentThread());
        return ScriptedMessageBoxes::show(request);
    }
    std::set<QThread *> threads;
};

} // namespace

class BaglantiKontrolTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ThreadNotingBoxes> boxes;
    // Recreated by init and aimed at refusedPort, so a test that needs a live server repoints it
    // with pointAt.
    std::unique_ptr<Connection> bagc;
    // Guards pauses because the recorder also runs on the worker threads that the thread tests
    // start.
    std::mutex pausesMutex;
    std::vector<std::chrono::milliseconds> pauses;
    std::function<void(int)> onPause; // called with the number of pauses so far

    void pointAt(Connection &connection, int port) {
        connection.setHostName(QStringLiteral("127.0.0.1"));
        connection.setPort(port);
    }

    int pauseCount() {
        std::lock_guard lock(pausesMutex);
        return int(pauses.size());
    }

    // Requires at least count boxes rather than exactly count, so a final dialog after them does
    // not fail it. Each of the first count must be a plain refusal box with only OK, captioned
    // with the display name.
    void verifyRefusedBoxes(int count) {
        QCOMPARE(boxes->shown().size() >= count, true);
        for (int i = 0; i < count; ++i) {
            const MessageBoxRequest &box = boxes->shown().at(i);
            QCOMPARE(box.kind, MessageBoxRequest::Kind::Plain);
            QCOMPARE(box.text, QStringLiteral("Connection refused"));
            QCOMPARE(box.caption, QStringLiteral("Varnel B2B"));
            QCOMPARE(box.buttons, MsgDlgButtons({MsgDlgBtn::OK}));
        }
    }

private Q_SLOTS:
    // The display name set here is the caption that verifyRefusedBoxes expects on every refusal
    // box.
    void initTestCase() {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Varnel B2B"));
        // The position of each pause is taken while the lock is held, so with several threads each
        // call sees its own count.
        setBaglantiBeklemesi([this](std::chrono::milliseconds duration) {
            int count = 0;
            {
                std::lock_guard lock(pausesMutex);
                pauses.push_back(duration);
                count = int(pauses.size());
            }
            // onPause runs after the lock is released, so a callback may call pauseCount, which
            // takes the same non-recursive mutex, without deadlocking.
            if (onPause)
                onPause(count);
        });
    }

    // Clears the recorder, which captures this, before the test object goes away.
    void cleanupTestCase() { setBaglantiBeklemesi({}); }

    void init() {
        boxes = std::make_unique<ThreadNotingBoxes>();
        bagc = std::make_unique<Connection>();
        pointAt(*bagc, refusedPort());
        // Cleared without the lock because every worker thread a test starts is joined before that
        // test ends.
        pauses.clear();
        onPause = nullptr;
    }

    void cleanup() {
        bagc.reset();
        boxes.reset();
    }

    // Only a report of exactly 1 should add the final dialog; 0 and any other value, such as 2,
    // leave it out.
    void elevenFailuresThenTheFinalMessageOnlyWhenAsked_data() {
        QTest::addColumn<int>("report");
        QTest::addColumn<bool>("finalShown");
        QTest::newRow("report 1") << 1 << true;
        QTest::newRow("report 0") << 0 << false;
        QTest::newRow("any other value is silent") << 2 << false;
    }

    void elevenFailuresThenTheFinalMessageOnlyWhenAsked() {
        QFETCH(int, report);
        QFETCH(bool, finalShown);
        // At the refused port the check tries 11 times. Each failure shows one plain box and asks
        // for a 500 ms pause, so there are 11 boxes and 11 equal pauses, and 12 boxes when the
        // final dialog is added.
        QVERIFY(!BaglantiKontrol(*bagc, report));
        QVERIFY(!bagc->isOpen());
        QCOMPARE(boxes->shown().size(), finalShown ? 12 : 11);
        verifyRefusedBoxes(11);
        QCOMPARE(pauses,
                 std::vector<std::chrono::milliseconds>(11, std::chrono::milliseconds(500)));
        if (finalShown) {
            const MessageBoxRequest &last = boxes->shown().last();
            QCOMPARE(last.kind, MessageBoxRequest::Kind::Dialog);
            QCOMPARE(last.type, MsgDlgType::Error);
            QCOMPARE(last.text, finalMessage);
            QCOMPARE(last.buttons, MsgDlgButtons({MsgDlgBtn::OK}));
        }
    }

    // The transport's words for a refused connection come from Qt's translations when the
    // application has loaded them for the user's language.
    void refusalInTheUsersLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("no translations") << QString() << QStringLiteral("Connection refused");
        QTest::newRow("Turkish") << QStringLiteral("tr_TR")
                                 << QString::fromUtf8("Bağlantı reddedildi");
    }
    void refusalInTheUsersLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QTranslator translations;
        // With no language, no translator is installed and the transport's English words are
        // expected. With one, Qt's qtbase catalogue for that locale must load from Qt's
        // translations path, or the test stops here.
        if (!language.isEmpty()) {
            QVERIFY(translations.load(QLocale(language), QStringLiteral("qtbase"),
                                      QStringLiteral("_"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
            QCoreApplication::installTranslator(&translations);
        }
        QVERIFY(!BaglantiKontrol(*bagc, 0));
        QCOMPARE(boxes->shown().size(), 11);
        // Only the first of the 11 boxes is checked for the translated words.
        QCOMPARE(boxes->shown().first().text, text);
    }

    // A listening server answers the first try, so the check returns true, leaves the connection
    // open, shows nothing and never pauses.
    void openServerAnswersAtTheFirstTryWithoutMessages() {
        ScriptedServer server;
        pointAt(*bagc, server.port());
        QVERIFY(BaglantiKontrol(*bagc, 1));
        QVERIFY(bagc->isOpen());
        QVERIFY(boxes->shown().isEmpty());
        QVERIFY(pauses.empty());
    }

    void serverThatComesBackDuringTheTriesIsReached() {
        // The callback starts a server on the same refused port at the third pause. Tries 1 to 3
        // are refused with a box each, the fourth connects, so exactly 3 boxes are shown.
        const int port = bagc->port();
        std::unique_ptr<ScriptedServer> server;
        onPause = [&](int count) {
            if (count == 3)
                server = std::make_unique<ScriptedServer>(port);
        };
        QVERIFY(BaglantiKontrol(*bagc, 1));
        // The started server must have bound the very port the connection was aimed at.
        QCOMPARE(server->port(), port);
        QCOMPARE(boxes->shown().size(), 3);
        verifyRefusedBoxes(3);
    }

    void connectionLeftOpenByAFailedCallIsClosedAndReopened() {
        ScriptedServer server;
        // The two replies are served in order: the first call gets the 500 error and the second
        // the result 4.
        server.script("SepetSayisi",
                      {ScriptedServer::error(500, "yarım kaldı"), ScriptedServer::result("4")});
        pointAt(*bagc, server.port());
        // The failed call throws ServerError and leaves the connection open. The next call, with
        // report 1, must close that socket and open a new one, as the differing remote ports show,
        // and then close it after success.
        QVERIFY_THROWS_EXCEPTION(ServerError, SunucuCagir(*bagc, 1, [](TServerMethods1Client &p) {
                                     p.SepetSayisi(TSonucBilgisi());
                                 }));
        QVERIFY(bagc->isOpen());

        int count = 0;
        QVERIFY(SunucuCagir(
            *bagc, 1, [&](TServerMethods1Client &p) { count = p.SepetSayisi(TSonucBilgisi()); }));
        QCOMPARE(count, 4);
        QVERIFY(!bagc->isOpen());
        QVERIFY(boxes->shown().isEmpty());
        const auto calls = server.seen();
        QVERIFY(calls[0].remotePort != calls[1].remotePort); // a new socket
    }

    void callPatternCallsOnceAndClosesOrSkips() {
        ScriptedServer server;
        server.script("AcilisReklamAdet", {ScriptedServer::result("2")});
        bool called = false;
        // With report 0 at the refused port the call gives up after 11 tries that end silently,
        // and it never runs the callback.
        QVERIFY(!SunucuCagir(*bagc, 0, [&](TServerMethods1Client &) { called = true; }));
        QVERIFY(!called);

        pointAt(*bagc, server.port());
        int adet = 0;
        // Both later calls are answered by the one scripted reply, 2, so the second call's value
        // is 3.
        QVERIFY(KopyaIleCagir(*bagc, 1,
                              [&](TServerMethods1Client &p) { adet = p.AcilisReklamAdet(); }));
        QCOMPARE(adet, 2);
        QVERIFY(!bagc->isOpen()); // the clone was used, not bagc

        QVERIFY(SunucuCagir(*bagc, 1,
                            [&](TServerMethods1Client &p) { adet = p.AcilisReklamAdet() + 1; }));
        QCOMPARE(adet, 3);
        QVERIFY(!bagc->isOpen());
        QCOMPARE(server.seen().size(), size_t(2));
        QCOMPARE(boxes->shown().size(), 11); // only the refused tries, silent at the end
    }

    // AcikBaglantiylaCagir opens the given connection without the check, so a refusal surfaces as
    // ConnectionError with no boxes and no pauses.
    void handedConnectionIsOpenedWithoutTheCheck() {
        QVERIFY_THROWS_EXCEPTION(ConnectionError,
                                 AcikBaglantiylaCagir(*bagc, [](TServerMethods1Client &) {}));
        QVERIFY(boxes->shown().isEmpty());
        QVERIFY(pauses.empty());
    }

    void boxesOfAWorkerAppearOnTheUserInterfaceThread() {
        // connected starts true, so a false after the join can only be the worker's own result.
        std::atomic<bool> done = false;
        bool connected = true;
        std::thread worker([&] {
            connected = KopyaIleCagir(*bagc, 1, [](TServerMethods1Client &) {});
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 60000); // the worker waits on each box shown here
        // Joined after done so that connected is read only once the worker has finished writing
        // it.
        worker.join();
        QVERIFY(!connected);
        QCOMPARE(boxes->shown().size(), 12);
        // All 12 boxes, the 11 refusals and the final dialog, must have been shown on the test
        // thread alone, never on the worker.
        QCOMPARE(boxes->threads, std::set<QThread *>{QThread::currentThread()});
    }

    void concurrentCallsEachOnItsOwnClone() {
        ScriptedServer server;
        // The handler answers each call with twice the number in its body, so a reply that crossed
        // to another thread's request would not match.
        server.handle("SanalposSiranoVer", [](const ScriptedServer::Seen &call) {
            return ScriptedServer::result(QByteArray::number(call.body.toInt() * 2));
        });
        pointAt(*bagc, server.port());
        constexpr int threads = 6, callsEach = 20;
        std::atomic<int> wrong = 0;
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                for (int i = 0; i < callsEach; ++i) {
                    // Each idno is unique across threads while callsEach stays below 1000; for
                    // example, thread 2 call 5 sends 2005 and expects 4010.
                    const int idno = t * 1000 + i;
                    KopyaIleCagir(*bagc, 1, [&](TServerMethods1Client &p) {
                        if (p.SanalposSiranoVer(idno) != idno * 2)
                            ++wrong;
                    });
                }
            });
        for (std::thread &w : workers)
            w.join();
        QCOMPARE(wrong.load(), 0);
        const auto calls = server.seen();
        // 6 threads times 20 calls gives 120 calls seen.
        QCOMPARE(calls.size(), size_t(threads * callsEach));
        std::set<int> sockets;
        for (const auto &call : calls)
            sockets.insert(call.remotePort);
        QCOMPARE(sockets.size(), calls.size()); // every call on its own clone's socket
        QVERIFY(boxes->shown().isEmpty());
    }
};

QTEST_MAIN(BaglantiKontrolTest)
#include "tst_baglantikontrol.moc"
