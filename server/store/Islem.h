#pragma once

#include <QSqlDatabase>
#include <QString>

class Veritabani;

// One transaction on this thread's connection, rolled back unless onayla() is called
// before it goes out of scope. The outermost one begins a transaction (SQLite: BEGIN
// IMMEDIATE, so that two writers queue on the busy timeout instead of failing when the
// reader turns into a writer); nested ones take a savepoint.
class Islem {
public:
    Islem(const Veritabani &veritabani, const QSqlDatabase &db);
    ~Islem();
    Islem(const Islem &) = delete;
    Islem &operator=(const Islem &) = delete;

    void onayla();

private:
    QString kayitNoktasi() const;

    const Veritabani &m_veritabani;
    QSqlDatabase m_db;
    int m_seviye; // 1 for the outermost transaction
    bool m_bitti = false;
};
