/*
 * Drives one registration page from the alanlar table. bos renders it empty with the computer id.
 * gonder parses a url-encoded post into Alanlar and checks it with hatalar, then either renders it
 * again with status 400 and the messages or hands it to m_kaydet and returns the thank-you page.
 * Every page is wrapped by cerceve with the firm name from m_firmaAdi, fetched on each render, and
 * user text is HTML-escaped with kacir before it enters markup.
 */
#include "KayitFormu.h"

#include "EpostaAdresi.h"
#include "WebEndpoints.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace {

// One field of the form: its name in the page, its caption, its longest text, and whether
// it must be filled in.
struct Alan {
    const char *ad;
    // Points at the Alanlar member this field fills, so one table drives parsing in gonder, checks
    // in hatalar and rendering in sayfa through a.*uye.
    QString KayitFormu::Alanlar::*uye;
    QString etiket;
    int enUzun;
    bool gerekli;
};

// The order here is the order of inputs on the page and of error lines; ad is also the form key
// that gonder reads back.
const Alan alanlar[] = {
    {"firma", &KayitFormu::Alanlar::firma, QStringLiteral("Firma adı"), 100, true},
    {"vergidairesi", &KayitFormu::Alanlar::vergiDairesi, QStringLiteral("Vergi dairesi"), 60, true},
    {"vergino", &KayitFormu::Alanlar::vergiNo, QStringLiteral("Vergi numarası"), 20, true},
    {"yetkili", &KayitFormu::Alanlar::yetkili, QStringLiteral("Yetkili kişi"), 60, true},
    {"telefon", &KayitFormu::Alanlar::telefon, QStringLiteral("Telefon"), 30, true},
    {"mail", &KayitFormu::Alanlar::mail, QStringLiteral("E-posta"), 100, true},
    {"sehir", &KayitFormu::Alanlar::sehir, QStringLiteral("Şehir"), 40, true},
    {"not", &KayitFormu::Alanlar::not_, QStringLiteral("Notunuz"), 2000, false},
};

// The id has no row in alanlar: it travels in a hidden input named id and is checked against this
// length only in hatalar.
constexpr int EnUzunKimlik = 100;

QString kacir(const QString &metin) {
    return metin.toHtmlEscaped();
}

const QString stil = QStringLiteral(
    "body{margin:0;font-family:'DejaVu Sans',Tahoma,Arial,sans-serif;background:#eef1f6;"
    "color:#1d2733}"
    "header{background:#13294b;color:#fff;padding:18px 32px}"
    "header h1{margin:0;font-size:22px}header p{margin:4px 0 0;color:#c9d4e6;font-size:14px}"
    "main{max-width:640px;margin:28px auto;background:#fff;border-radius:8px;padding:24px 32px;"
    "box-shadow:0 2px 8px rgba(19,41,75,.12)}"
    "label{display:block;font-weight:bold;font-size:14px;margin:14px 0 4px}"
    "input,textarea{width:100%;box-sizing:border-box;padding:8px 10px;font-size:15px;"
    "border:1px solid #9aa8bc;border-radius:4px;font-family:inherit}"
    "textarea{height:90px;resize:vertical}"
    ".kimlik{font-size:13px;color:#4a5a70;background:#f3f5f9;padding:8px 10px;border-radius:4px}"
    ".hata{background:#fdecea;color:#8a1c12;border:1px solid #f0b7ae;border-radius:4px;"
    "padding:8px 14px;margin-bottom:8px}"
    ".hata li{margin:2px 0}"
    "button{margin-top:20px;background:#d35400;color:#fff;border:0;border-radius:4px;"
    "padding:10px 26px;font-size:16px;cursor:pointer}"
    ".zorunlu{color:#d35400}");

// firma and baslik are escaped here but icerik goes in as given, so callers escape what they put
// into it; the four-argument arg fills %1 to %4 in one pass, so a percent sign in the firm name is
// not substituted again.
QString cerceve(const QString &firma, const QString &baslik, const QString &icerik) {
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"tr\"><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
                          "<title>%1 - %2</title><style>%3</style></head><body><header><h1>%1"
                          "</h1><p>B2B Sipariş Sistemi</p></header><main>%4</main></body></html>\n")
        .arg(kacir(firma), kacir(baslik), stil, icerik);
}

QString alanHtml(const Alan &a, const QString &deger) {
    const QString ad = QString::fromLatin1(a.ad);
    const QString etiket =
        kacir(a.etiket)
        + (a.gerekli ? QStringLiteral(" <span class=\"zorunlu\">*</span>") : QString());
    // The note gets a textarea and all other rows get an input; maxlength mirrors enUzun, and
    // hatalar repeats the length checks on the server.
    if (ad == QLatin1String("not"))
        return QStringLiteral("<label for=\"%1\">%2</label><textarea id=\"%1\" name=\"%1\" "
                              "maxlength=\"%3\">%4</textarea>")
            .arg(ad, etiket)
            .arg(a.enUzun)
            .arg(kacir(deger));
    const QString tur = ad == QLatin1String("mail")      ? QStringLiteral("email")
                        : ad == QLatin1String("telefon") ? QStringLiteral("tel")
                                                         : QStringLiteral("text");
    // The escaped user value goes in the last arg call, so any %n it contains stays as text.
    return QStringLiteral("<label for=\"%1\">%2</label><input id=\"%1\" name=\"%1\" type=\"%3\" "
                          "maxlength=\"%4\" value=\"%5\"%6>")
        .arg(ad, etiket, tur)
        .arg(a.enUzun)
        .arg(kacir(deger), a.gerekli ? QStringLiteral(" required") : QString());
}

} // namespace

