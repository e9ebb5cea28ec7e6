#pragma once

#include <QDate>
#include <QString>

#include <functional>

class Veritabani;

// The demo data of the whole schema, the same rows for the same seed and day.
class DemoVeri {
public:
    struct Ayarlar {
        quint64 tohum = 1;
        int stokSayisi = 20000;
        int cariSayisi = 50; // the load test gives every simulated dealer a customer of its own
        QDate bugun = QDate::currentDate(); // dates are placed around this day
    };

    // Fills an empty database (schema applied, no customers or items) in one transaction.
    // Throws VeritabaniHatasi, changing nothing, when the database already holds data or a
    // write fails. ilerleme receives one line per step.
    static void olustur(const Veritabani &veritabani, const Ayarlar &ayarlar,
                        const std::function<void(const QString &)> &ilerleme = {});
};
