/*
 * Shows the stored installation comments of an order or of one item and adds a new comment to
 * them. The constructor settles the target from the entry form that is its parent, then loads the
 * history. GravarClick saves through appendComment and takes the text it returns as the new
 * starting point, so a later save compares against what is now stored.
 */
#include "operations/installation/U_Coloca1.h"

#include "ui_U_Coloca1.h"

#include "operations/installation/U_Lancol.h"

#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace operations::installation {

TF_Coloca1::TF_Coloca1(QWidget* parent, const registers::Context& ctx)
    : TF_Coloca1(parent, ctx, false, QStringLiteral("TF_Coloca1"))
{}

TF_Coloca1::TF_Coloca1(QWidget* parent, const registers::Context& ctx, bool item, const QString& name)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Coloca1>()), ctx_(ctx)
{
    ui->setupUi(this);
    setObjectName(name);
    Memo1 = ui->Memo1;
    Memo2 = ui->Memo2;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    // The order (or O.S.) and item of the entry form that opened it.
    target_.item = item;
    // Copied once, on opening: moving to another item in the entry form afterwards does not change
    // the target. With any other parent the target keeps its defaults.
    if (auto* entry = qobject_cast<TF_Lancol*>(parent)) {
        target_.source = entry->source();
        target_.order = entry->order();
        target_.iVendas = entry->currentItemKey();
    }
    // GravarClick accepts an edited history only from a writable Memo2, so this line also decides
    // who may rewrite it.
    if (item && ctx_.master)
        Memo2->setReadOnly(false);
    kit::ui::onClicked(BitBtn1, this, &TF_Coloca1::GravarClick);
    kit::ui::onClicked(BitBtn2, this, [this] { close(); });
    kit::ui::guarded([this] {
        kit::db::Transaction tr(ctx_.database());
        read_ = loadComments(tr, target_);
        Memo2->setPlainText(read_);
        // Read back from the box because it turns line ends into a bare "\n": a stored "a\r\nb"
        // comes back as "a\nb", and comparing with read_ would take that for an edit.
        shown_ = Memo2->toPlainText();
    });
}

TF_Coloca1::~TF_Coloca1() = default;

void TF_Coloca1::GravarClick()
{
    // The order forms need an order only; the item forms need an item key as well.
    if (target_.order == 0 || (target_.item && target_.iVendas == 0)) {
        kit::ui::prompts().information(kNoInstallation);
        return;
    }
    // A master's hand edit of the history is kept as he left it.
    std::optional<EditedHistory> edited;
    // The line ends go back to "\r\n", undoing the box's change, and read_ goes along as the
    // stored text the edit started from.
    if (!Memo2->isReadOnly() && Memo2->toPlainText() != shown_)
        edited = EditedHistory{Memo2->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")), read_};
    kit::db::Transaction tr(ctx_.database());
    QString text;
    if (!kit::ui::writeOrTell(tr,
                              [&] { text = appendComment(tr, target_, ctx_.userName, Memo1->toPlainText(), edited); }))
        return;
    // Reached only after a successful write; a failed one keeps the old texts, so a hand edit
    // still counts as one on the next try.
    read_ = text;
    Memo2->setPlainText(text);
    shown_ = Memo2->toPlainText();
}

}  // namespace operations::installation
