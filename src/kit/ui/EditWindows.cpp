#include "kit/ui/EditWindows.h"

#include <iterator>

namespace kit::ui {

namespace {

// Kept in alphabetical order of the name.
constexpr EditWindow kEditWindows[] = {
    {"frmCompra", EditForm::Held, "a purchase opens in its own dialog; the list waits until it closes"},
    {"TF_Cadchec", EditForm::Retarget, "a cheque clicked during \"&Alterar\" fills the boxes"},
    {"TF_Dolar", EditForm::Held, "only the buttons answer while a quote is typed"},
    {"TF_Entra", EditForm::Held, "the receipt works on its one order: the invoice typed is that order's"},
    {"TF_Entrada", EditForm::Held, "another document is not looked up while one is typed"},
    {"TF_Entrada.Panel1", EditForm::Held, "the notes stay on the one being typed, and the document with them"},
    {"TF_Euro", EditForm::Held, "only the buttons answer while a quote is typed"},
    {"TF_Excel", EditForm::Held, "\"Incluir\" writes the staged sheet at once: mode and sheet stay put meanwhile"},
    {"TF_Lanchec", EditForm::GridEditor, "the order's cheques are typed in the grid"},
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
