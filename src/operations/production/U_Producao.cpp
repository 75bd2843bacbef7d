#include "operations/production/U_Producao.h"

#include "operations/production/EmployeePicker.h"
#include "operations/production/FormBits.h"
#include "operations/production/ListGrid.h"
#include "operations/production/ProductionListPrint.h"

#include "registers/DbNavigator.h"

#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace operations::production {

using namespace bits;
using kit::db::GridColumn;

namespace {

QVector<GridColumn> salesListColumns(bool sentSplit)
{
    QVector<GridColumn> c = {{QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), 300},
                             {QStringLiteral("CODPRO"), QStringLiteral("CODPRO"), 60},
                             {QStringLiteral("DESCRI"), QStringLiteral("DESCRI"), 260},
                             {QStringLiteral("UN"), QStringLiteral("UN"), 35},
                             {QStringLiteral("GERADO"), QStringLiteral("OS"), 30}};
    if (sentSplit)
        c.push_back({QStringLiteral("VALOR_U"), QStringLiteral("N/ENV."), 90, QStringLiteral("##########,0.00")});
    c.push_back({QStringLiteral("QTDE"), QStringLiteral("QTDE"), 70, QStringLiteral("#,##0.00")});
    c.push_back({QStringLiteral("VALOR_T"), sentSplit ? QStringLiteral("ENVIADOS") : QStringLiteral("VALOR_T"), 90,
                 QStringLiteral("##########,0.00")});
    return c;
}

}  // namespace

