/*
 * Writes fixed demo content with no random draws. This covers the announcements and opening
 * advertisements with generated pictures, the three banners, the firm's settings and marquee text,
 * and two mail requests. Every date is placed relative to m_bugun, so the content looks current
 * whenever it is generated. The settings are written with UPDATE, so they change only keys that
 * AYAR already holds.
 */
#include "DemoIcerik.h"

#include "DemoResim.h"
#include "DemoSozluk.h"
#include "Sorgu.h"

#include <QDateTime>

namespace {

// The firm the client is built for (client/resources/firma.ini): its name on the banner, its
// full trade name on the documents.
const QString firma = QStringLiteral("VARNEL OTOMOTİV");
// firma is drawn on the top banner, and firmaUnvani is written to the FIRMAADI setting.
const QString firmaUnvani = QStringLiteral("VARNEL OTOMOTİV SAN. VE TİC. A.Ş.");

// tur is written to TUR. altYazi appears only inside the generated picture, not in a column. An
// empty arama is stored as given.
struct Duyuru {
    int tur; // 1 announcement, 2 opening advertisement
    QString baslik;
    QString altYazi;
    QString arama;
    QColor renk;
    DemoResim::Bicim bicim;
};

} // namespace

DemoIcerik::DemoIcerik(QDate bugun)
    : m_bugun(bugun) {}

void DemoIcerik::yaz(const QSqlDatabase &db) const {
    duyurulariYaz(db);
    bannerlariYaz(db);
    ayarlariYaz(db);
    mailleriYaz(db);
}

