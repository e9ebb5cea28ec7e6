#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A home folder of the test's own, so that the documents folder where the client writes its
// PDFs lies in it, and the files the client hands to the desktop to open, recorded instead of
// opened. One for the test object's life, made after the application object.
class EvKlasoru : public QObject {
    Q_OBJECT

public:
    EvKlasoru();
    ~EvKlasoru() override;
    EvKlasoru(const EvKlasoru &) = delete;
    EvKlasoru &operator=(const EvKlasoru &) = delete;

    QString yol() const { return m_klasor.path(); }

    // The files opened so far, oldest first.
    QList<QUrl> acilanlar;

public Q_SLOTS:
    void dosyaAc(const QUrl &adres);

private:
    QTemporaryDir m_klasor;
};
