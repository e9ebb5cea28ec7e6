/*
 * Gives each test a new database. Under SQLite it is a file in this object's temporary folder.
 * When VARNEL_TEST_BACKEND is postgresql, a database named after the process id and a random
 * number is created through a connection to the VARNEL_TEST_PG cluster and dropped in the
 * destructor. eksik() has to be checked before construction, since the constructor uses the
 * cluster address without checking it.
 */
#include "TestVeritabani.h"

#include "Sorgu.h"
#include "VeritabaniHatasi.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QUrl>

namespace {

QString pgKume() {
    return qEnvironmentVariable("VARNEL_TEST_PG");
}

// Runs one statement on the cluster's own database, outside any transaction (CREATE and
// DROP DATABASE cannot run inside one).
void kumedeCalistir(const QString &sql) {
    // The connection is opened on the cluster address itself and ends with this function.
    Veritabani yonetim(pgKume());
    Sorgu::yurut(yonetim.baglanti(), sql);
}

QString adresiDegistir(const QString &adres, const QString &veritabani) {
    QUrl url(adres);
    // Only the path of the cluster's URL changes; host, port, user and the rest stay, so the test
    // database is reached with the same credentials.
    url.setPath(u'/' + veritabani);
    return url.toString();
}

} // namespace

VeritabaniAdresi::Tur TestVeritabani::tur() {
    return qEnvironmentVariable("VARNEL_TEST_BACKEND") == QLatin1String("postgresql")
               ? VeritabaniAdresi::Tur::PostgreSQL
               : VeritabaniAdresi::Tur::SQLite;
}

QString TestVeritabani::eksik() {
    if (tur() == VeritabaniAdresi::Tur::PostgreSQL && pgKume().isEmpty())
        return QStringLiteral(
            "VARNEL_TEST_PG is not set (scripts/test starts a cluster and sets it)");
    return {};
}

TestVeritabani::TestVeritabani() {
    if (tur() == VeritabaniAdresi::Tur::SQLite) {
        m_adres = QStringLiteral("sqlite:") + m_klasor.filePath(QStringLiteral("test.db"));
    } else {
        // The process id and a random number keep parallel test processes, and several objects in
        // one process, from asking for the same name.
        m_pgAd = QStringLiteral("varnel_test_%1_%2")
                     .arg(QCoreApplication::applicationPid())
                     .arg(QRandomGenerator::global()->generate());
        kumedeCalistir(QStringLiteral("CREATE DATABASE ") + m_pgAd);
        m_adres = adresiDegistir(pgKume(), m_pgAd);
    }
    m_veritabani = std::make_unique<Veritabani>(m_adres);
}

TestVeritabani::~TestVeritabani() {
    // This object's own connection closes before the drop. WITH (FORCE) also ends connections
    // still open on the database, such as those opened through ikinci().
    m_veritabani.reset();
    if (m_pgAd.isEmpty())
        return;
    // A failed drop only warns, so the destructor throws nothing.
    try {
        kumedeCalistir(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgAd));
    } catch (const VeritabaniHatasi &hata) {
        qWarning("could not drop the test database: %s", qPrintable(hata.metin()));
    }
}

std::unique_ptr<Veritabani> TestVeritabani::ikinci() const {
    return std::make_unique<Veritabani>(m_adres);
}
