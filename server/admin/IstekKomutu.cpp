/*
 * Implements requests list, approve and reject over MAIL_ISTEK rows. TUR says whether a row is a
 * plain mail, a password change or a registration, and ONAY holds the decision, which mails never
 * get. approve and reject read the request again with acikIstek inside vt->islem, so one decided
 * meanwhile is refused, then record the outcome with kararYaz, which also clears the stored
 * password hash. Approving a password change installs the requested hash for the owner of the
 * sending computer; approving a registration may create the customer, then adds a user bound to
 * that computer.
 */
#include "IstekKomutu.h"

#include "AramaMetni.h"
#include "BilgisayarKaydi.h"
#include "KomutOrtami.h"
#include "KullaniciHesabi.h"
#include "Sorgu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"

#include <QDateTime>

using namespace KomutOrtami;

const QString IstekKomutu::kullanim = QStringLiteral(
    "  varnelb2b-server requests list [--all] [--db URL]\n"
    "  varnelb2b-server requests approve N [--db URL]\n"
    "  varnelb2b-server requests approve N --user NAME --customer CODE [--rep N] [--db URL]\n"
    "  varnelb2b-server requests reject N [--reason TEXT] [--db URL]\n"
    "list shows the requests waiting for a decision (--all: every request with its mail).\n"
    "Approving a password-change request gives its user the password asked for. Approving a\n"
    "registration request adds the user NAME for the customer CODE (made from the form, with\n"
    "--rep, when there is no such customer yet) and registers the computer it came from; the\n"
    "first password is read from standard input and stored in upper case.\n");

