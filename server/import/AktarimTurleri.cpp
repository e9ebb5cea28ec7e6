/*
 * Maps an import kind's command-line name to the object that knows its columns and how to write
 * its rows. adlar lists the accepted names, and olustur builds the kind for one file. Only prices
 * looks at the file's headers, because its layout decides between the campaign import and the
 * condition import. The representatives import is the only kind that gets the database handle when
 * it is built.
 */
#include "AktarimTurleri.h"

#include "BelgeAktarimi.h"
#include "CariAktarimi.h"
#include "KampanyaAktarimi.h"
#include "KosulAktarimi.h"
#include "KullaniciAktarimi.h"
#include "MuadilAktarimi.h"
#include "ResimAktarimi.h"
#include "SiparisDurumuAktarimi.h"
#include "StokAktarimi.h"
#include "StokMiktarAktarimi.h"
#include "TemsilciAktarimi.h"

QStringList AktarimTurleri::adlar() {
    return {QStringLiteral("items"),     QStringLiteral("stock"),
            QStringLiteral("prices"),    QStringLiteral("customers"),
            QStringLiteral("reps"),      QStringLiteral("users"),
            QStringLiteral("documents"), QStringLiteral("order-states"),
            QStringLiteral("pictures"),  QStringLiteral("substitutes")};
}

std::unique_ptr<AktarimTuru>
AktarimTurleri::olustur(const QString &ad, const QStringList &basliklar, const Veritabani &vt) {
    if (ad == QLatin1String("items"))
        return std::make_unique<StokAktarimi>();
    if (ad == QLatin1String("stock"))
        return std::make_unique<StokMiktarAktarimi>();
    // prices is split by layout. If any header, folded with baslikAnahtari like the kinds' own
    // column keys, equals the folded "Kampanya", the file is read as campaigns; a file without
    // that column is read as conditions. An unknown name falls through every test to nullptr.
    if (ad == QLatin1String("prices")) {
        const QString kampanya = AktarimSatiri::baslikAnahtari(QStringLiteral("Kampanya"));
        const bool kampanyaMi =
            std::any_of(basliklar.cbegin(), basliklar.cend(), [&](const QString &b) {
                return AktarimSatiri::baslikAnahtari(b) == kampanya;
            });
        if (kampanyaMi)
            return std::make_unique<KampanyaAktarimi>();
        return std::make_unique<KosulAktarimi>();
    }
    if (ad == QLatin1String("customers"))
        return std::make_unique<CariAktarimi>();
    if (ad == QLatin1String("reps"))
        return std::make_unique<TemsilciAktarimi>(vt);
    if (ad == QLatin1String("users"))
        return std::make_unique<KullaniciAktarimi>();
    if (ad == QLatin1String("documents"))
        return std::make_unique<BelgeAktarimi>();
    if (ad == QLatin1String("order-states"))
        return std::make_unique<SiparisDurumuAktarimi>();
    if (ad == QLatin1String("pictures"))
        return std::make_unique<ResimAktarimi>();
    if (ad == QLatin1String("substitutes"))
        return std::make_unique<MuadilAktarimi>();
    return nullptr;
}
