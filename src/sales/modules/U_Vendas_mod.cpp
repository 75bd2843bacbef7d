#include "sales/modules/U_Vendas_mod.h"

#include "ui_U_Vendas_mod.h"

#include "sales/modules/ModuleSave.h"
#include "sales/modules/ModuleTexts.h"
#include "sales/modules/U_Consped_mod.h"
#include "sales/modules/U_Pespro_md.h"

#include "registers/pattern/Searches.h"
#include "registers/products/ProductPictures.h"

#include "shell/CallerCodes.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/FormLaunch.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"

#include <QKeyEvent>

namespace sales::modules {

using kit::ui::guarded;

namespace {

constexpr int kMemoWidth = 300;

}  // namespace

// The editor's item line as the product picker sees it.
class TF_Vendas_mod::ItemLine : public pickers::ItemLineOpener {
public:
    explicit ItemLine(TF_Vendas_mod& form) : form_(form) {}

    pickers::OpenerFacts facts() const override
    {
        ModuleEditor& e = form_.editor_;
        pickers::OpenerFacts f;
        if (e.Qy_Produtos.isActive() && !e.Qy_Produtos.isEmpty())
            f.currentProduct = e.Qy_Produtos.value(QStringLiteral("CODIGO"));
        if (e.tMovitemp.isActive() && !e.tMovitemp.isEmpty())
            f.currentGroup = e.tMovitemp.value(QStringLiteral("ITEM_SERV"));
        f.controle = e.controle();
        f.indSer = e.indSer();
        f.itemModo = e.ItemModo;
        return f;
    }

    void fill(const pickers::ItemLineFill& f) override
    {
        ModuleEditor& e = form_.editor_;
        Ui::TF_Vendas_mod& u = *form_.ui;
        if (f.productCode.isValid() && !f.productCode.isNull())
            e.Qy_Produtos.locate(QStringLiteral("CODIGO"), f.productCode);
        if (f.groupCode.isValid() && !f.groupCode.isNull())
            e.Qy_Servico.locate(QStringLiteral("CODIGO"), f.groupCode);
        u.Edit3->setText(f.description);
        u.Edit4->setText(f.unit);
        if (f.priced)
            u.RealEdit5->setMoney(f.unitPrice);
        if (f.surcharge)
            u.RealEdit4->setValue(*f.surcharge);
        if (f.rt)
            u.RealEdit6->setValue(*f.rt);
        if (f.groupUnit)
            u.Edit17->setText(*f.groupUnit);
        if (f.groupCodeText) {
            u.Label69->setText(*f.groupCodeText);
            u.Edit34->setText(*f.groupCodeText);
        }
        if (f.quantity)
            u.RealEdit1->setValue(*f.quantity);
        if (f.length)
            u.RealEdit2->setValue(*f.length);
        if (f.width)
            u.RealEdit3->setValue(*f.width);
        u.RealEdit2->setEnabled(f.measuresEnabled);
        u.RealEdit3->setEnabled(f.measuresEnabled);
        if (f.surchargeEnabled)
            u.RealEdit4->setEnabled(*f.surchargeEnabled);
        if (f.surchargeCaption)
            u.SpeedButton9->setText(*f.surchargeCaption);
        if (f.surchargeButtonEnabled)
            u.SpeedButton9->setEnabled(*f.surchargeButtonEnabled);
        if (f.descriptionEnabled)
            u.Edit3->setEnabled(*f.descriptionEnabled);
        // The pick leaves the item a quantity (none) and a price: its total
        // follows them, never the total the item had or showed with its
        // surcharge, so the line confirmed adds up.
        u.RealEdit7->setMoney(measuredTotal(form_.line()));
        form_.surchargeInTotal_ = {};
    }

private:
    TF_Vendas_mod& form_;
};

TF_Vendas_mod::TF_Vendas_mod(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Vendas_mod>()), editor_(ctx)
{
    ui->setupUi(this);
    itemLine_ = std::make_unique<ItemLine>(*this);
    itemsModel_ = new kit::db::DataSetModel(&editor_.tMovitemp, this);
    itemsModel_->setColumns({{QStringLiteral("COD_PRODUTO"), QStringLiteral("CÓDIGO"), 80, {}},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO"), 420, {}}});
    ui->DBGrid1->setDataSetModel(itemsModel_);
    ui->DBGrid1->installEventFilter(this);
    ui->Image1->setScaling(kit::ui::ImageView::Scaling::Stretch);
    // The item boxes hold an item from the picker or the grid to the
    // confirmation; nobody types into them.
    ui->PanelItem->hide();
    ui->Panel10->hide();
    ui->SpeedButton8->hide();

    kit::ui::installEnterNavigation(this);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Vendas_mod::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn4, this, &TF_Vendas_mod::BitBtn4Click);
    kit::ui::onClicked(ui->BitBtn7, this, &TF_Vendas_mod::BitBtn7Click);
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Vendas_mod::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn5, this, &TF_Vendas_mod::BitBtn5Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Vendas_mod::BitBtn3Click);
    kit::ui::onClicked(ui->cmdNovo, this, &TF_Vendas_mod::cmdNovoClick);
    kit::ui::onClicked(ui->BitBtn13, this, &TF_Vendas_mod::BitBtn13Click);
    kit::ui::onClicked(ui->BitBtn15, this, &TF_Vendas_mod::BitBtn15Click);
    kit::ui::onClicked(ui->SpeedButton8, this, &TF_Vendas_mod::SpeedButton8Click);
    kit::ui::onClicked(ui->cmdExcluir, this, &TF_Vendas_mod::cmdExcluirClick);
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::clicked, this, [this] { DBGrid1CellClick(); });
    // The item edits stand for the item the list stands on, however it became
    // current (a right click, a press and a release on another row, a
    // letter): "&Confirma" after "&Alterar" writes the item with its own
    // line. While an item is entered or altered nothing is refilled.
    kit::ui::followRow(editor_.tMovitemp, this, [this] { DBGrid1CellClick(); }, {&itemHold_});
    // The remarks hold 300 characters.
    kit::ui::onEvent(ui->Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (ui->Memo1->toPlainText().size() > kMemoWidth)
            ui->Memo1->setPlainText(ui->Memo1->toPlainText().left(kMemoWidth));
    });
}