void DemoIcerik::duyurulariYaz(const QSqlDatabase &db) const {
    using B = DemoResim::Bicim;
    const QList<Duyuru> duyurular{
        {1, QStringLiteral("Yaz Fırsatları Başladı"),
         QStringLiteral("Seçili ürünlerde kampanyalı fiyatlar stoklarla sınırlıdır."),
         QStringLiteral("#KAMPANYA#"), QColor(200, 60, 40), B::Jpeg},
        {1, QStringLiteral("Yeni Ürünler"),
         QStringLiteral("Bu ay kataloğumuza eklenen ürünleri inceleyin."), QStringLiteral("#YENİ#"),
         QColor(40, 110, 190), B::Png},
        {1, QStringLiteral("Fren Balatalarında Fırsat"),
         QStringLiteral("Tüm marka fren balatalarında ek indirim."),
         QStringLiteral("FREN BALATASI"), QColor(220, 150, 30), B::Jpeg},
        {1, QStringLiteral("Bayram Çalışma Saatleri"),
         QStringLiteral("Bayram süresince depomuz 09:00 - 13:00 arası açıktır."), QString(),
         QColor(60, 150, 80), B::Png},
        {2, QStringLiteral("Kampanyalı Ürünler"),
         QStringLiteral("Kampanyalı ürünlerimizi kaçırmayın!"), QStringLiteral("#KAMPANYA#"),
         QColor(190, 40, 40), B::Jpeg},
        {2, QStringLiteral("Amortisörde Yeni Stok"),
         QStringLiteral("Amortisör çeşitlerimiz yenilendi."), QStringLiteral("AMORTİSÖR"),
         QColor(120, 60, 160), B::Jpeg},
        {2, QStringLiteral("Varnel Otomotiv B2B"),
         QStringLiteral("Siparişleriniz 14:00'e kadar aynı gün kargoda."), QString(),
         QColor(20, 70, 140), B::Jpeg},
    };
    Sorgu ekle(db, QStringLiteral("INSERT INTO DUYURU (SIRANO, TUR, SIRA, BASLIK, ARAMA, RESIM, "
                                  "BASLANGIC, BITIS) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    // SIRANO and SIRA are both i + 1, so the display order follows this list. Every item runs from
    // 15 days before m_bugun to 45 days after, so all of them are active on m_bugun.
    for (int i = 0; i < duyurular.size(); ++i) {
        const Duyuru &d = duyurular.at(i);
        ekle.bagla(i + 1)
            .bagla(d.tur)
            .bagla(i + 1)
            .bagla(d.baslik)
            .bagla(d.arama)
            .bagla(DemoResim::duyuru(d.baslik, d.altYazi, d.renk, d.bicim))
            .bagla(m_bugun.addDays(-15))
            .bagla(m_bugun.addDays(45))
            .calistir();
    }
}

void DemoIcerik::bannerlariYaz(const QSqlDatabase &db) const {
    QStringList markalar;
    for (const auto &marka : DemoSozluk::markalar())
        markalar << marka.ad;
    // Positions 1 to 3 in YER follow list order. The top and strip banners are GIF, and the bottom
    // one, showing every brand name, is BMP. The mime type goes to TUR.
    const QList<QPair<QByteArray, QString>> bannerlar{
        {DemoResim::ustBanner(firma), QStringLiteral("image/gif")},
        {DemoResim::seritBanner(
             QStringLiteral("14:00'E KADAR VERİLEN SİPARİŞLER AYNI GÜN KARGODA")),
         QStringLiteral("image/gif")},
        {DemoResim::altBanner(markalar), QStringLiteral("image/bmp")},
    };
    Sorgu ekle(
        db, QStringLiteral("INSERT INTO BANNER (YER, RESIM, TUR, GUNCELLEME) VALUES (?, ?, ?, ?)"));
    for (int i = 0; i < bannerlar.size(); ++i)
        ekle.bagla(i + 1)
            .bagla(bannerlar.at(i).first)
            .bagla(bannerlar.at(i).second)
            .bagla(QDateTime(m_bugun, QTime(8, 0)))
            .calistir();
}

void DemoIcerik::ayarlariYaz(const QSqlDatabase &db) const {
    // A key missing from AYAR matches no row and is silently left unwritten.
    Sorgu firmaBilgisi(db, QStringLiteral("UPDATE AYAR SET DEGER = ? WHERE ANAHTAR = ?"));
    const QList<QPair<const char *, QString>> firmaAyarlari{
        {"FIRMAADI", firmaUnvani},
        {"FIRMAADRESI", QStringLiteral("Organize Sanayi Bölgesi Mavi Cad. No: 14 Nilüfer / Bursa")},
        {"FIRMATELEFON", QStringLiteral("Tel: 0224 411 27 60")},
        {"FIRMAVERGI", QStringLiteral("Nilüfer V.D. 9250417386")},
        {"FIRMAWEB", QStringLiteral("www.varnelotomotiv.example")},
    };
    for (const auto &[anahtar, deger] : firmaAyarlari)
        firmaBilgisi.bagla(deger).bagla(QString::fromLatin1(anahtar)).calistir();
    // The marquee text carries HTML markup for bold and red text.
    Sorgu(db, QStringLiteral("UPDATE AYAR SET DEGER = ? WHERE ANAHTAR = 'KAYANYAZI'"))
        .bagla(QStringLiteral("<b>Varnel Otomotiv</b> B2B sistemine hoş geldiniz. Kampanyalı "
                              "ürünlerimiz için <font color=\"red\">Kampanyalı Stoklar</font> "
                              "sekmesine bakınız. Saat 14:00'e kadar verilen siparişler aynı gün "
                              "kargoda!"))
        .calistir();
}

void DemoIcerik::mailleriYaz(const QSqlDatabase &db) const {
    Sorgu ekle(db,
               QStringLiteral("INSERT INTO MAIL_ISTEK (SIRANO, TARIH, TUR, BILGISAYARID, CARINO, "
                              "BASLIK, KONU, FIRMAADI, KULLANICIADI, DURUM, GONDERIMZAMANI) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The first request is dated yesterday at 11:20, has DURUM 1 and a sending time one minute
    // later. The second is dated today at 09:05, has DURUM 0 and a NULL sending time. The computer
    // IDs and customers 1001 and 1002 match the BAYI and DEPO users that DemoCariler registers.
    const QDateTime dun(m_bugun.addDays(-1), QTime(11, 20));
    ekle.bagla(1)
        .bagla(dun)
        .bagla(1)
        .bagla(QStringLiteral("DEMO-BAYI"))
        .bagla(1001)
        .bagla(QStringLiteral("Fatura talebi"))
        .bagla(QStringLiteral("\"Geçen ayın faturalarının bir kopyasını rica ederiz.\""))
        .bagla(QStringLiteral("ÖZKAN OTO YEDEK PARÇA"))
        .bagla(QStringLiteral("BAYI"))
        .bagla(1)
        .bagla(dun.addSecs(60))
        .calistir();
    ekle.bagla(2)
        .bagla(QDateTime(m_bugun, QTime(9, 5)))
        .bagla(2)
        .bagla(QStringLiteral("DEMO-DEPO"))
        .bagla(1002)
        .bagla(QStringLiteral("Şifre Değiştirme İsteği"))
        .bagla(QString())
        .bagla(QStringLiteral("YILDIRIM OTOMOTİV"))
        .bagla(QStringLiteral("DEPO"))
        .bagla(0)
        .baglaBos()
        .calistir();
}
