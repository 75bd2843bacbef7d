/*
 * Lets the user pick a live budget or order and delete it for good. The browser supplies the
 * selected code, DocumentDeletion decides whether it may go and does the deleting, and the dialog
 * asks, reports and refreshes the list. The checks run twice: once before the question, and again
 * inside the deletion's own transaction.
 */
#include "sales/consult/deletion/U_Excluped.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Excluped.h"

#include "sales/consult/deletion/DocumentDeletion.h"

#include "kit/db/RowChanged.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

namespace sales::consult {

TF_Excluped::TF_Excluped(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Excluped>()), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // Cancelled and discarded documents get no button of their own here, unlike in the archive
    // windows.
    browser_ = std::make_unique<DocumentBrowser>(this, ctx_.database(), DocumentTable::Live, PeriodOrder::ByCode,
                                                 browserWidgetsOf(*ui, {{ui->RadioButton4, DocumentKind::Orcamento},
                                                                        {ui->RadioButton5, DocumentKind::Pedido},
                                                                        {ui->RadioButton6, DocumentKind::Todos}}));
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Excluped::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn1, this, [this] { close(); });
    browser_->listKind();
}

TF_Excluped::~TF_Excluped() = default;

void TF_Excluped::BitBtn2Click()
{
    const QVariant codigo = browser_->current(QStringLiteral("CODIGO"));
    // A null code means there is no current document, so the click does nothing.
    if (codigo.isNull())
        return;
    DocumentDeletion deletion(ctx_);
    // Checked without locking the instalments, so that no question is asked about a document
    // already known to be refused. The answer can be out of date by the time the user confirms,
    // which is why remove checks again.
    QString why = deletion.refusal(codigo.toInt());
    if (why.isEmpty()) {
        browser_->reloadItems();
        // The document asked about, or none.
        bool written = false;
        kit::ui::actOnAskedRow(kit::ui::AskedRow(browser_->headers(), {QStringLiteral("CODIGO")}, {codigo}),
                               kConfirmaExclusaoDocumento, [&](const kit::ui::AskedRow&) {
                                   // Another seat holding the document: nothing of it goes.
                                   written = kit::ui::writeOrTell([&] { why = deletion.remove(codigo.toInt()); },
                                                                  kErroExclusao);
                               });
        // Still false when the callback did not run or the database failed; the failure has been
        // told by then. A refusal returned by remove is no failure: written is true and the reason
        // is in why.
        if (!written)
            return;
    }
    // Reached with a reason either from the first check or from remove; both are told the same
    // way.
    if (!why.isEmpty()) {
        kit::ui::prompts().information(why);
        if (why == kit::db::kRowGoneText)
            browser_->listAgain();
        return;
    }
    // Deleted: the list is read again so that the document disappears from it.
    browser_->listAgain();
}

}  // namespace sales::consult