TF_Vendas_mod::~TF_Vendas_mod() = default;

void TF_Vendas_mod::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    guarded([this] { FormShow(); });
}

void TF_Vendas_mod::FormShow()
{
    editor_.open();
    ui->v_Re7->setDecimals(editor_.m2Decimals());
    ui->BitBtn4->setEnabled(false);
    ui->Memo1->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn1, ui->BitBtn5, ui->BitBtn3})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn7, ui->BitBtn2, ui->cmdNovo, ui->cmdExcluir,
                                                      ui->BitBtn15, ui->BitBtn13, ui->Edit2, ui->Edit3, ui->Memo1})
        w->setEnabled(false);
}

void TF_Vendas_mod::closeEvent(QCloseEvent* e)
{
    // Closing abandons the work without a question; the scratch items stay
    // until the next "&Novo", "&Cancelar", "&Consultar" or save.
    guarded([this] { editor_.close(); });
    QDialog::closeEvent(e);
}

bool TF_Vendas_mod::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->DBGrid1) {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_F5)
                guarded([&] { DBGrid1KeyDown(key); });
        } else if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
            guarded([this] { DBGrid1KeyUp(); });
        }
    }
    return QDialog::eventFilter(watched, e);
}

ModuleLine TF_Vendas_mod::line() const
{
    ModuleLine l;
    l.quantity = ui->RealEdit1->value();
    l.length = ui->RealEdit2->value();
    l.width = ui->RealEdit3->value();
    l.unit = ui->Edit4->text();
    l.surcharge = ui->RealEdit4->money();
    l.unitPrice = ui->RealEdit5->money();
    l.rt = ui->RealEdit6->value();
    l.total = ui->RealEdit7->money();
    l.surchargeInTotal = surchargeInTotal_;
    l.discount = ui->RealEdit13->money();
    l.description = ui->Edit3->text();
    l.note = ui->Edit6->text();
    l.groupUnit = ui->Edit17->text();
    l.groupCode = ui->Label69->text();
    return l;
}

