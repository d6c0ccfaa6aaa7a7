// A form with one newly placed VxLineIn, 400 pixels wide, with recording services.
#pragma once

#include "controls/lineinput/vx_line_in.h"

#include "platform/forms/control_factory.h"
#include "platform/forms/fake_services.h"
#include "platform/forms/form.h"
#include "platform/testing/test_support.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class LineFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { registerVxLineIn(); }

    void SetUp() override
    {
        form = std::make_unique<forms::Form>();
        form->setWidth(9000);
        form->setHeight(6000);
        // Placed as the form loader places it, so the form file names its type.
        line = qobject_cast<VxLineIn *>(forms::createControl(QStringLiteral("VxLineIn"), nullptr,
                                                             form.get(), QStringLiteral("lin")));
        ASSERT_NE(line, nullptr);
        line->Move(0, 0, 400 * 15, 300);
        line->initializeNew();
    }
    void TearDown() override { form.reset(); }

    // Records every event of the control that the tests look at, in the order raised.
    void recordEvents()
    {
        const auto add = [this](const char *name) {
            return [this, name] { events.append(QString::fromLatin1(name)); };
        };
        line->Change.connect(add("Change"));
        line->Click.connect(add("Click"));
        line->BeforeButtonClicked.connect(add("BeforeButtonClicked"));
        line->ButtonClicked.connect(add("ButtonClicked"));
        line->AfterButtonClicked.connect(add("AfterButtonClicked"));
        line->AfterButtonClickedFinished.connect(add("AfterButtonClickedFinished"));
        line->OleDragDropDone.connect(add("OleDragDropDone"));
    }

    // The part's place on its container, in whole pixels.
    static QRect placeOf(const forms::Control *part)
    {
        return QRect(qRound(part->Left()), qRound(part->Top()), qRound(part->Width()),
                     qRound(part->Height()));
    }

    forms::ScopedServices<forms::FakeServices> services;
    std::unique_ptr<forms::Form> form;
    VxLineIn *line = nullptr;
    QStringList events;
};
