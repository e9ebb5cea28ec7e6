/*
 * Upserts one file row into a table by its natural key. The static factories build the field
 * descriptions, and hazirla prepares one SELECT, one INSERT and one UPDATE from the definition on
 * the first yaz. yaz looks the key up, overlays the given columns on the stored values, adds
 * defaults for a new row, then runs turet and denetle. It writes only when a compared column
 * differs and finally calls ekYaz. The column order in m_sutunlar ties hazirla's statements to
 * yaz's bindings.
 */
#include "TabloAktarimi.h"

#include <QDate>

namespace {

// Values as the database gives them back and as the file gives them, made comparable.
QString karsilastirma(const QVariant &v) {
    // NULL and invalid both become an empty string, so a stored NULL and an empty file cell
    // compare equal and cause no write.
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    // Comparing as text makes, for example, an int 20 from the file equal a stored 20 of another
    // numeric type.
    return v.toString();
}

} // namespace

TabloAktarimi::TabloAktarimi(Tanim tanim)
    : m_tanim(std::move(tanim)) {}

TabloAktarimi::Alan TabloAktarimi::metin(const QString &baslik, const QString &sutun, int enUzun,
                                         const QVariant &varsayilan) {
    return {AktarimSatiri::baslikAnahtari(baslik),
            baslik,
            sutun,
            Tur::Metin,
            enUzun,
            0,
            varsayilan,
            {}};
}

TabloAktarimi::Alan TabloAktarimi::tamsayi(const QString &baslik, const QString &sutun, qint64 enAz,
                                           qint64 enCok, const QVariant &varsayilan) {
    // Alan stores enCok before enAz, so the bounds swap places here. For example, tamsayi(…, 0,
    // 100, 20) gives enCok 100 and enAz 0.
    return {AktarimSatiri::baslikAnahtari(baslik),
            baslik,
            sutun,
            Tur::Tamsayi,
            enCok,
            enAz,
            varsayilan,
            {}};
}

TabloAktarimi::Alan TabloAktarimi::kurus(const QString &baslik, const QString &sutun,
                                         const QVariant &varsayilan) {
    return {AktarimSatiri::baslikAnahtari(baslik), baslik, sutun, Tur::Kurus, 0, 0, varsayilan, {}};
}

TabloAktarimi::Alan TabloAktarimi::bayrak(const QString &baslik, const QString &sutun,
                                          int varsayilan) {
    return {
        AktarimSatiri::baslikAnahtari(baslik), baslik, sutun, Tur::Bayrak, 1, 0, varsayilan, {}};
}

TabloAktarimi::Alan TabloAktarimi::referans(const QString &baslik, const QString &sutun, int enUzun,
                                            const Referans &referans) {
    // The default is a null qint64, which is valid but null, so a new row may omit a reference and
    // stores NULL.
    return {AktarimSatiri::baslikAnahtari(baslik),   baslik,  sutun, Tur::Referans, enUzun, 0,
            QVariant(QMetaType::fromType<qint64>()), referans};
}

QList<AktarimTuru::Sutun> TabloAktarimi::sutunlar() const {
    // The key is listed first. The last flag is set for every field type except text and date.
    QList<Sutun> sonuc{{m_tanim.anahtar.anahtar, m_tanim.anahtar.baslik, true, false}};
    for (const Alan &a : m_tanim.alanlar)
        sonuc.append({a.anahtar, a.baslik, false, a.tur != Tur::Metin && a.tur != Tur::Tarih});
    return sonuc;
}

QString TabloAktarimi::anahtar(const AktarimSatiri &satir) const {
    return anahtarDegeri(satir).toString();
}

QVariant TabloAktarimi::anahtarDegeri(const AktarimSatiri &satir) const {
    // The key is read without a database, so a key field is expected not to be a Referans.
    return oku({}, satir, m_tanim.anahtar);
}

QVariant TabloAktarimi::oku(const QSqlDatabase &db, const AktarimSatiri &s, const Alan &a) {
    switch (a.tur) {
    case Tur::Referans: {
        // An empty code gives a null qint64, so the reference is stored as NULL.
        const QString kod = s.metin(a.anahtar, int(a.enCok));
        if (kod.isEmpty())
            return QVariant(QMetaType::fromType<qint64>());
        // Table and column names come from the definition; only the code is bound.
        Sorgu bul(db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                          .arg(a.referans.kimlik, a.referans.tablo, a.referans.kod));
        bul.bagla(kod).calistir();
        if (!bul.sonraki())
            throw s.hata(a.anahtar, QStringLiteral("no such %1").arg(a.referans.ne));
        return bul.tamsayi(0);
    }
    case Tur::Metin:
        // With no default, the text is required and must not be empty.
        return s.metin(a.anahtar, int(a.enCok), !a.varsayilan.isValid());
    case Tur::Tamsayi:
        return s.tamsayi(a.anahtar, a.enAz, a.enCok);
    case Tur::Kurus:
        return s.kurus(a.anahtar);
    case Tur::Oran:
        return s.oran(a.anahtar);
    case Tur::Bayrak:
        return s.bayrak(a.anahtar) ? 1 : 0;
    case Tur::Tarih:
        // An empty date cell gives a null value, which clears the column.
        return s.doluMu(a.anahtar) ? QVariant(s.tarih(a.anahtar)) : QVariant();
    }
    return {};
}

