/*
 * Sets the Turkish locale and an empty wait hook for connection retries once, then per test builds
 * the server and the message boxes and points the connection at the server's loopback port.
 */
#include "SunucuDuzenegi.h"

#include <BaglantiKontrol.h>

#include <QLocale>

void SunucuDuzenegi::Hazirla() {
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    setBaglantiBeklemesi([](std::chrono::milliseconds) {});
}

void SunucuDuzenegi::Kur() {
    sunucu = std::make_unique<ScriptedServer>();
    kutular = std::make_unique<ScriptedMessageBoxes>();
    bagc.setHostName(QStringLiteral("127.0.0.1"));
    // The port is read from the server just made, so the server must exist before this line.
    bagc.setPort(sunucu->port());
}

void SunucuDuzenegi::Kaldir() {
    kutular.reset();
    sunucu.reset();
}

QStringList SunucuDuzenegi::Mesajlar() const {
    return kutular->shownTexts();
}
