// "Skin": the sixteen whole-panel pictures from which every button of the
// main window cuts its own rectangle. They are drawn for a 1024 x 768 screen,
// from the same layout tables that place the controls, so that each button is
// drawn exactly where the window will cut it out.
#include "Generator.h"
#include "SkinIcons.h"

#include "platform/Units.h"
#include "shell/CandyButton.h"
#include "shell/Layout.h"
#include "shell/SkinPalette.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace gen {

using brivo::ButtonLook;
namespace skin = brivo::skin;

namespace {

const QSize DesignScreen(1024, 768);
const QSize ToolStripSize(133, 730);
const QSize PanelStripSize(891, 154);

// Button bodies: the category buttons each have their own candy colour, the
// sub-tool buttons are cream so that their colourful icons stand out.
const QColor Cream(0xff, 0xf1, 0xc1);
const QColor ArrowOrange(0xff, 0x9f, 0x1c);
const QColor CategoryColours[10] = {
    {0x4c, 0xc9, 0xf0}, // Drawing
    {0xff, 0x5d, 0x8f}, // Sticker
    {0x52, 0xd2, 0x73}, // Eraser
    {0xff, 0xd2, 0x3f}, // Fill
    {0x9b, 0x5d, 0xe5}, // Music
    {0x3a, 0x86, 0xff}, // Magic Stamp
    {0xff, 0x9f, 0x1c}, // Stamp
    {0x2e, 0xc4, 0xb6}, // Animation
    {0xef, 0x47, 0x6f}, // Text
    {0x8a, 0xc9, 0x26}, // Background
};
const Icon CategoryIcons[10] = {Icon::Pencil,    Icon::Sticker, Icon::Eraser,    Icon::Bucket,  Icon::MusicNote,
                                Icon::MagicWand, Icon::Stamp,   Icon::FilmStrip, Icon::LetterA, Icon::Landscape};

struct Button {
    QRectF cell; // the button's own rectangle in the panel, in pixels
    Icon icon;
    QColor body = Cream;
    QString caption = {}; // a word under the icon, for the few buttons that carry one
};

// Everything of a panel that is the same in all its looks.
using Backdrop = std::function<void(QPainter &)>;

QRectF pixels(const QRectF &twips, QPointF origin = {})
{
    return QRectF(brivo::twipsToPixels(twips)).translated(origin);
}

QRectF unite(std::initializer_list<QRectF> rects)
{
    QRectF all;
    for (const QRectF &r : rects)
        all = all.united(r);
    return all;
}

// Buttons whose rectangles overlap (the small arrow pairs of the text panel)
// are drawn each in its own part, split in the middle of the overlap, so
// that cutting one out never shows an edge of the other.
void separateOverlaps(std::vector<Button> &buttons)
{
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            QRectF &a = buttons[i].cell;
            QRectF &b = buttons[j].cell;
            const QRectF overlap = a.intersected(b);
            if (overlap.isEmpty())
                continue;
            if (overlap.height() <= overlap.width()) {
                QRectF &upper = a.top() <= b.top() ? a : b;
                QRectF &lower = a.top() <= b.top() ? b : a;
                const double split = overlap.center().y();
                upper.setBottom(split);
                lower.setTop(split);
            } else {
                QRectF &left = a.left() <= b.left() ? a : b;
                QRectF &right = a.left() <= b.left() ? b : a;
                const double split = overlap.center().x();
                left.setRight(split);
                right.setLeft(split);
            }
        }
}

// ---------------------------------------------------------------- common pieces