namespace {

const QString komut = QStringLiteral("requests");

// The values stored in MAIL_ISTEK's TUR and ONAY columns; turAdi and kararAdi turn them into
// words.
enum Tur { Mail = 1, SifreDegistirme = 2, Kayit = 3 };
enum Karar { Acik = 0, Onaylandi = 1, Reddedildi = 2 };

int hatali(const QString &neden) {
    return kullanimHatasi(komut, neden, IstekKomutu::kullanim);
}

// A kind outside the three prints as its number.
QString turAdi(int tur) {
    switch (tur) {
    case Mail:
        return QStringLiteral("mail");
    case SifreDegistirme:
        return QStringLiteral("password");
    case Kayit:
        return QStringLiteral("registration");
    }
    return QString::number(tur);
}

// DURUM 1 means sent and 2 failed with the stored reason; any other value shows as waiting.
QString postaDurumu(int durum, const QString &neden) {
    if (durum == 1)
        return QStringLiteral("sent");
    if (durum == 2)
        return QStringLiteral("failed: ") + neden;
    return QStringLiteral("waiting");
}

QString kararAdi(int karar) {
    return karar == Onaylandi    ? QStringLiteral("approved")
           : karar == Reddedildi ? QStringLiteral("rejected")
                                 : QStringLiteral("open");
}

// The 1 or 0 bound first lets --all match every row; otherwise only open requests that are not
// mails. USER is the sending computer's current owner, blank when it has none, and mails get an
// empty decision column.
int listele(const Veritabani &vt, bool hepsi) {
    Sorgu s(vt.baglanti(),
            QStringLiteral("SELECT i.SIRANO, i.TARIH, i.TUR, i.BILGISAYARID, COALESCE(k.ADI, ''), "
                           "i.FIRMAADI, i.DURUM, i.HATA, i.ONAY FROM MAIL_ISTEK i LEFT JOIN "
                           "BILGISAYAR b ON b.BILGISAYARID = i.BILGISAYARID LEFT JOIN KULLANICI k "
                           "ON k.SIRANO = b.KULLANICISIRANO WHERE ? = 1 OR (i.TUR <> ? AND "
                           "i.ONAY = ?) ORDER BY i.SIRANO"));
    s.bagla(hepsi ? 1 : 0).bagla(int(Mail)).bagla(int(Acik)).calistir();
    QList<QStringList> satirlar;
    while (s.sonraki())
        satirlar.append({s.metin(0), s.zaman(1).toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                         turAdi(int(s.tamsayi(2))), s.metin(3), s.metin(4), s.metin(5),
                         postaDurumu(int(s.tamsayi(6)), s.metin(7)),
                         s.tamsayi(2) == Mail ? QString() : kararAdi(int(s.tamsayi(8)))});
    tabloYaz({QStringLiteral("N"), QStringLiteral("DATE"), QStringLiteral("KIND"),
              QStringLiteral("COMPUTER"), QStringLiteral("USER"), QStringLiteral("FIRM"),
              QStringLiteral("MAIL"), QStringLiteral("DECISION")},
             satirlar);
    return Tamam;
}

// A request still waiting for a decision.
struct Istek {
    int tur = 0;
    QString bilgisayarId, sifreOzeti, firma, vergiDairesi, vergiNo, yetkili, telefon, mail, sehir;
};

// Throws unless the request exists, is not a mail and is still open, so each caller gets an
// undecided request; the fields follow the SELECT's columns 2 to 10.
Istek acikIstek(const QSqlDatabase &db, qint64 no) {
    Sorgu s(db, QStringLiteral("SELECT TUR, ONAY, BILGISAYARID, SIFRE, FIRMAADI, VERGIDAIRESI, "
                               "VERGINO, YETKILI, TELEFON, MAIL, SEHIR FROM MAIL_ISTEK WHERE "
                               "SIRANO = ?"));
    s.bagla(no).calistir();
    if (!s.sonraki())
        throw VeritabaniHatasi(QStringLiteral("there is no request %1").arg(no));
    if (s.tamsayi(0) == Mail)
        throw VeritabaniHatasi(
            QStringLiteral("request %1 is a mail; it needs no decision").arg(no));
    if (s.tamsayi(1) != Acik)
        throw VeritabaniHatasi(
            QStringLiteral("request %1 was %2 already").arg(no).arg(kararAdi(int(s.tamsayi(1)))));
    return Istek{int(s.tamsayi(0)), s.metin(2), s.metin(3), s.metin(4), s.metin(5),
                 s.metin(6),        s.metin(7), s.metin(8), s.metin(9), s.metin(10)};
}

// The decision, and the requested password's hash dropped: it is needed no longer.
void kararYaz(const QSqlDatabase &db, qint64 no, Karar karar, const QString &not_) {
    Sorgu(db, QStringLiteral("UPDATE MAIL_ISTEK SET ONAY = ?, ISLEMZAMANI = ?, ISLEMNOTU = ?, "
                             "SIFRE = '' WHERE SIRANO = ?"))
        .bagla(int(karar))
        .bagla(QDateTime::currentDateTime())
        .bagla(not_.left(400))
        .bagla(no)
        .calistir();
}

// The user is whoever the sending computer is registered to now; a request with no hash is refused
// before anything is written.
QString sifreUygula(const QSqlDatabase &db, const Istek &istek) {
    Sorgu s(db, QStringLiteral("SELECT k.SIRANO, k.ADI FROM BILGISAYAR b JOIN KULLANICI k ON "
                               "k.SIRANO = b.KULLANICISIRANO WHERE b.BILGISAYARID = ?"));
    s.bagla(istek.bilgisayarId).calistir();
    if (!s.sonraki())
        throw VeritabaniHatasi(QStringLiteral("the computer %1 that sent it is no longer "
                                              "registered")
                                   .arg(istek.bilgisayarId));
    if (istek.sifreOzeti.isEmpty())
        throw VeritabaniHatasi(QStringLiteral("the request holds no password"));
    KullaniciHesabi::sifreOzetiYaz(db, int(s.tamsayi(0)), istek.sifreOzeti);
    return QStringLiteral("the password of %1 is the one requested").arg(s.metin(1));
}

// A customer made from a registration form, under the operator's code.
void cariYap(const QSqlDatabase &db, const Istek &istek, const QString &kod, int temsilci) {
    Sorgu(db, QStringLiteral("INSERT INTO CARI (CARIKOD, CARIADI, YETKILI, IL, TEL1, EMAIL, "
                             "VERGIDAIRESI, VERGINO, SATICINO, ARAMA) VALUES (?, ?, ?, ?, ?, ?, "
                             "?, ?, ?, ?)"))
        .bagla(kod)
        .bagla(istek.firma)
        .bagla(istek.yetkili)
        .bagla(istek.sehir)
        .bagla(istek.telefon)
        .bagla(istek.mail)
        .bagla(istek.vergiDairesi)
        .bagla(istek.vergiNo)
        .bagla(temsilci)
        .bagla(AramaMetni::adlar({kod, istek.firma, istek.sehir}))
        .calistir();
}

bool cariVarMi(const QSqlDatabase &db, const QString &kod) {
    Sorgu s(db, QStringLiteral("SELECT 1 FROM CARI WHERE CARIKOD = ?"));
    s.bagla(kod).calistir();
    return s.sonraki();
}

// --rep must lie between 1 and 2147483647 when given; when absent it is 0, which later forbids
// making a missing customer.
int onayla(const QCommandLineParser &a, qint64 no) {
    const auto vt = hazirVeritabani(a.value(QStringLiteral("db")));
    const QString kullanici = a.value(QStringLiteral("user"));
    const QString cariKod = a.value(QStringLiteral("customer")).trimmed();
    const std::optional<qint64> temsilci = a.isSet(QStringLiteral("rep"))
                                               ? sayi(a.value(QStringLiteral("rep")), 1, 2147483647)
                                               : std::optional<qint64>(0);
    if (!temsilci)
        return hatali(QStringLiteral("--rep takes a representative's number"));
    // Read outside the transaction only to decide which options are allowed; the transaction reads
    // the request again.
    const Istek ilk = acikIstek(vt->baglanti(), no);
    const bool kayit = ilk.tur == Kayit;
    if (kayit && (kullanici.isEmpty() || cariKod.isEmpty()))
        return hatali(QStringLiteral("a registration needs --user NAME and --customer CODE"));
    if (!kayit
        && (a.isSet(QStringLiteral("user")) || a.isSet(QStringLiteral("customer"))
            || a.isSet(QStringLiteral("rep"))))
        return hatali(QStringLiteral("a password-change request takes no --user, --customer or "
                                     "--rep"));
    // The first password is asked for only for registrations, before the transaction starts.
    const QString sifre =
        kayit ? gizliSatirOku(QStringLiteral("First password (stored in upper case): "))
              : QString();
    // A throw at any step below, such as a missing customer without --rep, aborts the callback
    // before kararYaz, so the request stays open.
    const QString sonuc = vt->islem([&](QSqlDatabase &db) {
        const Istek istek = acikIstek(db, no);
        QString ne;
        if (istek.tur == SifreDegistirme) {
            ne = sifreUygula(db, istek);
        } else {
            // An existing customer code is reused as it is, and --rep then has no effect.
            if (!cariVarMi(db, cariKod)) {
                if (*temsilci == 0)
                    throw VeritabaniHatasi(QStringLiteral("there is no customer %1; give --rep N "
                                                          "to make it from the form")
                                               .arg(cariKod));
                cariYap(db, istek, cariKod, int(*temsilci));
            }
            KullaniciHesabi::Yeni yeni;
            yeni.ad = kullanici;
            yeni.cariKod = cariKod;
            yeni.mail = istek.mail;
            yeni.sifre = sifre;
            yeni.bilgisayarlar = {istek.bilgisayarId};
            // The name printed is the one KullaniciHesabi::ekle returns.
            ne = QStringLiteral("user %1 of customer %2 may log in from %3")
                     .arg(KullaniciHesabi::ekle(db, yeni), cariKod, istek.bilgisayarId);
        }
        kararYaz(db, no, Onaylandi, ne);
        return ne;
    });
    cikti() << "request " << no << " approved: " << sonuc << "\n";
    return Tamam;
}

int reddet(const QCommandLineParser &a, qint64 no) {
    const auto vt = hazirVeritabani(a.value(QStringLiteral("db")));
    vt->islem([&](QSqlDatabase &db) {
        // Called only for its checks: it throws when the request is missing, a mail or already
        // decided; without --reason the note is empty.
        acikIstek(db, no);
        kararYaz(db, no, Reddedildi, a.value(QStringLiteral("reason")));
    });
    cikti() << "request " << no << " rejected\n";
    return Tamam;
}

} // namespace

