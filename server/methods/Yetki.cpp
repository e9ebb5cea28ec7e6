#include "Yetki.h"

#include "CallError.h"
#include "Sorgu.h"

Yetki::Yetki(const QSqlDatabase &db, const SessionUser &kullanici)
    : m_db(db)
    , m_kullanici(kullanici) {}

bool Yetki::izinliMi(int carino) const {
    if (carino <= 0)
        return false;
    if (!m_kullanici.isSalesRep())
        return carino == m_kullanici.customer;
    Sorgu s(m_db, QStringLiteral("SELECT SATICINO FROM CARI WHERE CARINO = ?"));
    s.bagla(carino).calistir();
    if (!s.sonraki())
        return false;
    return m_kullanici.allCustomers || s.tamsayi(0) == m_kullanici.salesRep;
}

void Yetki::cari(int carino) const {
    if (!izinliMi(carino))
        throw CallError::forbidden(
            QStringLiteral("customer %1 is not within this user's rights").arg(carino));
}

void Yetki::kayitCarisi(int carino) const {
    if (!(m_kullanici.isSalesRep() && carino == 0))
        cari(carino);
}

int Yetki::sahibi(const QString &sql, qint64 no) const {
    Sorgu s(m_db, sql);
    s.bagla(no).calistir();
    return s.sonraki() ? int(s.tamsayi(0)) : 0;
}

int Yetki::sepetSatiri(qint64 sirano) const {
    const int carino = sahibi(QStringLiteral("SELECT CARINO FROM SEPET WHERE SIRANO = ?"), sirano);
    if (!izinliMi(carino))
        throw CallError::forbidden(
            QStringLiteral("basket line %1 is not within this user's rights").arg(sirano));
    return carino;
}

int Yetki::siparis(qint64 idno) const {
    const int carino = sahibi(QStringLiteral("SELECT CARINO FROM SIPARIS WHERE IDNO = ?"), idno);
    if (!izinliMi(carino))
        throw CallError::forbidden(
            QStringLiteral("order %1 is not within this user's rights").arg(idno));
    return carino;
}

Yetki::Kosul Yetki::kapsam(const QString &cariSutunu) const {
    if (!m_kullanici.isSalesRep())
        return {cariSutunu + QStringLiteral(" = ?"), {m_kullanici.customer}};
    if (m_kullanici.allCustomers)
        return {QStringLiteral("1 = 1"), {}};
    return {cariSutunu + QStringLiteral(" IN (SELECT CARINO FROM CARI WHERE SATICINO = ?)"),
            {m_kullanici.salesRep}};
}
