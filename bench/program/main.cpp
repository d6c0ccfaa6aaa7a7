// Benchmark: the whole program as a user runs it, on Qt's offscreen platform. The real main window
// starts on a fresh program folder (so its first start writes the INI file), the JPEGs of a
// folder are dropped onto the file list, "Weiter >" leads to step 2, mode "2 - Konstante Breite"
// with 1024 pixels, JPEG and a new target folder are chosen, and "Weiter >" starts the batch.
// Prints the images written, the batch's seconds and the process's peak memory, then how long the
// window takes to act on "Abbruch" and on the close box while it converts the same pictures: both
// are clicked from another thread at a fixed moment of the batch, so the time counts from the click
// and not from when the window got round to seeing it.
//
//   vx_bench_program <source folder> <target folder>
#include "app/process_memory.h"
#include "app/window/main_window.h"
#include "app/window/program_controls.h"
#include "bench/support/batch_bench_folders.h"
#include "controls/lineinput/vx_line_in.h"
#include "imaging/gdip.h"
#include "platform/forms/command_button.h"
#include "platform/forms/german_translations.h"
#include "platform/forms/list_item.h"
#include "platform/forms/list_view.h"
#include "platform/forms/option_button.h"
#include "platform/forms/qt_services.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

// The desktop's services with the program folder in a folder of the benchmark's own, and message
// boxes answered with their default button and reported instead of waiting for a click.
class BenchServices : public forms::QtServices
{
public:
    explicit BenchServices(const QString &programFolder)
        : programFolder_(programFolder + u'/')
    {}

    QString programFolder() const override { return programFolder_; }
    QString executableFolder() const override { return programFolder_; }
    int messageBox(const QString &prompt, int style, const QString &title) override
    {
        std::fprintf(stderr, "message box %s: %s\n", qPrintable(title), qPrintable(prompt));
        ++messageBoxes;
        // Buttons of each style, then the default button (0 to 2) picks one of them.
        static constexpr int answers[6][3] = {{1, 1, 1}, {1, 2, 2}, {3, 4, 5},
                                              {6, 7, 2}, {6, 7, 7}, {4, 2, 2}};
        const int buttons = style & 7;
        const int defaultButton = (style >> 8) & 3;
        return buttons < 6 ? answers[buttons][defaultButton % 3] : 1;
    }

    int messageBoxes = 0;

private:
    QString programFolder_;
};

QPushButton *buttonOf(MainWindow &window, const char *name)
{
    auto *button = qobject_cast<forms::CommandButton *>(window.control(name));
    return button ? button->pushButton() : nullptr;
}

