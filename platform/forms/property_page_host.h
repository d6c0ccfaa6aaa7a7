// platform/forms: the designer's property-page dialog. It shows its pages as tabs, hands them the
// selected controls, and has OK (apply, then close), Cancel (close without applying) and Apply
// (enabled while a page is Changed). Applying runs ApplyChanges only on the pages that are
// Changed. Each page is terminated once when the dialog closes.
#pragma once

#include <QDialog>
#include <QList>

class QDialogButtonBox;
class QPushButton;
class QTabWidget;

namespace forms {

class PropertyPage;

class PropertyPageHost : public QDialog
{
    Q_OBJECT

public:
    explicit PropertyPageHost(QWidget *parent = nullptr);
    ~PropertyPageHost() override;

    // Takes the page (the dialog owns it from now on) and initialises it.
    void addPage(PropertyPage *page);
    int pageCount() const { return int(pages_.size()); }
    PropertyPage *page(int index) const { return pages_.value(index); }

    // The controls selected in the designer, for every page (now and added later).
    void setSelectedControls(const QList<QObject *> &controls);

    // Applies the pages that are Changed; false when none was.
    bool apply();
    // Shows the dialog modally and returns when it closes.
    int showModal() { return exec(); }

    QPushButton *okButton() const;
    QPushButton *cancelButton() const;
    QPushButton *applyButton() const;

    void accept() override;
    void done(int result) override;

private:
    void updateApplyButton();

    QTabWidget *tabs_;
    QDialogButtonBox *buttons_;
    QList<PropertyPage *> pages_;
    QList<QObject *> selection_;
    bool hasSelection_ = false;
};

} // namespace forms
