/*
 * Carries out the fixture's steps; each OrtamKur replaces whatever boxes and environment remain,
 * and the environment logs in through the port of the test server started by Hazirla.
 */
#include "GercekSunucuDuzenegi.h"

#include <BaglantiKontrol.h>

#include <QLocale>

bool GercekSunucuDuzenegi::Hazirla() {
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    setBaglantiBeklemesi([](std::chrono::milliseconds) {});
    return m_sunucu.baslat();
}

bool GercekSunucuDuzenegi::OrtamKur(const QString &kullanici) {
    kutular = std::make_unique<ScriptedMessageBoxes>();
    ortam = std::make_unique<SayfaOrtami>(m_sunucu.port());
    return ortam->GirisYap(TestSunucusu::bilgisayarId(kullanici), kullanici);
}

void GercekSunucuDuzenegi::Kaldir() {
    ortam.reset();
    kutular.reset();
}

QStringList GercekSunucuDuzenegi::Mesajlar() const {
    return kutular->shownTexts();
}
