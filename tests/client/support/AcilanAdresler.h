#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in for the desktop's programs while it lives: the addresses of the given kinds
// ("http", "file") that the code under test opens are listed here instead of opened.
class AcilanAdresler : public QObject {
    Q_OBJECT
public:
    explicit AcilanAdresler(const QStringList &turler);
    ~AcilanAdresler() override;

    const QList<QUrl> &Adresler() const { return adresler; }
    void Temizle() { adresler.clear(); }

public Q_SLOTS:
    void Ac(const QUrl &adres);

private:
    QStringList turler;
    QList<QUrl> adresler;
};
