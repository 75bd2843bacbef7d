// Where a received cheque went ("Destino:", free text) and its write-off
// ("Baixa": BX "1" with the date) or the reversal of it, each committed at
// once and followed by its audit line.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <QString>

namespace finance::cheques {

inline const QString kConfirmaExtorno = QStringLiteral("Cheque Baixado, Confirma Extorno?");
inline const QString kChequeUtilizado = QStringLiteral(
    "Este cheque foi utilizado em um pagamento ou transferência; sua baixa não pode ser estornada aqui.");
inline const QString kChequeDevolvido =
    QStringLiteral("O recebimento deste cheque foi estornado no caixa; sua baixa não pode ser estornada.");

bool setDestination(const registers::Context& ctx, int codigo, const QString& destino);
// Writes the cheque off when it stands in hand (BX empty); otherwise asks
// "Cheque Baixado, Confirma Extorno?" and empties BX and DTBX, for a cheque
// written off here (or a pick left behind) only: one handed over in a payment
// or transferred is refused, and so is one whose receipt at the cash desk's
// cheque panel was given back whole (its money went back to the client). As the cheque stands in the database, read
// again under its lock.
bool toggleWriteOff(const registers::Context& ctx, int codigo, const QDate& date);

}  // namespace finance::cheques
