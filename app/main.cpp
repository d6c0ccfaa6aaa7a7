// vxresize: the batch image resizer. Starts the form runtime with the main window.
#include "app/process_memory.h"
#include "app/window/main_window.h"
#include "app/window/program_controls.h"
#include "platform/forms/german_translations.h"
#include "platform/forms/services.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    ShareOneHeapArena();
    QApplication app(argc, argv);
    forms::installGermanTranslations(app);
    RegisterProgramControls();

    MainWindow window;
    if (!window.isDesignLoaded()) {
        forms::MsgBox(window.loadError(), 16, QStringLiteral("vxresize"));
        return 1;
    }
    window.load();
    if (window.startupFailed())
        return 1;
    window.show();

    // For scripted start-and-quit checks: close the window after this many milliseconds.
    bool timed = false;
    const int closeAfter = qEnvironmentVariableIntValue("VXRESIZE_CLOSE_AFTER_MS", &timed);
    if (timed)
        QTimer::singleShot(closeAfter, &window, &QWidget::close);
    return app.exec();
}
