#include "IstekMetotlari.h"

#include "BuyukHarf.h"
#include "CallContext.h"
#include "CallError.h"
#include "CommaText.h"
#include "Mesajlar.h"
#include "Para.h"
#include "SifreOzeti.h"
#include "Sorgu.h"
#include "TMobilCariBilgisi.h"
#include "Veritabani.h"
#include "Yetki.h"

#include <QDateTime>

namespace {

enum IstekTuru { Mail = 1, SifreDegistirme = 2, Kayit = 3 };

// The form fields of a request, each with the column it is stored in, the longest text it
// takes and its caption in the client's forms; the required ones must not be blank, and a
// password-change request needs a few more.
struct IstekAlani {
    const char *parametre;
    const char *sutun;
    int enUzun;
    bool gerekli;
    bool sifreIstegindeGerekli;
    QString etiket;
};

const IstekAlani istekAlanlari[] = {
    {"baslik", "BASLIK", 200, true, false, QStringLiteral("Konu")},
    {"firmaadi", "FIRMAADI", 100, false, false, QStringLiteral("Firma Adı")},
    {"adres1", "ADRES1", 100, false, false, QStringLiteral("Adres")},
    {"adres2", "ADRES2", 100, false, false, QStringLiteral("Adres2")},
    {"ilce", "ILCE", 40, false, false, QStringLiteral("İlçe")},
    {"sehir", "SEHIR", 40, false, false, QStringLiteral("Şehir")},
    {"telefon", "TELEFON", 30, false, false, QStringLiteral("Telefon")},
    {"fax", "FAX", 30, false, false, QStringLiteral("Fax")},
    {"vd", "VERGIDAIRESI", 60, false, false, QStringLiteral("Vergi Dairesi")},
    {"vn", "VERGINO", 20, false, false, QStringLiteral("Vergi No")},
    {"yetkili", "YETKILI", 60, false, false, QStringLiteral("Yetkili")},
    {"kullaniciadi", "KULLANICIADI", 40, false, true, QStringLiteral("Kullanıcı Adı")},
    {"sifre", "SIFRE", 64, false, true, QStringLiteral("Şifre")},
    {"mail", "MAIL", 100, false, true, QStringLiteral("Mail")},
    {"kargoambar", "KARGOAMBAR", 100, false, false, QStringLiteral("Kargo Ambar")},
};

// A mail never needed the password its form sends, so it is dropped; a requested new
// password is kept as the hash of what the login will send (upper case) until staff apply it.
QString saklanacakSifre(int tur, const QString &sifre) {
    if (tur != SifreDegistirme || sifre.isEmpty())
        return QString();
    return SifreOzeti::olustur(BuyukHarfeCevir(sifre));
}

constexpr int EnUzunKonu = 4000;
// The caption of the mail window's message text.
const QString mailMetni = QStringLiteral("Mail");

// The user whose card is asked for: by record number when one is given, else by the computer
// registered for it.
struct KartSahibi {
    int sirano = 0;
    int carino = 0;
    int saticino = 0;
    QString adi, mail, bilgisayarId;
};

std::optional<KartSahibi> kartSahibiBul(const QSqlDatabase &db, int sirano,
                                        const QString &bilgisayarId) {
    Sorgu s(db, sirano > 0
                    ? QStringLiteral("SELECT k.SIRANO, COALESCE(k.CARINO, 0), COALESCE(k.SATICINO, "
                                     "0), k.ADI, k.MAIL, COALESCE((SELECT MIN(b.BILGISAYARID) "
                                     "FROM BILGISAYAR b WHERE b.KULLANICISIRANO = k.SIRANO), '') "
                                     "FROM KULLANICI k WHERE k.SIRANO = ?")
                    : QStringLiteral("SELECT k.SIRANO, COALESCE(k.CARINO, 0), COALESCE(k.SATICINO, "
                                     "0), k.ADI, k.MAIL, b.BILGISAYARID FROM BILGISAYAR b "
                                     "JOIN KULLANICI k ON k.SIRANO = b.KULLANICISIRANO "
                                     "WHERE b.BILGISAYARID = ?"));
    if (sirano > 0)
        s.bagla(sirano);
    else
        s.bagla(bilgisayarId);
    s.calistir();
    if (!s.sonraki())
        return std::nullopt;
    return KartSahibi{int(s.tamsayi(0)), int(s.tamsayi(1)), int(s.tamsayi(2)),
                      s.metin(3),        s.metin(4),        s.metin(5)};
}

// The customer's card with its debit, credit and balance; a representative's own user has no
// customer and gets the representative's contact alone.
void kartDoldur(const QSqlDatabase &db, const KartSahibi &sahip, TMobilCariBilgisi &kart) {
    Sorgu s(db,
            QStringLiteral(
                "SELECT c.IL, c.FAX1, c.CARIADI, c.EMAIL, c.VERGIDAIRESI, c.YETKILI, c.ALTGRUP, "
                "c.TEL2, c.GSM, c.TEL1, c.ADRES2, c.ADRES1, c.ULKE, c.ANAGRUP, c.VERGINO, "
                "c.OZELKOD, c.CARIKOD, c.FAX2, c.ILCE, (SELECT COALESCE(SUM(h.BORC), 0) FROM "
                "CARI_HAREKET h WHERE h.CARINO = c.CARINO), (SELECT COALESCE(SUM(h.ALACAK), 0) "
                "FROM CARI_HAREKET h WHERE h.CARINO = c.CARINO) FROM CARI c WHERE c.CARINO = ?"));
    s.bagla(sahip.carino).calistir();
    if (!s.sonraki())
        return;
    kart.SEHIR = s.metin(0);
    kart.FAX1 = s.metin(1);
    kart.CARIADI = s.metin(2);
    kart.EMAIL = s.metin(3);
    kart.VERGIDAIRESI = s.metin(4);
    kart.YETKILI = s.metin(5);
    kart.AltGrup = s.metin(6);
    kart.TEL2 = s.metin(7);
    kart.GSM = s.metin(8);
    kart.TEL1 = s.metin(9);
    kart.ADRES2 = s.metin(10);
    kart.ADRES1 = s.metin(11);
    kart.ULKE = s.metin(12);
    kart.AnaGrup = s.metin(13);
    kart.VERGINO = s.metin(14);
    kart.OzelKod = s.metin(15);
    kart.CARIKOD = s.metin(16);
    kart.FAX2 = s.metin(17);
    kart.ILCE = s.metin(18);
    const Kurus borc = s.tamsayi(19), alacak = s.tamsayi(20);
    kart.TLBORC = Para::lira(borc);
    kart.TLALACAK = Para::lira(alacak);
    kart.TLBAKIYE = Para::lira(borc - alacak);
    kart.CARINO = sahip.carino;
}

void saticiDoldur(const QSqlDatabase &db, const KartSahibi &sahip, TMobilCariBilgisi &kart) {
    Sorgu s(db,
            QStringLiteral("SELECT ADI, MAIL, TELEFON FROM SATICI WHERE SATICINO = "
                           "COALESCE(NULLIF(?, 0), (SELECT SATICINO FROM CARI WHERE CARINO = ?))"));
    s.bagla(sahip.saticino).bagla(sahip.carino).calistir();
    if (!s.sonraki())
        return;
    kart.SATICIADI = s.metin(0);
    kart.SATICIMAIL = s.metin(1);
    kart.SATICITELEFON = s.metin(2);
}

} // namespace

