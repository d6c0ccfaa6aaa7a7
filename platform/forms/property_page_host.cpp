// platform/forms: the property-page dialog.
#include "platform/forms/property_page_host.h"

#include "platform/forms/property_page.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace forms {

// The tab widget and button box are created with the dialog as parent, so they are deleted along
// with it.
PropertyPageHost::PropertyPageHost(QWidget *parent)
    : QDialog(parent)
    , tabs_(new QTabWidget(this))
    , buttons_(new QDialogButtonBox(
          QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this))
{
    setWindowTitle(tr("Eigenschaftenseiten"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &PropertyPageHost::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &PropertyPageHost::reject);
    // QDialogButtonBox emits neither accepted nor rejected for an Apply button, so Apply gets its
    // own connection; the lambda discards the bool that apply returns.
    connect(applyButton(), &QPushButton::clicked, this, [this] { apply(); });
    // There are no pages yet, so this leaves Apply disabled.
    updateApplyButton();
}

PropertyPageHost::~PropertyPageHost()
{
    // Calls terminatePage on every page still in pages_, whether or not done has already run.
    for (PropertyPage *page : pages_)
        page->terminatePage();
}

void PropertyPageHost::addPage(PropertyPage *page)
{
    // A null page, or one already added, is ignored, so a page never gets a second tab or
    // duplicate signal connections.
    if (!page || pages_.contains(page))
        return;
    pages_.append(page);
    tabs_->addTab(page, page->Caption());
    connect(page, &PropertyPage::changedChanged, this, [this] { updateApplyButton(); });
    connect(page, &PropertyPage::captionChanged, this, [this, page](const QString &caption) {
        // The tab index is looked up again on each rename, so the change reaches the right tab
        // even after other tabs have moved.
        tabs_->setTabText(tabs_->indexOf(page), caption);
    });
    page->initializePage();
    // A page added after setSelectedControls still receives the stored selection; before any
    // selection, pages get no changeSelection call at all.
    if (hasSelection_)
        page->changeSelection(selection_);
    updateApplyButton();
}

void PropertyPageHost::setSelectedControls(const QList<QObject *> &controls)
{
    // Keeps the list so that pages added later can be given the same selection.
    selection_ = controls;
    hasSelection_ = true;
    for (PropertyPage *page : pages_)
        page->changeSelection(controls);
}

bool PropertyPageHost::apply()
{
    bool applied = false;
    // Every page's applyPage runs, with no early exit; the result is true if at least one of them
    // returned true.
    for (PropertyPage *page : pages_) {
        if (page->applyPage())
            applied = true;
    }
    updateApplyButton();
    return applied;
}

QPushButton *PropertyPageHost::okButton() const
{
    return buttons_->button(QDialogButtonBox::Ok);
}

QPushButton *PropertyPageHost::cancelButton() const
{
    return buttons_->button(QDialogButtonBox::Cancel);
}

QPushButton *PropertyPageHost::applyButton() const
{
    return buttons_->button(QDialogButtonBox::Apply);
}

void PropertyPageHost::accept()
{
    // Apply runs before the dialog closes, and whatever it returns, the dialog still closes.
    apply();
    QDialog::accept();
}

void PropertyPageHost::done(int result)
{
    // Accept, reject and the close box all end here, so pages are terminated only after the dialog
    // has closed.
    QDialog::done(result);
    for (PropertyPage *page : pages_)
        page->terminatePage();
}

void PropertyPageHost::updateApplyButton()
{
    bool changed = false;
    for (const PropertyPage *page : pages_)
        changed = changed || page->Changed();
    applyButton()->setEnabled(changed);
}

} // namespace forms
