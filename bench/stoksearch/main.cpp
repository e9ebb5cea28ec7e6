// StokAraGetir over a large catalogue (default a million items): for a table of terms, the
// whole server-side call (decode, rights, ranked search, pricing, encoding) through the
// dispatcher ("call"), the search with its prices without the wire, every row read afresh as
// on a term's first search but the pictures and campaigns kept ("price"), the ranked choice of
// the rows alone ("rank"), and a naive LIKE scan of the same folded columns that ranks every
// match it finds ("scan"), with a check that the call and the scan give the same rows in the
// same order. Given several databases (--db more than once, e.g. SQLite and PostgreSQL holding
// the same demo catalogue), it measures each in turn with the terms of the first and checks
// that every one gives the same rows in the same order.
//
//   bench_stoksearch [--db URL]... [--items N] [--runs R] [--limit L] [--calls-only] [--term TEXT]
//
// Without --db the catalogue is kept in a SQLite file under /tmp and made on the first run.
// --limit is the row limit (1000, the server's default; 20 is what the search box's
// suggestions ask for). --term times one text of your own instead of the table of terms;
// --calls-only times the whole calls alone, for a profiler:
//   valgrind --tool=callgrind --toggle-collect='Dispatcher::handle*'
//       bench_stoksearch --calls-only --runs 5
#include "AllocatorSettings.h"
#include "AramaMetni.h"
#include "AramaSirasi.h"
#include "BilgisayarKaydi.h"
#include "DemoVeri.h"
#include "Dispatcher.h"
#include "FiyatBaglami.h"
#include "ListeSorgusu.h"
#include "SemaGocu.h"
#include "SiraliArama.h"
#include "Sorgu.h"
#include "StokArama.h"
#include "StokOnbellegi.h"
#include "TServerMethods1.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"
#include "VeritabaniOturumlari.h"
#include "WireReader.h"
#include "Yuzdelik.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

struct Sure {
    double p50 = 0;
    double p95 = 0;
    double p99 = 0;
};

