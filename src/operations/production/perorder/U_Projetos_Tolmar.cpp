/*
 * Runs a dialog that lists one order's rows of PROJETOS_TOLMAR and changes them one column at a
 * time. The order is taken once, when the dialog is built, and reload reads its rows through the
 * dialog's own transaction. As the grid moves, showCurrent puts the row's CODIGO in project_ and
 * its dates in the boxes, and current() then tells the write handlers which project they act on.
 * Changes are confirmed first, go through ctx_.database() instead of the reading transaction, and
 * are followed by a reload so that the grid shows what is stored.
 */
#include "operations/production/perorder/U_Projetos_Tolmar.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Projetos_Tolmar.h"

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

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace operations::production {

using kit::ui::prompts;

TF_Projetos_Tolmar::TF_Projetos_Tolmar(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Projetos_Tolmar>()),
      ctx_(ctx),
      order_(consultedOrder()),
      tr_(std::make_unique<kit::db::Transaction>(ctx.database()))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    Edit1 = ui->Edit1;
    Edit2 = ui->Edit2;
    Edit3 = ui->Edit3;
    Edit4 = ui->Edit4;
    LabelPedido = ui->LabelPedido;
    MaskEdit1 = ui->MaskEdit1;
    MaskEdit2 = ui->MaskEdit2;
    MaskEdit3 = ui->MaskEdit3;
    MaskEdit4 = ui->MaskEdit4;
    DBGrid1 = ui->DBGrid1;
    Button1 = ui->Button1;
    Button2 = ui->Button2;
    Button3 = ui->Button3;
    Button4 = ui->Button4;
    Button5 = ui->Button5;
    Button6 = ui->Button6;
    Button7 = ui->Button7;
    BitBtn1 = ui->BitBtn1;
    Edit1->setReadOnly(true);
    Edit1->setText(order_.heading);
    Edit2->setMaxLength(40);
    Edit3->setMaxLength(40);
    Edit4->setMaxLength(50);
    // Today is only a starting value: the reload at the end of this constructor replaces it with
    // the first project's dates, so it stays in the boxes only when the order has no project yet.
    for (kit::ui::DateEdit* d : {MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4})
        d->setDate(QDate::currentDate());
    Qy_Projetos = new kit::db::DataSet(*tr_, this);
    const QString dmy = QStringLiteral("dd/MM/yyyy");
    bits::showIn(DBGrid1, Qy_Projetos,
                 {{QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 160, {}},
                  {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, dmy},
                  {QStringLiteral("RESPONSAVEL"), QStringLiteral("RESPONSAVEL"), 140, {}},
                  {QStringLiteral("EXECUCAO"), QStringLiteral("EM EXECUÇÃO"), 90, dmy},
                  {QStringLiteral("APROVACAO"), QStringLiteral("EM APROVAÇÃO"), 90, dmy},
                  {QStringLiteral("APROVADO"), QStringLiteral("APROVADO"), 90, dmy},
                  {QStringLiteral("OCORRENCIA"), QStringLiteral("OCORRENCIA"), 200, {}}});
    kit::ui::onEvent(Qy_Projetos, &kit::db::DataSet::scrolled, this, &TF_Projetos_Tolmar::showCurrent);
    // A click or a key on the project already current shows its dates again.
    kit::ui::onEvent(DBGrid1, &kit::ui::DbGrid::clicked, this, [this] { showCurrent(); });
    kit::ui::onEvent(DBGrid1, &kit::ui::DbGrid::keyReleased, this, [this] { showCurrent(); });
    kit::ui::onEvent(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { deleteClick(); });
    kit::ui::onClicked(Button1, this, &TF_Projetos_Tolmar::IncluirClick);
    kit::ui::onClicked(Button7, this, &TF_Projetos_Tolmar::AltAmbClick);
    // The column name travels unchanged to setProjectColumn, so it has to be the same column
    // showCurrent reads back into this box; otherwise the reload after the write would show
    // another date than the one confirmed.
    kit::ui::onClicked(Button2, this, [this] {
        dateStepClick(QStringLiteral("Confirma colocar o Projeto em Execução?"), QStringLiteral("EXECUCAO"), MaskEdit2);
    });
    kit::ui::onClicked(Button3, this, [this] {
        dateStepClick(QStringLiteral("Confirma colocar o Projeto em Aprovação?"), QStringLiteral("APROVACAO"),
                      MaskEdit3);
    });
    kit::ui::onClicked(Button4, this, [this] {
        dateStepClick(QStringLiteral("Confirma a Aprovação do Projeto?"), QStringLiteral("APROVADO"), MaskEdit4);
    });
    kit::ui::onClicked(Button5, this, [this] {
        stepClick(QStringLiteral("Confirma Este Responsável para o Projeto?"), QStringLiteral("RESPONSAVEL"),
                  Edit2->text());
    });
    kit::ui::onClicked(Button6, this, [this] {
        stepClick(QStringLiteral("Confirma o lançamento desta Ocorrência para o Projeto?"),
                  QStringLiteral("OCORRENCIA"), Edit3->text());
    });
    kit::ui::onClicked(BitBtn1, this, [this] { close(); });
    // Has to come last: it ends in showCurrent, which writes to the label and date boxes assigned
    // above.
    reload(0);
}

TF_Projetos_Tolmar::~TF_Projetos_Tolmar() = default;

