#pragma once

#include "TabloAktarimi.h"

class Veritabani;

// import reps: the sales representatives by their number, which customers and users name.
class TemsilciAktarimi : public TabloAktarimi {
public:
    explicit TemsilciAktarimi(const Veritabani &vt);
    // Keys written by the file move PostgreSQL's sequence past them.
    void bitir(const QSqlDatabase &db) override;

private:
    const Veritabani &m_vt;
};
