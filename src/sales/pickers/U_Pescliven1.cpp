/*
 * Copies the billing data of the client under the cursor into labels of the sales form when the
 * dialog closes. FormShow opens the list over all clients and typing in Edit1 searches it by name.
 * The button and a double click simply close the dialog, which leaves the writing to FormClose.
 */
#include "sales/pickers/U_Pescliven1.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Pescliven1.h"

#include "form/ui_U_Vendas.h"
#include "sales/form/U_Vendas.h"

#include "kit/ui/Actions.h"

namespace sales::pickers {

TF_Pescliven1::TF_Pescliven1(QWidget* parent, const registers::Context& ctx)
    : ChoosingDialog(parent), ui(std::make_unique<Ui::TF_Pescliven1>())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    choice_ = std::make_unique<ClientChoice>(ctx);
    auto* model = new kit::db::DataSetModel(&choice_->list(), this);
    model->setColumns(clientGridColumns(true));
    ui->EvDBGrid1->setDataSetModel(model);

    kit::ui::onEvent(ui->Edit1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (shown())
            choice_->searchEveryName(t);
    });
    // "&Pesquisa" adds nothing to the search as typed.
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
    kit::ui::onEvent(ui->EvDBGrid1, &QAbstractItemView::doubleClicked, this, [this] { close(); });
}

TF_Pescliven1::~TF_Pescliven1() = default;

void TF_Pescliven1::afterShow()
{
    ui->Edit1->setFocus();
}

void TF_Pescliven1::FormClose()
{
    if (!F_Vendas)
        return;
    // With an empty list the map is empty, so each text() gives an empty string and the labels
    // lose the previous client's data. billingAddress is skipped in that case and can count on a
    // filled map.
    const QVariantMap c = choice_->chosen();
    const auto text = [&c](const char* column) { return c.value(QString::fromLatin1(column)).toString(); };
    auto* panel = F_Vendas->ui.get();
    panel->Label78->setText(text("CLI_NUMERO"));
    panel->Label82->setText(text("CLI_NOME"));
    panel->Label79->setText(c.isEmpty() ? QString() : billingAddress(c));
    panel->Label80->setText(text("CLI_CEP_COB"));
    panel->Label81->setText(text("CLI_TELEFONE"));
    panel->Label84->setText(text("CLI_CPF"));
}

}  // namespace sales::pickers
