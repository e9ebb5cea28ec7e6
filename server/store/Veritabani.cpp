#include "Veritabani.h"

#include "Sorgu.h"
#include "VeritabaniHatasi.h"
#include "VeritabaniYok.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QThreadStorage>

#include <atomic>
#include <unordered_map>

namespace {

std::atomic<quint64> sonKimlik{0};

// This thread's connections, one per database object, removed when the thread ends.
class IsParcacigiBaglantilari {
public:
    struct Kayit {
        QString ad;
        int islemDerinligi = 0;
    };

    ~IsParcacigiBaglantilari() {
        for (const auto &[kimlik, kayit] : m_kayitlar)
            kaldir(kayit.ad);
    }

    Kayit *bul(quint64 kimlik) {
        const auto yer = m_kayitlar.find(kimlik);
        return yer == m_kayitlar.end() ? nullptr : &yer->second;
    }

    Kayit &ekle(quint64 kimlik, const QString &ad) { return m_kayitlar[kimlik] = Kayit{ad, 0}; }

    void birak(quint64 kimlik) {
        const auto yer = m_kayitlar.find(kimlik);
        if (yer == m_kayitlar.end())
            return;
        kaldir(yer->second.ad);
        m_kayitlar.erase(yer);
    }

    static void kaldir(const QString &ad) {
        QSqlDatabase::database(ad, false).close();
        QSqlDatabase::removeDatabase(ad);
    }

private:
    std::unordered_map<quint64, Kayit> m_kayitlar;
};

// QThreadStorage rather than thread_local: Qt destroys it before QThread::wait() returns, so
// a finished thread's connections are gone by the time anyone waits for it.
QThreadStorage<IsParcacigiBaglantilari *> depo;

IsParcacigiBaglantilari &baglantilarim() {
    if (!depo.hasLocalData())
        depo.setLocalData(new IsParcacigiBaglantilari);
    return *depo.localData();
}

QString baglantiAdi(quint64 kimlik) {
    static std::atomic<quint64> sayac{0};
    return QStringLiteral("varnel-%1-%2").arg(kimlik).arg(++sayac);
}

} // namespace

Veritabani::Veritabani(const VeritabaniAdresi &adres)
    : m_adres(adres)
    , m_kimlik(++sonKimlik) {}

Veritabani::Veritabani(const QString &adres)
    : Veritabani(VeritabaniAdresi::coz(adres)) {}

Veritabani::~Veritabani() {
    baglantiyiBirak();
}

QSqlDatabase Veritabani::baglanti() const {
    if (const auto *kayit = baglantilarim().bul(m_kimlik))
        return QSqlDatabase::database(kayit->ad, false);
    const QString ad = baglantiAdi(m_kimlik);
    QSqlDatabase db = ac(ad);
    baglantilarim().ekle(m_kimlik, ad);
    return db;
}

void Veritabani::baglantiyiBirak() const {
    baglantilarim().birak(m_kimlik);
}

int &Veritabani::islemDerinligi() const {
    auto *kayit = baglantilarim().bul(m_kimlik);
    if (!kayit) {
        baglanti();
        kayit = baglantilarim().bul(m_kimlik);
    }
    return kayit->islemDerinligi;
}

QSqlDatabase Veritabani::ac(const QString &ad) const {
    QSqlDatabase db;
    if (m_adres.tur == Tur::SQLite) {
        QDir().mkpath(QFileInfo(m_adres.dosya).absolutePath());
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ad);
        db.setDatabaseName(m_adres.dosya);
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), ad);
        db.setHostName(m_adres.sunucu);
        db.setPort(m_adres.port);
        db.setUserName(m_adres.kullanici);
        db.setPassword(m_adres.sifre);
        db.setDatabaseName(m_adres.veritabani);
        QString secenekler = m_adres.secenekler;
        if (!secenekler.contains(QLatin1String("connect_timeout")))
            secenekler += (secenekler.isEmpty() ? QString() : QStringLiteral(";"))
                          + QStringLiteral("connect_timeout=10");
        db.setConnectOptions(secenekler);
    }
    if (!db.open()) {
        const QString neden = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(ad);
        throw VeritabaniYok(
            QStringLiteral("cannot open database %1: %2").arg(m_adres.gorunen(), neden));
    }
    try {
        oturumuHazirla(db);
    } catch (...) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(ad);
        throw;
    }
    return db;
}

void Veritabani::oturumuHazirla(const QSqlDatabase &db) const {
    if (m_adres.tur == Tur::SQLite) {
        // WAL lets readers go on while one writer writes; the busy timeout makes writers
        // queue instead of failing; foreign keys are off in SQLite unless asked for.
        Sorgu::yurut(db, QStringLiteral("PRAGMA journal_mode = WAL"));
        // Every commit reaches the disk before it returns: an order acknowledged survives a
        // power cut.
        Sorgu::yurut(db, QStringLiteral("PRAGMA synchronous = FULL"));
        Sorgu::yurut(db, QStringLiteral("PRAGMA busy_timeout = 10000"));
        Sorgu::yurut(db, QStringLiteral("PRAGMA foreign_keys = ON"));
        // A page cache of 32 MB instead of 2 MB keeps the upper levels of the catalogue's
        // tables and indexes in memory: a search that fills its row limit touches a few
        // thousand pages.
        Sorgu::yurut(db, QStringLiteral("PRAGMA cache_size = -32768"));
    } else {
        Sorgu::yurut(db, QStringLiteral("SET client_min_messages TO warning"));
        // The server's statements read pages of a few thousand rows at most; compiling one
        // whose planned cost is high (a walk the page's limit cuts short) costs more than it
        // ever runs.
        Sorgu::yurut(db, QStringLiteral("SET jit = off"));
    }
}
