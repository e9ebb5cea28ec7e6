#pragma once

#include <TSonucBilgisi.h>

#include <QDialog>
#include <QStringList>

#include <memory>

class Connection;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Mail Gönder": the customer writes a subject and a message, which the server sends as a
// mail with the customer's account card. The send runs in the background on the window's
// own clone of the connection; meanwhile "Gönder" is disabled and the window cannot be
// closed. What was typed stays for another try.
class Tmailform : public QDialog {
    Q_OBJECT

public:
    // The window over a clone of `_c` with a copy of the session record `_b`.
    static std::unique_ptr<Tmailform> Ac(QWidget *AOwner, const Connection &_c,
                                         const TSonucBilgisi &_b);
    ~Tmailform() override;

    // The lines of the memo as they are sent: an empty last line does not count.
    static QStringList MemoSatirlari(const QString &metin);
    // The background part of a send: the connection checked (with its messages), the card
    // of this computer's user fetched and the mail sent with it. False when the connection
    // could not be made or any step failed.
    static bool MailGonder(Connection &con, const QString &baslik, const QStringList &satirlar);

    const TSonucBilgisi Bilgim;
    QLineEdit *baslik;
    QPlainTextEdit *konu;
    QPushButton *Button2; // "Gönder"
    QPushButton *Button1; // "Kapat"

public Q_SLOTS:
    // Not while a mail is being sent.
    void reject() override;

private:
    Tmailform(QWidget *AOwner, const Connection &_c, const TSonucBilgisi &_b);

    void Button2Click();
    void Button1Click();

    // Shared with the send under way, which may outlive the window.
    std::shared_ptr<Connection> con;
};