// The soft gradient with a sprinkle of faint confetti, the same on every
// panel; `seed` keeps each panel's confetti fixed from run to run.
void paintPanelBackground(QPainter &p, const QRectF &area, std::uint32_t seed)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, skin::PanelTop);
    sky.setColorAt(1, skin::PanelBottom);
    p.fillRect(area, sky);
    const QColor confetti[5] = {{0xff, 0x5d, 0x8f}, {0xff, 0xd2, 0x3f}, {0x52, 0xd2, 0x73}, {0x3a, 0x86, 0xff},
                                {0x9b, 0x5d, 0xe5}};
    std::uint32_t state = seed;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u; // a fixed linear congruential sequence
        return (state >> 8) & 0xFFFF;
    };
    const int count = static_cast<int>(area.width() * area.height() / 700);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double x = area.left() + next() % static_cast<int>(area.width());
        const double y = area.top() + next() % static_cast<int>(area.height());
        QColor c = confetti[next() % 5];
        c.setAlpha(70);
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), 1.6, 1.6);
    }
    p.restore();
}

// A light plate that groups buttons which belong together.
void paintGroupPlate(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(skin::Ink.red(), skin::Ink.green(), skin::Ink.blue(), 90), 1.5));
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRoundedRect(r, 10, 10);
    p.restore();
}

// A sunken white well around a place where the program shows live content
// (a text box, a label, a thumbnail).
void paintWell(QPainter &p, const QRectF &r, double radius = 5)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(skin::Ink, 2));
    p.setBrush(skin::Paper);
    p.drawRoundedRect(r, radius, radius);
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    QLinearGradient shade(r.topLeft(), QPointF(r.left(), r.top() + std::min(8.0, r.height() / 3)));
    shade.setColorAt(0, QColor(0, 0, 0, 60));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

// A cream tray holding a row of wells: the thumbnails, the fill swatches and
// the brush slots sit in them.
void paintTray(QPainter &p, const QRectF &tray, const std::vector<QRectF> &wells)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(skin::Ink, 2));
    p.setBrush(skin::Tray);
    p.drawRoundedRect(tray, 9, 9);
    p.restore();
    for (const QRectF &w : wells)
        paintWell(p, w, 6);
}

// A dark pill on which the program writes in white.
void paintStatusPill(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor pill = skin::CaptionBottom;
    pill.setAlpha(200);
    p.setPen(QPen(skin::Ink, 1.5));
    p.setBrush(pill);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.restore();
}

void paintCaption(QPainter &p, const QRectF &area, const QString &text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::clamp(static_cast<int>(area.height() * 0.8), 8, 14));
    p.save();
    p.setFont(font);
    p.setPen(skin::Ink);
    p.drawText(area, Qt::AlignCenter, text);
    p.restore();
}

void paintButton(QPainter &p, const Button &b, ButtonLook look)
{
    p.save();
    p.setClipRect(b.cell);
    const QRectF face = brivo::paintCandyButton(p, b.cell, look, b.body);
    const double pad = std::max(1.5, std::min(face.width(), face.height()) * 0.07);
    QRectF iconBox = face.adjusted(pad, pad, -pad, -pad);
    if (!b.caption.isEmpty()) {
        // the word takes the lower part of the face, the icon the rest
        const double captionHeight = std::clamp(face.height() * 0.24, 9.0, 16.0);
        const QRectF captionBox(face.left(), face.bottom() - pad / 2 - captionHeight, face.width(), captionHeight);
        iconBox.setBottom(captionBox.top() - pad / 2);
        paintCaption(p, captionBox, b.caption);
    }
    paintIcon(p, b.icon, iconBox);
    p.restore();
}

