#include "CagriTablosu.h"
#include "TestOrnekleri.h"
#include "TestSunucusu.h"
#include "WireClient.h"

#include <QJsonDocument>
#include <QSqlQuery>
#include <QTest>

#include <array>
#include <functional>
#include <latch>
#include <thread>

namespace {

QString ad(const char *metin) {
    return QString::fromUtf8(metin);
}

// The rows of a table as field → value maps, for comparing by name.
QList<QVariantMap> satirlar(const DataTable &t) {
    QList<QVariantMap> sonuc;
    for (int r = 0; r < t.rowCount(); ++r) {
        QVariantMap satir;
        for (int c = 0; c < t.columnCount(); ++c)
            satir.insert(t.column(c).name, t.value(r, c));
        sonuc << satir;
    }
    return sonuc;
}

QByteArray sayi(double deger) {
    return QByteArray::number(deger, 'g', 17);
}

} // namespace

// The basket and the order on the server binary: whose prices a line takes, how it becomes
// an order, and that one basket never makes two orders.
class TestE2eSiparis : public QObject {
    Q_OBJECT

    TestSunucusu m_sunucu{{300, 7, CagriTablosu::kullanicilar(), {}, {}}};
    std::unique_ptr<SocketEnd> m_uc;
    TestOrnekleri m_o;

    WireClient giris(WireEnd &uc, const QString &kullanici) {
        WireClient istemci(uc);
        if (!istemci.login(kullanici))
            qWarning("login of %s failed", qPrintable(kullanici));
        return istemci;
    }

    // The client's session record with the customer it works for.
    static QByteArray kayit(const WireClient &istemci, int carino) {
        QJsonObject k = istemci.record;
        QJsonObject alanlar = k.value(QStringLiteral("fields")).toObject();
        alanlar.insert(QStringLiteral("FCARINO"), carino);
        k.insert(QStringLiteral("fields"), alanlar);
        return QJsonDocument(k).toJson(QJsonDocument::Compact);
    }

    static int carisi(const WireClient &istemci) {
        return istemci.record[QStringLiteral("fields")][QStringLiteral("FCARINO")].toInt();
    }

    static QByteArray parametreler(const QList<QByteArray> &degerler) {
        QByteArray govde = R"({"_parameters":[)";
        for (int i = 0; i < degerler.size(); ++i)
            govde += (i ? "," : "") + degerler.at(i);
        return govde + "]}";
    }

    static QByteArray sepetEkle(const WireClient &c, int carino, qint64 stokno, double miktar,
                                double fiyat, const QList<double> &oranlar) {
        return parametreler({kayit(c, carino), QByteArray::number(carino),
                             QByteArray::number(stokno), R"("B")", R"("A")", sayi(miktar), "20",
                             sayi(fiyat), sayi(oranlar.value(0)), "0", "0", sayi(oranlar.value(1)),
                             sayi(oranlar.value(2)), sayi(oranlar.value(3))});
    }

    // The customer's basket lines.
    QList<QVariantMap> sepet(WireClient &c, int carino) {
        const WireAnswer cevap = c.call(QStringLiteral("SepetVer2"), QByteArray::number(carino));
        return cevap.status == 200 ? satirlar(cevap.table(0)) : QList<QVariantMap>();
    }

    QVariantMap sonSatir(WireClient &c, int carino) {
        const QList<QVariantMap> s = sepet(c, carino);
        return s.isEmpty() ? QVariantMap() : s.last();
    }

    // The item as the stock search shows it to this client.
    QVariantMap stokSatiri(WireClient &c, int carino, qint64 stokno) {
        QSqlQuery q(m_sunucu.veritabani());
        q.exec(QStringLiteral("SELECT BARKOD FROM STOK WHERE STOKNO = %1").arg(stokno));
        q.next();
        const WireAnswer cevap =
            c.call(QStringLiteral("StokAraGetir"),
                   parametreler({jsonString(q.value(0).toString()), kayit(c, carino)}));
        for (const QVariantMap &satir : satirlar(cevap.table(0))) {
            if (satir.value(QStringLiteral("STOK_STOKNO")).toLongLong() == stokno)
                return satir;
        }
        return {};
    }

    int sayim(const QString &sql) {
        QSqlQuery q(m_sunucu.veritabani());
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    }

    // One cargo company of the first cargo type: its id and name.
    std::pair<int, QString> kargoFirmasi(WireClient &c) {
        const DataTable t = c.call(QStringLiteral("KargolarVer"), "1").table(0);
        return {int(t.integer(0, t.columnIndex(u"SIRANO"))), t.text(0, t.columnIndex(u"ADI"))};
    }

