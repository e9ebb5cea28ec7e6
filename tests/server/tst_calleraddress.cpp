/*
 * Checks which address a request is counted against, given the connecting peer, the
 * X-Forwarded-For style header lines and a list of trusted balancer addresses. The header counts
 * only when the peer is trusted, and then only its last entry, normalised. If that entry is not an
 * address, the peer itself is used.
 */
#include "CallerAddress.h"

#include <QTest>

// Whom a call counts against: a client behind a trusted balancer by the address the balancer
// forwards, and nobody by an address a client wrote itself.
class TestCallerAddress : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A peer outside the trusted list keeps its own address whatever the header says. Behind a
    // trusted peer, the rightmost entry wins across one joined line or several lines read in
    // order, because entries to its left were written by the client.
    void of_data() {
        QTest::addColumn<QByteArray>("peer");
        QTest::addColumn<QList<QByteArray>>("forwardedFor");
        QTest::addColumn<QByteArray>("caller");
        const QByteArray balancer = "10.0.0.5";
        QTest::newRow("no balancer, no header")
            << QByteArray("198.51.100.4") << QList<QByteArray>{} << QByteArray("198.51.100.4");
        QTest::newRow("a stranger's header is ignored")
            << QByteArray("198.51.100.4") << QList<QByteArray>{"203.0.113.9"}
            << QByteArray("198.51.100.4");
        QTest::newRow("balancer forwards the client")
            << balancer << QList<QByteArray>{"203.0.113.9"} << QByteArray("203.0.113.9");
        QTest::newRow("what the client wrote before the balancer's entry")
            << balancer << QList<QByteArray>{"1.2.3.4, 203.0.113.9"} << QByteArray("203.0.113.9");
        QTest::newRow("the client's own header line, then the balancer's")
            << balancer << QList<QByteArray>{"1.2.3.4", "203.0.113.9"} << QByteArray("203.0.113.9");
        QTest::newRow("IPv6 in the form the transport writes")
            << balancer << QList<QByteArray>{"2001:DB8::0:1"} << QByteArray("2001:db8::1");
        QTest::newRow("no address: the balancer")
            << balancer << QList<QByteArray>{"unknown"} << balancer;
        QTest::newRow("balancer without a header") << balancer << QList<QByteArray>{} << balancer;
    }
    void of() {
        QFETCH(QByteArray, peer);
        QFETCH(QList<QByteArray>, forwardedFor);
        QFETCH(QByteArray, caller);
        // Only the first address is used as the peer in the rows. The second is there so that the
        // check is made against a list, not a single value.
        const std::vector<std::string> trusted{"10.0.0.5", "10.0.0.6"};
        QCOMPARE(CallerAddress::of(peer, {forwardedFor.begin(), forwardedFor.end()}, trusted),
                 caller);
    }
};

QTEST_GUILESS_MAIN(TestCallerAddress)
#include "tst_calleraddress.moc"
