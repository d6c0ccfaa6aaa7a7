// platform/forms: the recording stand-in for the services.
#include "platform/forms/fake_services.h"

#include "platform/base/ole_color.h"
#include "platform/forms/message_box_codes.h"

#include <QDir>

namespace forms {

namespace {

int64_t rgb(int red, int green, int blue)
{
    // Each component is narrowed to uint8_t before packing, so a value outside 0 to 255 wraps.
    return base::rgbColor(uint8_t(red), uint8_t(green), uint8_t(blue));
}

// The classic desktop colours, so tests see fixed values whatever the machine's theme.
void fillClassicColors(int64_t (&colors)[31])
{
    const int64_t grey = rgb(192, 192, 192);
    const int64_t dark = rgb(128, 128, 128);
    const int64_t black = 0;
    const int64_t white = rgb(255, 255, 255);
    const int64_t navy = rgb(0, 0, 128);
    const int64_t table[31] = {
        grey,               // 0 scroll bar
        rgb(0, 128, 128),   // 1 desktop
        navy,               // 2 active caption
        dark,               // 3 inactive caption
        grey,               // 4 menu
        white,              // 5 window
        black,              // 6 window frame
        black,              // 7 menu text
        black,              // 8 window text
        white,              // 9 caption text
        grey,               // 10 active border
        grey,               // 11 inactive border
        dark,               // 12 application workspace
        navy,               // 13 highlight
        white,              // 14 highlighted text
        grey,               // 15 button face
        dark,               // 16 button shadow
        dark,               // 17 grey text
        black,              // 18 button text
        grey,               // 19 inactive caption text
        white,              // 20 button highlight
        black,              // 21 3D dark shadow
        rgb(223, 223, 223), // 22 3D light
        black,              // 23 tooltip text
        rgb(255, 255, 225), // 24 tooltip background
        rgb(180, 180, 180), // 25
        rgb(0, 0, 255),     // 26 hot light
        rgb(16, 132, 208),  // 27 gradient active caption
        rgb(181, 181, 181), // 28 gradient inactive caption
        navy,               // 29 menu highlight
        grey,               // 30 menu bar
    };
    // The member array has no initialiser of its own, so this copy from the constructor is what
    // gives all 31 entries a defined value.
    std::copy(std::begin(table), std::end(table), std::begin(colors));
}

int defaultAnswer(int style)
{
    using namespace MsgBoxResult;
    // Bits 8 to 11 of the style give the zero-based default button.
    const int defaultButton = (style >> 8) & 0x0F;
    const auto pick = [defaultButton](std::initializer_list<int> answers) {
        // A default button past the last answer is clamped to the last one: defaultButton 3 with
        // OkCancel gives min(3, 1) = 1, so Cancel.
        const int index = std::min<int>(defaultButton, int(answers.size()) - 1);
        return *(answers.begin() + index);
    };
    // The low four bits pick the button set; any set not listed here answers Ok.
    switch (style & 0x0F) {
    case MsgBoxStyle::OkCancel:
        return pick({Ok, Cancel});
    case MsgBoxStyle::AbortRetryIgnore:
        return pick({Abort, Retry, Ignore});
    case MsgBoxStyle::YesNoCancel:
        return pick({Yes, No, Cancel});
    case MsgBoxStyle::YesNo:
        return pick({Yes, No});
    case MsgBoxStyle::RetryCancel:
        return pick({Retry, Cancel});
    default:
        return Ok;
    }
}

} // namespace

FakeServices::FakeServices()
    : dateTime_(QDate(2024, 3, 15), QTime(12, 30, 45))
{
    // Fixed colours, a fixed clock value and the temporary directory as program folder give every
    // new instance the same starting state.
    fillClassicColors(systemColors_);
    setProgramFolder(QDir::tempPath());
}

int FakeServices::messageBox(const QString &prompt, int style, const QString &title)
{
    // Each box is recorded before it is answered, so a test sees it even when a queued answer was
    // used.
    messageBoxes.append({prompt, style, title});
    // Queued answers are taken in order whatever the style; only an empty queue falls back to the
    // default button.
    if (!messageBoxAnswers.isEmpty())
        return messageBoxAnswers.dequeue();
    return defaultAnswer(style);
}

int64_t FakeServices::systemColor(int index) const
{
    // An index outside 0 to 30 returns -1 instead of reading past the array.
    if (index < 0 || index > 30)
        return -1;
    return systemColors_[index];
}

QString FakeServices::openFileName(const FileDialogRequest &request)
{
    fileDialogRequests.append(request);
    if (fileDialogAnswers.isEmpty())
        return {};
    const QStringList answer = fileDialogAnswers.dequeue();
    // A queued empty list also reads as cancelled, and for a list of several names only the first
    // is returned.
    return answer.isEmpty() ? QString() : answer.first();
}

QStringList FakeServices::openFileNames(const FileDialogRequest &request)
{
    fileDialogRequests.append(request);
    // This shares the answer queue with openFileName and saveFileName, so answers are consumed in
    // the order the dialogs are shown, whatever their kind.
    return fileDialogAnswers.isEmpty() ? QStringList() : fileDialogAnswers.dequeue();
}

QString FakeServices::saveFileName(FileDialogRequest &request)
{
    // Going through openFileName means the save dialog is recorded in the same request list and
    // answered from the same queue.
    const QString chosen = openFileName(request);
    // The filter is overwritten only when the dialog was accepted and a filter answer is queued;
    // otherwise request.selectedFilter keeps what the caller put there.
    if (!chosen.isEmpty() && !saveFilterAnswers.isEmpty())
        request.selectedFilter = saveFilterAnswers.dequeue();
    return chosen;
}

QString FakeServices::existingFolder(const FolderDialogRequest &request)
{
    folderDialogRequests.append(request);
    return folderDialogAnswers.isEmpty() ? QString() : folderDialogAnswers.dequeue();
}

QList<int> FakeServices::popupMenu(const PopupMenuRequest &request)
{
    popupMenus.append(request);
    return popupMenuAnswers.isEmpty() ? QList<int>() : popupMenuAnswers.dequeue();
}

void FakeServices::clearClipboard()
{
    clipboardText_.clear();
    clipboardImage = QImage();
}

void FakeServices::setClipboardText(const QString &text)
{
    clipboardText_ = text;
}

void FakeServices::setClipboardImage(const QImage &image)
{
    clipboardImage = image;
}

void FakeServices::setMousePointer(int pointer)
{
    mousePointer_ = pointer;
    // The history grows even when the same pointer is set twice in a row.
    mousePointerHistory.append(pointer);
}

void FakeServices::setProgramFolder(const QString &folder)
{
    // For example "/tmp" becomes "/tmp/" while "/tmp/" stays as it is; both folders then hold the
    // same string.
    programFolder_ = folder.endsWith(u'/') ? folder : folder + u'/';
    executableFolder_ = programFolder_;
}

void FakeServices::setSeparators(QChar decimal, QChar group)
{
    decimalSeparator_ = decimal;
    groupSeparator_ = group;
}

void FakeServices::setSystemColor(int index, int64_t rgb)
{
    // An index outside 0 to 30 is ignored without any report.
    if (index >= 0 && index <= 30)
        systemColors_[index] = rgb;
}

} // namespace forms