    // SiparisKaydet of the ticked lines with the first delivery and cargo types, no note.
    static QByteArray siparisGovdesi(const WireClient &c, int carino, int firma) {
        return parametreler({kayit(c, carino), QByteArray::number(carino), "1", "1", R"("")", "0",
                             QByteArray::number(firma)});
    }

    // The two users call the method at the same moment, each logged in on a connection of its
    // own; `govde` makes each one's request from its session.
    std::array<WireAnswer, 2> ayniAnda(const std::array<QString, 2> &kullanicilar,
                                       const QString &metot,
                                       const std::function<QByteArray(const WireClient &)> &govde) {
        std::latch basla(2);
        std::array<WireAnswer, 2> sonuclar;
        std::array<std::thread, 2> isler;
        for (int i = 0; i < 2; ++i) {
            isler[i] = std::thread([&, i] {
                SocketEnd uc(m_sunucu.host(), m_sunucu.port());
                WireClient c(uc);
                c.login(kullanicilar[i]);
                const QByteArray istek = govde(c);
                basla.arrive_and_wait();
                sonuclar[i] = c.call(metot, istek);
            });
        }
        for (std::thread &is : isler)
            is.join();
        return sonuclar;
    }

private Q_SLOTS:
    void initTestCase() {
        if (!m_sunucu.baslat())
            return;
        m_uc = std::make_unique<SocketEnd>(m_sunucu.host(), m_sunucu.port());
        m_o = TestOrnekleri::bul(m_sunucu.veritabani());
        QVERIFY2(m_o.eksik().isEmpty(), qPrintable(m_o.eksik()));
    }

    // Price rights belong to the sales representatives: whatever a dealer sends, its line
    // takes the price and rates the stock search shows it.
    void musteriFiyatiniBelirleyemez_data() {
        QTest::addColumn<QString>("kullanici");
        for (const char *k : {"BAYI", "DEPO", "KAMPANYASIZ"})
            QTest::newRow(k) << ad(k);
    }
    void musteriFiyatiniBelirleyemez() {
        QFETCH(QString, kullanici);
        WireClient c = giris(*m_uc, kullanici);
        const int carino = carisi(c);
        const QVariantMap stok = stokSatiri(c, carino, m_o.stok);
        QVERIFY(!stok.isEmpty());

        WireAnswer cevap = c.call(QStringLiteral("SepetEkle2"),
                                  sepetEkle(c, carino, m_o.stok, 2, 1, {50, 50, 50, 50}));
        QCOMPARE(cevap.body, QByteArray(R"({"result":[1]})"));
        QVariantMap satir = sonSatir(c, carino);
        QCOMPARE(satir.value(QStringLiteral("STOKNO")).toLongLong(), m_o.stok);
        QCOMPARE(satir.value(QStringLiteral("BIRIMFIYAT")).toDouble(),
                 stok.value(QStringLiteral("FIYAT")).toDouble());
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(satir.value(QStringLiteral("INDIRIMORANI%1").arg(i)).toDouble(),
                     stok.value(QStringLiteral("IND%1").arg(i)).toDouble());
        QCOMPARE(satir.value(QStringLiteral("NETBIRIMFIYAT")).toDouble(),
                 stok.value(QStringLiteral("NETFIYAT")).toDouble());

        const QByteArray sirano = satir.value(QStringLiteral("SIRANO")).toByteArray();
        cevap = c.call(
            QStringLiteral("SepetGuncelle2"),
            parametreler({kayit(c, carino), QByteArray::number(carino), "0", R"("B")", R"("A")",
                          "3", "20", "0.01", "90", "0", sirano, "90", "90", "90"}));
        QCOMPARE(cevap.body, QByteArray(R"({"result":[1]})"));
        satir = sonSatir(c, carino);
        QCOMPARE(satir.value(QStringLiteral("MIKTAR")).toInt(), 3);
        QCOMPARE(satir.value(QStringLiteral("BIRIMFIYAT")).toDouble(),
                 stok.value(QStringLiteral("FIYAT")).toDouble());
        QCOMPARE(satir.value(QStringLiteral("INDIRIMORANI1")).toDouble(),
                 stok.value(QStringLiteral("IND1")).toDouble());

        cevap = c.call(QStringLiteral("SepetSatirSil"),
                       parametreler({kayit(c, carino), sirano, R"("B-A")"}));
        QCOMPARE(cevap.body, QByteArray(R"({"result":[1]})"));
    }

