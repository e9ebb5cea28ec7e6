/*
 * Serves a customer's account calls. Each method reads its arguments, opens a connection from the
 * shared Veritabani, and checks through Yetki that the session's user may reach the customer,
 * invoice, payment or card payment asked for. It then reads rows and writes them into a
 * TabloYazici table, or a single value, for the wire. Amounts come from the database as Kurus
 * integers and reach the decimal columns through TabloYazici::para. The statement also ages the
 * unpaid part of each debt, and a card payment's receipt is rebuilt from its stored rows into a
 * PDF.
 */
#include "HesapMetotlari.h"

#include "AlacakYaslandirma.h"
#include "Ayar.h"
#include "CallContext.h"
#include "CariRiski.h"
#include "Mesajlar.h"
#include "OdemeMakbuzu.h"
#include "Sorgu.h"
#include "TabloYazici.h"
#include "Veritabani.h"
#include "Yetki.h"

namespace {

// What the statement's side mark says of a running balance: the customer owes (B), is owed
// (A), or neither.
QString bakiyeYonu(Kurus bakiye) {
    // A running balance of 1500 gives "B", -200 gives "A", and exactly 0 gives a blank, so the
    // one-character D column always gets a value.
    return bakiye > 0   ? QStringLiteral("B")
           : bakiye < 0 ? QStringLiteral("A")
                        : QStringLiteral(" ");
}

// A card payment's receipt as stored, with its customer's card.
OdemeMakbuzu::Bilgi makbuzOku(const QSqlDatabase &db, qint64 sirano) {
    // Inner joins tie the card payment to its collection, for the document number and description,
    // and to the customer, for the address and tax fields; a payment lacking either row matches
    // nothing.
    Sorgu s(db, QStringLiteral(
                    "SELECT p.SIRANO, p.TARIH, t.EVRAKNO, c.CARIKOD, c.CARIADI, c.ADRES1, c.ILCE, "
                    "c.IL, c.VERGIDAIRESI, c.VERGINO, p.TUTAR, p.TAKSIT, p.KARTSAHIBI, p.KARTNO, "
                    "p.BANKA, p.ONAYKODU, p.ISLEMNO, t.ACIKLAMA FROM SANALPOS_ODEME p "
                    "JOIN TAHSILAT t ON t.IDNO = p.TAHSILATIDNO JOIN CARI c ON c.CARINO = p.CARINO "
                    "WHERE p.SIRANO = ?"));
    s.bagla(sirano).calistir().sonraki();
    OdemeMakbuzu::Bilgi b;
    // The firm's own header comes from a separate read, not from this query.
    b.firma = firmaOku(db);
    b.makbuzNo = s.tamsayi(0);
    b.tarih = s.zaman(1);
    b.evrakNo = s.metin(2);
    b.cariKod = s.metin(3);
    b.cariAdi = s.metin(4);
    QStringList adres{s.metin(5)};
    // When both district and province are empty the join is exactly " / " and is left out.
    // "Kadıköy" and "İstanbul" give "Kadıköy / İstanbul" after the first address line, while ""
    // and "İstanbul" give " / İstanbul", which is kept.
    const QString yer = QStringList{s.metin(6), s.metin(7)}.join(QStringLiteral(" / "));
    if (yer != QLatin1String(" / "))
        adres << yer;
    b.adres = adres.join(QStringLiteral(", "));
    // Unlike the address, this has no empty check, so two blank tax fields still give " / ".
    b.vergi = QStringList{s.metin(8), s.metin(9)}.join(QStringLiteral(" / "));
    b.tutar = s.tamsayi(10);
    b.taksit = int(s.tamsayi(11));
    b.kartSahibi = s.metin(12);
    b.kartNo = s.metin(13);
    b.banka = s.metin(14);
    b.onayKodu = s.metin(15);
    b.islemNo = s.metin(16);
    b.aciklama = s.metin(17);
    return b;
}

} // namespace

