// The boxes a window shows a stored row in, as it showed them.
//
// Where the shop's screen leaves boxes live while a row is only shown (a
// list that fills the bank's code and name, a drawer typed over), what the
// user gives there is part of the alteration that follows: the screen's
// "Alterar" keeps the boxes as they are and its "Gravar" writes them. A
// window whose "Alterar" reads the row again (to write it over what is stored
// now, kit::db::ShownRow, finance's EditedRow) would drop it: it takes the
// boxes as shown each time it shows a row from the store, and at "Alterar"
// puts back over the row read again what was given since.
//
//   shown_.watch({ui->Edit4, ui->Edit2, ...});  // the row's boxes
//   shown_.shown();                            // a row shown from the store
//   ...
//   const auto given = shown_.given();         // "Alterar"
//   showRowReadAgain();
//   shown_.reapply(given);
//
// The measure is what each box shows (its text, its tick, its choice), so a
// box the user set back to what was shown is no change.
#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QVariant>
#include <initializer_list>

class QWidget;

namespace kit::ui {

class ShownBoxes {
public:
    // The boxes of the row (given once the window's controls exist).
    void watch(std::initializer_list<QWidget*> boxes);

    // The boxes show a row read from the store now.
    void shown();
    // No row is shown (nothing to measure from): nothing counts as given.
    void forget();
    // The boxes whose value differs from what was shown, with their value.
    QMap<QWidget*, QVariant> given() const;
    // Puts `given` back into its boxes.
    static void reapply(const QMap<QWidget*, QVariant>& given);

    // What a box shows, as one value; and setting it.
    static QVariant valueOf(const QWidget* box);
    static void setValue(QWidget* box, const QVariant& value);

private:
    QList<QPointer<QWidget>> boxes_;
    QList<QVariant> shown_;
    bool hasRow_ = false;
};

}  // namespace kit::ui
