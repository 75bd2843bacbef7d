#include "operations/OperationsForms.h"
#include "operations/osside/OsSearchView.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "operations/serviceorders/U_Vendas_rm.h"

#include "kit/report/RowSource.h"
#include "kit/ui/DateEdit.h"
#include "registers/RegisterContext.h"

#include <QRadioButton>

namespace operations {

namespace {

osside::OsStatus sideStatusOf(serviceorders::OsStatus s)
{
    using S = serviceorders::OsStatus;
    switch (s) {
    case S::EmProducao: return osside::OsStatus::EmProducao;
    case S::Concluidas: return osside::OsStatus::Concluidas;
    case S::ProdConcl: return osside::OsStatus::ProdConcl;
    case S::AEntregar: return osside::OsStatus::AEntregar;
    case S::Entregues: return osside::OsStatus::Entregues;
    case S::Todos: return osside::OsStatus::Todos;
    case S::NaoGeradoPcp: return osside::OsStatus::NaoGeradoPcp;
    }
    return osside::OsStatus::Todos;
}

// What the open service-order search shows: its list as filtered, the row
// under the cursor, the status and the period typed.
std::optional<osside::OsSearchView> openSearchView(QWidget*)
{
    serviceorders::TF_Consped_rm* search = serviceorders::F_Consped_rm.get();
    if (!search)
        return std::nullopt;
    kit::db::DataSet& list = search->search().list();
    const registers::Context session = registers::currentContext();
    osside::OsSearchView v;
    v.db = &list.transaction().database();
    v.user = session.userCode.toInt();
    v.userName = session.userName;
    if (list.isActive()) {
        v.rows = kit::report::rowsOf(list);
        if (list.recNo() >= 0)
            v.current = kit::report::rowOf(list, list.recNo());
    }
    v.status = sideStatusOf(search->status());
    // The period as the search's own boxes hold it ("Data", "Período:", "Até").
    if (auto* data = search->findChild<QRadioButton*>(QStringLiteral("RadioButton3")))
        v.porData = data->isChecked();
    if (auto* de = search->findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit1")))
        v.MaskEdit1 = de->text();
    if (auto* ate = search->findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit2")))
        v.MaskEdit2 = ate->text();
    return v;
}

// The O.S. loaded in the service-order editor.
std::optional<osside::ProjectOs> editorProject(QWidget*)
{
    serviceorders::TF_Vendas_rm* editor = serviceorders::F_Vendas_rm.get();
    if (!editor || !editor->loaded())
        return std::nullopt;
    return osside::ProjectOs{&editor->context().database(), editor->loaded()->codigo};
}

}  // namespace

// The lists, notes, delivery report and project pictures of the service
// orders open from the service-order search and editor by their form names.
void registerServiceOrderSideForms()
{
    osside::registerOsSideForms(&openSearchView, &editorProject);
}

}  // namespace operations
