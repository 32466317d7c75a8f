#pragma once
// What a save tells its caller: success, or the file that failed and why.
#include <QString>

namespace brivo {

struct SaveResult {
    bool ok = true;
    QString file;   // the file or folder that could not be written
    QString reason; // in words a user can read

    static SaveResult success() { return {}; }
    static SaveResult failure(const QString &file, const QString &reason) { return {false, file, reason}; }
    explicit operator bool() const { return ok; }
};

} // namespace brivo
