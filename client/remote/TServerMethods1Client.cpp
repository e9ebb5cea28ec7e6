/*
 * A proxy for the server's TServerMethods1 methods on one Connection. Each public method names its
 * server method and hands its arguments to the call or callStream templates. command keeps one
 * ServerMethodCommand per method name for the proxy's lifetime, so each path is built once. Stream
 * results go through streamOf, which accepts either a raw body or a JSON result holding the length
 * and the stream, copies the bytes out in blocks, and rejects the stream when its length is zero
 * or disagrees with what was read.
 */
#include "TServerMethods1Client.h"

#include <QBuffer>

namespace {

// The size of each read. A shorter read ends the loop, so a 2500-byte stream is read as 1024, 1024
// and 452 bytes.
constexpr qint64 blockSize = 1024;

// Reads from the start in blocks of 1024 bytes until a read returns fewer.
QByteArray readInBlocks(QIODevice &stream) {
    // Seeking to 0 makes the copy start at the first byte, wherever the device was positioned.
    stream.seek(0);
    QByteArray content;
    char block[blockSize];
    qint64 got = 0;
    do {
        got = stream.read(block, blockSize);
        if (got > 0)
            content.append(block, got);
    } while (got == blockSize);
    return content;
}

// Anything but a JSON object is the stream itself, sent raw.
bool isRawBody(const QByteArray &body) {
    // Only the first 16 bytes are examined after trimming. A body that begins with spaces and then
    // a brace is JSON; any other first byte makes it raw.
    const QByteArray start = body.left(16).trimmed();
    return !start.startsWith('{');
}

} // namespace

TServerMethods1Client::TServerMethods1Client(Connection &connection)
    : m_connection(connection) {}

ServerMethodCommand &TServerMethods1Client::command(const char *method) {
    // A name seen before reuses its command. A new name builds one in place from the connection
    // and the name, and later calls find it.
    auto it = m_commands.find(std::string_view(method));
    if (it == m_commands.end())
        it = m_commands.try_emplace(method, m_connection, QString::fromLatin1(method)).first;
    return it->second;
}

// The out length comes first, then the stream; a raw body is the stream with its own length.
std::optional<QByteArray> TServerMethods1Client::streamOf(const QByteArray &body, qint64 &size) {
    std::optional<QByteArray> stream;
    // A raw body's length is its own byte count. Otherwise result index 0 holds the length and
    // index 1 the stream.
    if (isRawBody(body)) {
        size = body.size();
        stream = body;
    } else {
        const WireReader reader = WireReader::fromResultBody(body);
        size = reader.int64(0);
        stream = reader.stream(1);
    }
    // A result without a stream gives an empty optional, and size keeps whatever the reader
    // returned for index 0.
    if (!stream)
        return std::nullopt;
    QBuffer buffer(&*stream);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray content = readInBlocks(buffer);
    // A zero length counts as no stream, and so does a mismatch: a stated 4096 bytes with 4000
    // read gives an empty result.
    if (size == 0 || content.size() != size)
        return std::nullopt;
    return content;
}

std::optional<TAcilisEkranlariki> TServerMethods1Client::AcilisEkranlarVer2() {
    // The string literal is the server method's name, passed unchanged with each call.
    return call<std::optional<TAcilisEkranlariki>>("AcilisEkranlarVer2");
}

int TServerMethods1Client::AcilisReklamAdet() {
    // The answer is asked for as a plain int, and this method takes no arguments.
    return call<int>("AcilisReklamAdet");
}

std::optional<TAcilisEkran> TServerMethods1Client::AcilisREklamVer(int sira) {
    // The result is requested as an optional record, so callers must handle an empty one.
    return call<std::optional<TAcilisEkran>>("AcilisREklamVer", sira);
}

int TServerMethods1Client::BakiyeDegistir(std::optional<TSonucBilgisi> k, int stokno,
                                          int sepetsirano, int siparissirano, double Adet,
                                          double Bakiye, const QString &barkod) {
    // k is taken by value, so the proxy works on its own copy of the caller's record. The
    // arguments reach call in their declared order.
    return call<int>("BakiyeDegistir", k, stokno, sepetsirano, siparissirano, Adet, Bakiye, barkod);
}

