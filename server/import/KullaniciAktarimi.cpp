/*
 * Imports users onto KULLANICI through TabloAktarimi's definition-driven import, keyed by user
 * name in upper case. denetle completes each record: it sets the SIFRE value and checks that the
 * role has the reference it needs. ekYaz registers the computers listed in Bilgisayarlar against
 * the user's id. That column is added in sutunlar and is not in the table definition.
 */
#include "KullaniciAktarimi.h"

#include "BilgisayarKaydi.h"
#include "BuyukHarf.h"
#include "KullaniciHesabi.h"
#include "SifreOzeti.h"

namespace {

const QString sifreAnahtari = AktarimSatiri::baslikAnahtari(QStringLiteral("Şifre"));
const QString bilgisayarAnahtari = AktarimSatiri::baslikAnahtari(QStringLiteral("Bilgisayarlar"));
const QString rolAnahtari = AktarimSatiri::baslikAnahtari(QStringLiteral("Rol"));

// The Şifre column is listed here, but denetle sets SIFRE in every record, either to a fresh hash
// or to the stored value.
TabloAktarimi::Tanim tanimla() {
    using T = TabloAktarimi;
    const T::Referans cari{QStringLiteral("CARI"), QStringLiteral("CARIKOD"),
                           QStringLiteral("CARINO"), QStringLiteral("customer")};
    const T::Referans temsilci{QStringLiteral("SATICI"), QStringLiteral("SATICINO"),
                               QStringLiteral("SATICINO"), QStringLiteral("representative")};
    return {QStringLiteral("KULLANICI"),
            T::metin(QStringLiteral("Kullanıcı Adı"), QStringLiteral("ADI"), 40, QVariant()),
            {T::tamsayi(QStringLiteral("Rol"), QStringLiteral("MUSTERITIPI"), 0, 4, 0),
             T::referans(QStringLiteral("Cari Kodu"), QStringLiteral("CARINO"), 25, cari),
             T::referans(QStringLiteral("Temsilci No"), QStringLiteral("SATICINO"), 10, temsilci),
             T::bayrak(QStringLiteral("Tüm Cariler"), QStringLiteral("TUMCARILER"), 0),
             T::metin(QStringLiteral("E-posta"), QStringLiteral("MAIL"), 100),
             T::metin(QStringLiteral("Şifre"), QStringLiteral("SIFRE"),
                      KullaniciHesabi::EnUzunSifre, QString()),
             T::bayrak(QStringLiteral("Aktif"), QStringLiteral("AKTIF"), 1)},
            true,
            {}};
}

// Ids are split on '|', and blank pieces and surrounding spaces are dropped, so "A | |B" gives A
// and B.
QStringList bilgisayarlar(const AktarimSatiri &satir) {
    QStringList sonuc;
    for (const QString &id : satir.metin(bilgisayarAnahtari, 1000).split(u'|', Qt::SkipEmptyParts))
        if (!id.trimmed().isEmpty())
            sonuc << id.trimmed();
    return sonuc;
}

} // namespace

KullaniciAktarimi::KullaniciAktarimi()
    : TabloAktarimi(tanimla()) {}

// The computers are not a column of the users' table: ekYaz registers them.
QList<AktarimTuru::Sutun> KullaniciAktarimi::sutunlar() const {
    return TabloAktarimi::sutunlar()
           << Sutun{bilgisayarAnahtari, QStringLiteral("Bilgisayarlar"), false, false};
}

QVariant KullaniciAktarimi::anahtarDegeri(const AktarimSatiri &satir) const {
    // Upper-casing the key makes "ali" and "ALI" in a file one user.
    return BuyukHarfeCevir(TabloAktarimi::anahtarDegeri(satir).toString());
}

// A new user gets the hash of its first password; a stored one keeps its own, so that an
// import of the same file never changes a password the user has changed since.
void KullaniciAktarimi::denetle(const QSqlDatabase &, const AktarimSatiri &satir,
                                QVariantMap &kayit, const QVariantMap &saklanan) const {
    // A non-empty saklanan means the user is already stored, so its stored password is carried
    // over unchanged.
    if (!saklanan.isEmpty()) {
        kayit.insert(QStringLiteral("SIFRE"), saklanan.value(QStringLiteral("SIFRE")));
    } else {
        const QString sifre = satir.metin(sifreAnahtari, KullaniciHesabi::EnUzunSifre);
        // A new user's password must pass sifreHatasi; it is upper-cased before hashing, which is
        // the form the client sends.
        if (const QString neden = KullaniciHesabi::sifreHatasi(sifre); !neden.isEmpty())
            throw satir.hata(sifreAnahtari, QStringLiteral("a new user needs its first password"));
        kayit.insert(QStringLiteral("SIFRE"), SifreOzeti::olustur(BuyukHarfeCevir(sifre)));
    }
    const int rol = kayit.value(QStringLiteral("MUSTERITIPI")).toInt();
    // Roles 1 and 2 are representatives and need SATICINO; every other role is a dealer and needs
    // CARINO.
    const bool temsilci = rol == 1 || rol == 2;
    if (temsilci && kayit.value(QStringLiteral("SATICINO")).isNull())
        throw satir.hata(rolAnahtari, QStringLiteral("a representative needs its Temsilci No"));
    if (!temsilci && kayit.value(QStringLiteral("CARINO")).isNull())
        throw satir.hata(rolAnahtari, QStringLiteral("a dealer needs its Cari Kodu"));
}

bool KullaniciAktarimi::ekYaz(const QSqlDatabase &db, const AktarimSatiri &satir, qint64 kimlik) {
    // A file without this column leaves registrations untouched; an empty cell registers nothing.
    if (!satir.varMi(bilgisayarAnahtari))
        return false;
    bool degisti = false;
    for (const QString &id : bilgisayarlar(satir)) {
        Sorgu s(db, QStringLiteral("SELECT KULLANICISIRANO, AKTIF FROM BILGISAYAR WHERE "
                                   "BILGISAYARID = ?"));
        s.bagla(id).calistir();
        // A computer already active for this user is skipped. Any other case, whether an unknown
        // id, one tied to another user or an inactive one, goes through BilgisayarKaydi::kaydet
        // and counts as a change.
        if (s.sonraki() && s.tamsayi(0) == kimlik && s.tamsayi(1) == 1)
            continue;
        BilgisayarKaydi::kaydet(db, kimlik, id);
        degisti = true;
    }
    return degisti;
}
