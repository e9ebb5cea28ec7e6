#include "GocSema11.h"

namespace {

// A transaction that changes pictures or campaigns updates the one row of KATALOG_SURUMU, whose
// xmin then tells committed changes apart (an aborted transaction's number is never given
// again). Once a transaction: an import of 300,000 pictures would otherwise pile up as many
// versions of the row, each update walking all of them. A savepoint rolled back forgets it.
const QString tetikIslevi =
    QStringLiteral(R"(CREATE FUNCTION KATALOG_SURUMU_ARTIR() RETURNS TRIGGER LANGUAGE plpgsql AS $$
BEGIN
    IF current_setting('varnel.katalog_degisti', true) IS DISTINCT FROM 'evet' THEN
        UPDATE KATALOG_SURUMU SET SAYAC = SAYAC + 1;
        PERFORM set_config('varnel.katalog_degisti', 'evet', true);
    END IF;
    RETURN NULL;
END $$)");

QString tetik(const QString &tablo) {
    return QStringLiteral("CREATE TRIGGER %1_SURUMU AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE "
                          "ON %1 FOR EACH STATEMENT EXECUTE FUNCTION KATALOG_SURUMU_ARTIR()")
        .arg(tablo);
}

} // namespace

// A broad search lists a thousand items; reading whether each has a picture and which
// campaign applies took a third of PostgreSQL's time for it, though both change seldom.
Goc GocSema11::goc() {
    return Goc{11,
               QStringLiteral("version of the pictures and campaigns"),
               {},
               {},
               {QStringLiteral("CREATE TABLE KATALOG_SURUMU (SAYAC BIGINT NOT NULL)"),
                QStringLiteral("INSERT INTO KATALOG_SURUMU (SAYAC) VALUES (0)"), tetikIslevi,
                tetik(QStringLiteral("STOK_RESIM")), tetik(QStringLiteral("KAMPANYA")),
                tetik(QStringLiteral("KAMPANYA_STOK"))}};
}
