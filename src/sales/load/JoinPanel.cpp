/*
 * Panel for picking a budget to join: a number field, a grid with the budget's header and a grid
 * with its items. The constructor ties each grid to its query through a model and leaves the panel
 * hidden. open() empties and shows it, and showBudget() runs both queries again and records in
 * shown_ the budget on display. "Juntar" is enabled from that state.
 */
#include "sales/load/JoinPanel.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/DbGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

JoinPanel::JoinPanel(kit::db::Transaction& lists, QWidget* parent) : QFrame(parent), Qy_Mov(lists), tMov1(lists)
{
    setObjectName(QStringLiteral("Panel32"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setGeometry(40, 120, 640, 330);
    auto* title = new QLabel(QStringLiteral("JUNTAR ORÇAMENTOS"), this);
    title->setGeometry(8, 6, 300, 18);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* caption = new QLabel(QStringLiteral("N.Orçamento:"), this);
    caption->setGeometry(8, 32, 90, 20);
    Edit56 = new QLineEdit(this);
    Edit56->setObjectName(QStringLiteral("Edit56"));
    Edit56->setGeometry(100, 32, 100, 22);
    Edit56->setMaxLength(10);
    BitBtn59 = new QPushButton(QStringLiteral("Juntar"), this);
    BitBtn59->setObjectName(QStringLiteral("BitBtn59"));
    BitBtn59->setGeometry(440, 30, 90, 26);
    BitBtn60 = new QPushButton(QStringLiteral("Sair"), this);
    BitBtn60->setObjectName(QStringLiteral("BitBtn60"));
    BitBtn60->setGeometry(540, 30, 90, 26);

    // The same test for a budget as in budgetItemCount, so an order's number finds no row here.
    Qy_Mov.setSql(QStringLiteral("select * from MOVIMENTO where CODIGO = :codigo and TIPO = '1'"));
    tMov1.setSql(QStringLiteral("select * from MOVIMENTO1 where N_VENDAS = :codigo order by N_VENDAS, I_VENDAS"));
    const QString two = QStringLiteral("#########,0.00");
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    movModel_ = std::make_unique<kit::db::DataSetModel>(&Qy_Mov);
    movModel_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Número"), 70},
                           {QStringLiteral("DATA"), QStringLiteral("Data"), 80, QStringLiteral("dd/MM/yyyy")},
                           {QStringLiteral("NOMCLI"), QStringLiteral("Cliente"), 260},
                           {QStringLiteral("VALOR"), QStringLiteral("Valor"), 90, two, right}});
    itemsModel_ = std::make_unique<kit::db::DataSetModel>(&tMov1);
    itemsModel_->setColumns({{QStringLiteral("AMBIENTE"), QStringLiteral("Ambiente"), 120},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 260},
                             {QStringLiteral("QTDE"), QStringLiteral("Qtde"), 55, two, right},
                             {QStringLiteral("TOTAL_VISTA"), QStringLiteral("Total"), 90, two, right}});
    DBGrid18 = new kit::ui::DbGrid(this);
    DBGrid18->setObjectName(QStringLiteral("DBGrid18"));
    DBGrid18->setGeometry(8, 62, 624, 60);
    DBGrid18->setDataSetModel(movModel_.get());
    DBGrid19 = new kit::ui::DbGrid(this);
    DBGrid19->setObjectName(QStringLiteral("DBGrid19"));
    DBGrid19->setGeometry(8, 128, 624, 194);
    DBGrid19->setDataSetModel(itemsModel_.get());
    // Stays hidden until open() is called.
    hide();
}

// The grids are child widgets, deleted by the QWidget base only after this class's members.
// Without the detaching they would outlive the models they point to.
JoinPanel::~JoinPanel()
{
    DBGrid18->setDataSetModel(nullptr);
    DBGrid19->setDataSetModel(nullptr);
}

void JoinPanel::open()
{
    Edit56->clear();
    // Empties both grids and disables "Juntar", so nothing is left from the last time the panel
    // was open.
    showBudget(std::nullopt);
    // The panel lies over its sibling widgets, which could otherwise cover it.
    raise();
    show();
    Edit56->setFocus();
}

void JoinPanel::showBudget(std::optional<int> codigo)
{
    // Reset before the queries run, so that if one throws, the previous budget does not still
    // count as shown.
    shown_.reset();
    Qy_Mov.close();
    Qy_Mov.bind(QStringLiteral("codigo"), codigo.value_or(0));
    Qy_Mov.open();
    // An order's items are never shown as a budget's.
    if (codigo && !Qy_Mov.isEmpty())
        shown_ = codigo;
    // Bound to shown_, not to codigo. If 1520 is an order, the header query is empty, shown_ stays
    // unset and the items are asked for with 0, the same value as for no number.
    tMov1.close();
    tMov1.bind(QStringLiteral("codigo"), shown_.value_or(0));
    tMov1.open();
    // A budget without items is shown but cannot be joined.
    BitBtn59->setEnabled(shown_.has_value() && !tMov1.isEmpty());
}

}  // namespace sales
