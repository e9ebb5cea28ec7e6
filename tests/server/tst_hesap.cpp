// The account methods on a demo database, beyond their answers' form: the statement agrees
// with its documents, the balance changes keep to their rules and change exactly what they
// say, the fields of the firm's people stay with them, requests are stored as sent, and the
// reports cover the user's customers only.
#include "AlacakYaslandirma.h"
#include "CagriTablosu.h"
#include "CommaText.h"
#include "MetotOrtami.h"
#include "SifreOzeti.h"
#include "Sorgu.h"
#include "TestSunucusu.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Looks the column up by name on each call and reads the cell as a real.
double deger(const DataTable &t, int satir, QStringView alan) {
    return t.real(satir, t.columnIndex(alan));
}

QString metin(const DataTable &t, int satir, QStringView alan) {
    return t.text(satir, t.columnIndex(alan));
}

// Scans from the top and returns the first matching row, or -1 when none matches; the tests use -1
// to mean the line is not listed.
int satirBul(const DataTable &t, QStringView alan, qint64 deger) {
    for (int r = 0; r < t.rowCount(); ++r)
        if (t.integer(r, t.columnIndex(alan)) == deger)
            return r;
    return -1;
}

// Decimal text of a number, used to build the JSON parameter lists by hand.
QByteArray sayi(qint64 n) {
    return QByteArray::number(n);
}

} // namespace

// Each slot logs in as one of the demo users BAYI, TEMSILCI or YETKILI through a WireClient and
// checks the answers against direct SQL on the environment's database. Several slots change that
// database (balances, prices, limits, the basket, new customers), so the rows a test uses are
// looked up by query when it runs.
class TestHesap : public QObject {
    Q_OBJECT

    MetotOrtami m_ortam;

    // The first row of a query, or an empty record after reporting the error.
    QSqlRecord ilk(const QString &sql) {
        QSqlQuery q(m_ortam.db());
        // A failed query and an empty result both end here. value() on the empty record returns an
        // invalid QVariant, so callers read numbers as 0 and strings as empty.
        if (!q.exec(sql) || !q.next()) {
            qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
            return {};
        }
        return q.record();
    }

    // Returns null when the login fails, which each test turns into a failure with QVERIFY(c).
    std::unique_ptr<WireClient> giris(const char *kullanici) {
        auto c = std::make_unique<WireClient>(m_ortam);
        if (!c->login(QString::fromLatin1(kullanici)))
            return nullptr;
        return c;
    }

    // A change of an order line's balance by a user: its answer.
    WireAnswer bakiyeCagir(WireClient &c, const char *metot, qint64 stokharNo, double miktar,
                           const QByteArray &ek = {}) {
        // Finds the order's customer, the basket row and the item of the line, which the call
        // takes alongside the line number.
        const QSqlRecord r = ilk(QStringLiteral("SELECT o.CARINO, ss.SEPETSIRANO, ss.STOKNO "
                                                "FROM SIPARIS_SATIR ss JOIN SIPARIS o ON o.IDNO "
                                                "= ss.IDNO WHERE ss.STOKHAR_NO = %1")
                                     .arg(stokharNo));
        // Works on a copy of the login record with FCARINO set to the order's customer, so the
        // call acts on behalf of the line's owner.
        QJsonObject kayit = c.record;
        QJsonObject alanlar = kayit.value(QStringLiteral("fields")).toObject();
        alanlar.insert(QStringLiteral("FCARINO"), r.value(0).toInt());
        kayit.insert(QStringLiteral("fields"), alanlar);
        // The same quantity text is sent twice. ek is appended unquoted after "B", so it must
        // start with a comma, as in ",250,20".
        const QByteArray m = QByteArray::number(miktar);
        return c.call(QString::fromLatin1(metot),
                      R"({"_parameters":[)" + QJsonDocument(kayit).toJson(QJsonDocument::Compact)
                          + ',' + sayi(r.value(2).toLongLong()) + ','
                          + sayi(r.value(1).toLongLong()) + ',' + sayi(stokharNo) + ',' + m + ','
                          + m + R"(,"B")" + ek + "]}");
    }

    // An order line of the demo dealer with at least so much open, and what is open.
    std::pair<qint64, qint64> acikSatir(qint64 enAz) {
        // Takes the highest STOKHAR_NO of the demo customer with at least enAz open, where open is
        // ordered less delivered less cancelled. With no such line both values read 0.
        const QSqlRecord r = ilk(
            QStringLiteral("SELECT ss.STOKHAR_NO, ss.MIKTAR - ss.TESLIMEDILEN - ss.IPTALEDILEN "
                           "FROM SIPARIS_SATIR ss JOIN SIPARIS o ON o.IDNO = ss.IDNO WHERE "
                           "o.CARINO = %1 AND ss.MIKTAR - ss.TESLIMEDILEN - ss.IPTALEDILEN >= %2 "
                           "ORDER BY ss.STOKHAR_NO DESC")
                .arg(m_ortam.ornekler().cari)
                .arg(enAz));
        return {r.value(0).toLongLong(), r.value(1).toLongLong()};
    }

