// platform/forms: the ListView control.
#include "platform/forms/list_view.h"

#include "platform/forms/control_container.h"
#include "platform/forms/control_host.h"
#include "platform/forms/image_list.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/widget_colors.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QJsonArray>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// The tree widget carries a pointer back to its ListView under this name, so fromWindow can find
// the control from the widget.
constexpr char windowProperty[] = "_vx_listView";
// The width of a column inserted without a width, and of the single tree column when the list has
// no column headers.
constexpr int defaultColumnPixels = 96;

// 1 is right, 2 is centered, and any other value is left; all are vertically centered.
Qt::Alignment columnAlignment(int alignment)
{
    switch (alignment) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Left, right and middle map to bits 1, 2 and 4. Example: left and right held gives 3.
int16_t buttonMask(Qt::MouseButtons buttons)
{
    return int16_t(((buttons & Qt::LeftButton) ? 1 : 0) | ((buttons & Qt::RightButton) ? 2 : 0) |
                   ((buttons & Qt::MiddleButton) ? 4 : 0));
}

// Shift, Control and Alt map to bits 1, 2 and 4. Example: Shift with Alt gives 5.
int16_t shiftMask(Qt::KeyboardModifiers modifiers)
{
    return int16_t(((modifiers & Qt::ShiftModifier) ? 1 : 0) |
                   ((modifiers & Qt::ControlModifier) ? 2 : 0) |
                   ((modifiers & Qt::AltModifier) ? 4 : 0));
}

// The list's tree. It tells which row the keys made current (the classic list raised ItemClick
// for a selection moved with the keys as for a click), and measures what columns need.
class ListTree : public QTreeWidget
{
public:
    std::function<void(QTreeWidgetItem *)> keyboardMovedTo;

    // The width one cell needs, as a fit to contents measures it for every row.
    int cellWidth(QTreeWidgetItem *row, int column) const
    {
        // Asks the cell's delegate for its size hint with the view's own item options, as the
        // view's fit to contents does.
        const QModelIndex index = indexFromItem(row, column);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return itemDelegateForIndex(index)->sizeHint(option, index).width();
    }

    // The width the columns have without a horizontal scroll bar: the vertical one is taken
    // off when the rows will need it, also before the view has laid itself out.
    int columnSpace() const
    {
        const QSize space = maximumViewportSize();
        const int rows = topLevelItemCount();
        const int rowHeight = rows > 0 ? sizeHintForRow(0) : 0;
        // int64_t keeps rows times row height from overflowing. Example: with a 100-pixel-high
        // viewport, 10 rows of 20 pixels need 200, so the scroll bar's width is taken off.
        const bool scrolls = verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
                             int64_t(rows) * rowHeight > space.height();
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                             verticalScrollBar());
        return space.width() - (scrolls ? bar : 0);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        QTreeWidgetItem *before = currentItem();
        QTreeWidget::keyPressEvent(event);
        QTreeWidgetItem *after = currentItem();
        // Reports only a move that ended on a selected row, so a key that moves the current row
        // without selecting it raises nothing.
        if (after && after != before && after->isSelected() && keyboardMovedTo)
            keyboardMovedTo(after);
    }
};

// The static cast holds because the constructor always creates tree_ as a ListTree.
ListTree *listTree(QTreeWidget *tree)
{
    return static_cast<ListTree *>(tree);
}

DataObject dataObjectFrom(const QMimeData *mime)
{
    DataObject data;
    if (!mime)
        return data;
    // Only local files become Files; other URLs are dropped. A null mime gives an empty
    // DataObject.
    for (const QUrl &url : mime->urls()) {
        if (url.isLocalFile())
            data.Files.append(url.toLocalFile());
    }
    data.hasText = mime->hasText();
    if (data.hasText)
        data.text = mime->text();
    return data;
}

} // namespace

