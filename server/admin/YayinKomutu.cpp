/*
 * Runs varnelb2b-server publish and unpublish. Both go through one calistir, which declares the
 * shared options, requires at least the kind word, and runs a worker. Workers throw
 * KullanimHatasiVar for command-line mistakes, which calistir turns into exit code 2. They throw
 * VeritabaniHatasi for failed work, which is left to propagate to the caller. The marquee text and
 * the expected client version live in AYAR rows, and pictures in BANNER and DUYURU. The signed
 * setup lives in YAYIN_DOSYASI. Writes that belong together run inside one Veritabani::islem call.
 */
#include "YayinKomutu.h"

#include "GuncellemeImzasi.h"
#include "KomutOrtami.h"
#include "Sorgu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

using namespace KomutOrtami;

// Static text shown after every publish usage error.
const QString YayinKomutu::kullanim = QStringLiteral(
    "  varnelb2b-server publish marquee TEXT [--db URL]\n"
    "  varnelb2b-server publish banner 1|2|3 FILE [--db URL]\n"
    "  varnelb2b-server publish announcement|advertisement --title TEXT --picture FILE\n"
    "                   [--search TEXT] [--order N] [--from DATE] [--to DATE] [--db URL]\n"
    "  varnelb2b-server publish setup --version N --key SECRETKEY FILE [--db URL]\n"
    "  varnelb2b-server publish list [--db URL]\n"
    "Banners 1 (header) and 2 (strip) are GIF pictures, 3 (above the marquee) a Windows bitmap;\n"
    "announcements and advertisements take a JPEG or PNG picture. --search is what a click\n"
    "opens: a search text, #KAMPANYA# (campaign products) or #YENİ# (new products). Dates are\n"
    "YYYY-MM-DD. publish setup stores the file with its signature by the secret key of\n"
    "varnelb2b-server keygen and makes N the version every client must run, in one step;\n"
    "clients start only a setup whose signature their public key verifies.\n");

// Unpublish has its own usage text, passed to calistir by kaldir.
const QString YayinKomutu::kaldirKullanim =
    QStringLiteral("  varnelb2b-server unpublish marquee|setup [--db URL]\n"
                   "  varnelb2b-server unpublish banner 1|2|3 [--db URL]\n"
                   "  varnelb2b-server unpublish announcement|advertisement N [--db URL]\n"
                   "unpublish setup also sets the version clients must run back to 1.\n");

