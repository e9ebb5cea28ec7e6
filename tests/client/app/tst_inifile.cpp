// The remember-me file's INI reader and writer: what a user types comes back as typed.
#include <IniFile.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class IniFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void degerGeriOkunur_data();
    void degerGeriOkunur();
    void okunamayanDosya_data();
    void okunamayanDosya();
    void digerAnahtarlarKorunur();

private:
    // dosya writes raw bytes over ayar.ini in the shared temporary directory and returns its path.
    // This lets a test hand the reader content that IniFile itself would never write.
    QString dosya(const QByteArray &icerik);

    QTemporaryDir klasor;
};

QString IniFileTest::dosya(const QByteArray &icerik) {
    const QString yol = klasor.filePath(u"ayar.ini"_s);
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(icerik);
    return yol;
}

void IniFileTest::degerGeriOkunur_data() {
    QTest::addColumn<QString>("deger");
    QTest::newRow("boş") << "";
    QTest::newRow("Türkçe harfler") << "ŞİFRE ĞÜÇÖı";
    // These values could be mistaken for INI syntax: an equals sign inside, a leading ; or # that
    // reads like a comment, and brackets that look like a section header. Each must come back
    // unchanged.
    QTest::newRow("eşittir içinde") << "A=B==C";
    QTest::newRow("noktalı virgülle başlar") << ";1234";
    QTest::newRow("diyezle başlar") << "#1234";
    QTest::newRow("köşeli parantez") << "[kullanici]";
}

void IniFileTest::degerGeriOkunur() {
    QFETCH(QString, deger);
    const QString yol = klasor.filePath(u"ayar.ini"_s);
    IniFile yazilan;
    yazilan.writeString(u"kullanici"_s, u"sifre"_s, deger);
    yazilan.writeBool(u"kullanici"_s, u"hatırla"_s, false);
    QVERIFY(yazilan.save(yol));

    const std::optional<IniFile> okunan = IniFile::load(yol);
    QVERIFY(okunan);
    QCOMPARE(okunan->readString(u"kullanici"_s, u"sifre"_s, u"yok"_s), deger);
    // The section is looked up in uppercase and still found. The default is true, so a false
    // result proves the stored value was read.
    QCOMPARE(okunan->readBool(u"KULLANICI"_s, u"hatırla"_s, true), false);
    // Apart from the user bits, which depend on who runs the test, only owner read and write may
    // be set.
    QCOMPARE(QFile::permissions(yol) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
}

void IniFileTest::okunamayanDosya_data() {
    QTest::addColumn<QByteArray>("icerik");
    // The explicit length keeps the bytes after the embedded NUL.
    QTest::newRow("ikili") << QByteArray("[kullanici]\nisim=\0\x01\x02", 19);
    QTest::newRow("UTF-8 değil") << QByteArray("[kullanici]\nisim=\xff\xfe");
    QTest::newRow("bölümsüz satır") << QByteArray("isim=BAYI\n");
    QTest::newRow("eşittirsiz satır") << QByteArray("[kullanici]\nBAYI\n");
    // The 12-byte header plus 70000 bytes of 'a' gives 70012 bytes, and the reader must refuse it.
    QTest::newRow("çok büyük") << QByteArray("[kullanici]\n") + QByteArray(70000, 'a');
}

void IniFileTest::okunamayanDosya() {
    QFETCH(QByteArray, icerik);
    // Each of these contents must make load return an empty optional instead of a partial file.
    QVERIFY(!IniFile::load(dosya(icerik)));
}

// Writing the three keys keeps what else the file holds, comments aside.
void IniFileTest::digerAnahtarlarKorunur() {
    const QString yol = dosya("; not\n[kullanici]\nISIM=ESKI\ndil=tr\n[baska]\na=1\n");
    // Dereferencing assumes this hand-written file loads.
    IniFile ayar = *IniFile::load(yol);
    ayar.writeString(u"kullanici"_s, u"isim"_s, u"BAYI"_s);
    QVERIFY(ayar.save(yol));
    const IniFile okunan = *IniFile::load(yol);
    // The key was stored as ISIM and written as isim, yet it reads back as BAYI, while dil and the
    // [baska] section survive the save.
    QCOMPARE(okunan.readString(u"kullanici"_s, u"isim"_s), u"BAYI"_s);
    QCOMPARE(okunan.readString(u"kullanici"_s, u"dil"_s), u"tr"_s);
    QCOMPARE(okunan.readString(u"baska"_s, u"a"_s), u"1"_s);
}

QTEST_MAIN(IniFileTest)
#include "tst_inifile.moc"
