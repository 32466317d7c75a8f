// The skin strips the generator writes: their sizes, every button drawn on
// its own rectangle in looks that differ, and nothing else changing between
// the looks of a panel (a button cut out by its own position must never
// carry a piece of its neighbour's hover).
#include "platform/Units.h"
#include "shell/Layout.h"

#include <QtTest>
#include <array>
#include <vector>

using namespace brivo;

namespace {

const QSize ToolStrip(133, 730);
const QSize PanelStrip(891, 154);

QString stripPath(int n)
{
    return QStringLiteral(BRIVO_APP_DIR "/Source/Skin/Strip%1.png").arg(n, 2, 10, QLatin1Char('0'));
}

MainLayout designLayout() { return computeMainLayout(QSizeF(pixelsToTwips(1024), pixelsToTwips(768))); }

QRect px(const QRectF &twips, QPoint origin = {}) { return twipsToPixels(twips).translated(origin); }

// The tool panel's strips are shorter than the panel and stretched to it:
// a button's rectangle in the strip is its panel rectangle squeezed.
QRect inToolStrip(const QRectF &twips)
{
    const QRect panelRect = px(twips);
    const double squeeze = double(ToolStrip.height()) / twipsToPixels(designLayout().ToolBox).height();
    return QRectF(panelRect.x(), panelRect.y() * squeeze, panelRect.width(), panelRect.height() * squeeze)
        .toAlignedRect();
}

struct NamedRect {
    QString name;
    QRect rect;
};

// One panel with its looks: the strips of its normal, hover and chosen looks
// (0 for a look it does not have), its buttons in strip pixels, and areas
// that another control paints from a strip of its own.
struct PanelLooks {
    QString name;
    std::array<int, 3> strips;
    std::vector<NamedRect> buttons;
    std::vector<QRect> shownByOthers;
};

template<size_t N>
void addArray(std::vector<NamedRect> &to, const QString &name, const std::array<QRectF, N> &rects, int first = 0)
{
    for (size_t i = first; i < N; ++i)
        to.push_back({name + QString::number(i), px(rects[i])});
}

std::vector<PanelLooks> panelsWithLooks()
{
    const MainLayout L = designLayout();
    std::vector<PanelLooks> panels;

    PanelLooks tools{QStringLiteral("tool panel"), {4, 5, 6}, {}, {}};
    tools.buttons.push_back({QStringLiteral("Picture8"), inToolStrip(L.tools.Picture8)});
    tools.buttons.push_back({QStringLiteral("Picture19"), inToolStrip(L.tools.Picture19)});
    tools.buttons.push_back({QStringLiteral("Picture34"), inToolStrip(L.tools.Picture34)});
    for (int i = 0; i < 10; ++i)
        tools.buttons.push_back({QStringLiteral("ToolBoxInsideBox%1").arg(i), inToolStrip(L.tools.ToolBoxInsideBox[i])});
    panels.push_back(tools);

    std::vector<NamedRect> drawing;
    addArray(drawing, QStringLiteral("MPickTool"), L.drawing.MPickTool);
    addArray(drawing, QStringLiteral("MDrawingControl"), L.drawing.MDrawingControl);
    addArray(drawing, QStringLiteral("MDrawWidth"), L.drawing.MDrawWidth);
    addArray(drawing, QStringLiteral("Picture16_"), L.drawing.Picture16);
    panels.push_back({QStringLiteral("drawing with the pencil"), {1, 2, 3}, drawing, {}});
    panels.push_back({QStringLiteral("drawing with the brush"), {1, 13, 3}, drawing, {}});

    std::vector<NamedRect> browser;
    addArray(browser, QStringLiteral("Picture4_"), L.browser.Picture4);
    addArray(browser, QStringLiteral("Picture5_"), L.browser.Picture5);
    panels.push_back({QStringLiteral("browser"), {7, 8, 0}, browser, {}});

    std::vector<NamedRect> fill;
    addArray(fill, QStringLiteral("Picture11_"), L.fill.Picture11);
    addArray(fill, QStringLiteral("Picture13_"), L.fill.Picture13);
    panels.push_back({QStringLiteral("fill"), {10, 11, 12}, fill, {}});

    std::vector<NamedRect> eraser;
    addArray(eraser, QStringLiteral("Picture18_"), L.eraser.Picture18);
    // Strip 15 is also the picture of the magic-eraser area.
    panels.push_back({QStringLiteral("eraser"), {14, 15, 0}, eraser, {px(L.eraser.Picture21)}});
    return panels;
}

// Controls that have one look only, each with the strip it is cut from.
struct SingleLook {
    QString name;
    int strip;
    QRect rect;
};

std::vector<SingleLook> singleLookControls()
{
    const MainLayout L = designLayout();
    std::vector<SingleLook> controls;
    const TextPanelLayout &X = L.text;
    for (int i = 0; i < 3; ++i)
        controls.push_back({QStringLiteral("Check1_%1").arg(i), 16, px(X.Check1[i])});
    for (int i = 0; i < 4; ++i)
        controls.push_back({QStringLiteral("Option1_%1").arg(i), 16, px(X.Option1[i])});
    for (int i = 0; i < 2; ++i) {
        controls.push_back({QStringLiteral("Picture26_%1").arg(i), 16, px(X.Picture26[i])});
        controls.push_back({QStringLiteral("Picture27_%1").arg(i), 16, px(X.Picture27[i])});
    }
    controls.push_back({QStringLiteral("Picture28"), 16, px(X.Picture28)});
    controls.push_back({QStringLiteral("Label5"), 16, px(X.Label5)});
    controls.push_back({QStringLiteral("Label6"), 16, px(X.Label6)});

    const QPoint patternArea = px(L.eraser.Picture21).topLeft();
    for (int i = 0; i < 5; ++i)
        controls.push_back({QStringLiteral("Picture22_%1").arg(i), 15, px(L.eraser.Picture22[i], patternArea)});

    const QPoint slotRow = px(L.drawing.Pic10, px(L.drawing.Picture9).topLeft()).topLeft();
    for (int i = 1; i <= 10; ++i)
        controls.push_back({QStringLiteral("Picture10_%1").arg(i), 9, px(L.drawing.Picture10[i], slotRow)});
    const QPoint thumbnails = px(L.browser.Picture2).topLeft();
    for (int i = 1; i <= 6; ++i)
        controls.push_back({QStringLiteral("Picture3_%1").arg(i), 7, px(L.browser.Picture3[i], thumbnails)});
    const QPoint swatches = px(L.fill.Picture12).topLeft();
    for (int i = 1; i <= 6; ++i)
        controls.push_back({QStringLiteral("Picture14_%1").arg(i), 10, px(L.fill.Picture14[i], swatches)});
    return controls;
}

QImage loadStrip(int n)
{
    QImage image(stripPath(n));
    return image.convertToFormat(QImage::Format_RGB32);
}

// The share of pixels inside `r` that differ between two pictures.
double differingShare(const QImage &a, const QImage &b, const QRect &r)
{
    int differing = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return double(differing) / (r.width() * r.height());
}

bool isInk(QRgb c) { return qGray(c) < 80; }

} // namespace

