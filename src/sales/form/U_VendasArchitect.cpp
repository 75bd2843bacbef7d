// The architect's RT of the sales form (the "$" panel, its release by a
// master's password, the several architects of RTPED) and what leaving the
// client name does (the special price table, the job-site panel).
#include "sales/form/U_Vendas.h"

#include "ui_U_Vendas.h"

#include "sales/form/ArchitectRt.h"

#include "kit/text/Format.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

namespace sales {

using kit::ui::prompts;

// ---- one architect ----------------------------------------------------------------

void TF_Vendas::SpeedButton3Click()
{
    ui->RealEdit13->setValue(0);
    ui->RealEdit9->setValue(0);
    if (U_Vendas.VendaModo > QLatin1String("1")) {
        ui->RealEdit13->setEnabled(false);
        ui->RealEdit9->setEnabled(false);
    }
    if (architect().isEmpty()) {
        prompts().information(kArquitetoObrigatorio);
        return;
    }
    showPanel(ui->Panel5);
    refocus(ui->RealEdit16);
}

bool TF_Vendas::RealEdit16Exit()
{
    QList<double> tabRt;
    if (ctx_.companyCnpj == firms::kTabRt) {
        Qy_Rt.refresh();
        for (int i = 0; i < Qy_Rt.recordCount(); ++i)
            tabRt << Qy_Rt.fieldAt(i, QStringLiteral("INDICE")).asDouble();
    }
    bool noRt = false;
    if (!architect().isEmpty() && Qy_Arquiteto.isActive() &&
        Qy_Arquiteto.locate(QStringLiteral("DESCRICAO"), architect()))
        noRt = Qy_Arquiteto.field(QStringLiteral("IE")).asString().trimmed() == QLatin1String("X");
    const RtCheck r = ArchitectRt::checkPercent(ui->RealEdit16->value(), params(), ctx_.companyCnpj, tabRt,
                                                U_Vendas.VendaModo > QLatin1String("0"), noRt);
    if (!r.refusal.isEmpty()) {
        if (r.zero)
            ui->RealEdit16->setValue(0);
        prompts().information(r.refusal);
        refocus(ui->RealEdit16);
        return false;
    }
    if (r.release) {
        askRtRelease();
        return true;
    }
    hidePanel(ui->Panel5);
    refocus(ui->DBLookupComboBox3);
    totalsFollowItems();
    return true;
}

// A percentage above the shop's limit stands only with a master's password:
// until one is given the save refuses it.
void TF_Vendas::askRtRelease()
{
    rtReleased_.reset();
    showPanel(ui->Panel5);
    ui->Edit29->clear();
    showPanel(ui->Panel19, 423);
    refocus(ui->Edit29);
}

void TF_Vendas::Edit29Exit()
{
    if (!ui->Panel19->isVisible())
        return;
    const QString typed = ui->Edit29->text();
    ui->Edit29->clear();
    switch (ArchitectRt::release(IBTransaction1, typed)) {
    case RtRelease::Kept: rtReleased_ = ui->RealEdit16->value(); break;
    case RtRelease::AskZero:
        if (!prompts().confirm(kIndiceNaoAutorizado)) {
            // Not given up: the panel waits for another password.
            refocus(ui->Edit29);
            return;
        }
        ui->RealEdit16->setValue(0);
        break;
    case RtRelease::Unknown:
        prompts().information(kUsuarioNaoLocalizado);
        ui->RealEdit16->setValue(0);
        break;
    }
    hidePanel(ui->Panel19);
    hidePanel(ui->Panel5);
    refocus(ui->DBLookupComboBox3);
    totalsFollowItems();
}

void TF_Vendas::DBLookupComboBox2Exit()
{
    if (params().on1(22) && !seller().isEmpty()) {
        showPanel(ui->Panel5);
        refocus(ui->RealEdit16);
    }
}

void TF_Vendas::clearArchitect()
{
    choose(ui->DBLookupComboBox2, {});
    ui->RealEdit16->setValue(0);
    // The index priced the items: "Total Geral:" follows it, as after "$".
    totalsFollowItems();
}

// ---- several architects ------------------------------------------------------------

void TF_Vendas::BitBtn63Click()
{
    bool editable = false;
    if (ui->RadioButton2->isChecked()) {
        editable = false;
    } else if (U_Vendas.VendaModo == QLatin1String("1") || U_Vendas.VendaModo == QLatin1String("2")) {
        editable = true;
    } else {
        prompts().information(kOrcamentoNaoEmEdicao);
        return;
    }
    ui->SpeedButton19->setEnabled(editable);
    ui->SpeedButton20->setEnabled(editable);
    double launched = 0;
    if (Qy_RtPed.isActive())
        for (int i = 0; i < Qy_RtPed.recordCount(); ++i)
            launched += Qy_RtPed.fieldAt(i, QStringLiteral("INDICE")).asDouble();
    ui->RealEdit74->setValue(launched);
    // The panel starts from the document's own RT index, so "Fechar" keeps it
    // unless the seller types another total; an architect or share typed on
    // another document is not offered again.
    ui->RealEdit73->setValue(ui->RealEdit16->value());
    ui->RealEdit75->setValue(0);
    ui->Edit59->clear();
    ui->Edit60->clear();
    showPanel(ui->Panel35);
}

void TF_Vendas::SpeedButton19Click()
{
    if (ui->Edit59->text().trimmed().isEmpty()) {
        prompts().information(kArquitetoObrigatorio);
        return;
    }
    const double total = ui->RealEdit73->value();
    const double index = ui->RealEdit75->value();
    if (!ArchitectRt::addAccepted(total, ui->RealEdit74->value(), index)) {
        prompts().information(kIndiceInvalido);
        refocus(ui->RealEdit75);
        return;
    }
    // A share belongs to the document's client: without a client code that
    // is a number nothing is written.
    const int client = kit::text::strToInt(ui->Edit5->text());
    if (!Qy_RtPed.isActive())
        openRtPed(0);
    // a share a refused "+" left pending is started over, never stored as well
    Qy_RtPed.appendAnew();
    Qy_RtPed.setValue(QStringLiteral("CODCLI"), client);
    Qy_RtPed.setValue(QStringLiteral("NOMCLI"), ui->Edit2->text());
    Qy_RtPed.setValue(QStringLiteral("CODARQ"), ui->Edit59->text().trimmed().toInt());
    Qy_RtPed.setValue(QStringLiteral("ARQUITETO"), ui->Edit60->text());
    Qy_RtPed.setValue(QStringLiteral("INDICE"), index);
    Qy_RtPed.setValue(QStringLiteral("USUARIO"), user());
    Qy_RtPed.setValue(QStringLiteral("DATA"), QDate::currentDate());
    // The row belongs to no document until the save links it: an edit
    // cancelled leaves the stored document's architects as they were. A
    // share the database refuses is dropped, never stored by a later post.
    Qy_RtPed.postOrDrop();
    IBTransaction1.commitRetaining();
    ui->RealEdit16->setValue(total);
    ui->RealEdit74->setValue(ui->RealEdit74->value() + index);
    totalsFollowItems();
}

void TF_Vendas::SpeedButton20Click()
{
    // The share of another document is that document's. On a budget made
    // from another the origin's listed shares are only hidden: the origin
    // keeps them, the new budget's save leaves them out of its copy.
    if (Qy_RtPed.isActive() && !Qy_RtPed.isEmpty() &&
        !ArchitectRt::removeAllowed(Qy_RtPed.value(QStringLiteral("C_VENDA")), ui->Edit1->text())) {
        prompts().information(kArquitetoOutroDocumento);
        return;
    }
    if (!Qy_RtPed.isActive() || Qy_RtPed.isEmpty())
        return;
    // The architect asked about, or none: deleted meanwhile on another seat,
    // nothing is taken off the total.
    kit::ui::actOnAskedRow(Qy_RtPed, kConfirmaExcluirRt, [this](const kit::ui::AskedRow&) {
        const double index = Qy_RtPed.field(QStringLiteral("INDICE")).asDouble();
        // A stored document's architect goes with the save that stores the
        // document without it; until then "Cancelar" keeps it.
        if (Qy_RtPed.field(QStringLiteral("C_VENDA")).asInt() != 0) {
            hideRtPedRow(Qy_RtPed.field(QStringLiteral("CODIGO")).asInt64());
            ui->RealEdit74->setValue(ui->RealEdit74->value() - index);
            return;
        }
        if (kit::ui::writeOrTell(
                IBTransaction1, [this] { Qy_RtPed.remove(); }, kit::ui::KeepOpen::Yes, kit::ui::kDeleteFailed))
            ui->RealEdit74->setValue(ui->RealEdit74->value() - index);
    });
}

void TF_Vendas::BitBtn65Click()
{
    showPanel(ui->Panel36);
    refocus(ui->Edit61);
    Edit61Change();
}

void TF_Vendas::Edit61Change()
{
    Qy_Arq.close();
    Qy_Arq.setSql(QStringLiteral(
        "select * from ARQUITETO where upper(DESCRICAO) like :N and INATIVO is null order by DESCRICAO"));
    Qy_Arq.bind(QStringLiteral("N"), QString(u'%' + ui->Edit61->text().toUpper() + u'%'));
    Qy_Arq.open();
    if (Qy_Arq.isEmpty())
        prompts().information(kNenhumRegistro);
}

void TF_Vendas::BitBtn66Click()
{
    if (Qy_Arq.isActive() && !Qy_Arq.isEmpty()) {
        ui->Edit59->setText(Qy_Arq.field(QStringLiteral("CODIGO")).asString());
        ui->Edit60->setText(Qy_Arq.field(QStringLiteral("DESCRICAO")).asString());
    }
    hidePanel(ui->Panel36);
    Qy_Arq.close();
}

void TF_Vendas::BitBtn64Click()
{
    hidePanel(ui->Panel35);
    if (Qy_RtPed.isActive() && !Qy_RtPed.isEmpty()) {
        choose(ui->DBLookupComboBox2, Qy_RtPed.fieldAt(0, QStringLiteral("ARQUITETO")).asString());
        ui->RealEdit16->setValue(ui->RealEdit73->value());
        totalsFollowItems();
    }
}

// ---- the client name -----------------------------------------------------------------

void TF_Vendas::Edit2Exit()
{
    const SalesParams& p = params();
    if (!p.on1(43)) {
        const QString number = ui->Edit5->text().trimmed();
        if (!number.isEmpty() && Qy_Cliente.isActive() &&
            Qy_Cliente.locate(QStringLiteral("CLI_NUMERO"), number.toInt())) {
            const bool special = Qy_Cliente.field(QStringLiteral("T_ESP")).asString().trimmed() == QLatin1String("X");
            ui->Panel20->setVisible(special);
            ui->CheckBox32->setChecked(special);
        }
    }
    if (p.on(30) || (U_Vendas.VendaModo != QLatin1String("1") && U_Vendas.VendaModo != QLatin1String("2")))
        return;
    const bool header = QY_MOVIMENTO.isActive() && !QY_MOVIMENTO.isEmpty();
    ui->Edit38->setText(header ? QY_MOVIMENTO.field(QStringLiteral("COD_COLO")).asString() : QString());
    offerJobSites();
}

void TF_Vendas::offerJobSites()
{
    ui->BitBtn39->setEnabled(QY_MOVIMENTO.isActive() && !QY_MOVIMENTO.isEmpty());
    ui->BitBtn25->setEnabled(params().on(2));
    readClientSites();
    showPanel(ui->Panel12, 285);
    refocus(ui->Edit18);
}

void TF_Vendas::readClientSites()
{
    Qy_Obra.close();
    Qy_Obra.setSql(QStringLiteral("select * from END_OBRA where CODCLI = :cliente order by OBRA"));
    Qy_Obra.bind(QStringLiteral("cliente"), ui->Edit5->text().trimmed().toInt());
    Qy_Obra.open();
}

}  // namespace sales
