/*
 * Lets the user pick the client of the sales document from a list that is searched again whenever
 * the typed text changes. FormShow opens the list with the facts read from the sales form, the
 * text boxes search it through ClientChoice, and FormClose writes the row under the cursor back to
 * F_Vendas. A double click on the grid just closes the dialog, since closing is what makes the
 * choice. Without F_Vendas the dialog still lists clients but writes nothing.
 */
#include "sales/pickers/U_Pescliven.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Pescliven.h"

#include "form/ui_U_Vendas.h"
#include "sales/form/U_Vendas.h"

#include "shell/Switches.h"

#include "kit/ui/Actions.h"
#include "kit/ui/DataLink.h"

#include <QEvent>

namespace sales::pickers {

TF_Pescliven::TF_Pescliven(QWidget* parent, const registers::Context& ctx)
    : ChoosingDialog(parent), ui(std::make_unique<Ui::TF_Pescliven>())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // The model and the DataLink below take a pointer to this list, so the ClientChoice has to
    // exist before them.
    choice_ = std::make_unique<ClientChoice>(ctx);
    auto* model = new kit::db::DataSetModel(&choice_->list(), this);
    model->setColumns(clientGridColumns(false));
    ui->EvDBGrid1->setDataSetModel(model);

    detail_ = new kit::ui::DataLink(&choice_->list(), this);
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {ui->DBEdit1, "CLI_NUMERO"},   {ui->DBEdit2, "CLI_NOME"},       {ui->DBEdit3, "CLI_CIDADE"},
        {ui->DBEdit4, "CLI_TELEFONE"}, {ui->DBEdit5, "CLI_CELULAR"},    {ui->DBEdit6, "CLI_CONTATO"},
        {ui->DBEdit7, "CLI_CPF"},      {ui->DBEdit8, "CLI_RG"},         {ui->DBEdit9, "CLI_ENDERECO"},
        {ui->DBEdit10, "CLI_BAIRRO"},  {ui->DBEdit11, "CLI_DATA_NASC"}, {ui->DBEdit12, "CLI_LOCAL_NASC"},
        {ui->DBEdit13, "CLI_EMAIL"}};
    for (const auto& [box, field] : boxes)
        detail_->bind(box, QString::fromLatin1(field));
    ui->Panel1->hide();
    ui->Panel1->installEventFilter(this);

    // Text that changes while shown() is false, such as a value set before the dialog appears,
    // starts no search.
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (shown())
            choice_->searchName(t);
    });
    kit::ui::onEvent(ui->Edit2, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (shown())
            choice_->searchCpf(t);
    });
    kit::ui::onClicked(ui->BitBtn1, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { ui->Panel1->show(); });
    kit::ui::onClicked(ui->BitBtn3, this, [this] { ui->Panel1->hide(); });
    kit::ui::onEvent(ui->EvDBGrid1, &QAbstractItemView::doubleClicked, this, [this] { close(); });
}

TF_Pescliven::~TF_Pescliven() = default;

ClientChoiceFacts TF_Pescliven::salesFormFacts() const
{
    ClientChoiceFacts f;
    if (!F_Vendas) {
        f.newDocument = true;  // no document: every client
        return f;
    }
    // FormClose tests switch 43 again and, when it is on, leaves Panel20 and CheckBox33 unchanged;
    // the two tests belong together.
    f.bySeller = shell::switchOn(F_Vendas->params().controle1, 43);
    f.newDocument = F_Vendas->ui->CheckBox33->isChecked();
    f.specialTable = F_Vendas->ui->CheckBox32->isChecked();
    f.client = F_Vendas->ui->Edit5->text();
    return f;
}

void TF_Pescliven::afterShow()
{
    ui->Edit1->setFocus();
}

bool TF_Pescliven::eventFilter(QObject* watched, QEvent* e)
{
    // The double click hides the panel and still goes on to the base class, so it is not consumed
    // here.
    if (watched == ui->Panel1 && e->type() == QEvent::MouseButtonDblClick)
        ui->Panel1->hide();
    return QDialog::eventFilter(watched, e);
}

void TF_Pescliven::BitBtn1Click()
{
    // Among every client, whatever the document's table.
    choice_->searchEveryName(ui->Edit1->text());
    ui->EvDBGrid1->setFocus();
}

void TF_Pescliven::FormClose()
{
    if (!F_Vendas)
        return;
    // An empty list hands back client 0 with no name.
    const QVariantMap client = choice_->chosen();
    const QString number =
        client.isEmpty() ? QStringLiteral("0") : client.value(QStringLiteral("CLI_NUMERO")).toString();
    TF_Vendas& v = *F_Vendas;
    // With no row chosen these two become "0" and an empty text, and SalesItemLine::facts reads
    // "0" as no client.
    v.ui->Edit5->setText(number);
    v.ui->Edit2->setText(client.value(QStringLiteral("CLI_NOME")).toString());
    // T_ESP is trimmed first, so "X " shows Panel20, while a blank value or an empty list hides
    // it.
    if (!shell::switchOn(v.params().controle1, 43)) {
        v.ui->Panel20->setVisible(client.value(QStringLiteral("T_ESP")).toString().trimmed() == QStringLiteral("X"));
        // Later searches list the clients of the chosen client's table.
        v.ui->CheckBox33->setChecked(false);
    }
    v.openClient(number);
}

}  // namespace sales::pickers
