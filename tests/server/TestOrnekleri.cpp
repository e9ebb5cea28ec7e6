/*
 * Finds, in the seeded demo database, the rows that call tables refer to, and fills request texts
 * with their numbers. bul() runs one query per number; each failed query adds a note to m_eksik
 * and leaves its number 0. The first two answers, the own customer cari and the foreign customer
 * yabanci, are pasted into the later queries, so everything after them depends on those two.
 * doldur() then replaces the {NAME} placeholders of a request with the found numbers and with
 * parts of a logged-in session record.
 */
#include "TestOrnekleri.h"

#include "WireClient.h"

#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The first column of the first row; 0 when there is none.
qint64 ilk(const QSqlDatabase &db, const QString &sql, QString &eksik, const char *ne) {
    // A failed exec and a query with no row both end in the same note and a 0.
    QSqlQuery q(db);
    if (q.exec(sql) && q.next())
        return q.value(0).toLongLong();
    // Each note keeps the driver's error text in parentheses and ends in "; ", so several notes
    // read as one list in the skip or fail message.
    eksik += QStringLiteral("no %1 (%2); ").arg(QLatin1String(ne), q.lastError().text());
    return 0;
}

// Returns the session record with only fields.FCARINO changed to carino, as compact JSON. The
// record is taken by value, so the caller's object stays as it was.
QByteArray kayitIcin(QJsonObject kayit, int carino) {
    QJsonObject alanlar = kayit.value(QStringLiteral("fields")).toObject();
    alanlar.insert(QStringLiteral("FCARINO"), carino);
    kayit.insert(QStringLiteral("fields"), alanlar);
    return QJsonDocument(kayit).toJson(QJsonDocument::Compact);
}

} // namespace

TestOrnekleri TestOrnekleri::bul(const QSqlDatabase &db) {
    TestOrnekleri o;
    QString &e = o.m_eksik;
    // If this lookup fails, cari stays 0 and every query below runs with CARINO = 0, adding its
    // own notes.
    o.cari = int(ilk(db, QStringLiteral("SELECT CARINO FROM KULLANICI WHERE ADI = 'BAYI'"), e,
                     "customer of BAYI"));
    const QString c = QString::number(o.cari);
    // The lowest-numbered active customer whose sales representative differs from cari's, and who
    // has a basket line, an order, a card payment, an invoice and an order line with quantity
    // still open (MIKTAR above delivered plus cancelled). ORDER BY makes ilk take the lowest
    // CARINO.
    o.yabanci = int(ilk(db,
                        QStringLiteral("SELECT c.CARINO FROM CARI c WHERE c.AKTIF = 1 "
                                       "AND c.SATICINO <> (SELECT SATICINO FROM CARI WHERE CARINO "
                                       "= %1) AND EXISTS (SELECT 1 FROM SEPET s WHERE s.CARINO = "
                                       "c.CARINO) AND EXISTS (SELECT 1 FROM SIPARIS o WHERE "
                                       "o.CARINO = c.CARINO) AND EXISTS (SELECT 1 FROM "
                                       "SANALPOS_ODEME p WHERE p.CARINO = c.CARINO) AND EXISTS "
                                       "(SELECT 1 FROM FATURA f WHERE f.CARINO = c.CARINO) AND "
                                       "EXISTS (SELECT 1 FROM SIPARIS_SATIR ss JOIN SIPARIS o ON "
                                       "o.IDNO = ss.IDNO WHERE o.CARINO = c.CARINO AND ss.MIKTAR > "
                                       "ss.TESLIMEDILEN + ss.IPTALEDILEN) ORDER BY c.CARINO")
                            .arg(c),
                        e,
                        "customer of another representative with a basket, orders, invoices, a "
                        "card payment and an open balance"));
    const QString y = QString::number(o.yabanci);
    // MIN makes the chosen row the same on every run for the same seeded data.
    o.satir = ilk(db, QStringLiteral("SELECT MIN(SIRANO) FROM SEPET WHERE CARINO = ") + c, e,
                  "basket line of BAYI");
    o.yabanciSatir = ilk(db, QStringLiteral("SELECT MIN(SIRANO) FROM SEPET WHERE CARINO = ") + y, e,
                         "foreign basket line");
    o.siparis = ilk(db, QStringLiteral("SELECT MIN(IDNO) FROM SIPARIS WHERE CARINO = ") + c, e,
                    "order of BAYI");
    o.yabanciSiparis = ilk(db, QStringLiteral("SELECT MIN(IDNO) FROM SIPARIS WHERE CARINO = ") + y,
                           e, "foreign order");
    // The lowest active stock number that has at least one picture stored as image/jpeg.
    o.stok = ilk(db,
                 QStringLiteral("SELECT MIN(s.STOKNO) FROM STOK s JOIN STOK_RESIM r ON r.STOKNO = "
                                "s.STOKNO WHERE s.AKTIF = 1 AND r.TUR = 'image/jpeg'"),
                 e, "stock item with a JPEG picture");
    o.resimsizStok = ilk(db,
                         QStringLiteral("SELECT MIN(STOKNO) FROM STOK s WHERE AKTIF = 1 AND NOT "
                                        "EXISTS (SELECT 1 FROM STOK_RESIM r WHERE r.STOKNO = "
                                        "s.STOKNO)"),
                         e, "stock item without a picture");
    // Like ilk, but returns the whole first row for queries with several columns. On failure the
    // empty QSqlRecord gives invalid values, which read as 0 below.
    const auto ilkSatir = [&](const QString &sql, const char *ne) {
        QSqlQuery q(db);
        if (q.exec(sql) && q.next())
            return q.record();
        e += QStringLiteral("no %1 (%2); ").arg(QLatin1String(ne), q.lastError().text());
        return QSqlRecord();
    };
    o.fatura = ilk(db, QStringLiteral("SELECT MIN(IDNO) FROM FATURA WHERE CARINO = ") + c, e,
                   "invoice of BAYI");
    o.yabanciFatura = ilk(db, QStringLiteral("SELECT MIN(IDNO) FROM FATURA WHERE CARINO = ") + y, e,
                          "foreign invoice");
    // Each column is its own minimum over the customer's card payments, so the two numbers are
    // taken independently of each other.
    const QString pos = QStringLiteral("SELECT MIN(TAHSILATIDNO), MIN(SIRANO) FROM "
                                       "SANALPOS_ODEME WHERE CARINO = ");
    const QSqlRecord kendiPos = ilkSatir(pos + c, "card payment of BAYI");
    o.tahsilat = kendiPos.value(0).toLongLong();
    o.pos = kendiPos.value(1).toLongLong();
    const QSqlRecord yabanciPos = ilkSatir(pos + y, "foreign card payment");
    o.yabanciTahsilat = yabanciPos.value(0).toLongLong();
    o.yabanciPos = yabanciPos.value(1).toLongLong();
    // Order lines of one customer whose open quantity (ordered minus delivered minus cancelled) is
    // above 1, lowest STOKHAR_NO first. The fourth column is that open quantity: 5 ordered, 2
    // delivered and 1 cancelled give 2.
    const QString acik = QStringLiteral(
        "SELECT ss.STOKHAR_NO, ss.SEPETSIRANO, ss.STOKNO, ss.MIKTAR - ss.TESLIMEDILEN - "
        "ss.IPTALEDILEN FROM SIPARIS_SATIR ss JOIN SIPARIS o ON o.IDNO = ss.IDNO WHERE "
        "ss.MIKTAR - ss.TESLIMEDILEN - ss.IPTALEDILEN > 1 AND o.CARINO = %1 "
        "ORDER BY ss.STOKHAR_NO");
    const QSqlRecord kendiAcik = ilkSatir(acik.arg(c), "open balance of BAYI above 1");
    o.acikSatir = kendiAcik.value(0).toLongLong();
    o.acikSepet = kendiAcik.value(1).toLongLong();
    o.acikStok = kendiAcik.value(2).toLongLong();
    o.acikKalan = kendiAcik.value(3).toLongLong();
    const QSqlRecord yabanciAcik =
        ilkSatir(QString(acik).replace(QStringLiteral("> 1"), QStringLiteral("> 0")).arg(y),
                 "foreign open balance");
    o.yabanciAcikSatir = yabanciAcik.value(0).toLongLong();
    o.yabanciAcikSepet = yabanciAcik.value(1).toLongLong();
    // The lowest stock number among the stock movements of cari.
    o.hareketStok =
        ilk(db, QStringLiteral("SELECT MIN(STOKNO) FROM STOK_HAREKET WHERE CARINO = ") + c, e,
            "stock movement of BAYI");
    return o;
}

