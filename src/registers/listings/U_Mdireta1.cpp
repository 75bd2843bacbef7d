/*
 * Runs the dialog that gathers a mailing list from four source grids and prints it. The
 * constructor opens one dataset per MailKind, all in one transaction, and connects grids and
 * buttons to the methods. A kind must be chosen before addCurrent or processar does anything; rows
 * then go from the chosen source into the MailingList, and Label4 shows the count. imprimir needs
 * no kind, as it works from the list alone.
 */
#include "registers/listings/U_Mdireta1.h"

#include "ui_U_Mdireta1.h"

#include "registers/listings/Uetiqueta.h"

#include "kit/db/DataSetModel.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <QCoreApplication>

namespace registers {

using kit::db::GridColumn;

namespace {

QVector<GridColumn> sourceColumns(MailKind kind)
{
    // Only the title is used, by the three short column sets; the empty field name never reaches a
    // grid.
    const GridColumn code{QString(), QStringLiteral("CÓDIGO"), 60, {}};
    switch (kind) {
    case MailKind::Clientes:
        return {{QStringLiteral("CLI_NUMERO"), QStringLiteral("CÓDIGO"), 60, {}},
                {QStringLiteral("CLI_NOME"), QStringLiteral("NOME"), 220, {}},
                {QStringLiteral("CLI_ENDERECO"), QStringLiteral("ENDEREÇO"), 200, {}},
                {QStringLiteral("CLI_BAIRRO"), QStringLiteral("BAIRRO"), 120, {}},
                {QStringLiteral("CLI_CIDADE"), QStringLiteral("CIDADE"), 120, {}},
                {QStringLiteral("CLI_UF"), QStringLiteral("ESTADO"), 50, {}},
                {QStringLiteral("CLI_CEP"), QStringLiteral("CEP"), 80, {}},
                {QStringLiteral("CLI_TELEFONE"), QStringLiteral("TELEFONE"), 110, {}}};
    case MailKind::Arquitetos:
        return {{QStringLiteral("CODIGO"), code.title, 60, {}},
                {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 260, {}}};
    case MailKind::Fornecedores:
        return {{QStringLiteral("CODIGO"), code.title, 60, {}},
                {QStringLiteral("RAZAO"), QStringLiteral("RAZAO"), 260, {}}};
    case MailKind::Contatos:
        return {{QStringLiteral("CODIGO"), code.title, 60, {}},
                {QStringLiteral("NOME"), QStringLiteral("NOME"), 260, {}}};
    }
    return {};
}

// Copies the record under the cursor, every field keyed by name, so the caller must make sure that
// there is one.
QVariantMap currentRow(kit::db::DataSet& ds)
{
    QVariantMap row;
    for (const QString& f : ds.fieldNames())
        row.insert(f, ds.value(f));
    return row;
}

}  // namespace

TF_Mdireta1::TF_Mdireta1(QWidget* parent, const Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Mdireta1>()), ctx_(ctx)
{
    ui->setupUi(this);
    // The source datasets share this transaction, which is declared before them in the class and
    // so is destroyed after them. The mailing list is given the database instead and is not part
    // of it.
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    // The position in this array is cast to MailKind, here and in choose, and so is that of the
    // radio buttons below. All three orders must follow the enum's values.
    kit::ui::DbGrid* grids[] = {ui->DBGrid1, ui->DBGrid2, ui->DBGrid3, ui->DBGrid4};
    for (int k = 0; k < 4; ++k) {
        const auto kind = static_cast<MailKind>(k);
        sources_[k] = std::make_unique<kit::db::DataSet>(*tr_);
        sources_[k]->setSql(mailSourceSql(kind));
        auto* model = new kit::db::DataSetModel(sources_[k].get(), this);
        model->setColumns(sourceColumns(kind));
        grids[k]->setDataSetModel(model);
        // Every source grid starts hidden; choose shows the one that matches.
        grids[k]->hide();
        kit::ui::onEvent(grids[k], &QAbstractItemView::doubleClicked, this, [this] { addCurrent(); });
    }
    kit::ui::guarded([this] {
        for (auto& s : sources_)
            s->open();
    });
    list_ = std::make_unique<MailingList>(ctx_.database(), ctx_.userCode.toInt());
    auto* model = new kit::db::DataSetModel(&list_->list(), this);
    model->setColumns({{QStringLiteral("NOME"), QStringLiteral("NOME"), 220, {}},
                       {QStringLiteral("ENDER"), QStringLiteral("ENDER"), 200, {}},
                       {QStringLiteral("BAIRRO"), QStringLiteral("BAIRRO"), 120, {}},
                       {QStringLiteral("CIDADE"), QStringLiteral("CIDADE"), 120, {}},
                       {QStringLiteral("ESTADO"), QStringLiteral("ESTADO"), 50, {}},
                       {QStringLiteral("CEP"), QStringLiteral("CEP"), 80, {}}});
    ui->DBGrid5->setDataSetModel(model);
    kit::ui::onEvent(ui->DBGrid5, &QAbstractItemView::doubleClicked, this, [this] { removeCurrent(); });
    // The user's labels stay listed until a kind is chosen: the count shows
    // them from the opening.
    showCount(list_->count());

    QRadioButton* kinds[] = {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton4};
    for (int k = 0; k < 4; ++k)
        kit::ui::onClicked(kinds[k], this, [this, k] { choose(static_cast<MailKind>(k)); });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { processar(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { imprimir(); });
    kit::ui::onClicked(ui->BitBtn3, this, [this] { close(); });
    kit::ui::installEnterNavigation(this);
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
TF_Mdireta1::~TF_Mdireta1() = default;

void TF_Mdireta1::showCount(int n)
{
    ui->Label4->setText(QString::number(n));
}

// The comparison with int(kind) leaves a single source grid visible, and the count shown starts
// again from 0.
void TF_Mdireta1::choose(MailKind kind)
{
    kind_ = kind;
    kit::ui::guarded([&] { list_->choose(kind); });
    kit::ui::DbGrid* grids[] = {ui->DBGrid1, ui->DBGrid2, ui->DBGrid3, ui->DBGrid4};
    for (int k = 0; k < 4; ++k)
        grids[k]->setVisible(k == int(kind));
    showCount(0);
}

void TF_Mdireta1::addCurrent()
{
    if (!kind_)
        return;
    auto& src = source(*kind_);
    // A source that failed to open is not active, and an empty one has no current record to copy.
    if (!src.isActive() || src.isEmpty())
        return;
    if (list_->add(*kind_, currentRow(src)))
        showCount(list_->count());
}

void TF_Mdireta1::removeCurrent()
{
    if (list_->removeCurrent())
        showCount(list_->count());
}

// The bar is reset before the checks, so a run that stops for want of a kind or of a valid range
// leaves it at 0.
void TF_Mdireta1::processar()
{
    ui->ProgressBar1->setValue(0);
    if (!kind_)
        return;
    const auto range = birthdayRange(ui->Edit1->text(), ui->Edit2->text(), ui->Edit3->text());
    if (!range)
        return;
    kit::ui::guarded([&] {
        list_->birthdays(*kind_, *range, [this](int done, int total) {
            // The maximum is never below 100. With 40 records the bar gets to 40 of 100 here and
            // is filled by the last line of the method; with 250 the maximum is 250.
            ui->ProgressBar1->setMaximum(std::max(total, 100));
            ui->ProgressBar1->setValue(done);
            // The labels listed, those added before the run included: what
            // "Imprimir" prints.
            showCount(list_->count());
            // Lets the bar and the count repaint during the loop. User input is held back, so a
            // click cannot start a second run or close the dialog halfway.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    });
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
}

// RadioButton5 selects the address labels, anything else the birthday report. Each report is a
// local object, so preview must be finished with it when it returns.
void TF_Mdireta1::imprimir()
{
    const QVector<QVariantMap> rows = list_->printRows();
    if (ui->RadioButton5->isChecked()) {
        TfrmEtiqueta labels(rows);
        kit::report::preview(labels, this);
    } else {
        TfrmEtiqueta1 report(rows);
        kit::report::preview(report, this);
    }
}

}  // namespace registers
