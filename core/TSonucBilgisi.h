#pragma once

#include "TransferField.h"

// The session record: who is logged in, for which customer, in which role, from which
// machine. The server fills it at login; every call that needs it gets a copy.
struct TSonucBilgisi {
    QString BILGISAYARID;
    QString SaticiMail;
    int Sirano = 0;
    QString CariAdi;
    QString SIFRE;
    int SaticiNo = 0;
    int CARINO = 0;
    int AKTIF = 0;
    QString Kullanicimail;
    QString ADI;
    QString SaticiTelefon;
    QString carikod;
    bool Varmi = false;
    QString SaticiAdi;
    QString BilgiSayarAdi;
    QString Disip;
    QString Icip;
    QString BilgisayarKullanici;
    int MusteriTipi = 1;
    int Version = 1;

    void Kopyala(const TSonucBilgisi &kaynak) { *this = kaynak; }
    bool operator==(const TSonucBilgisi &) const = default;

    static constexpr const char *TypeName = "baglantiu.TSonucBilgisi";
    static std::span<const TransferField<TSonucBilgisi>> fields();
};
