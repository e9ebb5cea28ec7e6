/*
 * Reads order lines that match a caller's SQL condition into BelgeSatiri records. One joined query
 * fetches each line with its order, customer, item, delivery and cargo types and the user who gave
 * it; SatirTablosu::oku fills the shared fields, the loop reads the order columns that follow, and
 * StokArama then fills each line's received orders from its stock number.
 */
#include "SiparisSatirlari.h"

#include "Sorgu.h"
#include "StokArama.h"

QList<BelgeSatiri> SiparisSatirlari::oku(const QSqlDatabase &db, const QString &kosul,
                                         const QVariantList &degerler) {
    // The select list must keep this order: SatirTablosu::oku reads the leading columns by
    // position, and the loop reads the rest from OkunanSutun in exactly this sequence. The giver's
    // name falls back to the order's VEREN when no user matches. The open quantity is ordered
    // minus delivered minus cancelled, e.g. 10 - 3 - 2 = 5.
    Sorgu s(db,
            QStringLiteral(
                "SELECT ss.SEPETSIRANO, o.CARINO, ss.STOKNO, ss.BARKOD, ss.STOKADI, ss.MIKTAR, "
                "ss.BIRIMFIYAT, ss.INDIRIMORANI1, ss.INDIRIMORANI2, ss.INDIRIMORANI3, "
                "ss.INDIRIMORANI4, ss.KDV, ss.K, 0, COALESCE(ss.VERENIDNO, 0), "
                "ss.VERILISTARIHI, ss.ACIKLAMA, COALESCE(k.ADI, o.VEREN), c.CARIKOD, c.CARIADI, ")
                + SatirTablosu::stokSutunlari
                + QStringLiteral(
                    ", ss.TUTAR, ss.INDIRIMTUTAR, ss.NETTUTAR, ss.VERGITUTARI, ss.NETBIRIMFIYAT, "
                    "ss.TESLIMEDILEN, ss.MIKTAR - ss.TESLIMEDILEN - ss.IPTALEDILEN, o.TESLIMID, "
                    "o.KARGOID, tt.ADI, kt.ADI, o.IDNO, ss.STOKHAR_NO, ss.ILKFIYAT, "
                    "s.VERILENSIPARIS "
                    "FROM SIPARIS_SATIR ss JOIN SIPARIS o ON o.IDNO = ss.IDNO "
                    "JOIN STOK s ON s.STOKNO = ss.STOKNO JOIN CARI c ON c.CARINO = o.CARINO "
                    "JOIN TESLIM_TURU tt ON tt.TESLIMID = o.TESLIMID "
                    "JOIN KARGO_TURU kt ON kt.KARGOID = o.KARGOID "
                    "LEFT JOIN KULLANICI k ON k.SIRANO = ss.VERENIDNO WHERE ")
                + kosul + QStringLiteral(" ORDER BY o.TARIH, o.IDNO, ss.STOKHAR_NO"));
    // The values in degerler are bound in order to the placeholders in kosul.
    s.hepsiniBagla(degerler).calistir();
    QList<BelgeSatiri> satirlar;
    while (s.sonraki()) {
        BelgeSatiri r = SatirTablosu::oku(s);
        // Reading resumes right after the columns SatirTablosu::oku has consumed.
        int i = SatirTablosu::OkunanSutun;
        r.tutar.tutar = s.tamsayi(i++);
        r.tutar.indirimTutar = s.tamsayi(i++);
        r.tutar.netTutar = s.tamsayi(i++);
        r.tutar.vergiTutari = s.tamsayi(i++);
        r.tutar.netBirimFiyat = s.tamsayi(i++);
        r.teslimEdilen = s.tamsayi(i++);
        r.acik = s.tamsayi(i++);
        r.teslimId = int(s.tamsayi(i++));
        r.kargoId = int(s.tamsayi(i++));
        r.teslim = s.metin(i++);
        r.kargo = s.metin(i++);
        r.siparisNo = s.tamsayi(i++);
        r.stokharNo = s.tamsayi(i++);
        r.ilkFiyat = s.tamsayi(i++);
        // The last column, so the index is not advanced.
        r.verilenSiparis = s.tamsayi(i);
        satirlar << r;
    }
    // After all rows are read, one pass fills alinanSiparis for every line, keyed by its stokno.
    StokArama(db).AlinanSiparisleriYaz(satirlar, &BelgeSatiri::stokno, &BelgeSatiri::alinanSiparis);
    return satirlar;
}
