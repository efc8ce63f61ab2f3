/*
 * Runs the program's start: arms end requests, takes the single-instance lock, waits for the font
 * configuration, then either ends at once when another copy runs or opens the main window and
 * enters the event loop. CheckUpdateReminder wires the user's settings store, today's date, the
 * system locale, a Yes/No message box and the download page into UpdateReminder.
 */
#include "app/StartProgram.h"

#include "app/EndProgram.h"
#include "app/Platform.h"
#include "app/SettingsStore.h"
#include "app/SingleInstance.h"
#include "app/UpdateReminder.h"

#include "oracle/Random.h"
#include "ui/Fonts.h"
#include "ui/MessageBox.h"
#include "ui/ProgramIcon.h"
#include "ui/ScreenReaders.h"
#include "ui/Warmup.h"
#include "ui/frmMain.h"
#include "web/Help.h"

#include <QApplication>
#include <QFileInfo>

namespace {

QString executableBaseName()
{
    // completeBaseName drops only the last suffix, so "a.b.exe" gives "a.b"; this name serves both
    // the settings store and the lock files.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace

namespace modHelp {

void CheckUpdateReminder()
{
    UserSettingsStore store(executableBaseName());
    UpdateReminder reminder({store, QDate::currentDate(), QLocale::system(),
                             [](const QString& prompt) {
                                 return MessageBox::show(prompt, MessageBox::Icon::Information,
                                                         MessageBox::Buttons::YesNo) ==
                                        MessageBox::Answer::Yes;
                             },
                             [] { OpenDownloadPage(); }});
    reminder.run();
}

} // namespace modHelp

int StartProgram(QApplication& application)
{
    // Kept for the whole of StartProgram, including exec, since the local lasts until the function
    // returns.
    const Platform::EndRequests endRequests([] { modHelp::EndProgram(); });
    const Fonts::DatabaseFill fontDatabase;
    // Lives until the process ends, holding the lock.
    static SingleInstance instance(SingleInstance::lockPathsFor(executableBaseName()));
    const SingleInstance::Outcome outcome = instance.acquire();
    // The program icon is made ready while the font configuration is still
    // being read, or the font database filled; nothing may use a font before
    // the configuration is read.
    ProgramIcon::icon();
    Fonts::awaitConfiguration();
    // The check waits until the configuration is read because the message box it shows uses fonts.
    if (outcome == SingleInstance::Outcome::AnotherCopy) {
        MessageBox::show(QStringLiteral("Application is already running"), MessageBox::Icon::Information);
        modHelp::EndProgram();
        return 0;
    }

    ScreenReaders::install();
    ProgramRandom::seedFromClock();
    modHelp::CheckUpdateReminder();
    frmMain& main = frmMain::instance();
    main.show();
    main.CoBrand_Randomize();
    Warmup::afterFirstPaint(main);
    return application.exec();
}
