#include "BilgisayarKaydi.h"

#include "Sorgu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"

#include <QDateTime>

void BilgisayarKaydi::kaydet(const Veritabani &veritabani, const QString &kullaniciAdi,
                             const QString &bilgisayarId) {
    veritabani.islem([&](QSqlDatabase &db) {
        Sorgu kullanici(db, QStringLiteral("SELECT SIRANO FROM KULLANICI WHERE ADI = ?"));
        kullanici.bagla(kullaniciAdi).calistir();
        if (!kullanici.sonraki())
            throw VeritabaniHatasi(QStringLiteral("there is no user \"%1\"").arg(kullaniciAdi));
        const qint64 sirano = kullanici.tamsayi(0);
        Sorgu guncelle(db, QStringLiteral("UPDATE BILGISAYAR SET KULLANICISIRANO = ?, AKTIF = 1 "
                                          "WHERE BILGISAYARID = ?"));
        guncelle.bagla(sirano).bagla(bilgisayarId).calistir();
        if (guncelle.etkilenen() > 0)
            return;
        Sorgu(db,
              QStringLiteral("INSERT INTO BILGISAYAR (BILGISAYARID, KULLANICISIRANO, KAYITZAMANI) "
                             "VALUES (?, ?, ?)"))
            .bagla(bilgisayarId)
            .bagla(sirano)
            .bagla(QDateTime::currentDateTime())
            .calistir();
    });
}
