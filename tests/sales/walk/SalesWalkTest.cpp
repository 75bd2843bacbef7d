// A seeded walk over the sales form: from a fixed list of seeds (or the one
// given in SALES_WALK_SEED, with SALES_WALK_STEPS steps; SALES_WALK_TRACE
// prints every walk), it picks one live command at a time among "Novo",
// "C&onsultar" with a stored number typed, an item included, the grid's item
// tools (line discount, majoration "Executar"/"Desfazer", room copy,
// negative entry, substitution), "Pedido", "A Vista", "A Prazo" with a plan
// generated and confirmed (a down payment and a far due date that bears
// interest by the seed), the architects' "+" and "-", an item clicked and
// "&Excluir", "&Alterar", "Cancelar", "&Gravar", and "Gerar Ordem de
// Produção" with its items marked by "Marcar Todos", "Marcar este
// ambiente" or a double click. Questions are answered by the seed and the
// pickers choose by it. After every save that stored the document it reads
// the document back: an order "A Prazo" has receivables for the value
// stored plus its interest; the architects' shares are not above the
// document's RT; what each order's save took from every product's stock is
// what the catalogue lacks, and "Cancelamento" with the stock (from the
// consultation) gives back exactly that, whatever the register did to the
// stone's loss or to the loss switch (CONTROLE 49) in between;
// no item of an order is in two of its production orders, and every item of
// a production order is an item of its order.
// An item included is confirmed as the seller leaves its boxes: the quantity,
// the measures of a stone, and "Acres.Serviço" where the focus lands on it
// (the labour item's service group has an index of 1, which the picker writes
// there; the box is typed 0 for half the quantities and left as it came for
// the others); the line's total is the row the grid shows and what
// "Total de Vendas:" rises by, as the save prices it.
// After "Desfazer" no line is above the price it had before the majoration.
// While a document is in edit, after every command "Total Geral:" is what
// the save would store for its items, so a plan made from it is taken; a
// plan the save refuses for the document's value is made again on the panel
// the refusal opens, and the next "&Gravar" is not refused for it again.
// A failure prints the seed and the steps to replay it.
#include "../save/SalesSaveFixture.h"

#include "sales/consult/ConsultActions.h"
#include "sales/generated/VendasGenerated.h"
#include "sales/load/VendasLoad.h"
#include "sales/pickers/U_Pespro.h"
#include "sales/plan/VendasPlan.h"
#include "sales/save/SaveChecks.h"
#include "sales/save/VendasSave.h"
#include "sales/tools/VendasPriceTools.h"

#include "sales/tools/MaterialPanel.h"
#include "sales/tools/RoomCopyPanel.h"
#include "sales/tools/VendasTools.h"
#include "ui_MaterialPanel.h"
#include "ui_RoomCopyPanel.h"
#include "ui_U_Pespro.h"

#include "kit/text/Format.h"
#include "support/RuledUi.h"
#include "support/Seeded.h"

#include <QAction>
#include <QDate>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <vector>

