/*
 * Downloads the new setup, verifies it and starts it, driven by Qt network signals. Showing the
 * dialog calls Indir once: it opens a QSaveFile and sends a GET, and ParcaYaz writes each received
 * block to that file while updating the label and bar. When the reply finishes, IndirmeBitti
 * checks the network and HTTP status, commits the file and asks for the signature published beside
 * it. ImzaBitti then verifies the saved file against the public key and either starts it through
 * Calistir or deletes it. Network and verification failures end the client through
 * HataGosterVeBitir; file errors from DosyaHatasi show an error box.
 */
#include "Tdosyaindir.h"

#include "FirmaKimligi.h"
#include "GuncellemeImzasi.h"
#include "GuvenliBaglantiHatasi.h"
#include "IstemciAyarlari.h"
#include "MesajGoster.h"
#include "MessageBoxes.h"
#include "ProgramSurumu.h"
#include "ProgramiSonlandir.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QProgressBar>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <climits>

namespace {
// Used as the transfer timeout, so a download is aborted after 60 seconds in which no data
// arrives, not after 60 seconds in total.
constexpr int zamanAsimiMs = 60000;

// Builds both requests, the setup and its signature, the same way.
QNetworkRequest indirmeIstegi(const QUrl &adres) {
    QNetworkRequest istek(adres);
    istek.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,"
                                 "image/webp,image/apng,*/*;q=0.8");
    // Accept-Encoding is left to the network manager: it sends "gzip, deflate" itself and only
    // then unpacks the answer.
    istek.setRawHeader("Accept-Language", "en-US,tr-TR;q=0.8,tr;q=0.6,en;q=0.4");
    istek.setRawHeader("User-Agent", "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 "
                                     "(KHTML, like Gecko) Chrome/60.0.3112.32 Safari/537.36");
    istek.setTransferTimeout(zamanAsimiMs);
    // Redirects are followed unless one would go from https to http.
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
    // With both cookie controls manual, the network manager neither sends stored cookies nor keeps
    // the ones the server sets.
    istek.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    istek.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return istek;
}

// A status outside 2xx that the network layer let through (an unfollowed redirect, say).
QString durumHatasi(const QNetworkReply &cevap) {
    // A reply without a status reads as 0 here, so it counts as an error, not as success.
    const int durum = cevap.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (durum >= 200 && durum < 300)
        return {};
    return QStringLiteral("HTTP %1 %2")
        .arg(durum)
        .arg(cevap.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
}
} // namespace

Tdosyaindir::Tdosyaindir(QWidget *AOwner)
    : QDialog(AOwner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , sLabel1(new QLabel(this))
    , bilgi(new QLabel(this))
    , ProgressBar1(new QProgressBar(this))
    , NetHTTPClient1(new QNetworkAccessManager(this)) {
    setObjectName(QStringLiteral("dosyaindir"));
    setWindowTitle(QString::fromUtf8("Dosya İndir"));
    setFixedSize(543, 309);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    sLabel1->setAlignment(Qt::AlignCenter);
    sLabel1->setWordWrap(true);
    bilgi->setObjectName(QStringLiteral("bilgi"));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    NetHTTPClient1->setObjectName(QStringLiteral("NetHTTPClient1"));

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(24, 16, 24, 24);
    duzen->addWidget(sLabel1, 1);
    duzen->addWidget(bilgi);
    duzen->addWidget(ProgressBar1);
}

Tdosyaindir::~Tdosyaindir() = default;

std::unique_ptr<Tdosyaindir> Tdosyaindir::Yeni(QWidget *AOwner, int _y) {
    std::unique_ptr<Tdosyaindir> pencere(new Tdosyaindir(AOwner));
    pencere->sLabel1->setText(FirmaKimligi::Oku().ad
                              + QString::fromUtf8(" B2B Programının\n"
                                                  "Yeni versiyonu indirilecektir\n"
                                                  "Lütfen Bekleyiniz...!\nVersion: ")
                              + QString::number(_y) + QLatin1Char('-')
                              + QString::number(ProgramSurumu()));
    // The address is fixed when the window is made; the signature address is later built from it.
    pencere->adres = QUrl(KurulumAdresi());
    pencere->basladi = false;
    return pencere;
}

QString Tdosyaindir::KurulumDosyasi() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/VarnelSetup.exe");
}

