/*
 * End-to-end tests that drive the server binary's operator commands through TestSunucusu and then
 * check, over a socket client, what a client meets afterwards. One server and one socket end are
 * set up in initTestCase and shared by every slot, which Qt Test runs in declaration order against
 * the same database, never reset between slots. A request made by a slot is found afterwards as
 * the highest SIRANO in MAIL_ISTEK. The mail test starts a second server on the same database,
 * with SMTP delivery switched on.
 */
#include "GuncellemeImzasi.h"
#include "TestSunucusu.h"
#include "WireClient.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Builds the GirisYap body: a "_parameters" array of computer id, user name and password, each
// passed through jsonString.
QByteArray girisGovdesi(const QString &bilgisayarId, const QString &ad, const QString &sifre) {
    return "{\"_parameters\":[" + jsonString(bilgisayarId) + ',' + jsonString(ad) + ','
           + jsonString(sifre) + "]}";
}

// Listening on port 0 lets the system pick a free localhost port; the listener closes when gecici
// is destroyed, so the mail server and the sink can bind that port later.
quint16 bosPort() {
    QTcpServer gecici;
    gecici.listen(QHostAddress::LocalHost);
    return gecici.serverPort();
}

// A registration form as a browser posts it.
QByteArray formGovdesi(const QList<QPair<QString, QString>> &alanlar) {
    // Names go in as raw UTF-8 and only values are percent-encoded, joined by '&'; e.g. {a,"x
    // y"},{b,"ç"} gives "a=x%20y&b=%C3%A7".
    QByteArray govde;
    for (const auto &[ad, deger] : alanlar)
        govde += (govde.isEmpty() ? "" : "&") + ad.toUtf8() + '=' + QUrl::toPercentEncoding(deger);
    return govde;
}

} // namespace

// The operator's commands against the server binary, each through to what a client then
// meets: users and computers to a real login, published content to the calls that show it,
// requests (also from the web form) to their approval, and their delivery by mail.
class TestE2eYonetim : public QObject {
    Q_OBJECT

    TestSunucusu m_sunucu;
    // Created only after the shared server has started; it stays empty when baslat fails.
    std::unique_ptr<SocketEnd> m_uc;

    // GirisYap; the answer's record, empty for a wrong name or password.
    QJsonObject giris(WireClient &c, const QString &id, const QString &ad, const QString &sifre) {
        const WireAnswer cevap = c.call(u"GirisYap"_s, girisGovdesi(id, ad, sifre));
        // Any status other than 200 also yields an empty object.
        return cevap.status == 200 ? cevap.resultAt(0).toObject() : QJsonObject();
    }

    // A missing field reads as 0, so an empty record from a refused login counts as inactive.
    static int aktif(const QJsonObject &kayit) { return kayit[u"fields"_s][u"FAKTIF"_s].toInt(); }

    QString sonIstek() {
        return QString::number(m_sunucu.sayi(u"SELECT MAX(SIRANO) FROM MAIL_ISTEK"_s));
    }

private Q_SLOTS:
    void initTestCase() {
        // Returning early here leaves m_uc empty.
        if (!m_sunucu.baslat())
            return;
        m_uc = std::make_unique<SocketEnd>(m_sunucu.host(), m_sunucu.port());
    }

