#pragma once

#include "AktarimSatiri.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// One kind of import (items, stock, customers...): its columns, the natural key of its rows
// and how a row is written. A row whose key is already stored is updated in place.
class AktarimTuru {
public:
    enum class Sonuc { Yeni, Degisti, Ayni };
    struct Sutun {
        QString anahtar; // the folded header name (AktarimSatiri::baslikAnahtari)
        QString baslik;  // as the documentation and the reports name it
        bool gerekli = false;
        bool sayi = false; // a number, for finding the file's decimal sign
    };

    virtual ~AktarimTuru() = default;

    virtual QList<Sutun> sutunlar() const = 0;
    // The natural key of a row. Rows of a kind with several rows per record (a document and
    // its lines) share it; otherwise two rows with one key are an error.
    virtual QString anahtar(const AktarimSatiri &satir) const = 0;
    virtual bool cokSatirli() const { return false; }
    // Checks and writes the rows of one record, in the caller's transaction. Throws
    // SatirHatasi for what a row holds, VeritabaniHatasi when the database refuses.
    virtual Sonuc yaz(const QSqlDatabase &db, const QList<AktarimSatiri> &satirlar) = 0;
    // After the last record, in the same transaction.
    virtual void bitir(const QSqlDatabase &db) { Q_UNUSED(db); }
};