// Worked example: 524288 of 4194304 bytes gives 12.50 percent and 0.50/4.00 Mb. The caller never
// passes a length of zero or less.
QString Tdosyaindir::IlerlemeYazisi(qint64 AReadCount, qint64 AContentLength) {
    QLocale yerel;
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    const double megabayt = 1024.0 * 1024.0;
    const double yuzde = double(AReadCount) / double(AContentLength) * 100.0;
    return QStringLiteral("Bilgi: %") + yerel.toString(yuzde, 'f', 2)
           + QString::fromUtf8("  İndirilen: ") + yerel.toString(AReadCount / megabayt, 'f', 2)
           + QLatin1Char('/') + yerel.toString(AContentLength / megabayt, 'f', 2)
           + QStringLiteral(" Mb");
}

// Runs on every show, including when a minimised window comes back, which is why Indir guards
// against a second start.
void Tdosyaindir::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    FormActivate();
}

void Tdosyaindir::FormActivate() {
    Indir();
}

void Tdosyaindir::Indir() {
    // basladi is set before any step can fail, so a failed start is not retried on the next show.
    if (basladi)
        return;
    basladi = true;
    const QString yol = KurulumDosyasi();
    // Creates the data folder when it is missing, or the QSaveFile below could not open.
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile eski(yol);
    // Removing the old setup first means a later failure cannot leave an earlier download at the
    // path to be taken for the new one.
    if (eski.exists() && !eski.remove()) {
        DosyaHatasi(eski.errorString());
        return;
    }
    // QSaveFile writes to a temporary file and only renames it onto the path on commit, so the
    // path never holds a partial setup.
    hedef = std::make_unique<QSaveFile>(yol);
    if (!hedef->open(QIODevice::WriteOnly)) {
        DosyaHatasi(hedef->errorString());
        return;
    }
    cevap = NetHTTPClient1->get(indirmeIstegi(adres));
    GuvenliBaglantiHatasi::izle(cevap);
    // Blocks are written as they arrive instead of buffering the whole setup in the reply.
    connect(cevap, &QNetworkReply::readyRead, this, &Tdosyaindir::ParcaYaz);
    connect(cevap, &QNetworkReply::finished, this, &Tdosyaindir::IndirmeBitti);
}

void Tdosyaindir::NetHTTPClient1ReceiveData(qint64 AReadCount, qint64 AContentLength) {
    // With no usable length (IcerikUzunlugu gives -1) the label and bar stay as they are.
    if (AContentLength <= 0)
        return;
    bilgi->setText(IlerlemeYazisi(AReadCount, AContentLength));
    // The bar counts in int: scale both ends down alike for a file beyond 2 GiB.
    int kaydirma = 0;
    // Example: a 5 GiB length, 5368709120, still exceeds INT_MAX after one shift (2684354560), so
    // the shift becomes 2 and the range is 0..1342177280.
    while ((AContentLength >> kaydirma) > INT_MAX)
        ++kaydirma;
    ProgressBar1->setRange(0, int(AContentLength >> kaydirma));
    ProgressBar1->setValue(int(AReadCount >> kaydirma));
}

// Progress is counted here, once per block received: the reply's own progress signal is
// throttled and would skip blocks.
void Tdosyaindir::ParcaYaz() {
    const QByteArray parca = cevap->readAll();
    hedef->write(parca);
    okunan += parca.size();
    NetHTTPClient1ReceiveData(okunan, IcerikUzunlugu());
}

// The announced length, or -1 when there is none or it counts packed bytes.
qint64 Tdosyaindir::IcerikUzunlugu() const {
    // Qt unpacks a compressed answer, so a Content-Length in packed bytes would let the count run
    // past 100 percent.
    const QVariant uzunluk = cevap->header(QNetworkRequest::ContentLengthHeader);
    if (!uzunluk.isValid() || cevap->hasRawHeader("Content-Encoding"))
        return -1;
    return uzunluk.toLongLong();
}

void Tdosyaindir::IndirmeBitti() {
    // deleteLater only deletes once control returns to the event loop, so the reply stays usable
    // for the rest of this method.
    cevap->deleteLater();
    if (cevap->error() != QNetworkReply::NoError) {
        NetHTTPClient1RequestError(GuvenliBaglantiHatasi::hataMetni(*cevap));
        return;
    }
    if (const QString hata = durumHatasi(*cevap); !hata.isEmpty()) {
        NetHTTPClient1RequestError(hata);
        return;
    }
    // Bytes that arrived with the finish and were not yet read by ParcaYaz are written before the
    // file is committed.
    if (cevap->bytesAvailable() > 0)
        ParcaYaz();
    if (!hedef->commit()) {
        DosyaHatasi(hedef->errorString());
        return;
    }
    // kaydedilen is set only after a successful commit, so the signature step always works on a
    // complete file.
    kaydedilen = hedef->fileName();
    ImzaIndir();
}

