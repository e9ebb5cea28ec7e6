/*
 * Runs a read-only listing either on SQLite's own statement handle or, when the connection yields
 * none, through a Sorgu. Every reading method checks m_sorgu first, so the path the constructor
 * picks holds for the object's whole life. On the SQLite path the constructor prepares and binds,
 * sonraki steps, and tamsayi and utf8 read the current row. Each failure throws VeritabaniHatasi
 * with SQLite's message and the first 160 characters of the statement.
 */
#include "ListeSorgusu.h"

#include "SqliteTutamagi.h"
#include "VeritabaniHatasi.h"

#include <QSqlDriver>

#include <sqlite3.h>

#include <stdexcept>

ListeSorgusu::ListeSorgusu(const QSqlDatabase &db, const QString &sql, const QVariantList &degerler,
                           Sorgu::Planlama planlama)
    : m_baglanti(SqliteTutamagi(db))
    , m_sql(sql) {
    // With no SQLite handle, the Sorgu binds and runs at once and m_ifade stays null.
    if (!m_baglanti) {
        m_sorgu.emplace(db, sql, planlama);
        m_sorgu->hepsiniBagla(degerler).calistir();
        return;
    }
    const QByteArray metin = sql.toUtf8();
    if (sqlite3_prepare_v2(m_baglanti, metin.constData(), int(metin.size()), &m_ifade, nullptr)
        != SQLITE_OK)
        hataVer("prepare");
    // SQLite numbers its parameters from 1, so value i goes to mark i + 1.
    for (int i = 0; i < degerler.size(); ++i)
        bagla(i + 1, degerler.at(i));
}

ListeSorgusu::~ListeSorgusu() {
    sqlite3_finalize(m_ifade);
}

void ListeSorgusu::bagla(int sira, const QVariant &deger) {
    int sonuc = SQLITE_OK;
    switch (deger.typeId()) {
    case QMetaType::UnknownType:
        sonuc = sqlite3_bind_null(m_ifade, sira);
        break;
    case QMetaType::QString: {
        const QByteArray metin = deger.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text, since metin is freed when this case ends.
        sonuc = sqlite3_bind_text(m_ifade, sira, metin.constData(), int(metin.size()),
                                  SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        sonuc = sqlite3_bind_int64(m_ifade, sira, deger.toLongLong());
        break;
    case QMetaType::Double:
        sonuc = sqlite3_bind_double(m_ifade, sira, deger.toDouble());
        break;
    default:
        throw std::logic_error(std::string("a listing cannot bind a ") + deger.typeName());
    }
    if (sonuc != SQLITE_OK)
        hataVer("bind");
}

bool ListeSorgusu::sonraki() {
    if (m_sorgu)
        return m_sorgu->sonraki();
    const int sonuc = sqlite3_step(m_ifade);
    if (sonuc == SQLITE_ROW)
        return true;
    if (sonuc != SQLITE_DONE)
        hataVer("step");
    return false;
}

qint64 ListeSorgusu::tamsayi(int sutun) const {
    if (m_sorgu)
        return m_sorgu->tamsayi(sutun);
    return sqlite3_column_int64(m_ifade, sutun);
}

QByteArray ListeSorgusu::utf8(int sutun) const {
    if (m_sorgu)
        return m_sorgu->utf8(sutun);
    // For a NULL, SQLite gives a null pointer and zero bytes, which make an empty array.
    const auto *metin = reinterpret_cast<const char *>(sqlite3_column_text(m_ifade, sutun));
    return QByteArray(metin, sqlite3_column_bytes(m_ifade, sutun));
}

void ListeSorgusu::hataVer(const char *ne) const {
    throw VeritabaniHatasi(QStringLiteral("database %1 failed: %2 [%3]")
                               .arg(QLatin1String(ne),
                                    QString::fromUtf8(sqlite3_errmsg(m_baglanti)),
                                    m_sql.simplified().left(160)));
}
