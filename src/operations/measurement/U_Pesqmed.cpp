#include "operations/measurement/U_Pesqmed.h"

#include "operations/measurement/U_Medicao.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace operations::measurement {

namespace {

kit::ui::DbGrid* gridOver(QWidget* parent, const char* name, kit::db::DataSet* ds,
                          const QVector<kit::db::GridColumn>& cols)
{
    auto* g = new kit::ui::DbGrid(parent);
    g->setObjectName(QLatin1String(name));
    auto* m = new kit::db::DataSetModel(ds, g);
    m->setColumns(cols);
    g->setDataSetModel(m);
    return g;
}

kit::db::GridColumn col(const char* field, const char* title, int width = 100)
{
    return {QLatin1String(field), QString::fromUtf8(title), width};
}

}  // namespace

TF_Pesqmed::TF_Pesqmed(AgendaForm* agenda, const QString& name)
    : QDialog(agenda), agenda_(agenda), tr_(std::make_unique<kit::db::Transaction>(agenda->context().database()))
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Pesquisa de Endereço de Obra para Agenda de Medição"));
    Qy_Movimento = new kit::db::DataSet(*tr_, this);
    Qy_Movimento1 = new kit::db::DataSet(*tr_, this);
    tOrdmed = new kit::db::DataSet(*tr_, this);

    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Cliente:"), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    top->addWidget(Edit1);
    top->addWidget(new QLabel(QStringLiteral("End.Obra:"), this));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    top->addWidget(Edit2);
    root->addLayout(top);
    EvDBGrid3D1 = gridOver(
        this, "EvDBGrid3D1", Qy_Movimento,
        {col("OP", "PER", 40), col("CODIGO", "NÚMERO", 70), col("CONTRATO", "N. ORIGEM", 80),
         col("NOMCLI", "CLIENTE", 200), col("OBRA", "OBRA"), col("ENDERECO", "ENDERECO", 200), col("CIDADE", "CIDADE"),
         col("BAIRRO", "BAIRRO"), col("DATA", "DATA", 90), col("ARQUITETO", "ARQUITETO")});
    root->addWidget(EvDBGrid3D1, 2);
    DBGrid2 = gridOver(this, "DBGrid2", Qy_Movimento1,
                       {col("COD_PRODUTO", "CÓDIGO", 70), col("DESCRICAO", "DESCRIÇÃO", 250), col("QTDE", "QTDE", 60),
                        col("COMPRIMENTO", "COMP.", 60), col("LARGURA", "LARG.", 60), col("QTDE_M2", "M2", 60),
                        col("TOTAL_VISTA", "VALOR", 80), col("AMBIENTE", "AMBIENTE"), col("UM", "UM", 40)});
    root->addWidget(DBGrid2, 1);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* pl = new QVBoxLayout(Panel1);
    auto* ph = new QHBoxLayout;
    ph->addWidget(new QLabel(QStringLiteral("AGENDAMENTOS DE MEDIÇÃO:"), Panel1));
    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("X"));
    ph->addWidget(SpeedButton1);
    pl->addLayout(ph);
    DBGrid1 = gridOver(Panel1, "DBGrid1", tOrdmed,
                       {col("ORCPED", "ORCPED", 70), col("DTANOT", "DTANOT", 90), col("DTMARC", "DTMARC", 90),
                        col("ENDERECO", "ENDERECO", 200), col("NOMCLI", "NOMCLI", 200), col("OBS", "OBS"),
                        col("FONE", "FONE"), col("BAIRRO", "BAIRRO"), col("CIDADE", "CIDADE"), col("IE", "IE", 30)});
    pl->addWidget(DBGrid1);
    Panel1->hide();
    root->addWidget(Panel1, 1);
    auto* buttons = new QHBoxLayout;
    BitBtn2 = new QPushButton(QStringLiteral("Relação de Agendamento de Medição"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->hide();
    BitBtn1 = new QPushButton(QStringLiteral("&Retornar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    root->addLayout(buttons);
    resize(950, 650);

    // First list: the orders (or every document) with the last one current.
    Qy_Movimento->setSql(agenda_->CheckBox1->isChecked()
                             ? QStringLiteral("Select * from Movimento where tipo = '2' Order By Codigo")
                             : QStringLiteral("Select * from Movimento Order By Codigo"));
    Qy_Movimento->open();
    Qy_Movimento->fetchAll();
    Qy_Movimento->last();
    Qy_Movimento1->setSql(QStringLiteral("Select * from Movimento1 Where N_VENDAS = :n Order By I_VENDAS"));
    tOrdmed->setSql(QStringLiteral("Select * from ORDMED where ORCPED = :n order by CODIGO"));
    openDetails();

    kit::ui::onEvent(Edit1, &QLineEdit::textEdited, this, &TF_Pesqmed::searchByName);
    kit::ui::onEvent(Edit2, &QLineEdit::textEdited, this, &TF_Pesqmed::searchByAddress);
    kit::ui::onEvent(EvDBGrid3D1, &QTableView::clicked, this, [this] { documentChosen(); });
    kit::ui::onEvent(EvDBGrid3D1, &kit::ui::DbGrid::rowActivated, this, [this] { accept(); });
    kit::ui::onEvent(DBGrid2, &kit::ui::DbGrid::rowActivated, this, [this] { accept(); });
    kit::ui::onClicked(BitBtn1, this, [this] { accept(); });
    kit::ui::onClicked(BitBtn2, this, [this] { Panel1->show(); });
    kit::ui::onClicked(SpeedButton1, this, [this] { Panel1->hide(); });
}

TF_Pesqmed::~TF_Pesqmed() = default;

void TF_Pesqmed::openDetails()
{
    Qy_Movimento1->close();
    tOrdmed->close();
    if (Qy_Movimento->isEmpty())
        return;
    const QVariant code = Qy_Movimento->field(QStringLiteral("CODIGO")).value();
    Qy_Movimento1->bind(QStringLiteral("n"), code);
    Qy_Movimento1->open();
    tOrdmed->bind(QStringLiteral("n"), code.toString());
    tOrdmed->open();
}

void TF_Pesqmed::search(const QString& column, const QString& text)
{
    Qy_Movimento->close();
    Qy_Movimento->setSql(QStringLiteral("Select * From Movimento WHERE VALOR > 0 and UPPER(") + column +
                         QStringLiteral(") LIKE :N Order By Codigo"));
    Qy_Movimento->bind(QStringLiteral("N"), QString(QLatin1Char('%') + text.toUpper() + QLatin1Char('%')));
    Qy_Movimento->open();
    Qy_Movimento->fetchAll();
    Qy_Movimento->last();
    documentChosen();
}

void TF_Pesqmed::searchByName(const QString& text)
{
    search(QStringLiteral("NOMCLI"), text);
}

void TF_Pesqmed::searchByAddress(const QString& text)
{
    search(QStringLiteral("ENDERECO"), text);
}

void TF_Pesqmed::documentChosen()
{
    openDetails();
    BitBtn2->setVisible(tOrdmed->isActive() && !tOrdmed->isEmpty());
}

void TF_Pesqmed::done(int r)
{
    // However the picker closes, the current document goes into the agenda.
    if (!copied_ && Qy_Movimento->isActive() && !Qy_Movimento->isEmpty()) {
        copied_ = true;
        auto s = [this](const char* f) { return Qy_Movimento->field(QLatin1String(f)).asString(); };
        agenda_->Edit1->setText(s("NOMCLI"));
        agenda_->Edit2->setText(s("ENDERECO"));
        agenda_->Edit10->setText(s("COMPLEMENTO"));
        agenda_->Edit3->setText(s("BAIRRO"));
        agenda_->Edit4->setText(s("CIDADE"));
        agenda_->Edit5->setText(s("TELEFONE"));
        agenda_->setSeller(s("VENDEDOR"));
        agenda_->Edit13->setText(s("COLOCADOR"));
        agenda_->Edit14->setText(s("CODIGO"));
    }
    QDialog::done(r);
}

TF_Pesqclim::TF_Pesqclim(AgendaForm* agenda, const QString& name)
    : QDialog(agenda), agenda_(agenda), tr_(std::make_unique<kit::db::Transaction>(agenda->context().database()))
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Pesquisa de Clientes"));
    Query1 = new kit::db::DataSet(*tr_, this);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Pesquisa"), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    top->addWidget(Edit1);
    root->addLayout(top);
    EvDBGrid3D1 = gridOver(this, "EvDBGrid3D1", Query1,
                           {col("CLI_NUMERO", "CÓDIGO", 60), col("CLI_NOME", "NOME", 220),
                            col("CLI_ENDERECO", "ENDEREÇO", 220), col("CLI_BAIRRO", "BAIRRO"),
                            col("CLI_CIDADE", "CIDADE"), col("CLI_UF", "UF", 30), col("CLI_TELEFONE", "TELEFONE")});
    root->addWidget(EvDBGrid3D1);
    resize(850, 500);
    Query1->setSql(QStringLiteral("Select * from clientes Order By CLI_NOME"));
    Query1->open();
    Edit1->setFocus();
    kit::ui::onEvent(Edit1, &QLineEdit::textEdited, this, &TF_Pesqclim::Edit1Change);
    kit::ui::onEvent(EvDBGrid3D1, &kit::ui::DbGrid::rowActivated, this, [this] { accept(); });
}

TF_Pesqclim::~TF_Pesqclim() = default;

void TF_Pesqclim::Edit1Change(const QString& text)
{
    Query1->close();
    Query1->setSql(QStringLiteral("SELECT * FROM CLIENTES WHERE UPPER(Cli_Nome) LIKE :N Order By CLI_NOME"));
    Query1->bind(QStringLiteral("N"), QString(QLatin1Char('%') + text.toUpper() + QLatin1Char('%')));
    Query1->open();
    if (Query1->isEmpty())
        kit::ui::prompts().information(QStringLiteral("Nenhum registro encontrado!"));
}

void TF_Pesqclim::done(int r)
{
    // Closed without a client (an empty search), the agenda keeps its fields.
    if (!copied_ && Query1->isActive() && !Query1->isEmpty()) {
        copied_ = true;
        auto s = [this](const char* f) { return Query1->field(QLatin1String(f)).asString(); };
        agenda_->Edit1->setText(s("CLI_NOME"));
        const QVariant num = Query1->field(QStringLiteral("CLI_NUM")).value();
        agenda_->Edit2->setText(num.isNull() ? s("CLI_ENDERECO")
                                             : s("CLI_ENDERECO") + QStringLiteral(", ") + num.toString());
        if (agenda_->context().controleOn(33)) {
            agenda_->Edit11->setText(s("CLI_CELULAR"));
            agenda_->Edit12->setText(s("CLI_REFERENCIA"));
        }
        agenda_->Edit3->setText(s("CLI_BAIRRO"));
        agenda_->Edit10->setText(s("CLI_COMPLEMENTO"));
        agenda_->Edit4->setText(s("CLI_CIDADE"));
        agenda_->Edit5->setText(s("CLI_TELEFONE"));
    }
    QDialog::done(r);
}

}  // namespace operations::measurement
