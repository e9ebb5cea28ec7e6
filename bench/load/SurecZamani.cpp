#include "SurecZamani.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

// The fields of /proc/PID/stat after the command's closing parenthesis: state is [0], the
// parent [1], utime [11], stime [12], cutime [13], cstime [14].
QList<QByteArray> alanlar(pid_t pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray satir = f.readAll();
    return satir.mid(satir.lastIndexOf(')') + 2).split(' ');
}

double kendi(const QList<QByteArray> &a) {
    if (a.size() < 15)
        return 0;
    const double tik = double(sysconf(_SC_CLK_TCK));
    return double(a[11].toLongLong() + a[12].toLongLong() + a[13].toLongLong() + a[14].toLongLong())
           / tik;
}

} // namespace

double SurecZamani::saniye(pid_t pid, bool altlariyla) {
    double toplam = kendi(alanlar(pid));
    if (!altlariyla || toplam == 0)
        return toplam;
    const QByteArray ata = QByteArray::number(pid);
    for (const QString &ad : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool sayi = false;
        const pid_t cocuk = pid_t(ad.toInt(&sayi));
        if (!sayi)
            continue;
        const QList<QByteArray> a = alanlar(cocuk);
        if (a.size() > 1 && a[1] == ata)
            toplam += kendi(a);
    }
    return toplam;
}
