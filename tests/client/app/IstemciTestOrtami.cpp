#include "IstemciTestOrtami.h"

#include <DataGrid.h>
#include <DataTable.h>
#include <IstemciAyarlari.h>
#include <MachineIdentity.h>
#include <ProgramiSonlandir.h>
#include <TestSunucusu.h>
#include <UserPaths.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

IstemciTestOrtami::IstemciTestOrtami() {
    qputenv("XDG_DATA_HOME", m_klasor.path().toUtf8());
    sonlandirmaKancasi() = [this] { ++sonlandirma; };
    sifirla();
}

IstemciTestOrtami::~IstemciTestOrtami() {
    sonlandirmaKancasi() = nullptr;
}

QString IstemciTestOrtami::hamBilgisayarId() {
    MachineSources kaynaklar;
    kaynaklar.settingsFile = QStringLiteral("/nonexistent/varnelb2b.ini");
    return BilgisayarIdAl(kaynaklar);
}

void IstemciTestOrtami::sunucuyaBagla(const TestSunucusu &sunucu) {
    IstemciAyarlari::Kullan(IstemciAyarlari::Oku(
        QString(), {QStringLiteral("test"), QStringLiteral("--sunucu"), sunucu.adres()}));
}

void IstemciTestOrtami::bilgisayarOl(const QString &bilgisayarId) {
    QSettings ayar(IstemciAyarDosyasi(), QSettings::IniFormat);
    ayar.beginGroup(QStringLiteral("BilgisayarIdTakma"));
    ayar.remove(QString());
    ayar.setValue(hamBilgisayarId(), bilgisayarId);
}

QString IstemciTestOrtami::ayarDosyasi() const {
    return AyarKlasoru() + QStringLiteral("/ayar.ini");
}

void IstemciTestOrtami::sifirla() {
    ModalAdimlariIptal();
    kutular.reset();
    kutular = std::make_unique<ScriptedMessageBoxes>();
    sonlandirma = 0;
}

void ReklamiKapat(std::function<void(QWidget *)> adim) {
    ModalAdim(QStringLiteral("acilisreklam"), [adim](QWidget *reklam) {
        if (adim)
            adim(reklam);
        reklam->findChild<QAbstractButton *>(QStringLiteral("Button1xxx"))->click();
    });
}

void GirisYaz(QWidget *girisform, const QString &ad, const QString &sifre) {
    auto *adi = girisform->findChild<QLineEdit *>(QStringLiteral("adi"));
    auto *sifreAlani = girisform->findChild<QLineEdit *>(QStringLiteral("sifre"));
    adi->clear();
    QTest::keyClicks(adi, ad);
    sifreAlani->clear();
    QTest::keyClicks(sifreAlani, sifre);
    QTest::keyClick(sifreAlani, Qt::Key_Return);
}

int KonsoldaSec(QWidget *seccari, int satir) {
    seccari->findChild<QAbstractButton *>(QStringLiteral("sBitBtn2"))->click();
    auto *grid = seccari->findChild<DataGrid *>(QStringLiteral("cxGrid1"));
    grid->setFocusedRow(satir);
    const int carino = grid->table()->value(satir, u"CARINO").toInt();
    seccari->findChild<QAbstractButton *>(QStringLiteral("Button1"))->click();
    return carino;
}
