/*
 * Builds the basket tables and reply bodies that the basket tests script the server with, and
 * reads back the inputs a client sent. Yap makes one row per SepetSatiri, with generated
 * identifiers and money columns derived from the line's total, discount and tax. Cevap wraps such
 * a table as a result body for a scripted reply. Girdiler turns a recorded request body back into
 * its list of inputs.
 */
#include "SepetTablosu.h"

#include <WireWriter.h>

#include <QJsonDocument>
#include <QJsonObject>

DataTable SepetTablosu::Yap(const QList<SepetSatiri> &satirlar) {
    const auto kolon = [](const char *ad, DbxType tur) {
        return DataColumn{QString::fromLatin1(ad), tur};
    };
    DataTable t({kolon("SEC", DbxType::Int32), kolon("SIRANO", DbxType::Int32),
                 kolon("STOKNO", DbxType::Int32), kolon("BARKOD", DbxType::WideString),
                 kolon("STOKADI", DbxType::WideString), kolon("MIKTAR", DbxType::Double),
                 kolon("BIRIMFIYAT", DbxType::Double), kolon("INDIRIMORANI1", DbxType::Double),
                 kolon("INDIRIMORANI2", DbxType::Double), kolon("INDIRIMORANI3", DbxType::Double),
                 kolon("INDIRIMORANI4", DbxType::Double), kolon("KDV", DbxType::Double),
                 kolon("TUTAR", DbxType::Double), kolon("INDIRIMTUTAR", DbxType::Double),
                 kolon("VERGITUTARI", DbxType::Double), kolon("NETTUTAR", DbxType::Double),
                 kolon("DURUM", DbxType::Int32)});
    // r is the index of the row appendRow has just added, counting from 0.
    int r = 0;
    for (const SepetSatiri &s : satirlar) {
        t.appendRow();
        t.setInteger(r, 0, s.sec);
        t.setInteger(r, 1, 10 + r);
        t.setInteger(r, 2, 100 + r);
        t.setText(r, 3, QStringLiteral("B%1").arg(r));
        t.setText(r, 4, QString::fromUtf8("ÜRÜN %1").arg(r));
        t.setReal(r, 5, s.miktar);
        // The unit price is total over quantity, or 0 when the quantity is 0: tutar 30 with miktar
        // 4 gives 7.5.
        t.setReal(r, 6, s.miktar ? s.tutar / s.miktar : 0);
        // Columns 7 and 11 are fixed at 10 and 20 on every line; the other three discount rates
        // are not set.
        t.setReal(r, 7, 10);
        t.setReal(r, 11, 20);
        t.setReal(r, 12, s.tutar);
        t.setReal(r, 13, s.indirim);
        t.setReal(r, 14, s.vergi);
        // Net is total minus discount plus tax: tutar 100, indirim 10 and vergi 18 give 108.
        t.setReal(r, 15, s.tutar - s.indirim + s.vergi);
        t.setInteger(r, 16, 1);
        ++r;
    }
    return t;
}

QByteArray SepetTablosu::Cevap(const DataTable &tablo) {
    return WireWriter().add(tablo).resultBody();
}

QJsonArray SepetTablosu::Girdiler(const QByteArray &govde) {
    const QJsonDocument belge = QJsonDocument::fromJson(govde);
    // An object with _parameters carries the inputs in order; otherwise the brackets turn a single
    // bare value into a one-element array.
    if (belge.isObject() && belge.object().contains(QStringLiteral("_parameters")))
        return belge.object().value(QStringLiteral("_parameters")).toArray();
    // A single input is sent as itself.
    return QJsonDocument::fromJson("[" + govde + "]").array();
}
