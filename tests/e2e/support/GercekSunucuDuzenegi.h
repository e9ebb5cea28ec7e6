#pragma once

#include "TestSunucusu.h"

#include <SayfaOrtami.h>
#include <ScriptedMessageBoxes.h>

#include <QStringList>

#include <memory>

// The fixture of the end-to-end tests of the client's pages: the real server for the whole
// test case, and for each test scripted message boxes and a page environment logged in as
// one of the server's users. A test class takes it as a second base beside QObject, calls
// Hazirla() from initTestCase(), OrtamKur() where a test starts and Kaldir() from cleanup().
class GercekSunucuDuzenegi {
protected:
    GercekSunucuDuzenegi() = default;
    // A server started with other settings, such as further options of its serve command.
    explicit GercekSunucuDuzenegi(TestSunucusu::Ayarlar ayarlar)
        : m_sunucu(std::move(ayarlar)) {}

    // Numbers and dates written as in Turkey, no pauses between the tries of a connection
    // that fails, and the server started. False after reporting its failure (or the skip of a
    // PostgreSQL run without a cluster) to Qt Test.
    bool Hazirla();

    // New boxes and a page environment logged in as `kullanici` (one of
    // TestSunucusu::Ayarlar::kullanicilar); the caller adds its pages. False when the server
    // refuses the login.
    bool OrtamKur(const QString &kullanici);
    // The environment, with what its pages still do, goes before the boxes they may show.
    void Kaldir();

    // The texts of the message boxes shown in this test, in order.
    QStringList Mesajlar() const;

    TestSunucusu m_sunucu;
    std::unique_ptr<ScriptedMessageBoxes> kutular;
    std::unique_ptr<SayfaOrtami> ortam;
};
