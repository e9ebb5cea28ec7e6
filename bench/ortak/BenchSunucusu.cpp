/*
 * Runs the server executable as a child process in two ways. `komut` runs a one-off subcommand to
 * its end, and `hazirla` chains `init` then `register` through it, stopping at the first failure.
 * `baslat` starts `serve` on port 0 and reads the child's standard output until a "listening on
 * HOST:PORT" line names the port the server was given.
 */
#include "BenchSunucusu.h"

#include <QProcess>
#include <QRegularExpression>

#include <csignal>
#include <cstdio>

#include <sys/prctl.h>

#ifndef VARNEL_SERVER_BINARY
#error "VARNEL_SERVER_BINARY must name the varnelb2b-server executable"
#endif

namespace {

// One run of the server program to its end; false after printing what it said.
bool komut(const QStringList &argumanlar) {
    QProcess p;
    // Merged so that the output printed on failure also holds what the server wrote to stderr.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(VARNEL_SERVER_BINARY), argumanlar);
    // There is no time limit; a crash or a nonzero exit code counts as a failure.
    if (p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return true;
    std::fprintf(stderr, "varnelb2b-server %s failed:\n%s\n", qPrintable(argumanlar.first()),
                 p.readAll().constData());
    return false;
}

} // namespace

QString BenchSunucusu::bilgisayarId() {
    return QStringLiteral("BENCH-BAYI");
}

QString BenchSunucusu::katalogDosyasi(int adet) {
    return QStringLiteral("/tmp/varnel-stoksearch-%1.db").arg(adet);
}

bool BenchSunucusu::hazirla(const QString &adres, int adet, bool yeni) {
    if (yeni)
        std::printf("making a catalogue of %d items in %s ...\n", adet, qPrintable(adres));
    QStringList init{QStringLiteral("init"), QStringLiteral("--db"), adres};
    if (yeni)
        init << QStringLiteral("--demo") << QStringLiteral("--items") << QString::number(adet);
    // The && means `register` does not run when `init` failed.
    return komut(init)
           && komut({QStringLiteral("register"), QStringLiteral("--db"), adres,
                     QStringLiteral("--user"), QStringLiteral("BAYI"),
                     QStringLiteral("--computer-id"), bilgisayarId()});
}

quint16 BenchSunucusu::baslat(QProcess &sunucu, const QString &adres) {
    // The request log is not wanted here; the server goes with this process.
    sunucu.setStandardErrorFile(QProcess::nullDevice());
    // This runs in the child before the program starts, so the kernel sends the server SIGTERM
    // when its parent dies.
    sunucu.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    sunucu.start(QStringLiteral(VARNEL_SERVER_BINARY),
                 {QStringLiteral("serve"), QStringLiteral("--db"), adres,
                  QStringLiteral("--listen"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                  QStringLiteral("0")});
    const QRegularExpression hazir(QStringLiteral("^listening on [^ ]+:(\\d+)"));
    QByteArray cikti;
    // The loop ends and 0 is returned once no output comes for 30 s or the child exits.
    while (sunucu.waitForReadyRead(30000)) {
        cikti += sunucu.readAllStandardOutput();
        // All the output so far is split again on each read, so lines already seen are checked
        // again.
        for (const QByteArray &satir : cikti.split('\n')) {
            if (const auto m = hazir.match(QString::fromUtf8(satir)); m.hasMatch())
                return quint16(m.captured(1).toUInt());
        }
    }
    return 0;
}
