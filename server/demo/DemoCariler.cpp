/*
 * Writes the demo's sales representatives, customers, users and per-customer price conditions, in
 * that order. Each random section draws from its own branch of m_rastgele (10, 11, 12).
 * carileriYaz builds the DemoCari list. kullanicilariYaz then writes user numbers and names into
 * that list, and kosullariYaz reads its rates. The filled list is returned for the demo's orders
 * and invoices.
 */
#include "DemoCariler.h"

#include "AramaMetni.h"
#include "DemoSozluk.h"
#include "SifreOzeti.h"
#include "Sorgu.h"
#include "TopluEkleyici.h"

#include <QDateTime>

namespace {

// Builds a number as prefix plus three digit groups, e.g. "0532 417 23 58".
QString telefon(DemoRastgele &r, const QString &onEk) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(onEk)
        .arg(r.aralik(200, 999))
        .arg(r.aralik(10, 99))
        .arg(r.aralik(10, 99));
}

QString kisiAdi(DemoRastgele &r) {
    return r.sec(DemoSozluk::kisiler()) + u' ' + r.sec(DemoSozluk::soyadlar());
}

// Plain ASCII for e-mail addresses.
QString postaAdi(const QString &ad) {
    return AramaMetni::sikistir(ad).toLower();
}

// Sets only the first two rate slots; the others keep IndirimOranlari's defaults. For example,
// oranlar(1000, 500) gives oran[0] = 1000 and oran[1] = 500.
IndirimOranlari oranlar(qint32 a, qint32 b = 0) {
    IndirimOranlari o;
    o.oran[0] = a;
    o.oran[1] = b;
    return o;
}

} // namespace

DemoCariler::DemoCariler(const DemoRastgele &rastgele, QDate bugun, int cariSayisi)
    : m_rastgele(rastgele)
    , m_bugun(bugun)
    , m_cariSayisi(cariSayisi) {}

QList<DemoCari> DemoCariler::yaz(const QSqlDatabase &db) const {
    saticilariYaz(db);
    QList<DemoCari> cariler = carileriYaz(db);
    kullanicilariYaz(db, cariler);
    kosullariYaz(db, cariler);
    return cariler;
}

void DemoCariler::saticilariYaz(const QSqlDatabase &db) const {
    // The loop reads adlar.at(i) for each of the SaticiSayisi representatives, so this list needs
    // at least that many names (four).
    const QStringList adlar{QStringLiteral("AHMET YILMAZ"), QStringLiteral("AYŞE KAYA"),
                            QStringLiteral("MEHMET DEMİR"), QStringLiteral("ZEYNEP ÇELİK")};
    DemoRastgele r = m_rastgele.dal(10);
    Sorgu ekle(db, QStringLiteral(
                       "INSERT INTO SATICI (SATICINO, ADI, TELEFON, MAIL) VALUES (?, ?, ?, ?)"));
    // SATICINO runs from 1 to SaticiSayisi. The mail address uses only the first word of the name,
    // passed through postaAdi.
    for (int i = 0; i < SaticiSayisi; ++i)
        ekle.bagla(i + 1)
            .bagla(adlar.at(i))
            .bagla(telefon(r, QStringLiteral("0532")))
            .bagla(postaAdi(adlar.at(i).section(u' ', 0, 0))
                   + QStringLiteral("@varnelotomotiv.example"))
            .calistir();
}

