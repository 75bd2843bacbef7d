// Globals of the main window's unit that other forms share.
//
// Caller codes: set by the opener just before it opens a picker or a dialog,
// read by that picker or dialog to know whose controls receive its result.
// Empty at start; nothing resets them, each keeps its last value.
#pragma once

#include <QString>

namespace shell {

inline QString PesqvenModo;     // seller picker: "1" seller statement, "2" production per measurer
inline QString PesqfunModo;     // employee picker: "1" employee form, "2" client form
inline QString PesproModo;      // product pickers: "1" sales entry ... "4"
inline QString PesproConsulta;  // "1": the product picker only shows prices
inline QString RecibosModo;     // receipts: "1" from the receivables screen, "2" from the menu
inline QString BpagarModo;      // payment form: "1", "2" opened from the menu
inline QString PesclirecModo;   // receivables client search: "1" collection, "2" client debits
inline QString PesqforModo;     // supplier picker: "1" supplier register, "2" payables entry

// The schema version this program expects (PARAM.TABDEF).
inline constexpr int VersaoBanco = 1646;
// The program version shown in the title and the status bar.
inline const QString VersaoSistema = QStringLiteral("8.7.014-ZRX - 25/07/2024");
// Support mode: 0 off, 1 on (never stored; 0 at every start).
inline int ModoSuporte = 0;

}  // namespace shell
