#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

struct WebResponse {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
};

// The firm's plain web pages served beside the methods: product pictures, the client's
// setup file and the new-user request form.
class WebEndpoints {
public:
    using PictureSource = std::function<QByteArray(int stokno)>; // empty: no picture
    using FileSource = std::function<QByteArray()>;              // empty: none published

    WebEndpoints(PictureSource pictures, FileSource setupFile);

    // The paths this class answers, as regular expressions for the HTTP router.
    static const char *const paths[];

    WebResponse handle(const QByteArray &target) const;

private:
    WebResponse picture(const QString &id) const;
    WebResponse setupFile() const;
    static WebResponse requestForm(const QString &computerId);

    PictureSource m_pictures;
    FileSource m_setupFile;
};
