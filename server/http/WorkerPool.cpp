/*
 * Runs posted jobs on a fixed set of threads that take them in order from one shared deque under a
 * mutex. m_sleeping counts the threads waiting on m_wake, so a post wakes one only when needed;
 * m_running with m_idle lets stop wait until nothing is queued or running. A thread exits only
 * once stopping is set and the queue is empty.
 */
#include "WorkerPool.h"

WorkerPool::WorkerPool(int threads, std::size_t queueLimit)
    : m_queueLimit(queueLimit) {
    m_threads.reserve(std::size_t(threads));
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread &thread : m_threads) {
        if (thread.joinable())
            thread.join();
    }
}

bool WorkerPool::tryPost(Job job) {
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping || m_queue.size() >= m_queueLimit)
            return false;
        m_queue.push_back(std::move(job));
        // A busy thread takes the job when it is done; only a sleeping one needs waking.
        wake = m_sleeping > m_queue.size() - 1;
    }
    if (wake)
        m_wake.notify_one();
    return true;
}

bool WorkerPool::stop(std::chrono::milliseconds grace) {
    std::unique_lock lock(m_mutex);
    m_stopping = true;
    m_wake.notify_all();
    // The notify lets sleeping threads drain the queue and then exit; the predicate holds once no
    // job is queued or running.
    const bool done =
        m_idle.wait_for(lock, grace, [this] { return m_queue.empty() && m_running == 0; });
    lock.unlock();
    if (!done)
        return false;
    for (std::thread &thread : m_threads)
        thread.join();
    m_threads.clear();
    return true;
}

void WorkerPool::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_sleeping;
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        --m_sleeping;
        if (m_queue.empty()) {
            m_idle.notify_all();
            return;
        }
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        ++m_running;
        lock.unlock();
        job();
        job = nullptr; // its captures go before the pool counts the job as done
        lock.lock();
        --m_running;
        if (m_queue.empty() && m_running == 0)
            m_idle.notify_all();
    }
}
