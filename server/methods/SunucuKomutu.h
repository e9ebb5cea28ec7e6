#pragma once

#include <QStringList>

// varnelb2b-server serve: publishes the methods and the web endpoints on the database until
// the process is told to stop (SIGINT, SIGTERM). Prints "listening on HOST:PORT" once ready.
class SunucuKomutu {
public:
    // The program name and the options after the command word; returns the exit code.
    static int calistir(const QStringList &argumanlar);
};
