/*
 * Turns a module into lines of the open sale: its items are copied into a work list, confirmed one
 * by one with a material, and handed to the sale when the window closes. A confirmation joins two
 * data sets, the work items that say which row is written and Qy_Produto, whose current row is the
 * product written into it. Between them hold_ keeps the key of the item the boxes were filled for.
 * Choosing a row, confirming and totalling each move the hold and bring the material list and the
 * boxes along. On closing, done() asks FormClose first, which may refuse, and only then closes the
 * data sets.
 */
#include "sales/modules/U_Consped_mdf.h"

#include "ui_U_Consped_mdf.h"

#include "form/ui_U_Vendas.h"
#include "sales/form/U_Vendas.h"
#include "sales/modules/ModuleExpansion.h"
#include "sales/modules/ModuleTexts.h"
#include "sales/pickers/PickerLists.h"

#include "registers/products/ProductColumns.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"

#include <QKeyEvent>

namespace sales::modules {

using kit::ui::guarded;

namespace {

const QColor kConfirmedBack(65, 131, 131);

bool isKey(const QEvent* e, int key)
{
    // The type is tested first because the cast holds for key events only.
    return e->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(e)->key() == key;
}

}  // namespace

TF_Consped_mdf::TF_Consped_mdf(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Consped_mdf>()),
      ctx_(ctx),
      IBTransaction1(ctx.database(), kit::db::EndAction::Rollback),
      Qy_Produto(IBTransaction1),
      Qy_Servico(IBTransaction1),
      Qy_Param(IBTransaction1)
{
    ui->setupUi(this);
    list_ = std::make_unique<ModuleList>(IBTransaction1);
    work_ = std::make_unique<ModuleWork>(IBTransaction1, ctx.userCode.trimmed().toInt());
    view_ = new ModuleListView(this, *list_,
                               {ui->RadioButton1, ui->RadioButton2, ui->Edit1, ui->Edit2, ui->EvDBGrid3D1, ui->Image1},
                               {{QStringLiteral("CODIGO"), QStringLiteral("NÚM."), 60, {}},
                                {QStringLiteral("CODTIT"), QStringLiteral("COD."), 60, {}},
                                {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO DO MODULO"), 380, {}}});

    // A confirmed item reads white on teal in every column.
    auto* workModel = new kit::db::DataSetModel(&work_->items(), this);
    workModel->setColumns(moduleItemGridColumns(ItemGrid::Picker));
    // Asks for the row being painted, not the current one, since the grid also paints rows the
    // cursor is not on.
    auto confirmed = [](const kit::db::DataSet& ds, int row) {
        return ds.fieldAt(row, QStringLiteral("MARCA")).asString() == QLatin1String("X");
    };
    workModel->setRowBackground([confirmed](const kit::db::DataSet& ds, int row) -> std::optional<QColor> {
        if (confirmed(ds, row))
            return kConfirmedBack;
        return std::nullopt;
    });
    workModel->setRowForeground([confirmed](const kit::db::DataSet& ds, int row) -> std::optional<QColor> {
        if (confirmed(ds, row))
            return QColor(Qt::white);
        return std::nullopt;
    });
    ui->DBGrid2->setDataSetModel(workModel);
    // The cell under the cursor reads black on light yellow, confirmed or
    // not; the rest of its row keeps its colours.
    ui->DBGrid2->setSelectionBehavior(QAbstractItemView::SelectItems);
    QPalette cursor = ui->DBGrid2->palette();
    cursor.setColor(QPalette::Highlight, QColor(255, 255, 128));
    cursor.setColor(QPalette::HighlightedText, QColor(Qt::black));
    ui->DBGrid2->setPalette(cursor);
    // The columns wait for FormShow, because the price column depends on a check box of the sales
    // form.
    materialModel_ = new kit::db::DataSetModel(&Qy_Produto, this);
    ui->ED_DBgrid1->setDataSetModel(materialModel_);
    ui->Panel10->hide();
    ui->RealEdit6->hide();

    kit::ui::installEnterNavigation(this);
    for (QWidget* w :
         {static_cast<QWidget*>(ui->RealEdit3), static_cast<QWidget*>(ui->Edit10), static_cast<QWidget*>(ui->DBGrid2),
          static_cast<QWidget*>(ui->RealEdit4), static_cast<QWidget*>(ui->RealEdit5)})
        w->installEventFilter(this);
    kit::ui::onClicked(ui->BitBtn11, this, &TF_Consped_mdf::BitBtn11Click);
    kit::ui::onClicked(ui->BitBtn12, this, &TF_Consped_mdf::BitBtn12Click);
    kit::ui::onClicked(ui->BitBtn13, this, &TF_Consped_mdf::BitBtn13Click);
    kit::ui::onClicked(ui->SpeedButton1, this, &TF_Consped_mdf::SpeedButton1Click);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Consped_mdf::BitBtn1Click);
    // The boxes, the material and the item "Confirma" writes are the work
    // item the user chose in the grid however he chose it: a click, a right
    // click, a press on one row and a release on another, a letter.
    kit::ui::followChosenRow(*ui->DBGrid2, this, [this] { DBGrid2CellClick(); }, {&hold_});
    kit::ui::onEvent(ui->DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { DBGrid2DblClick(); });
    // Text set before the first show runs no search: materialColumns_ is filled only in FormShow,
    // and the select would have no columns.
    kit::ui::onEvent(ui->Edit10, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (shown_)
            Edit10Change(t);
    });
    kit::ui::onExit(ui->RealEdit3, this, &TF_Consped_mdf::RealEdit3Exit);
    kit::ui::onExit(ui->RealEdit5, this, &TF_Consped_mdf::RealEdit5Exit);
}

TF_Consped_mdf::~TF_Consped_mdf() = default;

void TF_Consped_mdf::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    guarded([this] { FormShow(); });
    // Set after FormShow, so while the data is being loaded a change of Edit10 runs no search and
    // done() does not ask FormClose.
    shown_ = true;
    view_->showPicture();
    view_->start();
}

void TF_Consped_mdf::FormShow()
{
    // The user's work of an earlier opening goes.
    work_->clear();
    Qy_Servico.setSql(QStringLiteral("select * from SERVICO"));
    Qy_Servico.open();
    Qy_Param.setSql(QStringLiteral("select * from PARAM"));
    Qy_Param.open();
    // A document of the special table shows the special price under the
    // usual title.
    const bool special = F_Vendas && F_Vendas->ui->CheckBox32->isChecked();
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const QString two = QStringLiteral("#########,0.00");
    // With no sales form open, special is false and the column reads VL_VENDA.
    materialModel_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60, {}, right},
                                {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 300, {}},
                                {QStringLiteral("UN"), QStringLiteral("UN"), 40, {}},
                                {QStringLiteral("SALDO"), QStringLiteral("SALDO"), 70, two, right},
                                {QStringLiteral("SALDO_M2"), QStringLiteral("SALDO_M2"), 80, two, right},
                                {special ? QStringLiteral("PR_VENDA_E") : QStringLiteral("VL_VENDA"),
                                 QStringLiteral("VL_VENDA"), 90, two, right}});
    ui->ED_DBgrid1->setDataSetModel(materialModel_);
    list_->open();
    // Must come before openWholeCatalogue, which puts these columns into its select; Edit10Change
    // uses them later too.
    materialColumns_ = registers::productColumnsWithoutPicture(IBTransaction1);
    openWholeCatalogue();
}

