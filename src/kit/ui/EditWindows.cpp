#include "kit/ui/EditWindows.h"

#include <iterator>

namespace kit::ui {

namespace {

// Kept in alphabetical order of the name.
constexpr EditWindow kEditWindows[] = {
    {"TF_Cadchec", EditForm::Retarget, "a cheque clicked during \"&Alterar\" fills the boxes"},
    {"TF_Cpinst", EditForm::Held, "\"PEDIDO:\" is typed with the complement: its look-up never re-lists the edit"},
    {"TF_Dolar", EditForm::Held, "only the buttons answer while a quote is typed"},
    {"TF_Euro", EditForm::Held, "only the buttons answer while a quote is typed"},
    {"TF_Lanchec", EditForm::GridEditor, "the order's cheques are typed in the grid"},
    {"TF_Lancol", EditForm::Retarget,
     "an item clicked or reached by the keys fills the boxes \"Confirma\" and \"Alterar\" write"},
    {"TF_Medicao", EditForm::Held,
     "the booking typed waits for \"Gravar\" or \"Cancelar\": the list and the date strip stay"},
    {"TF_Medicao_Tolmar", EditForm::Held, "the measurement typed waits for \"Gravar\" or \"Cancelar\""},
    {"TF_Ordentr", EditForm::Retarget, "an item clicked proposes its own quantity to deliver"},
    {"TF_Ordprod", EditForm::Retarget, "an item clicked empties the quantities typed for another"},
    {"TF_Pendencias", EditForm::Held, "the pending item typed waits for \"Gravar\" or \"Cancelar\""},
    {"TF_Projetos_Tolmar", EditForm::Retarget, "a project clicked shows its own dates; each step writes it"},
    {"TF_Vendas_and", EditForm::Retarget, "a line clicked during the item's \"Alterar\" fills the boxes"},
    {"TF_Vendas_and.Incluir", EditForm::Held, "the list and the other item buttons wait for the picked item"},
    {"TF_Vendas_rm", EditForm::Held, "the O.S. altered or the delivery order prepared keeps its model"},
    {"TF_Vendas_rm.Itens", EditForm::Held, "the grid and the other item buttons wait for the item's \"&Confirma\""},
    {"TF_Vendas_rmd", EditForm::Held, "the O.S. altered or the delivery order prepared keeps its model"},
    {"TF_Vendas_rmd.Itens", EditForm::Retarget, "an item clicked during \"Alterar\" fills the boxes"},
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
