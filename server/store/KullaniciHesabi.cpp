/*
 * Creates user accounts, changes their password and active state, and finds a user's key by name.
 * Names are stored trimmed and passed through BuyukHarfeCevir, and passwords are hashed from their
 * BuyukHarfeCevir form. Each check that can fail throws VeritabaniHatasi before the row it guards
 * is written. The Veritabani overloads run their work through vt.islem with a connection, while
 * ekle(db, ...) and sifreOzetiYaz take a connection the caller already holds.
 */
#include "KullaniciHesabi.h"

#include "BilgisayarKaydi.h"
#include "BuyukHarf.h"
#include "SifreOzeti.h"
#include "Sorgu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"

namespace {

constexpr int EnUzunAd = 40;
constexpr int EnUzunKimlik = 100;

int cariBul(const QSqlDatabase &db, const QString &kod) {
    Sorgu s(db, QStringLiteral("SELECT CARINO FROM CARI WHERE CARIKOD = ?"));
    s.bagla(kod).calistir();
    if (!s.sonraki())
        throw VeritabaniHatasi(
            QStringLiteral("there is no customer with the code \"%1\"").arg(kod));
    return int(s.tamsayi(0));
}

void temsilciVarMi(const QSqlDatabase &db, int no) {
    Sorgu s(db, QStringLiteral("SELECT 1 FROM SATICI WHERE SATICINO = ?"));
    s.bagla(no).calistir();
    if (!s.sonraki())
        throw VeritabaniHatasi(QStringLiteral("there is no representative number %1").arg(no));
}

void bilgisayarBosMu(const QSqlDatabase &db, const QString &id) {
    // Rejects blank ids and ids over EnUzunKimlik characters, measured before ekle trims them,
    // then rejects an id held by any user, naming that user.
    if (id.trimmed().isEmpty() || id.size() > EnUzunKimlik)
        throw VeritabaniHatasi(
            QStringLiteral("a computer ID has 1 to %1 characters").arg(EnUzunKimlik));
    Sorgu s(db, QStringLiteral("SELECT k.ADI FROM BILGISAYAR b JOIN KULLANICI k ON k.SIRANO = "
                               "b.KULLANICISIRANO WHERE b.BILGISAYARID = ?"));
    s.bagla(id).calistir();
    if (s.sonraki())
        throw VeritabaniHatasi(QStringLiteral("the computer %1 is registered for %2 already; "
                                              "use computer approve to move it")
                                   .arg(id, s.metin(0)));
}

} // namespace

QString KullaniciHesabi::saklanacakAd(const QString &ad) {
    return BuyukHarfeCevir(ad.trimmed());
}

// Returns an empty string when the password is acceptable, otherwise the reason; only emptiness
// and EnUzunSifre are checked.
QString KullaniciHesabi::sifreHatasi(const QString &sifre) {
    if (sifre.isEmpty())
        return QStringLiteral("the password is empty");
    if (sifre.size() > EnUzunSifre)
        return QStringLiteral("the password is longer than %1 characters").arg(EnUzunSifre);
    return {};
}

QString KullaniciHesabi::ekle(const Veritabani &vt, const Yeni &yeni) {
    return vt.islem([&](QSqlDatabase &db) { return ekle(db, yeni); });
}

