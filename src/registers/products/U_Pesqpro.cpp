/*
 * Connects the search dialog's controls to a ProductSearch and keeps the register beside it in
 * step. The first show sets the kind radios from the register and opens the list; until then, the
 * handlers that would query do nothing. While the dialog is open, moving through the list moves
 * the register as well. However the dialog is closed, done() hands the final row to the register
 * once and then closes the search.
 */
#include "registers/products/U_Pesqpro.h"

#include "ui_U_Pesqpro.h"

#include "registers/products/ProductRegister.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

namespace registers {

using kit::ui::guarded;

TF_Pesqpro::TF_Pesqpro(ProductRegister* reg, QWidget* parent, const Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Pesqpro>()), reg_(reg)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    search_ = std::make_unique<ProductSearch>(ctx);
    // The model reads the search's own list, so search_ must exist before this line.
    model_ = new kit::db::DataSetModel(&search_->list(), this);
    model_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 70, {}},
                        {QStringLiteral("C_FABRICANTE"), QStringLiteral("COD. FAB."), 100, {}},
                        {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 380, {}},
                        {QStringLiteral("UN"), QStringLiteral("UN"), 50, {}},
                        {QStringLiteral("VL_VENDA"), QStringLiteral("VALOR"), 100, QStringLiteral("##########,0.00"),
                         Qt::AlignRight | Qt::AlignVCenter}});
    ui->DBGrid1->setDataSetModel(model_);
    ui->Panel3->hide();
    // Enabled only once a kind is picked for the reactivation.
    ui->BitBtn3->setEnabled(false);
    wire();
}

// Defined here, where the Ui class is complete, as its owning pointer needs to delete it.
TF_Pesqpro::~TF_Pesqpro() = default;

void TF_Pesqpro::wire()
{
    // Each keystroke runs a query. Text changes before the first show are ignored, because the
    // search has no column list until it is opened.
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (shown_)
            guarded([&] { search_->search(t); });
    });
    const std::pair<QRadioButton*, SearchBy> by[] = {{ui->RadioButton1, SearchBy::Codigo},
                                                     {ui->RadioButton2, SearchBy::Descricao},
                                                     {ui->RadioButton3, SearchBy::Marca},
                                                     {ui->RadioButton8, SearchBy::Fabricante}};
    // A radio change signals twice, once for the button going off and once for the one going on;
    // only the latter counts. The new column is used from the next text change on, as the list is
    // not searched again here.
    for (const auto& [radio, b] : by)
        kit::ui::onToggled(radio, this, [this, b = b](bool on) {
            if (on)
                search_->setSearchBy(b);
        });
    const std::pair<QRadioButton*, ProductKind> kinds[] = {{ui->RadioButton4, ProductKind::MateriaPrima},
                                                           {ui->RadioButton5, ProductKind::Revenda},
                                                           {ui->RadioButton6, ProductKind::Servico},
                                                           {ui->RadioButton7, ProductKind::MaoDeObra}};
    for (const auto& [radio, k] : kinds)
        kit::ui::onToggled(radio, this, [this, k = k](bool on) {
            if (on && shown_)
                guarded([&] { search_->setKind(k); });
        });
    kit::ui::onToggled(ui->CheckBox1, this, [this](bool on) {
        if (shown_)
            guarded([&] { search_->setInactive(on); });
    });
    // The register moves along with the cursor.
    kit::ui::onEvent(&search_->list(), &kit::db::DataSet::scrolled, this, [this] {
        // A register row being edited is left alone, since moving off it would disturb the change
        // in progress. The dialog can also run without a register.
        if (reg_ && reg_->query().isActive() && !reg_->query().isEditing())
            reg_->query().locate(QStringLiteral("CODIGO"), search_->currentKey());
    });
    kit::ui::onClicked(ui->BitBtn1, this, [this] {
        guarded([this] {
            // Only an item already out of use, with the user's yes, opens the panel; a completed
            // deactivation needs nothing more here.
            if (search_->desativar() == ProductSearch::Deactivation::ReactivationOffered)
                ui->Panel3->show();
        });
    });
    for (QRadioButton* r : {ui->RadioButton9, ui->RadioButton10, ui->RadioButton11, ui->RadioButton12})
        kit::ui::onToggled(r, this, [this](bool on) {
            if (on)
                ui->BitBtn3->setEnabled(true);
        });
    kit::ui::onClicked(ui->BitBtn3, this, [this] {
        guarded([this] {
            // If the user declines or the write fails, the panel stays open with its choice, so
            // the reactivation can be tried again.
            if (search_->ativar(checkedReactivation()))
                hideReactivation();
        });
    });
    kit::ui::onClicked(ui->Button1, this, [this] { hideReactivation(); });
    kit::ui::onClicked(ui->BitBtn4, this, [this] {
        // With none of the three currency radios checked, the rounding covers every listed item.
        const RoundingScope scope = ui->RadioButton13->isChecked()   ? RoundingScope::Real
                                    : ui->RadioButton14->isChecked() ? RoundingScope::Dolar
                                    : ui->RadioButton15->isChecked() ? RoundingScope::Euro
                                                                     : RoundingScope::Todos;
        guarded([&] { search_->arredondar(scope); });
    });
    kit::ui::onClicked(ui->BitBtn2, this, [this] {
        guarded([this] {
            if (search_->list().isActive())
                search_->list().refresh();
        });
        // QDialog turns close() into reject(), which ends in done(), so the register is brought in
        // line there for this button, a double click and Esc alike.
        close();
    });
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { close(); });
}

