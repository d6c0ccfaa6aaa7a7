// platform/forms: the TextBox control.
#include "platform/forms/text_box.h"

#include "platform/forms/widget_colors.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace forms {

namespace {

// The widget's own limit when MaxLength is 0.
constexpr int unlimitedLength = 32767 * 1024;

// A multi-line box speaks CR LF line breaks, as the classic one did; its widget uses "\n".
QString toWidgetText(QString text)
{
    // Pairs are replaced before lone CRs so each CR LF gives one break: "a\r\nb\rc" becomes
    // "a\nb\nc", not "a\n\nb\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

// The box starts single-line and empty, since multiLine_ is false until setMultiLine changes it.
TextBox::TextBox(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
{
    createEditor(QString());
}

void TextBox::createEditor(const QString &text)
{
    // The previous editor is kept until the new one has been installed with setWidget, and is
    // deleted only after that.
    QWidget *old = widget();
    lineEdit_ = nullptr;
    plainTextEdit_ = nullptr;
    if (multiLine_) {
        plainTextEdit_ = new QPlainTextEdit;
        plainTextEdit_->setPlainText(toWidgetText(text));
        plainTextEdit_->setTabChangesFocus(true);
        connect(plainTextEdit_, &QPlainTextEdit::textChanged, this, [this] { textChanged(); });
        setWidget(plainTextEdit_);
    } else {
        lineEdit_ = new QLineEdit;
        // The text goes in before textChanged is connected, so recreating the editor raises no
        // Change.
        lineEdit_->setText(text);
        connect(lineEdit_, &QLineEdit::textChanged, this, [this] { textChanged(); });
        setWidget(lineEdit_);
    }
    // The baseline for MaxLength reverts is taken from the new editor, in classic form.
    acceptedText_ = Text();
    delete old;
    // A fresh widget carries none of the font, colour, lock, limit or scroll settings, so they are
    // all applied again.
    applyAppearance();
}

void TextBox::applyAppearance()
{
    QWidget *editor = widget();
    editor->setFont(font_.toQFont());
    applyWidgetColors(editor, backColor_, foreColor_);
    // 1 is right, 2 is centre, anything else (0) is left.
    const Qt::Alignment horizontal = alignment_ == 1   ? Qt::AlignRight
                                     : alignment_ == 2 ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
    if (lineEdit_) {
        lineEdit_->setReadOnly(locked_);
        // The limit is kept here, not by the widget, which would cut the text already there.
        lineEdit_->setMaxLength(unlimitedLength);
        // Any non-empty PasswordChar switches the widget to password echo.
        lineEdit_->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
        lineEdit_->setAlignment(horizontal | Qt::AlignVCenter);
    } else {
        plainTextEdit_->setReadOnly(locked_);
        // ScrollBars is a bit set: 1 horizontal, 2 vertical, so 3 turns both on.
        plainTextEdit_->setHorizontalScrollBarPolicy((scrollBars_ & 1) ? Qt::ScrollBarAlwaysOn
                                                                       : Qt::ScrollBarAlwaysOff);
        plainTextEdit_->setVerticalScrollBarPolicy((scrollBars_ & 2) ? Qt::ScrollBarAlwaysOn
                                                                     : Qt::ScrollBarAlwaysOff);
        // Without a horizontal bar long lines wrap, as the classic memo did.
        plainTextEdit_->setLineWrapMode((scrollBars_ & 1) ? QPlainTextEdit::NoWrap
                                                          : QPlainTextEdit::WidgetWidth);
    }
}

void TextBox::textChanged()
{
    // Set while the accepted text is being put back below; the widget's textChanged from that
    // reset must not be checked again or raise Change.
    if (revertingText_)
        return;
    const QString text = Text();
    // The user cannot make the text longer than MaxLength; code can (text set in code stays).
    if (!settingFromCode_ && maxLength_ > 0 && text.size() > maxLength_ &&
        text.size() > acceptedText_.size()) {
        // The caret sits after what was just typed, so subtracting the growth gives where the
        // insertion began: with "abcd" accepted, MaxLength 4 and "x" typed at 2, the text is
        // "abxcd", SelStart 3, growth 1, and the caret returns to 2.
        const int position = SelStart() - int(text.size() - acceptedText_.size());
        revertingText_ = true;
        if (lineEdit_)
            lineEdit_->setText(acceptedText_);
        else
            plainTextEdit_->setPlainText(toWidgetText(acceptedText_));
        revertingText_ = false;
        select(std::max(0, position), 0);
        return;
    }
    // A text that passes the check becomes the new baseline, even one still above the limit after
    // a deletion from text set in code.
    acceptedText_ = text;
    Change.raise();
}

QString TextBox::Text() const
{
    if (lineEdit_)
        return lineEdit_->text();
    // Line breaks come back as CR LF, so a multi-line Text counts each break as two characters.
    return plainTextEdit_->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void TextBox::setText(const QString &text)
{
    // Compared in classic form, so setting the same text raises no Change and leaves the caret
    // where it is.
    if (text == Text())
        return;
    // Change is raised synchronously from the widget's signal; if its handler deletes this
    // control, nothing after the widget call may touch members.
    QPointer<TextBox> self(this);
    // Lets text longer than MaxLength pass through textChanged unchanged.
    settingFromCode_ = true;
    if (lineEdit_) {
        lineEdit_->setText(text);
    } else {
        plainTextEdit_->setPlainText(toWidgetText(text));
    }
    if (!self)
        return;
    settingFromCode_ = false;
    // The caret goes to the start, as the classic box left it.
    select(0, 0);
}

void TextBox::setMultiLine(bool multiLine)
{
    if (multiLine == multiLine_)
        return;
    // Read before createEditor deletes the current editor.
    const QString text = Text();
    multiLine_ = multiLine;
    createEditor(text);
}

void TextBox::setLocked(bool locked)
{
    locked_ = locked;
    applyAppearance();
}

void TextBox::setMaxLength(int length)
{
    // Negative values are ignored and 0 removes the limit; a new limit never shortens the current
    // text.
    if (length < 0)
        return;
    maxLength_ = length;
    applyAppearance();
}

void TextBox::setPasswordChar(const QString &character)
{
    // Only the first character is kept; an empty string turns masking off.
    passwordChar_ = character.left(1);
    applyAppearance();
}

int TextBox::toClassicPosition(int widgetPosition) const
{
    const QString plain = plainTextEdit_->toPlainText();
    // Adds one for every "\n" before the position: in "ab\ncd", widget position 4 (before d) has
    // one break before it and becomes 5, the index of d in "ab\r\ncd".
    return widgetPosition + int(plain.left(widgetPosition).count(u'\n'));
}

int TextBox::toWidgetPosition(int classicPosition) const
{
    const QString text = Text();
    int widgetPosition = classicPosition;
    // A CR LF pair lowers the result only when both characters lie before the position, so classic
    // 3 in "ab\r\ncd" (between CR and LF) stays 3, just after the widget's break.
    for (int i = 0; i + 1 < classicPosition && i + 1 < text.size(); ++i) {
        if (text.at(i) == u'\r' && text.at(i + 1) == u'\n')
            --widgetPosition;
    }
    return widgetPosition;
}

int TextBox::SelStart() const
{
    // With a selection this is its start, even when the caret is at its end.
    if (lineEdit_)
        return lineEdit_->hasSelectedText() ? lineEdit_->selectionStart()
                                            : lineEdit_->cursorPosition();
    return toClassicPosition(plainTextEdit_->textCursor().selectionStart());
}

int TextBox::SelLength() const
{
    if (lineEdit_)
        return lineEdit_->hasSelectedText() ? lineEdit_->selectionLength() : 0;
    const QTextCursor cursor = plainTextEdit_->textCursor();
    // Both ends are converted, so each line break inside the selection counts two.
    return toClassicPosition(cursor.selectionEnd()) - toClassicPosition(cursor.selectionStart());
}

QString TextBox::SelText() const
{
    return Text().mid(SelStart(), SelLength());
}

void TextBox::select(int start, int length)
{
    const int size = int(Text().size());
    // Clamped to the text: with 5 characters, select(7, 3) becomes (5, 0).
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (lineEdit_) {
        if (length > 0)
            lineEdit_->setSelection(start, length);
        else
            lineEdit_->setCursorPosition(start);
        return;
    }
    QTextCursor cursor = plainTextEdit_->textCursor();
    // Anchor at the start and cursor at the end, so the selection runs forward.
    cursor.setPosition(toWidgetPosition(start));
    cursor.setPosition(toWidgetPosition(start + length), QTextCursor::KeepAnchor);
    plainTextEdit_->setTextCursor(cursor);
}

void TextBox::setSelStart(int start)
{
    // Setting the start collapses the selection, as the classic member did.
    select(start, 0);
}

void TextBox::setSelLength(int length)
{
    // Keeps the current start and changes only the length.
    select(SelStart(), length);
}

void TextBox::setSelText(const QString &text)
{
    const int start = SelStart();
    const QString current = Text();
    QString replaced = current;
    replaced.replace(start, SelLength(), text);
    if (maxLength_ > 0 && replaced.size() > maxLength_ && replaced.size() > current.size())
        replaced.truncate(std::max<qsizetype>(maxLength_, current.size() - SelLength()));
    QPointer<TextBox> self(this);
    settingFromCode_ = true;
    if (lineEdit_)
        lineEdit_->setText(replaced);
    else
        plainTextEdit_->setPlainText(toWidgetText(replaced));
    if (!self)
        return;
    settingFromCode_ = false;
    // The caret goes after the inserted text, clamped to the result: 1 + 3 = 4 in the example
    // above.
    select(std::min<int>(start + int(text.size()), int(replaced.size())), 0);
}

void TextBox::setAlignment(int alignment)
{
    // Out-of-range values are ignored and the previous setting stays; ScrollBars below does the
    // same outside 0 to 3.
    if (alignment < 0 || alignment > 2)
        return;
    alignment_ = alignment;
    applyAppearance();
}

void TextBox::setScrollBars(int scrollBars)
{
    if (scrollBars < 0 || scrollBars > 3)
        return;
    scrollBars_ = scrollBars;
    applyAppearance();
}

void TextBox::setBackColor(uint color)
{
    // Each appearance setter reapplies the whole appearance, not only its own value.
    backColor_ = color;
    applyAppearance();
}

void TextBox::setForeColor(uint color)
{
    foreColor_ = color;
    applyAppearance();
}

void TextBox::setFont(const forms::Font &font)
{
    font_ = font;
    applyAppearance();
}

} // namespace forms
