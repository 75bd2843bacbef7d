#include "printing/serviceorders/ServiceOrderLayouts.h"

#include "shell/FormRegistry.h"

#include <QHash>
#include <functional>

namespace printing::serviceorders {

namespace {

using LayoutShow = std::function<void(const ServiceOrderPrintContext&, QWidget*)>;

const QHash<QString, LayoutShow>& serviceOrderLayouts()
{
    static const QHash<QString, LayoutShow> table{};
    return table;
}

}  // namespace

void showLayout(const QString& name, const ServiceOrderPrintContext& ctx, QWidget* owner)
{
    const auto& table = serviceOrderLayouts();
    const auto it = table.constFind(name);
    if (it != table.constEnd()) {
        (*it)(ctx, owner);
        return;
    }
    shell::openForm(name, owner);
}

}  // namespace printing::serviceorders
