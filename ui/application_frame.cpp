#include "ui/application_frame.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QTranslator>
#include <cfenv>
#include <clocale>
#include <exception>

#include "calculation/number/number_text.h"
#include "form/form_behaviour.h"
#include "form/window_rules.h"
#include "ui/unit1.h"

namespace otacky::ui {

QString ApplicationTitle(const QString& program_path) {
    return QString::fromStdU16String(
        form::ApplicationTitle(program_path.toStdU16String(), [](std::u16string_view text) {
            return QStringView(text.data(), static_cast<qsizetype>(text.size()))
                .toString()
                .toLower()
                .toStdU16String();
        }));
}

QString ApplicationTitle() {
    return ApplicationTitle(QCoreApplication::applicationFilePath());
}

QString FailureText(const QString& message) {
    return QString::fromStdU16String(form::FailureText(message.toStdU16String()));
}

void ShowFailure(const QString& message) {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();

    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), FailureText(message),
                    QMessageBox::Ok, window);
    box.exec();

    if (window) window->activateWindow();
    if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
}

namespace {

// Shows the failure being handled; called only from inside a catch block.
void ShowCurrentFailure() {
    SetFloatingPointEnvironment();
    ShowFailure(QString::fromStdString(form::FailureMessage(std::current_exception())));
}

}  // namespace

void Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        ShowCurrentFailure();
    }
}

void SetFloatingPointEnvironment() {
    // The calculation finds its faults itself; traps would only stop it in the wrong place.
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);
#endif
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
}

std::locale UserLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        // The environment names a locale this system does not have.
        return std::locale::classic();
    }
}

NumberFormat UserNumberFormat() {
    return NumberFormatOf(UserLocale());
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentFailure();
        return false;
    }
}

namespace {

// The window's icon in the sizes a taskbar or switcher shows (launchers take larger ones from
// the icon theme). Kept as raw RGBA pixels: decoding a PNG would first make Qt scan its image
// format plugins, a noticeable part of the start-up time.
QIcon MainIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QFile file(QStringLiteral(":/MAINICON/otacky-%1.rgba").arg(size));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray pixels = file.readAll();
        if (pixels.size() != size * size * 4) continue;
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    return icon;
}

// Qt's own texts (context menus, message box buttons) in the user's language.
void LoadQtTranslations(QApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

}  // namespace

void ConfigureApplication(QApplication& application) {
    // QApplication has set every locale category from the environment; numbers read or written
    // by the C library must not pick up a comma by accident.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("otacky"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    QApplication::setWindowIcon(MainIcon());
    LoadQtTranslations(application);
    // The form is designed in MS Sans Serif; Liberation Sans has Czech glyphs and is narrow enough.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

int RunApplication(int argc, char** argv) {
    SetFloatingPointEnvironment();

    TApplication application(argc, argv);
    ConfigureApplication(application);
    TForm1 form;
    form.show();
    QApplication::exec();
    return 0;
}

}  // namespace otacky::ui
