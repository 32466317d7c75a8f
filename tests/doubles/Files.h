#pragma once
// Small file helpers of the tests: whole files in and out, and JPEG files
// decoded by libjpeg-turbo's own decoder program rather than Qt's reader.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

namespace brivo::test {

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `bytes` to `path`, making its folder; false when it could not.
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The picture of a JPEG file as `djpeg` decodes it; null when it cannot.
inline QImage decodeJpegIndependently(const QString &jpeg, const QString &scratchFolder)
{
    const QString ppm = QDir(scratchFolder).filePath(QStringLiteral("decoded.ppm"));
    QProcess djpeg;
    djpeg.start(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), QStringLiteral("-outfile"), ppm, jpeg});
    if (!djpeg.waitForFinished(30000) || djpeg.exitStatus() != QProcess::NormalExit || djpeg.exitCode() != 0)
        return {};
    return QImage(ppm, "PPM");
}

} // namespace brivo::test
