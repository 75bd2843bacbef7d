// A seeded walk over purchases and stock: from a fixed list of seeds (or the
// one PURCHASES_WALK_SEED names, PURCHASES_WALK_STEPS steps;
// PURCHASES_WALK_TRACE prints every walk), each on a fresh database, it picks
// one live command at a time: a new purchase order of one to three items on
// one of two days; the goods receipt of an open order, and in it "&Confirma"
// of an item (what is proposed, a part, a quantity given back, or only its
// sales order, on one of two days), "Lançar as Entradas", "&Confirma a
// Liquidação do Pedido" (asked by the seed, the difference adjusted or not),
// "&Sair"; "&Excluir" of a purchase; the stock card's "Confirma" of the
// available balance, the physical one or both. After every command it reads
// the stored rows: each product's SALDO_M2 is its start plus what was
// posted, less what a deletion gave back, or the value an adjustment typed
// since; it is what "Acerto do Estoque" would compute; every item holds what
// its receipts took; no settled purchase keeps an item confirmed and not
// posted; no window said an error.
#include "purchasing/purchases/GoodsReceipt.h"
#include "purchasing/purchases/PurchaseDocument.h"
#include "purchasing/purchases/U_Entra.h"
#include "purchasing/stock/StockModel.h"
#include "purchasing/stock/U_Movestoque.h"

#include "ui_U_Entra.h"
#include "ui_U_Movestoque.h"

#include "../PurchasingFixture.h"
#include "Seeded.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "support/RuledUi.h"
#include "support/ScriptedPromptsGuard.h"

#include <QHash>
#include <QMap>
#include <cmath>
#include <memory>

using namespace purchasing::purchases;
using purchasingwalk::Seeded;

namespace purchaseswalk {
namespace {

constexpr const char* kWalk = "PURCHASES_WALK";

double cents(double v)
{
    return kit::text::roundHalfUp(v, 2);
}

// The products the walk buys: two raw materials and a resale product.
struct Stocked {
    int codigo;
    const char* linha;
    const char* descricao;
};
constexpr Stocked kProducts[] = {{1, "1", "GRANITO PRETO"}, {2, "2", "CUBA INOX"}, {3, "1", "MARMORE BRANCO"}};

const QDate kDays[] = {QDate(2024, 3, 5), QDate(2024, 3, 6)};

// The kinds of command the CI seeds must each run at least once.
const QStringList kKinds{QStringLiteral("Novo pedido"),
                         QStringLiteral("Entrada"),
                         QStringLiteral("Confirma o proposto"),
                         QStringLiteral("Confirma uma parte"),
                         QStringLiteral("Confirma devolução"),
                         QStringLiteral("Confirma só o pedido de venda"),
                         QStringLiteral("Confirma depois da liquidação"),
                         QStringLiteral("Lançar as Entradas"),
                         QStringLiteral("Liquidação com ajuste"),
                         QStringLiteral("Liquidação sem ajuste"),
                         QStringLiteral("Liquidação sem diferença"),
                         QStringLiteral("Liquidação respondida Não"),
                         QStringLiteral("Sair"),
                         QStringLiteral("Excluir"),
                         QStringLiteral("Excluir recusado"),
                         QStringLiteral("Cartão: disponível"),
                         QStringLiteral("Cartão: físico"),
                         QStringLiteral("Cartão: os dois"),
                         QStringLiteral("Cartão: Não"),
                         QStringLiteral("Ajuste automático"),
                         QStringLiteral("Ajuste automático: Não")};

class PurchasesWalkTest : public purchasingtest::PurchasingTest {
protected:
    // The walk's own account of what it did.
    struct Item {
        int codigo = 0;
        int product = 0;
        double ordered = 0;
        double received = 0;
        double pending = 0;  // confirmed and not yet posted
    };
    struct Purchase {
        bool settled = false;
        QVector<Item> items;
    };
    QMap<int, Purchase> purchases_;
    QMap<int, double> stock_;

