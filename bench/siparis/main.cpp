// Orders per second through the dispatcher: the demo dealer adds three lines to its basket and
// sends them as an order, --orders times in a row, once with every commit reaching the disk
// (synchronous FULL, as the server runs) and once with the commit left to the next checkpoint
// (synchronous NORMAL), on the same database file.
//
//   bench_siparis [--db URL] [--orders 300]
//
// Without --db the database is a SQLite file under /var/tmp (a real disk, where a commit's
// sync costs what it costs in service), made on the first run.
#include "AllocatorSettings.h"
#include "BilgisayarKaydi.h"
#include "DemoVeri.h"
#include "Dispatcher.h"
#include "SemaGocu.h"
#include "Sorgu.h"
#include "TServerMethods1.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"
#include "VeritabaniOturumlari.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

QByteArray yol(const char *metot) {
    return QByteArray("/datasnap/rest/TServerMethods1/%22") + metot + "%22/";
}

// The demo dealer logged in: its session and its record as GirisYap answered it.
struct Oturum {
    QByteArray pragma;
    QByteArray kayit;
    int carino = 0;
};

class Siparisci {
public:
    Siparisci(const Dispatcher &dagitici, const QSqlDatabase &db)
        : m_dagitici(dagitici)
        , m_stoklar(ilkStoklar(db)) {
        const WireResponse r = cagir("GirisYap", R"({"_parameters":["BENCH-BAYI","BAYI","1234"]})");
        m_oturum.pragma = r.pragma.left(r.pragma.indexOf(','));
        const QJsonObject kayit =
            QJsonDocument::fromJson(r.body).object().value(QStringLiteral("result"))[0].toObject();
        m_oturum.carino = kayit[QStringLiteral("fields")][QStringLiteral("FCARINO")].toInt();
        m_oturum.kayit = QJsonDocument(kayit).toJson(QJsonDocument::Compact);
        m_firma = Sorgu::tekDeger(db, QStringLiteral("SELECT MIN(SIRANO) FROM KARGO_FIRMA "
                                                     "WHERE KARGOID = 1 AND AKTIF = 1"))
                      .toInt();
    }

    // Three lines into the basket, then the order of the ticked lines.
    void siparisVer(int sira) {
        const QByteArray cari = QByteArray::number(m_oturum.carino);
        for (int i = 0; i < 3; ++i) {
            const QByteArray stok =
                QByteArray::number(m_stoklar.at((sira * 3 + i) % m_stoklar.size()));
            cagir("SepetEkle2", "{\"_parameters\":[" + m_oturum.kayit + ',' + cari + ',' + stok
                                    + R"(,"B","A",2,20,100,0,0,0,0,0,0]})");
        }
        const WireResponse r =
            cagir("SiparisKaydet", "{\"_parameters\":[" + m_oturum.kayit + ',' + cari
                                       + ",1,1,\"\",0," + QByteArray::number(m_firma) + "]}");
        if (!r.body.contains("true"))
            throw VeritabaniHatasi(QStringLiteral("an order was not taken: ")
                                   + QString::fromUtf8(r.body));
    }

private:
    static QList<int> ilkStoklar(const QSqlDatabase &db) {
        Sorgu s(db, QStringLiteral("SELECT STOKNO FROM STOK WHERE AKTIF = 1 ORDER BY STOKNO "
                                   "LIMIT 30"));
        s.calistir();
        QList<int> stoklar;
        while (s.sonraki())
            stoklar << int(s.tamsayi(0));
        return stoklar;
    }

    WireResponse cagir(const char *metot, const QByteArray &govde) const {
        WireResponse r =
            m_dagitici.handle({"POST", yol(metot), govde, m_oturum.pragma, "10.0.0.1"});
        if (r.status != 200)
            throw VeritabaniHatasi(QString::fromLatin1(metot) + QStringLiteral(" answered ")
                                   + QString::number(r.status) + u' ' + QString::fromUtf8(r.body));
        return r;
    }

    const Dispatcher &m_dagitici;
    const QList<int> m_stoklar;
    Oturum m_oturum;
    int m_firma = 0;
};

void hazirla(const Veritabani &vt) {
    if (SemaGocu::surum(vt) == 0) {
        SemaGocu::uygula(vt);
        DemoVeri::olustur(vt, {1, 500});
    }
    SemaGocu::uygula(vt);
    BilgisayarKaydi::kaydet(vt, QStringLiteral("BAYI"), QStringLiteral("BENCH-BAYI"));
}

double saniyedeSiparis(Siparisci &s, int adet) {
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < adet; ++i)
        s.siparisVer(i);
    return adet / (double(t.nsecsElapsed()) / 1e9);
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    AllocatorSettings::apply(); // as the server runs its calls
    QGuiApplication uygulama(argc, argv);
    QCommandLineParser a;
    a.addHelpOption();
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("Database address."),
                                QStringLiteral("URL"),
                                QStringLiteral("sqlite:/var/tmp/varnel-bench-siparis.db"));
    const QCommandLineOption siparis(QStringLiteral("orders"),
                                     QStringLiteral("Orders in a row per setting."),
                                     QStringLiteral("N"), QStringLiteral("300"));
    a.addOptions({db, siparis});
    a.process(uygulama);
    const int adet = std::max(1, a.value(siparis).toInt());
    try {
        const Veritabani vt(a.value(db));
        if (vt.adres().tur != VeritabaniAdresi::Tur::SQLite)
            throw VeritabaniHatasi(QStringLiteral("the sync setting exists on SQLite only"));
        hazirla(vt);
        const TServerMethods1 metotlar(vt, TServerMethods1::Ayarlar{});
        const MethodTable tablo = metotlar.tablo();
        VeritabaniOturumlari oturumlar(vt, {});
        const Dispatcher dagitici(tablo, oturumlar);
        // Every call runs on this thread, so they all use this thread's connection.
        const QSqlDatabase baglanti = vt.baglanti();
        Siparisci siparisci(dagitici, baglanti);
        saniyedeSiparis(siparisci, 10); // warm-up
        for (const char *ayar : {"FULL", "NORMAL", "FULL", "NORMAL"}) {
            Sorgu::yurut(baglanti, QStringLiteral("PRAGMA synchronous = ") + QLatin1String(ayar));
            std::printf("synchronous %-6s: %7.1f orders/s (%d orders of 3 lines, one after "
                        "another)\n",
                        ayar, saniyedeSiparis(siparisci, adet), adet);
        }
        return 0;
    } catch (const VeritabaniHatasi &h) {
        std::fprintf(stderr, "bench_siparis: %s\n", qPrintable(h.metin()));
        return 1;
    }
}
