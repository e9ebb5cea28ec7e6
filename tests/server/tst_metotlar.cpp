#include "CagriTablosu.h"
#include "MetotOrtami.h"

#include <QTest>

// The method handlers on a demo database, called through the dispatcher: the same tables of
// calls that tst_e2e_cagri sends to the server binary.
class TestMetotlar : public QObject {
    Q_OBJECT

    MetotOrtami m_ortam;

private Q_SLOTS:
    void initTestCase() {
        if (!m_ortam.kur())
            return;
    }

    void cagri_data() { CagriTablosu::cagrilar(); }
    void cagri() { CagriTablosu::calistir(m_ortam, m_ortam.ornekler(), m_ortam.db()); }

    void yetki_data() { CagriTablosu::yetkiler(); }
    void yetki() { CagriTablosu::calistir(m_ortam, m_ortam.ornekler(), m_ortam.db()); }
};

QTEST_MAIN(TestMetotlar)
#include "tst_metotlar.moc"
