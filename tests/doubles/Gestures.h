#pragma once
// Mouse gestures sent straight to a widget, with the button state that a
// real pointer would carry on every move.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace brivo::test {

inline void send(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                 Qt::KeyboardModifiers mods = {})
{
    const QPointF local(at);
    QMouseEvent e(type, local, w->mapToGlobal(local), button, held, mods);
    QApplication::sendEvent(w, &e);
}

inline void press(QWidget *w, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonPress, at, b, b);
}

inline void release(QWidget *w, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton);
}

inline void move(QWidget *w, QPoint at, Qt::MouseButtons held = Qt::NoButton)
{
    send(w, QEvent::MouseMove, at, Qt::NoButton, held);
}

inline void click(QWidget *w, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    press(w, at, b);
    release(w, at, b);
}

inline void doubleClick(QWidget *w, QPoint at)
{
    click(w, at);
    send(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    release(w, at);
}

// Press at `from`, move in `steps` even steps to `to` with the button held, release.
inline void drag(QWidget *w, QPoint from, QPoint to, int steps = 8, Qt::MouseButton b = Qt::LeftButton)
{
    press(w, from, b);
    for (int i = 1; i <= steps; ++i)
        move(w, from + (to - from) * i / steps, b);
    release(w, to, b);
}

// A drag whose pointer travels `delta` on the screen while the widget under
// it may move away: every position is taken from the screen, as a real
// pointer's would be.
inline void dragBy(QWidget *w, QPoint from, QPoint delta, int steps = 8, Qt::MouseButton b = Qt::LeftButton)
{
    const QPoint start = w->mapToGlobal(from);
    press(w, from, b);
    for (int i = 1; i <= steps; ++i)
        move(w, w->mapFromGlobal(start + delta * i / steps), b);
    release(w, w->mapFromGlobal(start + delta), b);
}

} // namespace brivo::test
