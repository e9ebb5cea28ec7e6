// Every wrapper of the client's proxy against the real server: each of the fifty methods
// called with valid arguments through Connection and TServerMethods1Client, its result taken
// out as the windows take it (tables with the fields their grids and windows read, objects,
// streams whose length matches the announced one, counts), as a dealer, as the
// representative with price rights and as a representative.
#include "TestSunucusu.h"

#include <Connection.h>
#include <DayCount.h>
#include <HexCoz.h>
#include <SessionStore.h>
#include <TServerMethods1Client.h>

#include <QDate>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

// The fields a table lacks of those named; empty when it has them all.
QStringList eksikAlanlar(const DataTable &t, const QStringList &alanlar) {
    // Looks the names up one by one; a column index below 0 means the field is absent. The missing
    // names keep the order of the input.
    QStringList eksik;
    for (const QString &alan : alanlar)
        if (t.columnIndex(alan) < 0)
            eksik << alan;
    return eksik;
}

// Splits on single spaces, so the lists must not contain doubled spaces, or an empty name would be
// reported missing.
QStringList alanlar(const char *liste) {
    return QString::fromUtf8(liste).split(u' ');
}

// The stock fields that the catalogue grids and the line dialog read.
const QStringList stokAlanlari = alanlar(
    "STOK_STOKNO DURUM BARKOD ADI DIGERADI OEM1 OEM2 OEM3 OEM4 OEMNO FINISHKOD URETICIKODU MARKA "
    "MODEL ANAGRUP OZELKOD BIRIM BARKOD_BARKODNO DPKOD PKOD KALAN KDV ALINANSIPARIS "
    "VERILENSIPARIS FIYAT K INDIRIMYAZI NETFIYAT KDVDAHIL IND1 IND2 IND3 IND4");

// The fields of an ordered line in the balances and order-lines windows.
const QStringList bakiyeAlanlari = alanlar(
    "VERILISTARIHI SIRANO SIPARISNO TARIH AKTAR STOKNO BARKOD FINISHKOD OEMNO STOKADI MIKTAR "
    "BIRIMFIYAT ILKFIYAT TUTAR INDIRIMYAZI INDIRIMORANI1 INDIRIMORANI2 INDIRIMORANI3 "
    "INDIRIMORANI4 INDIRIMTUTAR NETBIRIMFIYAT KDV VERGITUTARI NETTUTAR KUR KURTL VERENIDNO SAAT "
    "TESLIMID KARGOID ACIKLAMA IDNO VERENSIRANO VEREN CARIKOD CARIADI OEM1 OEM2 OEM3 OEM4 "
    "STOK_STOKNO URETICIKODU DIGERADI DPKOD MARKA MODEL ANAGRUP OZELKOD PKOD TESLIM KARGO "
    "TESLIMEDILEN KALAN STOKHAR_NO ELDEKI DURUM ALINANSIPARIS VERILENSIPARIS");

// A macro rather than a function, because QVERIFY2 returns from the calling test slot when it
// fails; do-while(false) makes it a single statement. The failure message lists every missing
// field at once, for example "missing: KDV SIRANO".
#define ALANLAR(tablo, liste)                                                                      \
    do {                                                                                           \
        const QStringList eksik = eksikAlanlar((tablo), (liste));                                  \
        QVERIFY2(eksik.isEmpty(), qPrintable(QStringLiteral("missing: ") + eksik.join(u' ')));     \
    } while (false)

// The column is looked up on every call; the tests check their fields with ALANLAR before reading
// them this way.
double Deger(const DataTable &t, int satir, QStringView alan) {
    return t.real(satir, t.columnIndex(alan));
}

QString Metin(const DataTable &t, int satir, QStringView alan) {
    return t.text(satir, t.columnIndex(alan));
}

// The first row whose field has the value; -1 when none.
int Satir(const DataTable &t, QStringView alan, const QString &deger) {
    // Compares text, so callers pass numeric keys as QString::number values, as with STOKHAR_NO
    // below.
    for (int r = 0; r < t.rowCount(); ++r)
        if (Metin(t, r, alan) == deger)
            return r;
    return -1;
}

} // namespace

// Drives the proxy directly over one Connection to a TestSunucusu, with no windows. The server and
// connection are set up once for the run. Each slot logs in again through Giris, which replaces
// m_kayit.
class ProxyE2eTest : public QObject {
    Q_OBJECT

    TestSunucusu m_sunucu;
    Connection m_bag;
    TSonucBilgisi m_kayit; // the logged-in user's record

    // A fresh proxy for one call on the open connection, as the windows make one per call.
    template <class F> auto Cagir(F &&cagri) {
        // The auto return type lets each call keep its own result type, such as a DataTable, an
        // optional, an int or a QString.
        TServerMethods1Client vekil(m_bag);
        return cagri(vekil);
    }

