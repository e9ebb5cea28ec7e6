/*
 * Sends one mail over SMTP with a fresh libcurl easy handle per message, streaming the bytes from
 * memory through a read callback. The outcome becomes a Sonuc: success is sent, an SMTP reply of
 * 500 or more is permanent, and anything else, including no reply at all, is temporary and may be
 * retried.
 */
#include "SmtpGonderici.h"

#include <curl/curl.h>

#include <cstring>
#include <memory>

namespace {

struct Okuyucu {
    const QByteArray &veri;
    qsizetype konum = 0;
};

// Copies up to boy*adet bytes from the current position. Returning 0 at the end tells curl the
// upload is complete.
size_t oku(char *hedef, size_t boy, size_t adet, void *kullanici) {
    auto *o = static_cast<Okuyucu *>(kullanici);
    const size_t kalan = size_t(o->veri.size() - o->konum);
    const size_t n = std::min(boy * adet, kalan);
    std::memcpy(hedef, o->veri.constData() + o->konum, n);
    o->konum += qsizetype(n);
    return n;
}

struct CurlSil {
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct ListeSil {
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

void hazirla() {
    // A function-local static runs curl_global_init only once, even with several threads. Its
    // result is not checked.
    static const bool hazir = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(hazir);
}

} // namespace

SmtpGonderici::SmtpGonderici(const PostaAyarlari &ayarlar)
    : m_ayarlar(ayarlar) {
    hazirla();
}

SmtpGonderici::Sonuc SmtpGonderici::gonder(const QByteArray &mesaj) const {
    const std::unique_ptr<CURL, CurlSil> curl(curl_easy_init());
    if (!curl)
        return {false, false, QStringLiteral("libcurl could not start")};
    const QByteArray sunucu = m_ayarlar.sunucu.toUtf8();
    const QByteArray kullanici = m_ayarlar.kullanici.toUtf8();
    const QByteArray sifre = m_ayarlar.sifre.toUtf8();
    const QByteArray gonderen = '<' + m_ayarlar.gonderen.toUtf8() + '>';
    const QByteArray alici = '<' + m_ayarlar.alici.toUtf8() + '>';
    std::unique_ptr<curl_slist, ListeSil> alicilar(curl_slist_append(nullptr, alici.constData()));
    // The reader and the recipient list must live until curl_easy_perform returns, since curl
    // keeps pointers to them.
    Okuyucu okuyucu{mesaj};
    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, sunucu.constData());
    // CURLUSESSL_TRY uses STARTTLS when offered and otherwise continues unencrypted.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    // Credentials are set only when a user name is configured.
    if (!kullanici.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, kullanici.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, sifre.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, gonderen.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, alicilar.get());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, oku);
    curl_easy_setopt(c, CURLOPT_READDATA, &okuyucu);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    // Connecting may take 20 s and the whole send 120 s. NOSIGNAL keeps curl's timeouts from using
    // signals, since this runs on a worker thread.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 120L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    const CURLcode kod = curl_easy_perform(c);
    if (kod == CURLE_OK)
        return {true, false, {}};
    long yanit = 0;
    // With no SMTP reply, such as when the connection fails, the code stays 0 and the failure
    // counts as temporary. For example, 550 is permanent and 421 is not.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &yanit);
    QString neden = QString::fromUtf8(curl_easy_strerror(kod));
    if (yanit > 0)
        neden += QStringLiteral(" (SMTP %1)").arg(yanit);
    return {false, yanit >= 500, neden};
}