namespace {

// These values are what DUYURU.TUR stores. listele and kaldirIs compare against them.
enum DuyuruTuru { Duyuru = 1, Reklam = 2 };

// The limits are in bytes. dosyaOku's message divides by 1024*1024, so this one reads "1 byte to 5
// MB".
constexpr qint64 EnBuyukResim = 5 * 1024 * 1024;
constexpr qint64 EnBuyukKurulum = 512LL * 1024 * 1024;
// Publish, unpublish and list all address the setup row in YAYIN_DOSYASI by this one name, so at
// most one setup is addressed.
const QString kurulumDosyasi = QStringLiteral("VarnelSetup.exe");

// A usage error found while publishing; main's handlers turn it into exit code 2.
struct KullanimHatasiVar {
    // The message passed to kullanimHatasi, without the command prefix.
    QString neden;
};

// Size and type are checked before opening, so empty, oversized or non-regular paths are refused
// without reading. An accepted file is read whole into memory.
QByteArray dosyaOku(const QString &yol, qint64 enBuyuk) {
    const QFileInfo bilgi(yol);
    if (!bilgi.isFile())
        throw VeritabaniHatasi(QStringLiteral("cannot read %1: no such file").arg(yol));
    if (bilgi.size() == 0 || bilgi.size() > enBuyuk)
        throw VeritabaniHatasi(
            QStringLiteral("%1 must hold 1 byte to %2 MB").arg(yol).arg(enBuyuk / (1024 * 1024)));
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        throw VeritabaniHatasi(QStringLiteral("cannot read %1: %2").arg(yol, dosya.errorString()));
    return dosya.readAll();
}

// The picture's type from its first bytes, when it is one of those allowed.
QString resimTuru(const QByteArray &resim, const QStringList &izinli) {
    // Each entry pairs the file's leading bytes with a MIME type. The first signature that matches
    // and is in izinli wins. A picture of a kind not in izinli yields an empty text, just like an
    // unknown one.
    const QList<QPair<QByteArray, QString>> turler{{"GIF8", QStringLiteral("image/gif")},
                                                   {"BM", QStringLiteral("image/bmp")},
                                                   {"\xFF\xD8\xFF", QStringLiteral("image/jpeg")},
                                                   {"\x89PNG", QStringLiteral("image/png")}};
    for (const auto &[imza, tur] : turler)
        if (resim.startsWith(imza) && izinli.contains(tur))
            return tur;
    return {};
}

QByteArray resimOku(const QString &yol, const QStringList &izinli, const QString &ne) {
    const QByteArray resim = dosyaOku(yol, EnBuyukResim);
    if (resimTuru(resim, izinli).isEmpty())
        throw VeritabaniHatasi(QStringLiteral("%1 is not a %2").arg(yol, ne));
    return resim;
}

// The UPDATE only changes an existing AYAR row; a key with no row is left unchanged and no row is
// added.
void ayarYaz(const QSqlDatabase &db, const QString &anahtar, const QString &deger) {
    Sorgu(db, QStringLiteral("UPDATE AYAR SET DEGER = ? WHERE ANAHTAR = ?"))
        .bagla(deger)
        .bagla(anahtar)
        .calistir();
}

// Anything other than 1, 2 or 3, including text, is a usage error, not a work failure.
int bannerYeri(const QString &metin) {
    const auto yer = sayi(metin, 1, 3);
    if (!yer)
        throw KullanimHatasiVar{QStringLiteral("a banner is 1, 2 or 3")};
    return int(*yer);
}

// An unset option gives a null QDate. duyuru binds that as is and skips it in the --to/--from
// comparison. A text that parses but names no real day (month 13, say) is refused.
QDate tarih(const QCommandLineParser &a, const QString &secenek) {
    if (!a.isSet(secenek))
        return {};
    const QDate gun = QDate::fromString(a.value(secenek), Qt::ISODate);
    if (!gun.isValid())
        throw KullanimHatasiVar{QStringLiteral("--%1 takes a date as YYYY-MM-DD").arg(secenek)};
    return gun;
}

void banner(const Veritabani &vt, int yer, const QString &yol) {
    // Places 1 and 2 accept only GIF and place 3 only BMP, so a picture of the wrong kind fails
    // before the database is touched.
    const bool gif = yer != 3;
    const QByteArray resim =
        resimOku(yol, {gif ? QStringLiteral("image/gif") : QStringLiteral("image/bmp")},
                 gif ? QStringLiteral("GIF picture") : QStringLiteral("Windows bitmap (BMP)"));
    // The delete and the insert share one transaction, so a place holds only the latest picture.
    vt.islem([&](QSqlDatabase &db) {
        Sorgu(db, QStringLiteral("DELETE FROM BANNER WHERE YER = ?")).bagla(yer).calistir();
        Sorgu(db, QStringLiteral("INSERT INTO BANNER (YER, RESIM, TUR, GUNCELLEME) VALUES "
                                 "(?, ?, ?, ?)"))
            .bagla(yer)
            .bagla(resim)
            .bagla(resimTuru(resim, {QStringLiteral("image/gif"), QStringLiteral("image/bmp")}))
            .bagla(QDateTime::currentDateTime())
            .calistir();
    });
    cikti() << "banner " << yer << " published (" << resim.size() << " bytes)\n";
}

void duyuru(const Veritabani &vt, DuyuruTuru tur, const QCommandLineParser &a) {
    // Every option is checked, and the picture is read, before any database write. A usage mistake
    // therefore never leaves a partial row.
    const QString baslik = a.value(QStringLiteral("title")).trimmed();
    if (baslik.isEmpty() || baslik.size() > 200)
        throw KullanimHatasiVar{QStringLiteral("--title takes 1 to 200 characters")};
    if (!a.isSet(QStringLiteral("picture")))
        throw KullanimHatasiVar{QStringLiteral("--picture FILE is needed")};
    const QString arama = a.value(QStringLiteral("search")).trimmed();
    if (arama.size() > 200)
        throw KullanimHatasiVar{QStringLiteral("--search takes at most 200 characters")};
    // --order defaults to "0" in ayristir, so leaving it out gives position 0, not an error.
    const auto sira = sayi(a.value(QStringLiteral("order")), 0, 1000000);
    if (!sira)
        throw KullanimHatasiVar{QStringLiteral("--order takes a whole number")};
    const QDate baslangic = tarih(a, QStringLiteral("from"));
    const QDate bitis = tarih(a, QStringLiteral("to"));
    if (baslangic.isValid() && bitis.isValid() && bitis < baslangic)
        throw KullanimHatasiVar{QStringLiteral("--to is before --from")};
    const QByteArray resim = resimOku(a.value(QStringLiteral("picture")),
                                      {QStringLiteral("image/jpeg"), QStringLiteral("image/png")},
                                      QStringLiteral("JPEG or PNG picture"));
    const qint64 no = vt.islem([&](QSqlDatabase &db) {
        Sorgu(db, QStringLiteral("INSERT INTO DUYURU (TUR, SIRA, BASLIK, ARAMA, RESIM, "
                                 "BASLANGIC, BITIS) VALUES (?, ?, ?, ?, ?, ?, ?)"))
            .bagla(int(tur))
            .bagla(*sira)
            .bagla(baslik)
            .bagla(arama)
            .bagla(resim)
            .bagla(baslangic)
            .bagla(bitis)
            .calistir();
        // The new row's number is read in the same transaction as the insert and is reported as
        // the number that unpublish takes.
        return Sorgu::tekDeger(db, QStringLiteral("SELECT MAX(SIRANO) FROM DUYURU")).toLongLong();
    });
    cikti() << (tur == Duyuru ? "announcement " : "advertisement ") << no << " published\n";
}

// The secret key of `keygen` that signs the setup.
QByteArray gizliAnahtar(const QCommandLineParser &a) {
    if (!a.isSet(QStringLiteral("key")))
        throw KullanimHatasiVar{QStringLiteral("publish setup needs --key FILE, the secret key "
                                               "that varnelb2b-server keygen made")};
    QFile dosya(a.value(QStringLiteral("key")));
    if (!dosya.open(QIODevice::ReadOnly))
        throw VeritabaniHatasi(QStringLiteral("cannot read the key %1: %2")
                                   .arg(dosya.fileName(), dosya.errorString()));
    const std::optional<QByteArray> gizli = GuncellemeImzasi::gizliOku(dosya.read(4096));
    if (!gizli)
        throw VeritabaniHatasi(
            QStringLiteral("%1 is not a secret key made by keygen").arg(dosya.fileName()));
    return *gizli;
}

// The file, its signature and the version that clients must run change together, so that no
// client is sent to download a setup that is not there or that it cannot verify.
void kurulum(const Veritabani &vt, const QCommandLineParser &a, const QString &yol) {
    // The version must be at least 2, since unpublish setup sets the expected version back to 1.
    const auto surum = sayi(a.value(QStringLiteral("version")), 2, 1000000);
    if (!surum)
        throw KullanimHatasiVar{QStringLiteral("publish setup needs --version N (2 or more)")};
    const QByteArray gizli = gizliAnahtar(a);
    const QByteArray icerik = dosyaOku(yol, EnBuyukKurulum);
    // Signing happens before the transaction, so the transaction holds only the three writes.
    const QByteArray imza = GuncellemeImzasi::imzala(icerik, gizli);
    vt.islem([&](QSqlDatabase &db) {
        Sorgu(db, QStringLiteral("DELETE FROM YAYIN_DOSYASI WHERE ADI = ?"))
            .bagla(kurulumDosyasi)
            .calistir();
        Sorgu(db,
              QStringLiteral("INSERT INTO YAYIN_DOSYASI (ADI, ICERIK, SURUM, YAYINZAMANI, IMZA) "
                             "VALUES (?, ?, ?, ?, ?)"))
            .bagla(kurulumDosyasi)
            .bagla(icerik)
            .bagla(*surum)
            .bagla(QDateTime::currentDateTime())
            .bagla(imza)
            .calistir();
        // Raising BEKLENENSURUM in the same transaction as the file and its signature keeps all
        // three matched.
        ayarYaz(db, QStringLiteral("BEKLENENSURUM"), QString::number(*surum));
    });
    cikti() << "setup version " << *surum << " published (" << icerik.size()
            << " bytes); clients of an older version will download it at their next login\n";
}

// This is read without a transaction. It gathers one table from four queries: the settings, then
// the banners, then active announcements and advertisements, then the setup.
void listele(const Veritabani &vt) {
    const QSqlDatabase db = vt.baglanti();
    QList<QStringList> satirlar;
    Sorgu ayar(db, QStringLiteral("SELECT ANAHTAR, DEGER FROM AYAR WHERE ANAHTAR IN "
                                  "('KAYANYAZI', 'BEKLENENSURUM') ORDER BY ANAHTAR"));
    ayar.calistir();
    while (ayar.sonraki())
        satirlar.append({ayar.metin(0) == QLatin1String("KAYANYAZI") ? QStringLiteral("marquee")
                                                                     : QStringLiteral("version"),
                         QString(), ayar.metin(1).left(70)});
    Sorgu banner(db, QStringLiteral("SELECT YER, TUR, LENGTH(RESIM) FROM BANNER ORDER BY YER"));
    banner.calistir();
    while (banner.sonraki())
        satirlar.append({QStringLiteral("banner"), banner.metin(0),
                         QStringLiteral("%1, %2 bytes").arg(banner.metin(1), banner.metin(2))});
    // Unpublished announcements keep their rows with AKTIF 0; this filter hides them.
    Sorgu duyuru(db, QStringLiteral("SELECT TUR, SIRANO, BASLIK, ARAMA, BASLANGIC, BITIS FROM "
                                    "DUYURU WHERE AKTIF = 1 ORDER BY TUR, SIRA, SIRANO"));
    duyuru.calistir();
    while (duyuru.sonraki())
        satirlar.append(
            {duyuru.tamsayi(0) == Duyuru ? QStringLiteral("announcement")
                                         : QStringLiteral("advertisement"),
             duyuru.metin(1),
             QStringLiteral("%1 → %2 [%3 .. %4]")
                 .arg(duyuru.metin(2), duyuru.metin(3), duyuru.tarih(4).toString(Qt::ISODate),
                      duyuru.tarih(5).toString(Qt::ISODate))});
    Sorgu dosya(db, QStringLiteral("SELECT SURUM, LENGTH(ICERIK), YAYINZAMANI FROM YAYIN_DOSYASI "
                                   "WHERE ADI = ?"));
    dosya.bagla(kurulumDosyasi).calistir();
    while (dosya.sonraki())
        satirlar.append({QStringLiteral("setup"), dosya.metin(0),
                         QStringLiteral("%1 bytes, %2")
                             .arg(dosya.metin(1),
                                  dosya.zaman(2).toString(QStringLiteral("yyyy-MM-dd HH:mm")))});
    tabloYaz({QStringLiteral("WHAT"), QStringLiteral("N"), QStringLiteral("CONTENT")}, satirlar);
}

// Publish and unpublish share these options, so unpublish parses them too and just ignores them.
// Returning the parser lets calistir pass it straight to coz.
QCommandLineParser &ayristir(QCommandLineParser &a) {
    a.addOptions(
        {dbSecenegi(),
         {QStringLiteral("title"), QStringLiteral("Title."), QStringLiteral("TEXT")},
         {QStringLiteral("picture"), QStringLiteral("Picture file."), QStringLiteral("FILE")},
         {QStringLiteral("search"), QStringLiteral("What a click opens."), QStringLiteral("TEXT")},
         {QStringLiteral("order"), QStringLiteral("Place in the list."), QStringLiteral("N"),
          QStringLiteral("0")},
         {QStringLiteral("from"), QStringLiteral("First day."), QStringLiteral("DATE")},
         {QStringLiteral("to"), QStringLiteral("Last day."), QStringLiteral("DATE")},
         {QStringLiteral("version"), QStringLiteral("Setup version."), QStringLiteral("N")},
         {QStringLiteral("key"), QStringLiteral("Secret key that signs the setup."),
          QStringLiteral("FILE")}});
    return a;
}

// The positional arguments after the kind, exactly `adet` of them.
QStringList ardindan(const QCommandLineParser &a, int adet, const QString &ne) {
    // The first positional is the kind word. For example, "publish banner 2 top.gif" leaves
    // ["2","top.gif"], which satisfies adet 2.
    QStringList konum = a.positionalArguments();
    konum.removeFirst();
    if (konum.size() != adet)
        throw KullanimHatasiVar{ne};
    return konum;
}

void yayinlaIs(const QCommandLineParser &a) {
    const QString tur = a.positionalArguments().first();
    // A deferred opener, so each branch opens the database itself and an unknown kind opens none.
    const auto vt = [&] { return hazirVeritabani(a.value(QStringLiteral("db"))); };
    if (tur == QLatin1String("marquee")) {
        const QString metin =
            ardindan(a, 1, QStringLiteral("publish marquee needs its TEXT")).first();
        // The marquee length is checked before the database is opened.
        if (metin.size() > 4000)
            throw KullanimHatasiVar{QStringLiteral("the marquee takes at most 4000 characters")};
        vt()->islem([&](QSqlDatabase &db) { ayarYaz(db, QStringLiteral("KAYANYAZI"), metin); });
        cikti() << "marquee published\n";
    } else if (tur == QLatin1String("banner")) {
        const QStringList konum = ardindan(a, 2, QStringLiteral("publish banner needs 1|2|3 FILE"));
        banner(*vt(), bannerYeri(konum.at(0)), konum.at(1));
    } else if (tur == QLatin1String("announcement") || tur == QLatin1String("advertisement")) {
        ardindan(a, 0, QStringLiteral("publish %1 takes its options only").arg(tur));
        duyuru(*vt(), tur == QLatin1String("announcement") ? Duyuru : Reklam, a);
    } else if (tur == QLatin1String("setup")) {
        kurulum(*vt(), a, ardindan(a, 1, QStringLiteral("publish setup needs its FILE")).first());
    } else if (tur == QLatin1String("list")) {
        ardindan(a, 0, QStringLiteral("publish list takes nothing more"));
        listele(*vt());
    } else {
        throw KullanimHatasiVar{QStringLiteral("nothing to publish as \"%1\"").arg(tur)};
    }
}

void kaldirIs(const QCommandLineParser &a) {
    const QString tur = a.positionalArguments().first();
    // Unlike publish, the database is opened before the kind is checked. A missing or outdated
    // database is therefore reported before any argument mistake.
    const auto vt = hazirVeritabani(a.value(QStringLiteral("db")));
    if (tur == QLatin1String("marquee")) {
        ardindan(a, 0, QStringLiteral("unpublish marquee takes nothing more"));
        vt->islem([&](QSqlDatabase &db) { ayarYaz(db, QStringLiteral("KAYANYAZI"), QString()); });
    } else if (tur == QLatin1String("setup")) {
        ardindan(a, 0, QStringLiteral("unpublish setup takes nothing more"));
        // The setup row is removed and the expected version reset together, so clients are never
        // asked for a version that is no longer stored.
        vt->islem([&](QSqlDatabase &db) {
            Sorgu(db, QStringLiteral("DELETE FROM YAYIN_DOSYASI WHERE ADI = ?"))
                .bagla(kurulumDosyasi)
                .calistir();
            ayarYaz(db, QStringLiteral("BEKLENENSURUM"), QStringLiteral("1"));
        });
    } else if (tur == QLatin1String("banner")) {
        const int yer =
            bannerYeri(ardindan(a, 1, QStringLiteral("unpublish banner needs 1|2|3")).first());
        vt->islem([&](QSqlDatabase &db) {
            Sorgu(db, QStringLiteral("DELETE FROM BANNER WHERE YER = ?")).bagla(yer).calistir();
        });
    } else if (tur == QLatin1String("announcement") || tur == QLatin1String("advertisement")) {
        // Numbers start at 1; a non-numeric or zero value is refused with the same message as a
        // missing one.
        const auto no =
            sayi(ardindan(a, 1, QStringLiteral("unpublish %1 needs its number").arg(tur)).first(),
                 1, std::numeric_limits<qint64>::max());
        if (!no)
            throw KullanimHatasiVar{QStringLiteral("unpublish %1 needs its number").arg(tur)};
        vt->islem([&](QSqlDatabase &db) {
            // The kind is matched too, so the number of an advertisement cannot be unpublished as
            // an announcement. The row is kept and only deactivated.
            Sorgu s(db, QStringLiteral("UPDATE DUYURU SET AKTIF = 0 WHERE SIRANO = ? AND TUR = ?"));
            s.bagla(*no)
                .bagla(tur == QLatin1String("announcement") ? int(Duyuru) : int(Reklam))
                .calistir();
            // No row changed means there is no active or inactive entry of that kind with that
            // number. This is reported as a work failure.
            if (s.etkilenen() == 0)
                throw VeritabaniHatasi(QStringLiteral("there is no %1 %2").arg(tur).arg(*no));
        });
    } else {
        throw KullanimHatasiVar{QStringLiteral("nothing to unpublish as \"%1\"").arg(tur)};
    }
    cikti() << tur << " unpublished\n";
}

int calistir(const QStringList &argumanlar, const QString &komut, const QString &kullanim,
             void (*is)(const QCommandLineParser &)) {
    QCommandLineParser a;
    // At least one positional, the kind, is required; each worker checks the rest through
    // ardindan.
    if (const QString neden = coz(ayristir(a), argumanlar, 1, true); !neden.isEmpty())
        return kullanimHatasi(komut, neden, kullanim);
    try {
        is(a);
    } catch (const KullanimHatasiVar &h) {
        return kullanimHatasi(komut, h.neden, kullanim);
    }
    return Tamam;
}

} // namespace

int YayinKomutu::yayinla(const QStringList &argumanlar) {
    return calistir(argumanlar, QStringLiteral("publish"), kullanim, yayinlaIs);
}

int YayinKomutu::kaldir(const QStringList &argumanlar) {
    return calistir(argumanlar, QStringLiteral("unpublish"), kaldirKullanim, kaldirIs);
}
