#pragma once
// A clock that only moves when the test says so. advance() walks time
// forward and fires every timer that falls due on the way, in time order,
// each at its own moment (now() reads that moment inside the callback).
#include "platform/Clock.h"

#include <vector>

namespace brivo::test {

class ManualClock final : public Clock {
public:
    ManualClock() = default;
    ~ManualClock() override;
    ManualClock(const ManualClock &) = delete;
    ManualClock &operator=(const ManualClock &) = delete;

    Milliseconds now() const override { return now_; }
    std::unique_ptr<Timer> makeTimer() override;

    void advance(Milliseconds step);
    // Timers made by this clock and running now.
    int activeTimers() const;

private:
    class ManualTimer;
    friend class ManualTimer;
    ManualTimer *nextDue(Milliseconds until) const;

    Milliseconds now_{0};
    std::vector<ManualTimer *> timers_;
};

} // namespace brivo::test
