#include "operations/installation/U_Lancolos.h"

#include "ui_U_Lancol.h"
#include "ui_U_Lancolos.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"

#include <QLabel>
#include <QPushButton>

namespace operations::installation {

TF_Lancolos::TF_Lancolos(QWidget* parent, const registers::Context& ctx)
    : TF_Lancol(parent, ctx, ItemSource::WorkOrder), uiOs(std::make_unique<Ui::TF_Lancolos>())
{
    setObjectName(QStringLiteral("TF_Lancolos"));
    setWindowTitle(QStringLiteral("Lançamentos de Colocação"));
    auto* panel = new QWidget(this);
    uiOs->setupUi(panel);
    // The O.S. list stands between the order number and the items.
    ui->layoutRoot->insertWidget(1, panel, 1);
    DBGrid5 = uiOs->DBGrid5;

    Qy_Moventrega = new kit::db::DataSet(*tr_, this);
    auto* model = new kit::db::DataSetModel(Qy_Moventrega, DBGrid5);
    auto c = [](const char* field, const char* title, int width, const char* format = "") {
        return kit::db::GridColumn{QLatin1String(field), QString::fromUtf8(title), width, QLatin1String(format)};
    };
    model->setColumns({c("N_VENDA", "PEDIDO", 70), c("ORC_ORIGEM", "O.I.", 80), c("CODCLI", "CODCLI", 60),
                       c("NOMCLI", "NOMCLI", 220), c("DATA", "DATA", 80, "dd/MM/yyyy"), c("REP_COM", "REP_COM", 100),
                       c("ARQUITETO", "ARQUITETO", 120), c("TIPO_ATEND", "TIPO_ATEND", 95),
                       c("ENTREGA", "ENTREGA", 80, "dd/MM/yyyy"), c("MAODEOBRA", "MAODEOBRA", 95, "#,##0.00")});
    DBGrid5->setDataSetModel(model);
    kit::ui::onEvent(Qy_Moventrega, &kit::db::DataSet::scrolled, this, [this] {
        if (!listing_)
            workOrderSelected();
    });
}

TF_Lancolos::~TF_Lancolos() = default;

void TF_Lancolos::loadOrder(int salesOrder)
{
    salesOrder_ = salesOrder;
    // One shop posts only on the service orders of payment kind "1".
    const bool kindOne = ctx_.companyIs(kLancolosTipoVCnpj);
    listing_ = true;
    Qy_Moventrega->close();
    Qy_Moventrega->setSql(QStringLiteral("select * from MOVENTREGA where N_VENDA = :n and TIPO = '1'") +
                          (kindOne ? QStringLiteral(" and TIPO_V = '1'") : QString()) +
                          QStringLiteral(" order by ORC_ORIGEM"));
    Qy_Moventrega->bind(QStringLiteral("n"), salesOrder);
    Qy_Moventrega->open();
    listing_ = false;
    showComplements(salesOrder);
    if (Qy_Moventrega->isEmpty()) {
        clearMarks();
        closeReversal();
        order_ = 0;
        Qy_Movimento1->close();
        clearOrderShown();
        openReversalLog(0);
        kit::ui::prompts().information(kNoInstallation);
        return;
    }
    workOrderSelected(true);
}

void TF_Lancolos::workOrderSelected(bool loading)
{
    if (!Qy_Moventrega->isActive() || Qy_Moventrega->isEmpty())
        return;
    const int workOrder = Qy_Moventrega->field(QStringLiteral("CODIGO")).asInt();
    if (workOrder != order_) {
        clearMarks();
        closeReversal();
    }
    order_ = workOrder;
    // The reversals listed are this O.S.'s: they carry its code.
    openReversalLog(order_);
    openCredits(order_);
    reloadItems(0);
    showOrderItems(Qy_Moventrega->field(QStringLiteral("NOMCLI")).asString(), loading);
    // An O.S. without installation items has nothing to reverse.
    if (Qy_Movimento1->isEmpty())
        BitBtn2->setEnabled(false);
    applySwitches();
}

void TF_Lancolos::applySwitches()
{
    // Posting only on authorised service orders: "&Confirma" shows for them
    // alone ("Lançar Marcados" is refused by the rule itself).
    if (ctx_.controle1On(56))
        BitBtn1->setVisible(Qy_Moventrega->field(QStringLiteral("AUTORIZA")).asString().trimmed() ==
                            QLatin1String("1"));
    // Editing the item's unit value and quantity is a switch of its own.
    const bool editable = ctx_.controle1On(57);
    RealEdit3->setReadOnly(!editable);
    RealEdit4->setReadOnly(!editable);
    BitBtnAlterar->setEnabled(editable && !Qy_Movimento1->isEmpty());
}

void TF_Lancolos::reloadAfterReversal()
{
    // The typed order again, as it loads: on its first O.S., whose
    // authorisation decides "&Confirma".
    loadOrder(salesOrder_);
}

}  // namespace operations::installation
