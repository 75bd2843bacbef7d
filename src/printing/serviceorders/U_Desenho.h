// TF_Desenho ("Impressao do Projeto"): the project drawings of a service
// order, one a page, under a short header naming the order and the work site.
#pragma once

#include "printing/serviceorders/ServiceOrderLayout.h"

namespace printing::serviceorders {

class TF_Desenho : public ServiceOrderLayout {
public:
    explicit TF_Desenho(ServiceOrderPrintContext ctx);

private:
    kit::report::VariantRows Qy_Projetos;
};

}  // namespace printing::serviceorders