// Every ledger row of the customer in date order, with the running balance worked out on the
// server too; IDNO is the invoice or payment behind the row (0 for others).
WireWriter HesapMetotlari::CariEkstreVer(CallContext &c) const {
    const int carino = c.args().integer("carino");
    const QSqlDatabase db = m_vt.baglanti();
    // The returned value is unused; the call stands for its access check on this customer, made
    // before the ledger is read.
    Yetki(db, c.requireUser()).cari(carino);
    // SIRANO breaks ties between rows of the same date, so the running balance accumulates in a
    // fixed order.
    Sorgu s(db, QStringLiteral("SELECT TARIH, VADETARIHI, TURADI, EVRAKNO, BORC, ALACAK, KUR, "
                               "COALESCE(BELGEIDNO, 0), ACIKLAMA FROM CARI_HAREKET "
                               "WHERE CARINO = ? ORDER BY TARIH, SIRANO"));
    s.bagla(carino).calistir();
    using T = TabloYazici;
    // VADEDILIMI: the age part (AlacakYaslandirma::Dilim) of what is still unpaid of a debt,
    // 0 when nothing of it is overdue, so that the statement can show one part's invoices.
    TabloYazici t({T::tamsayi("CARINO"), T::tarih("TARIH"), T::tarih("VADETARIHI"),
                   T::metin("TURADI", 40), T::metin("EVRAK", 20), T::ondalik("BORC"),
                   T::ondalik("ALACAK"), T::metin("KUR", 5), T::ondalik("BAKIYE"), T::metin("D", 1),
                   T::tamsayi("IDNO"), T::metin("ACIKLAMA", 400), T::tamsayi("VADEDILIMI")});
    // One entry per table row, in the same order; the aging loop below indexes this list and the
    // table by the same row number.
    QList<AlacakYaslandirma::Hareket> hareketler;
    Kurus bakiye = 0;
    while (s.sonraki()) {
        const Kurus borc = s.tamsayi(4), alacak = s.tamsayi(5);
        hareketler << AlacakYaslandirma::Hareket{s.tarih(1), borc, alacak};
        // A debit of 10000 followed by a credit of 4000 leaves bakiye at 6000, which is marked B.
        bakiye += borc - alacak;
        t.satir() << carino << s.tarih(0) << s.tarih(1) << s.metin(2) << s.metin(3);
        t.para(borc).para(alacak) << s.metin(6);
        // VADEDILIMI is written as 0 here and set below, because what is still unpaid of a debt
        // depends on credits that come later in the history.
        t.para(bakiye) << bakiyeYonu(bakiye) << s.tamsayi(7) << s.metin(8) << 0;
    }
    DataTable tablo = t.tablo();
    // Read by table row below, one remaining amount per movement.
    const QList<Kurus> kalan = AlacakYaslandirma::kalanlar(hareketler);
    const int dilimSutunu = tablo.columnIndex(u"VADEDILIMI");
    for (int r = 0; r < tablo.rowCount(); ++r)
        if (kalan.at(r) > 0)
            tablo.setInteger(r, dilimSutunu,
                             AlacakYaslandirma::dilim(hareketler.at(r).vade, QDate::currentDate()));
    return WireWriter().add(tablo);
}

