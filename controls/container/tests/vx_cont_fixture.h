// A designer's window with one VxCont, for the container tests.
#pragma once

#include "controls/container/container_controls.h"
#include "controls/container/vx_cont.h"
#include "platform/forms/control_factory.h"
#include "platform/forms/fake_services.h"
#include "platform/forms/form.h"

#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class VxContTest : public ::testing::Test
{
protected:
    static constexpr double twips = 15.0;

    void SetUp() override
    {
        registerContainerControls();
        form = std::make_unique<forms::Form>();
        form->setUserMode(false);
        form->setBackColor(0x8000000Fu);
        form->resize(600, 400);
        form->ControlPropertyChanged.connect(
            [this](forms::Control *, const QString &name) { reported.append(name); });
        // Created as the form loader does, so the window's design data names its type.
        cont = qobject_cast<VxCont *>(forms::createControl(QStringLiteral("VxCont"), nullptr,
                                                           form.get(), QStringLiteral("cnt")));
        ASSERT_TRUE(cont);
        cont->initializeNew();
        resizePixels(200, 100);
        reported.clear();
    }

    void resizePixels(int width, int height) { cont->Move(0, 0, width * twips, height * twips); }

    // The panel's face as shown on screen.
    QImage grabFace()
    {
        form->show();
        return cont->hWnd()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    int messageCount() { return int(services->messageBoxes.size()); }

    forms::ScopedServices<forms::FakeServices> services;
    std::unique_ptr<forms::Form> form;
    VxCont *cont = nullptr;
    QStringList reported;
};

// Classic colours of the fake services, as QRgb.
constexpr QRgb buttonFaceRgb = 0xFFC0C0C0;