QString KullaniciHesabi::ekle(const QSqlDatabase &db, const Yeni &yeni) {
    // The length limit applies to the stored form, after trimming and conversion.
    const QString ad = saklanacakAd(yeni.ad);
    if (ad.isEmpty() || ad.size() > EnUzunAd)
        throw VeritabaniHatasi(QStringLiteral("a user name has 1 to %1 characters").arg(EnUzunAd));
    if (const QString neden = sifreHatasi(yeni.sifre); !neden.isEmpty())
        throw VeritabaniHatasi(neden);
    Sorgu var(db, QStringLiteral("SELECT 1 FROM KULLANICI WHERE ADI = ?"));
    var.bagla(ad).calistir();
    if (var.sonraki())
        throw VeritabaniHatasi(QStringLiteral("there is a user %1 already").arg(ad));
    // Roles 1 and 2 must name an existing representative and store no customer. Every other role
    // must give an existing customer code, and its SATICINO stays null.
    const bool temsilci = yeni.rol == 1 || yeni.rol == 2;
    const QVariant cari = temsilci ? QVariant() : QVariant(cariBul(db, yeni.cariKod));
    if (temsilci)
        temsilciVarMi(db, yeni.temsilci);
    // Every computer id is checked before the insert, so a taken id fails before any row is
    // written.
    for (const QString &id : yeni.bilgisayarlar)
        bilgisayarBosMu(db, id);
    // The password is hashed from its converted form, the same form GocSema5 gives requested
    // passwords.
    Sorgu(db, QStringLiteral("INSERT INTO KULLANICI (ADI, SIFRE, MAIL, AKTIF, MUSTERITIPI, CARINO, "
                             "SATICINO, TUMCARILER) VALUES (?, ?, ?, 1, ?, ?, ?, ?)"))
        .bagla(ad)
        .bagla(SifreOzeti::olustur(BuyukHarfeCevir(yeni.sifre)))
        .bagla(yeni.mail.trimmed())
        .bagla(yeni.rol)
        .bagla(cari)
        .bagla(temsilci ? QVariant(yeni.temsilci) : QVariant())
        .bagla(yeni.tumCariler ? 1 : 0)
        .calistir();
    // The new key is read back by name, which the check above made unique.
    const int sirano = siraNo(db, ad);
    for (const QString &id : yeni.bilgisayarlar)
        BilgisayarKaydi::kaydet(db, sirano, id.trimmed());
    return ad;
}

void KullaniciHesabi::sifreDegistir(const Veritabani &vt, const QString &ad, const QString &sifre) {
    if (const QString neden = sifreHatasi(sifre); !neden.isEmpty())
        throw VeritabaniHatasi(neden);
    // The password is checked and hashed before vt.islem runs; inside, an unknown name throws from
    // siraNo.
    const QString ozet = SifreOzeti::olustur(BuyukHarfeCevir(sifre));
    vt.islem([&](QSqlDatabase &db) { sifreOzetiYaz(db, siraNo(db, saklanacakAd(ad)), ozet); });
}

void KullaniciHesabi::sifreOzetiYaz(const QSqlDatabase &db, int sirano, const QString &ozet) {
    Sorgu(db, QStringLiteral("UPDATE KULLANICI SET SIFRE = ? WHERE SIRANO = ?"))
        .bagla(ozet)
        .bagla(sirano)
        .calistir();
}

int KullaniciHesabi::etkinlikAyarla(const Veritabani &vt, const QString &ad, bool aktif) {
    // Returns the number of sessions ended. That is 0 when enabling, and disabling deletes every
    // OTURUM row of the user.
    return vt.islem([&](QSqlDatabase &db) {
        const int sirano = siraNo(db, saklanacakAd(ad));
        Sorgu(db, QStringLiteral("UPDATE KULLANICI SET AKTIF = ? WHERE SIRANO = ?"))
            .bagla(aktif ? 1 : 0)
            .bagla(sirano)
            .calistir();
        if (aktif)
            return 0;
        Sorgu biten(db, QStringLiteral("DELETE FROM OTURUM WHERE KULLANICISIRANO = ?"));
        biten.bagla(sirano).calistir();
        return biten.etkilenen();
    });
}

// Expects the stored form of the name, so callers pass saklanacakAd(ad).
int KullaniciHesabi::siraNo(const QSqlDatabase &db, const QString &ad) {
    Sorgu s(db, QStringLiteral("SELECT SIRANO FROM KULLANICI WHERE ADI = ?"));
    s.bagla(ad).calistir();
    if (!s.sonraki())
        throw VeritabaniHatasi(QStringLiteral("there is no user \"%1\"").arg(ad));
    return int(s.tamsayi(0));
}
