// TF_Resumo: the materials summary of the budget or order in the sales form.
// The items of the user's X_MOVITEMP1 (one line per product) grouped under the
// kinds of X_AMBIENTE ("1" raw material, "2" resale, "3" services, "4"
// labour), with quantities, square metres with and without loss, cost and
// sale value, a totals line under the raw materials and, in the complete
// kind, a band that sets the sale against what it costs.
//
// The summary kind (`ResumoModo` of the sales form) chooses the columns:
// "1" (or empty) complete, "2" simple, "3" materials with loss against the
// sale value, "4" without sale values, "5" installation only.
#pragma once

#include "printing/layouts/SheetContext.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"
#include "kit/text/Money.h"

#include <QHash>
#include <optional>

namespace printing {

class TF_Resumo : public kit::report::Report {
public:
    explicit TF_Resumo(const SheetContext& ctx);

    // What a product of the catalogue brings to the summary.
    struct ProductCosts {
        QString origem;  // "1" national, "2" dollar, "3" euro
        double perda = 0, ipi = 0, icmsD = 0;
        kit::text::Money custo, frete, polimento;
    };

private:
    using Band = kit::report::Band;
    using Label = kit::report::Label;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(Band& band, bool& print);
    void QRBand3BeforePrint(Band& band, bool& print);
    void QRBand4BeforePrint(Band& band, bool& print);
    void QRSubDetail2BeforePrint(Band& band, bool& print);
    void QRSubDetail1BeforePrint(Band& band, bool& print);
    void QRBand2BeforePrint(Band& band, bool& print);

    void buildPageHeader();
    void buildTitle();
    void buildGroup();
    void buildSummary();
    Label* summaryLine(Band* band, double x, double y, const QString& caption, const QString& name, bool bold = false);

    // The kind: "" reads as "1".
    bool kindAbove1() const;
    bool kindIs(const char* k) const { return kind_ == QLatin1String(k); }
    bool completeKind() const { return kind_.isEmpty() || kindIs("1"); }
    bool firm013() const;
    QString roomKind() const;
    void showCostCells(bool on);

    const SheetContext& ctx_;
    QString kind_;
    kit::report::VariantRows tAmbiente;
    kit::report::VariantRows tMovitemp;
    QHash<QString, ProductCosts> Qy_Produtos;

    // Cost accumulators.
    kit::text::Money v_DC_mt, v_DC_fr, v_DC_im1, v_DC_im2, v_DC_im3, v_DC_im4, v_DC_ser, v_DC_mo, v_DC_is, v_l39;
    // The staff's person-minutes of a month, over which the monthly
    // administrative expense is shared (none: no hours or no staff, no rate).
    std::optional<qint64> staffMinutes_;
    kit::text::Money RealEdit2;
    // Running totals of the report.
    kit::text::Money vendaMateria, vendaRevenda, vendaServico, vendaMaoObra, vendaTotal, custoServicos;
    double m2Materia = 0, m2MateriaPerda = 0;
    // Totals of the group.
    double m2Grupo = 0, m2PerdaGrupo = 0;
    kit::text::Money valorGrupo;

    Band *QRBand1, *QRBand3, *QRBand4, *QRSubDetail2, *QRSubDetail1, *QRBand2;
    kit::report::Image* QRImage1;
    Label *lbEmpresa, *lbTipo, *lbData, *lbNumero, *lbVendedor;
    Label *lbCliente, *lbEndereco, *lbTelefone, *lbCelular, *lbFax, *lbProfissional, *lbObra;
    Label* lbGrupo;
    // Column headings and item cells.
    Label *hQtde, *hCM2, *hCTotal, *hM2, *hM2P, *hValor;
    Label *cCodigo, *cDescricao, *cQtde, *cCM2, *cCTotal, *cM2, *cM2P, *cValor;
    Label *tM2, *tM2P, *tValor;
    Label *sFreteEntregaCap, *sFreteEntrega, *sFreteCap, *sFrete, *sResTecCap, *sComissaoCap, *sComissaoVendCap;
};

}  // namespace printing
