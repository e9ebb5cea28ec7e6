/*
 * Sends stored requests from the MAIL_ISTEK table in the background. A worker thread started by
 * baslat runs birTur, then waits 5 seconds or until durdur sets m_dur, which is guarded by
 * m_kilit. Each round reads at most 20 waiting requests that are due. It claims each with a
 * conditional UPDATE, sends it through SmtpGonderici and records the status, try count, next try
 * time and reason. Database failures are logged, and the connection is released after every round.
 */
#include "PostaKuyrugu.h"

#include "IstekPostasi.h"
#include "SmtpGonderici.h"
#include "Sorgu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"

#include <QDateTime>
#include <QTextStream>

#include <algorithm>

namespace {

// Only Bekliyor (0) rows are selected, so Gitti and Gitmedi rows are never tried again.
enum Durum { Bekliyor = 0, Gitti = 1, Gitmedi = 2 };

// If a server stops while sending, the claimed request becomes due again five minutes later.
constexpr qint64 KiraMs = 5 * 60 * 1000;      // how long a claimed request is another's
constexpr qint64 EnUzunBekleme = 3600 * 1000; // between two tries
constexpr int TurBasinaEnCok = 20;
constexpr auto TurAraligi = std::chrono::seconds(5);

qint64 simdi() {
    return QDateTime::currentMSecsSinceEpoch();
}

// LEFT JOIN keeps requests without a customer, giving them an empty CARIKOD. The column order must
// match the indices in oku.
const QString bekleyenler = QStringLiteral(
    "SELECT i.SIRANO, i.TUR, i.TARIH, i.BILGISAYARID, COALESCE(c.CARIKOD, ''), i.BASLIK, "
    "i.KONU, i.FIRMAADI, i.ADRES1, i.ADRES2, i.ILCE, i.SEHIR, i.TELEFON, i.FAX, "
    "i.VERGIDAIRESI, i.VERGINO, i.YETKILI, i.KULLANICIADI, i.MAIL, i.KARGOAMBAR, i.ADRES, "
    "i.SONRAKIDENEME, i.DENEME FROM MAIL_ISTEK i LEFT JOIN CARI c ON c.CARINO = i.CARINO "
    "WHERE i.DURUM = 0 AND i.SONRAKIDENEME <= ? ORDER BY i.SIRANO");

struct Bekleyen {
    IstekPostasi::Istek istek;
    qint64 sonraki = 0;
    int deneme = 0;
};

Bekleyen oku(const Sorgu &s) {
    Bekleyen b;
    IstekPostasi::Istek &i = b.istek;
    i.no = s.tamsayi(0);
    i.tur = int(s.tamsayi(1));
    i.tarih = s.zaman(2);
    i.bilgisayarId = s.metin(3);
    i.cariKod = s.metin(4);
    i.baslik = s.metin(5);
    i.konu = s.metin(6);
    i.firma = s.metin(7);
    i.adres1 = s.metin(8);
    i.adres2 = s.metin(9);
    i.ilce = s.metin(10);
    i.sehir = s.metin(11);
    i.telefon = s.metin(12);
    i.fax = s.metin(13);
    i.vergiDairesi = s.metin(14);
    i.vergiNo = s.metin(15);
    i.yetkili = s.metin(16);
    i.kullaniciAdi = s.metin(17);
    i.mail = s.metin(18);
    i.kargoAmbar = s.metin(19);
    i.adres = s.metin(20);
    b.sonraki = s.tamsayi(21);
    b.deneme = int(s.tamsayi(22));
    return b;
}

void gunluk(const QString &metin) {
    QTextStream(stderr) << "mail: " << metin << "\n";
}

} // namespace

PostaKuyrugu::PostaKuyrugu(const Veritabani &veritabani, const PostaAyarlari &ayarlar)
    : m_vt(veritabani)
    , m_ayarlar(ayarlar) {}

PostaKuyrugu::~PostaKuyrugu() {
    durdur();
}

void PostaKuyrugu::baslat() {
    // Starts the worker; meant to be called once.
    m_is = std::thread([this] { calis(); });
}