    bool Giris(const QString &kullanici) {
        // The machine id is derived from the user name by TestSunucusu, so the same user always
        // logs in with the same id.
        const QString id = TestSunucusu::bilgisayarId(kullanici);
        const std::optional<TSonucBilgisi> onBilgi =
            Cagir([&](TServerMethods1Client &v) { return v.BuyukGetir(id); });
        // Login has two steps. BuyukGetir must know the machine id (Varmi) but return no name yet;
        // GirisYap must then return the given name with no password in the record. Any other
        // answer makes Giris return false.
        if (!onBilgi || !onBilgi->Varmi || !onBilgi->ADI.isEmpty())
            return false;
        const std::optional<TSonucBilgisi> kayit = Cagir([&](TServerMethods1Client &v) {
            return v.GirisYap(id, kullanici, QStringLiteral("1234"));
        });
        if (!kayit || kayit->ADI != kullanici || !kayit->SIFRE.isEmpty())
            return false;
        // The credentials are kept in the shared session store; oturumSessizceYenilenir relies on
        // them being there to log in again.
        SessionStore::shared().setCredentials({id, kullanici, QStringLiteral("1234")});
        m_kayit = *kayit;
        return true;
    }

    // A day count as the date pickers send it.
    static double Gun(QDate gun) { return dayCountFromDate(gun); }

private Q_SLOTS:
    void initTestCase() {
        // When the server does not start, the connection is never opened, and the tests then fail
        // at their first calls.
        if (!m_sunucu.baslat())
            return;
        m_bag.setHostName(m_sunucu.host());
        m_bag.setPort(m_sunucu.port());
        m_bag.open();
    }

    void cleanupTestCase() { m_bag.close(); }

    // Login and what the main window shows around the catalogue.
    void girisVeVitrin() {
        QVERIFY(Giris(QStringLiteral("BAYI")));
        // BAYI is a dealer: customer type 0, with a customer number of its own.
        QCOMPARE(m_kayit.MusteriTipi, 0);
        QVERIFY(m_kayit.CARINO > 0);

        const QString yazi = Cagir([](auto &v) { return v.KayanYaziGetir(); });
        QVERIFY(!yazi.isEmpty());
        // boy is an out parameter that each banner call overwrites with its announced length, and
        // the stream must have exactly that size. It starts at -1, so a call that never sets it
        // cannot pass the check.
        qint64 boy = -1;
        const std::optional<QByteArray> ust = Cagir([&](auto &v) { return v.BannerResimVer(boy); });
        QVERIFY(ust && ust->size() == boy && ust->startsWith("GIF8"));
        const std::optional<QByteArray> serit =
            Cagir([&](auto &v) { return v.BannerResimVer2(boy); });
        QVERIFY(serit && serit->size() == boy && serit->startsWith("GIF8"));
        const std::optional<QByteArray> alt =
            Cagir([&](auto &v) { return v.BannerResimVer3(boy); });
        QVERIFY(alt && alt->size() == boy && alt->startsWith("BM") && boy >= 11);

        const int reklam = Cagir([](auto &v) { return v.AcilisReklamAdet(); });
        QVERIFY(reklam > 0);
        // The first opening advert is asked for by index 0. Its picture comes as hex text, and
        // HexCoz has to turn it into bytes.
        const std::optional<TAcilisEkran> ilk = Cagir([](auto &v) { return v.AcilisREklamVer(0); });
        QVERIFY(ilk && !ilk->Baslik.isEmpty());
        const std::optional<QByteArray> resim = HexCoz(ilk->Resim);
        QVERIFY(resim && resim->startsWith("\xFF\xD8\xFF"));

        const DataTable balon = Cagir([&](auto &v) { return v.BalonGetir(m_kayit); });
        QCOMPARE(balon.columnCount(), 5);
        QCOMPARE(balon.rowCount(), 1);
        // Index 4 is the fifth of the five columns.
        QVERIFY(balon.isFloatField(4));

        const std::optional<TAcilisEkranlariki> duyurular =
            Cagir([](auto &v) { return v.AcilisEkranlarVer2(); });
        QVERIFY(duyurular && !duyurular->Ekranlar.isEmpty());
        bool kampanyaBagi = false;
        // Every announcement needs a positive SiraNo. A picture is decoded only when one is
        // present, and at least one announcement must carry the #KAMPANYA# search.
        for (const TAcilisEkran &e : duyurular->Ekranlar) {
            QVERIFY(e.SiraNo > 0);
            if (!e.Resim.isEmpty())
                QVERIFY2(HexCoz(e.Resim), qPrintable(e.Baslik));
            kampanyaBagi |= e.Arama == QLatin1String("#KAMPANYA#");
        }
        QVERIFY(kampanyaBagi);
    }

