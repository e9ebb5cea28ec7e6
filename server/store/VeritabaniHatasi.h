#pragma once

#include <QString>

#include <stdexcept>

// A failure of the database: unreachable server, bad address, failed statement. The text is
// meant for the log and for the error answer; it never carries a password.
class VeritabaniHatasi : public std::runtime_error {
public:
    explicit VeritabaniHatasi(const QString &metin)
        : std::runtime_error(metin.toStdString())
        , m_metin(metin) {}

    const QString &metin() const { return m_metin; }

private:
    QString m_metin;
};
