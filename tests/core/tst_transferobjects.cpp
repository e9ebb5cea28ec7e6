/*
 * Pins the JSON form of the transfer objects by writing them with WireWriter, reading them with
 * WireReader, or both. A result body holds a "result" array of values. Each object in it is a type
 * name, an id and a "fields" map whose keys carry an F prefix. The tests check, in turn, the exact
 * key order and defaults, that every value survives escaping, and which deviations the reader
 * tolerates or rejects with a WireError.
 */
#include "TAcilisEkranlariki.h"
#include "TMobilCariBilgisi.h"
#include "TSiparisDipAyrinti.h"
#include "TSonucBilgisi.h"
#include "TTusSonuclari.h"
#include "WireReader.h"
#include "WireWriter.h"

#include <QTest>

// The object form is shared with the server byte for byte: these tests pin it.
class TransferObjectsTest : public QObject {
    Q_OBJECT

private:
    // Writes the object as the only value of a result body and reads value 0 back, assuming the
    // reader returns an object there.
    template <class T> static T roundTrip(const T &object) {
        const QByteArray body = WireWriter().add(object).resultBody();
        return *WireReader::fromResultBody(body).object<T>(0);
    }

private Q_SLOTS:
    void freshSessionRecordHasExactBytes() {
        // Compared as bytes, so the key order, the F prefixes and the defaults all matter: empty
        // strings, zeros and false, except 1 for MusteriTipi and Version.
        const QByteArray expected =
            R"({"result":[{"type":"baglantiu.TSonucBilgisi","id":1,"fields":{)"
            R"("FBILGISAYARID":"","FSaticiMail":"","FSirano":0,"FCariAdi":"","FSIFRE":"",)"
            R"("FSaticiNo":0,"FCARINO":0,"FAKTIF":0,"FKullanicimail":"","FADI":"",)"
            R"("FSaticiTelefon":"","Fcarikod":"","FVarmi":false,"FSaticiAdi":"",)"
            R"("FBilgiSayarAdi":"","FDisip":"","FIcip":"","FBilgisayarKullanici":"",)"
            R"("FMusteriTipi":1,"FVersion":1}}]})";
        QCOMPARE(WireWriter().add(TSonucBilgisi()).resultBody(), expected);
    }

    void sessionRecordRoundTrips() {
        TSonucBilgisi s;
        s.BILGISAYARID = QStringLiteral("WD-XYZ123");
        // Quotes, a backslash and dotted and undotted Turkish capitals check escaping and UTF-8 on
        // the way through.
        s.CariAdi = QStringLiteral("ÖZKAN OTO \"Şube\"\\İğ");
        s.Sirano = 12;
        s.CARINO = 1001;
        s.Varmi = true;
        s.MusteriTipi = 0;
        s.Version = 2;
        QCOMPARE(roundTrip(s), s);
    }

    void everyClassRoundTrips() {
        TSiparisDipAyrinti dip;
        // A CR LF pair has to come back as the same two characters.
        dip.SizinMesaj = QStringLiteral("Acil\r\nteslim");
        dip.SaticiNotu = QStringLiteral("ç");
        QCOMPARE(roundTrip(dip), dip);

        TTusSonuclari tus;
        tus.Alindi = 3;
        tus.Goruldu = -1;
        QCOMPARE(roundTrip(tus), tus);

        TMobilCariBilgisi kart;
        kart.CARIADI = QStringLiteral("GÜNEŞ OTO");
        kart.TLBORC = 1234.56;
        kart.TLBAKIYE = -0.1;
        kart.CARINO = 7;
        QCOMPARE(roundTrip(kart), kart);

        TAcilisEkranlariki liste;
        liste.Ekranlar.append(
            {1, QStringLiteral("4142"), QStringLiteral("Kampanya"), QStringLiteral("#KAMPANYA#")});
        // The null code of the second element has to come back as an empty string, which QString
        // compares equal to null.
        liste.Ekranlar.append({2, QString(), QStringLiteral("Yeni"), QStringLiteral("#YENİ#")});
        QCOMPARE(roundTrip(liste), liste);
    }

