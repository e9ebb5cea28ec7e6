/*
 * Runs one parsed table through IceAktarma::calistir against the shared fuzz server's database,
 * with kuruCalisma set and an import type chosen by the selector byte from every type except
 * pictures.
 */
#include "AktarimDenemesi.h"

#include "AktarimTurleri.h"
#include "FuzzGirdisi.h"
#include "FuzzSunucusu.h"
#include "IceAktarma.h"

void AktarimDenemesi::kuruAktar(const OkunanTablo &tablo, std::uint8_t secim) {
    // Pictures come from a folder, not from a table.
    QStringList turler = AktarimTurleri::adlar();
    turler.removeAll(QStringLiteral("pictures"));
    const Veritabani &vt = FuzzSunucusu::ortak().veritabani();
    // The selector wraps by modulo: with six names left, secim 9 picks index 3.
    const auto tur = AktarimTurleri::olustur(turler.at(secim % turler.size()), tablo.basliklar, vt);
    IceAktarma::Secenekler secenekler;
    secenekler.kuruCalisma = true;
    reddedebilir<TabloHatasi>([&] { IceAktarma::calistir(vt, *tur, tablo, secenekler); });
}
