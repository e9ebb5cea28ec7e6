#pragma once

#include "BayiBaglantisi.h"
#include "CagriOlcumleri.h"
#include "VerilenSiparis.h"
#include "YukKullanicisi.h"

#include <TSonucBilgisi.h>

#include <QList>
#include <QSet>

#include <chrono>
#include <latch>
#include <optional>
#include <random>

class YukKatalogu;

// One dealer (or representative) at work until the end of the run, as people use the
// client: log in (again only when the server ended the session); [a representative picks its next
// customer from the console]; search a few times, open an item or two, put 1–10 lines into the
// basket, tick them, send the order, look at the previous orders and the statement; again. Between
// steps it thinks for a random time around the given mean (none in a stress run). A step that fails
// ends the round; the basket it may have left half filled is emptied before the next round's order,
// as is every basket before its first.
class SanalBayi {
public:
    using Saat = std::chrono::steady_clock;

    struct Ayarlar {
        QString sunucu;
        int port = 0;
        QString kaynak;                       // this dealer's own loopback address
        std::chrono::milliseconds dusunme{0}; // mean think time
        std::chrono::milliseconds rampa{0};   // over which the logins and first calls spread
        Saat::time_point baslangic;           // this dealer's login
        Saat::time_point girisSonu;           // when it stops trying to log in
        std::chrono::seconds sure;            // of the work after every login
        QString etiketOneki;                  // the run's tag, the start of every order's note
    };

    // A login to take over from an earlier run: sessions live in the database for hours, and
    // 200 logins cost the server more than a short run's work.
    struct Oturum {
        QByteArray kimlik;
        TSonucBilgisi bilgi;
        int kargoFirmasi = 0;
    };

    SanalBayi(const YukKullanicisi &kullanici, const YukKatalogu &katalog, const Ayarlar &ayarlar,
              quint64 tohum, std::optional<Oturum> onceki);

    // Logs in, waits at `herkesGirdi` until everyone has (a login costs the server a password
    // hash, which dealers pay once a day, not once a minute), then works for the run's time.
    void calis(std::latch &herkesGirdi);

    const CagriOlcumleri &olcumler() const { return m_olcumler; }
    const QList<VerilenSiparis> &siparisler() const { return m_siparisler; }
    int oturumDusmesi() const { return m_oturumDusmesi; } // sessions the server ended
    std::optional<Oturum> oturum() const;

private:
    void girisYap();
    void oncekiOturumuDene();
    void cariSec();
    void tur();
    void turKesildi(bool oturumBitti);
    QList<qint64> ara();
    void stokAc(qint64 stokno);
    VerilenSiparis sepetiDoldur(const QList<qint64> &bulunanlar);
    void siparisVer(VerilenSiparis siparis);
    // The end of the run ends the round where it is: the rest of every round rushed through
    // at once made a burst of a thousand calls a second in the run's last second.
    struct MesaiBitti {};
    void dusun();                                   // throws MesaiBitti once the run is over
    void bekle(std::chrono::milliseconds ortalama); // the same for this mean
    int carino() const { return m_bilgi->CARINO; }

    const YukKullanicisi m_kullanici;
    const YukKatalogu &m_katalog;
    const Ayarlar m_ayarlar;
    std::mt19937_64 m_rastgele;
    CagriOlcumleri m_olcumler;
    BayiBaglantisi m_baglanti;
    std::optional<TSonucBilgisi> m_bilgi;
    std::optional<Oturum> m_onceki;
    int m_kargoFirmasi = 0;
    int m_cariSirasi = 0;
    int m_siparisSirasi = 0;
    QSet<int> m_kirliSepetler; // customers whose basket a failed round may have left lines in
    QList<VerilenSiparis> m_siparisler;
    int m_oturumDusmesi = 0;
    Saat::time_point m_bitis;
};
