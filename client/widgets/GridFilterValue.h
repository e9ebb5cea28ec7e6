#pragma once

#include <QString>

// One value a column filter can pick: the key the filter keeps and the text the user reads.
struct GridFilterValue {
    QString key;
    QString text;
};
