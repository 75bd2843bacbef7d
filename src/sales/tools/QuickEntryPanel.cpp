/*
 * Runs a sales form's quick item entry: it lists service groups and products, lets both be
 * searched or chosen by code, and turns one line of values into an item of the sale. The choice is
 * held as the current row of Qy_Srv and Qy_Prd, which searches, codes and clicks in the grids all
 * move. "Incluir" gathers those rows and the typed values into a QuickEntryInput, has it priced,
 * writes the result into the form's own item line and runs the form's confirm. The form is shared
 * state throughout, so open() must load the lists first and close() must give the held widgets
 * back.
 */
#include "sales/tools/QuickEntryPanel.h"

// The form lives in the sibling folder form/.
#include "form/ui_U_Vendas.h"

#include "sales/form/U_Vendas.h"
#include "sales/load/SoldKind.h"
#include "sales/pickers/PickerLists.h"
#include "sales/pickers/PickerPricing.h"
#include "sales/pickers/SalesItemLine.h"
#include "sales/tools/PanelBuilder.h"
#include "sales/tools/QuickEntryPricing.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/DocumentScope.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"
#include "kit/ui/RowFollow.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace sales {

using kit::text::Money;
using kit::ui::prompts;

// The form is the QObject parent, and both data sets read through its IBTransaction1, so the panel
// may not outlive that transaction. The frame and Edit43 belong to the form's ui; the other
// widgets are built here inside the frame.
QuickEntryPanel::QuickEntryPanel(TF_Vendas& form)
    : QObject(&form),
      form_(form),
      Qy_Srv(std::make_unique<kit::db::DataSet>(form.IBTransaction1)),
      Qy_Prd(std::make_unique<kit::db::DataSet>(form.IBTransaction1))
{
    // quickEntryOf finds the panel by this exact name; change both together.
    setObjectName(QStringLiteral("QuickEntryPanel"));
    hold_ = std::make_unique<kit::ui::EditHold>(&form, QStringLiteral("QuickEntryPanel"));
    Ui::TF_Vendas& u = *form.ui;
    QFrame* p = u.Panel29;
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setAutoFillBackground(true);
    p->setGeometry(10, 174, 900, 320);
    using namespace panels;
    label(p, QStringLiteral("Peças-Serviços"), 8, 2);
    label(p, QStringLiteral("Materias/Prod. Rev./Serviços/Instalação"), 420, 2);
    label(p, QStringLiteral("Código"), 8, 24);
    u.Edit43->setGeometry(52, 24, 60, 22);
    label(p, QStringLiteral("Desc."), 116, 24);
    Edit44 = edit(p, QStringLiteral("Edit44"), 152, 24, 256);
    Edm1 = grid(p, QStringLiteral("Edm1"), 8, 50, 400, 200);
    label(p, QStringLiteral("Código"), 420, 24);
    Edit46 = edit(p, QStringLiteral("Edit46"), 464, 24, 60);
    label(p, QStringLiteral("Desc."), 528, 24);
    Edit45 = edit(p, QStringLiteral("Edit45"), 564, 24, 150);
    CheckBox47 = check(p, QStringLiteral("CheckBox47"), QStringLiteral("Listar Produtos Inativos"), 718, 24, 178);
    Edm2 = grid(p, QStringLiteral("Edm2"), 420, 50, 472, 200);
    label(p, QStringLiteral("AMB."), 8, 262);
    Edit47 = edit(p, QStringLiteral("Edit47"), 44, 262, 180, 50);
    label(p, QStringLiteral("QTDE"), 230, 262);
    RealEdit62 = real(p, QStringLiteral("RealEdit62"), 266, 262, 60);
    label(p, QStringLiteral("COMP."), 330, 262);
    RealEdit63 = real(p, QStringLiteral("RealEdit63"), 370, 262, 60);
    label(p, QStringLiteral("LARG."), 434, 262);
    RealEdit64 = real(p, QStringLiteral("RealEdit64"), 472, 262, 60);
    label(p, QStringLiteral("ACRE."), 536, 262);
    RealEdit65 = real(p, QStringLiteral("RealEdit65"), 574, 262, 60);
    Sb1 = button(p, QStringLiteral("Sb1"), QStringLiteral("$"), 638, 260, 30);
    BitBtn47 = button(p, QStringLiteral("BitBtn47"), QStringLiteral("Incluir"), 690, 260, 96);
    BitBtn48 = button(p, QStringLiteral("BitBtn48"), QStringLiteral("Fechar"), 794, 260, 96);
    // RealEdit66 and RealEdit67 are never shown: they carry values between steps. RealEdit67 keeps
    // the length of the last stone added, which Edit45Exit offers as the quantity of a service.
    RealEdit66 = real(p, QStringLiteral("RealEdit66"), 0, 0, 10);
    RealEdit66->hide();
    RealEdit67 = real(p, QStringLiteral("RealEdit67"), 0, 0, 10);
    RealEdit67->hide();
    p->hide();

    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // The group columns are fixed for the panel's life. Those of the products are set in open(),
    // because their price column depends on the document.
    groupModel_ = std::make_unique<kit::db::DataSetModel>(Qy_Srv.get());
    groupModel_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 50},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 200},
                             {QStringLiteral("UM"), QStringLiteral("UM"), 36},
                             {QStringLiteral("INDICE"), QStringLiteral("IND"), 50, QStringLiteral("#####,0.00"), right},
                             {QStringLiteral("IFP"), QStringLiteral("IFP"), 40, QStringLiteral("#####,0.00"), right}});
    Edm1->setDataSetModel(groupModel_.get());
    productModel_ = std::make_unique<kit::db::DataSetModel>(Qy_Prd.get());
    Edm2->setDataSetModel(productModel_.get());

    // textChanged also fires when code changes the text: the clear() in Edit44Exit therefore runs
    // the search again, with the pattern "%%".
    kit::ui::onEvent(Edit44, &QLineEdit::textChanged, this, [this] { Edit44Change(); });
    kit::ui::onEvent(Edit45, &QLineEdit::textChanged, this, [this] { Edit45Change(); });
    kit::ui::onClicked(Sb1, this, &QuickEntryPanel::Sb1Click);
    kit::ui::onClicked(BitBtn47, this, [this] { BitBtn47Click(); });
    kit::ui::onClicked(BitBtn48, this, [this] { close(); });
    form.documentScope().panel(u.Panel29, [this] { close(); });
    // These are the widgets with a rule on leaving, on Up or on a key release. COMP. and ACRE.
    // have none, so they are not watched; a new exit rule needs its widget here and a branch in
    // eventFilter.
    for (QWidget* w :
         std::initializer_list<QWidget*>{u.Edit43, Edit44, Edit46, Edit45, RealEdit62, Edit47, RealEdit64, Edm2})
        w->installEventFilter(this);
    // "COMP." and "LARG." are a stone's: they follow the product however the
    // list came to it (a click, a letter, a search), not only a key.
    kit::ui::followRow(*Qy_Prd, this, [this] { Edm2KeyUp(); });
    // A click on the form's bare background switches the increment's unit
    // as "$"/"%" does.
    form.installEventFilter(this);
    // Leaving a column of a list sends the seller back to its search box.
    for (auto [list, box] : {std::pair{Edm1, Edit44}, std::pair{Edm2, Edit45}}) {
        // This has to follow the setDataSetModel calls above: a Qt view gets a new selection model
        // with a new model, and a connection made earlier would listen to the old one.
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [list, box](const QModelIndex& current, const QModelIndex& previous) {
                    // The focus test leaves out row changes caused by a search while the seller is
                    // still typing in the box. Moving up or down within one column keeps the focus
                    // in the list.
                    if (list->hasFocus() && previous.isValid() && current.column() != previous.column())
                        box->setFocus(Qt::OtherFocusReason);
                });
    }
}

