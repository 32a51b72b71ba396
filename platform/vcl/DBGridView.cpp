#include "platform/vcl/DBGridView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include "platform/rtl/FlagScope.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Forms.h"

namespace vcl {

namespace {

// Rows as a spreadsheet has them: the text's height and a few pixels.
constexpr int RowPadding = 4;

TMouseButton ButtonFromQt(Qt::MouseButton button) {
    if (button == Qt::RightButton) return mbRight;
    if (button == Qt::MiddleButton) return mbMiddle;
    return mbLeft;
}

// Fires the grid's OnMouseUp with the position in the grid's own coordinates.
void FireMouseUp(TDBGrid* grid, QWidget* source, QMouseEvent* e) {
    const QPoint p = source->mapTo(grid->Widget(), e->position().toPoint());
    if (grid->OnMouseUp)
        grid->OnMouseUp(grid, ButtonFromQt(e->button()),
                        ShiftFromQt(static_cast<int>(e->modifiers())), p.x(), p.y());
}

}  // namespace

DBGridDelegate::DBGridDelegate(TDBGrid* grid, QObject* parent)
    : QStyledItemDelegate(parent), FGrid(grid) {}

// Typing puts the record into edit mode at once, as the component library's
// grid does, so that a move of the data set posts it; the text itself goes
// into the field when the editor is committed.
QWidget* DBGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    FEditor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(FEditor.data()))
        QObject::connect(line, &QLineEdit::textEdited, line,
                         [grid = FGrid] { Guard([&] { grid->EditRecord(); }); });
    return FEditor;
}

void DBGridDelegate::CommitEditor() {
    if (FEditor) emit commitData(FEditor);
}

bool DBGridDelegate::eventFilter(QObject* object, QEvent* event) {
    if (auto* editor = qobject_cast<QWidget*>(object); editor && IsTabOutOfGrid(event)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        LeaveGrid(editor, key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    }
    const bool escape = event->type() == QEvent::KeyPress &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    const bool handled = QStyledItemDelegate::eventFilter(object, event);
    if (escape) Guard([&] { FGrid->CancelEdit(); });
    return handled;
}

// Without dgTabs, Tab does not move between cells: from an open editor, as
// from the grid itself, it goes to the neighbouring control. Qt's own editor
// would move to the next cell and select its text.
bool DBGridDelegate::IsTabOutOfGrid(const QEvent* event) const {
    if (event->type() != QEvent::KeyPress || (FGrid->Options() & dgTabs)) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
}

// The typed text goes into the record's edit buffer, then the focus moves on.
void DBGridDelegate::LeaveGrid(QWidget* editor, bool forward) {
    emit commitData(editor);
    emit closeEditor(editor, NoHint);
    FGrid->FView->FocusNeighbour(forward);
}

DBGridHeader::DBGridHeader(TDBGrid* grid, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), FGrid(grid) {
    setSectionsClickable(false);  // a clickable title would select its column's cells
    setHighlightSections(false);
    setMinimumSectionSize(0);  // the grid itself refuses widths of 1 pixel or less
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setStretchLastSection(false);
}

// As Qt's header finds the border it resizes: near the left edge of a section
// it is the previous visible section's, near the right edge this section's.
int DBGridHeader::SectionHandleAt(int x) const {
    int visual = visualIndexAt(x);
    if (visual == -1) return -1;
    const int logical = logicalIndex(visual);
    const int pos = sectionViewportPosition(logical);
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    if (x < pos + grip) {
        while (visual > 0) {
            const int previous = logicalIndex(--visual);
            if (!isSectionHidden(previous)) return previous;
        }
        return -1;
    }
    if (x > pos + sectionSize(logical) - grip) return logical;
    return -1;
}

void DBGridHeader::mousePressEvent(QMouseEvent* e) {
    FSizingSection = -1;
    FPressedSection = -1;
    if (e->button() == Qt::LeftButton) {
        const int x = e->position().toPoint().x();
        const int handle = SectionHandleAt(x);
        if (handle >= 0 && (FGrid->Options() & dgColumnResize)) {
            FSizingSection = handle;
            FSizingWidth = sectionSize(handle);
        } else {
            FPressedSection = logicalIndexAt(x);
        }
    }
    QHeaderView::mousePressEvent(e);
}

void DBGridHeader::mouseMoveEvent(QMouseEvent* e) {
    QHeaderView::mouseMoveEvent(e);
    if (FPressedSection >= 0 && (e->buttons() & Qt::LeftButton) && sectionsMovable() &&
        visualIndex(FPressedSection) != visualIndexAt(e->position().toPoint().x()))
        FGrid->SetState(gsColMoving);
}

void DBGridHeader::mouseReleaseEvent(QMouseEvent* e) {
    const bool sized = FSizingSection >= 0;
    QHeaderView::mouseReleaseEvent(e);  // Qt ends its own resize or move first
    FinishRelease(e, sized);
    FSizingSection = -1;
    FPressedSection = -1;
}

// The release's events in the component library's order: the new width, or
// the column move and OnColumnMoved; then OnMouseUp; then the title click,
// unless the release ended a resize.
void DBGridHeader::FinishRelease(QMouseEvent* e, bool sized) {
    TDBGrid* grid = FGrid;
    const QPoint pos = e->position().toPoint();
    const int from = FPressedSection;
    const int to = from >= 0 ? visualIndex(from) : -1;
    for (int v = 0; v < count(); ++v)  // the grid's columns are the header's order
        if (logicalIndex(v) != v) moveSection(visualIndex(v), v);
    if (sized) {
        const int width = sectionSize(FSizingSection);
        if (width > 1) {
            grid->Columns().Items(FSizingSection)->SetWidth(width);
        } else {
            resizeSection(FSizingSection, FSizingWidth);
        }
    }
    Guard([&] {
        struct StateReset {
            TDBGrid* g;
            ~StateReset() { g->SetState(gsNormal); }
        } reset{grid};
        if (sized) {
            grid->SetState(gsColSizing);
            FireMouseUp(grid, viewport(), e);
            return;
        }
        grid->SetState(gsNormal);
        if (from >= 0 && to >= 0 && from != to) grid->MoveColumn(from, to, true);
        FireMouseUp(grid, viewport(), e);
        if (e->button() != Qt::LeftButton || !viewport()->rect().contains(pos)) return;
        const int column = logicalIndexAt(pos.x());
        if (column >= 0 && column < grid->Columns().Count() && grid->OnTitleClick)
            grid->OnTitleClick(grid->Columns().Items(column));
    });
}

// The second press of a double click fires OnDblClick and nothing else: a
// resize or drag that Qt began on that press is ended where it stands.
void DBGridHeader::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    QMouseEvent release(QEvent::MouseButtonRelease, e->position(), e->scenePosition(),
                        e->globalPosition(), e->button(), Qt::NoButton, e->modifiers());
    QHeaderView::mouseReleaseEvent(&release);
    FSizingSection = -1;
    FPressedSection = -1;
    CallHandler(FGrid->OnDblClick, FGrid);
}

