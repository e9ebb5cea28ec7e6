#include "CallContext.h"
#include "Dispatcher.h"
#include "WireReader.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Lets the test data write JSON with single quotes: every ' becomes ", so j("{'result':[7]}")
// gives {"result":[7]}.
QByteArray j(const char *text) {
    return QByteArray(text).replace('\'', '"');
}

// A small table of methods that shows every path of the dispatcher.
QList<MethodEntry> fakeMethods() {
    QList<MethodEntry> m;
    // Yankila echoes its four typed inputs joined by '|', so each test row shows exactly how the
    // dispatcher converted them; for example 3, 2.5, 'Şanzıman', true yields "3|2.5|Şanzıman|1".
    m.append({QStringLiteral("Yankila"),
              {{"sayi", ParamKind::Integer},
               {"oran", ParamKind::Double},
               {"metin", ParamKind::String},
               {"bayrak", ParamKind::Boolean}},
              ResultKind::String,
              Access::Open,
              [](CallContext &c) {
                  const CallArgs &a = c.args();
                  return WireWriter().add(QStringLiteral("%1|%2|%3|%4")
                                              .arg(a.integer("sayi"))
                                              .arg(a.number("oran"))
                                              .arg(a.string("metin"))
                                              .arg(a.boolean("bayrak")));
              }});
    // Takes no inputs and always answers 7; the rows use it to test path forms, case-insensitive
    // names and the query string.
    m.append({QStringLiteral("Hicbir"), {}, ResultKind::Integer, Access::Open, [](CallContext &) {
                  return WireWriter().add(7);
              }});
    // A single Record input, which the body may carry alone without _parameters; the row with
    // FCARINO 1001 expects 1001 back.
    m.append({QStringLiteral("Kayit"),
              {{"bil", ParamKind::Record}},
              ResultKind::Integer,
              Access::Open,
              [](CallContext &c) { return WireWriter().add(c.args().record("bil").CARINO); }});
    // The out parameter comes before the stream in the result: a body of "3" builds three 'x'
    // bytes and answers {"result":[3,[120,120,120]]}.
    m.append({QStringLiteral("Akis"),
              {{"stokno", ParamKind::Integer}, {"boy", ParamKind::OutInt64}},
              ResultKind::Stream,
              Access::Open,
              [](CallContext &c) {
                  const QByteArray bytes(c.args().integer("stokno"), 'x');
                  return WireWriter().add(qint64(bytes.size())).addStream(bytes);
              }});
    // Login-access method; only "REP-1" and "PC-1" are known, and any other id binds std::nullopt,
    // so no session is opened.
    m.append({QStringLiteral("Giris"),
              {{"idsi", ParamKind::String}},
              ResultKind::Boolean,
              Access::Login,
              [](CallContext &c) {
                  const QString id = c.args().string("idsi");
                  const bool rep = id == QLatin1String("REP-1");
                  const bool known = rep || id == QLatin1String("PC-1");
                  // PC-1 gets 0 and 1001 as its last two fields, and Gizli reads the 1001 back as
                  // customer; REP-1 gets 1 and 0.
                  c.bind(known ? std::optional(SessionUser{5, id, rep ? 1 : 0, rep ? 0 : 1001})
                               : std::nullopt);
                  return WireWriter().add(known);
              }});
    // Bound access: with no resumed user, the dispatcher refuses with 403 and sessionExpired
    // before this handler runs.
    m.append({QStringLiteral("Gizli"), {}, ResultKind::Integer, Access::Bound, [](CallContext &c) {
                  return WireWriter().add(c.requireUser().customer);
              }});
    // The exception text must reach WireResponse::fault but never the body (see
    // faultCauseGoesToTheLogOnly).
    m.append({QStringLiteral("Patla"),
              {},
              ResultKind::Integer,
              Access::Open,
              [](CallContext &) -> WireWriter { throw std::runtime_error("disk on fire"); }});
    // Declares an Integer result but writes nothing; the dispatcher treats the missing value as a
    // server fault and answers 500.
    m.append(
        {QStringLiteral("EksikYazar"), {}, ResultKind::Integer, Access::Open, [](CallContext &) {
             return WireWriter();
         }});
    // Published with an empty handler, which the dispatcher answers with 501 "not implemented
    // yet".
    m.append({QStringLiteral("Sonra"), {}, ResultKind::Integer, Access::Open, {}});
    // With Guncel below, this shows the name rule: an unquoted POST to Guncel reaches this entry
    // and answers 2, while the quoted name "%22Guncel%22" reaches Guncel itself and answers 1.
    m.append(
        {QStringLiteral("updateGuncel"), {}, ResultKind::Integer, Access::Open, [](CallContext &) {
             return WireWriter().add(2);
         }});
    m.append({QStringLiteral("Guncel"), {}, ResultKind::Integer, Access::Open, [](CallContext &) {
                  return WireWriter().add(1);
              }});
    return m;
}

