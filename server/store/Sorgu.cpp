/*
 * Carries out each Sorgu on one of two backends chosen in the constructor: a PgIfadesi on the
 * connection's libpq handle, or a forward-only prepared QSqlQuery. Every binding, run and column
 * read forwards to whichever was chosen. Values bound for libpq wait in m_degerler until calistir
 * hands them over; on the Qt path they are bound at once by the counter m_sira. Both are reset
 * after a run, so the same statement can be run again with fresh values. A failed prepare or exec
 * on the Qt path throws VeritabaniHatasi carrying the driver's error and a shortened copy of the
 * SQL.
 */
#include "Sorgu.h"

#include "PgTutamagi.h"
#include "VeritabaniHatasi.h"

#include <libpq-fe.h>

#include <QSqlError>
#include <QSqlRecord>

namespace {

// Collapses whitespace and caps the text at 160 characters: a longer one keeps its first 157 plus
// "...", so an error message stays one short line.
QString kisalt(const QString &sql) {
    const QString tek = sql.simplified();
    return tek.size() > 160 ? tek.left(157) + QStringLiteral("...") : tek;
}

} // namespace

Sorgu::Sorgu(const QSqlDatabase &db, const QString &sql, Planlama planlama)
    : m_sql(sql) {
    // libpq is used only when the handle exists and no command is still in progress on it;
    // otherwise the statement goes through Qt.
    if (pg_conn *pg = PgTutamagi(db); pg && PQtransactionStatus(pg) != PQTRANS_ACTIVE) {
        m_pg.emplace(pg, sql, planlama);
        return;
    }
    m_sorgu = QSqlQuery(db);
    m_sorgu.setForwardOnly(true);
    if (!m_sorgu.prepare(sql))
        hataVer(QStringLiteral("prepare"));
}

Sorgu &Sorgu::bagla(const QVariant &deger) {
    // Dates inside a QVariant are sent to the typed overloads, so they bind as ISO text like dates
    // passed directly.
    if (deger.typeId() == QMetaType::QDate)
        return bagla(deger.toDate());
    if (deger.typeId() == QMetaType::QDateTime)
        return bagla(deger.toDateTime());
    if (deger.typeId() == QMetaType::QString && deger.toString().isNull())
        ekle(QString(0, QChar())); // empty, not null
    else
        ekle(deger);
    return *this;
}

void Sorgu::ekle(const QVariant &deger) {
    // On the Qt path, m_sira counts marks from 0 in binding order.
    if (m_pg)
        m_degerler << deger;
    else
        m_sorgu.bindValue(m_sira++, deger);
}

Sorgu &Sorgu::bagla(QDate tarih) {
    // An invalid date binds SQL NULL, not empty text.
    if (!tarih.isValid())
        return baglaBos();
    ekle(tarihMetni(tarih));
    return *this;
}

Sorgu &Sorgu::bagla(const QDateTime &zaman) {
    if (!zaman.isValid())
        return baglaBos();
    ekle(zamanMetni(zaman));
    return *this;
}

Sorgu &Sorgu::baglaBos() {
    ekle(QVariant());
    return *this;
}

Sorgu &Sorgu::hepsiniBagla(const QVariantList &degerler) {
    for (const QVariant &deger : degerler)
        bagla(deger);
    return *this;
}

Sorgu &Sorgu::bagla(const IndirimOranlari &oranlar) {
    for (qint32 oran : oranlar.oran)
        bagla(oran);
    return *this;
}

Sorgu &Sorgu::calistir() {
    if (m_pg) {
        // Taking the queue empties it, so the next run's bindings start again at the first mark.
        const QVariantList degerler = std::exchange(m_degerler, {});
        m_pg->calistir(degerler);
        return *this;
    }
    if (!m_sorgu.exec())
        hataVer(QStringLiteral("exec"));
    m_sira = 0;
    return *this;
}

qint64 Sorgu::tamsayi(int sutun) const {
    return m_pg ? m_pg->tamsayi(sutun) : m_sorgu.value(sutun).toLongLong();
}

QByteArray Sorgu::utf8(int sutun) const {
    return m_pg ? m_pg->ham(sutun) : m_sorgu.value(sutun).toString().toUtf8();
}

QDate Sorgu::tarih(int sutun) const {
    const QVariant v = deger(sutun);
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return v.toDate();
    // Text such as "YYYY-MM-DD hh:mm:ss" is cut to its first ten characters, the date part.
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

QDateTime Sorgu::zaman(int sutun) const {
    const QVariant v = deger(sutun);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    QString metin = v.toString();
    // ISO parsing expects 'T' between date and time, so the space that zamanMetni writes is
    // replaced.
    metin.replace(u' ', u'T');
    return QDateTime::fromString(metin, Qt::ISODate);
}

IndirimOranlari Sorgu::oranlar(int ilkSutun) const {
    IndirimOranlari o;
    // Reads four consecutive columns; with ilkSutun 3 these are columns 3, 4, 5 and 6.
    for (int i = 0; i < 4; ++i)
        o.oran[size_t(i)] = qint32(tamsayi(ilkSutun + i));
    return o;
}

void Sorgu::yurut(const QSqlDatabase &db, const QString &sql) {
    dogrudan(db, sql);
}

QVariant Sorgu::tekDeger(const QSqlDatabase &db, const QString &sql) {
    QSqlQuery sorgu = dogrudan(db, sql);
    return sorgu.next() ? sorgu.value(0) : QVariant();
}

// Runs the text unprepared, throwing rather than returning false.
QSqlQuery Sorgu::dogrudan(const QSqlDatabase &db, const QString &sql) {
    QSqlQuery sorgu(db);
    sorgu.setForwardOnly(true);
    if (!sorgu.exec(sql))
        throw VeritabaniHatasi(QStringLiteral("database exec failed: %1 [%2]")
                                   .arg(sorgu.lastError().text(), kisalt(sql)));
    return sorgu;
}

QString Sorgu::tarihMetni(QDate tarih) {
    return tarih.toString(Qt::ISODate);
}

QString Sorgu::zamanMetni(const QDateTime &zaman) {
    return zaman.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

void Sorgu::hataVer(const QString &ne) const {
    throw VeritabaniHatasi(QStringLiteral("database %1 failed: %2 [%3]")
                               .arg(ne, m_sorgu.lastError().text(), kisalt(m_sql)));
}

QVariantList Sorgu::satir() const {
    QVariantList degerler;
    const int sutunlar = m_pg ? m_pg->sutunSayisi() : m_sorgu.record().count();
    degerler.reserve(sutunlar);
    for (int i = 0; i < sutunlar; ++i)
        degerler << deger(i);
    return degerler;
}