    // Search, pictures, new and campaign items at the dealer's prices.
    void katalog() {
        QVERIFY(Giris(QStringLiteral("BAYI")));
        // The search text is passed with spaces around it.
        const DataTable stok =
            Cagir([&](auto &v) { return v.StokAraGetir(QStringLiteral(" fren "), m_kayit); });
        ALANLAR(stok, stokAlanlari + alanlar("RESIM LISTEFIYAT1 KAMPFIYAT Y"));
        QVERIFY(stok.rowCount() > 0);
        QCOMPARE(Deger(stok, 0, u"KALAN"), 0.0); // stock on hand is not for a dealer

        // The picture's stock number is taken straight from the server's database, so ResimVer5 is
        // asked for one that exists.
        QSqlQuery q(m_sunucu.veritabani());
        QVERIFY(q.exec(QStringLiteral("SELECT MIN(STOKNO) FROM STOK_RESIM WHERE TUR = "
                                      "'image/jpeg'"))
                && q.next());
        qint64 boy = 0;
        const std::optional<QByteArray> resim =
            Cagir([&](auto &v) { return v.ResimVer5(q.value(0).toInt(), boy); });
        QVERIFY(resim && resim->size() == boy && resim->startsWith("\xFF\xD8\xFF"));

        // New items are asked for by customer number alone, and every row must be flagged Y = 1.
        const DataTable yeniler = Cagir([&](auto &v) { return v.YenilerVer2(m_kayit.CARINO); });
        ALANLAR(yeniler, stokAlanlari + alanlar("INDIRIM LISTEFIYAT1 KAMPFIYAT"));
        QVERIFY(yeniler.rowCount() > 0);
        for (int r = 0; r < yeniler.rowCount(); ++r)
            QCOMPARE(Deger(yeniler, r, u"Y"), 1.0);

        const DataTable kampanya =
            Cagir([&](auto &v) { return v.KampanyaliVer2(m_kayit.CARINO, m_kayit.MusteriTipi); });
        ALANLAR(kampanya, stokAlanlari + alanlar("INDIRIM ESKIFIYAT RESIM Y DURUM"));
        QVERIFY(kampanya.rowCount() > 0);
        for (int r = 0; r < kampanya.rowCount(); ++r) {
            // Campaign rows carry K = 1 and a FIYAT strictly below ESKIFIYAT, for example 80
            // against 100.
            QCOMPARE(Deger(kampanya, r, u"K"), 1.0);
            QVERIFY(Deger(kampanya, r, u"FIYAT") < Deger(kampanya, r, u"ESKIFIYAT"));
        }
        // The campaign list prices an item as the search does.
        const QString barkod = Metin(kampanya, 0, u"BARKOD");
        // A barcode search can return several rows, so the exact barcode is found with Satir
        // before the four prices are compared.
        const DataTable ayni = Cagir([&](auto &v) { return v.StokAraGetir(barkod, m_kayit); });
        const int r = Satir(ayni, u"BARKOD", barkod);
        QVERIFY(r >= 0);
        for (const char *alan : {"FIYAT", "IND1", "NETFIYAT", "KDVDAHIL"})
            QCOMPARE(Deger(ayni, r, QString::fromLatin1(alan)),
                     Deger(kampanya, 0, QString::fromLatin1(alan)));
    }