namespace {

using namespace sales;
using namespace salessavetest;

using testsupport::Seeded;

// Every question answered by the seed, "Sim" three times in four; the
// number asked by "C&onsultar" is `number`, every other input cancelled.
kit::ui::ScriptedPrompts::Rule seededAnswers(Seeded& r, const QString& number)
{
    return [&r, &number](const kit::ui::PromptRecord& asked, const QString& initialText) {
        if (asked.kind == kit::ui::PromptKind::Input && asked.text == kConsultaNumero)
            return kit::ui::ScriptedPrompts::Reply{kit::ui::Answer::Yes, number};
        if (asked.kind != kit::ui::PromptKind::Confirm && asked.kind != kit::ui::PromptKind::Choice)
            return testsupport::sayNo(asked, initialText);
        return r.below(4) != 0 ? testsupport::sayYes(asked, initialText) : testsupport::sayNo(asked, initialText);
    };
}

// The client search choosing client 1, as the picker writes it.
void chooseClient(QDialog& d)
{
    TF_Vendas& v = *F_Vendas;
    v.ui->Edit5->setText(QStringLiteral("1"));
    v.ui->Edit2->setText(QStringLiteral("ANA"));
    v.openClient(QStringLiteral("1"));
    d.accept();
}

// The products the walk sells.
constexpr int kProducts[] = {kGranito, kCuba, kInstalar};

// The labour item's service group: an index of 1, which the product search
// writes into "Acres.Serviço" (PARAM.IND_SER not "1").
constexpr int kGrupoInstalacao = 2;

// The product search itself choosing the product and the group by their
// codes, as it writes the sales form's line.
void pickInSearch(const registers::Context& ctx, int product, int group)
{
    sales::pickers::TF_Pespro p(nullptr, ctx);
    p.show();
    p.ui->Edit2->setText(QString::number(product));
    p.Edit2Exit();
    p.ui->Edit5->setText(QString::number(group));
    p.Edit5Exit();
    p.close();
}

// The product search choosing a product by the seed, as it writes the line.
kit::ui::ScriptedModals::Script chooseProduct(Seeded& r, const registers::Context& ctx)
{
    return [&r, &ctx](QDialog& d) {
        TF_Vendas& v = *F_Vendas;
        const int code = kProducts[r.below(int(std::size(kProducts)))];
        if (code == kInstalar) {
            pickInSearch(ctx, code, kGrupoInstalacao);
            d.accept();
            return;
        }
        v.Qy_Produtos.locate(QStringLiteral("CODIGO"), code);
        // No group: never the previous item's.
        v.ui->Edit34->clear();
        v.ui->Label69->clear();
        v.ui->Edit3->setText(v.Qy_Produtos.field(QStringLiteral("DESCRICAO")).asString());
        v.ui->Edit4->setText(v.Qy_Produtos.field(QStringLiteral("UN")).asString());
        v.ui->RealEdit5->setValue(v.Qy_Produtos.field(QStringLiteral("VL_VENDA")).asDouble());
        const bool raw = v.Qy_Produtos.field(QStringLiteral("LINHA")).asString() == QLatin1String("1");
        v.ui->RealEdit1->setEnabled(true);
        v.ui->RealEdit2->setEnabled(raw);
        v.ui->RealEdit3->setEnabled(raw);
        d.accept();
    };
}

class SalesWalkTest : public SalesSaveTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    // One walk; the steps taken, for the replay, and the first fault found.
    QString walk(std::uint64_t seed, int steps, QStringList& taken)
    {
        Seeded r(seed);
        QString consultNumber;
        prompts->answerOthersBy(seededAnswers(r, consultNumber));
        // "C&onsultar" takes the number typed.
        shell::unregisterForm(QStringLiteral("TF_Consped"));
        forms->openOthersBy(testsupport::Pickers{}
                                .with(QStringLiteral("TF_Pescliven"), chooseClient)
                                .with(QStringLiteral("TF_Pespro"), chooseProduct(r, ctx)));
        // The negative entry offered; several architects share the RT;
        // interest of 0,1 % a day past 60
        // days on the plan.
        lossSwitch_ = false;
        took_.clear();
        walkSwitches();
        exec("update PRODUTOS set PERDA = 10 where CODIGO = :p", {{"p", int(kGranito)}});
        exec("insert into SERVICO (CODIGO, DESCRICAO, UM, INDICE) values (:c, 'INSTALACAO', 'UN', 1)",
             {{"c", kGrupoInstalacao}});
        param(QStringLiteral("IND_SER"), QStringLiteral("0"));
        param(QStringLiteral("PAR1"), 0.1);
        param(QStringLiteral("PAR2"), 60);
        // Production orders of the marked items only.
        param(QStringLiteral("ENTREGA"), QStringLiteral("2"));

        // A seller who may give the line discount.
        ctx.libera = salesformtest::rightsWithout({136});
        TF_Vendas& f = open();
        Ui::TF_Vendas& u = *f.ui;
        static const double quantities[] = {1, 2, 3, 0.5};
        QString fault;
        Prices beforeMajoration;
        for (int step = 0; step < steps && fault.isEmpty(); ++step) {
            // The commands by weight: "Novo" and "Cancelar" seldom, so that
            // a document lives long enough to meet the others.
            static const int byWeight[] = {0, 1,  1,  2,  2,  3,  4,  4,  5,  5,  9,  10, 6,  6,  7,  8, 8,
                                           8, 11, 11, 12, 13, 14, 15, 15, 16, 17, 18, 18, 19, 19, 20, 20};
            const int pick = byWeight[r.below(int(std::size(byWeight)))];
            switch (pick) {
            case 0:
                if (!u.BitBtn1->isEnabled())
                    continue;
                taken << QStringLiteral("Novo");
                f.BitBtn1Click();
                TF_Vendas::choose(u.DBLookupComboBox1, QStringLiteral("PEDRO"));
                break;
            case 1:
            case 2: {
                if (!u.cmdNovo->isEnabled() || U_Vendas.VendaModo.isEmpty())
                    continue;
                const double qty = quantities[r.below(4)];
                // The box typed 0 for half the quantities, so that the seeds
                // walk the roads they walked.
                const bool typedZero = qty == 2 || qty == 0.5;
                taken << QStringLiteral("Incluir %1%2")
                             .arg(qty)
                             .arg(typedZero ? QStringLiteral(", Acres. 0") : QString());
                const Money sold = u.RealEdit10->money();
                const qint64 rows = f.tMovitemp.isActive() ? f.tMovitemp.recordCount() : 0;
                f.cmdNovoClick();
                u.Edit15->setText(QStringLiteral("COZINHA"));
                u.RealEdit1->setValue(qty);
                if (!f.RealEdit1Exit())
                    continue;
                if (u.RealEdit2->isEnabled()) {
                    u.RealEdit2->setValue(1.5);
                    f.RealEdit2Exit();
                    u.RealEdit3->setValue(0.6);
                    f.RealEdit3Exit();
                }
                // "Confirma" clicked: "Acres.Serviço", where the focus
                // went after the measures, is left.
                if (u.RealEdit4->isEnabled()) {
                    if (typedZero && !u.RealEdit4->isReadOnly())
                        u.RealEdit4->setValue(0);
                    f.RealEdit4Exit();
                }
                const Money line = u.RealEdit7->money();
                f.BitBtn13Click();
                if (f.tMovitemp.isActive() && f.tMovitemp.recordCount() > rows)
                    fault = includedFault(f, line, sold);
                break;
            }
            case 3: {
                QAction* a = f.item(QStringLiteral("EfetuarDescontoparaTotosoItensdoOramento1"));
                if (!a || !a->isEnabled() || U_Vendas.VendaModo.isEmpty())
                    continue;
                taken << QStringLiteral("Desconto na linha 10%");
                a->trigger();
                u.RealEdit18->setValue(10);
                priceToolsOf(f)->BitBtn20Click();
                break;
            }
            case 4:
                if (!u.RadioButton2->isEnabled() || u.RadioButton2->isChecked())
                    continue;
                taken << QStringLiteral("Pedido");
                u.RadioButton2->click();
                break;
            case 5: {
                if (!u.RadioButton4->isEnabled() || !u.RadioButton2->isChecked())
                    continue;
                const int n = 1 + r.below(3);
                const double down = r.below(3) == 0 ? 100 : 0;
                const int days = r.below(3) == 0 ? 90 : 30;
                taken << QStringLiteral("A Prazo, entrada %1, %2 parcelas a %3 dias, Gerar, Confirmar")
                             .arg(down)
                             .arg(n)
                             .arg(days);
                u.RadioButton4->click();
                planOnTerms(f, n, down, days);
                break;
            }
            case 9: {
                if (!u.RadioButton3->isEnabled() || !u.RadioButton2->isChecked())
                    continue;
                taken << QStringLiteral("A Vista, DINHEIRO");
                u.RadioButton3->click();
                if (u.Panel17->isVisible()) {
                    TF_Vendas::choose(u.ComboBox3, QStringLiteral("DINHEIRO"));
                    planOf(f)->Button3Click();
                }
                break;
            }
            case 10: {
                if (!f.tMovitemp.isActive() || f.tMovitemp.isEmpty())
                    continue;
                // A row clicked, then "&Excluir" when the form offers it.
                const int row = r.below(int(f.tMovitemp.recordCount()));
                f.tMovitemp.moveTo(row);
                f.DBGrid1CellClick();
                if (!u.cmdExcluir->isEnabled())
                    continue;
                taken << QStringLiteral("Excluir item %1").arg(row + 1);
                u.cmdExcluir->click();
                break;
            }
            case 11: {
                QAction* a = f.item(QStringLiteral("MarjorarOramento1"));
                if (!a || !a->isEnabled() || U_Vendas.VendaModo.isEmpty())
                    continue;
                VendasPriceTools& t = *priceToolsOf(f);
                a->trigger();
                if (!t.Panel22->isVisible())
                    continue;
                if (t.BitBtn33->text() == QLatin1String("Executar")) {
                    taken << QStringLiteral("Majorar 30%, Executar");
                    beforeMajoration = scratchPrices();
                    t.CheckBox36->setChecked(true);
                    t.RealEdit30->setValue(30);
                    t.BitBtn33Click();
                } else {
                    taken << QStringLiteral("Majorar, Desfazer");
                    t.BitBtn33Click();
                    fault = raisedAfterUndo(beforeMajoration);
                }
                break;
            }
            case 12: {
                QAction* a = f.item(QStringLiteral("CopiarAmbiente1"));
                if (!a || !a->isEnabled() || U_Vendas.VendaModo.isEmpty() || !f.tMovitemp.isActive() ||
                    f.tMovitemp.isEmpty())
                    continue;
                static const QString rooms[] = {QStringLiteral("COZINHA"), QStringLiteral("SALA")};
                const QString from = rooms[r.below(2)];
                const QString to = from == rooms[0] ? rooms[1] : rooms[0];
                taken << QStringLiteral("Copiar ambiente %1 para %2").arg(from, to);
                a->trigger();
                RoomCopyPanel& copy = *roomCopyPanelOf(f);
                copy.ui->Edit21->setText(from);
                copy.Edit21Exit();
                copy.ui->Edit22->setText(to);
                copy.Edit22Exit();
                copy.BitBtn14Click();
                u.Panel9->hide();
                break;
            }
            case 13: {
                QAction* a = f.item(QStringLiteral("LanarcomValorNegativo1"));
                if (!a || !a->isEnabled() || U_Vendas.VendaModo.isEmpty() || !f.tMovitemp.isActive() ||
                    f.tMovitemp.isEmpty())
                    continue;
                const int row = r.below(int(f.tMovitemp.recordCount()));
                f.tMovitemp.moveTo(row);
                f.DBGrid1CellClick();
                taken << QStringLiteral("Lançar com valor negativo o item %1").arg(row + 1);
                a->trigger();
                if (U_Vendas.ItemModo != QLatin1String("2"))
                    continue;
                if (f.RealEdit1Exit())
                    f.BitBtn13Click();
                break;
            }
            case 14: {
                QAction* a = f.item(QStringLiteral("SubstituirMaterial1"));
                if (!a || !a->isEnabled() || U_Vendas.VendaModo.isEmpty() || !f.tMovitemp.isActive() ||
                    f.tMovitemp.isEmpty())
                    continue;
                const int row = r.below(int(f.tMovitemp.recordCount()));
                f.tMovitemp.moveTo(row);
                f.DBGrid1CellClick();
                a->trigger();
                MaterialPanel& m = *materialPanelOf(f);
                if (!m.isVisible())
                    continue;
                const int code = kProducts[r.below(int(std::size(kProducts)))];
                const bool room = r.below(2) == 0;
                taken << QStringLiteral("Substituir o material do item %1 por %2%3")
                             .arg(row + 1)
                             .arg(code)
                             .arg(room ? QStringLiteral(" no ambiente") : QString());
                f.Qy_Produtos.locate(QStringLiteral("CODIGO"), code);
                m.ui->Edit27->setText(QString::number(code));
                m.ui->Edit25->setText(f.Qy_Produtos.field(QStringLiteral("DESCRICAO")).asString());
                m.ui->CheckBox21->setChecked(room);
                m.BitBtn22Click();
                m.hide();
                break;
            }
            case 15: {
                if (U_Vendas.VendaModo.isEmpty() || !u.BitBtn63->isEnabled())
                    continue;
                const double share = 1 + r.below(3);
                taken << QStringLiteral("Arquitetos: RT 5%, + CLARA %1").arg(share);
                f.BitBtn63Click();
                if (!u.Panel35->isVisibleTo(&f))
                    continue;
                u.RealEdit73->setValue(5);
                u.Edit61->setText(QStringLiteral("CLA"));
                f.BitBtn65Click();
                f.BitBtn66Click();
                u.RealEdit75->setValue(share);
                f.SpeedButton19Click();
                f.BitBtn64Click();
                break;
            }
            case 16: {
                if (U_Vendas.VendaModo.isEmpty() || !u.BitBtn63->isEnabled())
                    continue;
                f.BitBtn63Click();
                if (!u.Panel35->isVisibleTo(&f))
                    continue;
                taken << QStringLiteral("Arquitetos: -");
                f.SpeedButton20Click();
                f.BitBtn64Click();
                break;
            }
            case 17: {
                // "C&onsultar" of a stored budget or order, its number typed.
                if (!U_Vendas.VendaModo.isEmpty() || !u.BitBtn5->isEnabled())
                    continue;
                const QVariantList stored = column(
                    "select CODIGO from MOVIMENTO where TIPO in ('1', '2') "
                    "order by CODIGO");
                if (stored.isEmpty())
                    continue;
                consultNumber = stored.at(r.below(int(stored.size()))).toString();
                taken << QStringLiteral("Consultar %1").arg(consultNumber);
                u.BitBtn5->click();
                break;
            }
            case 18: {
                // "Gerar Ordem de Produção" of the order shown, its items
                // marked by "Marcar Todos", "Marcar este ambiente" or a
                // double click, then "&Gravar".
                QAction* a = f.item(QStringLiteral("GerarRomaneiodeEntrega1"));
                if (!a || !a->isEnabled() || !U_Vendas.VendaModo.isEmpty())
                    continue;
                const int order = u.Edit1->text().toInt();
                a->trigger();
                if (U_Vendas.GeraDocModo != QLatin1String("1"))
                    continue;
                QString how;
                switch (r.below(3)) {
                case 0:
                    how = QStringLiteral("Marcar Todos");
                    BitBtn29Click(f);
                    break;
                case 1:
                    how = QStringLiteral("Marcar este ambiente");
                    if (!f.tMovitemp.isEmpty())
                        f.tMovitemp.moveTo(r.below(int(f.tMovitemp.recordCount())));
                    BitBtn30Click(f);
                    break;
                default:
                    how = QStringLiteral("nada marcado");
                    if (f.tMovitemp.isEmpty())
                        break;
                    {
                        const int row = r.below(int(f.tMovitemp.recordCount()));
                        how = QStringLiteral("duplo clique no item %1").arg(row + 1);
                        f.tMovitemp.moveTo(row);
                    }
                    DBGrid6DblClick(f);
                    break;
                }
                taken << QStringLiteral("Gerar Ordem de Produção do pedido %1, %2, Gravar").arg(order).arg(how);
                u.BitBtn2->click();
                fault = productionFault(order);
                break;
            }
            case 6:
                if (!u.BitBtn4->isEnabled())
                    continue;
                taken << QStringLiteral("Alterar");
                f.BitBtn4Click();
                break;
            case 7:
                if (!u.BitBtn7->isEnabled())
                    continue;
                taken << QStringLiteral("Cancelar");
                u.BitBtn7->click();
                break;
            case 19: {
                // The register between the actions: the stone's loss
                // changed, or the loss switch turned.
                if (r.below(2) == 0) {
                    const int loss = r.below(2) == 0 ? 10 : 30;
                    taken << QStringLiteral("Produtos: perda do granito %1%").arg(loss);
                    exec("update PRODUTOS set PERDA = :l where CODIGO = :p", {{"l", loss}, {"p", int(kGranito)}});
                } else {
                    lossSwitch_ = !lossSwitch_;
                    taken << QStringLiteral("Parâmetros: baixa com a perda %1")
                                 .arg(lossSwitch_ ? QStringLiteral("ligada") : QStringLiteral("desligada"));
                    walkSwitches();
                }
                break;
            }
            case 20: {
                // "Cancelamento" of a stored order with "Atualizar o Saldo
                // de Estoque", from the consultation.
                if (!U_Vendas.VendaModo.isEmpty() || took_.isEmpty())
                    continue;
                QList<int> orders = took_.keys();
                std::sort(orders.begin(), orders.end());
                const int order = orders.at(r.below(int(orders.size())));
                taken << QStringLiteral("Cancelamento do pedido %1 com o estoque").arg(order);
                const QHash<int, double> before = stocks();
                sales::consult::ConsultActions(ctx).cancelOrder(order, false, true);
                const QHash<int, double> after = stocks();
                for (const int product : kProducts)
                    if (std::abs(after.value(product) - before.value(product) - took_[order].value(product)) > 0.00005)
                        fault = QStringLiteral("pedido %1 cancelado: produto %2 recebeu %3, a gravação tirou %4")
                                    .arg(order)
                                    .arg(product)
                                    .arg(after.value(product) - before.value(product))
                                    .arg(took_[order].value(product));
                took_.remove(order);
                break;
            }
            case 8: {
                if (!u.BitBtn2->isEnabled())
                    continue;
                const QHash<int, double> before = stocks();
                taken << QStringLiteral("Gravar");
                u.Edit16->setText(QStringLiteral("20 DIAS"));
                if (planRefused(f)) {
                    // The panel the refusal opened: the plan made again
                    // there is taken.
                    taken << QStringLiteral("Recusado pelo valor: 2 parcelas a 30 dias, Gerar, Confirmar, Gravar");
                    planOnTerms(f, 2, 0, 30);
                    if (planRefused(f)) {
                        fault = QStringLiteral("plano recusado de novo pelo valor do documento");
                        break;
                    }
                }
                if (!U_Vendas.VendaModo.isEmpty())
                    break;  // refused: the form stays in edit
                fault = storedDocumentFault(u.Edit1->text().toInt());
                if (fault.isEmpty())
                    fault = savedStockFault(u.Edit1->text().toInt(), before);
                break;
            }
            }
            if (fault.isEmpty())
                fault = totalsFault(f);
        }
        if (qEnvironmentVariableIsSet("SALES_WALK_TRACE")) {
            QStringList said;
            for (const kit::ui::PromptRecord& p : prompts->shown())
                said << p.text;
            qInfo().noquote() << taken.join(u'\n') << "\n--- said:\n" << said.join(u'\n');
        }
        return fault;
    }

