// The user's rights, read where a guarded function needs them: one character
// of USUARIOS.LIBERA per function position (1-based), "S" grants, anything
// else (another letter, a lower-case "s", a blank, a position past the end of
// the string, a null string) does not. MASTER = "S" marks a master user, whom
// many functions admit where the position is not granted.
//
//   if (!shell::currentRights().grantedOrMaster(155)) refuse();
//
// Rights are always those of the user who logged in at this seat; before a
// login (or after a declined take-over, or at the first access) nobody holds
// any right and nobody is a master (Session::rights()).
#pragma once

#include <QString>

namespace shell {

// Positions that restrict the user when they hold "S".
namespace restriction {
constexpr int kSpecialTableOnly = 131;    // pickers show the special price table only
constexpr int kFinanceDatesLocked = 134;  // finance forms lock their dates (not for masters)
constexpr int kProductionOrderReadOnly = 135;
constexpr int kMarkupOnly = 136;  // the line tool accepts markups only
constexpr int kOrdersWithoutAmounts = 184;
}  // namespace restriction

// Position 76: "Acesso à Todos Orç. e Pedidos".
constexpr int kAllOrdersPosition = 76;
// Position 198: the payables and receivables summary after login.
constexpr int kSummaryAfterLoginPosition = 198;
// Width of the rights string the register writes.
constexpr int kRightsPositions = 198;

class Rights {
public:
    Rights() = default;  // nothing granted, not a master
    Rights(QString libera, QString master) : libera_(std::move(libera)), master_(std::move(master)) {}

    // The character at p is "S".
    bool granted(int p) const;
    // Granted, or the user is a master.
    bool grantedOrMaster(int p) const { return granted(p) || isMaster(); }
    bool isMaster() const { return master_ == QLatin1String("S"); }

    // A restricting position (131, 134, 135, 136, 184) holds "S"; 134 never
    // restricts a master.
    bool restricted(int p) const;

    // Position 76, read both ways: the budget/order consultation limits the
    // user to their own documents unless it holds "S"; the entry forms preset
    // the seller to the user's name only when it holds "N" (a string that ends
    // before 76 is limited but gets no preset seller).
    bool limitedToOwnDocuments() const { return !granted(kAllOrdersPosition); }
    bool presetsSeller() const;

    const QString& libera() const { return libera_; }
    const QString& master() const { return master_; }

private:
    QString libera_;
    QString master_;
};

}  // namespace shell
