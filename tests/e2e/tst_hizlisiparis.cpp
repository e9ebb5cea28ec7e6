// The quick order window against the real server: pasted lines of part codes and OEM numbers
// in several forms looked up at once, a code shared by two items chosen in the grid under the
// preview, the found lines added in one call and the basket reloaded, and a refusal that adds
// nothing.
#include "GercekSunucuDuzenegi.h"
#include "SatirBul.h"

#include <DataGrid.h>
#include <EkranGoruntusu.h>
#include <SepetSayfasi.h>
#include <THizliSiparis.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

class HizliSiparisE2eTest : public QObject, private GercekSunucuDuzenegi {
    Q_OBJECT

    SepetSayfasi *sepet = nullptr;
    std::unique_ptr<THizliSiparis> pencere;

    struct Urun {
        qint64 stokno;
        QString barkod;
        QString oem;
    };
    QList<Urun> urunler;

    void Kur() {
        QVERIFY(OrtamKur(QStringLiteral("BAYI")));
        sepet = ortam->Ekle<SepetSayfasi>();
        ortam->pencere.show();
        sepet->Goster();
        QVERIFY(SayfaOrtami::IslerBitsin(
            [this] { return ortam->gifsepet->isHidden() && sepet->cxGrid2->isEnabled(); }));
        pencere = std::make_unique<THizliSiparis>(*sepet, ortam->baglam, &ortam->pencere);
        pencere->resize(1280, 760);
        pencere->show();
    }

    QString Sonuc(int satir) const {
        const DataTable &t = pencere->Onizleme().Tablo();
        return t.text(satir, t.columnIndex(u"SONUC"));
    }

    qint64 Stokno(int satir) const {
        const DataTable &t = pencere->Onizleme().Tablo();
        return t.integer(satir, t.columnIndex(u"STOK_STOKNO"));
    }

