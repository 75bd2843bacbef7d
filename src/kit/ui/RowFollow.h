// What stands for a list's current row follows every way the row becomes
// current. Boxes filled from the row, a panel of its details, a proposed
// amount, the buttons that act on the row: a row becomes current by a left
// click, and also by a right click (the press makes it current before the
// pop-up menu opens), a press on one row and a release on another, a letter
// typed in the grid, the arrow keys, the navigator, a search, a re-list, a
// delete, a print that walks the list, a timer. Shown only on a click, the
// boxes keep another row's values, and a confirm then writes one row with
// another row's figures.
//
// So the window names, once, what shows the row, and the kit runs it at every
// row change of the data set (DataSet::scrolled, which every road emits):
//
//   kit::ui::followRow(register_.Query1, this, [this] { register_.loadCurrent(); }, {&hold_});
//
// A click or key handler the shop's screen has may stay; it is never the
// only road. While an edit of the window is open the row change is told to
// that edit's hold (EditHold.h), by its form:
//
// - held: nothing is refilled (the typed line, a new row's values taken from
//   the row shown before, the buttons the edit turned off all stay), even
//   when the list is read again under the edit (a refused confirm);
// - re-target: the boxes are refilled and the edit's key follows the row
//   (not for an addition, which stays an addition);
// - grid editor: the grid is the edit; the row left was posted, and the row
//   reached is shown.
//
// Boxes that stand for the row the user chose in a grid, and not for a
// list's cursor that a load moves ("the room of the last clicked row"),
// follow the user's own roads in that grid instead: a press of either button
// on a row, a press on one row and a release on another, a letter, the keys.
//
//   kit::ui::followChosenRow(*ui->DBGrid6, this, [this] { showRoom(); });
//
// Such a window moves its list by code (a print, a re-list, first()) only
// through its follower, which fills the boxes again from the row reached:
// a window that wrote first() and forgot the boxes would show one title's
// amount over another and a confirm would pay the row reached with it.
//
//   chosen_->moveByCode([this] { Qy_Contasp_->first(); });
//
// A button that acts on the row (a confirm) is turned back on only by a road
// that fills the boxes from the row it will act on: a choice of the row, or
// a move through moveByCode. A move made while a held edit is open (a
// confirm that re-lists before its panel closes) is shown when the edit
// ends, before the window's own code after the end.
//
// A window that keeps its boxes apart from the list on purpose (the figures
// of the row the cashier picked) acts on the key the boxes were filled from
// through AskedRow.h, or turns the row's buttons off while the boxes belong
// to another row.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <vector>

namespace kit::db {
class DataSet;
}

namespace kit::ui {

class DbGrid;
class EditHold;

class RowFollower : public QObject {
    Q_OBJECT
public:
    enum class Roads {
        Every,     // every row change of the data set
        UsersOwn,  // the user's own roads in one grid
    };

    // Also told to this hold while its edit is open.
    RowFollower& alsoHeldBy(EditHold& hold);
    // The key a re-target hold takes from the row reached (default: the data
    // set's key fields).
    RowFollower& retargetBy(std::function<QVariant()> key);
    // Whether a held edit keeps the boxes as they are now.
    bool holding() const;
    // Shows the current row now, as a row change would.
    void showNow();
    // A move of the list made by code (a print, a re-list, first(), a
    // locate): `move` runs, and the boxes are filled once from the row
    // reached, as the user's choice of it fills them, also when `move`
    // throws after the list moved. An edit held keeps them until it ends,
    // and then they show the row reached. Every code move of a list whose
    // boxes keep the chosen row goes through here.
    void moveByCode(const std::function<void()>& move);
    // Whether the row shown now was reached by a move made by code (a
    // print, a re-list, a tool), not by the user's choice: a panel that
    // works on the row the user chose keeps its own.
    static bool showingMoveByCode();

    Roads roads() const { return roads_; }
    kit::db::DataSet* dataSet() const;
    DbGrid* grid() const { return grid_; }
    // The window the follower serves (its owner's window).
    QWidget* window() const;

    // Every follower alive (the walk over every window reads them).
    static std::vector<const RowFollower*> alive();

    friend void moveByCode(kit::db::DataSet& ds, const std::function<void()>& move);

    ~RowFollower() override;

    // Made by followRow and followChosenRow.
    RowFollower(QObject* owner, std::function<void()> show, std::function<bool()> whole, Roads roads,
                kit::db::DataSet* ds, DbGrid* grid, std::initializer_list<EditHold*> holds);

private:
    void rowChanged();
    // `move` runs once; each follower `over` gives, asked before and again
    // after it, shows the row reached once, as moveByCode says.
    static void moveTogether(const std::function<std::vector<RowFollower*>()>& over, const std::function<void()>& move);
    void moved();
    void showMoved();
    QVariant currentKey() const;

    std::function<void()> show_;
    std::function<bool()> whole_;
    Roads roads_;
    QPointer<kit::db::DataSet> ds_;
    QPointer<DbGrid> grid_;
    std::vector<EditHold*> holds_;  // no QObjects: asked only while alive
    std::function<QVariant()> key_;
    bool showing_ = false;
    bool moving_ = false;
};

// A move made by code of a data set that several lists show, each with its
// boxes of the row the user chose (the sales form's item lists and their
// panels, all over its items): `move` runs once, and every follower of the
// user's roads over `ds` is moved as its own moveByCode moves it (shown once
// from the row reached, also when `move` throws after the list moved; under
// a held edit, when the edit ends).
//
//   kit::ui::moveByCode(f.tMovitemp, [&f] { f.tMovitemp.first(); });
void moveByCode(kit::db::DataSet& ds, const std::function<void()>& move);

// Runs `show` (guarded: a failure is shown, as any action's) at every row
// change of `ds`, told to `holds` while one of their edits is open. The
// follower belongs to `owner` (the window or panel) and ends with it; from
// the moment the owner's own destructor has ended it shows nothing.
template <class Owner>
RowFollower& followRow(kit::db::DataSet& ds, Owner* owner, std::function<void()> show,
                       std::initializer_list<EditHold*> holds = {})
{
    auto* f = new RowFollower(
        owner, std::move(show), [owner] { return dynamic_cast<Owner*>(static_cast<QObject*>(owner)) != nullptr; },
        RowFollower::Roads::Every, &ds, nullptr, holds);
    return *f;
}

// Runs `show` whenever the user makes a row current in `grid` by a road of
// his own, or presses the row that is current already; a load, a re-list or
// code moving the data set does not.
template <class Owner>
RowFollower& followChosenRow(DbGrid& grid, Owner* owner, std::function<void()> show,
                             std::initializer_list<EditHold*> holds = {})
{
    auto* f = new RowFollower(
        owner, std::move(show), [owner] { return dynamic_cast<Owner*>(static_cast<QObject*>(owner)) != nullptr; },
        RowFollower::Roads::UsersOwn, nullptr, &grid, holds);
    return *f;
}

}  // namespace kit::ui
