#include "operations/production/perorder/U_Pendencias.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Pendencias.h"

#include "operations/production/FormBits.h"
#include "operations/production/perorder/OrderFollowUp.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"

#include <QLineEdit>
#include <QPushButton>

namespace operations::production {

using kit::ui::prompts;

TF_Pendencias::TF_Pendencias(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Pendencias>()),
      ctx_(ctx),
      order_(consultedOrder()),
      tr_(std::make_unique<kit::db::Transaction>(ctx.database()))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    Edit1 = ui->Edit1;
    DBEdit1 = ui->DBEdit1;
    DBEdit2 = ui->DBEdit2;
    DBEdit3 = ui->DBEdit3;
    MaskEdit1 = ui->MaskEdit1;
    DBGrid1 = ui->DBGrid1;
    bt_inclui = ui->bt_inclui;
    bt_alterar = ui->bt_alterar;
    bt_excluir = ui->bt_excluir;
    bt_grava = ui->bt_grava;
    bt_cancela = ui->bt_cancela;
    bt_sair = ui->bt_sair;
    Edit1->setReadOnly(true);
    Edit1->setText(order_.heading);
    DBEdit1->setMaxLength(50);
    DBEdit2->setMaxLength(20);
    MaskEdit1->setDate(QDate::currentDate());
    Qy_Pendencias = new kit::db::DataSet(*tr_, this);
    bits::showIn(DBGrid1, Qy_Pendencias,
                 {{QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                  {QStringLiteral("DESCRICAO"), QStringLiteral("PENDÊNCIA"), 300, {}},
                  {QStringLiteral("SOLUCAO"), QStringLiteral("SOLUÇÃO"), 160, {}},
                  {QStringLiteral("DTSOLUCAO"), QStringLiteral("DATA - SOLUÇÃO"), 100, QStringLiteral("dd/MM/yyyy")}});
    kit::ui::onEvent(Qy_Pendencias, &kit::db::DataSet::scrolled, this, &TF_Pendencias::showCurrent);
    // "DATA" opens on today and takes a row's date only when the user
    // chooses that row (a click or a key, the row already current too): a
    // new pending item is not dated by the row the list happened to open on.
    kit::ui::onEvent(DBGrid1, &kit::ui::DbGrid::clicked, this, [this] { showChosenDate(); });
    kit::ui::onEvent(DBGrid1, &kit::ui::DbGrid::keyReleased, this, [this] { showChosenDate(); });
    kit::ui::followChosenRow(*DBGrid1, this, [this] { showChosenDate(); });
    kit::ui::onClicked(bt_inclui, this, &TF_Pendencias::IncluiClick);
    kit::ui::onClicked(bt_alterar, this, &TF_Pendencias::AlterarClick);
    kit::ui::onClicked(bt_excluir, this, &TF_Pendencias::ExcluirClick);
    kit::ui::onClicked(bt_grava, this, &TF_Pendencias::GravaClick);
    kit::ui::onClicked(bt_cancela, this, &TF_Pendencias::CancelaClick);
    kit::ui::onClicked(bt_sair, this, [this] { close(); });
    reload(0);
    setEditing(false);
}

TF_Pendencias::~TF_Pendencias() = default;

void TF_Pendencias::reload(int keep)
{
    openPendings(*Qy_Pendencias, order_.code);
    if (keep)
        Qy_Pendencias->locate(QStringLiteral("CODIGO"), keep);
    showCurrent();
}

void TF_Pendencias::showCurrent()
{
    if (hold_.active())
        return;
    const bool has = Qy_Pendencias->isActive() && !Qy_Pendencias->isEmpty();
    DBEdit1->setText(has ? Qy_Pendencias->field(QStringLiteral("DESCRICAO")).asString() : QString());
    DBEdit2->setText(has ? Qy_Pendencias->field(QStringLiteral("SOLUCAO")).asString() : QString());
    DBEdit3->setDate(has ? Qy_Pendencias->value(QStringLiteral("DTSOLUCAO")).toDate() : QDate());
}

void TF_Pendencias::showChosenDate()
{
    if (hold_.active() || !Qy_Pendencias->isActive() || Qy_Pendencias->isEmpty())
        return;
    chosenDate_ = Qy_Pendencias->value(QStringLiteral("DATA")).toDate();
    MaskEdit1->setDate(chosenDate_);
}

void TF_Pendencias::setEditing(bool on)
{
    for (QWidget* w :
         {static_cast<QWidget*>(bt_grava), static_cast<QWidget*>(bt_cancela), static_cast<QWidget*>(MaskEdit1),
          static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(DBEdit3)})
        w->setEnabled(on);
    bt_sair->setEnabled(!on);
}

void TF_Pendencias::IncluiClick()
{
    hold_.begin(QVariant(), {bt_inclui, bt_alterar, bt_excluir, DBGrid1});
    DBEdit1->clear();
    DBEdit2->clear();
    DBEdit3->clear();
    // A new item is dated by the row the user chose, else today.
    MaskEdit1->setDate(chosenDate_.isValid() ? chosenDate_ : QDate::currentDate());
    setEditing(true);
    DBEdit1->setFocus();
}

void TF_Pendencias::AlterarClick()
{
    if (!Qy_Pendencias->isActive() || Qy_Pendencias->isEmpty())
        return;
    hold_.begin(Qy_Pendencias->value(QStringLiteral("CODIGO")), {bt_inclui, bt_alterar, bt_excluir, DBGrid1});
    // The item altered keeps its own date unless the user types another:
    // "DATA" may still hold today or another row's date.
    MaskEdit1->setDate(Qy_Pendencias->value(QStringLiteral("DATA")).toDate());
    setEditing(true);
    DBEdit1->setFocus();
}

void TF_Pendencias::ExcluirClick()
{
    if (!Qy_Pendencias->isActive() || Qy_Pendencias->isEmpty())
        return;
    bool deleted = false;
    kit::ui::actOnAskedRow(*Qy_Pendencias, QStringLiteral("Confirma a exclusão desta pendência?"),
                           [&](const kit::ui::AskedRow& asked) {
                               deleted = kit::ui::writeOrTell(
                                   [&] { deletePending(ctx_.database(), asked.key(QStringLiteral("CODIGO")).toInt()); },
                                   kit::ui::kDeleteFailed);
                           });
    if (deleted) {
        reload(0);
        // The row chosen is gone: the window is as it opens, and the next
        // item is dated today unless the user chooses a row.
        showOpeningDate();
    }
}

void TF_Pendencias::GravaClick()
{
    for (kit::ui::DateEdit* d : {MaskEdit1, DBEdit3})
        if (!d->isEmpty() && !d->date().isValid()) {
            prompts().error(d->refusal());
            d->setFocus();
            return;
        }
    if (!prompts().confirm(QStringLiteral("Confirma esta gravação?")))
        return;
    Pending p;
    p.codigo = hold_.key().toInt();  // 0: a new row
    p.data = MaskEdit1->date();
    p.descricao = DBEdit1->text();
    p.solucao = DBEdit2->text();
    p.dtsolucao = DBEdit3->date();
    // Refused (another seat changed what this one changed), the boxes keep
    // what was typed and the item stays in editing.
    int code = 0;
    if (!kit::ui::writeOrTell(
            *tr_, [&] { code = savePending(*Qy_Pendencias, order_.code, p); }, kit::ui::KeepOpen::Yes))
        return;
    hold_.end();
    setEditing(false);
    reload(code);
    // Back to the window as it opens: the next item is dated today unless
    // the user chooses a row.
    showOpeningDate();
}

void TF_Pendencias::showOpeningDate()
{
    chosenDate_ = QDate();
    MaskEdit1->setDate(QDate::currentDate());
}

void TF_Pendencias::CancelaClick()
{
    // A save refused left the row in editing: read again as stored.
    if (Qy_Pendencias->isEditing())
        Qy_Pendencias->cancel();
    hold_.end();
    setEditing(false);
    showCurrent();
    // The boxes show the row the list stands on, as "Alterar" would take it.
    if (Qy_Pendencias->isActive() && !Qy_Pendencias->isEmpty())
        MaskEdit1->setDate(Qy_Pendencias->value(QStringLiteral("DATA")).toDate());
}

}  // namespace operations::production
