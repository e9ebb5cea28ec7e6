/*
 * The payment detail dialog shows the table `TAH` in a grid with a footer and offers "Excel
 * Kaydet", "Kapat" and a hidden "PDF Al" button. `Ac` builds it and keeps a pointer to the
 * caller's connection, which `belgeyazClick` opens and closes around its one server call. The grid
 * is bound to `TAH` by pointer when it is built, so the opener fills the member in place and then
 * calls `EnIyile` to format and attach it. For the receipt, `BelgeYolu` names the target file, the
 * server's bytes reach it through a `QSaveFile`, and the system's handler for the file opens it.
 */
#include "Tayrinti_tahsilat.h"

#include "EvrakSutunlari.h"
#include "ExcelKaydet.h"

#include <DataGrid.h>
#include <TServerMethods1Client.h>
#include <UiFonts.h>
#include <UserPaths.h>

#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>
#include <QUrl>
#include <QVBoxLayout>

Tayrinti_tahsilat::Tayrinti_tahsilat(QWidget *owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("ayrinti_tahsilat"));
    setWindowTitle(QString::fromUtf8("Evrak Ayrıntı"));
    setFont(UiFonts::tahoma(13));
    resize(1064, 529);
    cxGrid2 = new DataGrid(this);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setColumns(TahsilatSutunlari());
    cxGrid2->setFooterVisible(true);
    // The grid keeps a pointer to the member `TAH`, so rows put into `TAH` later are what it shows
    // once `EnIyile` attaches it.
    cxGrid2->setTable(&TAH);

    belgeyaz = new QPushButton(QStringLiteral("PDF Al"), this);
    belgeyaz->setObjectName(QStringLiteral("belgeyaz"));
    belgeyaz->hide();
    Kapat = new QPushButton(QStringLiteral("Kapat"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Button2 = new QPushButton(QStringLiteral("Excel Kaydet"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(belgeyaz);
    dugmeler->addStretch(1);
    dugmeler->addWidget(Button2);
    dugmeler->addWidget(Kapat);
    for (QPushButton *dugme : {belgeyaz, Button2, Kapat}) {
        // Enter in the grid must not press a button.
        dugme->setAutoDefault(false);
        dugme->setMinimumSize(110, 34);
    }
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 6, 6);
    duzen->addWidget(cxGrid2, 1);
    duzen->addLayout(dugmeler);

    connect(belgeyaz, &QPushButton::clicked, this, &Tayrinti_tahsilat::belgeyazClick);
    connect(Kapat, &QPushButton::clicked, this, &Tayrinti_tahsilat::KapatClick);
    connect(Button2, &QPushButton::clicked, this, &Tayrinti_tahsilat::Button2Click);
}

std::unique_ptr<Tayrinti_tahsilat> Tayrinti_tahsilat::Ac(QWidget *AOwner, Connection &_con) {
    auto pencere = std::make_unique<Tayrinti_tahsilat>(AOwner);
    // Only a pointer is kept, so the caller's `Connection` must outlive the window for "PDF Al" to
    // work.
    pencere->con = &_con;
    return pencere;
}

void Tayrinti_tahsilat::EnIyile() {
    // The number formats go onto the table before the grid attaches to it, the same order the
    // balances window follows when it reloads.
    SayiAlanlariBicimle(TAH);
    cxGrid2->attach();
    // The rows are few: each column as wide as what it holds.
    cxGrid2->bestFit();
}

QString Tayrinti_tahsilat::BelgeYolu(int sirano) {
    // For example, `sirano` 42 gives the documents folder followed by "/sanalposodeme42.pdf".
    return BelgelerKlasoru() + QStringLiteral("/sanalposodeme") + QString::number(sirano)
           + QStringLiteral(".pdf");
}

void Tayrinti_tahsilat::belgeyazClick() {
    const QString yol = BelgeYolu(sirano);
    if (QFile::exists(yol))
        QFile::remove(yol);
    con->open();
    try {
        TServerMethods1Client vekil(*con);
        // The call fills `boy`; a size of zero, like an empty result, writes nothing, so no file
        // exists and nothing opens.
        qint64 boy = 0;
        const std::optional<QByteArray> belge = vekil.SAnalPosPdfVer(sirano, boy);
        if (boy != 0 && belge) {
            // `QSaveFile` replaces the target only on `commit`; if the open or the full-length
            // write fails, no commit happens and no partial PDF is left under the name.
            QSaveFile dosya(yol);
            if (dosya.open(QIODevice::WriteOnly) && dosya.write(*belge) == belge->size())
                dosya.commit();
        }
    } catch (...) {
        // No receipt: nothing opens, and the user is not troubled with why.
    }
    // The close sits after the try block, so it runs whether the server call returned or threw.
    con->close();
    // The file's presence is the only sign of success here, which is why any older copy was
    // deleted before the fetch.
    if (QFile::exists(yol))
        QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
}

void Tayrinti_tahsilat::KapatClick() {
    close();
}

void Tayrinti_tahsilat::Button2Click() {
    ExcelKaydet(*cxGrid2, this);
}
