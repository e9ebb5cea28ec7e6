#pragma once

#include <QString>

#include <initializer_list>

class QMenu;
class QWidget;

// One entry of a designed menu: its name and caption; an entry without a caption is a
// separator line.
struct MenuGirdisi {
    const char *ad;
    const char *yazi = nullptr; // UTF-8
};

// Builds a designed menu whose entries carry their names, so handlers and tests find them.
QMenu *MenuKur(QWidget *sahip, const QString &ad, std::initializer_list<MenuGirdisi> girdiler);