// Prefixes the server class path; a target under any other class name is answered 404 (see "not
// the server class").
QByteArray path(const char *rest) {
    return QByteArray("/datasnap/rest/TServerMethods1/") + rest;
}

// Sessions in memory: what the dispatcher asks of the registry, and nothing more.
class MemorySessions : public SessionRegistry {
public:
    // newId() comes from SessionRegistry; the test only checks the form of the ids it yields and
    // that two of them differ.
    QString open(const SessionUser &user) override {
        const QString id = newId();
        users.insert(id, user);
        return id;
    }
    std::optional<SessionUser> resume(const QString &id) override {
        // Throws rather than returning nullopt, so the dispatcher sees a lookup failure, not an
        // unknown id; databaseGone relies on this.
        if (unreachable)
            throw std::runtime_error("could not connect to the database");
        const auto it = users.constFind(id);
        return it == users.cend() ? std::nullopt : std::optional(*it);
    }
    void end(const QString &id) override { users.remove(id); }
    // An unknown id is ignored. After login, this is the only place in this class that changes a
    // stored user's customerInUse.
    void chooseCustomer(const QString &id, int customer) override {
        if (users.contains(id))
            users[id].customerInUse = customer;
    }
    qint64 timeoutMs() const override { return 60'000; }

    QHash<QString, SessionUser> users;
    bool unreachable = false; // as sessions kept in a database that went away
};

} // namespace

// QTest makes one instance and calls every slot on it, so the members below live across all tests.
class HttpDispatchTest : public QObject {
    Q_OBJECT

    MemorySessions m_sessions;
    // Declared after m_sessions and before m_dispatcher: members are built in declaration order,
    // and the Dispatcher is built over references to both.
    MethodTable m_methods{fakeMethods()};
    Dispatcher m_dispatcher{m_methods, m_sessions};

    WireResponse send(const QByteArray &verb, const QByteArray &target, const QByteArray &body = {},
                      const QByteArray &pragma = {}) {
        return m_dispatcher.handle({verb, target, body, pragma});
    }

    QString loggedInSession() {
        const WireResponse r = send("POST", path("%22Giris%22/"), "\"PC-1\"");
        return Dispatcher::sessionIdOf(r.pragma);
    }

private Q_SLOTS:
    // Resets the registry in place and does not replace it, because the dispatchers hold a
    // reference to this object.
    void init() {
        m_sessions.users.clear();
        m_sessions.unreachable = false;
    }

