#include "DurumResimleri.h"

#include <QPainter>
#include <QSvgRenderer>

// The pictures live in this static library's resources, which are registered on first use.
static void KaynaklariYukle() {
    Q_INIT_RESOURCE(simgeler);
}

QPixmap DurumResimleri::Ciz(const char *ad) {
    static const bool yuklendi = (KaynaklariYukle(), true);
    Q_UNUSED(yuklendi);
    QPixmap resim(Boy, Boy);
    resim.fill(Qt::transparent);
    if (!ad)
        return resim;
    QSvgRenderer cizici(QStringLiteral(":/katalog/") + QLatin1String(ad) + QStringLiteral(".svg"));
    QPainter painter(&resim);
    painter.setRenderHint(QPainter::Antialiasing);
    cizici.render(&painter, QRectF(0, 0, Boy, Boy));
    return resim;
}

QList<QPixmap> DurumResimleri::Liste() {
    const char *adlar[] = {"durum-var", "durum-ozel",    "durum-yolda", "durum-diger",
                           "durum-yok", "durum-tedarik", nullptr,       nullptr,
                           "durum-ara", nullptr,         "durum-kritik"};
    QList<QPixmap> liste;
    for (const char *ad : adlar)
        liste.append(Ciz(ad));
    return liste;
}

// Besides the designed values, 5 (supply in progress), which the server sends as the basket
// and the legend know it.
QHash<QString, int> DurumResimleri::StokDegerleri() {
    return {{QStringLiteral("0"), 4},  {QStringLiteral("4"), 1}, {QStringLiteral("3"), 2},
            {QStringLiteral("10"), 3}, {QStringLiteral("1"), 0}, {QStringLiteral("6"), 10},
            {QStringLiteral("2"), 8},  {QStringLiteral("5"), 5}};
}

QHash<QString, int> DurumResimleri::SepetDegerleri() {
    return {{QStringLiteral("0"), 4}, {QStringLiteral("1"), 0}, {QStringLiteral("2"), 8},
            {QStringLiteral("3"), 2}, {QStringLiteral("4"), 1}, {QStringLiteral("5"), 5}};
}

// The campaign grid reads the status as the basket does.
QHash<QString, int> DurumResimleri::KampanyaDegerleri() {
    return SepetDegerleri();
}

QList<QPixmap> DurumResimleri::Bayraklar() {
    return {Ciz("hayir"), Ciz("evet")};
}

QHash<QString, int> DurumResimleri::BayrakDegerleri() {
    return {{QStringLiteral("0"), 0}, {QStringLiteral("1"), 1}};
}

QHash<QString, int> DurumResimleri::EvetDegeri() {
    return {{QStringLiteral("1"), 1}};
}

QList<QPixmap> DurumResimleri::Resim() {
    return {Ciz("resim")};
}

QHash<QString, int> DurumResimleri::ResimDegerleri() {
    return {{QStringLiteral("1"), 0}};
}
