#include "purchasing/prices/U_Correcao.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Correcao.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

namespace purchasing::prices {

TF_Correcao::TF_Correcao(Context ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Correcao>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    grid_ = std::make_unique<ListGrid>(
        ctx_.database(), ui->DBGrid1,
        QVector<kit::db::GridColumn>{
            {QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 70},
            {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 300},
            {QStringLiteral("CUSTO"), QStringLiteral("VALOR DE CUSTO"), 130, QStringLiteral("#########,0.00"), kRight},
            {QStringLiteral("VL_VENDA"), QStringLiteral("VALOR DE VENDA"), 130, QStringLiteral("##########,0.00"),
             kRight}});
    grid_->reopen(QStringLiteral("select CODIGO, DESCRICAO, CUSTO, VL_VENDA from PRODUTOS order by CODIGO"));
    {
        kit::db::Transaction tr(ctx_.database());
        tr.start();
        kit::db::Query q(tr, QStringLiteral("select DESCRICAO from GRUPOS order by DESCRICAO"));
        for (q.open(); !q.eof(); q.next())
            ui->DBLookupComboBox1->addItem(q.field(QStringLiteral("DESCRICAO")).asString());
        ui->DBLookupComboBox1->setCurrentIndex(-1);
    }
    kit::ui::onClicked(ui->CheckBox1, this, [this] {
        const bool on = ui->CheckBox1->isChecked();
        if (!on)
            ui->DBLookupComboBox1->setCurrentIndex(-1);
        ui->DBLookupComboBox1->setEnabled(on);
    });
    // The grid follows the group list as its keys choose and when it is left.
    kit::ui::onEvent(ui->DBLookupComboBox1, &QComboBox::activated, this, [this] { showSelection(); });
    kit::ui::onExit(ui->DBLookupComboBox1, this, [this] { showSelection(); });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(ui->BitBtn3, this, [this] { BitBtn3Click(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_Correcao::~TF_Correcao() = default;

Selection TF_Correcao::selection() const
{
    Selection s;
    s.origem = ui->RadioButton6->isChecked() ? 2 : ui->RadioButton7->isChecked() ? 3 : 1;
    s.linha = ui->RadioButton2->isChecked()   ? 2
              : ui->RadioButton3->isChecked() ? 3
              : ui->RadioButton4->isChecked() ? 4
                                              : 1;
    if (ui->CheckBox1->isChecked())
        s.grupo = ui->DBLookupComboBox1->currentText();
    return s;
}

Changes TF_Correcao::changes() const
{
    Changes c;
    if (ui->CheckBox4->isChecked())
        c.custoIndice = ui->RealEdit1->value();
    if (ui->Chk6->isChecked())
        c.frete = ui->RealEdit6->value();
    c.freteIndice = ui->CheckBox3->isChecked();
    const auto set = [](QCheckBox* box, kit::ui::RealEdit* e) {
        return box->isChecked() ? std::optional<double>(e->value()) : std::nullopt;
    };
    c.perda = set(ui->Chk7, ui->RealEdit7);
    c.comissao = set(ui->Chk12, ui->RealEdit12);
    c.desconto = set(ui->Chk13, ui->RealEdit13);
    c.ganho = set(ui->Chk15, ui->RealEdit15);
    c.imposto = set(ui->Chk16, ui->RealEdit16);
    return c;
}

void TF_Correcao::showSelection()
{
    const Selection s = selection();
    grid_->reopen(selectionSql(s), selectionParams(s));
}

// Each run writes every selected product or none: a run stopped half way and
// pressed again would raise the costs of the first products twice.
void TF_Correcao::BitBtn1Click()
{
    const bool written = kit::ui::writeOrTell(
        [&] {
            processar(ctx_.database(), selection(), changes(), [this](int done, int total) {
                ui->Gauge1->setMaximum(total);
                ui->Gauge1->setValue(done);
            });
        },
        kErroGravacao);
    // An index raises what the products hold now: once applied it is
    // cleared, so a second press raises nothing again until one is typed
    // anew. The values set as they are (a freight in reais, the
    // percentages) stay for another selection; a refused run keeps all.
    if (written) {
        if (ui->CheckBox4->isChecked())
            ui->RealEdit1->setValue(0);
        if (ui->Chk6->isChecked() && ui->CheckBox3->isChecked())
            ui->RealEdit6->setValue(0);
    }
    showSelection();
}

void TF_Correcao::BitBtn3Click()
{
    const double index = ui->RealEdit1->value();
    if (index == 0) {
        kit::ui::prompts().warning(kSemIndice);
        return;
    }
    const int moeda = ui->RadioButton6->isChecked() ? 2 : ui->RadioButton7->isChecked() ? 3 : 1;
    const bool written = kit::ui::writeOrTell(
        [&] {
            corrigirVenda(ctx_.database(), selection(), moeda, index, [this](int done, int total) {
                ui->Gauge1->setMaximum(total);
                ui->Gauge1->setValue(done);
            });
        },
        kErroGravacao);
    // a refused run keeps its index for another try
    if (written)
        ui->RealEdit1->setValue(0);
    showSelection();
}

}  // namespace purchasing::prices
