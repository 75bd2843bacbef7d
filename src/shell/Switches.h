// The parameter record's switch strings PARAM.CONTROLE (50 positions) and
// PARAM.CONTROLE1 (86 in use): one character per option, read by 1-based
// position. An option is on when its character is "V"; "F", any other
// character, a position past the end and a null string are off.
//
// Flags are whole columns: "1" on (PARAM.RT: "X"), anything else off.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace kit::db {
class Transaction;
}

namespace shell {

// The character at p is "V".
bool switchOn(const QString& switches, int p);
// The one reading that takes anything but "F" as on (the sales save's
// "Pagar RT Sob. Acréscimos", CONTROLE position 27): a short string reads on.
bool switchNotOff(const QString& switches, int p);
// CONTROLE position 14 "Relatórios em formulários prontos": the shop prints
// on paper whose heading is already printed, so the layouts keep their page
// header blank, PARAM.NVIAS pixels tall (an empty NVIAS takes no height).
// None when the option is off.
std::optional<int> preprintedHeader(const QString& controle, const QVariant& nvias);
// A one-character flag column: on when it holds exactly `onValue`.
inline bool flagOn(const QString& value, const QString& onValue = QStringLiteral("1"))
{
    return value == onValue;
}

// PARAM.N_DIAS_LIM 7, print model 7: a document's observations are a memo
// without limit, kept whole in OBS1 of the sales header (MOVIMENTO) and of
// the production orders made from it (MOVENTREGA); OBS stays empty there.
inline bool observationsInMemo(int nDiasLim)
{
    return nDiasLim == 7;
}
// The same, read from the parameter record now.
bool observationsInMemo(kit::db::Transaction& tr);

class Switches {
public:
    Switches() = default;
    Switches(QString controle, QString controle1) : controle_(std::move(controle)), controle1_(std::move(controle1)) {}

    bool controle(int p) const { return switchOn(controle_, p); }
    bool controle1(int p) const { return switchOn(controle1_, p); }
    const QString& controleText() const { return controle_; }
    const QString& controle1Text() const { return controle1_; }

private:
    QString controle_;
    QString controle1_;
};

}  // namespace shell
