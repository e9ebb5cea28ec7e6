#pragma once

#include <QList>
#include <QtGlobal>

// The demo's source of chance: xoshiro256** seeded through splitmix64, with its own range
// functions, so that a seed gives the same data with every compiler and library (the
// standard distributions are not portable).
class DemoRastgele {
public:
    explicit DemoRastgele(quint64 tohum);
    // An independent stream for one part of the data, so that parts do not shift each other.
    DemoRastgele dal(quint64 etiket) const;

    quint64 sonraki();
    // A whole number in [enAz, enCok].
    qint64 aralik(qint64 enAz, qint64 enCok);
    // True with the given chance in [0, 1].
    bool olasilik(double oran);
    double kesir(); // in [0, 1)

    template <class T> const T &sec(const QList<T> &liste) {
        return liste.at(qsizetype(aralik(0, liste.size() - 1)));
    }

private:
    quint64 m_tohum;
    quint64 m_durum[4];
};
