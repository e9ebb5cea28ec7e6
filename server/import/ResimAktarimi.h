#pragma once

#include "AktarimTuru.h"
#include "OkunanTablo.h"

#include <QString>

// import pictures DIR: the product pictures, one JPEG or PNG file per item named by its part
// code (0986494123.jpg). The folder is read as a table of part codes and files, so that the
// import's checks and report serve it too.
class ResimAktarimi : public AktarimTuru {
public:
    // The folder's picture files as rows, in the order of their names.
    static OkunanTablo klasorOku(const QString &klasor);

    QList<Sutun> sutunlar() const override;
    QString anahtar(const AktarimSatiri &satir) const override;
    Sonuc yaz(const QSqlDatabase &db, const QList<AktarimSatiri> &satirlar) override;
};
