#include "HesapTablolari.h"

#include <WireWriter.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace HesapTablolari {

DataTable Tablo(std::initializer_list<DataColumn> sutunlar,
                std::initializer_list<QVariantList> satirlar) {
    DataTable t{QList<DataColumn>(sutunlar)};
    int r = 0;
    for (const QVariantList &satir : satirlar) {
        t.appendRow();
        for (int c = 0; c < satir.size(); ++c)
            t.setValue(r, c, satir.at(c));
        ++r;
    }
    return t;
}

DataTable SiparisSatirlari(const QList<SiparisSatiri> &satirlar) {
    const auto kolon = [](const char *ad, DbxType tur) {
        return DataColumn{QString::fromLatin1(ad), tur};
    };
    DataTable t({kolon("VERILISTARIHI", DbxType::DateTime),
                 kolon("STOK_STOKNO", DbxType::Int32),
                 kolon("SIRANO", DbxType::Int32),
                 kolon("STOKHAR_NO", DbxType::Int32),
                 kolon("IDNO", DbxType::Int32),
                 kolon("BARKOD", DbxType::WideString),
                 kolon("STOKADI", DbxType::WideString),
                 kolon("ACIKLAMA", DbxType::WideString),
                 kolon("FINISHKOD", DbxType::WideString),
                 kolon("MARKA", DbxType::WideString),
                 kolon("MODEL", DbxType::WideString),
                 kolon("MIKTAR", DbxType::Int32),
                 kolon("TESLIMEDILEN", DbxType::Int32),
                 kolon("KALAN", DbxType::Int32),
                 kolon("ELDEKI", DbxType::Int32),
                 kolon("BIRIMFIYAT", DbxType::Double),
                 kolon("ILKFIYAT", DbxType::Double),
                 kolon("INDIRIMORANI1", DbxType::Double),
                 kolon("INDIRIMYAZI", DbxType::WideString),
                 kolon("KDV", DbxType::Int32),
                 kolon("TUTAR", DbxType::Double),
                 kolon("INDIRIMTUTAR", DbxType::Double),
                 kolon("VERGITUTARI", DbxType::Double),
                 kolon("NETTUTAR", DbxType::Double),
                 kolon("DURUM", DbxType::Int32),
                 kolon("ALINANSIPARIS", DbxType::Int32),
                 kolon("VERILENSIPARIS", DbxType::Int32)});
    int r = 0;
    for (const SiparisSatiri &s : satirlar) {
        t.appendRow();
        const QVariantList degerler{QDateTime(QDate(2024, 3, 5), QTime(10, 30)),
                                    500 + r,
                                    10 + r,
                                    900 + r,
                                    s.idno,
                                    QStringLiteral("B%1").arg(r),
                                    QString::fromUtf8("FREN BALATASI %1").arg(r),
                                    QStringLiteral("NOT %1").arg(r),
                                    QStringLiteral("FN%1").arg(r),
                                    QStringLiteral("BOSCH"),
                                    QStringLiteral("CLIO"),
                                    s.miktar,
                                    s.miktar - s.kalan,
                                    s.kalan,
                                    40 + r,
                                    200.0,
                                    210.0,
                                    10.0,
                                    QStringLiteral("10"),
                                    18,
                                    s.tutar,
                                    s.indirim,
                                    s.vergi,
                                    s.tutar - s.indirim,
                                    s.durum,
                                    3,
                                    1};
        for (int c = 0; c < degerler.size(); ++c)
            t.setValue(r, c, degerler.at(c));
        ++r;
    }
    return t;
}

ScriptedServer::Reply Cevap(const DataTable &tablo) {
    return {200, WireWriter().add(tablo).resultBody()};
}

ScriptedServer::Reply Deger(int deger) {
    return {200, WireWriter().add(deger).resultBody()};
}

ScriptedServer::Reply Dip(const TSiparisDipAyrinti &dip) {
    return {200, WireWriter().add(dip).resultBody()};
}

ScriptedServer::Reply Akis(qint64 boy, const QByteArray &icerik) {
    return {200, WireWriter().add(boy).addStream(icerik).resultBody()};
}

QStringList Yazilar(std::initializer_list<const char *> yazilar) {
    QStringList liste;
    for (const char *y : yazilar)
        liste << QString::fromUtf8(y);
    return liste;
}

QJsonArray Girdiler(const ScriptedServer::Seen &cagri) {
    const QJsonDocument belge = QJsonDocument::fromJson(cagri.body);
    if (belge.isObject() && belge.object().contains(QStringLiteral("_parameters")))
        return belge.object().value(QStringLiteral("_parameters")).toArray();
    // A single input is sent as itself.
    return QJsonDocument::fromJson("[" + cagri.body + "]").array();
}

QList<QJsonArray> Cagrilar(const ScriptedServer &sunucu, const QByteArray &metot) {
    QList<QJsonArray> cagrilar;
    for (const ScriptedServer::Seen &s : sunucu.seen(metot))
        cagrilar << Girdiler(s);
    return cagrilar;
}

} // namespace HesapTablolari
