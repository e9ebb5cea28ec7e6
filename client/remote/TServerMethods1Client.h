/*
 * Turns each server method into a typed C++ call on the one connection it references. A wrapper's
 * inputs go through execute, which writes them into a WireWriter in argument order and runs the
 * ServerMethodCommand that command() keeps in m_commands under the method's name. call then
 * decodes the answer's last value through resultOf, while callStream hands the whole body to
 * streamOf with the caller's size variable. The proxy only borrows the Connection, so that
 * connection must outlive it, and since copying is disabled the prepared commands stay with one
 * object.
 */
#pragma once

#include "ServerMethodCommand.h"

#include <DataTable.h>
#include <TAcilisEkran.h>
#include <TAcilisEkranlariki.h>
#include <TMobilCariBilgisi.h>
#include <TSiparisDipAyrinti.h>
#include <TSonucBilgisi.h>
#include <TTusSonuclari.h>
#include <WireReader.h>
#include <WireWriter.h>

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <type_traits>

// The server methods, one wrapper each, with the server's names and parameters in the
// server's order. A wrapper sends its inputs, waits, and hands back what the answer holds:
// tables as DataTable, objects as values the caller owns (none when the server sends null),
// plain values directly. Stream methods answer the content only when its length equals the
// announced one (put in the out parameter); otherwise no content. Errors propagate.
//
// A proxy prepares each method on its first call and reuses it for later calls. It lives
// for one call on one thread, on an open connection.
class TServerMethods1Client {
public:
    explicit TServerMethods1Client(Connection &connection);
    TServerMethods1Client(const TServerMethods1Client &) = delete;
    TServerMethods1Client &operator=(const TServerMethods1Client &) = delete;

    // The number of entries in m_commands, one per distinct method name held there, so repeated
    // calls of one method do not raise it.
    int preparedCommandCount() const { return int(m_commands.size()); }

    std::optional<TAcilisEkranlariki> AcilisEkranlarVer2();
    int AcilisReklamAdet();
    std::optional<TAcilisEkran> AcilisREklamVer(int sira);
    int BakiyeDegistir(std::optional<TSonucBilgisi> k, int stokno, int sepetsirano,
                       int siparissirano, double Adet, double Bakiye, const QString &barkod);
    int BakiyeDuzenle(std::optional<TSonucBilgisi> k, int stokno, int sepetsirano,
                      int siparissirano, double Adet, double Bakiye, const QString &barkod);
    int BakiyeFiyatDegistir(std::optional<TSonucBilgisi> k, int stokno, int sepetsirano,
                            int siparissirano, double Adet, double Bakiye, const QString &barkod,
                            double fiyat, double ind);
    DataTable BakiyelerVer2(int carino);
    DataTable BalonGetir(std::optional<TSonucBilgisi> bil);
    std::optional<QByteArray> BannerResimVer(qint64 &size);
    std::optional<QByteArray> BannerResimVer2(qint64 &size);
    std::optional<QByteArray> BannerResimVer3(qint64 &size);
    std::optional<TSonucBilgisi> BuyukGetir(const QString &idsi);
    DataTable CariAra(std::optional<TSonucBilgisi> bil, const QString &aranan);
    QString CariDurumVer(int carino);
    DataTable CariEkstreVer(int carino);
    DataTable CariRiskVer(int carino);
    DataTable CariSepetVer(std::optional<TSonucBilgisi> bil, int n);
    QString CariVadeGunGecmismiBul(int carino);
    DataTable FaturaAltGetir(int idnosu);
    DataTable FaturaGetir(int carino, int idnosu);
    std::optional<TSonucBilgisi> GirisYap(const QString &idsi, const QString &adi,
                                          const QString &sifre);
    DataTable KampanyaliVer2(int cario, int satici);
    DataTable KargolarVer(int gn);
    DataTable KargoVer();
    QString KayanYaziGetir();
    int MailGonserCari(const QString &idsi, const QString &baslik, const QString &firmaadi,
                       const QString &adres1, const QString &adres2, const QString &ilce,
                       const QString &sehir, const QString &telefon, const QString &fax,
                       const QString &vd, const QString &vn, const QString &yetkili,
                       const QString &kullaniciadi, const QString &sifre, const QString &mail,
                       const QString &kargoambar);
    int MailGonserCariNormal(const QString &idsi, const QString &baslik, const QString &firmaadi,
                             const QString &adres1, const QString &adres2, const QString &ilce,
                             const QString &sehir, const QString &telefon, const QString &fax,
                             const QString &vd, const QString &vn, const QString &yetkili,
                             const QString &kullaniciadi, const QString &sifre, const QString &mail,
                             const QString &kargoambar, const QString &konu);
    std::optional<TMobilCariBilgisi> MobilCariBilgisiGetir(int sirano, const QString &_idsi);
    // The equivalents of an item, with StokAraGetir's columns.
    DataTable MuadilVer(int stokno, std::optional<TSonucBilgisi> bilgi);
    DataTable OncekiSiparisler(int carino);
    DataTable RaporAlinanSiparisler(std::optional<TSonucBilgisi> bilgi, double tarih1,
                                    double tarih2);
    DataTable RaporEnCokSatilanStoklar(std::optional<TSonucBilgisi> bilgi, double tarih1,
                                       double tarih2);
    std::optional<QByteArray> RaporGetir(int raporno, int bolum, int idno, int carino,
                                         const QString &saticiadi, double tarih1, double tarih2,
                                         qint64 &size);
    std::optional<QByteArray> ResimVer5(int stokno, qint64 &boy);
    std::optional<QByteArray> SAnalPosPdfVer(int sirano, qint64 &boy);
    int SanalposSiranoVer(int idnosu);
    int SepetEkle2(std::optional<TSonucBilgisi> bilgim, int carino, int stokno,
                   const QString &barkod, const QString &stokadi, double miktar, double kdv,
                   double fiyat, double ind1, int verenid, int k, double ind2, double ind3,
                   double ind4);
    int SepetGuncelle2(std::optional<TSonucBilgisi> bilgim, int carino, int stokno,
                       const QString &barkod, const QString &stokadi, double miktar, double kdv,
                       double fiyat, double ind1, int verenid, int _sepetsirano, double ind2,
                       double ind3, double ind4);
    int SepetHepsiniSil(std::optional<TSonucBilgisi> bilgi);
    // satirlar: a JSON array of {"stokno", "miktar"}; the number of lines added.
    int SepetTopluEkle(std::optional<TSonucBilgisi> bilgim, int carino, const QString &satirlar);
    int SepetSatirSil(std::optional<TSonucBilgisi> bilgi, int satirno, const QString &aciklamam);
    int SepetSayisi(std::optional<TSonucBilgisi> bil);
    void SepetSecimGuncelle(int sirano, int secim);
    DataTable SepetVer2(int carino);
    DataTable SiparisAyrintisi2(int carino, int idnosu);
    std::optional<TSiparisDipAyrinti> SiparisAytintisiDip(int carino, int siranosu);
    bool SiparisKaydet(std::optional<TSonucBilgisi> BB, int _carino, int _teslim, int _kargo,
                       const QString &_aciklama, int _verenid, int _kargoyeni);
    DataTable StokAraGetir(const QString &kod, std::optional<TSonucBilgisi> bilgi);
    DataTable StokHareketVer(int carino, int stokno);
    // kodlar: a JSON array of codes; one row per code (SIRA) and item carrying it.
    DataTable StokKodlariBul(const QString &kodlar, std::optional<TSonucBilgisi> bilgi);
    DataTable StokOneriGetir(const QString &kod, std::optional<TSonucBilgisi> bilgi);
    DataTable Tahsilat(int idnosu);
    DataTable TeslimVer();
    DataTable TumSiparislerVer(int carino, int stokno);
    std::optional<TTusSonuclari> TusSonuclariVer(std::optional<TSonucBilgisi> bil);
    DataTable YenilerVer2(int carino);

private:
    ServerMethodCommand &command(const char *method);

