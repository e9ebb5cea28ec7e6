/*
 * Imports documents (invoices, returns, payments and opening balances), grouped by document number
 * into records, into FATURA, FATURA_SATIR, STOK_HAREKET, TAHSILAT and CARI_HAREKET. yaz reads the
 * header fields from every row of a record with baslikOku and checks that they agree. It then
 * fingerprints the rows and compares the result with the fingerprint stored on the ledger line. An
 * equal fingerprint means nothing to do; a different one removes the stored document with sil
 * before it is written again. Invoices go through satirOku and faturaYaz, payments through
 * odemeYaz, and balances straight to defterYaz; each of these ends in one ledger line that carries
 * the fingerprint.
 */
#include "BelgeAktarimi.h"

#include "AramaMetni.h"
#include "FiyatHesabi.h"
#include "Sorgu.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>

namespace {

// The column keys are computed once from the Turkish headers with the same folding applied to the
// file's headers, so blanks, dots, dashes or underscores in the file's spelling do not stop a
// match.
QString a(const char *baslik) {
    return AktarimSatiri::baslikAnahtari(QString::fromUtf8(baslik));
}

const QString turA = a("Tür"), evrakA = a("Evrak No"), cariA = a("Cari Kodu"), tarihA = a("Tarih"),
              vadeA = a("Vade Tarihi"), aciklamaA = a("Açıklama"), parcaA = a("Parça Kodu"),
              miktarA = a("Miktar"), fiyatA = a("Birim Fiyat"), kdvA = a("KDV"),
              tutarA = a("Tutar"), cinsA = a("Cins");
const QString iskontoA[4] = {a("İskonto 1"), a("İskonto 2"), a("İskonto 3"), a("İskonto 4")};

// Fatura and Iade take item lines. Tahsilat and Tediye take one payment row, and the two Devir
// kinds take one opening-balance row.
enum class Tur { Fatura, Iade, Tahsilat, Tediye, DevirBorc, DevirAlacak };

// katli is compared with the type cell after AramaMetni::katla, so it must be written in folded
// form. ad is what goes into TURADI. Both Devir kinds share the same ad, so once stored only BORC
// or ALACAK tells them apart.
struct TurAdi {
    const char *katli; // as the file writes it, folded
    Tur tur;
    QString ad; // in the ledger and the windows
};

// The list is a function-local static, so the pointer that Baslik keeps into it stays valid. That
// lets yaz compare the kinds of two rows by pointer.
const QList<TurAdi> &turler() {
    static const QList<TurAdi> liste{{"FATURA", Tur::Fatura, QStringLiteral("Satış Faturası")},
                                     {"IADE", Tur::Iade, QStringLiteral("Satış İade Faturası")},
                                     {"TAHSILAT", Tur::Tahsilat, QStringLiteral("Tahsilat")},
                                     {"TEDIYE", Tur::Tediye, QStringLiteral("Tediye")},
                                     {"DEVIR BORC", Tur::DevirBorc, QStringLiteral("Devir")},
                                     {"DEVIR ALACAK", Tur::DevirAlacak, QStringLiteral("Devir")}};
    return liste;
}

// The type cell is required and at most 20 characters long. It is folded before the comparison,
// and a value that matches no entry is reported against the type column.
const TurAdi &turOku(const AktarimSatiri &s) {
    const QString katli = AramaMetni::katla(s.metin(turA, 20, true));
    for (const TurAdi &t : turler())
        if (katli == QLatin1String(t.katli))
            return t;
    throw s.hata(turA, QStringLiteral("one of FATURA, İADE, TAHSİLAT, TEDİYE, DEVİR BORÇ, "
                                      "DEVİR ALACAK"));
}

// What every row of a document says about the document itself.
struct Baslik {
    const TurAdi *tur = nullptr;
    int carino = 0;
    QVariant saticino;
    QDate tarih, vade;
    QString aciklama;
};

// yaz calls this for every row, so each row must name an existing customer code and carry valid
// dates even when it only repeats the first row. The customer's SATICINO is kept as the query's
// QVariant and written to FATURA as it was read.
Baslik baslikOku(const QSqlDatabase &db, const AktarimSatiri &s) {
    Baslik b;
    b.tur = &turOku(s);
    Sorgu c(db, QStringLiteral("SELECT CARINO, SATICINO FROM CARI WHERE CARIKOD = ?"));
    c.bagla(s.metin(cariA, 25, true)).calistir();
    if (!c.sonraki())
        throw s.hata(cariA, QStringLiteral("no such customer"));
    b.carino = int(c.tamsayi(0));
    b.saticino = c.deger(1);
    b.tarih = s.tarih(tarihA);
    // With no due date, the due date is the document date, which gives VADEGUN 0 in faturaYaz. A
    // due date before the document date is refused.
    b.vade = s.doluMu(vadeA) ? s.tarih(vadeA) : b.tarih;
    if (b.vade < b.tarih)
        throw s.hata(vadeA, QStringLiteral("before the document's date"));
    b.aciklama = s.metin(aciklamaA, 400);
    return b;
}

// One invoice line as computed: quantity, unit price in kuruş, the four discount rates in
// hundredths of a percent, the VAT rate, and the amounts from FiyatHesabi.
struct Satir {
    qint64 stokNo = 0;
    qint64 miktar = 0;
    Kurus fiyat = 0;
    IndirimOranlari oranlar;
    int kdv = 0;
    SatirTutari tutar;
};

// The part code is matched against STOK.BARKOD. An empty KDV cell falls back to the item's own
// VAT, and each empty discount column counts as 0. Quantity must be 1 to 1,000,000, so a return
// also has a positive quantity; its direction comes from GIRISCIKIS in faturaYaz.
Satir satirOku(const QSqlDatabase &db, const AktarimSatiri &s) {
    Satir r;
    Sorgu st(db, QStringLiteral("SELECT STOKNO, KDV FROM STOK WHERE BARKOD = ?"));
    st.bagla(s.metin(parcaA, 40, true)).calistir();
    if (!st.sonraki())
        throw s.hata(parcaA, QStringLiteral("no such part code"));
    r.stokNo = st.tamsayi(0);
    r.miktar = s.tamsayi(miktarA, 1, 1000000);
    r.fiyat = s.kurus(fiyatA);
    for (int i = 0; i < 4; ++i)
        r.oranlar.oran[i] = s.doluMu(iskontoA[i]) ? s.oran(iskontoA[i]) : 0;
    r.kdv = s.doluMu(kdvA) ? int(s.tamsayi(kdvA, 0, 100)) : int(st.tamsayi(1));
    r.tutar = FiyatHesabi::satir(r.fiyat, r.miktar, r.oranlar, r.kdv);
    return r;
}

// A fingerprint of what the file says of a document, kept with its ledger line
// (AKTARIMIZI), so that an import of the same file again finds it unchanged.
QString parmakIzi(const QList<AktarimSatiri> &satirlar, const QList<QString> &sutunlar) {
    // Hashes every known column of every row, in row order and in the kind's column order, with a
    // separator after each cell so that cells "12","3" and "1","23" hash differently. Cells are
    // trimmed, so whitespace alone does not change the fingerprint, and an absent column hashes
    // like an empty cell.
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const AktarimSatiri &s : satirlar)
        for (const QString &sutun : sutunlar) {
            h.addData(s.hucre(sutun).metin.trimmed().toUtf8());
            h.addData("\x1f");
        }
    // Only the first 16 hex digits of the SHA-1 are stored as the fingerprint.
    return QString::fromLatin1(h.result().toHex().left(16));
}

