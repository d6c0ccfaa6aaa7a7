// The fields of VxCont's property pages bound through its stored-property description: each
// field is named after the property it edits ("txt", "chk" or "cmb" and the property's name).
#include "vx_cont_fixture.h"

#include "controls/container/cnt_prop.h"
#include "controls/frame/glb_style.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/text_box.h"

#include <QSet>

namespace {

bool isEditingField(const forms::Control *control)
{
    return qobject_cast<const forms::TextBox *>(control) ||
           qobject_cast<const forms::CheckBox *>(control) ||
           qobject_cast<const forms::ComboBox *>(control);
}

// The properties the page's fields are bound to; a field bound to another property than the
// one it is named after fails.
QSet<QString> boundProperties(const VxCont &panel, const forms::PropertyPage &page)
{
    QSet<QString> properties;
    for (const forms::Control *field : page.controls()) {
        if (!isEditingField(field))
            continue;
        const QString property = panel.storedKeyOfPageField(field->Name());
        EXPECT_EQ(property, field->Name().mid(3)) << field->Name().toStdString();
        properties.insert(property);
    }
    return properties;
}

TEST_F(VxContTest, EveryFieldOfTheGeneralPageIsBoundToItsProperty)
{
    cntProp page;
    EXPECT_EQ(boundProperties(*cont, page).size(), 15);
}

TEST_F(VxContTest, TheFramePageFieldsAreBoundToTheFramePropertiesItEdits)
{
    glbStyle page;
    const QStringList frameProperties = BorderPageProperties();
    EXPECT_EQ(boundProperties(*cont, page),
              QSet<QString>(frameProperties.begin(), frameProperties.end()));
}

TEST_F(VxContTest, TheStyleOptionsAreBoundToTheControlStyle)
{
    EXPECT_EQ(cont->storedKeyOfPageField(QStringLiteral("optC")), "ControlStyle");
    EXPECT_EQ(cont->storedKeyOfPageField(QStringLiteral("txtNoSuchField")), "");
}

} // namespace
