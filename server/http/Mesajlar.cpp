/*
 * Builds the Turkish texts users see, either as plain strings or as CallErrors whose kind
 * (forbidden, bad request, too many requests, session expired) goes with the text. Numbers meant
 * for reading go through the Turkish locale via sayi and tutar. Refusals about a record join its
 * name from kayitAdi, a fixed sentence and the record's hint.
 */
#include "Mesajlar.h"

#include <QLocale>

namespace {

// Numbers as the users write them: 1.234,5
QString sayi(double deger) {
    // 'g' with 12 significant digits drops trailing zeros: 2000.0 gives "2.000" and 1234.5 gives
    // "1.234,5".
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(deger, 'g', 12);
}

QString tutar(double deger) {
    // Always two decimals: 1234.5 gives "1.234,50".
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(deger, 'f', 2);
}

CallError yasak(const QString &metin) {
    return CallError::forbidden(metin);
}

CallError hatali(const QString &metin) {
    return CallError::badRequest(metin);
}

// How a refusal names a record, and what the user can do about it.
struct KayitAdi {
    QString ad; // with %1 for its number where users know it
    QString ipucu;
};

// Every shown enumerator has a case, and only the order's name takes a number; hints start with a
// space because they are appended right after a sentence.
KayitAdi kayitAdi(Mesaj::Kayit kayit) {
    using K = Mesaj::Kayit;
    switch (kayit) {
    case K::SepetSatiri:
        return {QStringLiteral("Bu sepet satırı"), QStringLiteral(" Lütfen sepeti yenileyin.")};
    case K::Siparis:
        return {QStringLiteral("%1 numaralı sipariş"), QString()};
    case K::SiparisSatiri:
        return {QStringLiteral("Bu sipariş satırı"), QStringLiteral(" Lütfen listeyi yenileyin.")};
    case K::Fatura:
        return {QStringLiteral("Bu fatura"), QString()};
    case K::Tahsilat:
        return {QStringLiteral("Bu tahsilat"), QString()};
    case K::KartliOdeme:
        return {QStringLiteral("Bu kartlı ödeme makbuzu"), QString()};
    }
    // A value outside the cases gives an empty name and hint.
    return {};
}

QString adiyla(const KayitAdi &k, qint64 no) {
    // The number is filled in only when the name has a placeholder: Siparis with 42 gives "42
    // numaralı sipariş", while the other records ignore no.
    return k.ad.contains(u'%') ? k.ad.arg(no) : k.ad;
}

} // namespace

CallError Mesaj::cokFazlaHataliDeneme() {
    // The waits named here are text only; nothing in this file enforces them.
    return CallError::tooManyRequests(
        QStringLiteral("Çok fazla hatalı deneme. Lütfen 15 dakika sonra tekrar deneyin."));
}

CallError Mesaj::cokFazlaIstek() {
    return CallError::tooManyRequests(
        QStringLiteral("Çok fazla istek gönderildi. Lütfen bir dakika sonra tekrar deneyin."));
}

CallError Mesaj::bilgisayarKimligiHatali() {
    return hatali(QStringLiteral("Bu bilgisayarın kimliği okunamadı. Lütfen firmamızla görüşün."));
}

CallError Mesaj::girisBilgisiBos() {
    return hatali(QStringLiteral("Lütfen kullanıcı adını ve şifresini giriniz."));
}

CallError Mesaj::girisBilgisiUzun(int enUzun) {
    return hatali(
        QStringLiteral("Kullanıcı adı ve şifre en fazla %1 karakter olabilir.").arg(enUzun));
}

CallError Mesaj::oturumSuresiDoldu() {
    return {CallError::Kind::SessionExpired,
            QStringLiteral("Oturumunuzun süresi doldu. Lütfen yeniden giriş yapın.")};
}

CallError Mesaj::oturumYok() {
    return {CallError::Kind::SessionExpired,
            QStringLiteral("Oturumunuz kapandı. Lütfen yeniden giriş yapın.")};
}

QString Mesaj::sunucuHatasi() {
    return QStringLiteral("Sunucuda beklenmeyen bir hata oluştu. Lütfen biraz sonra tekrar "
                          "deneyin.");
}

QString Mesaj::veritabaniYok() {
    return QStringLiteral("Sunucu şu anda veritabanına ulaşamıyor. Lütfen biraz sonra tekrar "
                          "deneyin.");
}

QString Mesaj::istekCokBuyuk(qint64 enCokBayt) {
    // 1048576 shows as "1.048.576".
    return QStringLiteral("İstek çok büyük: bu çağrı en fazla %1 bayt gönderebilir.")
        .arg(sayi(double(enCokBayt)));
}

QString Mesaj::basliklarCokBuyuk() {
    return QStringLiteral("İsteğin başlıkları çok büyük.");
}

QString Mesaj::istekOkunamadi() {
    return QStringLiteral("İstek okunamadı.");
}

QString Mesaj::sunucuYogun() {
    return QStringLiteral("Sunucu şu anda çok yoğun. Lütfen biraz sonra tekrar deneyin.");
}

QString Mesaj::cokFazlaBaglanti() {
    return QStringLiteral("Sunucuya şu anda çok fazla bağlantı var. Lütfen biraz sonra tekrar "
                          "deneyin.");
}

QString Mesaj::yalnizcaSifreli() {
    return QStringLiteral("Bu sunucuya yalnızca şifreli bağlantıyla (https://) bağlanılır.");
}

CallError Mesaj::cariYetkiDisi(int carino) {
    // A number of zero or below means no cari is chosen yet, so the text asks for one instead of
    // naming it.
    if (carino <= 0)
        return yasak(QStringLiteral("Lütfen önce bir cari seçin."));
    // carino goes through plain arg, so it shows without digit grouping, unlike values passed
    // through sayi.
    return yasak(QStringLiteral("%1 numaralı cari hesap için yetkiniz bulunmuyor.").arg(carino));
}