// m_dur is set under the lock so the waiting predicate sees it. After a join, a second call (such
// as from the destructor) finds nothing joinable.
void PostaKuyrugu::durdur() {
    {
        const std::lock_guard kilit(m_kilit);
        m_dur = true;
    }
    m_uyari.notify_all();
    if (m_is.joinable())
        m_is.join();
}

void PostaKuyrugu::calis() {
    std::unique_lock kilit(m_kilit);
    while (!m_dur) {
        // The lock is released during the round, so durdur is not blocked while SMTP is slow. It
        // still waits for the round to end.
        kilit.unlock();
        try {
            birTur();
        } catch (const VeritabaniHatasi &h) {
            gunluk(QStringLiteral("the database failed: ") + h.metin());
        }
        m_vt.baglantiyiBirak();
        kilit.lock();
        // The predicate makes a durdur call before or during the wait end it at once, and ignores
        // spurious wakeups.
        m_uyari.wait_for(kilit, TurAraligi, [this] { return m_dur; });
    }
}

int PostaKuyrugu::birTur() {
    QList<Bekleyen> liste;
    {
        Sorgu s(m_vt.baglanti(), bekleyenler);
        s.bagla(simdi()).calistir();
        // Rows past the twentieth are left for a later round.
        while (s.sonraki() && liste.size() < TurBasinaEnCok)
            liste.append(oku(s));
    }
    const SmtpGonderici gonderici(m_ayarlar);
    int denenen = 0;
    for (const Bekleyen &b : std::as_const(liste)) {
        // Claimed by changing the time it was read with: a second server finds it changed.
        Sorgu al(m_vt.baglanti(), QStringLiteral("UPDATE MAIL_ISTEK SET SONRAKIDENEME = ? WHERE "
                                                 "SIRANO = ? AND DURUM = 0 AND SONRAKIDENEME = ?"));
        al.bagla(simdi() + KiraMs).bagla(b.istek.no).bagla(b.sonraki).calistir();
        // Zero rows changed means another server claimed the request, or it was sent or
        // rescheduled, since it was read.
        if (al.etkilenen() != 1)
            continue;
        ++denenen;
        const SmtpGonderici::Sonuc sonuc =
            gonderici.gonder(IstekPostasi::mesaj(b.istek, m_ayarlar.gonderen, m_ayarlar.alici));
        const int deneme = b.deneme + 1;
        // The wait is ilkBeklemeSn doubled per earlier try, with the shift capped at 20 and the
        // wait at one hour. With 60 s: try 1 waits 60 s, try 2 waits 120 s, and so on up to try 6
        // at 1920 s; try 7 would be 3840 s and is cut to 3600 s.
        const qint64 bekleme = std::min(EnUzunBekleme, qint64(m_ayarlar.ilkBeklemeSn) * 1000
                                                           << std::min(deneme - 1, 20));
        // A temporary failure stays Bekliyor and becomes due after the wait. A permanent one is
        // marked Gitmedi.
        const Durum durum = sonuc.gitti ? Gitti : sonuc.kalici ? Gitmedi : Bekliyor;
        Sorgu(m_vt.baglanti(),
              QStringLiteral("UPDATE MAIL_ISTEK SET DURUM = ?, DENEME = ?, SONRAKIDENEME = ?, "
                             "HATA = ?, GONDERIMZAMANI = ? WHERE SIRANO = ?"))
            .bagla(int(durum))
            .bagla(deneme)
            .bagla(simdi() + bekleme)
            .bagla(sonuc.neden.left(400))
            .bagla(sonuc.gitti ? QVariant(QDateTime::currentDateTime()) : QVariant())
            .bagla(b.istek.no)
            .calistir();
        gunluk(sonuc.gitti ? QStringLiteral("request %1 sent").arg(b.istek.no)
                           : QStringLiteral("request %1 not sent (try %2): %3")
                                 .arg(b.istek.no)
                                 .arg(deneme)
                                 .arg(sonuc.neden));
    }
    return denenen;
}
