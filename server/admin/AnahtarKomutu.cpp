/*
 * Implements the keygen command. It takes one FILE, refuses to run when FILE or FILE.pub already
 * exists, then makes a new key pair and writes the secret text with owner-only permissions and the
 * public text readable by everyone. Each file goes through QSaveFile, so a write lands complete or
 * leaves nothing at its path. When either write throws, the secret file is removed, so no secret
 * is left without its public half, and success prints both paths and returns Tamam.
 */
#include "AnahtarKomutu.h"

#include "GuncellemeImzasi.h"
#include "KomutOrtami.h"

#include <QFile>
#include <QSaveFile>

using namespace KomutOrtami;

const QString AnahtarKomutu::kullanim = QStringLiteral(
    "  varnelb2b-server keygen FILE\n"
    "FILE receives the secret key that signs published setups (keep it on the server, for\n"
    "publish setup --key), FILE.pub the public key to build the client with\n"
    "(-DVARNEL_UPDATE_KEY=FILE.pub) or to name in its settings (GuncellemeAnahtari).\n");

namespace {

const QString komut = QStringLiteral("keygen");

// Written whole or not at all; the secret one readable by its owner alone.
void yaz(const QString &yol, const QByteArray &icerik, QFileDevice::Permissions izin) {
    // Permissions are set right after opening, before the key bytes are written, and a short write
    // counts as a failure just like a failed open or commit.
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly) || !dosya.setPermissions(izin)
        || dosya.write(icerik) != icerik.size() || !dosya.commit())
        throw std::runtime_error(
            QStringLiteral("cannot write %1: %2").arg(yol, dosya.errorString()).toStdString());
}

} // namespace

int AnahtarKomutu::calistir(const QStringList &argumanlar) {
    QCommandLineParser a;
    if (const QString neden = coz(a, argumanlar, 1); !neden.isEmpty())
        return kullanimHatasi(komut, neden, kullanim);
    const QString gizliYol = a.positionalArguments().first();
    const QString acikYol = gizliYol + QStringLiteral(".pub");
    // Checked before any key is made, so an existing file ends the command without touching either
    // path.
    for (const QString &yol : {gizliYol, acikYol})
        if (QFile::exists(yol))
            return isHatasi(
                komut, QStringLiteral("%1 exists already; a key is never overwritten").arg(yol));
    const GuncellemeImzasi::AnahtarCifti cift = GuncellemeImzasi::yeniAnahtar();
    try {
        yaz(gizliYol, GuncellemeImzasi::gizliMetni(cift.gizli),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        yaz(acikYol, GuncellemeImzasi::acikMetni(cift.acik),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                | QFileDevice::ReadOther);
    } catch (const std::runtime_error &h) {
        // Reached when either write fails; if the public write failed, the already committed
        // secret is deleted here.
        QFile::remove(gizliYol);
        return isHatasi(komut, QString::fromStdString(h.what()));
    }
    cikti() << "secret key " << gizliYol << ", public key " << acikYol << "\n";
    return Tamam;
}
