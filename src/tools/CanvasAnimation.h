#pragma once
// Drives a canvas animation (the magic erasers' wipes, the sweep of a
// pattern fill) frame by frame on a clock's timer, so that it lasts the same
// time on any machine and any canvas size, however long one frame takes.
#include "platform/Clock.h"

#include <functional>
#include <memory>

namespace brivo {

class CanvasAnimation {
public:
    // Called with the progress, from just above 0 up to exactly 1.
    using Frame = std::function<void(double progress)>;
    using Done = std::function<void()>;

    explicit CanvasAnimation(Clock &clock);

    // About sixty frames a second.
    static constexpr Milliseconds FrameInterval{16};

    // Starts a new animation; one still running is first finished at once.
    // The last frame is drawn with progress 1, then `done` runs.
    void start(Milliseconds duration, Frame frame, Done done = {});
    bool isRunning() const { return running_; }
    // Draws the last frame and ends the animation now.
    void finishNow();

private:
    void tick();
    void finish();

    Clock &clock_;
    std::unique_ptr<Timer> timer_;
    Milliseconds startedAt_{0};
    Milliseconds duration_{0};
    Frame frame_;
    Done done_;
    bool running_ = false;
};

} // namespace brivo