    // "A Prazo"'s plan: `n` instalments the first due in `days`, `down` as
    // the down payment, generated and confirmed.
    static void planOnTerms(TF_Vendas& f, int n, double down, int days)
    {
        Ui::TF_Vendas& u = *f.ui;
        VendasPlan& p = *planOf(f);
        if (!u.Panel4->isVisible())
            p.Button1Click();
        u.RealEdit15->setValue(down);
        p.RealEdit15Exit();
        if (u.ComboBox1->isEnabled()) {
            TF_Vendas::choose(u.ComboBox1, QStringLiteral("DINHEIRO"));
            p.ComboBox1Exit();
        }
        u.RealEdit14->setValue(n);
        p.RealEdit14Exit();
        TF_Vendas::choose(u.ComboBox2, QStringLiteral("BOLETO"));
        u.MaskEdit2->setDate(QDate::currentDate().addDays(days));
        p.MaskEdit2Exit();
        p.BitBtn8Click();
        p.BitBtn10Click();
    }

    // "&Gravar" pressed: whether the save refused the plan for the
    // document's value.
    bool planRefused(TF_Vendas& f)
    {
        const qsizetype before = prompts->shown().size();
        f.ui->BitBtn2->click();
        const QVector<kit::ui::PromptRecord>& shown = prompts->shown();
        for (qsizetype i = before; i < shown.size(); ++i)
            if (shown.at(i).text == sales::save::kValorMudouParcelas)
                return true;
        return false;
    }

