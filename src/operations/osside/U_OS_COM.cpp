/*
 * Shows the follow-up notes belonging to one row of a search and appends what the user types. The
 * constructor gives notes_ the row's keys and the scope; FormShow() fills Memo2 once, and
 * BitBtn5Click() refills it after a committed note.
 */
#include "operations/osside/U_OS_COM.h"

#include "ui_U_OS_COM.h"

#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

namespace operations::osside {

TF_OS_COM::TF_OS_COM(const OsSearchView& view, QWidget* parent) : TF_OS_COM(view, NotesScope::OrdemServico, parent) {}

// The row is taken from the view here, once; moving the search's cursor later does not change
// whose notes are shown.
TF_OS_COM::TF_OS_COM(const OsSearchView& view, NotesScope scope, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_OS_COM>()),
      view_(view),
      notes_(*view.db, scope, view.current.value(QStringLiteral("N_VENDA")),
             view.current.value(QStringLiteral("ORC_ORIGEM")).toString())
{
    ui->setupUi(this);
    if (scope == NotesScope::Global) {
        setObjectName(QStringLiteral("TF_OS_COMI"));
        setWindowTitle(QStringLiteral("Acompanhamento Global de O.S."));
    }
    kit::ui::onClicked(ui->BitBtn5, this, &TF_OS_COM::BitBtn5Click);
    kit::ui::onClicked(ui->BitBtn7, this, &QDialog::close);
}

TF_OS_COM::~TF_OS_COM() = default;

void TF_OS_COM::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

void TF_OS_COM::FormShow()
{
    // The memo gets bare line feeds in place of the CR LF pairs the text may carry.
    ui->Memo2->setPlainText(notes_.history().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TF_OS_COM::BitBtn5Click()
{
    if (!notes_.hasOs()) {
        kit::ui::prompts().information(kSemOrdemServico);
        return;
    }
    // Ends in a rollback unless committed, so a failed append leaves nothing behind and Memo2
    // keeps the old history.
    kit::db::Transaction tr(*view_.db, kit::db::EndAction::Rollback);
    const QString texto = notes_.append(tr, ui->Memo1->toPlainText(), view_.userName, clock());
    if (!kit::ui::commitOrTell(tr))
        return;
    // The note stays typed, as the shop's window always kept it.
    ui->Memo2->setPlainText(QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

}  // namespace operations::osside
