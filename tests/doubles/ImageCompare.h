#pragma once
// Comparing pictures in tests. When two pictures differ, both are written
// beside the test's output, in the folder "image-failures" of the working
// folder, named after the test program, function and data row:
// "test_tools-previewEqualsDrawnShape-rectangle_8-actual.png" and
// "...-expected.png". The message names the files, the first pixel that
// differs and how many do.
#include "doubles/PixelProbes.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>

namespace brivo::test {

inline QString pictureFailureBase()
{
    QString name = QCoreApplication::applicationName() + QLatin1Char('-') +
                   QString::fromLatin1(QTest::currentTestFunction());
    if (const char *tag = QTest::currentDataTag(); tag && *tag)
        name += QLatin1Char('-') + QString::fromLatin1(tag);
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    QDir().mkpath(QStringLiteral("image-failures"));
    return QDir(QStringLiteral("image-failures")).absoluteFilePath(name);
}

// True when both pictures have the same size and colours; otherwise writes
// them out and says why in `why`.
inline bool samePicture(const QImage &actual, const QImage &expected, QString *why)
{
    QString difference;
    if (actual.size() != expected.size()) {
        difference = QStringLiteral("sizes differ: %1 x %2 against %3 x %4")
                         .arg(actual.width())
                         .arg(actual.height())
                         .arg(expected.width())
                         .arg(expected.height());
    } else {
        int count = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x)
                if (rgb(actual.pixel(x, y)) != rgb(expected.pixel(x, y)) && count++ == 0)
                    first = QPoint(x, y);
        if (count == 0)
            return true;
        difference = QStringLiteral("%1 pixels differ, the first at (%2, %3): %4 against %5")
                         .arg(count)
                         .arg(first.x())
                         .arg(first.y())
                         .arg(rgb(actual.pixel(first)), 6, 16, QLatin1Char('0'))
                         .arg(rgb(expected.pixel(first)), 6, 16, QLatin1Char('0'));
    }
    const QString base = pictureFailureBase();
    actual.save(base + QStringLiteral("-actual.png"));
    expected.save(base + QStringLiteral("-expected.png"));
    *why = difference + QStringLiteral("; written to %1-actual.png and -expected.png").arg(base);
    return false;
}

} // namespace brivo::test

// Fails the test, with both pictures written out, when they differ.
#define QCOMPARE_PICTURES(actual, expected)                                                                            \
    do {                                                                                                               \
        QString brivoWhy_;                                                                                             \
        if (!::brivo::test::samePicture((actual), (expected), &brivoWhy_))                                             \
            QFAIL(qPrintable(brivoWhy_));                                                                              \
    } while (false)