TF_Producao::TF_Producao(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ctx_(ctx), tr_(ctx.database())
{
    setObjectName(QStringLiteral("TF_Producao"));
    setWindowTitle(QStringLiteral("Relatório para Análise de Produção/Pedido"));
    lines_ = std::make_unique<kit::db::DataSet>(tr_);
    auto* root = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    root->addLayout(top);
    MaskEdit1 = named(new kit::ui::DateEdit, "MaskEdit1");
    MaskEdit2 = named(new kit::ui::DateEdit, "MaskEdit2");
    auto* per = new QHBoxLayout;
    labeled(per, QStringLiteral("Perído:"), MaskEdit1);
    labeled(per, QStringLiteral("Até"), MaskEdit2);
    top->addLayout(per, 0, 0);
    auto* kinds = new QHBoxLayout;
    CheckBox5 = named(new QCheckBox(QStringLiteral("Todos")), "CheckBox5");
    CheckBox1 = named(new QCheckBox(QStringLiteral("Materia Prima")), "CheckBox1");
    CheckBox2 = named(new QCheckBox(QStringLiteral("Produto Revenda")), "CheckBox2");
    CheckBox3 = named(new QCheckBox(QStringLiteral("Serviços")), "CheckBox3");
    CheckBox4 = named(new QCheckBox(QStringLiteral("Mão de Obra (Instalação)")), "CheckBox4");
    for (auto* b : {CheckBox5, CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        kinds->addWidget(b);
    top->addLayout(kinds, 1, 0);
    auto* radios = new QHBoxLayout;
    RadioButton1 = named(new QRadioButton(QStringLiteral("Não Enviados para Produção")), "RadioButton1");
    RadioButton2 = named(new QRadioButton(QStringLiteral("Enviados para Produção")), "RadioButton2");
    RadioButton3 = named(new QRadioButton(QStringLiteral("Todos")), "RadioButton3");
    RadioButton4 = named(new QRadioButton(QStringLiteral("SALDO (PARCIAL)")), "RadioButton4");
    for (auto* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        radios->addWidget(r);
    top->addLayout(radios, 2, 0);
    auto* extra = new QHBoxLayout;
    CheckBox8 = named(new QCheckBox(QStringLiteral("Não Enviados/Enviados")), "CheckBox8");
    CheckBox10 = named(new QCheckBox(QStringLiteral("Somente Pendentes")), "CheckBox10");
    CheckBox7 = named(new QCheckBox, "CheckBox7");
    CheckBox9 = named(new QCheckBox(QStringLiteral("Por Pedido")), "CheckBox9");
    Edit1 = named(new QLineEdit, "Edit1");
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), Edit1));
    CheckBox6 = named(new QCheckBox(QStringLiteral("Sintético")), "CheckBox6");
    extra->addWidget(CheckBox8);
    extra->addWidget(CheckBox10);
    extra->addWidget(CheckBox7);
    extra->addWidget(new QLabel(QStringLiteral("Totalizado por Produto (Materiais, Revenda, Serviços e Instalação)")));
    extra->addWidget(CheckBox9);
    extra->addWidget(Edit1);
    extra->addWidget(CheckBox6);
    top->addLayout(extra, 3, 0);
    auto* bts = new QHBoxLayout;
    Button1 = button(this, "Button1", QStringLiteral("Processar"));
    Button2 = button(this, "Button2", QStringLiteral("Imprimir"));
    BitBtn1 = button(this, "BitBtn1", QStringLiteral("Sair"));
    bts->addWidget(Button1);
    bts->addWidget(Button2);
    bts->addStretch();
    bts->addWidget(BitBtn1);
    top->addLayout(bts, 4, 0);
    DBGrid1 = grid(this, "DBGrid1", lines_.get(), salesListColumns(false));
    DBGrid1->setStyleSheet(QStringLiteral("QTableView { background: rgb(224, 224, 224); }"));
    model_ = DBGrid1->dataSetModel();
    colourProductionLines(*model_, true);
    root->addWidget(DBGrid1, 1);
    auto* nav = named(new registers::DbNavigator(this), "DBNavigator1");
    nav->setDataSet(lines_.get());
    root->addWidget(nav);
    ProgressBar1 = named(new QProgressBar, "ProgressBar1");
    root->addWidget(ProgressBar1);
    auto* tot = new QHBoxLayout;
    RealEdit1 = named(new kit::ui::RealEdit, "RealEdit1");
    RealEdit2 = named(new kit::ui::RealEdit, "RealEdit2");
    RealEdit3 = named(new kit::ui::RealEdit, "RealEdit3");
    for (auto [caption, e] :
         {std::pair{QStringLiteral("Qtde Outros:"), RealEdit1}, std::pair{QStringLiteral("Qtde M2"), RealEdit2},
          std::pair{QStringLiteral("Valor Total"), RealEdit3}}) {
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("background: black; color: lime; font-weight: bold;"));
        labeled(tot, caption, e);
    }
    root->addLayout(tot);

    // Initial state.
    RadioButton1->setChecked(true);
    CheckBox5->setChecked(true);
    CheckBox8->setVisible(false);
    CheckBox10->setVisible(false);
    Edit1->setVisible(false);
    Button2->setEnabled(false);
    MaskEdit1->setDate(QDate::currentDate());
    MaskEdit2->setDate(QDate::currentDate());

    // Interplay of the boxes.
    kit::ui::onEvent(CheckBox5, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            for (auto* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
                b->setChecked(false);
    });
    for (auto* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        kit::ui::onEvent(b, &QCheckBox::toggled, this, [this](bool on) {
            if (on)
                CheckBox5->setChecked(false);
        });
    for (auto* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        kit::ui::onEvent(r, &QRadioButton::toggled, this, [this, r](bool on) {
            if (!on)
                return;
            const bool partial = r == RadioButton4;
            if (partial)
                CheckBox5->setChecked(true);
            for (auto* b : {CheckBox5, CheckBox1, CheckBox2, CheckBox3, CheckBox4}) {
                if (partial && b != CheckBox5)
                    b->setChecked(false);
                b->setEnabled(!partial);
            }
            CheckBox8->setVisible(r == RadioButton3);
        });
    kit::ui::onEvent(CheckBox8, &QCheckBox::toggled, this, [this](bool on) {
        CheckBox6->setEnabled(!on);
        CheckBox10->setChecked(false);
        CheckBox10->setVisible(on);
        model_->setColumns(salesListColumns(on));
        DBGrid1->setDataSetModel(model_);
    });
    kit::ui::onEvent(CheckBox9, &QCheckBox::toggled, this, [this](bool on) { Edit1->setVisible(on); });
    kit::ui::onEvent(CheckBox6, &QCheckBox::toggled, this, [this] {
        byProduct_ = false;
        reopenLines();
    });
    kit::ui::onClicked(Button1, this, &TF_Producao::Button1Click);
    kit::ui::onClicked(Button2, this, &TF_Producao::Button2Click);
    kit::ui::onClicked(BitBtn1, this, [this] { close(); });
    resize(1100, 700);
}

TF_Producao::~TF_Producao() = default;

std::optional<SalesListOptions> TF_Producao::options()
{
    SalesListOptions o;
    if (CheckBox9->isChecked()) {
        o.pedido = orderNumberTyped(Edit1->text());
        if (!o.pedido)
            return std::nullopt;
    }
    if (!periodTyped(MaskEdit1, MaskEdit2))
        return std::nullopt;
    o.from = MaskEdit1->date();
    o.to = MaskEdit2->date();
    o.todos = CheckBox5->isChecked();
    o.materia = CheckBox1->isChecked();
    o.revenda = CheckBox2->isChecked();
    o.servicos = CheckBox3->isChecked();
    o.maoDeObra = CheckBox4->isChecked();
    o.radio = RadioButton2->isChecked()   ? SalesListOptions::Radio::Sent
              : RadioButton3->isChecked() ? SalesListOptions::Radio::All
              : RadioButton4->isChecked() ? SalesListOptions::Radio::Partial
                                          : SalesListOptions::Radio::NotSent;
    // A hidden ticked box keeps its effect.
    o.sentSplit = CheckBox8->isChecked();
    o.onlyPending = CheckBox10->isChecked();
    o.perProduct = CheckBox7->isChecked();
    return o;
}

void TF_Producao::Button1Click()
{
    const std::optional<SalesListOptions> o = options();
    if (!o)
        return;
    SalesProductionList list(ctx_.database(), ctx_.userCode.toInt());
    const bool done = list.process(*o);
    RealEdit1->setValue(list.totals().qtdeOutros.value());
    RealEdit2->setValue(list.totals().qtdeM2.value());
    RealEdit3->setValue(list.totals().valorTotal.value());
    byProduct_ = list.view() == LineView::ByProduct;
    ProgressBar1->setValue(ProgressBar1->maximum());
    if (CheckBox6->isChecked() != CheckBox8->isChecked()) {
        CheckBox6->setChecked(CheckBox8->isChecked());  // re-reads the lines
    } else {
        reopenLines();
    }
    if (done)
        Button2->setEnabled(true);
}

void TF_Producao::reopenLines()
{
    lines_->close();
    lines_->setSql(linesSql(CheckBox6->isChecked() ? LineView::Synthetic
                            : byProduct_           ? LineView::ByProduct
                                                   : LineView::Written));
    lines_->bind(QStringLiteral("u"), ctx_.userCode.toInt());
    lines_->open();
}

QString TF_Producao::printTitle() const
{
    SalesListOptions o;
    o.todos = CheckBox5->isChecked();
    o.materia = CheckBox1->isChecked();
    o.revenda = CheckBox2->isChecked();
    o.servicos = CheckBox3->isChecked();
    o.maoDeObra = CheckBox4->isChecked();
    const QString a = MaskEdit1->text();
    const QString b = MaskEdit2->text();
    if (RadioButton4->isChecked())
        return QStringLiteral("SALDO DE PEDIDOS NÃO ENVIADOS PARA A PRODUÇÃO NO PERÍODO DE: ") + a +
               QStringLiteral("  ATÉ  ") + b;
    const std::optional<KindChoice> k = kindChoice(o);
    const QString middle = RadioButton1->isChecked() ? QStringLiteral(", não Enviados para Produção no Período de: ")
                           : RadioButton2->isChecked() ? QStringLiteral(", Enviados para Produção no Período de: ")
                                                       : QStringLiteral(", no Período de: ");
    return QStringLiteral("Relação de ") + (k ? k->titleWords : QString()) + middle + a + QStringLiteral("  Até  ") + b;
}

void TF_Producao::Button2Click()
{
    Button2->setEnabled(false);
    if (!lines_->isActive() || lines_->isEmpty()) {
        kit::ui::prompts().information(QStringLiteral("Não possui dados para impressão."));
        return;
    }
    ListPrintSetup s;
    s.company = ctx_.companyName;
    s.title = printTitle();
    s.sentSplit = CheckBox8->isChecked();
    s.qtdeOutros = RealEdit1->value();
    s.qtdeM2 = RealEdit2->value();
    s.valorTotal = RealEdit3->value();
    TF_Producao1 layout(kit::report::rowsOf(*lines_), s);
    kit::report::preview(layout, this);
}

}  // namespace operations::production