    // A user added by the operator logs in with its name and password in Turkish upper case;
    // a new password replaces the old; disabling ends its session at once.
    void kullanici() {
        // The customer code of the existing user BAYI, so the new user hangs off a known customer.
        const QString cari = m_sunucu
                                 .satir(u"SELECT CARIKOD FROM CARI WHERE CARINO = "
                                        "(SELECT CARINO FROM KULLANICI WHERE ADI = 'BAYI')"_s)
                                 .value(0)
                                 .toString();
        // The password goes in on standard input, ended by a newline; the name typed in lower case
        // is reported back as IŞÇI.
        const auto ekle = m_sunucu.komut(
            {u"user"_s, u"add"_s, u"işçi"_s, u"--customer"_s, cari, u"--computer"_s, u"E2E-ISCI"_s},
            "şifre\n");
        QVERIFY2(ekle.cikis == 0, qPrintable(ekle.cikti));
        QVERIFY(ekle.cikti.contains(u"user IŞÇI added"_s));
        WireClient c(*m_uc);
        // Login uses the name and the password in the same upper-case form the command reports.
        QCOMPARE(aktif(giris(c, u"E2E-ISCI"_s, u"IŞÇI"_s, u"ŞIFRE"_s)), 1);
        QVERIFY(!c.session.isEmpty());

        // A fresh client d is used so that c keeps its session for the disable check below.
        QCOMPARE(m_sunucu.komut({u"user"_s, u"passwd"_s, u"işçi"_s}, "yeni1\n").cikis, 0);
        WireClient d(*m_uc);
        QVERIFY(giris(d, u"E2E-ISCI"_s, u"IŞÇI"_s, u"ŞIFRE"_s).isEmpty());
        QCOMPARE(aktif(giris(d, u"E2E-ISCI"_s, u"IŞÇI"_s, u"YENI1"_s)), 1);

        const auto kapat = m_sunucu.komut({u"user"_s, u"disable"_s, u"işçi"_s});
        // Two sessions: the one c opened and the one d's last successful login opened, both for
        // this user.
        QVERIFY2(kapat.cikti.contains(u"2 session(s) ended"_s), qPrintable(kapat.cikti));
        // c's session, opened before the disable, is now refused with 403 and a SessionExpired
        // body.
        const WireAnswer sonra = c.call(u"OncekiSiparisler"_s, "1");
        QCOMPARE(sonra.status, 403);
        QVERIFY(sonra.body.startsWith("{\"SessionExpired\""));
        QCOMPARE(aktif(giris(d, u"E2E-ISCI"_s, u"IŞÇI"_s, u"YENI1"_s)), 0);
        // enable is given the upper-case name, while the earlier commands got it in lower case.
        QCOMPARE(m_sunucu.komut({u"user"_s, u"enable"_s, u"IŞÇI"_s}).cikis, 0);
        QCOMPARE(aktif(giris(d, u"E2E-ISCI"_s, u"IŞÇI"_s, u"YENI1"_s)), 1);
    }

    // Refused additions say why and add nothing.
    void kullaniciEklenemez_data() {
        QTest::addColumn<QString>("argumanlar");
        QTest::addColumn<QByteArray>("sifre");
        QTest::addColumn<int>("cikis");
        QTest::addColumn<QString>("neden");
        // Exit code 1 marks a refusal on the data given; 2 marks options used wrongly, as in the
        // rows for --role without --rep and for --role outside add.
        QTest::newRow("var olan ad") << u"user add bayi --customer 120.01.001"_s
                                     << QByteArray("x\n") << 1 << u"there is a user BAYI"_s;
        QTest::newRow("bilinmeyen cari") << u"user add yeni --customer YOK"_s << QByteArray("x\n")
                                         << 1 << u"no customer with the code"_s;
        QTest::newRow("temsilci numarasiz")
            << u"user add yeni --role 1"_s << QByteArray("x\n") << 2 << u"needs --rep"_s;
        QTest::newRow("bos sifre") << u"user add yeni --customer 120.01.001"_s << QByteArray("\n")
                                   << 1 << u"password is empty"_s;
        QTest::newRow("uzun sifre")
            << u"user add yeni --customer 120.01.001"_s << QByteArray(65, 'x') + '\n'
            << 1 << u"longer than 64"_s;
        QTest::newRow("baskasinin bilgisayari")
            << u"user add yeni --customer 120.01.001 --computer E2E-BAYI"_s << QByteArray("x\n")
            << 1 << u"registered for BAYI already"_s;
        QTest::newRow("ekleme disi secenek")
            << u"user passwd BAYI --role 2"_s << QByteArray("x\n") << 2 << u"goes with add"_s;
    }
    void kullaniciEklenemez() {
        QFETCH(QString, argumanlar);
        QFETCH(QByteArray, sifre);
        QFETCH(int, cikis);
        QFETCH(QString, neden);
        const int once = m_sunucu.sayi(u"SELECT COUNT(*) FROM KULLANICI"_s);
        // Arguments are split on single spaces, so no row can carry an argument that contains a
        // space.
        const auto sonuc = m_sunucu.komut(argumanlar.split(u' '), sifre);
        QCOMPARE(sonuc.cikis, cikis);
        QVERIFY2(sonuc.cikti.contains(neden), qPrintable(sonuc.cikti));
        // An unchanged KULLANICI count shows the refused command added no row.
        QCOMPARE(m_sunucu.sayi(u"SELECT COUNT(*) FROM KULLANICI"_s), once);
    }

