#pragma once
// Drives a canvas animation (the magic erasers' wipes, the sweep of a
// pattern fill) frame by frame on the event loop, so that it lasts the same
// time on any machine and any canvas size, however long one frame takes.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace brivo {

class CanvasAnimation : public QObject {
    Q_OBJECT
public:
    // Called with the progress, from just above 0 up to exactly 1.
    using Frame = std::function<void(double progress)>;
    using Done = std::function<void()>;

    explicit CanvasAnimation(QObject *parent = nullptr);

    // About sixty frames a second.
    static constexpr std::chrono::milliseconds FrameInterval{16};

    // Starts a new animation; one still running is first finished at once.
    // The last frame is drawn with progress 1, then `done` runs.
    void start(std::chrono::milliseconds duration, Frame frame, Done done = {});
    bool isRunning() const { return running_; }
    // Draws the last frame and ends the animation now.
    void finishNow();

signals:
    void finished();

private:
    void tick();
    void finish();

    QTimer timer_;
    QElapsedTimer clock_;
    std::chrono::milliseconds duration_{0};
    Frame frame_;
    Done done_;
    bool running_ = false;
};

} // namespace brivo