    // A fresh database with the products at their start (each start a
    // manual entry, so that the recompute agrees with it) and the supplier.
    void fresh(Seeded& r, bool first)
    {
        if (!first) {
            TearDown();
            SetUp();
        }
        purchases_.clear();
        stock_.clear();
        static const double starts[] = {0, 5, 12.5};
        for (const Stocked& p : kProducts) {
            const double start = r.pick(starts);
            product(p.codigo, p.linha, p.descricao, 10, "1", start);
            stock_[p.codigo] = start;
            if (start != 0)
                exec(QStringLiteral(
                         "insert into MOVESTOQUE (CODIGO, DATA, CODPRO, NOMPRO, HISTORICO, QTDE, IE, "
                         "QTDE_F) values (gen_id(GEN_MOVESTOQUE_ID, 1), '2024-01-02', :p, :n, 'INICIAL', :q, 'E', :q)"),
                     {{"p", p.codigo}, {"n", QString::fromLatin1(p.descricao)}, {"q", start}});
        }
        supplier(1, "PEDREIRA SUL");
    }

    QString walk(std::uint64_t seed, int steps, QStringList& taken, purchasingwalk::Kinds& kinds)
    {
        Seeded r(seed);
        fresh(r, firstSeed_);
        firstSeed_ = false;
        testsupport::ScriptedPromptsGuard prompts;
        // Every question answered by the seed, "Sim" three times in four;
        // each answer kept, by the question.
        QVector<std::pair<QString, bool>> answered;
        prompts->answerOthersBy([&r, &answered](const kit::ui::PromptRecord& asked, const QString& initial) {
            if (asked.kind != kit::ui::PromptKind::Confirm && asked.kind != kit::ui::PromptKind::Choice)
                return testsupport::sayNo(asked, initial);
            const bool yes = r.below(4) != 0;
            answered.append({asked.text, yes});
            return yes ? testsupport::sayYes(asked, initial) : testsupport::sayNo(asked, initial);
        });
        // The answer given to `question` since `from` answers: nullopt when
        // it was not asked.
        const auto answerTo = [&answered](const QString& question, qsizetype from) -> std::optional<bool> {
            for (qsizetype i = from; i < answered.size(); ++i)
                if (answered.at(i).first == question)
                    return answered.at(i).second;
            return std::nullopt;
        };
        const purchasing::Context ctx = context();
        std::unique_ptr<TF_Entra> receipt;
        int receiptOf = 0;
        QString fault;
        // A step is a command taken: a pick that finds its command not live
        // picks again.
        for (int picks = 0; taken.size() < steps && fault.isEmpty() && picks < 50 * steps; ++picks) {
            const qsizetype said = prompts->shown().size();
            const qsizetype asked = answered.size();
            static const int byWeight[] = {0, 0, 1, 1, 2, 2, 2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 7, 8};
            switch (byWeight[r.below(int(std::size(byWeight)))]) {
            case 0: {
                if (receipt || purchases_.size() >= 6)
                    continue;
                static const double quantities[] = {10, 4, 2.5, 6};
                const int n = 1 + r.below(3);
                const QDate day = r.pick(kDays);
                emptyScratch(db(), ctx.user());
                Purchase p;
                QStringList items;
                for (int i = 0; i < n; ++i) {
                    ScratchItem s;
                    s.codFor = 1;
                    s.fornecedor = QStringLiteral("PEDREIRA SUL");
                    s.codPro = r.pick(kProducts).codigo;
                    s.qtde = r.pick(quantities);
                    s.valor = 100;
                    s.dataLancamento = QDateTime(day, QTime(0, 0));
                    addScratchItem(db(), ctx.user(), s);
                    p.items.append({0, s.codPro, s.qtde, 0, 0});
                    items << QStringLiteral("%1 de %2").arg(s.qtde).arg(s.codPro);
                }
                Header h;
                h.codFor = 1;
                h.fornecedor = QStringLiteral("PEDREIRA SUL");
                h.dataEntrada = day;
                const int codigo = savePurchase(db(), ctx, h, true);
                {
                    kit::db::Transaction tr(db());
                    kit::db::Query q(tr, QStringLiteral("select CODIGO from ENTRADA1 where N_ENTRADA = :c order by "
                                                        "CODIGO"));
                    int i = 0;
                    for (q.bind(QStringLiteral("c"), codigo).open(); !q.eof(); q.next())
                        p.items[i++].codigo = q.field(0).asInt();
                }
                purchases_.insert(codigo, p);
                taken << QStringLiteral("Novo pedido %1 em %2: %3")
                             .arg(codigo)
                             .arg(kit::text::formatDate(day), items.join(QStringLiteral(", ")));
                kinds.ran(QStringLiteral("Novo pedido"));
                break;
            }
            case 1: {
                // The receipt opens only on an order not yet settled.
                QVector<int> open;
                for (auto it = purchases_.begin(); it != purchases_.end(); ++it)
                    if (!it->settled)
                        open << it.key();
                if (receipt || open.isEmpty())
                    continue;
                receiptOf = open.at(r.below(int(open.size())));
                receipt = std::make_unique<TF_Entra>(ctx, receiptOf);
                taken << QStringLiteral("Entrada do pedido %1").arg(receiptOf);
                kinds.ran(QStringLiteral("Entrada"));
                break;
            }
            case 2: {
                if (!receipt || receipt->items().isEmpty())
                    continue;
                Purchase& p = purchases_[receiptOf];
                const int row = r.below(int(p.items.size()));
                receipt->items().set().moveTo(row);
                Item& item = p.items[row];
                if (receipt->items().value(QStringLiteral("CODIGO")).toInt() != item.codigo)
                    return QStringLiteral("a grade de itens não está no item %1").arg(item.codigo);
                Ui::TF_Entra& u = *receipt->ui;
                const double proposed = u.RealEdit1->value();
                QString how;
                double q = proposed;
                switch (r.below(5)) {
                case 0:
                case 1: how = QStringLiteral("Confirma o proposto"); break;
                case 2:
                    how = QStringLiteral("Confirma uma parte");
                    q = proposed > 0.5 ? cents(proposed / 2) : 1.5;
                    break;
                case 3:
                    how = QStringLiteral("Confirma devolução");
                    q = -1.5;
                    break;
                default:
                    how = QStringLiteral("Confirma só o pedido de venda");
                    q = 0;
                    u.Edit2->setText(QStringLiteral("321"));
                    break;
                }
                const QDate day = r.pick(kDays);
                u.RealEdit1->setValue(q);
                u.MaskEdit1->setDate(day);
                receipt->BitBtn6Click();
                if (q != 0) {
                    item.received += q;
                    item.pending += q;
                    // A settled order never opens again: what it receives
                    // goes to stock at once.
                    if (p.settled) {
                        stock_[item.product] += item.pending;
                        item.pending = 0;
                    }
                }
                taken << QStringLiteral("%1: item %2 (produto %3), %4 em %5")
                             .arg(how)
                             .arg(item.codigo)
                             .arg(item.product)
                             .arg(q)
                             .arg(kit::text::formatDate(day));
                kinds.ran(how);
                if (p.settled && q != 0)
                    kinds.ran(QStringLiteral("Confirma depois da liquidação"));
                break;
            }
            case 3: {
                if (!receipt)
                    continue;
                receipt->BitBtn4Click();
                for (Item& i : purchases_[receiptOf].items) {
                    stock_[i.product] += i.pending;
                    i.pending = 0;
                }
                taken << QStringLiteral("Lançar as Entradas");
                kinds.ran(QStringLiteral("Lançar as Entradas"));
                break;
            }
            case 4: {
                if (!receipt)
                    continue;
                Purchase& p = purchases_[receiptOf];
                double ordered = 0;
                double received = 0;
                for (const Item& i : p.items) {
                    ordered += i.ordered;
                    received += i.received;
                }
                receipt->ui->MaskEdit3->setDate(r.pick(kDays));
                receipt->BitBtn1Click();
                const std::optional<bool> settled = answerTo(kConfirmaLiquidacao, asked);
                const std::optional<bool> adjusted = answerTo(kAjusteDiferenca, asked);
                // The difference is asked about exactly when there is one.
                if (settled.value_or(false) && adjusted.has_value() != (cents(ordered) != cents(received)))
                    return QStringLiteral("liquidação do pedido %1: ajuste %2 com pedido %3 e recebido %4")
                        .arg(receiptOf)
                        .arg(adjusted ? QStringLiteral("perguntado") : QStringLiteral("não perguntado"))
                        .arg(ordered)
                        .arg(received);
                QString how = QStringLiteral("Liquidação respondida Não");
                if (settled.value_or(false)) {
                    for (Item& i : p.items) {
                        stock_[i.product] += i.pending;
                        i.pending = 0;
                        if (adjusted.value_or(false))
                            i.ordered = i.received;
                    }
                    p.settled = true;
                    how = !adjusted   ? QStringLiteral("Liquidação sem diferença")
                          : *adjusted ? QStringLiteral("Liquidação com ajuste")
                                      : QStringLiteral("Liquidação sem ajuste");
                }
                taken << how;
                kinds.ran(how);
                break;
            }
            case 5: {
                if (!receipt)
                    continue;
                receipt.reset();
                taken << QStringLiteral("Sair");
                kinds.ran(QStringLiteral("Sair"));
                break;
            }
            case 6: {
                if (receipt || purchases_.isEmpty())
                    continue;
                const QList<int> keys = purchases_.keys();
                const int codigo = keys.at(r.below(int(keys.size())));
                Purchase& p = purchases_[codigo];
                bool refused = false;
                try {
                    deletePurchase(db(), codigo);
                } catch (const kit::db::RowChangedError&) {
                    refused = true;
                }
                if (refused != p.settled)
                    return QStringLiteral("Excluir o pedido %1 (%2): %3")
                        .arg(codigo)
                        .arg(p.settled ? QStringLiteral("liquidado") : QStringLiteral("aberto"),
                             refused ? QStringLiteral("recusado") : QStringLiteral("excluído"));
                const QString how = refused ? QStringLiteral("Excluir recusado") : QStringLiteral("Excluir");
                if (!refused) {
                    for (const Item& i : p.items)
                        stock_[i.product] -= i.received - i.pending;
                    purchases_.remove(codigo);
                }
                taken << QStringLiteral("%1 o pedido %2").arg(how).arg(codigo);
                kinds.ran(how);
                break;
            }
            case 7: {
                if (receipt)
                    continue;
                const Stocked& p = r.pick(kProducts);
                purchasing::stock::TF_Movestoque card(ctx);
                Ui::TF_Movestoque& u = *card.ui;
                if (!card.products().set().locate(QStringLiteral("CODIGO"), p.codigo))
                    return QStringLiteral("o cartão não lista o produto %1").arg(p.codigo);
                static const QDate froms[] = {QDate(2024, 1, 1), QDate(2024, 3, 6)};
                static const QDate tos[] = {QDate(2024, 3, 5), QDate(2024, 12, 31)};
                const QDate from = r.pick(froms);
                const QDate to = r.pick(tos);
                u.MaskEdit1->setDate(from);
                u.MaskEdit2->setDate(to);
                card.BitBtn1Click();
                static const double deltas[] = {-2, 3, 0.5, -0.25};
                const int which = r.below(3);
                const bool available = which != 1;
                const bool physical = which != 0;
                const double shownAvailable = u.RealEdit3->value();
                const double typedAvailable = cents(shownAvailable + r.pick(deltas));
                const double typedPhysical = cents(u.RealEdit1->value() + r.pick(deltas));
                if (available) {
                    u.RadioButton2->setChecked(true);
                    u.RealEdit4->setValue(typedAvailable);
                }
                if (physical) {
                    u.RadioButton1->setChecked(true);
                    u.RealEdit2->setValue(typedPhysical);
                }
                const QDate day = r.pick(kDays);
                u.MaskEdit3->setDate(day);
                u.Edit4->setText(QStringLiteral("CONTAGEM"));
                card.Button1Click();
                const bool yes = answerTo(QStringLiteral("Confirma a Alteração?"), asked).value_or(false);
                const QString how = !yes         ? QStringLiteral("Cartão: Não")
                                    : which == 0 ? QStringLiteral("Cartão: disponível")
                                    : which == 1 ? QStringLiteral("Cartão: físico")
                                                 : QStringLiteral("Cartão: os dois");
                // The typed balance is the one at the card's end: the stock
                // moves by the correction, what moved after the end stays.
                if (yes && available)
                    stock_[p.codigo] += typedAvailable - shownAvailable;
                taken << QStringLiteral("%1, produto %2, período %3 a %4, em %5: disponível %6, físico %7")
                             .arg(how)
                             .arg(p.codigo)
                             .arg(kit::text::formatDate(from), kit::text::formatDate(to), kit::text::formatDate(day))
                             .arg(available ? QString::number(typedAvailable) : QStringLiteral("-"),
                                  physical ? QString::number(typedPhysical) : QStringLiteral("-"));
                kinds.ran(how);
                break;
            }
            case 8: {
                // "Fazer Ajuste Automático do Estoque Utilizando o Saldo da
                // Tabela de Produtos" over every listed product: the stored
                // stock stays.
                if (receipt)
                    continue;
                purchasing::stock::TF_Movestoque card(ctx);
                Ui::TF_Movestoque& u = *card.ui;
                static const QDate tos[] = {QDate(2024, 3, 5), QDate(2024, 12, 31)};
                const QDate to = r.pick(tos);
                const QDate day = r.pick(kDays);
                u.MaskEdit1->setDate(QDate(2024, 1, 1));
                u.MaskEdit2->setDate(to);
                u.RadioButton1->setChecked(true);
                u.RadioButton2->setChecked(true);
                u.MaskEdit3->setDate(day);
                u.Edit4->setText(QStringLiteral("AJUSTE"));
                card.BitBtn5Click();
                const bool yes =
                    answerTo(QStringLiteral("Confirma o Ajuste Automático do Estoque?"), asked).value_or(false);
                const QString how =
                    yes ? QStringLiteral("Ajuste automático") : QStringLiteral("Ajuste automático: Não");
                taken << QStringLiteral("%1, período 01/01/2024 a %2, em %3")
                             .arg(how, kit::text::formatDate(to), kit::text::formatDate(day));
                kinds.ran(how);
                break;
            }
            }
            for (qsizetype i = said; i < prompts->shown().size() && fault.isEmpty(); ++i) {
                const kit::ui::PromptRecord& s = prompts->shown().at(i);
                if (s.kind == kit::ui::PromptKind::Error || s.kind == kit::ui::PromptKind::Warning)
                    fault = QStringLiteral("a janela disse: %1 %2").arg(s.text, s.detail);
            }
            if (fault.isEmpty())
                fault = storedFault();
        }
        if (purchasingwalk::tracing(kWalk)) {
            QStringList said;
            for (const kit::ui::PromptRecord& p : prompts->shown())
                said << p.text;
            qInfo().noquote() << "seed" << seed << "\n" << taken.join(u'\n') << "\n--- said:\n" << said.join(u'\n');
        }
        return fault;
    }

