// The main of a fuzz target outside a fuzzing build: feeds every file of the folders (or the
// files) named on the command line to the target once, as libFuzzer would, and says which.

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
// Defined by the targets that prepare something before their first input.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace {

QStringList dosyalar(const QString &yol) {
    if (!QFileInfo(yol).isDir())
        return {yol};
    QStringList sonuc;
    QDirIterator it(yol, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        sonuc << it.next();
    sonuc.sort();
    return sonuc;
}

} // namespace

int main(int argc, char **argv) {
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    QTextStream out(stdout);
    int sayi = 0;
    for (int i = 1; i < argc; ++i) {
        for (const QString &dosya : dosyalar(QString::fromLocal8Bit(argv[i]))) {
            QFile f(dosya);
            if (!f.open(QIODevice::ReadOnly)) {
                out << "cannot read " << dosya << "\n";
                return 1;
            }
            const QByteArray bayt = f.readAll();
            out << dosya << "\n" << Qt::flush; // names the input that brings a crash
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bayt.constData()),
                                   std::size_t(bayt.size()));
            ++sayi;
        }
    }
    out << sayi << " inputs\n";
    return sayi > 0 ? 0 : 1;
}
