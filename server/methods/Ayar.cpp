#include "Ayar.h"

#include "Sorgu.h"

QString ayarOku(const QSqlDatabase &db, const QString &anahtar) {
    Sorgu s(db, QStringLiteral("SELECT DEGER FROM AYAR WHERE ANAHTAR = ?"));
    s.bagla(anahtar).calistir();
    return s.sonraki() ? s.metin(0) : QString();
}

FirmaBilgisi firmaOku(const QSqlDatabase &db) {
    FirmaBilgisi f;
    f.ad = ayarOku(db, QStringLiteral("FIRMAADI"));
    if (f.ad.isEmpty())
        f.ad = QStringLiteral("Varnel B2B");
    f.adres = ayarOku(db, QStringLiteral("FIRMAADRESI"));
    f.telefon = ayarOku(db, QStringLiteral("FIRMATELEFON"));
    f.vergi = ayarOku(db, QStringLiteral("FIRMAVERGI"));
    f.web = ayarOku(db, QStringLiteral("FIRMAWEB"));
    return f;
}
