#pragma once

#include <QString>

// Who issues the documents: the firm's name and contact lines printed in every header.
struct FirmaBilgisi {
    QString ad;
    QString adres;
    QString telefon;
    QString vergi; // tax office and number
    QString web;
};