    // A document in edit, no item open: "Total Geral:" against what the
    // save would store for the items ("" when they agree).
    QString totalsFault(TF_Vendas& f)
    {
        if ((U_Vendas.VendaModo != QLatin1String("1") && U_Vendas.VendaModo != QLatin1String("2")) ||
            !U_Vendas.ItemModo.isEmpty() || !U_Vendas.ItemEmEdicao.isEmpty())
            return {};
        if (f.Transtemp.isActive())
            f.Transtemp.commitRetaining();
        DocumentTotals t = f.totals();
        sales::save::SalesSave preview(db(), session(), U_Vendas);
        t.sales = preview.itemsTotal(sales::save::documentOf(f));
        t.recomputeGrand();
        if (t.grand == f.ui->RealEdit11->money())
            return {};
        return QStringLiteral("Total Geral: %1, os itens: %2")
            .arg(kit::text::money(f.ui->RealEdit11->money()), kit::text::money(t.grand));
    }

    // An item just confirmed: its line's total against the row the grid
    // shows and what "Total de Vendas:" rose by from `sold` ("" when they
    // agree).
    static QString includedFault(TF_Vendas& f, Money line, Money sold)
    {
        const Money row = f.tMovitemp.field(QStringLiteral("TOTAL_VISTA")).money();
        const Money rose = f.ui->RealEdit10->money() - sold;
        if (row == line && rose == line)
            return {};
        return QStringLiteral("item incluído: a linha %1, a grade %2, Total de Vendas subiu %3")
            .arg(kit::text::money(line), kit::text::money(row), kit::text::money(rose));
    }