// Unlike the search in Edit10Change, this select has no limit on LINHA, so standMaterialOnItem can
// also find products of the kinds the search leaves out.
void TF_Consped_mdf::openWholeCatalogue()
{
    Qy_Produto.close();
    Qy_Produto.setSql(QStringLiteral("select %1 from PRODUTOS").arg(materialColumns_));
    Qy_Produto.open();
}

// Tests the kind of the module's own item, not that of the material now chosen; Edit10Change looks
// at the material instead, so the two can disagree about the size boxes.
bool TF_Consped_mdf::rawMaterialItem() const
{
    return work_->currentKind() == QLatin1String("1");
}

// Looks for the item's COD_PRODUTO in the list as it stands, and reopens the whole catalogue only
// when it is not there. This matters because "Confirma" takes whatever product the list stands on:
// without it, the material left over from another item would be written into this one.
void TF_Consped_mdf::standMaterialOnItem()
{
    if (work_->isEmpty() || !Qy_Produto.isActive())
        return;
    bool ok = false;
    // An empty code or one that is not a number leaves ok false, and the list stays where it is
    // instead of being searched for code 0.
    const int code = work_->items().field(QStringLiteral("COD_PRODUTO")).asString().trimmed().toInt(&ok);
    if (!ok || Qy_Produto.locate(QStringLiteral("CODIGO"), code))
        return;
    // The search narrowed the list to another item's material: the item
    // chosen now gets its own product from the whole catalogue, the search
    // emptied with it.
    {
        // Unblocked, the clearing would run Edit10Change: a search opened only to be replaced
        // below, and the size boxes set from its first row after itemChosen had set them for the
        // item.
        const QSignalBlocker quiet(ui->Edit10);
        ui->Edit10->clear();
    }
    openWholeCatalogue();
    Qy_Produto.locate(QStringLiteral("CODIGO"), code);
}

