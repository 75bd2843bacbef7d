// The print of a follow-up note ("Acompanhamento de Orçamento/Pedidos"): the
// document's header, its client and professional, and the whole log. A4
// portrait, one page of text growing as the log does.
#pragma once

#include "sales/consult/NoteDocument.h"

#include "kit/report/Report.h"

namespace sales::consult {

class TF_Acompanha : public kit::report::Report {
public:
    TF_Acompanha(const NoteDocument& doc, const QString& companyName, const QString& log);

    kit::report::Memo* QRMemo1 = nullptr;
};

}  // namespace sales::consult
