#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QUrl;

// The web request form for a computer the server does not know. It shows the form in an
// embedded browser; where no embedded browser can run, the form opens in the system browser
// and the window says so.
class Tformistekyeni : public QDialog {
    Q_OBJECT

public:
    static std::unique_ptr<Tformistekyeni> Ac(QWidget *AOwner);

    // Points the browser `sitem` at the address.
    void Git(const QUrl &adres);

private:
    explicit Tformistekyeni(QWidget *AOwner);

    static bool GomuluTarayiciCalisir();
    void Button1Click();

    QWidget *sitem;
    QLabel *disTarayiciNotu = nullptr;
    QPushButton *Button1;
};
