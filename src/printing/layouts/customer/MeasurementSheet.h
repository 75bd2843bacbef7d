// The measurement sheet ("Planilha para Medição") the measurer takes to the
// job site: for every room of the saved document its items (no installation
// labour) with the quantity, unit and measures sold, and under each item the
// empty boxes where the measured quantity, length, width and area are
// written by hand. The sales form's commands rebuild the user's rooms and
// open it by name; TfrmPlanilhaMedicao adds the architect's lines.
#pragma once

#include "printing/layouts/SheetContext.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace printing {

class MeasurementSheet : public kit::report::Report {
public:
    MeasurementSheet(const SheetContext& ctx, bool withArchitect);

    // "DESCRICAO1 - DESCRICAO", the way the measurer reads an item.
    static QString itemText(const QVariantMap& item);

private:
    using Band = kit::report::Band;
    using Label = kit::report::Label;

    void buildHeader();
    void buildClient();
    void buildRooms();
    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(Band& band, bool& print);
    void QRBand3BeforePrint(Band& band, bool& print);
    void QRBand4BeforePrint(Band& band, bool& print);
    void QRSubDetail1BeforePrint(Band& band, bool& print);

    const SheetContext& ctx_;
    const bool withArchitect_;
    kit::report::VariantRows tAmbiente;
    kit::report::VariantRows tMovitemp;
    QVariantMap architect_;  // DESCRICAO, CELULAR, EMAIL of the document's architect

    kit::report::Image* QRImage1 = nullptr;
    Label *lbEmpresa, *lbTipo, *lbNumero, *lbData, *lbVendedor;
    Label *lbCliente, *lbMarketing, *lbCpf, *lbRg, *lbObra, *lbEndereco, *lbBairro, *lbCidade, *lbCep, *lbUf;
    Label *lbTelefone, *lbCelular, *lbFax, *lbContato, *lbEngenheiro;
    Label *lbArquiteto = nullptr, *lbArqCelular = nullptr, *lbArqEmail = nullptr;
    Label *lbAmbiente, *hQtde, *hUnd, *hComp, *hLarg, *hM2;
    Label *cDescricao, *cQtde, *cUnd, *cComp, *cLarg, *cM2;
    kit::report::Shape* separator_ = nullptr;  // the dotted rule under an item
};

}  // namespace printing
