// platform/forms: a top-level window of the program. It keeps the controls collection, the
// scale (twips by default), the caption and Tag, runs Load / QueryUnload / Unload, and shows
// itself modally until it is hidden. A close request while a handler that yields is running
// (see BusyScope) is carried out once that handler has unwound.
#pragma once

#include "platform/forms/control_container.h"
#include "platform/forms/control_host.h"
#include "platform/forms/event.h"
#include "platform/forms/font.h"

#include <QWidget>

#include <cstdint>

namespace forms {

class Menu;

// Why a window is being unloaded, as QueryUnload reports it.
namespace UnloadMode {
constexpr int16_t FormControlMenu = 0; // the user closed it
constexpr int16_t FormCode = 1;        // Unload was called
} // namespace UnloadMode

class Form
    : public QWidget
    , public ControlHost
    , public ControlContainer
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(double Left READ Left WRITE setLeft)
    Q_PROPERTY(double Top READ Top WRITE setTop)
    Q_PROPERTY(double Width READ Width WRITE setWidth)
    Q_PROPERTY(double Height READ Height WRITE setHeight)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int ScaleMode READ ScaleMode WRITE setScaleMode)
    Q_PROPERTY(double ScaleLeft READ ScaleLeft WRITE setScaleLeft)
    Q_PROPERTY(double ScaleTop READ ScaleTop WRITE setScaleTop)
    Q_PROPERTY(double ScaleWidth READ ScaleWidth WRITE setScaleWidth)
    Q_PROPERTY(double ScaleHeight READ ScaleHeight WRITE setScaleHeight)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(forms::Font Font READ Font WRITE setFont)
    Q_PROPERTY(bool UserMode READ UserMode WRITE setUserMode)

public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    QString Name() const { return objectName(); }
    void setName(const QString &name) { setObjectName(name); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }
    // The classic result channel of modal windows.
    QString Tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }

    // Outer position and size in twips.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);

    // The window's border: 0 none, 1 fixed single, 2 sizable (the default), 3 fixed dialog,
    // 4 fixed tool window, 5 sizable tool window. A fixed window keeps the size its design or
    // code gives it (the user cannot resize it) and has no maximise button; a fixed dialog has
    // no minimise button either.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    bool isFixedSize() const;

    int ScaleMode() const { return scaleMode(); }
    double ScaleLeft() const { return scaleLeft(); }
    double ScaleTop() const { return scaleTop(); }
    double ScaleWidth() const { return scaleWidth(); }
    double ScaleHeight() const { return scaleHeight(); }
    // Conversions between this window's scale and twips, pixels...
    Q_INVOKABLE double ScaleX(double value, int fromScale, int toScale) const;
    Q_INVOKABLE double ScaleY(double value, int fromScale, int toScale) const;

    uint BackColor() const { return backColor_; }
    void setBackColor(uint color);
    uint ForeColor() const { return foreColor_; }
    void setForeColor(uint color);
    forms::Font Font() const { return font_; }
    void setFont(const forms::Font &font);
    // False while the window stands in its designer: the controls show design-time behaviour.
    bool UserMode() const { return userMode_; }
    void setUserMode(bool userMode);

    // Raises Load once (showing the window does it when needed).
    void load();
    bool isLoaded() const { return loaded_; }
    // Shows the window modally and returns when it is hidden (or gone). With an owner, the window
    // belongs to the owner's window (it stays above it) and opens centred on it.
    void showModal(QWidget *owner = nullptr);
    // QueryUnload (FormCode), then Unload; either can cancel. Hides the window and returns true
    // when it was unloaded; a later show loads it again.
    bool unload();

    // Pops the children of a menu up at the pointer (or a position in this window's units); the
    // picked entry raises its Click before this returns.
    void popupMenu(Menu *menu);
    void popupMenu(Menu *menu, double x, double y);

    // Marks a handler that yields. While one is running, a close request is deferred until the
    // last scope ends.
    class BusyScope
    {
    public:
        explicit BusyScope(Form *form);
        ~BusyScope();
        BusyScope(const BusyScope &) = delete;
        BusyScope &operator=(const BusyScope &) = delete;

    private:
        QPointer<Form> form_;
    };
    bool isBusy() const { return busyCount_ > 0; }
    bool isCloseDeferred() const { return closeDeferred_; }

    // ControlHost
    bool ambientUserMode() const override { return userMode_; }
    base::OleColor ambientBackColor() const override { return backColor_; }
    base::OleColor ambientForeColor() const override { return foreColor_; }
    forms::Font ambientFont() const override { return font_; }
    void propertyChanged(Control *control, const QString &name) override;
    // Whether a control reported a property change since the last clearDesignDataChanged().
    bool isDesignDataChanged() const { return designDataChanged_; }
    void clearDesignDataChanged() { designDataChanged_ = false; }

    // ControlContainer
    QWidget *childArea() const override { return const_cast<Form *>(this); }
    QObject *containerObject() override { return this; }
    ControlHost *defaultHost() override { return this; }

    Event<> Load;
    Event<int16_t &, int16_t> QueryUnload; // Cancel, UnloadMode
    Event<int16_t &> Unload;               // Cancel
    Event<> Activate;
    Event<> Resize;
    Event<> Paint;
    // A control reported a changed property: the control and the property's name.
    Event<Control *, const QString &> ControlPropertyChanged;

signals:
    void hidden();

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool runUnloadEvents(int16_t mode);
    void resizeClient(int width, int height);
    void centreOn(const QWidget *ownerWindow);

    QString tag_;
    int borderStyle_ = 2;
    uint backColor_ = 0x8000000Fu;
    uint foreColor_ = 0x80000012u;
    forms::Font font_;
    bool userMode_ = true;
    bool loaded_ = false;
    int busyCount_ = 0;
    bool closeDeferred_ = false;
    bool designDataChanged_ = false;
};

} // namespace forms
