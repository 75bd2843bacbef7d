// Where a received cheque went ("Destino:", free text) and its write-off
// ("Baixa": BX "1" with the date) or the reversal of it, each committed at
// once and followed by its audit line.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDate>
#include <QString>

namespace finance::cheques {

inline const QString kConfirmaExtorno = QStringLiteral("Cheque Baixado, Confirma Extorno?");

bool setDestination(const registers::Context& ctx, int codigo, const QString& destino);
// Writes the cheque off when it stands in hand (BX empty); otherwise asks
// "Cheque Baixado, Confirma Extorno?" and empties BX and DTBX. As the cheque
// stands in the database.
bool toggleWriteOff(const registers::Context& ctx, int codigo, const QDate& date);

}  // namespace finance::cheques
