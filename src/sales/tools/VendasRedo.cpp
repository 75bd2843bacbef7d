#include "sales/tools/VendasRedo.h"

// The form lives in the sibling folder form/.
#include "form/ui_U_Vendas.h"

#include "sales/form/U_Vendas.h"
#include "sales/tools/PlanRedo.h"

#include "kit/ui/Actions.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"

#include <QAction>

namespace sales {

using kit::ui::prompts;

void Refazerformadepagamento1Click(TF_Vendas& f)
{
    Ui::TF_Vendas& u = *f.ui;
    const registers::Context& c = f.context();
    const QString refusal = planRedoRefusal(f.params().on1(14), u.RadioButton2->isChecked(), U_Vendas.VendaModo,
                                            c.granted(128) || c.master);
    if (!refusal.isEmpty()) {
        prompts().information(refusal);
        return;
    }
    if (!prompts().confirm(kConfirmaRefazer))
        return;
    const kit::db::DataSet& h = f.QY_MOVIMENTO;
    if (!h.isActive() || h.isEmpty()) {
        prompts().information(kSemDocumentoGravado);
        return;
    }
    const int order = h.field(QStringLiteral("CODIGO")).asInt();
    const PlanRedo redo(f.database(), f.user());
    const PlanRedoResult stored = redo.storedSums(order);
    u.RealEdit27->setMoney(stored.received);
    // What the order's commission and RT rows hold now: a redo begun again
    // (after a refusal, or after the last redo was saved) shows them once.
    u.RealEdit28->setMoney(stored.commission);
    u.RealEdit29->setMoney(stored.rt);
    // A paid order is refused before its plan is touched: "Entrada:" and the
    // instalments stay as the load showed them.
    if (!(u.RealEdit11->money() > u.RealEdit27->money())) {
        prompts().information(kPedidoLiquidado);
        return;
    }
    if (f.Transtemp.isActive())
        f.Transtemp.commitRetaining();
    // Received in full on another seat since the check: refused as above,
    // the instalments and "Entrada:" untouched.
    const PlanRedoResult r = redo.rebuild(order, u.RealEdit11->money());
    if (r.paid) {
        u.RealEdit27->setMoney(r.received);
        u.RealEdit28->setMoney(r.commission);
        u.RealEdit29->setMoney(r.rt);
        prompts().information(kPedidoLiquidado);
        return;
    }
    u.RealEdit15->setValue(0);
    f.scratch.openInstalments(f.tParcetemp);
    f.scratch.openInstalments(f.tMpgto);
    // The open down payment goes to the print as the entry; "Entrada:" stays
    // at 0, the new plan covering it.
    U_Vendas.ValorEntrada = r.downPayment;
    u.RealEdit27->setMoney(r.received);
    u.RealEdit28->setMoney(r.commission);
    u.RealEdit29->setMoney(r.rt);
    // The released grid balances against what is to be split again.
    U_Vendas.TotalParcelas = r.planned;
    U_Vendas.BaseParcelas.reset();
    u.RealEdit57->setMoney(r.planned);
    U_Vendas.PedidoAlteradoModo = QStringLiteral("1");
    U_Vendas.VendaModo = QStringLiteral("3");
    u.CheckBox33->setChecked(false);
    if (u.RadioButton4->isChecked()) {
        u.Button1->setEnabled(true);
        u.Edit16->setEnabled(true);
    }
    f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{u.BitBtn1, u.BitBtn4, u.BitBtn2, u.BitBtn5, u.bt_Orcamento,
                                                      u.BitBtn6, u.BitBtn3})
        w->setEnabled(false);
    u.BitBtn7->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{u.Edit6, u.Edit15, u.RadioButton3, u.RadioButton4})
        w->setEnabled(true);
    u.RealEdit54->setMoney(u.RealEdit11->money() - u.RealEdit27->money());
    u.Label109->show();
    u.RealEdit27->show();
}

void installRedo(TF_Vendas& form)
{
    QAction* a = form.item(QStringLiteral("Refazerformadepagamento1"));
    a->setEnabled(true);
    kit::ui::onTriggered(a, &form, [&form] { Refazerformadepagamento1Click(form); });
}

}  // namespace sales