    qint64 acik(qint64 stokharNo) {
        return ilk(QStringLiteral("SELECT MIKTAR - TESLIMEDILEN - IPTALEDILEN FROM SIPARIS_SATIR "
                                  "WHERE STOKHAR_NO = %1")
                       .arg(stokharNo))
            .value(0)
            .toLongLong();
    }

    // A new customer of the representative TEMSILCI with a credit limit and ledger rows, each
    // dated a month before it falls due.
    int riskCarisi(Kurus limit, const QList<AlacakYaslandirma::Hareket> &hareketler) {
        // Static across calls, so each new customer gets a distinct code RISK-1, RISK-2, … within
        // one run.
        static int sira = 0;
        Sorgu c(m_ortam.db(),
                QStringLiteral("INSERT INTO CARI (CARIKOD, CARIADI, RISKLIMITI, SATICINO) VALUES "
                               "(?, 'RİSK DENEMESİ', ?, (SELECT SATICINO FROM KULLANICI WHERE "
                               "ADI = 'TEMSILCI')) RETURNING CARINO"));
        // The limit is bound in kuruş, and the new CARINO comes back through RETURNING.
        c.bagla(QStringLiteral("RISK-%1").arg(++sira)).bagla(limit).calistir().sonraki();
        const int carino = int(c.tamsayi(0));
        // A row with a debit is typed as a sales invoice and any other row as a payment, so
        // credits in the data all go in as payments.
        for (const AlacakYaslandirma::Hareket &h : hareketler)
            Sorgu(m_ortam.db(),
                  QStringLiteral("INSERT INTO CARI_HAREKET (CARINO, TARIH, VADETARIHI, TURADI, "
                                 "BORC, ALACAK) VALUES (?, ?, ?, ?, ?, ?)"))
                .bagla(carino)
                .bagla(QDateTime(h.vade.addDays(-30), QTime(10, 0)))
                .bagla(h.vade)
                .bagla(h.borc > 0 ? QStringLiteral("Satış Faturası") : QStringLiteral("Tahsilat"))
                .bagla(h.borc)
                .bagla(h.alacak)
                .calistir();
        return carino;
    }

    // The customer's CariRiskVer row by its field names.
    static QVariantMap riskSatiri(WireClient &c, int carino) {
        // The map is filled only when the answer has exactly one row. Otherwise it stays empty,
        // amounts then read 0 and dates invalid.
        const DataTable t = c.call(QStringLiteral("CariRiskVer"), sayi(carino)).table(0);
        QVariantMap satir;
        for (int i = 0; i < t.columnCount() && t.rowCount() == 1; ++i)
            satir.insert(t.column(i).name, t.value(0, i));
        return satir;
    }

    static Kurus kurus(const QVariantMap &satir, const char *alan) {
        // Rounds the lira value to the nearest kuruş. A missing field reads as 0.
        return qRound64(satir.value(QLatin1String(alan)).toDouble() * 100);
    }

private Q_SLOTS:
    void initTestCase() {
        if (!m_ortam.kur())
            return;
    }

    // Each statement row's running balance, and the invoice and payment behind it.
    void ekstreBelgeleriyleTutar() {
        const auto c = giris("BAYI");
        QVERIFY(c);
        const int carino = m_ortam.ornekler().cari;
        // The statement has one row per ledger row of the customer.
        const DataTable e = c->call(QStringLiteral("CariEkstreVer"), sayi(carino)).table(0);
        QCOMPARE(
            qint64(e.rowCount()),
            ilk(QStringLiteral("SELECT COUNT(*) FROM CARI_HAREKET WHERE CARINO = %1").arg(carino))
                .value(0)
                .toLongLong());
        qint64 bakiye = 0; // in kuruş, exact
        int fatura = 0, tahsilat = 0, iade = 0;
        for (int r = 0; r < e.rowCount(); ++r) {
            // Each lira amount is rounded to kuruş before it is added, so the running sum stays
            // exact over many rows; BORC 12.34 adds 1234.
            bakiye += qRound64(deger(e, r, u"BORC") * 100) - qRound64(deger(e, r, u"ALACAK") * 100);
            QCOMPARE(qRound64(deger(e, r, u"BAKIYE") * 100), bakiye);
            // D marks the side of the running balance: B for a debit balance, A for a credit, a
            // space at zero.
            QCOMPARE(metin(e, r, u"D"), bakiye > 0   ? QStringLiteral("B")
                                        : bakiye < 0 ? QStringLiteral("A")
                                                     : QStringLiteral(" "));
            const QByteArray idno = sayi(e.integer(r, e.columnIndex(u"IDNO")));
            if (metin(e, r, u"TURADI").contains(QStringLiteral("Fatura"))) {
                ++fatura;
                const DataTable alt = c->call(QStringLiteral("FaturaAltGetir"), idno).table(0);
                // a sales invoice is a debit, a return a credit
                QCOMPARE(deger(alt, 0, u"KDVDAHIL"), deger(e, r, u"BORC") + deger(e, r, u"ALACAK"));
                // The comparison adds 1 for a return and 0 otherwise.
                iade += metin(e, r, u"TURADI") == QStringLiteral("Satış İade Faturası");
                // The invoice's lines, summed in kuruş, must give the footer's base and VAT, and
                // each line carries the statement row's document number.
                const DataTable satirlar =
                    c->call(QStringLiteral("FaturaGetir"),
                            R"({"_parameters":[)" + sayi(carino) + ',' + idno + "]}")
                        .table(0);
                qint64 matrah = 0, vergi = 0;
                for (int s = 0; s < satirlar.rowCount(); ++s) {
                    matrah += qRound64(deger(satirlar, s, u"STOKHAR_NETTLTUTAR") * 100);
                    vergi += qRound64(deger(satirlar, s, u"STOKHAR_TLVERGI") * 100);
                    QCOMPARE(metin(satirlar, s, u"EVRAKNO"), metin(e, r, u"EVRAK"));
                }
                QCOMPARE(matrah, qRound64(deger(alt, 0, u"MATRAH") * 100));
                QCOMPARE(vergi, qRound64(deger(alt, 0, u"KDVTUTAR") * 100));
            } else if (metin(e, r, u"TURADI") == QLatin1String("Tahsilat")) {
                ++tahsilat;
                const DataTable t = c->call(QStringLiteral("Tahsilat"), idno).table(0);
                QCOMPARE(deger(t, 0, u"Tutar"), deger(e, r, u"ALACAK"));
                QCOMPARE(metin(t, 0, u"EvrakNo"), metin(e, r, u"EVRAK"));
            }
        }
        // The demo data must hold at least one invoice, one payment and one return, so every
        // branch above has run.
        QVERIFY(fatura > 0 && tahsilat > 0 && iade > 0);
        // QString::number always writes a point, so a balance of 123456 kuruş is expected as
        // "1234.56".
        QCOMPARE(c->call(QStringLiteral("CariDurumVer"), sayi(carino)).resultAt(0).toString(),
                 QString::number(double(bakiye) / 100, 'f', 2));
    }