// Grid lines, and the selection shown in the first column only unless full-row select is on.
class ListView::Delegate : public QStyledItemDelegate
{
public:
    // Parented to the tree, so the delegate is deleted with it.
    explicit Delegate(ListView *view)
        : QStyledItemDelegate(view->tree_)
        , view_(view)
    {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell(option);
        // Without full-row select, only column 0 is drawn selected, matching HitTest, which
        // ignores the other columns.
        if (!view_->FullRowSelect() && index.column() > 0)
            cell.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, cell, index);
        if (!view_->GridLines())
            return;
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        const QRect &r = option.rect;
        // Each cell draws its right and bottom edges, and together the cells form the grid.
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }

private:
    ListView *view_;
};

ListView::ListView(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
    , tree_(new ListTree)
    , items_(this)
    , columns_(this)
{
    tree_->setRootIsDecorated(false);
    tree_->setIndentation(0);
    tree_->setUniformRowHeights(true);
    tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setColumnCount(1);
    tree_->setHeaderLabels({QString()});
    tree_->header()->setSectionsClickable(true);
    tree_->header()->setSectionsMovable(false);
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(QHeaderView::Interactive);
    tree_->header()->resizeSection(0, defaultColumnPixels);
    tree_->setItemDelegate(new Delegate(this));
    tree_->setProperty(windowProperty, QVariant::fromValue<QObject *>(this));
    // Header sections are 0-based and ColumnHeaders is 1-based, hence section + 1.
    connect(tree_->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (ColumnHeader *column = columns_.Item(section + 1))
            ColumnClick.raise(column);
    });
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *row, int) {
        QPointer<ListView> self(this);
        // self guards against a handler deleting the control. Click follows ItemClick only when
        // raise returns true and the control is still alive.
        if (ItemClick.raise(static_cast<ListRow *>(row)->owner()) && self)
            Click.raise();
    });
    // Keyboard moves raise ItemClick but not Click.
    listTree(tree_)->keyboardMovedTo = [this](QTreeWidgetItem *row) {
        ItemClick.raise(static_cast<ListRow *>(row)->owner());
    };
    setWidget(tree_);
    // Also sets the tree's selection mode, which the member default alone would not do.
    setMultiSelect(false);
    applyView();
    applyAppearance();
}

ListView::~ListView()
{
    // Disconnecting first keeps the clears below from reaching the lambdas. Items and columns are
    // cleared while tree_ still exists, since deleting an item uses the tree and this object's
    // items_.
    tree_->disconnect(this);
    tree_->header()->disconnect(this);
    items_.Clear();
    columns_.Clear();
}

ListView *ListView::fromWindow(const QWidget *window)
{
    if (!window)
        return nullptr;
    // A widget without the property yields a null object, and so nullptr.
    return qobject_cast<ListView *>(window->property(windowProperty).value<QObject *>());
}

void ListView::setView(int view)
{
    // Views 0 to 3 are accepted; 3 is the report view. Rows are refreshed because view 0 takes
    // icons from Icons and the others from SmallIcons.
    if (view < 0 || view > 3)
        return;
    view_ = view;
    applyView();
    refreshAllRows();
}

void ListView::setSorted(bool sorted)
{
    sorted_ = sorted;
    requestSort();
    applyView();
}

void ListView::setSortKey(int key)
{
    // 0 sorts by the item text; n sorts by sub item n.
    if (key < 0)
        return;
    sortKey_ = key;
    requestSort();
    applyView();
}

void ListView::setSortOrder(int order)
{
    if (order != 0 && order != 1)
        return;
    sortOrder_ = order;
    requestSort();
    applyView();
}

void ListView::setMultiSelect(bool multiSelect)
{
    multiSelect_ = multiSelect;
    tree_->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
}

void ListView::setGridLines(bool on)
{
    // Only the GridLines bit changes; the other extended-style bits are kept.
    setExtendedStyle(on ? ListViewStyle::GridLines : 0, ListViewStyle::GridLines);
}