// The two buttons are enabled in turn, so a selection has to be removed before the next one is
// made. With no module in the list nothing is copied.
void TF_Consped_mdf::BitBtn11Click()
{
    ui->BitBtn11->setEnabled(false);
    ui->BitBtn12->setEnabled(true);
    if (!list_->isEmpty())
        work_->select(list_->currentCode().toInt());
    // select() leaves the items on the first one, so the hold begins with that item's key.
    hold_.begin(work_->currentItem(), {ui->DBGrid2});
}

void TF_Consped_mdf::BitBtn12Click()
{
    ui->BitBtn11->setEnabled(true);
    ui->BitBtn12->setEnabled(false);
    work_->clear();
    // The hold ends with the rows it pointed to. Until it begins again, "Confirma" falls back on
    // the current item, and does nothing while there are no items.
    hold_.end();
}

void TF_Consped_mdf::itemChosen()
{
    if (work_->isEmpty())
        return;
    ui->RealEdit3->setEnabled(true);
    // Sizes for a raw material only, however the item was reached: a
    // product's sizes are not what it confirms.
    const bool sizes = rawMaterialItem();
    ui->RealEdit4->setEnabled(sizes);
    ui->RealEdit5->setEnabled(sizes);
    // Every box is this item's: sizes typed for another do not come along.
    ui->RealEdit3->setValue(1);
    ui->RealEdit4->setValue(0);
    ui->RealEdit5->setValue(0);
    standMaterialOnItem();
    // From here the next "Confirma" writes the item these boxes were filled for, whatever row the
    // cursor stands on by then.
    hold_.retarget(work_->currentItem());
}

void TF_Consped_mdf::DBGrid2CellClick()
{
    itemChosen();
}

// A key let go in the grid counts as choosing the row, even one that moved nothing, so the boxes
// go back to 1, 0 and 0.
void TF_Consped_mdf::DBGrid2KeyUp()
{
    itemChosen();
}

// Narrows the material list while the user types. The code is cast to text because LIKE compares
// text. The typed text goes in as the parameter N; arg() puts in only the column list and one of
// two fixed expressions. LINHA is compared as text, so kinds from "5" up are left out.
void TF_Consped_mdf::Edit10Change(const QString& text)
{
    const QString by = ui->RadioButton11->isChecked() ? QStringLiteral("CAST(CODIGO AS VARCHAR(12))")
                                                      : QStringLiteral("UPPER(DESCRICAO)");
    Qy_Produto.close();
    Qy_Produto.setSql(
        QStringLiteral("select %1 from PRODUTOS WHERE LINHA < '5' AND %2 LIKE :N").arg(materialColumns_, by));
    Qy_Produto.bind(QStringLiteral("N"), likeText(text));
    Qy_Produto.open();
    Qy_Produto.first();
    // Here the size boxes follow the first material found, not the work item: a search that finds
    // raw material opens them even where itemChosen had closed them, and an empty result closes
    // them.
    const bool raw =
        !Qy_Produto.isEmpty() && Qy_Produto.field(QStringLiteral("LINHA")).asString() == QLatin1String("1");
    ui->RealEdit4->setEnabled(raw);
    ui->RealEdit5->setEnabled(raw);
}

// A quantity left at 0 takes the seller back to the items instead of on to the sizes.
void TF_Consped_mdf::RealEdit3Exit()
{
    if (ui->RealEdit3->value() == 0)
        ui->DBGrid2->setFocus();
}