    // An approved computer logs in; a revoked one loses its session at once.
    void bilgisayar() {
        // The user is named in lower case here and in upper case in the list command below.
        QCOMPARE(
            m_sunucu.komut({u"computer"_s, u"approve"_s, u"E2E-IKINCI"_s, u"--user"_s, u"bayi"_s})
                .cikis,
            0);
        WireClient c(*m_uc);
        QCOMPARE(aktif(giris(c, u"E2E-IKINCI"_s, u"BAYI"_s, u"1234"_s)), 1);
        QVERIFY(m_sunucu.komut({u"computer"_s, u"list"_s, u"--user"_s, u"BAYI"_s})
                    .cikti.contains(u"E2E-IKINCI"_s));
        const auto iptal = m_sunucu.komut({u"computer"_s, u"revoke"_s, u"E2E-IKINCI"_s});
        // Only c's session came from this computer, so exactly one ends.
        QVERIFY2(iptal.cikti.contains(u"1 session(s) ended"_s), qPrintable(iptal.cikti));
        QCOMPARE(c.call(u"OncekiSiparisler"_s, "1").status, 403);
        QCOMPARE(aktif(giris(c, u"E2E-IKINCI"_s, u"BAYI"_s, u"1234"_s)), 0);
    }

    // The setup, its signature by the firm's key and the version clients must run are
    // published and withdrawn together; without a key nothing is published.
    void kurulumYayini() {
        // The setup payload, written into the server's folder so publish can read it.
        const QString dosya = m_sunucu.klasor() + u"/kurulum.bin"_s;
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("VARNEL-SETUP-2");
        f.close();
        const QString anahtar = m_sunucu.klasor() + u"/guncelleme"_s;
        // keygen runs on its own, without the server, and leaves a key pair at anahtar, with the
        // public half in anahtar.pub.
        QCOMPARE(TestSunucusu::surecCalistir({u"keygen"_s, anahtar}, {}).cikis, 0);
        // Without --key, publish exits 2 and no published file row is written.
        QCOMPARE(m_sunucu.komut({u"publish"_s, u"setup"_s, u"--version"_s, u"2"_s, dosya}).cikis,
                 2);
        QCOMPARE(m_sunucu.sayi(u"SELECT COUNT(*) FROM YAYIN_DOSYASI"_s), 0);
        QCOMPARE(m_sunucu.komut({u"publish"_s, u"setup"_s, u"--version"_s, u"2"_s, u"--key"_s,
                                 anahtar, dosya})
                     .cikis,
                 0);
        QFile acik(anahtar + u".pub"_s);
        QVERIFY(acik.open(QIODevice::ReadOnly));
        // The signature is fetched over plain HTTP and checked against the exact payload bytes
        // with the public key.
        const QByteArray imza = m_uc->send("GET", "/exe/VarnelSetup.exe.sig", {}, {}).body;
        QVERIFY(GuncellemeImzasi::dogrula("VARNEL-SETUP-2", imza,
                                          GuncellemeImzasi::acikOku(acik.readAll()).value()));
        WireClient c(*m_uc);
        // The version clients must run, as BuyukGetir reports it for computer E2E-BAYI.
        const auto surum = [&] {
            return c.call(u"BuyukGetir"_s, R"("E2E-BAYI")")
                .resultAt(0)[u"fields"_s][u"FVersion"_s]
                .toInt();
        };
        QCOMPARE(surum(), 2);
        QCOMPARE(m_uc->send("GET", "/exe/VarnelSetup.exe", {}, {}).body,
                 QByteArray("VARNEL-SETUP-2"));
        QCOMPARE(m_sunucu.komut({u"unpublish"_s, u"setup"_s}).cikis, 0);
        // After unpublish the version falls back to 1, and both the setup and its signature answer
        // 404.
        QCOMPARE(surum(), 1);
        QCOMPARE(m_uc->send("GET", "/exe/VarnelSetup.exe", {}, {}).status, 404);
        QCOMPARE(m_uc->send("GET", "/exe/VarnelSetup.exe.sig", {}, {}).status, 404);
    }

