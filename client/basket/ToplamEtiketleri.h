#pragma once

class QLabel;

// The five totals labels under their designed names. The totals box makes them; a window
// that shows one keeps the same five under the same names.
struct ToplamEtiketleri {
    QLabel *aratoplaml = nullptr;
    QLabel *indiriml = nullptr;
    QLabel *nettutarl = nullptr;
    QLabel *vergil = nullptr;
    QLabel *geneltoplaml = nullptr;

    // Takes the labels of a totals box.
    void EtiketleriAl(const ToplamEtiketleri &kutu) { *this = kutu; }
};
