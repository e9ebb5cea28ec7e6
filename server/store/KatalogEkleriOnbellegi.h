#pragma once

#include "KatalogEkleri.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// The pictures and campaigns (KatalogEkleri) of the latest version a server read, kept for its
// searches. Safe to share between threads.
class KatalogEkleriOnbellegi {
public:
    // Those kept at this version, or those `oku` gives, then kept. One thread reads them while
    // the others wait, as all would miss at once after a change.
    std::shared_ptr<const KatalogEkleri> al(const KatalogEkleri::Surum &surum,
                                            const std::function<KatalogEkleri()> &oku);

private:
    std::shared_ptr<const KatalogEkleri> tutulan(const KatalogEkleri::Surum &surum);

    std::mutex m_kilit;
    std::mutex m_okuma; // held while they are read
    std::optional<KatalogEkleri::Surum> m_surum;
    std::shared_ptr<const KatalogEkleri> m_ekler;
};