    // What the stored document says against itself ("" when it agrees).
    QString storedDocumentFault(int code)
    {
        if (code == 0)
            return {};
        const QVariantMap c{{"c", code}};
        const Money rt = Money::fromDouble(money("select IND_COMARQ from MOVIMENTO where CODIGO = :c", c));
        const Money shares = Money::fromDouble(money("select sum(INDICE) from RTPED where C_VENDA = :c", c));
        if (shares > rt)
            return QStringLiteral("documento %1: RT %2 %, arquitetos %3 %")
                .arg(code)
                .arg(kit::text::money(rt), kit::text::money(shares));
        if (scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString() != QLatin1String("2"))
            return {};
        if (count("CONTASR", "where C_VENDA = :c", c) == 0)
            return {};
        // Nothing is ever received in the walk: the plan is for the whole
        // value, and above it only by the interest of a due date past the
        // days without interest.
        const Money value = Money::fromDouble(money("select VALOR from MOVIMENTO where CODIGO = :c", c));
        const Money received = Money::fromDouble(money("select sum(VALOR_PA) from CONTASR where C_VENDA = :c", c));
        const bool interest = count("CONTASR", "where C_VENDA = :c and DTVEN > current_date + 60", c) > 0;
        const Money gap = received - value;
        const Money cent = Money::fromDouble(0.01);
        const Money ceiling = interest ? Money::fromDouble(value.toDouble() * 0.1) + cent : cent;
        if (gap > ceiling || gap < -cent)
            return QStringLiteral("documento %1: VALOR %2, receber %3")
                .arg(code)
                .arg(kit::text::money(value), kit::text::money(received));
        return {};
    }

