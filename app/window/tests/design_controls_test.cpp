// Each design file holds every control its window looks up, with the type the window needs: a
// control lost from a design would otherwise switch its feature off without a word.
#include "app/window/design_controls.h"
#include "app/window/program_controls.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/form_file.h"

#include <QMetaObject>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

// Outside any namespace: the resource's initialiser is declared where this is used.
static void initFormResources()
{
    Q_INIT_RESOURCE(vxresize);
}

namespace {

struct Design
{
    const char *file;
    std::span<const DesignControl> controls;
};

std::vector<int> indexesOf(const DesignControl &entry)
{
    if (entry.firstIndex < 0)
        return {-1};
    std::vector<int> indexes;
    for (int index = entry.firstIndex; index <= entry.lastIndex; ++index)
        indexes.push_back(index);
    return indexes;
}

TEST(DesignControls, EveryControlTheWindowsUseIsInTheirDesignWithItsType)
{
    initFormResources();
    RegisterProgramControls();
    const Design designs[] = {{":/forms/B_MAIN.json", mainWindowControls()},
                              {":/forms/B_CFG.json", settingsDialogControls()}};
    for (const Design &design : designs) {
        SCOPED_TRACE(design.file);
        forms::Form form;
        QString error;
        ASSERT_TRUE(forms::loadFormFile(form, QString::fromLatin1(design.file), &error))
            << error.toStdString();
        ASSERT_FALSE(design.controls.empty());
        for (const DesignControl &entry : design.controls) {
            for (int index : indexesOf(entry)) {
                const forms::Control *control =
                    designControl(form, design.controls, entry.name, index);
                const std::string where =
                    std::string(entry.name) + (index < 0 ? "" : "(" + std::to_string(index) + ")");
                if (!control) {
                    ADD_FAILURE() << where << " is not in the design";
                    continue;
                }
                EXPECT_TRUE(entry.type->cast(control))
                    << where << " is a " << control->metaObject()->className() << ", not a "
                    << entry.type->className();
            }
        }
    }
}

} // namespace
