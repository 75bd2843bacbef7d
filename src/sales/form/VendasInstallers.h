// Commands other areas put on the sales form (the print of "&Imprimir"),
// without the sales area knowing them: an area adds its installer once at
// start, and every sales form runs the installers when it is built.
//
//   sales::addVendasInstaller("impressao", &printing::installPrintDispatch);
#pragma once

#include <QString>
#include <functional>

namespace sales {

class TF_Vendas;

using VendasInstaller = std::function<void(TF_Vendas&)>;

// Adds (or replaces, under the same name) an installer.
void addVendasInstaller(const QString& name, VendasInstaller installer);
void removeVendasInstaller(const QString& name);
// Runs every installer on a form being built.
void runVendasInstallers(TF_Vendas& form);

}  // namespace sales
