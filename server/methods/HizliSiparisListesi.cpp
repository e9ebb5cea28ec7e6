/*
 * Parses the two JSON list inputs of a quick order. The shared helper dizi turns the text into an
 * array and rejects malformed text, non-arrays and lists longer than EnCokSatir before any element
 * is looked at. kodlar and satirlar then check each element in turn. Shape errors become a 400
 * naming the expected format, while length and quantity errors use the messages from Mesaj.
 */
#include "HizliSiparisListesi.h"

#include "Mesajlar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// The list as a JSON array of at most EnCokSatir values; `bicim` tells a developer what was
// expected.
QJsonArray dizi(const QString &json, const char *bicim) {
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(json.toUtf8(), &hata);
    if (hata.error != QJsonParseError::NoError || !belge.isArray())
        throw CallError::badRequest(QStringLiteral("expected %1").arg(QLatin1String(bicim)));
    const QJsonArray sonuc = belge.array();
    // The count is checked before any element is walked, so an oversized list costs no per-item
    // work.
    if (sonuc.size() > HizliSiparisListesi::EnCokSatir)
        throw Mesaj::cokFazlaSatir(sonuc.size(), HizliSiparisListesi::EnCokSatir);
    return sonuc;
}

} // namespace

QStringList HizliSiparisListesi::kodlar(const QString &json) {
    const char *bicim = "kodlar as a JSON array of strings";
    QStringList sonuc;
    for (const QJsonValue &deger : dizi(json, bicim)) {
        if (!deger.isString())
            throw CallError::badRequest(QStringLiteral("expected %1").arg(QLatin1String(bicim)));
        const QString kod = deger.toString();
        // The length is counted in QString units (UTF-16), not in bytes.
        if (kod.size() > EnUzunKod)
            throw Mesaj::kodUzun(kod, EnUzunKod);
        sonuc << kod;
    }
    return sonuc;
}

QList<HizliSiparisListesi::Satir> HizliSiparisListesi::satirlar(const QString &json,
                                                                int enCokMiktar) {
    const char *bicim = "satirlar as a JSON array of {\"stokno\": integer, \"miktar\": number}";
    const auto bozuk = [bicim] {
        return CallError::badRequest(QStringLiteral("expected %1").arg(QLatin1String(bicim)));
    };
    QList<Satir> sonuc;
    for (const QJsonValue &deger : dizi(json, bicim)) {
        // An element that is not an object reads as an empty one; its values are then undefined
        // and fail the isDouble check.
        const QJsonValue stokno = deger.toObject().value(QLatin1String("stokno"));
        const QJsonValue miktar = deger.toObject().value(QLatin1String("miktar"));
        if (!stokno.isDouble() || !miktar.isDouble())
            throw bozuk();
        const double no = stokno.toDouble(), adet = miktar.toDouble();
        // JSON numbers arrive as doubles. The stock number must be whole and between 1 and 9e15,
        // which stays below 2^53, so it converts to qint64 exactly; 12.5 and 0 are rejected.
        if (no != std::trunc(no) || no < 1 || no > 9e15)
            throw bozuk();
        // With enCokMiktar 100, a quantity of 3 passes, while 2.5, 0 or 101 throws miktarAraligi.
        if (adet != std::trunc(adet) || adet < 1 || adet > enCokMiktar)
            throw Mesaj::miktarAraligi(adet, enCokMiktar);
        sonuc << Satir{qint64(no), qint64(adet)};
    }
    return sonuc;
}
