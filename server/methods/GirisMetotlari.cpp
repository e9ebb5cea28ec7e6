#include "GirisMetotlari.h"

#include "Ayar.h"
#include "CallContext.h"
#include "Sorgu.h"
#include "TSonucBilgisi.h"
#include "Veritabani.h"

namespace {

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

TSonucBilgisi kayitOku(const Sorgu &s) {
    TSonucBilgisi b;
    b.Sirano = int(s.tamsayi(SiraNo));
    b.ADI = s.metin(Adi);
    b.SIFRE = s.metin(Sifre);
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
    return b;
}

} // namespace

// An unknown computer gets a record with Varmi false; an inactive registration gets its
// record (the client tells the user) but no rights: the session stays unbound.
WireWriter GirisMetotlari::BuyukGetir(CallContext &c) const {
    const QString id = c.args().string("idsi");
    const QSqlDatabase db = m_vt.baglanti();
    Sorgu s(db, kayitSorgusu);
    s.bagla(id).calistir();

    TSonucBilgisi kayit;
    std::optional<SessionUser> kullanici;
    if (s.sonraki()) {
        kayit = kayitOku(s);
        if (kayit.AKTIF == 1)
            kullanici = SessionUser{kayit.Sirano,
                                    id,
                                    kayit.MusteriTipi,
                                    kayit.CARINO,
                                    int(s.tamsayi(KendiSaticiNo)),
                                    s.tamsayi(TumCariler) == 1};
    }
    kayit.BILGISAYARID = id;
    bool sayi = false;
    const int surum = ayarOku(db, QStringLiteral("BEKLENENSURUM")).toInt(&sayi);
    kayit.Version = sayi ? surum : 1;
    c.bind(kullanici);
    return WireWriter().add(kayit);
}
