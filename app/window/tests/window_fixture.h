// Test helper: a main window on a temporary program folder, with the control types registered
// and every box and dialog answered by the fake services.
#pragma once

#include "app/window/main_window.h"
#include "app/window/program_controls.h"
#include "controls/lineinput/vx_line_in.h"
#include "imaging/gdip.h"
#include "platform/forms/by_name.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_factory.h"
#include "platform/forms/fake_services.h"
#include "platform/forms/label.h"
#include "platform/forms/list_item.h"
#include "platform/forms/list_view.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/user_control.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Each test gets its own temporary folder and window. Members are destroyed in reverse order, so
// the window goes first, then the folder, and the installed services last.
class MainWindowTest : public ::testing::Test
{
protected:
    // Everything the window depends on is set up before MainWindow is built: the control types are
    // registered, and the program folder is named in the services and created on disk. An ASSERT
    // here ends SetUp on a bad temporary folder or a design that failed to load, and prints
    // loadError.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        RegisterProgramControls();
        services->setProgramFolder(folder.filePath("programm"));
        QDir().mkpath(folder.filePath("programm"));
        window = std::make_unique<MainWindow>();
        ASSERT_TRUE(window->isDesignLoaded()) << window->loadError().toStdString();
    }
    void TearDown() override
    {
        // The window is destroyed before GdipTerminate, so none of it outlives the imaging
        // shutdown.
        window.reset();
        GdipTerminate();
    }

    // A negative index asks for the single control of that name; any other index asks for an
    // element of a control array. qobject_cast yields null when the control is missing or is not a
    // T.
    template<typename T = forms::Control>
    T *find(const char *name, int index = -1) const
    {
        forms::Control *control = index < 0 ? window->control(name) : window->control(name, index);
        return qobject_cast<T *>(control);
    }
    VxLineIn *line(const char *name, int index = -1) const { return find<VxLineIn>(name, index); }
    void click(const char *name) const
    {
        auto *button = find<forms::CommandButton>(name);
        // ASSERT inside a helper only returns from click; the calling test carries on.
        ASSERT_NE(button, nullptr) << name;
        button->setValue(true);
    }
    // Writes a solid-colour JPEG of the given size under "quelle" in the temporary folder, first
    // creating any subfolders in name. A failed save is only an EXPECT, so the test continues and
    // gets the path anyway.
    QString image(const QString &name, int width, int height)
    {
        const QString path = folder.filePath("quelle/" + name);
        QDir().mkpath(QFileInfo(path).path());
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(qRgb(200, 100, 50));
        EXPECT_TRUE(picture.save(path, "JPG"));
        return path;
    }
    void drop(const QStringList &files)
    {
        forms::DataObject data;
        data.Files = files;
        // Hands the files straight to the file list's drop handler, with no Qt drag events
        // involved.
        window->fileList().lv_OLEDragDrop(data);
    }
    QStringList statusTexts() const
    {
        QStringList texts;
        auto *lvStat = find<forms::ListView>("lvStat");
        // ListItems is indexed from 1, so rows run 1 to Count inclusive.
        for (int row = 1; row <= lvStat->ListItems().Count(); ++row)
            texts.append(lvStat->ListItems().Item(row)->Text());
        return texts;
    }
    QString iniFile() const { return folder.filePath("programm/vxresize.ini"); }

    forms::ScopedServices<forms::FakeServices> services;
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};
