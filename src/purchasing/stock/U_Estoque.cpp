/*
 * Lets the user search the stock products and, once confirmed, recomputes the available stock of
 * the ones listed. A single grid holds the rows: typing a description or choosing a kind reopens
 * it with another query, and the navigation buttons move its cursor. The update takes its product
 * codes from the grid as it stands, so the filter in force decides which products are recomputed.
 */
#include "purchasing/stock/U_Estoque.h"

#include "ui_U_Estoque.h"

#include "purchasing/stock/StockModel.h"

#include "kit/db/DataSet.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Prompts.h"

#include <QApplication>

namespace purchasing::stock {

// An inactive set gives an empty list. Rows are read by index, after fetchAll, so that the walk
// covers the whole result.
QVector<int> listedProducts(kit::db::DataSet& set)
{
    QVector<int> codes;
    if (!set.isActive())
        return codes;
    set.fetchAll();
    for (int r = 0; set.hasRow(r); ++r)
        codes << set.fieldAt(r, QStringLiteral("CODIGO")).asInt();
    return codes;
}

TF_Estoque::TF_Estoque(Context ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Estoque>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    list_ = std::make_unique<ListGrid>(
        ctx_.database(), ui->EvDBGrid3D1,
        QVector<kit::db::GridColumn>{
            {QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 70},
            {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 320},
            {QStringLiteral("UN"), QStringLiteral("UN"), 40},
            {QStringLiteral("SALDO_M2"), QStringLiteral("EST. DISP."), 90, QStringLiteral("#,##0.00"), kRight},
            {QStringLiteral("SALDO_MINIMO"), QStringLiteral("SALDO MÍNIMO"), 90, QStringLiteral("#,##0.00"), kRight},
            {QStringLiteral("GRUPO"), QStringLiteral("GRUPO"), 150}});
    list_->reopen(QStringLiteral("select * from PRODUTOS where LINHA < '3' order by DESCRICAO"));
    kit::ui::installEnterNavigation(this);
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    kit::ui::onToggled(ui->RadioButton1, this, [this](bool on) {
        // Switching between the two radio buttons toggles both; only the one going on reopens the
        // list, so a switch runs one query.
        if (on)
            kindFilter(QStringLiteral("1"));
    });
    kit::ui::onToggled(ui->RadioButton2, this, [this](bool on) {
        if (on)
            kindFilter(QStringLiteral("2"));
    });
    kit::ui::onClicked(ui->BitBtn6, this, &TF_Estoque::BitBtn6Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
    kit::ui::onClicked(ui->Nav1, this, [this] { list_->set().first(); });
    kit::ui::onClicked(ui->Nav2, this, [this] { list_->set().prior(); });
    kit::ui::onClicked(ui->Nav3, this, [this] { list_->set().next(); });
    kit::ui::onClicked(ui->Nav4, this, [this] { list_->set().last(); });
}

TF_Estoque::~TF_Estoque() = default;

void TF_Estoque::Edit1Change()
{
    // A typed search covers both kinds, whichever radio button is on.
    if (list_->reopen(QStringLiteral("select * from PRODUTOS where upper(DESCRICAO) like :N and LINHA < '3' "
                                     "order by DESCRICAO"),
                      {{"N", likeUpper(ui->Edit1->text())}}) == 0)
        kit::ui::prompts().information(kNenhumRegistro);
}

void TF_Estoque::kindFilter(const QString& linha)
{
    // QLineEdit emits textEdited only for the user's own edits, so this clear does not set off
    // Edit1Change and its query.
    ui->Edit1->clear();
    list_->reopen(QStringLiteral("select * from PRODUTOS where LINHA = :l order by DESCRICAO"), {{"l", linha}});
}

void TF_Estoque::BitBtn6Click()
{
    const QVector<int> products = listedProducts(list_->set());
    if (!kit::ui::prompts().confirm(kConfirmaAtualizacao))
        return;
    // The callback repaints the bar while clicks and keys wait, so a second update cannot start
    // inside this one.
    settleAvailable(ctx_.database(), products, kErroGravacao, [this](int d, int t) {
        ui->ProgressBar1->setMaximum(t);
        ui->ProgressBar1->setValue(d);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    list_->refresh(QStringLiteral("CODIGO"), list_->value(QStringLiteral("CODIGO")));
}

}  // namespace purchasing::stock
