/*
 * Imports sales representatives into SATICI, keyed by the number the file gives (1..2147483647,
 * required), with a required name. After the import, bitir hands the database to
 * KimlikSayaclari::ilerlet, since the numbers come from the file rather than from the database.
 */
#include "TemsilciAktarimi.h"

#include "KimlikSayaclari.h"

namespace {

TabloAktarimi::Tanim tanimla() {
    using T = TabloAktarimi;
    return {QStringLiteral("SATICI"),
            T::tamsayi(QStringLiteral("Temsilci No"), QStringLiteral("SATICINO"), 1, 2147483647,
                       QVariant()),
            {T::metin(QStringLiteral("Adı"), QStringLiteral("ADI"), 60, QVariant()),
             T::metin(QStringLiteral("Telefon"), QStringLiteral("TELEFON"), 30),
             T::metin(QStringLiteral("E-posta"), QStringLiteral("MAIL"), 100),
             T::bayrak(QStringLiteral("Aktif"), QStringLiteral("AKTIF"), 1)},
            true,
            {}};
}

} // namespace

TemsilciAktarimi::TemsilciAktarimi(const Veritabani &vt)
    : TabloAktarimi(tanimla())
    , m_vt(vt) {}

void TemsilciAktarimi::bitir(const QSqlDatabase &db) {
    KimlikSayaclari::ilerlet(m_vt, db);
}
