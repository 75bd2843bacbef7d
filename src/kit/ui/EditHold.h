// An edit and its row. From "Incluir"/"Alterar"/"Novo" to "Confirma"/"Gravar"
// a window keeps the key of the row the edit began on, and the confirm writes
// that row (where CODIGO = the key kept), never whatever row the list's
// cursor stands on by then. The boxes and the key always agree, in one of
// three ways, chosen per window in the table of EditWindows.h:
//
// - held: while the edit is open, the controls that could move, re-list or
//   refill the row (the list or grid, a navigator, search and filter boxes,
//   radios that re-list, "&Pesquisa", the other item buttons) are off; they
//   come back as they were when the edit ends, saved or cancelled.
// - re-target: a click on another row during the edit refills every box from
//   that row, and the kept key follows it (retarget()), so the confirm writes
//   the row whose values the boxes show.
// - grid editor: the grid itself is the editor; leaving a row posts that
//   row's own values, and a re-list posts first.
//
//   kit::ui::EditHold hold_{this};                        // a member of the window
//   hold_.begin(quotes_->value("CODIGO"), {ui->grid, ui->BitBtn1, ui->Edit9});
//   ...                                                   // the user types
//   saveQuote(db, hold_.key(), ...);                      // the row the edit began on
//   hold_.end();
//
// A refused confirm leaves the hold as it is: nothing that moves the row comes
// back on before the checks pass. The window's own buttons for the edit
// (confirm, cancel, the entry's own re-pick) are never movers.
#pragma once

#include "kit/ui/EditWindows.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;

namespace kit::db {
class DataSet;
}

namespace kit::ui {

class EditHold {
public:
    // The window's form comes from the table by the window's object name
    // (its class name when it has none); `name` names a panel or part of a
    // window that has an entry of its own in the table.
    explicit EditHold(QWidget* window, const QString& name = {});
    ~EditHold();
    EditHold(const EditHold&) = delete;
    EditHold& operator=(const EditHold&) = delete;

    EditForm form() const { return form_; }
    const QString& name() const { return name_; }

    // Starts an edit on the row `key` (a null QVariant for an addition; a
    // QVariantList for a key of several fields). In a held window each of
    // `movers` that is enabled now is turned off until end(); in the other
    // forms they are only remembered (movers()).
    void begin(const QVariant& key, std::initializer_list<QWidget*> movers = {});
    void begin(const QVariant& key, const std::vector<QWidget*>& movers);
    // Adds controls to the edit begun (a panel shown only now).
    void hold(std::initializer_list<QWidget*> movers);

    // For a window whose edit is its data set's: the edit begins whenever
    // `ds` starts editing (on the key `keyFields` of its row, none for a new
    // row) with `movers`, and ends when `ds` leaves editing, posted,
    // cancelled or closed.
    void follow(kit::db::DataSet& ds, const QStringList& keyFields, std::vector<QWidget*> movers);

    bool active() const { return active_; }
    bool isAddition() const { return active_ && key_.isNull(); }
    // The key of the row the edit began on (or was re-targeted to).
    const QVariant& key() const { return key_; }

    // Re-target: the boxes were refilled from the clicked row, whose key
    // the edit now keeps.
    void retarget(const QVariant& key);

    // Ends the edit, saved or cancelled: the controls it turned off come back
    // on, the key is forgotten, and what was asked to run at the end runs.
    void end();

    // Runs `run` once when this edit ends (`who` gone by then: nothing); a
    // second call for the same `who` replaces the first. A list moved by
    // code under a held edit shows the row reached when the edit ends.
    void atEnd(QObject* who, std::function<void()> run);

    // The controls handed to begin()/hold(), for the walk over every window.
    std::vector<QWidget*> movers() const;

    // Every hold alive now (the walk reads the held controls of a window).
    static std::vector<const EditHold*> alive();
    QWidget* window() const { return window_; }

private:
    void takeOff(QWidget* w);

    QPointer<QWidget> window_;
    QString name_;
    EditForm form_ = EditForm::Held;
    bool active_ = false;
    QVariant key_;
    std::vector<QPointer<QWidget>> movers_;
    std::vector<QPointer<QWidget>> turnedOff_;
    QMetaObject::Connection followed_;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> atEnd_;
};

}  // namespace kit::ui
