/*
 * Runs a search dialog whose chosen pieces are gathered into a per-user cutting list. Each filter
 * handler hands a search to search_, whose orders and items feed two of the grids; double clicks
 * and the add and clear buttons go through cutting_, while dos_ shows the X_DOS rows of the
 * current user. cutting_ is built on the database and not on IBTransaction1, so each change made
 * through it is followed by reopenList() to bring the grid up to date. An edit still open in dos_
 * is posted or cancelled before that reading, depending on whether its row survives.
 */
#include "operations/osside/U_DOS.h"

#include "operations/serviceorders/OsFormBits.h"
#include "sales/load/SoldKind.h"
#include "ui_U_DOS.h"

#include "kit/export/Export.h"
#include "kit/export/Table.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

namespace operations::osside {

using kit::db::GridColumn;
using serviceorders::OsSearchKey;

namespace {

// Three decimals at all times and at least one digit before the point: 2.5 is shown with two zeros
// after it.
const QString kCuttingMeasureMask = QStringLiteral("##########0.000");

}  // namespace

// Members are built in the order the class declares them, not the order written here: the
// transaction before the search and the dataset that use it, and those before the models that
// point at them. Keep that order when adding a member.
TF_DOS::TF_DOS(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_DOS>()),
      ctx_(ctx),
      IBTransaction1(ctx.database()),
      search_(IBTransaction1),
      dos_(IBTransaction1),
      listModel_(&search_.list()),
      itemsModel_(&search_.items()),
      dosModel_(&dos_),
      cutting_(ctx.database(), ctx.userCode.toInt())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TF_DOS"));
    listModel_.setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                           {QStringLiteral("ORC_ORIGEM"), QStringLiteral("No. O.S."), 80},
                           {QStringLiteral("TIPO"), QStringLiteral("TIPO"), 35},
                           {QStringLiteral("CODCLI"), QStringLiteral("COD. CLI."), 60},
                           {QStringLiteral("NOMCLI"), QStringLiteral("CLIENTE"), 200},
                           {QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                           {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 80, QStringLiteral("#,##0.00")}});
    ui->DBGrid1->setDataSetModel(&listModel_);
    // The raw-material pieces of the O.S. under the cursor (a stone added
    // to it while out of use among them).
    search_.items().setFilter([](const kit::db::DataSet& ds, int raw) {
        return sales::soldKind(ds.rawValue(raw, QStringLiteral("TIPO_ITEM")).toString()) == QLatin1String("1");
    });
    const QString m3 = QStringLiteral("#,##0.000");
    itemsModel_.setColumns({{QStringLiteral("I_VENDAS"), QStringLiteral("I_VENDAS"), 60},
                            {QStringLiteral("N_VENDAS"), QStringLiteral("N_VENDAS"), 60},
                            {QStringLiteral("COD_PRODUTO"), QStringLiteral("COD_PRODUTO"), 70},
                            {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 200},
                            {QStringLiteral("LARGURA"), QStringLiteral("LARGURA"), 60, m3},
                            {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMPRIMENTO"), 70, m3},
                            {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 50, QStringLiteral("#,##0.00")},
                            {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 120}});
    ui->DBGrid2->setDataSetModel(&itemsModel_);
    QVector<GridColumn> list;
    for (const char* c : {"DESCRICAO", "LARGURA", "COMPRIMENTO", "QTDE", "MATERIAL", "ROTACIONAR", "UTILIZAR", "ESQ",
                          "DIR", "SUP", "INF", "ITEM"})
        list.append({QString::fromLatin1(c), QString::fromLatin1(c), 80});
    // Counted from 0, LARGURA and COMPRIMENTO are 1 and 2 and MATERIAL is 4. BitBtn3Click()
    // reaches the two measures by the same positions, so a name put in ahead of them shifts both
    // places.
    list[1].format = list[2].format = kCuttingMeasureMask;
    list[4].width = 200;
    dosModel_.setColumns(list);
    // Indices 0 to 11, so all the columns shown take typing. COD1, the key the update goes by, is
    // not among them and cannot be retyped.
    QVector<int> all;
    for (int i = 0; i < list.size(); ++i)
        all << i;
    dosModel_.setEditableColumns(
        all, [this](int row, int column, const QString& typed) { return writeListCell(row, column, typed); });
    ui->DBGrid3->setDataSetModel(&dosModel_);
    ui->DBGrid3->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Double click is left out of the edit triggers because on this grid it deletes the row.
    ui->DBGrid3->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // A correction of the list is kept at once: the list is the user's own.
    dos_.setUpdateTable(QStringLiteral("X_DOS"), {QStringLiteral("COD1")});
    // Whichever method posts dos_, the commit happens here, so reopenList(), BitBtn1Click() and
    // done() have none of their own.
    dos_.afterPost = [this](kit::db::DataSet&) { IBTransaction1.commitOrUndo(); };

    for (QWidget* w : {static_cast<QWidget*>(ui->Edit1), static_cast<QWidget*>(ui->Edit2),
                       static_cast<QWidget*>(ui->MaskEdit1), static_cast<QWidget*>(ui->MaskEdit2)})
        w->setEnabled(false);
    using kit::ui::onToggled;
    // A toggle also reaches the button being released; that call is ignored, and the button
    // switched on alone decides which inputs are open.
    onToggled(ui->RadioButton1, this, [this](bool on) {
        if (!on)
            return;
        ui->Edit1->setEnabled(true);
        ui->Edit2->setEnabled(false);
        ui->MaskEdit1->setDate({});
        ui->MaskEdit2->setDate({});
        ui->MaskEdit1->setEnabled(false);
        ui->MaskEdit2->setEnabled(false);
    });
    onToggled(ui->RadioButton2, this, [this](bool on) {
        if (!on)
            return;
        ui->Edit2->setEnabled(true);
        ui->Edit1->setEnabled(false);
        ui->MaskEdit1->setDate({});
        ui->MaskEdit2->setDate({});
        ui->MaskEdit1->setEnabled(false);
        ui->MaskEdit2->setEnabled(false);
    });
    onToggled(ui->RadioButton3, this, [this](bool on) {
        if (!on)
            return;
        ui->Edit1->setEnabled(false);
        ui->Edit2->setEnabled(false);
        // The period starts as the single day of today. Nothing is searched yet: that waits until
        // MaskEdit2 is left.
        ui->MaskEdit1->setDate(QDate::currentDate());
        ui->MaskEdit2->setDate(QDate::currentDate());
        ui->MaskEdit1->setEnabled(true);
        ui->MaskEdit2->setEnabled(true);
    });
    // textEdited comes from the user's typing only, so text set by code starts no search.
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textEdited, this, &TF_DOS::Edit1Change);
    kit::ui::onEvent(ui->Edit2, &QLineEdit::textEdited, this, &TF_DOS::Edit2Change);
    kit::ui::onExit(ui->MaskEdit2, this, &TF_DOS::MaskEdit2Exit);
    kit::ui::onEvent(ui->DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { DBGrid2DblClick(); });
    kit::ui::onEvent(ui->DBGrid3, &QAbstractItemView::doubleClicked, this, [this] { DBGrid3DblClick(); });
    kit::ui::onClicked(ui->BitBtn3, this, &TF_DOS::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn4, this, &TF_DOS::BitBtn4Click);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_DOS::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_DOS::~TF_DOS() = default;

