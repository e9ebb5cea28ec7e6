#pragma once

#include "AktarimTuru.h"
#include "Sorgu.h"

#include <QVariantMap>

#include <memory>

// The import of one table whose rows have one natural key column: every field a column of
// the file and of the table. A column the file leaves out keeps the stored value (or the
// default for a new row); a row equal to the stored one is left alone.
class TabloAktarimi : public AktarimTuru {
public:
    // Referans: the code of a row of another table, stored as that row's number (empty: none).
    enum class Tur { Metin, Tamsayi, Kurus, Oran, Bayrak, Tarih, Referans };
    struct Referans {
        QString tablo, kod, kimlik; // SELECT kimlik FROM tablo WHERE kod = ?
        QString ne;                 // "customer", for the report
    };
    struct Alan {
        QString anahtar; // the file's column, as AktarimSatiri::baslikAnahtari gives it
        QString baslik;  // as the documentation writes it
        QString sutun;   // the table's column
        Tur tur = Tur::Metin;
        qint64 enCok = 0; // longest text, or largest number
        qint64 enAz = 0;
        QVariant varsayilan; // for a new row; an invalid one: the value must be given
        Referans referans;   // for Tur::Referans
    };
    struct Tanim {
        QString tablo;
        Alan anahtar;             // the natural key
        QList<Alan> alanlar;      // the other fields
        bool yeniOlabilir = true; // false: a row must name a stored key
        // Columns of a new row that the file does not give, with their values.
        QVariantMap yeniSabitleri;
    };

    explicit TabloAktarimi(Tanim tanim);

    // Fields by their header; the file's column key is made from it. A field without a
    // default must be given for a new row (and a text one must not be empty).
    static Alan metin(const QString &baslik, const QString &sutun, int enUzun,
                      const QVariant &varsayilan = QString());
    static Alan tamsayi(const QString &baslik, const QString &sutun, qint64 enAz, qint64 enCok,
                        const QVariant &varsayilan);
    static Alan kurus(const QString &baslik, const QString &sutun, const QVariant &varsayilan);
    static Alan bayrak(const QString &baslik, const QString &sutun, int varsayilan);
    static Alan referans(const QString &baslik, const QString &sutun, int enUzun,
                         const Referans &referans);

    QList<Sutun> sutunlar() const override;
    QString anahtar(const AktarimSatiri &satir) const override;
    // The natural key in the table's type.
    virtual QVariant anahtarDegeri(const AktarimSatiri &satir) const;
    Sonuc yaz(const QSqlDatabase &db, const QList<AktarimSatiri> &satirlar) override;

protected:
    // Fills columns computed from the others (search texts), on the merged row.
    virtual void turet(QVariantMap &kayit) const { Q_UNUSED(kayit); }
    // Checks the merged row before it is written and may complete it; `saklanan` is the
    // stored row, empty for a new one.
    virtual void denetle(const QSqlDatabase &db, const AktarimSatiri &satir, QVariantMap &kayit,
                         const QVariantMap &saklanan) const {
        Q_UNUSED(db);
        Q_UNUSED(satir);
        Q_UNUSED(kayit);
        Q_UNUSED(saklanan);
    }
    // Writes what lives beside the row (a user's computers); returns whether it changed any.
    virtual bool ekYaz(const QSqlDatabase &db, const AktarimSatiri &satir, qint64 kimlik) {
        Q_UNUSED(db);
        Q_UNUSED(satir);
        Q_UNUSED(kimlik);
        return false;
    }
    // The column holding a row's generated key, for ekYaz; empty: none is needed.
    virtual QString kimlikSutunu() const { return {}; }

    // The field's value from the row, in the table's type (references looked up in db).
    static QVariant oku(const QSqlDatabase &db, const AktarimSatiri &satir, const Alan &alan);

private:
    QStringList yazilanSutunlar() const;
    void hazirla(const QSqlDatabase &db);

    Tanim m_tanim;
    QStringList m_sutunlar; // written columns, found on the first row
    std::unique_ptr<Sorgu> m_bul, m_ekle, m_guncelle;
};
