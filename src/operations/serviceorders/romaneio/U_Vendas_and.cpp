#include "operations/serviceorders/romaneio/U_Vendas_and.h"

#include "operations/serviceorders/OsFormBits.h"
#include "operations/serviceorders/romaneio/Romaneio.h"
#include "operations/serviceorders/romaneio/U_Consped_and.h"
#include "ui_U_Vendas_and.h"

#include "kit/db/Query.h"
#include "kit/report/RowSource.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DocumentScope.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Modal.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "printing/serviceorders/ServiceOrderPrints.h"
#include "sales/form/ScratchTables.h"
#include "sales/load/SoldKind.h"
#include "sales/pickers/ItemLine.h"
#include "shell/CallerCodes.h"
#include "shell/FormRegistry.h"
#include "shell/routines/SeatSettings.h"

#include <QKeyEvent>
#include <QProcess>

namespace operations::serviceorders {

using kit::db::Transaction;

namespace {

const QString kRomaneioClienteObrigatorio =
    QStringLiteral("É Obrigatório Pesquisar um Cliente que Faça Parte do Cadastro...");
const QString kRomaneioQuantidade = QStringLiteral("É Obrigatório Informar a Quantidade...");
const QString kRomaneioSemAmbiente = QStringLiteral("Não Pode Ter Lançamento Com Valor 0.00");
const QString kRomaneioArquiteto = QStringLiteral("É Obrigatório Informar o Nome do Arquiteto");

}  // namespace

// The romaneio's item line as the product picker sees it (caller code "3").
class RomaneioItemLine : public sales::pickers::ItemLineOpener {
public:
    explicit RomaneioItemLine(TF_Vendas_and& form) : form_(form) {}
    sales::pickers::OpenerFacts facts() const override
    {
        sales::pickers::OpenerFacts f;
        f.currentProduct = form_.productCode_;
        if (form_.tMovitemp.isActive() && !form_.tMovitemp.isEmpty())
            f.currentGroup = form_.tMovitemp.value(QStringLiteral("N_SERV"));
        f.quantity = form_.ui->RealEdit1->value();
        f.itemModo = form_.itemMode_;
        return f;
    }
    void fill(const sales::pickers::ItemLineFill& f) override
    {
        if (!f.hasItem)
            return;
        auto& ui = *form_.ui;
        form_.picked_ = true;
        form_.productCode_ = f.productCode;
        ui.Edit3->setText(f.description);
        ui.Edit4->setText(f.unit);
        ui.RealEdit5->setMoney(f.unitPrice);
        if (f.quantity)
            ui.RealEdit1->setValue(*f.quantity);
        if (f.length)
            ui.RealEdit2->setValue(*f.length);
        if (f.width)
            ui.RealEdit3->setValue(*f.width);
        ui.RealEdit1->setEnabled(true);
        ui.RealEdit2->setEnabled(f.measuresEnabled);
        ui.RealEdit3->setEnabled(f.measuresEnabled);
    }

private:
    TF_Vendas_and& form_;
};

TF_Vendas_and::TF_Vendas_and(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent),
      ui(std::make_unique<Ui::TF_Vendas_and>()),
      Transtemp(ctx.database()),
      tMovitemp(Transtemp),
      ctx_(ctx),
      itemModel_(&tMovitemp),
      itemLine_(std::make_unique<RomaneioItemLine>(*this))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TF_Vendas_and"));
    // The scratch rows are the only working copy: each change is kept.
    // A keep the database refuses is undone at once, never stored by the next.
    tMovitemp.afterPost = [this](kit::db::DataSet&) { Transtemp.commitOrUndo(); };
    tMovitemp.afterDelete = [this](kit::db::DataSet&) { Transtemp.commitOrUndo(); };
    itemModel_.setColumns({{QStringLiteral("COD_PRODUTO"), QStringLiteral("CÓDIGO"), 70},
                           {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 260},
                           {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 60, QStringLiteral("#,##0.00")},
                           {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMP."), 60, QStringLiteral("#,##0.000")},
                           {QStringLiteral("LARGURA"), QStringLiteral("LARG."), 60, QStringLiteral("#,##0.000")},
                           {QStringLiteral("QTDE_M2"), QStringLiteral("M2"), 60, QStringLiteral("#,##0.000")},
                           {QStringLiteral("PRECO_UNIT"), QStringLiteral("VL. VENDA"), 80, QStringLiteral("#,##0.00")},
                           {QStringLiteral("TOTAL_VISTA"), QStringLiteral("VL. TOTAL"), 80, QStringLiteral("#,##0.00")},
                           {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 140}});
    ui->DBGrid1->setDataSetModel(&itemModel_);

    using kit::ui::onClicked;
    using kit::ui::onEvent;
    onClicked(ui->BitBtn5, this, &TF_Vendas_and::BitBtn5Click);
    onClicked(ui->BitBtn4, this, &TF_Vendas_and::BitBtn4Click);
    onClicked(ui->cmdNovo, this, &TF_Vendas_and::cmdNovoClick);
    onClicked(ui->BitBtn15, this, &TF_Vendas_and::BitBtn15Click);
    onClicked(ui->cmdExcluir, this, &TF_Vendas_and::cmdExcluirClick);
    onClicked(ui->BitBtn13, this, &TF_Vendas_and::BitBtn13Click);
    onClicked(ui->BitBtn2, this, &TF_Vendas_and::BitBtn2Click);
    onClicked(ui->BitBtn7, this, &TF_Vendas_and::BitBtn7Click);
    onClicked(ui->BitBtn6, this, &TF_Vendas_and::BitBtn6Click);
    onClicked(ui->BitBtn3, this, [this] { close(); });
    onClicked(ui->SpeedButton3, this, &TF_Vendas_and::SpeedButton3Click);
    onClicked(ui->SpeedButton4, this, &TF_Vendas_and::SpeedButton4Click);
    kit::ui::onExit(ui->RealEdit1, this, &TF_Vendas_and::RealEdit1Exit);
    kit::ui::onExit(ui->RealEdit3, this, &TF_Vendas_and::RealEdit3Exit);
    onEvent(ui->DBGrid1, &QAbstractItemView::clicked, this, [this] { DBGrid1CellClick(); });
    onEvent(&tMovitemp, &kit::db::DataSet::scrolled, this, [this] {
        // A row being appended is no row the user chose: its empty values
        // must not wipe the boxes the new item is about to be written from.
        if (!tMovitemp.isEditing())
            DBGrid1CellClick();
    });
    kit::ui::installEnterNavigation(this);
    registerDocumentParts();
}

// The romaneio has no panel of its own: what belongs to the one on screen is
// its alteration and the item being entered or changed, which end with it (a
// load, "&Cancelar", a save). The photo print choice stays from one to the next.
void TF_Vendas_and::registerDocumentParts()
{
    kit::ui::DocumentScope& scope = kit::ui::DocumentScope::install(this);
    scope.kept(ui->CheckBox1, QStringLiteral("a print choice the shop sets once for its romaneios"));
    scope.state(QStringLiteral("the item being entered or changed"), [this] { endItemEntry(); });
    scope.state(QStringLiteral("the alteration"), [this] {
        setAltering(false);
        editMode_.clear();
    });
    scope.storedWhen([this] { return header_ && ui->Edit1->text().trimmed() == QString::number(header_->codigo); });
}

TF_Vendas_and::~TF_Vendas_and() = default;

int TF_Vendas_and::user() const
{
    return ctx_.userCode.toInt();
}

void TF_Vendas_and::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

void TF_Vendas_and::openLists()
{
    fillNameBox(ctx_.database(), ui->DBLookupComboBox1,
                QStringLiteral("select NOME from FUNCIONARIOS where SETOR = '1' order by NOME"));
    fillNameBox(ctx_.database(), ui->DBLookupComboBox2,
                QStringLiteral("select DESCRICAO from ARQUITETO order by DESCRICAO"));
}

void TF_Vendas_and::FormShow()
{
    seq_ = 0;
    openLists();
    // The form starts empty: nothing of another screen's work shows here.
    clearScratch();
    reopenItems();
    ui->BitBtn6->setEnabled(false);
    ui->BitBtn4->setEnabled(false);
    ui->MaskEdit1->setDate(QDate::currentDate());
    presetSeller();
}

void TF_Vendas_and::clearScratch()
{
    tMovitemp.close();
    sales::ScratchTables(Transtemp, user()).clear(sales::ScratchTable::Items);
    Transtemp.commit();
}

void TF_Vendas_and::reopenItems()
{
    tMovitemp.close();
    tMovitemp.setSql(QStringLiteral("select * from X_MOVITEMP where USUARIO = :usuario order by COD2, COD1"));
    tMovitemp.bind(QStringLiteral("usuario"), user());
    sales::ScratchTables::writable(tMovitemp, sales::ScratchTable::Items);
    tMovitemp.open();
}

void TF_Vendas_and::presetSeller()
{
    ui->DBLookupComboBox1->setCurrentIndex(0);
    ui->DBLookupComboBox2->setCurrentIndex(0);
    // A seller who sees only his own documents starts with himself.
    if (ctx_.libera.size() >= 76 && ctx_.libera.at(75) == u'N')
        ui->DBLookupComboBox1->setCurrentText(ctx_.userName);
}

void TF_Vendas_and::BitBtn5Click()
{
    editMode_.clear();
    ui->BitBtn2->setEnabled(false);
    clearScratch();
    reopenItems();
    TF_Consped_and search(this, ctx_);
    kit::ui::execModal(search);
    loadRomaneio(search.chosenCodigo());
}

void TF_Vendas_and::loadRomaneio(std::optional<int> codigo)
{
    kit::ui::DocumentScope::of(this)->end();
    // Read by its code: what the other seats stored meanwhile is what loads.
    header_.reset();
    version_.clear();
    if (codigo) {
        Romaneio romaneio(ctx_.database(), user());
        header_ = romaneio.load(*codigo);
        version_ = romaneio.loadedVersion();
    }
    reopenItems();
    // A search that chose nothing leaves the editor empty: no header of the
    // romaneio shown before stays over the empty list.
    if (!header_) {
        backToEmpty(false);
        return;
    }
    ui->BitBtn6->setEnabled(true);
    ui->BitBtn4->setEnabled(true);
    ui->Edit1->setText(QString::number(header_->codigo));
    ui->MaskEdit1->setDate(header_->data);
    ui->Edit5->setText(header_->codcli);
    ui->Edit2->setText(header_->nomcli);
    // The names the romaneio stores, listed or not: a seller who left the
    // sector or an architect no longer registered still shows, so the save
    // never writes the names of the romaneio shown before.
    showStoredName(ui->DBLookupComboBox1, header_->vendedor);
    {
        Transaction tr(ctx_.database());
        showStoredName(ui->DBLookupComboBox2,
                       kit::db::scalar(tr, QStringLiteral("select ARQUITETO from MOVENTREGA where CODIGO = :c"),
                                       {{QStringLiteral("c"), header_->codigo}})
                           .toString());
    }
    tMovitemp.first();
    kit::ui::DocumentScope::of(this)->shown();
}

void TF_Vendas_and::BitBtn4Click()
{
    if (!header_)
        return;
    const auto refusal =
        Romaneio(ctx_.database(), user()).alterRefusal(header_->codigo, ctx_.granted(kRightAlterarVendas));
    if (refusal) {
        kit::ui::prompts().information(*refusal);
        if (*refusal == kRomaneioSemDados)
            ui->BitBtn4->setEnabled(false);
        return;
    }
    editMode_ = QStringLiteral("2");
    setAltering(true);
    ui->MaskEdit1->setDate(QDate::currentDate());
    DBGrid1CellClick();
}

void TF_Vendas_and::setAltering(bool on)
{
    for (QWidget* w :
         {static_cast<QWidget*>(ui->DBGrid1), static_cast<QWidget*>(ui->Edit2), static_cast<QWidget*>(ui->SpeedButton3),
          static_cast<QWidget*>(ui->DBLookupComboBox1), static_cast<QWidget*>(ui->DBLookupComboBox2),
          static_cast<QWidget*>(ui->cmdNovo), static_cast<QWidget*>(ui->BitBtn7), static_cast<QWidget*>(ui->BitBtn2),
          static_cast<QWidget*>(ui->Edit6), static_cast<QWidget*>(ui->Edit15)})
        w->setEnabled(on);
    for (QWidget* w :
         {static_cast<QWidget*>(ui->BitBtn4), static_cast<QWidget*>(ui->BitBtn5), static_cast<QWidget*>(ui->BitBtn6)})
        w->setEnabled(!on);
    if (!on)
        for (QWidget* w : {static_cast<QWidget*>(ui->BitBtn15), static_cast<QWidget*>(ui->cmdExcluir),
                           static_cast<QWidget*>(ui->BitBtn13), static_cast<QWidget*>(ui->RealEdit1),
                           static_cast<QWidget*>(ui->RealEdit2), static_cast<QWidget*>(ui->RealEdit3)})
            w->setEnabled(false);
    ui->DBGrid1->setEnabled(true);
}

void TF_Vendas_and::clearItemBoxes()
{
    ui->Edit3->clear();
    ui->Edit6->clear();
    ui->Edit4->clear();
    ui->Edit15->clear();
    ui->RealEdit1->setValue(0);
    ui->RealEdit2->setValue(0);
    ui->RealEdit3->setValue(0);
}

void TF_Vendas_and::DBGrid1CellClick()
{
    if (!tMovitemp.isActive())
        return;
    // A row a delivery order carries, made current while another is being
    // changed, ends that change: "&Confirma" would rewrite it.
    if (change_.active() && !changeableRow())
        endItemEntry();
    if (altering() && itemMode_.isEmpty()) {
        ui->BitBtn15->setEnabled(changeableRow());
        ui->cmdExcluir->setEnabled(changeableRow());
    }
    // While an item is being changed a click on another row makes that row
    // the one "&Confirma" rewrites, so the boxes must show it; a click on the
    // line being changed leaves what was typed in them. While one is being
    // included the boxes hold the picked product.
    if (tMovitemp.isEmpty() || inclusion_.active())
        return;
    if (change_.active() && tMovitemp.value(QStringLiteral("COD1")) == change_.key())
        return;
    change_.retarget(tMovitemp.value(QStringLiteral("COD1")));
    auto s = [this](const char* c) { return tMovitemp.field(QString::fromLatin1(c)).asString(); };
    ui->Edit3->setText(s("DESCRICAO"));
    ui->Edit6->setText(s("DESCRICAO1"));
    ui->Edit15->setText(s("AMBIENTE"));
    ui->RealEdit1->setValue(tMovitemp.field(QStringLiteral("QTDE")).asDouble());
    ui->Edit4->setText(s("UM").trimmed());
    ui->RealEdit2->setValue(tMovitemp.field(QStringLiteral("COMPRIMENTO")).asDouble());
    ui->RealEdit3->setValue(tMovitemp.field(QStringLiteral("LARGURA")).asDouble());
    ui->RealEdit5->setMoney(tMovitemp.field(QStringLiteral("PRECO_UNIT")).money());
    ui->RealEdit7->setMoney(tMovitemp.field(QStringLiteral("TOTAL_VISTA")).money());
    // The change goes on with the line clicked: its boxes open as its own
    // "Alterar" opens them, so no size is typed into a line sold by the piece.
    if (change_.active() && itemMode_ == QLatin1String("3"))
        openChangeBoxes();
}

// The boxes item "Alterar" opens for the line shown: the quantity, and the
// sizes of a line sold by the square metre ("&Confirma" waits for
// "Largura", whose leaving values it); "&Confirma" at once otherwise.
void TF_Vendas_and::openChangeBoxes()
{
    const bool m2 = tMovitemp.field(QStringLiteral("UM")).asString().trimmed().toUpper() == QLatin1String("M2");
    ui->RealEdit1->setEnabled(true);
    ui->RealEdit2->setEnabled(m2);
    ui->RealEdit3->setEnabled(m2);
    ui->BitBtn13->setEnabled(!m2);
}

void TF_Vendas_and::cmdNovoClick()
{
    if (ui->Edit5->text().trimmed().isEmpty()) {
        kit::ui::prompts().information(kRomaneioClienteObrigatorio);
        return;
    }
    // An item being changed is dropped as typed, as its "Cancelar" would.
    endItemEntry();
    inclusion_.begin(QVariant(), {ui->DBGrid1, ui->BitBtn15, ui->cmdExcluir});
    holdSave();
    ui->Edit3->clear();
    ui->Edit6->clear();
    ui->RealEdit1->setValue(1);
    ui->RealEdit2->setValue(0);
    ui->RealEdit3->setValue(0);
    picked_ = false;
    {
        sales::pickers::OpenerScope scope(QStringLiteral("3"), itemLine_.get());
        shell::PesproModo = QStringLiteral("3");
        shell::openForm(QStringLiteral("TF_Pespro_and"), this);
    }
    // A picker that hands nothing back ends the entry: the list comes back.
    if (!picked_) {
        endItemEntry();
        DBGrid1CellClick();
        return;
    }
    // The list stays closed until "&Confirma" or "&Cancelar": a row clicked
    // now would refill the boxes under the product just picked.
    if (altering())
        ui->Edit15->setFocus();
}

// "&Gravar" waits while an item is in the boxes, until its "&Confirma" or
// its drop: the save stores the list, which has not got the item yet.
void TF_Vendas_and::holdSave()
{
    if (ui->BitBtn2->isEnabled())
        saveHeld_ = true;
    ui->BitBtn2->setEnabled(false);
}

void TF_Vendas_and::endItemEntry()
{
    inclusion_.end();
    change_.end();
    if (saveHeld_)
        ui->BitBtn2->setEnabled(true);
    saveHeld_ = false;
    itemMode_.clear();
    for (QWidget* w : {static_cast<QWidget*>(ui->RealEdit1), static_cast<QWidget*>(ui->RealEdit2),
                       static_cast<QWidget*>(ui->RealEdit3), static_cast<QWidget*>(ui->BitBtn13)})
        w->setEnabled(false);
}

bool TF_Vendas_and::changeableRow()
{
    // A row a delivery order carries (a service order's item delivered in
    // part or whole) stays as it is: the delivery orders went by it.
    return !tMovitemp.isEmpty() && tMovitemp.field(QStringLiteral("TIPO_ITEM")).asString().trimmed().isEmpty();
}

void TF_Vendas_and::BitBtn15Click()
{
    if (!changeableRow() || inclusion_.active())
        return;
    // The boxes show the line before the change keeps it.
    DBGrid1CellClick();
    change_.begin(tMovitemp.value(QStringLiteral("COD1")), {ui->DBGrid1});
    holdSave();
    openChangeBoxes();
    ui->RealEdit1->setFocus();
    itemMode_ = QStringLiteral("3");
    ui->BitBtn15->setEnabled(false);
}

void TF_Vendas_and::cmdExcluirClick()
{
    if (!changeableRow() || inclusion_.active())
        return;
    // An item being changed is dropped as typed; the line shown goes.
    endItemEntry();
    tMovitemp.remove();
    ui->BitBtn2->setEnabled(true);
    DBGrid1CellClick();
}

void TF_Vendas_and::RealEdit1Exit()
{
    if (!ui->RealEdit1->isEnabled())
        return;
    if (ui->RealEdit1->value() == 0) {
        kit::ui::prompts().information(kRomaneioQuantidade);
        ui->RealEdit1->setFocus();
        return;
    }
    ui->BitBtn13->setEnabled(true);
    const QString linha = itemProduct(ctx_.database(), productCode_).linha;
    if (linha == QLatin1String("2") || linha == QLatin1String("3") || linha == QLatin1String("4"))
        ui->RealEdit7->setMoney(ui->RealEdit5->money().times(ui->RealEdit1->value(), kit::text::kCents));
    if (!ui->RealEdit2->isEnabled())
        ui->BitBtn13->setFocus();
}

void TF_Vendas_and::RealEdit3Exit()
{
    if (!ui->RealEdit3->isEnabled())
        return;
    if (ui->Edit4->text().trimmed().toUpper() == QLatin1String("M2")) {
        if (ui->RealEdit2->value() == 0 || ui->RealEdit3->value() == 0) {
            ui->RealEdit2->setValue(1);
            ui->RealEdit3->setValue(1);
        }
        ui->RealEdit7->setMoney(romaneioItemTotal(QStringLiteral("1"), QStringLiteral("M2"), ui->RealEdit5->money(),
                                                  ui->RealEdit1->value(), ui->RealEdit2->value(),
                                                  ui->RealEdit3->value()));
    }
    ui->BitBtn13->setEnabled(true);
    ui->BitBtn13->setFocus();
}

void TF_Vendas_and::BitBtn13Click()
{
    const QList<QWidget*> line{ui->RealEdit1, ui->RealEdit2, ui->RealEdit3, ui->BitBtn13};
    QList<bool> wereOn;
    for (QWidget* w : line)
        wereOn << w->isEnabled();
    for (QWidget* w : {static_cast<QWidget*>(ui->RealEdit1), static_cast<QWidget*>(ui->RealEdit2),
                       static_cast<QWidget*>(ui->RealEdit3)})
        w->setEnabled(false);
    // A refusal turns nothing back on: the entry stays as it is, to be
    // corrected and confirmed again.
    if (ui->Edit15->text().trimmed().isEmpty()) {
        kit::ui::prompts().information(kRomaneioSemAmbiente);
        return;
    }
    // The line changed is the one the edit keeps, whose values the boxes show.
    const bool changing =
        itemMode_ == QLatin1String("3") && change_.active() && tMovitemp.locate(QStringLiteral("COD1"), change_.key());
    QVariant product = productCode_;
    if (changing) {
        bool numeric = false;
        const qint64 code = tMovitemp.field(QStringLiteral("COD_PRODUTO")).asString().trimmed().toLongLong(&numeric);
        product = numeric ? QVariant(code) : QVariant();
    }
    const ItemProduct chosen = itemProduct(ctx_.database(), product);
    const QString codigo = chosen.codigo, fabricante = chosen.fabricante;
    QString linha = chosen.linha;
    // Nothing chosen in the picker: nothing to confirm, the entry ends.
    if (!changing && codigo.isEmpty()) {
        endItemEntry();
        return;
    }
    ui->BitBtn13->setEnabled(false);
    ++seq_;
    if (changing) {
        linha = tMovitemp.field(QStringLiteral("LINHA")).asString().trimmed();
        tMovitemp.edit();
    } else {
        // New items come after the others, in the order they are entered.
        int last = 0;
        for (int r = 0; r < tMovitemp.recordCount(); ++r)
            last = std::max(last, tMovitemp.fieldAt(r, QStringLiteral("COD2")).asInt());
        // an item a refused confirm left pending is started over, never stored as well
        tMovitemp.appendAnew();
        tMovitemp.setValue(QStringLiteral("LINHA"), linha);
        tMovitemp.setValue(QStringLiteral("COD2"), last + 1);
    }
    const double qtde = ui->RealEdit1->value();
    double comp = ui->RealEdit2->value(), larg = ui->RealEdit3->value();
    // A stone by the square metre without a size is valued 1 x 1 a piece:
    // stored so, as leaving "Largura" would have set it, its sizes and m²
    // are those of its value. The row keeps its own kind; one sold while its
    // stone was out of use ("5") is a stone all the same.
    if (sales::soldKind(linha) == QLatin1String("1") && ui->Edit4->text().trimmed().toUpper() == QLatin1String("M2") &&
        (comp == 0 || larg == 0))
        comp = larg = 1;
    // The total as the line stands now, whatever box was left last.
    const kit::text::Money total =
        romaneioItemTotal(linha, ui->Edit4->text(), ui->RealEdit5->money(), qtde, comp, larg);
    tMovitemp.setValue(QStringLiteral("USUARIO"), user());
    tMovitemp.setValue(QStringLiteral("I_VENDAS"), seq_);
    tMovitemp.setValue(QStringLiteral("DATA"), ui->MaskEdit1->date());
    if (!codigo.isEmpty()) {
        tMovitemp.setValue(QStringLiteral("COD_PRODUTO"), codigo);
        tMovitemp.setValue(QStringLiteral("N_FABRICANTE"), fabricante);
    }
    tMovitemp.setValue(QStringLiteral("PRECO_UNIT"), ui->RealEdit5->money());
    tMovitemp.setValue(QStringLiteral("TOTAL_VISTA"), total);
    tMovitemp.setValue(QStringLiteral("DESCRICAO"), ui->Edit3->text());
    tMovitemp.setValue(QStringLiteral("DESCRICAO1"), ui->Edit6->text());
    tMovitemp.setValue(QStringLiteral("AMBIENTE"), ui->Edit15->text());
    tMovitemp.setValue(QStringLiteral("QTDE"), qtde);
    tMovitemp.setValue(QStringLiteral("QTDE_M2"), qtde * (comp * larg));
    tMovitemp.setValue(QStringLiteral("UM"), ui->Edit4->text());
    tMovitemp.setValue(QStringLiteral("COMPRIMENTO"), comp);
    tMovitemp.setValue(QStringLiteral("LARGURA"), larg);
    try {
        // an item the database refuses is dropped, never stored by a later
        // "Gravar"; the line stays open as it stood, to be confirmed again
        tMovitemp.postOrDrop();
    } catch (...) {
        --seq_;
        for (int i = 0; i < line.size(); ++i)
            line[i]->setEnabled(wereOn[i]);
        throw;
    }
    ui->RealEdit7->setMoney(total);
    ui->Edit3->clear();
    ui->Edit6->clear();
    ui->RealEdit1->setValue(1);
    ui->RealEdit2->setValue(0);
    ui->RealEdit3->setValue(0);
    ui->BitBtn2->setEnabled(true);
    endItemEntry();
    ui->DBGrid1->setEnabled(true);
    ui->cmdNovo->setEnabled(true);
    ui->cmdNovo->setFocus();
}

void TF_Vendas_and::BitBtn2Click()
{
    if (!header_)
        return;
    if (tMovitemp.isEditing())
        tMovitemp.post();
    RomaneioSaveInput in;
    in.codigo = header_->codigo;
    in.codcli = ui->Edit5->text().trimmed();
    in.nomcli = ui->Edit2->text();
    in.vendedor = ui->DBLookupComboBox1->currentText();
    in.repCom = ui->DBLookupComboBox1->currentText();
    in.arquiteto = ui->DBLookupComboBox2->currentText();
    in.data = ui->MaskEdit1->date();
    in.version = version_;
    in.stockWithLoss = ctx_.controleOn(49);
    in.stockAtAuthorisation = ctx_.controle1On(11);
    // Refused or failed, the save wrote nothing and the scratch rows are
    // intact: the list shows them again, on the same row, and "&Gravar" may
    // be pressed once more.
    const QVariant row = tMovitemp.isEmpty() ? QVariant() : tMovitemp.value(QStringLiteral("COD1"));
    auto showAgain = [this, row] {
        reopenItems();
        if (!row.isNull())
            tMovitemp.locate(QStringLiteral("COD1"), row);
    };
    tMovitemp.close();
    std::optional<kit::text::Money> total;
    bool written = false;
    try {
        written = kit::ui::writeOrTell([&] { total = Romaneio(ctx_.database(), user()).save(in); },
                                       kit::ui::kSaveFailedCapital);
    } catch (...) {
        showAgain();
        throw;
    }
    if (!written || !total) {
        showAgain();
        return;
    }
    backToEmpty(true);
}

void TF_Vendas_and::backToEmpty(bool keepCode)
{
    kit::ui::DocumentScope::of(this)->end();
    ui->BitBtn4->setEnabled(false);
    ui->BitBtn6->setEnabled(false);
    ui->BitBtn7->setEnabled(false);
    ui->BitBtn2->setEnabled(false);
    ui->BitBtn5->setEnabled(true);
    // A save leaves the romaneio's code and its client's code on show; a
    // cancel empties both.
    if (!keepCode) {
        ui->Edit1->clear();
        ui->Edit5->clear();
        seq_ = 0;
    }
    clearScratch();
    reopenItems();
    ui->Edit2->clear();
    clearItemBoxes();
    ui->MaskEdit1->setDate(QDate::currentDate());
    presetSeller();
    header_.reset();
    version_.clear();
    kit::ui::DocumentScope::of(this)->shown();
}

void TF_Vendas_and::BitBtn7Click()
{
    endItemEntry();
    ui->DBGrid1->setEnabled(true);
    ui->BitBtn5->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(ui->SpeedButton3), static_cast<QWidget*>(ui->BitBtn7),
                       static_cast<QWidget*>(ui->BitBtn2), static_cast<QWidget*>(ui->Edit2),
                       static_cast<QWidget*>(ui->DBLookupComboBox1), static_cast<QWidget*>(ui->DBLookupComboBox2),
                       static_cast<QWidget*>(ui->Edit6), static_cast<QWidget*>(ui->Edit15),
                       static_cast<QWidget*>(ui->cmdNovo), static_cast<QWidget*>(ui->BitBtn15),
                       static_cast<QWidget*>(ui->cmdExcluir), static_cast<QWidget*>(ui->BitBtn13)})
        w->setEnabled(false);
    if (tMovitemp.isEditing())
        tMovitemp.cancel();
    // Only an editor with nothing loaded stops here: a romaneio whose items
    // were all excluded on the screen still has them stored, and ends as
    // any other.
    if (!header_ && tMovitemp.isEmpty())
        return;
    // Nothing of the alteration reaches the stored romaneio.
    backToEmpty(false);
}

