#include "platform/Metafile.h"

namespace brivo {

// Metafile playback is not written yet: every metafile reports that it cannot
// be shown, and the callers treat it like any unreadable picture.
MetafileResult renderMetafile(const QString &path)
{
    return {QImage(), QStringLiteral("\"%1\" is a metafile, which cannot be shown yet.").arg(path)};
}

} // namespace brivo
