#include "Ayar.h"

#include "Sorgu.h"

QString ayarOku(const QSqlDatabase &db, const QString &anahtar) {
    Sorgu s(db, QStringLiteral("SELECT DEGER FROM AYAR WHERE ANAHTAR = ?"));
    s.bagla(anahtar).calistir();
    return s.sonraki() ? s.metin(0) : QString();
}
