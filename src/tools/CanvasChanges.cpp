/*
 * Keeps at most one canvas action open at a time, known by a numeric id, and turns the surface's
 * change notices into reported actions. The surface listener widens pending_ with each changed
 * rectangle, and reportPending hands listeners that rectangle with the picture before and after. A
 * CanvasChange handle holds its owner and id. Ending it by commit, destruction or the end of its
 * animation counts only while its id is still open_, so a handle whose action a later begin()
 * already ended does nothing.
 */
#include "tools/CanvasChanges.h"

#include "platform/Surface.h"

#include <utility>

namespace brivo {

// ---------------------------------------------------------------- CanvasChange

CanvasChange::CanvasChange(CanvasChange &&other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), id_(std::exchange(other.id_, 0))
{
}

CanvasChange &CanvasChange::operator=(CanvasChange &&other) noexcept
{
    if (this != &other) {
        // Commit first, so the action this handle held ends and is reported instead of being
        // dropped.
        commit();
        owner_ = std::exchange(other.owner_, nullptr);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

// A handle whose action a later begin() ended still has an owner, but its id no longer matches
// open_.
bool CanvasChange::isOpen() const { return owner_ && owner_->open_ == id_; }

void CanvasChange::commit()
{
    // Clearing owner_ first makes a second commit, or the destructor after a commit, do nothing.
    if (CanvasChanges *owner = std::exchange(owner_, nullptr))
        owner->end(id_);
}

void CanvasChange::animate(Milliseconds duration, CanvasAnimation::Frame frame, CanvasAnimation::Done done)
{
    // The handle lets go here; the action ends only when the animation's done callback calls
    // end(id).
    if (CanvasChanges *owner = std::exchange(owner_, nullptr))
        owner->animate(id_, duration, std::move(frame), std::move(done));
}

// ---------------------------------------------------------------- CanvasChanges

CanvasChanges::CanvasChanges(Surface &canvas, Clock &clock) : canvas_(canvas), animation_(clock)
{
    // The lambda captures this, so the destructor must remove the listener.
    surfaceListener_ = canvas_.addChangeListener([this](const QRect &r) { pending_ |= r; });
}

CanvasChanges::~CanvasChanges() { canvas_.removeChangeListener(surfaceListener_); }

CanvasChange CanvasChanges::begin()
{
    finishAnimation();
    // With no open action open_ is 0, and end returns at once.
    end(open_);
    // Changes made outside any action since the last report become an action of their own.
    reportPending();
    // Ids start at 1, so 0 can mean no action.
    open_ = ++lastId_;
    return CanvasChange(this, open_);
}

void CanvasChanges::end(quint64 id)
{
    if (id == 0 || id != open_)
        return;
    open_ = 0;
    reportPending();
}

void CanvasChanges::animate(quint64 id, Milliseconds duration, CanvasAnimation::Frame frame,
                            CanvasAnimation::Done done)
{
    animation_.start(duration, std::move(frame), [this, id, done = std::move(done)] {
        if (done)
            done();
        // end comes after done, so whatever done() changes still belongs to this action.
        end(id);
    });
}

void CanvasChanges::reportPending()
{
    // An empty pending_ means nothing changed, so nothing is reported.
    if (pending_.isEmpty())
        return;
    // pending_ is cleared even when there are no listeners, so those changes are never reported
    // later.
    const QRect changed = std::exchange(pending_, QRect());
    if (listeners_.empty())
        return;
    const CanvasAction action{changed, before_, canvas_.Image()};
    before_ = canvas_.Image();
    for (const Listener &listener : listeners_)
        listener(action);
}

void CanvasChanges::addListener(Listener listener)
{
    // The first listener takes the picture as it is now as the start: what
    // changed before is in it already.
    if (listeners_.empty() && !open_) {
        before_ = canvas_.Image();
        pending_ = QRect();
    }
    listeners_.push_back(std::move(listener));
}

} // namespace brivo
