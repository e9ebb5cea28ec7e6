/*
 * A lookup under m_kilit returns a match at once. On a miss, m_okuma lets one thread run oku while
 * the others wait, then check again and find its result if the version still matches.
 */
#include "KatalogEkleriOnbellegi.h"

std::shared_ptr<const KatalogEkleri>
KatalogEkleriOnbellegi::al(const KatalogEkleri::Surum &surum,
                           const std::function<KatalogEkleri()> &oku) {
    if (auto ekler = tutulan(surum))
        return ekler;
    const std::lock_guard okuma(m_okuma);
    if (auto ekler = tutulan(surum)) // another thread read them meanwhile
        return ekler;
    auto ekler = std::make_shared<const KatalogEkleri>(oku());
    // m_kilit is taken only for the swap, so lookups are not blocked while oku runs.
    const std::lock_guard kilit(m_kilit);
    m_surum = surum;
    m_ekler = ekler;
    return ekler;
}

std::shared_ptr<const KatalogEkleri>
KatalogEkleriOnbellegi::tutulan(const KatalogEkleri::Surum &surum) {
    const std::lock_guard kilit(m_kilit);
    return m_surum == surum ? m_ekler : nullptr;
}
