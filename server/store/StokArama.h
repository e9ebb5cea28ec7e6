#pragma once

#include "FiyatBaglami.h"
#include "SiraliArama.h"
#include "Sorgu.h"
#include "StokOnbellegi.h"
#include "StokSatiri.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class FiyatKosullari;

// The catalogue's queries, each row priced for one customer: the stock search, one item,
// the new items and the campaign items. Inactive items are never listed.
//
// The search takes the trimmed text in its folded form (AramaMetni) as a literal substring
// (% and _ are ordinary characters) of the item's folded names (name, other name) and, with
// blanks, dots and dashes left out, of its compact codes (part code, OEM numbers,
// manufacturer and finish codes). A text shorter than 3 characters finds nothing. The
// lookup runs on the trigram index of the back end (SQLite FTS5; PostgreSQL pg_trgm, on the
// texts' second form for terms without three letters or digits in a row, TrigramMetni),
// never on a scan of the table, except that PostgreSQL's planner walks the items in number
// order when a term is so common that the first matches lie near the start. On PostgreSQL a
// term within one word is read from the word index of the names instead (GocSema10), which
// gives a common word's first items without a walk. Rows come best first (AramaSirasi), then
// in stock number order, at most `limit` of them (SiraliArama).
//
// With a cache (StokOnbellegi, PostgreSQL only) the items' rows are read once and then only
// their versions, which the search's statements give with their matches; a row that changed is
// read again. The pictures and campaigns are kept too, checked against their version on every
// call (KatalogEkleri).
class StokArama {
public:
    static constexpr int VarsayilanLimit = 1000;
    static constexpr int EnKisaArama = 3;

    // The cache, when given, must be used outside transactions that change items: a row is
    // known by the version its last committed change gave it.
    explicit StokArama(const QSqlDatabase &db, StokOnbellegi *onbellek = nullptr);

    struct Bulunanlar {
        QList<StokSatiri> satirlar;
        bool kesik = false; // the limit left matches out
    };
    Bulunanlar StokAra(const QString &metin, const FiyatBaglami &baglam,
                       int limit = VarsayilanLimit) const;
    // One active item; none when there is no such active item.
    std::optional<StokSatiri> StokGetir(qint64 stokNo, const FiyatBaglami &baglam) const;
    // The items marked new, the latest added first.
    QList<StokSatiri> Yeniler(const FiyatBaglami &baglam, int limit = VarsayilanLimit) const;
    // Items with a campaign valid that day; none for a customer without campaigns.
    QList<StokSatiri> Kampanyalilar(const FiyatBaglami &baglam, int limit = VarsayilanLimit) const;

    // The priced rows of these items, active or not (StokSatiri::aktif), in this order;
    // unknown numbers are left out.
    QList<StokSatiri> Fiyatli(const QList<qint64> &stokNolari, const FiyatBaglami &baglam) const;

    // An item that carries a code sought as its part code or as one of its OEM numbers.
    struct KodluStok {
        qint64 stokNo = 0;
        bool parcaKodu = false; // its part code is the code
        bool oem = false;       // one of its OEM numbers is the code
    };
    // Every item, active or not, whose part code or an OEM number is `kod`, both compared
    // compact (AramaMetni::sikistir): those by part code first, then in stock number order.
    QList<KodluStok> KoduTasiyanlar(const QString &kod) const;

    // The items for sale that replace `stokNo`: those sharing one of its OEM numbers (any OEM
    // field with any other, compared compact) and those an import names as its substitutes;
    // in stock (DURUM 1) first, then by number. None when there is no such item at all.
    std::optional<QList<StokSatiri>> Muadiller(qint64 stokNo, const FiyatBaglami &baglam) const;

    // Sets each row's `alinan` to how much of its item (`stokNo`) customers' open orders still
    // ask for: ordered, less delivered and struck off. One statement for all the rows.
    template <class Satir>
    void AlinanSiparisleriYaz(QList<Satir> &satirlar, qint64 Satir::*stokNo,
                              qint64 Satir::*alinan) const {
        QList<qint64> nolar;
        for (const Satir &r : satirlar)
            nolar << r.*stokNo;
        const QHash<qint64, qint64> acik = AlinanSiparisler(nolar);
        for (Satir &r : satirlar)
            r.*alinan = acik.value(r.*stokNo);
    }