    // A card payment has its receipt's number; any other payment has none.
    void sanalPosSirasi() {
        const auto c = giris("YETKILI");
        QVERIFY(c);
        // The card payment with the highest SIRANO, and any payment that has no card row at all.
        const QSqlRecord kart =
            ilk(QStringLiteral("SELECT TAHSILATIDNO, SIRANO FROM SANALPOS_ODEME "
                               "ORDER BY SIRANO DESC"));
        const QSqlRecord nakit =
            ilk(QStringLiteral("SELECT IDNO FROM TAHSILAT t WHERE NOT EXISTS (SELECT 1 FROM "
                               "SANALPOS_ODEME p WHERE p.TAHSILATIDNO = t.IDNO)"));
        QCOMPARE(c->call(QStringLiteral("SanalposSiranoVer"), sayi(kart.value(0).toLongLong()))
                     .resultAt(0)
                     .toInt(),
                 kart.value(1).toInt());
        QCOMPARE(c->call(QStringLiteral("SanalposSiranoVer"), sayi(nakit.value(0).toLongLong()))
                     .resultAt(0)
                     .toInt(),
                 0);
    }

    // A balance lowered stays within what is open; the amounts follow the open quantity.
    void bakiyeDegistir() {
        const auto c = giris("BAYI");
        QVERIFY(c);
        // At least 3 open, so setting 2 is a real decrease.
        const auto [satir, oncekiAcik] = acikSatir(3);
        QVERIFY(satir > 0);
        WireAnswer a = bakiyeCagir(*c, "BakiyeDegistir", satir, 2);
        QCOMPARE(a.resultAt(0).toInt(), 1);
        QCOMPARE(acik(satir), qint64(2));
        const DataTable b =
            c->call(QStringLiteral("BakiyelerVer2"), sayi(m_ortam.ornekler().cari)).table(0);
        const int r = satirBul(b, u"STOKHAR_NO", satir);
        QVERIFY(r >= 0);
        QCOMPARE(deger(b, r, u"KALAN"), 2.0);
        // Compared in kuruş: the net amount is the net unit price times the 2 open.
        QCOMPARE(qRound64(deger(b, r, u"NETTUTAR") * 100),
                 qRound64(deger(b, r, u"NETBIRIMFIYAT") * 100) * 2);
        QVERIFY(deger(b, r, u"MIKTAR") >= double(oncekiAcik)); // the ordered quantity stays

        // The limit is now the current 2 open, not the original open quantity.
        a = bakiyeCagir(*c, "BakiyeDegistir", satir, 3); // more than the 2 open now
        QCOMPARE(a.status, 400);
        QCOMPARE(acik(satir), qint64(2));
    }

    // A struck balance leaves the list and cannot be struck twice.
    void bakiyeDuzenle() {
        const auto c = giris("BAYI");
        QVERIFY(c);
        // Striking the line sets its open quantity to 0.
        const qint64 satir = acikSatir(1).first;
        QCOMPARE(bakiyeCagir(*c, "BakiyeDuzenle", satir, 1).resultAt(0).toInt(), 1);
        QCOMPARE(acik(satir), qint64(0));
        const DataTable b =
            c->call(QStringLiteral("BakiyelerVer2"), sayi(m_ortam.ornekler().cari)).table(0);
        QCOMPARE(satirBul(b, u"STOKHAR_NO", satir), -1);
        // The list of all orders, asked with 0 as its second parameter, still shows the struck
        // line.
        const DataTable tum =
            c->call(QStringLiteral("TumSiparislerVer"),
                    R"({"_parameters":[)" + sayi(m_ortam.ornekler().cari) + ",0]}")
                .table(0);
        QVERIFY(satirBul(tum, u"STOKHAR_NO", satir) >= 0);
        const WireAnswer tekrar = bakiyeCagir(*c, "BakiyeDuzenle", satir, 1);
        QCOMPARE(tekrar.status, 400);
        // The second strike is refused by its message as well as its status.
        QVERIFY(tekrar.error().contains(QStringLiteral("açık bakiyesi kalmadı")));
    }

