#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A fixed number of threads for the work that blocks (database calls), fed through a
// bounded queue, so that the I/O threads never wait and a flood of calls is refused rather
// than piled up.
class WorkerPool {
public:
    using Job = std::function<void()>;

    WorkerPool(int threads, std::size_t queueLimit);
    ~WorkerPool(); // finishes the queued jobs, then joins

    // False when the queue is full or the pool is stopping; the job is not run then.
    bool tryPost(Job job);

    // Refuses new jobs and waits up to `grace` for the queued and running ones. True when
    // all of them finished; the threads are joined then. False leaves them running.
    bool stop(std::chrono::milliseconds grace);

private:
    void work();

    const std::size_t m_queueLimit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_queue;
    std::size_t m_running = 0;
    std::size_t m_sleeping = 0; // threads waiting for a job
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};
