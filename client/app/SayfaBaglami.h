#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class Connection;
class QAbstractButton;
class QLabel;
class QLineEdit;
class SekmeSayfasi;
struct TSonucBilgisi;

// What the main window shares with its tab pages: the session record, the connection, the
// search bar (the stock search works on it), the busy animations by name and the pages
// themselves, so that one page can reach another (the line dialog reloads the basket), and
// the renewal of the tab badges. The main window fills it before it creates the pages and
// keeps it for the whole run.
class SayfaBaglami {
public:
    SayfaBaglami(TSonucBilgisi &sbilgi, Connection &bagc)
        : sbilgi(sbilgi)
        , bagc(bagc) {}

    TSonucBilgisi &sbilgi;
    Connection &bagc;

    QLineEdit *araedit = nullptr;
    QAbstractButton *SpeedButton1 = nullptr; // "Temizle"
    QAbstractButton *SpeedButton2 = nullptr; // "Ara"
    QHash<QString, QLabel *> animasyonlar;   // gifstokara, gifsepet, ...

    QList<SekmeSayfasi *> sayfalar; // in tab order

    // Counts the tab badges again for the session's customer, in the background; called after
    // every change the client makes to the basket or the balances.
    std::function<void()> balonlariYenile;
    void BalonlariYenile() const {
        if (balonlariYenile)
            balonlariYenile();
    }

    template <class T> T *sayfa() const {
        for (SekmeSayfasi *s : sayfalar) {
            if (auto *t = qobject_cast<T *>(s))
                return t;
        }
        return nullptr;
    }
};
