/*
 * Two pickers built alike, one over FORNECEDORES and one over PRODUTOS. Each shows its whole list
 * at first, then reopens it on every keystroke with the typed text matched against the column its
 * radio selects. A double click accepts the dialog, and chosen() then reads the row the list
 * stands on.
 */
#include "purchasing/purchases/U_Pesqforc.h"

#include "ui_U_Pesqforc.h"
#include "ui_U_Pesqmatf.h"

#include "kit/db/DataSet.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Prompts.h"

namespace purchasing::purchases {

TF_Pesqforc::TF_Pesqforc(const Context& ctx, QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TF_Pesqforc>())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    list_ = std::make_unique<ListGrid>(
        ctx.database(), ui->DBGrid1,
        QVector<kit::db::GridColumn>{{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 70},
                                     {QStringLiteral("RAZAO"), QStringLiteral("NOME"), 260},
                                     {QStringLiteral("FANTAZIA"), QStringLiteral("FANTASIA"), 180}});
    list_->reopen(QStringLiteral("select * from FORNECEDORES order by RAZAO"));
    // textEdited fires for the user's typing only, so setting the text from code starts no search.
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { accept(); });
}

TF_Pesqforc::~TF_Pesqforc() = default;

void TF_Pesqforc::Edit1Change()
{
    // A column name cannot be bound as a parameter, so it comes from two fixed literals while the
    // typed text goes in as :N. The radio is read at each keystroke.
    const QString column = ui->RadioButton2->isChecked() ? QStringLiteral("FANTAZIA") : QStringLiteral("RAZAO");
    if (list_->reopen(QStringLiteral("select * from FORNECEDORES where upper(") + column +
                          QStringLiteral(") like :N order by RAZAO"),
                      {{"N", likeUpper(ui->Edit1->text())}}) == 0)
        kit::ui::prompts().information(kNenhumRegistro);
}

// The name handed over is RAZAO even when the search went by FANTAZIA.
std::optional<SupplierPick> TF_Pesqforc::chosen() const
{
    if (list_->isEmpty())
        return std::nullopt;
    return SupplierPick{list_->value(QStringLiteral("CODIGO")).toInt(),
                        list_->value(QStringLiteral("RAZAO")).toString()};
}

TF_Pesqmatf::TF_Pesqmatf(const Context& ctx, QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TF_Pesqmatf>())
{
    ui->setupUi(this);
    list_ = std::make_unique<ListGrid>(
        ctx.database(), ui->DBGrid1,
        QVector<kit::db::GridColumn>{
            {QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 70},
            {QStringLiteral("C_FABRICANTE"), QStringLiteral("COD. FABR."), 100},
            {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 280},
            {QStringLiteral("SALDO_M2"), QStringLiteral("SALDO"), 80, QStringLiteral("#,##0.00"), kRight},
            {QStringLiteral("CUSTO"), QStringLiteral("CUSTO"), 80, QStringLiteral("#,##0.00"), kRight}});
    // LINHA is compared as text, character by character: '1' and '2' pass, '3' does not, and a
    // '10' would pass as well because '1' sorts before '2'. Rows with a null LINHA stay out.
    list_->reopen(QStringLiteral("select * from PRODUTOS where LINHA <= '2' order by DESCRICAO"));
    kit::ui::installEnterNavigation(this);
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { accept(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { accept(); });
    ui->Edit1->setFocus();
}

TF_Pesqmatf::~TF_Pesqmatf() = default;

void TF_Pesqmatf::Edit1Change()
{
    const QString column = ui->RadioButton2->isChecked() ? QStringLiteral("C_FABRICANTE") : QStringLiteral("DESCRICAO");
    // Repeats the LINHA bound of the first query; the two must change together, or typing would
    // bring up products that the opening list leaves out.
    if (list_->reopen(QStringLiteral("select * from PRODUTOS where upper(") + column +
                          QStringLiteral(") like :N and LINHA <= '2' order by DESCRICAO"),
                      {{"N", likeUpper(ui->Edit1->text())}}) == 0)
        kit::ui::prompts().information(kNenhumRegistro);
}

// An empty list gives nullopt rather than a code of 0, so the caller can tell that there is no
// product to take.
std::optional<int> TF_Pesqmatf::chosen() const
{
    if (list_->isEmpty())
        return std::nullopt;
    return list_->value(QStringLiteral("CODIGO")).toInt();
}

}  // namespace purchasing::purchases
