/*
 * Builds the method table that the dispatcher serves. TServerMethods1 holds one object per method
 * group, all on the same database, and tablo lists every remote method by name with its parameters
 * (name and kind, in call order), result kind, access level and a handler bound to a const member
 * of its group. Handlers keep references to the group objects, so a TServerMethods1 must outlive
 * any table it returns.
 */
#include "TServerMethods1.h"

#include "HizliSiparisListesi.h"

namespace {

// Short aliases keep the table readable; Out marks a 64-bit output parameter the method fills,
// such as a stream's size.
constexpr ParamKind I = ParamKind::Integer, D = ParamKind::Double, S = ParamKind::String,
                    R = ParamKind::Record, Out = ParamKind::OutInt64;

// Binds a group object and one of its const methods into a handler. The object is captured by
// reference, so h(v, &VitrinMetotlari::KayanYaziGetir) calls v.KayanYaziGetir(c) on that same v
// each time.
template <class Alt>
MethodHandler h(const Alt &alt, WireWriter (Alt::*metot)(CallContext &) const) {
    return [&alt, metot](CallContext &c) { return (alt.*metot)(c); };
}

// Shared by BakiyeDegistir and BakiyeDuzenle; BakiyeFiyatDegistir takes the same list followed by
// fiyat and ind.
QList<Param> bakiyeParametreleri() {
    return {{"k", R},    {"stokno", I}, {"sepetsirano", I}, {"siparissirano", I},
            {"Adet", D}, {"Bakiye", D}, {"barkod", S}};
}

// Sixteen string parameters in this order; MailGonserCariNormal takes them followed by konu.
QList<Param> cariMailParametreleri() {
    QList<Param> p;
    for (const char *ad :
         {"idsi", "baslik", "firmaadi", "adres1", "adres2", "ilce", "sehir", "telefon", "fax", "vd",
          "vn", "yetkili", "kullaniciadi", "sifre", "mail", "kargoambar"})
        p.append({ad, S});
    return p;
}

// SepetEkle2 and SepetGuncelle2 differ only in the eleventh parameter, named by onuncu: "k" for
// the first, "_sepetsirano" for the second.
QList<Param> sepetSatiriParametreleri(const char *onuncu) {
    return {{"bilgim", R}, {"carino", I}, {"stokno", I}, {"barkod", S}, {"stokadi", S},
            {"miktar", D}, {"kdv", D},    {"fiyat", D},  {"ind1", D},   {"verenid", I},
            {onuncu, I},   {"ind2", D},   {"ind3", D},   {"ind4", D}};
}

} // namespace

// Every group gets the same database; the catalogue also gets the stock row limit.
TServerMethods1::TServerMethods1(const Veritabani &veritabani, const Ayarlar &ayarlar)
    : m_giris(veritabani)
    , m_katalog(veritabani, ayarlar.stokSatirLimiti)
    , m_vitrin(veritabani)
    , m_sepet(veritabani)
    , m_siparis(veritabani)
    , m_temsilci(veritabani)
    , m_bakiye(veritabani)
    , m_hesap(veritabani)
    , m_istek(veritabani)
    , m_rapor(veritabani) {}