int TServerMethods1Client::BakiyeDuzenle(std::optional<TSonucBilgisi> k, int stokno,
                                         int sepetsirano, int siparissirano, double Adet,
                                         double Bakiye, const QString &barkod) {
    // The same argument list as BakiyeDegistir, sent under a different method name.
    return call<int>("BakiyeDuzenle", k, stokno, sepetsirano, siparissirano, Adet, Bakiye, barkod);
}

int TServerMethods1Client::BakiyeFiyatDegistir(std::optional<TSonucBilgisi> k, int stokno,
                                               int sepetsirano, int siparissirano, double Adet,
                                               double Bakiye, const QString &barkod, double fiyat,
                                               double ind) {
    // BakiyeDegistir's list with fiyat and ind appended after barkod.
    return call<int>("BakiyeFiyatDegistir", k, stokno, sepetsirano, siparissirano, Adet, Bakiye,
                     barkod, fiyat, ind);
}

DataTable TServerMethods1Client::BakiyelerVer2(int carino) {
    // Table results are requested as DataTable.
    return call<DataTable>("BakiyelerVer2", carino);
}

DataTable TServerMethods1Client::BalonGetir(std::optional<TSonucBilgisi> bil) {
    return call<DataTable>("BalonGetir", bil);
}

std::optional<QByteArray> TServerMethods1Client::BannerResimVer(qint64 &size) {
    // Stream methods pass the out length ahead of any of their own arguments; the three banner
    // variants differ only in the method name.
    return callStream("BannerResimVer", size);
}

std::optional<QByteArray> TServerMethods1Client::BannerResimVer2(qint64 &size) {
    return callStream("BannerResimVer2", size);
}

std::optional<QByteArray> TServerMethods1Client::BannerResimVer3(qint64 &size) {
    return callStream("BannerResimVer3", size);
}

std::optional<TSonucBilgisi> TServerMethods1Client::BuyukGetir(const QString &idsi) {
    // BuyukGetir is also the first of the two calls renewSession replays, which it sends through
    // ServerMethodCommand directly with only the computer id.
    return call<std::optional<TSonucBilgisi>>("BuyukGetir", idsi);
}

DataTable TServerMethods1Client::CariAra(std::optional<TSonucBilgisi> bil, const QString &aranan) {
    return call<DataTable>("CariAra", bil, aranan);
}

QString TServerMethods1Client::CariDurumVer(int carino) {
    // A text answer is requested as QString.
    return call<QString>("CariDurumVer", carino);
}

DataTable TServerMethods1Client::CariEkstreVer(int carino) {
    return call<DataTable>("CariEkstreVer", carino);
}

DataTable TServerMethods1Client::CariRiskVer(int carino) {
    return call<DataTable>("CariRiskVer", carino);
}

DataTable TServerMethods1Client::CariSepetVer(std::optional<TSonucBilgisi> bil, int n) {
    return call<DataTable>("CariSepetVer", bil, n);
}

QString TServerMethods1Client::CariVadeGunGecmismiBul(int carino) {
    return call<QString>("CariVadeGunGecmismiBul", carino);
}

DataTable TServerMethods1Client::FaturaAltGetir(int idnosu) {
    return call<DataTable>("FaturaAltGetir", idnosu);
}

DataTable TServerMethods1Client::FaturaGetir(int carino, int idnosu) {
    return call<DataTable>("FaturaGetir", carino, idnosu);
}

std::optional<TSonucBilgisi>
TServerMethods1Client::GirisYap(const QString &idsi, const QString &adi, const QString &sifre) {
    // The three strings are sent in this order, the same order in which renewSession writes the
    // computer id, name and password when it replays the login.
    return call<std::optional<TSonucBilgisi>>("GirisYap", idsi, adi, sifre);
}

DataTable TServerMethods1Client::KampanyaliVer2(int cario, int satici) {
    return call<DataTable>("KampanyaliVer2", cario, satici);
}

DataTable TServerMethods1Client::KargolarVer(int gn) {
    return call<DataTable>("KargolarVer", gn);
}

DataTable TServerMethods1Client::KargoVer() {
    return call<DataTable>("KargoVer");
}

QString TServerMethods1Client::KayanYaziGetir() {
    return call<QString>("KayanYaziGetir");
}