    // The marquee reaches the client; a picture of the wrong kind changes nothing.
    void icerikYayini() {
        // HTML inside the marquee text reaches the client unchanged.
        QCOMPARE(m_sunucu.komut({u"publish"_s, u"marquee"_s, u"Yılbaşı <b>indirimi</b>"_s}).cikis,
                 0);
        WireClient c(*m_uc);
        QCOMPARE(c.call(u"KayanYaziGetir"_s).resultAt(0).toString(), u"Yılbaşı <b>indirimi</b>"_s);
        const QString dosya = m_sunucu.klasor() + u"/resim.png"_s;
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Only a PNG header, which the banner command must refuse because it wants a GIF.
        f.write("\x89PNG\r\n\x1a\n");
        f.close();
        // The current picture for place 1, compared afterwards to show the refusal left it
        // unchanged.
        const QVariantList once = m_sunucu.satir(u"SELECT RESIM FROM BANNER WHERE YER = 1"_s);
        const auto sonuc = m_sunucu.komut({u"publish"_s, u"banner"_s, u"1"_s, dosya});
        QCOMPARE(sonuc.cikis, 1);
        QVERIFY(sonuc.cikti.contains(u"is not a GIF picture"_s));
        QCOMPARE(m_sunucu.satir(u"SELECT RESIM FROM BANNER WHERE YER = 1"_s), once);
    }

    // A dealer's password-change request gives it the requested password once approved.
    void sifreIstegi() {
        WireClient c(*m_uc);
        QVERIFY(c.login(u"DEPO"_s));
        // Sixteen parameters; the thirteenth is the user DEPO and the fourteenth, "yeni şifre", is
        // the requested password.
        const WireAnswer istek = c.call(
            u"MailGonserCari"_s,
            R"({"_parameters":["E2E-DEPO","Şifre Değiştirme İsteği","F","A","","İ","Ş","1","",)"
            R"("V","1","Y","DEPO","yeni şifre","d@e.example",""]})");
        QCOMPARE(istek.status, 200);
        const QString no = sonIstek();
        QVERIFY(m_sunucu.komut({u"requests"_s, u"list"_s}).cikti.contains(u"password"_s));
        const auto onay = m_sunucu.komut({u"requests"_s, u"approve"_s, no});
        QVERIFY2(onay.cikis == 0, qPrintable(onay.cikti));
        QVERIFY(giris(c, u"E2E-DEPO"_s, u"DEPO"_s, u"1234"_s).isEmpty());
        // After approval, the old password 1234 is refused and the requested one works in upper
        // case.
        QCOMPARE(aktif(giris(c, u"E2E-DEPO"_s, u"DEPO"_s, u"YENI ŞIFRE"_s)), 1);
        // Approval blanks the password kept in the request row.
        QCOMPARE(m_sunucu.sayi(u"SELECT COUNT(*) FROM MAIL_ISTEK WHERE SIRANO = ? AND SIFRE = ''"_s,
                               {no.toInt()}),
                 1);
        // Approving the same request a second time fails with exit code 1.
        QCOMPARE(m_sunucu.komut({u"requests"_s, u"approve"_s, no}).cikis, 1);
    }

