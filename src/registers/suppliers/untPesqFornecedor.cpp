/*
 * Searches suppliers by name or trade name and hands back the code and name of the one chosen. The
 * list runs on a dataset and transaction of its own, so searching here does not disturb the data
 * module's shared supplier query. pesquisaFornecedor shows the dialog and then reads the choice,
 * which stays empty unless selecionar has set it.
 */
#include "registers/suppliers/untPesqFornecedor.h"

#include "ui_untPesqFornecedor.h"

#include "registers/suppliers/SupplierRules.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Modal.h"

namespace registers {

TfrmPesqFornecedor::TfrmPesqFornecedor(const Context& ctx, QWidget* parent)
    : NewerListForm(parent), ui(std::make_unique<Ui::TfrmPesqFornecedor>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPesqFornecedor"));
    // The picker only reads, so its transaction ends with a rollback. It must exist before the
    // dataset built on it, and since it is declared first in the class it is also destroyed after
    // it.
    tr_ = std::make_unique<kit::db::Transaction>(ctx.database(), kit::db::EndAction::Rollback);
    list_ = std::make_unique<kit::db::DataSet>(*tr_);
    list_->setSql(
        QStringLiteral("select * from fornecedores "
                       "where ( Razao like :xRazao ) or ( Fantazia like :xFantasia ) order by Razao"));
    auto* model = new kit::db::DataSetModel(list_.get(), this);
    model->setColumns(QVector<kit::db::GridColumn>{
                          {QStringLiteral("CODIGO"), QStringLiteral("Código"), 60, {}},
                          {QStringLiteral("CGC"), QStringLiteral("CNPJ / CPF"), 130, {}},
                          {QStringLiteral("RAZAO"), QStringLiteral("Razão Social / Nome"), 220, {}},
                          {QStringLiteral("FANTAZIA"), QStringLiteral("Nome Fantasia"), 180, {}},
                          {QStringLiteral("DTCAD"), QStringLiteral("Data Cad"), 85, QStringLiteral("dd/MM/yyyy")},
                          {QStringLiteral("INSCRICAO"), QStringLiteral("Inscrição"), 110, {}}} +
                      suppliers::newerGridTail());
    ui->grdFornecedor->setDataSetModel(model);
    useNameBox(ui->edtNome, ui->btnPesquisar);
    kit::ui::onClicked(ui->btnSelecionar, this, [this] { selecionar(); });
    // "&Selecionar", a double click or Enter in the grid choose the supplier.
    ui->grdFornecedor->setEnterChoosesRow(true);
    kit::ui::onEvent(ui->grdFornecedor, &kit::ui::DbGrid::rowActivated, this, [this] { selecionar(); });
}

TfrmPesqFornecedor::~TfrmPesqFornecedor() = default;

void TfrmPesqFornecedor::pesquisar()
{
    // Both parameters of the statement are named, so that the text is sought in either column.
    listContaining(*list_, {QStringLiteral("xRazao"), QStringLiteral("xFantasia")});
}

void TfrmPesqFornecedor::selecionar()
{
    // With no search run or nothing found there is no row to read; the dialog still closes, and
    // the caller gets nullopt.
    if (list_->isActive() && !list_->isEmpty())
        chosen_ = shell::SupplierChoice{list_->field(QStringLiteral("CODIGO")).asInt(),
                                        list_->field(QStringLiteral("RAZAO")).asString()};
    accept();
}

std::optional<shell::SupplierChoice> pesquisaFornecedor(QWidget* parent)
{
    TfrmPesqFornecedor dlg(currentContext(), parent);
    kit::ui::execModal(dlg);
    // chosen() refers to a member of dlg, but the return type is a value, so the choice is copied
    // before dlg is destroyed.
    return dlg.chosen();
}

}  // namespace registers
