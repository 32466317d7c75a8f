// A saved web page as a browser shows it: Debian's Chromium, headless, opens
// the page and takes screenshots through its DevTools protocol (over a pipe,
// no network). The background fills the whole window, the animation stands
// at its percentage place, and two screenshots half a second apart differ
// where the animation is, and only there.
#include "GifWriter.h"
#include "document/WebPage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace brivo;

namespace {

// The window size, the device metrics override and the expected screenshot size all use this
// 800×600.
constexpr QSize Window(800, 600);
// How long the browser may take to start and show the page.
constexpr int StartMilliseconds = 60000;
// Frames of the animation: half a second each, red then green.
constexpr int FrameCentiseconds = 50;

// Chromium with its DevTools protocol on the pipe pair 3 (commands in) and 4
// (answers out); every message is JSON ending in a NUL byte.
class Chromium {
public:
    // Stopping on destruction keeps a failed check from leaving the browser running.
    ~Chromium() { stop(); }

    // Returns false with a reason in *why when chromium is not on the path, the pipes cannot be
    // made or the process does not start; otherwise the parent keeps only toBrowser_[1] and
    // fromBrowser_[0].
    bool start(const QString &profile, const QUrl &page, QString *why)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (program.isEmpty()) {
            *why = QStringLiteral("chromium is not installed (scripts/setup.sh installs it)");
            return false;
        }
        // Close-on-exec keeps the pipe ends out of the browser, except the copies made at 3 and 4,
        // since dup2 clears that flag on its copy.
        if (pipe2(toBrowser_, O_CLOEXEC) != 0 || pipe2(fromBrowser_, O_CLOEXEC) != 0) {
            *why = QStringLiteral("no pipes");
            return false;
        }
        // The numbers are captured by value: the modifier runs in the child after the fork, before
        // exec.
        const int commandsIn = toBrowser_[0], answersOut = fromBrowser_[1];
        process_.setChildProcessModifier([commandsIn, answersOut] {
            // Numbers above 4 first, so that neither copy closes the other.
            const int in = fcntl(commandsIn, F_DUPFD, 10), out = fcntl(answersOut, F_DUPFD, 10);
            dup2(in, 3);
            dup2(out, 4);
        });
        process_.setProgram(program);
        process_.setArguments({QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                               QStringLiteral("--disable-gpu"), QStringLiteral("--disable-background-networking"),
                               QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                               QStringLiteral("--no-first-run"), QStringLiteral("--no-default-browser-check"),
                               QStringLiteral("--hide-scrollbars"), QStringLiteral("--mute-audio"),
                               QStringLiteral("--user-data-dir=") + profile,
                               QStringLiteral("--window-size=%1,%2").arg(Window.width()).arg(Window.height()),
                               QStringLiteral("--remote-debugging-pipe"), page.toString()});
        // Standard streams go to the null device; only the two pipes carry traffic.
        process_.setStandardInputFile(QProcess::nullDevice());
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start();
        ::close(toBrowser_[0]);
        ::close(fromBrowser_[1]);
        // Marked closed so that stop() does not close them a second time.
        toBrowser_[0] = fromBrowser_[1] = -1;
        if (!process_.waitForStarted(10000)) {
            *why = QStringLiteral("chromium did not start: ") + process_.errorString();
            return false;
        }
        return true;
    }

