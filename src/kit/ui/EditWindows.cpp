#include "kit/ui/EditWindows.h"

#include <iterator>

namespace kit::ui {

namespace {

// Kept in alphabetical order of the name.
constexpr EditWindow kEditWindows[] = {
    {"ClientMaterialPanel", EditForm::Retarget,
     "a material clicked while one is typed shows that material, and \"&Gravar\" writes what is shown"},
    {"TF_Cadchec", EditForm::Retarget, "a cheque clicked during \"&Alterar\" fills the boxes"},
    {"TF_Consped", EditForm::Held,
     "the list and the items stay on the document while its item, remarks or job-site address are changed"},
    {"TF_Dolar", EditForm::Held, "only the buttons answer while a quote is typed"},
    {"TF_Euro", EditForm::Held, "only the buttons answer while a quote is typed"},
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