QImage paintStrip(QSize size, double verticalScale, const Backdrop &backdrop, const std::vector<Button> &buttons,
                  ButtonLook look)
{
    QImage strip(size, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter p(&strip);
    p.scale(1, verticalScale);
    backdrop(p);
    for (const Button &b : buttons)
        paintButton(p, b, look);
    p.end();
    return strip;
}

QImage panelStrip(const Backdrop &backdrop, const std::vector<Button> &buttons, ButtonLook look)
{
    return paintStrip(PanelStripSize, 1.0, backdrop, buttons, look);
}

// The top edge of a sub-tool panel, where it meets the canvas.
void paintPanelEdge(QPainter &p, const QRectF &area)
{
    p.fillRect(QRectF(area.left(), area.top(), area.width(), 3), skin::CaptionBottom);
    p.fillRect(QRectF(area.left(), area.top() + 3, area.width(), 1), skin::Ink);
}

QRectF panelArea() { return QRectF(QPointF(0, 0), PanelStripSize); }

// ---------------------------------------------------------------- tool panel

struct ToolPanel {
    QRectF area;
    std::vector<Button> buttons;
    Backdrop backdrop;
};

void paintRainbow(QPainter &p, QPointF centre, double outer)
{
    const QColor bands[5] = {{0xef, 0x47, 0x6f}, {0xff, 0x9f, 0x1c}, {0xff, 0xd2, 0x3f}, {0x52, 0xd2, 0x73},
                             {0x3a, 0x86, 0xff}};
    const double band = outer / 9;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRectF(centre.x() - outer - 4, centre.y() - outer - 4, 2 * outer + 8, outer + 4));
    p.setPen(QPen(skin::Ink, 5 * band + 3));
    p.setBrush(Qt::NoBrush);
    const double middle = outer - 2.5 * band;
    p.drawEllipse(centre, middle, middle);
    for (int i = 0; i < 5; ++i) {
        const double r = outer - (i + 0.5) * band;
        p.setPen(QPen(bands[i], band + 0.3));
        p.drawEllipse(centre, r, r);
    }
    p.restore();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(skin::Ink, 1.5));
    p.setBrush(Qt::white);
    for (double side : {-1.0, 1.0}) {
        const QPointF foot(centre.x() + side * middle, centre.y() - 2);
        QPainterPath cloud;
        cloud.setFillRule(Qt::WindingFill);
        cloud.addEllipse(foot + QPointF(-7, -1), 7, 6);
        cloud.addEllipse(foot + QPointF(5, -2), 8, 7);
        cloud.addEllipse(foot + QPointF(0, -7), 7, 7);
        p.drawPath(cloud.simplified());
    }
    p.restore();
}

// The painter's palette under the two colour buttons: their colour swatches
// lie on it like blobs of paint.
void paintPalette(QPainter &p, const QRectF &r)
{
    QPainterPath palette;
    palette.moveTo(r.left() + r.width() * 0.5, r.top());
    palette.cubicTo(r.right() + r.width() * 0.05, r.top(), r.right(), r.top() + r.height() * 0.55,
                    r.right() - r.width() * 0.08, r.bottom() - r.height() * 0.12);
    palette.cubicTo(r.right() - r.width() * 0.2, r.bottom(), r.left() + r.width() * 0.15, r.bottom(), r.left(),
                    r.top() + r.height() * 0.62);
    palette.cubicTo(r.left() - r.width() * 0.02, r.top() + r.height() * 0.2, r.left() + r.width() * 0.2, r.top(),
                    r.left() + r.width() * 0.5, r.top());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wood(r.topLeft(), r.bottomRight());
    wood.setColorAt(0, QColor(0xfb, 0xe7, 0xbd));
    wood.setColorAt(1, QColor(0xe9, 0xc0, 0x82));
    p.setPen(QPen(skin::Ink, 2));
    p.setBrush(wood);
    p.drawPath(palette);
    p.restore();
}

