/*
 * Shows the web request form, either in an embedded browser or, where none can run, through the
 * system browser with a note and a link. The constructor picks the widget once; Git then either
 * points the embedded view at the address or opens it externally and fills the note. When the
 * program is built without VARNEL_WEBENGINE, the note path is the only one.
 */
#include "Tformistekyeni.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#ifdef VARNEL_WEBENGINE
#include <QWebEngineView>
#endif

Tformistekyeni::Tformistekyeni(QWidget *AOwner)
    : QDialog(AOwner)
    , Button1(new QPushButton(QStringLiteral("Kapat"), this)) {
    setObjectName(QStringLiteral("formistekyeni"));
    resize(780, 555);
#ifdef VARNEL_WEBENGINE
    // sitem is the embedded view on this path; disTarayiciNotu stays null, which the checks below
    // and Git rely on.
    if (GomuluTarayiciCalisir())
        sitem = new QWebEngineView(this);
    else
#endif
        sitem = disTarayiciNotu = new QLabel(this);
    sitem->setObjectName(QStringLiteral("sitem"));
    if (disTarayiciNotu) {
        disTarayiciNotu->setAlignment(Qt::AlignCenter);
        disTarayiciNotu->setWordWrap(true);
        disTarayiciNotu->setOpenExternalLinks(true);
    }
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &Tformistekyeni::Button1Click);

    auto *altPanel = new QHBoxLayout;
    altPanel->addWidget(Button1);
    altPanel->addStretch();
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 8);
    duzen->addWidget(sitem, 1);
    duzen->addLayout(altPanel);
    altPanel->setContentsMargins(8, 0, 8, 0);
}

std::unique_ptr<Tformistekyeni> Tformistekyeni::Ac(QWidget *AOwner) {
    return std::unique_ptr<Tformistekyeni>(new Tformistekyeni(AOwner));
}

// Chromium needs a real display: the platforms without one (tests, screenshots) use the
// system browser.
bool Tformistekyeni::GomuluTarayiciCalisir() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void Tformistekyeni::Git(const QUrl &adres) {
#ifdef VARNEL_WEBENGINE
    // qobject_cast yields null when sitem is the note label, so the external path below runs.
    if (auto *tarayici = qobject_cast<QWebEngineView *>(sitem)) {
        tarayici->setUrl(adres);
        return;
    }
#endif
    QDesktopServices::openUrl(adres);
    // Escaping keeps an address holding characters such as & or quotes from breaking the HTML it
    // is placed in.
    const QString baglanti = adres.toString().toHtmlEscaped();
    disTarayiciNotu->setText(
        QString::fromUtf8("<p style='font-size:16px'><b>İstek formu web tarayıcınızda "
                          "açıldı.</b></p><p>Formu orada doldurup gönderiniz. Tarayıcı "
                          "açılmadıysa bu adresi kullanınız:</p><p><a href='")
        + baglanti + QStringLiteral("'>") + baglanti + QStringLiteral("</a></p>"));
}

void Tformistekyeni::Button1Click() {
    close();
}
