#include "KatalogMetotlari.h"

#include "CallContext.h"
#include "FiyatBaglami.h"
#include "Sorgu.h"
#include "StokArama.h"
#include "StokTablosu.h"
#include "Veritabani.h"
#include "Yetki.h"

// Prices for the customer of the record; a representative who has not chosen a customer yet
// (customer 0) sees list prices.
WireWriter KatalogMetotlari::StokAraGetir(CallContext &c) const {
    const SessionUser &kullanici = c.requireUser();
    const int carino = c.args().record("bilgi").CARINO;
    const QSqlDatabase db = m_vt.baglanti();
    Yetki(db, kullanici).kayitCarisi(carino);
    const FiyatBaglami baglam{carino, kullanici.role};
    const QList<StokSatiri> satirlar =
        StokArama(db).StokAra(c.args().string("kod"), baglam, m_satirLimiti);
    return WireWriter().add(StokTablosu::yaz(satirlar));
}

QByteArray KatalogMetotlari::resim(int stokno) const {
    Sorgu s(m_vt.baglanti(), QStringLiteral("SELECT RESIM FROM STOK_RESIM WHERE STOKNO = ?"));
    s.bagla(stokno).calistir();
    return s.sonraki() ? s.ikili(0) : QByteArray();
}

// The client shows this stream as a JPEG picture; other kinds are left to the web address.
WireWriter KatalogMetotlari::ResimVer5(CallContext &c) const {
    Sorgu s(m_vt.baglanti(),
            QStringLiteral("SELECT RESIM FROM STOK_RESIM WHERE STOKNO = ? AND TUR = 'image/jpeg'"));
    s.bagla(c.args().integer("stokno")).calistir();
    const QByteArray resim = s.sonraki() ? s.ikili(0) : QByteArray();
    return WireWriter().add(qint64(resim.size())).addStream(resim);
}
