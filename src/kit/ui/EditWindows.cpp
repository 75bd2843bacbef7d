#include "kit/ui/EditWindows.h"

#include <iterator>

namespace kit::ui {

namespace {

// Kept in alphabetical order of the name.
constexpr EditWindow kEditWindows[] = {
    {"TF_Cadcheq", EditForm::Retarget, "a cheque clicked during \"&Alterar\" fills the boxes"},
    {"TF_Cheques", EditForm::Held, "a client's cheques are kept as every register"},
    {"TF_Dolar", EditForm::Held, "only the buttons answer while a quote is typed"},
    {"TF_Euro", EditForm::Held, "only the buttons answer while a quote is typed"},
    {"TF_Fpgto", EditForm::Held, "the payment forms are kept as every register"},
    {"TF_Lanchec", EditForm::GridEditor, "the order's cheques are typed in the grid"},
    {"TF_Lanrea", EditForm::Held, "the advances listed stay put while a new one is typed"},
    {"TF_Lanrec", EditForm::Held, "the receivables listed stay put while an entry is typed"},
    {"TF_Recebimento", EditForm::Held, "the instalment whose due date \"Alterar Dados\" changes stays under the panel"},
    {"TF_Recebimento.Comentario", EditForm::Retarget,
     "an instalment picked while a comment is typed shows its own comment"},
    {"TF_Recibos", EditForm::Held, "no other receipt is looked up while a new one is typed"},
    {"TF_Reland", EditForm::Held, "the advance whose balance \"Ajustar Saldo\" writes off stays under the panel"},
    {"TF_Transch", EditForm::Held, "the period stays while cheques are chosen for a transfer"},
    {"TF_Vendas_and", EditForm::Retarget, "a line clicked during the item's \"Alterar\" fills the boxes"},
    {"TF_Vendas_rmItems", EditForm::Retarget, "an item clicked during \"Alterar\" fills the boxes"},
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
