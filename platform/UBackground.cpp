// SPDX-License-Identifier: GPL-3.0-or-later
#include "UBackground.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace quorvane {
namespace {

// Runs queued items one after the other on a single thread. Queue appends under FMutex and wakes
// Loop, which takes the front item out under the same lock. The destructor sets FStopping, but
// Loop returns only once the deque is empty too, so items still waiting are run before the join.
class TWorker {
public:
    TWorker() = default;
    TWorker(const TWorker&) = delete;
    TWorker& operator=(const TWorker&) = delete;

    ~TWorker()
    {
        {
            const std::lock_guard<std::mutex> lock(FMutex);
            FStopping = true;
        }
        FWake.notify_one();
        if (FThread.joinable())
            FThread.join();
    }

    void Queue(std::function<void()> item)
    {
        {
            const std::lock_guard<std::mutex> lock(FMutex);
            FItems.push_back(std::move(item));
            if (!FThread.joinable())
                FThread = std::thread([this] { Loop(); });
        }
        FWake.notify_one();
    }

private:
    void Loop()
    {
        for (;;) {
            std::function<void()> item;
            {
                std::unique_lock<std::mutex> lock(FMutex);
                FWake.wait(lock, [this] { return FStopping || !FItems.empty(); });
                if (FItems.empty())
                    return;  // stopping, and nothing left to do
                item = std::move(FItems.front());
                FItems.pop_front();
            }
            // Runs without the lock, so Queue never waits for a running item and an item may
            // itself queue another.
            item();
        }
    }

    std::mutex FMutex;
    std::condition_variable FWake;
    std::deque<std::function<void()>> FItems;
    bool FStopping = false;
    std::thread FThread;
};

TWorker& Worker()
{
    // Built on the first call, even if threads race for it.
    static TWorker worker;
    return worker;
}

}  // namespace

void TBackground::Queue(std::function<void()> item)
{
    Worker().Queue(std::move(item));
}

}  // namespace quorvane
