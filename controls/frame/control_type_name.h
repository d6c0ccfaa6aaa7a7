// controls/frame: the type name of any control of a window, own or standard.
#pragma once

#include <QString>

class QObject;

// "<Fehlt>" for no control; the CTLClassName of a control of the family; the classic type name of
// a standard control ("PictureBox" ... "Data"); a common control recognised by a member it has
// ("StatusBar" ... "ToolBar"); otherwise "<Unbekannt>".
QString GetControlTypeName(const QObject *ctl);
