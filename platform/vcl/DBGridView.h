// The grid's Qt view: a table view and its title row driven so that the grid's
// events come in the component library's order (mouse-up before title click,
// double click on the second press, width applied before the mouse-up that
// ends a resize), and the grid's keys (Insert, Ctrl+Delete, Esc, Tab,
// Ctrl+Home, Ctrl+End).
#pragma once

#include <QElapsedTimer>
#include <QHeaderView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include <chrono>
#include <functional>

namespace vcl {

class TDBGrid;

// Remembers the open cell editor, so that a post can take its text first; Esc
// in the editor also cancels the record's edit.
class DBGridDelegate : public QStyledItemDelegate {
public:
    DBGridDelegate(TDBGrid* grid, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void CommitEditor();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool IsTabOutOfGrid(const QEvent* event) const;
    void LeaveGrid(QWidget* editor, bool forward);

    TDBGrid* FGrid;
    mutable QPointer<QWidget> FEditor;
};

class DBGridHeader : public QHeaderView {
public:
    DBGridHeader(TDBGrid* grid, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    int SectionHandleAt(int x) const;  // the section whose border is under x, -1 when none
    void FinishRelease(QMouseEvent* e, bool sized);

    TDBGrid* FGrid;
    int FSizingSection = -1;
    int FSizingWidth = 0;
    int FPressedSection = -1;
};

class DBGridView : public QTableView {
public:
    explicit DBGridView(TDBGrid* grid);
    DBGridDelegate* Delegate() const { return FDelegate; }
    DBGridHeader* Header() const { return FHeader; }
    bool EditorOpen() const { return state() == QAbstractItemView::EditingState; }
    // Moves the view's current cell without telling the data set. The view
    // scrolls to it once the event loop runs, so that a run of moves made by
    // the program scrolls once; a hidden view scrolls when shown.
    void SetCurrentCell(int row, int column);
    // The data set moved to `row`. Qt's bookkeeping of a current cell costs
    // more than a record move, so the current cell follows once per run of
    // moves: when the event loop next runs (at most once a frame), and at once
    // before the view paints or takes the user's input.
    void FollowCurrentRecord(int row);
    // Brings a current cell left behind by moves to the data set's record.
    void UpdateCurrentCell();
    // Runs `change` and leaves the view scrolled as it was: a rebuild of the
    // columns would otherwise scroll to the current cell set anew.
    void KeepScrollPosition(const std::function<void()>& change);
    // Gives the focus to the next (or previous) control, as Tab does.
    void FocusNeighbour(bool forward);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void showEvent(QShowEvent* e) override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void FetchAhead(int row);
    void StartFollowing();
    void Follow();
    void ScrollToCurrent();
    std::chrono::milliseconds FollowDelay() const;
    void FitRowHeight();
    void RepaintCurrentCell();

    TDBGrid* FGrid;
    DBGridDelegate* FDelegate;
    DBGridHeader* FHeader;
    QTimer FFollowTimer;
    QElapsedTimer FFollowed;  // since the view last caught up with the data set
    bool FCurrentStale = false;  // the data set moved since the current cell was set
    bool FScrollPending = false;
    bool FSettingCurrent = false;
};

}  // namespace vcl
