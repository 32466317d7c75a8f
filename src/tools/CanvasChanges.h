#pragma once
// The one entry point for changes to the canvas picture. Every user action
// that changes the picture (a stroke, a shape, a fill, a wipe, a dropped
// background, a merge) begins here and ends here, and whoever listens (the
// undo history) hears of each finished action with the rectangle it changed
// and the picture before and after it.
//
// Beginning an action first completes a running wipe or pattern sweep, so
// that no later frame paints over what the new action does.
#include "platform/Clock.h"
#include "tools/CanvasAnimation.h"

#include <QImage>
#include <QRect>
#include <functional>
#include <vector>

namespace brivo {

class Surface;
class CanvasChanges;

// One finished user action on the canvas picture.
struct CanvasAction {
    QRect changed; // the pixels it changed; never empty
    QImage before; // the whole picture as the action found it (shared, not copied)
    QImage after;  // the whole picture as it left it
};

// An open user action. It ends, and is reported, when committed, when the
// handle is destroyed, or when the next action begins; moving the handle
// hands the action on.
class CanvasChange {
public:
    CanvasChange() = default;
    CanvasChange(CanvasChange &&other) noexcept;
    CanvasChange &operator=(CanvasChange &&other) noexcept;
    CanvasChange(const CanvasChange &) = delete;
    CanvasChange &operator=(const CanvasChange &) = delete;
    ~CanvasChange() { commit(); }

    bool isOpen() const;
    void commit();
    // The action goes on as an animation of `duration` on the entry point's
    // clock; it ends after the last frame and `done`. The handle lets go.
    void animate(Milliseconds duration, CanvasAnimation::Frame frame, CanvasAnimation::Done done = {});

private:
    friend class CanvasChanges;
    CanvasChange(CanvasChanges *owner, quint64 id) : owner_(owner), id_(id) {}
    CanvasChanges *owner_ = nullptr;
    quint64 id_ = 0;
};

class CanvasChanges {
public:
    using Listener = std::function<void(const CanvasAction &)>;

    CanvasChanges(Surface &canvas, Clock &clock);
    ~CanvasChanges();
    CanvasChanges(const CanvasChanges &) = delete;
    CanvasChanges &operator=(const CanvasChanges &) = delete;

    // Begins a user action. A running wipe or sweep is first run to its end
    // (its action ends with it) and an action still open ends; whatever was
    // changed outside any action since is reported as an action of its own.
    [[nodiscard]] CanvasChange begin();
    // Runs `change` as one whole action.
    template <class Change>
    void apply(Change &&change)
    {
        CanvasChange action = begin();
        change();
        action.commit();
    }

    // A wipe or a pattern sweep is running.
    bool animating() const { return animation_.isRunning(); }
    // Draws its last frame now and ends its action.
    void finishAnimation() { animation_.finishNow(); }

    // Told of every finished action that changed the picture.
    void addListener(Listener listener);

private:
    friend class CanvasChange;
    void end(quint64 id);
    void animate(quint64 id, Milliseconds duration, CanvasAnimation::Frame frame, CanvasAnimation::Done done);
    void reportPending();

    Surface &canvas_;
    CanvasAnimation animation_;
    int surfaceListener_ = 0;
    std::vector<Listener> listeners_;
    QImage before_;  // the picture when the last action ended (kept only for listeners)
    QRect pending_;  // what changed since then
    quint64 open_ = 0; // the open action, 0 for none
    quint64 lastId_ = 0;
};

} // namespace brivo