    // Sends a command and waits for its answer; an empty object when none
    // came before `deadline` (a running clock's milliseconds).
    QJsonObject call(const QString &method, const QJsonObject &params, const QElapsedTimer &clock, qint64 deadline,
                     const QString &session = QString())
    {
        // Each command takes the next id, and only the answer carrying that id is returned.
        QJsonObject message{{QStringLiteral("id"), ++lastId_}, {QStringLiteral("method"), method}};
        if (!params.isEmpty())
            message.insert(QStringLiteral("params"), params);
        if (!session.isEmpty())
            message.insert(QStringLiteral("sessionId"), session);
        // The protocol ends each message with a NUL byte.
        const QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact) + '\0';
        // A short or failed write gives an empty answer; with SIGPIPE ignored, writing to a
        // browser that has gone fails here instead of ending the test.
        if (::write(toBrowser_[1], bytes.constData(), bytes.size()) != bytes.size())
            return {};
        while (clock.elapsed() < deadline) {
            qsizetype end;
            // Whole buffered messages are taken first; answers to other ids and events, which have
            // no id and read as 0, are dropped, while an unfinished message stays in buffer_ for
            // the next read or call.
            while ((end = buffer_.indexOf('\0')) >= 0) {
                const QJsonObject answer = QJsonDocument::fromJson(buffer_.left(end)).object();
                buffer_.remove(0, end + 1);
                if (answer.value(QStringLiteral("id")).toInt() == lastId_)
                    return answer;
            }
            pollfd ready{fromBrowser_[0], POLLIN, 0};
            // Waiting at most 200 ms at a time lets the loop check the deadline again even when no
            // bytes arrive.
            if (::poll(&ready, 1, 200) <= 0)
                continue;
            char chunk[65536];
            const ssize_t got = ::read(fromBrowser_[0], chunk, sizeof chunk);
            // End of file or a read error means the browser is gone.
            if (got <= 0)
                return {};
            buffer_.append(chunk, got);
        }
        return {};
    }

    // Asks the browser to close itself within 5 s, waits up to 10 s for it to exit, then kills it;
    // afterwards closes only the pipe ends still open.
    void stop()
    {
        if (process_.state() != QProcess::NotRunning) {
            QElapsedTimer clock;
            clock.start();
            if (toBrowser_[1] >= 0)
                call(QStringLiteral("Browser.close"), {}, clock, 5000);
            if (!process_.waitForFinished(10000)) {
                process_.kill();
                process_.waitForFinished(5000);
            }
        }
        for (int *fd : {&toBrowser_[0], &toBrowser_[1], &fromBrowser_[0], &fromBrowser_[1]})
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
    }

private:
    QProcess process_;
    int toBrowser_[2] = {-1, -1};
    int fromBrowser_[2] = {-1, -1};
    int lastId_ = 0;
    QByteArray buffer_;
};

// The canvas without animations: sky blue with a yellow block in its top
// left quarter and a dark green strip along its bottom.
QImage background()
{
    // 640×480, stretched by 1.25 into the 800×600 window: the 320×240 yellow block becomes x
    // 0..399, y 0..299, and the strip from y 440 becomes y 550..599.
    QImage img(QSize(640, 480), QImage::Format_RGB32);
    img.fill(QColor(120, 180, 240));
    QPainter p(&img);
    p.fillRect(0, 0, 320, 240, QColor(250, 220, 40));
    p.fillRect(0, 440, 640, 40, QColor(20, 110, 40));
    return img;
}

// A 60×60 GIF of two frames, red then green, each held for FrameCentiseconds.
QByteArray twoFrameGif()
{
    gen::GifWriter gif(QSize(60, 60), true);
    for (QColor colour : {QColor(Qt::red), QColor(Qt::green)}) {
        gen::GifFrame frame;
        frame.image = QImage(60, 60, QImage::Format_ARGB32);
        frame.image.fill(colour);
        frame.delayCs = FrameCentiseconds;
        frame.disposal = gen::Disposal::Unspecified;
        gif.addFrame(frame);
    }
    return gif.bytes();
}

// True when every colour channel is within tolerance of the expected colour; alpha is not
// compared.
bool near(QRgb pixel, QColor expected, int tolerance = 24)
{
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

// The pixel as a colour name, for failure messages.
QString describe(QRgb pixel) { return QColor(pixel).name(); }

} // namespace

class TestWebPageInBrowser : public QObject {
    Q_OBJECT
private slots:
    // Writing to a browser that has exited would otherwise raise SIGPIPE and end the test process.
    void initTestCase() { std::signal(SIGPIPE, SIG_IGN); }
    void pageShowsBackgroundAndAMovingAnimation();
};

