/*
 * Draws a PDF with a QPainter on a QPdfWriter that writes into an in-memory buffer, moving the
 * cursor m_y down the page. Each block method first passes its height to yerAyir. When the block
 * would cross m_alt, yerAyir finishes the page with its footer and starts a new one with the slim
 * header. The method then draws and advances m_y. Tables check each row instead and repeat their
 * header row after a break. bitir must come last: it draws the final footer, ends the painter and
 * returns the buffer's bytes.
 */
#include "BelgeCizici.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPageSize>

namespace {

const QColor lacivert(31, 78, 140);
const QColor acikLacivert(220, 228, 240);
const QColor zebra(244, 246, 250);
const QColor cizgi(190, 198, 210);
const QColor soluk(100, 108, 120);

constexpr double kenar = 36;     // left and right margins
constexpr double ustKenar = 30;  // top margin
constexpr double altKenar = 46;  // bottom margin, above the footer
constexpr double satirBoyu = 15; // a table row
constexpr double dolgu = 4;      // text inside a cell

} // namespace

BelgeCizici::BelgeCizici(const FirmaBilgisi &firma, const QString &baslik,
                         QPageLayout::Orientation yon)
    : m_firma(firma)
    , m_baslik(baslik)
    , m_tampon(&m_veri) {
    m_tampon.open(QIODevice::WriteOnly);
    m_yazici = std::make_unique<QPdfWriter>(&m_tampon);
    m_yazici->setResolution(72); // one unit is one point
    // With zero margins the writer's width and height are the whole A4 page, so the printable area
    // comes from the constants alone; portrait A4 is about 595 points wide, leaving about 523
    // between m_sol and m_sag.
    m_yazici->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), yon, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    m_yazici->setTitle(baslik);
    m_yazici->setCreator(QStringLiteral("Varnel B2B"));
    // m_ressam is declared after m_yazici, so the painter is destroyed before the device it paints
    // on.
    m_ressam = std::make_unique<QPainter>(m_yazici.get());
    m_ressam->setRenderHint(QPainter::Antialiasing);
    m_sol = kenar;
    m_sag = m_yazici->width() - kenar;
    m_ust = ustKenar;
    // Portrait A4 gives about 842 − 46 = 796 as the line blocks must not cross; the footer is
    // drawn below it.
    m_alt = m_yazici->height() - altKenar;
    // Draws the first page's band before any block, which also sets m_y.
    ustBandCiz();
}

BelgeCizici::~BelgeCizici() = default;

QFont BelgeCizici::yazi(double boyut, bool kalin) const {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(boyut);
    f.setBold(kalin);
    return f;
}

// The first page opens with the firm's band; later pages with a slim line of the same.
void BelgeCizici::ustBandCiz() {
    QPainter &p = *m_ressam;
    if (m_sayfa > 1) {
        p.setFont(yazi(7.5, true));
        p.setPen(lacivert);
        const QRectF satir(m_sol, m_ust, genislik(), 12);
        p.drawText(satir, Qt::AlignLeft | Qt::AlignVCenter, m_firma.ad);
        p.drawText(satir, Qt::AlignRight | Qt::AlignVCenter, m_baslik);
        p.setPen(QPen(cizgi, 0.6));
        p.drawLine(QPointF(m_sol, m_ust + 14), QPointF(m_sag, m_ust + 14));
        // The slim line and its gap leave the cursor 24 points below the top margin.
        m_y = m_ust + 24;
        return;
    }
    const QRectF bant(m_sol, m_ust, genislik(), 54);
    p.fillRect(bant, lacivert);
    p.setPen(Qt::white);
    p.setFont(yazi(15, true));
    p.drawText(bant.adjusted(14, 0, -14, 0), Qt::AlignLeft | Qt::AlignVCenter, m_firma.ad);
    p.setFont(yazi(12.5, true));
    p.drawText(bant.adjusted(14, 0, -14, 0), Qt::AlignRight | Qt::AlignVCenter, m_baslik);
    m_y = bant.bottom() + 6;
    QStringList satirlar;
    // Empty firm fields are dropped so the separator never appears twice in a row.
    for (const QString &s : {m_firma.adres, m_firma.telefon, m_firma.vergi, m_firma.web})
        if (!s.isEmpty())
            satirlar << s;
    if (!satirlar.isEmpty()) {
        p.setFont(yazi(7.5));
        p.setPen(soluk);
        const QString metin = satirlar.join(QStringLiteral("   ·   "));
        // Measures the wrapped text in a 100-point-tall area so the cursor advances by the height
        // the text really takes.
        const QRectF alan = p.boundingRect(QRectF(m_sol, m_y, genislik(), 100),
                                           Qt::TextWordWrap | Qt::AlignLeft, metin);
        p.drawText(alan, Qt::TextWordWrap | Qt::AlignLeft, metin);
        m_y += alan.height() + 2;
    }
    m_y += 8;
}

