#include "GocSema11.h"

namespace {

// A transaction that changes pictures or campaigns updates the one row of KATALOG_SURUMU, whose
// xmin then tells committed changes apart (an aborted transaction's number is never given
// again). Once a transaction: an import of 300,000 pictures would otherwise pile up as many
// versions of the row, each update walking all of them. A savepoint rolled back forgets it.
const QString tetikIslevi = QStringLiteral(
    R"(CREATE OR REPLACE FUNCTION KATALOG_SURUMU_ARTIR() RETURNS TRIGGER LANGUAGE plpgsql AS $$
BEGIN
    IF current_setting('varnel.katalog_degisti', true) IS DISTINCT FROM 'evet' THEN
        UPDATE KATALOG_SURUMU SET SAYAC = SAYAC + 1;
        PERFORM set_config('varnel.katalog_degisti', 'evet', true);
    END IF;
    RETURN NULL;
END $$)");

QStringList tetik(const QString &tablo) {
    return {QStringLiteral("DROP TRIGGER IF EXISTS %1_SURUMU ON %1").arg(tablo),
            QStringLiteral("CREATE TRIGGER %1_SURUMU AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE "
                           "ON %1 FOR EACH STATEMENT EXECUTE FUNCTION KATALOG_SURUMU_ARTIR()")
                .arg(tablo)};
}

} // namespace

// A broad search lists a thousand items; reading whether each has a picture and which
// campaign applies took a third of PostgreSQL's time for it, though both change seldom. Runs
// again over what it made: restoring a backup of schema 10 leaves the table and the function
// (pg_restore drops only what the backup holds), brings the three tables back without their
// triggers and their contents back older than the version row says.
Goc GocSema11::goc() {
    return Goc{11,
               QStringLiteral("version of the pictures and campaigns"),
               {},
               {},
               QStringList{QStringLiteral("CREATE TABLE IF NOT EXISTS KATALOG_SURUMU "
                                          "(SAYAC BIGINT NOT NULL)"),
                           QStringLiteral("INSERT INTO KATALOG_SURUMU (SAYAC) SELECT 0 WHERE NOT "
                                          "EXISTS (SELECT 1 FROM KATALOG_SURUMU)"),
                           QStringLiteral("UPDATE KATALOG_SURUMU SET SAYAC = SAYAC + 1"),
                           tetikIslevi}
                   + tetik(QStringLiteral("STOK_RESIM")) + tetik(QStringLiteral("KAMPANYA"))
                   + tetik(QStringLiteral("KAMPANYA_STOK"))};
}
