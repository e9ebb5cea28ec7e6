#include "GocSema6.h"

// MAIL_ISTEK gains: ONAY the staff's decision on a registration or password-change request
// (0 open, 1 approved, 2 rejected) with its time and note; DENEME the delivery attempts so
// far and SONRAKIDENEME when the next may start (ms since 1970; also the lease of a sender at
// work on it); ADRES the network address a web form came from.
Goc GocSema6::goc() {
    return Goc{
        6,
        QStringLiteral("request decisions and mail delivery"),
        {QStringLiteral("ALTER TABLE MAIL_ISTEK ADD COLUMN ONAY SMALLINT NOT NULL DEFAULT 0 "
                        "CHECK (ONAY IN (0, 1, 2))"),
         QStringLiteral("ALTER TABLE MAIL_ISTEK ADD COLUMN ISLEMZAMANI {ZAMAN}"),
         QStringLiteral("ALTER TABLE MAIL_ISTEK ADD COLUMN ISLEMNOTU VARCHAR(400) NOT NULL "
                        "DEFAULT ''"),
         QStringLiteral("ALTER TABLE MAIL_ISTEK ADD COLUMN DENEME INTEGER NOT NULL DEFAULT 0"),
         QStringLiteral("ALTER TABLE MAIL_ISTEK ADD COLUMN SONRAKIDENEME BIGINT NOT NULL "
                        "DEFAULT 0"),
         QStringLiteral("ALTER TABLE MAIL_ISTEK ADD COLUMN ADRES VARCHAR(45) NOT NULL DEFAULT ''"),
         QStringLiteral("CREATE INDEX MAIL_ISTEK_ONAY ON MAIL_ISTEK (ONAY, TUR)")},
        {},
        {}};
}