ToolPanel toolPanel(const brivo::MainLayout &L)
{
    const brivo::ToolPanelLayout &T = L.tools;
    ToolPanel t;
    t.area = QRectF(QPointF(0, 0), QSizeF(brivo::twipsToPixels(L.ToolBox).size()));
    t.buttons.push_back({pixels(T.Picture8), Icon::Open, QColor(0x7b, 0xd3, 0x89), QStringLiteral("Open")});
    t.buttons.push_back({pixels(T.Picture19), Icon::Help, QColor(0x4c, 0xc9, 0xf0)});
    t.buttons.push_back({pixels(T.Picture34), Icon::Save, QColor(0xff, 0xd2, 0x3f), QStringLiteral("Save")});
    for (int i = 0; i < 10; ++i)
        t.buttons.push_back({pixels(T.ToolBoxInsideBox[i]), CategoryIcons[i], CategoryColours[i]});

    const QRectF lineColour = pixels(T.Picture15);
    const QRectF fillColour = pixels(T.Picture17);
    const QRectF categories = unite({pixels(T.ToolBoxInsideBox[0]), pixels(T.ToolBoxInsideBox[9])});
    const QRectF help = pixels(T.Picture19);
    const QRectF area = t.area;
    t.backdrop = [=](QPainter &p) {
        paintPanelBackground(p, area, 4);
        p.fillRect(QRectF(area.right() - 3, area.top(), 3, area.height()), skin::CaptionBottom);
        p.fillRect(QRectF(area.right() - 4, area.top(), 1, area.height()), skin::Ink);
        const double rainbowFoot = categories.top() - 8;
        paintRainbow(p, QPointF(area.width() / 2 - 2, rainbowFoot), std::min(42.0, rainbowFoot - help.bottom() - 3));
        paintGroupPlate(p, categories.adjusted(-6, -5, 6, 5));
        const QRectF colours = unite({lineColour, fillColour});
        paintPalette(p, QRectF(area.left() + 3, colours.top() - 8, area.width() - 10, colours.height() + 16));
        // small pictograms beside the swatches: a bucket for the fill colour,
        // a pencil for the line colour
        const QRectF bucket(area.left() + 14, fillColour.top() + 2, fillColour.left() - area.left() - 20,
                            fillColour.height() - 4);
        paintIcon(p, Icon::Bucket, bucket);
        const QRectF pencil(lineColour.right() + 3, lineColour.top() + 6, area.right() - 6 - lineColour.right() - 3,
                            lineColour.height() - 12);
        paintIcon(p, Icon::Pencil, pencil);
    };
    return t;
}

// ---------------------------------------------------------------- sub-tool panels

// A sub-tool panel's art: what all its looks share, and its buttons.
struct PanelArt {
    std::vector<Button> buttons;
    Backdrop backdrop;
};

PanelArt drawingPanel(const brivo::MainLayout &L)
{
    const brivo::DrawingPanelLayout &D = L.drawing;
    PanelArt d;
    d.buttons.push_back({pixels(D.MPickTool[0]), Icon::Pencil});
    d.buttons.push_back({pixels(D.MPickTool[1]), Icon::Brush});
    const Icon shapes[9] = {Icon::FreeHand,        Icon::Line,         Icon::Rectangle,    Icon::Circle,
                            Icon::Polygon,         Icon::Curve,        Icon::FilledRectangle, Icon::FilledCircle,
                            Icon::FilledPolygon};
    for (int i = 0; i < 9; ++i)
        d.buttons.push_back({pixels(D.MDrawingControl[i]), shapes[i]});
    const Icon widths[3] = {Icon::WidthThin, Icon::WidthMedium, Icon::WidthThick};
    for (int i = 0; i < 3; ++i)
        d.buttons.push_back({pixels(D.MDrawWidth[i]), widths[i]});
    d.buttons.push_back({pixels(D.Picture16[0]), Icon::ArrowLeft, ArrowOrange});
    d.buttons.push_back({pixels(D.Picture16[1]), Icon::ArrowRight, ArrowOrange});

    const QRectF picks = unite({pixels(D.MPickTool[0]), pixels(D.MPickTool[1])});
    QRectF shapeGroup;
    for (const QRectF &r : D.MDrawingControl)
        shapeGroup = shapeGroup.united(pixels(r));
    const QRectF penWidth = pixels(D.Text1);
    // the pen's widths and its shapes share one plate
    const QRectF penGroup = unite({pixels(D.MDrawWidth[0]), pixels(D.MDrawWidth[2]), penWidth, shapeGroup});
    d.backdrop = [=](QPainter &p) {
        const QRectF area = panelArea();
        paintPanelBackground(p, area, 1);
        paintPanelEdge(p, area);
        paintGroupPlate(p, picks.adjusted(-7, -6, 7, 6));
        paintGroupPlate(p, penGroup.adjusted(-7, -6, 7, 6));
        paintWell(p, penWidth.adjusted(-3, -3, 3, 3), 4);
    };
    return d;
}