// The field columns come in definition order, followed by turet's keys in QVariantMap key order.
// This order fixes the bind order of all three statements.
QStringList TabloAktarimi::yazilanSutunlar() const {
    QStringList sutunlar;
    for (const Alan &a : m_tanim.alanlar)
        sutunlar << a.sutun;
    QVariantMap turetilen;
    turet(turetilen);
    sutunlar << turetilen.keys();
    return sutunlar;
}

// The SELECT returns the id column, or the key when kimlikSutunu is empty, at position 0, and the
// written columns at 1..n. The INSERT lists the written columns, the key and then the
// yeniSabitleri keys. The UPDATE sets the written columns and matches on the key.
void TabloAktarimi::hazirla(const QSqlDatabase &db) {
    m_sutunlar = yazilanSutunlar();
    const QStringList &sutunlar = m_sutunlar;
    const QString kimlik = kimlikSutunu().isEmpty() ? m_tanim.anahtar.sutun : kimlikSutunu();
    m_bul = std::make_unique<Sorgu>(db, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?")
                                            .arg(kimlik, sutunlar.join(QStringLiteral(", ")),
                                                 m_tanim.tablo, m_tanim.anahtar.sutun));
    QStringList eklenen = sutunlar;
    eklenen << m_tanim.anahtar.sutun << m_tanim.yeniSabitleri.keys();
    m_ekle = std::make_unique<Sorgu>(
        db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(m_tanim.tablo, eklenen.join(QStringLiteral(", ")),
                     QStringList(eklenen.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
    QStringList atamalar;
    for (const QString &s : sutunlar)
        atamalar << s + QStringLiteral(" = ?");
    m_guncelle = std::make_unique<Sorgu>(
        db, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                .arg(m_tanim.tablo, atamalar.join(QStringLiteral(", ")), m_tanim.anahtar.sutun));
}

AktarimTuru::Sonuc TabloAktarimi::yaz(const QSqlDatabase &db,
                                      const QList<AktarimSatiri> &satirlar) {
    // Statements are prepared on the first call with that call's db and reused afterwards, so
    // later calls are expected to pass the same connection.
    if (!m_bul)
        hazirla(db);
    // Only the first row of the list is written, so the list must not be empty.
    const AktarimSatiri &satir = satirlar.first();
    const QStringList &sutunlar = m_sutunlar;

    const QVariant anahtarDegeri = this->anahtarDegeri(satir);
    QVariantMap kayit;
    QVariantMap saklanan;
    qint64 kimlik = 0;
    m_bul->bagla(anahtarDegeri).calistir();
    const bool var = m_bul->sonraki();
    if (var) {
        kimlik = m_bul->tamsayi(0);
        for (int i = 0; i < sutunlar.size(); ++i)
            saklanan.insert(sutunlar.at(i), m_bul->deger(i + 1));
        // Starting from the stored copy means a column the file leaves out keeps its stored value.
        kayit = saklanan;
    } else if (!m_tanim.yeniOlabilir) {
        throw satir.hata(m_tanim.anahtar.anahtar, QStringLiteral("not known"));
    }
    // For example, an existing row without a "Marka" column keeps MARKA. A new row without "Birim"
    // gets "ADET". A new row without "Adı" fails, since ADI has no default.
    for (const Alan &a : m_tanim.alanlar) {
        if (satir.varMi(a.anahtar))
            kayit.insert(a.sutun, oku(db, satir, a));
        else if (!var && !a.varsayilan.isValid())
            throw satir.hata(m_tanim.anahtar.anahtar,
                             QStringLiteral("a new row needs the column \"%1\"").arg(a.baslik));
        else if (!var)
            kayit.insert(a.sutun, a.varsayilan);
    }
    // The key is put in so turet can use it (the stock search codes include BARKOD). It is removed
    // afterwards so denetle sees only written columns.
    kayit.insert(m_tanim.anahtar.sutun, anahtarDegeri);
    turet(kayit);
    kayit.remove(m_tanim.anahtar.sutun);
    denetle(db, satir, kayit, saklanan);

    // A new row is always written. A stored row is written only if some written column differs
    // after karsilastirma.
    bool degisti = !var;
    for (const QString &s : sutunlar)
        degisti = degisti || karsilastirma(kayit.value(s)) != karsilastirma(saklanan.value(s));
    if (degisti) {
        Sorgu &yazan = var ? *m_guncelle : *m_ekle;
        for (const QString &s : sutunlar)
            yazan.bagla(kayit.value(s));
        // For an UPDATE this binds the WHERE key. For an INSERT it binds the key column, followed
        // by the constants in the same key order as hazirla's column list.
        yazan.bagla(anahtarDegeri);
        if (!var)
            for (const QVariant &v : m_tanim.yeniSabitleri)
                yazan.bagla(v);
        yazan.calistir();
    }
    // Reruns the lookup to get the generated id of the row just inserted, only when a subclass
    // names the id column.
    if (!var && !kimlikSutunu().isEmpty()) {
        m_bul->bagla(anahtarDegeri).calistir();
        m_bul->sonraki();
        kimlik = m_bul->tamsayi(0);
    }
    // ekYaz runs even when the row itself is unchanged. For a new row with no kimlikSutunu it gets
    // 0.
    const bool ekDegisti = ekYaz(db, satir, kimlik);
    if (!var)
        return Sonuc::Yeni;
    return degisti || ekDegisti ? Sonuc::Degisti : Sonuc::Ayni;
}
