#include "ArkaPlan.h"

#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <exception>

namespace {

// Jobs mostly wait for the server, so the pool is larger than the number of cores. It is
// never destroyed: the process may end while a job still waits.
QThreadPool &havuz() {
    static QThreadPool *const pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(qMax(8, QThread::idealThreadCount()));
        return p;
    }();
    return *pool;
}

// Runs a part of the job; what it threw, if it threw.
std::exception_ptr calistir(const std::function<void()> &parca) {
    try {
        parca();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

void devamEt(const std::function<void()> &devam, std::exception_ptr isHatasi) {
    if (std::exception_ptr hata = calistir(devam))
        MessageBoxes::showException(hata);
    if (isHatasi)
        MessageBoxes::showException(isHatasi);
}

class TAwait : public IAwait {
public:
    explicit TAwait(std::function<void()> is)
        : FAsync(std::move(is)) {}

    void Await(std::function<void()> devam) override {
        havuz().start([is = FAsync, devam = std::move(devam)] {
            const std::exception_ptr hata = calistir(is);
            // Without an application there is no user-interface thread left to continue on.
            if (QCoreApplication *app = QCoreApplication::instance()) {
                QMetaObject::invokeMethod(
                    app, [devam, hata] { devamEt(devam, hata); }, Qt::QueuedConnection);
            }
        });
    }

private:
    std::function<void()> FAsync;
};

} // namespace

std::shared_ptr<IAwait> ArkaPlan(std::function<void()> is) {
    return std::make_shared<TAwait>(std::move(is));
}

void ArayuzdeCalistir(const std::function<void()> &is) {
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        is();
        return;
    }
    QMetaObject::invokeMethod(app, is, Qt::BlockingQueuedConnection);
}