    // The stored rows against the walk's account and against themselves
    // ("" when they agree).
    QString storedFault()
    {
        kit::db::Transaction tr(db());
        const purchasing::stock::Figures f =
            purchasing::stock::readFigures(tr, {}, purchasing::stock::DeliveredRule::DeliveredDeliveries);
        QHash<int, double> saldos;
        {
            kit::db::Query q(tr, QStringLiteral("select CODIGO, SALDO_M2 from PRODUTOS"));
            for (q.open(); !q.eof(); q.next())
                saldos.insert(q.field(0).asInt(), q.field(1).asDouble());
        }
        for (const Stocked& p : kProducts) {
            const double saldo = cents(saldos.value(p.codigo));
            if (saldo != cents(stock_.value(p.codigo)))
                return QStringLiteral("produto %1: SALDO_M2 %2, o que foi lançado dá %3")
                    .arg(p.codigo)
                    .arg(saldo)
                    .arg(cents(stock_.value(p.codigo)));
            const double recomputed = purchasing::stock::balancesOf(f, p.codigo, *p.linha == '1', 2).available;
            if (saldo != cents(recomputed))
                return QStringLiteral("produto %1: SALDO_M2 %2, o acerto do estoque daria %3")
                    .arg(p.codigo)
                    .arg(saldo)
                    .arg(cents(recomputed));
        }
        const QVariant waiting = kit::db::scalar(
            tr, QStringLiteral("select first 1 i.CODIGO from ENTRADA1 i join ENTRADA e on e.CODIGO = i.N_ENTRADA "
                               "where e.CONFIRMACAO = '1' and i.ENTRADA = 'X'"));
        if (!waiting.isNull())
            return QStringLiteral("item %1 confirmado e não lançado num pedido liquidado").arg(waiting.toString());
        // Every stored item, in one read, against the walk's account.
        QHash<int, std::pair<double, double>> stored;
        {
            kit::db::Query q(tr, QStringLiteral("select CODIGO, QTDE, QTDE_ENTRADA from ENTRADA1"));
            for (q.open(); !q.eof(); q.next())
                stored.insert(q.field(0).asInt(), {q.field(1).asDouble(), q.field(2).asDouble()});
        }
        int items = 0;
        for (auto it = purchases_.begin(); it != purchases_.end(); ++it)
            for (const Item& i : it->items) {
                ++items;
                if (!stored.contains(i.codigo))
                    return QStringLiteral("item %1 do pedido %2 sumiu").arg(i.codigo).arg(it.key());
                const auto [ordered, received] = stored.value(i.codigo);
                if (cents(ordered) != cents(i.ordered) || cents(received) != cents(i.received))
                    return QStringLiteral("item %1: pedido %2 e recebido %3, a conta dá %4 e %5")
                        .arg(i.codigo)
                        .arg(ordered)
                        .arg(received)
                        .arg(i.ordered)
                        .arg(i.received);
            }
        if (stored.size() != items)
            return QStringLiteral("%1 itens de compra gravados, a conta dá %2").arg(stored.size()).arg(items);
        return {};
    }

