#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

struct WebResponse;

// The registration form that a computer unknown to the server is sent to: a page in Turkish
// that asks for the firm's details, carries the computer id from its address, checks what is
// posted, stores it as a registration request for the firm's staff, and thanks the visitor.
class KayitFormu {
public:
    struct Alanlar {
        QString bilgisayarId, firma, vergiDairesi, vergiNo, yetkili, telefon, mail, sehir, not_;
    };
    // Stores a checked request; throws std::exception when it cannot.
    using Kaydet = std::function<void(const Alanlar &alanlar, const QString &adres)>;
    using FirmaAdi = std::function<QString()>;

    KayitFormu(Kaydet kaydet, FirmaAdi firmaAdi);

    WebResponse bos(const QString &bilgisayarId) const;
    // A posted form (application/x-www-form-urlencoded): the thank-you page, or the form again
    // with what is wrong.
    WebResponse gonder(const QByteArray &govde, const QString &adres) const;

    // What is wrong with the fields, one line each; empty when they can be stored.
    static QStringList hatalar(const Alanlar &alanlar);

private:
    WebResponse sayfa(const Alanlar &alanlar, const QStringList &hatalar, int durum) const;
    WebResponse tesekkur() const;

    Kaydet m_kaydet;
    FirmaAdi m_firmaAdi;
};
