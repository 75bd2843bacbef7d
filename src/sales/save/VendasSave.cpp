#include "sales/save/VendasSave.h"

// The form lives in the sibling folder form/.
#include "form/ui_U_Vendas.h"

#include "sales/discount/VendasDiscount.h"
#include "sales/form/StoredHeader.h"
#include "sales/form/U_Vendas.h"
#include "sales/generated/VendasGenerated.h"
#include "sales/load/VendasLoad.h"
#include "sales/plan/VendasPlan.h"
#include "sales/save/Majoration.h"
#include "sales/summaries/VendasSummaries.h"
#include "sales/tools/RoomTools.h"
#include "sales/tools/VendasGridTools.h"
#include "sales/tools/VendasRoomTools.h"

#include "shell/FormRegistry.h"

#include "kit/db/Query.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

namespace sales {

void installSave(TF_Vendas& form)
{
    kit::ui::onClicked(form.ui->BitBtn2, &form, [&form] { save::BitBtn2Click(form); });
}

namespace save {

inline const QString kInclusaoCheques = QStringLiteral("Deseja fazer inclusão de cheques recebidos?");

SaveDocument documentOf(const TF_Vendas& f)
{
    const Ui::TF_Vendas& u = *f.ui;
    SaveDocument d;
    d.document = u.Edit1->text().trimmed().toInt();
    d.date = u.MaskEdit1->date();
    d.order = u.RadioButton2->isChecked();
    d.cash = u.RadioButton3->isChecked();
    d.instalments = u.RadioButton4->isChecked();
    d.deliveryTerm = u.Edit16->text();
    d.profile = u.Edit36->text();
    d.client = u.Edit5->text().trimmed().toInt();
    d.clientName = u.Edit2->text();
    d.seller = u.DBLookupComboBox1->currentText();
    d.architect = u.DBLookupComboBox2->currentText();
    d.marketing = u.DBLookupComboBox3->currentText();
    d.locality = u.DBLookupComboBox4->currentText();
    d.obs = u.Memo1->toPlainText();
    // the rule items the seller typed on this document, else its stored ones
    d.services = ruleItemsToSave(f);
    d.site = {u.Edit18->text(), u.Edit10->text(), u.Edit32->text(), u.Edit11->text(),
              u.Edit12->text(), u.Edit13->text(), u.Edit14->text(), u.Edit31->text(),
              u.Edit19->text(), u.Edit20->text(), u.Edit33->text(), u.Edit38->text().trimmed().toInt()};
    d.rtPercent = u.RealEdit16->value();
    d.discount = u.RealEdit13->money();
    d.total = u.RealEdit11->money();
    d.discountPercent = u.RealEdit9->value();
    d.installation = u.RealEdit26->money();
    d.freight = u.RealEdit23->money();
    d.received = u.RealEdit27->money();
    d.downPayment = u.RealEdit15->money();
    d.commissionHeld = u.RealEdit28->money();
    d.rtHeld = u.RealEdit29->money();
    d.loadedInstallation = u.RealEdit12->money();
    d.labour = u.RealEdit25->money();
    d.markup = u.RealEdit59->value();
    d.specialTable = u.CheckBox32->isChecked();
    // The header as stored: its RT and its majoration. A new document has
    // none: the header still open is the one shown before "Novo", or the
    // origin of a derived budget, whose items carry the values from before
    // the majoration.
    if (storedDocumentShown(f.QY_MOVIMENTO)) {
        d.rtStored = f.QY_MOVIMENTO.field(QStringLiteral("COMISSAO_ARQ")).money();
        d.majoration = f.QY_MOVIMENTO.field(QStringLiteral("IND_MJ")).asDouble();
    }
    // Set or undone on this edit: written as it stands, an undo's 0 too.
    if (U_Vendas.IndiceMajoracao) {
        d.majoration = *U_Vendas.IndiceMajoracao;
        d.majorationSet = true;
    }
    // The cash form, or under "A Prazo" the down payment's ("F. Pgto:"): a
    // form picked under "A Vista" before the switch is no longer the sale's.
    d.cashForm = (d.cash ? u.ComboBox3 : u.ComboBox1)->currentText().trimmed();
    d.instalmentForm = u.ComboBox2->currentText().trimmed();
    if (const VendasDiscount* discount = discountOf(f))
        d.discountUnreleased = discount->discount().pending();
    d.planBase = U_Vendas.BaseParcelas;
    // The index released on this edit, else the stored one as it stands.
    if (f.rtReleased() == d.rtPercent)
        d.rtReleased = d.rtPercent;
    else if (storedDocumentShown(f.QY_MOVIMENTO))
        d.rtReleased = f.QY_MOVIMENTO.field(QStringLiteral("IND_COMARQ")).asDouble();
    d.architectsRemoved = f.hiddenRtPedRows();
    if (f.Qy_RtPed.isActive())
        for (int i = 0; i < f.Qy_RtPed.recordCount(); ++i)
            d.architectRows << f.Qy_RtPed.fieldAt(i, QStringLiteral("CODIGO")).asInt64();
    return d;
}

namespace {

SaveSession sessionOf(const TF_Vendas& f)
{
    const registers::Context& c = f.context();
    return {f.user(), c.userCode, c.userName, c.companyCnpj};
}

// The form after a save: the stored document shown as a load of it shows
// it (the IPI or freight in "Total Geral:" included), nothing in edit.
void showSaved(TF_Vendas& f, int code)
{
    f.openHeader(code);
    f.scratch.openItems(f.tMovitemp);
    f.scratch.openInstalments(f.tParcetemp);
    f.scratch.openInstalments(f.tMpgto);
    f.scratch.openRoomTexts(f.Qy_X_Hamb);
    f.openRtPed(code);
    showStoredDocument(f);
    Ui::TF_Vendas& u = *f.ui;
    // the line discount and the grid's release belong to this document
    u.RealEdit25->setValue(0);
    f.lockInstalmentGrid();
    u.Panel10->hide();
    u.Panel4->hide();
    for (QComboBox* b : {u.ComboBox1, u.ComboBox2, u.ComboBox3})
        b->setCurrentIndex(-1);
}

// Writes the form's pending scratch and list rows, so the save's own
// transaction finds them committed; a commit refused is undone and told, and
// the other is still tried.
void settleForm(TF_Vendas& f)
{
    if (f.Transtemp.isActive())
        kit::ui::commitOrTell(f.Transtemp, kit::ui::KeepOpen::Yes, kErroGravacaoVenda);
    if (f.IBTransaction1.isActive())
        kit::ui::commitOrTell(f.IBTransaction1, kit::ui::KeepOpen::Yes, kErroGravacaoVenda);
}

// The progress panel follows the save, each stage's text painted before its
// work; hidden however the save ends.
struct SaveProgress {
    TF_Vendas& f;
    bool shown = false;
    bool waiting = false;
    ~SaveProgress() { f.ui->Panel10->hide(); }
    void watch(SalesSave& save)
    {
        save.stageHook = [this](kit::db::Transaction&, SaveStage s) {
            switch (s) {
            case SaveStage::Preparing:
                shown = true;
                showSavePreparing(f);
                break;
            case SaveStage::Prepared: showSavePrepared(f); break;
            case SaveStage::Header: showSaveWriting(f, kAtualizandoMovimento); break;
            case SaveStage::Items: showSaveWriting(f, kAtualizandoBanco); break;
            // The document is written: the waiting text, before the
            // receivables of an order or the history of any document.
            case SaveStage::Receivables:
            case SaveStage::History:
                if (!waiting) {
                    waiting = true;
                    showSaveWaiting(f);
                }
                break;
            case SaveStage::Plan: showSaveApplying(f); break;
            case SaveStage::Stock: break;
            }
        };
    }
};

}  // namespace

void BitBtn2Click(TF_Vendas& f)
{
    // The production-order branch: the loaded order generates its
    // production order instead of being saved.
    if (U_Vendas.GeraDocModo == QLatin1String("1")) {
        generateProductionOrder(f);
        return;
    }
    Ui::TF_Vendas& u = *f.ui;
    // A room's text typed and not stored would be lost with the document.
    if (const VendasRoomTools* rooms = roomToolsOf(f); rooms && rooms->textPending()) {
        kit::ui::prompts().information(kGraveTextoAmbiente);
        u.Memo4->setFocus();
        return;
    }
    settleForm(f);
    const QString mode = U_Vendas.VendaModo;
    SaveDocument doc = documentOf(f);
    SalesSave save(f.database(), sessionOf(f), U_Vendas);
    SaveProgress progress{f};
    progress.watch(save);
    // The save writes the document in one transaction: a refusal leaves
    // the stored rows as they were and the form in edit, as typed.
    SaveOutcome out;
    if (!kit::ui::writeOrTell([&] { out = save.run(doc); }, kErroGravacaoVenda))
        return;
    switch (out.refusal) {
    case Refusal::JobSite:
        // The panel opens as on leaving the client's name, its grid on the
        // client's registered sites, so one of them may be chosen.
        f.offerJobSites();
        return;
    case Refusal::ClientRecord:
        // Nothing typed is lost: the seller completes the client's record
        // ("Cadastro de Clientes") and saves the document as it stands.
        return;
    case Refusal::Plan:
        // The payment panel again, for a plan of the document as it is:
        // "Total Geral:" first shows the items as this save priced them, so
        // the plan made again is one the save takes. A redone plan of a
        // stored order keeps the value stored, freight and all.
        if (U_Vendas.VendaModo != QLatin1String("3"))
            f.totalsFollowItems();
        if (VendasPlan* plan = planOf(f))
            plan->Button1Click();
        return;
    case Refusal::RtRelease: f.askRtRelease(); return;
    case Refusal::DiscountRelease:
        if (VendasDiscount* discount = discountOf(f))
            discount->holdsForRelease();
        return;
    case Refusal::Message:
    case Refusal::NotConfirmed: return;
    case Refusal::None: break;
    }
    if (!out.saved)
        return;
    showSaved(f, out.code);
    // A saved document may be the origin of another budget again.
    f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->setEnabled(true);

    // Cheques received with the order.
    if (mode != QLatin1String("3") && f.params().on(10) && doc.order && out.chequeForm &&
        kit::ui::prompts().confirm(kInclusaoCheques) && shell::isFormRegistered(QStringLiteral("TF_Lanchec")))
        shell::openForm(QStringLiteral("TF_Lanchec"), &f);

    // The majoration of the firm that marks up its budgets.
    if (f.context().companyCnpj == kFirmaMajoracao && !doc.order && doc.majoration == 0 &&
        kit::ui::prompts().confirm(kConfirmaMajoracao)) {
        double index = 0;
        {
            kit::db::Transaction tr(f.database());
            const Money value = f.QY_MOVIMENTO.field(QStringLiteral("VALOR")).money();
            if (f.context().companyCnpj == kFirmaMajoracaoVendedor) {
                index = kit::db::scalar(tr, QStringLiteral("select first 1 MJ from FUNCIONARIOS where NOME = :n"),
                                        {{QStringLiteral("n"), doc.seller}})
                            .toDouble();
                if (index == 0) {
                    kit::ui::prompts().information(kSemIndiceMajoracao);
                    return;
                }
            } else {
                index = majorationIndex(tr, value);
            }
        }
        if (index == 0)
            return;
        // Saved again as an alteration, without asking again; the items are
        // raised inside that save, so a refusal keeps them as stored.
        U_Vendas.VendaModo = QStringLiteral("2");
        SaveDocument again = documentOf(f);
        again.document = out.code;
        again.majoration = index;
        SalesSave resave(f.database(), sessionOf(f), U_Vendas);
        resave.confirmTerm = false;
        resave.majorate = SalesSave::Raise{index, f.params().on1(28)};
        progress.shown = progress.waiting = false;
        progress.watch(resave);
        SaveOutcome second;
        if (kit::ui::writeOrTell([&] { second = resave.run(again); }, kErroGravacaoVenda) && second.saved) {
            showSaved(f, second.code);
            u.Label111->setText(QStringLiteral("MJ = ") +
                                kit::text::formatFloat(QStringLiteral("#########,0.00"), index));
            u.Label111->show();
            return;
        }
        // Refused: the budget stays as the first save stored it, not
        // majorated and not in edit.
        U_Vendas.VendaModo.clear();
        u.Label111->clear();
        u.Label111->hide();
        f.scratch.openItems(f.tMovitemp);
    }
}

}  // namespace save
}  // namespace sales
