#include "TurkceSira.h"

#include "Sorgu.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <utility>
#include <vector>

QList<QVariantList> turkceSirala(Sorgu &s, std::initializer_list<int> sutunlar) {
    const QCollator harfSirasi{QLocale(QLocale::Turkish, QLocale::Turkey)};
    std::vector<std::pair<std::vector<QCollatorSortKey>, QVariantList>> satirlar;
    while (s.sonraki()) {
        QVariantList r = s.satir();
        std::vector<QCollatorSortKey> anahtarlar;
        for (const int sutun : sutunlar)
            anahtarlar.push_back(harfSirasi.sortKey(r.at(sutun).toString()));
        satirlar.emplace_back(std::move(anahtarlar), std::move(r));
    }
    std::stable_sort(satirlar.begin(), satirlar.end(), [](const auto &a, const auto &b) {
        for (size_t i = 0; i < a.first.size(); ++i) {
            const int fark = a.first[i].compare(b.first[i]);
            if (fark != 0)
                return fark < 0;
        }
        return false;
    });
    QList<QVariantList> sirali;
    sirali.reserve(qsizetype(satirlar.size()));
    for (auto &satir : satirlar)
        sirali << std::move(satir.second);
    return sirali;
}
