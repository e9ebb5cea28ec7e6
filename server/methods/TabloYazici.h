#pragma once

#include "DataTable.h"
#include "Para.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// Builds a result table row by row, each row's values written in column order. Money goes
// in as kuruş and out as lira, rates as hundredths of a percent and out as percent, both in
// floating-point columns, which the client formats as amounts.
class TabloYazici {
public:
    // Column names are UTF-8: some tables are shown with their field names as headers.
    static DataColumn metin(const char *ad, int boy = 100);
    static DataColumn tamsayi(const char *ad);
    static DataColumn ondalik(const char *ad);
    static DataColumn zaman(const char *ad);
    static DataColumn tarih(const char *ad);

    explicit TabloYazici(QList<DataColumn> sutunlar);

    TabloYazici &satir(); // starts the next row
    TabloYazici &operator<<(const QString &deger);
    TabloYazici &operator<<(qint64 deger);
    TabloYazici &operator<<(int deger) { return *this << qint64(deger); }
    TabloYazici &operator<<(double deger);
    TabloYazici &operator<<(const QDateTime &deger); // invalid: null
    TabloYazici &operator<<(QDate deger);            // invalid: null
    TabloYazici &para(Kurus deger);
    TabloYazici &oran(qint32 deger);
    TabloYazici &bos(); // null

    // The table; throws std::logic_error when a row was left short.
    DataTable tablo();

private:
    int sonraki(); // the column of the next value
    void satiriBitir() const;

    DataTable m_tablo;
    int m_sutun = 0;
};
