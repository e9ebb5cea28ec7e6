#include "GocSema5.h"

#include "BuyukHarf.h"

#include "SifreOzeti.h"
#include "Sorgu.h"

namespace {

enum IstekTuru { SifreDegistirme = 2 };

// Sessions: the id itself is never stored, only its SHA-256 (hex). CARINO is the customer
// the session works for; times are milliseconds since 1970, so that both back ends compare
// them the same way.
const QStringList tablolar{
    QStringLiteral(R"(CREATE TABLE OTURUM (
        OZET CHAR(64) PRIMARY KEY,
        KULLANICISIRANO INTEGER NOT NULL REFERENCES KULLANICI (SIRANO) ON DELETE CASCADE,
        BILGISAYARID VARCHAR(100) NOT NULL,
        CARINO INTEGER NOT NULL DEFAULT 0,
        OLUSTURMA BIGINT NOT NULL,
        SONKULLANIM BIGINT NOT NULL))"),
    QStringLiteral("CREATE INDEX OTURUM_KULLANICI ON OTURUM (KULLANICISIRANO)"),
    QStringLiteral("CREATE INDEX OTURUM_SONKULLANIM ON OTURUM (SONKULLANIM)"),
    // Failed logins by key ("bilgisayar:<id>" or "adres:<address>"), and the keys locked out
    // until BITIS.
    QStringLiteral(R"(CREATE TABLE GIRIS_HATASI (
        SIRANO {KIMLIK},
        ANAHTAR VARCHAR(160) NOT NULL,
        ZAMAN BIGINT NOT NULL))"),
    QStringLiteral("CREATE INDEX GIRIS_HATASI_ANAHTAR ON GIRIS_HATASI (ANAHTAR, ZAMAN)"),
    QStringLiteral(R"(CREATE TABLE GIRIS_KILIDI (
        ANAHTAR VARCHAR(160) PRIMARY KEY,
        BITIS BIGINT NOT NULL))"),
};

// Room for a hash where a password was.
const QStringList postgresqlSutunlari{
    QStringLiteral("ALTER TABLE KULLANICI ALTER COLUMN SIFRE TYPE VARCHAR(128)"),
    QStringLiteral("ALTER TABLE MAIL_ISTEK ALTER COLUMN SIFRE TYPE VARCHAR(128)"),
};

void kullaniciSifreleriniOzetle(const QSqlDatabase &db) {
    Sorgu oku(db, QStringLiteral("SELECT SIRANO, SIFRE FROM KULLANICI"));
    oku.calistir();
    Sorgu yaz(db, QStringLiteral("UPDATE KULLANICI SET SIFRE = ? WHERE SIRANO = ?"));
    while (oku.sonraki()) {
        if (!SifreOzeti::ozetMi(oku.metin(1)))
            yaz.bagla(SifreOzeti::olustur(oku.metin(1))).bagla(oku.tamsayi(0)).calistir();
    }
}

// A requested new password is kept as the hash of what the login will send (upper case);
// every other request never needed one.
void istekSifreleriniOzetle(const QSqlDatabase &db) {
    Sorgu oku(db, QStringLiteral("SELECT SIRANO, SIFRE FROM MAIL_ISTEK WHERE TUR = ? AND SIFRE "
                                 "<> ''"));
    oku.bagla(int(SifreDegistirme)).calistir();
    Sorgu yaz(db, QStringLiteral("UPDATE MAIL_ISTEK SET SIFRE = ? WHERE SIRANO = ?"));
    while (oku.sonraki()) {
        if (!SifreOzeti::ozetMi(oku.metin(1)))
            yaz.bagla(SifreOzeti::olustur(BuyukHarfeCevir(oku.metin(1))))
                .bagla(oku.tamsayi(0))
                .calistir();
    }
    Sorgu(db, QStringLiteral("UPDATE MAIL_ISTEK SET SIFRE = '' WHERE TUR <> ?"))
        .bagla(int(SifreDegistirme))
        .calistir();
}

} // namespace

Goc GocSema5::goc() {
    return Goc{5,
               QStringLiteral("password hashes, sessions and login locks"),
               tablolar,
               {},
               postgresqlSutunlari,
               [](const QSqlDatabase &db) {
                   kullaniciSifreleriniOzetle(db);
                   istekSifreleriniOzetle(db);
               }};
}