// The form releases the panel while its grids and transaction still live
// (releaseItemTools): the grids let go of the lists first.
QuickEntryPanel::~QuickEntryPanel()
{
    // The models are members, destroyed after this body has run, while the grids belong to the
    // form's frame and live on; without the detach they would point at dead models. The models are
    // declared after the data sets, so they go before the rows they read.
    Edm1->setDataSetModel(nullptr);
    Edm2->setDataSetModel(nullptr);
}

// When on, the list queries split groups by OP and products by C_FABRICANTE, and specialUser()
// picks which half is seen. When off, specialUser() has no effect on them.
bool QuickEntryPanel::separateTables() const
{
    return form_.params().on(11);
}

// The document's special prices: the seller's TBES or the client's T_ESP,
// by CONTROLE1 43, as the product picker decides it.
bool QuickEntryPanel::specialPrice() const
{
    return pickers::specialPriceApplies(pickers::PriceTest::Ordinary, pickers::SalesItemLine().facts());
}

// Right 131 shows the groups with OP 'X' and the products with C_FABRICANTE '999999' in place of
// the others, not in addition to them.
bool QuickEntryPanel::specialUser() const
{
    return form_.context().granted(131);
}

bool QuickEntryPanel::currentIsRawMaterial() const
{
    // A product out of use ("5") is a stone: measured as one.
    return Qy_Prd->isActive() && !Qy_Prd->isEmpty() &&
           soldKind(Qy_Prd->field(QStringLiteral("LINHA")).asString()) == QLatin1String("1");
}

