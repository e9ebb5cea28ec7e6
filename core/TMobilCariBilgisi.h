/*
 * Declares the customer card as a transfer object with thirty fields. TLBORC, TLALACAK and
 * TLBAKIYE are doubles, CARINO is an int and every other field is text. It also carries the type
 * name and field table that the wire code binds by.
 */
#pragma once

#include "TransferField.h"

// A customer card.
struct TMobilCariBilgisi {
    QString BILGISAYARID;
    QString SEHIR;
    QString FAX1;
    QString SATICIMAIL;
    QString SATICIADI;
    QString CARIADI;
    QString EMAIL;
    QString VERGIDAIRESI;
    QString YETKILI;
    QString AltGrup;
    QString TEL2;
    QString SIFRE;
    QString GSM;
    QString TEL1;
    QString ADRES2;
    double TLBORC = 0;
    double TLALACAK = 0;
    QString ADRES1;
    QString ULKE;
    QString AnaGrup;
    int CARINO = 0;
    double TLBAKIYE = 0;
    QString VERGINO;
    QString MAIL;
    QString OzelKod;
    QString KULLANICIADI;
    QString SATICITELEFON;
    QString CARIKOD;
    QString FAX2;
    QString ILCE;

    // Kopyala is plain assignment of the whole record.
    void Kopyala(const TMobilCariBilgisi &kaynak) { *this = kaynak; }
    bool operator==(const TMobilCariBilgisi &) const = default;

    static constexpr const char *TypeName = "mobilstokunit.TMobilCariBilgisi";
    static std::span<const TransferField<TMobilCariBilgisi>> fields();
};