    // Ids are counted across one whole message, nested objects included: the TTusSonuclari is 1,
    // the list 2, and a TAcilisEkran element is expected at 4.
    void objectIdsCountWithinOneMessage() {
        TAcilisEkranlariki liste;
        liste.Ekranlar.resize(2);
        const QByteArray body = WireWriter().add(TTusSonuclari()).add(liste).resultBody();
        QVERIFY(body.contains(R"("type":"baglantiu.TTusSonuclari","id":1)"));
        QVERIFY(body.contains(R"("type":"mobilstokunit.TAcilisEkranlariki","id":2)"));
        QVERIFY(body.contains(R"("type":"mobilstokunit.TAcilisEkran","id":4)"));
    }

    void kopyalaOverwritesEveryField() {
        TSonucBilgisi dolu;
        dolu.ADI = QStringLiteral("BAYI");
        dolu.CARINO = 5;
        dolu.Varmi = true;
        // Copying a default record over a filled one has to reset the fields set above, so Kopyala
        // cannot skip empty, zero or false source values.
        dolu.Kopyala(TSonucBilgisi());
        QCOMPARE(dolu, TSonucBilgisi());
    }

    void binding_data() {
        QTest::addColumn<QByteArray>("object");
        // The error is a substring that the WireError message must contain, not its whole text.
        QTest::addColumn<QString>("error"); // empty: accepted

        // The first three rows are accepted: extra keys are skipped, absent keys keep the default
        // 0, and a double with no fraction binds as an integer.
        QTest::newRow("unknown fields ignored") << QByteArray(
            R"({"type":"baglantiu.TTusSonuclari","id":1,"fields":{"FYeni":"x","FAlindi":4}})")
                                                << QString();
        QTest::newRow("missing fields keep defaults")
            << QByteArray(R"({"type":"baglantiu.TTusSonuclari","id":1,"fields":{}})") << QString();
        QTest::newRow("integer written as 5.0")
            << QByteArray(R"({"type":"baglantiu.TTusSonuclari","id":1,"fields":{"FAlindi":4.0}})")
            << QString();
        QTest::newRow("unknown class")
            << QByteArray(R"({"type":"baglantiu.TBaska","id":1,"fields":{}})")
            << QStringLiteral("expected an object of type baglantiu.TTusSonuclari");
        QTest::newRow("string where a number belongs")
            << QByteArray(R"({"type":"baglantiu.TTusSonuclari","id":1,"fields":{"FAlindi":"4"}})")
            << QStringLiteral(
                   "field FAlindi of baglantiu.TTusSonuclari: expected a 32-bit integer");
        QTest::newRow("fraction where an integer belongs")
            << QByteArray(R"({"type":"baglantiu.TTusSonuclari","id":1,"fields":{"FAlindi":4.5}})")
            << QStringLiteral("expected a 32-bit integer");
        // Positions in messages count from 1, so the only value of the array is "value 1".
        QTest::newRow("no fields member")
            << QByteArray(R"({"type":"baglantiu.TTusSonuclari","id":1})")
            << QStringLiteral("value 1: expected an object with \"fields\"");
        QTest::newRow("not an object")
            << QByteArray(R"([1,2])") << QStringLiteral("value 1: expected an object");
    }

    void binding() {
        QFETCH(QByteArray, object);
        QFETCH(QString, error);
        try {
            // Each case becomes the only value of a result body and is bound as TTusSonuclari.
            const auto tus = WireReader::fromResultBody("{\"result\":[" + object + "]}")
                                 .object<TTusSonuclari>(0);
            QVERIFY2(error.isEmpty(), "accepted what it should reject");
            QVERIFY(tus.has_value());
            // Accepted rows either carry FAlindi as 4 or 4.0, or leave it at the default 0.
            QCOMPARE(tus->Alindi, object.contains("FAlindi") ? 4 : 0);
        } catch (const WireError &e) {
            QVERIFY2(!error.isEmpty(), qPrintable(e.message()));
            QVERIFY2(e.message().contains(error), qPrintable(e.message()));
        }
    }

    void nullObjectIsNoObject() {
        const WireReader reader = WireReader::fromResultBody(R"({"result":[null]})");
        // A JSON null reads as an empty optional, and writing an empty optional gives null, so
        // both directions agree.
        QVERIFY(!reader.object<TSonucBilgisi>(0).has_value());
        QCOMPARE(WireWriter().add(std::optional<TSonucBilgisi>()).resultBody(),
                 QByteArray(R"({"result":[null]})"));
    }
};

QTEST_GUILESS_MAIN(TransferObjectsTest)
#include "tst_transferobjects.moc"
