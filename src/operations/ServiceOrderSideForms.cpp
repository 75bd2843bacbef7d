#include "operations/OperationsForms.h"
#include "operations/osside/OsSearchView.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "operations/serviceorders/U_Vendas_rm.h"

namespace operations {

// The lists, notes and delivery report open from the service-order search,
// the project pictures from the editor: each is told where its opener
// stands, so it reads what that search or editor shows.
void registerServiceOrderSideForms()
{
    using serviceorders::TF_Consped_rm;
    using serviceorders::TF_Vendas_rm;
    osside::registerOsSideForms(
        [](QWidget* owner) -> std::optional<osside::OsSearchView> {
            auto* search = qobject_cast<TF_Consped_rm*>(owner);
            if (!search)
                return std::nullopt;
            return search->view();
        },
        [](QWidget* owner) -> std::optional<osside::ProjectOs> {
            auto* editor = qobject_cast<TF_Vendas_rm*>(owner);
            if (!editor || !editor->loaded())
                return std::nullopt;
            return osside::ProjectOs{&editor->context().database(), editor->loaded()->codigo};
        });
}

}  // namespace operations
