#include "sales/tools/MaterialPanel.h"
#include "sales/tools/VendasTools.h"

#include "ui_MaterialPanel.h"

#include "sales/tools/ItemGridColumns.h"
#include "sales/tools/MaterialSubstitution.h"
#include "sales/tools/QuantityMultiplier.h"
#include "sales/tools/UnitPriceChange.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"

namespace sales {

namespace {

const QString kConfirma = QStringLiteral("Confirma");
const QString kDesfazer = QStringLiteral("Desfazer");

}  // namespace

MaterialPanel::MaterialPanel(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::MaterialPanel>())
{
    ui->setupUi(this);
    hide();
    ui->CheckBox57->hide();
    kit::ui::onToggled(ui->CheckBox57, this, &MaterialPanel::CheckBox57Click);
    kit::ui::onClicked(ui->Button5, this, &MaterialPanel::Button5Click);
    kit::ui::onToggled(ui->CheckBox60, this, &MaterialPanel::CheckBox60Click);
    kit::ui::onClicked(ui->Button6, this, &MaterialPanel::Button6Click);
    kit::ui::onClicked(ui->BitBtn24, this, &MaterialPanel::BitBtn24Click);
    kit::ui::onClicked(ui->SpeedButton6, this, &MaterialPanel::SpeedButton6Click);
    kit::ui::onClicked(ui->BitBtn22, this, &MaterialPanel::BitBtn22Click);
}

MaterialPanel::~MaterialPanel() = default;

void MaterialPanel::setContext(ItemToolsContext ctx)
{
    ctx_ = std::move(ctx);
    ui->CheckBox57->setVisible(ctx_.priceEditSwitch());
    itemsModel_.reset();
    if (ctx_.items) {
        itemsModel_ = std::make_unique<kit::db::DataSetModel>(ctx_.items);
        itemsModel_->setColumns(itemToolsGridColumns());
        ui->DBGrid4->setDataSetModel(itemsModel_.get());
    }
}

void MaterialPanel::openFor(const QString& materialCode, const QString& description, const QString& room)
{
    move(10, y());
    ui->CheckBox57->setVisible(ctx_.priceEditSwitch());
    show();
    raise();
    ui->Edit26->setText(materialCode);
    ui->Edit24->setText(description);
    ui->Edit28->setText(room);
    hold_.begin(QVariantList{materialCode, room}, {ctx_.itemGrid});
}

void MaterialPanel::itemChosen(const QString& materialCode, const QString& description, const QString& room)
{
    ui->Edit26->setText(materialCode);
    ui->Edit24->setText(description);
    ui->Edit28->setText(room);
    hold_.retarget(QVariantList{materialCode, room});
    // The multiplier of the room now chosen, with its own factor.
    if (ui->CheckBox60->isChecked())
        CheckBox60Click(true);
}

QString MaterialPanel::material() const
{
    return hold_.active() ? hold_.key().toList().value(0).toString() : ui->Edit26->text();
}

QString MaterialPanel::room() const
{
    return hold_.active() ? hold_.key().toList().value(1).toString() : ui->Edit28->text();
}

void MaterialPanel::CheckBox57Click(bool checked)
{
    if (!checked)
        return;
    const QString refusal =
        UnitPriceChange(*ctx_.db, ctx_.user).openingRefusal(material(), ctx_.priceEditSwitch(), ctx_.master);
    if (!refusal.isEmpty()) {
        kit::ui::prompts().information(refusal);
        // Refused: the box does not stay ticked with nothing opened.
        kit::ui::QuietLoad quiet{ui->CheckBox57};
        ui->CheckBox57->setChecked(false);
        return;
    }
    ui->RealEdit70->show();
    ui->Button5->show();
    ui->BitBtn22->hide();
}

void MaterialPanel::Button5Click()
{
    if (ctx_.itemLineRefuses())
        return;
    // Majorated since the panel opened: "Desfazer" would put back the
    // prices kept before the majoration over the price typed here.
    if (ctx_.majoration() > 0) {
        kit::ui::prompts().information(kOrcamentoMajorado);
        return;
    }
    const QString material = this->material();
    const UnitPriceChange change(*ctx_.db, ctx_.user);
    // The price typed stays on the panel after a change: "Confirma" asks
    // again, or a second confirm would change a material already priced
    // above what the seller may touch.
    const QString refusal = change.openingRefusal(material, ctx_.priceEditSwitch(), ctx_.master);
    if (!refusal.isEmpty()) {
        kit::ui::prompts().information(refusal);
        return;
    }
    UnitPriceSettings settings = ctx_.priceSettings();
    settings.somenteDoAmbiente = ui->CheckBox21->isChecked();
    change.apply(material, ui->RealEdit70->money(), settings);
    // Limited to the room the grid shows every item again; for the whole
    // document it stays on the items of the material.
    ctx_.reopenItems(settings.somenteDoAmbiente ? QString() : material);
    ctx_.totalsFollowItems();
    ui->CheckBox57->setChecked(false);
}

void MaterialPanel::CheckBox60Click(bool checked)
{
    if (!checked) {
        ui->RealEdit72->hide();
        ui->Button6->hide();
        ui->CheckBox21->setChecked(false);
        ui->BitBtn22->setEnabled(true);
        return;
    }
    const double factor = QuantityMultiplier(*ctx_.db, ctx_.user).factorOf(room());
    ui->RealEdit72->show();
    ui->Button6->show();
    ui->CheckBox21->setChecked(true);
    ui->BitBtn22->setEnabled(false);
    ui->RealEdit72->setValue(factor);
    const bool applied = factor > 0;
    ui->RealEdit72->setEnabled(!applied);
    ui->Button6->setText(applied ? kDesfazer : kConfirma);
}

void MaterialPanel::Button6Click()
{
    if (ctx_.itemLineRefuses())
        return;
    // Majorated since the panel opened: the majoration's "Desfazer" puts
    // back the values kept before it, so a room multiplied or given back
    // under it would end with the increment and total of another quantity.
    if (ctx_.majoration() > 0) {
        kit::ui::prompts().information(kOrcamentoMajorado);
        return;
    }
    const QuantityMultiplier multiplier(*ctx_.db, ctx_.user);
    const QString room = this->room();
    const ToolOutcome out =
        ui->Button6->text() == kDesfazer ? multiplier.undo(room) : multiplier.apply(room, ui->RealEdit72->value());
    if (out.refused()) {
        kit::ui::prompts().information(out.refusal);
        ui->RealEdit72->setFocus();
        return;
    }
    ctx_.refreshItems();
    ctx_.totalsFollowItems();
    ui->CheckBox60->setChecked(false);
    ui->RealEdit72->setValue(0);
    hide();
    hold_.end();
}

void MaterialPanel::BitBtn24Click()
{
    ui->BitBtn22->show();
    ui->CheckBox57->setChecked(false);
    ui->RealEdit70->hide();
    ui->Button5->hide();
    hide();
    hold_.end();
}

void MaterialPanel::SpeedButton6Click()
{
    ctx_.openForm(QStringLiteral("TF_Pestroca"));
}

void MaterialPanel::BitBtn22Click()
{
    if (ctx_.itemLineRefuses())
        return;
    // Majorated since the panel opened: the new material's price would go
    // unraised on a raised document, and "Desfazer" would give its rows the
    // old material's kept prices.
    if (ctx_.majoration() > 0) {
        kit::ui::prompts().information(kOrcamentoMajorado);
        return;
    }
    SubstitutionRequest r;
    r.oldCode = material();
    r.newCode = ui->Edit27->text().trimmed();
    r.newDescription = ui->Edit25->text();
    if (ui->CheckBox21->isChecked())
        r.room = room();
    r.zeroIncrements = ui->CheckBox58->isChecked();
    // No new material chosen, or a code the catalogue does not know:
    // nothing to put in the old one's place, so the discount stays too.
    const MaterialSubstitution substitution(*ctx_.db, ctx_.user);
    if (r.newCode.isEmpty() || !substitution.inCatalogue(r.newCode))
        return;
    ctx_.clearDiscount();
    ctx_.settle();
    substitution.apply(r, ctx_.substitutionSettings());
    ctx_.reopenItems(QString());
    ctx_.totalsFollowItems();
    // The whole document was walked to its end, and the list stays there;
    // after one room it starts again from the first row.
    if (!r.room && ctx_.items && ctx_.items->isActive())
        kit::ui::moveByCode(*ctx_.items, [this] { ctx_.items->last(); });
}

}  // namespace sales
