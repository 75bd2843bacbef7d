// The client a print of the sales form is about: the stored header's, or,
// for a document not yet saved, the one chosen on the form.
#pragma once

#include <QString>

namespace sales {

class TF_Vendas;

QString printedDocumentClient(const TF_Vendas& f);

}  // namespace sales
