// The program's own icon for the desktop's menus and task switchers: a candy
// tile in the caption strip's colours, as the skin's buttons are drawn, with
// a sheet of paper, three blobs of paint and the skin's pencil. Written as a
// scalable SVG and as PNG files of the usual sizes of the hicolor theme.
#include "Generator.h"
#include "SkinIcons.h"

#include "shell/SkinPalette.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <algorithm>
#include <stdexcept>

namespace gen {

namespace skin = brivo::skin;

namespace {

const QString IconName = QStringLiteral("brivo-paint");
// The design is drawn on a square of 100 units; small icons are drawn on
// their own pixels so that outlines stay at least one pixel wide.
constexpr double DesignSide = 100;

QPainterPath rounded(const QRectF &r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void paintTile(QPainter &p, double side, double edge)
{
    const QRectF body(side * 0.06, side * 0.05, side * 0.88, side * 0.85);
    const double radius = side * 0.2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(skin::Ink.red(), skin::Ink.green(), skin::Ink.blue(), 110));
    p.drawPath(rounded(body.translated(0, side * 0.04), radius));
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, skin::CaptionTop.lighter(125));
    fill.setColorAt(1, skin::CaptionBottom);
    p.setPen(QPen(skin::Ink, edge));
    p.setBrush(fill);
    p.drawPath(rounded(body, radius));
    // the gloss over the upper part, as on every candy button
    const QRectF gloss = body.adjusted(side * 0.1, edge + side * 0.02, -side * 0.1, -body.height() * 0.6);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawPath(rounded(gloss, side * 0.1));
}

void paintPaper(QPainter &p, double side, double edge)
{
    p.save();
    p.translate(side * 0.46, side * 0.55);
    p.rotate(-8);
    const QRectF sheet(-side * 0.3, -side * 0.25, side * 0.6, side * 0.5);
    p.setPen(QPen(skin::Ink, edge));
    p.setBrush(skin::Paper);
    p.drawPath(rounded(sheet, side * 0.05));
    // Three blobs of paint in the colours of the category buttons.
    const QColor blobs[3] = {{0xff, 0x5d, 0x8f}, {0xff, 0xd2, 0x3f}, {0x4c, 0xc9, 0xf0}};
    const QPointF centres[3] = {{-0.15, -0.09}, {0.0, 0.1}, {-0.17, 0.11}};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(blobs[i]);
        p.drawEllipse(QPointF(centres[i].x() * side, centres[i].y() * side), side * 0.085, side * 0.075);
    }
    p.restore();
}

// Paints the whole icon into the square (0, 0, side, side) of the painter.
void paintAppIcon(QPainter &p, double side)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double edge = std::clamp(side * 0.035, 1.0, 3.0);
    paintTile(p, side, edge);
    paintPaper(p, side, edge);
    // The pencil lies from the top right corner to the middle of the paper.
    paintIcon(p, Icon::Pencil, QRectF(side * 0.38, side * 0.1, side * 0.56, side * 0.56));
}

void writePng(const QDir &hicolor, int pixels)
{
    const QString size = QStringLiteral("%1x%1").arg(pixels);
    const QDir apps = ensureDir(hicolor, size + QStringLiteral("/apps"));
    const double side = std::min<double>(pixels, DesignSide);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(pixels / side, pixels / side);
    paintAppIcon(p, side);
    p.end();
    const QString path = apps.filePath(IconName + QStringLiteral(".png"));
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writeSvg(const QDir &hicolor)
{
    const QString path = ensureDir(hicolor, QStringLiteral("scalable/apps")).filePath(IconName + QStringLiteral(".svg"));
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setTitle(QStringLiteral("Brivo Paint"));
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRectF(0, 0, DesignSide, DesignSide));
    svg.setResolution(96);
    QPainter p;
    if (!p.begin(&svg))
        throw std::runtime_error("cannot write " + path.toStdString());
    paintAppIcon(p, DesignSide);
    p.end();
}

} // namespace

void writeAppIcons(const QDir &hicolor)
{
    for (int pixels : {16, 22, 24, 32, 48, 64, 128, 256})
        writePng(hicolor, pixels);
    writeSvg(hicolor);
}

} // namespace gen
