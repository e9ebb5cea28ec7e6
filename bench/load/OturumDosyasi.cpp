/*
 * Stores sessions as one tab-separated line each: key, kimlik, kargoFirmasi and the base64 wire
 * body of bilgi. oku skips lines without exactly four fields and lines whose body fails to parse.
 * A file that cannot be opened gives an empty map in oku and nothing written in yaz, which
 * truncates before writing.
 */
#include "OturumDosyasi.h"

#include <WireReader.h>
#include <WireWriter.h>

#include <QFile>

QHash<QString, SanalBayi::Oturum> OturumDosyasi::oku(const QString &dosya) {
    QHash<QString, SanalBayi::Oturum> oturumlar;
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return oturumlar;
    while (!f.atEnd()) {
        const QList<QByteArray> alan = f.readLine().trimmed().split('\t');
        if (alan.size() != 4)
            continue;
        try {
            const auto bilgi = WireReader::fromRequestBody(QByteArray::fromBase64(alan[3]))
                                   .object<TSonucBilgisi>(0);
            if (bilgi)
                oturumlar.insert(QString::fromUtf8(alan[0]), {alan[1], *bilgi, alan[2].toInt()});
        } catch (const std::exception &) { // a line of another version: logs in afresh
        }
    }
    return oturumlar;
}

void OturumDosyasi::yaz(const QString &dosya, const QHash<QString, SanalBayi::Oturum> &oturumlar) {
    QFile f(dosya);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (auto o = oturumlar.cbegin(); o != oturumlar.cend(); ++o)
        f.write(o.key().toUtf8() + '\t' + o->kimlik + '\t' + QByteArray::number(o->kargoFirmasi)
                + '\t' + WireWriter().add(o->bilgi).requestBody().toBase64() + '\n');
}
