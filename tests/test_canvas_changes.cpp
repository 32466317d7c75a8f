// The one entry point for canvas changes, and the canvas animations on the
// injected clock: what a listener hears of each user action, and that a new
// action first completes a running wipe or sweep.
#include "doubles/ManualClock.h"
#include "doubles/PixelProbes.h"
#include "platform/Surface.h"
#include "tools/CanvasChanges.h"

#include <QtTest>

using namespace brivo;
using namespace brivo::test;

namespace {

// A 100 x 60 white canvas in pixels with the entry point over it, and the
// actions its listener heard.
struct Desk {
    Surface canvas{100, 60};
    ManualClock clock;
    CanvasChanges changes{canvas, clock};
    std::vector<CanvasAction> heard;

    Desk()
    {
        canvas.setScaleMode(ScaleMode::Pixels);
        canvas.setDrawWidth(1);
        changes.addListener([this](const CanvasAction &a) { heard.push_back(a); });
    }
    void dot(int x, int y, VbColor c = VbBlack) { canvas.PSet(x, y, c); }
};

// Paints column after column black over the whole width as the progress grows.
CanvasAnimation::Frame columnSweep(Surface &canvas, std::shared_ptr<int> next)
{
    return [&canvas, next](double t) {
        const int upTo = static_cast<int>(std::ceil(t * canvas.pixelWidth()));
        for (; *next < upTo; ++*next)
            canvas.Line(*next, 0, *next, canvas.pixelHeight() - 1, VbBlack);
    };
}

} // namespace

class TestCanvasChanges : public QObject {
    Q_OBJECT
private slots:
    void anActionIsHeardOnceWithItsRectangleAndPictures();
    void anActionThatChangesNothingIsNotHeard();
    void beginningEndsTheOpenAction();
    void changesOutsideAnyActionAreHeardBeforeTheNextOne();
    void aHandleGoingOutOfScopeEndsItsAction();
    void beginningCompletesARunningAnimationFirst();
    void anAnimatedActionEndsAfterItsLastFrameAndItsEnd();
    void progressFollowsTheClock();
    void finishingNowDrawsTheLastFrameOnce();
};

void TestCanvasChanges::anActionIsHeardOnceWithItsRectangleAndPictures()
{
    Desk d;
    CanvasChange stroke = d.changes.begin();
    d.dot(10, 5);
    d.dot(30, 20);
    QVERIFY(d.heard.empty()); // nothing until the action ends
    stroke.commit();
    stroke.commit(); // a second commit is nothing
    QCOMPARE(d.heard.size(), size_t(1));
    const CanvasAction &a = d.heard.front();
    QVERIFY(a.changed.contains(QPoint(10, 5)) && a.changed.contains(QPoint(30, 20)));
    QVERIFY(!a.changed.contains(QPoint(60, 40)));
    QCOMPARE(rgb(a.before.pixel(10, 5)), White); // the picture as the action found it
    QCOMPARE(rgb(a.after.pixel(10, 5)), Black);
    QCOMPARE(countOtherThan(a.before, White), 0);
    QCOMPARE(countOf(a.after, Black), 2);
}

void TestCanvasChanges::anActionThatChangesNothingIsNotHeard()
{
    Desk d;
    d.changes.apply([] {});
    QVERIFY(d.heard.empty());
}

void TestCanvasChanges::beginningEndsTheOpenAction()
{
    Desk d;
    CanvasChange polygon = d.changes.begin();
    d.dot(5, 5);
    CanvasChange drop = d.changes.begin();
    QVERIFY(!polygon.isOpen());
    QVERIFY(drop.isOpen());
    QCOMPARE(d.heard.size(), size_t(1));
    d.dot(50, 50);
    polygon.commit(); // ended already: not the drop's end
    QCOMPARE(d.heard.size(), size_t(1));
    drop.commit();
    QCOMPARE(d.heard.size(), size_t(2));
    QVERIFY(!d.heard[1].changed.contains(QPoint(5, 5)));
    QCOMPARE(rgb(d.heard[1].before.pixel(5, 5)), Black); // the first action's result
}

void TestCanvasChanges::changesOutsideAnyActionAreHeardBeforeTheNextOne()
{
    Desk d;
    d.dot(7, 7);
    d.dot(8, 9);
    QVERIFY(d.heard.empty());
    d.changes.apply([&] { d.dot(90, 50); });
    QCOMPARE(d.heard.size(), size_t(2));
    QVERIFY(d.heard[0].changed.contains(QPoint(8, 9)) && !d.heard[0].changed.contains(QPoint(90, 50)));
    QVERIFY(d.heard[1].changed.contains(QPoint(90, 50)) && !d.heard[1].changed.contains(QPoint(7, 7)));
}

