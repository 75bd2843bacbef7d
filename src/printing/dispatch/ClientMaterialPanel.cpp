#include "printing/dispatch/ClientMaterialPanel.h"

#include "printing/dispatch/PrintSteps.h"
#include "printing/labels/RelEtiqInclusaoMat.h"

#include "ui_ClientMaterialPanel.h"

#include "sales/form/U_Vendas.h"
#include "sales/summaries/ClientMaterialSupport.h"

#include "kit/db/DataSetModel.h"
#include "kit/report/Preview.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/DocumentScope.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"

#include <QEvent>
#include <QScopeGuard>
#include <utility>

namespace printing {

ClientMaterialPanel::ClientMaterialPanel(sales::TF_Vendas& form)
    : QFrame(&form), ui(std::make_unique<Ui::ClientMaterialPanel>()), form_(form), materials_(form.Qy_MatCli)
{
    ui->setupUi(this);
    hide();
    auto* materials = new kit::db::DataSetModel(&form.Qy_MatCli, this);
    materials->setColumns({{QStringLiteral("DATA"), QStringLiteral("DATA"), 80, QStringLiteral("dd/MM/yyyy")},
                           {QStringLiteral("CODCLI"), QStringLiteral("CODCLI"), 60, {}},
                           {QStringLiteral("NOMCLI"), QStringLiteral("NOMCLI"), 160, {}},
                           {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 120, {}},
                           {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 200, {}}});
    ui->EdGrid1->setDataSetModel(materials);
    auto* items = new kit::db::DataSetModel(&form.tMovitemp, this);
    items->setColumns({{QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 200, {}},
                       {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 120, {}},
                       {QStringLiteral("N_VENDAS"), QStringLiteral("N_VENDAS"), 70, {}},
                       {QStringLiteral("CODCLI"), QStringLiteral("CODCLI"), 60, {}}});
    ui->DBGrid15->setDataSetModel(items);
    sales::followItemRoom(*ui->DBGrid15, *ui->Edit50);
    // A click or a key released in the materials shows the row, and so does
    // every other way a material becomes current (a right click, a press and
    // a release on another row, a letter, a delete): "Al&terar" and
    // "Excluir" act on the material the boxes show. A material reached while
    // one is altered is the one altered (showRow re-targets the edit).
    kit::ui::onEvent(ui->EdGrid1, &QAbstractItemView::clicked, this, [this] { showRow(); });
    kit::ui::followRow(form.Qy_MatCli, this, [this] {
        if (isVisible() && !saving_)
            showRow();
    });
    ui->EdGrid1->installEventFilter(this);
    kit::ui::onClicked(ui->BitBtn49, this, &ClientMaterialPanel::BitBtn49Click);
    kit::ui::onClicked(ui->BitBtn50, this, &ClientMaterialPanel::BitBtn50Click);
    kit::ui::onClicked(ui->BitBtn51, this, &ClientMaterialPanel::BitBtn51Click);
    kit::ui::onClicked(ui->BitBtn52, this, &ClientMaterialPanel::BitBtn52Click);
    kit::ui::onClicked(ui->BitBtn55, this, &ClientMaterialPanel::BitBtn55Click);
    kit::ui::onClicked(ui->BitBtn53, this, &ClientMaterialPanel::BitBtn53Click);
    kit::ui::onClicked(ui->BitBtn54, this, &ClientMaterialPanel::BitBtn54Click);
}

ClientMaterialPanel::~ClientMaterialPanel() = default;

bool ClientMaterialPanel::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->EdGrid1 && e->type() == QEvent::KeyRelease)
        kit::ui::guarded([this] { showRow(); });
    return QFrame::eventFilter(watched, e);
}

void ClientMaterialPanel::IncluirMateriaisdoCliente1Click()
{
    // The panel opens on the document the form holds now: a material typed
    // over the list before (another document's, perhaps) is dropped, never
    // saved as this document's or into one of its rows.
    hold_.end();
    MatCliModo.clear();
    editing(false);
    // The materials of the stored document on screen, as "&Novo" writes
    // them, or none: "Documento:" also shows a production order just written
    // (no sales document behind it; the sales document of that number is
    // another client's).
    materials_.open(documentField("CODIGO"));
    move(10, y());
    raise();
    show();
    showRow();
}

void ClientMaterialPanel::showRow()
{
    // Clicked during an alteration, the row shown is the row altered.
    if (hold_.active() && !hold_.isAddition())
        hold_.retarget(materials_.currentKey());
    const ClientMaterialEntry e = materials_.current();
    ui->MaskEdit5->setText(e.data.isValid() ? kit::text::formatDate(e.data) : QString());
    ui->Edit51->setText(e.pedido);
    ui->Edit48->setText(e.codcli);
    ui->Edit49->setText(e.nomcli);
    ui->Edit50->setText(e.ambiente);
    ui->Memo6->setPlainText(e.descricao);
}

