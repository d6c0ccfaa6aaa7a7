// platform/forms: the services on a real desktop, built on Qt.
#include "platform/forms/qt_services.h"

#include "platform/forms/message_box_codes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHash>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <time.h>

namespace forms {

namespace {

// Each pair links the Qt button that is shown to the classic answer code reported for it, in
// display order.
struct ButtonSet
{
    QList<QPair<QMessageBox::StandardButton, int>> buttons; // Qt button, classic answer
};

ButtonSet buttonsForStyle(int style)
{
    using namespace MsgBoxResult;
    // Only the low four bits choose the button set, so icon and default-button bits in the same
    // style do not disturb it; any unlisted value gives OK alone.
    switch (style & 0x0F) {
    case MsgBoxStyle::OkCancel:
        return {{{QMessageBox::Ok, Ok}, {QMessageBox::Cancel, Cancel}}};
    case MsgBoxStyle::AbortRetryIgnore:
        return {{{QMessageBox::Abort, Abort},
                 {QMessageBox::Retry, Retry},
                 {QMessageBox::Ignore, Ignore}}};
    case MsgBoxStyle::YesNoCancel:
        return {{{QMessageBox::Yes, Yes}, {QMessageBox::No, No}, {QMessageBox::Cancel, Cancel}}};
    case MsgBoxStyle::YesNo:
        return {{{QMessageBox::Yes, Yes}, {QMessageBox::No, No}}};
    case MsgBoxStyle::RetryCancel:
        return {{{QMessageBox::Retry, Retry}, {QMessageBox::Cancel, Cancel}}};
    default:
        return {{{QMessageBox::Ok, Ok}}};
    }
}

QMessageBox::Icon iconForStyle(int style)
{
    // Masks out everything except bits 4 to 6, so the button-set and default-button parts of the
    // style are ignored here.
    switch (style & 0x70) {
    case MsgBoxStyle::Critical:
        return QMessageBox::Critical;
    case MsgBoxStyle::Question:
        return QMessageBox::Question;
    case MsgBoxStyle::Exclamation:
        return QMessageBox::Warning;
    case MsgBoxStyle::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// What a title bar needs beside its title: the window icon and three buttons, with margins.
constexpr int titleBarDecorationWidth = 160;

QString withTrailingSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

int64_t rgbOf(const QColor &color)
{
    // Packs red into the low byte, for example red 0x12, green 0x34, blue 0x56 gives 0x563412.
    return int64_t(color.red()) | (int64_t(color.green()) << 8) | (int64_t(color.blue()) << 16);
}

double logicalDpi(Qt::Orientation orientation)
{
    // Without a primary screen, or when the screen reports a non-positive value, 96 dpi is
    // assumed.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0;
    const double dpi = orientation == Qt::Horizontal ? screen->logicalDotsPerInchX()
                                                     : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : 96.0;
}

QFileDialog *makeFileDialog(const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(request.owner, request.title, request.startFolder);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setNameFilters(request.filters);
    // An out-of-range selectedFilter leaves Qt's own initial filter selected.
    if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
        dialog->selectNameFilter(request.filters.at(request.selectedFilter));
    if (!request.defaultExtension.isEmpty())
        dialog->setDefaultSuffix(request.defaultExtension);
    if (!request.defaultName.isEmpty())
        dialog->selectFile(request.defaultName);
    return dialog;
}

} // namespace

int QtServices::messageBox(const QString &prompt, int style, const QString &title)
{
    // An empty title is replaced by the application name; the box is parented to the active
    // window, if there is one.
    QMessageBox box(iconForStyle(style),
                    title.isEmpty() ? QCoreApplication::applicationName() : title, prompt,
                    QMessageBox::NoButton, QApplication::activeWindow());
    const ButtonSet set = buttonsForStyle(style);
    for (const auto &entry : set.buttons)
        box.addButton(entry.first);
    // A box sizes itself to its text only; a short text under a long title would get a title
    // bar that elides the title. The title bar's font is the window manager's: the box's own,
    // bold, stands in for it, with room for the icon and the buttons of the title bar.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) +
                               titleBarDecorationWidth;
        // The spacer has zero height and spans every column of a new bottom row, so it only raises
        // the box's minimum width.
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    // Bits 8 to 11 give the default button's position, clamped to the set; for example with
    // Yes/No, a position of 2 clamps to 1 and makes No the default.
    const int defaultIndex = qBound(0, (style >> 8) & 0x0F, int(set.buttons.size()) - 1);
    box.setDefaultButton(set.buttons.at(defaultIndex).first);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    // exec returns the StandardButton that was pressed, which is matched back to its classic
    // answer.
    for (const auto &entry : set.buttons) {
        if (entry.first == pressed)
            return entry.second;
    }
    // Closed with Escape or the close box: the cancelling answer of the set.
    return set.buttons.size() == 1 ? set.buttons.first().second : MsgBoxResult::Cancel;
}

int64_t QtServices::systemColor(int index) const
{
    const QPalette palette = QApplication::palette();
    using Role = QPalette::ColorRole;
    const auto active = [&palette](Role role) {
        return rgbOf(palette.color(QPalette::Active, role));
    };
    const auto inactive = [&palette](Role role) {
        return rgbOf(palette.color(QPalette::Inactive, role));
    };
    const auto disabled = [&palette](Role role) {
        return rgbOf(palette.color(QPalette::Disabled, role));
    };
    // Several classic indices share one palette role, for example 0, 10, 11 and 15 all give the
    // active Button colour, and 3 and 28 give the inactive Highlight.
    switch (index) {
    case 0:
    case 10:
    case 11:
    case 15:
        return active(Role::Button);
    case 1:
    case 12:
        return active(Role::Dark);
    case 2:
    case 13:
    case 27:
    case 29:
        return active(Role::Highlight);
    case 3:
    case 28:
        return inactive(Role::Highlight);
    case 4:
    case 30:
        return active(Role::Window);
    case 5:
        return active(Role::Base);
    case 6:
        return active(Role::Shadow);
    case 7:
        return active(Role::Text);
    case 8:
        return active(Role::WindowText);
    case 9:
    case 14:
        return active(Role::HighlightedText);
    case 16:
        return active(Role::Dark);
    case 17:
        return disabled(Role::Text);
    case 18:
        return active(Role::ButtonText);
    case 19:
        return disabled(Role::WindowText);
    case 20:
        return active(Role::Light);
    case 21:
        return active(Role::Shadow);
    case 22:
        return active(Role::Midlight);
    case 23:
        return active(Role::ToolTipText);
    case 24:
        return active(Role::ToolTipBase);
    case 25:
        return active(Role::Window);
    case 26:
        return active(Role::Link);
    default:
        return -1;
    }
}

QDateTime QtServices::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

uint32_t QtServices::tickCount() const
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The monotonic clock is not affected by changes to the wall clock; the cast keeps the low 32
    // bits, so the value wraps about every 49.7 days.
    const uint64_t milliseconds = uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(milliseconds);
}

double QtServices::twipsPerPixelX() const
{
    // There are 1440 twips in an inch, so 96 dpi gives 15 twips per pixel.
    return 1440.0 / logicalDpi(Qt::Horizontal);
}
double QtServices::twipsPerPixelY() const
{
    return 1440.0 / logicalDpi(Qt::Vertical);
}

QString QtServices::programFolder() const
{
    // The static is computed on the first call only, so the write probe runs once per process and
    // later permission changes are not seen.
    static const QString folder = writableProgramFolder(executableFolder());
    return folder;
}

QString QtServices::executableFolder() const
{
    return withTrailingSlash(QCoreApplication::applicationDirPath());
}

QString QtServices::executableName() const
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QChar QtServices::decimalSeparator() const
{
    const QString point = QLocale().decimalPoint();
    // Only the first character of the default locale's separator is used; '.' is the fallback when
    // it is empty.
    return point.isEmpty() ? QChar(u'.') : point.front();
}

QChar QtServices::groupSeparator() const
{
    const QString separator = QLocale().groupSeparator();
    return separator.isEmpty() ? QChar(u',') : separator.front();
}

QString QtServices::openFileName(const FileDialogRequest &request)
{
    // The dialog has a parent, but unique_ptr deletes it when the function returns, which also
    // detaches it from that parent.
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(request, QFileDialog::AcceptOpen));
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().first();
}

QStringList QtServices::openFileNames(const FileDialogRequest &request)
{
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(request, QFileDialog::AcceptOpen));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles();
}