void TestCanvasChanges::aHandleGoingOutOfScopeEndsItsAction()
{
    Desk d;
    {
        CanvasChange fill = d.changes.begin();
        d.dot(1, 1);
        CanvasChange movedOn = std::move(fill);
        QVERIFY(!fill.isOpen());
        QVERIFY(movedOn.isOpen());
    }
    QCOMPARE(d.heard.size(), size_t(1));
}

// A wipe is running; a dropped background begins a new action: the wipe's
// last frame is drawn first, and no frame comes after the drop.
void TestCanvasChanges::beginningCompletesARunningAnimationFirst()
{
    Desk d;
    bool wipeEnded = false;
    d.changes.begin().animate(Milliseconds(1000), columnSweep(d.canvas, std::make_shared<int>(0)),
                              [&] { wipeEnded = true; });
    d.clock.advance(Milliseconds(300));
    QVERIFY(d.changes.animating());
    QVERIFY(countOf(d.canvas.Image(), Black) > 0);
    QVERIFY(countOf(d.canvas.Image(), White) > 0);

    d.changes.apply([&] { d.canvas.Line(0, 30, 99, 30, VbRed); });
    QVERIFY(wipeEnded);
    QVERIFY(!d.changes.animating());
    QCOMPARE(d.heard.size(), size_t(2)); // the wipe, then the drop
    d.clock.advance(Milliseconds(2000));
    QCOMPARE(countOf(d.canvas.Image(), toQRgb(VbRed)), 100); // nothing painted over it
    QCOMPARE(countOf(d.canvas.Image(), Black), 100 * 59);
}

void TestCanvasChanges::anAnimatedActionEndsAfterItsLastFrameAndItsEnd()
{
    Desk d;
    QStringList order;
    d.changes.begin().animate(
        Milliseconds(200),
        [&](double t) {
            if (t == 1.0)
                order << QStringLiteral("last frame");
            d.dot(static_cast<int>(t * 99), 0);
        },
        [&] {
            order << QStringLiteral("end");
            d.dot(0, 59); // the end's own change belongs to the action
        });
    d.changes.addListener([&](const CanvasAction &) { order << QStringLiteral("heard"); });
    d.clock.advance(Milliseconds(150));
    QVERIFY(d.heard.empty());
    d.clock.advance(Milliseconds(100));
    QCOMPARE(order, (QStringList{"last frame", "end", "heard"}));
    QCOMPARE(d.heard.size(), size_t(1));
    QVERIFY(d.heard.front().changed.contains(QPoint(0, 59)));
    QVERIFY(d.heard.front().changed.contains(QPoint(99, 0)));
}

// The progress is the time elapsed on the clock over the duration, so a
// wipe takes its time on any machine, and ends at its time.
void TestCanvasChanges::progressFollowsTheClock()
{
    ManualClock clock;
    CanvasAnimation animation(clock);
    QList<double> progress;
    bool done = false;
    animation.start(Milliseconds(1000), [&](double t) { progress << t; }, [&] { done = true; });
    clock.advance(Milliseconds(500));
    QVERIFY(!progress.isEmpty());
    QVERIFY2(progress.last() > 0.45 && progress.last() <= 0.5, qPrintable(QString::number(progress.last())));
    clock.advance(Milliseconds(480));
    QVERIFY(animation.isRunning() && !done);
    clock.advance(Milliseconds(40));
    QVERIFY(done && !animation.isRunning());
    QCOMPARE(progress.last(), 1.0);
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));
    QCOMPARE(clock.activeTimers(), 0);
}

void TestCanvasChanges::finishingNowDrawsTheLastFrameOnce()
{
    ManualClock clock;
    CanvasAnimation animation(clock);
    int lastFrames = 0;
    int ends = 0;
    animation.start(Milliseconds(1000), [&](double t) { lastFrames += t == 1.0; }, [&] { ++ends; });
    clock.advance(Milliseconds(100));
    animation.finishNow();
    animation.finishNow();
    clock.advance(Milliseconds(2000));
    QCOMPARE(lastFrames, 1);
    QCOMPARE(ends, 1);
}

QTEST_GUILESS_MAIN(TestCanvasChanges)
#include "test_canvas_changes.moc"
