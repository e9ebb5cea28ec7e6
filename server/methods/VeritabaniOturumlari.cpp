/*
 * Stores login sessions in the OTURUM table, keyed by the SHA-256 hex of each id and never the id
 * itself. open clears expired rows at most once a minute, then inserts the new session. resume
 * reads the session with its user's, computer's and customer's active flags, deletes it if any
 * check fails, and updates its last use at most once a minute. chooseCustomer goes through resume
 * and the user's authority before changing the session's customer. The clock comes from Saat, or
 * from wall time when none is given.
 */
#include "VeritabaniOturumlari.h"

#include "Sorgu.h"
#include "Veritabani.h"
#include "Yetki.h"

#include <QCryptographicHash>
#include <QDateTime>

namespace {

// How often a session's last use is written: a call within this time of the last write
// does not write again, so that reading calls stay reads.
constexpr qint64 dokunmaAraligi = 60 * 1000;

qint64 duvarSaati() {
    return QDateTime::currentMSecsSinceEpoch();
}

// These are the column indexes of oturumSorgusu's select list, in order. Reordering either one
// breaks kullaniciOku and resume.
enum Sutun {
    Kullanici,
    BilgisayarId,
    Rol,
    KendiCarisi,
    SaticiNo,
    TumCariler,
    KullanilanCari,
    Olusturma,
    SonKullanim,
    Aktif
};

// The product is 1 only when every flag is 1. A missing BILGISAYAR row makes it NULL, so the
// session fails. A user with no customer counts as active through COALESCE(c.AKTIF, 1).
const QString oturumSorgusu = QStringLiteral(
    "SELECT o.KULLANICISIRANO, o.BILGISAYARID, k.MUSTERITIPI, COALESCE(k.CARINO, 0), "
    "COALESCE(k.SATICINO, 0), k.TUMCARILER, o.CARINO, o.OLUSTURMA, o.SONKULLANIM, "
    "k.AKTIF * b.AKTIF * COALESCE(c.AKTIF, 1) "
    "FROM OTURUM o JOIN KULLANICI k ON k.SIRANO = o.KULLANICISIRANO "
    "LEFT JOIN BILGISAYAR b ON b.BILGISAYARID = o.BILGISAYARID "
    "AND b.KULLANICISIRANO = o.KULLANICISIRANO "
    "LEFT JOIN CARI c ON c.CARINO = k.CARINO WHERE o.OZET = ?");

SessionUser kullaniciOku(const Sorgu &s) {
    return SessionUser{int(s.tamsayi(Kullanici)),     s.metin(BilgisayarId),
                       int(s.tamsayi(Rol)),           int(s.tamsayi(KendiCarisi)),
                       int(s.tamsayi(SaticiNo)),      s.tamsayi(TumCariler) == 1,
                       int(s.tamsayi(KullanilanCari))};
}

} // namespace

VeritabaniOturumlari::VeritabaniOturumlari(const Veritabani &veritabani, Sureler sureler, Saat saat)
    : m_vt(veritabani)
    , m_sureler(sureler)
    , m_saat(saat ? std::move(saat) : Saat(duvarSaati)) {}

QString VeritabaniOturumlari::ozet(const QString &id) {
    return QString::fromLatin1(
        QCryptographicHash::hash(id.toLatin1(), QCryptographicHash::Sha256).toHex());
}

// Only the digest is stored, so the returned id is the only copy that can resume the session.
QString VeritabaniOturumlari::open(const SessionUser &user) {
    const qint64 simdi = m_saat();
    eskileriSil(simdi);
    const QString id = newId();
    m_vt.islem([&](QSqlDatabase &db) {
        Sorgu(db, QStringLiteral("INSERT INTO OTURUM (OZET, KULLANICISIRANO, BILGISAYARID, CARINO, "
                                 "OLUSTURMA, SONKULLANIM) VALUES (?, ?, ?, ?, ?, ?)"))
            .bagla(ozet(id))
            .bagla(user.userId)
            .bagla(user.computerId)
            .bagla(user.customerInUse)
            .bagla(simdi)
            .bagla(simdi)
            .calistir();
    });
    return id;
}

std::optional<SessionUser> VeritabaniOturumlari::resume(const QString &id) {
    const qint64 simdi = m_saat();
    const QString anahtar = ozet(id);
    const QSqlDatabase db = m_vt.baglanti();
    std::optional<SessionUser> kullanici;
    qint64 sonKullanim = 0;
    {
        // The read ends before this connection writes: on SQLite a write while a read of the
        // same connection is open fails at once ("database is locked") when another
        // connection has written meanwhile, instead of waiting its turn.
        Sorgu s(db, oturumSorgusu);
        s.bagla(anahtar).calistir();
        if (!s.sonraki())
            return std::nullopt;
        sonKullanim = s.tamsayi(SonKullanim);
        // With the default Sureler, a session last used 13 hours ago fails the 12-hour inactivity
        // limit. Any session created more than 7 days ago fails as well.
        if (s.tamsayi(Aktif) == 1 && simdi - sonKullanim <= m_sureler.hareketsizlikMs
            && simdi - s.tamsayi(Olusturma) <= m_sureler.omurMs)
            kullanici = kullaniciOku(s);
    }
    if (!kullanici) {
        // The row is deleted, so a session that failed once cannot pass later.
        end(id);
        return std::nullopt;
    }
    // Example: if last use was written at t, a call at t+30 s writes nothing, while one at t+61 s
    // updates SONKULLANIM.
    if (simdi - sonKullanim >= dokunmaAraligi)
        Sorgu(db, QStringLiteral("UPDATE OTURUM SET SONKULLANIM = ? WHERE OZET = ?"))
            .bagla(simdi)
            .bagla(anahtar)
            .calistir();
    return kullanici;
}

void VeritabaniOturumlari::end(const QString &id) {
    Sorgu(m_vt.baglanti(), QStringLiteral("DELETE FROM OTURUM WHERE OZET = ?"))
        .bagla(ozet(id))
        .calistir();
}

void VeritabaniOturumlari::chooseCustomer(const QString &id, int customer) {
    // Going through resume means an expired session is ended. A session that fails, or a customer
    // that is not allowed, leaves CARINO unchanged without an error.
    const std::optional<SessionUser> kullanici = resume(id);
    const QSqlDatabase db = m_vt.baglanti();
    if (!kullanici || !Yetki(db, *kullanici).izinliMi(customer))
        return;
    Sorgu(db, QStringLiteral("UPDATE OTURUM SET CARINO = ? WHERE OZET = ?"))
        .bagla(customer)
        .bagla(ozet(id))
        .calistir();
}

// At most once a minute, by whichever call comes first.
void VeritabaniOturumlari::eskileriSil(qint64 simdi) {
    qint64 sonraki = m_sonrakiTemizlik.load();
    // When calls run at once, only the one whose compare-exchange succeeds deletes. The value
    // starts at 0, so the first open purges. For example, simdi = 1,000,000 sets the next purge to
    // 1,060,000.
    if (simdi < sonraki || !m_sonrakiTemizlik.compare_exchange_strong(sonraki, simdi + 60'000))
        return;
    Sorgu(m_vt.baglanti(),
          QStringLiteral("DELETE FROM OTURUM WHERE SONKULLANIM < ? OR OLUSTURMA < ?"))
        .bagla(simdi - m_sureler.hareketsizlikMs)
        .bagla(simdi - m_sureler.omurMs)
        .calistir();
}