void TF_Vendas_mod::setLine(const ModuleLine& l)
{
    ui->RealEdit1->setValue(l.quantity);
    ui->RealEdit2->setValue(l.length);
    ui->RealEdit3->setValue(l.width);
    ui->Edit4->setText(l.unit);
    ui->RealEdit4->setMoney(l.surcharge);
    ui->RealEdit5->setMoney(l.unitPrice);
    ui->RealEdit6->setValue(l.rt);
    ui->RealEdit7->setMoney(l.total);
    surchargeInTotal_ = l.surchargeInTotal;
    ui->Edit3->setText(l.description);
    ui->Edit6->setText(l.note);
    ui->Edit17->setText(l.groupUnit);
    ui->Label69->setText(l.groupCode);
    ui->Edit34->setText(l.groupCode);
}

void TF_Vendas_mod::clearItemBoxes(double quantity)
{
    ui->Edit3->clear();
    ui->Edit6->clear();
    ui->RealEdit1->setValue(quantity);
    for (kit::ui::RealEdit* e :
         {ui->RealEdit2, ui->RealEdit3, ui->RealEdit4, ui->RealEdit5, ui->RealEdit6, ui->RealEdit7, ui->RealEdit13})
        e->setValue(0);
    surchargeInTotal_ = {};
}

void TF_Vendas_mod::showPicture()
{
    const QByteArray picture = editor_.hasModule() ? editor_.picture() : QByteArray();
    registers::CarregaImagem(picture, ui->Image1, &editor_.QY_MOVIMENTO);
}

// ---- the document commands --------------------------------------------------

void TF_Vendas_mod::BitBtn1Click()
{
    // The user's scratch items go before the right is tested, as the shop's
    // program always did; in the idle state they hold only a stored module.
    endItem();
    editor_.clearScratch();
    if (!editor_.context().granted(kDireitoNovoModulo)) {
        kit::ui::prompts().information(kNovoNaoAutorizado);
        return;
    }
    ui->Edit5->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn1, ui->BitBtn3, ui->BitBtn4, ui->BitBtn5})
        w->setEnabled(false);
    ui->BitBtn7->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Edit2, ui->Memo1, ui->cmdNovo})
        w->setEnabled(true);
    ui->Edit2->clear();
    clearItemBoxes(0);
    ui->Memo1->clear();
    editor_.openHeader({});
    showPicture();
    editor_.ModuloModo = QStringLiteral("1");

    auto search = registers::runSearch(registers::pesqtmd(), editor_.context(), this);
    // The title under the cursor when the search closed, however it closed.
    const QVariantMap title = search->chosenRow();
    ui->Edit5->setText(title.isEmpty() ? QString() : title.value(QStringLiteral("CODIGO")).toString());
    ui->Edit2->setText(title.value(QStringLiteral("DESCRICAO")).toString());
    ui->Edit2->setFocus();
}

void TF_Vendas_mod::BitBtn4Click()
{
    editor_.ModuloModo = QStringLiteral("2");
    if (editor_.itemCount() == 0) {
        kit::ui::prompts().information(kNadaAlterar);
        ui->BitBtn4->setEnabled(false);
        return;
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->DBGrid1, ui->Edit2, ui->cmdNovo, ui->Memo1, ui->BitBtn2, ui->BitBtn7})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn1, ui->BitBtn4, ui->BitBtn3, ui->BitBtn5})
        w->setEnabled(false);
}

void TF_Vendas_mod::BitBtn7Click()
{
    if (!kit::ui::prompts().confirm(kConfirmaCancelamento))
        return;
    endItem();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->DBGrid1, ui->BitBtn1, ui->BitBtn4, ui->BitBtn3, ui->BitBtn5})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn7, ui->BitBtn2, ui->BitBtn15, ui->BitBtn13, ui->cmdNovo,
                                                      ui->cmdExcluir, ui->Edit2, ui->Edit3, ui->Memo1})
        w->setEnabled(false);
    ui->SpeedButton8->hide();
    // Whatever was begun goes whole, items or none: a module altered whose
    // items were all excluded, or one begun with "&Novo" before any item.
    editor_.ModuloModo.clear();
    editor_.ItemModo.clear();
    ui->Edit5->clear();
    ui->BitBtn4->setEnabled(false);
    editor_.clearScratch();
    ui->Edit2->clear();
    clearItemBoxes(0);
    ui->Memo1->clear();
    editor_.reopenHeader();
}