    // The web form: what is wrong comes back with the form, what is right becomes a request
    // that, approved, lets the computer log in.
    void kayitFormu() {
        // The id in the query ends in a percent-encoded "<b>", which must come back HTML-escaped
        // in the value attribute and never raw.
        const WireAnswer form =
            m_uc->send("GET", "/formmailgonder.aspx?carino=0&kullanici=%20&id=WD-9%3Cb%3E", {}, {});
        QCOMPARE(form.status, 200);
        QVERIFY(form.body.contains("value=\"WD-9&lt;b&gt;\""));
        QVERIFY(!form.body.contains("WD-9<b>"));

        const int once = m_sunucu.sayi(u"SELECT COUNT(*) FROM MAIL_ISTEK"_s);
        // The mail value at index 6 has no dot after the @, which the form rejects; the firm name
        // carries angle brackets to check escaping.
        QList<QPair<QString, QString>> alanlar{
            {u"id"_s, u"WD-YENI-42"_s},        {u"firma"_s, u"Kaya Oto <Yedek>"_s},
            {u"vergidairesi"_s, u"Çankaya"_s}, {u"vergino"_s, u"1234567890"_s},
            {u"yetkili"_s, u"Ali Kaya"_s},     {u"telefon"_s, u"0312 000 00 00"_s},
            {u"mail"_s, u"ali@kaya"_s},        {u"sehir"_s, u"Ankara"_s}};
        const WireAnswer yanlis =
            m_uc->send("POST", "/formmailgonder.aspx", formGovdesi(alanlar), {});
        QCOMPARE(yanlis.status, 400);
        QVERIFY(yanlis.body.contains("geçerli bir e-posta"));
        QVERIFY(yanlis.body.contains("Kaya Oto &lt;Yedek&gt;"));
        // The rejected post stored no request.
        QCOMPARE(m_sunucu.sayi(u"SELECT COUNT(*) FROM MAIL_ISTEK"_s), once);

        // Index 6 is the mail field; only it changes, so the rest of the form is known to pass.
        alanlar[6].second = u"ali@kaya.example"_s;
        const WireAnswer dogru =
            m_uc->send("POST", "/formmailgonder.aspx", formGovdesi(alanlar), {});
        QCOMPARE(dogru.status, 200);
        QVERIFY(dogru.body.contains("Teşekkür"));
        const QString no = sonIstek();
        // A request from the web form is stored with TUR 3.
        QCOMPARE(m_sunucu.sayi(u"SELECT TUR FROM MAIL_ISTEK WHERE SIRANO = ?"_s, {no.toInt()}), 3);

        // Approval names the new user, customer code and rep, and reads the first password "ilk"
        // from standard input.
        const auto onay = m_sunucu.komut({u"requests"_s, u"approve"_s, no, u"--user"_s, u"kaya"_s,
                                          u"--customer"_s, u"120.99.042"_s, u"--rep"_s, u"1"_s},
                                         "ilk\n");
        QVERIFY2(onay.cikis == 0, qPrintable(onay.cikti));
        // The customer is created from the form's firm and tax number, stored without escaping.
        QCOMPARE(
            m_sunucu.satir(u"SELECT CARIADI, VERGINO FROM CARI WHERE CARIKOD = '120.99.042'"_s),
            (QVariantList{u"Kaya Oto <Yedek>"_s, u"1234567890"_s}));
        WireClient c(*m_uc);
        // The computer id from the form, the new user and the password, all in upper case, now log
        // in.
        QCOMPARE(aktif(giris(c, u"WD-YENI-42"_s, u"KAYA"_s, u"ILK"_s)), 1);
    }

