/*
 * Connects the buttons and menu items of a sales form to print functions and to two panels.
 * registerSalesFormPrints adds installSalesFormPrints to the sales form installers; run on a form,
 * that creates the panels and ties each control to a panel method or to a function that takes the
 * form. The Corvale print can also be opened by name through the form registry, and then works on
 * the form in sales::F_Vendas.
 */
#include "printing/dispatch/SalesFormPrints.h"

#include "printing/dispatch/BudgetPreviewPanel.h"
#include "printing/dispatch/ClientMaterialPanel.h"
#include "printing/dispatch/CompleteSummary.h"
#include "printing/dispatch/CorvalePrint.h"
#include "printing/dispatch/DeliverySlip.h"

#include "sales/form/U_Vendas.h"
#include "sales/form/VendasInstallers.h"
#include "ui_U_Vendas.h"

#include "shell/FormRegistry.h"

#include "kit/ui/Actions.h"
#include "kit/ui/DocumentScope.h"

#include <QAction>
#include <QDialog>

namespace printing {

void installSalesFormPrints(sales::TF_Vendas& form)
{
    // The handlers below capture this pointer, so they read the form's state at the moment of the
    // click.
    sales::TF_Vendas* f = &form;
    auto* preview = new BudgetPreviewPanel(form);
    preview->move(10, 120);
    form.documentScope().panel(preview);
    auto* materials = new ClientMaterialPanel(form);
    materials->move(10, 120);
    // The materials listed are the document's: the panel closes with it and,
    // open over a stored document, opens again on the next one stored.
    form.documentScope().listing(
        materials, [materials] { materials->BitBtn54Click(); },
        [materials] { materials->IncluirMateriaisdoCliente1Click(); });

    kit::ui::onClicked(form.ui->bt_Orcamento, &form, [preview] { preview->bt_OrcamentoClick(); });
    kit::ui::onClicked(form.ui->btResumo, &form, [f] { btResumoClick(*f); });
    kit::ui::onClicked(form.ui->btCorvale, &form, [f] { btCorvaleClick(*f); });

    QAction* resumo = form.item(QStringLiteral("ImpressodoResumoCompleto1"));
    resumo->setEnabled(true);
    // Goes through the button instead of calling btResumoClick, so while btResumo is disabled the
    // menu item prints nothing.
    kit::ui::onTriggered(resumo, &form, [f] { f->ui->btResumo->click(); });
    QAction* romaneio = form.item(QStringLiteral("ImpressodeRomaneiosemordemdeproduo1"));
    romaneio->setEnabled(true);
    kit::ui::onTriggered(romaneio, &form, [f] { ImpressodeRomaneiosemordemdeproduo1Click(*f); });
    // The form takes it away while a document is entered or altered.
    QAction* matCli = form.item(QStringLiteral("IncluirMateriaisdoCliente1"));
    matCli->setEnabled(true);
    kit::ui::onTriggered(matCli, &form, [materials] { materials->IncluirMateriaisdoCliente1Click(); });
}

void registerSalesFormPrints()
{
    sales::addVendasInstaller(QStringLiteral("impressao-comandos"), &installSalesFormPrints);
    shell::registerForm(kFirmCorvaleCommand, shell::LaunchStyle::Modal, [](QWidget*) {
        // Without a sales form there is no document to print, so the command reports Rejected and
        // runs nothing.
        if (!sales::F_Vendas)
            return int(QDialog::Rejected);
        btCorvaleClick(*sales::F_Vendas);
        return int(QDialog::Accepted);
    });
}

}  // namespace printing
