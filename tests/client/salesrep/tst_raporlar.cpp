// The console's PDF reports and "Bakiyelerini Göster" against a scripted server: what each
// menu entry asks for, the date dialog, which file is written and opened, and what is left
// when the report does not come whole.
#include "AcilanAdresler.h"
#include "HesapTablolari.h"
#include "ModalIzleyici.h"
#include "RefusedPort.h"
#include "ScriptedServer.h"
#include "SunucuDuzenegi.h"

#include <ConnectionError.h>
#include <DataGrid.h>
#include <DayCount.h>
#include <TSonucBilgisi.h>
#include <Tbakiyesiparisler.h>
#include <Tseccari.h>
#include <Ttarihsec.h>

#include <QAbstractButton>
#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace HesapTablolari;
using namespace Qt::StringLiterals;

namespace {

// The console's list: three customers of three representatives and a row without a number.
DataTable Cariler() {
    // Only CARINO (Int32) and TLBAKIYE (Double) are typed; the rest are text columns built from
    // their Latin-1 names. The last row has CARINO 0 and an empty code, and cariGerekir focuses it
    // as a row without a number.
    const auto metin = [](const char *ad) { return DataColumn{QLatin1String(ad)}; };
    return Tablo({{u"CARINO"_s, DbxType::Int32},
                  metin("CARIKOD"),
                  metin("CARIADI"),
                  metin("SATICISI"),
                  {u"TLBAKIYE"_s, DbxType::Double},
                  metin("DURUM")},
                 {{1234, u"120.01.1234"_s, u"ÖZKAN OTO"_s, u"AHMET YILMAZ"_s, 1234.5, u"(B)"_s},
                  {1233, u"120.01.1233"_s, u"ERDOĞAN OTO"_s, u"MEHMET KAYA"_s, 0.0, u""_s},
                  {1, u"120.01.0001"_s, u"AKIN OTO"_s, u"AYŞE KAYA"_s, -10.0, u"(A)"_s},
                  {0, u""_s, u"TANIMSIZ"_s, u""_s, 0.0, u""_s}});
}

// The body is "%PDF-1.4 ", the given text, a blank and 2500 'x' bytes. For example, Pdf("rapor")
// is 9 + 5 + 1 + 2500 = 2515 bytes, and the tests compare the written file against these exact
// bytes.
QByteArray Pdf(const char *icerik) {
    return "%PDF-1.4 " + QByteArray(icerik) + ' ' + QByteArray(2500, 'x');
}

} // namespace

class RaporlarTest : public QObject, private SunucuDuzenegi {
    Q_OBJECT

    QTemporaryDir ev;
    // The tests read the opened addresses back through Adresler() and expect local-file URLs of
    // the report path. init empties the list with Temizle().
    AcilanAdresler acilanlar{{u"file"_s}};
    // istekler changes MusteriTipi after the console was opened and expects the request to follow
    // it, so the console keeps working on this object.
    TSonucBilgisi bilgim;
    // cleanup destroys the console before Kaldir, so the window is gone before the server setup is
    // torn down.
    std::unique_ptr<Tseccari> konsol;

    DataGrid *grid() const { return konsol->findChild<DataGrid *>(u"cxGrid1"_s); }
    QAction *girdi(const QString &ad) const { return konsol->findChild<QAction *>(ad); }
    // sBitBtn2 lists all customers. It is answered with the Cariler table that init scripts for
    // CariAra, hence the four rows.
    void Listele() {
        konsol->findChild<QAbstractButton *>(u"sBitBtn2"_s)->click();
        QCOMPARE(grid()->table()->rowCount(), 4);
    }
    // The helper scans every row of the table and focuses the one whose CARINO matches. Passing 0
    // picks the numberless TANIMSIZ row, and if nothing matches, the comparison below fails.
    void SatiraGit(int carino) {
        for (int satir = 0; satir < grid()->table()->rowCount(); ++satir) {
            if (grid()->table()->value(satir, u"CARINO").toInt() == carino)
                grid()->setFocusedRow(satir);
        }
        QCOMPARE(grid()->focusedValue(u"CARINO").toInt(), carino);
    }