// Removes the stored document of this number, with its ledger line and stock movements; a
// card payment with its receipt belongs to the virtual POS and is refused.
void sil(const QSqlDatabase &db, const AktarimSatiri &s, const QString &evrak) {
    // The check for a virtual POS payment tied to a TAHSILAT of this number runs before any
    // delete, so when one is found nothing of the document has been removed yet.
    Sorgu pos(db, QStringLiteral("SELECT 1 FROM SANALPOS_ODEME p JOIN TAHSILAT t ON t.IDNO = "
                                 "p.TAHSILATIDNO WHERE t.EVRAKNO = ?"));
    pos.bagla(evrak).calistir();
    if (pos.sonraki())
        throw s.hata(evrakA, QStringLiteral("a card payment with its receipt; it cannot be "
                                            "replaced"));
    // Stock movements are deleted first because they are found through the invoice's lines by
    // document number; once FATURA is gone that join finds nothing.
    for (const char *sql :
         {"DELETE FROM STOK_HAREKET WHERE FATURASATIRNO IN (SELECT fs.SATIRNO FROM FATURA_SATIR fs "
          "JOIN FATURA f ON f.IDNO = fs.IDNO WHERE f.EVRAKNO = ?)",
          "DELETE FROM CARI_HAREKET WHERE EVRAKNO = ?", "DELETE FROM FATURA WHERE EVRAKNO = ?",
          "DELETE FROM TAHSILAT WHERE EVRAKNO = ?"})
        Sorgu(db, QLatin1String(sql)).bagla(evrak).calistir();
}

