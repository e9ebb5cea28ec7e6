#pragma once

#include "OkunanTablo.h"

#include <QByteArray>
#include <QChar>

// CSV as spreadsheets write it: fields separated by ';', ',' or a tab (the one the header row
// uses most, unless given), quoted with '"' where they hold a separator, a quote ("" inside)
// or a line break; UTF-8 with or without a BOM, or Windows-1254 (Turkish), recognised from
// the bytes unless given.
class CsvOkuyucu {
public:
    enum class Kodlama { Otomatik, Utf8, Windows1254 };
    struct Secenekler {
        Kodlama kodlama = Kodlama::Otomatik;
        QChar ayirici; // null: found from the header row
    };

    // Throws TabloHatasi for a quote left open.
    static OkunanTablo oku(const QByteArray &icerik, const Secenekler &secenekler);
    static QString metneCevir(const QByteArray &icerik, Kodlama kodlama);
    static QChar ayiriciBul(const QString &metin);
};
