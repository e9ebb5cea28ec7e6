/*
 * Imports order-line states onto SIPARIS_SATIR through TabloAktarimi, keyed by STOKHAR_NO. Each
 * row sets the quantities delivered and struck out. denetle rejects a row whose two quantities add
 * up to more than the ordered amount. When the row gives a state, ekYaz sets it on the SIPARIS row
 * whose IDNO is the kimlik it receives.
 */
#include "SiparisDurumuAktarimi.h"

#include <QDateTime>

namespace {

// Upper limit for each of the two quantity columns.
constexpr qint64 EnCokMiktar = 10000;
const QString teslimAnahtari = AktarimSatiri::baslikAnahtari(QStringLiteral("Teslim Edilen"));
const QString durumAnahtari = AktarimSatiri::baslikAnahtari(QStringLiteral("Sipariş Durumu"));

TabloAktarimi::Tanim tanimla() {
    using T = TabloAktarimi;
    return {QStringLiteral("SIPARIS_SATIR"),
            T::tamsayi(QStringLiteral("Satır No"), QStringLiteral("STOKHAR_NO"), 1,
                       std::numeric_limits<qint64>::max(), QVariant()),
            {T::tamsayi(QStringLiteral("Teslim Edilen"), QStringLiteral("TESLIMEDILEN"), 0,
                        EnCokMiktar, 0),
             T::tamsayi(QStringLiteral("İptal Edilen"), QStringLiteral("IPTALEDILEN"), 0,
                        EnCokMiktar, 0)},
            false,
            {}};
}

} // namespace

SiparisDurumuAktarimi::SiparisDurumuAktarimi()
    : TabloAktarimi(tanimla()) {}

QList<AktarimTuru::Sutun> SiparisDurumuAktarimi::sutunlar() const {
    return TabloAktarimi::sutunlar()
           << Sutun{durumAnahtari, QStringLiteral("Sipariş Durumu"), false, true};
}

void SiparisDurumuAktarimi::denetle(const QSqlDatabase &db, const AktarimSatiri &satir,
                                    QVariantMap &kayit, const QVariantMap &) const {
    Sorgu s(db, QStringLiteral("SELECT MIKTAR FROM SIPARIS_SATIR WHERE STOKHAR_NO = ?"));
    s.bagla(anahtarDegeri(satir)).calistir();
    // A line that is not found counts as 0 ordered, so any nonzero quantity fails. With 5 ordered,
    // 3 delivered and 3 struck out, the sum is 6 > 5 and the row is rejected.
    const qint64 miktar = s.sonraki() ? s.tamsayi(0) : 0;
    const qint64 biten = kayit.value(QStringLiteral("TESLIMEDILEN")).toLongLong()
                         + kayit.value(QStringLiteral("IPTALEDILEN")).toLongLong();
    if (biten > miktar)
        throw satir.hata(teslimAnahtari,
                         QStringLiteral("delivered and struck out come to %1, more than the %2 "
                                        "ordered")
                             .arg(biten)
                             .arg(miktar));
}

// The order's state, when the file gives it: 1 received, 2 approved, 3 seen, 4 partly
// prepared, 5 prepared, 6 shipped.
bool SiparisDurumuAktarimi::ekYaz(const QSqlDatabase &db, const AktarimSatiri &satir,
                                  qint64 siparis) {
    // An empty state cell leaves the order's state as it is.
    if (!satir.doluMu(durumAnahtari))
        return false;
    // Only states 1 to 6 are accepted.
    const qint64 durum = satir.tamsayi(durumAnahtari, 1, 6);
    // The DURUM <> ? condition skips an order already in that state, so DURUMTARIHI keeps its time
    // and etkilenen is 0, meaning no change.
    Sorgu s(db, QStringLiteral("UPDATE SIPARIS SET DURUM = ?, DURUMTARIHI = ? WHERE IDNO = ? "
                               "AND DURUM <> ?"));
    s.bagla(durum).bagla(QDateTime::currentDateTime()).bagla(siparis).bagla(durum).calistir();
    return s.etkilenen() > 0;
}
