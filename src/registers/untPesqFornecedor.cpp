/*
 * Finds a supplier by part of its name and hands its code and name to the caller. One query is
 * closed, bound and reopened for each search, and the grid shows it through a model. Selecting
 * copies the current row into chosen_, which pesquisaFornecedor() returns once the dialog has
 * ended. The query runs in a transaction of its own that ends in a rollback, as nothing here
 * writes.
 */
#include "registers/untPesqFornecedor.h"

#include "ui_untPesqFornecedor.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"

namespace registers {

TfrmPesqFornecedor::TfrmPesqFornecedor(const Context& ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmPesqFornecedor>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPesqFornecedor"));
    tr_ = std::make_unique<kit::db::Transaction>(ctx.database(), kit::db::EndAction::Rollback);
    // The query is built on the transaction, so tr_ has to exist first.
    list_ = std::make_unique<kit::db::DataSet>(*tr_);
    list_->setSql(QStringLiteral("select * from fornecedores "
                                 "where ( Razao like :xRazao ) or ( Fantazia like :xFantasia ) order by Razao"));
    auto* model = new kit::db::DataSetModel(list_.get(), this);
    model->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60, {}},
                       {QStringLiteral("CGC"), QStringLiteral("CNPJ / CPF"), 130, {}},
                       {QStringLiteral("RAZAO"), QStringLiteral("Razão Social / Nome"), 220, {}},
                       {QStringLiteral("FANTAZIA"), QStringLiteral("Nome Fantasia"), 180, {}},
                       {QStringLiteral("DTCAD"), QStringLiteral("Data Cad"), 85, QStringLiteral("dd/MM/yyyy")},
                       {QStringLiteral("INSCRICAO"), QStringLiteral("Inscrição"), 110, {}},
                       {QStringLiteral("ENDERECO"), QStringLiteral("Endereço"), 200, {}},
                       {QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), 120, {}},
                       {QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 120, {}},
                       {QStringLiteral("CEP"), QStringLiteral("CEP"), 80, {}},
                       {QStringLiteral("UF"), QStringLiteral("UF"), 30, {}},
                       {QStringLiteral("CONTATO"), QStringLiteral("Contato"), 120, {}},
                       {QStringLiteral("TELEFONE"), QStringLiteral("Telefone"), 110, {}},
                       {QStringLiteral("EMAIL"), QStringLiteral("e-mail"), 160, {}},
                       {QStringLiteral("SITE"), QStringLiteral("Site"), 140, {}},
                       {QStringLiteral("TIPO"), QStringLiteral("Tipo"), 35, {}},
                       {QStringLiteral("OBS"), QStringLiteral("Observação"), 200, {}}});
    ui->grdFornecedor->setDataSetModel(model);
    connect(ui->btnPesquisar, &QAbstractButton::clicked, this, [this] { pesquisar(); });
    connect(ui->edtNome, &QLineEdit::returnPressed, this, [this] { pesquisar(); });
    // Enter in this box starts the search, so the key must not be used to move on to the next
    // field.
    kit::ui::keepEnterInWidget(ui->edtNome);
    connect(ui->btnSelecionar, &QAbstractButton::clicked, this, [this] { selecionar(); });
    connect(ui->grdFornecedor, &kit::ui::DbGrid::rowActivated, this, [this] { selecionar(); });
}

TfrmPesqFornecedor::~TfrmPesqFornecedor() = default;

void TfrmPesqFornecedor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog can be shown more than once, for example after being hidden; the flag keeps later
    // shows from clearing the typed text and the result.
    if (shown_)
        return;
    shown_ = true;
    ui->edtNome->clear();
    pesquisar();
    ui->edtNome->setFocus();
}

// The text may stand anywhere in either name: "silva" is bound as "%silva%". An empty box gives
// "%%", which matches any name that is not null, so the first show lists the suppliers without a
// filter. After a failed search the list may be closed, which selecionar() allows for.
void TfrmPesqFornecedor::pesquisar()
{
    const QString pattern = QLatin1Char('%') + ui->edtNome->text() + QLatin1Char('%');
    try {
        list_->close();
        list_->bind(QStringLiteral("xRazao"), pattern);
        list_->bind(QStringLiteral("xFantasia"), pattern);
        list_->open();
    } catch (const kit::db::DbError& e) {
        kit::ui::prompts().error(e.message());
    }
}

// With no row to take, chosen_ is left as it was, yet the dialog still accepts.
void TfrmPesqFornecedor::selecionar()
{
    if (list_->isActive() && !list_->isEmpty())
        chosen_ = shell::SupplierChoice{list_->field(QStringLiteral("CODIGO")).asInt(),
                                        list_->field(QStringLiteral("RAZAO")).asString()};
    accept();
}

std::optional<shell::SupplierChoice> pesquisaFornecedor(QWidget* parent)
{
    TfrmPesqFornecedor dlg(currentContext(), parent);
    // The dialog's result is not used: closing without a selection never reaches selecionar(), so
    // chosen() alone tells whether a supplier was picked.
    kit::ui::execModal(dlg);
    return dlg.chosen();
}

}  // namespace registers
