/*
 * Turns one stored request into mail text. konuSatiri picks a Turkish subject by request type.
 * govde writes the body: request number, local time, sender details, non-blank firm fields and,
 * for requests other than type 1, how to approve them. mesaj wraps both in headers, with the
 * subject RFC 2047 encoded and the body as base64 UTF-8 in CRLF lines. Header values the server
 * builds itself pass through baslikDegeri first.
 */
#include "IstekPostasi.h"

#include "EpostaAdresi.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUuid>

namespace {

// These match the values of Istek::tur and the TUR column.
enum Tur { Mail = 1, SifreDegistirme = 2, Kayit = 3 };

// A header value of the server's own making: one line, no control characters.
QByteArray baslikDegeri(const QString &metin) {
    QString tek = metin;
    // CR and LF are among the replaced characters, so a value such as "a\r\nBcc: b" stays on one
    // header line as "a  Bcc: b".
    tek.replace(QRegularExpression(QStringLiteral("[\\x00-\\x1F\\x7F]")), QStringLiteral(" "));
    return tek.toUtf8();
}

// RFC 2047: any text, UTF-8, as one encoded word per line part.
QByteArray kodluBaslik(const QString &metin) {
    // The whole subject becomes a single B-encoded word, however long.
    return "=?UTF-8?B?" + baslikDegeri(metin).toBase64() + "?=";
}

QByteArray satirlaraBol(const QByteArray &base64) {
    QByteArray sonuc;
    // Base64 lines of at most 76 characters, each ending in CRLF. For example, 200 characters
    // become lines of 76, 76 and 48.
    for (qsizetype i = 0; i < base64.size(); i += 76)
        sonuc += base64.mid(i, 76) + "\r\n";
    return sonuc;
}

void alan(QString &govde, const QString &ad, const QString &deger) {
    // A blank value leaves out the whole line; a kept value is trimmed.
    if (!deger.trimmed().isEmpty())
        govde += ad + QStringLiteral(": ") + deger.trimmed() + QStringLiteral("\n");
}

void firmaAlanlari(QString &g, const IstekPostasi::Istek &i) {
    alan(g, QStringLiteral("Firma"), i.firma);
    alan(g, QStringLiteral("Cari kodu"), i.cariKod);
    alan(g, QStringLiteral("Yetkili"), i.yetkili);
    // The two address lines are joined and their whitespace collapsed, so two empty parts give an
    // empty value and no line.
    alan(g, QStringLiteral("Adres"), QString(i.adres1 + u' ' + i.adres2).simplified());
    // Only non-blank parts are joined, so the separator appears only when both are present. For
    // example, an empty ilce and a city give just the city.
    alan(g, QStringLiteral("İlçe / Şehir"),
         QStringList{i.ilce, i.sehir}
             .filter(QRegularExpression(QStringLiteral("\\S")))
             .join(QStringLiteral(" / ")));
    alan(g, QStringLiteral("Telefon"), i.telefon);
    alan(g, QStringLiteral("Fax"), i.fax);
    alan(g, QStringLiteral("Vergi dairesi / no"),
         QStringList{i.vergiDairesi, i.vergiNo}
             .filter(QRegularExpression(QStringLiteral("\\S")))
             .join(QStringLiteral(" / ")));
    alan(g, QStringLiteral("E-posta"), i.mail);
    alan(g, QStringLiteral("Kargo / ambar"), i.kargoAmbar);
}

} // namespace

QString IstekPostasi::konuSatiri(const Istek &i) {
    switch (i.tur) {
    case Mail:
        return QStringLiteral("[Varnel B2B] Bayi mesajı: %1 (%2)").arg(i.baslik, i.firma);
    case SifreDegistirme:
        return QStringLiteral("[Varnel B2B] Şifre değiştirme isteği: %1 (%2)")
            .arg(i.kullaniciAdi, i.firma);
    case Kayit:
        return QStringLiteral("[Varnel B2B] Yeni bayi başvurusu: %1").arg(i.firma);
    }
    // A type outside 1..3 still gets a subject, with the request number.
    return QStringLiteral("[Varnel B2B] İstek %1").arg(i.no);
}

QString IstekPostasi::govde(const Istek &i) {
    QString g;
    // The time is shown in Turkish day.month.year and 24-hour format.
    const QString zaman = QLocale(QLocale::Turkish, QLocale::Turkey)
                              .toString(i.tarih, QStringLiteral("d.MM.yyyy HH:mm"));
    g += QStringLiteral("İstek no: %1\nTarih: %2\n").arg(i.no).arg(zaman);
    alan(g, QStringLiteral("Bilgisayar"), i.bilgisayarId);
    alan(g, QStringLiteral("Kullanıcı"), i.kullaniciAdi);
    alan(g, QStringLiteral("Gönderen adres"), i.adres);
    g += u'\n';
    firmaAlanlari(g, i);
    // For a mail, the title and the untrimmed text form the message. For the other types the text
    // is an optional note.
    if (i.tur == Mail) {
        g += QStringLiteral("\nKonu: %1\n\n%2\n").arg(i.baslik, i.konu);
    } else {
        if (!i.konu.trimmed().isEmpty())
            g += QStringLiteral("\nNot:\n%1\n").arg(i.konu.trimmed());
        // A password change needs only the request number. Any other type gets the registration
        // command with the user and customer left for the operator to fill in.
        g += i.tur == SifreDegistirme
                 ? QStringLiteral("\nİstenen şifre sunucuda yalnızca özet olarak saklanır. "
                                  "Onaylamak için:\n  varnelb2b-server requests approve %1\n")
                       .arg(i.no)
                 : QStringLiteral("\nOnaylamak için (ilk şifre sorulur):\n  varnelb2b-server "
                                  "requests approve %1 --user KULLANICI --customer CARIKODU "
                                  "[--rep TEMSILCINO]\n")
                       .arg(i.no);
    }
    return g;
}

QByteArray IstekPostasi::mesaj(const Istek &i, const QString &gonderen, const QString &alici) {
    QByteArray m;
    m += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "From: <" + baslikDegeri(gonderen) + ">\r\n";
    m += "To: <" + baslikDegeri(alici) + ">\r\n";
    // Reply-To is added only when EpostaAdresiMi accepts the dealer's address.
    if (EpostaAdresiMi(i.mail))
        m += "Reply-To: <" + i.mail.toLatin1() + ">\r\n";
    m +=
        "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@varnelb2b>\r\n";
    m += "Subject: " + kodluBaslik(konuSatiri(i)) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    // Newlines become CRLF before encoding, so the decoded body has proper mail line ends.
    m += satirlaraBol(govde(i).replace(u'\n', QStringLiteral("\r\n")).toUtf8().toBase64());
    return m;
}
