/*
 * Carries statements to PostgreSQL through libpq. The constructor has numarali turn the '?' marks
 * into $n once. calistir turns each QVariant into text or bytes and passes them to gonder, which
 * uses a per-thread record of the connection to choose between running the text unprepared,
 * preparing it, or reusing a prepared name. The whole result stays in m_sonuc until the next
 * calistir, and m_satir walks it from -1 through sonraki. The column readers map PostgreSQL's type
 * numbers to the QVariant types of Qt's driver.
 */
#include "PgIfadesi.h"

#include "VeritabaniHatasi.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>

#include <libpq-fe.h>

#include <cstdlib>
#include <stdexcept>
#include <unordered_map>

namespace {

// The type numbers of PostgreSQL's catalogue that Qt's driver maps to other than a text.
enum Tur : Oid {
    Bool = 16,
    Bytea = 17,
    Int8 = 20,
    Int2 = 21,
    Int4 = 23,
    OidTuru = 26,
    Xid = 28, // a row's version (xmin), read as a whole number
    Float4 = 700,
    Float8 = 701,
    Date = 1082,
    Time = 1083,
    Timestamp = 1114,
    TimestampTz = 1184,
    TimeTz = 1266,
    Numeric = 1700,
};

// PostgreSQL numbers its marks: every '?' outside a quoted literal becomes $1, $2, ...
QByteArray numarali(const QString &sql) {
    // '?' and the quote are single bytes that never occur inside a longer UTF-8 sequence, so a
    // byte scan is enough. A doubled quote inside a literal flips the flag twice: "A = 'it''s?'
    // AND B = ?" becomes "A = 'it''s?' AND B = $1".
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

// A value sent to the server: its text form, which the statement's context gives a type, or
// its bytes for a BYTEA.
struct Gonderilen {
    QByteArray metin;
    bool ikili = false;
    bool bos = false; // NULL
};

Gonderilen gonderilen(const QVariant &deger) {
    // An invalid QVariant also counts as null and is sent as a null pointer.
    if (deger.isNull()) // also a typed null, as Qt's driver reads it
        return {{}, false, true};
    switch (deger.typeId()) {
    case QMetaType::QString:
        return {deger.toString().toUtf8()};
    case QMetaType::QByteArray:
        return {deger.toByteArray(), true};
    case QMetaType::Bool:
        return {deger.toBool() ? QByteArray("true") : QByteArray("false")};
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return {QByteArray::number(deger.toLongLong())};
    case QMetaType::Double:
        // Seventeen significant digits give back the same double when the server parses the text.
        return {QByteArray::number(deger.toDouble(), 'g', 17)};
    default:
        throw std::logic_error(std::string("a statement cannot bind a ") + deger.typeName());
    }
}

QMetaType::Type qtTuru(Oid tur) {
    switch (tur) {
    case Bool:
        return QMetaType::Bool;
    case Int8:
        return QMetaType::LongLong;
    case Int2:
    case Int4:
    case OidTuru:
        return QMetaType::Int;
    case Numeric:
    case Float4:
    case Float8:
        return QMetaType::Double;
    case Date:
        return QMetaType::QDate;
    case Time:
    case TimeTz:
        return QMetaType::QTime;
    case Timestamp:
    case TimestampTz:
        return QMetaType::QDateTime;
    case Bytea:
        return QMetaType::QByteArray;
    default:
        return QMetaType::QString;
    }
}

QByteArray baytlar(const char *metin) {
    size_t uzunluk = 0;
    // Undoes PostgreSQL's text escaping of BYTEA. libpq allocates the bytes, which are copied and
    // then freed with PQfreemem.
    unsigned char *bayt = PQunescapeBytea(reinterpret_cast<const unsigned char *>(metin), &uzunluk);
    if (!bayt)
        throw std::bad_alloc();
    QByteArray sonuc(reinterpret_cast<const char *>(bayt), qsizetype(uzunluk));
    PQfreemem(bayt);
    return sonuc;
}

QVariant donustur(QMetaType::Type tur, const char *metin) {
    const auto latin = [metin] { return QString::fromLatin1(metin); };
    switch (tur) {
    case QMetaType::Bool:
        // PostgreSQL writes booleans as 't' or 'f'.
        return metin[0] == 't';
    case QMetaType::LongLong:
        return qlonglong(std::strtoll(metin, nullptr, 10));
    case QMetaType::Int:
        return int(std::strtol(metin, nullptr, 10));
    case QMetaType::Double:
        return latin().toDouble();
    case QMetaType::QDate:
        return QDate::fromString(latin(), Qt::ISODate);
    case QMetaType::QTime:
        return QTime::fromString(latin(), Qt::ISODate);
    case QMetaType::QDateTime:
        // PostgreSQL separates date and time with a space, where Qt's ISO format expects 'T'.
        return QDateTime::fromString(latin().replace(u' ', u'T'), Qt::ISODate);
    case QMetaType::QByteArray:
        return baytlar(metin);
    default:
        return QString::fromUtf8(metin);
    }
}

// The statements of one connection: each text seen once (0), or prepared as "v<number>". A
// connection is used by one thread only, so each thread keeps those of its own connections;
// a connection made anew at a freed one's address has another server process.
struct Hazirlananlar {
    // surec is the backend process id the record belongs to, and sonNo is the last number handed
    // out. nolar maps each statement text to 0 when it has been seen once, or to its prepared
    // number.
    int surec = 0;
    int sonNo = 0;
    QHash<QByteArray, int> nolar;
};

// Beyond this many texts a connection runs new ones unprepared: statements built with their
// values in the text would otherwise fill the server's memory.
constexpr qsizetype EnCokMetin = 512;

Hazirlananlar &hazirlananlar(pg_conn *baglanti) {
    // Records are keyed by the connection's address. Another backend process id at the same
    // address means a new session whose prepared statements are gone, so its record starts empty.
    thread_local std::unordered_map<const pg_conn *, Hazirlananlar> baglantilar;
    Hazirlananlar &h = baglantilar[baglanti];
    if (const int surec = PQbackendPID(baglanti); h.surec != surec)
        h = Hazirlananlar{surec, 0, {}};
    return h;
}

QByteArray hazirAdi(int no) {
    return 'v' + QByteArray::number(no);
}

} // namespace

PgIfadesi::PgIfadesi(pg_conn *baglanti, const QString &sql, Planlama planlama)
    : m_baglanti(baglanti)
    , m_sql(sql)
    , m_isaretli(numarali(sql))
    , m_planlama(planlama) {}

PgIfadesi::~PgIfadesi() {
    PQclear(m_sonuc);
}

void PgIfadesi::calistir(const QVariantList &degerler) {
    std::vector<Gonderilen> giden;
    // metinler points into the arrays that giden holds. The reserve keeps giden from reallocating
    // while those pointers are taken, and giden lives until gonder has sent them.
    giden.reserve(size_t(degerler.size()));
    std::vector<const char *> metinler;
    std::vector<int> uzunluklar, bicimler;
    for (const QVariant &deger : degerler) {
        giden.push_back(gonderilen(deger));
        const Gonderilen &g = giden.back();
        metinler.push_back(g.bos ? nullptr : g.metin.constData());
        uzunluklar.push_back(int(g.metin.size()));
        bicimler.push_back(g.ikili ? 1 : 0);
    }
    // The previous result is freed first, and m_satir is reset so that the first sonraki lands on
    // row 0.
    PQclear(m_sonuc);
    m_sonuc = nullptr;
    m_satir = -1;
    gonder(metinler, uzunluklar, bicimler);
    const ExecStatusType durum = PQresultStatus(m_sonuc);
    if (durum != PGRES_TUPLES_OK && durum != PGRES_COMMAND_OK)
        hataVer();
}

void PgIfadesi::gonder(const std::vector<const char *> &metinler,
                       const std::vector<int> &uzunluklar, const std::vector<int> &bicimler) {
    const int adet = int(metinler.size());
    int *no = nullptr;
    if (m_planlama == Planlama::Saklanir) {
        Hazirlananlar &h = hazirlananlar(m_baglanti);
        const auto yer = h.nolar.find(m_isaretli);
        // A text not yet recorded is noted as 0 and runs unprepared this time. Once 512 texts are
        // recorded, new ones are never noted and always run unprepared.
        if (yer == h.nolar.end() && h.nolar.size() < EnCokMetin)
            h.nolar.insert(m_isaretli, 0);
        else if (yer != h.nolar.end())
            no = &*yer;
        // On the second sight the text is prepared under the next name, v7 when sonNo was 6, and
        // the server infers the parameter types. The number is stored only after that, so a failed
        // prepare leaves the text at 0.
        if (no && *no == 0) {
            m_sonuc = PQprepare(m_baglanti, hazirAdi(h.sonNo + 1).constData(),
                                m_isaretli.constData(), adet, nullptr);
            if (PQresultStatus(m_sonuc) != PGRES_COMMAND_OK)
                hataVer();
            PQclear(m_sonuc);
            *no = ++h.sonNo;
        }
    }
    // Format 0 asks for results as text, which donustur and tamsayi parse.
    m_sonuc = no ? PQexecPrepared(m_baglanti, hazirAdi(*no).constData(), adet, metinler.data(),
                                  uzunluklar.data(), bicimler.data(), 0)
                 : PQexecParams(m_baglanti, m_isaretli.constData(), adet, nullptr, metinler.data(),
                                uzunluklar.data(), bicimler.data(), 0);
}

void PgIfadesi::hataVer() const {
    throw VeritabaniHatasi(QStringLiteral("database exec failed: %1 [%2]")
                               .arg(QString::fromUtf8(PQerrorMessage(m_baglanti)).trimmed(),
                                    m_sql.simplified().left(160)));
}

bool PgIfadesi::sonraki() {
    // True while the incremented row index is below the row count; false when there is no result.
    return m_sonuc && ++m_satir < PQntuples(m_sonuc);
}

int PgIfadesi::sutunSayisi() const {
    return m_sonuc ? PQnfields(m_sonuc) : 0;
}

int PgIfadesi::etkilenen() const {
    // PQcmdTuples gives an empty text for commands that report no count, which reads as 0. The
    // value is -1 when there is no result.
    return m_sonuc ? std::atoi(PQcmdTuples(m_sonuc)) : -1;
}

bool PgIfadesi::bosMu(int sutun) const {
    return PQgetisnull(m_sonuc, m_satir, sutun) != 0;
}

QByteArray PgIfadesi::ham(int sutun) const {
    return QByteArray(PQgetvalue(m_sonuc, m_satir, sutun), PQgetlength(m_sonuc, m_satir, sutun));
}

qint64 PgIfadesi::tamsayi(int sutun) const {
    const Oid tur = PQftype(m_sonuc, sutun);
    // Integer columns are parsed straight from their text. PQgetvalue gives an empty text for
    // NULL, which strtoll turns into 0. Other types go through deger.
    if (tur == Int8 || tur == Int4 || tur == Int2 || tur == Xid)
        return std::strtoll(PQgetvalue(m_sonuc, m_satir, sutun), nullptr, 10);
    return deger(sutun).toLongLong();
}

QVariant PgIfadesi::deger(int sutun) const {
    const QMetaType::Type tur = qtTuru(PQftype(m_sonuc, sutun));
    // A NULL comes back as a null QVariant that still carries the column's mapped type.
    if (bosMu(sutun))
        return QVariant(QMetaType(tur));
    return donustur(tur, PQgetvalue(m_sonuc, m_satir, sutun));
}
