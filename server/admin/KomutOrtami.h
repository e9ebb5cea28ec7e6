#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>
#include <optional>

class Veritabani;

// What every command of varnelb2b-server shares: the exit codes, the output streams, the
// --db option, the reading of options after the command words and a database that must
// already be initialised.
namespace KomutOrtami {

constexpr int Tamam = 0;
constexpr int CalismaHatasi = 1;  // the database or the work failed
constexpr int KullanimHatasi = 2; // bad command line

QTextStream &cikti();
QTextStream &hata();

// A refused command line: "varnelb2b-server <komut>: <neden>" and the command's usage.
// Returns KullanimHatasi.
int kullanimHatasi(const QString &komut, const QString &neden, const QString &kullanim);
// A failed piece of work: "varnelb2b-server <komut>: <neden>". Returns CalismaHatasi.
int isHatasi(const QString &komut, const QString &neden);

QCommandLineOption dbSecenegi();

// Parses the options after the command words, expecting exactly `konumsal` positional
// arguments (or at least that many when `enAzMi`); an empty text when they are fine.
QString coz(QCommandLineParser &ayristirici, const QStringList &argumanlar, int konumsal,
            bool enAzMi = false);

// A whole number in [enAz, enCok] from an option, or nothing.
std::optional<qint64> sayi(const QString &metin, qint64 enAz, qint64 enCok);

// The database at the address, which must be initialised and at this server's schema;
// throws VeritabaniHatasi naming the command to run otherwise.
std::unique_ptr<Veritabani> hazirVeritabani(const QString &adres);

// One line from standard input (without its line end), read without echo when it is a
// terminal, after showing `soru` there. Used for passwords, so that they appear neither in
// the process list nor in the shell's history.
QString gizliSatirOku(const QString &soru);

// Rows under their headings, each column as wide as its widest text.
void tabloYaz(const QStringList &basliklar, const QList<QStringList> &satirlar);

} // namespace KomutOrtami