void ClientMaterialPanel::editing(bool on)
{
    ui->BitBtn49->setEnabled(!on);
    ui->BitBtn50->setEnabled(!on);
    ui->BitBtn51->setEnabled(!on);
    ui->BitBtn52->setEnabled(on);
    ui->BitBtn55->setEnabled(on);
    ui->Memo6->setReadOnly(!on);
}

void ClientMaterialPanel::BitBtn49Click()
{
    editing(true);
    MatCliModo = QStringLiteral("1");
    hold_.begin(QVariant(), {ui->EdGrid1});
    ui->MaskEdit5->setText(kit::text::formatDate(QDate::currentDate()));
    ui->Edit51->setText(documentField("CODIGO"));
    ui->Edit48->setText(documentField("CODCLI"));
    ui->Edit49->setText(documentField("NOMCLI"));
    ui->Edit50->setText(sales::currentItemRoom(form_.tMovitemp));
    ui->Memo6->clear();
    ui->Memo6->setFocus();
}

QString ClientMaterialPanel::documentField(const char* column) const
{
    // After "Cancelar" or a production order written the header query may
    // still stand on (or have left) another document than the one shown.
    if (!form_.documentScope().storedShown())
        return {};
    return form_.QY_MOVIMENTO.field(QString::fromLatin1(column)).asString();
}

void ClientMaterialPanel::BitBtn50Click()
{
    // Nothing to alter in an empty list.
    if (materials_.isEmpty())
        return;
    editing(true);
    MatCliModo = QStringLiteral("2");
    hold_.begin(materials_.currentKey(), {ui->EdGrid1});
    ui->Memo6->setFocus();
}

void ClientMaterialPanel::BitBtn52Click()
{
    ClientMaterialEntry e;
    e.data = kit::text::parseDate(ui->MaskEdit5->text()).value_or(QDate());
    e.pedido = ui->Edit51->text();
    e.codcli = ui->Edit48->text();
    e.nomcli = ui->Edit49->text();
    e.ambiente = ui->Edit50->text();
    e.descricao = ui->Memo6->toPlainText();
    const auto mode = MatCliModo == QLatin1String("1") ? ClientMaterials::Mode::New : ClientMaterials::Mode::Alter;
    // Refused, the boxes keep what was typed, and "&Gravar" again writes it.
    std::optional<QString> refusal;
    {
        const bool was = std::exchange(saving_, true);
        const auto restore = qScopeGuard([this, was] { saving_ = was; });
        refusal = materials_.save(mode, e, hold_.key());
    }
    if (refusal) {
        kit::ui::prompts().information(*refusal);
        return;
    }
    hold_.end();
    editing(false);
    MatCliModo.clear();
    showRow();
}

void ClientMaterialPanel::BitBtn55Click()
{
    hold_.end();
    editing(false);
    MatCliModo.clear();
    showRow();
}

void ClientMaterialPanel::BitBtn51Click()
{
    if (materials_.isEmpty()) {
        // nothing listed: the question is asked as ever and nothing deleted
        (void)kit::ui::prompts().confirm(kConfirmaExclusaoMaterial);
        return;
    }
    // The material the boxes show is the one deleted, or none: a list read
    // again while the question waits never hands the delete its neighbour.
    // Declined, nothing changes: the room an item's click put in the box
    // stays there.
    if (kit::ui::actOnAskedRow(form_.Qy_MatCli, kConfirmaExclusaoMaterial,
                               [this](const kit::ui::AskedRow&) { materials_.removeCurrent(); }))
        showRow();
}

void ClientMaterialPanel::BitBtn53Click()
{
    if (materials_.isEmpty()) {
        kit::ui::prompts().information(kSemDadosParaImpressao);
        return;
    }
    // Each print reads the document's materials from the first: the list
    // stays on the material the boxes show (and on one being typed).
    if (ui->RadioButton9->isChecked()) {
        openPrintSheet(form_, QStringLiteral("TF_RelMatCli"));
        return;
    }
    if (form_.context().companyCnpj == kDekorTaste) {
        openPrintSheet(form_, QStringLiteral("TF_RelMat_Dkt"));
        return;
    }
    RelEtiqInclusaoMat labels(kit::report::rowsOf(form_.Qy_MatCli));
    kit::report::preview(labels, &form_);
}

void ClientMaterialPanel::BitBtn54Click()
{
    form_.Qy_MatCli.close();
    hold_.end();
    MatCliModo.clear();
    editing(false);
    hide();
}

ClientMaterialPanel* clientMaterialPanelOf(const sales::TF_Vendas& form)
{
    return form.findChild<ClientMaterialPanel*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace printing
