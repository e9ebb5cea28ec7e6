/*
 * Retries opening a connection, with a pause that tests can replace. The pause function is kept in
 * a global guarded by a mutex. Each retry copies it out under the lock and calls it outside, so a
 * long pause never holds up setBaglantiBeklemesi.
 */
#include "BaglantiKontrol.h"

#include "ConnectionError.h"

#include <MesajGoster.h>
#include <MessageBoxes.h>

#include <mutex>
#include <thread>

namespace {

constexpr int tries = 11;
constexpr std::chrono::milliseconds pauseBetweenTries(500);

std::mutex pauseMutex;
BaglantiBeklemesi installedPause;

void sleepFor(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

// An empty installed function falls back to a real sleep.
void pauseBetween() {
    BaglantiBeklemesi current;
    {
        std::lock_guard lock(pauseMutex);
        current = installedPause;
    }
    (current ? current : sleepFor)(pauseBetweenTries);
}

} // namespace

BaglantiBeklemesi setBaglantiBeklemesi(BaglantiBeklemesi pause) {
    std::lock_guard lock(pauseMutex);
    // The previous function leaves through the by-value parameter.
    std::swap(installedPause, pause);
    return pause;
}

bool BaglantiKontrol(Connection &connection, int report) {
    connection.close();
    for (int attempt = 1; attempt <= tries; ++attempt) {
        try {
            connection.open();
            return true;
        } catch (const ConnectionError &e) {
            MessageBoxes::showPlain(e.message());
            connection.close();
            // A pause follows the last failure too, so eleven failures wait eleven times, 5.5 s
            // with the real sleep.
            pauseBetween();
        }
    }
    if (report == 1)
        MesajGoster(QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"),
                    MsgDlgType::Error, {MsgDlgBtn::OK}, 0, MsgDlgBtn::OK);
    return false;
}
