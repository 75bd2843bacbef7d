/*
 * Keeps named installers in one process-wide map and runs them on a form in ascending order of
 * name, not in the order added.
 */
#include "sales/form/VendasInstallers.h"

#include <QMap>

namespace sales {

namespace {

QMap<QString, VendasInstaller>& vendasInstallers()
{
    // Built on first use, so adding works even during static initialisation.
    static QMap<QString, VendasInstaller> installers;
    return installers;
}

}  // namespace

void addVendasInstaller(const QString& name, VendasInstaller installer)
{
    vendasInstallers().insert(name, std::move(installer));
}

void removeVendasInstaller(const QString& name)
{
    vendasInstallers().remove(name);
}

void runVendasInstallers(TF_Vendas& form)
{
    for (const VendasInstaller& install : vendasInstallers())
        install(form);
}

}  // namespace sales