// Strip 9: the brush page, a tray of ten slot wells under the brush area.
QImage brushStrip(const brivo::MainLayout &L)
{
    const brivo::DrawingPanelLayout &D = L.drawing;
    const QRectF area = pixels(D.Picture9);
    const QRectF slotRow = pixels(D.Pic10, area.topLeft());
    std::vector<QRectF> wells;
    for (int i = 1; i <= 10; ++i)
        wells.push_back(pixels(D.Picture10[i], slotRow.topLeft()).adjusted(2, 1, -2, -1));
    const Backdrop backdrop = [=](QPainter &p) {
        paintPanelBackground(p, panelArea(), 1);
        paintPanelEdge(p, panelArea());
        paintTray(p, area.adjusted(2, 2, -2, -2), wells);
    };
    return panelStrip(backdrop, {}, ButtonLook::Normal);
}

std::vector<QRectF> wellsOf(const QRectF &row, const QRectF *boxes, int count)
{
    std::vector<QRectF> wells;
    for (int i = 0; i < count; ++i)
        wells.push_back(pixels(boxes[i], row.topLeft()).adjusted(3, 3, -3, -3));
    return wells;
}

PanelArt browserPanel(const brivo::MainLayout &L)
{
    const brivo::BrowserPanelLayout &B = L.browser;
    PanelArt b;
    b.buttons.push_back({pixels(B.Picture4[0]), Icon::ArrowLeft, ArrowOrange});
    b.buttons.push_back({pixels(B.Picture4[1]), Icon::ArrowRight, ArrowOrange});
    b.buttons.push_back({pixels(B.Picture5[0]), Icon::ArrowUp, ArrowOrange});
    b.buttons.push_back({pixels(B.Picture5[1]), Icon::ArrowDown, ArrowOrange});
    const QRectF strip = pixels(B.Picture2);
    const std::vector<QRectF> wells = wellsOf(strip, &B.Picture3[1], 6);
    const QRectF name = pixels(B.Picture6);
    const QRectF status = pixels(B.Label3);
    b.backdrop = [=](QPainter &p) {
        const QRectF area = panelArea();
        paintPanelBackground(p, area, 7);
        paintPanelEdge(p, area);
        paintTray(p, strip.adjusted(-5, -5, 5, 5), wells);
        paintWell(p, name, 8);
        const double side = std::min(name.left() - 8, 36.0);
        paintIcon(p, Icon::Album, QRectF(name.left() - side - 4, name.center().y() - side / 2, side, side));
        paintStatusPill(p, status);
    };
    return b;
}

PanelArt fillPanel(const brivo::MainLayout &L)
{
    const brivo::FillPanelLayout &F = L.fill;
    PanelArt f;
    f.buttons.push_back({pixels(F.Picture11[0]), Icon::Bucket});
    f.buttons.push_back({pixels(F.Picture11[1]), Icon::Tile});
    f.buttons.push_back({pixels(F.Picture13[0]), Icon::ArrowLeft, ArrowOrange});
    f.buttons.push_back({pixels(F.Picture13[1]), Icon::ArrowRight, ArrowOrange});
    const QRectF strip = pixels(F.Picture12);
    const std::vector<QRectF> wells = wellsOf(strip, &F.Picture14[1], 6);
    const QRectF tools = unite({pixels(F.Picture11[0]), pixels(F.Picture11[1])});
    f.backdrop = [=](QPainter &p) {
        const QRectF area = panelArea();
        paintPanelBackground(p, area, 10);
        paintPanelEdge(p, area);
        paintGroupPlate(p, tools.adjusted(-7, -6, 7, 6));
        paintTray(p, strip.adjusted(-5, -5, 5, 5), wells);
    };
    return f;
}