    // The switches of the walk, where the save and the consultation read them.
    void walkSwitches()
    {
        switches(lossSwitch_ ? std::initializer_list<int>{30, 49} : std::initializer_list<int>{30}, {15, 61, 86});
        ctx.controle = scalar("select CONTROLE from PARAM").toString();
        ctx.controle1 = scalar("select CONTROLE1 from PARAM").toString();
    }

    QHash<int, double> stocks()
    {
        QHash<int, double> out;
        for (const int product : kProducts)
            out.insert(product,
                       money("select coalesce(SALDO_M2, 0) from PRODUTOS where CODIGO = :p", {{"p", product}}));
        return out;
    }

    // After a save that stored document `code`: an order saved for the first
    // time took each product's stock once, by its items as the register and
    // the loss switch stand now; a budget or an order saved again took
    // nothing. What each order took is kept, and the catalogue lacks what
    // the orders not cancelled took.
    QString savedStockFault(int code, const QHash<int, double>& before)
    {
        const QHash<int, double> after = stocks();
        const bool order =
            code != 0 &&
            scalar("select TIPO from MOVIMENTO where CODIGO = :c", {{"c", code}}).toString() == QLatin1String("2");
        const bool first = order && !took_.contains(code);
        for (const int product : kProducts) {
            double due = 0;
            if (first)
                due = money(
                    "select coalesce(sum(case p.LINHA when '1' then m.QTDE_M2 * (1 + coalesce(p.PERDA, 0) * cast("
                    ":loss as double precision) / 100) when '2' then m.QTDE else 0 end), 0) from MOVIMENTO1 m join "
                    "PRODUTOS p on "
                    "cast(p.CODIGO as varchar(12)) = trim(m.COD_PRODUTO) where m.N_VENDAS = :c and "
                    "p.CODIGO = :p",
                    {{"c", code}, {"p", product}, {"loss", lossSwitch_ ? 1 : 0}});
            const double took = before.value(product) - after.value(product);
            if (std::abs(took - due) > 0.0005)
                return QStringLiteral("documento %1: produto %2 perdeu %3 no estoque, os itens pedem %4")
                    .arg(code)
                    .arg(product)
                    .arg(took)
                    .arg(due);
            if (first)
                took_[code][product] = took;
        }
        for (const int product : kProducts) {
            double held = 0;
            for (const QHash<int, double>& o : std::as_const(took_))
                held += o.value(product);
            if (std::abs(after.value(product) + held) > 0.0005)
                return QStringLiteral("produto %1: estoque %2 para os pedidos gravados, que tiraram %3")
                    .arg(product)
                    .arg(after.value(product))
                    .arg(held);
        }
        return {};
    }

