#include "GirisMetotlari.h"

#include "Ayar.h"
#include "CallContext.h"
#include "GirisDenemeleri.h"
#include "Mesajlar.h"
#include "SifreOzeti.h"
#include "Sorgu.h"
#include "TSonucBilgisi.h"
#include "Veritabani.h"

#include <QDateTime>

namespace {

// Computer ids of the registrations are at most this long; names and passwords at most 64.
constexpr int EnUzunKimlik = 100;
constexpr int EnUzunGiris = 64;

enum Sutun {
    SiraNo,
    Adi,
    Sifre,
    Mail,
    Aktif,
    MusteriTipi,
    CariNo,
    KendiSaticiNo,
    TumCariler,
    CariKod,
    CariAdi,
    SaticiNo,
    SaticiAdi,
    SaticiTelefon,
    SaticiMail,
    BilgisayarAdi,
    BilgisayarKullanici
};

// A customer user sees its customer's representative; a representative itself.
const QString kayitSorgusu = QStringLiteral(
    "SELECT k.SIRANO, k.ADI, k.SIFRE, k.MAIL, k.AKTIF * b.AKTIF * COALESCE(c.AKTIF, 1), "
    "k.MUSTERITIPI, COALESCE(k.CARINO, 0), COALESCE(k.SATICINO, 0), k.TUMCARILER, "
    "COALESCE(c.CARIKOD, ''), COALESCE(c.CARIADI, ''), COALESCE(s.SATICINO, 0), "
    "COALESCE(s.ADI, ''), COALESCE(s.TELEFON, ''), COALESCE(s.MAIL, ''), b.BILGISAYARADI, "
    "b.BILGISAYARKULLANICI "
    "FROM BILGISAYAR b JOIN KULLANICI k ON k.SIRANO = b.KULLANICISIRANO "
    "LEFT JOIN CARI c ON c.CARINO = k.CARINO "
    "LEFT JOIN SATICI s ON s.SATICINO = COALESCE(k.SATICINO, c.SATICINO) "
    "WHERE b.BILGISAYARID = ?");

// The registration of a computer: its record for the client (never with the password),
// the stored hash, and whose data a session bound to it may see.
struct Kayit {
    TSonucBilgisi bilgi;
    QString sifreOzeti;
    SessionUser kullanici;
};

std::optional<Kayit> kayitBul(const QSqlDatabase &db, const QString &bilgisayarId) {
    Sorgu s(db, kayitSorgusu);
    s.bagla(bilgisayarId).calistir();
    if (!s.sonraki())
        return std::nullopt;
    Kayit k;
    TSonucBilgisi &b = k.bilgi;
    b.BILGISAYARID = bilgisayarId;
    b.Sirano = int(s.tamsayi(SiraNo));
    b.ADI = s.metin(Adi);
    b.Kullanicimail = s.metin(Mail);
    b.AKTIF = int(s.tamsayi(Aktif));
    b.MusteriTipi = int(s.tamsayi(MusteriTipi));
    b.CARINO = int(s.tamsayi(CariNo));
    b.carikod = s.metin(CariKod);
    b.CariAdi = s.metin(CariAdi);
    b.SaticiNo = int(s.tamsayi(SaticiNo));
    b.SaticiAdi = s.metin(SaticiAdi);
    b.SaticiTelefon = s.metin(SaticiTelefon);
    b.SaticiMail = s.metin(SaticiMail);
    b.BilgiSayarAdi = s.metin(BilgisayarAdi);
    b.BilgisayarKullanici = s.metin(BilgisayarKullanici);
    b.Varmi = true;
    k.sifreOzeti = s.metin(Sifre);
    k.kullanici = SessionUser{b.Sirano,
                              bilgisayarId,
                              b.MusteriTipi,
                              b.CARINO,
                              int(s.tamsayi(KendiSaticiNo)),
                              s.tamsayi(TumCariler) == 1,
                              b.CARINO};
    return k;
}

bool kayitliMi(const QSqlDatabase &db, const QString &bilgisayarId) {
    Sorgu s(db, QStringLiteral("SELECT 1 FROM BILGISAYAR WHERE BILGISAYARID = ?"));
    s.bagla(bilgisayarId).calistir();
    return s.sonraki();
}

// The client version the server expects; 1 unless a newer setup is published.
int beklenenSurum(const QSqlDatabase &db) {
    bool sayi = false;
    const int surum = ayarOku(db, QStringLiteral("BEKLENENSURUM")).toInt(&sayi);
    return sayi ? surum : 1;
}

void girdileriDenetle(const QString &bilgisayarId, const QString &adi, const QString &sifre) {
    if (bilgisayarId.isEmpty() || bilgisayarId.size() > EnUzunKimlik)
        throw Mesaj::bilgisayarKimligiHatali();
    if (adi.isEmpty() || sifre.isEmpty())
        throw Mesaj::girisBilgisiBos();
    if (adi.size() > EnUzunGiris || sifre.size() > EnUzunGiris)
        throw Mesaj::girisBilgisiUzun(EnUzunGiris);
}

qint64 simdi() {
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

GirisMetotlari::GirisMetotlari(const Veritabani &veritabani)
    : m_vt(veritabani)
    , m_sorguSiniri(60, 60 * 1000) {}

// Only what a client needs before a password is given; it binds nothing.
WireWriter GirisMetotlari::BuyukGetir(CallContext &c) const {
    if (!m_sorguSiniri.izinVer(c.peer()))
        throw Mesaj::cokFazlaIstek();
    const QString id = c.args().string("idsi");
    const QSqlDatabase db = m_vt.baglanti();
    TSonucBilgisi kayit;
    kayit.BILGISAYARID = id;
    kayit.Varmi = id.size() <= EnUzunKimlik && kayitliMi(db, id);
    kayit.Version = beklenenSurum(db);
    return WireWriter().add(kayit);
}

// A wrong name and a wrong password answer alike (null) and cost the same time. The
// record comes back also for an inactive registration, which the client tells the user;
// only an active one binds a session.
WireWriter GirisMetotlari::GirisYap(CallContext &c) const {
    const QString id = c.args().string("idsi");
    const QString adi = c.args().string("adi");
    const QString sifre = c.args().string("sifre");
    girdileriDenetle(id, adi, sifre);
    const QString bilgisayar = GirisDenemeleri::bilgisayarAnahtari(id);
    const QString adres = GirisDenemeleri::adresAnahtari(c.peer());
    const QSqlDatabase db = m_vt.baglanti();
    if (GirisDenemeleri::kilitliMi(db, {bilgisayar, adres}, simdi()))
        throw Mesaj::cokFazlaHataliDeneme();

    std::optional<Kayit> kayit = kayitBul(db, id);
    const bool sifreDogru =
        SifreOzeti::dogrula(kayit ? kayit->sifreOzeti : SifreOzeti::bosOzet(), sifre);
    if (!kayit || !sifreDogru || kayit->bilgi.ADI != adi) {
        m_vt.islem([&](QSqlDatabase &yazilan) {
            const qint64 an = simdi();
            GirisDenemeleri::eskileriSil(yazilan, an);
            GirisDenemeleri::hataYaz(yazilan, bilgisayar, GirisDenemeleri::BilgisayarSiniri, an);
            GirisDenemeleri::hataYaz(yazilan, adres, GirisDenemeleri::AdresSiniri, an);
        });
        return WireWriter().addNull();
    }
    m_vt.islem([&](QSqlDatabase &yazilan) {
        GirisDenemeleri::unut(yazilan, bilgisayar);
        Sorgu(yazilan, QStringLiteral("UPDATE BILGISAYAR SET SONGIRIS = ?, SONIP = ? WHERE "
                                      "BILGISAYARID = ?"))
            .bagla(QDateTime::currentDateTime())
            .bagla(c.peer().left(45))
            .bagla(id)
            .calistir();
    });
    kayit->bilgi.Version = beklenenSurum(db);
    if (kayit->bilgi.AKTIF == 1)
        c.bind(kayit->kullanici);
    return WireWriter().add(kayit->bilgi);
}