    // What the server keeps in the dealer's basket: stock number → quantity.
    QMap<qint64, qint64> SepetMiktarlari() {
        QMap<qint64, qint64> sonuc;
        QSqlQuery q(m_sunucu.veritabani());
        q.prepare(QStringLiteral("SELECT STOKNO, MIKTAR FROM SEPET WHERE CARINO = ?"));
        q.addBindValue(ortam->sbilgi.CARINO);
        q.exec();
        while (q.next())
            sonuc[q.value(0).toLongLong()] += q.value(1).toLongLong();
        return sonuc;
    }

private Q_SLOTS:
    void initTestCase() {
        if (!Hazirla())
            return;
        // Five active items with an OEM number; the last two share one more, and a sixth is
        // taken off sale.
        QSqlQuery q(m_sunucu.veritabani());
        QVERIFY(q.exec(QStringLiteral("SELECT STOKNO, BARKOD, OEM1 FROM STOK WHERE AKTIF = 1 AND "
                                      "OEM1 <> '' AND LENGTH(BARKOD) > 5 ORDER BY STOKNO")));
        while (urunler.size() < 6 && q.next())
            urunler << Urun{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
        QCOMPARE(urunler.size(), 6);
        QVERIFY(m_sunucu.yaz(
            QStringLiteral("UPDATE STOK SET OEM4 = 'ORTAK-77', ARAMA_KOD = ARAMA_KOD || "
                           "'ORTAK77|' WHERE STOKNO IN (?, ?)"),
            {urunler.at(3).stokno, urunler.at(4).stokno}));
        QVERIFY(m_sunucu.yaz(QStringLiteral("UPDATE STOK SET AKTIF = 0 WHERE STOKNO = ?"),
                             {urunler.at(5).stokno}));
        // The demo catalogue shares OEM numbers among items; this one is the second's alone.
        urunler[1].oem = QStringLiteral("TEK-4455.66");
        QVERIFY(m_sunucu.yaz(
            QStringLiteral("UPDATE STOK SET OEM2 = ?, ARAMA_KOD = ARAMA_KOD || 'TEK445566|' "
                           "WHERE STOKNO = ?"),
            {urunler.at(1).oem, urunler.at(1).stokno}));
    }
    void cleanup() {
        pencere.reset();
        Kaldir();
    }

    void yapistirKontrolEtSecSepeteEkle() {
        Kur();
        const QMap<qint64, qint64> once = SepetMiktarlari();
        // The part code in lower case without its dashes, an OEM number with blanks for dots,
        // the shared OEM number, an item off sale, an unknown code and a bad quantity.
        QString kod0 = urunler.at(0).barkod.toLower();
        kod0.remove(u'-');
        QString oem1 = urunler.at(1).oem;
        oem1.replace(u'.', u' ');
        pencere->hizlimetin->setPlainText(
            kod0 + QStringLiteral("\t3\n") + oem1 + QStringLiteral(";2\n\n ortak.77 \n")
            + urunler.at(5).barkod + QStringLiteral("\nYOK-KOD-123 4\n") + urunler.at(2).barkod
            + QStringLiteral(";2,5\n"));
        const int sorgu = m_sunucu.cagriSayisi(u"StokKodlariBul");
        pencere->kontrolet->click();
        QCOMPARE(m_sunucu.cagriSayisi(u"StokKodlariBul"), sorgu + 1);
        QCOMPARE(pencere->Onizleme().SatirSayisi(), 6);
        const QStringList beklenen{QStringLiteral("Bulundu"),
                                   QStringLiteral("Bulundu"),
                                   QString::fromUtf8("Birden çok ürün; seçiniz"),
                                   QString::fromUtf8("Satışta değil"),
                                   QString::fromUtf8("Bulunamadı"),
                                   QString::fromUtf8("Geçersiz miktar")};
        for (int i = 0; i < beklenen.size(); ++i)
            QCOMPARE(Sonuc(i), beklenen.at(i));
        QCOMPARE(Stokno(0), urunler.at(0).stokno);
        QCOMPARE(Stokno(1), urunler.at(1).stokno);
        QCOMPARE(pencere->Onizleme().Tablo().integer(2, 0), 4); // the pasted line's number
        QVERIFY(pencere->ozet->text().startsWith(QString::fromUtf8("6 satır: 2 bulundu")));

        // The shared code's items under the preview; a double click chooses one.
        pencere->hizligrid->setFocusedRow(2);
        QVERIFY(pencere->eslesenler->isVisible());
        QCOMPARE(pencere->eslesenler->recordCount(), 2);
        GoruntuKaydet(*pencere, QStringLiteral("hizli_siparis_1280"));
        pencere->resize(1600, 900);
        GoruntuKaydet(*pencere, QStringLiteral("hizli_siparis_1600"));
        pencere->eslesenler->setFocusedRow(1);
        const QRect yer = pencere->eslesenler->visualRect(pencere->eslesenler->currentIndex());
        QTest::mouseDClick(pencere->eslesenler->viewport(), Qt::LeftButton, {}, yer.center());
        QCOMPARE(Sonuc(2), QStringLiteral("Bulundu"));
        QCOMPARE(Stokno(2), urunler.at(4).stokno);
        QCOMPARE(pencere->eslesenler->focusedRow(), 1); // still there to choose again

        const int ekleme = m_sunucu.cagriSayisi(u"SepetTopluEkle");
        pencere->sepeteekle->click();
        QCOMPARE(m_sunucu.cagriSayisi(u"SepetTopluEkle"), ekleme + 1);
        QCOMPARE(kutular->shown().back().text, QString::fromUtf8("3 satır sepete eklendi."));
        QMap<qint64, qint64> beklenenSepet = once;
        beklenenSepet[urunler.at(0).stokno] += 3;
        beklenenSepet[urunler.at(1).stokno] += 2;
        beklenenSepet[urunler.at(4).stokno] += 1;
        QCOMPARE(SepetMiktarlari(), beklenenSepet);
        // The page shows the basket the server has now.
        const DataTable &s = sepet->Sepet();
        QVERIFY(SatirBul(s, u"STOKNO", urunler.at(4).stokno) >= 0);
        QCOMPARE(pencere->result(), int(QDialog::Accepted));
    }

    // An item taken off sale after the preview: the whole list is refused and nothing added.
    void satistanKalkanHicbiriniEklemez() {
        Kur();
        const QMap<qint64, qint64> once = SepetMiktarlari();
        pencere->hizlimetin->setPlainText(urunler.at(0).barkod + QStringLiteral(" 1\n")
                                          + urunler.at(3).barkod + QStringLiteral(" 1\n"));
        pencere->kontrolet->click();
        QCOMPARE(pencere->Onizleme().Say(HizliSiparisOnizleme::Durum::Bulundu), 2);
        QVERIFY(m_sunucu.yaz(QStringLiteral("UPDATE STOK SET AKTIF = 0 WHERE STOKNO = ?"),
                             {urunler.at(3).stokno}));
        pencere->sepeteekle->click();
        QVERIFY(m_sunucu.yaz(QStringLiteral("UPDATE STOK SET AKTIF = 1 WHERE STOKNO = ?"),
                             {urunler.at(3).stokno}));
        QVERIFY(kutular->shown().back().text.contains(
            urunler.at(3).barkod + QString::fromUtf8(" kodlu ürün şu anda satışta değil.")));
        QCOMPARE(SepetMiktarlari(), once);
        QVERIFY(pencere->isVisible());
    }
};

QTEST_MAIN(HizliSiparisE2eTest)
#include "tst_hizlisiparis.moc"