// Consumes the event in one case, Up in a description box; everything else returns false so that
// the widget still handles it. The handlers run inside guarded() because they are called from Qt's
// event delivery, which exceptions must not cross.
bool QuickEntryPanel::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == &form_) {
        // childAt gives null where no child widget lies under the pointer. The test is needed
        // because a click that a child ignores travels up to the form as well.
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
            !form_.childAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
            kit::ui::guarded([this] { Sb1Click(); });
        return false;
    }
    if (watched == Edm2 && e->type() == QEvent::KeyRelease) {
        kit::ui::guarded([this] { Edm2KeyUp(); });
        return false;
    }
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Up) {
        // Up in a description goes to its list.
        if (watched == Edit44) {
            Edm1->setFocus();
            return true;
        }
        if (watched == Edit45) {
            Edm2->setFocus();
            return true;
        }
    }
    if (e->type() != QEvent::FocusOut)
        return false;
    // Switching to another window or opening a popup is not leaving the field, and a hidden panel
    // has nothing to check. Without this test the seller would get prompts for a field still being
    // filled in.
    const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
    if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason || !form_.ui->Panel29->isVisible())
        return false;
    // The exits' bool results are not used here: an exit that refuses has already shown its
    // message and moved the focus back itself.
    kit::ui::guarded([&] {
        if (watched == form_.ui->Edit43)
            Edit43Exit();
        else if (watched == Edit46)
            Edit46Exit();
        else if (watched == Edit44)
            Edit44Exit();
        else if (watched == Edit45)
            Edit45Exit();
        else if (watched == RealEdit62)
            RealEdit62Exit();
        else if (watched == Edit47)
            Edit47Exit();
        else if (watched == RealEdit64)
            RealEdit64Exit();
    });
    return false;
}

// What stays held while items are added. open() holds the list, and BitBtn47Click holds it again
// after each confirm, so both must use this same set.
std::vector<QWidget*> QuickEntryPanel::movers() const
{
    const Ui::TF_Vendas& u = *form_.ui;
    return {u.DBGrid1, u.BitBtn15, u.cmdExcluir};
}

// The data sets stay open behind the hidden panel; the next open() closes them and reads again.
void QuickEntryPanel::close()
{
    form_.ui->Panel29->hide();
    hold_->end();
}

