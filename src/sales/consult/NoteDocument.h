// The document a follow-up note or a financial situation is about, read
// from where its window was opened: the sales form's loaded document, or the
// row selected in the consultation. The prints take their header from the
// same place, so a note opened from the consultation prints that row's
// header, not whatever the sales form holds.
#pragma once

#include <QString>

namespace sales::consult {

enum class OpenedFrom { SalesForm, Consultation };

inline const QString kGraveAntesDoAcompanhamento =
    QStringLiteral("Grave o documento antes de registrar o acompanhamento.");

struct NoteDocument {
    int pedido = 0;
    // A document on the sales form that is not stored yet (new, or derived
    // from the one loaded, whose number the form still shows) has no note:
    // a remark would be filed under another document's number.
    bool saved = true;
    bool order = false;  // "PEDIDO" on the print, else "ORÇAMENTO"
    QString date;        // dd/mm/yyyy
    QString seller, client, clientCode, phone, cell, fax, architect;
};

NoteDocument noteDocument(OpenedFrom from);

}  // namespace sales::consult