void TF_DOS::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog can be shown again after being hidden; the flag keeps FormShow(), which empties the
    // list, to the first time. It goes up before the call, so a failed opening is not repeated.
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

void TF_DOS::FormShow()
{
    // What the last visit left is gone.
    cutting_.clear();
    reopenList();
    // The opening list carries no status: the status buttons count from the first search on.
    search_.apply({QStringLiteral("Select * from Moventrega where tipo = '1' Order By Codigo"), {}, true});
}

// Read when a search is built. The status buttons have no handler here, so changing one takes
// effect with the next text typed or period left. With neither RadioButton4 nor RadioButton8
// checked the answer is ProdConcl.
serviceorders::OsStatus TF_DOS::status() const
{
    if (ui->RadioButton4->isChecked())
        return serviceorders::OsStatus::EmProducao;
    if (ui->RadioButton8->isChecked())
        return serviceorders::OsStatus::Concluidas;
    return serviceorders::OsStatus::ProdConcl;
}

// Posts what is being typed before the list is closed and read again, so a correction survives an
// addition made meanwhile. Callers that delete rows cancel the edit first. The order by COD1 is
// what last() relies on after an addition: the cursor lands on the highest COD1.
void TF_DOS::reopenList()
{
    if (dos_.isActive() && dos_.isEditing())
        dos_.post();
    dos_.close();
    dos_.setSql(QStringLiteral("select * from X_DOS where USUARIO = :u order by COD1"));
    dos_.bind(QStringLiteral("u"), ctx_.userCode.toInt());
    dos_.open();
}

void TF_DOS::Edit1Change()
{
    if (ui->RadioButton1->isChecked())
        search_.apply(serviceorders::textSearch(status(), OsSearchKey::Cliente, ui->Edit1->text()));
}

void TF_DOS::Edit2Change()
{
    search_.apply(serviceorders::textSearch(status(), OsSearchKey::Numero, ui->Edit2->text()));
}

