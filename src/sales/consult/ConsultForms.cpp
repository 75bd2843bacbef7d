/*
 * Ties window names to the code that opens each one, so that callers can open a window by its name
 * without knowing its class. Plain windows go straight to the registry; a class that opens in two
 * ways is registered under two names, each carrying its own way to the constructor. The prints
 * take a third path: when opened they fetch the current consultation and context, build a layout
 * from them and preview it. Registering opens nothing and reads no data.
 */
#include "sales/consult/ConsultForms.h"

#include "sales/consult/U_Acompanhamento.h"
#include "sales/consult/U_Consped.h"
#include "sales/consult/U_Consvenda.h"
#include "sales/consult/U_Pesqprod1.h"
#include "sales/consult/U_SitFinc.h"
#include "sales/consult/archive/U_Arqmorto.h"
#include "sales/consult/deletion/U_Excluped.h"
#include "sales/consult/lists/U_Pedorc.h"
#include "sales/consult/lists/U_Relentregap.h"
#include "sales/consult/lists/U_Relped.h"
#include "sales/consult/lists/U_Rentobr.h"

#include "shell/FormRegistry.h"

#include "kit/report/Preview.h"

#include <QDialog>

namespace sales::consult {

namespace {

// One form opened two ways, by two names.
template <class F, class Way>
void registerOpenedAs(const QString& name, Way way)
{
    // The way is captured by value because the lambda runs when the window is opened, after this
    // function has returned. A new F is built for each opening, so no state carries over from the
    // one before.
    shell::registerForm(name, shell::LaunchStyle::Modal,
                        [way](QWidget* owner) { return kit::ui::execAndRelease(std::make_unique<F>(owner, way)); });
}

// A print of the consultation's selection, previewed over the consultation.
template <class Layout, class Make>
void registerConsultPrint(const QString& name, Make make)
{
    shell::registerForm(name, shell::LaunchStyle::Modal, [make](QWidget* owner) {
        const std::optional<Consultation> c = currentConsultation();
        // Without a current consultation there is no selection to print, so the launch ends as
        // Rejected before the context is read.
        if (!c)
            return int(QDialog::Rejected);
        const registers::Context ctx = registers::currentContext();
        std::unique_ptr<Layout> layout = make(ctx, *c);
        // The maker may decline by returning null, as TF_Rentobr's does when no row is given; the
        // preview below dereferences the layout, so this has to come first.
        if (!layout)
            return int(QDialog::Rejected);
        kit::report::preview(*layout, owner);
        // Accepted tells the caller that a preview was shown, not that anything was printed.
        return int(QDialog::Accepted);
    });
}

}  // namespace

void registerConsultForms()
{
    shell::registerModal<TF_Consped>(QStringLiteral("TF_Consped"));
    shell::registerModal<TF_Pesqprod1>(QStringLiteral("TF_Pesqprod1"));
    shell::registerModal<TF_Consvenda>(QStringLiteral("TF_Consvenda"));
    registerOpenedAs<TF_Acompanhamento>(QStringLiteral("TF_Acompanhamento"), OpenedFrom::Consultation);
    registerOpenedAs<TF_Acompanhamento>(QStringLiteral("TF_Acompanhamento1"), OpenedFrom::SalesForm);
    registerOpenedAs<TF_SitFinc>(QStringLiteral("TF_SitFinc"), OpenedFrom::Consultation);
    registerOpenedAs<TF_SitFinc>(QStringLiteral("TF_Sitfin"), OpenedFrom::SalesForm);
    // Utilitários: the deletion and the dead archive.
    shell::registerModal<TF_Excluped>(QStringLiteral("TF_Excluped"));
    registerOpenedAs<TF_Arqmorto>(QStringLiteral("TF_Arqmorto"), ArchiveWindow::Send);
    registerOpenedAs<TF_Arqmorto>(QStringLiteral("TF_Arqmortor"), ArchiveWindow::Restore);
    // The lists printed from the consultation.
    registerConsultPrint<TF_Relped>(QStringLiteral("TF_Relped"),
                                    [](const registers::Context& ctx, const Consultation& c) {
                                        return std::make_unique<TF_Relped>(ctx.database(), c);
                                    });
    registerConsultPrint<TF_Rentobr>(
        QStringLiteral("TF_Rentobr"), [](const registers::Context& ctx, const Consultation& c) {
            // This layout is built from one row, while TF_Relped takes the whole consultation. The
            // test keeps an absent row from being dereferenced.
            return c.row ? std::make_unique<TF_Rentobr>(ctx.database(), ctx.userCode.toInt(), *c.row) : nullptr;
        });
    shell::registerModal<TF_Pedorc>(QStringLiteral("TF_Pedorc"));
    shell::registerModal<TF_Relentregap>(QStringLiteral("TF_Relentregap"));
}

}  // namespace sales::consult
