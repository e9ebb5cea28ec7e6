/*
 * On PostgreSQL only, finds each table that a schema step's shared statements create with a
 * {KIMLIK} first column. It sets that table's identity sequence so the next generated value is the
 * largest key plus one.
 */
#include "KimlikSayaclari.h"

#include "Goc.h"
#include "Sorgu.h"
#include "Veritabani.h"

#include <QRegularExpression>

void KimlikSayaclari::ilerlet(const Veritabani &veritabani, const QSqlDatabase &db) {
    if (veritabani.tur() != Veritabani::Tur::PostgreSQL)
        return;
    // Every table whose first column is a generated key, as the schema steps declare them.
    static const QRegularExpression kimlikli(
        QStringLiteral(R"(CREATE TABLE (\w+) \(\s*(\w+) \{KIMLIK\})"));
    for (const Goc &goc : Goc::hepsi()) {
        for (const QString &ifade : goc.ortak) {
            const QRegularExpressionMatch m = kimlikli.match(ifade);
            if (!m.hasMatch())
                continue;
            // Lower case, since PostgreSQL folds unquoted names and pg_get_serial_sequence takes
            // the name as written.
            const QString tablo = m.captured(1).toLower();
            const QString sutun = m.captured(2).toLower();
            // With false, setval makes the given value the next one returned; an empty table gives
            // 1.
            Sorgu::yurut(db, QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), "
                                            "COALESCE((SELECT MAX(%2) FROM %1), 0) + 1, false)")
                                 .arg(tablo, sutun));
        }
    }
}
