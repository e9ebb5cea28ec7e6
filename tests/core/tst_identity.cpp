/*
 * Tests the machine-identity and user-path helpers. DiskSeriNoAl, MacAdresiAl and BilgisayarIdAl
 * read from a MachineSources triple (sys tree, udev folder and ini path) built from one fixture
 * folder per data row, so each row replays a prepared machine. The ID is the disk serial with its
 * blanks removed; it falls back to the adapter address when the disk gives none, and an alias can
 * replace it. Other tests use the real machine or a temporary root: local values, creation of the
 * settings folder under QStandardPaths test mode, and ChromeYolu's search order.
 */
#include "MachineIdentity.h"
#include "UserPaths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Appends the fixture name to FIXTURES_DIR/identity and returns the three source paths below it.
MachineSources fixture(const QString &name) {
    const QString root = QStringLiteral(FIXTURES_DIR "/identity/") + name;
    return {root + QStringLiteral("/sys"), root + QStringLiteral("/udev"),
            root + QStringLiteral("/varnelb2b.ini")};
}

// Writes a small script with owner read and write, plus owner execute when asked. A failing
// QVERIFY here returns only from this helper; the failure is recorded and the calling test goes
// on.
void createProgram(const QString &path, bool executable) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner;
    QVERIFY(file.setPermissions(permissions));
}

} // namespace

class IdentityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void identity_data();
    void identity();
    void missingTreeGivesEmptyId();
    void localValuesHaveTheirForm();
    void settingsFolderIsCreated();
    void chromeYolu();
};

void IdentityTest::initTestCase() {
    // Test mode sends writable locations to a separate test location, so settingsFolderIsCreated
    // never touches the real settings.
    QStandardPaths::setTestModeEnabled(true);
}

void IdentityTest::identity_data() {
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("diskSerial");
    QTest::addColumn<QString>("adapter");
    QTest::addColumn<QString>("computerId");

    const QString zero = QStringLiteral("00-00-00-00-00-00");
    // The serial keeps its padding and inner blank, but the ID drops every blank: "  WD-WCC4 N1234
    // " becomes "WD-WCC4N1234".
    QTest::newRow("disk serial with blanks, upper case, blanks removed in the ID")
        << "serial_with_blanks"
        << "  WD-WCC4 N1234  "
        << "52-54-00-12-34-56"
        << "WD-WCC4N1234";
    QTest::newRow("serial from the device manager's data") << "udev_serial"
                                                           << "S3Z9NB0K123456A"
                                                           << ""
                                                           << "S3Z9NB0K123456A";
    QTest::newRow("first disk by name answers with its world-wide name") << "nvme_wwid"
                                                                         << "EUI.0025388B71B1C0A3"
                                                                         << ""
                                                                         << "EUI.0025388B71B1C0A3";
    QTest::newRow("no physical disk: first non-zero adapter by name") << "no_disk"
                                                                      << ""
                                                                      << "52-54-00-AB-CD-EF"
                                                                      << "52-54-00-AB-CD-EF";
    // When every adapter is zero, the zero address itself is returned as both the adapter and the
    // ID.
    QTest::newRow("all adapters zero") << "all_zero_adapters"
                                       << "" << zero << zero;
    // With only the loopback there is nothing to return, so all three values are empty.
    QTest::newRow("only the loopback") << "only_loopback"
                                       << ""
                                       << ""
                                       << "";
    // A first disk without a serial makes the ID fall back to the adapter; a later disk is not
    // used.
    QTest::newRow("first disk without serial: adapter, not the second disk")
        << "first_disk_without_serial"
        << ""
        << "52-54-00-12-34-56"
        << "52-54-00-12-34-56";
    // The alias matches after blank removal, and matching is case-sensitive, so "ALIASDISK3" keeps
    // its own value.
    QTest::newRow("alias after blank removal") << "alias"
                                               << "  ALIAS DISK2 "
                                               << ""
                                               << "ORTAKID";
    QTest::newRow("alias is case-sensitive") << "alias_case_sensitive"
                                             << "ALIASDISK3"
                                             << ""
                                             << "ALIASDISK3";
}

void IdentityTest::identity() {
    QFETCH(QString, tree);
    QFETCH(QString, diskSerial);
    QFETCH(QString, adapter);
    QFETCH(QString, computerId);
    const MachineSources sources = fixture(tree);
    QCOMPARE(DiskSeriNoAl(sources), diskSerial);
    QCOMPARE(MacAdresiAl(sources), adapter);
    QCOMPARE(BilgisayarIdAl(sources), computerId);
}

void IdentityTest::missingTreeGivesEmptyId() {
    const MachineSources nowhere{QStringLiteral("/nonexistent/sys"),
                                 QStringLiteral("/nonexistent/udev"),
                                 QStringLiteral("/nonexistent/varnelb2b.ini")};
    // Paths that do not exist give an empty ID, not an error.
    QCOMPARE(BilgisayarIdAl(nowhere), QString());
}

void IdentityTest::localValuesHaveTheirForm() {
    static const QRegularExpression dotted(QStringLiteral(R"(^\d{1,3}(\.\d{1,3}){3}$)"));
    QVERIFY2(dotted.match(YerelIpAl()).hasMatch(), qPrintable(YerelIpAl()));
    QVERIFY(!KullaniciAdiAl().isEmpty());
    QVERIFY(!BilgisayarAdiAl().isEmpty());
    // The real machine's ID, like every ID in the table above, contains no blank.
    QVERIFY(!BilgisayarIdAl().contains(u' '));
}

void IdentityTest::settingsFolderIsCreated() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/varnelb2b");
    // The folder is removed first so the test can see whether it gets created.
    QDir(folder).removeRecursively();
    // IstemciAyarDosyasi only builds the path and does not create the folder. It must be called
    // before AyarKlasoru, which does create it.
    QCOMPARE(IstemciAyarDosyasi(), folder + QStringLiteral("/varnelb2b.ini"));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(AyarKlasoru(), folder);
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(QFileInfo(BelgelerKlasoru()).isDir());
}

void IdentityTest::chromeYolu() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString r = root.path();
    // ChromeYolu searches below the given root; with nothing there it returns an empty string.
    QCOMPARE(ChromeYolu(r), QString());

    createProgram(r + QStringLiteral("/usr/bin/chromium"), false);
    // A program without execute permission is ignored.
    QCOMPARE(ChromeYolu(r), QString());

    const QByteArray home = qgetenv("HOME");
    // HOME is pointed at /home/bayi, so the per-user location is looked up under r plus that home.
    // HOME is restored before the QCOMPARE, so a failure cannot leave it changed.
    qputenv("HOME", "/home/bayi");
    const QString userChrome =
        r + QStringLiteral("/home/bayi/.local/share/flatpak/exports/bin/com.google.Chrome");
    createProgram(userChrome, true);
    const QString userFound = ChromeYolu(r);
    qputenv("HOME", home);
    QCOMPARE(userFound, userChrome);

    createProgram(r + QStringLiteral("/usr/bin/chromium"), true);
    // Once an executable /usr/bin/chromium exists, it wins over the per-user copy.
    QCOMPARE(ChromeYolu(r), r + QStringLiteral("/usr/bin/chromium"));
    createProgram(r + QStringLiteral("/usr/bin/google-chrome"), true);
    // The google-chrome path added next wins over chromium.
    QCOMPARE(ChromeYolu(r), r + QStringLiteral("/usr/bin/google-chrome"));
}

QTEST_APPLESS_MAIN(IdentityTest)
#include "tst_identity.moc"