    // The basket from a new line to a sent order and its detail.
    void sepetVeSiparis() {
        QVERIFY(Giris(QStringLiteral("BAYI")));
        const int carino = m_kayit.CARINO;
        const DataTable stok =
            Cagir([&](auto &v) { return v.StokAraGetir(QStringLiteral("amortisör"), m_kayit); });
        QVERIFY(stok.rowCount() > 0);
        // Numeric fields come back as reals, so the stock number is narrowed to int.
        const int stokno = int(Deger(stok, 0, u"STOK_STOKNO"));
        // The line goes in at quantity 2 with the search's own tax, price, discounts and campaign
        // flag. The test expects 1 back.
        const int eklendi = Cagir([&](auto &v) {
            return v.SepetEkle2(m_kayit, carino, stokno, Metin(stok, 0, u"BARKOD"),
                                Metin(stok, 0, u"ADI"), 2, Deger(stok, 0, u"KDV"),
                                Deger(stok, 0, u"FIYAT"), Deger(stok, 0, u"IND1"), m_kayit.Sirano,
                                int(Deger(stok, 0, u"K")), Deger(stok, 0, u"IND2"),
                                Deger(stok, 0, u"IND3"), Deger(stok, 0, u"IND4"));
        });
        QCOMPARE(eklendi, 1);

        DataTable sepet = Cagir([&](auto &v) { return v.SepetVer2(carino); });
        ALANLAR(sepet, alanlar("SEC VERILISTARIHI BARKOD STOKADI MIKTAR BIRIMFIYAT TUTAR "
                               "INDIRIMYAZI NETBIRIMFIYAT KDV VERGITUTARI NETTUTAR SIRANO "
                               "STOK_STOKNO INDIRIMTUTAR INDIRIMORANI1 KALAN"));
        // The loop keeps the last line with this stock and quantity 2, since the basket may
        // already hold lines from earlier runs.
        int yeni = -1;
        for (int r = 0; r < sepet.rowCount(); ++r)
            if (Deger(sepet, r, u"STOK_STOKNO") == stokno && Deger(sepet, r, u"MIKTAR") == 2)
                yeni = r;
        QVERIFY(yeni >= 0);
        const int sirano = int(Deger(sepet, yeni, u"SIRANO"));
        // The line is raised to quantity 3, found by its SIRANO, with the second to fourth
        // discounts passed as 0.
        const int guncellendi = Cagir([&](auto &v) {
            return v.SepetGuncelle2(m_kayit, carino, stokno, Metin(sepet, yeni, u"BARKOD"),
                                    Metin(sepet, yeni, u"STOKADI"), 3, Deger(sepet, yeni, u"KDV"),
                                    Deger(sepet, yeni, u"BIRIMFIYAT"),
                                    Deger(sepet, yeni, u"INDIRIMORANI1"), m_kayit.Sirano, sirano, 0,
                                    0, 0);
        });
        QCOMPARE(guncellendi, 1);
        // Only the new line goes into the order.
        for (int r = 0; r < sepet.rowCount(); ++r) {
            const int satir = int(Deger(sepet, r, u"SIRANO"));
            // Each basket line gets a selection flag, and only the new line gets 1.
            Cagir([&](auto &v) {
                v.SepetSecimGuncelle(satir, satir == sirano ? 1 : 0);
                return 0;
            });
        }
        // Either an empty answer or a text mentioning TL is accepted.
        const QString vade = Cagir([&](auto &v) { return v.CariVadeGunGecmismiBul(carino); });
        QVERIFY(vade.isEmpty() || vade.contains(QStringLiteral("TL")));

        const DataTable teslim = Cagir([](auto &v) { return v.TeslimVer(); });
        ALANLAR(teslim, alanlar("TESLIMID ADI"));
        const DataTable kargo = Cagir([](auto &v) { return v.KargoVer(); });
        ALANLAR(kargo, alanlar("KARGOID ADI"));
        QVERIFY(teslim.rowCount() > 0 && kargo.rowCount() > 0);
        const int kargoId = int(Deger(kargo, 0, u"KARGOID"));
        // The firms are listed for the first shipping kind, and the order takes the first one.
        const DataTable firmalar = Cagir([&](auto &v) { return v.KargolarVer(kargoId); });
        ALANLAR(firmalar, alanlar("SIRANO ADI UYARI"));
        QVERIFY(firmalar.rowCount() > 0);

        // The order takes the first delivery and shipping choices. SiparisKaydet returns only a
        // bool, so its note is what later finds the order among the previous orders.
        const bool kaydedildi = Cagir([&](auto &v) {
            return v.SiparisKaydet(m_kayit, carino, int(Deger(teslim, 0, u"TESLIMID")), kargoId,
                                   QStringLiteral("Uçtan uca sipariş"), m_kayit.Sirano,
                                   int(Deger(firmalar, 0, u"SIRANO")));
        });
        QVERIFY(kaydedildi);

        const DataTable onceki = Cagir([&](auto &v) { return v.OncekiSiparisler(carino); });
        ALANLAR(onceki, alanlar("CARINO IDNO TARIH KUR KURTL VERENIDNO KARGO TESLIM VEREN "
                                "CARIKOD CARIADI VERGI NETTUTAR TUTAR DURUM KARGOADI "
                                "VERENINNOTU ALANNOTU"));
        const int son = Satir(onceki, u"VERENINNOTU", QStringLiteral("Uçtan uca sipariş"));
        QVERIFY(son >= 0);
        const int idno = int(Deger(onceki, son, u"IDNO"));
        const DataTable ayrinti = Cagir([&](auto &v) { return v.SiparisAyrintisi2(carino, idno); });
        ALANLAR(ayrinti, alanlar("VERILISTARIHI BARKOD STOKADI MIKTAR BIRIMFIYAT TUTAR "
                                 "NETTUTAR KALAN TESLIMEDILEN STOK_STOKNO"));
        // Only the selected line went into the order, at its raised quantity of 3.
        QCOMPARE(ayrinti.rowCount(), 1);
        QCOMPARE(Deger(ayrinti, 0, u"MIKTAR"), 3.0);
        const std::optional<TSiparisDipAyrinti> dip =
            Cagir([&](auto &v) { return v.SiparisAytintisiDip(0, idno); });
        QVERIFY(dip);
        QCOMPARE(dip->SizinMesaj, QStringLiteral("Uçtan uca sipariş"));
        QCOMPARE(dip->Durumu, QStringLiteral("Alındı"));

        // What was left in the basket goes line by line, then all at once.
        sepet = Cagir([&](auto &v) { return v.SepetVer2(carino); });
        QVERIFY(sepet.rowCount() > 1);
        const int silinecek = int(Deger(sepet, 0, u"SIRANO"));
        QCOMPARE(Cagir([&](auto &v) {
                     return v.SepetSatirSil(m_kayit, silinecek, QStringLiteral("sil"));
                 }),
                 1);
        QCOMPARE(Cagir([&](auto &v) { return v.SepetHepsiniSil(m_kayit); }), sepet.rowCount() - 1);
        QCOMPARE(Cagir([&](auto &v) { return v.SepetVer2(carino); }).rowCount(), 0);
    }

