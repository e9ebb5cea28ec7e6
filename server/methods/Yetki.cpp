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

int Yetki::izinliSahibi(const QString &sql, qint64 no, const char *ne) const {
    const int carino = sahibi(sql, no);
    if (!izinliMi(carino))
        throw CallError::forbidden(QStringLiteral("%1 %2 is not within this user's rights")
                                       .arg(QLatin1String(ne))
                                       .arg(no));
    return carino;
}

int Yetki::sepetSatiri(qint64 sirano) const {
    return izinliSahibi(QStringLiteral("SELECT CARINO FROM SEPET WHERE SIRANO = ?"), sirano,
                        "basket line");
}

int Yetki::siparis(qint64 idno) const {
    return izinliSahibi(QStringLiteral("SELECT CARINO FROM SIPARIS WHERE IDNO = ?"), idno, "order");
}

int Yetki::siparisSatiri(qint64 stokharNo) const {
    return izinliSahibi(QStringLiteral("SELECT o.CARINO FROM SIPARIS_SATIR ss JOIN SIPARIS o "
                                       "ON o.IDNO = ss.IDNO WHERE ss.STOKHAR_NO = ?"),
                        stokharNo, "order line");
}

int Yetki::fatura(qint64 idno) const {
    return izinliSahibi(QStringLiteral("SELECT CARINO FROM FATURA WHERE IDNO = ?"), idno,
                        "invoice");
}

int Yetki::tahsilat(qint64 idno) const {
    return izinliSahibi(QStringLiteral("SELECT CARINO FROM TAHSILAT WHERE IDNO = ?"), idno,
                        "payment");
}

int Yetki::sanalPos(qint64 sirano) const {
    return izinliSahibi(QStringLiteral("SELECT CARINO FROM SANALPOS_ODEME WHERE SIRANO = ?"),
                        sirano, "card payment");
}

Yetki::Kosul Yetki::kapsam(const QString &cariSutunu) const {
    if (!m_kullanici.isSalesRep())
        return {cariSutunu + QStringLiteral(" = ?"), {m_kullanici.customer}};
    if (m_kullanici.allCustomers)
        return {QStringLiteral("1 = 1"), {}};
    return {cariSutunu + QStringLiteral(" IN (SELECT CARINO FROM CARI WHERE SATICINO = ?)"),
            {m_kullanici.salesRep}};
}

Yetki::Kosul Yetki::cariKosulu(const QString &cariSutunu, int carino) const {
    if (m_kullanici.isSalesRep() && carino == 0)
        return kapsam(cariSutunu);
    cari(carino);
    return {cariSutunu + QStringLiteral(" = ?"), {carino}};
}
