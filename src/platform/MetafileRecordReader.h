#pragma once
// Reads the little-endian numbers of a metafile from a span of bytes. Every
// read is bounds-checked: reading past the end yields 0 and marks the reader
// as failed, so a damaged record can never make the player read stray memory.
#include <QByteArrayView>
#include <QRgb>
#include <QtGlobal>

namespace brivo {

class MetafileRecordReader {
public:
    MetafileRecordReader() = default;
    explicit MetafileRecordReader(QByteArrayView bytes) : bytes_(bytes) {}

    quint8 u8();
    quint16 u16();
    qint16 s16() { return static_cast<qint16>(u16()); }
    quint32 u32();
    // A colour stored as red, green, blue and a reserved byte.
    QRgb colorRef();
    // The next `count` bytes, or an empty view (and failure) when fewer remain.
    QByteArrayView take(qsizetype count);
    void skip(qsizetype count) { take(count); }

    qsizetype position() const { return pos_; }
    qsizetype remaining() const { return bytes_.size() - pos_; }
    bool atEnd() const { return pos_ >= bytes_.size(); }
    // False once any read ran past the end.
    bool ok() const { return ok_; }

private:
    bool has(qsizetype count);

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

} // namespace brivo
