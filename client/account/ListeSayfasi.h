#pragma once

#include <SekmeSayfasi.h>

#include <functional>

// A tab page that loads its list in the background each time it is shown, keeping its tab's
// title (no count in front): the previous orders and the account statement.
class ListeSayfasi : public SekmeSayfasi {
    Q_OBJECT
public:
    using SekmeSayfasi::SekmeSayfasi;

    // True while a load of this page runs.
    bool Yukleniyor() const;

protected:
    // The busy animation on and the grid detached while a pool thread fills a new table
    // through `yukleme` on its own clone of the connection (checked without its final
    // message). Then, on the user-interface thread: the table in place (the old one stays when
    // the load failed), the grid attached, `bitince`, the animation off, and after a failed
    // connection or any error of the call "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!".
    // When the page is shown again meanwhile, only the latest load lands.
    void ListeYukle(DataGrid &grid, DataTable &tablo, Yukleme yukleme,
                    std::function<void()> bitince = {});

private:
    int sonYukleme = 0;
    int suren = 0;
};
