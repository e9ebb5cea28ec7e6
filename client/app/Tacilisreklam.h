#pragma once

#include <Connection.h>

#include <QDialog>

#include <memory>

class ImageBox;
class QLabel;
class QPushButton;

// The opening advertisement: pages through the advertisements the distributor publishes, one
// picture each, with its title and the page number. A click on a picture that carries a link
// closes the window with Accepted, and the opener follows `arama`; "Kapat", a click on a
// picture without a link or any key but the arrows closes it with Rejected. The arrows page
// like the buttons, and like them wait while a page loads.
class Tacilisreklam : public QDialog {
    Q_OBJECT
public:
    // The window with its own clone of `_c`, loading page 1. The advertisements are the
    // same for everyone, so the window needs no session record.
    static std::unique_ptr<Tacilisreklam> Ac(QWidget *AOwner, const Connection &_c);

    // Loads page i (from 1) in the background; the buttons wait meanwhile.
    void REsimGoster(int i);
    bool Yukleniyor() const;

    void Button1Click();    // previous page
    void Button2Click();    // next page
    void Button1xxxClick(); // "Kapat"
    void cxImage1Click();

    int adet = 0;   // advertisements the server announced; 0 until the first page has loaded
    int sirasi = 1; // the page shown, from 1
    QString arama;  // the link of the advertisement last fetched

    QLabel *Label1;
    ImageBox *cxImage1;
    QPushButton *Button1;
    QPushButton *Button2;
    QLabel *gifstokara;
    QLabel *Label2;
    QPushButton *Button1xxx;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Tacilisreklam(QWidget *AOwner, const Connection &_c);
    QWidget *AltCubukKur();
    void FormKeyDown(QKeyEvent *tus);
    void SayfaYaz();
    void MesgulGoster(bool mesgul);

    // Shared with the job that loads a page, which may outlive the window.
    std::shared_ptr<Connection> con;
};
