/*
 * Turns a designed column table into GridColumn values and finds a designed column by its field.
 * Column names stay unique within one call even when a field repeats.
 */
#include "SutunTanimi.h"

#include <QSet>

#include <stdexcept>

QList<GridColumn> Sutunlar(const QString &gorunum, std::initializer_list<SutunTanimi> tanimlar) {
    QList<GridColumn> sutunlar;
    QSet<QString> adlar;
    for (const SutunTanimi &t : tanimlar) {
        GridColumn s;
        s.field = QString::fromUtf8(t.alan);
        s.name = gorunum + s.field;
        // The suffix starts at 2: the second IDNO becomes …IDNO2, a third would become …IDNO3.
        for (int n = 2; adlar.contains(s.name); ++n)
            s.name = gorunum + s.field + QString::number(n);
        adlar.insert(s.name);
        s.caption = QString::fromUtf8(t.baslik);
        // A width of 0 leaves the GridColumn's own default in place.
        if (t.genislik > 0)
            s.width = t.genislik;
        // Visible only when Gorunur; offered in the chooser unless Gizli.
        s.visible = t.gorunum == Gorunum::Gorunur;
        s.offered = t.gorunum != Gorunum::Gizli;
        s.tag = t.etiket;
        sutunlar.append(s);
    }
    return sutunlar;
}

GridColumn &Sutunu(QList<GridColumn> &sutunlar, QStringView alan) {
    for (GridColumn &s : sutunlar) {
        if (s.field == alan)
            return s;
    }
    // The message names the field, so a misspelled field in an opener fails on the first call.
    throw std::logic_error("no designed column for " + alan.toString().toStdString());
}