CallError Mesaj::kayitYetkiDisi(Kayit kayit, qint64 no) {
    const KayitAdi k = kayitAdi(kayit);
    // SepetSatiri with any number gives the cart-line name, then the not-found sentence, then its
    // hint about refreshing the cart.
    return yasak(adiyla(k, no) + QStringLiteral(" bulunamadı ya da yetkiniz dışında.") + k.ipucu);
}

CallError Mesaj::baskaCarinin(Kayit kayit, qint64 no, int carino) {
    const KayitAdi k = kayitAdi(kayit);
    // arg is applied to the fixed sentence before joining, so the record name's own text is never
    // searched for placeholders.
    return yasak(adiyla(k, no) + QStringLiteral(" %1 numaralı cariye ait değil.").arg(carino)
                 + k.ipucu);
}

CallError Mesaj::kartYetkiDisi() {
    return yasak(QStringLiteral("Bu kullanıcının kartı bulunamadı ya da yetkiniz dışında."));
}

CallError Mesaj::istekBaskaBilgisayardan() {
    return yasak(
        QStringLiteral("İstekler yalnızca giriş yapılan bilgisayarın kimliğiyle gönderilebilir."));
}

CallError Mesaj::fiyatYetkisiYok() {
    return yasak(QStringLiteral("Fiyat değiştirme yetkiniz bulunmuyor."));
}

CallError Mesaj::miktarAraligi(double miktar, int enCok) {
    // sayi shows a fractional quantity as entered: 2.5 becomes "2,5" in the refusal.
    return hatali(QStringLiteral("Miktar 1 ile %1 arasında bir tam sayı olmalıdır; %2 girilemez.")
                      .arg(sayi(enCok), sayi(miktar)));
}

CallError Mesaj::fiyatAraligi(double fiyat) {
    // The allowed range is fixed text; the refused value is shown with two decimals.
    return hatali(QStringLiteral("Fiyat 0 ile 9.999.999.999,99 TL arasında olmalıdır; %1 "
                                 "girilemez.")
                      .arg(tutar(fiyat)));
}

CallError Mesaj::oranAraligi(double oran) {
    return hatali(QStringLiteral("İndirim oranı 0 ile 100 arasında olmalıdır; %1 girilemez.")
                      .arg(sayi(oran)));
}

CallError Mesaj::stokSatistaDegil(const QString &kod) {
    return hatali(QStringLiteral("%1 kodlu ürün şu anda satışta değil.").arg(kod));
}

CallError Mesaj::stokYok(qint64 stokno) {
    return hatali(QStringLiteral("%1 numaralı ürün bulunamadı.").arg(stokno));
}

CallError Mesaj::bakiyeEnAzBir(qint64 istenen) {
    // istenen is inserted raw, so 1500 shows as "1500" with no grouping.
    return hatali(QStringLiteral("Yeni bakiye en az 1 adet olmalıdır; %1 girilemez. Bakiyenin "
                                 "tamamı için \"Bakiyeyi Sil\"i kullanın.")
                      .arg(istenen));
}

CallError Mesaj::bakiyeAcigiAsiyor(qint64 acik) {
    // Both %1 take the same value, since arg fills every lowest-numbered placeholder: 1500 gives
    // "1.500" twice.
    return hatali(
        QStringLiteral("Açık bakiye %1 adettir; en fazla %1 girilebilir.").arg(sayi(double(acik))));
}

CallError Mesaj::acikBakiyeKalmadi() {
    return hatali(QStringLiteral("Bu sipariş satırının açık bakiyesi kalmadı. Lütfen listeyi "
                                 "yenileyin."));
}

CallError Mesaj::siparisMesajiUzun(qsizetype uzunluk, int enUzun) {
    // Lengths are converted to double for sayi; 2500 characters shows as "2.500".
    return hatali(QStringLiteral("Sipariş mesajı en fazla %1 karakter olabilir; yazdığınız mesaj "
                                 "%2 karakter.")
                      .arg(sayi(enUzun), sayi(double(uzunluk))));
}

CallError Mesaj::aramaMetniUzun(qsizetype uzunluk, int enUzun) {
    return hatali(QStringLiteral("Arama metni en fazla %1 karakter olabilir; yazdığınız metin %2 "
                                 "karakter.")
                      .arg(sayi(enUzun), sayi(double(uzunluk))));
}

CallError Mesaj::cokFazlaSatir(qsizetype adet, int enCok) {
    return hatali(QStringLiteral("Hızlı siparişte bir seferde en fazla %1 satır olabilir; "
                                 "listede %2 satır var.")
                      .arg(sayi(enCok), sayi(double(adet))));
}

CallError Mesaj::kodUzun(const QString &kod, int enUzun) {
    // The code is cut to enUzun characters and an ellipsis is added, so a 500-character code with
    // enUzun 50 shows 50 characters plus "…".
    return hatali(QStringLiteral("Bir kod en fazla %1 karakter olabilir: %2")
                      .arg(sayi(enUzun), kod.left(enUzun) + QStringLiteral("…")));
}

CallError Mesaj::alanBos(const QString &alan) {
    return hatali(QStringLiteral("Lütfen \"%1\" alanını doldurun.").arg(alan));
}

CallError Mesaj::alanUzun(const QString &alan, qsizetype uzunluk, int enUzun) {
    // The field caption is inserted as given, while both numbers go through sayi.
    return hatali(QStringLiteral("\"%1\" en fazla %2 karakter olabilir; yazdığınız %3 karakter.")
                      .arg(alan, sayi(enUzun), sayi(double(uzunluk))));
}