struct EraserPanel {
    std::vector<Button> buttons;
    Backdrop backdrop;
    QRectF patternArea; // Picture21
    std::vector<QRectF> patterns;
};

EraserPanel eraserPanel(const brivo::MainLayout &L)
{
    const brivo::EraserPanelLayout &E = L.eraser;
    EraserPanel e;
    e.buttons.push_back({pixels(E.Picture18[0]), Icon::Eraser});
    e.buttons.push_back({pixels(E.Picture18[1]), Icon::MagicEraser});
    e.patternArea = pixels(E.Picture21);
    for (const QRectF &r : E.Picture22)
        e.patterns.push_back(pixels(r, e.patternArea.topLeft()));
    const QRectF erasers = unite({pixels(E.Picture18[0]), pixels(E.Picture18[1])});
    // one plate under the slider and under the patterns, which lie on the
    // same place
    const QRectF plate = unite({e.patternArea, pixels(E.Slider1)}).adjusted(-3, 1, 3, -1);
    e.backdrop = [=](QPainter &p) {
        const QRectF area = panelArea();
        paintPanelBackground(p, area, 14);
        paintPanelEdge(p, area);
        paintGroupPlate(p, erasers.adjusted(-7, -6, 7, 6));
        // The eraser-size slider lies on this plate; with the magic eraser
        // the same plate holds the five patterns.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(skin::Ink, 2));
        p.setBrush(skin::Tray);
        p.drawRoundedRect(plate, 10, 10);
        p.restore();
    };
    return e;
}

// Strip 15 is also the picture of the magic-eraser area, out of which the
// five pattern buttons are cut.
QImage eraserHoverStrip(const EraserPanel &e)
{
    QImage strip = panelStrip(e.backdrop, e.buttons, ButtonLook::Hover);
    QPainter p(&strip);
    p.setClipRect(e.patternArea);
    const Icon patterns[5] = {Icon::ClockPattern, Icon::HeartPattern, Icon::StarPattern, Icon::FanPattern,
                              Icon::OutlinePattern};
    for (size_t i = 0; i < e.patterns.size() && i < 5; ++i)
        paintIcon(p, patterns[i], e.patterns[i].adjusted(3, 3, -3, -3));
    p.end();
    return strip;
}

QImage textStrip(const brivo::MainLayout &L)
{
    const brivo::TextPanelLayout &X = L.text;
    std::vector<Button> buttons;
    const Icon styles[3] = {Icon::Bold, Icon::Italic, Icon::Underline};
    for (int i = 0; i < 3; ++i)
        buttons.push_back({pixels(X.Check1[i]), styles[i]});
    // left, centre, right, and the justified lines
    const Icon alignments[4] = {Icon::AlignLeft, Icon::AlignCentre, Icon::AlignRight, Icon::AlignJustify};
    for (int i = 0; i < 4; ++i)
        buttons.push_back({pixels(X.Option1[i]), alignments[i]});
    buttons.push_back({pixels(X.Picture26[0]), Icon::ArrowUp, ArrowOrange});
    buttons.push_back({pixels(X.Picture26[1]), Icon::ArrowDown, ArrowOrange});
    buttons.push_back({pixels(X.Picture27[0]), Icon::ArrowUp, ArrowOrange});
    buttons.push_back({pixels(X.Picture27[1]), Icon::ArrowDown, ArrowOrange});
    buttons.push_back({pixels(X.Picture28), Icon::FancyText});
    separateOverlaps(buttons);

    const QRectF styleGroup = unite({pixels(X.Check1[0]), pixels(X.Check1[2]), pixels(X.Option1[0]),
                                     pixels(X.Option1[3])});
    const QRectF fontName = pixels(X.Label5);
    const QRectF fontSize = pixels(X.Label6);
    const QRectF fontGroup = unite({fontName, pixels(X.Picture26[0]), pixels(X.Picture26[1])});
    const QRectF sizeGroup = unite({fontSize, pixels(X.Picture27[0]), pixels(X.Picture27[1])});
    const Backdrop backdrop = [=](QPainter &p) {
        const QRectF area = panelArea();
        paintPanelBackground(p, area, 16);
        paintPanelEdge(p, area);
        paintGroupPlate(p, styleGroup.adjusted(-8, -6, 8, 6));
        paintGroupPlate(p, fontGroup.adjusted(-7, -7, 7, 7));
        paintGroupPlate(p, sizeGroup.adjusted(-7, -7, 7, 7));
        paintWell(p, fontName, 6);
        paintWell(p, fontSize, 6);
    };
    return panelStrip(backdrop, buttons, ButtonLook::Normal);
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode a skin strip as PNG");
    return bytes;
}

} // namespace

