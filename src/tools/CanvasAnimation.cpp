#include "tools/CanvasAnimation.h"

#include <algorithm>

namespace brivo {

CanvasAnimation::CanvasAnimation(QObject *parent) : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(FrameInterval);
    connect(&timer_, &QTimer::timeout, this, &CanvasAnimation::tick);
}

void CanvasAnimation::start(std::chrono::milliseconds duration, Frame frame, Done done)
{
    finishNow();
    duration_ = std::max(duration, std::chrono::milliseconds(1));
    frame_ = std::move(frame);
    done_ = std::move(done);
    running_ = true;
    clock_.start();
    timer_.start();
}

void CanvasAnimation::tick()
{
    if (!running_)
        return;
    const double progress =
        std::min(1.0, static_cast<double>(clock_.elapsed()) / static_cast<double>(duration_.count()));
    if (progress >= 1.0) {
        finish();
        return;
    }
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
    timer_.stop();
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
    emit finished();
}

} // namespace brivo
