#include "CagriTablosu.h"
#include "TestOrnekleri.h"
#include "TestSunucusu.h"
#include "WireClient.h"

#include <QLocale>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

QSet<qint64> sutun(const DataTable &t, QStringView ad) {
    QSet<qint64> degerler;
    const int c = t.columnIndex(ad);
    for (int r = 0; r < t.rowCount(); ++r)
        degerler.insert(t.integer(r, c));
    return degerler;
}

} // namespace

// The tables of calls sent to the real server binary over its socket.
class TestE2eCagri : public QObject {
    Q_OBJECT

    TestSunucusu m_sunucu{{300, 7, CagriTablosu::kullanicilar(), {}, {}}};
    std::unique_ptr<SocketEnd> m_uc;
    TestOrnekleri m_ornekler;

    QSet<qint64> sorgu(const QString &sql) {
        QSet<qint64> degerler;
        QSqlQuery q(m_sunucu.veritabani());
        if (!q.exec(sql))
            qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        while (q.next())
            degerler.insert(q.value(0).toLongLong());
        return degerler;
    }

private Q_SLOTS:
    void initTestCase() {
        if (!m_sunucu.baslat())
            return;
        m_uc = std::make_unique<SocketEnd>(m_sunucu.host(), m_sunucu.port());
        m_ornekler = TestOrnekleri::bul(m_sunucu.veritabani());
        QVERIFY2(m_ornekler.eksik().isEmpty(), qPrintable(m_ornekler.eksik()));
    }

    void cagri_data() { CagriTablosu::cagrilar(); }
    void cagri() { CagriTablosu::calistir(*m_uc, m_ornekler, m_sunucu.veritabani()); }

    void yetki_data() { CagriTablosu::yetkiler(); }
    void yetki() { CagriTablosu::calistir(*m_uc, m_ornekler, m_sunucu.veritabani()); }

    // The console lists only the user's customers: a dealer its own, a representative its
    // assigned ones, the representative with every customer all of them.
    void cariKapsami_data() {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("bayi") << QStringLiteral("BAYI")
                              << QStringLiteral("SELECT CARINO FROM KULLANICI WHERE ADI = 'BAYI'");
        QTest::newRow("temsilci")
            << QStringLiteral("TEMSILCI")
            << QStringLiteral("SELECT c.CARINO FROM CARI c JOIN KULLANICI k ON k.SATICINO = "
                              "c.SATICINO WHERE k.ADI = 'TEMSILCI' AND c.AKTIF = 1");
        QTest::newRow("yetkili") << QStringLiteral("YETKILI")
                                 << QStringLiteral("SELECT CARINO FROM CARI WHERE AKTIF = 1");
    }
    void cariKapsami() {
        QFETCH(QString, kullanici);
        QFETCH(QString, beklenen);
        WireClient c(*m_uc);
        QVERIFY(c.login(kullanici));
        const WireAnswer cevap =
            c.call(QStringLiteral("CariAra"),
                   m_ornekler.doldur(R"({"_parameters":[{KAYIT},"  "]})", c.record));
        QCOMPARE(cevap.status, 200);
        QCOMPARE(sutun(cevap.table(0), u"CARINO"), sorgu(beklenen));
    }

    // The search folds Turkish letters and case the same way on both sides.
    void cariAramaKatlama_data() {
        QTest::addColumn<QString>("donustur");
        QTest::newRow("olduğu gibi") << QString();
        QTest::newRow("türkçe küçük harf") << QStringLiteral("kucuk");
        QTest::newRow("ı yerine i") << QStringLiteral("i");
    }
    void cariAramaKatlama() {
        QFETCH(QString, donustur);
        QSqlQuery q(m_sunucu.veritabani());
        QVERIFY(
            q.exec(
                QStringLiteral("SELECT CARIADI FROM CARI WHERE CARINO = %1").arg(m_ornekler.cari))
            && q.next());
        QString aranan = q.value(0).toString().section(u' ', 0, 0);
        if (donustur == QLatin1String("kucuk"))
            aranan = QLocale(QLocale::Turkish).toLower(aranan);
        else if (donustur == QLatin1String("i"))
            aranan.replace(u'ı', u'i').replace(u'I', u'İ');
        WireClient c(*m_uc);
        QVERIFY(c.login(QStringLiteral("YETKILI")));
        const WireAnswer cevap = c.call(
            QStringLiteral("CariAra"),
            m_ornekler.doldur(R"({"_parameters":[{KAYIT},)" + jsonString(aranan) + "]}", c.record));
        QVERIFY(sutun(cevap.table(0), u"CARINO").contains(m_ornekler.cari));
    }