void writeSkin(const QDir &source)
{
    const brivo::MainLayout L =
        brivo::computeMainLayout(QSizeF(brivo::pixelsToTwips(DesignScreen.width()),
                                        brivo::pixelsToTwips(DesignScreen.height())));
    const QSize toolPanelSize = brivo::twipsToPixels(L.ToolBox).size();
    if (brivo::twipsToPixels(L.SubPanel).size() != PanelStripSize || toolPanelSize.width() != ToolStripSize.width())
        throw std::runtime_error("the design layout no longer matches the skin's strip sizes");

    std::vector<QImage> strips(17);
    const ToolPanel tools = toolPanel(L);
    // The tool panel's strips are a little shorter than the panel: drawn
    // squeezed, so that stretching them to the panel puts every button on
    // its rectangle.
    const double squeeze = double(ToolStripSize.height()) / toolPanelSize.height();
    strips[4] = paintStrip(ToolStripSize, squeeze, tools.backdrop, tools.buttons, ButtonLook::Normal);
    strips[5] = paintStrip(ToolStripSize, squeeze, tools.backdrop, tools.buttons, ButtonLook::Hover);
    strips[6] = paintStrip(ToolStripSize, squeeze, tools.backdrop, tools.buttons, ButtonLook::Selected);

    // The brush-mode hover strip looks like the pencil-mode one: in brush mode
    // the brush page covers the shape buttons, whose hover is never seen.
    const PanelArt drawing = drawingPanel(L);
    strips[1] = panelStrip(drawing.backdrop, drawing.buttons, ButtonLook::Normal);
    strips[2] = panelStrip(drawing.backdrop, drawing.buttons, ButtonLook::Hover);
    strips[3] = panelStrip(drawing.backdrop, drawing.buttons, ButtonLook::Selected);
    strips[13] = strips[2];
    strips[9] = brushStrip(L);

    const PanelArt browser = browserPanel(L);
    strips[7] = panelStrip(browser.backdrop, browser.buttons, ButtonLook::Normal);
    strips[8] = panelStrip(browser.backdrop, browser.buttons, ButtonLook::Hover);

    const PanelArt fill = fillPanel(L);
    strips[10] = panelStrip(fill.backdrop, fill.buttons, ButtonLook::Normal);
    strips[11] = panelStrip(fill.backdrop, fill.buttons, ButtonLook::Hover);
    strips[12] = panelStrip(fill.backdrop, fill.buttons, ButtonLook::Selected);

    const EraserPanel eraser = eraserPanel(L);
    strips[14] = panelStrip(eraser.backdrop, eraser.buttons, ButtonLook::Normal);
    strips[15] = eraserHoverStrip(eraser);

    strips[16] = textStrip(L);

    const QDir dir = ensureDir(source, QStringLiteral("Skin"));
    for (int n = 1; n <= 16; ++n)
        writeFile(dir.filePath(QStringLiteral("Strip%1.png").arg(n, 2, 10, QLatin1Char('0'))), pngBytes(strips[n]));
}

} // namespace gen
