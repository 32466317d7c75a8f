// Guard rail: only the main window's own folder, src/shell, and src/main.cpp
// include files of src/shell. Tools, placed objects, the library, text,
// documents, help and the platform reach the main window through narrow
// interfaces that adapters in src/shell implement.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString SourceRoot = QStringLiteral(BRIVO_SOURCE_DIR);

// Files that still include the main window, each to be cut loose by the work
// named beside it. An entry whose file no longer includes src/shell fails the
// test, so that the list only ever shrinks.
const QStringList Exceptions = {
    // The sticker window reaches into Form1; the placed-objects work gives it
    // a host interface of its own and deletes this line.
    QStringLiteral("objects/Form5.cpp"),
};

// The src/shell files that `file` (relative to src) includes.
QStringList shellIncludes(const QString &file)
{
    QFile f(SourceRoot + QLatin1Char('/') + file);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("(unreadable)")};
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[\"<]([^\">]+)[\">]"),
                                            QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(f.readAll());
    const QString folder = QFileInfo(file).path();
    QStringList found;
    for (auto m = include.globalMatch(text); m.hasNext();) {
        const QString target = m.next().captured(1);
        const QString relative = QDir::cleanPath(folder + QLatin1Char('/') + target);
        if (target.startsWith(QLatin1String("shell/")) || relative.startsWith(QLatin1String("shell/")))
            found << target;
    }
    return found;
}

// Every source file under src, relative to src.
QStringList sourceFiles()
{
    QStringList files;
    QDirIterator it(SourceRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(SourceRoot).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

class TestLayering : public QObject {
    Q_OBJECT
private slots:
    void onlyTheShellIncludesTheShell();
    void exceptionsAreStillNeeded();
    void theCheckSeesAnInclude();
};

void TestLayering::onlyTheShellIncludesTheShell()
{
    const QStringList files = sourceFiles();
    QVERIFY2(files.size() > 50, qPrintable(SourceRoot));
    QStringList offenders;
    for (const QString &file : files) {
        if (file.startsWith(QLatin1String("shell/")) || file == QLatin1String("main.cpp") || Exceptions.contains(file))
            continue;
        const QStringList included = shellIncludes(file);
        if (!included.isEmpty())
            offenders << file + QStringLiteral(" includes ") + included.join(QStringLiteral(", "));
    }
    QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
}

void TestLayering::exceptionsAreStillNeeded()
{
    for (const QString &file : Exceptions)
        QVERIFY2(!shellIncludes(file).isEmpty(),
                 qPrintable(file + QStringLiteral(" no longer includes src/shell: take it off the exceptions")));
}

// The main window's own files include each other: the pattern finds them.
void TestLayering::theCheckSeesAnInclude()
{
    QVERIFY(shellIncludes(QStringLiteral("shell/Form1_Canvas.cpp")).contains(QStringLiteral("shell/Form1.h")));
    QVERIFY(shellIncludes(QStringLiteral("main.cpp")).contains(QStringLiteral("shell/Form1.h")));
}

QTEST_GUILESS_MAIN(TestLayering)
#include "test_layering.moc"