QByteArray TestOrnekleri::doldur(QByteArray metin, const QJsonObject &kayit) const {
    // Longer names first, so that {SATIR} does not eat into {YABANCI_SATIR}.
    const std::pair<const char *, qint64> sayilar[] = {
        {"{YABANCI_ACIK_SATIR}", yabanciAcikSatir},
        {"{YABANCI_ACIK_SEPET}", yabanciAcikSepet},
        {"{YABANCI_FATURA}", yabanciFatura},
        {"{YABANCI_TAHSILAT}", yabanciTahsilat},
        {"{YABANCI_POS}", yabanciPos},
        {"{ACIK_SATIR}", acikSatir},
        {"{ACIK_SEPET}", acikSepet},
        {"{ACIK_STOK}", acikStok},
        {"{ACIK_KALAN}", acikKalan},
        {"{HAREKET_STOK}", hareketStok},
        {"{FATURA}", fatura},
        {"{TAHSILAT}", tahsilat},
        {"{POS}", pos},
        {"{YABANCI_SIPARIS}", yabanciSiparis},
        {"{YABANCI_SATIR}", yabanciSatir},
        {"{RESIMSIZ_STOK}", resimsizStok},
        {"{YABANCI}", yabanci},
        {"{SIPARIS}", siparis},
        {"{SATIR}", satir},
        {"{STOK}", stok},
        {"{CARI}", cari},
    };
    // The record JSON is only built when the text asks for it.
    if (metin.contains("{KAYIT_YABANCI}"))
        metin.replace("{KAYIT_YABANCI}", kayitIcin(kayit, yabanci));
    if (metin.contains("{KAYIT}"))
        metin.replace("{KAYIT}", kayitIcin(kayit, cari));
    // {KENDI_ID} is the record's FBILGISAYARID written as a quoted JSON string, with escaping done
    // by jsonString.
    metin.replace("{KENDI_ID}", jsonString(kayit.value(QStringLiteral("fields"))
                                               .toObject()
                                               .value(QStringLiteral("FBILGISAYARID"))
                                               .toString()));
    // {KENDI_CARI} is the record's own FCARINO, not the looked-up cari; a record without it gives
    // 0.
    metin.replace("{KENDI_CARI}", QByteArray::number(kayit.value(QStringLiteral("fields"))
                                                         .toObject()
                                                         .value(QStringLiteral("FCARINO"))
                                                         .toInt()));
    // Each name is replaced wherever it occurs, in the list's order. With cari = 42, "/x/{CARI}"
    // becomes "/x/42".
    for (const auto &[ad, sayi] : sayilar)
        metin.replace(ad, QByteArray::number(sayi));
    return metin;
}
