// TF_Contpro ("Controle de Produção"): the form for the post-sale production
// commission of an order, one block per production role whose stored value
// (PRODUCAO, found by order number + "/" + the role's line) is at least one
// cent, with blanks for the employee and the date.
#pragma once

#include "printing/layouts/SheetContext.h"

#include "kit/report/Report.h"

#include <array>
#include <optional>

namespace printing {

class TF_Contpro : public kit::report::Report {
public:
    explicit TF_Contpro(const SheetContext& ctx);

private:
    using Band = kit::report::Band;
    using Label = kit::report::Label;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(Band& band, bool& print);
    void subDetailBeforePrint(int line);
    // The role's row of PRODUCAO by its line code (none: not stored).
    std::optional<QVariantMap> producao(const QString& code) const;

    const SheetContext& ctx_;
    std::array<QString, 16> codes_;
    std::array<Band*, 16> QRSubDetail{};
    std::array<Label*, 16> lbCodigo{}, lbValor{};
    Label *lbEmpresa, *lbCliente;
};

}  // namespace printing