    // The status buttons list the customers in that state, and the counters count them.
    void durumListeleri() {
        WireClient c(*m_uc);
        QVERIFY(c.login(QStringLiteral("TEMSILCI")));
        const QString kendi = QStringLiteral(
            "CARINO IN (SELECT c.CARINO FROM CARI c JOIN KULLANICI k ON k.SATICINO = c.SATICINO "
            "WHERE k.ADI = 'TEMSILCI' AND c.AKTIF = 1)");
        for (int n = 1; n <= 7; ++n) {
            const WireAnswer cevap =
                c.call(QStringLiteral("CariSepetVer"),
                       m_ornekler.doldur(
                           R"({"_parameters":[{KAYIT},)" + QByteArray::number(n) + "]}", c.record));
            const QString kaynak = n == 1
                                       ? QStringLiteral("SEPET")
                                       : QStringLiteral("SIPARIS WHERE DURUM = %1 AND").arg(n - 1);
            const QString sql =
                QStringLiteral("SELECT DISTINCT CARINO FROM %1 %2 %3")
                    .arg(kaynak, n == 1 ? QStringLiteral("WHERE") : QString(), kendi);
            QCOMPARE(sutun(cevap.table(0), u"CARINO"), sorgu(sql));
        }
        const WireAnswer sepetSayisi =
            c.call(QStringLiteral("SepetSayisi"), m_ornekler.doldur("{KAYIT}", c.record));
        QCOMPARE(
            qint64(sepetSayisi.resultAt(0).toInt()),
            qint64(
                sorgu(QStringLiteral("SELECT DISTINCT CARINO FROM SEPET WHERE ") + kendi).size()));
        const QJsonObject tus =
            c.call(QStringLiteral("TusSonuclariVer"), m_ornekler.doldur("{KAYIT}", c.record))
                .resultAt(0)[QStringLiteral("fields")]
                .toObject();
        const char *alanlar[] = {"FAlindi",     "FOnaylandi", "FGoruldu", "FParcaliHazirlandi",
                                 "FHazirlandi", "FSevkEdildi"};
        for (int durum = 1; durum <= 6; ++durum) {
            QSqlQuery q(m_sunucu.veritabani());
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM SIPARIS WHERE DURUM = %1 AND %2")
                               .arg(durum)
                               .arg(kendi))
                    && q.next());
            QCOMPARE(tus.value(QLatin1String(alanlar[durum - 1])).toInt(), q.value(0).toInt());
        }
    }

    // The web pages on the same port.
    void webUclari_data() {
        QTest::addColumn<QByteArray>("hedef");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("tur");
        QTest::addColumn<QByteArray>("baslangic");
        QTest::newRow("resim") << QByteArray("/resimgoster.ashx?id={STOK}") << 200
                               << QByteArray("image/jpeg") << QByteArray("\xFF\xD8\xFF");
        QTest::newRow("resimsiz") << QByteArray("/resimgoster.ashx?id={RESIMSIZ_STOK}") << 404
                                  << QByteArray() << QByteArray();
        QTest::newRow("bozuk numara")
            << QByteArray("/resimgoster.ashx?id=abc") << 404 << QByteArray() << QByteArray();
        QTest::newRow("numarasiz")
            << QByteArray("/resimgoster.ashx") << 404 << QByteArray() << QByteArray();
        QTest::newRow("kurulum yok")
            << QByteArray("/exe/VarnelSetup.exe") << 404 << QByteArray() << QByteArray();
        QTest::newRow("istek formu")
            << QByteArray("/formmailgonder.aspx?carino=0&kullanici=%20&id=PC-%C3%96ZEL") << 200
            << QByteArray("text/html") << QByteArray("<!DOCTYPE html>");
        QTest::newRow("bilinmeyen sayfa")
            << QByteArray("/yok.html") << 404 << QByteArray() << QByteArray();
    }
    void webUclari() {
        QFETCH(QByteArray, hedef);
        QFETCH(int, durum);
        QFETCH(QByteArray, tur);
        QFETCH(QByteArray, baslangic);
        const WireAnswer cevap = m_uc->send("GET", m_ornekler.doldur(hedef, {}), {}, {});
        QCOMPARE(cevap.status, durum);
        QVERIFY2(cevap.contentType.startsWith(tur), cevap.contentType.constData());
        QVERIFY(cevap.body.startsWith(baslangic));
    }

    // A published setup file is served as it is stored.
    void kurulumDosyasi() {
        const QByteArray icerik("MZ\x90\0kurulum", 12);
        QSqlQuery q(m_sunucu.veritabani());
        q.prepare(QStringLiteral("INSERT INTO YAYIN_DOSYASI (ADI, ICERIK, SURUM, YAYINZAMANI) "
                                 "VALUES ('VarnelSetup.exe', ?, 2, '2026-01-01 00:00:00')"));
        q.addBindValue(icerik);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        const WireAnswer cevap = m_uc->send("GET", "/exe/VarnelSetup.exe", {}, {});
        QCOMPARE(cevap.status, 200);
        QCOMPARE(cevap.contentType, QByteArray("application/octet-stream"));
        QCOMPARE(cevap.body, icerik);
    }

    // After every refusal above, the process still runs and answers.
    void cleanupTestCase() {
        if (!m_uc)
            return; // skipped: no server was started
        QVERIFY(m_sunucu.calisiyorMu());
        WireClient istemci(*m_uc);
        QVERIFY(istemci.login(QStringLiteral("BAYI")));
    }
};

QTEST_GUILESS_MAIN(TestE2eCagri)
#include "tst_e2e_cagri.moc"