void TestWebPageInBrowser::pageShowsBackgroundAndAMovingAnimation()
{
    QTemporaryDir dir;
    const QString gifPath = dir.filePath(QStringLiteral("library/Bounce.gif"));
    QDir().mkpath(dir.filePath(QStringLiteral("library")));
    {
        QFile gif(gifPath);
        QVERIFY(gif.open(QIODevice::WriteOnly));
        gif.write(twoFrameGif());
    }
    QFile templateFile(QStringLiteral(BRIVO_APP_DIR "/Source/Supports/HTMQuorl.txt"));
    QVERIFY2(templateFile.open(QIODevice::ReadOnly), "the library tree holds the page template");

    // The animation: from 50 % across and 25 % down, 20 % wide and 30 % high.
    WebPage page;
    page.background = background();
    page.templateText = templateFile.readAll();
    page.canvasTwips = QSizeF(9600, 7200);
    // Of the 9600×7200-twip canvas, 4800 is 50 % across, 1800 is 25 % down, 1920 is 20 % wide and
    // 2160 is 30 % high; in the 800×600 window that is x 400, y 150, 160 wide and 180 high.
    page.animations = {{2, gifPath, QString(), QRectF(4800, 1800, 1920, 2160)}};
    const QString pagePath = dir.filePath(QStringLiteral("out/My Page.htm"));
    QDir().mkpath(dir.filePath(QStringLiteral("out")));
    QVERIFY(writeWebPage(page, pagePath));

    Chromium browser;
    QString why;
    // The profile folder sits inside the temporary folder, so it is removed along with it.
    QVERIFY2(browser.start(dir.filePath(QStringLiteral("profile")), QUrl::fromLocalFile(pagePath), &why),
             qPrintable(why));
    // One clock for every startup step: each deadline is StartMilliseconds from this moment, so
    // all of them share that one budget.
    QElapsedTimer clock;
    clock.start();

    QJsonObject answer = browser.call(QStringLiteral("Target.getTargets"), {}, clock, StartMilliseconds);
    QString target;
    // Of the listed targets, the last one of type page is taken as the opened page.
    for (const QJsonValue &t : answer[QStringLiteral("result")][QStringLiteral("targetInfos")].toArray())
        if (t[QStringLiteral("type")].toString() == QLatin1String("page"))
            target = t[QStringLiteral("targetId")].toString();
    QVERIFY2(!target.isEmpty(), "the browser opened the page");
    // With flatten, later commands reach the page through its sessionId on the same pipe.
    answer = browser.call(QStringLiteral("Target.attachToTarget"),
                          {{QStringLiteral("targetId"), target}, {QStringLiteral("flatten"), true}}, clock,
                          StartMilliseconds);
    const QString session = answer[QStringLiteral("result")][QStringLiteral("sessionId")].toString();
    QVERIFY(!session.isEmpty());
    // Fixes the viewport at 800×600 and scale 1, so screenshots match Window pixel for pixel.
    browser.call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
                 {{QStringLiteral("width"), Window.width()},
                  {QStringLiteral("height"), Window.height()},
                  {QStringLiteral("deviceScaleFactor"), 1},
                  {QStringLiteral("mobile"), false}},
                 clock, StartMilliseconds, session);

    // Loaded, with every picture decoded.
    const QString loaded = QStringLiteral("document.readyState === 'complete' && document.images.length === 2 && "
                                          "Array.from(document.images).every(i => i.complete && i.naturalWidth > 0)");
    bool ready = false;
    // Asked again every 100 ms until true or until the shared startup budget runs out.
    while (!ready && clock.elapsed() < StartMilliseconds) {
        answer = browser.call(QStringLiteral("Runtime.evaluate"), {{QStringLiteral("expression"), loaded}}, clock,
                              StartMilliseconds, session);
        // Runtime.evaluate nests the value: the answer's result holds a result object whose value
        // is the boolean.
        ready = answer[QStringLiteral("result")][QStringLiteral("result")][QStringLiteral("value")].toBool();
        if (!ready)
            QThread::msleep(100);
    }
    QVERIFY2(ready, "the page and its pictures loaded");

    // Each screenshot gets 20 s from the moment it is asked for; a missing answer decodes to a
    // null image.
    auto screenshot = [&] {
        const QJsonObject shot = browser.call(QStringLiteral("Page.captureScreenshot"),
                                              {{QStringLiteral("format"), QStringLiteral("png")}}, clock,
                                              clock.elapsed() + 20000, session);
        const QByteArray png =
            QByteArray::fromBase64(shot[QStringLiteral("result")][QStringLiteral("data")].toString().toLatin1());
        // RGB32 so that every pixel reads as an opaque colour.
        return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    };

    const QImage first = screenshot();
    QCOMPARE(first.size(), Window);
    // The background fills the window: its yellow quarter, its blue and its
    // bottom strip are stretched to the window's corners.
    QVERIFY2(near(first.pixel(4, 4), QColor(250, 220, 40)), qPrintable(describe(first.pixel(4, 4))));
    // (390,290) lies just inside the stretched yellow block, which ends at (399,299); (410,345)
    // lies just outside it.
    QVERIFY2(near(first.pixel(390, 290), QColor(250, 220, 40)), qPrintable(describe(first.pixel(390, 290))));
    QVERIFY2(near(first.pixel(410, 345), QColor(120, 180, 240)), qPrintable(describe(first.pixel(410, 345))));
    QVERIFY2(near(first.pixel(795, 4), QColor(120, 180, 240)), qPrintable(describe(first.pixel(795, 4))));
    QVERIFY2(near(first.pixel(795, 595), QColor(20, 110, 40)), qPrintable(describe(first.pixel(795, 595))));
    QVERIFY2(near(first.pixel(4, 595), QColor(20, 110, 40)), qPrintable(describe(first.pixel(4, 595))));

    // The animation covers x 400..560 and y 150..330 of the window.
    const QRect animation(400, 150, 160, 180);
    const QPoint inside = animation.center();
    // Whichever frame shows first becomes the reference.
    const QRgb frame = first.pixel(inside);
    QVERIFY2(near(frame, Qt::red, 8) || near(frame, Qt::green, 8), qPrintable(describe(frame)));
    // Three pixels inside opposite corners: the frame fills the whole rectangle.
    QVERIFY(near(first.pixel(animation.left() + 3, animation.top() + 3), QColor(frame), 8));
    QVERIFY(near(first.pixel(animation.right() - 3, animation.bottom() - 3), QColor(frame), 8));
    // Four pixels outside each side: left of x 400 at y 240 is the yellow block, which reaches y
    // 299, while the other three sides fall in blue.
    QVERIFY(near(first.pixel(animation.left() - 4, inside.y()), QColor(250, 220, 40)));
    QVERIFY(near(first.pixel(animation.right() + 4, inside.y()), QColor(120, 180, 240)));
    QVERIFY(near(first.pixel(inside.x(), animation.top() - 4), QColor(120, 180, 240)));
    QVERIFY(near(first.pixel(inside.x(), animation.bottom() + 4), QColor(120, 180, 240)));

    // Half a second later the other frame shows. The screenshot itself takes
    // time, so a few tries are allowed before the frames are judged stuck.
    QImage later;
    // Up to six waits of 500 ms; the first screenshot whose centre differs ends the loop.
    for (int tries = 0; tries < 6; ++tries) {
        QThread::msleep(FrameCentiseconds * 10);
        later = screenshot();
        if (later.pixel(inside) != first.pixel(inside))
            break;
    }
    QVERIFY2(later.pixel(inside) != frame, "the animation moves");
    // The new colour must be the other frame's, not a blend of the two.
    QVERIFY2(near(later.pixel(inside), near(frame, Qt::red, 8) ? Qt::green : Qt::red, 8),
             qPrintable(describe(later.pixel(inside))));
    // Outside the animation nothing changed.
    QImage outside = first, outsideLater = later;
    // Blacking out the animation in both copies leaves only the outside to compare.
    QPainter(&outside).fillRect(animation, Qt::black);
    QPainter(&outsideLater).fillRect(animation, Qt::black);
    QCOMPARE(outsideLater, outside);
    browser.stop();
}

// No GUI application object is made; the images are drawn and decoded in memory.
QTEST_GUILESS_MAIN(TestWebPageInBrowser)
#include "test_web_page_in_browser.moc"
