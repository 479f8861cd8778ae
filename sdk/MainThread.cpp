/*
 * Holds a locked queue of timed callbacks and runs them from the frame loop. Post stores a
 * callback with its due time and a running number; Drain, reached through the Queue's frame hook,
 * takes out those due, sorts them and runs them.
 */
#include "sdk/MainThread.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Time.h"

namespace sdk {

namespace {

struct Pending {
    double DueAt;
    long long Order;
    std::function<void()> Fn;
};

class Queue : public engine::FrameHooks {
public:
    std::mutex Lock;
    std::vector<Pending> Items;
    long long NextOrder = 0;

    void OnAfterUpdate() override { MainThread::Drain(); }
    void OnReset() override { MainThread::Clear(); }
};

Queue& Current() {
    static Queue* queue = new Queue();  // outlives the loop's teardown at exit
    return *queue;
}

}  // namespace

engine::FrameHooks& MainThread::Service() { return Current(); }

void MainThread::Post(std::function<void()> fn, double delaySeconds) {
    Queue& q = Current();
    std::lock_guard lock(q.Lock);
    q.Items.push_back({engine::Time::unscaledTimeAsDouble() + delaySeconds, q.NextOrder++, std::move(fn)});
}

void MainThread::Drain() {
    Queue& q = Current();
    const double now = engine::Time::unscaledTimeAsDouble();
    // Take what is due first: a callback may post more, which waits for a later frame.
    std::vector<Pending> due;
    {
        std::lock_guard lock(q.Lock);
        for (auto it = q.Items.begin(); it != q.Items.end();) {
            // The small slack absorbs rounding: a callback posted at 0.1 with a delay of 0.2 is
            // due at 0.30000000000000004 and still runs at 0.3.
            if (it->DueAt <= now + 1e-9) {
                due.push_back(std::move(*it));
                it = q.Items.erase(it);
            } else {
                ++it;
            }
        }
    }
    // std::sort is not stable, so equal due times are settled by posting order.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.DueAt != b.DueAt ? a.DueAt < b.DueAt : a.Order < b.Order;
    });
    // The lock is already released, since a callback that calls Post would otherwise block on it.
    // Clear cannot stop callbacks already taken into this batch.
    for (Pending& p : due) p.Fn();
}

void MainThread::Clear() {
    Queue& q = Current();
    std::lock_guard lock(q.Lock);
    q.Items.clear();
}

bool MainThread::HasPending() {
    Queue& q = Current();
    std::lock_guard lock(q.Lock);
    return !q.Items.empty();
}

}  // namespace sdk
