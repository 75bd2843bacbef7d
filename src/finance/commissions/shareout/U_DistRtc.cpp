/*
 * Lists sold orders and lets the user give slices of each one's percentage to architects and
 * sellers. The current order drives the rest: when it changes, refreshTabs reads its slices from
 * both account tables and puts the index still to give in both tabs' boxes. include and remove
 * collect what the grids stand on and leave checks, questions and writes to addSlice and
 * removeSlice. Afterwards the order list is read again, put back on the same order and the tabs
 * are refreshed, in that sequence, because the tabs read the current row.
 */
#include "finance/commissions/shareout/U_DistRtc.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Colours.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/RealEdit.h"
#include "kit/ui/RowFollow.h"
#include "ui_U_DistRtc.h"

#include <QPalette>

namespace finance::commissions {

using kit::db::DataSet;
using kit::db::GridColumn;

namespace {

const QString kDate = QStringLiteral("dd/MM/yyyy");
const QString kValue = QStringLiteral("###,###,##0.00");
const auto kRight = Qt::AlignRight | Qt::AlignVCenter;

// IND_COMARQ and IND_RT are the two figures the row colour is worked out from, so the user can
// check a colour against them.
QVector<GridColumn> orderColumns()
{
    QVector<GridColumn> c{
        {QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
        {QStringLiteral("DATA"), QStringLiteral("DATA"), 95, kDate},
        {QStringLiteral("TIPO"), QStringLiteral("TIPO"), 35},
        {QStringLiteral("CODCLI"), QStringLiteral("CODCLI"), 60},
        {QStringLiteral("NOMCLI"), QStringLiteral("NOMCLI"), 220},
        {QStringLiteral("VENDEDOR"), QStringLiteral("VENDEDOR"), 120},
        {QStringLiteral("ARQUITETO"), QStringLiteral("ARQUITETO"), 120},
        {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 90, kValue, kRight},
        {QStringLiteral("IND_COMARQ"), QStringLiteral("IND_COMARQ"), 95, QStringLiteral("0.00"), kRight},
        {QStringLiteral("IND_RT"), QStringLiteral("IND_RT"), 70, QStringLiteral("0.00"), kRight}};
    // The coloured rows are written in bold.
    for (GridColumn& col : c)
        col.bold = true;
    return c;
}

// One set of columns for the COMIARQ and the COMISSOES grid: a change here shows on both tabs, and
// a new column has to exist in both tables.
QVector<GridColumn> rowColumns()
{
    return {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
            {QStringLiteral("DATA"), QStringLiteral("DATA"), 90, kDate},
            {QStringLiteral("C_VENDA"), QStringLiteral("C_VENDA"), 70},
            {QStringLiteral("CODVEN"), QStringLiteral("CODVEN"), 65},
            {QStringLiteral("ARQUITETO"), QStringLiteral("ARQUITETO"), 150},
            {QStringLiteral("DESCONTO"), QStringLiteral("DESCONTO"), 85, QStringLiteral("0.00"), kRight},
            {QStringLiteral("COMISSAO_ARQ"), QStringLiteral("COMISSAO_ARQ"), 110, kValue, kRight},
            {QStringLiteral("CODCLI"), QStringLiteral("CODCLI"), 60},
            {QStringLiteral("NOMCLI"), QStringLiteral("NOMCLI"), 180},
            {QStringLiteral("DATA_PGTO"), QStringLiteral("DATA_PGTO"), 90, kDate},
            {QStringLiteral("HIST_PGTO"), QStringLiteral("HIST_PGTO"), 85},
            {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 90, kValue, kRight}};
}

// The grid reads through the model and the model through `ds`, which stays owned by the form. The
// model is returned so that the orders grid can be given its row colours; the other callers ignore
// it.
kit::db::DataSetModel* showIn(DataSet* ds, kit::ui::DbGrid* grid, QVector<GridColumn> cols, QObject* owner)
{
    auto* m = new kit::db::DataSetModel(ds, owner);
    m->setColumns(cols);
    grid->setDataSetModel(m);
    return m;
}

// An order with IND_COMARQ 10 is green at IND_RT 0, yellow at 4 and red at 10. Over leaves the
// switch without a colour, and the empty result keeps the grid's own.
std::optional<QColor> background(ShareState s)
{
    switch (s) {
    case ShareState::Whole: return QColor(Qt::red);
    case ShareState::Part: return QColor(Qt::yellow);
    case ShareState::None: return kit::ui::colour::green;
    case ShareState::Over: break;
    }
    return std::nullopt;
}

// Must stay in step with background: black is readable on yellow, white on red and green, and Over
// gets no colour in either function.
std::optional<QColor> foreground(ShareState s)
{
    if (s == ShareState::Over)
        return std::nullopt;
    return s == ShareState::Part ? QColor(Qt::black) : QColor(Qt::white);
}

// ":N" of a "contains" search.
QString like(const QString& typed)
{
    // "12" becomes "%12%" and finds 12, 120 and 3125. An empty box gives "%%", which matches any
    // text, so clearing a search brings the whole list back.
    return QStringLiteral("%") + typed + QStringLiteral("%");
}

// Reads the row it is given and not the current one, since the grid paints many rows while the
// data set stands on one.
ShareState stateAt(const DataSet& ds, int row)
{
    return shareState(ds.fieldAt(row, QStringLiteral("IND_COMARQ")).asDouble(),
                      ds.fieldAt(row, QStringLiteral("IND_RT")).asDouble());
}

}  // namespace

TF_DistRtc::TF_DistRtc(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_DistRtc>()), ctx_(ctx)
{
    ui->setupUi(this);
    // The form's five data sets read through this transaction. Slices are not written in it:
    // addSlice and removeSlice get ctx_ and work in a transaction of their own.
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    Qy_Movimento_ = std::make_unique<DataSet>(*tr_);
    Qy_Arquiteto_ = std::make_unique<DataSet>(*tr_);
    Qy_Funcionarios_ = std::make_unique<DataSet>(*tr_);
    Qy_Comiarq_ = std::make_unique<DataSet>(*tr_);
    Qy_Comissoes_ = std::make_unique<DataSet>(*tr_);
    Qy_Movimento_->setKeyFields({QStringLiteral("CODIGO")});

    auto* orders = showIn(Qy_Movimento_.get(), ui->DbEd1, orderColumns(), this);
    // The colours are worked out from the fields at painting time, so a row changes colour once
    // the list has been read again, with no state kept here.
    orders->setRowBackground([](const DataSet& ds, int row) { return background(stateAt(ds, row)); });
    orders->setRowForeground([](const DataSet& ds, int row) { return foreground(stateAt(ds, row)); });
    // The selected cell: blue with white text.
    QPalette pal = ui->DbEd1->palette();
    pal.setColor(QPalette::Highlight, QColor(0, 128, 255));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    ui->DbEd1->setPalette(pal);
    showIn(Qy_Arquiteto_.get(), ui->DBGrid1,
           {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
            {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 250},
            {QStringLiteral("CELULAR"), QStringLiteral("CELULAR"), 110},
            {QStringLiteral("EQ_NOME"), QStringLiteral("EQ_NOME"), 150}},
           this);
    showIn(Qy_Funcionarios_.get(), ui->DBGrid3,
           {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
            {QStringLiteral("NOME"), QStringLiteral("NOME"), 250},
            {QStringLiteral("CELULAR"), QStringLiteral("CELULAR"), 110}},
           this);
    showIn(Qy_Comiarq_.get(), ui->DBGrid2, rowColumns(), this);
    showIn(Qy_Comissoes_.get(), ui->DBGrid4, rowColumns(), this);

    // The same conditions as in Edit1Change, so emptying the order number box comes back to this
    // list.
    listOrders(QStringLiteral("Select * from Movimento where tipo = '2' and IND_COMARQ > 0 order by data, codigo"), {});
    Qy_Arquiteto_->setSql(QStringLiteral("Select * from ARQUITETO order by DESCRICAO"));
    Qy_Arquiteto_->open();
    Qy_Funcionarios_->setSql(QStringLiteral("Select * from FUNCIONARIOS where setor = '1' Order By Nome"));
    Qy_Funcionarios_->open();

    using kit::ui::onClicked;
    using kit::ui::onEvent;
    onEvent(ui->Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    onEvent(ui->Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    // The period is searched on leaving its second date, when both ends can have been typed, and
    // not at each key as the text boxes do.
    kit::ui::onExit(ui->MaskEdit2, this, [this] { MaskEdit2Exit(); });
    onEvent(ui->DbEd1, &QAbstractItemView::clicked, this, [this] { orderMoved(); });
    onEvent(ui->DbEd1, &kit::ui::DbGrid::keyReleased, this, [this] { orderMoved(); });
    // The tabs (the index left to give, the order's slices) stand for the
    // order the list stands on, however it became current (a right click, a
    // press and a release on another row, a letter, a search): "Incluir"
    // gives that order a slice of its own index.
    kit::ui::followRow(*Qy_Movimento_, this, [this] { refreshTabs(); });
    // The list was opened and moved to its last order before followRow was set up, so the tabs are
    // filled here for that first order.
    refreshTabs();
    onEvent(ui->Edit3, &QLineEdit::textChanged, this, [this] { searchArchitects(true); });
    onEvent(ui->Edit4, &QLineEdit::textChanged, this, [this] { searchArchitects(false); });
    onEvent(ui->Edit5, &QLineEdit::textChanged, this, [this] { searchSellers(true); });
    onEvent(ui->Edit6, &QLineEdit::textChanged, this, [this] { searchSellers(false); });
    onClicked(ui->BitBtn1, this, [this] { include(Payee::Architect); });
    onClicked(ui->BitBtn2, this, [this] { remove(Payee::Architect); });
    onClicked(ui->BitBtn4, this, [this] { include(Payee::Seller); });
    onClicked(ui->BitBtn5, this, [this] { remove(Payee::Seller); });
    onClicked(ui->BitBtn3, this, [this] { close(); });
    kit::ui::installEnterNavigation(this);
}

// Defined here because the header only declares Ui::TF_DistRtc, DataSet and Transaction, and
// unique_ptr needs the complete types to delete them.
TF_DistRtc::~TF_DistRtc() = default;

// Shared by the opening list and the three searches. The SQL is set before bindAll because the
// parameters belong to the new text. Each caller sorts by date and then code, so last() stands on
// the most recent order, which becomes the one the tabs show.
void TF_DistRtc::listOrders(const QString& sql, const QVariantMap& params)
{
    Qy_Movimento_->close();
    Qy_Movimento_->setSql(sql);
    Qy_Movimento_->bindAll(params);
    Qy_Movimento_->open();
    Qy_Movimento_->last();
}

// The code is compared as text so that part of a number is enough. Orders without a percentage
// stay out, even when their number matches.
void TF_DistRtc::Edit1Change()
{
    listOrders(QStringLiteral("select * from MOVIMENTO where TIPO = '2' and IND_COMARQ > 0 and "
                              "cast(CODIGO as varchar(12)) like :n order by DATA, CODIGO"),
               {{QStringLiteral("n"), like(ui->Edit1->text().trimmed())}});
}

void TF_DistRtc::Edit2Change()
{
    // Every sold order of the name, with a percentage or not.
    listOrders(
        QStringLiteral("Select * From MOVIMENTO WHERE TIPO = '2'and UPPER(NOMCLI) LIKE :N Order By Data, Codigo"),
        {{QStringLiteral("N"), like(ui->Edit2->text().toUpper())}});
}

// With either date missing or incomplete the current list is left as it is.
void TF_DistRtc::MaskEdit2Exit()
{
    const QDate from = ui->MaskEdit1->date();
    const QDate to = ui->MaskEdit2->date();
    if (!from.isValid() || !to.isValid())
        return;
    // The end is the start of the following day, exclusive, so orders with a time on the last day
    // are included: 01/03 to 05/03 reads from 01/03 00:00 up to, but not including, 06/03 00:00.
    listOrders(QStringLiteral("select * from MOVIMENTO where TIPO = '2' and DATA >= :ini and DATA < :fim and "
                              "IND_COMARQ > 0 order by DATA, CODIGO"),
               {{QStringLiteral("ini"), QDateTime(from, QTime(0, 0))},
                {QStringLiteral("fim"), QDateTime(to.addDays(1), QTime(0, 0))}});
}

void TF_DistRtc::orderMoved()
{
    refreshTabs();
}

// The search also moves the choice of payee: last() stands on the final match, and include gives
// the slice to whichever architect is current.
void TF_DistRtc::searchArchitects(bool byCode)
{
    const QLineEdit* box = byCode ? ui->Edit3 : ui->Edit4;
    Qy_Arquiteto_->close();
    Qy_Arquiteto_->setSql(byCode ? QStringLiteral("Select * From ARQUITETO WHERE cast(CODIGO as varchar(12)) LIKE :N "
                                                  "Order By CODIGO")
                                 : QStringLiteral("Select * From ARQUITETO WHERE UPPER(DESCRICAO) LIKE :N "
                                                  "Order By DESCRICAO"));
    Qy_Arquiteto_->bind(QStringLiteral("N"), like(box->text().trimmed().toUpper()));
    Qy_Arquiteto_->open();
    Qy_Arquiteto_->last();
}

// Keeps to SETOR '1' like the opening list. As with the architects, the final match becomes the
// current row and so the payee of the next "Incluir".
void TF_DistRtc::searchSellers(bool byCode)
{
    const QLineEdit* box = byCode ? ui->Edit5 : ui->Edit6;
    Qy_Funcionarios_->close();
    // The name is compared as stored: the names are kept in capitals.
    Qy_Funcionarios_->setSql(byCode ? QStringLiteral("Select * From FUNCIONARIOS WHERE SETOR = '1'and "
                                                     "cast(CODIGO as varchar(12)) LIKE :N Order By CODIGO")
                                    : QStringLiteral("Select * From FUNCIONARIOS WHERE SETOR = '1'and NOME LIKE :N "
                                                     "Order By NOME"));
    Qy_Funcionarios_->bind(QStringLiteral("N"), like(box->text().trimmed().toUpper()));
    Qy_Funcionarios_->open();
    Qy_Funcionarios_->last();
}

// The table name is put into the text with arg() because SQL takes parameters for values, not for
// tables; the order's code is bound.
void TF_DistRtc::listRows(Payee p)
{
    DataSet& ds = rows(p);
    ds.close();
    ds.setSql(QStringLiteral("select * from %1 where C_VENDA = :v order by CODIGO").arg(accountTable(p)));
    // With no order listed, -1 is bound so that the query still opens and the grid is emptied of
    // the previous order's slices.
    ds.bind(QStringLiteral("v"),
            Qy_Movimento_->isEmpty() ? QVariant(-1) : Qy_Movimento_->value(QStringLiteral("CODIGO")));
    ds.open();
}

// Both tabs show the same figure because RT and commission draw on one IND_COMARQ: 10 with 4
// already given leaves 6.00 for either. It overwrites what was typed in the boxes, so an index
// typed for one order is not carried to the next.
void TF_DistRtc::showRemaining()
{
    const Money left = Qy_Movimento_->isEmpty()
                           ? Money()
                           : remainingIndex(Qy_Movimento_->field(QStringLiteral("IND_COMARQ")).asDouble(),
                                            Qy_Movimento_->field(QStringLiteral("IND_RT")).asDouble());
    ui->RealEdit1->setMoney(left);
    ui->RealEdit3->setMoney(left);
}

void TF_DistRtc::refreshTabs()
{
    listRows(Payee::Architect);
    listRows(Payee::Seller);
    showRemaining();
}

// The slice joins the current order, the current payee of the tab's grid and the index in the
// tab's box. With no order or no payee there is nothing to give, and it returns without a message.
void TF_DistRtc::include(Payee p)
{
    if (Qy_Movimento_->isEmpty())
        return;
    DataSet& payees = p == Payee::Architect ? *Qy_Arquiteto_ : *Qy_Funcionarios_;
    if (payees.isEmpty())
        return;
    Slice s;
    s.payee = p;
    s.order = Qy_Movimento_->field(QStringLiteral("CODIGO")).asInt();
    s.payeeCode = payees.field(QStringLiteral("CODIGO")).asString();
    s.payeeName = payees.field(p == Payee::Architect ? QStringLiteral("DESCRICAO") : QStringLiteral("NOME")).asString();
    // The box starts with everything left to give, so "Incluir" without typing gives the whole
    // remainder; a smaller index typed over it gives a part.
    s.index = (p == Payee::Architect ? ui->RealEdit1 : ui->RealEdit3)->money();
    // These two are the figures as listed, possibly out of date; addSlice reads IND_RT again under
    // its lock.
    s.indRtRead = Qy_Movimento_->field(QStringLiteral("IND_RT")).asDouble();
    s.indComarqRead = Qy_Movimento_->field(QStringLiteral("IND_COMARQ")).asDouble();
    // Only an unconfirmed question stops here. A refusal goes on to read the list again as well,
    // since the percentages shown may be older than those in the table.
    if (addSlice(ctx_, s) == SliceEnd::NotConfirmed)
        return;
    // The order as it stands now (another seat's slices included).
    Qy_Movimento_->refresh();
    Qy_Movimento_->locate(QStringLiteral("CODIGO"), s.order);
    refreshTabs();
}

// Removes the slice the tab's grid stands on. With no slice it still calls removeSlice, with an
// empty row, because the message for that case is given there.
void TF_DistRtc::remove(Payee p)
{
    DataSet& ds = rows(p);
    const std::optional<int> row =
        ds.isActive() && !ds.isEmpty() ? std::optional<int>(ds.field(QStringLiteral("CODIGO")).asInt()) : std::nullopt;
    // Kept before the refresh, which reads the list again, so that locate can return to this
    // order; 0 stands for no order.
    const int order = Qy_Movimento_->isEmpty() ? 0 : Qy_Movimento_->field(QStringLiteral("CODIGO")).asInt();
    // Unlike include, anything but Done leaves the lists as they are.
    if (removeSlice(ctx_, p, row) != SliceEnd::Done)
        return;
    Qy_Movimento_->refresh();
    Qy_Movimento_->locate(QStringLiteral("CODIGO"), order);
    refreshTabs();
}

}  // namespace finance::commissions
