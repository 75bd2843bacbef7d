#include "kit/ui/EditWindows.h"

#include <iterator>

namespace kit::ui {

namespace {

// Kept in alphabetical order of the name.
constexpr EditWindow kEditWindows[] = {
    {"TF_Altcaixa", EditForm::Retarget,
     "a posting clicked or reached with the keys fills the boxes; \"Alterar Conta\" moves the posting shown"},
    {"TF_Bpagar", EditForm::Held, "the reversal typed waits for its \"Confirma\" or \"Sair\": the list stays"},
    {"TF_Bpagar01", EditForm::Held, "the reversal typed waits for its \"Confirma\" or \"Sair\": the list stays"},
    {"TF_Cadchec", EditForm::Retarget, "a cheque clicked during \"&Alterar\" fills the boxes"},
    {"TF_ContasP", EditForm::Held,
     "the title typed waits for \"&Grava\" or \"&Cancela\": the list, its searches and the navigator stay"},
    {"TF_Cpinst", EditForm::Held, "\"PEDIDO:\" is typed with the complement: its look-up never re-lists the edit"},
    {"TF_Dolar", EditForm::Held, "only the buttons answer while a quote is typed"},
    {"TF_Euro", EditForm::Held, "only the buttons answer while a quote is typed"},
    {"TF_Extras", EditForm::Held, "the posting or waiver typed waits for its \"Confirma\" or \"&Sair\""},
    {"TF_Lanchec", EditForm::GridEditor, "the order's cheques are typed in the grid"},
    {"TF_Lancol", EditForm::Retarget,
     "an item clicked or reached by the keys fills the boxes \"Confirma\" and \"Alterar\" write"},
    {"TF_Medicao", EditForm::Held,
     "the booking typed waits for \"Gravar\" or \"Cancelar\": the list and the date strip stay"},
    {"TF_Medicao_Tolmar", EditForm::Held, "the measurement typed waits for \"Gravar\" or \"Cancelar\""},
    {"TF_Modlanc", EditForm::Retarget, "a posting clicked during \"Alterar\" fills the boxes \"Gravar\" writes"},
    {"TF_Ordentr", EditForm::Retarget, "an item clicked proposes its own quantity to deliver"},
    {"TF_Ordprod", EditForm::Retarget, "an item clicked empties the quantities typed for another"},
    {"TF_Pendencias", EditForm::Held, "the pending item typed waits for \"Gravar\" or \"Cancelar\""},
    {"TF_Projetos_Tolmar", EditForm::Retarget, "a project clicked shows its own dates; each step writes it"},
    {"TF_Transfere", EditForm::Held, "the transfer typed waits for \"&Gravar\"; the account list only fills its codes"},
    {"TF_Vendas_and", EditForm::Retarget, "a line clicked during the item's \"Alterar\" fills the boxes"},
    {"TF_Vendas_and.Incluir", EditForm::Held, "the list and the other item buttons wait for the picked item"},
    {"TF_Vendas_rm", EditForm::Held, "the O.S. altered or the delivery order prepared keeps its model"},
    {"TF_Vendas_rm.Itens", EditForm::Held, "the grid and the other item buttons wait for the item's \"&Confirma\""},
    {"TF_Vendas_rmd", EditForm::Held, "the O.S. altered or the delivery order prepared keeps its model"},
    {"TF_Vendas_rmd.Itens", EditForm::Retarget, "an item clicked during \"Alterar\" fills the boxes"},
    {"frmPagar", EditForm::Held, "a payable is typed in its own dialog, the list waiting behind it"},
};

}  // namespace

const EditWindow* editWindowsBegin()
{
    return std::begin(kEditWindows);
}

const EditWindow* editWindowsEnd()
{
    return std::end(kEditWindows);
}

const EditWindow* editWindow(const QString& name)
{
    for (const EditWindow* w = editWindowsBegin(); w != editWindowsEnd(); ++w)
        if (name == QLatin1String(w->name))
            return w;
    return nullptr;
}

}  // namespace kit::ui
