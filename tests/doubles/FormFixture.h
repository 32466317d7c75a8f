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

    explicit FormFixture(const QString &appPath = QStringLiteral(BRIVO_APP_DIR))
    {
        qputenv("XDG_DATA_HOME", userData.path().toUtf8());
        form = std::make_unique<Form1>(fakes.services(), appPath);
        form->show();
        (void)QTest::qWaitForWindowExposed(form.get());
    }

    Surface &canvas() { return form->DrawingBox->surface(); }
    QRgb pixel(int x, int y) { return canvas().Image().pixel(x, y) & 0xFFFFFF; }
};

} // namespace brivo::test
