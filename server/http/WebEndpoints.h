#pragma once

#include "IstekSiniri.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>

class KayitFormu;

struct WebRequest {
    QByteArray verb;   // GET or POST
    QByteArray target; // the raw request target, still percent-encoded
    QByteArray body;
    QByteArray peer; // the caller's address
};

struct WebResponse {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
};

// The firm's plain web pages served beside the methods: product pictures, the published files
// (the client's setup and its signature, under /exe/), the registration form (which alone
// takes a POST) and /health for balancers.
class WebEndpoints {
public:
    using PictureSource = std::function<QByteArray(int stokno)>;       // empty: no picture
    using FileSource = std::function<QByteArray(const QString &name)>; // empty: none published
    using HealthCheck = std::function<bool()>;                         // the database answers

    WebEndpoints(PictureSource pictures, FileSource files, HealthCheck healthy,
                 const KayitFormu &form);

    WebResponse handle(const WebRequest &request) const;
    // The largest body a request may bring: the registration form's fields, nothing else.
    static std::size_t bodyLimit(const QByteArray &verb, const QByteArray &target);

private:
    WebResponse picture(const QString &id) const;
    WebResponse publishedFile(const QString &name) const;
    WebResponse health() const;
    WebResponse postForm(const WebRequest &request) const;

    PictureSource m_pictures;
    FileSource m_files;
    HealthCheck m_healthy;
    const KayitFormu &m_form;
    mutable IstekSiniri m_formLimit; // posts of the form per address
};