// The signature is published beside the setup, under its name with ".sig".
void Tdosyaindir::ImzaIndir() {
    QNetworkReply *imzaCevabi =
        NetHTTPClient1->get(indirmeIstegi(QUrl(adres.toString() + QStringLiteral(".sig"))));
    GuvenliBaglantiHatasi::izle(imzaCevabi);
    // finished has no arguments, so the lambda carries the reply along to ImzaBitti.
    connect(imzaCevabi, &QNetworkReply::finished, this,
            [this, imzaCevabi] { ImzaBitti(imzaCevabi); });
}

void Tdosyaindir::ImzaBitti(QNetworkReply *imzaCevabi) {
    imzaCevabi->deleteLater();
    QString hata;
    // A non-2xx status gets the message naming the status even when the network layer also flagged
    // an error; only an error without such a status uses the connection error text.
    if (imzaCevabi->error() != QNetworkReply::NoError && durumHatasi(*imzaCevabi).isEmpty())
        hata = GuvenliBaglantiHatasi::hataMetni(*imzaCevabi);
    else if (const QString durum = durumHatasi(*imzaCevabi); !durum.isEmpty())
        hata = QString::fromUtf8("Kurulum dosyasının imzası alınamadı (%1); kurulum başlatılmadı.")
                   .arg(durum);
    else
        hata = ImzaHatasi(imzaCevabi->readAll());
    if (!hata.isEmpty()) {
        // A setup whose signature was not fetched or did not verify is deleted before the client
        // ends.
        QFile::remove(kaydedilen);
        HataGosterVeBitir(hata);
        return;
    }
    Calistir(kaydedilen);
}

// The firm's public key: the file the settings name, else the one the program was built with.
QString Tdosyaindir::ImzaHatasi(const QByteArray &imza) const {
    // An empty setting falls back to the key in the program's resources.
    const QString anahtarYolu =
        GuncellemeAnahtari().isEmpty() ? QStringLiteral(":/guncelleme.pub") : GuncellemeAnahtari();
    QFile anahtarDosyasi(anahtarYolu);
    // At most 4096 bytes of the key file are read; a file that cannot be opened or parsed yields
    // no key.
    const std::optional<QByteArray> anahtar =
        anahtarDosyasi.open(QIODevice::ReadOnly)
            ? GuncellemeImzasi::acikOku(anahtarDosyasi.read(4096))
            : std::nullopt;
    if (!anahtar)
        return QString::fromUtf8("Güncellemeyi doğrulayacak anahtar bulunamadı; kurulum "
                                 "başlatılmadı.");
    QFile kurulum(kaydedilen);
    if (!kurulum.open(QIODevice::ReadOnly))
        return kurulum.errorString();
    // The whole saved setup is read into memory for the check.
    if (!GuncellemeImzasi::dogrula(kurulum.readAll(), imza, *anahtar))
        return QString::fromUtf8("Kurulum dosyasının imzası doğrulanamadı; dosya başlatılmadı.");
    return {};
}

void Tdosyaindir::NetHTTPClient1RequestError(const QString &AError) {
    // Cancelling the save drops the temporary file; the old setup was already removed, so no setup
    // is left at the path.
    hedef->cancelWriting();
    hedef.reset();
    HataGosterVeBitir(AError);
}

// A download that failed or did not verify ends the client, as the login cannot go on.
void Tdosyaindir::HataGosterVeBitir(const QString &hata) {
    MesajGoster(QString::fromUtf8("Hata Oluştu !\nHata: ") + hata, MsgDlgType::Error,
                {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
    ProgramiSonlandir();
}

void Tdosyaindir::DosyaHatasi(const QString &hata) {
    MessageBoxes::showError(hata);
}

// Only a verified setup gets here: it is made executable for its owner and started with its
// switch; the client ends whether or not it started.
void Tdosyaindir::Calistir(const QString &yol) {
    QFile(yol).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                              | QFileDevice::ExeOwner);
    // The setup is started detached, so it keeps running after the client ends on the next line.
    QProcess::startDetached(yol, {QStringLiteral("/silent")});
    ProgramiSonlandir();
}