    // The fold writes each input in the order given, so a wrapper must pass its arguments in the
    // server's parameter order; with no inputs the writer holds no parameters.
    template <class... Args> QByteArray execute(const char *method, const Args &...inputs) {
        WireWriter writer;
        (writer.add(inputs), ...);
        return command(method).execute(writer.requestBody());
    }

    // The result comes last in the answer, after the out parameters.
    template <class R, class... Args> R call(const char *method, const Args &...inputs) {
        // The request is sent even when R is void, so a void method such as SepetSecimGuncelle
        // still reaches the server and any exception from execute still propagates, but its answer
        // is never decoded.
        const QByteArray body = execute(method, inputs...);
        if constexpr (!std::is_void_v<R>)
            return resultOf<R>(WireReader::fromResultBody(body));
    }

    // Stream answers skip resultOf: streamOf reads the raw body itself and writes the announced
    // length into size.
    template <class... Args>
    std::optional<QByteArray> callStream(const char *method, qint64 &size, const Args &...inputs) {
        return streamOf(execute(method, inputs...), size);
    }

    // The decoding is chosen at compile time from R; the result is the last value, so an answer
    // with three values is read at index 2.
    template <class R> static R resultOf(const WireReader &reader) {
        const int last = reader.count() - 1;
        if constexpr (std::is_same_v<R, int>)
            return reader.integer(last);
        else if constexpr (std::is_same_v<R, bool>)
            return reader.boolean(last);
        else if constexpr (std::is_same_v<R, QString>)
            return reader.string(last);
        else if constexpr (std::is_same_v<R, DataTable>)
            return reader.isNull(last) ? DataTable() : reader.table(last);
        else
            return reader.object<typename R::value_type>(last);
    }

    static std::optional<QByteArray> streamOf(const QByteArray &body, qint64 &size);

    // Borrowed, not owned; the referenced Connection must outlive the proxy.
    Connection &m_connection;
    // The std::less<> comparator lets the map be searched with a const char* or string_view key
    // without first building a std::string.
    std::map<std::string, ServerMethodCommand, std::less<>> m_commands;
};
