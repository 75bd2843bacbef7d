// What the user register's boxes show: one per rights position and the
// "MASTER" box, with the rules that tie them together. A change of a box,
// whoever makes it (the operator, another rule), runs its rules:
//   - "MASTER" ticked ticks every position but 131, 135, 136, 137 and 138
//     (unticked) and 162, 184 and 198 (left as they are); unticking it
//     changes nothing else;
//   - 129 and 136 exclude each other;
//   - a change of 192 sets 191 to "any of 192, 193, 194 ticked".
// Loading a stored user runs no rule: the boxes show the stored string as it
// is, whatever user was shown before, so an "&Alterar", "&Grava" with
// nothing ticked writes the rights back as they were.
#pragma once

#include "shell/Rights.h"

#include <QString>
#include <array>
#include <functional>

namespace admin {

class RightsBoxes {
public:
    RightsBoxes();

    bool box(int position) const { return boxes_.at(position - 1); }
    bool master() const { return master_; }

    // A box changed by the operator (or by code): the rules run.
    void setBox(int position, bool on);
    void setMaster(bool on);
    // "Desmarcar Todas as Opções": every position unticked, "MASTER" left.
    void clearAll();
    // A stored row: LIBERA position by position ("S" ticks; anything else,
    // past the end or null, unticks), and MASTER = "S"; no rule runs.
    void load(const QString& libera, const QString& master);

    // The rights string the register saves: exactly 198 "S"/"N".
    QString libera() const;
    QString masterValue() const { return master_ ? QStringLiteral("S") : QStringLiteral("N"); }

    // Told of every change: position (0 for "MASTER") and its new state.
    std::function<void(int position, bool on)> changed;

private:
    void set(int position, bool on);  // no rules

    std::array<bool, shell::kRightsPositions> boxes_{};
    bool master_ = false;
};

}  // namespace admin
