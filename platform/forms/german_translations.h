// platform/forms: the user interface speaks German, the standard dialogs and message-box buttons
// included.
#pragma once

class QCoreApplication;

namespace forms {

// Loads Qt's own German translations (qtbase_de) into the application. Returns false when they
// are not installed; the program then runs with Qt's English texts.
bool installGermanTranslations(QCoreApplication &application);

} // namespace forms
