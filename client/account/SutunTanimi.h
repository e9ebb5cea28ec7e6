#pragma once

#include <GridColumn.h>

#include <QList>
#include <QString>

#include <initializer_list>

// How a designed column starts out: shown, hidden but offered in the column chooser, or
// hidden and not offered (the role rules of the openers may still show it).
enum class Gorunum { Gorunur, Sunulur, Gizli };

// One column as the windows of this folder design it.
struct SutunTanimi {
    const char *alan;        // UTF-8
    const char *baslik = ""; // UTF-8; empty: the header shows the field name
    int genislik = 0;        // 0: the grid's default
    Gorunum gorunum = Gorunum::Gorunur;
    int etiket = 1; // weight in the proportional width rule
};

// The columns of one grid view, named after the view and the field (cxGridDBTableView2IDNO);
// a field bound a second time gets a number after its name.
QList<GridColumn> Sutunlar(const QString &gorunum, std::initializer_list<SutunTanimi> tanimlar);

// The first column bound to the field; the list must hold one.
GridColumn &Sutunu(QList<GridColumn> &sutunlar, QStringView alan);