void QuickEntryPanel::open()
{
    Ui::TF_Vendas& u = *form_.ui;
    // Additions only, one after the other, while the panel is open.
    hold_->begin(QVariant(), movers());
    // Both lists are read afresh at each opening, which also drops any search left from the last
    // time. The locate calls below need the new rows, so they come after.
    Qy_Srv->close();
    Qy_Srv->setSql(quickGroupListSql(separateTables(), specialUser()));
    Qy_Srv->open();
    Qy_Prd->close();
    Qy_Prd->setSql(quickProductListSql(separateTables(), specialUser()));
    Qy_Prd->open();
    // Where the last item left off.
    if (form_.Qy_Produtos.isActive() && !form_.Qy_Produtos.isEmpty())
        Qy_Prd->locate(QStringLiteral("CODIGO"), form_.Qy_Produtos.field(QStringLiteral("CODIGO")).value());
    if (form_.tMovitemp.isActive() && !form_.tMovitemp.isEmpty())
        Qy_Srv->locate(QStringLiteral("CODIGO"), form_.tMovitemp.field(QStringLiteral("ITEM_SERV")).value());
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // The column always carries the heading VL_VENDA, but shows PR_VENDA_E where the document
    // takes special prices. input() asks specialPrice() again, so the price charged follows the
    // same rule.
    const QString price = specialPrice() ? QStringLiteral("PR_VENDA_E") : QStringLiteral("VL_VENDA");
    productModel_->setColumns(
        {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 50},
         {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 220},
         {QStringLiteral("UN"), QStringLiteral("UN"), 36},
         {QStringLiteral("SALDO_M2"), QStringLiteral("SALDO"), 60, QStringLiteral("#####,0.00"), right},
         {price, QStringLiteral("VL_VENDA"), 70, QStringLiteral("#####,0.00"), right}});
    panels::showAt(u.Panel29, 10);
    u.Edit43->setFocus();
}

// Runs at each change of the text: "gra" searches for "%GRA%" anywhere in the description. The
// data set is closed and reopened, so the row chosen before is not kept by code.
void QuickEntryPanel::Edit44Change()
{
    runQuickSearch(*Qy_Srv, quickGroupSearchSql(separateTables(), specialUser()), Edit44->text());
    if (Qy_Srv->isEmpty())
        prompts().information(kNenhumRegistro);
}

// CheckBox47 is read here, so a new tick counts from the next change of the text. Ticked, the
// search takes LINHA '5' alone and no longer looks at the separate tables.
void QuickEntryPanel::Edit45Change()
{
    runQuickSearch(*Qy_Prd, quickProductSearchSql(CheckBox47->isChecked(), separateTables(), specialUser()),
                   Edit45->text());
    if (Qy_Prd->isEmpty())
        prompts().information(kNenhumRegistro);
}

namespace {

// A code looked up among the rows a list shows at the moment.
bool quickCodeListed(kit::db::DataSet& list, QLineEdit* code, const QString& missing)
{
    // An empty code passes and leaves the current row alone, so the seller can choose by
    // description instead. This is also the way out after a refusal, which clears the box.
    const QString typed = code->text().trimmed();
    if (typed.isEmpty())
        return true;
    bool numeric = false;
    const int n = typed.toInt(&numeric);
    // locate does the choosing: it moves the list to the row that "Incluir" will read. " 12 "
    // finds code 12; "12a" fails toInt and is reported as missing.
    if (numeric && list.isActive() && list.locate(QStringLiteral("CODIGO"), n))
        return true;
    prompts().information(missing);
    code->clear();
    code->setFocus();
    return false;
}

}  // namespace

bool QuickEntryPanel::Edit43Exit()
{
    return quickCodeListed(*Qy_Srv, form_.ui->Edit43, kQuickGrupoNaoEncontrado);
}

// A product hidden by the present search counts as not found, even if it is registered; one with
// LINHA '5' is found after a search with CheckBox47 ticked.
bool QuickEntryPanel::Edit46Exit()
{
    return quickCodeListed(*Qy_Prd, Edit46, kQuickProdutoNaoEncontrado);
}

bool QuickEntryPanel::Edit44Exit()
{
    if (Qy_Srv->isActive() && !Qy_Srv->isEmpty())
        return true;
    prompts().information(kUmItemSelecionado);
    // Clearing the text fires Edit44Change, which lists the groups again, so the seller returns to
    // a box with rows to choose from.
    Edit44->clear();
    Edit44->setFocus();
    return false;
}