    // An item of the order in two of its production orders, or a
    // production order's item that names no item of the order.
    QString productionFault(int order)
    {
        const QVariant twice = scalar(
            "select first 1 m1.COD_ITEM from MOVENTREGA1 m1 join MOVENTREGA m on m.CODIGO = m1.N_VENDAS "
            "where m.N_VENDA = :o group by m1.COD_ITEM having count(*) > 1",
            {{"o", order}});
        if (!twice.isNull())
            return QStringLiteral("pedido %1: item %2 em duas ordens de produção").arg(order).arg(twice.toString());
        const QVariant stranger = scalar(
            "select first 1 m1.COD_ITEM from MOVENTREGA1 m1 join MOVENTREGA m on m.CODIGO = m1.N_VENDAS "
            "where m.N_VENDA = :o and not exists (select 1 from MOVIMENTO1 i where i.N_VENDAS = :o "
            "and i.I_VENDAS = m1.COD_ITEM)",
            {{"o", order}});
        if (!stranger.isNull())
            return QStringLiteral("pedido %1: a ordem de produção nomeia o item %2, que o pedido não tem")
                .arg(order)
                .arg(stranger.toString());
        return {};
    }

    bool lossSwitch_ = false;
    // What each stored order's save took, by product (removed at its cancel).
    QHash<int, QHash<int, double>> took_;

    QVariantList column(const QString& sql)
    {
        QVariantList out;
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, sql);
        for (q.open(); !q.eof(); q.next())
            out << q.field(0).value();
        return out;
    }

    // The user's item prices before the majoration: by row and, for the
    // rows added since (a copy may have changed its material since), the
    // dearest of them all.
    struct Prices {
        QHash<int, double> byRow;
        double dearest = 0;
    };
    Prices scratchPrices()
    {
        Prices p;
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select COD1, PRECO_UNIT from X_MOVITEMP where USUARIO = 7"));
        for (q.open(); !q.eof(); q.next()) {
            const double price = std::abs(q.field(1).asDouble());
            p.byRow.insert(q.field(0).asInt(), price);
            p.dearest = std::max(p.dearest, price);
        }
        return p;
    }

    // After "Desfazer": a line above what it cost before the majoration
    // (or, when added since, above the dearest line then), and above its
    // catalogue price, is a raise the undo missed.
    QString raisedAfterUndo(const Prices& before)
    {
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select x.COD1, x.COD_PRODUTO, x.PRECO_UNIT, p.VL_VENDA from X_MOVITEMP x "
                                            "left join PRODUTOS p on p.CODIGO = x.COD_PRODUTO where x.USUARIO = 7"));
        for (q.open(); !q.eof(); q.next()) {
            const int row = q.field(0).asInt();
            const QString product = q.field(1).asString();
            const double price = std::abs(q.field(2).asDouble());
            double bound = q.field(3).asDouble();
            bound = std::max(bound, before.byRow.contains(row) ? before.byRow.value(row) : before.dearest);
            if (price > bound + 0.005)
                return QStringLiteral("item %1 (produto %2) a %3 depois de Desfazer, antes %4")
                    .arg(row)
                    .arg(product)
                    .arg(price)
                    .arg(bound);
        }
        return {};
    }
};

// The seeds CI walks, each on a fresh database; SALES_WALK_SEED walks only
// the one given (SALES_WALK_STEPS steps, 1000 unless told).
std::vector<std::uint64_t> walkSeeds()
{
    if (qEnvironmentVariableIsSet("SALES_WALK_SEED"))
        return {qEnvironmentVariable("SALES_WALK_SEED").toULongLong()};
    // 5 and 19 once met an order whose receivables were for a total other
    // than its stored value (a plan made before a line discount); 1, 2 and
    // 12 an item in two production orders of its order; 11 and 18 an
    // architect's share given on a cancelled edit kept by the document; 50
    // a production order of an order just saved that named its items by the
    // keys they had before the save; 8, 12, 13 and 37 a cancel that gave
    // back another amount than the order's save took (the stone's loss
    // changed, or the loss switch turned, in between).
    return {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 18, 19, 37, 50};
}

int walkSteps()
{
    if (!qEnvironmentVariableIsSet("SALES_WALK_SEED"))
        return 300;
    const int steps = qEnvironmentVariableIntValue("SALES_WALK_STEPS");
    return steps > 0 ? steps : 1000;
}