void TF_DOS::MaskEdit2Exit()
{
    // Dates that are no dates never reach the statement, and no list of the
    // last filter stays for "Adicionar Todos" to take; "Em Produção" lists
    // the O.S. not yet concluded.
    if (!serviceorders::periodGiven(ui->MaskEdit1, ui->MaskEdit2, search_))
        return;
    search_.apply(serviceorders::periodSearch(status(), ui->MaskEdit1->date(), ui->MaskEdit2->date(), false));
}

// Only the key of the item goes to cutting_; the new row reaches the grid when reopenList() reads
// it back. A closed or empty item list has no key to give.
void TF_DOS::DBGrid2DblClick()
{
    if (!search_.items().isActive() || search_.items().isEmpty())
        return;
    cutting_.addItem(search_.items().field(QStringLiteral("I_VENDAS")).asInt());
    reopenList();
    dos_.last();
}

void TF_DOS::BitBtn3Click()
{
    const auto os = search_.currentCodigo();
    if (!os)
        return;
    const bool centimetres = ui->RadioButton6->isChecked();
    if (centimetres) {
        // Whole numbers from here on: the list shows them as they are.
        QVector<GridColumn> c = dosModel_.columns();
        // setColumns() takes the whole set, so a copy of the present columns is changed in two
        // places and put back. Under the mask a width of 250 would read with three zeros after the
        // point.
        c[1].format.clear();
        c[2].format.clear();
        dosModel_.setColumns(c);
    }
    cutting_.addAll(*os, centimetres);
    reopenList();
    dos_.last();
}

void TF_DOS::DBGrid3DblClick()
{
    if (!dos_.isActive() || dos_.isEmpty())
        return;
    const int cod1 = dos_.field(QStringLiteral("COD1")).asInt();
    // The edit is dropped, not posted: reopenList() would otherwise post it to a row that remove()
    // has just taken away.
    if (dos_.isEditing())
        dos_.cancel();
    cutting_.remove(cod1);
    reopenList();
}

void TF_DOS::BitBtn4Click()
{
    // As with a single row, an open edit must not be posted by reopenList() once its row is gone.
    if (dos_.isActive() && dos_.isEditing())
        dos_.cancel();
    cutting_.clear();
    reopenList();
}

// Turns the typed text into the value its field holds and leaves the row in edit; a later post
// stores it. Three fields take the text as it is. In the others blank text gives a null value, and
// a number stays decimal only for the two measures: a parsed 2.5 is kept as 2.5 in LARGURA but
// becomes 3 in QTDE.
bool TF_DOS::writeListCell(int row, int column, const QString& typed)
{
    const QString field = dosModel_.columns().at(column).field;
    QVariant value;
    if (field == QLatin1String("DESCRICAO") || field == QLatin1String("MATERIAL") || field == QLatin1String("ITEM")) {
        value = typed;
    } else if (!typed.trimmed().isEmpty()) {
        const auto n = kit::text::parseFloat(typed);
        if (!n) {
            // Refused before dos_ is touched: the cursor does not move and no edit is opened.
            kit::ui::prompts().error(QStringLiteral("'%1' não é um valor numérico válido").arg(typed));
            return false;
        }
        const bool whole = field != QLatin1String("LARGURA") && field != QLatin1String("COMPRIMENTO");
        value = whole ? QVariant(qRound64(*n)) : QVariant(*n);
    }
    // On the row already being edited neither step runs, so cells typed one after another join the
    // same edit and go back in one post.
    if (dos_.recNo() != row)
        dos_.moveTo(row);
    if (!dos_.isEditing())
        dos_.edit();
    dos_.setValue(field, value);
    return true;
}

void TF_DOS::BitBtn1Click()
{
    // The last correction has to be posted before the table is built, or it would still be pending
    // while the sheet is made.
    if (dos_.isActive() && dos_.isEditing())
        dos_.post();
    if (cutting_.count() == 0) {
        kit::ui::prompts().information(kNadaParaExportar);
        return;
    }
    kit::xport::exportToView(kit::xport::Table::fromDataSetModel(dosModel_), exportOptions(), this);
}

kit::xport::Options TF_DOS::exportOptions()
{
    kit::xport::Options o;
    o.header = QStringLiteral("Dados da O.S.");
    o.footer = o.header;
    o.exportDate = true;
    o.columnWidth = 20;
    return o;
}

// Accepting, rejecting and closing the dialog all pass here, which makes it the last chance to
// post a correction still being typed. The flag goes up first, so a second call does not post
// again and goes straight to the base class.
void TF_DOS::done(int r)
{
    if (!closed_) {
        closed_ = true;
        kit::ui::guarded([this] {
            if (dos_.isActive() && dos_.isEditing())
                dos_.post();
        });
    }
    QDialog::done(r);
}

}  // namespace operations::osside
