#pragma once

#include "PostaAyarlari.h"

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

class Veritabani;

// Delivers the stored requests to the firm's mailbox in the background. A request waits until
// it is sent; a failure of the mail server is tried again later, each time waiting twice as
// long (at most an hour), so nothing is lost while it is down; a message the server refuses
// for good is marked failed with its reason. Several servers on one database share the work:
// a request is claimed for a few minutes before it is sent.
class PostaKuyrugu {
public:
    PostaKuyrugu(const Veritabani &veritabani, const PostaAyarlari &ayarlar);
    ~PostaKuyrugu();
    PostaKuyrugu(const PostaKuyrugu &) = delete;
    PostaKuyrugu &operator=(const PostaKuyrugu &) = delete;

    void baslat();
    void durdur();
    // Sends every request due now; returns how many were tried.
    int birTur();

private:
    void calis();

    const Veritabani &m_vt;
    const PostaAyarlari m_ayarlar;
    std::thread m_is;
    std::mutex m_kilit;
    std::condition_variable m_uyari;
    bool m_dur = false;
};
