/*
 * Implements the bounds-checked reads. Each read first asks has() whether enough bytes remain. On
 * a shortfall it returns 0 or an empty view, moves the position to the end and clears ok_ for
 * good.
 */
#include "platform/MetafileRecordReader.h"

namespace brivo {

bool MetafileRecordReader::has(qsizetype count)
{
    // A negative count also fails. Jumping pos_ to the end makes every later read fail as well, so
    // one short read ends the record.
    if (count < 0 || count > remaining()) {
        ok_ = false;
        pos_ = bytes_.size();
        return false;
    }
    return true;
}

quint8 MetafileRecordReader::u8()
{
    if (!has(1))
        return 0;
    return static_cast<quint8>(bytes_[pos_++]);
}

quint16 MetafileRecordReader::u16()
{
    if (!has(2))
        return 0;
    const auto lo = static_cast<quint8>(bytes_[pos_]);
    const auto hi = static_cast<quint8>(bytes_[pos_ + 1]);
    pos_ += 2;
    return static_cast<quint16>(lo | (hi << 8));
}

quint32 MetafileRecordReader::u32()
{
    const quint32 lo = u16();
    const quint32 hi = u16();
    // Built from two u16 reads. With only 2 or 3 bytes left, the low half is read and the high
    // half comes back 0.
    return lo | (hi << 16);
}

QRgb MetafileRecordReader::colorRef()
{
    const int red = u8();
    const int green = u8();
    const int blue = u8();
    u8(); // reserved
    return qRgb(red, green, blue);
}

QByteArrayView MetafileRecordReader::take(qsizetype count)
{
    if (!has(count))
        return {};
    const QByteArrayView view = bytes_.sliced(pos_, count);
    pos_ += count;
    return view;
}

} // namespace brivo
