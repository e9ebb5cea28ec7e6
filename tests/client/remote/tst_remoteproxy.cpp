/*
 * Checks Connection and the TServerMethods1Client proxy against a ScriptedServer on the loopback
 * address. It covers the connection's default parameters, socket reuse and cloning, and how inputs
 * are encoded into request bodies and headers. It also covers how replies turn into plain values,
 * optional objects, tables, streams or a ServerError, and how session ids are kept per address and
 * renewed. init gives each test a new server and a new Connection aimed at it but leaves opening
 * to the test. It also empties the shared SessionStore credentials, so no earlier test's login is
 * there to renew with. Scripted replies for a method are served in the order given.
 */
#include "RefusedPort.h"
#include "ScriptedServer.h"

#include <Connection.h>
#include <ConnectionError.h>
#include <ServerError.h>
#include <SessionStore.h>
#include <TServerMethods1Client.h>

#include <QTest>

namespace {

using Reply = ScriptedServer::Reply;

// Encodes bytes as a stream value, the form that the stream part of a ResimVer5 reply takes in the
// tests below.
QByteArray bytesJson(const QByteArray &bytes) {
    return WireWriter().addStream(bytes).requestBody();
}

// Wraps one object as a successful reply body, as the server would send it back.
template <class T> QByteArray objectResult(const T &object) {
    return WireWriter().add(object).resultBody();
}

// Four columns of four types and three rows, so typed values and row order can be checked. Row r
// carries 100 + r and 12.5 * r; for example, row 2 has 102 and 25.
DataTable stockTable() {
    DataTable table({{QStringLiteral("STOKNO"), DbxType::Int32},
                     {QStringLiteral("STOKADI"), DbxType::WideString, 60},
                     {QStringLiteral("FIYAT"), DbxType::Double},
                     {QStringLiteral("TARIH"), DbxType::Date}});
    for (int r = 0; r < 3; ++r) {
        table.appendRow();
        table.setInteger(r, 0, 100 + r);
        table.setText(r, 1, QStringLiteral("ÖN BALATA %1").arg(r));
        table.setReal(r, 2, 12.5 * r);
        table.setValue(r, 3, QDate(2024, 1, 1 + r));
    }
    return table;
}

} // namespace

// Lets Reply be a QTest data column that QFETCH can read.
Q_DECLARE_METATYPE(ScriptedServer::Reply)

class RemoteProxyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedServer> server;
    std::unique_ptr<Connection> connection;

    // A filled record, used both as a call argument and as an object reply; building it afresh
    // lets tests encode it again to compare bodies.
    static TSonucBilgisi record() {
        TSonucBilgisi r;
        r.BILGISAYARID = QStringLiteral("WD-XYZ123");
        r.CARINO = 1001;
        r.CariAdi = QStringLiteral("ÖZKAN OTO");
        return r;
    }