void ListView::setFullRowSelect(bool on)
{
    setExtendedStyle(on ? ListViewStyle::FullRowSelect : 0, ListViewStyle::FullRowSelect);
}

void ListView::setHideColumnHeaders(bool hide)
{
    hideColumnHeaders_ = hide;
    applyView();
}

void ListView::setOLEDropMode(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    oleDropMode_ = mode;
    // Both the tree and its viewport must accept drops for drag events to reach the viewport
    // filter.
    tree_->setAcceptDrops(mode == 1);
    tree_->viewport()->setAcceptDrops(mode == 1);
}

void ListView::setBackColor(uint color)
{
    backColor_ = color;
    applyAppearance();
}

void ListView::setForeColor(uint color)
{
    foreColor_ = color;
    applyAppearance();
}

void ListView::setFont(const forms::Font &font)
{
    font_ = font;
    applyAppearance();
}

void ListView::applyAppearance()
{
    tree_->setFont(font_.toQFont());
    applyWidgetColors(tree_, backColor_, foreColor_);
}

void ListView::applyView()
{
    const bool report = view_ == 3;
    // Headers show only in the report view and when not hidden; outside it, columns after 0 are
    // hidden.
    tree_->setHeaderHidden(!report || hideColumnHeaders_);
    // The other views show the items' texts alone.
    for (int column = 1; column < tree_->columnCount(); ++column)
        tree_->setColumnHidden(column, !report);
    QHeaderView *header = tree_->header();
    header->setSortIndicatorShown(sorted_ && report);
    // The indicator is placed on the section numbered by sortKey_ and shown only when sorted in
    // the report view.
    if (sorted_)
        header->setSortIndicator(sortKey_,
                                 sortOrder_ == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

ListItem *ListView::SelectedItem() const
{
    QTreeWidgetItem *current = tree_->currentItem();
    // The current row counts only when selected; otherwise the topmost selected row is used.
    if (current && current->isSelected())
        return static_cast<ListRow *>(current)->owner();
    const QList<QTreeWidgetItem *> selected = tree_->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    // selectedItems() comes in selection order; the first selected row is the topmost one.
    const auto topmost = std::min_element(
        selected.begin(), selected.end(), [this](QTreeWidgetItem *a, QTreeWidgetItem *b) {
            return tree_->indexOfTopLevelItem(a) < tree_->indexOfTopLevelItem(b);
        });
    return static_cast<ListRow *>(*topmost)->owner();
}

void ListView::setSelectedItem(ListItem *item)
{
    // A null item, or one from another list, clears both the selection and the current row.
    if (!item || item->listView() != this) {
        tree_->clearSelection();
        tree_->setCurrentItem(nullptr);
        return;
    }
    // Applies any pending sort before changing the current row.
    ensureSorted();
    tree_->clearSelection();
    tree_->setCurrentItem(item->row());
    item->row()->setSelected(true);
}

ImageList *ListView::SmallIcons() const
{
    // Resolves the stored name through the host on first use and caches the result; const_cast
    // lets the getter fill the cache. It stays null until the host has a control of that name.
    if (!smallIcons_ && !smallIconsName_.isEmpty() && host())
        const_cast<ListView *>(this)->watchImageList(
            const_cast<ListView *>(this)->smallIcons_,
            qobject_cast<ImageList *>(host()->control(smallIconsName_)));
    return smallIcons_;
}

ImageList *ListView::Icons() const
{
    if (!icons_ && !iconsName_.isEmpty() && host())
        const_cast<ListView *>(this)->watchImageList(
            const_cast<ListView *>(this)->icons_,
            qobject_cast<ImageList *>(host()->control(iconsName_)));
    return icons_;
}

void ListView::setSmallIcons(ImageList *images)
{
    // While imageListsLocked_ is set, assignments are ignored. Clearing the name stops a later
    // lookup from replacing the list set here.
    if (imageListsLocked_)
        return;
    smallIconsName_.clear();
    watchImageList(smallIcons_, images);
}

void ListView::setIcons(ImageList *images)
{
    if (imageListsLocked_)
        return;
    iconsName_.clear();
    watchImageList(icons_, images);
}

QObject *ListView::smallIconsObject() const
{
    return SmallIcons();
}

QObject *ListView::iconsObject() const
{
    return Icons();
}

void ListView::watchImageList(QPointer<ImageList> &slot, ImageList *images)
{
    // Assigning the same list again changes nothing. Otherwise the old list's connections to this
    // object are cut, the new list's imagesChanged refreshes every row, and the rows are refreshed
    // once for the swap, even when images is null.
    if (slot == images)
        return;
    if (slot)
        slot->disconnect(this);
    slot = images;
    if (images)
        connect(images, &ImageList::imagesChanged, this, [this] { refreshAllRows(); });
    refreshAllRows();
}

ListItem *ListView::HitTest(double x, double y)
{
    ensureSorted();
    const ControlContainer *owner = container();
    // x and y are in container units relative to the tree widget; without a container they are
    // taken as pixels.
    const QPointF pixel =
        owner ? QPointF(owner->unitsToPixelsX(x), owner->unitsToPixelsY(y)) : QPointF(x, y);
    const QPoint inViewport = tree_->viewport()->mapFrom(tree_, pixel.toPoint());
    // A point outside the viewport, on the header or a scroll bar, hits no item.
    if (!tree_->viewport()->rect().contains(inViewport))
        return nullptr;
    const QModelIndex hit = tree_->indexAt(inViewport);
    if (!hit.isValid() || (!FullRowSelect() && hit.column() > 0))
        return nullptr;
    QTreeWidgetItem *row = tree_->itemAt(inViewport);
    return row ? static_cast<ListRow *>(row)->owner() : nullptr;
}

void ListView::Refresh()
{
    ensureSorted();
    // repaint rather than update, so the viewport is drawn before the call returns.
    tree_->viewport()->repaint();
}

int ListView::setExtendedStyle(int style, int mask)
{
    const int previous = extendedStyle_;
    // Mask 0 replaces every bit; otherwise only masked bits change. Example: previous 5, style 2,
    // mask 2 gives 7, and 5 is returned.
    extendedStyle_ = mask == 0 ? style : (previous & ~mask) | (style & mask);
    tree_->viewport()->update();
    return previous;
}

bool ListView::setColumnWidth(int column, int width)
{
    const int count = columns_.Count();
    // Widths below FitContentsAndTitle are rejected. Other negative widths fit the contents, and
    // FitContentsAndTitle also fits the title.
    if (column < 0 || column >= count || width < ListViewStyle::FitContentsAndTitle)
        return false;
    QHeaderView *header = tree_->header();
    int pixels = width;
    if (width < 0) {
        ensureSorted();
        // Public as a view member, protected in the tree view.
        pixels = std::max(static_cast<QAbstractItemView *>(tree_)->sizeHintForColumn(column), 0);
        if (width == ListViewStyle::FitContentsAndTitle) {
            pixels = std::max(pixels, header->sectionSizeHint(column));
            if (column == count - 1) {
                // The last column takes what the others leave of the list's width.
                int others = 0;
                for (int i = 0; i < column; ++i)
                    others += header->sectionSize(i);
                // Example: 400 pixels of space, with 250 taken by the other columns and 80 needed
                // by the last one's contents, gives 150.
                pixels = std::max(pixels, listTree(tree_)->columnSpace() - others);
            }
        }
    }
    header->resizeSection(column, pixels);
    return true;
}

void ListView::widenColumnsFor(ListItem *item)
{
    // Only in the report view. Earlier columns grow to fit this item but never shrink.
    if (!item || item->listView() != this || view_ != 3)
        return;
    QHeaderView *header = tree_->header();
    const int last = columns_.Count() - 1;
    int others = 0;
    for (int column = 0; column < last; ++column) {
        const int needed = listTree(tree_)->cellWidth(item->row(), column);
        if (needed > header->sectionSize(column))
            header->resizeSection(column, needed);
        others += header->sectionSize(column);
    }
    // The last column takes the largest of its need and the space left; with no columns, last is
    // -1 and nothing is resized.
    if (last >= 0) {
        const int needed = listTree(tree_)->cellWidth(item->row(), last);
        header->resizeSection(
            last, std::max({needed, listTree(tree_)->columnSpace() - others, 0}));
    }
}

int ListView::itemWidth(ListItem *item, int column) const
{
    if (!item || item->listView() != this || column < 0 || column >= columns_.Count())
        return 0;
    return listTree(tree_)->cellWidth(item->row(), column);
}

int ListView::columnSpace() const
{
    return listTree(tree_)->columnSpace();
}

int ListView::columnWidth(int column) const
{
    if (column < 0 || column >= columns_.Count())
        return 0;
    return tree_->header()->sectionSize(column);
}

int ListView::selectedCount() const
{
    return int(tree_->selectedItems().size());
}

double ListView::columnWidthUnits(int column) const
{
    const double pixels = columnWidth(column);
    return container() ? container()->pixelsToUnitsX(pixels) : pixels;
}

void ListView::setColumnWidthUnits(int column, double width)
{
    // !(width >= 0) rejects NaN as well as negative widths.
    if (column < 0 || column >= columns_.Count() || !(width >= 0))
        return;
    const double pixels = container() ? container()->unitsToPixelsX(width) : width;
    tree_->header()->resizeSection(column, int(std::lround(pixels)));
}

void ListView::itemAdded(ListItem *item, int position)
{
    const int count = tree_->topLevelItemCount();
    // An out-of-range position appends without sorting first. A position in range counts in the
    // shown order, so a pending sort is applied before inserting.
    if (position < 0 || position > count)
        position = count;
    else
        ensureSorted();
    tree_->insertTopLevelItem(position, item->row());
    refreshRow(item);
    // Queued after the row is filled in, so a sorted list moves the new row into place.
    requestSort();
}

void ListView::itemTextChanged(ListItem *item, int subItemIndex)
{
    refreshRow(item);
    // Sub item 0 stands for the item text, so only a change to the sort key's text schedules a
    // sort.
    if (subItemIndex == sortKey_)
        requestSort();
}

void ListView::refreshIcon(ListItem *item)
{
    ImageList *images = view_ == 0 ? Icons() : SmallIcons();
    const QVariant which = view_ == 0 ? item->Icon() : item->SmallIcon();
    // A missing image list or image leaves the row without an icon.
    const QPixmap pixmap = images ? images->pixmap(which) : QPixmap();
    item->row()->setIcon(0, pixmap.isNull() ? QIcon() : QIcon(pixmap));
    // The tree's icon size follows the list's image size when both sides are positive. Example: 16
    // by 16 images set a 16 by 16 icon size.
    if (images && images->ImageWidth() > 0 && images->ImageHeight() > 0)
        tree_->setIconSize(QSize(images->ImageWidth(), images->ImageHeight()));
}

void ListView::refreshRow(ListItem *item)
{
    ListRow *row = item->row();
    row->setText(0, item->Text());
    for (int column = 1; column < columns_.Count(); ++column) {
        const ColumnHeader *header = columns_.Item(column + 1);
        // Column c shows the sub item named by that column's SubItemIndex, not sub item c. Column
        // 0 always shows the item text.
        row->setText(column, item->SubItems(header->SubItemIndex()));
        row->setTextAlignment(column, columnAlignment(header->Alignment()));
    }
    refreshIcon(item);
}

void ListView::refreshAllRows()
{
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        refreshRow(static_cast<ListRow *>(tree_->topLevelItem(i))->owner());
}

void ListView::columnsChanged()
{
    QTreeWidgetItem *titles = tree_->headerItem();
    for (int column = 0; column < columns_.Count(); ++column) {
        const ColumnHeader *header = columns_.Item(column + 1);
        titles->setText(column, header->Text());
        // Column 0's title is always left-aligned.
        titles->setTextAlignment(column, column == 0 ? columnAlignment(0)
                                                     : columnAlignment(header->Alignment()));
    }
    // With no columns, the single tree column gets a blank title.
    if (columns_.Count() == 0)
        titles->setText(0, QString());
    refreshAllRows();
}

void ListView::columnInserted(int position, double width)
{
    QList<int> widths;
    // Collects the widths of the Count()-1 sections the tree still has. Example: widths 100 and
    // 80, with an insert at 1 and no width, become 100, 96, 80.
    for (int column = 0; column < columns_.Count() - 1; ++column)
        widths.append(tree_->header()->sectionSize(column));
    int pixels = defaultColumnPixels;
    if (width >= 0)
        pixels = int(std::lround(container() ? container()->unitsToPixelsX(width) : width));
    widths.insert(position, pixels);
    applyColumns(widths);
}

void ListView::columnRemoved(int position)
{
    QList<int> widths;
    // Reads Count()+1 sections, one more than columns_ now holds, then drops the removed one.
    for (int column = 0; column <= columns_.Count(); ++column)
        widths.append(tree_->header()->sectionSize(column));
    widths.removeAt(position);
    applyColumns(widths);
}

void ListView::applyColumns(const QList<int> &widths)
{
    // The tree keeps at least one column so item texts have somewhere to show.
    tree_->setColumnCount(std::max(1, int(widths.size())));
    for (int column = 0; column < widths.size(); ++column)
        tree_->header()->resizeSection(column, widths.at(column));
    if (widths.isEmpty())
        tree_->header()->resizeSection(0, defaultColumnPixels);
    columnsChanged();
    applyView();
}

QString ListView::sortText(const ListItem *item) const
{
    return sortKey_ == 0 ? item->Text() : item->SubItems(sortKey_);
}

void ListView::setSortComparison(SortComparison comparison)
{
    // The comparison gets the sort key and both texts and is read like QString::compare: negative
    // sorts first. Without it the sort ignores case.
    sortComparison_ = std::move(comparison);
    requestSort();
}

void ListView::requestSort()
{
    if (!sorted_ || sortDue_)
        return;
    // sortDue_ merges many changes into one sort on a zero-delay timer; a second request before it
    // fires schedules nothing.
    sortDue_ = true;
    // The rows are put in order before anyone reads the order, and for the next paint.
    QTimer::singleShot(0, this, [this] { ensureSorted(); });
}

void ListView::ensureSorted()
{
    // Readers call this to see sorted order before the timer fires. The flag is cleared first, and
    // if sorting was turned off meanwhile, nothing moves.
    if (!sortDue_)
        return;
    sortDue_ = false;
    if (sorted_)
        sortNow();
}

void ListView::sortNow()
{
    const int count = tree_->topLevelItemCount();
    std::vector<ListItem *> order;
    order.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        order.push_back(static_cast<ListRow *>(tree_->topLevelItem(i))->owner());
    const bool descending = sortOrder_ == 1;
    const auto before = [this, descending](const ListItem *a, const ListItem *b) {
        const int compared =
            sortComparison_ ? sortComparison_(sortKey_, sortText(a), sortText(b))
                            : QString::compare(sortText(a), sortText(b), Qt::CaseInsensitive);
        return descending ? compared > 0 : compared < 0;
    };
    // Rows already in order are left in the tree untouched.
    if (std::is_sorted(order.begin(), order.end(), before))
        return;
    // stable_sort keeps rows with equal keys in their present order.
    std::stable_sort(order.begin(), order.end(), before);

    // Taking the rows out drops their selection; it is restored after.
    QTreeWidgetItem *current = tree_->currentItem();
    const QList<QTreeWidgetItem *> selected = tree_->selectedItems();
    // Blocked so rebuilding the rows emits no current or selection signals.
    const QSignalBlocker blocker(tree_);
    tree_->invisibleRootItem()->takeChildren();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(count);
    for (ListItem *item : order)
        rows.append(item->row());
    tree_->addTopLevelItems(rows);
    if (current)
        tree_->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem *row : selected)
        row->setSelected(true);
}

bool ListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tree_->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            // Drag enter, move and drop on the viewport are all decided by handleDrop.
            return handleDrop(event);
        case QEvent::MouseButtonRelease: {
            // A click beside the rows is a Click of the list too (rows raise it after ItemClick).
            auto *mouse = static_cast<QMouseEvent *>(event);
            // Checked before the base filter runs, which may change the rows. self guards against
            // a handler deleting the control.
            const bool onRow = tree_->itemAt(mouse->position().toPoint()) != nullptr;
            QPointer<ListView> self(this);
            const bool taken = Control::eventFilter(watched, event);
            // Only a left-button release inside the viewport, off any row and not taken by the
            // base filter, raises Click.
            if (self && !taken && !onRow && mouse->button() == Qt::LeftButton &&
                tree_->viewport()->rect().contains(mouse->position().toPoint()))
                Click.raise();
            return taken;
        }
        default:
            break;
        }
    }
    return Control::eventFilter(watched, event);
}