    // The statements StokAra reads its matches with, the last one listing them all; none when
    // the text is too short to search.
    QList<SiraliArama::Aday> adaylar(const QString &metin, int limit) const;

private:
    // A condition and the values of its marks.
    struct Kosul {
        QString sql;
        QVariantList degerler;
    };
    struct HazirSorgu {
        QString sql;
        QVariantList degerler;
    };
    // Expected matches from this many times the row limit on count as a broad term.
    static constexpr int GenisArama = 10;
    // A term within one word held by more words than this is not read from the word index.
    static constexpr int EnCokKelime = 32;

    QList<SiraliArama::Aday> sqliteAdaylari(const QString &katli, const AramaSirasi &sira) const;
    QList<SiraliArama::Aday> pgAdaylari(const QString &katli, const AramaSirasi &sira,
                                        int limit) const;
    std::optional<QList<SiraliArama::Aday>>
    pgKelimeAdaylari(const QString &katli, const AramaSirasi &sira, int limit) const;
    bool kelimedenMi(const QString &katli, const QString &kelime, int limit) const;
    Kosul pgKosulu(const QString &katli, const QString &sikisik, int limit) const;
    static Kosul pgBenzer(const QString &sutun, const QString &metin, bool basta);
    std::optional<QList<qint64>> pgNolari(const Kosul &sorgu, int enCok) const;
    std::optional<QList<qint64>> pgKelimeleri(const QString &kelime, int enCok) const;
    std::optional<qint64> pgOrtakKelime(const AramaSirasi &sira, const QString &enUzun) const;
    qint64 tahminiSatir(const Kosul &kosul) const;
    // The rows of a select list (secimListesi) priced, with a representative's quantities.
    QList<StokSatiri> calistir(const HazirSorgu &sorgu, const FiyatBaglami &baglam) const;
    // The rows `okuyucu` reads and prices with the customer's conditions, with a
    // representative's quantities on open orders.
    using FiyatliOkuyucu = std::function<QList<StokSatiri>(const FiyatKosullari &)>;
    QList<StokSatiri> fiyatlarla(const FiyatBaglami &baglam, const FiyatliOkuyucu &okuyucu) const;
    QList<StokSatiri> oku(const HazirSorgu &sorgu, const FiyatBaglami &baglam,
                          const FiyatKosullari &kosullar) const;
    QString secimListesi(const FiyatBaglami &baglam, QVariantList &degerler,
                         const QString &kampanyaSutunu = {}) const;
    HazirSorgu pgFiyatSorgusu(const QList<qint64> &nolar, const FiyatBaglami &baglam) const;
    // Each item's row version, by stock number.
    using Surumler = QHash<qint64, StokOnbellegi::Surum>;
    // Fiyatli, with the versions its rows were just read at when known.
    QList<StokSatiri> fiyatli(const QList<qint64> &stokNolari, const FiyatBaglami &baglam,
                              const Surumler *surumler) const;
    QList<StokSatiri> onbellektenOku(const QList<qint64> &nolar, const Surumler &surumler,
                                     const FiyatBaglami &baglam,
                                     const FiyatKosullari &kosullar) const;
    QList<StokSatiri> pgStoklari(const QList<qint64> &nolar) const;
    Surumler pgSurumleri(const QList<qint64> &nolar) const;
    std::shared_ptr<const KatalogEkleri> katalogEkleri(QDate gun) const;
    QString surumSutunlari() const;
    // The open orders' quantities of the items; those without any are left out.
    QHash<qint64, qint64> AlinanSiparisler(const QList<qint64> &stokNolari) const;
    // The condition that `sutun` holds one of the numbers.
    Kosul nolarKosulu(const QString &sutun, const QList<qint64> &nolar) const;

    QSqlDatabase m_db;
    bool m_sqlite;
    StokOnbellegi *m_onbellek;
};