    // The statement with an invoice and a card payment behind its rows, and the receipt.
    void cariHesap() {
        QVERIFY(Giris(QStringLiteral("BAYI")));
        const int carino = m_kayit.CARINO;
        const DataTable ekstre = Cagir([&](auto &v) { return v.CariEkstreVer(carino); });
        ALANLAR(ekstre, alanlar("CARINO TARIH TURADI EVRAK BORC ALACAK KUR BAKIYE D IDNO "
                                "ACIKLAMA"));
        // Takes the first movement whose kind contains Fatura and the first Tahsilat.
        int fatura = -1, tahsilat = -1;
        for (int r = 0; r < ekstre.rowCount(); ++r) {
            if (Metin(ekstre, r, u"TURADI").contains(QStringLiteral("Fatura")) && fatura < 0)
                fatura = r;
            if (Metin(ekstre, r, u"TURADI") == QLatin1String("Tahsilat") && tahsilat < 0)
                tahsilat = r;
        }
        QVERIFY(fatura >= 0 && tahsilat >= 0);

        const int faturaNo = int(Deger(ekstre, fatura, u"IDNO"));
        const DataTable satirlar = Cagir([&](auto &v) { return v.FaturaGetir(carino, faturaNo); });
        ALANLAR(
            satirlar,
            alanlar("OEMNO STOKADI FINISHKOD MARKA MODEL ANAGRUP BIRIM STOKHAR_MIKTAR "
                    "STOKHAR_TLBIRIMFIYATI STOKHAR_TLTUTAR STOKHAR_INDIRIM1 STOKHAR_INDIRIM2 KDV "
                    "STOKHAR_TOPLAMINDIRIM STOKHAR_TOPLAMMASRAF STOKHAR_NETTLBIRIMFIYATI "
                    "STOKHAR_NETTLTUTAR OZELKOD BARKOD STOKHAR_HAREKETTARIHI "
                    "STOKHAR_HAREKETTIPI2 EVRAKNO STOKHAR_TLVERGI IRSALIYEEVRAKNO "
                    "STOKHAR_IRSTARIHI SATIRACIKLMASI STOKHAR_SAAT STOKHAR_VADE SIPARISEVRAKNO "
                    "SIPARISTARIHI IRSALIYETIP2 SATICIADI IDNO"));
        QVERIFY(satirlar.rowCount() > 0);
        // The invoice lines belong to this movement: their EVRAKNO equals the statement's EVRAK.
        QCOMPARE(Metin(satirlar, 0, u"EVRAKNO"), Metin(ekstre, fatura, u"EVRAK"));
        const DataTable alt = Cagir([&](auto &v) { return v.FaturaAltGetir(faturaNo); });
        ALANLAR(alt, alanlar("TOPLAM TOPLAMINDIRIM MATRAH KDVTUTAR KDVDAHIL"));
        QCOMPARE(alt.rowCount(), 1);
        // The footer's total including tax must equal the debit shown on the statement row.
        QCOMPARE(Deger(alt, 0, u"KDVDAHIL"), Deger(ekstre, fatura, u"BORC"));

        const int tahsilatNo = int(Deger(ekstre, tahsilat, u"IDNO"));
        const DataTable tah = Cagir([&](auto &v) { return v.Tahsilat(tahsilatNo); });
        // Payment field names are mixed case and include non-ASCII letters. One name contains a
        // space, so it is added whole instead of going through the split.
        ALANLAR(tah, alanlar("Tarih Türü Cins EvrakNo Vade Tutar Kur KurTL Açıklama Ref Saat")
                         + QStringList{QStringLiteral("Döviz Tutar")});
        QCOMPARE(Deger(tah, 0, u"Tutar"), Deger(ekstre, tahsilat, u"ALACAK"));
        // The virtual POS number ties the payment to its card receipt.
        const int sirano = Cagir([&](auto &v) { return v.SanalposSiranoVer(tahsilatNo); });
        QVERIFY(sirano > 0); // the demo dealer paid by card
        qint64 boy = 0;
        const std::optional<QByteArray> pdf =
            Cagir([&](auto &v) { return v.SAnalPosPdfVer(sirano, boy); });
        QVERIFY(pdf && pdf->size() == boy && pdf->startsWith("%PDF-"));

        // The balance text must parse as a number and equal the last row's running balance
        // exactly.
        const QString durum = Cagir([&](auto &v) { return v.CariDurumVer(carino); });
        bool sayi = false;
        const double bakiye = durum.toDouble(&sayi);
        QVERIFY2(sayi, qPrintable(durum));
        QCOMPARE(bakiye, Deger(ekstre, ekstre.rowCount() - 1, u"BAKIYE"));
    }

