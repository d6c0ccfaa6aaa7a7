// platform/forms: the TextBox control, single or multi line. Change is raised synchronously for
// every change of the text, by the user or by code. A multi-line box's Text has CR LF line
// breaks and its positions count them as two characters, as the classic box did.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/font.h"

class QLineEdit;
class QPlainTextEdit;

namespace forms {

class TextBox : public Control
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "TextBox")
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(bool MultiLine READ MultiLine WRITE setMultiLine)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE setPasswordChar)
    Q_PROPERTY(int SelStart READ SelStart WRITE setSelStart STORED false)
    Q_PROPERTY(int SelLength READ SelLength WRITE setSelLength STORED false)
    Q_PROPERTY(QString SelText READ SelText WRITE setSelText STORED false)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(int ScrollBars READ ScrollBars WRITE setScrollBars)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(forms::Font Font READ Font WRITE setFont)

public:
    TextBox(ControlContainer *container, const QString &name, int index = -1);

    QString Text() const;
    void setText(const QString &text);
    // Switching recreates the editor; the text stays.
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool multiLine);
    bool Locked() const { return locked_; }
    void setLocked(bool locked);
    // 0: no limit. Limits what the user types; text set in code is kept whole.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);
    QString PasswordChar() const { return passwordChar_; }
    void setPasswordChar(const QString &character);
    // 0-based position and length of the selection, as the classic members counted.
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString &text);
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    // 0 none, 1 horizontal, 2 vertical, 3 both (multi line only).
    int ScrollBars() const { return scrollBars_; }
    void setScrollBars(int scrollBars);
    uint BackColor() const { return backColor_; }
    void setBackColor(uint color);
    uint ForeColor() const { return foreColor_; }
    void setForeColor(uint color);
    forms::Font Font() const { return font_; }
    void setFont(const forms::Font &font);

    QLineEdit *lineEdit() const { return lineEdit_; }
    QPlainTextEdit *plainTextEdit() const { return plainTextEdit_; }

    Event<> Change;

private:
    void createEditor(const QString &text);
    void applyAppearance();
    void select(int start, int length);

    QLineEdit *lineEdit_ = nullptr;
    QPlainTextEdit *plainTextEdit_ = nullptr;
    bool multiLine_ = false;
    bool locked_ = false;
    int maxLength_ = 0;
    QString passwordChar_;
    int alignment_ = 0;
    int scrollBars_ = 0;
    uint backColor_ = 0x80000005u;
    uint foreColor_ = 0x80000008u;
    forms::Font font_;
    void textChanged();
    int toClassicPosition(int widgetPosition) const;
    int toWidgetPosition(int classicPosition) const;

    QString acceptedText_;
    bool settingFromCode_ = false;
    bool revertingText_ = false;
};

} // namespace forms
