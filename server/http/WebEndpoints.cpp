#include "WebEndpoints.h"

#include <QUrl>
#include <QUrlQuery>

const char *const WebEndpoints::paths[] = {"/resimgoster\\.ashx", "/exe/VarnelSetup\\.exe",
                                           "/formmailgonder\\.aspx", nullptr};

namespace {

WebResponse notFound() {
    return {404, "text/plain; charset=utf-8", "not found\n"};
}

// PNG and GIF pictures say so in their first bytes; everything else is served as JPEG.
QByteArray pictureType(const QByteArray &bytes) {
    if (bytes.startsWith("\x89PNG"))
        return "image/png";
    if (bytes.startsWith("GIF8"))
        return "image/gif";
    return "image/jpeg";
}

} // namespace

WebEndpoints::WebEndpoints(PictureSource pictures, FileSource setupFile)
    : m_pictures(std::move(pictures))
    , m_setupFile(std::move(setupFile)) {}

WebResponse WebEndpoints::handle(const QByteArray &target) const {
    const QUrl url(QString::fromUtf8(target));
    const QUrlQuery query(url);
    const QString path = url.path();
    if (path == QLatin1String("/resimgoster.ashx"))
        return picture(query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded));
    if (path == QLatin1String("/exe/VarnelSetup.exe"))
        return setupFile();
    if (path == QLatin1String("/formmailgonder.aspx"))
        return requestForm(query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded));
    return notFound();
}

WebResponse WebEndpoints::picture(const QString &id) const {
    bool ok = false;
    const int stokno = id.trimmed().toInt(&ok);
    if (!ok)
        return notFound();
    const QByteArray bytes = m_pictures(stokno);
    if (bytes.isEmpty())
        return notFound();
    return {200, pictureType(bytes), bytes};
}

WebResponse WebEndpoints::setupFile() const {
    const QByteArray bytes = m_setupFile();
    if (bytes.isEmpty())
        return notFound();
    return {200, "application/octet-stream", bytes};
}

// Until requests are stored, the form only tells the visitor how to reach the firm.
WebResponse WebEndpoints::requestForm(const QString &computerId) {
    const QString page =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"tr\"><head><meta charset=\"utf-8\">"
                       "<title>B2B İstek Formu</title></head><body>"
                       "<h1>B2B İstek Formu</h1>"
                       "<p>Bu bilgisayar sistemde kayıtlı değil. Kayıt için lütfen satış "
                       "temsilcinizle görüşünüz.</p>"
                       "<p>Bilgisayar kimliği: <b>%1</b></p></body></html>\n")
            .arg(computerId.toHtmlEscaped());
    return {200, "text/html; charset=utf-8", page.toUtf8()};
}