// Gives the CODIGO the next write applies to, or 0 when the query is closed or has no rows;
// callers take 0 as nothing to do. The key held in project_ goes before the dataset's cursor,
// because it names the project whose dates the boxes show.
int TF_Projetos_Tolmar::current() const
{
    if (!Qy_Projetos->isActive() || Qy_Projetos->isEmpty())
        return 0;
    return project_.active() ? project_.key().toInt() : Qy_Projetos->field(QStringLiteral("CODIGO")).asInt();
}

// Reads the order's projects again. A non-zero keep is the CODIGO to put the cursor back on, found
// by key because row positions can change between two reads; 0 leaves the cursor where opening
// puts it.
void TF_Projetos_Tolmar::reload(int keep)
{
    Qy_Projetos->close();
    Qy_Projetos->setSql(QStringLiteral("select * from PROJETOS_TOLMAR where PEDIDO = :p order by DATA"));
    Qy_Projetos->bind(QStringLiteral("p"), order_.code);
    Qy_Projetos->open();
    if (keep)
        Qy_Projetos->locate(QStringLiteral("CODIGO"), keep);
    // Called outright, so that the hold and the boxes match the new rows without relying on a
    // scroll signal, and so that an empty result ends the hold.
    showCurrent();
}

// Moves the hold to the grid's row and loads its dates, overwriting any date typed but not yet
// confirmed. Without a row it ends the hold and leaves the boxes as they were. A null date column
// becomes an invalid QDate.
void TF_Projetos_Tolmar::showCurrent()
{
    if (!Qy_Projetos->isActive() || Qy_Projetos->isEmpty()) {
        project_.end();
        return;
    }
    const QVariant key = Qy_Projetos->value(QStringLiteral("CODIGO"));
    if (project_.active())
        project_.retarget(key);
    else
        project_.begin(key);
    LabelPedido->setText(Qy_Projetos->field(QStringLiteral("PEDIDO")).asString());
    // The dates of the project; the texts keep what was typed.
    const std::pair<kit::ui::DateEdit*, const char*> dates[] = {
        {MaskEdit1, "DATA"}, {MaskEdit2, "EXECUCAO"}, {MaskEdit3, "APROVACAO"}, {MaskEdit4, "APROVADO"}};
    for (const auto& [edit, col] : dates)
        edit->setDate(Qy_Projetos->value(QLatin1String(col)).toDate());
}

// Adds a project from the room in Edit4 and the date in MaskEdit1. That box holds the current
// project's DATA once a row has been shown, so the new project takes the same date unless another
// is typed. Spaces are ignored only for the emptiness test; the room is passed on as typed.
void TF_Projetos_Tolmar::IncluirClick()
{
    if (Edit4->text().trimmed().isEmpty()) {
        prompts().information(kNoRoom);
        return;
    }
    // Stricter than the step dates: an invalid date is refused here, while dateStepClick lets an
    // empty box through.
    if (!MaskEdit1->date().isValid()) {
        prompts().error(MaskEdit1->refusal());
        return;
    }
    if (!prompts().confirm(QStringLiteral("Confirma a inclusão deste Projeto?")))
        return;
    addProject(ctx_.database(), order_.code, MaskEdit1->date(), Edit4->text());
    reload(0);
}

void TF_Projetos_Tolmar::AltAmbClick()
{
    if (Edit4->text().trimmed().isEmpty()) {
        prompts().information(kNoRoom);
        return;
    }
    stepClick(QStringLiteral("Confirma a alteração deste ambiente?"), QStringLiteral("AMBIENTE"), Edit4->text());
}

void TF_Projetos_Tolmar::stepClick(const QString& question, const QString& column, const QVariant& value)
{
    // The key is taken before the question is asked, so the answer applies to the project that was
    // current at the click.
    const int code = current();
    if (!code)
        return;
    const bool written = kit::ui::actOnAskedRow(
        kit::ui::AskedRow(*Qy_Projetos, {QStringLiteral("CODIGO")}, {code}), question, [&](const kit::ui::AskedRow&) {
            kit::ui::writeOrTell([&] { setProjectColumn(ctx_.database(), code, column, value); });
        });
    // Passing the key brings the cursor and the date boxes back to the project just changed
    // instead of the first row.
    if (written)
        reload(code);
}

// A date typed halfway or impossible is refused as "Incluir" refuses it,
// and stays typed; only an empty box clears the step's date.
void TF_Projetos_Tolmar::dateStepClick(const QString& question, const QString& column, kit::ui::DateEdit* box)
{
    if (!box->isAcceptable()) {
        prompts().error(box->refusal());
        box->setFocus();
        return;
    }
    // For an empty box this date is an invalid QDate, and that is the value that clears the
    // column.
    stepClick(question, column, box->date());
}

void TF_Projetos_Tolmar::deleteClick()
{
    const int code = current();
    if (!code)
        return;
    // Set only from the outcome of the write itself, so a declined question or a failed deletion
    // leaves it false and the grid is not read again.
    bool deleted = false;
    kit::ui::actOnAskedRow(kit::ui::AskedRow(*Qy_Projetos, {QStringLiteral("CODIGO")}, {code}),
                           QStringLiteral("Confirma a EXCLUSÃO DESTE PROJETO?"), [&](const kit::ui::AskedRow&) {
                               deleted = kit::ui::writeOrTell([&] { deleteProject(ctx_.database(), code); },
                                                              kit::ui::kDeleteFailed);
                           });
    if (deleted)
        reload(0);
}

}  // namespace operations::production