// BELGETURU is 1 for an invoice, 2 for a payment and 0 for an opening balance. BELGEIDNO points at
// the FATURA or TAHSILAT row and is null for a balance. AKTARIMIZI receives the fingerprint that
// yaz looks up on the next import.
void defterYaz(const QSqlDatabase &db, const Baslik &b, const QString &evrak, Kurus borc,
               Kurus alacak, int belgeTuru, const QVariant &belgeNo, const QString &iz) {
    Sorgu(db, QStringLiteral("INSERT INTO CARI_HAREKET (CARINO, TARIH, VADETARIHI, TURADI, "
                             "EVRAKNO, BORC, ALACAK, BELGETURU, BELGEIDNO, ACIKLAMA, AKTARIMIZI) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        .bagla(b.carino)
        .bagla(QDateTime(b.tarih, QTime(0, 0)))
        .bagla(b.vade)
        .bagla(b.tur->ad)
        .bagla(evrak)
        .bagla(borc)
        .bagla(alacak)
        .bagla(belgeTuru)
        .bagla(belgeNo)
        .bagla(b.aciklama)
        .bagla(iz)
        .calistir();
}

// The highest IDNO of the table just inserted into is taken as the id of the new row.
qint64 sonKimlik(const QSqlDatabase &db, const char *tablo) {
    return Sorgu::tekDeger(db, QStringLiteral("SELECT MAX(IDNO) FROM %1").arg(QLatin1String(tablo)))
        .toLongLong();
}

// All lines are totalled with SatirTutari::topla before the header is written, because FATURA
// holds the sums. TUR is 2 for a return and 1 for a sale. VADEGUN is the number of days from date
// to due date; a due date 30 days after the date gives 30.
void faturaYaz(const QSqlDatabase &db, const Baslik &b, const QString &evrak,
               const QList<Satir> &satirlar, const QString &iz) {
    SatirTutari t;
    for (const Satir &r : satirlar)
        t.topla(r.tutar);
    const bool iade = b.tur->tur == Tur::Iade;
    Sorgu(db, QStringLiteral("INSERT INTO FATURA (CARINO, TUR, TURADI, EVRAKNO, TARIH, VADEGUN, "
                             "VADETARIHI, SATICINO, ACIKLAMA, TOPLAM, TOPLAMINDIRIM, MATRAH, "
                             "KDVTUTAR, KDVDAHIL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                             "?)"))
        .bagla(b.carino)
        .bagla(iade ? 2 : 1)
        .bagla(b.tur->ad)
        .bagla(evrak)
        .bagla(QDateTime(b.tarih, QTime(0, 0)))
        .bagla(qint64(b.tarih.daysTo(b.vade)))
        .bagla(b.vade)
        .bagla(b.saticino)
        .bagla(b.aciklama)
        .bagla(t.tutar)
        .bagla(t.indirimTutar)
        .bagla(t.netTutar)
        .bagla(t.vergiTutari)
        .bagla(t.netTutar + t.vergiTutari)
        .calistir();
    // The id is read straight after the FATURA insert, so the lines and the ledger line point at
    // this invoice.
    const qint64 idno = sonKimlik(db, "FATURA");
    int sira = 0;
    for (const Satir &r : satirlar) {
        Sorgu(db,
              QStringLiteral("INSERT INTO FATURA_SATIR (IDNO, SIRA, STOKNO, MIKTAR, BIRIMFIYAT, "
                             "INDIRIM1, INDIRIM2, INDIRIM3, INDIRIM4, KDV, TUTAR, "
                             "TOPLAMINDIRIM, NETBIRIMFIYAT, NETTUTAR, VERGI) VALUES (?, ?, ?, "
                             "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
            .bagla(idno)
            .bagla(++sira)
            .bagla(r.stokNo)
            .bagla(r.miktar)
            .bagla(r.fiyat)
            .bagla(r.oranlar)
            .bagla(r.kdv)
            .bagla(r.tutar.tutar)
            .bagla(r.tutar.indirimTutar)
            .bagla(r.tutar.netBirimFiyat)
            .bagla(r.tutar.netTutar)
            .bagla(r.tutar.vergiTutari)
            .calistir();
        // The SATIRNO of the line just written links its stock movement, and sil uses that link to
        // find the movement again.
        const qint64 satirNo =
            Sorgu::tekDeger(db, QStringLiteral("SELECT MAX(SATIRNO) FROM FATURA_SATIR"))
                .toLongLong();
        // GIRISCIKIS is -1 for a sale, where stock goes out, and 1 for a return, where it comes
        // back. EVRAKSIRA holds the document number.
        Sorgu(db,
              QStringLiteral("INSERT INTO STOK_HAREKET (STOKNO, CARINO, TARIH, TURU, GIRISCIKIS, "
                             "EVRAKSIRA, MIKTAR, BIRIMFIYAT, INDIRIM1, INDIRIM2, INDIRIM3, "
                             "INDIRIM4, TOPLAMINDIRIM, VERGI, TUTAR, FATURASATIRNO) VALUES (?, "
                             "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
            .bagla(r.stokNo)
            .bagla(b.carino)
            .bagla(QDateTime(b.tarih, QTime(0, 0)))
            .bagla(b.tur->ad)
            .bagla(iade ? 1 : -1)
            .bagla(evrak)
            .bagla(r.miktar)
            .bagla(r.fiyat)
            .bagla(r.oranlar)
            .bagla(r.tutar.indirimTutar)
            .bagla(r.tutar.vergiTutari)
            .bagla(r.tutar.kdvDahilTutar)
            .bagla(satirNo)
            .calistir();
    }
    // A sale debits the customer and a return credits them, each by net plus VAT. With net 1000.00
    // and VAT 200.00, 1200.00 goes into BORC for a sale and into ALACAK for a return.
    const Kurus toplam = t.netTutar + t.vergiTutari;
    defterYaz(db, b, evrak, iade ? 0 : toplam, iade ? toplam : 0, 1, idno, iz);
}

// Tutar must be above 0, and an empty Cins becomes "Nakit". A Tahsilat credits the customer and a
// Tediye debits them, with TUR 1 and 2 respectively.
void odemeYaz(const QSqlDatabase &db, const Baslik &b, const QString &evrak, const AktarimSatiri &s,
              const QString &iz) {
    const Kurus tutar = s.kurus(tutarA);
    if (tutar <= 0)
        throw s.hata(tutarA, QStringLiteral("an amount above 0 is needed"));
    const bool tediye = b.tur->tur == Tur::Tediye;
    const QString cins = s.doluMu(cinsA) ? s.metin(cinsA, 20) : QStringLiteral("Nakit");
    Sorgu(db, QStringLiteral("INSERT INTO TAHSILAT (CARINO, TUR, CINS, EVRAKNO, TARIH, VADE, "
                             "TUTAR, ACIKLAMA) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"))
        .bagla(b.carino)
        .bagla(tediye ? 2 : 1)
        .bagla(cins)
        .bagla(evrak)
        .bagla(QDateTime(b.tarih, QTime(0, 0)))
        .bagla(b.vade)
        .bagla(tutar)
        .bagla(b.aciklama)
        .calistir();
    defterYaz(db, b, evrak, tediye ? tutar : 0, tediye ? 0 : tutar, 2, sonKimlik(db, "TAHSILAT"),
              iz);
}

} // namespace

// Only the first four columns are required, because the item columns apply to invoices and Tutar
// and Cins to payments and balances. The sayi flags mark the columns sampled when the file's
// decimal sign is guessed.
QList<AktarimTuru::Sutun> BelgeAktarimi::sutunlar() const {
    return {{turA, QStringLiteral("Tür"), true, false},
            {evrakA, QStringLiteral("Evrak No"), true, false},
            {cariA, QStringLiteral("Cari Kodu"), true, false},
            {tarihA, QStringLiteral("Tarih"), true, false},
            {vadeA, QStringLiteral("Vade Tarihi"), false, false},
            {aciklamaA, QStringLiteral("Açıklama"), false, false},
            {parcaA, QStringLiteral("Parça Kodu"), false, false},
            {miktarA, QStringLiteral("Miktar"), false, true},
            {fiyatA, QStringLiteral("Birim Fiyat"), false, true},
            {iskontoA[0], QStringLiteral("İskonto 1"), false, true},
            {iskontoA[1], QStringLiteral("İskonto 2"), false, true},
            {iskontoA[2], QStringLiteral("İskonto 3"), false, true},
            {iskontoA[3], QStringLiteral("İskonto 4"), false, true},
            {kdvA, QStringLiteral("KDV"), false, true},
            {tutarA, QStringLiteral("Tutar"), false, true},
            {cinsA, QStringLiteral("Cins"), false, false}};
}

// The document number (required, at most 20 characters) groups rows into one record, since
// cokSatirli is true.
QString BelgeAktarimi::anahtar(const AktarimSatiri &s) const {
    return s.metin(evrakA, 20, true);
}

AktarimTuru::Sonuc BelgeAktarimi::yaz(const QSqlDatabase &db,
                                      const QList<AktarimSatiri> &satirlar) {
    // Every row, the first included, must agree with the first row on kind, customer and date. Due
    // date and description may differ between rows, and the first row's values are the ones
    // written.
    const AktarimSatiri &ilk = satirlar.first();
    const QString evrak = anahtar(ilk);
    const Baslik b = baslikOku(db, ilk);
    for (const AktarimSatiri &s : satirlar) {
        const Baslik diger = baslikOku(db, s);
        if (diger.tur != b.tur || diger.carino != b.carino || diger.tarih != b.tarih)
            throw s.hata(evrakA, QStringLiteral("a line of the document of line %1 with another "
                                                "kind, customer or date")
                                     .arg(ilk.no()));
    }
    // Only invoices and returns may have several rows; the second row of any other kind is the one
    // reported.
    const bool faturaMi = b.tur->tur == Tur::Fatura || b.tur->tur == Tur::Iade;
    if (!faturaMi && satirlar.size() > 1)
        throw satirlar.at(1).hata(
            evrakA, QStringLiteral("the same document number as line %1").arg(ilk.no()));
    QList<QString> sutunlar;
    for (const Sutun &s : this->sutunlar())
        sutunlar << s.anahtar;
    // The fingerprint covers all known columns, including ones this kind does not read (Tutar for
    // an invoice), so a change to any of them counts as a change.
    const QString iz = parmakIzi(satirlar, sutunlar);

    Sorgu eski(db, QStringLiteral("SELECT AKTARIMIZI FROM CARI_HAREKET WHERE EVRAKNO = ?"));
    eski.bagla(evrak).calistir();
    const bool var = eski.sonraki();
    // An unchanged document returns Ayni and writes nothing. A changed one is deleted as a whole
    // and written again, and is counted as Degisti.
    if (var && eski.metin(0) == iz)
        return Sonuc::Ayni;
    if (var)
        sil(db, ilk, evrak);

    if (faturaMi) {
        QList<Satir> kalemler;
        for (const AktarimSatiri &s : satirlar)
            kalemler << satirOku(db, s);
        faturaYaz(db, b, evrak, kalemler, iz);
    } else if (b.tur->tur == Tur::Tahsilat || b.tur->tur == Tur::Tediye) {
        odemeYaz(db, b, evrak, ilk, iz);
    } else {
        // For an opening balance, DevirBorc puts Tutar into BORC and DevirAlacak puts it into
        // ALACAK. kurus accepts 0, so a zero balance is written.
        const Kurus tutar = ilk.kurus(tutarA);
        const bool borc = b.tur->tur == Tur::DevirBorc;
        defterYaz(db, b, evrak, borc ? tutar : 0, borc ? 0 : tutar, 0, QVariant(), iz);
    }
    return var ? Sonuc::Degisti : Sonuc::Yeni;
}