TEST_P(SalesWalkTest, EverySavedDocumentAgreesWithItself)
{
    QStringList taken;
    const QString fault = walk(GetParam(), walkSteps(), taken);
    EXPECT_TRUE(fault.isEmpty()) << "seed " << GetParam() << " after " << taken.size()
                                 << " steps: " << fault.toStdString() << "\n  "
                                 << taken.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, SalesWalkTest, ::testing::ValuesIn(walkSeeds()));

// Rows of the walk over one road: a labour item of a service group of index
// 1, 12 at 80,00, PARAM.IND_SER "0", CONTROLE1 17 "F", "Acres.Serviço" read
// as "%" (CONTROLE 8 "F") or "$"; the box typed 0 or left as it came, the
// document's RT at 0 or 10 %. The line, the grid, "Total de Vendas:" and
// the stored row agree: quantity × unit price, what the box adds (on "%"
// that percentage of quantity × price) and the RT.
struct LabourRow {
    const char* name;
    bool dollar;
    bool typedZero;
    double rt;
    double line;
    double box;  // what "Acres.Serviço" shows, and the row stores, after it is left
};

void PrintTo(const LabourRow& r, std::ostream* os)
{
    *os << r.name;
}

const LabourRow kLabourRows[] = {
    {"percent, left as it came", false, false, 0, 969.60, 9.60},
    {"percent, typed 0", false, true, 0, 960, 0},
    {"dollar, left as it came", true, false, 0, 961, 1},
    {"dollar, typed 0", true, true, 0, 960, 0},
    {"percent, left as it came, RT 10", false, false, 10, 1076.27, 9.60},
    {"percent, typed 0, RT 10", false, true, 10, 1066.67, 0},
    {"dollar, left as it came, RT 10", true, false, 10, 1067.67, 1},
    {"dollar, typed 0, RT 10", true, true, 10, 1066.67, 0},
};

class SalesWalkLabourRowTest : public SalesSaveTest, public ::testing::WithParamInterface<LabourRow> {};

TEST_P(SalesWalkLabourRowTest, TheLineTheGridTheTotalAndTheStoredRowAgree)
{
    const LabourRow& c = GetParam();
    if (c.dollar)
        switches({8, 30}, {61});
    else
        switches({30}, {61});
    ctx.controle = scalar("select CONTROLE from PARAM").toString();
    ctx.controle1 = scalar("select CONTROLE1 from PARAM").toString();
    exec("insert into SERVICO (CODIGO, DESCRICAO, UM, INDICE) values (:c, 'INSTALACAO', 'UN', 1)",
         {{"c", kGrupoInstalacao}});
    param(QStringLiteral("IND_SER"), QStringLiteral("0"));
    param(QStringLiteral("LIMIRT"), 20);
    TF_Vendas& f = open();
    Ui::TF_Vendas& u = *f.ui;
    startNew();
    if (c.rt > 0) {
        TF_Vendas::choose(u.DBLookupComboBox2, QStringLiteral("CLARA"));
        f.SpeedButton3Click();
        u.RealEdit16->setValue(c.rt);
        ASSERT_TRUE(f.RealEdit16Exit());
    }
    forms->expect("TF_Pespro", [this](QDialog& d) {
        pickInSearch(ctx, kInstalar, kGrupoInstalacao);
        d.accept();
    });
    f.cmdNovoClick();
    ASSERT_EQ(u.RealEdit4->money(), Money(1));
    ASSERT_EQ(u.SpeedButton9->text(), c.dollar ? QStringLiteral("$") : QStringLiteral("%"));
    u.Edit15->setText(QStringLiteral("COZINHA"));
    u.RealEdit1->setValue(12);
    ASSERT_TRUE(f.RealEdit1Exit());
    if (c.typedZero)
        u.RealEdit4->setValue(0);
    ASSERT_TRUE(f.RealEdit4Exit());
    const Money line = u.RealEdit7->money();
    EXPECT_EQ(line, Money::fromDouble(c.line));
    EXPECT_EQ(u.RealEdit4->money(), Money::fromDouble(c.box));
    f.BitBtn13Click();
    ASSERT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 1);
    EXPECT_EQ(f.tMovitemp.field(QStringLiteral("TOTAL_VISTA")).money(), line);
    EXPECT_EQ(f.tMovitemp.field(QStringLiteral("TOTAL_PRAZO")).money(), Money::fromDouble(c.box));
    EXPECT_EQ(u.RealEdit10->money(), line);

    u.Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + sales::save::kConfirmaPrazo, true);
    u.BitBtn2->click();
    const int code = u.Edit1->text().toInt();
    ASSERT_GT(code, 0);
    EXPECT_EQ(Money::fromDouble(money("select TOTAL_VISTA from MOVIMENTO1 where N_VENDAS = :c", {{"c", code}})), line);
    EXPECT_EQ(Money::fromDouble(money("select TOTAL_PRAZO from MOVIMENTO1 where N_VENDAS = :c", {{"c", code}})),
              Money::fromDouble(c.box));
}

INSTANTIATE_TEST_SUITE_P(Rows, SalesWalkLabourRowTest, ::testing::ValuesIn(kLabourRows));

}  // namespace