    // Only the representative with price rights sets a price; the line and its order follow.
    void bakiyeFiyatDegistir() {
        const qint64 satir = acikSatir(1).first;
        const auto temsilci = giris("TEMSILCI");
        QVERIFY(temsilci);
        // A snapshot of the database's state; it is unchanged after the refused call, so the 403
        // wrote nothing.
        const QString once = QString::fromUtf8(CagriTablosu::durumOzeti(m_ortam.db()));
        // The extra parameters are the new price 250 and the rate 20.
        QCOMPARE(bakiyeCagir(*temsilci, "BakiyeFiyatDegistir", satir, 1, ",250,20").status, 403);
        QCOMPARE(QString::fromUtf8(CagriTablosu::durumOzeti(m_ortam.db())), once);

        const qint64 ilkFiyat =
            ilk(QStringLiteral("SELECT ILKFIYAT FROM SIPARIS_SATIR WHERE STOKHAR_NO = %1")
                    .arg(satir))
                .value(0)
                .toLongLong();
        const auto yetkili = giris("YETKILI");
        QVERIFY(yetkili);
        QCOMPARE(
            bakiyeCagir(*yetkili, "BakiyeFiyatDegistir", satir, 1, ",250,20").resultAt(0).toInt(),
            1);
        const QSqlRecord r = ilk(
            QStringLiteral("SELECT BIRIMFIYAT, INDIRIMORANI1, INDIRIMORANI2 + INDIRIMORANI3 + "
                           "INDIRIMORANI4, NETBIRIMFIYAT, NETTUTAR, MIKTAR, TUTAR, IDNO, ILKFIYAT "
                           "FROM SIPARIS_SATIR WHERE STOKHAR_NO = %1")
                .arg(satir));
        // 250 lira is 25000 kuruş and 20 percent is 2000 hundredths. The other three rates are
        // cleared, and the net unit price is 25000 × 0.8 = 20000.
        QCOMPARE(r.value(0).toLongLong(), 25000);
        QCOMPARE(r.value(1).toLongLong(), 2000);
        QCOMPARE(r.value(2).toLongLong(), 0);
        QCOMPARE(r.value(3).toLongLong(), 20000);
        // Both line totals scale with the quantity as stored after the change.
        QCOMPARE(r.value(4).toLongLong(), 20000 * r.value(5).toLongLong());
        QCOMPARE(r.value(6).toLongLong(), 25000 * r.value(5).toLongLong());
        QCOMPARE(r.value(8).toLongLong(), ilkFiyat); // the first price is kept
        // The order's header totals must equal the sums of its lines, so a price change on one
        // line carries through to its order.
        const QSqlRecord toplam = ilk(
            QStringLiteral("SELECT o.TUTAR, o.NETTUTAR, (SELECT SUM(TUTAR) FROM SIPARIS_SATIR "
                           "WHERE IDNO = o.IDNO), (SELECT SUM(NETTUTAR) FROM SIPARIS_SATIR WHERE "
                           "IDNO = o.IDNO) FROM SIPARIS o WHERE o.IDNO = %1")
                .arg(r.value(7).toLongLong()));
        QCOMPARE(toplam.value(0).toLongLong(), toplam.value(2).toLongLong());
        QCOMPARE(toplam.value(1).toLongLong(), toplam.value(3).toLongLong());
    }

    // Stock on hand and order quantities reach the firm's people only; a representative sees
    // how much of the line's item all open orders still ask for.
    void eldekiTemsilciye() {
        // Takes the lowest-numbered line of the demo customer on an order with DURUM below 6 whose
        // item has stock. The third column sums the open quantity of that item over every order
        // with DURUM below 6, whoever the customer is.
        const QSqlRecord satir = ilk(
            QStringLiteral("SELECT ss.STOKHAR_NO, s.KALAN, (SELECT SUM(a.MIKTAR - a.TESLIMEDILEN "
                           "- a.IPTALEDILEN) FROM SIPARIS_SATIR a JOIN SIPARIS b ON b.IDNO = "
                           "a.IDNO WHERE a.STOKNO = ss.STOKNO AND b.DURUM < 6) FROM SIPARIS_SATIR "
                           "ss JOIN SIPARIS o ON o.IDNO = ss.IDNO JOIN STOK s ON s.STOKNO = "
                           "ss.STOKNO WHERE o.CARINO = %1 AND s.KALAN > 0 AND o.DURUM < 6 "
                           "ORDER BY ss.STOKHAR_NO")
                .arg(m_ortam.ornekler().cari));
        QVERIFY(!satir.isEmpty());
        const QByteArray govde = R"({"_parameters":[)" + sayi(m_ortam.ornekler().cari) + ",0]}";
        for (const char *kullanici : {"BAYI", "TEMSILCI"}) {
            const auto c = giris(kullanici);
            QVERIFY(c);
            const DataTable t = c->call(QStringLiteral("TumSiparislerVer"), govde).table(0);
            const int r = satirBul(t, u"STOKHAR_NO", satir.value(0).toLongLong());
            QVERIFY(r >= 0);
            const bool temsilci = qstrcmp(kullanici, "TEMSILCI") == 0;
            // The same call as BAYI must give 0 in both fields, and as TEMSILCI the stock and the
            // summed open quantity.
            QCOMPARE(t.integer(r, t.columnIndex(u"ELDEKI")),
                     temsilci ? satir.value(1).toLongLong() : 0);
            QCOMPARE(t.integer(r, t.columnIndex(u"ALINANSIPARIS")),
                     temsilci ? satir.value(2).toLongLong() : 0);
        }
    }