// Prepares the values for the product just chosen: the measures are emptied and locked for
// anything but a stone, and QTDE gets a starting value that replaces what stood there.
void QuickEntryPanel::Edit45Exit()
{
    const bool raw = currentIsRawMaterial();
    if (!raw) {
        RealEdit63->setValue(0);
        RealEdit64->setValue(0);
    }
    RealEdit63->setEnabled(raw);
    RealEdit64->setEnabled(raw);
    const bool service = Qy_Prd->isActive() && !Qy_Prd->isEmpty() &&
                         Qy_Prd->field(QStringLiteral("LINHA")).asString().trimmed() == QLatin1String("3");
    // After a stone 2.40 long, a service (LINHA "3") starts with QTDE 2.40, so that work along the
    // piece follows its length. With no stone added yet, or for any other product, it starts at 1.
    RealEdit62->setValue(service && RealEdit67->value() > 0 ? RealEdit67->value() : 1);
}

// Zero alone is refused here; a negative quantity passes this check.
bool QuickEntryPanel::RealEdit62Exit()
{
    if (RealEdit62->value() != 0)
        return true;
    prompts().information(kValorNaoZero);
    RealEdit62->setFocus();
    return false;
}

bool QuickEntryPanel::Edit47Exit()
{
    if (!Edit47->text().isEmpty())
        return true;
    prompts().information(kCampoObrigatorio);
    Edit47->setFocus();
    return false;
}

void QuickEntryPanel::RealEdit64Exit()
{
    // Both measures empty means a stone sold by plain area: 1 x 1 makes QTDE 3 an area of 3.00. If
    // either one was typed, nothing is filled in.
    if (RealEdit63->value() == 0 && RealEdit64->value() == 0 && currentIsRawMaterial()) {
        RealEdit63->setValue(1);
        RealEdit64->setValue(1);
    }
}

// Locks or frees the measures without clearing them, unlike Edit45Exit. Values left in a locked
// box are dropped when the item is added.
void QuickEntryPanel::Edm2KeyUp()
{
    const bool raw = currentIsRawMaterial();
    RealEdit63->setEnabled(raw);
    RealEdit64->setEnabled(raw);
}

// The button's caption is itself the state: BitBtn47Click copies it to the item line as the
// increment's unit.
void QuickEntryPanel::Sb1Click()
{
    Sb1->setText(Sb1->text() == QLatin1String("$") ? QStringLiteral("%") : QStringLiteral("$"));
}