    // Open balances with a quantity change and a deletion, the order lines and the stock
    // movements of an item, the price change of the representative with price rights.
    void bakiyeler() {
        QVERIFY(Giris(QStringLiteral("BAYI")));
        // The dealer's record is copied, because the later login as YETKILI replaces m_kayit.
        const TSonucBilgisi bayi = m_kayit;
        DataTable b = Cagir([&](auto &v) { return v.BakiyelerVer2(bayi.CARINO); });
        ALANLAR(b, bakiyeAlanlari);
        int degisecek = -1;
        for (int r = 0; r < b.rowCount() && degisecek < 0; ++r)
            if (Deger(b, r, u"KALAN") >= 2)
                degisecek = r;
        QVERIFY(degisecek >= 0 && b.rowCount() >= 3);
        // Reads a field as an int from b. It captures b by reference, so after b is reloaded below
        // it reads the new rows.
        const auto satir = [&](int r, const char *alan) {
            return int(Deger(b, r, QString::fromLatin1(alan)));
        };
        const int degisenSatir = satir(degisecek, "STOKHAR_NO");
        QCOMPARE(Cagir([&](auto &v) {
                     return v.BakiyeDegistir(bayi, satir(degisecek, "STOK_STOKNO"),
                                             satir(degisecek, "SIRANO"), degisenSatir, 1, 1,
                                             Metin(b, degisecek, u"BARKOD"));
                 }),
                 1);
        // The deleted line is row 0 unless that is the changed line, in which case it is row 1, so
        // the two never coincide.
        const int silinecek = degisecek == 0 ? 1 : 0;
        const int silinenSatir = satir(silinecek, "STOKHAR_NO");
        QCOMPARE(Cagir([&](auto &v) {
                     // The call is given the line's ordered and remaining quantities; afterwards
                     // the line is gone from the open list.
                     return v.BakiyeDuzenle(
                         bayi, satir(silinecek, "STOK_STOKNO"), satir(silinecek, "SIRANO"),
                         silinenSatir, Deger(b, silinecek, u"MIKTAR"),
                         Deger(b, silinecek, u"KALAN"), Metin(b, silinecek, u"BARKOD"));
                 }),
                 1);
        // Rows are found again in the reload by STOKHAR_NO, compared as text.
        b = Cagir([&](auto &v) { return v.BakiyelerVer2(bayi.CARINO); });
        const int kalan = Satir(b, u"STOKHAR_NO", QString::number(degisenSatir));
        QVERIFY(kalan >= 0);
        QCOMPARE(Deger(b, kalan, u"KALAN"), 1.0);
        QCOMPARE(Satir(b, u"STOKHAR_NO", QString::number(silinenSatir)), -1);

        // kalan indexes the reloaded b, and satir reads that same table, so this is the changed
        // line's stock.
        const int stokno = satir(kalan, "STOK_STOKNO");
        const DataTable tum = Cagir([&](auto &v) { return v.TumSiparislerVer(bayi.CARINO, 0); });
        ALANLAR(tum, bakiyeAlanlari);
        // The list of all orders still holds the struck line, now with nothing left.
        const int silinen = Satir(tum, u"STOKHAR_NO", QString::number(silinenSatir));
        QVERIFY(silinen >= 0);
        QCOMPARE(Deger(tum, silinen, u"KALAN"), 0.0);
        const DataTable birStok =
            Cagir([&](auto &v) { return v.TumSiparislerVer(bayi.CARINO, stokno); });
        QVERIFY(birStok.rowCount() > 0);

        QSqlQuery q(m_sunucu.veritabani());
        // Takes the smallest stock number the dealer has movements for, so StokHareketVer has rows
        // to return.
        QVERIFY(q.exec(QStringLiteral("SELECT MIN(STOKNO) FROM STOK_HAREKET WHERE CARINO = %1")
                           .arg(bayi.CARINO))
                && q.next());
        const DataTable hareket =
            Cagir([&](auto &v) { return v.StokHareketVer(bayi.CARINO, q.value(0).toInt()); });
        ALANLAR(hareket, alanlar("BARKOD TARIH TURU EVRAKSERI EVRAKSIRA MIKTAR TLBIRIMFIYAT "
                                 "TLVERGI TLTUTAR INDIRIM1 INDIRIM8 TOPLAMINDIRIM MASRAF1 "
                                 "MASRAF2 TOPLAMMASRAF NETBIRIMFIYAT NETTLTUTAR VADE STOKCARIKOD "
                                 "KDVDAHILBIRIMFIYAT KDVDAHILTUTAR SATICI"));
        QVERIFY(hareket.rowCount() > 0);

        // The representative with price rights works on the dealer's balance.
        QVERIFY(Giris(QStringLiteral("YETKILI")));
        // The representative's record is given the dealer's CARINO, as the console does.
        TSonucBilgisi konsol = m_kayit;
        konsol.CARINO = bayi.CARINO;
        // Both quantity arguments are the line's MIKTAR; the price becomes 200 with a first
        // discount of 10.
        QCOMPARE(Cagir([&](auto &v) {
                     return v.BakiyeFiyatDegistir(konsol, 0, satir(kalan, "SIRANO"), degisenSatir,
                                                  Deger(b, kalan, u"MIKTAR"),
                                                  Deger(b, kalan, u"MIKTAR"),
                                                  Metin(b, kalan, u"BARKOD"), 200, 10);
                 }),
                 1);
        const DataTable fiyatli = Cagir([&](auto &v) { return v.BakiyelerVer2(bayi.CARINO); });
        const int r = Satir(fiyatli, u"STOKHAR_NO", QString::number(degisenSatir));
        QCOMPARE(Deger(fiyatli, r, u"BIRIMFIYAT"), 200.0);
        QCOMPARE(Deger(fiyatli, r, u"INDIRIMORANI1"), 10.0);
        // The net price is 200 × (1 − 10/100) = 180.
        QCOMPARE(Deger(fiyatli, r, u"NETBIRIMFIYAT"), 180.0);
        QVERIFY(Deger(fiyatli, r, u"ELDEKI") >= 0);
    }