void TF_Vendas_mod::toIdle()
{
    endItem();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Edit2, ui->Memo1, ui->BitBtn13, ui->cmdNovo, ui->cmdExcluir,
                                                      ui->BitBtn7, ui->BitBtn2})
        w->setEnabled(false);
    editor_.ModuloModo.clear();
    editor_.ItemModo.clear();
    ui->Panel10->hide();
    // The item search belongs to an item alteration: none is open now.
    ui->SpeedButton8->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->DBGrid1, ui->BitBtn1, ui->BitBtn4, ui->BitBtn3, ui->BitBtn5})
        w->setEnabled(true);
}

void TF_Vendas_mod::BitBtn2Click()
{
    // Only a new module or one under alteration is saved.
    const bool newModule = editor_.ModuloModo == QLatin1String("1");
    if (!newModule && editor_.ModuloModo != QLatin1String("2"))
        return;
    if (!kit::ui::prompts().confirm(kConfirmaInclusaoModulo))
        return;
    editor_.reopenItems();
    ui->BitBtn7->setEnabled(false);
    ui->BitBtn2->setEnabled(false);
    ui->ProgressBar1->setValue(0);
    ui->Label86->setText(kAtualizandoBanco);
    ui->Panel10->show();
    ui->Panel10->repaint();

    ModuleSaveInput in;
    in.newModule = newModule;
    in.code = editor_.moduleCode();
    in.titleCode = ui->Edit5->text();
    in.name = ui->Edit2->text();
    in.remarks = ui->Memo1->toPlainText();
    in.seller = editor_.firstSeller();
    in.user = editor_.user();
    in.loadedVersion = editor_.loadedVersion;
    ModuleSave save(editor_.context().database());
    save.progress = [this](int done, int total) {
        ui->ProgressBar1->setMaximum(total);
        ui->ProgressBar1->setValue(done);
        ui->Label86->setText(kConcluindo);
        ui->Panel10->repaint();
    };
    std::optional<int> code;
    const bool ran = guarded([&] { code = save.save(in); });
    if (!ran || !code) {
        // Nothing was stored: the module stays as it was being edited, with
        // the version it was loaded at, until "&Cancelar" or a new load.
        ui->Panel10->hide();
        ui->BitBtn7->setEnabled(true);
        ui->BitBtn2->setEnabled(true);
        return;
    }
    toIdle();
    editor_.loadedVersion.clear();
    editor_.reopenItems();
    ui->Edit2->clear();
    clearItemBoxes(0);
    ui->Memo1->clear();
    editor_.openHeader(*code);
}

void TF_Vendas_mod::BitBtn5Click()
{
    endItem();
    editor_.ModuloModo.clear();
    ui->BitBtn2->setEnabled(false);
    editor_.clearScratch();
    kit::ui::openModal<TF_Consped_mod>(this, editor_.context());
    if (editor_.hasModule()) {
        ui->BitBtn4->setEnabled(true);
        ui->Memo1->setPlainText(editor_.remarks());
    }
    editor_.reopenItems();
    showPicture();
}

void TF_Vendas_mod::BitBtn3Click()
{
    close();
}

// ---- the item commands ----------------------------------------------------------

void TF_Vendas_mod::openPicker()
{
    shell::PesproModo = QStringLiteral("1");
    {
        pickers::OpenerScope scope(kModuleEditorLine, itemLine_.get());
        kit::ui::openModal<TF_Pespro_md>(this, editor_.context());
    }
    // Closing the picker is the choice: the item waits for its confirmation.
    ui->BitBtn13->setEnabled(true);
    ui->BitBtn13->setFocus();
}

void TF_Vendas_mod::cmdNovoClick()
{
    if (ui->Edit5->text().trimmed().isEmpty()) {
        kit::ui::prompts().information(kTituloObrigatorio);
        return;
    }
    // A new item is added, whatever an earlier alteration left behind.
    editor_.ItemModo.clear();
    beginItem(QVariant());
    clearItemBoxes(1);
    editor_.Qy_Servico.refresh();
    openPicker();
    // A picker that hands nothing back ends the entry as it began.
    if (ui->Edit3->text().trimmed().isEmpty()) {
        endItem();
        ui->BitBtn13->setEnabled(false);
    }
}