// Needs both lists open and standing on a row, which BitBtn47Click checks first. The panel's lists
// are read here, not the form's catalogue records.
QuickEntryInput QuickEntryPanel::input() const
{
    QuickEntryInput in;
    const kit::db::DataSet& g = *Qy_Srv;
    in.group.code = g.field(QStringLiteral("CODIGO")).asInt();
    in.group.description = g.field(QStringLiteral("DESCRICAO")).asString();
    in.group.unit = g.field(QStringLiteral("UM")).asString().trimmed();
    in.group.index = g.field(QStringLiteral("INDICE")).asDouble();
    in.group.freightDiscount = g.field(QStringLiteral("DESC_FRETE")).asDouble();
    in.group.ifp = g.field(QStringLiteral("IFP")).asDouble();
    in.group.qMin = g.field(QStringLiteral("Q_MIN")).asDouble();
    in.group.qMax = g.field(QStringLiteral("Q_MAX")).asDouble();
    const kit::db::DataSet& p = *Qy_Prd;
    in.product.code = p.field(QStringLiteral("CODIGO")).asInt();
    in.product.description = p.field(QStringLiteral("DESCRICAO")).asString();
    in.product.unit = p.field(QStringLiteral("UN")).asString().trimmed();
    in.product.kind = p.field(QStringLiteral("LINHA")).asString().trimmed();
    in.product.vlVenda = p.field(QStringLiteral("VL_VENDA")).money();
    in.product.prVendaE = p.field(QStringLiteral("PR_VENDA_E")).money();
    in.product.bcfp = p.field(QStringLiteral("BCFP")).asDouble();
    in.product.rt = p.field(QStringLiteral("DESCONTO")).money();
    in.product.unm2 = p.field(QStringLiteral("UNM2")).asDouble();
    in.product.weight = p.field(QStringLiteral("PESO")).asDouble();
    in.quantity = RealEdit62->value();
    in.length = RealEdit63->value();
    in.width = RealEdit64->value();
    in.params = form_.params();
    in.specialTable = specialPrice();
    // The architect's percentage comes from the form. On a stone it is grossed up: a total of
    // 900.00 at 10 gives 900 / 0.9 = 1000.00, an R.T. of 100.00, added to the total unless
    // PARAM.CL is "1".
    in.rtPercent = form_.ui->RealEdit16->value();
    const QString locality = form_.ui->DBLookupComboBox4->currentText().trimmed();
    const kit::db::DataSet& local = form_.Qy_Local;
    // The locality is matched by its trimmed name, and the loop does not stop at a match, so the
    // last row of that name counts. With no match, localityIndex keeps its initial value.
    if (!locality.isEmpty() && local.isActive())
        for (int row = 0; row < local.recordCount(); ++row)
            if (local.fieldAt(row, QStringLiteral("DESCRICAO")).asString().trimmed() == locality)
                in.localityIndex = local.fieldAt(row, QStringLiteral("INDICE")).money();
    // The word for boxes in the item's note, " CAIXAS" when empty. Where box rounding applies, 11
    // of a product with UNM2 2.5 is 4.4 boxes, so it goes up to 5 boxes and a quantity of 12.50.
    if (form_.Qy_Texto.isActive() && !form_.Qy_Texto.isEmpty())
        in.boxUnit = form_.Qy_Texto.field(QStringLiteral("UNIDADE")).asString().trimmed();
    return in;
}

