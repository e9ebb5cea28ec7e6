/*
 * Builds throwaway certificates by running the openssl command in a temporary folder. hazirla
 * makes two self-signed authorities, one to trust and one to stay unknown, and olustur issues
 * server certificates from either. Every run has the folder as working directory, so all file
 * names stay relative. The first failure leaves its reason in m_hata and makes the call return
 * false or an empty Sertifika. olustur relies on the authority files that hazirla writes.
 */
#include "TestSertifikalari.h"

#include <QFile>
#include <QProcess>

namespace {

// A fresh P-256 key, written without a passphrase so no prompt is needed.
const QStringList ecAnahtar{
    QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
    QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};

// What `openssl ca` needs to sign with fixed dates, which `openssl req` cannot do.
QByteArray kurulusAyari(const QString &ad) {
    // The index and serial files named here are the ones kurulusYap creates; copy_extensions
    // carries each request's subjectAltName into the certificate, and unique_subject = no allows
    // the same name to be issued again.
    return "[ca]\ndefault_ca = test\n[test]\ndatabase = " + ad.toUtf8()
           + ".index\nnew_certs_dir = .\ncertificate = " + ad.toUtf8()
           + ".pem\nprivate_key = " + ad.toUtf8() + ".key\nserial = " + ad.toUtf8()
           + ".serial\ndefault_md = sha256\npolicy = hepsi\ncopy_extensions = copy\n"
             "unique_subject = no\n[hepsi]\ncommonName = supplied\n";
}

} // namespace

TestSertifikalari::TestSertifikalari() = default;

bool TestSertifikalari::hazirla() {
    if (!m_klasor.isValid()) {
        m_hata = QStringLiteral("no temporary folder");
        return false;
    }
    return kurulusYap(QStringLiteral("kurulus")) && kurulusYap(QStringLiteral("yabanci"));
}

QString TestSertifikalari::kurulus() const {
    return yol(QStringLiteral("kurulus.pem"));
}

bool TestSertifikalari::kurulusYap(const QString &ad) {
    QFile ayar(yol(ad + QStringLiteral(".cnf")));
    QFile dizin(yol(ad + QStringLiteral(".index")));
    QFile seri(yol(ad + QStringLiteral(".serial")));
    if (!ayar.open(QIODevice::WriteOnly) || !dizin.open(QIODevice::WriteOnly)
        || !seri.open(QIODevice::WriteOnly)) {
        m_hata = QStringLiteral("cannot write the authority's files");
        return false;
    }
    ayar.write(kurulusAyari(ad));
    // The serial starts at 01, and the index file is created empty.
    seri.write("01\n");
    return openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecAnahtar
                   + QStringList{QStringLiteral("-keyout"), ad + QStringLiteral(".key"),
                                 QStringLiteral("-out"), ad + QStringLiteral(".pem"),
                                 QStringLiteral("-days"), QStringLiteral("2"),
                                 QStringLiteral("-subj"), QStringLiteral("/CN=Varnel Test ") + ad});
}

TestSertifikalari::Sertifika TestSertifikalari::olustur(const QString &adi, const QString &altAdlar,
                                                        Tur tur) {
    const QString ad = QStringLiteral("sunucu-") + adi; // apart from the authorities' files
    const QString kurulusAdi =
        tur == Tur::BilinmeyenKurulus ? QStringLiteral("yabanci") : QStringLiteral("kurulus");
    // An expired certificate gets a fixed one-day window in the past, and any other kind is valid
    // for a day from now.
    const QStringList tarihler =
        tur == Tur::SuresiDolmus
            ? QStringList{QStringLiteral("-startdate"), QStringLiteral("20200101000000Z"),
                          QStringLiteral("-enddate"), QStringLiteral("20200102000000Z")}
            : QStringList{QStringLiteral("-days"), QStringLiteral("1")};
    const bool tamam =
        openssl(QStringList{QStringLiteral("req"), QStringLiteral("-new")} + ecAnahtar
                + QStringList{QStringLiteral("-keyout"), ad + QStringLiteral(".key"),
                              QStringLiteral("-out"), ad + QStringLiteral(".csr"),
                              QStringLiteral("-subj"), QStringLiteral("/CN=") + adi,
                              QStringLiteral("-addext"),
                              QStringLiteral("subjectAltName=") + altAdlar})
        && openssl(QStringList{QStringLiteral("ca"), QStringLiteral("-batch"),
                               QStringLiteral("-notext"), QStringLiteral("-config"),
                               kurulusAdi + QStringLiteral(".cnf"), QStringLiteral("-in"),
                               ad + QStringLiteral(".csr"), QStringLiteral("-out"),
                               ad + QStringLiteral(".pem")}
                   + tarihler);
    // On failure both paths are empty and m_hata holds the reason.
    if (!tamam)
        return {};
    return {yol(ad + QStringLiteral(".pem")), yol(ad + QStringLiteral(".key"))};
}

bool TestSertifikalari::openssl(const QStringList &argumanlar) {
    QProcess komut;
    komut.setWorkingDirectory(m_klasor.path());
    komut.setProcessChannelMode(QProcess::MergedChannels);
    komut.start(QStringLiteral("openssl"), argumanlar);
    // A run that does not end within 60 seconds, crashes or exits non-zero fails, and its merged
    // output goes into m_hata with the subcommand's name.
    if (komut.waitForFinished(60'000) && komut.exitStatus() == QProcess::NormalExit
        && komut.exitCode() == 0)
        return true;
    m_hata = QStringLiteral("openssl %1 failed: %2 %3")
                 .arg(argumanlar.first(), komut.errorString(), QString::fromUtf8(komut.readAll()));
    return false;
}