    // A representative sets the price and the four rates; the server computes the amounts.
    void temsilciFiyatBelirler_data() {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("miktar");
        QTest::addColumn<QList<double>>("oranlar");
        QTest::addColumn<double>("tutar");
        QTest::addColumn<double>("indirim");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("netBirim");
        QTest::newRow("zincir oranlar")
            << ad("TEMSILCI") << 100.0 << 1.0 << QList<double>{10, 0, 5, 0} << 100.0 << 14.5 << 85.5
            << 85.5;
        QTest::newRow("birim fiyat yuvarlanir")
            << ad("YETKILI") << 10.0 << 3.0 << QList<double>{33.33, 0, 0, 0} << 30.0 << 10.0 << 20.0
            << 6.67;
        QTest::newRow("dort oran")
            << ad("TEMSILCI") << 250.0 << 4.0 << QList<double>{10, 10, 10, 10} << 1000.0 << 343.9
            << 656.1 << 164.03;
        QTest::newRow("en cok miktar")
            << ad("YETKILI") << 0.01 << 10000.0 << QList<double>{0, 0, 0, 0} << 100.0 << 0.0
            << 100.0 << 0.01;
    }
    void temsilciFiyatBelirler() {
        QFETCH(QString, kullanici);
        QFETCH(double, fiyat);
        QFETCH(double, miktar);
        QFETCH(QList<double>, oranlar);
        QFETCH(double, tutar);
        QFETCH(double, indirim);
        QFETCH(double, net);
        QFETCH(double, netBirim);
        WireClient c = giris(*m_uc, kullanici);
        const WireAnswer cevap = c.call(QStringLiteral("SepetEkle2"),
                                        sepetEkle(c, m_o.cari, m_o.stok, miktar, fiyat, oranlar));
        QCOMPARE(cevap.body, QByteArray(R"({"result":[1]})"));
        const QVariantMap satir = sonSatir(c, m_o.cari);
        QCOMPARE(satir.value(QStringLiteral("BIRIMFIYAT")).toDouble(), fiyat);
        QCOMPARE(satir.value(QStringLiteral("INDIRIMORANI1")).toDouble(), oranlar.at(0));
        QCOMPARE(satir.value(QStringLiteral("TUTAR")).toDouble(), tutar);
        QCOMPARE(satir.value(QStringLiteral("INDIRIMTUTAR")).toDouble(), indirim);
        QCOMPARE(satir.value(QStringLiteral("NETTUTAR")).toDouble(), net);
        QCOMPARE(satir.value(QStringLiteral("NETBIRIMFIYAT")).toDouble(), netBirim);
        const double kdv = satir.value(QStringLiteral("KDV")).toDouble();
        QCOMPARE(satir.value(QStringLiteral("VERGITUTARI")).toDouble(),
                 std::round(net * kdv) / 100.0);
        QCOMPARE(satir.value(QStringLiteral("VEREN")).toString(), kullanici);
        c.call(QStringLiteral("SepetSatirSil"),
               parametreler({kayit(c, m_o.cari),
                             satir.value(QStringLiteral("SIRANO")).toByteArray(), R"("")"}));
    }