// Applies to items sold by M2 only: the width is compared with the limits of the item's service,
// then missing sizes are filled in. The last step, the move to the room box, is for items of every
// unit.
void TF_Consped_mdf::RealEdit5Exit()
{
    if (!work_->isEmpty() && work_->items().field(QStringLiteral("UM")).asString().trimmed() == QLatin1String("M2")) {
        const bool indSer = Qy_Param.isActive() && !Qy_Param.isEmpty() &&
                            Qy_Param.field(QStringLiteral("IND_SER")).asString().trimmed() == QLatin1String("1");
        const QString controle = Qy_Param.isActive() && !Qy_Param.isEmpty()
                                     ? Qy_Param.field(QStringLiteral("CONTROLE")).asString()
                                     : QString();
        const double width = ui->RealEdit5->value();
        // The length is tested before at(42), the 43rd character, because reading past the end of
        // a QString is not allowed. An empty PARAM gives an empty string and so skips the check.
        if (indSer && controle.size() >= 43 && controle.at(42) == u'V' &&
            Qy_Servico.locate(QStringLiteral("CODIGO"), work_->items().value(QStringLiteral("ITEM_SERV")))) {
            // With Q_MIN 0.3 and Q_MAX 2.8 a width of 3 is reported and 2.8 passes. A Q_MAX of 0
            // turns the check off, the lower limit included.
            const double qMin = Qy_Servico.field(QStringLiteral("Q_MIN")).asDouble();
            const double qMax = Qy_Servico.field(QStringLiteral("Q_MAX")).asDouble();
            // The width is told and kept: the seller may still confirm it.
            if (qMax > 0 && (width < qMin || width > qMax)) {
                kit::ui::prompts().information(kAlturaFora);
                ui->RealEdit5->setFocus();
            }
        }
        // One missing size resets both: 2.5 by 0 becomes 1 by 1, not 2.5 by 1, so the area is 1
        // and not 0.
        if (ui->RealEdit4->value() == 0 || ui->RealEdit5->value() == 0) {
            ui->RealEdit4->setValue(1);
            ui->RealEdit5->setValue(1);
        }
    }
    // After the last item is confirmed the room is what remains, and FormClose refuses to close
    // without it. Being last, this focus prevails over the one given to the width above.
    if (endReached_)
        ui->Edit9->setFocus();
}

void TF_Consped_mdf::BitBtn13Click()
{
    if (work_->isEmpty())
        return;
    if (!Qy_Produto.isActive() || Qy_Produto.isEmpty()) {
        kit::ui::prompts().information(pickers::kProdutoNaoEncontrado);
        return;
    }
    WorkProduct product;
    product.code = Qy_Produto.value(QStringLiteral("CODIGO"));
    product.description = Qy_Produto.field(QStringLiteral("DESCRICAO")).asString();
    product.un = Qy_Produto.field(QStringLiteral("UN")).asString();
    product.linha = Qy_Produto.field(QStringLiteral("LINHA")).asString().trimmed();
    // Asked before confirm(), which moves to the next item. Of three items, confirming the second
    // makes the third current, and asking afterwards would already report the end.
    const bool last = work_->atLast();
    // The held key decides which item is written; the cursor counts only when nothing is held.
    const QVariant item = hold_.active() ? hold_.key() : work_->currentItem();
    // After a failure the boxes, the hold and endReached_ stay as they were, so the seller can
    // confirm again without retyping.
    if (!work_->confirm(product, ui->RealEdit3->value(), ui->RealEdit4->value(), ui->RealEdit5->value(), item))
        return;
    // confirm() has moved on, so from here the hold, the material and the boxes are made ready for
    // the new current item, or for the same one if it was the last.
    hold_.retarget(work_->currentItem());
    endReached_ = last;
    standMaterialOnItem();
    ui->RealEdit3->setValue(1);
    ui->RealEdit4->setValue(0);
    ui->RealEdit5->setValue(0);
    ui->RealEdit3->setEnabled(true);
    ui->RealEdit4->setEnabled(rawMaterialItem());
    ui->RealEdit5->setEnabled(rawMaterialItem());
    if (work_->currentKind() == QLatin1String("0")) {
        // If the box held text, clearing it runs Edit10Change, which reopens the list and sets the
        // size boxes again from its first row.
        ui->Edit10->clear();
        ui->Edit10->setFocus();
    } else {
        ui->RealEdit3->setFocus();
    }
}

void TF_Consped_mdf::DBGrid2DblClick()
{
    work_->undo();
    // An item is open again, so leaving the width box must no longer lead to the room.
    endReached_ = false;
    ui->RealEdit3->setFocus();
}

