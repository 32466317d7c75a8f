#pragma once
// Plays the records of a metafile onto a QPainter that draws in device
// pixels. Each family of records has its own function; records the player
// does not know are skipped. A record that is cut short, a work bound that is
// exceeded or a record size that cannot be right ends playback as damage.
#include "platform/MetafileDeviceContext.h"
#include "platform/MetafileObjectTable.h"
#include "platform/MetafileRecordReader.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QString>

class QPainterPath;

namespace brivo {

class MetafilePlayer {
public:
    // Bounds of the work one playback may do, so that no file, however
    // forged, keeps the program busy for long.
    static constexpr int MaxRecords = 500000;
    static constexpr qint64 MaxPoints = 4000000;
    static constexpr qint64 MaxDrawnPixels = 2000000000;

    // `device` is the part of the painter's device the metafile may touch;
    // `dc` holds the starting frame; `objectCount` sizes the object table.
    MetafilePlayer(QPainter &painter, const QRect &device, const MetafileDeviceContext &dc, int objectCount);

    // Plays `records` (everything after the headers) up to the end-of-file
    // record. False, with the reason in `error`, when the records are damaged.
    bool play(QByteArrayView records, QString &error);

private:
    void playRecord(quint16 function, MetafileRecordReader &r);
    // Each returns false when the function is not of its family.
    bool playStateRecord(quint16 function, MetafileRecordReader &r);
    bool playMappingRecord(quint16 function, MetafileRecordReader &r);
    bool playObjectRecord(quint16 function, MetafileRecordReader &r);
    bool playClipRecord(quint16 function, MetafileRecordReader &r);
    bool playLineRecord(quint16 function, MetafileRecordReader &r);
    bool playShapeRecord(quint16 function, MetafileRecordReader &r);
    bool playPolyRecord(quint16 function, MetafileRecordReader &r);
    bool playTextRecord(quint16 function, MetafileRecordReader &r);
    bool playBitmapRecord(quint16 function, MetafileRecordReader &r);

    void createPen(MetafileRecordReader &r);
    void createBrush(MetafileRecordReader &r);
    void createFont(MetafileRecordReader &r);
    void createPatternBrush(MetafileRecordReader &r);
    void selectObject(int index);

    // Reads `count` points (x, y) and turns them into device pixels.
    QPolygon readPoints(MetafileRecordReader &r, int count);
    // Reads a box given bottom, right, top, left: the device rectangle a
    // shape is drawn in, its right and bottom edges left out.
    QRectF readBox(MetafileRecordReader &r);
    QPoint readPointYX(MetafileRecordReader &r);
    QPointF readLogicalYX(MetafileRecordReader &r);

    void drawText(QPointF reference, const QString &text, const QRectF &opaqueBox, const QRectF &clipBox);
    void blitDib(QByteArrayView dib, quint32 rop, QRect source, QRect target);
    void fillRect(const QRectF &deviceRect, quint32 rop);
    // A logical rectangle in device pixels, whichever way the axes run.
    QRectF deviceRect(int x, int y, int width, int height) const;

    QPen pen() const;
    QBrush brush() const;
    // The box of a shape shrunk so that a pen drawn inside the frame stays in it.
    QRectF insideFrame(const QRectF &box) const;
    void fillAndStroke(const QPainterPath &path);
    void strokeOnly(const QPainterPath &path);
    void beginDrawing(bool withRop2);

    bool spendPoints(qint64 count);
    bool spendPixels(const QRectF &deviceBounds);
    bool spendPixels(qint64 pixels);
    qint64 visibleArea(const QRectF &deviceBounds) const;
    void damage(const QString &why);

    QPainter &painter_;
    QRect device_;
    MetafileDeviceContext dc_;
    MetafileObjectTable objects_;
    qint64 pointsLeft_ = MaxPoints;
    qint64 pixelsLeft_ = MaxDrawnPixels;
    QString damage_;
};

} // namespace brivo
