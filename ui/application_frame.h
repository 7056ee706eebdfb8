// The frame around the calculator: start-up, the floating-point environment, the regional
// settings, the event loop, and the one place where failures are shown to the user.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>
#include <locale>

#include "calculation/number/number_text.h"

namespace otacky::ui {

// The application id of the desktop entry and the taskbar.
inline constexpr char kDesktopFileName[] = "io.github.otacky.otacky";

// The running program's file name without its folder, cut before its first ".", with every
// character after the first in lower case: /opt/OTACKY.EXE gives "Otacky".
QString ApplicationTitle(const QString& program_path);

// The title of error boxes: ApplicationTitle of the running program.
QString ApplicationTitle();

// The text an error box shows for a failure's message: a "." is added unless the message is
// empty or already ends with a character that sorts at or before "." (such as ".", ")" or "!").
QString FailureText(const QString& message);

// Shows a failure in a modal error box, then gives the focus back to where it was.
void ShowFailure(const QString& message);

// Runs an event handler; a failure it raises is shown with ShowFailure and goes no further,
// so that no exception ever unwinds through Qt.
void Guarded(const std::function<void()>& handler);

// Rounding to nearest, no pending faults, no hardware traps.
void SetFloatingPointEnvironment();

// The user's locale from the environment, or the classic one when that cannot be had.
std::locale UserLocale();

// The number format of the user's default locale, as the window reads it at start and when the
// regional settings change (field texts stay as they are).
NumberFormat UserNumberFormat();

// The application object: behind Guarded, a last net for failures escaping any event handler.
class TApplication : public QApplication {
  public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Names, translations, fonts and number settings of the application object, once it exists.
void ConfigureApplication(QApplication& application);

// Starts the calculator and runs it until its window is closed; returns the exit code.
int RunApplication(int argc, char** argv);

}  // namespace otacky::ui