void BelgeCizici::altBilgiCiz() {
    QPainter &p = *m_ressam;
    // The footer sits 14 points into the bottom margin, below m_alt, so blocks placed through
    // yerAyir stay above it.
    const double y = m_yazici->height() - altKenar + 14;
    p.setPen(QPen(cizgi, 0.6));
    p.drawLine(QPointF(m_sol, y), QPointF(m_sag, y));
    p.setFont(yazi(7));
    p.setPen(soluk);
    const QRectF satir(m_sol, y + 3, genislik(), 12);
    p.drawText(satir, Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Varnel B2B · Yazdırılma: %1")
                   .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
    p.drawText(satir, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Sayfa %1").arg(m_sayfa));
}

void BelgeCizici::yeniSayfa() {
    // The footer is drawn before newPage because it belongs to the page being closed, and m_sayfa
    // grows before ustBandCiz so that the slim form is drawn.
    altBilgiCiz();
    m_yazici->newPage();
    ++m_sayfa;
    ustBandCiz();
}

void BelgeCizici::yerAyir(double yukseklik) {
    // With m_y at 790 and m_alt at 796, a 16-point block moves to a new page.
    if (m_y + yukseklik > m_alt)
        yeniSayfa();
}

void BelgeCizici::altBaslik(const QString &metin) {
    yerAyir(16);
    m_ressam->setFont(yazi(9.5, true));
    m_ressam->setPen(Qt::black);
    m_ressam->drawText(QRectF(m_sol, m_y, genislik(), 14), Qt::AlignLeft | Qt::AlignVCenter, metin);
    m_y += 20;
}

void BelgeCizici::bolumBasligi(const QString &metin) {
    // Asks for the title's 18 points plus two row heights, 48 in all, before drawing the title.
    yerAyir(18 + 2 * satirBoyu);
    QPainter &p = *m_ressam;
    p.setFont(yazi(9.5, true));
    p.setPen(lacivert);
    p.drawText(QRectF(m_sol, m_y, genislik(), 14), Qt::AlignLeft | Qt::AlignVCenter, metin);
    p.setPen(QPen(lacivert, 1));
    p.drawLine(QPointF(m_sol, m_y + 15), QPointF(m_sag, m_y + 15));
    m_y += 20;
}

void BelgeCizici::bilgiKutusu(const QString &kutuBasligi, const Degerler &sol,
                              const Degerler &sag) {
    // The longer column sets the height; 4 values on the left and 2 on the right give 18 + 4×14 +
    // 6 = 80 points.
    const int satirSayisi = int(std::max(sol.size(), sag.size()));
    const double yukseklik = 18 + satirSayisi * 14 + 6;
    yerAyir(yukseklik);
    QPainter &p = *m_ressam;
    const QRectF kutu(m_sol, m_y, genislik(), yukseklik);
    p.setPen(QPen(cizgi, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kutu);
    const QRectF baslik(kutu.left(), kutu.top(), kutu.width(), 18);
    p.fillRect(baslik.adjusted(0.3, 0.3, -0.3, 0), acikLacivert);
    p.setFont(yazi(8.5, true));
    p.setPen(lacivert);
    p.drawText(baslik.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, kutuBasligi);

    // Without a right column, the left one takes the full width.
    const double yarim = kutu.width() / (sag.isEmpty() ? 1 : 2);
    const auto sutunCiz = [&](const Degerler &degerler, double x) {
        double y = baslik.bottom() + 4;
        for (const auto &[etiket, deger] : degerler) {
            const QRectF etiketAlani(x + 8, y, 92, 14);
            // Labels get a fixed 92 points, and values fill the rest of their half, elided to fit.
            const QRectF degerAlani(x + 104, y, yarim - 112, 14);
            p.setFont(yazi(7.5));
            p.setPen(soluk);
            p.drawText(etiketAlani, Qt::AlignLeft | Qt::AlignVCenter, etiket);
            p.setFont(yazi(8, true));
            p.setPen(Qt::black);
            p.drawText(degerAlani, Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetricsF(p.font(), m_yazici.get())
                           .elidedText(deger, Qt::ElideRight, degerAlani.width()));
            y += 14;
        }
    };
    sutunCiz(sol, kutu.left());
    if (!sag.isEmpty())
        sutunCiz(sag, kutu.left() + yarim);
    m_y += yukseklik + 12;
}

void BelgeCizici::tabloBasligiCiz(const QList<Sutun> &sutunlar, const QList<double> &xler) {
    QPainter &p = *m_ressam;
    // Each header cell lies between consecutive edges in xler, inset by dolgu on both sides;
    // titles that are too long are elided.
    const QRectF satir(m_sol, m_y, genislik(), 18);
    p.fillRect(satir, lacivert);
    p.setFont(yazi(7.5, true));
    p.setPen(Qt::white);
    const QFontMetricsF olcu(p.font(), m_yazici.get());
    for (int i = 0; i < sutunlar.size(); ++i) {
        const QRectF hucre(xler.at(i) + dolgu, m_y, xler.at(i + 1) - xler.at(i) - 2 * dolgu, 18);
        p.drawText(hucre, sutunlar.at(i).hiza | Qt::AlignVCenter,
                   olcu.elidedText(sutunlar.at(i).baslik, Qt::ElideRight, hucre.width()));
    }
    m_y += 18;
}

void BelgeCizici::tablo(const QList<Sutun> &sutunlar, const QList<Satir> &satirlar) {
    // Each column gets its oran share of the width; two columns with oran 1 and 3 on 523 points
    // put the edges at m_sol, m_sol + 130.75 and m_sol + 523.
    double toplamOran = 0;
    for (const Sutun &s : sutunlar)
        toplamOran += s.oran;
    QList<double> xler{m_sol};
    for (const Sutun &s : sutunlar)
        xler << xler.last() + genislik() * s.oran / toplamOran;

    QPainter &p = *m_ressam;
    // Reserves the header plus one row, so the header never ends up alone at the foot of a page.
    yerAyir(18 + satirBoyu);
    tabloBasligiCiz(sutunlar, xler);
    int sira = 0;
    for (const Satir &satir : satirlar) {
        // Rows are checked one at a time, and after a break the header row is repeated at the top
        // of the new page.
        if (m_y + satirBoyu > m_alt) {
            yeniSayfa();
            tabloBasligiCiz(sutunlar, xler);
        }
        const QRectF alan(m_sol, m_y, genislik(), satirBoyu);
        // A group row draws only its first cell across the width and resets the zebra count, so
        // the next normal row is plain.
        if (satir.tur == SatirTuru::Grup) {
            p.fillRect(alan, acikLacivert);
            p.setFont(yazi(8, true));
            p.setPen(lacivert);
            p.drawText(alan.adjusted(dolgu, 0, -dolgu, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       satir.hucreler.value(0));
            m_y += satirBoyu;
            sira = 0;
            continue;
        }
        // Total rows get a rule above them and bold text, and they do not advance the zebra count.
        if (satir.tur == SatirTuru::Toplam) {
            p.setPen(QPen(Qt::black, 0.8));
            p.drawLine(alan.topLeft(), alan.topRight());
        } else if (sira++ % 2 == 1) {
            p.fillRect(alan, zebra);
        }
        p.setFont(yazi(7.5, satir.tur == SatirTuru::Toplam));
        p.setPen(Qt::black);
        const QFontMetricsF olcu(p.font(), m_yazici.get());
        for (int i = 0; i < sutunlar.size(); ++i) {
            const QRectF hucre(xler.at(i) + dolgu, m_y, xler.at(i + 1) - xler.at(i) - 2 * dolgu,
                               satirBoyu);
            p.drawText(hucre, sutunlar.at(i).hiza | Qt::AlignVCenter,
                       olcu.elidedText(satir.hucreler.value(i), Qt::ElideRight, hucre.width()));
        }
        m_y += satirBoyu;
    }
    // Closing rule under the last row.
    p.setPen(QPen(cizgi, 0.6));
    p.drawLine(QPointF(m_sol, m_y), QPointF(m_sag, m_y));
    m_y += 12;
}

void BelgeCizici::toplamlar(const Degerler &satirlar) {
    // Each line takes 16 points plus 4 in all; the box is right-aligned and as wide as the smaller
    // of 240 points and 45% of the width.
    const double yukseklik = satirlar.size() * 16 + 4;
    yerAyir(yukseklik);
    QPainter &p = *m_ressam;
    const double genis = std::min(240.0, genislik() * 0.45);
    const QRectF kutu(m_sag - genis, m_y, genis, yukseklik);
    p.setPen(QPen(cizgi, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kutu);
    double y = kutu.top() + 2;
    for (int i = 0; i < satirlar.size(); ++i) {
        // Only the last line is filled and set larger and bold.
        const bool son = i == satirlar.size() - 1;
        const QRectF satir(kutu.left(), y, kutu.width(), 16);
        if (son)
            p.fillRect(satir.adjusted(0.3, 0, -0.3, -0.3), acikLacivert);
        p.setFont(yazi(son ? 9 : 8, son));
        p.setPen(son ? lacivert : Qt::black);
        p.drawText(satir.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   satirlar.at(i).first);
        p.drawText(satir.adjusted(8, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter,
                   satirlar.at(i).second);
        y += 16;
    }
    m_y += yukseklik + 12;
}

void BelgeCizici::buyukTutar(const QString &etiket, const QString &tutar, const QString &alt) {
    // The optional line beneath the amount adds 16 points to the box.
    const double yukseklik = alt.isEmpty() ? 40 : 56;
    yerAyir(yukseklik);
    QPainter &p = *m_ressam;
    const QRectF kutu(m_sol, m_y, genislik(), yukseklik);
    p.setPen(QPen(lacivert, 1.2));
    p.setBrush(QColor(248, 250, 253));
    p.drawRoundedRect(kutu, 4, 4);
    const QRectF ust(kutu.left() + 14, kutu.top(), kutu.width() - 28, 40);
    p.setFont(yazi(10, true));
    p.setPen(lacivert);
    p.drawText(ust, Qt::AlignLeft | Qt::AlignVCenter, etiket);
    p.setFont(yazi(17, true));
    p.drawText(ust, Qt::AlignRight | Qt::AlignVCenter, tutar);
    if (!alt.isEmpty()) {
        QFont f = yazi(8);
        f.setItalic(true);
        p.setFont(f);
        p.setPen(soluk);
        // The extra line starts 6 points above the bottom of the 40-point top area.
        p.drawText(QRectF(ust.left(), ust.bottom() - 6, ust.width(), 16),
                   Qt::AlignLeft | Qt::AlignVCenter, alt);
    }
    m_y += yukseklik + 14;
}

void BelgeCizici::paragraf(const QString &metin, bool solukMu) {
    QPainter &p = *m_ressam;
    p.setFont(yazi(8));
    // Measures the wrapped height against a practically unbounded rectangle, then reserves exactly
    // that height.
    const QRectF sinir =
        p.boundingRect(QRectF(m_sol, 0, genislik(), 1e6), Qt::TextWordWrap | Qt::AlignLeft, metin);
    yerAyir(sinir.height());
    p.setPen(solukMu ? soluk : Qt::black);
    p.drawText(QRectF(m_sol, m_y, genislik(), sinir.height()), Qt::TextWordWrap | Qt::AlignLeft,
               metin);
    m_y += sinir.height() + 8;
}

void BelgeCizici::bosluk(double nokta) {
    // Moves only the cursor; the page end is checked by the next block's yerAyir.
    m_y += nokta;
}

QByteArray BelgeCizici::bitir() {
    // The last page's footer is drawn here, because yeniSayfa draws footers only for the pages it
    // closes; the painter ends before the buffer closes so the writer can finish the file.
    altBilgiCiz();
    m_ressam->end();
    m_tampon.close();
    return m_veri;
}
