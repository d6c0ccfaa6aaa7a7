// A window with three wizard pages (boxSEL, boxPRM, boxDO) and a card manager over them.
#pragma once

#include "controls/cards/card_controls.h"
#include "controls/cards/vx_act_ctrl.h"
#include "controls/cards/vx_invisible_cont.h"
#include "platform/forms/control_factory.h"
#include "platform/forms/fake_services.h"
#include "platform/forms/form.h"
#include "platform/forms/property_bag.h"
#include "platform/testing/test_support.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>

#include <gtest/gtest.h>

#include <memory>

class CardFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { registerCardControls(); }

    void buildWindow(bool userMode)
    {
        form = std::make_unique<forms::Form>();
        form->setUserMode(userMode);
        form->resize(800, 600);
        // Created as the form loader creates them, so that a form file can be written.
        boxSEL = create<VxInvisibleCont>("VxInvisibleCont", "boxSEL");
        boxSEL->Move(60, 60, 3000, 2000);
        boxPRM = create<VxInvisibleCont>("VxInvisibleCont", "boxPRM");
        boxPRM->Move(300, 2400, 2000, 1500);
        boxDO = create<VxInvisibleCont>("VxInvisibleCont", "boxDO");
        boxDO->Move(600, 4200, 1000, 900);
        // The design data of a window whose first card was shown last in the designer: the
        // other cards are stored hidden, and the manager remembers card 1.
        boxPRM->setVisible(false);
        boxDO->setVisible(false);
        cards = create<VxActCtrl>("VxActCtrl", "actCtl");
        cards->Move(7000, 60, 495, 495);
        cards->setCTLNames("boxSEL;boxPRM;boxDO");
        cards->setCTLDisplays("Quelldateien;Parameter;Bildverarbeitung");
        cards->setCTLKeys("sel;prm;do");
        cards->setControlCount(3);
        cards->setCTLUpdate(1);
        cards->setActiveControlValue(1);
        cards->DisplayChange.connect([this](int32_t &last, int32_t &now) {
            displayChanges.append({last, now});
        });
        form->ControlPropertyChanged.connect(
            [this](forms::Control *, const QString &name) { reported.append(name); });
    }

    template<typename ControlType>
    ControlType *create(const QString &type, const QString &name)
    {
        return qobject_cast<ControlType *>(
            forms::createControl(type, form.get(), form.get(), name));
    }

    // Which of the three pages are visible.
    QList<bool> visiblePages() const
    {
        return {boxSEL->Visible(), boxPRM->Visible(), boxDO->Visible()};
    }

    std::unique_ptr<forms::Form> form;
    VxInvisibleCont *boxSEL = nullptr;
    VxInvisibleCont *boxPRM = nullptr;
    VxInvisibleCont *boxDO = nullptr;
    VxActCtrl *cards = nullptr;
    QList<QPair<int32_t, int32_t>> displayChanges;
    QStringList reported;
};

// One card control of the type the test case names, on a designer's window.
template<typename Case>
class CardTypeFixture : public ::testing::TestWithParam<Case>
{
protected:
    static void SetUpTestSuite() { registerCardControls(); }

    void SetUp() override
    {
        form = std::make_unique<forms::Form>();
        form->setUserMode(false);
        form->resize(800, 600);
    }

    // Created and placed as the form loader does it, so the host's ambient values hold.
    forms::UserControl *place(const QString &name)
    {
        auto *control = qobject_cast<forms::UserControl *>(forms::createControl(
            QString::fromLatin1(this->GetParam().type), form.get(), form.get(), name));
        if (control)
            control->Move(60, 60, 3000, 2000);
        return control;
    }

    forms::ScopedServices<forms::FakeServices> services;
    std::unique_ptr<forms::Form> form;
};
