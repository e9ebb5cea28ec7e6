/*
 * Fills an empty database with demo rows inside a single transaction. It first checks that STOK,
 * CARI and KULLANICI are all empty. It then writes the catalogue, the customers, the orders and
 * the content, in that order, because the orders step needs the items and customers returned by
 * the two steps before it. One DemoRastgele built from the seed is shared by every generator, and
 * progress lines go to the optional callback.
 */
#include "DemoVeri.h"

#include "DemoCariler.h"
#include "DemoIcerik.h"
#include "DemoKatalog.h"
#include "DemoSiparisler.h"
#include "KimlikSayaclari.h"
#include "Sorgu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"

namespace {

// Sums the three row counts in one query, so a single row in any of the tables is enough to throw
// before anything is written; one existing user gives 1.
void bosOldugunuDogrula(const QSqlDatabase &db) {
    const qint64 dolu =
        Sorgu::tekDeger(
            db, QStringLiteral("SELECT (SELECT COUNT(*) FROM STOK) + "
                               "(SELECT COUNT(*) FROM CARI) + (SELECT COUNT(*) FROM KULLANICI)"))
            .toLongLong();
    if (dolu > 0)
        throw VeritabaniHatasi(QStringLiteral("the database already holds data; demo data goes "
                                              "only into an empty database"));
}

} // namespace

void DemoVeri::olustur(const Veritabani &veritabani, const Ayarlar &ayarlar,
                       const std::function<void(const QString &)> &ilerleme) {
    // Wraps the optional callback so each step can report without checking for an empty
    // std::function.
    const auto bildir = [&](const QString &metin) {
        if (ilerleme)
            ilerleme(metin);
    };
    const DemoRastgele rastgele(ayarlar.tohum);
    veritabani.islem([&](QSqlDatabase &db) {
        bosOldugunuDogrula(db);
        bildir(QStringLiteral("catalogue: %1 items").arg(ayarlar.stokSayisi));
        const QList<DemoStok> stoklar =
            DemoKatalog(rastgele, ayarlar.bugun).yaz(db, ayarlar.stokSayisi, [&](int yazilan) {
                bildir(QStringLiteral("  %1 items written").arg(yazilan));
            });
        bildir(QStringLiteral("customers, representatives and users"));
        const QList<DemoCari> cariler =
            DemoCariler(rastgele, ayarlar.bugun, ayarlar.cariSayisi).yaz(db);
        bildir(QStringLiteral("baskets, orders, invoices and payments"));
        DemoSiparisler(rastgele, ayarlar.bugun).yaz(db, cariler, stoklar);
        bildir(QStringLiteral("announcements, banners and marquee"));
        DemoIcerik(ayarlar.bugun).yaz(db);
        // Called after every insert, while still inside the same transaction.
        KimlikSayaclari::ilerlet(veritabani, db);
    });
}