// The invoice's lines with its header repeated on each; the invoice must be the customer's.
WireWriter HesapMetotlari::FaturaGetir(CallContext &c) const {
    const int carino = c.args().integer("carino");
    const qint64 idno = c.args().integer("idnosu");
    const QSqlDatabase db = m_vt.baglanti();
    // fatura() gives the customer that owns the invoice; when it differs from the carino asked
    // for, the call is refused with a message naming both.
    if (Yetki(db, c.requireUser()).fatura(idno) != carino)
        throw Mesaj::baskaCarinin(Mesaj::Kayit::Fatura, idno, carino);
    // Order and salesperson are left joins, so invoices without either still return their lines;
    // COALESCE turns the missing order number into 0 and the salesperson name into an empty
    // string.
    Sorgu s(db, QStringLiteral(
                    "SELECT s.OEMNO, s.ADI, s.FINISHKOD, s.MARKA, s.MODEL, s.ANAGRUP, s.BIRIM, "
                    "fs.MIKTAR, fs.BIRIMFIYAT, fs.TUTAR, fs.INDIRIM1, fs.INDIRIM2, fs.INDIRIM3, "
                    "fs.INDIRIM4, fs.KDV, fs.TOPLAMINDIRIM, fs.TOPLAMMASRAF, fs.NETBIRIMFIYAT, "
                    "fs.NETTUTAR, s.OZELKOD, s.BARKOD, f.TARIH, f.TURADI, f.EVRAKNO, fs.VERGI, "
                    "f.IRSALIYENO, f.IRSALIYETARIHI, fs.ACIKLAMA, f.VADEGUN, "
                    "COALESCE(o.IDNO, 0), o.TARIH, f.KUR, COALESCE(sa.ADI, ''), c.CARIKOD, "
                    "f.CARINO, s.URETICIKODU, s.DPKOD, s.DIGERADI, s.PKOD, f.EVRAKSERI, f.IDNO, "
                    "f.TUR FROM FATURA_SATIR fs JOIN FATURA f ON f.IDNO = fs.IDNO "
                    "JOIN STOK s ON s.STOKNO = fs.STOKNO JOIN CARI c ON c.CARINO = f.CARINO "
                    "LEFT JOIN SIPARIS o ON o.IDNO = f.SIPARISIDNO "
                    "LEFT JOIN SATICI sa ON sa.SATICINO = f.SATICINO "
                    "WHERE fs.IDNO = ? ORDER BY fs.SIRA, fs.SATIRNO"));
    s.bagla(idno).calistir();

    using T = TabloYazici;
    QList<DataColumn> sutunlar{T::metin("OEMNO", 40),
                               T::metin("STOKADI", 150),
                               T::metin("FINISHKOD", 40),
                               T::metin("MARKA", 40),
                               T::metin("MODEL", 100),
                               T::metin("ANAGRUP", 40),
                               T::metin("BIRIM", 10),
                               T::tamsayi("STOKHAR_MIKTAR"),
                               T::ondalik("STOKHAR_TLBIRIMFIYATI"),
                               T::ondalik("STOKHAR_TLTUTAR")};
    // The table has eight discount columns while the query has four; the loop fills the last four
    // with 0.
    for (int i = 1; i <= 8; ++i)
        sutunlar << T::ondalik(QByteArray("STOKHAR_INDIRIM" + QByteArray::number(i)).constData());
    // The loop appends values in exactly this column order, so any column added here needs its
    // value pushed at the same place below.
    sutunlar << T::tamsayi("KDV") << T::ondalik("STOKHAR_TOPLAMINDIRIM")
             << T::ondalik("STOKHAR_TOPLAMMASRAF") << T::ondalik("STOKHAR_NETTLBIRIMFIYATI")
             << T::ondalik("STOKHAR_NETTLTUTAR") << T::metin("OZELKOD", 25)
             << T::metin("BARKOD", 40) << T::tarih("STOKHAR_HAREKETTARIHI")
             << T::metin("STOKHAR_HAREKETTIPI2", 40) << T::metin("EVRAKNO", 20)
             << T::ondalik("STOKHAR_TLVERGI") << T::metin("IRSALIYEEVRAKNO", 20)
             << T::tarih("STOKHAR_IRSTARIHI") << T::metin("SATIRACIKLMASI", 200)
             << T::metin("STOKHAR_SAAT", 8) << T::tamsayi("STOKHAR_VADE")
             << T::metin("SIPARISEVRAKNO", 20) << T::tarih("SIPARISTARIHI")
             << T::metin("IRSALIYETIP2", 40) << T::ondalik("STOKHAR_DOVIZBIRIMFIYATI")
             << T::ondalik("STOKHAR_DOVIZVERGI") << T::ondalik("STOKHAR_DOVIZTUTAR")
             << T::metin("STOKHAR_PARTI", 20) << T::metin("STOKHAR_BEDEN", 10)
             << T::metin("STOKHAR_RENK", 20) << T::ondalik("STOKHAR_MASRAF1")
             << T::ondalik("STOKHAR_MASRAF2") << T::ondalik("STOKHAR_DOVIZTOPLAMINDIRIM")
             << T::ondalik("STOKHAR_DOVIZTOPLAMMASRAF") << T::ondalik("STOKHAR_NETDOVIZBIRIMFIYATI")
             << T::ondalik("STOKHAR_NETDOVIZTUTAR") << T::ondalik("STOKHAR_KURTL")
             << T::metin("SATICIADI", 60) << T::tamsayi("SIPARISTIPI")
             << T::tamsayi("IRSALIYETIPINO") << T::metin("STOKCARIKOD", 25) << T::tamsayi("SUBE_NO")
             << T::tamsayi("STOKHAR_CARINO") << T::metin("KUR_KURSIMGE", 5)
             << T::metin("URETICIKODU", 40) << T::metin("DPKOD", 25) << T::metin("ENADI", 150)
             << T::metin("PKOD", 25) << T::metin("BELGENO", 25) << T::tamsayi("IDNO");
    TabloYazici t(sutunlar);
    while (s.sonraki()) {
        // TUR 2 marks a return: it picks the return waybill caption and puts 2 rather than 1 in
        // IRSALIYETIPINO.
        const bool iade = s.tamsayi(41) == 2;
        const QDateTime tarih = s.zaman(21);
        // 0 when the invoice has no order, which leaves SIPARISEVRAKNO empty and SIPARISTIPI 0.
        const qint64 siparis = s.tamsayi(29);
        t.satir() << s.metin(0) << s.metin(1) << s.metin(2) << s.metin(3) << s.metin(4)
                  << s.metin(5) << s.metin(6) << s.tamsayi(7);
        t.para(s.tamsayi(8)).para(s.tamsayi(9));
        // The invoice's four discount rates, each narrowed to 32 bits.
        for (int i = 10; i <= 13; ++i)
            t.oran(qint32(s.tamsayi(i)));
        for (int i = 5; i <= 8; ++i)
            t.oran(0);
        t << s.tamsayi(14);
        t.para(s.tamsayi(15)).para(s.tamsayi(16)).para(s.tamsayi(17)).para(s.tamsayi(18));
        // The invoice timestamp supplies both STOKHAR_HAREKETTARIHI (its date) and STOKHAR_SAAT
        // (its time, as hh:mm).
        t << s.metin(19) << s.metin(20) << tarih.date() << s.metin(22) << s.metin(23);
        t.para(s.tamsayi(24));
        t << s.metin(25) << s.tarih(26) << s.metin(27)
          << tarih.time().toString(QStringLiteral("hh:mm")) << s.tamsayi(28)
          << (siparis ? QString::number(siparis) : QString()) << s.tarih(30)
          << (iade ? QStringLiteral("Satış İade İrsaliyesi") : QStringLiteral("Satış İrsaliyesi"));
        for (int i = 0; i < 3; ++i)
            t.para(0); // a lira invoice has no foreign-currency amounts
        // Lot, size and colour are sent blank.
        t << QString() << QString() << QString();
        for (int i = 0; i < 6; ++i)
            t.para(0); // charges, and the foreign-currency discount, charge and net amounts
        // The lira rate is fixed at 1.0 and SUBE_NO at 0. The invoice's currency text fills
        // KUR_KURSIMGE, and its number (column 23) is sent again as BELGENO.
        t << 1.0 << s.metin(32) << qint64(siparis ? 1 : 0) << qint64(iade ? 2 : 1) << s.metin(33)
          << qint64(0) << s.tamsayi(34) << s.metin(31) << s.metin(35) << s.metin(36) << s.metin(37)
          << s.metin(38) << s.metin(23) << s.tamsayi(40);
    }
    return WireWriter().add(t.tablo());
}

