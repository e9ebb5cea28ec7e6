#include "FirmaKimligi.h"

#include <QSettings>

const FirmaKimligi &FirmaKimligi::Oku() {
    // Initialised on the first call only, from the built-in resource's Firma group; later calls
    // return the same object. A key missing from the file gives an empty string.
    static const FirmaKimligi firma = [] {
        QSettings dosya(QStringLiteral(":/firma.ini"), QSettings::IniFormat);
        dosya.beginGroup(QStringLiteral("Firma"));
        const auto deger = [&dosya](const char *anahtar) {
            return dosya.value(QLatin1String(anahtar)).toString();
        };
        return FirmaKimligi{deger("Ad"), deger("Unvan"), deger("Adres"), deger("Telefon"),
                            deger("Eposta")};
    }();
    return firma;
}
