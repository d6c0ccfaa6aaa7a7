// The frame page "Rahmen" on the viewer: it reads and writes the viewer's eleven frame
// properties by name, with the viewer's own ranges and messages, and each of its fields is bound
// to its property through the viewer's stored properties.
#include "picture_test_support.h"

#include "controls/frame/glb_style.h"
#include "controls/frame/page_fields.h"
#include "controls/picture/vx_pict_pages.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/property_page_host.h"
#include "platform/forms/text_box.h"

#include <QMetaClassInfo>

using namespace Qt::StringLiterals;
using picturetest::ViewerTest;

namespace {

class FramePage : public ViewerTest
{
protected:
    // The form is put in design mode because the viewer shows its range message box only at design
    // time, as RangeRulesReplaceAndWriteBack checks, and the tests here count those boxes.
    FramePage() { form.setUserMode(false); }

    // The page's fields in the order it reads and writes them.
    static QList<forms::Control *> fieldsOf(const glbStyle &page)
    {
        // The order is that of BorderPageProperties(). The binding test pairs the two lists by
        // index, and the apply test expects the change notifications in exactly this order.
        return {page.txtFrameWidth,   page.chkFrameOuter,      page.chkFrameInner,
                page.chkLightBorders, page.chkShowBorderShape, page.txtCaption,
                page.txtTopOffset,    page.txtOuterOffset,     page.txtBorderWidth,
                page.txtWorkHeight,   page.cmbBorderStyle};
    }
};

TEST_F(FramePage, TheViewerOffersTheFramePageOnly)
{
    const QMetaObject *meta = &VxPict::staticMetaObject;
    // The viewer names its property pages in a class info entry. The value must be the page class
    // glbStyle, and the page factory must agree by returning a single page of that type.
    const int index = meta->indexOfClassInfo("PropertyPages");
    ASSERT_GE(index, 0);
    EXPECT_STREQ(meta->classInfo(index).value(), "glbStyle");
    const QList<forms::PropertyPage *> pages = createVxPictPropertyPages();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_NE(qobject_cast<glbStyle *>(pages[0]), nullptr);
    qDeleteAll(pages);
    // The page reads and writes the viewer's properties by name, so each border property must
    // exist as a Qt meta property of the viewer.
    for (const QString &name : BorderPageProperties())
        EXPECT_GE(meta->indexOfProperty(name.toLatin1().constData()), 0) << name.toStdString();
}

TEST_F(FramePage, ThePageEditsTheElevenFramePropertiesByName)
{
    VxPict *viewer = createViewer();
    viewer->setBorderStyle(16);
    // The setters take their value by reference, so FrameInner needs a variable. Both values set
    // here must show in the page once the viewer is selected.
    bool inner = false;
    viewer->setFrameInner(inner);
    forms::PropertyPageHost host;
    addVxPictPropertyPages(host);
    auto *page = qobject_cast<glbStyle *>(host.page(0));
    ASSERT_NE(page, nullptr);
    // Selecting the viewer is what loads the fields from it; the checks below read what that load
    // left.
    host.setSelectedControls({viewer});
    EXPECT_EQ(page->cmbBorderStyle->ListIndex(), 16);
    EXPECT_EQ(page->txtFrameWidth->Text(), u"0"_s);
    EXPECT_EQ(page->chkFrameInner->Value(), 0);
    EXPECT_EQ(page->chkFrameOuter->Value(), 1);

    page->txtFrameWidth->setText(u"3"_s);
    page->chkFrameOuter->setValue(0);
    page->chkFrameInner->setValue(1);
    page->chkLightBorders->setValue(1);
    page->chkShowBorderShape->setValue(1);
    page->txtCaption->setText(u"Vorschau"_s);
    page->txtTopOffset->setText(u"7"_s);
    // OuterOffset 40 is out of range. Apply replaces it by 0 and raises the one message box
    // checked below, while the other ten values go through.
    page->txtOuterOffset->setText(u"40"_s); // beyond the viewer's 0-16
    page->txtBorderWidth->setText(u"20"_s); // inside the viewer's 0-32
    page->txtWorkHeight->setText(u"90"_s);
    page->cmbBorderStyle->setListIndex(20);
    QStringList order;
    form.ControlPropertyChanged.connect(
        [&](forms::Control *, const QString &name) { order.append(name); });
    // Apply still reports success even though one value was replaced.
    EXPECT_TRUE(host.apply());

    EXPECT_EQ(viewer->FrameWidth(), 3);
    EXPECT_FALSE(viewer->FrameOuter());
    EXPECT_TRUE(viewer->FrameInner());
    EXPECT_TRUE(viewer->LightBorders());
    EXPECT_TRUE(viewer->ShowBorderShape());
    EXPECT_EQ(viewer->Caption(), u"Vorschau"_s);
    EXPECT_EQ(viewer->TopOffset(), 7);
    EXPECT_EQ(viewer->OuterOffset(), 0);
    EXPECT_EQ(viewer->BorderWidth(), 20);
    EXPECT_EQ(viewer->WorkHeight(), 90);
    EXPECT_EQ(viewer->BorderStyle(), 20);
    // WorkHeight 90 is below the height the frame leaves, so the work area takes it.
    EXPECT_EQ(viewer->MHeight(), 90);
    ASSERT_EQ(services->messageBoxes.size(), 1);
    EXPECT_EQ(services->messageBoxes[0].prompt,
              u"Die 'OuterOffset' Eigenschaft muß zwischen 0 und 16 liegen !"_s);
    EXPECT_EQ(services->messageBoxes[0].title, u"VxPict"_s);
    ASSERT_FALSE(order.isEmpty());
    // BorderStyle, the page's last field, is also the last property whose change is reported.
    EXPECT_EQ(order.constLast(), u"BorderStyle"_s);
}

TEST_F(FramePage, EveryFieldIsBoundToThePropertyItEditsByName)
{
    VxPict *viewer = createViewer();
    glbStyle page;
    const QList<forms::Control *> fields = fieldsOf(page);
    const QStringList properties = BorderPageProperties();
    ASSERT_EQ(fields.size(), properties.size());
    // storedKeyOfPageField maps a field's name to the stored property key it is bound to. Each of
    // the eleven fields must map to the property at its own index.
    for (qsizetype index = 0; index < fields.size(); ++index)
        EXPECT_EQ(viewer->storedKeyOfPageField(fields[index]->Name()), properties[index])
            << fields[index]->Name().toStdString();
    // A name that is not a bound field gives an empty key.
    EXPECT_TRUE(viewer->storedKeyOfPageField(u"cmdFrameWidth"_s).isEmpty());
}

TEST_F(FramePage, TheBoundFieldsLoadAndApplyTheViewersValues)
{
    VxPict *viewer = createViewer();
    viewer->setBorderStyle(5);
    viewer->setFrameOuter(false);
    viewer->setShowBorderShape(true);
    viewer->setCaption(u"Vorschau"_s);
    int16_t borderWidth = 12;
    viewer->setBorderWidth(borderWidth);
    forms::PropertyPageHost host;
    addVxPictPropertyPages(host);
    auto *page = qobject_cast<glbStyle *>(host.page(0));
    ASSERT_NE(page, nullptr);
    // Nothing selected: the fields hold only what their binding loads.
    const QList<forms::Control *> fields = fieldsOf(*page);
    // fill loads each field through its binding alone. FrameInner shows 1 and WorkHeight "0"
    // although neither was set here, and "0" is the WorkHeight property itself, not the work
    // area's height.
    for (forms::Control *field : fields)
        page_fields::fill(field, viewer);
    EXPECT_EQ(page->cmbBorderStyle->ListIndex(), 5);
    EXPECT_EQ(page->chkFrameOuter->Value(), 0);
    EXPECT_EQ(page->chkFrameInner->Value(), 1);
    EXPECT_EQ(page->chkShowBorderShape->Value(), 1);
    EXPECT_EQ(page->txtCaption->Text(), u"Vorschau"_s);
    EXPECT_EQ(page->txtBorderWidth->Text(), u"12"_s);
    EXPECT_EQ(page->txtWorkHeight->Text(), u"0"_s);

    // FrameWidth 17 is beyond 0-16, so apply writes 0 and raises the single message box checked
    // below.
    page->txtFrameWidth->setText(u"17"_s); // beyond the viewer's 0-16
    page->chkLightBorders->setValue(1);
    page->txtTopOffset->setText(u"7"_s);
    page->txtOuterOffset->setText(u"3"_s);
    page->cmbBorderStyle->setListIndex(20);
    QStringList order;
    form.ControlPropertyChanged.connect(
        [&](forms::Control *, const QString &name) { order.append(name); });
    // The recorded order holds all eleven names, so each field's apply reports its property
    // whether or not the value changed.
    for (forms::Control *field : fields)
        page_fields::apply(field, viewer);
    EXPECT_EQ(order, BorderPageProperties());
    EXPECT_EQ(viewer->FrameWidth(), 0);
    EXPECT_TRUE(viewer->LightBorders());
    EXPECT_EQ(viewer->TopOffset(), 7);
    EXPECT_EQ(viewer->OuterOffset(), 3);
    // The fields not edited keep what fill loaded: BorderWidth 12 and FrameOuter false.
    EXPECT_EQ(viewer->BorderWidth(), 12);
    EXPECT_EQ(viewer->BorderStyle(), 20);
    EXPECT_FALSE(viewer->FrameOuter());
    ASSERT_EQ(services->messageBoxes.size(), 1);
    EXPECT_EQ(services->messageBoxes[0].prompt,
              u"Die 'FrameWidth' Eigenschaft muß zwischen 0 und 16 liegen !"_s);
}

} // namespace
