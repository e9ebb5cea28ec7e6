#pragma once

#include "WireWriter.h"

#include <QString>
#include <QVariantList>

class CallContext;
class Veritabani;
class Yetki;

// The sales representative's console: its customers found by text or by the state of their
// basket and orders, and the counters on its buttons.
class TemsilciMetotlari {
public:
    explicit TemsilciMetotlari(const Veritabani &veritabani)
        : m_vt(veritabani) {}

    WireWriter CariAra(CallContext &c) const;
    WireWriter CariSepetVer(CallContext &c) const;
    WireWriter SepetSayisi(CallContext &c) const;
    WireWriter TusSonuclariVer(CallContext &c) const;

private:
    // The user's active customers that meet the condition, as the console lists them.
    WireWriter cariler(CallContext &c, const QString &kosul, const QVariantList &degerler) const;

    const Veritabani &m_vt;
};
