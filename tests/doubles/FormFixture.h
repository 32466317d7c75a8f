#pragma once
// A main window on the test doubles, shown on the offscreen screen.
#include "doubles/FakeServices.h"
#include "shell/Form1.h"

#include <QtTest>
#include <memory>

namespace brivo::test {

struct FormFixture {
    FakeServices fakes;
    std::unique_ptr<Form1> form;

    explicit FormFixture(const QString &appPath = QStringLiteral(BRIVO_APP_DIR))
        : FormFixture(AppPaths::inFolder(appPath))
    {
    }

    explicit FormFixture(const AppPaths &paths)
    {
        form = std::make_unique<Form1>(fakes.services(), paths);
        form->show();
        (void)QTest::qWaitForWindowExposed(form.get());
    }

    Surface &canvas() { return form->DrawingBox->surface(); }
    QRgb pixel(int x, int y) { return canvas().Image().pixel(x, y) & 0xFFFFFF; }
};

} // namespace brivo::test
