// controls/cards: ActControl, the design-time property page of VxActCtrl ("Fensterverwaltung").
// It shows the cards of the first selected card manager as rows of a list view and lets the
// designer add, delete, reorder and edit rows; Apply writes the rows back into the card lists.
// The rows are the page's working copy: only Apply, "Set Active" and "Als Basis Position" reach
// the control, and they reach it by member name only.
#pragma once

#include "platform/forms/list_item.h"
#include "platform/forms/property_page.h"

#include <QPointer>

#include <cstdint>

namespace forms {
class CommandButton;
class ImageList;
class Label;
class ListView;
class TextBox;
} // namespace forms

class ActControl : public forms::PropertyPage
{
    Q_OBJECT

public:
    explicit ActControl(QWidget *parent = nullptr);
    ~ActControl() override;

    // The list view's columns: ID, then sub items 1-7.
    static constexpr int nameColumn = 1;
    static constexpr int keyColumn = 2;
    static constexpr int displayColumn = 3;
    static constexpr int widthColumn = 4;
    static constexpr int heightColumn = 5;
    static constexpr int typeColumn = 6;

    forms::CommandButton *cmdNew;
    forms::CommandButton *cmdDel;
    forms::CommandButton *cmdDo;
    forms::CommandButton *cmdUD0;
    forms::CommandButton *cmdUD1;
    forms::CommandButton *cmdBase;
    forms::CommandButton *cmdAct;
    forms::ListView *lv;
    forms::Label *lbl0;
    forms::TextBox *txtNam;
    forms::Label *lbl2;
    forms::TextBox *txtKey;
    forms::Label *lbl1;
    forms::TextBox *txtCap;
    forms::CommandButton *cmdCap;
    forms::Label *lbl3;
    forms::TextBox *txtWD;
    forms::Label *lbl4;
    forms::TextBox *txtHG;
    forms::ImageList *img;

    // The row the buttons work on; nullptr when none is selected (also after it was deleted or
    // the rows were reloaded).
    forms::ListItem *selectedRow() const { return selectedRow_.data(); }
    // Whether a field was changed since its row was loaded or taken over.
    bool rowChanged() const { return rowChanged_ != 0; }

    // Asks whether pending field changes go into the row; true when they were taken over.
    bool ConfirmRowCommit();

    // The page's handlers.
    void cmdNew_Click();
    void cmdDel_Click();
    void cmdDo_Click();
    void cmdUD0_Click();
    void cmdUD1_Click();
    void cmdCap_Click();
    void cmdAct_Click();
    void cmdBase_Click();
    void lv_ItemClick(forms::ListItem *item);
    void lv_DblClick();
    void lv_MouseDown(int16_t button, int16_t shift, float x, float y);

protected:
    void Initialize() override;
    void SelectionChanged() override;
    void ApplyChanges() override;
    void Terminate() override;

private:
    forms::TextBox *createField(const char *labelName, forms::Label *&label, const QString &caption,
                                const char *fieldName);
    void loadRows();
    void loadRowIntoFields(forms::ListItem *row);
    void moveSelectedRow(int offset);
    void renumberRows();
    forms::ListItem *appendRow();
    QObject *cardManager() const;

    QPointer<forms::ListItem> selectedRow_;
    int rowChanged_ = 0;
};
