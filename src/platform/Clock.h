#pragma once
// Time as the program sees it: an elapsed-time clock and timers that run on
// it. Windows and tools take a Clock from their services instead of reading
// the real time, so tests step a manual clock instead of sleeping.
#include <chrono>
#include <functional>
#include <memory>

namespace brivo {

using Milliseconds = std::chrono::milliseconds;

// A timer of the clock that made it. Its callback runs on the thread of the
// event loop, never inside start() or stop().
class Timer {
public:
    using Callback = std::function<void()>;
    virtual ~Timer() = default;

    // Fires every `interval` until stopped; a running timer starts over.
    virtual void start(Milliseconds interval) = 0;
    // Fires once after `delay`.
    virtual void startOnce(Milliseconds delay) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual Milliseconds interval() const = 0;

    void onTimeout(Callback callback) { callback_ = std::move(callback); }

protected:
    void fire()
    {
        if (callback_)
            callback_();
    }

private:
    Callback callback_;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Time since the clock was made; it never goes back.
    virtual Milliseconds now() const = 0;
    virtual std::unique_ptr<Timer> makeTimer() = 0;
};

// The real clock: a monotonic elapsed timer and precise Qt timers.
class SystemClock final : public Clock {
public:
    SystemClock();
    ~SystemClock() override;
    Milliseconds now() const override;
    std::unique_ptr<Timer> makeTimer() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace brivo