    // Requests are mailed to the firm by a server with --smtp: kept while the mail server is
    // down, sent once it is up, never with a password.
    void postaTeslimi() {
        // Nothing listens on this port yet, so the first delivery attempts must fail.
        const quint16 port = bosPort();
        TestSunucusu::Ayarlar ayarlar;
        // The mail server shares the database, so a request sent through m_sunucu's socket is seen
        // and mailed by postaci.
        ayarlar.ortakVeritabani = m_sunucu.veritabaniAdresi();
        ayarlar.sunucuSecenekleri = {u"--smtp"_s,       u"smtp://127.0.0.1:%1"_s.arg(port),
                                     u"--mail-to"_s,    u"firma@melvor.example"_s,
                                     u"--mail-retry"_s, u"1"_s};
        TestSunucusu postaci(ayarlar);
        QVERIFY(postaci.baslat());
        WireClient c(*m_uc);
        QVERIFY(c.login(u"BAYI"_s));
        QCOMPARE(c.call(u"MailGonserCari"_s,
                        R"({"_parameters":["E2E-BAYI","Şifre Değiştirme İsteği","F","A","","İ",)"
                        R"("Ş","1","","V","1","Y","BAYI","GİZLİ-YENİ","b@b.example",""]})")
                     .status,
                 200);
        const int no = sonIstek().toInt();
        const QString durum = u"SELECT DURUM FROM MAIL_ISTEK WHERE SIRANO = ?"_s;
        // Wait until at least one delivery attempt is counted, while DURUM stays 0 because the
        // mail server is down.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_sunucu.sayi(u"SELECT DENEME FROM MAIL_ISTEK WHERE SIRANO = ?"_s, {no}) >= 1, 20000);
        QCOMPARE(m_sunucu.sayi(durum, {no}), 0);

        const QString kutu = m_sunucu.klasor() + u"/posta"_s;
        QProcess alici;
        // A Python aiosmtpd sink on the same port, keeping each received message as a file in a
        // mailbox folder under kutu.
        alici.start(u"/usr/bin/python3"_s,
                    {u"-m"_s, u"aiosmtpd"_s, u"-n"_s, u"-l"_s, u"127.0.0.1:%1"_s.arg(port), u"-c"_s,
                     u"aiosmtpd.handlers.Mailbox"_s, kutu});
        QVERIFY(alici.waitForStarted());
        // Once the sink is up, a retry delivers the mail and DURUM becomes 1.
        QTRY_COMPARE_WITH_TIMEOUT(m_sunucu.sayi(durum, {no}), 1, 30000);
        alici.terminate();
        alici.waitForFinished();

        // The message of this request among those the sink keeps, its body decoded.
        QString posta, govde;
        // Each message in the "new" folder is split at its first blank line into headers and body;
        // the body is read as base64 and kept only when it names this request's number.
        for (const QString &ad : QDir(kutu + u"/new"_s).entryList(QDir::Files)) {
            QFile f(kutu + u"/new/"_s + ad);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray ham = f.readAll().replace("\r\n", "\n");
            const qsizetype ayrim = ham.indexOf("\n\n");
            const QString metin =
                QString::fromUtf8(QByteArray::fromBase64(ham.mid(ayrim + 2).replace("\n", "")))
                    .replace(u"\r\n"_s, u"\n"_s);
            if (metin.contains(u"İstek no: %1\n"_s.arg(no))) {
                posta = QString::fromUtf8(ham.left(ayrim));
                govde = metin;
            }
        }
        // Recipient, UTF-8 encoded subject and the approval command must be present, and the
        // requested password GİZLİ-YENİ must appear in neither headers nor body.
        QVERIFY(posta.contains(u"To: <firma@melvor.example>"_s));
        QVERIFY(posta.contains(u"Subject: =?UTF-8?B?"_s));
        QVERIFY2(govde.contains(u"requests approve %1"_s.arg(no)), qPrintable(govde));
        QVERIFY(!posta.contains(u"GİZLİ"_s) && !govde.contains(u"GİZLİ"_s));
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestE2eYonetim)
#include "tst_e2e_yonetim.moc"
