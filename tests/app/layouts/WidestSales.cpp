// The layouts of sales and its print dispatch, filled with the widest values.
#include "EveryLayout.h"

#include "printing/layouts/U_Comparativo.h"
#include "printing/layouts/U_Impedido.h"
#include "printing/layouts/U_Impevenda.h"
#include "printing/layouts/U_Romaneio.h"
#include "printing/layouts/budgets/U_Impedido_a.h"
#include "printing/layouts/budgets/U_Impedido_b.h"
#include "printing/layouts/budgets/U_Impedido_c.h"
#include "printing/layouts/budgets/U_Impedido_d.h"
#include "printing/layouts/budgets/U_Impedido_e.h"
#include "printing/layouts/budgets/U_Impedido_f.h"
#include "printing/layouts/customer/U_Impedido_Nuvar.h"
#include "printing/layouts/customer/U_Impedido_Quildes.h"

namespace everylayout {

AreaLayouts EveryLayoutTest::salesLayouts()
{
    AreaLayouts out;
    using namespace printing::layouts;
    const auto asOrder = [this] {
        ctx.RadioButton1 = false;
        ctx.RadioButton2 = true;
    };
    const auto one = [this](auto make) { return [this, make] { return std::vector<Document>{generate(make())}; }; };
    out.filled = {
        {"TF_Impevenda",
         [this, asOrder] {
             asOrder();
             return std::vector<Document>{generate(std::make_unique<TF_Impevenda>(ctx))};
         }},
        {"TF_Impedido", one([this] { return std::make_unique<TF_Impedido>(ctx); })},
        {"TF_Impedido_a", one([this] { return std::make_unique<TF_Impedido_a>(ctx); })},
        {"TF_Impedido_b", one([this] { return std::make_unique<TF_Impedido_b>(ctx); })},
        {"TF_impedido_c", one([this] { return std::make_unique<TF_impedido_c>(ctx); })},
        {"TF_impedido_d", one([this] { return std::make_unique<TF_impedido_d>(ctx); })},
        {"TF_Impedido_e", one([this] { return std::make_unique<TF_Impedido_e>(ctx); })},
        {"TF_Impedido_f", one([this] { return std::make_unique<TF_Impedido_f>(ctx); })},
        {"TF_Impedido_nuvar", one([this] { return std::make_unique<TF_Impedido_nuvar>(ctx); })},
        {"TF_Impedido_Quildes", one([this] { return std::make_unique<TF_Impedido_Quildes>(ctx); })},
        {"TF_Comparativo",
         [this, asOrder] {
             asOrder();
             return std::vector<Document>{generate(std::make_unique<TF_Comparativo>(ctx))};
         }},
        {"TF_Romaneio",
         [this, asOrder] {
             asOrder();
             return std::vector<Document>{generate(std::make_unique<TF_Romaneio>(ctx))};
         }},
    };
    for (customertest::Member m : customertest::kAllMembers)
        out.filled.emplace(QString::fromLatin1(customertest::memberName(m)),
                           [this, m] { return std::vector<Document>{print(m)}; });

    out.notFilled = {
        {"PieceLabel", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"RelEtiqInclusaoMat", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"RelEtiqueta", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"ServiceOrderLayout", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"ServiceOrderModel2", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Acompanha", "read from the sales consultation's rows; no widest-values fixture"},
        {"TF_Check_L", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Comparad", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Conferencia", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Contpro", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Conven", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Desenho", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Desenhod", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_IEtiqueta_Ferlau", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Impedido_bs", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Impedido_bs2", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Impedido_bs3", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Impedido_bsd1", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Impedido_bsd2", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Impedido_cvl", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Impedido_dkt", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Impedido_rm", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Impeti35", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Impetik", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Impetim", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Impetiop", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Impetiopd", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Impetix", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Impetiy", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Impetiz", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Normas", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Planmed", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_RelMatCli", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_RelMat_Dkt", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Relentregap1", "read from the sales consultation's rows; no widest-values fixture"},
        {"TF_Relped", "read from the sales consultation's rows; no widest-values fixture"},
        {"TF_Rentobr", "read from the sales consultation's rows; no widest-values fixture"},
        {"TF_Resumo", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Resumo_rm", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_Sitfinc1", "read from the sales consultation's rows; no widest-values fixture"},
        {"TF_impedido_bs1", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TF_impeti", "read from the sales and service-order print work rows; no widest-values fixture"},
        {"TfrmPlanilhaMedicao", "read from the sales and service-order print work rows; no widest-values fixture"},
    };
    return out;
}

}  // namespace everylayout
