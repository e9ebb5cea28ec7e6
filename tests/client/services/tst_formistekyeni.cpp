#include <Tformistekyeni.h>

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Offscreen there is no embedded browser: the form goes to the system browser and the
// window says where it went.
class FormIstekYeniTest : public QObject {
    Q_OBJECT

public Q_SLOTS:
    // Called by name from QDesktopServices in place of a real browser; it only records each URL it
    // is given.
    void tarayiciAc(const QUrl &adres) { acilanlar.append(adres); }

private Q_SLOTS:
    void sistemTarayicisindaAcar();

private:
    QList<QUrl> acilanlar;
};

void FormIstekYeniTest::sistemTarayicisindaAcar() {
    // Set before Git so that the http URL reaches tarayiciAc. It is unset at the end so that the
    // handler doesn't outlive this test object.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "tarayiciAc");
    const QUrl adres(
        QStringLiteral("http://127.0.0.1:9090/formmailgonder.aspx?carino=0&kullanici= &id=ABC123"));
    auto pencere = Tformistekyeni::Ac(nullptr);
    pencere->Git(adres);

    // Exactly one URL must have been opened, and it must be the one given, unchanged.
    QCOMPARE(acilanlar, QList<QUrl>{adres});
    auto *not_ = pencere->findChild<QLabel *>(QStringLiteral("sitem"));
    QVERIFY(not_);
    QVERIFY(not_->text().contains(QString::fromUtf8("web tarayıcınızda açıldı")));
    // The note quotes the address, including its query.
    QVERIFY(not_->text().contains(QLatin1String("id=ABC123")));

    pencere->show();
    // Button1 must close the window.
    pencere->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    QVERIFY(!pencere->isVisible());
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

QTEST_MAIN(FormIstekYeniTest)
#include "tst_formistekyeni.moc"
