#pragma once

#include "FirmaBilgisi.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>

#include <memory>

// Lays out one PDF document of the firm, top to bottom, in points on A4 paper: a header band
// with the firm and the document's title on the first page, blocks of captioned values,
// tables that continue on new pages under their repeated header, a totals box, and a footer
// with the time of printing and the page number on every page. Text is DejaVu Sans, which
// has every Turkish letter.
class BelgeCizici {
public:
    struct Sutun {
        QString baslik;
        double oran = 1; // share of the table's width
        Qt::Alignment hiza = Qt::AlignLeft;
    };
    enum class SatirTuru { Normal, Grup, Toplam };
    struct Satir {
        QStringList hucreler; // a group row uses the first cell across the whole width
        SatirTuru tur = SatirTuru::Normal;
    };
    using Degerler = QList<QPair<QString, QString>>; // caption, value

    BelgeCizici(const FirmaBilgisi &firma, const QString &baslik,
                QPageLayout::Orientation yon = QPageLayout::Portrait);
    ~BelgeCizici();
    BelgeCizici(const BelgeCizici &) = delete;
    BelgeCizici &operator=(const BelgeCizici &) = delete;

    // A line under the title, such as the date or the period of a report.
    void altBaslik(const QString &metin);
    // A captioned box of values in two columns, left and right.
    void bilgiKutusu(const QString &kutuBasligi, const Degerler &sol, const Degerler &sag = {});
    // A section title above a table.
    void bolumBasligi(const QString &metin);
    void tablo(const QList<Sutun> &sutunlar, const QList<Satir> &satirlar);
    // Captioned amounts right-aligned in a box; the last one is the emphasised total.
    void toplamlar(const Degerler &satirlar);
    // A framed, emphasised amount across the width, with an optional line beneath it.
    void buyukTutar(const QString &etiket, const QString &tutar, const QString &alt = {});
    void paragraf(const QString &metin, bool soluk = false);
    void bosluk(double nokta);

    // Ends the document and returns its bytes.
    QByteArray bitir();

private:
    double genislik() const { return m_sag - m_sol; }
    void yerAyir(double yukseklik); // a new page when the height does not fit
    void yeniSayfa();
    void ustBandCiz();
    void altBilgiCiz();
    void tabloBasligiCiz(const QList<Sutun> &sutunlar, const QList<double> &xler);
    QFont yazi(double boyut, bool kalin = false) const;

    FirmaBilgisi m_firma;
    QString m_baslik;
    QByteArray m_veri;
    QBuffer m_tampon;
    std::unique_ptr<QPdfWriter> m_yazici;
    std::unique_ptr<QPainter> m_ressam;
    double m_sol = 0, m_sag = 0, m_ust = 0, m_alt = 0; // the printable area
    double m_y = 0;                                    // where the next block starts
    int m_sayfa = 1;
};