    // A mail keeps the message's lines but not the password its form sends; a password
    // request keeps its new password as the hash of what the login will send (upper case);
    // both wait for the mail service, with the customer of the computer that sent them.
    void istekler() {
        const auto c = giris("BAYI");
        QVERIFY(c);
        // The computer id from the login record, sent as a JSON string in the first parameter.
        const QByteArray id = jsonString(
            c->record[QStringLiteral("fields")][QStringLiteral("FBILGISAYARID")].toString());
        // The mail window sends its lines in comma-text form.
        const QByteArray konu = jsonString(
            toCommaText({QStringLiteral("Merhaba, iyi günler"), QStringLiteral("\"Acil\"")}));
        // The form fields shared by both requests, sent in this order after the subject.
        const QByteArray form = R"(,"FİRMA","ADRES 1","ADRES 2","İLÇE","ŞEHİR","0212","0216","VD",)"
                                R"("123","YETKİLİ","BAYI")";
        // The mail form sends "1234" in its password field, yet the stored SIFRE must stay empty.
        QCOMPARE(c->call(QStringLiteral("MailGonserCariNormal"),
                         R"({"_parameters":[)" + id + R"(,"Fatura talebi")" + form
                             + R"(,"1234","m@b.c","",)" + konu + "]}")
                     .resultAt(0)
                     .toInt(),
                 1);
        QCOMPARE(c->call(QStringLiteral("MailGonserCari"),
                         R"({"_parameters":[)" + id + R"(,"Şifre Değiştirme İsteği")" + form
                             + R"(,"yeni-sifre","m@b.c","AMBAR"]})")
                     .resultAt(0)
                     .toInt(),
                 1);
        QSqlQuery q(m_ortam.db());
        // Newest first: the password request is read before the mail.
        QVERIFY(q.exec(QStringLiteral("SELECT TUR, KONU, SIFRE, CARINO, DURUM, BASLIK, ILCE, "
                                      "KARGOAMBAR FROM MAIL_ISTEK ORDER BY SIRANO DESC")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 2);
        // The hash must verify against the upper-case password, and no part of the lower-case text
        // may appear in it.
        QVERIFY(SifreOzeti::dogrula(q.value(2).toString(), QStringLiteral("YENI-SIFRE")));
        QVERIFY(!q.value(2).toString().contains(QStringLiteral("yeni")));
        QCOMPARE(q.value(5).toString(), QStringLiteral("Şifre Değiştirme İsteği"));
        QCOMPARE(q.value(7).toString(), QStringLiteral("AMBAR"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        // The comma text comes back as its lines joined by CRLF, with the comma and the quotes
        // inside the lines kept.
        QCOMPARE(q.value(1).toString(), QStringLiteral("Merhaba, iyi günler\r\n\"Acil\""));
        QCOMPARE(q.value(2).toString(), QString());
        QCOMPARE(q.value(3).toInt(), m_ortam.ornekler().cari);
        // DURUM 0 is the state of a request still waiting for the mail service.
        QCOMPARE(q.value(4).toInt(), 0);
        QCOMPARE(q.value(6).toString(), QStringLiteral("İLÇE"));
    }

    // A representative sees its customer's card by the user's number, without the computer id
    // that would let it log in as that user; no card carries a password.
    void kartSifresizVeKimlikKendine() {
        // The card is asked for by the BAYI user's SIRANO, with an empty second parameter.
        const QByteArray bayiNo =
            sayi(ilk(QStringLiteral("SELECT SIRANO FROM KULLANICI WHERE ADI = 'BAYI'"))
                     .value(0)
                     .toLongLong());
        const auto temsilci = giris("TEMSILCI");
        QVERIFY(temsilci);
        const QJsonObject kart = temsilci
                                     ->call(QStringLiteral("MobilCariBilgisiGetir"),
                                            R"({"_parameters":[)" + bayiNo + R"(,""]})")
                                     .resultAt(0)[QStringLiteral("fields")]
                                     .toObject();
        QCOMPARE(kart.value(QStringLiteral("FCARINO")).toInt(), m_ortam.ornekler().cari);
        QCOMPARE(kart.value(QStringLiteral("FKULLANICIADI")).toString(), QStringLiteral("BAYI"));
        QCOMPARE(kart.value(QStringLiteral("FSIFRE")).toString(), QString());
        QCOMPARE(kart.value(QStringLiteral("FBILGISAYARID")).toString(), QString());
        const auto bayi = giris("BAYI");
        QVERIFY(bayi);
        // The user's own card keeps its computer id but still carries no password.
        const QJsonObject kendi = bayi->call(QStringLiteral("MobilCariBilgisiGetir"),
                                             R"({"_parameters":[)" + bayiNo + R"(,""]})")
                                      .resultAt(0)[QStringLiteral("fields")]
                                      .toObject();
        QCOMPARE(kendi.value(QStringLiteral("FSIFRE")).toString(), QString());
        QVERIFY(!kendi.value(QStringLiteral("FBILGISAYARID")).toString().isEmpty());
    }

    // The orders report holds exactly the orders of the user's customers in the period.
    void alinanSiparislerKapsami_data() {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("kapsam");
        QTest::newRow("temsilci") << QStringLiteral("TEMSILCI")
                                  << QStringLiteral("c.SATICINO = (SELECT SATICINO FROM KULLANICI "
                                                    "WHERE ADI = 'TEMSILCI')");
        // kapsam is pasted as raw SQL into the expected query; "1 = 1" leaves YETKILI
        // unrestricted.
        QTest::newRow("yetkili") << QStringLiteral("YETKILI") << QStringLiteral("1 = 1");
    }
    void alinanSiparislerKapsami() {
        QFETCH(QString, kullanici);
        QFETCH(QString, kapsam);
        const auto c = giris(qPrintable(kullanici));
        QVERIFY(c);
        const QDate bugun = QDate::currentDate();
        const QDate bas = bugun.addDays(-30);
        const QByteArray kayit = QJsonDocument(c->record).toJson(QJsonDocument::Compact);
        // Dates go as day counts from the epoch in the code, for the 30 days up to today.
        const DataTable t =
            c->call(QStringLiteral("RaporAlinanSiparisler"),
                    R"({"_parameters":[)" + kayit + ',' + sayi(QDate(1899, 12, 30).daysTo(bas))
                        + ',' + sayi(QDate(1899, 12, 30).daysTo(bugun)) + "]}")
                .table(0);
        QSet<qint64> gelen;
        for (int r = 0; r < t.rowCount(); ++r)
            gelen.insert(qint64(deger(t, r, u"IDNO")));
        QSet<qint64> beklenen;
        QSqlQuery q(m_ortam.db());
        // The upper bound is the day after today, exclusive, so orders from any time today count.
        QVERIFY(q.exec(
            QStringLiteral("SELECT o.IDNO FROM SIPARIS o JOIN CARI c ON c.CARINO = "
                           "o.CARINO WHERE o.TARIH >= '%1' AND o.TARIH < '%2' AND %3")
                .arg(bas.toString(Qt::ISODate), bugun.addDays(1).toString(Qt::ISODate), kapsam)));
        while (q.next())
            beklenen.insert(q.value(0).toLongLong());
        // An empty expected set would make the comparison pass trivially, so some orders must
        // exist in the period.
        QVERIFY(!beklenen.isEmpty());
        QCOMPARE(gelen, beklenen);
    }

    // A receivables report names the customers of the representative it is for and no other,
    // whether the representative is named by its name or by its user's login name.
    void topluAlacakRaporuKapsami_data() {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("saticiAdi");
        QTest::addColumn<bool>("baslikta");
        // "." names no representative, so no representative line is expected in the header.
        QTest::newRow("representative, all")
            << QStringLiteral("TEMSILCI") << QStringLiteral(".") << false;
        QTest::newRow("representative by its login")
            << QStringLiteral("TEMSILCI") << QStringLiteral("TEMSILCI") << true;
        QTest::newRow("price rights, a representative by name")
            << QStringLiteral("YETKILI") << QStringLiteral("{SATICI}") << true;
    }
    void topluAlacakRaporuKapsami() {
        QFETCH(QString, kullanici);
        QFETCH(QString, saticiAdi);
        QFETCH(bool, baslikta);
        const QString temsilci =
            ilk(QStringLiteral("SELECT s.ADI FROM SATICI s JOIN KULLANICI k ON k.SATICINO = "
                               "s.SATICINO WHERE k.ADI = 'TEMSILCI'"))
                .value(0)
                .toString();
        // The placeholder becomes the representative's own name at run time.
        saticiAdi.replace(QStringLiteral("{SATICI}"), temsilci);
        const auto c = giris(qPrintable(kullanici));
        QVERIFY(c);
        const QByteArray bugun = sayi(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
        const WireAnswer a = c->call(QStringLiteral("RaporGetir"),
                                     R"({"_parameters":[6,6,0,0,)" + jsonString(saticiAdi) + ','
                                         + bugun + ',' + bugun + "]}");
        QCOMPARE(a.status, 200);
        QByteArray pdf;
        // Result 1 holds the PDF as an array of byte values, and result 0 holds its length.
        for (const QJsonValue b : a.resultAt(1).toArray())
            pdf.append(char(b.toInt()));
        QCOMPARE(qint64(pdf.size()), qint64(a.resultAt(0).toDouble()));
        QTemporaryDir klasor;
        QFile f(klasor.filePath(QStringLiteral("r.pdf")));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(pdf) == pdf.size());
        f.close();
        QProcess p;
        // pdftotext writes the report's text to standard output, given as "-"; it must be
        // installed, and the wait is up to 30 seconds.
        p.start(QStringLiteral("pdftotext"), {f.fileName(), QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString metin = QString::fromUtf8(p.readAllStandardOutput());
        const auto kod = [&](int carino) {
            return ilk(QStringLiteral("SELECT CARIKOD FROM CARI WHERE CARINO = %1").arg(carino))
                .value(0)
                .toString();
        };
        QVERIFY2(metin.contains(kod(m_ortam.ornekler().cari)), qPrintable(metin));
        // The code of the customer in yabanci must not appear in the report.
        QVERIFY(!metin.contains(kod(m_ortam.ornekler().yabanci)));
        QCOMPARE(metin.contains(QStringLiteral("Satış temsilcisi: ") + temsilci), baslikta);
    }

    // Due days counted from today; credits settle the earliest due first.
    void cariRiski_data() {
        using H = AlacakYaslandirma::Hareket;
        const QDate bugun = QDate::currentDate();
        const auto gun = [&](int n) { return bugun.addDays(n); };
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QList<H>>("hareketler");
        // limit, balance, headroom, overdue, 0-30, 31-60, 61-90, over 90 days, in kuruş
        QTest::addColumn<QList<qint64>>("beklenen");
        QTest::addColumn<QDate>("enEskiVade");
        // The credits of 90000 settle the oldest 100000 down to 10000, which stays in the over-90
        // band. The balance is 1000000 − 90000 = 910000, and the 400000 not yet due counts in it
        // but not as overdue.
        QTest::newRow("partial payments on the oldest")
            << qint64(1000000)
            << QList<H>{{gun(-100), 100000, 0}, {gun(-45), 200000, 0}, {gun(-10), 300000, 0},
                        {gun(20), 400000, 0},   {gun(-60), 0, 60000},  {gun(-5), 0, 30000}}
            << QList<qint64>{1000000, 910000, 90000, 510000, 300000, 200000, 0, 10000} << gun(-100);
        // With a limit of 0 the headroom is 0, not the negative of the balance.
        QTest::newRow("a return settles like a payment")
            << qint64(0)
            << QList<H>{{gun(-70), 50000, 0}, {gun(-20), 80000, 0}, {gun(-1), 0, 50000}}
            << QList<qint64>{0, 80000, 0, 80000, 80000, 0, 0, 0} << gun(-20);
        // The 150000 clears the invoice of day −95 and takes 50000 off the one of day −40. The
        // earliest due date still open is then day −40, and the headroom is 200000 − 300000 =
        // −100000.
        QTest::newRow("a payment larger than the oldest invoice, over the limit")
            << qint64(200000)
            << QList<H>{{gun(-95), 100000, 0},
                        {gun(-40), 200000, 0},
                        {gun(-5), 150000, 0},
                        {gun(-2), 0, 150000}}
            << QList<qint64>{200000, 300000, -100000, 300000, 150000, 150000, 0, 0} << gun(-40);
        QTest::newRow("no limit, nothing due yet")
            << qint64(0) << QList<H>{{gun(10), 70000, 0}}
            << QList<qint64>{0, 70000, 0, 0, 0, 0, 0, 0} << gun(10);
        // With a credit balance there is no open due date, so the expected date is invalid.
        QTest::newRow("in credit owes nothing")
            << qint64(100000) << QList<H>{{gun(-50), 20000, 0}, {gun(-3), 0, 50000}}
            << QList<qint64>{100000, -30000, 130000, 0, 0, 0, 0, 0} << QDate();
        // Due today is not overdue. Days 30, 60 and 90 stay in the lower band, while days 31, 61
        // and 91 move up one.
        QTest::newRow("band edges")
            << qint64(0)
            << QList<H>{{gun(0), 1, 0},        {gun(-30), 10, 0},    {gun(-31), 100, 0},
                        {gun(-60), 1000, 0},   {gun(-61), 10000, 0}, {gun(-90), 100000, 0},
                        {gun(-91), 1000000, 0}}
            << QList<qint64>{0, 1111111, 0, 1111110, 10, 1100, 110000, 1000000} << gun(-91);
    }
    void cariRiski() {
        QFETCH(qint64, limit);
        QFETCH(QList<AlacakYaslandirma::Hareket>, hareketler);
        QFETCH(QList<qint64>, beklenen);
        QFETCH(QDate, enEskiVade);
        // A fresh customer for each row, so no earlier ledger rows mix in.
        const int carino = riskCarisi(limit, hareketler);
        const auto c = giris("TEMSILCI");
        QVERIFY(c);
        const QVariantMap r = riskSatiri(*c, carino);
        QList<qint64> gelen;
        for (const char *alan : {"LIMIT", "BAKIYE", "KULLANILABILIR", "VADESIGECMIS", "GUN0_30",
                                 "GUN31_60", "GUN61_90", "GUN90"})
            gelen << kurus(r, alan);
        QCOMPARE(gelen, beklenen);
        // The new customer has no orders, so its open order balance is 0.
        QCOMPARE(kurus(r, "ACIKSIPARIS"), qint64(0));
        QCOMPARE(r.value(QStringLiteral("ENESKIVADE")).toDate(), enEskiVade);
        const auto bayi = giris("BAYI");
        QVERIFY(bayi);
        // The customer belongs to TEMSILCI, so BAYI is refused its risk row.
        QCOMPARE(bayi->call(QStringLiteral("CariRiskVer"), sayi(carino)).status, 403);
    }

    // The ticked lines with VAT against the headroom: refused only beyond it and only when
    // the server refuses; an order that goes through becomes open order balance.
    void limitAsanSiparis_data() {
        QTest::addColumn<bool>("reddet");
        QTest::addColumn<bool>("limitli");
        QTest::addColumn<qint64>("pay"); // headroom left after the order, in kuruş
        QTest::addColumn<bool>("kaydedilir");
        QTest::newRow("warn lets one kurus over through") << false << true << qint64(-1) << true;
        QTest::newRow("refuse one kurus over") << true << true << qint64(-1) << false;
        QTest::newRow("refuse lets an exact fit through") << true << true << qint64(0) << true;
        QTest::newRow("refuse without a limit") << true << false << qint64(-1) << true;
    }
    void limitAsanSiparis() {
        QFETCH(bool, reddet);
        QFETCH(bool, limitli);
        QFETCH(qint64, pay);
        QFETCH(bool, kaydedilir);
        const int carino = m_ortam.ornekler().cari;
        const auto c = giris("BAYI");
        QVERIFY(c);
        const QByteArray kayit = QJsonDocument(c->record).toJson(QJsonDocument::Compact);
        // Adds a line of the demo item to the customer's basket.
        QCOMPARE(
            c->call(QStringLiteral("SepetEkle2"), R"({"_parameters":[)" + kayit + ',' + sayi(carino)
                                                      + ',' + sayi(m_ortam.ornekler().stok)
                                                      + R"(,"B","A",3,20,123.45,10,0,0,0,0,0]})")
                .status,
            200);
        const DataTable sepet = c->call(QStringLiteral("SepetVer2"), sayi(carino)).table(0);
        Kurus siparis = 0;
        int isaretli = 0;
        // The increment in the condition is always true; it counts the ticked lines while their
        // net and VAT are summed in kuruş.
        for (int r = 0; r < sepet.rowCount(); ++r)
            if (sepet.integer(r, sepet.columnIndex(u"SEC")) == 1 && ++isaretli)
                siparis += qRound64(deger(sepet, r, u"NETTUTAR") * 100)
                           + qRound64(deger(sepet, r, u"VERGITUTARI") * 100);
        QVERIFY(siparis > 0);
        const QVariantMap once = riskSatiri(*c, carino);
        // Used credit is the balance plus the open orders, both read before the order is saved.
        const Kurus kullanilan = kurus(once, "BAKIYE") + kurus(once, "ACIKSIPARIS");
        // The limit is set to used + order + pay, so the headroom left after the order is exactly
        // pay; −1 is one kuruş short. A RISKLIMITI of 0 means no limit.
        Sorgu(m_ortam.db(), QStringLiteral("UPDATE CARI SET RISKLIMITI = ? WHERE CARINO = ?"))
            .bagla(limitli ? kullanilan + siparis + pay : Kurus(0))
            .bagla(carino)
            .calistir();
        // The environment is set up with reddet only for the order call and reset with ayarla({})
        // right after it, before any QCOMPARE can stop the test.
        m_ortam.ayarla({1000, reddet});
        // The SIRANO of the first row KargolarVer returns for "1" is sent as the order's cargo
        // firm.
        const DataTable kargo = c->call(QStringLiteral("KargolarVer"), "1").table(0);
        const qint64 firma = kargo.integer(0, kargo.columnIndex(u"SIRANO"));
        const WireAnswer a = c->call(QStringLiteral("SiparisKaydet"),
                                     R"({"_parameters":[)" + kayit + ',' + sayi(carino)
                                         + R"(,1,1,"",0,)" + sayi(firma) + "]}");
        m_ortam.ayarla({});
        QCOMPARE(a.resultAt(0).toBool(), kaydedilir);
        const QVariantMap sonra = riskSatiri(*c, carino);
        // Only a saved order adds its amount to the open order balance, and it adds exactly the
        // ticked lines' total.
        QCOMPARE(kurus(sonra, "ACIKSIPARIS"),
                 kurus(once, "ACIKSIPARIS") + (kaydedilir ? siparis : 0));
        if (limitli)
            QCOMPARE(kurus(sonra, "KULLANILABILIR"), kaydedilir ? pay : siparis + pay);
        // A refused order leaves every line in the basket.
        QCOMPARE(c->call(QStringLiteral("SepetVer2"), sayi(carino)).table(0).rowCount(),
                 sepet.rowCount() - (kaydedilir ? isaretli : 0));
    }
};

QTEST_MAIN(TestHesap)
#include "tst_hesap.moc"
