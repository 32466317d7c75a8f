#pragma once
// A main window on the test doubles, shown on the offscreen screen.
#include "doubles/FakeServices.h"
#include "shell/Form1.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace brivo::test {

struct FormFixture {
    QTemporaryDir userData; // the user's data folder, never the real one
    FakeServices fakes;
    std::unique_ptr<Form1> form;

    // A library tree in `appPath` that the program may extend, as in a build.
    explicit FormFixture(const QString &appPath = QStringLiteral(BRIVO_APP_DIR))
    {
        pointUserDataHere();
        open(AppPaths::inFolder(appPath));
    }

    explicit FormFixture(const AppPaths &paths)
    {
        pointUserDataHere();
        open(paths);
    }

    Surface &canvas() { return form->DrawingBox->surface(); }
    QRgb pixel(int x, int y) { return canvas().Image().pixel(x, y) & 0xFFFFFF; }

private:
    // Every window starts with a data folder of its own: what an earlier
    // window (or run) imported never shows in its listings.
    void pointUserDataHere() { qputenv("XDG_DATA_HOME", userData.path().toUtf8()); }
    void open(const AppPaths &paths)
    {
        form = std::make_unique<Form1>(fakes.services(), paths);
        form->show();
        (void)QTest::qWaitForWindowExposed(form.get());
    }
};

} // namespace brivo::test