// The card of the session's own user (sirano 0 and its own computer ID, as the forms ask), or
// of a user of a customer within the session's rights.
WireWriter IstekMetotlari::MobilCariBilgisiGetir(CallContext &c) const {
    const SessionUser &kullanici = c.requireUser();
    const int sirano = c.args().integer("sirano");
    const QString bilgisayarId = c.args().string("_idsi");
    if (sirano < 0)
        throw CallError::badRequest(QStringLiteral("sirano must be 0 or a user's number"));
    const QSqlDatabase db = m_vt.baglanti();
    const std::optional<KartSahibi> sahip = kartSahibiBul(db, sirano, bilgisayarId);
    const bool kendisi = sahip && sahip->sirano == kullanici.userId;
    if (!kendisi && !(sahip && Yetki(db, kullanici).izinliMi(sahip->carino)))
        throw Mesaj::kartYetkiDisi();
    TMobilCariBilgisi kart;
    if (kendisi) // a computer id lets its holder log in: nobody learns another user's
        kart.BILGISAYARID = sahip->bilgisayarId;
    kart.KULLANICIADI = sahip->adi;
    kart.MAIL = sahip->mail;
    kartDoldur(db, *sahip, kart);
    saticiDoldur(db, *sahip, kart);
    return WireWriter().add(kart);
}