    // The ticked lines become one order and leave the basket; the unticked one stays.
    void siparisAkisi() {
        WireClient c = giris(*m_uc, QStringLiteral("BAYI"));
        const int carino = carisi(c);
        c.call(QStringLiteral("SepetHepsiniSil"), kayit(c, carino));
        QVERIFY(sepet(c, carino).isEmpty());
        c.call(QStringLiteral("SepetEkle2"), sepetEkle(c, carino, m_o.stok, 4, 0, {}));
        c.call(QStringLiteral("SepetEkle2"), sepetEkle(c, carino, m_o.resimsizStok, 1, 0, {}));
        const QList<QVariantMap> once = sepet(c, carino);
        QCOMPARE(once.size(), 2);
        QCOMPARE(once.at(0).value(QStringLiteral("SEC")).toInt(), 1); // new lines are ticked
        c.call(QStringLiteral("SepetSecimGuncelle"),
               parametreler({once.at(1).value(QStringLiteral("SIRANO")).toByteArray(), "0"}));

        const auto [firma, firmaAdi] = kargoFirmasi(c);
        const QString mesaj = ad("Öğleden önce gönderiniz; çağrı: Şükrü İnce");
        const int verenId = c.record[QStringLiteral("fields")][QStringLiteral("FSirano")].toInt();
        const auto kaydet = [&] {
            return c.call(QStringLiteral("SiparisKaydet"),
                          parametreler({kayit(c, carino), QByteArray::number(carino), "1", "1",
                                        jsonString(mesaj), QByteArray::number(verenId),
                                        QByteArray::number(firma)}));
        };
        QCOMPARE(kaydet().body, QByteArray(R"({"result":[true]})"));

        const QList<QVariantMap> kalan = sepet(c, carino);
        QCOMPARE(kalan.size(), 1);
        QCOMPARE(kalan.at(0).value(QStringLiteral("STOKNO")).toLongLong(), m_o.resimsizStok);

        const QList<QVariantMap> siparisler = satirlar(
            c.call(QStringLiteral("OncekiSiparisler"), QByteArray::number(carino)).table(0));
        const QVariantMap yeni = siparisler.first(); // newest first
        const QByteArray idno = yeni.value(QStringLiteral("IDNO")).toByteArray();
        QCOMPARE(idno.toInt(), sayim(QStringLiteral("SELECT MAX(IDNO) FROM SIPARIS")));
        QCOMPARE(yeni.value(QStringLiteral("DURUM")).toString(), ad("Alındı"));
        QCOMPARE(yeni.value(QStringLiteral("VERENINNOTU")).toString(), mesaj);
        QCOMPARE(yeni.value(QStringLiteral("KARGOADI")).toString(), firmaAdi);
        QCOMPARE(yeni.value(QStringLiteral("TUTAR")).toDouble(),
                 once.at(0).value(QStringLiteral("TUTAR")).toDouble());
        QCOMPARE(yeni.value(QStringLiteral("NETTUTAR")).toDouble(),
                 once.at(0).value(QStringLiteral("NETTUTAR")).toDouble());

        const QList<QVariantMap> cizgiler =
            satirlar(c.call(QStringLiteral("SiparisAyrintisi2"),
                            parametreler({QByteArray::number(carino), idno}))
                         .table(0));
        QCOMPARE(cizgiler.size(), 1);
        QCOMPARE(cizgiler.at(0).value(QStringLiteral("STOKNO")).toLongLong(), m_o.stok);
        QCOMPARE(cizgiler.at(0).value(QStringLiteral("MIKTAR")).toInt(), 4);
        QCOMPARE(cizgiler.at(0).value(QStringLiteral("TESLIMEDILEN")).toInt(), 0);
        QCOMPARE(cizgiler.at(0).value(QStringLiteral("KALAN")).toInt(), 4);

        const QJsonObject dip =
            c.call(QStringLiteral("SiparisAytintisiDip"), parametreler({"0", idno}))
                .resultAt(0)[QStringLiteral("fields")]
                .toObject();
        QCOMPARE(dip.value(QStringLiteral("FDurumu")).toString(), ad("Alındı"));
        QCOMPARE(dip.value(QStringLiteral("FVeren")).toString(), ad("BAYI"));
        QCOMPARE(dip.value(QStringLiteral("FSizinMesaj")).toString(), mesaj);
        QCOMPARE(dip.value(QStringLiteral("FKargo")).toString(), firmaAdi);

        // Nothing ticked any more: no second order.
        QCOMPARE(kaydet().body, QByteArray(R"({"result":[false]})"));
        QCOMPARE(sayim(QStringLiteral("SELECT MAX(IDNO) FROM SIPARIS")), idno.toInt());
    }

