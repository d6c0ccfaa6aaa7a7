// Property pages: the host hands over the selection, applies only changed pages on Apply and
// OK, never on Cancel, and terminates each page once; by-name writes convert text strictly.
#include "platform/forms/form.h"
#include "platform/forms/list_view.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/property_page.h"
#include "platform/forms/property_page_host.h"
#include "platform/forms/text_box.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace forms;

// Edits the Value of the first selected control, as the container's "Allgemein" page does.
class ValuePage : public PropertyPage
{
public:
    TextBox txtValue{this, "txtValue"};
    // Records the order in which the host calls the page's hooks.
    QStringList calls;

    ValuePage()
    {
        setCaption("Allgemein");
        setPageSize(7665, 5115);
        // Any edit of the text box marks the page as changed.
        txtValue.Change.connect([this] { setChanged(true); });
    }

protected:
    void Initialize() override { calls.append("Initialize"); }
    void SelectionChanged() override
    {
        calls.append("SelectionChanged");
        // Fills the text box with the first selected control's Value, as text.
        txtValue.setText(readPropertyByName(firstSelectedControl(), "Value").toString());
    }
    void ApplyChanges() override
    {
        calls.append("ApplyChanges");
        // Writes the text back; writePropertyByName converts it to the property's type.
        writePropertyByName(firstSelectedControl(), "Value", txtValue.Text());
    }
    void Terminate() override { calls.append("Terminate"); }
};

struct HostFixture
{
    Form form;
    ProgressBar first{&form, "first"};
    ProgressBar second{&form, "second"};
    PropertyPageHost host;
    ValuePage *page = new ValuePage;
    ValuePage *other = new ValuePage;

    HostFixture()
    {
        form.setUserMode(false);
        first.setValue(10);
        second.setValue(20);
        host.addPage(page);
        host.addPage(other);
        // The selection is set after both pages are added, so each page gets Initialize and then
        // SelectionChanged.
        host.setSelectedControls({&first, &second});
    }
};

TEST(PropertyPageHost, HandsTheSelectionToEveryPageAndAppliesOnlyChangedPages)
{
    HostFixture fixture;
    ValuePage &page = *fixture.page;
    EXPECT_EQ(page.width(), 511);
    EXPECT_EQ(page.calls, QStringList({"Initialize", "SelectionChanged"}));
    EXPECT_EQ(page.SelectedControls(), QList<QObject *>({&fixture.first, &fixture.second}));
    EXPECT_EQ(page.txtValue.Text(), "10");
    // Filling the fields from the selection is no change of the user's.
    page.setChanged(false);
    fixture.other->setChanged(false);
    EXPECT_FALSE(fixture.host.applyButton()->isEnabled());

    page.txtValue.setText("42");
    EXPECT_TRUE(page.Changed());
    EXPECT_TRUE(fixture.host.applyButton()->isEnabled());
    // Only the changed page applies. Afterwards its flag is cleared and Apply is disabled again.
    fixture.host.applyButton()->click();
    EXPECT_DOUBLE_EQ(fixture.first.Value(), 42);
    EXPECT_DOUBLE_EQ(fixture.second.Value(), 20); // only the first selected control
    EXPECT_FALSE(page.Changed());
    EXPECT_FALSE(fixture.host.applyButton()->isEnabled());
    EXPECT_EQ(page.calls.count("ApplyChanges"), 1);
    EXPECT_EQ(fixture.other->calls.count("ApplyChanges"), 0);

    // apply() reports false when no page is marked changed.
    EXPECT_FALSE(fixture.host.apply()); // nothing changed: nothing applied
    EXPECT_EQ(page.calls.count("ApplyChanges"), 1);
}

TEST(PropertyPageHost, OkAppliesAndClosesCancelClosesWithoutApplying)
{
    {
        HostFixture fixture;
        // Clears the flags set while filling the fields, so only the edit below counts.
        fixture.page->setChanged(false);
        fixture.other->setChanged(false);
        fixture.host.show();
        fixture.page->txtValue.setText("55");
        fixture.host.okButton()->click();
        EXPECT_DOUBLE_EQ(fixture.first.Value(), 55);
        EXPECT_FALSE(fixture.host.isVisible());
        EXPECT_EQ(fixture.host.result(), QDialog::Accepted);
        // OK applies, closes with Accepted, and Terminate is the page's last call.
        EXPECT_EQ(fixture.page->calls.constLast(), "Terminate");
        EXPECT_EQ(fixture.other->calls.count("ApplyChanges"), 0);
    }
    {
        HostFixture fixture;
        // Here the changed flags are still set from filling the fields, yet Cancel applies
        // nothing.
        fixture.host.show();
        fixture.page->txtValue.setText("77");
        fixture.host.cancelButton()->click();
        EXPECT_DOUBLE_EQ(fixture.first.Value(), 10);
        EXPECT_FALSE(fixture.host.isVisible());
        EXPECT_EQ(fixture.page->calls.count("ApplyChanges"), 0);
        EXPECT_EQ(fixture.page->calls.count("Terminate"), 1);
    }
}

TEST(PropertyPageSelection, ADeletedControlLeavesTheSelection)
{
    Form form;
    auto *gone = new ProgressBar(&form, "gone");
    ProgressBar kept(&form, "kept");
    ValuePage page;
    // Sets the selection directly, without a host; the deleted control then drops out of it.
    page.changeSelection({gone, &kept});
    delete gone;
    EXPECT_EQ(page.SelectedControls(), QList<QObject *>({&kept}));
    EXPECT_EQ(page.firstSelectedControl(), &kept);
}

TEST(PropertyByName, TextIsConvertedStrictlyForTheTargetType)
{
    // A failed write leaves the old value, so each expected read-back carries over from the last
    // successful row. For example, 30.0 stays after " 30 ".
    struct Case
    {
        const char *property;
        QVariant value;
        bool written;
        QVariant expected; // read back after the write
    };
    Form form;
    ProgressBar bar(&form, "prog");
    ListView list(&form, "lv");
    // Surrounding spaces are accepted, trailing text such as "px" is refused, and "2.5" rounds to
    // 2 for View. "True" and 0 convert to a bool, and 5 is stored as text in Tag.
    const Case cases[] = {
        {"Value", "12.5", true, 12.5},
        {"Value", " 30 ", true, 30.0},
        {"Value", "", false, 30.0},
        {"Value", "abc", false, 30.0},
        {"Value", "7px", false, 30.0},
        {"View", "2.5", true, 2}, // halves to even
        {"View", "3", true, 3},
        {"SortKey", "1e12", false, 0},
        {"Sorted", "True", true, true},
        {"Sorted", 0, true, false},
        {"Sorted", "maybe", false, false},
        {"Tag", 5, true, "5"},
        {"NoSuchProperty", "1", false, QVariant()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.property << " = " << c.value.toString().toStdString());
        // Only Value goes to the progress bar; every other name, NoSuchProperty included, targets
        // the list view.
        QObject *target = QByteArray(c.property) == "Value" ? static_cast<QObject *>(&bar) : &list;
        EXPECT_EQ(writePropertyByName(target, c.property, c.value), c.written);
        EXPECT_EQ(readPropertyByName(target, c.property), c.expected);
    }
    // A null target reads as an invalid value, and writing to it fails.
    EXPECT_FALSE(readPropertyByName(nullptr, "Value").isValid());
    EXPECT_FALSE(writePropertyByName(nullptr, "Value", 1));
}

} // namespace