DBGridView::DBGridView(TDBGrid* grid)
    : FGrid(grid), FDelegate(new DBGridDelegate(grid, this)), FHeader(new DBGridHeader(grid, this)) {
    setHorizontalHeader(FHeader);
    setItemDelegate(FDelegate);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FitRowHeight();
    FFollowTimer.setSingleShot(true);
    QObject::connect(&FFollowTimer, &QTimer::timeout, this, [this] { Follow(); });
}

void DBGridView::SetCurrentCell(int row, int column) {
    FCurrentStale = false;
    if (!model() || row < 0 || column < 0) return;
    const QModelIndex index = model()->index(row, column);
    if (!index.isValid()) return;
    if (currentIndex() != index) {
        const rtl::FlagScope settingCurrent(FSettingCurrent);
        const bool autoScrolling = hasAutoScroll();
        setAutoScroll(false);  // Qt would scroll at once on every move
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        setAutoScroll(autoScrolling);
    }
    FetchAhead(row);
    FScrollPending = true;
    if (isVisible()) StartFollowing();
}

void DBGridView::FollowCurrentRecord(int row) {
    FCurrentStale = true;
    FetchAhead(row);
    StartFollowing();
}

void DBGridView::UpdateCurrentCell() {
    if (!FCurrentStale) return;
    FCurrentStale = false;
    if (model()) FGrid->SyncCurrentFromDataSet();  // a grid being destroyed has none
}

// On the last row it knows a shown view asks for the next batch, as Qt does
// once scrolled there; so a walk adds rows to the view in batches, not one by one.
void DBGridView::FetchAhead(int row) {
    if (isVisible() && row == model()->rowCount() - 1 && model()->canFetchMore({}))
        model()->fetchMore({});
}

void DBGridView::StartFollowing() {
    if (!FFollowTimer.isActive()) FFollowTimer.start(FollowDelay());
}