void TF_Vendas_and::BitBtn6Click()
{
    if (!header_)
        return;
    auto c = printing::serviceorders::ServiceOrderPrintContext::forSession(ctx_.database(), user());
    c.CODIGO = header_->codigo;
    c.TIPO = header_->tipo;
    c.N_VENDA = header_->nVenda;
    c.Edit5 = ui->Edit5->text().trimmed();
    c.Edit2 = ui->Edit2->text();
    c.Edit9 = header_->orcOrigem;
    c.MaskEdit1 = ui->MaskEdit1->text();
    c.DBLookupComboBox1 = ui->DBLookupComboBox1->currentText();
    c.DBLookupComboBox2 = ui->DBLookupComboBox2->currentText();
    c.CheckBox1 = ui->CheckBox1->isChecked();
    if (!c.DBLookupComboBox2.isEmpty()) {
        Transaction tr(ctx_.database());
        const auto rows = kit::report::queryRows(tr, QStringLiteral("select * from ARQUITETO where DESCRICAO = :d"),
                                                 {{QStringLiteral("d"), c.DBLookupComboBox2}});
        if (!rows.isEmpty())
            c.arquiteto = rows.first();
    }
    printing::serviceorders::imprimirRomaneio(c, this);
}

void TF_Vendas_and::SpeedButton3Click()
{
    if (ui->DBLookupComboBox2->currentText().trimmed().isEmpty())
        kit::ui::prompts().information(kRomaneioArquiteto);
}

void TF_Vendas_and::SpeedButton4Click()
{
    // The desktop's calculator, as the seat configures it.
    const QString program = shell::seat::text(shell::seat::kRomaneioCalculator).trimmed();
    if (program.isEmpty() || !QProcess::startDetached(program, {}))
        kit::ui::prompts().information(QStringLiteral("Não foi possível abrir a calculadora (%1).").arg(program));
}

void TF_Vendas_and::keyPressEvent(QKeyEvent* e)
{
    // Escape in the header boxes takes the architect off the romaneio.
    if (escapeEmpties(e, focusWidget(),
                      {ui->Edit1, ui->MaskEdit1, ui->Edit2, ui->Edit5, ui->DBLookupComboBox1, ui->DBLookupComboBox2},
                      ui->DBLookupComboBox2))
        return;
    QDialog::keyPressEvent(e);
}

}  // namespace operations::serviceorders
