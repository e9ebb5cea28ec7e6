/*
 * Opens the card-payment web page for the session's customer. Asks the server for the customer's
 * balance text and builds a payment address carrying the customer number, name and that text.
 * Opens the address in Chrome when ChromeYolu finds a path, and otherwise in the system browser.
 * An empty answer, which is also what any exception from the call gives, shows a connection error
 * and switches to the page named sstoklistesi instead.
 */
#include "SanalPosSayfasi.h"

#include <IstemciAyarlari.h>
#include <MesajGoster.h>
#include <SayfaBaglami.h>
#include <SunucuCagir.h>
#include <TSonucBilgisi.h>
#include <UrlKodla.h>
#include <UserPaths.h>

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

// Percent-encodes one query value, so a space becomes %20 and & becomes %26.
QString Deger(const QString &metin) {
    return QString::fromLatin1(QUrl::toPercentEncoding(metin));
}

} // namespace

SanalPosSayfasi::SanalPosSayfasi(SayfaBaglami &baglam, QWidget *parent)
    : SekmeSayfasi(baglam, {QStringLiteral("ss"), QStringLiteral("Sanal Pos"), 12, QString()},
                   parent) {}

void SanalPosSayfasi::Goster() {
    ssShow();
}

QString SanalPosSayfasi::OdemeAdresi(int carino, const QString &cariAdi, const QString &bakiye) {
    // Only the base address goes through UrlKodla; Deger encodes each query value.
    return UrlKodla(WebAdresi() + QStringLiteral("kartode.html")) + QStringLiteral("?carino=")
           + QString::number(carino) + QStringLiteral("&sube=MERKEZ&firmasi=") + Deger(cariAdi)
           + QStringLiteral("&bakiye=") + Deger(bakiye);
}

QString SanalPosSayfasi::CariDurumGetir() {
    QString durum;
    const int carino = baglam.sbilgi.CARINO;
    try {
        KopyaIleCagir(baglam.bagc, 0,
                      [&](TServerMethods1Client &vekil) { durum = vekil.CariDurumVer(carino); });
    } catch (...) {
        durum.clear();
    }
    return durum;
}

void SanalPosSayfasi::ssShow() {
    const QString bakiye = CariDurumGetir();
    if (bakiye.isEmpty()) {
        MesajGoster(QString::fromUtf8("Bağlantı Hatası \r\nLütfen Sonra Tekrar Deneyiniz !"),
                    MsgDlgType::Error, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
        for (SekmeSayfasi *sayfa : baglam.sayfalar) {
            if (sayfa->objectName() == QLatin1String("sstoklistesi"))
                sayfa->AktifYap();
        }
        return;
    }
    const QString adres = OdemeAdresi(baglam.sbilgi.CARINO, baglam.sbilgi.CariAdi, bakiye);
    // False means no Chrome path was found and the system browser did not open the address.
    if (!TarayicidaAc(adres))
        MesajGoster(QString::fromUtf8("Sisteminiz Güvenli Değil\r\nÖdeme Alamıyoruz !\r\n"
                                      "Lütfen Windows'u güncelleyiniz"),
                    MsgDlgType::Warning, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
}

// A browser that was asked but did not start is not reported.
bool SanalPosSayfasi::TarayicidaAc(const QString &adres) const {
    const QString chrome = ChromeYolu(chromeKoku).trimmed();
    if (!chrome.isEmpty()) {
        QProcess::startDetached(chrome, {QStringLiteral("--start-maximized"), adres});
        return true;
    }
    // fromEncoded treats the address as already encoded, so it is not encoded a second time.
    return QDesktopServices::openUrl(QUrl::fromEncoded(adres.toLatin1()));
}