    bool firstSeed_ = true;
};

// The seeds CI walks, each on a fresh database.
std::vector<std::uint64_t> walkSeeds()
{
    return purchasingwalk::seedsOf(kWalk, {1, 2, 3, 4, 5, 6});
}

TEST_F(PurchasesWalkTest, StockFollowsEveryReceiptPostingSettlementDeletionAndAdjustment)
{
    purchasingwalk::Kinds kinds(kKinds);
    const std::vector<std::uint64_t> seeds = walkSeeds();
    for (const std::uint64_t seed : seeds) {
        QStringList taken;
        const QString fault = walk(seed, purchasingwalk::stepsOf(kWalk, 120), taken, kinds);
        EXPECT_TRUE(fault.isEmpty()) << "seed " << seed << " after " << taken.size()
                                     << " steps: " << fault.toStdString() << "\n  "
                                     << taken.join(QStringLiteral("\n  ")).toStdString();
    }
    if (seeds.size() > 1) {
        EXPECT_TRUE(kinds.neverRan().isEmpty())
            << "never ran: " << kinds.neverRan().join(QStringLiteral(", ")).toStdString() << "\n"
            << kinds.summary().toStdString();
    }
}

// The walk's first road, kept: 8 of 10 received and posted, the order
// settled without the adjustment, the 2 missing confirmed in the window
// still open, "&Sair": the 2 are in stock, posted, never left waiting on
// an order that never opens again.
TEST_F(PurchasesWalkTest, AReceiptConfirmedAfterTheSettlementGoesToStockAtOnce)
{
    product(1, "1", "GRANITO PRETO", 10, "1", 0);
    supplier(1, "PEDREIRA SUL");
    const purchasing::Context ctx = context();
    emptyScratch(db(), ctx.user());
    ScratchItem s;
    s.codFor = 1;
    s.fornecedor = QStringLiteral("PEDREIRA SUL");
    s.codPro = 1;
    s.qtde = 10;
    s.valor = 100;
    addScratchItem(db(), ctx.user(), s);
    Header h;
    h.codFor = 1;
    h.fornecedor = s.fornecedor;
    h.dataEntrada = QDate(2024, 3, 5);
    const int codigo = savePurchase(db(), ctx, h, true);
    testsupport::ScriptedPromptsGuard prompts;
    {
        TF_Entra form(ctx, codigo);
        form.ui->RealEdit1->setValue(8);
        form.BitBtn6Click();
        form.BitBtn4Click();
        prompts->expectConfirm(kConfirmaLiquidacao, true).expectConfirm(kAjusteDiferenca, false);
        form.BitBtn1Click();
        EXPECT_DOUBLE_EQ(form.ui->RealEdit1->value(), 2);  // the 2 missing, proposed
        form.BitBtn6Click();
    }
    EXPECT_DOUBLE_EQ(saldo(1), 10);
    EXPECT_EQ(scalar(QStringLiteral("select ENTRADA from ENTRADA1")).toString(), QStringLiteral("OK"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE_ENTRADA from ENTRADA1")).toDouble(), 10);
    // and a quantity given back on the settled order leaves the stock at once
    {
        TF_Entra form(ctx, codigo);
        form.ui->RealEdit1->setValue(-3);
        form.BitBtn6Click();
    }
    EXPECT_DOUBLE_EQ(saldo(1), 7);
    EXPECT_EQ(postEntries(db(), codigo, QString()), 0);
    EXPECT_DOUBLE_EQ(saldo(1), 7);
}

// The same road over two seats: the receipt window opened on this seat
// before another seat settled the order; what it confirms then goes to
// stock at once, never left waiting on the settled order.
class ReceiptAfterSettlementTwoSeats : public PurchasesWalkTest {};

TEST_F(ReceiptAfterSettlementTwoSeats, AReceiptConfirmedAfterAnotherSeatSettledGoesToStockAtOnce)
{
    product(1, "1", "GRANITO PRETO", 10, "1", 0);
    supplier(1, "PEDREIRA SUL");
    const purchasing::Context ctx = context();
    emptyScratch(db(), ctx.user());
    ScratchItem s;
    s.codFor = 1;
    s.fornecedor = QStringLiteral("PEDREIRA SUL");
    s.codPro = 1;
    s.qtde = 10;
    s.valor = 100;
    addScratchItem(db(), ctx.user(), s);
    Header h;
    h.codFor = 1;
    h.fornecedor = s.fornecedor;
    h.dataEntrada = QDate(2024, 3, 5);
    const int codigo = savePurchase(db(), ctx, h, true);
    testsupport::ScriptedPromptsGuard prompts;
    TF_Entra form(ctx, codigo);
    form.ui->RealEdit1->setValue(8);
    form.BitBtn6Click();
    {
        auto other = openAnother();
        settle(*other, codigo, QDate(2024, 3, 6), false, QString());
    }
    EXPECT_DOUBLE_EQ(saldo(1), 8);  // the settlement posted the 8 confirmed
    form.ui->RealEdit1->setValue(2);
    form.BitBtn6Click();
    EXPECT_DOUBLE_EQ(saldo(1), 10);
    EXPECT_EQ(scalar(QStringLiteral("select ENTRADA from ENTRADA1")).toString(), QStringLiteral("OK"));
}

// Found by the walk: a correction made on the card of a period that ended
// before the last receipt. The 2 counted at the period's end are the
// available balance then; the 10 received after it are still in stock, so
// the stored stock is 12, as the card over the whole year and "Acerto do
// Estoque" say, not the 2 typed.
TEST_F(PurchasesWalkTest, ACorrectionOnAnEarlierPeriodsCardKeepsWhatMovedSince)
{
    product(1, "1", "GRANITO PRETO", 10, "1", 0);
    supplier(1, "PEDREIRA SUL");
    const purchasing::Context ctx = context();
    emptyScratch(db(), ctx.user());
    ScratchItem s;
    s.codFor = 1;
    s.fornecedor = QStringLiteral("PEDREIRA SUL");
    s.codPro = 1;
    s.qtde = 10;
    s.valor = 100;
    addScratchItem(db(), ctx.user(), s);
    Header h;
    h.codFor = 1;
    h.fornecedor = s.fornecedor;
    h.dataEntrada = QDate(2024, 3, 6);
    const int codigo = savePurchase(db(), ctx, h, true);
    testsupport::ScriptedPromptsGuard prompts;
    {
        TF_Entra form(ctx, codigo);
        form.BitBtn6Click();
        form.BitBtn4Click();
    }
    ASSERT_DOUBLE_EQ(saldo(1), 10);
    purchasing::stock::TF_Movestoque card(ctx);
    ASSERT_TRUE(card.products().set().locate(QStringLiteral("CODIGO"), 1));
    card.ui->MaskEdit1->setDate(QDate(2024, 1, 1));
    card.ui->MaskEdit2->setDate(QDate(2024, 3, 5));
    card.BitBtn1Click();
    ASSERT_DOUBLE_EQ(card.ui->RealEdit3->value(), 0);
    card.ui->RadioButton2->setChecked(true);
    card.ui->RealEdit4->setValue(2);
    card.ui->MaskEdit3->setDate(QDate(2024, 3, 5));
    card.ui->Edit4->setText(QStringLiteral("CONTAGEM"));
    prompts->expectConfirm(QStringLiteral("Confirma a Alteração?"), true);
    card.Button1Click();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE from MOVESTOQUE")).toDouble(), -2);
    EXPECT_DOUBLE_EQ(saldo(1), 12);
    card.ui->MaskEdit2->setDate(QDate(2024, 12, 31));
    card.BitBtn1Click();
    EXPECT_DOUBLE_EQ(card.ui->RealEdit3->value(), 12);
}

// Found by the walk: the automatic adjustment run over a period that ended
// before the last receipt. The stored 10 are today's stock and already hold
// the 10 received after the period: nothing is corrected, and every card
// that reaches today, like "Acerto do Estoque", ends at the stored 10.
TEST_F(PurchasesWalkTest, TheAutomaticAdjustmentOnAnEarlierPeriodKeepsWhatMovedSince)
{
    product(1, "1", "GRANITO PRETO", 10, "1", 0);
    supplier(1, "PEDREIRA SUL");
    const purchasing::Context ctx = context();
    emptyScratch(db(), ctx.user());
    ScratchItem s;
    s.codFor = 1;
    s.fornecedor = QStringLiteral("PEDREIRA SUL");
    s.codPro = 1;
    s.qtde = 10;
    s.valor = 100;
    addScratchItem(db(), ctx.user(), s);
    Header h;
    h.codFor = 1;
    h.fornecedor = s.fornecedor;
    h.dataEntrada = QDate(2024, 3, 6);
    const int codigo = savePurchase(db(), ctx, h, true);
    testsupport::ScriptedPromptsGuard prompts;
    {
        TF_Entra form(ctx, codigo);
        form.BitBtn6Click();
        form.BitBtn4Click();
    }
    ASSERT_DOUBLE_EQ(saldo(1), 10);
    purchasing::stock::TF_Movestoque card(ctx);
    card.ui->MaskEdit1->setDate(QDate(2024, 1, 1));
    card.ui->MaskEdit2->setDate(QDate(2024, 3, 5));
    card.ui->RadioButton1->setChecked(true);
    card.ui->RadioButton2->setChecked(true);
    card.ui->MaskEdit3->setDate(QDate(2024, 3, 5));
    card.ui->Edit4->setText(QStringLiteral("AJUSTE"));
    prompts->expectConfirm(QStringLiteral("Confirma o Ajuste Automático do Estoque?"), true)
        .expectInformation(QStringLiteral("Operação Concluida"));
    card.BitBtn5Click();
    EXPECT_DOUBLE_EQ(saldo(1), 10);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select sum(abs(QTDE)) + sum(abs(QTDE_F)) from MOVESTOQUE")).toDouble(), 0);
    ASSERT_TRUE(card.products().set().locate(QStringLiteral("CODIGO"), 1));
    card.ui->MaskEdit2->setDate(QDate(2024, 12, 31));
    card.BitBtn1Click();
    EXPECT_DOUBLE_EQ(card.ui->RealEdit3->value(), 10);
    EXPECT_DOUBLE_EQ(card.ui->RealEdit1->value(), 10);
}

}  // namespace

}  // namespace purchaseswalk
