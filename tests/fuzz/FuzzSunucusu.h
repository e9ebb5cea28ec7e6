#pragma once

#include "Dispatcher.h"
#include "KayitFormu.h"
#include "MethodTable.h"
#include "TServerMethods1.h"
#include "Veritabani.h"
#include "VeritabaniOturumlari.h"
#include "WebEndpoints.h"

#include <QTemporaryDir>

#include <memory>

// The server without its sockets, for the fuzz targets: a small demo database in a temporary
// SQLite file, the method table, the dispatcher with sessions in the database, and the web
// endpoints, wired as `serve` wires them. One per process, made on first use.
class FuzzSunucusu {
public:
    static FuzzSunucusu &ortak();

    const Veritabani &veritabani() const { return *m_vt; }
    const Dispatcher &dagitici() const { return *m_dagitici; }
    const WebEndpoints &web() const { return *m_web; }
    // A live session of the demo dealer, logged in again when an input has ended it.
    QString oturum();
    // Each request from an address of its own, so that the logins or forms an input sends
    // lock no one out of the next (both are limited per address).
    static QByteArray yeniAdres();

private:
    FuzzSunucusu();
    QString girisYap();

    QTemporaryDir m_klasor;
    std::unique_ptr<Veritabani> m_vt;
    std::unique_ptr<TServerMethods1> m_metotlar;
    std::unique_ptr<MethodTable> m_tablo;
    std::unique_ptr<VeritabaniOturumlari> m_oturumlar;
    std::unique_ptr<Dispatcher> m_dagitici;
    std::unique_ptr<KayitFormu> m_form;
    std::unique_ptr<WebEndpoints> m_web;
    QString m_oturum;
    int m_girisler = 0;
};