// The invoice's footer: one row of totals.
WireWriter HesapMetotlari::FaturaAltGetir(CallContext &c) const {
    const qint64 idno = c.args().integer("idnosu");
    const QSqlDatabase db = m_vt.baglanti();
    // Takes no carino, so the access check on the invoice is the only guard.
    Yetki(db, c.requireUser()).fatura(idno);
    Sorgu s(db, QStringLiteral("SELECT TOPLAM, TOPLAMINDIRIM, TOPLAMMASRAF, MATRAH, KDVTUTAR, "
                               "KDVDAHIL, KUR, EVRAKNO, IDNO FROM FATURA WHERE IDNO = ?"));
    s.bagla(idno).calistir();
    using T = TabloYazici;
    TabloYazici t({T::ondalik("TOPLAM"), T::ondalik("TOPLAMINDIRIM"), T::ondalik("TOPLAMMASRAF"),
                   T::ondalik("MATRAH"), T::ondalik("KDVTUTAR"), T::ondalik("KDVDAHIL"),
                   T::metin("KUR", 5), T::metin("EVRAKNO", 20), T::tamsayi("IDNO")});
    // Writes one row per matching FATURA row, and none when no invoice has the number.
    while (s.sonraki()) {
        t.satir();
        // The first six columns are Kurus totals turned into decimals.
        for (int i = 0; i < 6; ++i)
            t.para(s.tamsayi(i));
        t << s.metin(6) << s.metin(7) << s.tamsayi(8);
    }
    return WireWriter().add(t.tablo());
}

// The payment document's rows, under the column names its window shows as headers.
WireWriter HesapMetotlari::Tahsilat(CallContext &c) const {
    const qint64 idno = c.args().integer("idnosu");
    const QSqlDatabase db = m_vt.baglanti();
    Yetki(db, c.requireUser()).tahsilat(idno);
    Sorgu s(db, QStringLiteral("SELECT TARIH, TUR, CINS, EVRAKNO, VADE, TUTAR, KUR, ACIKLAMA, "
                               "DOVIZTUTAR, REF FROM TAHSILAT WHERE IDNO = ?"));
    s.bagla(idno).calistir();
    using T = TabloYazici;
    // These names serve as the window's headers, which is why they carry Turkish letters and
    // spaces.
    TabloYazici t({T::tarih("Tarih"), T::metin("Türü", 20), T::metin("Cins", 20),
                   T::metin("EvrakNo", 20), T::tarih("Vade"), T::ondalik("Tutar"),
                   T::metin("Kur", 5), T::ondalik("KurTL"), T::metin("Açıklama", 400),
                   T::ondalik("Döviz Tutar"), T::metin("Ref", 40), T::metin("Saat", 8)});
    while (s.sonraki()) {
        const QDateTime tarih = s.zaman(0);
        t.satir() << tarih.date()
                  << (s.tamsayi(1) == 2 ? QStringLiteral("Tediye") : QStringLiteral("Tahsilat"))
                  << s.metin(2) << s.metin(3) << s.tarih(4);
        // KurTL is fixed at 1.0 for every row.
        t.para(s.tamsayi(5)) << s.metin(6) << 1.0 << s.metin(7);
        // The time is formatted to the second here, while the invoice lines use hh:mm.
        t.para(s.tamsayi(8)) << s.metin(9) << tarih.time().toString(QStringLiteral("hh:mm:ss"));
    }
    return WireWriter().add(t.tablo());
}