QList<DemoCari> DemoCariler::carileriYaz(const QSqlDatabase &db) const {
    DemoRastgele r = m_rastgele.dal(11);
    TopluEkleyici ekleyici(db, QStringLiteral("CARI"),
                           {QStringLiteral("CARINO"),         QStringLiteral("CARIKOD"),
                            QStringLiteral("CARIADI"),        QStringLiteral("YETKILI"),
                            QStringLiteral("OZELKOD"),        QStringLiteral("ANAGRUP"),
                            QStringLiteral("ALTGRUP"),        QStringLiteral("KOD1"),
                            QStringLiteral("ADRES1"),         QStringLiteral("ADRES2"),
                            QStringLiteral("ILCE"),           QStringLiteral("IL"),
                            QStringLiteral("ULKE"),           QStringLiteral("TEL1"),
                            QStringLiteral("TEL2"),           QStringLiteral("GSM"),
                            QStringLiteral("FAX1"),           QStringLiteral("EMAIL"),
                            QStringLiteral("VERGIDAIRESI"),   QStringLiteral("VERGINO"),
                            QStringLiteral("SATICINO"),       QStringLiteral("VADE"),
                            QStringLiteral("VADEKONTROLGUN"), QStringLiteral("VADEKONTROLAY"),
                            QStringLiteral("RISKLIMITI"),     QStringLiteral("ARAMA")});
    const QStringList firmalar = DemoSozluk::firmalar();
    const QStringList ekler{QString(), QStringLiteral(" LTD. ŞTİ."), QStringLiteral(" A.Ş."),
                            QStringLiteral(" VE TİC.")};
    QList<DemoCari> cariler;
    for (int i = 0; i < m_cariSayisi; ++i) {
        DemoCari c;
        // Customer numbers start at 1001. Representatives are assigned round-robin: i = 5 gives 1
        // + 5 % 4 = 2.
        c.carino = 1001 + i;
        c.saticino = 1 + i % SaticiSayisi;
        // Names cycle through firmalar, and the suffix changes with each full pass. With 20 firms,
        // i = 23 gives firm 3 with " LTD. ŞTİ.". After four passes the names repeat.
        c.cariAdi =
            firmalar.at(i % firmalar.size()) + ekler.at((i / firmalar.size()) % ekler.size());
        c.vade = int(r.sec(QList<qint64>{0, 30, 45, 60, 90}));
        // The first customer (1001) always gets a general rate of 1000. Every other customer draws
        // from the list.
        const qint64 genel = i == 0 ? 1000 : r.sec(QList<qint64>{0, 500, 1000, 1500, 2000});
        c.oranlar = oranlar(qint32(genel), r.olasilik(0.3) ? 500 : 0);
        const auto &[il, ilceler] = r.sec(DemoSozluk::iller());
        const QString ilce = r.sec(ilceler);
        // With saticino 2 and i = 6 the code is "120.02.007".
        const QString kod = QStringLiteral("120.%1.%2")
                                .arg(c.saticino, 2, 10, QLatin1Char('0'))
                                .arg(i + 1, 3, 10, QLatin1Char('0'));
        // The customer's number makes the address unique even when two names share a first word.
        const QString posta = postaAdi(c.cariAdi.section(u' ', 0, 0)) + QString::number(i + 1)
                              + QStringLiteral("@bayi.example");
        // The values must follow the column order above. A braced list evaluates left to right, so
        // the random draws inside it always happen in this order. Inserting or reordering a draw
        // shifts every later value in this branch.
        ekleyici.ekle({c.carino,
                       kod,
                       c.cariAdi,
                       kisiAdi(r),
                       r.olasilik(0.3) ? QStringLiteral("BAYİ-A") : QStringLiteral("BAYİ-B"),
                       QStringLiteral("YEDEK PARÇA BAYİLERİ"),
                       il,
                       QStringLiteral("BÖLGE %1").arg(c.saticino),
                       QStringLiteral("SANAYİ SİTESİ %1. BLOK NO:%2")
                           .arg(r.aralik(1, 12))
                           .arg(r.aralik(1, 80)),
                       QStringLiteral("%1 CADDESİ").arg(r.sec(DemoSozluk::soyadlar())),
                       ilce,
                       il,
                       QStringLiteral("TÜRKİYE"),
                       telefon(r, QStringLiteral("0212")),
                       r.olasilik(0.5) ? telefon(r, QStringLiteral("0216")) : QString(),
                       telefon(r, QStringLiteral("0533")),
                       telefon(r, QStringLiteral("0212")),
                       posta,
                       QString(ilce + QStringLiteral(" V.D.")),
                       QString::number(r.aralik(1000000000LL, 9999999999LL)),
                       c.saticino,
                       c.vade,
                       r.sec(QList<qint64>{0, 7, 15}),
                       0,
                       r.aralik(50, 500) * 1000 * 100, // the margin over the balance
                       AramaMetni::adlar({kod, c.cariAdi, il, ilce})});
        cariler << c;
    }
    // Called once, after the last row, as in every bulk insert here.
    ekleyici.bitir();
    return cariler;
}

