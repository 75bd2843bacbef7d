// The client a print of the sales form is about: the stored header's when the
// document on screen is the stored one, or else (a new document, a derived
// budget not yet saved) the one chosen on the form.
#pragma once

#include <QString>

namespace sales {

class TF_Vendas;

QString printedDocumentClient(const TF_Vendas& f);

}  // namespace sales
