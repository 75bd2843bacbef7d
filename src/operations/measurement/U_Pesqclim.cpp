/*
 * A client picker that opens on the whole client list by name and queries again at each edit of
 * the search box. Whichever way the dialog closes, control passes through done(), which writes the
 * current row straight into the agenda's edit boxes.
 */
#include "operations/measurement/U_Pesqclim.h"

#include "ui_U_Pesqclim.h"

#include "operations/measurement/U_Medicao.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Prompts.h"

#include <QLineEdit>
#include "kit/ui/EnterNavigation.h"

namespace operations::measurement {

// The agenda must not be null: it is the parent, supplies the database and receives the chosen
// client.
TF_Pesqclim::TF_Pesqclim(AgendaForm* agenda, const QString& name)
    : QDialog(agenda),
      ui(std::make_unique<Ui::TF_Pesqclim>()),
      agenda_(agenda),
      tr_(std::make_unique<kit::db::Transaction>(agenda->context().database()))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    setObjectName(name);
    Edit1 = ui->Edit1;
    EvDBGrid3D1 = ui->EvDBGrid3D1;
    Query1 = new kit::db::DataSet(*tr_, this);
    auto* model = new kit::db::DataSetModel(Query1, EvDBGrid3D1);
    model->setColumns({{QStringLiteral("CLI_NUMERO"), QStringLiteral("CÓDIGO"), 60},
                       {QStringLiteral("CLI_NOME"), QStringLiteral("NOME"), 220},
                       {QStringLiteral("CLI_ENDERECO"), QStringLiteral("ENDEREÇO"), 220},
                       {QStringLiteral("CLI_BAIRRO"), QStringLiteral("BAIRRO"), 100},
                       {QStringLiteral("CLI_CIDADE"), QStringLiteral("CIDADE"), 100},
                       {QStringLiteral("CLI_UF"), QStringLiteral("UF"), 30},
                       {QStringLiteral("CLI_TELEFONE"), QStringLiteral("TELEFONE"), 100}});
    EvDBGrid3D1->setDataSetModel(model);
    Query1->setSql(QStringLiteral("Select * from clientes Order By CLI_NOME"));
    Query1->open();
    Edit1->setFocus();
    // textEdited reports the user's typing only, not text set by code.
    kit::ui::onEvent(Edit1, &QLineEdit::textEdited, this, &TF_Pesqclim::Edit1Change);
    kit::ui::onEvent(EvDBGrid3D1, &QAbstractItemView::doubleClicked, this, [this] { accept(); });
}

TF_Pesqclim::~TF_Pesqclim() = default;

// Matches the text anywhere in the name, ignoring case: "sil" is bound as "%SIL%". An emptied box
// binds "%%", which lists every client with a name.
void TF_Pesqclim::Edit1Change(const QString& text)
{
    Query1->close();
    Query1->setSql(QStringLiteral("SELECT * FROM CLIENTES WHERE UPPER(Cli_Nome) LIKE :N Order By CLI_NOME"));
    Query1->bind(QStringLiteral("N"), QString(QLatin1Char('%') + text.toUpper() + QLatin1Char('%')));
    Query1->open();
    if (Query1->isEmpty())
        kit::ui::prompts().information(QStringLiteral("Nenhum registro encontrado!"));
}

// QDialog sends both accept() and reject() here, so a double click and Escape alike copy the
// current row.
void TF_Pesqclim::done(int r)
{
    // Closed without a client (an empty search), the agenda keeps its fields.
    if (!copied_ && Query1->isActive() && !Query1->isEmpty()) {
        // Set before copying, so a second call cannot overwrite the agenda's boxes again.
        copied_ = true;
        auto s = [this](const char* f) { return Query1->field(QLatin1String(f)).asString(); };
        agenda_->Edit1->setText(s("CLI_NOME"));
        // CLI_NUM joins the street, as in "RUA A, 12"; when null, the street stands without a
        // trailing comma. The grid's code column is another field, CLI_NUMERO.
        const QVariant num = Query1->field(QStringLiteral("CLI_NUM")).value();
        agenda_->Edit2->setText(num.isNull() ? s("CLI_ENDERECO")
                                             : s("CLI_ENDERECO") + QStringLiteral(", ") + num.toString());
        // With this control off, Edit11 and Edit12 keep their earlier contents.
        if (agenda_->context().controleOn(33)) {
            agenda_->Edit11->setText(s("CLI_CELULAR"));
            agenda_->Edit12->setText(s("CLI_REFERENCIA"));
        }
        agenda_->Edit3->setText(s("CLI_BAIRRO"));
        agenda_->Edit10->setText(s("CLI_COMPLEMENTO"));
        agenda_->Edit4->setText(s("CLI_CIDADE"));
        agenda_->Edit5->setText(s("CLI_TELEFONE"));
    }
    // Comes last, so the boxes are already filled when the dialog reports its result.
    QDialog::done(r);
}

}  // namespace operations::measurement
