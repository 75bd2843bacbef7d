/*
 * Opens the windows and print previews that hang off the service-order search, and registers them
 * under their form names. The open functions block until the window closes and return a dialog
 * code. A registered opener first asks its source callback for the state to work on, then goes
 * through the same open function as a direct call. When the source has nothing to give, the opener
 * returns Rejected and no window appears. Three further forms need no such state and are
 * registered without a source.
 */
#include "operations/osside/OsLists.h"
#include "operations/osside/OsSearchView.h"
#include "operations/osside/U_Consped_cq.h"
#include "operations/osside/U_DOS.h"
#include "operations/osside/U_Movos.h"
#include "operations/osside/U_OS_COM.h"
#include "operations/osside/U_OS_COMI.h"
#include "operations/osside/U_OsBS.h"
#include "operations/osside/U_Relentrega.h"
#include "operations/osside/U_Relped_rm.h"

#include "kit/report/Preview.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "shell/FormRegistry.h"

namespace operations::osside {

namespace {

// The empty list is told and refused before the layout is built, so a layout gets at least one
// row. The yes or no of the preview becomes Accepted or Rejected.
template <class Layout>
int previewOsList(const OsSearchView& view, QWidget* owner)
{
    if (view.rows.isEmpty()) {
        kit::ui::prompts().information(kNothingToPrint);
        return QDialog::Rejected;
    }
    Layout layout(view);
    return kit::report::preview(layout, owner) ? QDialog::Accepted : QDialog::Rejected;
}

// The form is a local, so it is destroyed once its modal run has returned.
template <class Form>
int showOsSideForm(const OsSearchView& view, QWidget* owner)
{
    Form form(view, owner);
    return kit::ui::execModal(form);
}

}  // namespace

int openRelacaoOs(const OsSearchView& view, QWidget* owner)
{
    return previewOsList<TF_Relped_rm>(view, owner);
}

int openRelacaoOsDetalhada(const OsSearchView& view, QWidget* owner)
{
    return previewOsList<TF_Relped1_rm>(view, owner);
}

int openAcompanhamento(const OsSearchView& view, QWidget* owner)
{
    return showOsSideForm<TF_OS_COM>(view, owner);
}

int openAcompanhamentoGlobal(const OsSearchView& view, QWidget* owner)
{
    return showOsSideForm<TF_OS_COMI>(view, owner);
}

int openRelacaoEntrega(const OsSearchView& view, QWidget* owner)
{
    return showOsSideForm<TF_Relentrega>(view, owner);
}

int openProjeto(kit::db::Database& db, int codigo, QWidget* owner)
{
    TF_OsBS form(db, codigo, owner);
    return kit::ui::execModal(form);
}

void registerOsSideForms(OsSearchViewSource search, ProjectOsSource project)
{
    // The openers are kept by the registry after this function returns, so they hold copies of the
    // source and of the function pointer; references would dangle.
    const auto fromSearch = [search](int (*open)(const OsSearchView&, QWidget*)) {
        return [search, open](QWidget* owner) {
            // Calling an empty std::function throws, so an unset source is treated like one
            // without a view.
            const std::optional<OsSearchView> view = search ? search(owner) : std::nullopt;
            return view ? open(*view, owner) : int(QDialog::Rejected);
        };
    };
    shell::registerForm(QStringLiteral("TF_Relped_rm"), shell::LaunchStyle::Modal, fromSearch(&openRelacaoOs));
    shell::registerForm(QStringLiteral("TF_Relped1_rm"), shell::LaunchStyle::Modal,
                        fromSearch(&openRelacaoOsDetalhada));
    shell::registerForm(QStringLiteral("TF_OS_COM"), shell::LaunchStyle::Modal, fromSearch(&openAcompanhamento));
    shell::registerForm(QStringLiteral("TF_OS_COMI"), shell::LaunchStyle::Modal, fromSearch(&openAcompanhamentoGlobal));
    shell::registerForm(QStringLiteral("TF_Relentrega"), shell::LaunchStyle::Modal, fromSearch(&openRelacaoEntrega));
    // Quality control, the cutting list and the progress board stand alone.
    shell::registerModal<TF_Consped_cq>(QStringLiteral("TF_Consped_cq"));
    shell::registerModal<TF_DOS>(QStringLiteral("TF_DOS"));
    shell::registerModal<TF_Movos>(QStringLiteral("TF_Movos"));
    // This form needs a database and an O.S. code instead of a search view, hence its own source.
    // The db pointer is tested because openProjeto() takes a reference.
    shell::registerForm(QStringLiteral("TF_OsBS"), shell::LaunchStyle::Modal, [project](QWidget* owner) {
        const std::optional<ProjectOs> os = project ? project(owner) : std::nullopt;
        return os && os->db ? openProjeto(*os->db, os->codigo, owner) : int(QDialog::Rejected);
    });
}

}  // namespace operations::osside
