/*
 * Builds the quick-order preview. Oku collects the input lines and the distinct codes to ask for,
 * and KodlarJson hands those codes out. Eslestir takes the lookup's answer table and decides each
 * line's status, Sec records a choice among several items, and SatirlarJson and Ozet report the
 * result. Answer rows are tied to lines through their SIRA column, which holds a code's position
 * in kodlar, so kodlar must stay unchanged between KodlarJson and Eslestir. Every change of state
 * ends in TabloYaz, which rebuilds the display table from satirlar and cevap.
 */
#include "HizliSiparisOnizleme.h"

#include <HizliSiparisSinirlari.h>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// Builds one column description for the fixed column list of TabloYaz.
DataColumn sutun(const char *ad, DbxType tur) {
    DataColumn c;
    c.name = QLatin1String(ad);
    c.type = tur;
    return c;
}

} // namespace

// Ozet lowercases these same texts for its summary.
QString HizliSiparisOnizleme::DurumYazisi(Durum durum) {
    switch (durum) {
    case Durum::Bulundu:
        return QStringLiteral("Bulundu");
    case Durum::Secilecek:
        return QStringLiteral("Birden çok ürün; seçiniz");
    case Durum::Bulunamadi:
        return QStringLiteral("Bulunamadı");
    case Durum::SatistaDegil:
        return QStringLiteral("Satışta değil");
    case Durum::GecersizMiktar:
        return QStringLiteral("Geçersiz miktar");
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

void HizliSiparisOnizleme::Oku(QList<HizliSiparisGirdisi> girdiler) {
    // Everything is reset, because an old answer's SIRA values would point at the wrong positions
    // in the new kodlar.
    satirlar.clear();
    kodlar.clear();
    cevap = DataTable();
    for (HizliSiparisGirdisi &girdi : girdiler) {
        // Both the code and the whole-line reading are asked for, each code only once, so every
        // code has a single position. Lines "A" and "A" give kodlar ["A"], and both lines match
        // answer rows with SIRA 0.
        for (const QString &kod : {girdi.kod, girdi.butunKod}) {
            // Empty and over-long codes are never asked for, so KodSirasi gives -1 for them.
            if (!kod.isEmpty() && kod.size() <= HizliSiparisSinirlari::EnUzunKod
                && !kodlar.contains(kod))
                kodlar << kod;
        }
        // Each line starts as Bulunamadi with no choice until an answer is matched.
        satirlar << Satir{std::move(girdi), Durum::Bulunamadi, {}, -1};
    }
    // Before any answer, cevap has no STOK_STOKNO column, so the table shows only SATIR, KOD and
    // MIKTAR.
    TabloYaz();
}

QString HizliSiparisOnizleme::KodlarJson() const {
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(kodlar)).toJson(QJsonDocument::Compact));
}

int HizliSiparisOnizleme::KodSirasi(const QString &kod) const {
    return kod.isEmpty() ? -1 : int(kodlar.indexOf(kod));
}

void HizliSiparisOnizleme::Eslestir(DataTable yeni) {
    cevap = std::move(yeni);
    SayiAlanlariBicimle(cevap);
    // Groups the answer rows by SIRA. The key is a code's position in kodlar, and the value holds
    // all answer rows for that code, since one code may name several items.
    QHash<int, QList<int>> sirayaGore;
    const int sira = cevap.columnIndex(u"SIRA");
    // Without a SIRA column no row is grouped, and every line ends as Bulunamadi or
    // GecersizMiktar.
    for (int r = 0; sira >= 0 && r < cevap.rowCount(); ++r)
        sirayaGore[int(cevap.integer(r, sira))] << r;
    for (Satir &satir : satirlar)
        Belirle(satir, sirayaGore);
    TabloYaz();
}

// The line's code as written unless only its whole-line reading names an item.
void HizliSiparisOnizleme::Belirle(Satir &satir, const QHash<int, QList<int>> &sirayaGore) const {
    QList<int> bulunan = sirayaGore.value(KodSirasi(satir.girdi.kod));
    const QList<int> butun = sirayaGore.value(KodSirasi(satir.girdi.butunKod));
    // The whole-line reading is used only when the code itself found nothing. The line's code then
    // becomes that reading and the quantity resets to 1, because the quantity text was part of it.
    if (bulunan.isEmpty() && !butun.isEmpty()) {
        bulunan = butun;
        satir.girdi.kod = satir.girdi.butunKod;
        satir.girdi.miktarMetni.clear();
        satir.girdi.miktar = 1;
    }
    const int aktif = cevap.columnIndex(u"AKTIF");
    satir.secenekler.clear();
    // Only rows whose AKTIF is non-zero are offered as choices.
    for (int r : std::as_const(bulunan)) {
        if (cevap.integer(r, aktif) != 0)
            satir.secenekler << r;
    }
    // A single choice is taken at once; several wait for Sec.
    satir.secilen = satir.secenekler.size() == 1 ? satir.secenekler.first() : -1;
    // The order of checks matters. A missing quantity beats everything, even found items. Next
    // come several choices (Secilecek) and exactly one (Bulundu). Rows with none active give
    // SatistaDegil, and no rows at all give Bulunamadi.
    if (!satir.girdi.miktar)
        satir.durum = Durum::GecersizMiktar;
    else if (satir.secenekler.size() > 1)
        satir.durum = Durum::Secilecek;
    else if (satir.secilen >= 0)
        satir.durum = Durum::Bulundu;
    else
        satir.durum = bulunan.isEmpty() ? Durum::Bulunamadi : Durum::SatistaDegil;
}

