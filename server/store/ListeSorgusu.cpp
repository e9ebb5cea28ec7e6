#include "ListeSorgusu.h"

#include "PgTutamagi.h"
#include "SqliteTutamagi.h"
#include "VeritabaniHatasi.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

[[noreturn]] void desteklenmez(const QVariant &deger) {
    throw std::logic_error(std::string("a listing cannot bind a ") + deger.typeName());
}

// PostgreSQL numbers its marks: every '?' outside a quoted literal becomes $1, $2, ...
QByteArray pgIsaretli(const QString &sql) {
    const QByteArray metin = sql.toUtf8();
    QByteArray sonuc;
    sonuc.reserve(metin.size() + 16);
    bool tirnakta = false;
    int sira = 0;
    for (const char c : metin) {
        if (c == '\'')
            tirnakta = !tirnakta;
        if (c == '?' && !tirnakta)
            sonuc += '$' + QByteArray::number(++sira);
        else
            sonuc += c;
    }
    return sonuc;
}

// A value as PostgreSQL's text form, which the statement's context gives its type; a null
// QByteArray for NULL. A null QString is '' as Sorgu binds it.
QByteArray pgMetni(const QVariant &deger) {
    switch (deger.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::QString: {
        const QByteArray metin = deger.toString().toUtf8();
        return metin.isNull() ? QByteArray("") : metin;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QByteArray::number(deger.toLongLong());
    case QMetaType::Double:
        return QByteArray::number(deger.toDouble(), 'g', 17);
    default:
        desteklenmez(deger);
    }
}

} // namespace

ListeSorgusu::ListeSorgusu(const QSqlDatabase &db, const QString &sql, const QVariantList &degerler)
    : m_baglanti(SqliteTutamagi(db))
    , m_pg(PgTutamagi(db))
    , m_sql(sql) {
    if (m_baglanti)
        sqliteHazirla(degerler);
    else if (m_pg && PQtransactionStatus(m_pg) != PQTRANS_ACTIVE)
        pgCalistir(degerler);
    else
        m_sorgu.emplace(db, sql).hepsiniBagla(degerler).calistir();
}

ListeSorgusu::~ListeSorgusu() {
    sqlite3_finalize(m_ifade);
    PQclear(m_sonuc);
}

void ListeSorgusu::sqliteHazirla(const QVariantList &degerler) {
    const QByteArray metin = m_sql.toUtf8();
    if (sqlite3_prepare_v2(m_baglanti, metin.constData(), int(metin.size()), &m_ifade, nullptr)
        != SQLITE_OK)
        hataVer("prepare");
    for (int i = 0; i < degerler.size(); ++i)
        bagla(i + 1, degerler.at(i));
}

void ListeSorgusu::bagla(int sira, const QVariant &deger) {
    int sonuc = SQLITE_OK;
    switch (deger.typeId()) {
    case QMetaType::UnknownType:
        sonuc = sqlite3_bind_null(m_ifade, sira);
        break;
    case QMetaType::QString: {
        const QByteArray metin = deger.toString().toUtf8();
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
        desteklenmez(deger);
    }
    if (sonuc != SQLITE_OK)
        hataVer("bind");
}

void ListeSorgusu::pgCalistir(const QVariantList &degerler) {
    std::vector<QByteArray> metinler;
    std::vector<const char *> isaretler;
    metinler.reserve(size_t(degerler.size()));
    for (const QVariant &deger : degerler) {
        metinler.push_back(pgMetni(deger));
        isaretler.push_back(metinler.back().isNull() ? nullptr : metinler.back().constData());
    }
    m_sonuc = PQexecParams(m_pg, pgIsaretli(m_sql).constData(), int(isaretler.size()), nullptr,
                           isaretler.data(), nullptr, nullptr, 0);
    if (PQresultStatus(m_sonuc) != PGRES_TUPLES_OK)
        throw VeritabaniHatasi(QStringLiteral("database exec failed: %1 [%2]")
                                   .arg(QString::fromUtf8(PQerrorMessage(m_pg)).trimmed(),
                                        m_sql.simplified().left(160)));
}

bool ListeSorgusu::sonraki() {
    if (m_sorgu)
        return m_sorgu->sonraki();
    if (m_sonuc)
        return ++m_satir < PQntuples(m_sonuc);
    const int sonuc = sqlite3_step(m_ifade);
    if (sonuc == SQLITE_ROW)
        return true;
    if (sonuc != SQLITE_DONE)
        hataVer("step");
    return false;
}

const char *ListeSorgusu::pgDegeri(int sutun) const {
    return PQgetisnull(m_sonuc, m_satir, sutun) ? nullptr : PQgetvalue(m_sonuc, m_satir, sutun);
}

qint64 ListeSorgusu::tamsayi(int sutun) const {
    if (m_sorgu)
        return m_sorgu->tamsayi(sutun);
    if (m_sonuc) {
        const char *deger = pgDegeri(sutun);
        return deger ? std::strtoll(deger, nullptr, 10) : 0;
    }
    return sqlite3_column_int64(m_ifade, sutun);
}

QByteArray ListeSorgusu::utf8(int sutun) const {
    if (m_sorgu)
        return m_sorgu->metin(sutun).toUtf8();
    if (m_sonuc)
        return QByteArray(PQgetvalue(m_sonuc, m_satir, sutun),
                          PQgetlength(m_sonuc, m_satir, sutun));
    const auto *metin = reinterpret_cast<const char *>(sqlite3_column_text(m_ifade, sutun));
    return QByteArray(metin, sqlite3_column_bytes(m_ifade, sutun));
}

void ListeSorgusu::hataVer(const char *ne) const {
    throw VeritabaniHatasi(QStringLiteral("database %1 failed: %2 [%3]")
                               .arg(QLatin1String(ne),
                                    QString::fromUtf8(sqlite3_errmsg(m_baglanti)),
                                    m_sql.simplified().left(160)));
}