// Milliseconds per run, after two warm-up runs.
Sure olc(int kosu, const std::function<void()> &is) {
    is();
    is();
    std::vector<double> sureler;
    for (int i = 0; i < kosu; ++i) {
        QElapsedTimer t;
        t.start();
        is();
        sureler.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return {yuzdelik(sureler, 0.50), yuzdelik(sureler, 0.95), yuzdelik(sureler, 0.99)};
}

// The catalogue: made once with the demo data when the database is empty.
void hazirla(const Veritabani &vt, int stokSayisi) {
    SemaGocu::uygula(vt);
    if (Sorgu::tekDeger(vt.baglanti(), QStringLiteral("SELECT COUNT(*) FROM STOK")).toLongLong()
        > 0)
        return;
    std::printf("making a catalogue of %d items in %s ...\n", stokSayisi,
                qPrintable(vt.adres().gorunen()));
    DemoVeri::Ayarlar ayarlar;
    ayarlar.stokSayisi = stokSayisi;
    DemoVeri::olustur(vt, ayarlar);
}

struct Terim {
    const char *tur;
    QString metin;
};

// Terms taken from an item in the middle of the catalogue.
QList<Terim> terimler(const QSqlDatabase &db) {
    Sorgu s(db, QStringLiteral("SELECT BARKOD, OEM1, ADI FROM STOK WHERE STOKNO >= "
                               "(SELECT MAX(STOKNO) / 2 FROM STOK) AND AKTIF = 1 AND OEM1 <> '' "
                               "ORDER BY STOKNO LIMIT 1"));
    s.calistir().sonraki();
    const QString barkod = s.metin(0), oem = s.metin(1), adi = s.metin(2);
    const QString rakamlar = barkod.section(u'-', 1);
    QString kelime;
    for (const QString &k : adi.split(u' ', Qt::SkipEmptyParts)) {
        if (k.size() > kelime.size())
            kelime = k;
    }
    return {
        {"3-character fragment", rakamlar.mid(2, 3)},
        {"6-character code fragment", rakamlar.mid(1, 6)},
        {"part code", barkod},
        {"OEM number as written", oem},
        {"OEM number compact", AramaMetni::sikistir(oem)},
        {"OEM number lower case, dashes", oem.toLower().replace(u' ', u'-')},
        {"name word", kelime},
        {"two name words", adi.section(u' ', 0, 1)},
        {"term with %", QStringLiteral("10%")},
        {"term with _", QStringLiteral("A_1")},
    };
}

// The naive search: LIKE over the folded columns of every item, no index, every match ranked.
class Tarama {
public:
    explicit Tarama(const Veritabani &vt)
        : m_vt(vt) {}

    QList<qint64> ara(const QString &metin, int limit) const {
        const QString katli = AramaMetni::katla(metin.trimmed());
        const AramaSirasi sira(katli);
        const QSqlDatabase db = m_vt.baglanti();
        // PostgreSQL would take the trigram index for LIKE by itself.
        const bool pg = m_vt.tur() == Veritabani::Tur::PostgreSQL;
        if (pg)
            Sorgu::yurut(db,
                         QStringLiteral("SET enable_bitmapscan = off; SET enable_indexscan = off"));
        ListeSorgusu s(
            db,
            QStringLiteral("SELECT STOKNO, BARKOD, ADI, OEMNO, OEM1, OEM2, OEM3, OEM4 "
                           "FROM STOK WHERE AKTIF = 1 AND (ARAMA_METIN LIKE ? ESCAPE "
                           "'\\' OR ARAMA_KOD LIKE ? ESCAPE '\\')"),
            {kalip(katli), sira.kodlardaAranir() ? kalip(sira.sikisik()) : QStringLiteral("|")});
        QList<std::pair<int, qint64>> bulunan;
        while (s.sonraki())
            bulunan.append({sira.derece({s.utf8(1),
                                         s.utf8(2),
                                         {s.utf8(3), s.utf8(4), s.utf8(5), s.utf8(6), s.utf8(7)}}),
                            s.tamsayi(0)});
        if (pg)
            Sorgu::yurut(db, QStringLiteral("RESET enable_bitmapscan; RESET enable_indexscan"));
        std::sort(bulunan.begin(), bulunan.end());
        QList<qint64> sonuc;
        for (qsizetype i = 0; i < std::min(bulunan.size(), qsizetype(limit)); ++i)
            sonuc << bulunan.at(i).second;
        return sonuc;
    }

private:
    static QString kalip(QString metin) {
        metin.replace(u'\\', QStringLiteral("\\\\"));
        metin.replace(u'%', QStringLiteral("\\%"));
        metin.replace(u'_', QStringLiteral("\\_"));
        return u'%' + metin + u'%';
    }

    const Veritabani &m_vt;
};

// The server's ranked choice of the rows for a term, without their prices.
QList<qint64> sirala(const QSqlDatabase &db, const QString &metin, int limit) {
    const QString katli = AramaMetni::katla(metin);
    if (katli.size() < StokArama::EnKisaArama)
        return {};
    const AramaSirasi sira(katli);
    return SiraliArama(db, sira, StokArama(db).adaylar(metin, limit)).sec(limit).stokNolari;
}

// The plans of the statements the search reads a term with; EXPLAIN cannot be prepared on
// PostgreSQL, so the values go into the text.
QString plan(const Veritabani &vt, const QString &metin, int limit) {
    const QSqlDatabase db = vt.baglanti();
    const bool sqlite = vt.tur() == Veritabani::Tur::SQLite;
    QStringList satirlar;
    for (const SiraliArama::Aday &aday : StokArama(db).adaylar(metin, limit)) {
        QString sql = aday.sql;
        const QVariantList degerler = QVariantList(aday.degerler) << 0 << limit;
        for (const QVariant &deger : degerler) {
            QSqlField alan(QString(), deger.metaType());
            alan.setValue(deger);
            sql.replace(sql.indexOf(u'?'), 1, db.driver()->formatValue(alan));
        }
        QSqlQuery s(db);
        s.exec((sqlite ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN ")) + sql);
        satirlar << QStringLiteral("--");
        while (s.next())
            satirlar << s.value(sqlite ? 3 : 0).toString();
    }
    return satirlar.join(QStringLiteral("\n    "));
}

struct Ayarlar {
    int adet = 0;
    int kosu = 0;
    int limit = 0;
    bool yalnizCagri = false;
    std::optional<QString> terim;
};

// The table of one database; the call's rows of every term in `cagriSatirlari`. False when
// the call, the ranked choice and the scan did not all give the same rows.
bool veritabaniniOlc(const QString &adres, const Ayarlar &ayarlar, QList<Terim> &liste,
                     QList<QList<qint64>> &cagriSatirlari) {
    const Veritabani vt(adres);
    hazirla(vt, ayarlar.adet);
    const QSqlDatabase db = vt.baglanti();
    BilgisayarKaydi::kaydet(vt, QStringLiteral("BAYI"), QStringLiteral("BENCH-BAYI"));
    const qint64 stokSayisi =
        Sorgu::tekDeger(db, QStringLiteral("SELECT COUNT(*) FROM STOK")).toLongLong();

    const TServerMethods1 metotlar(vt, TServerMethods1::Ayarlar{ayarlar.limit});
    const MethodTable tablo = metotlar.tablo();
    VeritabaniOturumlari oturumlar(vt, {});
    const Dispatcher dagitici(tablo, oturumlar);
    const QByteArray yol = "/datasnap/rest/TServerMethods1/";
    const WireResponse giris = dagitici.handle(
        {"POST", yol + "%22GirisYap%22/", R"({"_parameters":["BENCH-BAYI","BAYI","1234"]})", {}});
    const QJsonObject kayit =
        QJsonDocument::fromJson(giris.body).object()[QStringLiteral("result")][0].toObject();
    const QByteArray oturum = giris.pragma.split(',').first();
    const FiyatBaglami baglam{kayit[QStringLiteral("fields")][QStringLiteral("FCARINO")].toInt(),
                              0};
    const Tarama tarama(vt);
    const int kosu = ayarlar.kosu;
    const int limit = ayarlar.limit;

    std::printf("StokAraGetir on %s: %lld items, %d runs per figure, row limit %d, "
                "times in ms\n\n",
                qPrintable(vt.adres().gorunen()), stokSayisi, kosu, limit);
    std::printf("%-31s %-20s %5s | %7s %7s %7s", "term", "text", "rows", "call50", "call95",
                "call99");
    if (!ayarlar.yalnizCagri)
        std::printf(" | %7s %7s | %7s %7s | %8s %8s | %7s | %s", "price50", "price95", "rank50",
                    "rank95", "scan50", "scan95", "speedup", "same rows");
    std::printf("\n");
    if (liste.isEmpty())
        liste = ayarlar.terim ? QList<Terim>{{"given term", *ayarlar.terim}} : terimler(db);
    bool hepsiAyni = true;
    for (const Terim &t : liste) {
        const QByteArray govde =
            QJsonDocument(QJsonObject{{QStringLiteral("_parameters"), QJsonArray{t.metin, kayit}}})
                .toJson(QJsonDocument::Compact);
        QByteArray cevap;
        const Sure cagri = olc(kosu, [&] {
            cevap = dagitici.handle({"POST", yol + "%22StokAraGetir%22/", govde, oturum}).body;
        });
        const DataTable tablo = WireReader::fromResultBody(cevap).table(0);
        QList<qint64> satirlar;
        for (int i = 0; i < tablo.rowCount(); ++i)
            satirlar << tablo.integer(i, 0);
        cagriSatirlari << satirlar;
        std::printf("%-31s %-20s %5lld | %7.2f %7.2f %7.2f", t.tur, qPrintable(t.metin.left(20)),
                    qint64(satirlar.size()), cagri.p50, cagri.p95, cagri.p99);
        if (ayarlar.yalnizCagri) {
            std::printf("\n");
            continue;
        }
        StokOnbellegi satirsiz(2); // keeps the pictures and campaigns, next to no rows
        const Sure fiyatli =
            olc(kosu, [&] { StokArama(db, &satirsiz).StokAra(t.metin, baglam, limit); });
        QList<qint64> siraliSatirlar, taramaSatirlari;
        const Sure sirali = olc(kosu, [&] { siraliSatirlar = sirala(db, t.metin, limit); });
        const Sure tara =
            olc(std::max(5, kosu / 8), [&] { taramaSatirlari = tarama.ara(t.metin, limit); });
        const bool ayni = siraliSatirlar == taramaSatirlari && satirlar == siraliSatirlar;
        hepsiAyni = hepsiAyni && ayni;
        std::printf(" | %7.2f %7.2f | %7.2f %7.2f | %8.2f %8.2f | %6.0fx | %s\n", fiyatli.p50,
                    fiyatli.p95, sirali.p50, sirali.p95, tara.p50, tara.p95,
                    tara.p50 / std::max(cagri.p50, 0.001), ayni ? "yes" : "NO");
    }
    // A broad term that fills the row limit and a selective one.
    for (int i = 0; i < std::min(2, int(liste.size())); ++i)
        std::printf("\nplan of \"%s\":\n    %s\n", qPrintable(liste.at(i).metin),
                    qPrintable(plan(vt, liste.at(i).metin, limit)));
    std::printf("\n");
    return hepsiAyni;
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    AllocatorSettings::apply(); // as the server runs its calls
    QGuiApplication uygulama(argc, argv);
    QCommandLineParser a;
    const QCommandLineOption dbSecenegi(QStringLiteral("db"),
                                        QStringLiteral("Database; more than once to compare."),
                                        QStringLiteral("URL"));
    const QCommandLineOption adetSecenegi(QStringLiteral("items"), QStringLiteral("Items."),
                                          QStringLiteral("N"), QStringLiteral("1000000"));
    const QCommandLineOption kosuSecenegi(QStringLiteral("runs"), QStringLiteral("Runs."),
                                          QStringLiteral("R"), QStringLiteral("40"));
    const QCommandLineOption yalnizCagriSecenegi(QStringLiteral("calls-only"),
                                                 QStringLiteral("Time the whole calls alone."));
    const QCommandLineOption terimSecenegi(
        QStringLiteral("term"), QStringLiteral("Time this text alone."), QStringLiteral("TEXT"));
    const QCommandLineOption limitSecenegi(QStringLiteral("limit"), QStringLiteral("Row limit."),
                                           QStringLiteral("L"), QStringLiteral("1000"));
    a.addOptions({dbSecenegi, adetSecenegi, kosuSecenegi, yalnizCagriSecenegi, terimSecenegi,
                  limitSecenegi});
    a.addHelpOption();
    a.process(uygulama);
    Ayarlar ayarlar;
    ayarlar.adet = a.value(adetSecenegi).toInt();
    ayarlar.kosu = std::max(5, a.value(kosuSecenegi).toInt());
    ayarlar.yalnizCagri = a.isSet(yalnizCagriSecenegi);
    ayarlar.limit = std::max(1, a.value(limitSecenegi).toInt());
    if (a.isSet(terimSecenegi))
        ayarlar.terim = a.value(terimSecenegi);
    QStringList adresler = a.values(dbSecenegi);
    if (adresler.isEmpty())
        adresler << QStringLiteral("sqlite:/tmp/varnel-stoksearch-%1.db").arg(ayarlar.adet);
    try {
        bool hepsiAyni = true;
        bool veritabanlariAyni = true;
        QList<Terim> liste;
        QList<QList<qint64>> ilkSatirlar;
        for (const QString &adres : adresler) {
            QList<QList<qint64>> satirlar;
            hepsiAyni = veritabaniniOlc(adres, ayarlar, liste, satirlar) && hepsiAyni;
            if (ilkSatirlar.isEmpty())
                ilkSatirlar = satirlar;
            for (qsizetype i = 0; i < liste.size(); ++i) {
                if (satirlar.at(i) == ilkSatirlar.at(i))
                    continue;
                veritabanlariAyni = false;
                std::printf("\"%s\" gives other rows than on the first database\n",
                            qPrintable(liste.at(i).metin));
            }
        }
        if (adresler.size() > 1)
            std::printf("every term gives the same rows in the same order on every database: "
                        "%s\n",
                        veritabanlariAyni ? "yes" : "NO");
        return hepsiAyni && veritabanlariAyni ? 0 : 1;
    } catch (const VeritabaniHatasi &h) {
        std::fprintf(stderr, "bench_stoksearch: %s\n", qPrintable(h.metin()));
        return 1;
    }
}
