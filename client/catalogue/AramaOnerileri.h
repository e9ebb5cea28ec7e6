#pragma once

#include <DataTable.h>

#include <QFrame>
#include <QTimer>

#include <chrono>
#include <optional>

class DataGrid;
class QKeyEvent;
class QLineEdit;
class SayfaBaglami;

// The suggestions under the search box: once three characters are typed and the typing
// pauses, the best matches of the text (StokOneriGetir) in a small list under `araedit`:
// part code, name, brand, net price and status. Up and Down choose a row, Enter or a click
// opens the chosen item; Enter without a choice and Escape do what they do without the list.
// Each keystroke makes the answers asked for before it not land. The box keeps the focus;
// the list lies over the window's other controls.
class AramaOnerileri : public QFrame {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds Bekleme{150};
    static constexpr int EnAzHarf = 3;

    AramaOnerileri(SayfaBaglami &baglam, QLineEdit &araedit);

    // A key of the search box while the list is open; true when the list took it.
    bool TusBasildi(QKeyEvent *tus);
    // Hides the list; no answer asked for so far lands.
    void Kapat();

    bool Acik() const { return isVisible(); }
    // True while an answer asked for has not come back, landing or not.
    bool Soruyor() const { return suren > 0; }
    const DataTable &Oneriler() const { return oneriler; }
    int Secili() const; // the chosen row, -1 for none
    // The pause before asking (tests and the benchmark shorten it).
    void setBekleme(std::chrono::milliseconds bekleme) { zamanlayici.setInterval(bekleme); }

    DataGrid *liste;

Q_SIGNALS:
    // Enter on a chosen row or a click on one: the item to open.
    void urunSecildi(int stokno);
    // The list shows a newer answer.
    void gosterildi();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MetinDegisti(const QString &metin);
    void Iste();
    void Geldi(std::optional<DataTable> cevap);
    void Sec(int satir);
    void SatirAc(int satir);
    void Yerlestir();

    SayfaBaglami &baglam;
    QLineEdit &araedit;
    QTimer zamanlayici;
    quint64 nesil = 0; // of the newest keystroke; older answers are dropped
    int suren = 0;     // questions on their way
    DataTable oneriler;
};