KayitFormu::KayitFormu(Kaydet kaydet, FirmaAdi firmaAdi)
    : m_kaydet(std::move(kaydet))
    , m_firmaAdi(std::move(firmaAdi)) {}

QStringList KayitFormu::hatalar(const Alanlar &a) {
    QStringList sonuc;
    // An empty id or one longer than 100 characters yields a single line asking the visitor to use
    // the address the program opened.
    if (a.bilgisayarId.isEmpty() || a.bilgisayarId.size() > EnUzunKimlik)
        sonuc << QStringLiteral("Bilgisayar kimliği okunamadı; lütfen formu programın açtığı "
                                "adresten doldurun.");
    for (const Alan &alan : alanlar) {
        const QString &deger = a.*alan.uye;
        // Because of else-if, an empty required field reports only that it is empty; an empty
        // optional note passes, since its length is 0.
        if (alan.gerekli && deger.isEmpty())
            sonuc << QStringLiteral("\"%1\" boş olamaz.").arg(alan.etiket);
        else if (deger.size() > alan.enUzun)
            sonuc << QStringLiteral("\"%1\" en fazla %2 karakter olabilir.")
                         .arg(alan.etiket)
                         .arg(alan.enUzun);
    }
    if (!a.mail.isEmpty() && !EpostaAdresiMi(a.mail))
        sonuc << QStringLiteral("\"E-posta\" geçerli bir e-posta adresi olmalı.");
    // Exactly 10 or 11 digits: 1234567890 passes, while 123456789 or 12345-67890 fails; an empty
    // value is left to the required check above, so it is reported once.
    if (!a.vergiNo.isEmpty()
        && !QRegularExpression(QStringLiteral("^[0-9]{10,11}$")).match(a.vergiNo).hasMatch())
        sonuc << QStringLiteral("\"Vergi numarası\" 10 ya da 11 rakamdan oluşmalı.");
    return sonuc;
}

WebResponse KayitFormu::bos(const QString &bilgisayarId) const {
    Alanlar a;
    a.bilgisayarId = bilgisayarId.trimmed();
    return sayfa(a, {}, 200);
}

WebResponse KayitFormu::gonder(const QByteArray &govde, const QString &adres) const {
    // QUrlQuery does not turn '+' into a space, so form encoding's '+' is replaced before parsing;
    // a real plus arrives as %2B and survives as '+' after full decoding.
    const QUrlQuery sorgu(QString::fromUtf8(govde).replace(u'+', u' '));
    const auto oku = [&](const char *ad) {
        // A missing key reads as an empty string and each value is trimmed, so a field of only
        // spaces counts as empty.
        return sorgu.queryItemValue(QString::fromLatin1(ad), QUrl::FullyDecoded).trimmed();
    };
    Alanlar a;
    a.bilgisayarId = oku("id");
    for (const Alan &alan : alanlar)
        a.*alan.uye = oku(alan.ad);
    const QStringList yanlis = hatalar(a);
    // The form comes back with the posted values and status 400, and nothing is stored.
    if (!yanlis.isEmpty())
        return sayfa(a, yanlis, 400);
    // m_kaydet may throw; the exception leaves gonder and no thank-you page is built.
    m_kaydet(a, adres);
    return tesekkur();
}

WebResponse KayitFormu::sayfa(const Alanlar &a, const QStringList &yanlis, int durum) const {
    QString icerik = QStringLiteral("<h2>Bayi Başvuru Formu</h2><p>Bu bilgisayar sistemimizde "
                                    "kayıtlı değil. Bayimiz olmak ya da bu bilgisayardan giriş "
                                    "yapmak için aşağıdaki bilgileri gönderin; ekibimiz sizinle "
                                    "iletişime geçecek.</p>");
    if (!yanlis.isEmpty()) {
        icerik += QStringLiteral("<div class=\"hata\"><ul>");
        for (const QString &h : yanlis)
            icerik += QStringLiteral("<li>%1</li>").arg(kacir(h));
        icerik += QStringLiteral("</ul></div>");
    }
    // The hidden id input carries the computer id back, so gonder can read it under "id".
    icerik += QStringLiteral("<form method=\"post\" action=\"/formmailgonder.aspx\">"
                             "<p class=\"kimlik\">Bilgisayar kimliği: <b>%1</b></p>"
                             "<input type=\"hidden\" name=\"id\" value=\"%1\">")
                  .arg(kacir(a.bilgisayarId));
    for (const Alan &alan : alanlar)
        icerik += alanHtml(alan, a.*alan.uye);
    icerik += QStringLiteral("<button type=\"submit\">Gönder</button></form>");
    return {durum, "text/html; charset=utf-8",
            cerceve(m_firmaAdi(), QStringLiteral("Bayi Başvuru Formu"), icerik).toUtf8()};
}

WebResponse KayitFormu::tesekkur() const {
    const QString icerik = QStringLiteral(
        "<h2>Teşekkür ederiz</h2><p>Başvurunuz bize ulaştı. Ekibimiz bilgilerinizi inceleyip "
        "en kısa sürede sizinle iletişime geçecek. Kaydınız onaylandığında B2B programına bu "
        "bilgisayardan giriş yapabilirsiniz.</p>");
    return {200, "text/html; charset=utf-8",
            cerceve(m_firmaAdi(), QStringLiteral("Teşekkürler"), icerik).toUtf8()};
}
