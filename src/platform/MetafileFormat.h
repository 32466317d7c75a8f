#pragma once
// Numbers of the Windows metafile format: record functions, object styles and
// drawing modes. The player and the writer of metafiles share them, so that
// what one writes is what the other reads.
#include <QtGlobal>

namespace brivo::wmf {

// The placeable header that precedes the standard header in most files.
inline constexpr quint32 PlaceableKey = 0x9AC6CDD7u;
inline constexpr int PlaceableHeaderBytes = 22;
inline constexpr int StandardHeaderBytes = 18;
inline constexpr int StandardHeaderWords = 9;
inline constexpr int RecordHeaderBytes = 6; // size (32 bits, in words) and function (16 bits)

// Record functions. The high byte of most of them counts their fixed
// parameter words; only the whole number identifies a record.
enum Record : quint16 {
    EndOfFile = 0x0000,
    SaveDC = 0x001E,
    RealizePalette = 0x0035,
    SetPaletteEntries = 0x0037,
    CreatePalette = 0x00F7,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetRop2 = 0x0104,
    SetRelAbs = 0x0105,
    SetPolyFillMode = 0x0106,
    SetStretchBltMode = 0x0107,
    SetTextCharExtra = 0x0108,
    RestoreDC = 0x0127,
    InvertRegion = 0x012A,
    PaintRegion = 0x012B,
    SelectClipRegion = 0x012C,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    ResizePalette = 0x0139,
    DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetTextJustification = 0x020A,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SetViewportOrg = 0x020D,
    SetViewportExt = 0x020E,
    OffsetWindowOrg = 0x020F,
    OffsetViewportOrg = 0x0211,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    OffsetClipRgn = 0x0220,
    FillRegion = 0x0228,
    SetMapperFlags = 0x0231,
    SelectPalette = 0x0234,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    ScaleWindowExt = 0x0410,
    ScaleViewportExt = 0x0412,
    ExcludeClipRect = 0x0415,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    FloodFill = 0x0419,
    Rectangle = 0x041B,
    SetPixel = 0x041F,
    FrameRegion = 0x0429,
    AnimatePalette = 0x0436,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    ExtFloodFill = 0x0548,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    Escape = 0x0626,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    BitBlt = 0x0922,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    StretchBlt = 0x0B23,
    DibStretchBlt = 0x0B41,
    SetDibToDev = 0x0D33,
    StretchDib = 0x0F43,
};

enum PenStyle : quint16 {
    PenSolid = 0,
    PenDash = 1,
    PenDot = 2,
    PenDashDot = 3,
    PenDashDotDot = 4,
    PenNull = 5,
    PenInsideFrame = 6,
    PenStyleMask = 0x000F,
    PenEndCapMask = 0x0F00, // 0 round, 0x100 square, 0x200 flat
    PenJoinMask = 0xF000,   // 0 round, 0x1000 bevel, 0x2000 mitre
};

enum BrushStyle : quint16 {
    BrushSolid = 0,
    BrushNull = 1,
    BrushHatched = 2,
    BrushPattern = 3,
    BrushDibPattern = 5,
    BrushDibPatternPt = 6,
};

// Hatches of a hatched brush ("forward" falls from left to right: \\\).
enum HatchStyle : quint16 {
    HatchHorizontal = 0,
    HatchVertical = 1,
    HatchForwardDiagonal = 2,
    HatchBackwardDiagonal = 3,
    HatchCross = 4,
    HatchDiagonalCross = 5,
};

enum BkMode : quint16 { Transparent = 1, Opaque = 2 };
enum PolyFillMode : quint16 { Alternate = 1, Winding = 2 };

enum MapMode : quint16 {
    MapText = 1,
    MapLoMetric = 2,
    MapHiMetric = 3,
    MapLoEnglish = 4,
    MapHiEnglish = 5,
    MapTwips = 6,
    MapIsotropic = 7,
    MapAnisotropic = 8,
};

// Binary raster operations of SetROP2 (pen and brush against the picture).
enum Rop2 : quint16 {
    Rop2Black = 1,
    Rop2NotMergePen = 2,
    Rop2MaskNotPen = 3,
    Rop2NotCopyPen = 4,
    Rop2MaskPenNot = 5,
    Rop2Not = 6,
    Rop2XorPen = 7,
    Rop2NotMaskPen = 8,
    Rop2MaskPen = 9,
    Rop2NotXorPen = 10,
    Rop2Nop = 11,
    Rop2MergeNotPen = 12,
    Rop2CopyPen = 13,
    Rop2MergePenNot = 14,
    Rop2MergePen = 15,
    Rop2White = 16,
};

// Ternary raster operations of the bitmap records.
enum Rop3 : quint32 {
    SrcCopy = 0x00CC0020,
    SrcPaint = 0x00EE0086,
    SrcAnd = 0x008800C6,
    SrcInvert = 0x00660046,
    SrcErase = 0x00440328,
    NotSrcCopy = 0x00330008,
    NotSrcErase = 0x001100A6,
    MergePaint = 0x00BB0226,
    PatCopy = 0x00F00021,
    PatInvert = 0x005A0049,
    DstInvert = 0x00550009,
    Blackness = 0x00000042,
    Whiteness = 0x00FF0062,
};

enum TextAlign : quint16 {
    AlignUpdateCp = 0x0001,
    AlignLeft = 0x0000,
    AlignRight = 0x0002,
    AlignCenter = 0x0006,
    AlignHorizontalMask = 0x0006,
    AlignTop = 0x0000,
    AlignBottom = 0x0008,
    AlignBaseline = 0x0018,
    AlignVerticalMask = 0x0018,
};

enum ExtTextOutOption : quint16 { TextOpaque = 0x0002, TextClipped = 0x0004 };

enum DibColorUsage : quint16 { DibRgbColors = 0, DibPalColors = 1 };

} // namespace brivo::wmf