// Each scroll copies the shown rows; a loop that moves record by record
// catches up and scrolls at most once per frame, as often as the window repaints.
std::chrono::milliseconds DBGridView::FollowDelay() const {
    constexpr qint64 frame = 16;
    if (!FFollowed.isValid() || FFollowed.elapsed() >= frame) return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(frame - FFollowed.elapsed());
}

void DBGridView::Follow() {
    UpdateCurrentCell();
    FFollowTimer.stop();  // setting the cell asked for the scroll that follows here
    FFollowed.start();
    ScrollToCurrent();
}

void DBGridView::ScrollToCurrent() {
    if (!FScrollPending || !isVisible()) return;
    FScrollPending = false;
    if (currentIndex().isValid()) scrollTo(currentIndex());
}

void DBGridView::showEvent(QShowEvent* e) {
    QTableView::showEvent(e);
    if (FScrollPending || FCurrentStale) FFollowTimer.start(0);
}

// The current cell is marked while the grid has the focus; with
// dgAlwaysShowSelection also without it, in the colours of an active window.
void DBGridView::initViewItemOption(QStyleOptionViewItem* option) const {
    QTableView::initViewItemOption(option);
    if (FGrid->Options() & dgAlwaysShowSelection) {
        option->state |= QStyle::State_Active;
    } else if (!hasFocus()) {
        QPalette& palette = option->palette;
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setBrush(group, QPalette::Highlight, palette.brush(group, QPalette::Base));
            palette.setBrush(group, QPalette::HighlightedText,
                             palette.brush(group, QPalette::Text));
        }
    }
}

void DBGridView::FitRowHeight() {
    const int height = fontMetrics().height() + RowPadding;
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

void DBGridView::changeEvent(QEvent* e) {
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange) FitRowHeight();
}

// The mark of the current cell depends on the focus.
void DBGridView::focusInEvent(QFocusEvent* e) {
    UpdateCurrentCell();
    QTableView::focusInEvent(e);
    RepaintCurrentCell();
}

void DBGridView::focusOutEvent(QFocusEvent* e) {
    QTableView::focusOutEvent(e);
    RepaintCurrentCell();
}

void DBGridView::RepaintCurrentCell() {
    UpdateCurrentCell();
    viewport()->update(visualRect(currentIndex()));
}

// A paint shows, and a click or a drag starts from, the data set's record.
bool DBGridView::viewportEvent(QEvent* e) {
    switch (e->type()) {
        case QEvent::Paint:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            UpdateCurrentCell();
            break;
        default:
            break;
    }
    return QTableView::viewportEvent(e);
}

void DBGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);  // commits an open cell editor first
    if (!FSettingCurrent && current.isValid()) FGrid->CurrentCellChanged(current.row(), current.column());
}

void DBGridView::keyPressEvent(QKeyEvent* e) {
    UpdateCurrentCell();  // the arrow keys move from the data set's record
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
        case Qt::Key_Insert:
            if (!ctrl) {
                Guard([&] { FGrid->InsertRecord(); });
                return;
            }
            break;
        case Qt::Key_Delete:
            if (ctrl) {
                Guard([&] { FGrid->DeleteRecord(); });
                return;
            }
            break;
        case Qt::Key_Home:
        case Qt::Key_End:
            if (ctrl) {  // the table's ends, not those of the rows fetched so far
                Guard([&] { FGrid->GoToEnd(e->key() == Qt::Key_End); });
                return;
            }
            break;
        case Qt::Key_Escape:
            Guard([&] { FGrid->CancelEdit(); });
            e->ignore();  // the window still sees it
            return;
        default:
            break;
    }
    QTableView::keyPressEvent(e);
}

void DBGridView::KeepScrollPosition(const std::function<void()>& change) {
    const int column = horizontalScrollBar()->value();
    const int row = verticalScrollBar()->value();
    change();
    updateGeometries();  // the scroll bars' ranges for the columns as they are now
    horizontalScrollBar()->setValue(column);
    verticalScrollBar()->setValue(row);
    FScrollPending = false;
}

void DBGridView::FocusNeighbour(bool forward) { focusNextPrevChild(forward); }

void DBGridView::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    Guard([&] { FireMouseUp(FGrid, viewport(), e); });
}

void DBGridView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) CallHandler(FGrid->OnDblClick, FGrid);
    QTableView::mouseDoubleClickEvent(e);
}

}  // namespace vcl