void TF_Vendas_mod::beginItem(const QVariant& row)
{
    std::vector<QWidget*> movers{ui->DBGrid1, ui->BitBtn15, ui->cmdExcluir};
    // "Inc&luir" is an addition's own new pick; over an alteration it would
    // start another entry.
    if (!row.isNull())
        movers.push_back(ui->cmdNovo);
    itemHold_.begin(row, movers);
}

void TF_Vendas_mod::endItem()
{
    itemHold_.end();
    editor_.ItemModo.clear();
}

void TF_Vendas_mod::BitBtn13Click()
{
    ui->v_Re7->setValue(0);
    // Refused, the entry stays as it is: nothing that moves the item comes
    // back on, and the entry's own new pick stays at hand.
    const bool altering = editor_.ItemModo == QLatin1String("3");
    if (ui->Edit3->text().trimmed().isEmpty()) {
        kit::ui::prompts().information(kNecessarioProduto);
        ui->BitBtn13->setEnabled(false);
        ui->SpeedButton8->setEnabled(altering);
        return;
    }
    ui->BitBtn13->setEnabled(false);
    if (!editor_.confirm(line(), itemHold_.key()))
        return;
    endItem();
    ui->DBGrid1->setEnabled(true);
    clearItemBoxes(1);
    ui->SpeedButton8->hide();
    ui->BitBtn2->setEnabled(true);
    ui->cmdNovo->setEnabled(true);
    ui->cmdNovo->setFocus();
}

void TF_Vendas_mod::BitBtn15Click()
{
    if (editor_.itemCount() == 0)
        return;
    // The alteration keeps its item: "&Confirma" writes it.
    beginItem(editor_.tMovitemp.value(QStringLiteral("COD1")));
    ui->SpeedButton8->show();
    ui->SpeedButton8->setEnabled(true);
    editor_.standOnCurrentItem();
    editor_.ItemModo = QStringLiteral("3");
}

void TF_Vendas_mod::SpeedButton8Click()
{
    ui->SpeedButton8->setEnabled(false);
    openPicker();
}

void TF_Vendas_mod::cmdExcluirClick()
{
    ui->cmdExcluir->setEnabled(false);
    editor_.removeCurrent();
}

void TF_Vendas_mod::DBGrid1CellClick()
{
    const bool rows = editor_.itemCount() > 0;
    if (editor_.ModuloModo == QLatin1String("1") || editor_.ModuloModo == QLatin1String("2")) {
        ui->BitBtn15->setEnabled(rows);
        ui->cmdExcluir->setEnabled(rows);
    }
    if (!rows)
        return;
    ModuleLine l = line();
    loadItemInto(l, editor_.tMovitemp, true);
    setLine(l);
}

void TF_Vendas_mod::DBGrid1KeyUp()
{
    const bool rows = editor_.itemCount() > 0;
    if (editor_.ModuloModo == QLatin1String("2"))
        ui->BitBtn15->setEnabled(rows);
    if (editor_.ModuloModo == QLatin1String("1") || editor_.ModuloModo == QLatin1String("2"))
        ui->cmdExcluir->setEnabled(rows);
    if (!rows)
        return;
    ModuleLine l = line();
    loadItemInto(l, editor_.tMovitemp, false);
    setLine(l);
}

void TF_Vendas_mod::DBGrid1KeyDown(int key)
{
    if (key != Qt::Key_F5)
        return;
    // A copy is an item of the module being entered or altered: on a module
    // only consulted, "&Gravar" keeps nothing and the copy would be lost.
    if (editor_.ModuloModo != QLatin1String("1") && editor_.ModuloModo != QLatin1String("2"))
        return;
    if (ui->Edit5->text().trimmed().isEmpty()) {
        kit::ui::prompts().information(kTituloObrigatorio);
        return;
    }
    if (editor_.itemCount() == 0)
        return;
    // The next "&Confirma" appends a copy of this item, of its product and
    // its group.
    editor_.ItemModo.clear();
    beginItem(QVariant());
    editor_.standOnCurrentItem();
    const QString group = editor_.tMovitemp.field(QStringLiteral("ITEM_SERV")).asString();
    ui->Label69->setText(group);
    ui->Edit34->setText(group);
    ui->BitBtn13->setEnabled(true);
}

}  // namespace sales::modules