// With no radio checked the result is None, which ativar() refuses.
ProductKind TF_Pesqpro::checkedReactivation() const
{
    if (ui->RadioButton9->isChecked())
        return ProductKind::MateriaPrima;
    if (ui->RadioButton10->isChecked())
        return ProductKind::Revenda;
    if (ui->RadioButton11->isChecked())
        return ProductKind::Servico;
    if (ui->RadioButton12->isChecked())
        return ProductKind::MaoDeObra;
    return ProductKind::None;
}

void TF_Pesqpro::hideReactivation()
{
    // Qt does not let the checked button of an exclusive group be switched off with a plain
    // setChecked(false), hence the helper. The toggled handlers react only to a button going on,
    // so clearing them does not enable BitBtn3 again.
    for (QRadioButton* r : {ui->RadioButton9, ui->RadioButton10, ui->RadioButton11, ui->RadioButton12})
        kit::ui::uncheck(r);
    ui->BitBtn3->setEnabled(false);
    ui->Panel3->hide();
}

void TF_Pesqpro::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Show events also come when a hidden or minimized dialog returns; the set-up runs once, so
    // the user's list and search are kept.
    if (shown_)
        return;
    // The search always lists the register's kind.
    const ProductKind kind = reg_ ? reg_->kind() : ProductKind::None;
    const std::pair<QRadioButton*, ProductKind> kinds[] = {{ui->RadioButton4, ProductKind::MateriaPrima},
                                                           {ui->RadioButton5, ProductKind::Revenda},
                                                           {ui->RadioButton6, ProductKind::Servico},
                                                           {ui->RadioButton7, ProductKind::MaoDeObra}};
    for (const auto& [radio, k] : kinds) {
        // Setting the radios must not list anything by itself; open(kind) below does that once.
        // With the register on Revenda, only RadioButton5 is checked and enabled; with no kind,
        // all four are enabled and none is meant to be checked.
        const QSignalBlocker quiet(radio);
        radio->setChecked(k == kind);
        radio->setEnabled(kind == ProductKind::None || k == kind);
    }
    guarded([&] { search_->open(kind); });
    // These only hide the controls; desativar() and arredondar() test the same rights again before
    // they write.
    ui->BitBtn1->setVisible(search_->canDeactivate());
    ui->CheckBox1->setVisible(search_->canDeactivate());
    ui->Panel4->setVisible(search_->canRound());
    // Set after open(), so that from here on the text, kind and out-of-use handlers reach a search
    // that has its columns.
    shown_ = true;
    ui->Edit1->setFocus();
}

void TF_Pesqpro::done(int result)
{
    if (!finished_) {
        // Set before the work starts, so a second call to done() cannot move the register or close
        // the search again.
        finished_ = true;
        guarded([this] {
            // The register stands on the dialog's row (an empty list moves
            // nothing) and shows it, with the kind of that row checked.
            const QVariant key = search_->currentKey();
            // Key and LINHA are both read while the list is still open; once it is closed they
            // would come back as 0 and empty.
            const QString linha = search_->currentLinha();
            if (reg_) {
                // The search wrote through its own transaction (a rounding, a
                // (re)activation): the register reads its rows again, so it
                // shows, and later saves over, what is stored now.
                kit::db::DataSet& list = reg_->query();
                if (list.isActive() && !list.isEditing())
                    list.refresh();
                // The key is looked up after the refresh above, so it is sought among the rows as
                // they are stored now.
                reg_->core().searched(key);
                reg_->searched(linha);
            }
        });
        guarded([this] { search_->close(); });
    }
    QDialog::done(result);
}

}  // namespace registers
