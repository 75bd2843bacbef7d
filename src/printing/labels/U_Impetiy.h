// TF_Impetiy ("Impressão de Etiqueta Avulsa com Valores"): the price loose
// label of 100 x 25 mm, the label's text in Arial 8 bold, with the labels'
// logo (logoEtiq.jpg) at the left when asked for.
#pragma once

#include "kit/report/Report.h"

#include <QStringList>

namespace printing {

class TF_Impetiy : public kit::report::Report {
public:
    TF_Impetiy(const QStringList& text, bool withLogo, const QString& logoPath);
};

}  // namespace printing
