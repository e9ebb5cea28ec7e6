/*
 * Helpers shared by the varnelb2b-server admin commands. They provide process-wide output and
 * error streams, uniform usage and work-failure messages that return the exit codes,
 * positional-argument counting after QCommandLineParser, bounded number parsing, a database that
 * must already match the current schema, password reading without echo, and plain column-aligned
 * tables. Commands call coz first, then hazirVeritabani, and report through cikti and hata.
 */
#include "KomutOrtami.h"

#include "SemaGocu.h"
#include "Veritabani.h"
#include "VeritabaniHatasi.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <string>

// A function-local static, so one buffered stream serves every command; callers flush it before
// returning.
QTextStream &KomutOrtami::cikti() {
    static QTextStream akis(stdout);
    return akis;
}

QTextStream &KomutOrtami::hata() {
    static QTextStream akis(stderr);
    return akis;
}

// Flushing here puts the message on stderr before the exit code reaches the shell.
int KomutOrtami::kullanimHatasi(const QString &komut, const QString &neden,
                                const QString &kullanim) {
    hata() << "varnelb2b-server " << komut << ": " << neden << "\nusage:\n" << kullanim;
    hata().flush();
    return KullanimHatasi;
}

int KomutOrtami::isHatasi(const QString &komut, const QString &neden) {
    hata() << "varnelb2b-server " << komut << ": " << neden << "\n";
    hata().flush();
    return CalismaHatasi;
}

QCommandLineOption KomutOrtami::dbSecenegi() {
    return {QStringLiteral("db"), QStringLiteral("The database address."), QStringLiteral("URL"),
            VeritabaniAdresi::varsayilan()};
}

// parse takes the first element of argumanlar as the program name. For example, with konumsal 1
// and enAzMi false, the positionals ["a","b"] give "unexpected argument "b"". With enAzMi true
// they pass, and no positionals at all give "missing argument".
QString KomutOrtami::coz(QCommandLineParser &ayristirici, const QStringList &argumanlar,
                         int konumsal, bool enAzMi) {
    if (!ayristirici.parse(argumanlar))
        return ayristirici.errorText();
    const QStringList kalan = ayristirici.positionalArguments();
    if (kalan.size() > konumsal && !enAzMi)
        return QStringLiteral("unexpected argument \"%1\"").arg(kalan.at(konumsal));
    if (kalan.size() < konumsal)
        return QStringLiteral("missing argument");
    return {};
}

// Empty or non-numeric text fails toLongLong, so a missing option yields nothing. For example, "5"
// with the range 1..3 also yields nothing.
std::optional<qint64> KomutOrtami::sayi(const QString &metin, qint64 enAz, qint64 enCok) {
    bool tamam = false;
    const qint64 deger = metin.toLongLong(&tamam);
    if (!tamam || deger < enAz || deger > enCok)
        return std::nullopt;
    return deger;
}

std::unique_ptr<Veritabani> KomutOrtami::hazirVeritabani(const QString &adres) {
    auto vt = std::make_unique<Veritabani>(adres);
    // The missing-file test comes first, so the schema version is only read from a database file
    // that exists.
    if (vt->adres().dosyaYok() || SemaGocu::surum(*vt) != SemaGocu::guncelSurum())
        throw VeritabaniHatasi(QStringLiteral("the database %1 is not initialised or not current; "
                                              "run varnelb2b-server init")
                                   .arg(vt->adres().gorunen()));
    return vt;
}

QString KomutOrtami::gizliSatirOku(const QString &soru) {
    // The prompt goes to stderr so stdout carries only results. Piped input gets no prompt and
    // keeps its echo settings.
    const bool terminal = isatty(STDIN_FILENO) == 1;
    termios eski{};
    if (terminal) {
        hata() << soru;
        hata().flush();
        tcgetattr(STDIN_FILENO, &eski);
        termios yeni = eski;
        yeni.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &yeni);
    }
    std::string satir;
    std::getline(std::cin, satir);
    // Echo is restored before the newline is printed, so the terminal is usable again even for an
    // empty line.
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &eski);
        hata() << "\n";
        hata().flush();
    }
    // Drops a trailing carriage return so input with CRLF line ends gives the same password.
    if (!satir.empty() && satir.back() == '\r')
        satir.pop_back();
    return QString::fromStdString(satir);
}

// For example, headings "NAME","ROLE" and a row "ALI","0" give widths 4 and 4. The row prints as
// "ALI " + two spaces + "0".
void KomutOrtami::tabloYaz(const QStringList &basliklar, const QList<QStringList> &satirlar) {
    QList<qsizetype> genislik;
    for (const QString &b : basliklar)
        genislik.append(b.size());
    for (const QStringList &satir : satirlar)
        for (qsizetype i = 0; i < satir.size() && i < genislik.size(); ++i)
            genislik[i] = std::max(genislik.at(i), satir.at(i).size());
    const auto yaz = [&](const QStringList &hucreler) {
        QStringList dolu;
        for (qsizetype i = 0; i < hucreler.size(); ++i)
            dolu.append(i + 1 < hucreler.size() ? hucreler.at(i).leftJustified(genislik.at(i))
                                                : hucreler.at(i));
        cikti() << dolu.join(QStringLiteral("  ")) << "\n";
    };
    yaz(basliklar);
    for (const QStringList &satir : satirlar)
        yaz(satir);
    cikti().flush();
}
