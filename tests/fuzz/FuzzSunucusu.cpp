/*
 * Builds, once per process, the demo server the fuzz targets call. An offscreen Qt Gui application
 * is made first, then a temporary SQLite file is migrated and filled with demo data, and the
 * method object, method table, database sessions, dispatcher, registration form and web endpoints
 * are built in that order, each on references to the ones before. The members are declared in that
 * same order, so they are destroyed in reverse, dependents first and the folder last. oturum()
 * keeps a single session id and logs in through the dispatcher again only when that id no longer
 * resumes.
 */
#include "FuzzSunucusu.h"

#include "Ayar.h"
#include "BilgisayarKaydi.h"
#include "DemoVeri.h"
#include "SemaGocu.h"
#include "WireWriter.h"

#include <QGuiApplication>

#include <cstdlib>

namespace {

const QString kullanici = QStringLiteral("BAYI");

// The documents are drawn with Qt Gui, which wants its application object.
void uygulama() {
    static int argc = 1;
    static char ad[] = "fuzz";
    static char *argv[] = {ad, nullptr};
    // The platform has to be set before the QGuiApplication exists, since the platform plugin is
    // picked when the application is made; the static makes the application only on the first
    // call.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

} // namespace

FuzzSunucusu &FuzzSunucusu::ortak() {
    uygulama();
    static FuzzSunucusu sunucu;
    return sunucu;
}

FuzzSunucusu::FuzzSunucusu() {
    m_vt = std::make_unique<Veritabani>(QStringLiteral("sqlite:")
                                        + m_klasor.filePath(QStringLiteral("fuzz.db")));
    SemaGocu::uygula(*m_vt);
    DemoVeri::olustur(*m_vt, {1, 200});
    m_metotlar = std::make_unique<TServerMethods1>(*m_vt, TServerMethods1::Ayarlar{});
    m_tablo = std::make_unique<MethodTable>(m_metotlar->tablo());
    m_oturumlar = std::make_unique<VeritabaniOturumlari>(*m_vt, VeritabaniOturumlari::Sureler{});
    m_dagitici = std::make_unique<Dispatcher>(*m_tablo, *m_oturumlar);
    m_form = std::make_unique<KayitFormu>(
        [this](const KayitFormu::Alanlar &alanlar, const QString &adres) {
            m_metotlar->istek().kayitIstegiYaz(alanlar, adres);
        },
        [this] { return firmaOku(m_vt->baglanti()).ad; });
    m_web = std::make_unique<WebEndpoints>(
        [this](int stokno) { return m_metotlar->katalog().resim(stokno); },
        [](const QString &) { return QByteArray(); }, [] { return true; }, *m_form);
}

QByteArray FuzzSunucusu::yeniAdres() {
    static quint32 sayac = 0;
    // The counter fills the last three octets: n = 258 gives 10.0.1.2. The masks drop higher bits,
    // so after 16777215 calls the addresses start over.
    const quint32 n = ++sayac;
    return "10." + QByteArray::number((n >> 16) & 0xff) + '.' + QByteArray::number((n >> 8) & 0xff)
           + '.' + QByteArray::number(n & 0xff);
}

QString FuzzSunucusu::oturum() {
    // An empty id skips resume(); a session that no longer resumes is replaced by a fresh login.
    if (m_oturum.isEmpty() || !m_oturumlar->resume(m_oturum))
        m_oturum = girisYap();
    return m_oturum;
}

// Each login from a computer of its own: inputs that fail logins may have locked the last.
QString FuzzSunucusu::girisYap() {
    const QString bilgisayar = QStringLiteral("FUZZ-%1").arg(++m_girisler);
    BilgisayarKaydi::kaydet(*m_vt, kullanici, bilgisayar);
    WireWriter girdiler;
    girdiler.add(bilgisayar).add(kullanici).add(QStringLiteral("1234"));
    const WireResponse cevap = m_dagitici->handle({"POST",
                                                   "/datasnap/rest/TServerMethods1/%22GirisYap%22/",
                                                   girdiler.requestBody(),
                                                   {},
                                                   "127.0.0.1"});
    const QString id = Dispatcher::sessionIdOf(cevap.pragma);
    if (cevap.status != 200 || id.isEmpty())
        std::abort(); // an input changed the demo dealer so that it cannot log in
    return id;
}