    // Two sends of the same basket at the same moment, from two connections (the dealer
    // twice, or the dealer and its representative): exactly one order.
    void esZamanliGonderim_data() {
        QTest::addColumn<QString>("ikinci");
        QTest::newRow("ayni kullanici") << ad("BAYI");
        QTest::newRow("bayi ve temsilcisi") << ad("TEMSILCI");
    }
    void esZamanliGonderim() {
        QFETCH(QString, ikinci);
        WireClient hazirlik = giris(*m_uc, QStringLiteral("BAYI"));
        const int carino = carisi(hazirlik);
        const int firma = kargoFirmasi(hazirlik).first;
        for (int tur = 0; tur < 8; ++tur) {
            hazirlik.call(QStringLiteral("SepetHepsiniSil"), kayit(hazirlik, carino));
            hazirlik.call(QStringLiteral("SepetEkle2"),
                          sepetEkle(hazirlik, carino, m_o.stok, 1 + tur, 0, {}));
            hazirlik.call(QStringLiteral("SepetEkle2"),
                          sepetEkle(hazirlik, carino, m_o.resimsizStok, 2, 0, {}));
            const int siparisOnce = sayim(QStringLiteral("SELECT COUNT(*) FROM SIPARIS"));
            const int satirOnce = sayim(QStringLiteral("SELECT COUNT(*) FROM SIPARIS_SATIR"));

            const std::array<WireAnswer, 2> cevaplar =
                ayniAnda({QStringLiteral("BAYI"), ikinci}, QStringLiteral("SiparisKaydet"),
                         [&](const WireClient &c) { return siparisGovdesi(c, carino, firma); });
            const QByteArray sonuclar[2] = {cevaplar[0].body, cevaplar[1].body};
            const QByteArray dogru = R"({"result":[true]})", yanlis = R"({"result":[false]})";
            QVERIFY2((sonuclar[0] == dogru && sonuclar[1] == yanlis)
                         || (sonuclar[0] == yanlis && sonuclar[1] == dogru),
                     QByteArray(sonuclar[0] + " / " + sonuclar[1]).constData());
            QCOMPARE(sayim(QStringLiteral("SELECT COUNT(*) FROM SIPARIS")), siparisOnce + 1);
            QCOMPARE(sayim(QStringLiteral("SELECT COUNT(*) FROM SIPARIS_SATIR")), satirOnce + 2);
            QCOMPARE(
                sayim(QStringLiteral("SELECT COUNT(*) FROM SEPET WHERE CARINO = %1").arg(carino)),
                0);
        }
    }

    // Two strikes of the same open balance at the same moment, by the dealer and its
    // representative: one is stored, the other finds nothing left open; the balance is struck
    // once.
    void esZamanliBakiyeSilme() {
        WireClient hazirlik = giris(*m_uc, QStringLiteral("BAYI"));
        const int carino = carisi(hazirlik);
        const int firma = kargoFirmasi(hazirlik).first;
        for (int tur = 0; tur < 6; ++tur) {
            hazirlik.call(QStringLiteral("SepetHepsiniSil"), kayit(hazirlik, carino));
            hazirlik.call(QStringLiteral("SepetEkle2"),
                          sepetEkle(hazirlik, carino, m_o.stok, 3 + tur, 0, {}));
            QCOMPARE(
                hazirlik
                    .call(QStringLiteral("SiparisKaydet"), siparisGovdesi(hazirlik, carino, firma))
                    .body,
                QByteArray(R"({"result":[true]})"));
            QSqlQuery q(m_sunucu.veritabani());
            QVERIFY(q.exec(QStringLiteral("SELECT ss.STOKHAR_NO, ss.SEPETSIRANO, ss.STOKNO, "
                                          "ss.MIKTAR FROM SIPARIS_SATIR ss JOIN SIPARIS o ON "
                                          "o.IDNO = ss.IDNO WHERE o.CARINO = %1 ORDER BY "
                                          "ss.STOKHAR_NO DESC")
                               .arg(carino))
                    && q.next());
            const qint64 satir = q.value(0).toLongLong();
            const QByteArray sepetSatiri = q.value(1).toByteArray(),
                             stokno = q.value(2).toByteArray(), miktar = q.value(3).toByteArray();
            q.finish(); // an open read would keep this connection on the data before the strikes
            const std::array<WireAnswer, 2> sonuclar = ayniAnda(
                {QStringLiteral("BAYI"), QStringLiteral("TEMSILCI")},
                QStringLiteral("BakiyeDuzenle"), [&](const WireClient &c) {
                    return parametreler({kayit(c, carino), stokno, sepetSatiri,
                                         QByteArray::number(satir), miktar, miktar, R"("B")"});
                });
            const auto saklandi = [](const WireAnswer &a) { return a.body == R"({"result":[1]})"; };
            const auto bulamadi = [](const WireAnswer &a) {
                return a.body == R"({"result":[0]})"
                       || (a.status == 400
                           && a.error().contains(QStringLiteral("açık bakiyesi kalmadı")));
            };
            QVERIFY2((saklandi(sonuclar[0]) && bulamadi(sonuclar[1]))
                         || (bulamadi(sonuclar[0]) && saklandi(sonuclar[1])),
                     QByteArray(sonuclar[0].body + " / " + sonuclar[1].body).constData());
            QCOMPARE(sayim(QStringLiteral("SELECT IPTALEDILEN FROM SIPARIS_SATIR WHERE "
                                          "STOKHAR_NO = %1")
                               .arg(satir)),
                     miktar.toInt());
        }
    }
};

QTEST_GUILESS_MAIN(TestE2eSiparis)
#include "tst_e2e_siparis.moc"
