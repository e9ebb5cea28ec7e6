#include "KatalogMetotlari.h"

#include "AramaMetni.h"
#include "AramaSiniri.h"
#include "CallContext.h"
#include "HizliSiparisListesi.h"
#include "Mesajlar.h"
#include "Sorgu.h"
#include "StokArama.h"
#include "StokOnbellegi.h"
#include "StokTablosu.h"
#include "Veritabani.h"
#include "Yetki.h"

#include <QHash>

#include <algorithm>

KatalogMetotlari::KatalogMetotlari(const Veritabani &veritabani, int satirLimiti)
    : m_vt(veritabani)
    , m_satirLimiti(satirLimiti)
    , m_stoklar(std::make_unique<StokOnbellegi>()) {}

KatalogMetotlari::~KatalogMetotlari() = default;

// Prices for the given customer in the session's role; a representative who has not chosen a
// customer yet (customer 0) sees list prices.
FiyatBaglami KatalogMetotlari::baglam(CallContext &c, int carino) const {
    const SessionUser &kullanici = c.requireUser();
    Yetki(m_vt.baglanti(), kullanici).kayitCarisi(carino);
    return FiyatBaglami{carino, kullanici.role};
}

// The catalogue's rows of this server's cache: these calls change no item.
StokArama KatalogMetotlari::stoklar() const {
    return StokArama(m_vt.baglanti(), m_stoklar.get());
}

WireWriter KatalogMetotlari::ara(CallContext &c, int limit) const {
    const QString kod = AramaSiniri::denetle(c.args().string("kod"));
    const FiyatBaglami fiyat = baglam(c, c.args().record("bilgi").CARINO);
    const StokArama::Bulunanlar bulunan = stoklar().StokAra(kod, fiyat, limit);
    return WireWriter().add(
        StokTablosu::yaz(bulunan.satirlar, StokTablosu::Liste::Arama, bulunan.kesik));
}

WireWriter KatalogMetotlari::StokAraGetir(CallContext &c) const {
    return ara(c, m_satirLimiti);
}

WireWriter KatalogMetotlari::StokOneriGetir(CallContext &c) const {
    return ara(c, std::min(OneriSayisi, m_satirLimiti));
}

// One row per code and item carrying it, each item priced once; SIRA tells the client which
// code a row answers, so that a code without rows was not found and one with several rows is
// for the dealer to choose. A part code names one item: when an item for sale has the code as
// its part code, the items that have it as an OEM number are left out.
WireWriter KatalogMetotlari::StokKodlariBul(CallContext &c) const {
    const QStringList kodlar = HizliSiparisListesi::kodlar(c.args().string("kodlar"));
    const FiyatBaglami fiyat = baglam(c, c.args().record("bilgi").CARINO);
    const StokArama arama = stoklar();
    QHash<QString, QList<StokArama::KodluStok>> bulunanlar;
    QList<qint64> stokNolari;
    for (const QString &kod : kodlar) {
        const QString sikisik = AramaMetni::sikistir(kod);
        if (bulunanlar.contains(sikisik))
            continue;
        const QList<StokArama::KodluStok> tasiyanlar = arama.KoduTasiyanlar(sikisik);
        bulunanlar.insert(sikisik, tasiyanlar);
        for (const StokArama::KodluStok &bulunan : tasiyanlar)
            stokNolari << bulunan.stokNo;
    }
    std::sort(stokNolari.begin(), stokNolari.end());
    stokNolari.erase(std::unique(stokNolari.begin(), stokNolari.end()), stokNolari.end());
    QHash<qint64, StokSatiri> fiyatli;
    for (const StokSatiri &satir : arama.Fiyatli(stokNolari, fiyat))
        fiyatli.insert(satir.stokNo, satir);
    QList<StokSatiri> satirlar;
    QList<int> siralar;
    for (int sira = 0; sira < kodlar.size(); ++sira) {
        const QList<StokArama::KodluStok> tasiyanlar =
            bulunanlar.value(AramaMetni::sikistir(kodlar.at(sira)));
        // Part codes come first (KoduTasiyanlar), so the first row tells.
        const bool tekParca = !tasiyanlar.isEmpty() && tasiyanlar.first().parcaKodu
                              && fiyatli.value(tasiyanlar.first().stokNo).aktif;
        for (const StokArama::KodluStok &bulunan : tasiyanlar) {
            const auto satir = fiyatli.constFind(bulunan.stokNo);
            if (satir == fiyatli.cend() || (tekParca && !bulunan.parcaKodu))
                continue; // gone since it was found, or named by its part code
            satirlar << *satir;
            siralar << sira;
        }
    }
    return WireWriter().add(StokTablosu::yaz(satirlar, StokTablosu::Liste::Kodlar, false, siralar));
}

WireWriter KatalogMetotlari::MuadilVer(CallContext &c) const {
    const FiyatBaglami fiyat = baglam(c, c.args().record("bilgi").CARINO);
    const int stokno = c.args().integer("stokno");
    const std::optional<QList<StokSatiri>> muadiller = stoklar().Muadiller(stokno, fiyat);
    if (!muadiller)
        throw Mesaj::stokYok(stokno);
    return WireWriter().add(StokTablosu::yaz(*muadiller));
}

WireWriter KatalogMetotlari::YenilerVer2(CallContext &c) const {
    const FiyatBaglami fiyat = baglam(c, c.args().integer("carino"));
    const QList<StokSatiri> satirlar = stoklar().Yeniler(fiyat, m_satirLimiti);
    return WireWriter().add(StokTablosu::yaz(satirlar, StokTablosu::Liste::Yeniler));
}

// satici carries the caller's role as its client knows it; the session's own role decides,
// so a customer without campaigns gets an empty list whatever it sends.
WireWriter KatalogMetotlari::KampanyaliVer2(CallContext &c) const {
    const FiyatBaglami fiyat = baglam(c, c.args().integer("cario"));
    const QList<StokSatiri> satirlar = stoklar().Kampanyalilar(fiyat, m_satirLimiti);
    return WireWriter().add(StokTablosu::yaz(satirlar, StokTablosu::Liste::Kampanya));
}

QByteArray KatalogMetotlari::resim(int stokno) const {
    Sorgu s(m_vt.baglanti(), QStringLiteral("SELECT RESIM FROM STOK_RESIM WHERE STOKNO = ?"));
    s.bagla(stokno).calistir();
    return s.sonraki() ? s.ikili(0) : QByteArray();
}

// The client shows this stream as a JPEG picture; other kinds are left to the web address.
WireWriter KatalogMetotlari::ResimVer5(CallContext &c) const {
    Sorgu s(m_vt.baglanti(),
            QStringLiteral("SELECT RESIM FROM STOK_RESIM WHERE STOKNO = ? AND TUR = 'image/jpeg'"));
    s.bagla(c.args().integer("stokno")).calistir();
    const QByteArray resim = s.sonraki() ? s.ikili(0) : QByteArray();
    return WireWriter().add(qint64(resim.size())).addStream(resim);
}