private Q_SLOTS:
    void init() {
        server = std::make_unique<ScriptedServer>();
        connection = std::make_unique<Connection>();
        connection->setHostName(QStringLiteral("127.0.0.1"));
        connection->setPort(server->port());
        // The store is shared, so its credentials are emptied for each test; the renewal tests set
        // their own.
        SessionStore::shared().setCredentials({});
    }

    void cleanup() {
        connection.reset();
        server.reset();
    }

    // Only a default-built Connection is read here; no socket is opened.
    void connectionHasTheDataSnapParameters() {
        const Connection c;
        QCOMPARE(c.ConnectionName, QStringLiteral("DataSnapCONNECTION"));
        QCOMPARE(c.DriverName, QStringLiteral("DataSnap"));
        QVERIFY(!c.LoginPrompt);
        QCOMPARE(c.Params.value(QStringLiteral("DriverUnit")), QStringLiteral("Data.DBXDataSnap"));
        QCOMPARE(c.Params.value(QStringLiteral("CommunicationProtocol")), QStringLiteral("tcp/ip"));
        QCOMPARE(c.Params.value(QStringLiteral("Port")), QStringLiteral("9090"));
        QCOMPARE(c.Params.value(QStringLiteral("DatasnapContext")), QStringLiteral("datasnap/"));
        QCOMPARE(c.Params.value(QStringLiteral("Filters")), QStringLiteral("{}"));
    }

    // open must throw ConnectionError carrying the transport's words and leave the connection
    // closed; if it returns instead, QFAIL ends the test.
    void openFailureCarriesTheTransportText() {
        connection->setPort(refusedPort());
        try {
            connection->open();
            QFAIL("open succeeded");
        } catch (const ConnectionError &e) {
            QCOMPARE(e.message(), QStringLiteral("Connection refused"));
        }
        QVERIFY(!connection->isOpen());
    }

    // Both calls arrive from one remote port, so the proxy uses the socket that open made. After
    // close it throws ConnectionError rather than connecting again.
    void callsReuseTheSocketThatOpenMade() {
        server->script("AcilisReklamAdet", {ScriptedServer::result("3")});
        connection->open();
        QVERIFY(connection->isOpen());
        TServerMethods1Client proxy(*connection);
        QCOMPARE(proxy.AcilisReklamAdet(), 3);
        QCOMPARE(proxy.AcilisReklamAdet(), 3);
        const auto calls = server->seen();
        QCOMPARE(calls.size(), size_t(2));
        QCOMPARE(calls[0].remotePort, calls[1].remotePort);

        connection->close();
        QVERIFY(!connection->isOpen());
        QVERIFY_THROWS_EXCEPTION(ConnectionError, proxy.AcilisReklamAdet());
    }

    // The clone copies Params, including the changed Filters, but starts closed. Once opened it
    // talks from its own remote port, and closing it leaves the original open.
    void cloneHasTheSameParametersAndItsOwnSocket() {
        connection->Params.insert(QStringLiteral("Filters"), QStringLiteral("{x}"));
        server->script("AcilisReklamAdet", {ScriptedServer::result("1")});
        connection->open();
        const std::unique_ptr<Connection> clone = connection->CloneConnection();
        QCOMPARE(clone->Params, connection->Params);
        QVERIFY(!clone->isOpen());
        clone->open();
        TServerMethods1Client(*connection).AcilisReklamAdet();
        TServerMethods1Client(*clone).AcilisReklamAdet();
        const auto calls = server->seen();
        QVERIFY(calls[0].remotePort != calls[1].remotePort);
        clone->close();
        QVERIFY(connection->isOpen());
    }

    void requestsCarryInputsInOrderWithoutOuts() {
        server->script("SepetSatirSil", {ScriptedServer::result("1")});
        server->script("KargoVer", {ScriptedServer::result("null")});
        server->script("ResimVer5", {ScriptedServer::result("0,null")});
        server->script("BuyukGetir", {ScriptedServer::result("null")});
        connection->open();
        TServerMethods1Client proxy(*connection);
        proxy.SepetSatirSil(record(), 7, QStringLiteral("çıkar"));
        proxy.KargoVer();
        qint64 boy = -1;
        proxy.ResimVer5(42, boy);
        proxy.BuyukGetir(QStringLiteral("WD-1"));

        // Bodies hold only the inputs. Several inputs go in order through WireWriter, none gives
        // an empty body, and a lone value is sent bare. ResimVer5's boy is an output, so only 42
        // is sent.
        const auto calls = server->seen();
        QCOMPARE(calls[0].body,
                 WireWriter().add(record()).add(7).add(QStringLiteral("çıkar")).requestBody());
        QCOMPARE(calls[1].body, QByteArray());
        QCOMPARE(calls[2].body, QByteArray("42"));
        QCOMPARE(calls[3].body, QByteArray("\"WD-1\""));
        // The headers are checked on the first call only.
        QCOMPARE(calls[0].contentType, QByteArray("text/plain;charset=UTF-8"));
        QCOMPARE(calls[0].accept, QByteArray("application/json"));
        QCOMPARE(calls[0].ifModifiedSince, QByteArray("Mon, 1 Oct 1990 05:00:00 GMT"));
    }

    void missingObjectArgumentTravelsAsNull() {
        server->script("SepetSayisi", {ScriptedServer::result("0")});
        connection->open();
        // An absent object argument is sent as the JSON null.
        TServerMethods1Client(*connection).SepetSayisi(std::nullopt);
        QCOMPARE(server->seen()[0].body, QByteArray("null"));
    }

    void sessionIdIsKeptPerAddressAndSent() {
        server->script("AcilisReklamAdet", {ScriptedServer::result("1")});
        connection->open();
        TServerMethods1Client proxy(*connection);
        proxy.AcilisReklamAdet();
        proxy.AcilisReklamAdet();
        const auto calls = server->seen();
        QCOMPARE(calls[0].pragma, QByteArray());
        QCOMPARE(calls[1].pragma, QByteArray("dssession=S1"));
        QCOMPARE(SessionStore::shared().session(connection->address()), QByteArray("S1"));

        // A second server on another port is a different address, so its first call carries no
        // session id.
        ScriptedServer other;
        other.script("AcilisReklamAdet", {ScriptedServer::result("1")});
        Connection second;
        second.setHostName(QStringLiteral("127.0.0.1"));
        second.setPort(other.port());
        second.open();
        TServerMethods1Client(second).AcilisReklamAdet();
        QCOMPARE(other.seen()[0].pragma, QByteArray());
    }

    // This run's login, made again: the computer id, then the name and password typed.
    void expiredSessionIsRenewedOnceWithThisRunsLogin() {
        SessionStore::shared().setCredentials(
            {QStringLiteral("WD-XYZ123"), QStringLiteral("BAYI"), QStringLiteral("1234")});
        server->script("SepetVer2", {ScriptedServer::sessionExpired(),
                                     {200, WireWriter().add(stockTable()).resultBody()}});
        server->script("BuyukGetir", {{200, objectResult(record())}});
        server->script("GirisYap", {{200, objectResult(record())}});
        connection->open();
        TServerMethods1Client proxy(*connection);
        const DataTable table = proxy.SepetVer2(1001);
        QCOMPARE(table.rowCount(), 3);

        const auto renewals = server->seen("BuyukGetir");
        QCOMPARE(renewals.size(), size_t(1));
        QCOMPARE(renewals[0].body, QByteArray("\"WD-XYZ123\""));
        QCOMPARE(renewals[0].pragma, QByteArray()); // the expired id is not sent again
        const auto logins = server->seen("GirisYap");
        QCOMPARE(logins.size(), size_t(1));
        QCOMPARE(logins[0].body, QByteArray(R"({"_parameters":["WD-XYZ123","BAYI","1234"]})"));
        const auto calls = server->seen("SepetVer2");
        QCOMPARE(calls.size(), size_t(2));
        QVERIFY(calls[1].pragma.startsWith("dssession=S"));
        QVERIFY(calls[1].pragma != calls[0].pragma);
        QCOMPARE(proxy.preparedCommandCount(), 1);
    }

    // A login that is no longer taken leaves the session ended: the user reads so.
    void sessionStillExpiredAfterRenewalIsAnError() {
        // GirisYap answering null gives no new login. SepetVer2 is repeated once, expires again,
        // and that expiry is thrown as ServerError with no second renewal.
        SessionStore::shared().setCredentials(
            {QStringLiteral("WD-XYZ123"), QStringLiteral("BAYI"), QStringLiteral("1234")});
        server->script("SepetVer2", {ScriptedServer::sessionExpired()});
        server->script("BuyukGetir", {{200, objectResult(record())}});
        server->script("GirisYap", {ScriptedServer::result("null")});
        connection->open();
        TServerMethods1Client proxy(*connection);
        QVERIFY_THROWS_EXCEPTION(ServerError, proxy.SepetVer2(1001));
        QCOMPARE(server->seen("SepetVer2").size(), size_t(2));
        QCOMPARE(server->seen("GirisYap").size(), size_t(1));
    }

    // A refused login (too many tries) reaches the user in the server's words, and the call is
    // not repeated.
    void refusedRenewalShowsTheServersMessage() {
        // A 429 from GirisYap is thrown with the server's message and status, and SepetVer2 is not
        // sent again.
        SessionStore::shared().setCredentials(
            {QStringLiteral("WD-XYZ123"), QStringLiteral("BAYI"), QStringLiteral("1234")});
        const QString ret = QStringLiteral("Çok fazla hatalı deneme.");
        server->script("SepetVer2", {ScriptedServer::sessionExpired()});
        server->script("BuyukGetir", {{200, objectResult(record())}});
        server->script("GirisYap", {{429, WireWriter::errorBody(ret)}});
        connection->open();
        TServerMethods1Client proxy(*connection);
        try {
            proxy.SepetVer2(1001);
            QFAIL("no error");
        } catch (const ServerError &e) {
            QCOMPARE(e.message(), ret);
            QCOMPARE(e.status(), 429);
        }
        QCOMPARE(server->seen("SepetVer2").size(), size_t(1));
    }

    // Before any login there is nothing to renew with.
    void withoutALoginTheExpiryIsTheError() {
        // init emptied the credentials, so the expiry is thrown at once and BuyukGetir is never
        // called.
        server->script("SepetVer2", {ScriptedServer::sessionExpired()});
        connection->open();
        TServerMethods1Client proxy(*connection);
        QVERIFY_THROWS_EXCEPTION(ServerError, proxy.SepetVer2(1001));
        QCOMPARE(server->seen("BuyukGetir").size(), size_t(0));
    }

    // Each row gives a status, a body and the message the ServerError must carry. The rows are
    // WireWriter's error form, a bare error key, and a session-expiry body that without
    // credentials is an ordinary error. The last is a body that is not JSON, used as the message
    // as it stands.
    void errorFormBecomesAnException_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("fault inside the server")
            << 500 << WireWriter::errorBody(QStringLiteral("Stok bulunamadı"))
            << QStringLiteral("Stok bulunamadı");
        QTest::newRow("refused") << 403 << WireWriter::errorBody(QStringLiteral("Yetkisiz"))
                                 << QStringLiteral("Yetkisiz");
        QTest::newRow("unknown method") << 404 << QByteArray("{\"error\":\"no such method\"}")
                                        << QStringLiteral("no such method");
        QTest::newRow("expired without a computer id")
            << 403 << WireWriter::sessionExpiredBody(QStringLiteral("Oturum yok"))
            << QStringLiteral("Oturum yok");
        QTest::newRow("not the wire's form")
            << 502 << QByteArray("Bad Gateway") << QStringLiteral("Bad Gateway");
    }

    // The exception's status is the one scripted; for example, 502 for the last row.
    void errorFormBecomesAnException() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        server->script("CariDurumVer", {{status, body}});
        connection->open();
        TServerMethods1Client proxy(*connection);
        try {
            proxy.CariDurumVer(1001);
            QFAIL("no exception");
        } catch (const ServerError &e) {
            QCOMPARE(e.message(), message);
            QCOMPARE(e.status(), status);
        }
        QVERIFY(connection->isOpen()); // the proxy cleans nothing up
    }

    // true becomes a bool and an escaped JSON string is unescaped. 5.0 is read into the integer 5,
    // and an empty result suits a method with nothing to return.
    void plainValuesComeBackDirectly() {
        server->script("SiparisKaydet", {ScriptedServer::result("true")});
        server->script("KayanYaziGetir", {ScriptedServer::result("\"Kampanya \\\"yaz\\\"\"")});
        server->script("SanalposSiranoVer", {ScriptedServer::result("5.0")});
        server->script("SepetSecimGuncelle", {ScriptedServer::result("")});
        connection->open();
        TServerMethods1Client proxy(*connection);
        QCOMPARE(proxy.SiparisKaydet(record(), 1001, 1, 2, QStringLiteral("not"), 3, 4), true);
        QCOMPARE(proxy.KayanYaziGetir(), QStringLiteral("Kampanya \"yaz\""));
        QCOMPARE(proxy.SanalposSiranoVer(9), 5);
        proxy.SepetSecimGuncelle(1, 0);
        // Two plain inputs travel inside a _parameters array, unlike the lone value sent bare in
        // the request test.
        QCOMPARE(server->seen("SepetSecimGuncelle")[0].body, QByteArray("{\"_parameters\":[1,0]}"));
    }

    // An object reply gives an optional holding an equal object; a null reply gives std::nullopt.
    void objectResults() {
        TSiparisDipAyrinti dip;
        dip.Durumu = QStringLiteral("Onaylandı");
        server->script("SiparisAytintisiDip", {{200, objectResult(dip)}});
        server->script("BuyukGetir", {ScriptedServer::result("null")});
        connection->open();
        TServerMethods1Client proxy(*connection);
        QCOMPARE(proxy.SiparisAytintisiDip(0, 12), std::optional(dip));
        QCOMPARE(proxy.BuyukGetir(QStringLiteral("WD-?")), std::nullopt);
    }

    // The second reply is the same table emptied, so its four columns and their types must survive
    // with no rows. KargoVer's table with no columns gives a column count of 0.
    void tablesKeepColumnsAndRowOrder() {
        DataTable empty = stockTable();
        empty.clear();
        server->script("OncekiSiparisler", {{200, WireWriter().add(stockTable()).resultBody()},
                                            {200, WireWriter().add(empty).resultBody()}});
        server->script("KargoVer", {ScriptedServer::result("{\"table\":[]}")});
        connection->open();
        TServerMethods1Client proxy(*connection);

        const DataTable full = proxy.OncekiSiparisler(1001);
        QCOMPARE(full.rowCount(), 3);
        QCOMPARE(full.column(2).type, DbxType::Double);
        for (int r = 0; r < 3; ++r)
            QCOMPARE(full.integer(r, 0), 100 + r);
        QCOMPARE(full.value(2, 3).toDate(), QDate(2024, 1, 3));

        const DataTable none = proxy.OncekiSiparisler(1001);
        QCOMPARE(none.rowCount(), 0);
        QCOMPARE(none.columnCount(), 4);
        QCOMPARE(none.column(1).name, QStringLiteral("STOKADI"));
        QCOMPARE(none.column(3).type, DbxType::Date);

        QCOMPARE(proxy.KargoVer().columnCount(), 0);
    }

    // Each row scripts a reply, the length boy must receive and the bytes the picture must hold. A
    // stream is returned only when its byte count equals the announced one. 4 announced for 4
    // bytes is used, while 10 or 2 announced for those 4 bytes is not. 0 with no bytes, or a null
    // stream, gives no picture. The several-blocks row is 2048 + 4 = 2052 bytes. A raw
    // octet-stream body is used whole, with its own size as the length.
    void streamIsUsedOnlyWhenItsLengthMatches_data() {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<QByteArray>("content"); // empty: nothing to use
        const QByteArray small("\xff\xd8\x01\x02", 4);
        const QByteArray block(1024, '\x7f');
        const QByteArray blocks = QByteArray(2048, 'x') + "tail";
        auto json = [](qint64 size, const QByteArray &bytes) {
            return ScriptedServer::result(QByteArray::number(size) + ',' + bytesJson(bytes));
        };
        QTest::newRow("matching") << json(4, small) << qint64(4) << small;
        QTest::newRow("exactly one block") << json(1024, block) << qint64(1024) << block;
        QTest::newRow("several blocks")
            << json(blocks.size(), blocks) << qint64(blocks.size()) << blocks;
        QTest::newRow("shorter than announced") << json(10, small) << qint64(10) << QByteArray();
        QTest::newRow("longer than announced") << json(2, small) << qint64(2) << QByteArray();
        QTest::newRow("nothing to show") << json(0, QByteArray()) << qint64(0) << QByteArray();
        QTest::newRow("null stream")
            << ScriptedServer::result("0,null") << qint64(0) << QByteArray();
        QTest::newRow("raw body") << Reply{200, blocks, "application/octet-stream"}
                                  << qint64(blocks.size()) << blocks;
    }

    void streamIsUsedOnlyWhenItsLengthMatches() {
        QFETCH(Reply, reply);
        QFETCH(qint64, announced);
        QFETCH(QByteArray, content);
        server->script("ResimVer5", {reply});
        connection->open();
        TServerMethods1Client proxy(*connection);
        // boy starts at -1 so the test sees that the call wrote it, even when it writes 0.
        qint64 boy = -1;
        const std::optional<QByteArray> picture = proxy.ResimVer5(7, boy);
        QCOMPARE(boy, announced);
        QCOMPARE(picture.has_value(), !content.isEmpty());
        if (picture)
            QCOMPARE(*picture, content);
    }

    // Calling KargolarVer twice prepares one command and another method adds one more, while the
    // server still sees every call.
    void sameMethodTwiceIsPreparedOnce() {
        server->script("KargolarVer", {ScriptedServer::result("null")});
        server->script("TeslimVer", {ScriptedServer::result("null")});
        connection->open();
        TServerMethods1Client proxy(*connection);
        QCOMPARE(proxy.preparedCommandCount(), 0);
        proxy.KargolarVer(1);
        proxy.KargolarVer(2);
        QCOMPARE(proxy.preparedCommandCount(), 1);
        proxy.TeslimVer();
        QCOMPARE(proxy.preparedCommandCount(), 2);
        QCOMPARE(server->seen("KargolarVer").size(), size_t(2));
    }
};

QTEST_GUILESS_MAIN(RemoteProxyTest)
#include "tst_remoteproxy.moc"