// The receipt number of a payment taken by card; 0 for any other payment.
WireWriter HesapMetotlari::SanalposSiranoVer(CallContext &c) const {
    const qint64 idno = c.args().integer("idnosu");
    const QSqlDatabase db = m_vt.baglanti();
    Yetki(db, c.requireUser()).tahsilat(idno);
    Sorgu s(db, QStringLiteral("SELECT SIRANO FROM SANALPOS_ODEME WHERE TAHSILATIDNO = ?"));
    s.bagla(idno).calistir();
    // Gives 0 when no card payment belongs to the collection; when several match, only the first
    // row read is returned. The number is narrowed to int.
    return WireWriter().add(s.sonraki() ? int(s.tamsayi(0)) : 0);
}

// The card payment's receipt as a PDF document, made from the stored payment.
WireWriter HesapMetotlari::SAnalPosPdfVer(CallContext &c) const {
    const qint64 sirano = c.args().integer("sirano");
    const QSqlDatabase db = m_vt.baglanti();
    // The check is made on the receipt number itself before any receipt data is read.
    Yetki(db, c.requireUser()).sanalPos(sirano);
    const QByteArray pdf = OdemeMakbuzu::pdf(makbuzOku(db, sirano));
    // The byte count goes ahead of the raw PDF so the client knows how much of the stream to read.
    return WireWriter().add(qint64(pdf.size())).addStream(pdf);
}

// The customer's balance in lira with two decimals and a point, as the payment page takes
// it: above 0 the customer owes, below 0 it is owed.
WireWriter HesapMetotlari::CariDurumVer(CallContext &c) const {
    const int carino = c.args().integer("carino");
    const QSqlDatabase db = m_vt.baglanti();
    Yetki(db, c.requireUser()).cari(carino);
    // COALESCE makes a customer with no ledger rows come out as 0 rather than null.
    Sorgu s(db, QStringLiteral("SELECT COALESCE(SUM(BORC - ALACAK), 0) FROM CARI_HAREKET "
                               "WHERE CARINO = ?"));
    s.bagla(carino).calistir().sonraki();
    // QString::number with 'f' and 2 always uses a point and two decimals, whatever the locale:
    // 1234.5 becomes "1234.50" and -7 becomes "-7.00".
    return WireWriter().add(QString::number(Para::lira(s.tamsayi(0)), 'f', 2));
}

// One row: the limit and what uses it up, the headroom, and the overdue amounts by age on
// the server's day, with the earliest due date still open (null when nothing is owed).
WireWriter HesapMetotlari::CariRiskVer(CallContext &c) const {
    const int carino = c.args().integer("carino");
    const QSqlDatabase db = m_vt.baglanti();
    Yetki(db, c.requireUser()).cari(carino);
    // Amounts are aged against the server's date at the moment of the call.
    const CariRiski r = CariRiski::oku(db, carino, QDate::currentDate());
    using T = TabloYazici;
    TabloYazici t({T::ondalik("LIMIT"), T::ondalik("BAKIYE"), T::ondalik("ACIKSIPARIS"),
                   T::ondalik("KULLANILABILIR"), T::ondalik("VADESIGECMIS"), T::ondalik("GUN0_30"),
                   T::ondalik("GUN31_60"), T::ondalik("GUN61_90"), T::ondalik("GUN90"),
                   T::tarih("ENESKIVADE")});
    const VadeDilimleri &d = r.dilimler;
    t.satir().para(r.limit).para(r.bakiye).para(r.acikSiparis).para(r.kullanilabilir());
    // The overdue total comes first, then the same amount split over four age parts.
    t.para(d.vadesiGecmis()).para(d.gun1_30).para(d.gun31_60).para(d.gun61_90).para(d.gun90Ustu);
    t << d.enEskiVade;
    return WireWriter().add(t.tablo());
}
