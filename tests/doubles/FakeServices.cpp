/*
 * Each dialog double records what it was asked in its own list and answers with the next reply the
 * test queued, falling back to Cancel or to no answer once that queue is empty. The sound double
 * reports only the file names it played.
 */
#include "doubles/FakeServices.h"

#include <QFileInfo>

namespace brivo::test {

namespace {
// The fallback is converted to T, so std::nullopt becomes an empty optional; an empty queue is
// never dequeued.
template <typename T, typename Fallback> T next(QQueue<T> &queue, Fallback fallback)
{
    return queue.isEmpty() ? T(fallback) : queue.dequeue();
}
} // namespace

MessageAnswer FakeDialogs::messageBox(QWidget *, const QString &text, MessageButtons buttons, MessageIcon icon,
                                      const QString &title)
{
    messages << MessageRequest{text, buttons, icon, title};
    return next(messageAnswers, MessageAnswer::Cancel);
}

std::optional<QString> FakeDialogs::prompt(QWidget *, const QString &text, const QString &, const QString &)
{
    prompts << text;
    return next(promptAnswers, std::nullopt);
}

std::optional<VbColor> FakeDialogs::chooseColor(QWidget *, VbColor preset)
{
    colorPresets << preset;
    return next(colorAnswers, std::nullopt);
}

std::optional<QString> FakeDialogs::openFile(QWidget *, const QString &, const QString &filter, const QString &)
{
    openFilters << filter;
    return next(openAnswers, std::nullopt);
}

std::optional<QString> FakeDialogs::saveFile(QWidget *, const QString &, const QString &filter,
                                             const QString &folder, int *chosenFilterIndex)
{
    saveFilters << filter;
    saveFolders << folder;
    // The filter index is written only when the caller gave a place for it, and it comes from its
    // own queue (0 when empty), apart from the save answers.
    if (chosenFilterIndex)
        *chosenFilterIndex = next(saveFilterIndexes, 0);
    return next(saveAnswers, std::nullopt);
}

QStringList FakeSounds::names() const
{
    QStringList n;
    // QFileInfo::fileName drops the folder: "/a/b/click.wav" gives "click.wav".
    for (const QString &p : played)
        n << QFileInfo(p).fileName();
    return n;
}

} // namespace brivo::test
