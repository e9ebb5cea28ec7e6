// The quick order as a dealer meets it: the real varnelb2b-server on a loopback port over a
// large catalogue (default a million items), the quick order window over a basket page, and
// a list of 500 lines pasted into it. Each run times "Kontrol Et" (the lines read, every code
// looked up in one StokKodlariBul call, the preview filled) and "Sepete Ekle" (the found lines
// added in one SepetTopluEkle call, the basket reloaded), the two together being the end to
// end time. The basket is emptied between runs, outside the time.
//
//   bench_hizlisiparis [--db URL] [--items N] [--lines L] [--runs R]
//
// Without --db the catalogue is the SQLite file that bench_stoksearch keeps under /tmp, made
// here on the first run. The lines name items spread over the catalogue in turn by the part
// code as written, by the part code in lower case without its dashes and by the first OEM
// number, with quantities 1 to 9.
#include <BenchSunucusu.h>
#include <DataGrid.h>
#include <SayfaOrtami.h>
#include <ScriptedMessageBoxes.h>
#include <SepetSayfasi.h>
#include <SunucuCagir.h>
#include <THizliSiparis.h>

#include "Sorgu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"
#include "Yuzdelik.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// `adet` lines of code and quantity for active items spread over the catalogue.
QString liste(const QString &adres, int adet) {
    const Veritabani vt(adres);
    const QSqlDatabase db = vt.baglanti();
    const qint64 enBuyuk =
        Sorgu::tekDeger(db, QStringLiteral("SELECT MAX(STOKNO) FROM STOK")).toLongLong();
    QStringList satirlar;
    for (int i = 0; i < adet; ++i) {
        Sorgu s(db, QStringLiteral("SELECT BARKOD, OEM1 FROM STOK WHERE STOKNO >= ? AND AKTIF = 1 "
                                   "AND OEM1 <> '' ORDER BY STOKNO LIMIT 1"));
        s.bagla(enBuyuk * i / adet).calistir();
        if (!s.sonraki())
            continue;
        QString kod = s.metin(0);
        if (i % 3 == 1)
            kod = kod.toLower().remove(u'-');
        else if (i % 3 == 2)
            kod = s.metin(1);
        satirlar << kod + u'\t' + QString::number(i % 9 + 1);
    }
    return satirlar.join(u'\n');
}

double ms(const QElapsedTimer &t) {
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QCommandLineParser a;
    const QCommandLineOption dbSecenegi(QStringLiteral("db"), QStringLiteral("Database."),
                                        QStringLiteral("URL"));
    const QCommandLineOption adetSecenegi(QStringLiteral("items"), QStringLiteral("Items."),
                                          QStringLiteral("N"), QStringLiteral("1000000"));
    const QCommandLineOption satirSecenegi(QStringLiteral("lines"), QStringLiteral("Lines."),
                                           QStringLiteral("L"), QStringLiteral("500"));
    const QCommandLineOption kosuSecenegi(QStringLiteral("runs"), QStringLiteral("Runs."),
                                          QStringLiteral("R"), QStringLiteral("5"));
    a.addOptions({dbSecenegi, adetSecenegi, satirSecenegi, kosuSecenegi});
    a.addHelpOption();
    a.process(uygulama);
    const int adet = a.value(adetSecenegi).toInt();
    const int kosu = std::max(1, a.value(kosuSecenegi).toInt());
    const QString dosya = BenchSunucusu::katalogDosyasi(adet);
    const QString adres =
        a.isSet(dbSecenegi) ? a.value(dbSecenegi) : QStringLiteral("sqlite:") + dosya;
    if (!BenchSunucusu::hazirla(adres, adet, !a.isSet(dbSecenegi) && !QFile::exists(dosya)))
        return 1;
    QString metin;
    try {
        metin = liste(adres, a.value(satirSecenegi).toInt());
    } catch (const VeritabaniHatasi &h) {
        std::fprintf(stderr, "bench_hizlisiparis: %s\n", qPrintable(h.metin()));
        return 1;
    }
    const int satirSayisi = int(metin.count(u'\n')) + 1;

    QProcess sunucu;
    const quint16 port = BenchSunucusu::baslat(sunucu, adres);
    if (port == 0) {
        std::fprintf(stderr, "bench_hizlisiparis: the server did not start\n");
        return 1;
    }
    int cikis = 0;
    {
        ScriptedMessageBoxes kutular;
        SayfaOrtami ortam(port);
        if (!ortam.GirisYap(BenchSunucusu::bilgisayarId(), QStringLiteral("BAYI"))) {
            std::fprintf(stderr, "bench_hizlisiparis: the login failed\n");
            return 1;
        }
        auto *sepet = ortam.Ekle<SepetSayfasi>();
        ortam.pencere.show();
        std::printf("quick order of %d lines, %s, %d runs, times in ms\n\n", satirSayisi,
                    qPrintable(adres), kosu);
        std::printf("%4s | %9s %9s %9s | %6s %7s\n", "run", "lookup", "add", "total", "found",
                    "several");
        std::vector<double> toplamlar;
        for (int k = 0; k < kosu; ++k) {
            KopyaIleCagir(ortam.bagc, 0,
                          [&](TServerMethods1Client &v) { v.SepetHepsiniSil(ortam.sbilgi); });
            sepet->SepetGetir();
            THizliSiparis pencere(*sepet, ortam.baglam, &ortam.pencere);
            pencere.resize(1280, 760);
            pencere.show();
            pencere.hizlimetin->setPlainText(metin);
            QElapsedTimer t;
            t.start();
            pencere.kontrolet->click();
            const double bakma = ms(t);
            const int bulunan = pencere.Onizleme().Say(HizliSiparisOnizleme::Durum::Bulundu);
            // The demo's items share OEM numbers, so some lines rightly wait for the dealer's
            // choice; every line is still answered.
            const int secilecek = pencere.Onizleme().Say(HizliSiparisOnizleme::Durum::Secilecek);
            pencere.sepeteekle->click();
            const double toplam = ms(t);
            toplamlar.push_back(toplam);
            const bool eklendi =
                sepet->Sepet().rowCount() > 0 && pencere.result() == QDialog::Accepted;
            if (bulunan + secilecek != satirSayisi || !eklendi)
                cikis = 1;
            std::printf("%4d | %9.1f %9.1f %9.1f | %6d %7d%s\n", k + 1, bakma, toplam - bakma,
                        toplam, bulunan, secilecek, eklendi ? "" : " (not added)");
        }
        std::printf("\nend to end: p50 %.1f ms, max %.1f ms (goal 1000 ms)\n",
                    yuzdelik(toplamlar, 0.5), yuzdelik(toplamlar, 1.0));
    }
    sunucu.terminate();
    sunucu.waitForFinished(5000);
    return cikis;
}
