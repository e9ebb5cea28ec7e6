#pragma once

#include <QDialog>
#include <QUrl>

#include <memory>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QSaveFile;

// The update window: downloads the new setup program with its progress shown, saves it in the
// local application data folder, checks its signature against the firm's public key, starts
// it and ends the client. There is no way to skip it; a setup whose signature does not verify
// is never started.
class Tdosyaindir : public QDialog {
    Q_OBJECT

public:
    // _y is the version the server announces.
    static std::unique_ptr<Tdosyaindir> Yeni(QWidget *AOwner, int _y);
    ~Tdosyaindir() override;

    static QString KurulumDosyasi();
    // "Bilgi: %50,00  İndirilen: 1,00/2,00 Mb" in the user's locale.
    static QString IlerlemeYazisi(qint64 AReadCount, qint64 AContentLength);

protected:
    void showEvent(QShowEvent *event) override;

private:
    explicit Tdosyaindir(QWidget *AOwner);

    void FormActivate();
    void Indir();
    void NetHTTPClient1ReceiveData(qint64 AReadCount, qint64 AContentLength);
    void NetHTTPClient1RequestError(const QString &AError);
    void HataGosterVeBitir(const QString &hata);
    void ParcaYaz();
    qint64 IcerikUzunlugu() const;
    void IndirmeBitti();
    void ImzaIndir();
    void ImzaBitti(QNetworkReply *imzaCevabi);
    // Why the downloaded file may not be started; empty when its signature verifies.
    QString ImzaHatasi(const QByteArray &imza) const;
    void DosyaHatasi(const QString &hata);
    void Calistir(const QString &yol);

    bool basladi = false;
    QUrl adres;
    qint64 okunan = 0;
    QLabel *sLabel1;
    QLabel *bilgi;
    QProgressBar *ProgressBar1;
    QNetworkAccessManager *NetHTTPClient1;
    QNetworkReply *cevap = nullptr;
    std::unique_ptr<QSaveFile> hedef;
    QString kaydedilen; // the saved setup, until it is verified
};
