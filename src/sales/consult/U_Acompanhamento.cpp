/*
 * Shows a document's follow-up log and adds remarks to it. The document is settled once, in the
 * constructor, from the window's opener; the first show reads its log, and a saved remark comes
 * back from append() as the whole log to display. The print takes the log box as it stands, so a
 * remark still being typed is not printed.
 */
#include "sales/consult/U_Acompanhamento.h"

#include "ui_U_Acompanhamento.h"

#include "sales/consult/U_Acompanha.h"

#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

namespace sales::consult {

TF_Acompanhamento::TF_Acompanhamento(QWidget* parent, OpenedFrom from, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Acompanhamento>()),
      ctx_(ctx),
      doc_(noteDocument(from)),
      notes_(ctx.database())
{
    ui->setupUi(this);
    setObjectName(from == OpenedFrom::Consultation ? QStringLiteral("TF_Acompanhamento")
                                                   : QStringLiteral("TF_Acompanhamento1"));
    kit::ui::onClicked(ui->BitBtn5, this, [this] { BitBtn5Click(); });
    kit::ui::onClicked(ui->BitBtn6, this, [this] { BitBtn6Click(); });
    kit::ui::onClicked(ui->BitBtn7, this, [this] { close(); });
}

TF_Acompanhamento::~TF_Acompanhamento() = default;

void TF_Acompanhamento::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    // Set before FormShow(), so a read that fails is not tried again on a later show.
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

namespace {
QString shownNote(QString stored)
{
    // Turns stored CRLF pairs into plain line feeds for the box; the parameter is a copy, so the
    // caller's text is untouched.
    return stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
}  // namespace

void TF_Acompanhamento::FormShow()
{
    if (doc_.saved)
        ui->Memo2->setPlainText(shownNote(notes_.load(doc_.pedido)));
}

void TF_Acompanhamento::BitBtn5Click()
{
    if (!doc_.saved) {
        kit::ui::prompts().information(kGraveAntesDoAcompanhamento);
        return;
    }
    // Refused (the document gone meanwhile, another seat holding it), the
    // remark stays typed.
    QString log;
    if (kit::ui::writeOrTell([&] { log = notes_.append(doc_.pedido, ctx_.userName, ui->Memo1->toPlainText()); }))
        ui->Memo2->setPlainText(shownNote(log));
}

void TF_Acompanhamento::BitBtn6Click()
{
    TF_Acompanha print(doc_, ctx_.companyName, ui->Memo2->toPlainText());
    kit::report::preview(print, this);
}

}  // namespace sales::consult
