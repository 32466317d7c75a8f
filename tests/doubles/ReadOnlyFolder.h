#pragma once
// A folder that cannot be written while the guard lives, even when the tests
// run as root: its write bits go, and a root process also gives up, for its
// own thread, the capabilities that override them (by taking another user's
// file-system identity). Everything comes back when the guard ends.
#include <QFile>
#include <QFileInfo>
#include <sys/fsuid.h>
#include <unistd.h>

namespace brivo::test {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &folder) : folder_(folder), parent_(QFileInfo(folder).absolutePath())
    {
        parentPermissions_ = QFile::permissions(parent_);
        // The folder itself stays reachable, so the failure is the one of writing.
        QFile::setPermissions(parent_, parentPermissions_ | QFile::ExeOther | QFile::ReadOther);
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                           QFile::ReadOther | QFile::ExeOther);
        if (geteuid() == 0) {
            setfsgid(Nobody);
            setfsuid(Nobody);
            asNobody_ = true;
        }
    }
    ~ReadOnlyFolder()
    {
        if (asNobody_) {
            setfsuid(0);
            setfsgid(0);
        }
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(parent_, parentPermissions_);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

private:
    static constexpr unsigned Nobody = 65534;
    QString folder_;
    QString parent_;
    QFile::Permissions parentPermissions_;
    bool asNobody_ = false;
};

} // namespace brivo::test
