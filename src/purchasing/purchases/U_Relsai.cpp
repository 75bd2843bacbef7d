/*
 * Runs the dialog that takes a period and a product or supplier and previews the goods-entry
 * report for them. Both lists are filled at construction and stay loaded; the radio buttons decide
 * which one shows and which one the name search refills. The row a list stands on is the
 * selection, so a typed code or name counts only through the row it leaves the list on. Printing
 * gathers the form into one GoodsEntryFilter and stops if either date is refused.
 */
#include "purchasing/purchases/U_Relsai.h"

#include "ui_U_Relsai.h"

#include "kit/db/DataSet.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

namespace purchasing::purchases {

TF_Relsai::TF_Relsai(Context ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Relsai>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    // The parameter ctx was moved from in the initialiser list, so the body must read ctx_.
    products_ = std::make_unique<ListGrid>(
        ctx_.database(), ui->Edg0,
        QVector<kit::db::GridColumn>{{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 80},
                                     {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 480}});
    suppliers_ = std::make_unique<ListGrid>(
        ctx_.database(), ui->Edg1,
        QVector<kit::db::GridColumn>{{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 80},
                                     {QStringLiteral("RAZAO"), QStringLiteral("RAZAO"), 480}});
    products_->reopen(QStringLiteral("select CODIGO, DESCRICAO from PRODUTOS order by CODIGO"));
    suppliers_->reopen(QStringLiteral("select CODIGO, RAZAO from FORNECEDORES order by CODIGO"));
    kit::ui::installEnterNavigation(this);
    // Switching kinds toggles both buttons, one off and one on; acting on the "on" alone runs
    // kindChanged once per switch.
    for (QRadioButton* r : {ui->RadioButton1, ui->RadioButton2})
        kit::ui::onToggled(r, this, [this](bool on) {
            if (on)
                kindChanged();
        });
    kit::ui::onExit(ui->Edit1, this, [this] { Edit1Exit(); });
    kit::ui::onEvent(ui->Edit2, &QLineEdit::textEdited, this, [this] { Edit2Change(); });
    kit::ui::onClicked(ui->BitBtn3, this, [this] { BitBtn3Click(); });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { close(); });
    // No toggle has reached the handlers yet, so the first visibility is set by hand.
    kindChanged();
}

// Defined here because destroying the ui pointer needs the complete Ui::TF_Relsai, which the
// header only declares.
TF_Relsai::~TF_Relsai() = default;

void TF_Relsai::kindChanged()
{
    const bool byProduct = ui->RadioButton1->isChecked();
    ui->Edg0->setVisible(byProduct);
    ui->Edg1->setVisible(!byProduct);
}

void TF_Relsai::Edit1Exit()
{
    const QString t = ui->Edit1->text().trimmed();
    if (t.isEmpty())
        return;
    // Text that is no integer, such as "12a", leaves ok false and gets the same warning as an
    // unknown code.
    bool ok = false;
    const int code = t.toInt(&ok);
    // a code no product has leaves the list where the user had it, so
    // "Imprimir somente o selecionado" still prints the product chosen
    if (ok && products_->set().locate(QStringLiteral("CODIGO"), code))
        return;
    kit::ui::prompts().warning(QStringLiteral("Produto Não Encontrado..."));
    ui->Edit1->clear();
}

void TF_Relsai::Edit2Change()
{
    const QVariantMap n{{"N", likeUpper(ui->Edit2->text())}};
    // Each edit reruns the query of the chosen kind and orders it by name, where the opening lists
    // are ordered by code.
    const int found =
        ui->RadioButton1->isChecked()
            ? products_->reopen(QStringLiteral("select CODIGO, DESCRICAO from PRODUTOS where upper(DESCRICAO) like :N "
                                               "and LINHA = '1' order by DESCRICAO"),
                                n)
            : suppliers_->reopen(
                  QStringLiteral("select CODIGO, RAZAO from FORNECEDORES where upper(RAZAO) like :N order by RAZAO"),
                  n);
    if (found == 0)
        kit::ui::prompts().warning(kNenhumRegistro);
}

std::optional<GoodsEntryFilter> TF_Relsai::filter()
{
    const std::optional<QDate> de = typedDate(ui->MaskEdit1->text());
    // Returning here keeps a bad first date from having the second one checked as well.
    if (!de)
        return std::nullopt;
    const std::optional<QDate> ate = typedDate(ui->MaskEdit2->text());
    if (!ate)
        return std::nullopt;
    GoodsEntryFilter f;
    f.de = *de;
    f.ate = *ate;
    f.deText = ui->MaskEdit1->text();
    f.ateText = ui->MaskEdit2->text();
    f.porFornecedor = ui->RadioButton2->isChecked();
    f.somenteSelecionado = ui->CheckBox1->isChecked();
    // Both rows are taken whichever kind is chosen; porFornecedor tells them apart. An empty list
    // has no row to read, so its field stays as the filter began.
    if (!products_->isEmpty())
        f.produto = products_->value(QStringLiteral("CODIGO")).toInt();
    if (!suppliers_->isEmpty())
        f.fornecedor = suppliers_->value(QStringLiteral("CODIGO")).toInt();
    return f;
}

void TF_Relsai::BitBtn3Click()
{
    const std::optional<GoodsEntryFilter> f = filter();
    if (!f)
        return;
    TF_Relsai1 layout(ctx_, *f);
    kit::report::preview(layout, this);
}

}  // namespace purchasing::purchases