void TF_Consped_mdf::SpeedButton1Click()
{
    // The total stands the items on the last one: the next "Confirma" is
    // that item's, whichever item was clicked before, with that item's
    // material and sizes only where it is a raw material.
    const double total = work_->totalM2();
    hold_.retarget(work_->currentItem());
    standMaterialOnItem();
    const bool sizes = rawMaterialItem();
    ui->RealEdit4->setEnabled(sizes);
    ui->RealEdit5->setEnabled(sizes);
    // Sizes typed for a raw material stay. For other kinds they are emptied, because "Confirma"
    // passes on the values of the boxes even when they are disabled.
    if (!sizes) {
        ui->RealEdit4->setValue(0);
        ui->RealEdit5->setValue(0);
    }
    ui->RealEdit6->setValue(total);
    // The total also becomes the quantity of the next "Confirma": a total of 12.5 is written as
    // 12.5 on the last item unless the seller changes it.
    ui->RealEdit3->setValue(total);
}

void TF_Consped_mdf::BitBtn1Click()
{
    if (list_->isEmpty()) {
        kit::ui::prompts().information(kItemSelecionado);
        return;
    }
    // Closing a visible dialog rejects it and so reaches done(), where a missing room can still
    // keep it open.
    close();
}

bool TF_Consped_mdf::eventFilter(QObject* watched, QEvent* e)
{
    if ((watched == ui->RealEdit3 || watched == ui->Edit10) && isKey(e, Qt::Key_Up)) {
        ui->DBGrid2->setFocus();
        return true;
    }
    // Releases made by auto-repeat are skipped, so holding an arrow key down refills the boxes
    // here once, when it is let go. The event still goes on to the grid.
    if (watched == ui->DBGrid2 && e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat())
        guarded([this] { DBGrid2KeyUp(); });
    return QDialog::eventFilter(watched, e);
}

// FormClose is asked at each attempt until it agrees, and not at all if the window was never
// shown. closed_ then lets a later call go straight to QDialog::done.
void TF_Consped_mdf::done(int result)
{
    if (!closed_ && shown_) {
        // Starts false, so the window closes only when FormClose has run to its end and agreed.
        bool closing = false;
        guarded([&] { closing = FormClose(); });
        if (!closing)
            return;
    }
    if (!closed_) {
        closed_ = true;
        hold_.end();
        guarded([this] {
            list_->close();
            work_->items().close();
            for (kit::db::DataSet* ds : {&Qy_Produto, &Qy_Servico, &Qy_Param})
                ds->close();
        });
    }
    QDialog::done(result);
}

// False keeps the window open, with the work items untouched by done(): the room is missing or the
// sale could not be written. With no sales form there is nothing to write to, and the window may
// close.
bool TF_Consped_mdf::FormClose()
{
    const QString room = ui->Edit9->text();
    if (room.trimmed().isEmpty()) {
        kit::ui::prompts().information(kInformarAmbiente);
        ui->Edit9->setFocus();
        return false;
    }
    if (!F_Vendas)
        return true;
    TF_Vendas& sale = *F_Vendas;
    ui->DBGrid2->hide();
    ui->ProgressBar1->setValue(0);
    ui->Panel10->show();
    // Painted at once, because the expansion runs inside this call and an ordinary update would
    // wait for the event loop.
    ui->Panel10->repaint();
    SaleItems target;
    target.items = &sale.tMovitemp;
    target.catalogue = &sale;
    // With no client open or found, the sale counts as one without the special mark.
    target.specialClient = sale.Qy_Cliente.isActive() && !sale.Qy_Cliente.isEmpty() &&
                           sale.Qy_Cliente.field(QStringLiteral("T_ESP")).asString().trimmed() == QLatin1String("X");
    target.indSer = sale.params().indSer.trimmed() == QLatin1String("1");
    target.user = sale.user();
    const ExpansionResult r = expandIntoSale(work_->items(), target, room, [this](int done, int total) {
        ui->ProgressBar1->setMaximum(total);
        ui->ProgressBar1->setValue(done);
    });
    // The sale's items read again: the boxes of the rows the seller chose in
    // its item lists show the item the list stands on.
    kit::ui::moveByCode(sale.tMovitemp, [&sale] { sale.scratch.openItems(sale.tMovitemp, ItemOrder::ByRoom); });
    // The grid comes back before the result is looked at, so after a failed write the seller can
    // go on working in it.
    ui->Panel10->hide();
    ui->DBGrid2->show();
    if (!r.written)
        return false;
    // Missing products are reported but do not hold the window open.
    if (!r.missing.isEmpty())
        kit::ui::prompts().information(missingProductsText(r.missing));
    sale.ui->Edit15->setText(room);
    return true;
}

}  // namespace sales::modules