int IstekKomutu::calistir(const QStringList &argumanlar) {
    QCommandLineParser a;
    a.addOptions(
        {dbSecenegi(),
         {QStringLiteral("all"), QStringLiteral("Every request.")},
         {QStringLiteral("user"), QStringLiteral("The new user's name."), QStringLiteral("NAME")},
         {QStringLiteral("customer"), QStringLiteral("The customer's code."),
          QStringLiteral("CODE")},
         {QStringLiteral("rep"), QStringLiteral("A new customer's representative."),
          QStringLiteral("N")},
         {QStringLiteral("reason"), QStringLiteral("Why it is rejected."),
          QStringLiteral("TEXT")}});
    if (const QString neden = coz(a, argumanlar, 1, true); !neden.isEmpty())
        return hatali(neden);
    const QStringList konum = a.positionalArguments();
    const QString alt = konum.first();
    if (alt == QLatin1String("list")) {
        if (konum.size() != 1)
            return hatali(QStringLiteral("list takes no number"));
        return listele(*hazirVeritabani(a.value(QStringLiteral("db"))),
                       a.isSet(QStringLiteral("all")));
    }
    // approve and reject need exactly one positive number after the subcommand, checked before the
    // subcommand's name, so an unknown name without a number gets the missing-number message.
    const std::optional<qint64> no =
        konum.size() == 2 ? sayi(konum.at(1), 1, std::numeric_limits<qint64>::max()) : std::nullopt;
    if (!no)
        return hatali(QStringLiteral("%1 needs the request's number").arg(alt));
    if (alt == QLatin1String("approve"))
        return onayla(a, *no);
    if (alt == QLatin1String("reject"))
        return reddet(a, *no);
    return hatali(QStringLiteral("unknown subcommand \"%1\"").arg(alt));
}