    // Every form of the method path and of the inputs, and what the handler then sees.
    void callForms_data() {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected");

        // An empty POST body to a method with no inputs counts as zero inputs.
        QTest::newRow("post, no inputs, empty body")
            << QByteArray("POST") << path("%22Hicbir%22/") << QByteArray() << j("{'result':[7]}");
        QTest::newRow("post, one input as the body")
            << QByteArray("POST") << path("%22Kayit%22/")
            << j("{'type':'baglantiu.TSonucBilgisi','id':1,'fields':{'FCARINO':1001}}")
            << j("{'result':[1001]}");
        QTest::newRow("post, inputs in _parameters")
            << QByteArray("POST") << path("%22Yankila%22/")
            << j("{'_parameters':[3,2.5,'Şanzıman',true]}") << j("{'result':['3|2.5|Şanzıman|1']}");
        // 5.0 is accepted as an integer because it has no fraction, whereas 1.5 is refused (see
        // refusals).
        QTest::newRow("integer sent as 5.0")
            << QByteArray("POST") << path("%22Yankila%22/") << j("{'_parameters':[5.0,1,'',false]}")
            << j("{'result':['5|1||0']}");
        // The path is split on '/' before decoding, so %2F stays inside the third input as "a/b ş"
        // and does not start a fourth.
        QTest::newRow("get, inputs in the path, percent-decoded after splitting")
            << QByteArray("GET") << path("Yankila/12/0.5/a%2Fb%20%C5%9F/true/") << QByteArray()
            << j("{'result':['12|0.5|a/b ş|1']}");
        QTest::newRow("get, // is an empty string")
            << QByteArray("GET") << path("Yankila/1/2//false/") << QByteArray()
            << j("{'result':['1|2||0']}");
        // Inputs missing from a GET path are null and read as defaults, giving "4|0||0".
        QTest::newRow("get, missing trailing inputs are null")
            << QByteArray("GET") << path("Yankila/4/") << QByteArray()
            << j("{'result':['4|0||0']}");
        QTest::newRow("get without the final slash")
            << QByteArray("GET") << path("Yankila/4") << QByteArray() << j("{'result':['4|0||0']}");
        // Two inputs come from the path and the other two from _parameters; the four are taken in
        // that order.
        QTest::newRow("mixed: leading inputs in the path, the rest in the body")
            << QByteArray("POST") << path("%22Yankila%22/8/1.25/")
            << j("{'_parameters':['x',true]}") << j("{'result':['8|1.25|x|1']}");
        QTest::newRow("null inputs read as their defaults")
            << QByteArray("POST") << path("%22Yankila%22/")
            << j("{'_parameters':[null,null,null,null]}") << j("{'result':['0|0||0']}");
        QTest::newRow("name without regard to case")
            << QByteArray("POST") << path("%22hicBIR%22/") << QByteArray() << j("{'result':[7]}");
        // The body "3" is the single stokno input; boy is an out parameter and is not sent.
        QTest::newRow("out length before the stream")
            << QByteArray("POST") << path("%22Akis%22/") << QByteArray("3")
            << j("{'result':[3,[120,120,120]]}");
        QTest::newRow("unquoted post prefers the update method")
            << QByteArray("POST") << path("Guncel/") << QByteArray() << j("{'result':[2]}");
        QTest::newRow("quoted post calls the name itself")
            << QByteArray("POST") << path("%22Guncel%22/") << QByteArray() << j("{'result':[1]}");
        QTest::newRow("unquoted post falls back to the name")
            << QByteArray("POST") << path("Hicbir/") << QByteArray() << j("{'result':[7]}");
        // Everything from '?' on is ignored, so "Hicbir/?x=1" still reaches Hicbir.
        QTest::newRow("query string ignored")
            << QByteArray("GET") << path("Hicbir/?x=1") << QByteArray() << j("{'result':[7]}");
    }
    // Every row must succeed with 200; only the body varies.
    void callForms() {
        QFETCH(QByteArray, verb);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        const WireResponse r = send(verb, target, body);
        QCOMPARE(r.body, expected);
        QCOMPARE(r.status, 200);
    }

