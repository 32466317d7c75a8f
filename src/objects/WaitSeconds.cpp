#include "objects/WaitSeconds.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

namespace brivo {

void WaitSeconds(int n)
{
    const qint64 target = QDateTime::currentSecsSinceEpoch() + n;
    while (QDateTime::currentSecsSinceEpoch() < target) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Sleep a little between rounds instead of spinning a core.
        QThread::msleep(5);
    }
}

} // namespace brivo
