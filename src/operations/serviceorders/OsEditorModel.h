// The two service-order editors are one editor: model B/C ("Ordem de
// Serviço - Mod. B/C") and model D.A. ("Ordem de Serviço - Mod. D.A.", the
// installation of the firm 90.000.031/0001-31) differ only in what this
// table says. Every rule class serves both.
#pragma once

#include <QString>

namespace operations::serviceorders {

struct OsEditorModel {
    QString formName;  // the editor's name ("TF_Vendas_rm")
    QString caption;
    // The bottom buttons with their access letters, the project button
    // captioned "&Desenho".
    bool accessLetterButtons = false;
    // "Acresc.Serv." shown whatever CONTROLE 37 says.
    bool surchargeAlwaysShown = false;
    // "Retornar O.S. Autorizada p/ Liberada" offered whatever CONTROLE1 11 says.
    bool backToConferredAlways = false;
    // "Alterar": "Conferido" and "Autorizado" switched off first, and an
    // authorised O.S. refused while authorising lowers stock (CONTROLE1 11).
    bool alterLocksStatus = true;
    // What "Alterar" tells when the user keeps an authorised O.S. as it is.
    QString authorisedKept;
    // Item "Alterar", "Incluir" and "Desdobrar" switch the other item
    // buttons off.
    bool itemEditLocksButtons = true;
    // Comparison: the room balances carry the ordered and executed m².
    bool roomBalanceM2 = true;
    // Comparison result: the choice "Provisório" / "Definitivo" shown.
    bool resultChoiceShown = false;
    // Pop-up "Imprimir Etiquetas com Logo" / "sem Logo".
    bool labelsWithLogo = true;
    // The prints of model D.A. ("&Imprimir" dispatch of its own layouts).
    bool printsModelDA = false;
    // "Consultar" opens the model D.A. search.
    bool searchModelDA = false;
};

const OsEditorModel& osModelBC();
const OsEditorModel& osModelDA();

}  // namespace operations::serviceorders
