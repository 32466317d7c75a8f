// The window's proportions on screens of several sizes.
#include "platform/Units.h"
#include "shell/Layout.h"

#include <QtTest>

using namespace brivo;

// Each private slot runs as one test function; the `_data` slot feeds rows to the slot of the same
// name without the suffix.
class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void panelsMapOneToOneAtTheDesignSize();
    void nothingFallsOffTheScreen_data();
    void nothingFallsOffTheScreen();
    void buttonsLieInsideTheirPanels();
};

void TestLayout::panelsMapOneToOneAtTheDesignSize()
{
    // Sizes here are in twips, 15 to a pixel, so this is a 1024x768 screen, the size at which the
    // panels' twip sizes become these exact pixel sizes.
    const MainLayout m = computeMainLayout(QSizeF(1024 * 15, 768 * 15));
    QCOMPARE(twipsToPixels(m.ToolBox).width(), 133);
    QCOMPARE(twipsToPixels(m.SubPanel).size(), QSize(891, 154));
    QCOMPARE(twipsToPixels(m.DrawingArea).left(), 133);
    QCOMPARE(m.CanvasRight, m.DrawingArea.left() + m.DrawingArea.width());
    // CanvasBottom is the drawing area's height rounded to a whole number; this holds only while
    // the drawing area starts at the top.
    QCOMPARE(m.CanvasBottom, std::nearbyint(m.DrawingArea.height()));
}

// Four screen sizes in pixels, from the smallest, 800x600, to 1920x1080.
void TestLayout::nothingFallsOffTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1280x1024") << QSize(1280, 1024);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestLayout::nothingFallsOffTheScreen()
{
    QFETCH(QSize, screen);
    // An 800x600 screen becomes 12000x9000 twips here.
    const MainLayout m = computeMainLayout(QSizeF(screen.width() * 15.0, screen.height() * 15.0));
    // The caption strip above the container is at most the bottom margin.
    constexpr int caption = 24;
    // 24 pixels are 360 twips; this check makes sure the caption still fits the margin before the
    // pixel checks below rely on it.
    QVERIFY(caption * 15 <= BottomMargin);
    const QRect panel = twipsToPixels(m.SubPanel);
    // QRect::bottom() is the last row inside the rectangle, so the strict comparison leaves at
    // least one pixel row below the caption; on failure the message gives that row.
    QVERIFY2(panel.bottom() + caption < screen.height(), qPrintable(QString::number(panel.bottom())));
    QVERIFY(twipsToPixels(m.ToolBox).bottom() + caption < screen.height());
    QVERIFY(panel.right() < screen.width());
    // The canvas ends where the panels begin.
    QCOMPARE(m.DrawingArea.bottom(), m.SubPanel.top());
}

void TestLayout::buttonsLieInsideTheirPanels()
{
    const MainLayout m = computeMainLayout(QSizeF(1024 * 15, 768 * 15));
    // Button rectangles are relative to their panel, so each panel is placed at the origin before
    // its buttons are tested against it.
    const QRectF tools(QPointF(0, 0), m.ToolBox.size());
    const QRectF panel(QPointF(0, 0), m.SubPanel.size());
    for (const QRectF &r : m.tools.ToolBoxInsideBox)
        QVERIFY(tools.contains(r));
    QVERIFY(tools.contains(m.tools.Picture15) && tools.contains(m.tools.Picture34));
    for (const QRectF &r : m.drawing.MDrawingControl)
        QVERIFY(panel.contains(r));
    // The strip is widened by a millionth on each side so that thumbnails touching its edge still
    // count as inside despite floating-point round-off.
    const QRectF strip = QRectF(QPointF(0, 0), m.browser.Picture2.size()).adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    // Only indices 1 to 6 of Picture3 are checked.
    for (int i = 1; i <= 6; ++i)
        QVERIFY(strip.contains(m.browser.Picture3[i]));
    QVERIFY(panel.contains(m.eraser.Slider1));
    // The slider is centred on the swatch strip.
    QCOMPARE(m.eraser.Slider1.center(), m.fill.Picture12.center());
}

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
