/*
 * Decides whether the session user may act on a customer, or on a record owned by a customer, and
 * builds SQL conditions that limit queries to the permitted customers. Record checks look up the
 * owning customer with a one-column query and pass it to izinliMi, where every check ends.
 */
#include "Yetki.h"

#include "Mesajlar.h"
#include "Sorgu.h"

Yetki::Yetki(const QSqlDatabase &db, const SessionUser &kullanici)
    : m_db(db)
    , m_kullanici(kullanici) {}

bool Yetki::izinliMi(int carino) const {
    // Zero or a negative number is never within rights, so the 0 that sahibi returns for a missing
    // record is rejected here.
    if (carino <= 0)
        return false;
    if (!m_kullanici.isSalesRep())
        return carino == m_kullanici.customer;
    // A representative's right depends on the customer's assigned representative, so a customer
    // with no CARI row fails even when allCustomers is set.
    Sorgu s(m_db, QStringLiteral("SELECT SATICINO FROM CARI WHERE CARINO = ?"));
    s.bagla(carino).calistir();
    if (!s.sonraki())
        return false;
    return m_kullanici.allCustomers || s.tamsayi(0) == m_kullanici.salesRep;
}

void Yetki::cari(int carino) const {
    if (!izinliMi(carino))
        throw Mesaj::cariYetkiDisi(carino);
}

void Yetki::kayitCarisi(int carino) const {
    // A representative with carino 0 passes unchecked. Any other caller, including a customer user
    // who sends 0, goes through cari() and is refused.
    if (!(m_kullanici.isSalesRep() && carino == 0))
        cari(carino);
}

int Yetki::sahibi(const QString &sql, qint64 no) const {
    Sorgu s(m_db, sql);
    s.bagla(no).calistir();
    return s.sonraki() ? int(s.tamsayi(0)) : 0;
}

int Yetki::izinliSahibi(const QString &sql, qint64 no, Mesaj::Kayit kayit) const {
    const int carino = sahibi(sql, no);
    if (!izinliMi(carino))
        throw Mesaj::kayitYetkiDisi(kayit, no);
    return carino;
}

int Yetki::sepetSatiri(qint64 sirano) const {
    return izinliSahibi(QStringLiteral("SELECT CARINO FROM SEPET WHERE SIRANO = ?"), sirano,
                        Mesaj::Kayit::SepetSatiri);
}

int Yetki::siparis(qint64 idno) const {
    return izinliSahibi(QStringLiteral("SELECT CARINO FROM SIPARIS WHERE IDNO = ?"), idno,
                        Mesaj::Kayit::Siparis);
}

int Yetki::siparisSatiri(qint64 stokharNo) const {
    return izinliSahibi(QStringLiteral("SELECT o.CARINO FROM SIPARIS_SATIR ss JOIN SIPARIS o "
                                       "ON o.IDNO = ss.IDNO WHERE ss.STOKHAR_NO = ?"),
                        stokharNo, Mesaj::Kayit::SiparisSatiri);
}

int Yetki::fatura(qint64 idno) const {
    return izinliSahibi(QStringLiteral("SELECT CARINO FROM FATURA WHERE IDNO = ?"), idno,
                        Mesaj::Kayit::Fatura);
}

int Yetki::tahsilat(qint64 idno) const {
    return izinliSahibi(QStringLiteral("SELECT CARINO FROM TAHSILAT WHERE IDNO = ?"), idno,
                        Mesaj::Kayit::Tahsilat);
}

int Yetki::sanalPos(qint64 sirano) const {
    return izinliSahibi(QStringLiteral("SELECT CARINO FROM SANALPOS_ODEME WHERE SIRANO = ?"),
                        sirano, Mesaj::Kayit::KartliOdeme);
}

Yetki::Kosul Yetki::kapsam(const QString &cariSutunu) const {
    if (!m_kullanici.isSalesRep())
        return {cariSutunu + QStringLiteral(" = ?"), {m_kullanici.customer}};
    // allCustomers gives a condition that is true for every row and binds no value.
    if (m_kullanici.allCustomers)
        return {QStringLiteral("1 = 1"), {}};
    return {cariSutunu + QStringLiteral(" IN (SELECT CARINO FROM CARI WHERE SATICINO = ?)"),
            {m_kullanici.salesRep}};
}

Yetki::Kosul Yetki::cariKosulu(const QString &cariSutunu, int carino) const {
    // A representative's 0 widens to kapsam(). Otherwise cari() throws before a condition is built
    // for a customer outside the user's rights.
    if (m_kullanici.isSalesRep() && carino == 0)
        return kapsam(cariSutunu);
    cari(carino);
    return {cariSutunu + QStringLiteral(" = ?"), {carino}};
}