QList<int> HizliSiparisOnizleme::Secenekler(int satir) const {
    return satirlar.at(satir).secenekler;
}

void HizliSiparisOnizleme::Sec(int satir, int cevapSatiri) {
    Satir &s = satirlar[satir];
    // A row outside the line's choices is ignored, so secilen stays either -1 or one of
    // secenekler.
    if (!s.secenekler.contains(cevapSatiri))
        return;
    s.secilen = cevapSatiri;
    // Only a waiting line becomes found; a GecersizMiktar line keeps its status even with a
    // choice.
    if (s.durum == Durum::Secilecek)
        s.durum = Durum::Bulundu;
    TabloYaz();
}

int HizliSiparisOnizleme::Say(Durum durum) const {
    return int(std::count_if(satirlar.cbegin(), satirlar.cend(),
                             [durum](const Satir &s) { return s.durum == durum; }));
}

QString HizliSiparisOnizleme::SatirlarJson() const {
    QJsonArray dizi;
    const int stokno = cevap.columnIndex(u"STOK_STOKNO");
    for (const Satir &s : satirlar) {
        // Only Bulundu lines are sent. Bulundu requires both a quantity and a chosen row, so the
        // dereference and secilen are valid here.
        if (s.durum == Durum::Bulundu)
            dizi.append(QJsonObject{{QStringLiteral("stokno"), cevap.integer(s.secilen, stokno)},
                                    {QStringLiteral("miktar"), *s.girdi.miktar}});
    }
    return QString::fromUtf8(QJsonDocument(dizi).toJson(QJsonDocument::Compact));
}

QString HizliSiparisOnizleme::Ozet() const {
    QStringList parcalar;
    // Statuses come in this fixed order and zero counts are left out. For example, 12 lines with 9
    // found and 3 not found give "12 satır: 9 bulundu, 3 bulunamadı".
    for (Durum d : {Durum::Bulundu, Durum::Secilecek, Durum::Bulunamadi, Durum::SatistaDegil,
                    Durum::GecersizMiktar}) {
        const int adet = Say(d);
        if (adet > 0)
            parcalar << QStringLiteral("%1 %2").arg(adet).arg(DurumYazisi(d).toLower());
    }
    return QStringLiteral("%1 satır").arg(SatirSayisi())
           + (parcalar.isEmpty() ? QString() : QStringLiteral(": ") + parcalar.join(u", "));
}

void HizliSiparisOnizleme::TabloYaz() {
    // The table is rebuilt from scratch on every change; columns 0, 1, 2 and 9 are written by
    // position below.
    tablo = DataTable({sutun("SATIR", DbxType::Int32), sutun("KOD", DbxType::WideString),
                       sutun("MIKTAR", DbxType::WideString), sutun("STOK_STOKNO", DbxType::Int32),
                       sutun("BARKOD", DbxType::WideString), sutun("ADI", DbxType::WideString),
                       sutun("MARKA", DbxType::WideString), sutun("NETFIYAT", DbxType::Double),
                       sutun("DURUM", DbxType::Int32), sutun("SONUC", DbxType::WideString)});
    tablo.reserve(int(satirlar.size()));
    // Whether any answer has been matched yet, judged by cevap having STOK_STOKNO.
    const bool cevapVar = cevap.columnIndex(u"STOK_STOKNO") >= 0;
    for (int r = 0; r < satirlar.size(); ++r) {
        const Satir &s = satirlar.at(r);
        tablo.appendRow();
        tablo.setInteger(r, 0, s.girdi.no);
        tablo.setText(r, 1, s.girdi.kod);
        // The quantity as parsed, or the typed text when there is none.
        tablo.setText(r, 2,
                      s.girdi.miktar ? QString::number(*s.girdi.miktar) : s.girdi.miktarMetni);
        // The item fields are copied by name from the chosen answer row.
        if (cevapVar && s.secilen >= 0) {
            for (const char *alan :
                 {"STOK_STOKNO", "BARKOD", "ADI", "MARKA", "NETFIYAT", "DURUM"}) {
                const QString ad = QString::fromLatin1(alan);
                tablo.setValue(r, tablo.columnIndex(ad), cevap.value(s.secilen, ad));
            }
        }
        // SONUC is written only after an answer, since before one every line is still Bulunamadi
        // by default.
        if (cevapVar)
            tablo.setText(r, 9, DurumYazisi(s.durum));
    }
    SayiAlanlariBicimle(tablo);
}
