// TF_Desenho ("Impressao do Projeto"): the project drawings of a service
// order, one a page, under a short header naming the order and the work site.
#pragma once

#include "printing/serviceorders/ServiceOrderLayout.h"

namespace printing::serviceorders {

class TF_Desenho : public ServiceOrderLayout {
public:
    explicit TF_Desenho(ServiceOrderPrintContext ctx) : TF_Desenho(std::move(ctx), false) {}

protected:
    // `modelDA`: TF_Desenhod, whose work-site lines print in 10 pt.
    TF_Desenho(ServiceOrderPrintContext ctx, bool modelDA);

private:
    kit::report::VariantRows Qy_Projetos;
};

// TF_Desenhod: the project drawings of a model D.A. service order.
class TF_Desenhod : public TF_Desenho {
public:
    explicit TF_Desenhod(ServiceOrderPrintContext ctx) : TF_Desenho(std::move(ctx), true) {}
};

}  // namespace printing::serviceorders