QString QtServices::saveFileName(FileDialogRequest &request)
{
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(request, QFileDialog::AcceptSave));
    dialog->setFileMode(QFileDialog::AnyFile);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    // Writes the chosen filter back into the caller's request; if its text is not in filters,
    // selectedFilter stays as it was.
    const qsizetype chosenFilter = request.filters.indexOf(dialog->selectedNameFilter());
    if (chosenFilter >= 0)
        request.selectedFilter = int(chosenFilter);
    return dialog->selectedFiles().first();
}

QString QtServices::existingFolder(const FolderDialogRequest &request)
{
    QFileDialog dialog(request.owner, request.title, request.startFolder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

namespace {

void addMenuEntries(QMenu *menu, const QList<MenuEntry> &entries, QList<int> path,
                    QHash<QAction *, QList<int>> &paths)
{
    // Each entry's path is built before the visibility check, so hidden entries still use up their
    // index; with entries [A hidden, B], B's path is [1].
    for (int index = 0; index < entries.size(); ++index) {
        const MenuEntry &entry = entries.at(index);
        QList<int> entryPath = path;
        entryPath.append(index);
        if (!entry.visible)
            continue;
        // A separator uses up an index but gets no action, so its path can never be returned.
        if (entry.caption == QLatin1String("-")) {
            menu->addSeparator();
            continue;
        }
        // An entry with children becomes a submenu and cannot itself be picked; disabling the
        // submenu blocks all of its children.
        if (!entry.children.isEmpty()) {
            QMenu *submenu = menu->addMenu(entry.caption);
            submenu->setEnabled(entry.enabled);
            addMenuEntries(submenu, entry.children, entryPath, paths);
            continue;
        }
        QAction *action = menu->addAction(entry.caption);
        // Only a checked entry is made checkable, so an unchecked entry shows no check mark at
        // all.
        action->setCheckable(entry.checked);
        action->setChecked(entry.checked);
        action->setEnabled(entry.enabled);
        // All recursion levels fill the same hash, so an action picked in any submenu maps to its
        // full path.
        paths.insert(action, entryPath);
    }
}

Qt::CursorShape cursorForPointer(int pointer)
{
    // Unlisted codes, 0 and 1 included, give the arrow; codes 5 and 15 both give the four-way size
    // cursor.
    switch (pointer) {
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    case 15:
        return Qt::SizeAllCursor;
    case 99:
        return Qt::PointingHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

QList<int> QtServices::popupMenu(const PopupMenuRequest &request)
{
    QMenu menu(request.owner);
    QHash<QAction *, QList<int>> paths;
    addMenuEntries(&menu, request.entries, {}, paths);
    QAction *picked = menu.exec(request.globalPosition);
    // A null action means the menu was dismissed, which gives an empty path.
    return picked ? paths.value(picked) : QList<int>();
}

void QtServices::clearClipboard()
{
    QGuiApplication::clipboard()->clear();
}

void QtServices::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void QtServices::setClipboardImage(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
}

QString QtServices::clipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

void QtServices::setMousePointer(int pointer)
{
    // One override at most: the classic pointer is one global value, not a stack.
    if (mousePointer_ != 0)
        QGuiApplication::restoreOverrideCursor();
    // For example, setting 11 and then 0 first pushes the wait cursor and then pops it, leaving no
    // override.
    mousePointer_ = pointer;
    if (pointer != 0)
        QGuiApplication::setOverrideCursor(QCursor(cursorForPointer(pointer)));
}

QString writableProgramFolder(const QString &executableFolder)
{
    const QString folder = withTrailingSlash(executableFolder);
    // A real write probe: permission bits say nothing for root, and a read-only mount or a
    // folder that is not there fails only when a file is actually created.
    QTemporaryFile probe(folder + QStringLiteral(".write-probe-XXXXXX"));
    // The probe file is removed when probe goes out of scope, because QTemporaryFile removes it
    // automatically by default.
    if (probe.open())
        return folder;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, just like an unset one.
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    // Creates the folder if it is missing; the path is returned whether or not that succeeds.
    QDir().mkpath(config);
    return withTrailingSlash(config);
}

} // namespace forms