// Checks the choice, prices it, fills the form's item line, applies the increment and confirms.
// The order matters: the form's increment and confirm steps work on the line filled here, not on
// the panel's boxes.
bool QuickEntryPanel::BitBtn47Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    if (!Qy_Srv->isActive() || Qy_Srv->isEmpty() || !Qy_Prd->isActive() || Qy_Prd->isEmpty()) {
        prompts().information(kUmItemSelecionado);
        return false;
    }
    // QTDE is emptied by every "Incluir" and checked only when left: a click
    // past it would add an item of no quantity.
    if (RealEdit62->value() == 0) {
        prompts().information(kValorNaoZero);
        RealEdit62->setFocus();
        return false;
    }
    // Taken once, before the form is touched. For a product sold by the piece the measures are
    // zeroed in this copy, and the item line is filled from it.
    QuickEntryInput in = input();
    // Measures typed for a stone chosen before never go with a product
    // sold by the piece.
    const bool raw = soldKind(in.product.kind) == QLatin1String("1");
    if (!raw)
        in.length = in.width = 0;
    // The item is priced and stored from the rows the sales form's records
    // stand on: they must stand on the chosen product and group (registered
    // after the form read its catalogue too), or nothing is added.
    if (!form_.standInCatalogue(form_.Qy_Produtos, in.product.code)) {
        // Up to here the item line is unwritten, so a refusal leaves it as it was.
        prompts().information(kQuickProdutoNaoEncontrado);
        return false;
    }
    if (!form_.standInCatalogue(form_.Qy_Servico, in.group.code)) {
        prompts().information(pickers::kGrupoNaoEncontrado);
        return false;
    }
    // A stone in M2 with QTDE 2, COMP. 1.50 and LARG. 0.60 has an area of 1.80. If it is priced by
    // the linear metre with its width, a unit price of 500.00 becomes 300.00 per metre, and with
    // an index on the group the total is 300.00 x 3.00 = 900.00 before the R.T.
    const QuickEntryResult r = quickEntryPrice(in);
    form_.openClient(u.Edit5->text());
    u.Edit3->setText(r.description);
    u.Edit4->setText(in.product.unit);
    u.Edit6->setText(r.note);
    u.Edit17->setText(in.group.unit);
    u.RealEdit20->setValue(in.group.index);
    u.Label69->setText(QString::number(in.group.code));
    u.Edit34->setText(QString::number(in.group.code));
    u.RealEdit45->setMoney(r.locality);
    RealEdit66->setMoney(r.unitPrice);
    u.RealEdit2->setEnabled(raw);
    u.RealEdit3->setEnabled(raw);
    u.RealEdit4->setEnabled(true);
    u.Edit15->setText(Edit47->text());
    // Only a stone renews the length, so several services added after it can all take it as their
    // quantity.
    if (raw)
        RealEdit67->setValue(RealEdit63->value());
    u.RealEdit1->setValue(r.quantity);
    u.RealEdit2->setValue(in.length);
    u.RealEdit3->setValue(in.width);
    // With parameter 28 on, a stone's increment is a percentage whatever Sb1 shows; otherwise the
    // caption of Sb1 decides.
    u.SpeedButton9->setText(r.percentIncrement ? QStringLiteral("%") : Sb1->text());
    u.RealEdit4->setMoney(RealEdit65->money());
    u.RealEdit5->setMoney(r.unitPrice);
    u.RealEdit6->setMoney(r.rt);
    u.RealEdit7->setMoney(r.total);
    u.v_Re7->setValue(r.area);
    form_.productChosen();
    // The refusal concerns the width against the group's Q_MIN and Q_MAX, hence the focus on LARG.
    // The panel keeps its values, so correcting that one box is enough.
    if (!r.refusal.isEmpty()) {
        prompts().information(r.refusal);
        RealEdit64->setFocus();
        return false;
    }
    if (!r.message.isEmpty())
        prompts().information(r.message);
    // Every item of the panel is an item being entered, the second as the
    // first: an increment, negative too, meets the item line's own rules,
    // and "Com Arredondamento" raises and rounds the price per metre before
    // the width makes it a price per piece.
    U_Vendas.ItemEmEdicao = QStringLiteral("1");
    // A refused increment leaves before the boxes are emptied below, so nothing has to be typed
    // again. Zero skips the step; a negative value goes through it.
    if (RealEdit65->value() != 0 && !form_.RealEdit4Exit())
        return false;
    // Not widened by the increment: the line takes the price per piece now,
    // and the confirm stores it, as the line's own entry does, so that the
    // item altered later prices to the same total.
    if (r.byWidth && !form_.line().widthPriced)
        u.RealEdit5->setMoney(r.piecePrice);
    // The item line already holds the values, so the boxes can be emptied before the confirm.
    // RealEdit67 is left out on purpose, since the next service needs it, and the room in Edit47
    // stays for the next item.
    for (kit::ui::RealEdit* e : {RealEdit62, RealEdit63, RealEdit64, RealEdit65, RealEdit66})
        e->setValue(0);
    u.Edit43->setFocus();
    // Success is judged by the number of rows: the item counts as added if tMovitemp has more of
    // them after the confirm than before. A closed data set counts as 0.
    const qint64 before = form_.tMovitemp.isActive() ? form_.tMovitemp.recordCount() : 0;
    form_.BitBtn13Click();
    // The item's confirm gave the list back; the panel goes on adding.
    for (QWidget* w : movers())
        if (w->isEnabled())
            hold_->hold({w});
    const bool added = form_.tMovitemp.isActive() && form_.tMovitemp.recordCount() > before;
    // Refused for want of a quantity: back to QTDE.
    if (!added && !r.message.isEmpty())
        RealEdit62->setFocus();
    return added;
}

// No pointer is kept because the form, as QObject parent, owns the panel. Install it once per
// form: a second one would carry the same name, and quickEntryOf returns a single panel.
void installQuickEntry(TF_Vendas& form)
{
    new QuickEntryPanel(form);
}

// Gives null when no panel was installed on this form. Only direct children are searched, so the
// panel must keep the form itself as its parent.
QuickEntryPanel* quickEntryOf(const TF_Vendas& form)
{
    return form.findChild<QuickEntryPanel*>(QStringLiteral("QuickEntryPanel"), Qt::FindDirectChildrenOnly);
}

}  // namespace sales