class TestSkin : public QObject {
    Q_OBJECT
private slots:
    void stripsHaveTheirDesignSizes_data();
    void stripsHaveTheirDesignSizes();
    void everyButtonShowsDistinctLooks_data();
    void everyButtonShowsDistinctLooks();
    void looksDifferOnlyInsideTheButtons_data();
    void looksDifferOnlyInsideTheButtons();
    void everyControlIsDrawnInPlace_data();
    void everyControlIsDrawnInPlace();
};

void TestSkin::stripsHaveTheirDesignSizes_data()
{
    QTest::addColumn<int>("strip");
    QTest::addColumn<QSize>("size");
    for (int n = 1; n <= 16; ++n)
        QTest::addRow("strip %d", n) << n << (n >= 4 && n <= 6 ? ToolStrip : PanelStrip);
}

void TestSkin::stripsHaveTheirDesignSizes()
{
    QFETCH(int, strip);
    QFETCH(QSize, size);
    const QImage image(stripPath(strip));
    QVERIFY2(!image.isNull(), qPrintable(stripPath(strip)));
    QCOMPARE(image.size(), size);
    QVERIFY(!image.hasAlphaChannel());
    // At the design screen the panel strips map 1:1 and the tool strip keeps
    // the panel's width.
    const MainLayout L = designLayout();
    if (size == PanelStrip)
        QCOMPARE(twipsToPixels(L.SubPanel).size(), size);
    else
        QCOMPARE(twipsToPixels(L.ToolBox).width(), size.width());
}

