#include "sales/generated/VendasGenerated.h"

#include "shell/Switches.h"

// The form lives in the sibling folder form/.
#include "form/ui_U_Vendas.h"

#include "sales/form/U_Vendas.h"
#include "sales/generated/ProductionOrder.h"
#include "sales/load/JoinPanel.h"
#include "sales/load/VendasLoad.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/DocumentScope.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace sales {

using kit::text::Money;
using kit::ui::prompts;

namespace {

const char* const kComissaoGuardada = "ComissaoGuardadaOrdem";
const QString kMarcaEntrega = QStringLiteral("X");
// An item of the order already in a production order (MOVIMENTO1.OS).
const QString kEmProducao = QStringLiteral("G");

bool deliveryListModel(const QString& entrega)
{
    return entrega == QLatin1String("2") || entrega == QLatin1String("3");
}

// The room of the row chosen in the delivery list ("Ambiente") and the
// forecast typed ("Previsão de Entrega:") emptied.
void clearDeliveryChoice(TF_Vendas& f)
{
    if (auto* edit30 = f.ui->Panel18->findChild<QLineEdit*>(QStringLiteral("Edit30")))
        edit30->clear();
    if (auto* forecast = f.ui->Panel18->findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit3")))
        forecast->setDate(QDate());
}

}  // namespace

// The production order's steps on the form's own parts.
class VendasGenerated {
public:
    static void prepare(TF_Vendas& f);
    static bool generate(TF_Vendas& f);
    static void setMark(TF_Vendas& f, const std::function<bool(const kit::db::DataSet&)>& which, bool toggle);

private:
    static ProductionOrderHeader headerOf(const TF_Vendas& f);
    static void endGeneration(TF_Vendas& f);
    static void emptyForm(TF_Vendas& f);
};

void VendasGenerated::prepare(TF_Vendas& f)
{
    Ui::TF_Vendas& u = *f.ui;
    if (!u.RadioButton2->isChecked()) {
        prompts().information(kNaoEPedido);
        return;
    }
    const QString entrega = f.params().entrega.trimmed();
    if (deliveryListModel(entrega)) {
        // A generation starts with no room chosen and no forecast typed.
        clearDeliveryChoice(f);
        f.showPanel(u.Panel18);
        u.DBGrid6->setFocus();
    }
    const int order = f.QY_MOVIMENTO.isActive() && !f.QY_MOVIMENTO.isEmpty()
                          ? f.QY_MOVIMENTO.field(QStringLiteral("CODIGO")).asInt()
                          : 0;
    f.Qy_Met.close();
    f.Qy_Met.setSql(QStringLiteral("select * from MOVENTREGA where N_VENDA = :venda order by SEQUENCIA"));
    f.Qy_Met.bind(QStringLiteral("venda"), order);
    f.Qy_Met.open();
    f.Qy_Met.last();
    if (!f.Qy_Met.isEmpty() && entrega == QLatin1String("1") && !prompts().confirm(kOrdemJaFeita))
        return;
    u.RadioButton1->setChecked(true);
    u.RadioButton3->setChecked(true);
    u.BitBtn1->setEnabled(false);
    u.BitBtn4->setEnabled(false);
    u.BitBtn5->setEnabled(false);
    u.BitBtn7->setEnabled(true);
    u.BitBtn2->setEnabled(true);
    // The commission shown goes on the production order's items as it was.
    f.setProperty(kComissaoGuardada, QVariant(u.RealEdit8->money()));
    U_Vendas.RTAcumulada = 0;
    U_Vendas.ComissaoAcumulada = 0;
    U_Vendas.GeraDocModo = QStringLiteral("1");
    // A budget derived now would be taken by this "Gravar" for the
    // production order: no derivation until "Gravar" or "Cancelar" ends it,
    // and the join panel opened before joins nothing.
    enableDerivations(f, false);
    joinPanelOf(f)->hide();
}

void VendasGenerated::setMark(TF_Vendas& f, const std::function<bool(const kit::db::DataSet&)>& which, bool toggle)
{
    kit::db::DataSet& items = f.tMovitemp;
    if (!items.isActive() || items.isEmpty())
        return;
    const int keep = items.recNo();
    // Only an empty row takes the mark, and only a marked one loses it: an
    // item already in a production order ("G") is never sent again.
    auto markOne = [&] {
        const QString mark = items.field(QStringLiteral("TIPO_ITEM")).asString().trimmed();
        const bool marked = mark == kMarcaEntrega;
        if (marked ? !toggle : !mark.isEmpty())
            return;
        items.edit();
        items.setValue(QStringLiteral("TIPO_ITEM"), marked ? QVariant() : QVariant(kMarcaEntrega));
        items.post();
    };
    if (toggle) {
        markOne();
    } else {
        for (items.first(); !items.eof(); items.next())
            if (which(items))
                markOne();
        items.moveTo(keep);
    }
    f.Transtemp.commitRetaining();
}

ProductionOrderHeader VendasGenerated::headerOf(const TF_Vendas& f)
{
    const Ui::TF_Vendas& u = *f.ui;
    ProductionOrderHeader h;
    const kit::db::DataSet& m = f.QY_MOVIMENTO;
    const bool loaded = m.isActive() && !m.isEmpty();
    h.order = loaded ? m.field(QStringLiteral("CODIGO")).asInt() : u.Edit1->text().trimmed().toInt();
    h.codcli = u.Edit5->text().trimmed();
    h.nomcli = u.Edit2->text();
    h.documentDate = u.MaskEdit1->date();
    h.seller = f.seller();
    h.repCom = f.seller();
    h.architect = f.architect();
    h.colocador = u.DBLookupComboBox3->currentText().trimmed();
    // The forecast typed on the delivery list ("Previsão de Entrega:"); the
    // empty mask gives none.
    const auto* forecast = u.Panel18->findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit3"));
    h.delivery = forecast ? forecast->date() : QDate();
    h.obs = u.Memo1->toPlainText();
    h.discount = u.RealEdit13->money();
    h.discountPercent = u.RealEdit9->value();
    h.rtIndex = u.RealEdit16->value();
    const QVariant kept = f.property(kComissaoGuardada);
    h.commissionShown = kept.isValid() ? Money::fromVariant(kept) : u.RealEdit8->money();
    h.obra = u.Edit18->text();
    h.endereco = u.Edit10->text();
    h.bairro = u.Edit11->text();
    h.cidade = u.Edit12->text();
    h.uf = u.Edit13->text();
    h.telefone = u.Edit14->text();
    h.userName = f.context().userName;
    h.pedido = u.RadioButton2->isChecked();
    h.aPrazo = u.RadioButton4->isChecked();
    if (U_Vendas.VersaoCarregada.document == h.order)
        h.loadedVersion = U_Vendas.VersaoCarregada.version;
    return h;
}

// The commands of a form that shows the order again.
void VendasGenerated::endGeneration(TF_Vendas& f)
{
    Ui::TF_Vendas& u = *f.ui;
    u.DBGrid1->setEnabled(true);
    // A generation refused for want of marks is still prepared.
    enableDerivations(f, U_Vendas.GeraDocModo.isEmpty());
    const bool order = f.QY_MOVIMENTO.isActive() && !f.QY_MOVIMENTO.isEmpty() &&
                       f.QY_MOVIMENTO.field(QStringLiteral("TIPO")).asString() == QLatin1String("2");
    {
        const QSignalBlocker quiet1(u.RadioButton1);
        const QSignalBlocker quiet2(u.RadioButton2);
        (order ? u.RadioButton2 : u.RadioButton1)->setChecked(true);
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{u.BitBtn1, u.BitBtn4, u.bt_Orcamento, u.BitBtn6, u.BitBtn3, u.BitBtn5})
        w->setEnabled(true);
    u.BitBtn7->setEnabled(false);
    u.BitBtn2->setEnabled(false);
    f.hidePanel(u.Panel18);
    f.hidePanel(u.Panel4);
}

// As after a cancel: the user's items and plan gone and the form as a
// window just opened shows it, the header on no row, so no command
// ("Alterar", a print, a derivation) acts on the order no box shows any
// more; what was open on the order (the delivery list's room and forecast)
// ends with it.
void VendasGenerated::emptyForm(TF_Vendas& f)
{
    f.scratch.clear(ScratchTable::Items);
    f.scratch.clear(ScratchTable::Instalments);
    f.Transtemp.commitRetaining();
    f.scratch.openItems(f.tMovitemp);
    f.scratch.openInstalments(f.tParcetemp);
    f.scratch.openInstalments(f.tMpgto);
    f.emptyDocument();
    f.leaveDocument();
    f.documentScope().shown();
    f.Qy_Met.close();
    f.setProperty(kComissaoGuardada, QVariant());
}

bool VendasGenerated::generate(TF_Vendas& f)
{
    Ui::TF_Vendas& u = *f.ui;
    // The marks of the delivery list are read as committed.
    if (f.Transtemp.isActive())
        f.Transtemp.commitRetaining();
    const SalesParams& p = f.params();
    ProductionOrderSettings s;
    s.entrega = p.entrega.trimmed();
    s.headerOnly = p.on(15);
    s.observationsInMemo = shell::observationsInMemo(p.nDiasLim);
    s.indSer = p.indSer == QLatin1String("1");

    ProductionOrderResult r;
    bool written = false;
    {
        U_Vendas.GravandoModo = QStringLiteral("1");
        const auto writing = qScopeGuard([] { U_Vendas.GravandoModo.clear(); });
        // The writer's transaction is rolled back when refused: the user reads
        // the form's text and why (another seat holding the order, the server).
        written = kit::ui::writeOrTell([&] { r = ProductionOrderWriter(f.database(), f.user()).write(headerOf(f), s); },
                                       kErroGravacaoOrdem);
    }
    if (!written)
        return false;
    switch (r.outcome) {
    case ProductionOrderOutcome::NothingMarked: {
        prompts().information(kSemRelacaoEntrega);
        const bool hadItems = f.scratch.count(ScratchTable::Items) > 0;
        // Emptied, the form no longer shows the order the production order
        // was prepared on: the preparation ends with it, as on a window
        // just opened. A form without items still shows the order, and the
        // preparation stays for the command to mark again.
        if (hadItems)
            endPreparation(f);
        endGeneration(f);
        if (hadItems)
            emptyForm(f);
        return false;
    }
    case ProductionOrderOutcome::NothingToSave: prompts().information(kNadaASerGravado); return false;
    case ProductionOrderOutcome::AlreadyInProduction: prompts().information(kItemJaEmProducao); return false;
    case ProductionOrderOutcome::Written: break;
    }
    U_Vendas.GeraDocModo.clear();
    endGeneration(f);
    // The order is left, the header on no row, so the production order's
    // number shown below is never taken for a stored sales document.
    emptyForm(f);
    u.Edit1->setText(QString::number(r.codigo));
    return true;
}

void GerarRomaneiodeEntrega1Click(TF_Vendas& form)
{
    VendasGenerated::prepare(form);
}

void DBGrid6DblClick(TF_Vendas& form)
{
    VendasGenerated::setMark(form, nullptr, true);
}

void BitBtn29Click(TF_Vendas& form)
{
    VendasGenerated::setMark(
        form, [](const kit::db::DataSet&) { return true; }, false);
}

void BitBtn30Click(TF_Vendas& form)
{
    const kit::db::DataSet& items = form.tMovitemp;
    if (!items.isActive() || items.isEmpty())
        return;
    // The room of the row last clicked (none clicked: the items without a room).
    const auto* edit30 = form.ui->Panel18->findChild<QLineEdit*>(QStringLiteral("Edit30"));
    const QString room = edit30 ? edit30->text() : QString();
    VendasGenerated::setMark(
        form, [room](const kit::db::DataSet& ds) { return ds.field(QStringLiteral("AMBIENTE")).asString() == room; },
        false);
}

bool generateProductionOrder(TF_Vendas& form)
{
    return VendasGenerated::generate(form);
}

void installGenerated(TF_Vendas& form)
{
    Ui::TF_Vendas& u = *form.ui;
    // The delivery list shows the user's items with their marks.
    auto* model = new kit::db::DataSetModel(&form.tMovitemp, u.DBGrid6);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    model->setColumns(
        {{QStringLiteral("TIPO_ITEM"), QStringLiteral("0S"), 28, {}, Qt::AlignCenter},
         {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 250},
         {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 55, QStringLiteral("#########,0.00"), right},
         {QStringLiteral("COMPRIMENTO"), QStringLiteral("COMPRIMENTO"), 80, QStringLiteral("#######,0.000"), right},
         {QStringLiteral("LARGURA"), QStringLiteral("LARGURA"), 70, QStringLiteral("#######,0.000"), right},
         {QStringLiteral("QTDE_M2"), QStringLiteral("QTDE_M2"), 70, QStringLiteral("#######,0.000"), right},
         {QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"), 120}});
    u.DBGrid6->setDataSetModel(model);
    // The grid outlives the form's data sets when the form goes.
    kit::db::DataSet* items = &form.tMovitemp;
    kit::ui::DbGrid* grid = u.DBGrid6;
    QObject::connect(items, &QObject::destroyed, grid, [grid] { grid->setDataSetModel(nullptr); });
    kit::ui::onTriggered(form.item(QStringLiteral("GerarRomaneiodeEntrega1")), &form,
                         [&form] { GerarRomaneiodeEntrega1Click(form); });
    kit::ui::onEvent(u.DBGrid6, &QAbstractItemView::doubleClicked, &form, [&form] { DBGrid6DblClick(form); });
    kit::ui::onClicked(u.BitBtn29, &form, [&form] { BitBtn29Click(form); });
    kit::ui::onClicked(u.BitBtn30, &form, [&form] { BitBtn30Click(form); });

    // The room of the clicked row, the delivery forecast and "&Fechar",
    // beside the list's own buttons.
    QFrame* panel = u.Panel18;
    panel->resize(qMax(panel->width(), 700), panel->height() + 40);
    const int y = panel->height() - 34;
    auto* label91 = new QLabel(QStringLiteral("Ambiente"), panel);
    label91->setGeometry(8, y, 60, 22);
    auto* edit30 = new QLineEdit(panel);
    edit30->setObjectName(QStringLiteral("Edit30"));
    edit30->setReadOnly(true);
    edit30->setGeometry(70, y, 180, 22);
    auto* label93 = new QLabel(QStringLiteral("Previsão de Entrega:"), panel);
    label93->setGeometry(262, y, 130, 22);
    auto* maskEdit3 = new kit::ui::DateEdit(panel);
    maskEdit3->setObjectName(QStringLiteral("MaskEdit3"));
    maskEdit3->setGeometry(394, y, 100, 22);
    auto* bitBtn28 = new QPushButton(QStringLiteral("&Fechar"), panel);
    bitBtn28->setObjectName(QStringLiteral("BitBtn28"));
    bitBtn28->setAutoDefault(false);
    bitBtn28->setGeometry(panel->width() - 100, y - 2, 90, 26);
    kit::ui::onClicked(bitBtn28, &form, [&form] { form.ui->Panel18->hide(); });
    auto roomOfRow = [&form, edit30] {
        const kit::db::DataSet& ds = form.tMovitemp;
        if (ds.isActive() && !ds.isEmpty())
            edit30->setText(ds.field(QStringLiteral("AMBIENTE")).asString());
    };
    kit::ui::onEvent(u.DBGrid6, &QAbstractItemView::clicked, &form, [roomOfRow](const QModelIndex&) { roomOfRow(); });
    // Moving through the list with the keys shows the room as a click does,
    // and so does every other way the user makes a row current there (the
    // right button, a press and a release on another row, a letter); a row
    // the list was moved to by a load or a tool is no choice.
    kit::ui::onEvent(u.DBGrid6, &kit::ui::DbGrid::keyReleased, &form, [roomOfRow] { roomOfRow(); });
    kit::ui::followChosenRow(*u.DBGrid6, &form, roomOfRow);
    // The room chosen and the forecast belong to the order on screen.
    form.documentScope().state(QStringLiteral("the delivery list's room and forecast"),
                               [&form] { clearDeliveryChoice(form); });
}

}  // namespace sales
