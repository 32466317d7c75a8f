#pragma once
// Pixel probes shared by the tests. Colours are compared without their alpha
// byte: the pictures under test are opaque, and a probe should not care
// whether a reader or a painter left 0xFF or 0x00 there.
#include <QImage>
#include <QRect>

namespace brivo::test {

inline constexpr QRgb White = 0xFFFFFFu;
inline constexpr QRgb Black = 0x000000u;

// The colour of a pixel value, without alpha.
inline QRgb rgb(QRgb c) { return c & 0xFFFFFFu; }

// The number of pixels of exactly colour `c`, in `within` or the whole picture.
inline int countOf(const QImage &img, QRgb c, QRect within = QRect())
{
    const QRect r = within.isNull() ? img.rect() : within.intersected(img.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += rgb(img.pixel(x, y)) == rgb(c);
    return n;
}

// The number of pixels of any other colour than `c`.
inline int countOtherThan(const QImage &img, QRgb c) { return img.width() * img.height() - countOf(img, c); }

// The smallest rectangle holding every pixel of colour `c`; empty for none.
inline QRect boundsOfColour(const QImage &img, QRgb c)
{
    QRect b;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (rgb(img.pixel(x, y)) == rgb(c))
                b |= QRect(x, y, 1, 1);
    return b;
}

// The smallest rectangle holding every pixel that is not `background`.
inline QRect boundsOfInk(const QImage &img, QRgb background = White)
{
    QRect b;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (rgb(img.pixel(x, y)) != rgb(background))
                b |= QRect(x, y, 1, 1);
    return b;
}

} // namespace brivo::test