// A left click in the middle of the button, posted (safe from any thread) or sent at once.
void postClick(QPushButton *button, QPointF local, QPointF global)
{
    QCoreApplication::postEvent(button,
                                new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button,
                                new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void click(QPushButton *button)
{
    const QPointF local = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(button, &release);
}

void dropFiles(MainWindow &window, const QStringList &files)
{
    auto *list = qobject_cast<forms::ListView *>(window.control("lv"));
    QWidget *viewport = list->treeWidget()->viewport();
    QList<QUrl> urls;
    for (const QString &file : files)
        urls.append(QUrl::fromLocalFile(file));
    QMimeData data;
    data.setUrls(urls);
    const QPointF at = QRectF(viewport->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
}

QStringList statusTexts(MainWindow &window)
{
    QStringList texts;
    auto *lvStat = qobject_cast<forms::ListView *>(window.control("lvStat"));
    for (int row = 1; lvStat && row <= lvStat->ListItems().Count(); ++row)
        texts.append(lvStat->ListItems().Item(row)->Text());
    return texts;
}

void waitWhileBatchRuns(MainWindow &window)
{
    while (window.isBatchRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

struct Session
{
    std::unique_ptr<MainWindow> window;
    double windowUpSeconds = 0;
    double listFillSeconds = 0;
};

// The window up, the files on its list and step 2 filled in; the next "Weiter >" starts the batch.
std::optional<Session> prepare(const QStringList &files, const QString &target)
{
    Session session;
    const Clock::time_point start = Clock::now();
    session.window = std::make_unique<MainWindow>();
    MainWindow &window = *session.window;
    if (!window.isDesignLoaded()) {
        std::fprintf(stderr, "%s\n", qPrintable(window.loadError()));
        return std::nullopt;
    }
    window.load();
    if (window.startupFailed())
        return std::nullopt;
    window.show();
    QCoreApplication::processEvents();
    session.windowUpSeconds = secondsBetween(start, Clock::now());

    const Clock::time_point dropped = Clock::now();
    dropFiles(window, files);
    QCoreApplication::processEvents();
    session.listFillSeconds = secondsBetween(dropped, Clock::now());

    click(buttonOf(window, "cmdW"));
    if (window.CurrentStep() != 2) {
        std::fprintf(stderr, "step 2 not reached\n");
        return std::nullopt;
    }
    auto *mode = qobject_cast<VxLineIn *>(window.control("cmbTyp"));
    for (int index = 0; index < mode->ListCount(); ++index) {
        if (mode->List(index) == u"2 - Konstante Breite")
            mode->setListIndex(index);
    }
    qobject_cast<VxLineIn *>(window.control("txtB"))->setText(QStringLiteral("1024"));
    qobject_cast<VxLineIn *>(window.control("txtDst"))->setText(target);
    qobject_cast<forms::OptionButton *>(window.control("optDF", 0))->setValue(true);
    QCoreApplication::processEvents();
    return session;
}

// Starts the batch and, after delay, interrupts it from another thread; returns the seconds from
// the interruption until the window has acted on it (actedOn returns true), or nothing when the
// batch ended before.
template<typename Interrupt, typename ActedOn>
std::optional<double> interruptedBatch(MainWindow &window, std::chrono::milliseconds delay,
                                       Interrupt interrupt, ActedOn actedOn)
{
    std::atomic<bool> batchOver = false;
    std::atomic<bool> interrupted = false;
    Clock::time_point interruptedAt;
    std::thread interrupter([&] {
        std::this_thread::sleep_for(delay);
        if (batchOver)
            return;
        interruptedAt = Clock::now();
        interrupted = true; // publishes interruptedAt
        interrupt();
    });
    click(buttonOf(window, "cmdW"));
    waitWhileBatchRuns(window);
    while (!actedOn() && !statusTexts(window).contains(u"Bearbeitung abgeschlossen"))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    const Clock::time_point done = Clock::now();
    batchOver = true;
    interrupter.join();
    if (!interrupted || !actedOn())
        return std::nullopt;
    return secondsBetween(interruptedAt, done);
}

void printSeconds(const char *name, std::optional<double> seconds)
{
    if (seconds)
        std::printf("%s %.3f\n", name, *seconds);
    else
        std::printf("%s n/a (the batch ended before the click)\n", name);
}

} // namespace

int main(int argc, char **argv)
{
    const std::optional<BatchBenchFolders> folders = batchBenchFolders(argc, argv);
    if (!folders)
        return 2;
    ShareOneHeapArena();
    QApplication application(argc, argv);
    forms::installGermanTranslations(application);
    RegisterProgramControls();

    const QDir &target = folders->target;
    const QStringList &files = folders->pictures;
    BenchServices services(folders->programFolder->path());
    forms::installServices(&services);

    // The batch a user starts and waits for.
    const QString batchTarget = target.absoluteFilePath(QStringLiteral("batch"));
    std::optional<Session> session = prepare(files, batchTarget);
    if (!session)
        return 1;
    const Clock::time_point start = Clock::now();
    click(buttonOf(*session->window, "cmdW"));
    waitWhileBatchRuns(*session->window);
    const double seconds = secondsBetween(start, Clock::now());
    const double peakMemory = peakMemoryMegabytes();
    const int written = int(QDir(batchTarget).entryList(QDir::Files).size());
    const bool completed = statusTexts(*session->window).contains(u"Bearbeitung abgeschlossen");
    std::printf("images %d\nseconds %.3f\npeak_memory_mb %.1f\n", written, seconds, peakMemory);
    std::printf("window_up_seconds %.3f\nlist_fill_seconds %.3f\n", session->windowUpSeconds,
                session->listFillSeconds);
    session.reset();
    GdipTerminate();

    // Interruptions a third into the batch, when it is busy with a picture.
    const auto delay = std::chrono::milliseconds(qint64(seconds * 1000 / 3));

    session = prepare(files, target.absoluteFilePath(QStringLiteral("abort")));
    if (!session)
        return 1;
    MainWindow &aborted = *session->window;
    QPushButton *stop = buttonOf(aborted, "cmdStop");
    const QPointF stopLocal = QRectF(stop->rect()).center();
    const QPointF stopGlobal = stop->mapToGlobal(stopLocal);
    printSeconds("abort_seconds",
                 interruptedBatch(
                     aborted, delay, [&] { postClick(stop, stopLocal, stopGlobal); },
                     [&] {
                         return !aborted.isBatchRunning() &&
                                statusTexts(aborted).contains(u"Bearbeitung abgebrochen");
                     }));
    session.reset();
    GdipTerminate();

    session = prepare(files, target.absoluteFilePath(QStringLiteral("close")));
    if (!session)
        return 1;
    MainWindow &closed = *session->window;
    QWindow *handle = closed.windowHandle();
    printSeconds("close_seconds",
                 interruptedBatch(
                     closed, delay, [&] { QCoreApplication::postEvent(handle, new QCloseEvent); },
                     [&] { return !closed.isVisible(); }));
    session.reset();
    GdipTerminate();
    forms::installServices(nullptr);

    return completed && written == int(files.size()) && services.messageBoxes == 0 ? 0 : 1;
}