    // The card for the request forms, a mail and a password-change request.
    void istekler() {
        QVERIFY(Giris(QStringLiteral("BAYI")));
        const std::optional<TMobilCariBilgisi> kart =
            Cagir([&](auto &v) { return v.MobilCariBilgisiGetir(0, m_kayit.BILGISAYARID); });
        QVERIFY(kart);
        QCOMPARE(kart->CARINO, m_kayit.CARINO);
        QCOMPARE(kart->CARIADI, m_kayit.CariAdi);
        QCOMPARE(kart->KULLANICIADI, m_kayit.ADI);
        QVERIFY(!kart->ADRES1.isEmpty() && !kart->VERGINO.isEmpty());
        // The balance must equal debit minus credit, for example 1500 − 400 = 1100.
        QCOMPARE(kart->TLBAKIYE, kart->TLBORC - kart->TLALACAK);

        QSqlQuery q(m_sunucu.veritabani());
        // Counts the request rows, or gives -1 when the query yields no row, which then fails the
        // comparison.
        const auto istekSayisi = [&] {
            q.exec(QStringLiteral("SELECT COUNT(*) FROM MAIL_ISTEK"));
            return q.next() ? q.value(0).toInt() : -1;
        };
        const int once = istekSayisi();
        const QString id = m_kayit.BILGISAYARID;
        // The last argument has a quoted part followed by a comma. The check below expects the
        // quotes dropped, the comma inside them kept, and the comma after them stored as a CRLF
        // break.
        Cagir([&](auto &v) {
            return v.MailGonserCariNormal(
                id, QStringLiteral("Fatura kopyası"), kart->CARIADI, kart->ADRES1, kart->ADRES2,
                kart->ILCE, kart->SEHIR, kart->TEL1, kart->FAX1, kart->VERGIDAIRESI, kart->VERGINO,
                kart->YETKILI, kart->KULLANICIADI, kart->SIFRE, kart->MAIL, QString(),
                QStringLiteral("\"Merhaba, faturanın\",kopyası"));
        });
        Cagir([&](auto &v) {
            return v.MailGonserCari(
                id, QStringLiteral("Şifre Değiştirme İsteği"), kart->CARIADI, kart->ADRES1,
                kart->ADRES2, kart->ILCE, kart->SEHIR, kart->TEL1, kart->FAX1, kart->VERGIDAIRESI,
                kart->VERGINO, QStringLiteral("YETKİLİ"), kart->KULLANICIADI,
                QStringLiteral("yeni"), QStringLiteral("a@b.example"), QString());
        });
        // Each of the two calls must add one request row.
        QCOMPARE(istekSayisi(), once + 2);
        // Reads back the newest row with TUR 1 by SIRANO.
        QVERIFY(q.exec(QStringLiteral("SELECT KONU FROM MAIL_ISTEK WHERE TUR = 1 ORDER BY "
                                      "SIRANO DESC"))
                && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("Merhaba, faturanın\r\nkopyası"));
    }