void TestSkin::everyButtonShowsDistinctLooks_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QRect>("button");
    for (const PanelLooks &panel : panelsWithLooks())
        for (const NamedRect &b : panel.buttons)
            for (int i = 0; i < 3; ++i)
                for (int j = i + 1; j < 3; ++j)
                    if (panel.strips[i] && panel.strips[j])
                        QTest::addRow("%s, %s, strips %d/%d", qPrintable(panel.name), qPrintable(b.name),
                                      panel.strips[i], panel.strips[j])
                            << panel.strips[i] << panel.strips[j] << b.rect;
}

void TestSkin::everyButtonShowsDistinctLooks()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QRect, button);
    const QImage a = loadStrip(first);
    const QImage b = loadStrip(second);
    QVERIFY(a.rect().contains(button));
    // Most of the button's face changes, not just a few pixels of an edge.
    const double share = differingShare(a, b, button.adjusted(2, 2, -2, -2));
    QVERIFY2(share > 0.3, qPrintable(QString::number(share)));
}

void TestSkin::looksDifferOnlyInsideTheButtons_data()
{
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("other");
    QTest::addColumn<QList<QRect>>("buttons");
    for (const PanelLooks &panel : panelsWithLooks()) {
        QList<QRect> excluded(panel.shownByOthers.begin(), panel.shownByOthers.end());
        for (const NamedRect &b : panel.buttons)
            excluded.append(b.rect);
        for (int look = 1; look < 3; ++look)
            if (panel.strips[look])
                QTest::addRow("%s, strips %d/%d", qPrintable(panel.name), panel.strips[0], panel.strips[look])
                    << panel.strips[0] << panel.strips[look] << excluded;
    }
}

void TestSkin::looksDifferOnlyInsideTheButtons()
{
    QFETCH(int, normal);
    QFETCH(int, other);
    QFETCH(QList<QRect>, buttons);
    const QImage a = loadStrip(normal);
    const QImage b = loadStrip(other);
    QCOMPARE(a.size(), b.size());
    QRegion outside(a.rect());
    for (const QRect &r : buttons)
        outside -= r;
    for (const QRect &r : outside)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("the looks differ at %1, %2").arg(x).arg(y)));
}

void TestSkin::everyControlIsDrawnInPlace_data()
{
    QTest::addColumn<int>("strip");
    QTest::addColumn<QRect>("control");
    for (const PanelLooks &panel : panelsWithLooks())
        for (int strip : panel.strips)
            for (const NamedRect &b : panel.buttons)
                if (strip)
                    QTest::addRow("%s, %s, strip %d", qPrintable(panel.name), qPrintable(b.name), strip)
                        << strip << b.rect;
    for (const SingleLook &c : singleLookControls())
        QTest::addRow("%s, strip %d", qPrintable(c.name), c.strip) << c.strip << c.rect;
}

// Each control's outline is drawn inside its rectangle and around its middle,
// in every look: a control forgotten in a look or drawn off its place leaves
// its rectangle without outline, or with the outline bunched on one side.
void TestSkin::everyControlIsDrawnInPlace()
{
    QFETCH(int, strip);
    QFETCH(QRect, control);
    const QImage image = loadStrip(strip);
    QVERIFY(image.rect().contains(control));
    int ink = 0;
    QPointF sum;
    for (int y = control.top(); y <= control.bottom(); ++y)
        for (int x = control.left(); x <= control.right(); ++x)
            if (isInk(image.pixel(x, y))) {
                ++ink;
                sum += QPointF(x + 0.5, y + 0.5);
            }
    const double share = double(ink) / (control.width() * control.height());
    QVERIFY2(share > 0.03, qPrintable(QString::number(share)));
    const QPointF centre = sum / ink;
    const QPointF middle = QRectF(control).center();
    QVERIFY2(std::abs(centre.x() - middle.x()) < control.width() * 0.2 &&
                 std::abs(centre.y() - middle.y()) < control.height() * 0.2,
             qPrintable(QStringLiteral("outline centred at %1, %2").arg(centre.x()).arg(centre.y())));
}

QTEST_GUILESS_MAIN(TestSkin)
#include "test_skin.moc"
