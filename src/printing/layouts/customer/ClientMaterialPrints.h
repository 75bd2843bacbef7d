// The materials the client delivers for an order (MAT_CLI), as the
// client-material panel prints them: the list TF_RelMatCli ("Relação") with
// a signature block, and the large labels TF_RelMat_Dkt of the firm of CNPJ
// 90.000.008/0001-08, one label per material so each piece carries its own.
// Both read the order's rows themselves, ordered by room and code; an order
// without materials gets "Não possui dados para impressão" and no print.
#pragma once

#include "printing/dispatch/ClientMaterials.h"
#include "printing/layouts/SheetContext.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace printing {

// The order's client materials, by room and then by code (none when the
// number is not an order's).
QVector<QVariantMap> clientMaterials(kit::db::Transaction& tr, const QString& pedido);

class TF_RelMatCli : public kit::report::Report {
public:
    explicit TF_RelMatCli(const SheetContext& ctx);

private:
    using Band = kit::report::Band;
    using Label = kit::report::Label;
    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(Band& band, bool& print);
    void QRSubDetail1BeforePrint(Band& band, bool& print);

    const SheetContext& ctx_;
    kit::report::VariantRows Qy_MatCli;
    Label *lbPedido, *lbAmbiente, *lbData;
    kit::report::Memo* QRDBMemo1;
};

class TF_RelMat_Dkt : public kit::report::Report {
public:
    explicit TF_RelMat_Dkt(const SheetContext& ctx);

private:
    using Band = kit::report::Band;
    using Label = kit::report::Label;
    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(Band& band, bool& print);

    const SheetContext& ctx_;
    kit::report::VariantRows Qy_MatCli;
    Label *lbCliente, *lbAmbiente, *lbPedido;
    kit::report::Memo* QRDBMemo1;
};

// The openers the registry runs: the materials of the order shown in the
// sales form, or the message when it has none.
int showClientMaterialList(QWidget* owner);
int showClientMaterialLabels(QWidget* owner);

}  // namespace printing
