/*
 * Runs one timed animation at a time: `start` records the start time and arms a repeating timer,
 * and each `tick` turns the elapsed time into a progress between 0 and 1 for the frame callback.
 * When the time is up, or `finishNow` or a new `start` cuts it short, `finish` stops the timer and
 * calls the frame with 1 and then `done`.
 */
#include "tools/CanvasAnimation.h"

#include <algorithm>

namespace brivo {

CanvasAnimation::CanvasAnimation(Clock &clock) : clock_(clock), timer_(clock.makeTimer())
{
    timer_->onTimeout([this] { tick(); });
}

void CanvasAnimation::start(Milliseconds duration, Frame frame, Done done)
{
    // A running animation gets its last frame and its `done` before its callbacks are replaced.
    finishNow();
    // At least 1 ms, so the progress division never divides by zero.
    duration_ = std::max(duration, Milliseconds(1));
    frame_ = std::move(frame);
    done_ = std::move(done);
    running_ = true;
    startedAt_ = clock_.now();
    timer_->start(FrameInterval);
}

void CanvasAnimation::tick()
{
    if (!running_)
        return;
    const auto elapsed = clock_.now() - startedAt_;
    // Progress comes from the clock, not from frame counts: with 400 ms and 100 ms elapsed it is
    // 0.25, however many ticks arrived.
    const double progress =
        std::min(1.0, static_cast<double>(elapsed.count()) / static_cast<double>(duration_.count()));
    if (progress >= 1.0) {
        finish();
        return;
    }
    // A tick at progress 0 draws nothing.
    if (progress > 0.0 && frame_)
        frame_(progress);
}

void CanvasAnimation::finishNow()
{
    if (running_)
        finish();
}

void CanvasAnimation::finish()
{
    // The timer stops and `running_` clears before the callbacks run, so a `start` called from
    // inside them begins cleanly.
    timer_->stop();
    running_ = false;
    // Taken out first: the last frame or the end may start the next animation.
    Frame frame = std::move(frame_);
    Done done = std::move(done_);
    frame_ = nullptr;
    done_ = nullptr;
    if (frame)
        frame(1.0);
    if (done)
        done();
}

} // namespace brivo