void DemoCariler::kullanicilariYaz(const QSqlDatabase &db, QList<DemoCari> &cariler) const {
    // tip goes to MUSTERITIPI. satici is used only when cari is -1. tumCariler goes to TUMCARILER.
    struct Kullanici {
        QString ad;
        int tip;
        int cari; // index into cariler, -1 for representatives
        int satici;
        int tumCariler;
        int aktif;
    };
    // Customer users point at cariler[0] to cariler[3], so at least four customers must exist.
    // BAYI therefore belongs to customer 1001 and DEPO to 1002, which matches the mail requests
    // DemoIcerik writes for DEMO-BAYI and DEMO-DEPO.
    const QList<Kullanici> kullanicilar{
        {QStringLiteral("BAYI"), 0, 0, 0, 0, 1},
        {QStringLiteral("DEPO"), 3, 1, 0, 0, 1},
        {QStringLiteral("KAMPANYASIZ"), 4, 2, 0, 0, 1},
        {QStringLiteral("TEMSILCI"), 1, -1, 1, 0, 1},
        {QStringLiteral("YETKILI"), 2, -1, 2, 1, 1},
        {QStringLiteral("PASIF"), 0, 3, 0, 0, 0},
    };
    Sorgu kullanici(db, QStringLiteral("INSERT INTO KULLANICI (SIRANO, ADI, SIFRE, MAIL, AKTIF, "
                                       "MUSTERITIPI, CARINO, SATICINO, TUMCARILER) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Every demo user has the password 1234; one hash serves them all.
    const QString sifre = SifreOzeti::olustur(QStringLiteral("1234"));
    Sorgu bilgisayar(db, QStringLiteral("INSERT INTO BILGISAYAR (BILGISAYARID, KULLANICISIRANO, "
                                        "BILGISAYARADI, KAYITZAMANI) VALUES (?, ?, ?, ?)"));
    // SIRANO follows list order, from 1 for BAYI to 6 for PASIF.
    int sirano = 0;
    for (const Kullanici &k : kullanicilar) {
        ++sirano;
        kullanici.bagla(sirano)
            .bagla(k.ad)
            .bagla(sifre)
            .bagla(k.ad.toLower() + QStringLiteral("@bayi.example"))
            .bagla(k.aktif)
            .bagla(k.tip);
        // Binding is positional. Both branches bind exactly two values, for CARINO and SATICINO,
        // with NULL for whichever does not apply.
        if (k.cari >= 0) {
            cariler[k.cari].kullanici = sirano;
            cariler[k.cari].kullaniciAdi = k.ad;
            kullanici.bagla(cariler.at(k.cari).carino).baglaBos();
        } else {
            kullanici.baglaBos().bagla(k.satici);
        }
        kullanici.bagla(k.tumCariler).calistir();
        // Each user gets one computer, "DEMO-" plus the user name, registered at 10:00 thirty days
        // before m_bugun.
        bilgisayar.bagla(QStringLiteral("DEMO-") + k.ad)
            .bagla(sirano)
            .bagla(QStringLiteral("DEMO-PC"))
            .bagla(QDateTime(m_bugun.addDays(-30), QTime(10, 0)))
            .calistir();
    }
}

// Every customer gets a general condition row with its own two rates. About half also get a brand
// row: the first rate plus 500, the second unchanged, and 250 in the third slot. About 30% get a
// FİLTRE group row at 2500, valid from 20 days before m_bugun to 40 days after. SIRANO counts
// across all rows, so the numbers are consecutive and unique.
void DemoCariler::kosullariYaz(const QSqlDatabase &db, const QList<DemoCari> &cariler) const {
    DemoRastgele r = m_rastgele.dal(12);
    TopluEkleyici ekleyici(db, QStringLiteral("CARI_ISKONTO"),
                           {QStringLiteral("SIRANO"), QStringLiteral("CARINO"),
                            QStringLiteral("STOKNO"), QStringLiteral("MARKA"),
                            QStringLiteral("ANAGRUP"), QStringLiteral("IND1"),
                            QStringLiteral("IND2"), QStringLiteral("IND3"), QStringLiteral("IND4"),
                            QStringLiteral("BASLANGIC"), QStringLiteral("BITIS")});
    int sirano = 0;
    // A default QVariant binds as NULL for the columns a row leaves open.
    const QVariant bos;
    for (const DemoCari &c : cariler) {
        ekleyici.ekle({++sirano, c.carino, bos, bos, bos, c.oranlar.oran[0], c.oranlar.oran[1], 0,
                       0, bos, bos});
        if (r.olasilik(0.5)) {
            const auto &marka = r.sec(DemoSozluk::markalar());
            ekleyici.ekle({++sirano, c.carino, bos, marka.ad, bos, c.oranlar.oran[0] + 500,
                           c.oranlar.oran[1], 250, 0, bos, bos});
        }
        if (r.olasilik(0.3))
            ekleyici.ekle({++sirano, c.carino, bos, bos, QStringLiteral("FİLTRE"), 2500, 0, 0, 0,
                           m_bugun.addDays(-20), m_bugun.addDays(40)});
    }
    ekleyici.bitir();
}
