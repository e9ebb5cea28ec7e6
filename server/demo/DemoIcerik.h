#pragma once

#include <QDate>
#include <QSqlDatabase>

// What the distributor publishes: announcements and opening advertisements with their
// pictures and links, the three banners, the marquee text, and a few mail requests.
class DemoIcerik {
public:
    explicit DemoIcerik(QDate bugun);

    void yaz(const QSqlDatabase &db) const;

private:
    void duyurulariYaz(const QSqlDatabase &db) const;
    void bannerlariYaz(const QSqlDatabase &db) const;
    void ayarlariYaz(const QSqlDatabase &db) const;
    void mailleriYaz(const QSqlDatabase &db) const;

    QDate m_bugun;
};
