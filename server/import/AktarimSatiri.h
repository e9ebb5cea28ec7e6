#pragma once

#include "DegerCozucu.h"
#include "OkunanTablo.h"

#include <QDate>
#include <QHash>
#include <QString>

// What is wrong with one row: the line, the column, the value and why.
struct SatirHatasi {
    int satir = 0;
    QString sutun;
    QString deger;
    QString neden;

    QString metin() const;
};

// One row of an import file, read by column: a column the file does not have reads as
// absent (varMi false) and as an empty cell. Each getter turns the cell into its type or
// throws SatirHatasi naming the line, the column and the value.
class AktarimSatiri {
public:
    // Column key → (index in the row, header as the file wrote it).
    struct Sutun {
        int sira = 0;
        QString baslik;
    };
    using Sutunlar = QHash<QString, Sutun>;

    AktarimSatiri(const OkunanTablo::Satir &satir, const Sutunlar &sutunlar,
                  const DegerCozucu &cozucu)
        : m_satir(&satir)
        , m_sutunlar(&sutunlar)
        , m_cozucu(&cozucu) {}

    // A header as a key: folded (AramaMetni) without blanks, dots, dashes or underscores.
    static QString baslikAnahtari(const QString &baslik);

    int no() const { return m_satir->no; }
    bool varMi(const QString &anahtar) const { return m_sutunlar->contains(anahtar); }
    // Present and not blank.
    bool doluMu(const QString &anahtar) const;
    const Hucre &hucre(const QString &anahtar) const;

    QString metin(const QString &anahtar, int enUzun, bool gerekli = false) const;
    qint64 tamsayi(const QString &anahtar, qint64 enAz, qint64 enCok) const;
    qint64 kurus(const QString &anahtar) const;
    int oran(const QString &anahtar) const;
    QDate tarih(const QString &anahtar) const;
    bool bayrak(const QString &anahtar) const;

    // A row error about this column's value.
    SatirHatasi hata(const QString &anahtar, const QString &neden) const;

private:
    template <class F> auto oku(const QString &anahtar, F &&f) const;

    const OkunanTablo::Satir *m_satir;
    const Sutunlar *m_sutunlar;
    const DegerCozucu *m_cozucu;
};
