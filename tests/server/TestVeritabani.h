#pragma once

#include "Veritabani.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A new, empty database for one test: a file in a temporary folder, or, when the test runs
// for PostgreSQL (VARNEL_TEST_BACKEND=postgresql), a database of its own created in the
// cluster that VARNEL_TEST_PG names and dropped again at the end.
class TestVeritabani {
public:
    // The back end this test run is for.
    static VeritabaniAdresi::Tur tur();
    // Why this run cannot have its database (PostgreSQL without VARNEL_TEST_PG); empty when
    // it can. A test's initTestCase skips with this text.
    static QString eksik();

    TestVeritabani();
    ~TestVeritabani();
    TestVeritabani(const TestVeritabani &) = delete;
    TestVeritabani &operator=(const TestVeritabani &) = delete;

    const QString &adres() const { return m_adres; }
    Veritabani &veritabani() { return *m_veritabani; }
    // The same database through a second object, as a second server process would see it.
    std::unique_ptr<Veritabani> ikinci() const;

private:
    QTemporaryDir m_klasor;
    QString m_pgAd; // the PostgreSQL database created for this test
    QString m_adres;
    std::unique_ptr<Veritabani> m_veritabani;
};
