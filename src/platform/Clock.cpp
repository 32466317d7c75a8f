/*
 * Backs the clock with a Qt elapsed timer started at construction, and each Timer with a precise
 * QTimer whose timeout runs the stored callback through fire().
 */
#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace brivo {

namespace {

class QtTimer final : public Timer {
public:
    QtTimer()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
    }
    void start(Milliseconds interval) override
    {
        // Single-shot is set on every start, so a timer once started with startOnce fires
        // repeatedly again after start().
        timer_.setSingleShot(false);
        timer_.start(interval);
    }
    void startOnce(Milliseconds delay) override
    {
        timer_.setSingleShot(true);
        timer_.start(delay);
    }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }
    Milliseconds interval() const override { return Milliseconds(timer_.interval()); }

private:
    QTimer timer_;
};

} // namespace

struct SystemClock::Impl {
    QElapsedTimer elapsed;
};

// Starting the elapsed timer here makes now() count from the clock's construction.
SystemClock::SystemClock() : impl_(std::make_unique<Impl>()) { impl_->elapsed.start(); }
SystemClock::~SystemClock() = default;

Milliseconds SystemClock::now() const { return Milliseconds(impl_->elapsed.elapsed()); }

std::unique_ptr<Timer> SystemClock::makeTimer() { return std::make_unique<QtTimer>(); }

} // namespace brivo
