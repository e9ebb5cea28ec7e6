/*
 * Copies a server table into a new table of declared columns, matched by name. Every column is
 * resolved first, so a missing field throws before any row is built; then one target row is
 * appended per source row and each cell copied by its target column's storage kind.
 */
#include "TanimliAlanlaraKopyala.h"

#include <stdexcept>

namespace {

void DegerKopyala(const DataTable &kaynak, int satir, int kaynakSutun, DataTable &hedef,
                  int sutun) {
    // A null source cell is skipped, leaving the new cell null.
    if (kaynak.isNull(satir, kaynakSutun))
        return; // a new row is null already
    // The target column's type picks the accessor, so the source is read as the kind the window
    // declared.
    switch (storageKindOf(hedef.column(sutun).type)) {
    case StorageKind::Text:
        hedef.setText(satir, sutun, kaynak.text(satir, kaynakSutun));
        return;
    case StorageKind::Integer:
        hedef.setInteger(satir, sutun, kaynak.integer(satir, kaynakSutun));
        return;
    case StorageKind::Real:
        hedef.setReal(satir, sutun, kaynak.real(satir, kaynakSutun));
        return;
    case StorageKind::Bytes:
        hedef.setBytes(satir, sutun, kaynak.bytes(satir, kaynakSutun));
        return;
    }
}

} // namespace

DataTable TanimliAlanlaraKopyala(const DataTable &kaynak, const QList<DataColumn> &alanlar) {
    QList<int> kaynakSutunlari;
    for (const DataColumn &alan : alanlar) {
        const int sutun = kaynak.columnIndex(alan.name);
        if (sutun < 0)
            throw std::runtime_error(
                QStringLiteral("'%1' alanı bulunamadı").arg(alan.name).toStdString());
        kaynakSutunlari.append(sutun);
    }
    DataTable hedef(alanlar);
    // Reserves the final row count once, since each source row adds exactly one target row.
    hedef.reserve(kaynak.rowCount());
    for (int satir = 0; satir < kaynak.rowCount(); ++satir) {
        hedef.appendRow();
        for (int sutun = 0; sutun < alanlar.size(); ++sutun)
            DegerKopyala(kaynak, satir, kaynakSutunlari.at(sutun), hedef, sutun);
    }
    return hedef;
}