    // tarih1 and tarih2 are the dates to put into the dialog. ikinciGorunur records whether the
    // second picker was visible as the dialog came up, and acildi whether any dialog came up at
    // all; both stay false if none did.
    struct Secim {
        QDate tarih1;
        QDate tarih2;
        bool ikinciGorunur = false;
        bool acildi = false;
    };
    // Triggers the entry; the date dialog gets the two dates and "Seç".
    Secim Iste(const QString &ad, QDate tarih1, QDate tarih2) {
        Secim secim{tarih1, tarih2};
        // secim is captured by reference, so what the handler records is in the returned value
        // once trigger() comes back. izleyici lives only until this function returns, so it covers
        // this one trigger.
        ModalIzleyici izleyici([&secim](QWidget &w) {
            auto &d = static_cast<Ttarihsec &>(w);
            secim.acildi = true;
            // Visibility is read before anything is set, so it reflects the dialog's own setup;
            // TekTarih hides the second picker for one-date reports.
            secim.ikinciGorunur = d.DateTimePicker2->isVisible();
            d.DateTimePicker1->setDate(secim.tarih1);
            d.DateTimePicker2->setDate(secim.tarih2);
            // Button1 is "Seç". tarihSecilmezse shows that closing the dialog any other way sends
            // no request.
            d.Button1->click();
        });
        girdi(ad)->trigger();
        return secim;
    }

private Q_SLOTS:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // The documents folder lies in a folder of the test's own.
        qputenv("HOME", ev.path().toUtf8());
        // XDG_CONFIG_HOME is also moved into ev. With no user-dirs file there, the documents
        // folder falls back to HOME/Documents, which raporYolu expects to lie under ev.path().
        qputenv("XDG_CONFIG_HOME", ev.filePath(u".config"_s).toUtf8());
    }

    void init() {
        Kur();
        // bilgim is rebuilt for each test because tests change its CARINO and MusteriTipi.
        bilgim = TSonucBilgisi();
        bilgim.Sirano = 12;
        bilgim.ADI = u"TEMSILCI"_s; // the user; the server knows the representative by name
        bilgim.SaticiAdi = u"AHMET YILMAZ"_s;
        bilgim.MusteriTipi = 1;
        bilgim.CARINO = 555; // the customer the session works for
        // One scripted CariAra reply serves the Listele click of the test.
        sunucu->script("CariAra", {Cevap(Cariler())});
        konsol = Tseccari::Ac(nullptr, bagc, bilgim);
        konsol->show();
        // The list is emptied after the console is open, so only what a test triggers is counted.
        acilanlar.Temizle();
        // Old rapor*.pdf files are removed from the folder of RaporYolu(0, 0), so a file from an
        // earlier test cannot satisfy a later one's checks.
        QDir belgeler = QFileInfo(Tseccari::RaporYolu(0, 0)).dir();
        for (const QString &ad : belgeler.entryList({u"rapor*.pdf"_s}))
            belgeler.remove(ad);
    }

    void cleanup() {
        // The console is destroyed before the check, so a message box shown while it closes counts
        // too; no test may leave one shown.
        konsol.reset();
        QVERIFY(kutular->shown().isEmpty());
        Kaldir();
    }

    void raporYolu() {
        // The number in the file name is the sum of the two arguments: 6 + 1234 gives rapor1240,
        // and with customer 0 it is rapor6.
        QVERIFY(Tseccari::RaporYolu(6, 1234).endsWith(u"/Documents/rapor1240.pdf"_s));
        QVERIFY(Tseccari::RaporYolu(6, 0).endsWith(u"/Documents/rapor6.pdf"_s));
        QVERIFY(Tseccari::RaporYolu(6, 0).startsWith(ev.path()));
    }

    void istekler_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<int>("musteriTipi");
        QTest::addColumn<bool>("ikiTarih");
        QTest::addColumn<QJsonArray>("beklenen"); // without the dates
        QTest::addColumn<QString>("dosya");
        QTest::newRow("Cari Özeti Göster")
            << u"C1"_s << 1 << false << QJsonArray{6, 6, 12, 1234, u"AHMET YILMAZ"_s}
            << u"rapor1240.pdf"_s;
        // The customer the session works for (555), not the focused row's, with the focused
        // row's representative.
        QTest::newRow("Cari Alış Satış Tablosu (Satıcılı)")
            << u"CariAlSatTablosuSatcl1"_s << 1 << true
            << QJsonArray{7, 7, 12, 555, u"AHMET YILMAZ"_s} << u"rapor562.pdf"_s;
        // The user's own name, not the representative's name of its record.
        QTest::newRow("Toplu Alacak Vadeleri, temsilci")
            << u"CariTopluAlacakVadeleri1"_s << 1 << false << QJsonArray{6, 6, 12, 0, u"TEMSILCI"_s}
            << u"rapor6.pdf"_s;
        // A MusteriTipi of 2 sends "." where type 1 sends the user's name; the file is still
        // rapor6.
        QTest::newRow("Toplu Alacak Vadeleri, fiyat yetkili")
            << u"CariTopluAlacakVadeleri1"_s << 2 << false << QJsonArray{6, 6, 12, 0, u"."_s}
            << u"rapor6.pdf"_s;
    }
    void istekler() {
        QFETCH(QString, girdi);
        QFETCH(int, musteriTipi);
        QFETCH(bool, ikiTarih);
        QFETCH(QJsonArray, beklenen);
        QFETCH(QString, dosya);
        bilgim.MusteriTipi = musteriTipi;
        const QByteArray pdf = Pdf("rapor");
        // Akis pairs a declared size with the body. Here the size matches exactly, giving a whole
        // report.
        sunucu->script("RaporGetir", {Akis(pdf.size(), pdf)});
        Listele();
        SatiraGit(1234);

        const QDate t1(2024, 3, 1), t2(2024, 3, 31);
        const Secim secim = Iste(girdi, t1, t2);
        QVERIFY(secim.acildi);
        QCOMPARE(secim.ikinciGorunur, ikiTarih);
        const double gun1 = dayCountFromDate(t1);
        // The request ends with two day counts. A one-date report repeats the first, so C1 sends
        // [6, 6, 12, 1234, "AHMET YILMAZ", d(1 March), d(1 March)].
        beklenen << gun1 << (ikiTarih ? dayCountFromDate(t2) : gun1);
        QCOMPARE(Cagrilar(*sunucu, "RaporGetir"), QList<QJsonArray>{beklenen});

        // The expected path keeps the folder of RaporYolu and swaps only the file name.
        const QString yol = Tseccari::RaporYolu(0, 0).replace(u"rapor0.pdf"_s, dosya);
        QCOMPARE(acilanlar.Adresler(), QList<QUrl>{QUrl::fromLocalFile(yol)});
        QFile kayit(yol);
        QVERIFY(kayit.open(QIODevice::ReadOnly));
        // The file on disk must equal the streamed body byte for byte.
        QCOMPARE(kayit.readAll(), pdf);
        // The connection is closed again once the report is saved.
        QVERIFY(!bagc.isOpen());
        QCOMPARE(bilgim.CARINO, 555);
    }

    void tarihDiyalogu() {
        const auto d = Ttarihsec::Ac(konsol.get());
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        QCOMPARE(d->windowTitle(), u"Tarih Seç"_s);
        QCOMPARE(d->Label1->text(), u"Tarih 1:"_s);
        // Both labels read "Tarih 1:".
        QCOMPARE(d->Label2->text(), u"Tarih 1:"_s);
        QCOMPARE(d->DateTimePicker1->date(), QDate::currentDate());
        QCOMPARE(d->DateTimePicker2->date(), QDate::currentDate());
        QCOMPARE(QApplication::focusWidget(), d->DateTimePicker1);
        QVERIFY(d->DateTimePicker2->isVisible());
        // TekTarih is the one-date mode: it hides the second label and picker.
        d->TekTarih();
        QVERIFY(!d->Label2->isVisible());
        QVERIFY(!d->DateTimePicker2->isVisible());
        d->Button1->click();
        QCOMPARE(d->result(), int(QDialog::Accepted));
    }

    // A report that does not come whole writes nothing, opens nothing and says nothing; an
    // older file of its name is gone.
    void eksikRapor_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<qint64>("boy");
        QTest::addColumn<QByteArray>("icerik");
        const QByteArray pdf = Pdf("eksik");
        // Declared size one byte more than the body.
        QTest::newRow("boyu tutmayan") << 200 << qint64(pdf.size() + 1) << pdf;
        // Declared size one byte less than the body.
        QTest::newRow("fazla gelen") << 200 << qint64(pdf.size() - 1) << pdf;
        QTest::newRow("boy sıfır") << 200 << qint64(0) << QByteArray();
        // A plain result carrying a size of 10 but no stream.
        QTest::newRow("akış yok") << 200 << qint64(10) << QByteArray("null");
        QTest::newRow("sunucu hatası") << 403 << qint64(0) << QByteArray();
    }
    void eksikRapor() {
        QFETCH(int, durum);
        QFETCH(qint64, boy);
        QFETCH(QByteArray, icerik);
        // A non-200 status gets an error reply, and the "null" marker gets a plain result of
        // "size,null". Every other row gets a stream of the declared size.
        ScriptedServer::Reply cevap =
            durum != 200       ? ScriptedServer::error(durum, "yetkisiz")
            : icerik == "null" ? ScriptedServer::result(QByteArray::number(boy) + ",null")
                               : Akis(boy, icerik);
        sunucu->script("RaporGetir", {cevap});
        const QString yol = Tseccari::RaporYolu(6, 1234);
        {
            QFile eski(yol);
            QVERIFY(eski.open(QIODevice::WriteOnly));
            eski.write("eski rapor");
        }
        Listele();
        SatiraGit(1234);
        QVERIFY(Iste(u"C1"_s, QDate(2024, 3, 1), QDate(2024, 3, 1)).acildi);
        // Exactly one request is sent, with no second try.
        QCOMPARE(sunucu->seen("RaporGetir").size(), size_t(1));
        QVERIFY(!QFile::exists(yol));
        QVERIFY(acilanlar.Adresler().isEmpty());
        QVERIFY(!bagc.isOpen());
    }

    // Customer 1234's summary (6 + 1234) and the table of the session's customer 1233
    // (7 + 1233) share a file: the second replaces the first.
    void ayniDosyaYenilenir() {
        const QByteArray ozet = Pdf("ozet 1234"), tablo = Pdf("tablo 1233");
        sunucu->script("RaporGetir", {Akis(ozet.size(), ozet), Akis(tablo.size(), tablo)});
        // The session's customer is 1233, so the table is rapor(7 + 1233) = rapor1240, the same
        // name as the summary's 6 + 1234.
        bilgim.CARINO = 1233;
        Listele();
        SatiraGit(1234);
        Iste(u"C1"_s, QDate(2024, 3, 1), QDate(2024, 3, 1));
        SatiraGit(1233);
        Iste(u"CariAlSatTablosuSatcl1"_s, QDate(2024, 1, 1), QDate(2024, 3, 1));
        const QString yol = Tseccari::RaporYolu(6, 1234);
        QCOMPARE(Tseccari::RaporYolu(7, 1233), yol);
        QCOMPARE(acilanlar.Adresler(),
                 (QList<QUrl>{QUrl::fromLocalFile(yol), QUrl::fromLocalFile(yol)}));
        QFile kayit(yol);
        QVERIFY(kayit.open(QIODevice::ReadOnly));
        // The file holds the second body, so the later report replaced the first.
        QCOMPARE(kayit.readAll(), tablo);
        QCOMPARE(Cagrilar(*sunucu, "RaporGetir").at(1).at(3).toInt(), 1233);
        // The representative sent is that of the focused row 1233, MEHMET KAYA.
        QCOMPARE(Cagrilar(*sunucu, "RaporGetir").at(1).at(4).toString(), u"MEHMET KAYA"_s);
    }

    // The customer reports and the balances need a focused customer with a number; the
    // receivables of all customers need none.
    void cariGerekir_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("liste"); // else the list stays empty
        QTest::newRow("Cari Özeti, numarasız satır") << u"C1"_s << true;
        QTest::newRow("Alış Satış, numarasız satır") << u"CariAlSatTablosuSatcl1"_s << true;
        QTest::newRow("Bakiyeler, numarasız satır") << u"B1"_s << true;
        QTest::newRow("Cari Özeti, boş liste") << u"C1"_s << false;
        QTest::newRow("Alış Satış, boş liste") << u"CariAlSatTablosuSatcl1"_s << false;
        QTest::newRow("Bakiyeler, boş liste") << u"B1"_s << false;
    }
    void cariGerekir() {
        QFETCH(QString, ad);
        QFETCH(bool, liste);
        // Without Listele the grid stays empty and no row is focused.
        if (liste) {
            Listele();
            SatiraGit(0);
        }
        // Without a handler, the watcher closes any dialog with Cancel and records its name.
        ModalIzleyici izleyici;
        girdi(ad)->trigger();
        // The short wait gives a queued dialog or request time to show before the checks.
        QTest::qWait(50);
        // Not even the date dialog may open.
        QCOMPARE(izleyici.Acilanlar(), QStringList());
        QVERIFY(sunucu->seen("RaporGetir").empty());
        QVERIFY(sunucu->seen("BakiyelerVer2").empty());
    }

    void topluRaporSatirIstemez() {
        const QByteArray pdf = Pdf("toplu");
        sunucu->script("RaporGetir", {Akis(pdf.size(), pdf)});
        // The report is asked for on an empty grid. QDate() leaves the second picker unset, since
        // this is a one-date report.
        QVERIFY(Iste(u"CariTopluAlacakVadeleri1"_s, QDate(2024, 2, 29), QDate()).acildi);
        QCOMPARE(Cagrilar(*sunucu, "RaporGetir").size(), 1);
        QCOMPARE(acilanlar.Adresler(), QList<QUrl>{QUrl::fromLocalFile(Tseccari::RaporYolu(6, 0))});
    }

    // Closing the date dialog any other way than "Seç" asks nothing.
    void tarihSecilmezse() {
        Listele();
        SatiraGit(1234);
        ModalIzleyici izleyici; // closes the dialog with Cancel
        girdi(u"C1"_s)->trigger();
        // Only the date dialog opened; no error or other window followed.
        QCOMPARE(izleyici.Acilanlar(), QStringList{u"Ttarihsec"_s});
        QVERIFY(sunucu->seen("RaporGetir").empty());
        QVERIFY(acilanlar.Adresler().isEmpty());
    }

    // A connection that cannot be opened reaches the error report; the older file is gone.
    void baglantiYok() {
        Listele();
        SatiraGit(1234);
        const QString yol = Tseccari::RaporYolu(6, 1234);
        {
            QFile eski(yol);
            QVERIFY(eski.open(QIODevice::WriteOnly));
        }
        // The port refuses connections, so opening the connection fails.
        bagc.setPort(refusedPort());
        // Seç is clicked so the request is actually attempted.
        ModalIzleyici izleyici([](QWidget &w) { static_cast<Ttarihsec &>(w).Button1->click(); });
        QVERIFY_THROWS_EXCEPTION(ConnectionError, girdi(u"C1"_s)->trigger());
        // The file is gone even though no connection was made, so it is removed no later than the
        // connection attempt.
        QVERIFY(!QFile::exists(yol));
        QVERIFY(acilanlar.Adresler().isEmpty());
    }

    // "Bakiyelerini Göster": the focused customer's balances in a maximised window, the
    // console's session working for its own customer still.
    void bakiyeler() {
        Listele();
        SatiraGit(1233);
        // BakiyelerVer2 is scripted with one default order row, and the footer call with a default
        // footer.
        sunucu->script("BakiyelerVer2",
                       {Cevap(SiparisSatirlari(QList<SiparisSatiri>{SiparisSatiri()}))});
        sunucu->script("SiparisAytintisiDip", {Dip(TSiparisDipAyrinti())});
        bool buyuk = false;
        int pencereCarisi = 0;
        ModalIzleyici izleyici([&](QWidget &w) {
            auto &p = static_cast<Tbakiyesiparisler &>(w);
            buyuk = p.windowState().testFlag(Qt::WindowMaximized);
            pencereCarisi = p.Bilgi().CARINO;
            // reject is queued rather than called, so it runs from the dialog's own loop after the
            // handler has returned.
            QTimer::singleShot(0, &p, &QDialog::reject);
        });
        girdi(u"B1"_s)->trigger();
        QCOMPARE(izleyici.Acilanlar(), QStringList{u"Tbakiyesiparisler"_s});
        QVERIFY(buyuk);
        // The window's session carries the focused customer 1233, while the console's bilgim stays
        // at 555 (checked below).
        QCOMPARE(pencereCarisi, 1233);
        QCOMPARE(Cagrilar(*sunucu, "BakiyelerVer2"), QList<QJsonArray>{QJsonArray{1233}});
        QCOMPARE(bilgim.CARINO, 555);
    }

    void menu() {
        QStringList yazilar;
        for (const char *ad : {"C1", "B1", "CariAlSatTablosuSatcl1", "CariTopluAlacakVadeleri1"})
            yazilar << girdi(QLatin1String(ad))->text();
        QCOMPARE(yazilar, (QStringList{u"Cari Özeti Göster"_s, u"Bakiyelerini Göster"_s,
                                       u"Cari Alış Satış Tablosu (Satıcılı)"_s,
                                       u"Cari Toplu Alacak Vadeleri"_s}));
    }
};

QTEST_MAIN(RaporlarTest)
#include "tst_raporlar.moc"
