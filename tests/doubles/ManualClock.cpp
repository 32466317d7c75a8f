/*
 * Timers made by the clock join its list when built and leave it when destroyed; a dying clock
 * detaches those still alive, so they never reach back into it. advance repeatedly picks the
 * earliest active timer due within the step, sets now to that moment and fires it, then ends the
 * step at its full length.
 */
#include "doubles/ManualClock.h"

#include <algorithm>

namespace brivo::test {

class ManualClock::ManualTimer final : public Timer {
public:
    explicit ManualTimer(ManualClock &clock) : clock_(&clock) { clock_->timers_.push_back(this); }
    ~ManualTimer() override
    {
        if (clock_)
            std::erase(clock_->timers_, this);
    }
    void start(Milliseconds interval) override { arm(interval, false); }
    void startOnce(Milliseconds delay) override { arm(delay, true); }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }
    Milliseconds interval() const override { return interval_; }

    // With no clock, the destructor skips the list and a later start counts its due time from
    // zero.
    void detach() { clock_ = nullptr; }
    Milliseconds due() const { return due_; }
    // Called by the clock at the moment the timer falls due.
    void expire()
    {
        if (singleShot_)
            active_ = false;
        else
            due_ += std::max(interval_, Milliseconds(1));
        fire();
    }

private:
    void arm(Milliseconds interval, bool singleShot)
    {
        interval_ = interval;
        singleShot_ = singleShot;
        active_ = true;
        // The due time counts from the clock's now at the moment of starting, so restarting a
        // running timer moves its deadline.
        due_ = (clock_ ? clock_->now() : Milliseconds(0)) + interval;
    }

    ManualClock *clock_;
    Milliseconds interval_{0};
    Milliseconds due_{0};
    bool singleShot_ = false;
    bool active_ = false;
};

ManualClock::~ManualClock()
{
    for (ManualTimer *timer : timers_)
        timer->detach();
}

std::unique_ptr<Timer> ManualClock::makeTimer() { return std::make_unique<ManualTimer>(*this); }

ManualClock::ManualTimer *ManualClock::nextDue(Milliseconds until) const
{
    ManualTimer *next = nullptr;
    for (ManualTimer *timer : timers_)
        if (timer->isActive() && timer->due() <= until && (!next || timer->due() < next->due()))
            next = timer;
    return next;
}

void ManualClock::advance(Milliseconds step)
{
    const Milliseconds until = now_ + step;
    // A callback may start, stop or delete timers; look again after each.
    while (ManualTimer *timer = nextDue(until)) {
        // max keeps time from running backwards.
        now_ = std::max(now_, timer->due());
        timer->expire();
    }
    // Time lands on the end of the step whether or not any timer fired.
    now_ = until;
}

int ManualClock::activeTimers() const
{
    return static_cast<int>(std::count_if(timers_.begin(), timers_.end(), [](ManualTimer *t) { return t->isActive(); }));
}

} // namespace brivo::test
