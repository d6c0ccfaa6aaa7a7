// A window with three wizard pages (boxSEL, boxPRM, boxDO) and a card manager over them.
#pragma once

#include "controls/cards/card_controls.h"
#include "controls/cards/vx_act_ctrl.h"
#include "controls/cards/vx_invisible_cont.h"
#include "platform/forms/control_factory.h"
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
