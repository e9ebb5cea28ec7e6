/*
 * Answers the web paths beside the methods: the registration form's GET and POST, product pictures
 * by stock number, published files under /exe/, and /health. The content comes from the function
 * objects given to the constructor, so these endpoints hold no database code themselves; an empty
 * byte array from a source means 404. Form posts go through a per-address limit before the form
 * sees them.
 */
#include "WebEndpoints.h"

#include "BodyLimit.h"
#include "KayitFormu.h"

#include <QUrl>
#include <QUrlQuery>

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

// A handful of registrations an hour from one address is more than any firm sends.
WebEndpoints::WebEndpoints(PictureSource pictures, FileSource files, HealthCheck healthy,
                           const KayitFormu &form)
    : m_pictures(std::move(pictures))
    , m_files(std::move(files))
    , m_healthy(std::move(healthy))
    , m_form(form)
    , m_formLimit(5, 3600 * 1000) {}

WebResponse WebEndpoints::handle(const WebRequest &request) const {
    const QUrl url(QString::fromUtf8(request.target));
    const QUrlQuery query(url);
    const QString path = url.path();
    const bool post = request.verb == "POST";
    // The form path takes both verbs, GET showing the empty form for the query's id and POST
    // submitting it; it is checked first, so the 405 below never applies to it.
    if (path == QLatin1String("/formmailgonder.aspx"))
        return post ? postForm(request)
                    : m_form.bos(query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded));
    const bool picturePath = path == QLatin1String("/resimgoster.ashx");
    const bool filePath = path.startsWith(QLatin1String("/exe/"));
    const bool healthPath = path == QLatin1String("/health");
    if (!picturePath && !filePath && !healthPath)
        return notFound();
    // The remaining paths only serve content, so a POST to them gets 405 rather than 404.
    if (post)
        return {405, "text/plain; charset=utf-8", "method not allowed\n"};
    if (healthPath)
        return health();
    // mid(5) drops the leading /exe/, so /exe/setup.exe asks the file source for setup.exe.
    return picturePath ? picture(query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded))
                       : publishedFile(path.mid(5));
}

// For balancers and monitors: whether this server can answer calls; nothing else.
WebResponse WebEndpoints::health() const {
    if (m_healthy())
        return {200, "text/plain; charset=utf-8", "ok\n"};
    return {503, "text/plain; charset=utf-8", "database unavailable\n"};
}

WebResponse WebEndpoints::picture(const QString &id) const {
    bool ok = false;
    // Example: an id of " 42 " is trimmed and reads as 42; abc or a missing id fails toInt and
    // gives 404 without calling the picture source.
    const int stokno = id.trimmed().toInt(&ok);
    if (!ok)
        return notFound();
    const QByteArray bytes = m_pictures(stokno);
    if (bytes.isEmpty())
        return notFound();
    return {200, pictureType(bytes), bytes};
}

WebResponse WebEndpoints::publishedFile(const QString &name) const {
    const QByteArray bytes = m_files(name);
    if (bytes.isEmpty())
        return notFound();
    return {200, "application/octet-stream", bytes};
}

std::size_t WebEndpoints::bodyLimit(const QByteArray &verb, const QByteArray &target) {
    // Only a POST to the form path gets BodyLimit::form; every other web request, a GET included,
    // is held to BodyLimit::envelope.
    const bool form =
        verb == "POST"
        && QUrl(QString::fromUtf8(target)).path() == QLatin1String("/formmailgonder.aspx");
    return form ? BodyLimit::form : BodyLimit::envelope;
}

WebResponse WebEndpoints::postForm(const WebRequest &request) const {
    // The limit is checked before the form is read, so a refused post costs no work on its body.
    if (!m_formLimit.izinVer(QString::fromLatin1(request.peer)))
        return {429, "text/plain; charset=utf-8",
                QStringLiteral("Bu adresten çok fazla başvuru gönderildi. Lütfen bir saat sonra "
                               "tekrar deneyin.\n")
                    .toUtf8()};
    return m_form.gonder(request.body, QString::fromLatin1(request.peer));
}
