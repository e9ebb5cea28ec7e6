#pragma once

#include "ScriptedServer.h"

#include <Connection.h>
#include <ScriptedMessageBoxes.h>

#include <QStringList>

#include <memory>

// What a client test against a scripted server renews for every test: the server, the
// scripted message boxes and a connection to the server. A test class takes it as a second
// base beside QObject, calls Kur() from init() and Kaldir() from cleanup().
class SunucuDuzenegi {
protected:
    // For initTestCase(): numbers and dates written as in Turkey, and no 500 ms pauses
    // between the tries of a connection that fails.
    static void Hazirla();

    void Kur();
    // The boxes go before the server, as they were made after it.
    void Kaldir();

    // The texts of the message boxes shown in this test, in order.
    QStringList Mesajlar() const;

    std::unique_ptr<ScriptedServer> sunucu;
    std::unique_ptr<ScriptedMessageBoxes> kutular;
    Connection bagc;
};
