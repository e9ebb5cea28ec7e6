/*
 * Builds a DataTable by writing values one at a time into the current row, moving a column cursor
 * forward with each write. satir() opens a row, each << or helper fills the next column, and
 * tablo() hands the table back. Each column must be filled once per row, so writes must follow the
 * declared column order.
 */
#include "TabloYazici.h"

#include <stdexcept>

DataColumn TabloYazici::metin(const char *ad, int boy) {
    return {QString::fromUtf8(ad), DbxType::WideString, boy, true, QString()};
}

DataColumn TabloYazici::tamsayi(const char *ad) {
    return {QString::fromUtf8(ad), DbxType::Int32, 0, true, QString()};
}

DataColumn TabloYazici::ondalik(const char *ad) {
    return {QString::fromUtf8(ad), DbxType::Double, 0, true, QString()};
}

DataColumn TabloYazici::zaman(const char *ad) {
    return {QString::fromUtf8(ad), DbxType::DateTime, 0, true, QString()};
}

DataColumn TabloYazici::tarih(const char *ad) {
    return {QString::fromUtf8(ad), DbxType::Date, 0, true, QString()};
}

TabloYazici::TabloYazici(QList<DataColumn> sutunlar)
    : m_tablo(sutunlar)
    , m_sutun(int(sutunlar.size())) {}

// A row with fewer values than columns throws here. With no rows yet there is nothing to check, so
// the first satir() and an empty tablo() both pass.
void TabloYazici::satiriBitir() const {
    if (m_tablo.rowCount() > 0 && m_sutun != m_tablo.columnCount())
        throw std::logic_error("result row written with another number of values than columns");
}

TabloYazici &TabloYazici::satir() {
    satiriBitir();
    m_tablo.appendRow();
    m_sutun = 0;
    return *this;
}

// A write before the first satir() throws, as does a write past the last column.
int TabloYazici::sonraki() {
    if (m_tablo.rowCount() == 0 || m_sutun >= m_tablo.columnCount())
        throw std::logic_error("result value written past the last column");
    return m_sutun++;
}

TabloYazici &TabloYazici::operator<<(const QString &deger) {
    m_tablo.setText(m_tablo.rowCount() - 1, sonraki(), deger);
    return *this;
}

TabloYazici &TabloYazici::operator<<(qint64 deger) {
    m_tablo.setInteger(m_tablo.rowCount() - 1, sonraki(), deger);
    return *this;
}

TabloYazici &TabloYazici::operator<<(double deger) {
    m_tablo.setReal(m_tablo.rowCount() - 1, sonraki(), deger);
    return *this;
}

TabloYazici &TabloYazici::operator<<(const QDateTime &deger) {
    // Passing an invalid QVariant stores a null value instead of an invalid date.
    m_tablo.setValue(m_tablo.rowCount() - 1, sonraki(),
                     deger.isValid() ? QVariant(deger) : QVariant());
    return *this;
}

TabloYazici &TabloYazici::operator<<(QDate deger) {
    m_tablo.setValue(m_tablo.rowCount() - 1, sonraki(),
                     deger.isValid() ? QVariant(deger) : QVariant());
    return *this;
}

TabloYazici &TabloYazici::para(Kurus deger) {
    return *this << Para::lira(deger);
}

TabloYazici &TabloYazici::oran(qint32 deger) {
    return *this << Para::yuzde(deger);
}

TabloYazici &TabloYazici::bos() {
    m_tablo.setNull(m_tablo.rowCount() - 1, sonraki());
    return *this;
}

// Checks the last row, which no later satir() call would otherwise check.
DataTable TabloYazici::tablo() {
    satiriBitir();
    return m_tablo;
}