// Builds a new table on each call; the references below are to this object's members, which the
// handlers then capture.
MethodTable TServerMethods1::tablo() const {
    using K = ResultKind;
    // Three access levels appear: Open for the showcase, banner, cargo, delivery and picture
    // calls, Login for GirisYap and BuyukGetir, and Bound for all the rest.
    constexpr Access Acik = Access::Open, Bagli = Access::Bound;
    const GirisMetotlari &g = m_giris;
    const KatalogMetotlari &k = m_katalog;
    const VitrinMetotlari &v = m_vitrin;
    const SepetMetotlari &sp = m_sepet;
    const SiparisMetotlari &sr = m_siparis;
    const TemsilciMetotlari &t = m_temsilci;
    const BakiyeMetotlari &b = m_bakiye;
    const HesapMetotlari &hs = m_hesap;
    const IstekMetotlari &is = m_istek;
    const RaporMetotlari &r = m_rapor;
    // A copy of the shared balance list, extended only for BakiyeFiyatDegistir.
    QList<Param> bakiyeFiyat = bakiyeParametreleri();
    bakiyeFiyat << Param{"fiyat", D} << Param{"ind", D};
    QList<Param> cariMailNormal = cariMailParametreleri();
    cariMailNormal << Param{"konu", S};
    // Shared by both report methods that take a date range.
    const QList<Param> tarihAraligi{{"bilgi", R}, {"tarih1", D}, {"tarih2", D}};

    // Each entry gives the name, the parameters in call order, the result kind, the access level
    // and the handler; SepetTopluEkle and StokKodlariBul also take HizliSiparisListesi::EnCokBayt
    // as a size bound. Names are matched exactly as written here, so changing a spelling renames
    // the remote method. Every Stream method (the banners, RaporGetir, ResimVer5, SAnalPosPdfVer)
    // has an Out size parameter, and SepetSecimGuncelle returns nothing.
    return MethodTable({
        {QStringLiteral("AcilisEkranlarVer2"),
         {},
         K::Object,
         Acik,
         h(v, &VitrinMetotlari::AcilisEkranlarVer2)},
        {QStringLiteral("AcilisReklamAdet"),
         {},
         K::Integer,
         Acik,
         h(v, &VitrinMetotlari::AcilisReklamAdet)},
        {QStringLiteral("AcilisREklamVer"),
         {{"sira", I}},
         K::Object,
         Acik,
         h(v, &VitrinMetotlari::AcilisREklamVer)},
        {QStringLiteral("BakiyeDegistir"), bakiyeParametreleri(), K::Integer, Bagli,
         h(b, &BakiyeMetotlari::BakiyeDegistir)},
        {QStringLiteral("BakiyeDuzenle"), bakiyeParametreleri(), K::Integer, Bagli,
         h(b, &BakiyeMetotlari::BakiyeDuzenle)},
        {QStringLiteral("BakiyeFiyatDegistir"), bakiyeFiyat, K::Integer, Bagli,
         h(b, &BakiyeMetotlari::BakiyeFiyatDegistir)},
        {QStringLiteral("BakiyelerVer2"),
         {{"carino", I}},
         K::Table,
         Bagli,
         h(b, &BakiyeMetotlari::BakiyelerVer2)},
        {QStringLiteral("BalonGetir"),
         {{"bil", R}},
         K::Table,
         Bagli,
         h(v, &VitrinMetotlari::BalonGetir)},
        {QStringLiteral("BannerResimVer"),
         {{"size", Out}},
         K::Stream,
         Acik,
         h(v, &VitrinMetotlari::BannerResimVer)},
        {QStringLiteral("BannerResimVer2"),
         {{"size", Out}},
         K::Stream,
         Acik,
         h(v, &VitrinMetotlari::BannerResimVer2)},
        {QStringLiteral("BannerResimVer3"),
         {{"size", Out}},
         K::Stream,
         Acik,
         h(v, &VitrinMetotlari::BannerResimVer3)},
        {QStringLiteral("BuyukGetir"),
         {{"idsi", S}},
         K::Object,
         Access::Login,
         h(g, &GirisMetotlari::BuyukGetir)},
        {QStringLiteral("CariAra"),
         {{"bil", R}, {"aranan", S}},
         K::Table,
         Bagli,
         h(t, &TemsilciMetotlari::CariAra)},
        {QStringLiteral("CariDurumVer"),
         {{"carino", I}},
         K::String,
         Bagli,
         h(hs, &HesapMetotlari::CariDurumVer)},
        {QStringLiteral("CariEkstreVer"),
         {{"carino", I}},
         K::Table,
         Bagli,
         h(hs, &HesapMetotlari::CariEkstreVer)},
        {QStringLiteral("CariSepetVer"),
         {{"bil", R}, {"n", I}},
         K::Table,
         Bagli,
         h(t, &TemsilciMetotlari::CariSepetVer)},
        {QStringLiteral("CariVadeGunGecmismiBul"),
         {{"carino", I}},
         K::String,
         Bagli,
         h(sp, &SepetMetotlari::CariVadeGunGecmismiBul)},
        {QStringLiteral("FaturaAltGetir"),
         {{"idnosu", I}},
         K::Table,
         Bagli,
         h(hs, &HesapMetotlari::FaturaAltGetir)},
        {QStringLiteral("FaturaGetir"),
         {{"carino", I}, {"idnosu", I}},
         K::Table,
         Bagli,
         h(hs, &HesapMetotlari::FaturaGetir)},
        {QStringLiteral("GirisYap"),
         {{"idsi", S}, {"adi", S}, {"sifre", S}},
         K::Object,
         Access::Login,
         h(g, &GirisMetotlari::GirisYap)},
        {QStringLiteral("KampanyaliVer2"),
         {{"cario", I}, {"satici", I}},
         K::Table,
         Bagli,
         h(k, &KatalogMetotlari::KampanyaliVer2)},
        {QStringLiteral("KargolarVer"),
         {{"gn", I}},
         K::Table,
         Acik,
         h(sr, &SiparisMetotlari::KargolarVer)},
        {QStringLiteral("KargoVer"), {}, K::Table, Acik, h(sr, &SiparisMetotlari::KargoVer)},
        {QStringLiteral("KayanYaziGetir"),
         {},
         K::String,
         Acik,
         h(v, &VitrinMetotlari::KayanYaziGetir)},
        {QStringLiteral("MailGonserCari"), cariMailParametreleri(), K::Integer, Bagli,
         h(is, &IstekMetotlari::MailGonserCari)},
        {QStringLiteral("MailGonserCariNormal"), cariMailNormal, K::Integer, Bagli,
         h(is, &IstekMetotlari::MailGonserCariNormal)},
        {QStringLiteral("MobilCariBilgisiGetir"),
         {{"sirano", I}, {"_idsi", S}},
         K::Object,
         Bagli,
         h(is, &IstekMetotlari::MobilCariBilgisiGetir)},
        {QStringLiteral("MuadilVer"),
         {{"stokno", I}, {"bilgi", R}},
         K::Table,
         Bagli,
         h(k, &KatalogMetotlari::MuadilVer)},
        {QStringLiteral("OncekiSiparisler"),
         {{"carino", I}},
         K::Table,
         Bagli,
         h(sr, &SiparisMetotlari::OncekiSiparisler)},
        {QStringLiteral("RaporAlinanSiparisler"), tarihAraligi, K::Table, Bagli,
         h(r, &RaporMetotlari::RaporAlinanSiparisler)},
        {QStringLiteral("RaporEnCokSatilanStoklar"), tarihAraligi, K::Table, Bagli,
         h(r, &RaporMetotlari::RaporEnCokSatilanStoklar)},
        {QStringLiteral("RaporGetir"),
         {{"raporno", I},
          {"bolum", I},
          {"idno", I},
          {"carino", I},
          {"saticiadi", S},
          {"tarih1", D},
          {"tarih2", D},
          {"size", Out}},
         K::Stream,
         Bagli,
         h(r, &RaporMetotlari::RaporGetir)},
        {QStringLiteral("ResimVer5"),
         {{"stokno", I}, {"boy", Out}},
         K::Stream,
         Acik,
         h(k, &KatalogMetotlari::ResimVer5)},
        {QStringLiteral("SAnalPosPdfVer"),
         {{"sirano", I}, {"boy", Out}},
         K::Stream,
         Bagli,
         h(hs, &HesapMetotlari::SAnalPosPdfVer)},
        {QStringLiteral("SanalposSiranoVer"),
         {{"idnosu", I}},
         K::Integer,
         Bagli,
         h(hs, &HesapMetotlari::SanalposSiranoVer)},
        {QStringLiteral("SepetEkle2"), sepetSatiriParametreleri("k"), K::Integer, Bagli,
         h(sp, &SepetMetotlari::SepetEkle2)},
        {QStringLiteral("SepetTopluEkle"),
         {{"bilgim", R}, {"carino", I}, {"satirlar", S}},
         K::Integer,
         Bagli,
         h(sp, &SepetMetotlari::SepetTopluEkle),
         HizliSiparisListesi::EnCokBayt},
        {QStringLiteral("SepetGuncelle2"), sepetSatiriParametreleri("_sepetsirano"), K::Integer,
         Bagli, h(sp, &SepetMetotlari::SepetGuncelle2)},
        {QStringLiteral("SepetHepsiniSil"),
         {{"bilgi", R}},
         K::Integer,
         Bagli,
         h(sp, &SepetMetotlari::SepetHepsiniSil)},
        {QStringLiteral("SepetSatirSil"),
         {{"bilgi", R}, {"satirno", I}, {"aciklamam", S}},
         K::Integer,
         Bagli,
         h(sp, &SepetMetotlari::SepetSatirSil)},
        {QStringLiteral("SepetSayisi"),
         {{"bil", R}},
         K::Integer,
         Bagli,
         h(t, &TemsilciMetotlari::SepetSayisi)},
        {QStringLiteral("SepetSecimGuncelle"),
         {{"sirano", I}, {"secim", I}},
         K::None,
         Bagli,
         h(sp, &SepetMetotlari::SepetSecimGuncelle)},
        {QStringLiteral("SepetVer2"),
         {{"carino", I}},
         K::Table,
         Bagli,
         h(sp, &SepetMetotlari::SepetVer2)},
        {QStringLiteral("SiparisAyrintisi2"),
         {{"carino", I}, {"idnosu", I}},
         K::Table,
         Bagli,
         h(sr, &SiparisMetotlari::SiparisAyrintisi2)},
        {QStringLiteral("SiparisAytintisiDip"),
         {{"carino", I}, {"siranosu", I}},
         K::Object,
         Bagli,
         h(sr, &SiparisMetotlari::SiparisAytintisiDip)},
        {QStringLiteral("SiparisKaydet"),
         {{"BB", R},
          {"_carino", I},
          {"_teslim", I},
          {"_kargo", I},
          {"_aciklama", S},
          {"_verenid", I},
          {"_kargoyeni", I}},
         K::Boolean,
         Bagli,
         h(sr, &SiparisMetotlari::SiparisKaydet)},
        {QStringLiteral("StokAraGetir"),
         {{"kod", S}, {"bilgi", R}},
         K::Table,
         Bagli,
         h(k, &KatalogMetotlari::StokAraGetir)},
        {QStringLiteral("StokKodlariBul"),
         {{"kodlar", S}, {"bilgi", R}},
         K::Table,
         Bagli,
         h(k, &KatalogMetotlari::StokKodlariBul),
         HizliSiparisListesi::EnCokBayt},
        {QStringLiteral("StokOneriGetir"),
         {{"kod", S}, {"bilgi", R}},
         K::Table,
         Bagli,
         h(k, &KatalogMetotlari::StokOneriGetir)},
        {QStringLiteral("StokHareketVer"),
         {{"carino", I}, {"stokno", I}},
         K::Table,
         Bagli,
         h(b, &BakiyeMetotlari::StokHareketVer)},
        {QStringLiteral("Tahsilat"),
         {{"idnosu", I}},
         K::Table,
         Bagli,
         h(hs, &HesapMetotlari::Tahsilat)},
        {QStringLiteral("TeslimVer"), {}, K::Table, Acik, h(sr, &SiparisMetotlari::TeslimVer)},
        {QStringLiteral("TumSiparislerVer"),
         {{"carino", I}, {"stokno", I}},
         K::Table,
         Bagli,
         h(b, &BakiyeMetotlari::TumSiparislerVer)},
        {QStringLiteral("TusSonuclariVer"),
         {{"bil", R}},
         K::Object,
         Bagli,
         h(t, &TemsilciMetotlari::TusSonuclariVer)},
        {QStringLiteral("YenilerVer2"),
         {{"carino", I}},
         K::Table,
         Bagli,
         h(k, &KatalogMetotlari::YenilerVer2)},
    });
}