bool ListView::handleDrop(QEvent *event)
{
    auto *drop = static_cast<QDropEvent *>(event);
    if (oleDropMode_ != 1) {
        event->ignore();
        // Returning true after ignoring keeps the tree's own drop handling from running.
        return true;
    }
    if (event->type() != QEvent::Drop) {
        // Enter and move are accepted as a copy so the drop can happen; only Drop raises
        // OLEDragDrop.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }
    const DataObject data = dataObjectFrom(drop->mimeData());
    int32_t effect = 1; // copy
    // The drop position is mapped from the viewport to the tree, then converted to units like
    // other mouse positions.
    const QPointF pixel = tree_->viewport()->mapTo(tree_, drop->position().toPoint());
    const QPointF units = mousePositionInUnits(pixel);
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    OLEDragDrop.raise(data, effect, buttonMask(drop->buttons()), shiftMask(drop->modifiers()),
                      float(units.x()), float(units.y()));
    return true;
}

void ListView::readProperties(const PropertyBag &bag)
{
    Control::readProperties(bag);
    const QJsonObject &values = bag.toJson();
    // Image lists are kept by name for the lazy lookup in SmallIcons and Icons; an empty name
    // keeps the current one.
    if (const QString name = values.value(QStringLiteral("SmallIcons")).toString(); !name.isEmpty())
        smallIconsName_ = name;
    if (const QString name = values.value(QStringLiteral("Icons")).toString(); !name.isEmpty())
        iconsName_ = name;
    const QJsonArray headers = values.value(QStringLiteral("ColumnHeaders")).toArray();
    // Headers given in the bag replace all existing columns; an absent or empty array keeps them.
    if (!headers.isEmpty())
        columns_.Clear();
    for (const QJsonValue &entry : headers) {
        const QJsonObject header = entry.toObject();
        // A missing Width reads -1, which gives the default width; a missing Alignment reads 0,
        // left. Tag is set only when Add returns a column.
        ColumnHeader *column = columns_.Add(0, header.value(QStringLiteral("Key")).toString(),
                                            header.value(QStringLiteral("Text")).toString(),
                                            header.value(QStringLiteral("Width")).toDouble(-1),
                                            header.value(QStringLiteral("Alignment")).toInt(0));
        if (column)
            column->setTag(header.value(QStringLiteral("Tag")).toString());
    }
    refreshAllRows();
}

} // namespace forms