int TServerMethods1Client::MailGonserCari(const QString &idsi, const QString &baslik,
                                          const QString &firmaadi, const QString &adres1,
                                          const QString &adres2, const QString &ilce,
                                          const QString &sehir, const QString &telefon,
                                          const QString &fax, const QString &vd, const QString &vn,
                                          const QString &yetkili, const QString &kullaniciadi,
                                          const QString &sifre, const QString &mail,
                                          const QString &kargoambar) {
    // Sixteen strings in declaration order; MailGonserCariNormal below sends the same list with
    // konu as a seventeenth.
    return call<int>("MailGonserCari", idsi, baslik, firmaadi, adres1, adres2, ilce, sehir, telefon,
                     fax, vd, vn, yetkili, kullaniciadi, sifre, mail, kargoambar);
}

int TServerMethods1Client::MailGonserCariNormal(
    const QString &idsi, const QString &baslik, const QString &firmaadi, const QString &adres1,
    const QString &adres2, const QString &ilce, const QString &sehir, const QString &telefon,
    const QString &fax, const QString &vd, const QString &vn, const QString &yetkili,
    const QString &kullaniciadi, const QString &sifre, const QString &mail,
    const QString &kargoambar, const QString &konu) {
    return call<int>("MailGonserCariNormal", idsi, baslik, firmaadi, adres1, adres2, ilce, sehir,
                     telefon, fax, vd, vn, yetkili, kullaniciadi, sifre, mail, kargoambar, konu);
}

std::optional<TMobilCariBilgisi>
TServerMethods1Client::MobilCariBilgisiGetir(int sirano, const QString &_idsi) {
    // Here the int goes before the string, in declared order.
    return call<std::optional<TMobilCariBilgisi>>("MobilCariBilgisiGetir", sirano, _idsi);
}

DataTable TServerMethods1Client::MuadilVer(int stokno, std::optional<TSonucBilgisi> bilgi) {
    // Unlike most methods taking a record, this one sends stokno ahead of it.
    return call<DataTable>("MuadilVer", stokno, bilgi);
}

DataTable TServerMethods1Client::OncekiSiparisler(int carino) {
    return call<DataTable>("OncekiSiparisler", carino);
}

DataTable TServerMethods1Client::RaporAlinanSiparisler(std::optional<TSonucBilgisi> bilgi,
                                                       double tarih1, double tarih2) {
    // The two doubles follow the record unchanged; RaporEnCokSatilanStoklar below sends the same
    // three.
    return call<DataTable>("RaporAlinanSiparisler", bilgi, tarih1, tarih2);
}

DataTable TServerMethods1Client::RaporEnCokSatilanStoklar(std::optional<TSonucBilgisi> bilgi,
                                                          double tarih1, double tarih2) {
    return call<DataTable>("RaporEnCokSatilanStoklar", bilgi, tarih1, tarih2);
}

std::optional<QByteArray> TServerMethods1Client::RaporGetir(int raporno, int bolum, int idno,
                                                            int carino, const QString &saticiadi,
                                                            double tarih1, double tarih2,
                                                            qint64 &size) {
    // The out length goes first, then raporno through tarih2 in declaration order.
    return callStream("RaporGetir", size, raporno, bolum, idno, carino, saticiadi, tarih1, tarih2);
}

std::optional<QByteArray> TServerMethods1Client::ResimVer5(int stokno, qint64 &boy) {
    // Here the out length is named boy and still precedes stokno.
    return callStream("ResimVer5", boy, stokno);
}

std::optional<QByteArray> TServerMethods1Client::SAnalPosPdfVer(int sirano, qint64 &boy) {
    // Same pattern as ResimVer5: out length first, then sirano.
    return callStream("SAnalPosPdfVer", boy, sirano);
}

int TServerMethods1Client::SanalposSiranoVer(int idnosu) {
    return call<int>("SanalposSiranoVer", idnosu);
}

int TServerMethods1Client::SepetEkle2(std::optional<TSonucBilgisi> bilgim, int carino, int stokno,
                                      const QString &barkod, const QString &stokadi, double miktar,
                                      double kdv, double fiyat, double ind1, int verenid, int k,
                                      double ind2, double ind3, double ind4) {
    // Fourteen arguments in declaration order; SepetGuncelle2 sends the same list with
    // _sepetsirano in the place of k.
    return call<int>("SepetEkle2", bilgim, carino, stokno, barkod, stokadi, miktar, kdv, fiyat,
                     ind1, verenid, k, ind2, ind3, ind4);
}