    // Refusals: status, error form and a message that says what was wrong.
    void refusals_data() {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("messagePart");

        // Each row is POSTed; messagePart need only be contained in the fault message, not equal
        // to it.
        QTest::newRow("malformed JSON") << path("%22Kayit%22/") << QByteArray("{\"type\":") << 400
                                        << QStringLiteral("malformed JSON");
        // The body [1] counts as one input given to Hicbir, which takes none.
        QTest::newRow("too many inputs")
            << path("%22Hicbir%22/") << QByteArray("[1]") << 400
            << QStringLiteral("1 input(s) given where the method takes 0");
        QTest::newRow("too few inputs in a body")
            << path("%22Yankila%22/") << j("{'_parameters':[1,2]}") << 400
            << QStringLiteral("2 input(s) given where the method takes 4");
        QTest::newRow("text where an integer is declared")
            << path("%22Yankila%22/") << j("{'_parameters':['1',2,'',true]}") << 400
            << QStringLiteral("input 1 (sayi)");
        QTest::newRow("fraction where an integer is declared")
            << path("%22Yankila%22/") << j("{'_parameters':[1.5,2,'',true]}") << 400
            << QStringLiteral("input 1 (sayi)");
        // 4294967296 is 2^32, one past the range of 32 bits.
        QTest::newRow("integer beyond 32 bits")
            << path("%22Yankila%22/") << j("{'_parameters':[4294967296,2,'',true]}") << 400
            << QStringLiteral("input 1 (sayi)");
        // Booleans must be JSON true or false; 1 is refused, and the message names the input by
        // position and name.
        QTest::newRow("number where a boolean is declared")
            << path("%22Yankila%22/") << j("{'_parameters':[1,2,'',1]}") << 400
            << QStringLiteral("input 4 (bayrak)");
        QTest::newRow("path segment not a number")
            << path("Yankila/abc/") << QByteArray() << 400 << QStringLiteral("input 1 (sayi)");
        QTest::newRow("object of another type")
            << path("%22Kayit%22/") << j("{'type':'baglantiu.TTusSonuclari','id':1,'fields':{}}")
            << 400 << QStringLiteral("TSonucBilgisi");
        // A Record input may not be null; this refusal is a 400, not the 403 that goes with a
        // missing session.
        QTest::newRow("record sent as null") << path("%22Kayit%22/") << QByteArray("null") << 400
                                             << QStringLiteral("session record is required");
        QTest::newRow("unknown method")
            << path("%22Yok%22/") << QByteArray() << 404 << QStringLiteral("unknown method: Yok");
        QTest::newRow("not the server class")
            << QByteArray("/datasnap/rest/Baska/%22Hicbir%22/") << QByteArray() << 404
            << QStringLiteral("unknown method");
        QTest::newRow("published but not implemented")
            << path("%22Sonra%22/") << QByteArray() << 501 << QStringLiteral("not implemented yet");
        // The client sees only the generic Turkish message, whatever the exception said.
        QTest::newRow("fault inside the server, cause not shown")
            << path("%22Patla%22/") << QByteArray() << 500
            << QStringLiteral("Sunucuda beklenmeyen bir hata oluştu.");
        QTest::newRow("handler writes fewer values than declared")
            << path("%22EksikYazar%22/") << QByteArray() << 500
            << QStringLiteral("Sunucuda beklenmeyen bir hata oluştu.");
    }
    void refusals() {
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, messagePart);
        const WireResponse r = send("POST", target, body);
        QCOMPARE(r.status, status);
        // Returns an empty optional when the body is not in the fault form; QVERIFY2 then prints
        // the raw body.
        const auto fault = WireReader::fault(r.body);
        QVERIFY2(fault, r.body.constData());
        QVERIFY(!fault->sessionExpired);
        QVERIFY2(fault->message.contains(messagePart), qPrintable(fault->message));
        QVERIFY(r.pragma.isEmpty()); // no session, so none is named
    }

    // The exception text is given to the caller through WireResponse::fault for logging, and never
    // written into the body.
    void faultCauseGoesToTheLogOnly() {
        const WireResponse r = send("POST", path("%22Patla%22/"));
        QVERIFY(!r.body.contains("disk on fire"));
        QCOMPARE(r.fault, QStringLiteral("disk on fire"));
    }

    // A call that failed while the database was gone changed nothing and may be tried again,
    // which a 503 says; with the database there, or nothing to ask, a fault stays a 500. A
    // call that succeeds does not ask.
    void databaseGone_data() {
        // -1 leaves DatabaseGone empty, so the dispatcher has no one to ask.
        QTest::addColumn<int>("database"); // -1 nothing to ask, 0 gone, 1 answers
        QTest::addColumn<bool>("sessionLookupFails");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("messagePart");
        const QString fault = QStringLiteral("Sunucuda beklenmeyen bir hata oluştu.");
        const QString gone = QStringLiteral("Sunucu şu anda veritabanına ulaşamıyor.");
        QTest::newRow("fault, nothing to ask") << -1 << false << 500 << fault;
        QTest::newRow("fault, database answers") << 1 << false << 500 << fault;
        QTest::newRow("fault, database gone") << 0 << false << 503 << gone;
        QTest::newRow("session not readable, database gone") << 0 << true << 503 << gone;
        QTest::newRow("session not readable, database answers") << 1 << true << 500 << fault;
    }
    void databaseGone() {
        QFETCH(int, database);
        QFETCH(bool, sessionLookupFails);
        QFETCH(int, status);
        QFETCH(QString, messagePart);
        int asked = 0;
        Dispatcher::DatabaseGone gone;
        // The callback counts every call and reports the database gone only when it is handed an
        // exception and the row says 0.
        if (database >= 0)
            gone = [&](const std::exception *fault) {
                ++asked;
                return fault && database == 0;
            };
        // A local dispatcher over the same table and registry, so the session opened by
        // loggedInSession through m_dispatcher is also valid here.
        const Dispatcher dispatcher(m_methods, m_sessions, gone);
        const QByteArray pragma = "dssession=" + loggedInSession().toLatin1();
        // A call that succeeds must not ask: asked stays 0 here.
        QCOMPARE(dispatcher.handle({"POST", path("%22Gizli%22/"), {}, pragma}).status, 200);
        QCOMPARE(asked, 0);

        // With the registry made unreachable, resume() throws while the session is being read,
        // before Gizli runs; otherwise Patla throws inside its handler.
        m_sessions.unreachable = sessionLookupFails;
        const WireResponse r = dispatcher.handle(
            {"POST", path(sessionLookupFails ? "%22Gizli%22/" : "%22Patla%22/"), {}, pragma});
        QCOMPARE(r.status, status);
        const auto fault = WireReader::fault(r.body);
        QVERIFY2(fault && !fault->sessionExpired, r.body.constData());
        QVERIFY2(fault->message.contains(messagePart), qPrintable(fault->message));
        QVERIFY(!r.fault.isEmpty());
        // Exactly one question for each failed call, and none when no callback was given.
        QCOMPARE(asked, database >= 0 ? 1 : 0);
    }

    // Only a login that binds a user makes a session; every other caller stores nothing.
    void sessionIdsAreIssuedOnlyByLoginAndUnguessable() {
        for (int i = 0; i < 50; ++i)
            QVERIFY(send("POST", path("%22Hicbir%22/")).pragma.isEmpty());
        QVERIFY(send("POST", path("%22Giris%22/"), "\"PC-9\"").pragma.isEmpty());
        QCOMPARE(m_sessions.users.size(), 0);
        const WireResponse a = send("POST", path("%22Giris%22/"), "\"PC-1\"");
        const WireResponse b = send("POST", path("%22Giris%22/"), "\"PC-1\"");
        // The id has three dot-separated digit groups and is followed by the registry's 60000 ms
        // timeout.
        static const QRegularExpression form(
            QStringLiteral("^dssession=(\\d+\\.\\d+\\.\\d+),dssessionexpires=60000$"));
        const auto ma = form.match(QString::fromLatin1(a.pragma));
        const auto mb = form.match(QString::fromLatin1(b.pragma));
        QVERIFY2(ma.hasMatch(), a.pragma.constData());
        QVERIFY(mb.hasMatch());
        QVERIFY(ma.captured(1) != mb.captured(1));
        // The 20 characters include the two dots.
        QVERIFY(ma.captured(1).size() >= 20); // far more than a counter's digits
    }

    void knownSessionIsKept() {
        const QString id = loggedInSession();
        const WireResponse r = send("POST", path("%22Gizli%22/"), {}, "dssession=" + id.toLatin1());
        QCOMPARE(r.body, j("{'result':[1001]}"));
        QCOMPARE(Dispatcher::sessionIdOf(r.pragma), id);
    }

    void pragmaWithExpiryIsUnderstood() {
        const QString id = loggedInSession();
        // The dispatcher must read the id even when dssessionexpires follows it.
        const WireResponse r = send("POST", path("%22Gizli%22/"), {},
                                    "dssession=" + id.toLatin1() + ",dssessionexpires=1234");
        QCOMPARE(r.status, 200);
    }

    void failedLoginBindsNothing() {
        const WireResponse login = send("POST", path("%22Giris%22/"), "\"PC-9\"");
        QCOMPARE(login.body, j("{'result':[false]}"));
        QVERIFY(login.pragma.isEmpty());
        QCOMPARE(send("POST", path("%22Gizli%22/")).status, 403);
    }

    // A login from a live session gets a new id; the old one ends.
    void loginAgainReplacesTheSession() {
        const QString old = loggedInSession();
        // Logging in while holding a live session opens a new id and ends the old one in the
        // registry.
        const WireResponse login =
            send("POST", path("%22Giris%22/"), "\"PC-1\"", "dssession=" + old.toLatin1());
        const QString renewed = Dispatcher::sessionIdOf(login.pragma);
        QVERIFY(!renewed.isEmpty() && renewed != old);
        QCOMPARE(send("POST", path("%22Gizli%22/"), {}, "dssession=" + old.toLatin1()).status, 403);
        QCOMPARE(send("POST", path("%22Gizli%22/"), {}, login.pragma).status, 200);
    }

    // Without a session, a method that needs one asks the client to log in again.
    void callWithoutSessionAsksForLogin() {
        const WireResponse r = send("POST", path("%22Gizli%22/"));
        QCOMPARE(r.status, 403);
        const auto fault = WireReader::fault(r.body);
        QVERIFY(fault && fault->sessionExpired);
        QCOMPARE(fault->message, QStringLiteral("Oturumunuz kapandı. Lütfen yeniden giriş yapın."));
    }

    void unknownSessionIdIsExpiredEvenForOpenMethods() {
        // An id that the registry does not know is refused with 403 and sessionExpired, even for
        // an Open method that needs no user.
        const WireResponse r = send("POST", path("%22Hicbir%22/"), {}, "dssession=1.2.3");
        QCOMPARE(r.status, 403);
        QVERIFY(WireReader::fault(r.body)->sessionExpired);
        QVERIFY(r.pragma.isEmpty());
    }

    void loginWithStaleSessionStartsAfresh() {
        // A login that brings an unknown id is not refused the way other methods are; it opens a
        // fresh session.
        const WireResponse login =
            send("POST", path("%22Giris%22/"), "\"PC-1\"", "dssession=1.2.3");
        QCOMPARE(login.status, 200);
        const WireResponse r = send("POST", path("%22Gizli%22/"), {}, login.pragma);
        QCOMPARE(r.body, j("{'result':[1001]}"));
    }

    // A representative's calls tell which customer it works for.
    void representativeKeepsItsCustomer() {
        // REP-1 logs in, so the Kayit call below runs as a representative with a session.
        const WireResponse login = send("POST", path("%22Giris%22/"), "\"REP-1\"");
        const QString id = Dispatcher::sessionIdOf(login.pragma);
        QCOMPARE(send("POST", path("%22Kayit%22/"),
                      j("{'type':'baglantiu.TSonucBilgisi','id':1,'fields':{'FCARINO':1007}}"),
                      login.pragma)
                     .status,
                 200);
        // The record's FCARINO of 1007 is now the stored user's customerInUse.
        QCOMPARE(m_sessions.users.value(id).customerInUse, 1007);
    }
};

// Runs the tests with a QCoreApplication, since no widgets are needed.
QTEST_GUILESS_MAIN(HttpDispatchTest)
#include "tst_httpdispatch.moc"