    // The representative's console and reports.
    void temsilci() {
        QVERIFY(Giris(QStringLiteral("TEMSILCI")));
        // TEMSILCI logs in as customer type 1.
        QCOMPARE(m_kayit.MusteriTipi, 1);
        // A search with empty text must still return customers.
        const DataTable cariler = Cagir([&](auto &v) { return v.CariAra(m_kayit, QString()); });
        ALANLAR(cariler, alanlar("CARINO CARIKOD CARIADI SATICISI TLBAKIYE DURUM SEPET INDIRIM "
                                 "VADE ALINDI ONAYLANDI GORULDU HAZIRLANDI PARCALIHAZIRLANDI"));
        QVERIFY(cariler.rowCount() > 0);
        const DataTable sepetli = Cagir([&](auto &v) { return v.CariSepetVer(m_kayit, 1); });
        ALANLAR(sepetli, alanlar("CARINO CARIKOD CARIADI SEPET"));
        // The basket count must equal the number of customers listed with a basket.
        const int sepetSayisi = Cagir([&](auto &v) { return v.SepetSayisi(m_kayit); });
        QCOMPARE(sepetSayisi, sepetli.rowCount());
        const std::optional<TTusSonuclari> tus =
            Cagir([&](auto &v) { return v.TusSonuclariVer(m_kayit); });
        QVERIFY(tus && tus->Alindi + tus->Onaylandi + tus->Goruldu > 0);

        // Both report bounds are day counts covering the last year up to today.
        const double bugun = Gun(QDate::currentDate());
        const double once = Gun(QDate::currentDate().addYears(-1));
        const DataTable siparis =
            Cagir([&](auto &v) { return v.RaporAlinanSiparisler(m_kayit, once, bugun); });
        ALANLAR(siparis, alanlar("SATICIADI IDNO CARINO TARIH KUR KURTL VERENIDNO KARGO TESLIM "
                                 "VEREN CARIKOD CARIADI DURUM KARGOADI VERGI NETTUTAR TUTAR"));
        QVERIFY(siparis.rowCount() > 0);
        // The report's TARIH must come typed as a date, and IDNO as a float field.
        QCOMPARE(siparis.column(siparis.columnIndex(u"TARIH")).type, DbxType::Date);
        QVERIFY(siparis.isFloatField(siparis.columnIndex(u"IDNO")));
        const DataTable satilan =
            Cagir([&](auto &v) { return v.RaporEnCokSatilanStoklar(m_kayit, once, bugun); });
        ALANLAR(satilan, alanlar("BARKOD KOD ADI DEPARTMAN MIKTAR NETTUTAR TLVERGI TUTAR"));
        QVERIFY(satilan.rowCount() > 0);
        // Best sellers must come in descending order of MIKTAR; equal neighbours pass.
        for (int r = 1; r < satilan.rowCount(); ++r)
            QVERIFY(Deger(satilan, r - 1, u"MIKTAR") >= Deger(satilan, r, u"MIKTAR"));

        const int carino = int(Deger(cariler, 0, u"CARINO"));
        qint64 boy = 0;
        // The report is for the first listed customer and that customer's seller, over today only;
        // the PDF must match its announced length.
        const std::optional<QByteArray> rapor = Cagir([&](auto &v) {
            return v.RaporGetir(6, 6, m_kayit.Sirano, carino, Metin(cariler, 0, u"SATICISI"), bugun,
                                bugun, boy);
        });
        QVERIFY(rapor && rapor->size() == boy && rapor->startsWith("%PDF-"));
    }

    // An ended session is renewed silently with this run's login, also after a restart of the
    // server, and the call then answers as if nothing had happened.
    void oturumSessizceYenilenir() {
        QVERIFY(Giris(QStringLiteral("BAYI")));
        // GirisYap calls are counted on the server, so the silent renewal shows as exactly one
        // more.
        const int once = m_sunucu.cagriSayisi(u"GirisYap");
        // Deleting every session row ends the login on the server side.
        QSqlQuery(m_sunucu.veritabani()).exec(QStringLiteral("DELETE FROM OTURUM"));
        QVERIFY(Cagir([&](auto &v) { return v.SepetVer2(m_kayit.CARINO); }).columnCount() > 0);
        // QTRY_COMPARE keeps polling, with events processed, until the count matches or it times
        // out.
        QTRY_COMPARE(m_sunucu.cagriSayisi(u"GirisYap"), once + 1);

        m_sunucu.durdur();
        QVERIFY(m_sunucu.baslat());
        // The restarted server may listen on another port, so the connection is closed and
        // reopened there. The stored credentials have to renew the session on the next call.
        m_bag.close();
        m_bag.setPort(m_sunucu.port());
        m_bag.open();
        QVERIFY(Cagir([&](auto &v) { return v.SepetVer2(m_kayit.CARINO); }).columnCount() > 0);
    }
};

QTEST_MAIN(ProxyE2eTest)
#include "tst_e2e_proxy.moc"