WireWriter IstekMetotlari::istekYaz(CallContext &c, int tur, const QString &konu) const {
    const SessionUser &kullanici = c.requireUser();
    const CallArgs &a = c.args();
    if (a.string("idsi") != kullanici.computerId)
        throw Mesaj::istekBaskaBilgisayardan();
    QStringList sutunlar{QStringLiteral("TARIH"), QStringLiteral("TUR"),
                         QStringLiteral("BILGISAYARID"), QStringLiteral("CARINO"),
                         QStringLiteral("KONU")};
    QVariantList degerler{QDateTime::currentDateTime(), tur, kullanici.computerId,
                          kullanici.customer > 0 ? QVariant(kullanici.customer) : QVariant(), konu};
    for (const IstekAlani &alan : istekAlanlari) {
        const QString deger = a.string(alan.parametre).trimmed();
        if (alan.gerekli && deger.isEmpty())
            throw Mesaj::alanBos(alan.etiket);
        if (deger.size() > alan.enUzun)
            throw Mesaj::alanUzun(alan.etiket, deger.size(), alan.enUzun);
        sutunlar << QString::fromLatin1(alan.sutun);
        degerler << (qstrcmp(alan.sutun, "SIFRE") == 0 ? saklanacakSifre(tur, deger) : deger);
    }
    m_vt.islem([&](QSqlDatabase &db) {
        Sorgu s(db, QStringLiteral("INSERT INTO MAIL_ISTEK (%1) VALUES (%2)")
                        .arg(sutunlar.join(u','),
                             QStringList(sutunlar.size(), QStringLiteral("?")).join(u',')));
        s.hepsiniBagla(degerler).calistir();
    });
    return WireWriter().add(1);
}

// A password-change request: the user name, the new password and a mail address to answer to
// are what the firm needs of it.
WireWriter IstekMetotlari::MailGonserCari(CallContext &c) const {
    for (const IstekAlani &alan : istekAlanlari)
        if (alan.sifreIstegindeGerekli && c.args().string(alan.parametre).trimmed().isEmpty())
            throw Mesaj::alanBos(alan.etiket);
    return istekYaz(c, SifreDegistirme, QString());
}

// A mail to the firm; its text comes as the lines of the message in comma-text form and is
// kept as lines.
WireWriter IstekMetotlari::MailGonserCariNormal(CallContext &c) const {
    const QString konu = fromCommaText(c.args().string("konu")).join(QStringLiteral("\r\n"));
    if (konu.trimmed().isEmpty())
        throw Mesaj::alanBos(mailMetni);
    if (konu.size() > EnUzunKonu)
        throw Mesaj::alanUzun(mailMetni, konu.size(), EnUzunKonu);
    return istekYaz(c, Mail, konu);
}

void IstekMetotlari::kayitIstegiYaz(const KayitFormu::Alanlar &a, const QString &adres) const {
    m_vt.islem([&](QSqlDatabase &db) {
        Sorgu(db, QStringLiteral("INSERT INTO MAIL_ISTEK (TARIH, TUR, BILGISAYARID, BASLIK, KONU, "
                                 "FIRMAADI, SEHIR, TELEFON, VERGIDAIRESI, VERGINO, YETKILI, MAIL, "
                                 "ADRES) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
            .bagla(QDateTime::currentDateTime())
            .bagla(int(Kayit))
            .bagla(a.bilgisayarId)
            .bagla(QStringLiteral("Yeni Bayi Başvurusu"))
            .bagla(a.not_)
            .bagla(a.firma)
            .bagla(a.sehir)
            .bagla(a.telefon)
            .bagla(a.vergiDairesi)
            .bagla(a.vergiNo)
            .bagla(a.yetkili)
            .bagla(a.mail)
            .bagla(adres.left(45))
            .calistir();
    });
}
