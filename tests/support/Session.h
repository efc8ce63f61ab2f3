#pragma once

#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/frmAbout.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"

#include <QtTest>

#include <functional>

// Runs a session as far as every window, each shown once and visited while
// it is on the screen: the main window, a reading after a consultation,
// About over the reading and the exit screen after the reading is closed.
inline void visitEveryWindow(const std::function<void(QWidget*)>& visit)
{
    // The opening picture, the draw of trees 1, 2, 13, the exit screen's message.
    ScriptedRandomScope random{0.0, 0.0, 0.1, 0.99, 0.3};
    frmMain& main = frmMain::instance();
    main.show();
    visit(&main);
    QTest::mouseClick(control(&main, "picMainImage"), Qt::LeftButton);
    flushDeletes();
    frmDisplay* reading = frmDisplay::loaded();
    QVERIFY(reading && reading->isVisible());
    visit(reading);
    frmAbout& about = frmAbout::instance();
    about.show();
    visit(&about);
    about.unload();
    reading->unload();
    frmNagScreen2* screen = frmNagScreen2::loaded();
    QVERIFY(screen && screen->isVisible());
    visit(screen);
}