int TServerMethods1Client::SepetTopluEkle(std::optional<TSonucBilgisi> bilgim, int carino,
                                          const QString &satirlar) {
    // All lines go as the single string satirlar in one call.
    return call<int>("SepetTopluEkle", bilgim, carino, satirlar);
}

int TServerMethods1Client::SepetGuncelle2(std::optional<TSonucBilgisi> bilgim, int carino,
                                          int stokno, const QString &barkod, const QString &stokadi,
                                          double miktar, double kdv, double fiyat, double ind1,
                                          int verenid, int _sepetsirano, double ind2, double ind3,
                                          double ind4) {
    return call<int>("SepetGuncelle2", bilgim, carino, stokno, barkod, stokadi, miktar, kdv, fiyat,
                     ind1, verenid, _sepetsirano, ind2, ind3, ind4);
}

int TServerMethods1Client::SepetHepsiniSil(std::optional<TSonucBilgisi> bilgi) {
    return call<int>("SepetHepsiniSil", bilgi);
}

int TServerMethods1Client::SepetSatirSil(std::optional<TSonucBilgisi> bilgi, int satirno,
                                         const QString &aciklamam) {
    return call<int>("SepetSatirSil", bilgi, satirno, aciklamam);
}

int TServerMethods1Client::SepetSayisi(std::optional<TSonucBilgisi> bil) {
    return call<int>("SepetSayisi", bil);
}

void TServerMethods1Client::SepetSecimGuncelle(int sirano, int secim) {
    // The void instance of call is used, so the caller gets nothing back.
    call<void>("SepetSecimGuncelle", sirano, secim);
}

DataTable TServerMethods1Client::SepetVer2(int carino) {
    return call<DataTable>("SepetVer2", carino);
}

DataTable TServerMethods1Client::SiparisAyrintisi2(int carino, int idnosu) {
    return call<DataTable>("SiparisAyrintisi2", carino, idnosu);
}

std::optional<TSiparisDipAyrinti> TServerMethods1Client::SiparisAytintisiDip(int carino,
                                                                             int siranosu) {
    return call<std::optional<TSiparisDipAyrinti>>("SiparisAytintisiDip", carino, siranosu);
}

bool TServerMethods1Client::SiparisKaydet(std::optional<TSonucBilgisi> BB, int _carino, int _teslim,
                                          int _kargo, const QString &_aciklama, int _verenid,
                                          int _kargoyeni) {
    // The answer is requested as bool.
    return call<bool>("SiparisKaydet", BB, _carino, _teslim, _kargo, _aciklama, _verenid,
                      _kargoyeni);
}

DataTable TServerMethods1Client::StokAraGetir(const QString &kod,
                                              std::optional<TSonucBilgisi> bilgi) {
    // The code string comes before the record here, as in StokKodlariBul and StokOneriGetir below.
    return call<DataTable>("StokAraGetir", kod, bilgi);
}

DataTable TServerMethods1Client::StokHareketVer(int carino, int stokno) {
    return call<DataTable>("StokHareketVer", carino, stokno);
}

DataTable TServerMethods1Client::StokKodlariBul(const QString &kodlar,
                                                std::optional<TSonucBilgisi> bilgi) {
    return call<DataTable>("StokKodlariBul", kodlar, bilgi);
}

DataTable TServerMethods1Client::StokOneriGetir(const QString &kod,
                                                std::optional<TSonucBilgisi> bilgi) {
    return call<DataTable>("StokOneriGetir", kod, bilgi);
}

DataTable TServerMethods1Client::Tahsilat(int idnosu) {
    return call<DataTable>("Tahsilat", idnosu);
}

DataTable TServerMethods1Client::TeslimVer() {
    // Takes no arguments and requests a table.
    return call<DataTable>("TeslimVer");
}

DataTable TServerMethods1Client::TumSiparislerVer(int carino, int stokno) {
    return call<DataTable>("TumSiparislerVer", carino, stokno);
}

std::optional<TTusSonuclari>
TServerMethods1Client::TusSonuclariVer(std::optional<TSonucBilgisi> bil) {
    // The answer is requested as an optional record built from the sent record.
    return call<std::optional<TTusSonuclari>>("TusSonuclariVer", bil);
}

DataTable TServerMethods1Client::YenilerVer2(int carino) {
    // Sends carino alone and requests a table, like BakiyelerVer2 and SepetVer2.
    return call<DataTable>("YenilerVer2", carino);
}
