// A seeded walk over production and delivery, in both models at once: from
// a fixed list of seeds (or the one given in PRODUCTION_WALK_SEED, with
// PRODUCTION_WALK_STEPS steps; PRODUCTION_WALK_TRACE prints every walk),
// each on a fresh database, it picks one command at a time.
//
// The initial model, two sales orders: an item picked (wholly or in part)
// and a pick taken back, "Gerar Ord. Prod.", the forecast, "Enviar P/
// Produção" and "Enviar para entrega"; a production item confirmed for
// delivery in pieces, m² or linear metres (what remains, part of it, or more)
// and a confirmation taken back, "Gerar Ord. Entrega", the delivery and
// conclusion dates (the same day, the next, the day before), and the
// deletions of a delivery order, of a production item and of a production
// order.
//
// The O.S. model, through the service-order editor: an O.S. consulted,
// "Gerar Ordem de Entrega" in "Mod. C" or "Mod. B", the delivery list's rows
// marked and unmarked by "OK" (what remains, part of it, more), a double
// click and "Marcar Todos", "Gravar" and "Cancelar"; and beside the editor
// the search's delivery date and O.S. conclusion with their reversals and
// the deletion of a delivery order or an O.S.
//
// Every question is answered by the seed. After every command it reads the
// stored rows: per item, what is delivered is no more than what is
// produced, and what is produced no more than what was ordered; no delivery
// order outlives the production items or O.S. items it delivers; what an
// item has delivered is what its delivery orders carry, so a deletion gives
// back exactly what it took; a production order dated as delivered has a
// delivery order of that date; a production item is marked "G" while a
// delivery order carries it, as a sold item is while a production order
// holds it; and in the editor an unmark gives back the row as it was before
// its mark.
// A failure prints the seed and the steps to replay it; the kinds of
// command run over the fixed seeds are counted and none may be missing.
#include "operations/production/initial/DeliveryOrders.h"
#include "operations/production/initial/ProductionOrders.h"

#include "operations/production/ProductionFixture.h"
#include "operations/production/WorkOrderDeletion.h"
#include "operations/serviceorders/OsStatusActions.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "ui_U_Consped_rm.h"
#include "ui_U_Vendas_rm.h"

#include "kit/db/DataSet.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/RealEdit.h"
#include "support/RuledUi.h"
#include "support/Seeded.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMap>
#include <QRadioButton>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

using namespace operations::production;
using operations::Refused;

namespace {

using testsupport::Seeded;

constexpr int kOsOrder = 1600;  // the sales order of the O.S. model
constexpr int kUser = 7;

// The kinds of command the walk takes; each must run over the fixed seeds.
const QStringList kKinds{
    QStringLiteral("Confirma (item do pedido)"),
    QStringLiteral("Confirma extorno? (item do pedido)"),
    QStringLiteral("Gerar Ord. Prod."),
    QStringLiteral("Previsão da Dt. Entrega"),
    QStringLiteral("Enviar P/ Produção"),
    QStringLiteral("Enviar para entrega"),
    QStringLiteral("Confirma (Qtde)"),
    QStringLiteral("Confirma (M2)"),
    QStringLiteral("Confirma (ML)"),
    QStringLiteral("Duplo clique no item confirmado"),
    QStringLiteral("Gerar Ord. Entrega"),
    QStringLiteral("Confirma Esta Data de Entrega"),
    QStringLiteral("Confirma Esta Data Para Conclusão da Entrega"),
    QStringLiteral("Excluir a ordem de entrega"),
    QStringLiteral("Excluir o item da ordem de produção"),
    QStringLiteral("Excluir a ordem de produção"),
    QStringLiteral("Consultar a O.S."),
    QStringLiteral("Gerar Ordem de Entrega (Mod. C)"),
    QStringLiteral("Gerar Ordem de Entrega (Mod. B)"),
    QStringLiteral("OK da lista de entrega"),
    QStringLiteral("Duplo clique na lista de entrega"),
    QStringLiteral("Marcar Todos da lista de entrega"),
    QStringLiteral("Gravar"),
    QStringLiteral("Cancelar"),
    QStringLiteral("Informar a Data da Entrega"),
    QStringLiteral("Informar a Data de Conclusão da O.S."),
    QStringLiteral("Excluir a O.S. ou a ordem de entrega"),
};

class ProductionWalk : public productiontest::ProductionTest {
protected:
    void SetUp() override
    {
        ProductionTest::SetUp();
        exec("update PARAM set ENTREGA = '2'");
        insert("USUARIOS", {{"CODIGO", "00007"}, {"NOME", "MARIA"}, {"MASTER", "N"}});
        insert("FUNCIONARIOS", {{"CODIGO", 1}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "PEDRO"}, {"SETOR", "1"}});
        insert("PRODUTOS", {{"CODIGO", 102}, {"DESCRICAO", "CUBA"}, {"LINHA", "2"}, {"PESO", 2.5}});
        // The initial model: two sales orders, raw material by area, resale
        // products, a service and installation labour.
        order(1532, QDate(2024, 3, 1), QStringLiteral("JOSE DA SILVA"), 900, 100);
        order(1533, QDate(2024, 3, 2), QStringLiteral("MARIA SOUZA"), 500, 0);
        soldItem(1, 1532, "1", 2, 1.5, 0.6, 500);
        soldItem(2, 1532, "2", 10, 0, 0, 200, QStringLiteral("102"));
        soldItem(3, 1532, "3", 1, 0, 0, 50);
        soldItem(4, 1532, "4", 1, 0, 0, 30);
        soldItem(5, 1533, "1", 3, 1.2, 0.5, 300);
        soldItem(6, 1533, "2", 4, 0, 0, 200);
        // The O.S. model: a sales order with two service orders, the first
        // authorised.
        order(kOsOrder, QDate(2024, 3, 3), QStringLiteral("ANA"), 1000, 0);
        for (const int key : {601, 602, 603, 604})
            sold({key, kOsOrder, QStringLiteral("2"), QStringLiteral("10"), 1, 0, 0, QStringLiteral("G")});
        storeOs(40, 1, {{"AUTORIZA", "1"}, {"LIBERA", "1"}});
        storeOs(41, 2, {});
        osItem(701, 40, 601, "2", 5, 0, 0, "CUBA");
        osItem(702, 40, 602, "1", 2, 1.5, 0.6, "BANCADA");
        osItem(703, 40, 603, "2", 1, 0, 0, "VALVULA");
        osItem(704, 41, 604, "2", 3, 0, 0, "SOLEIRA");
    }
    void soldItem(int key, int order, const char* kind, double qtde, double comp, double larg, double total,
                  const QString& product = {})
    {
        insert(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", key},
                                              {"N_VENDAS", order},
                                              {"TIPO", "2"},
                                              {"TIPO_ITEM", QLatin1String(kind)},
                                              {"COD_PRODUTO", product.isEmpty() ? QString::number(100 + key) : product},
                                              {"DESCRICAO", QStringLiteral("PEDRA %1").arg(key)},
                                              {"DESCRICAO1", QStringLiteral("POLIDA")},
                                              {"AMBIENTE", QStringLiteral("COZINHA")},
                                              {"QTDE", qtde},
                                              {"COMPRIMENTO", comp},
                                              {"LARGURA", larg},
                                              {"QTDE_M2", comp * larg * qtde},
                                              {"TOTAL_VISTA", total}});
    }
    void storeOs(int codigo, int seq, const QVariantMap& more)
    {
        QVariantMap row{{"CODIGO", codigo},
                        {"TIPO", "1"},
                        {"N_VENDA", kOsOrder},
                        {"SEQUENCIA", seq},
                        {"ORC_ORIGEM", QStringLiteral("%1/%2").arg(kOsOrder).arg(seq)},
                        {"CODCLI", "1"},
                        {"NOMCLI", "ANA"},
                        {"VENDEDOR", "PEDRO"},
                        {"DATA", QDate(2024, 3, 3)}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("MOVENTREGA"), row);
    }
    void osItem(int key, int os, int soldKey, const char* kind, double qtde, double comp, double larg, const char* what)
    {
        insert(QStringLiteral("MOVENTREGA1"), {{"I_VENDAS", key},
                                               {"N_VENDAS", os},
                                               {"TIPO", "1"},
                                               {"TIPO_ITEM", QLatin1String(kind)},
                                               {"QTDE", qtde},
                                               {"COMPRIMENTO", comp},
                                               {"LARGURA", larg},
                                               {"QTDE_M2", comp * larg * qtde},
                                               {"DESCRICAO", QLatin1String(what)},
                                               {"COD_PRODUTO", "10"},
                                               {"AMBIENTE", "COZINHA"},
                                               {"COD_ITEM", soldKey},
                                               {"ITEM_SERV", 1},
                                               {"TOTAL_VISTA", 100.0}});
    }

    QVariantList column(const QString& sql, const QVariantMap& p = {})
    {
        QVariantList out;
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, sql);
        for (auto it = p.begin(); it != p.end(); ++it)
            q.bind(it.key(), it.value());
        for (q.open(); !q.eof(); q.next())
            out << q.field(0).value();
        return out;
    }
    double num(const QString& sql, const QVariantMap& p = {}) { return scalar(sql, p).toDouble(); }

    // One of `keys` by the seed, or nothing when there is none.
    static std::optional<int> oneOf(const QVariantList& keys, Seeded& r)
    {
        if (keys.isEmpty())
            return std::nullopt;
        return keys.at(r.below(int(keys.size()))).toInt();
    }

    // An action the rules refuse tells why and writes nothing: the walk goes on.
    template <typename F>
    static void refusedOrDone(F&& act)
    {
        try {
            act();
        } catch (const Refused&) {
        } catch (const kit::db::RowChangedError&) {}
    }

    // The editor's scratch rows: key, mark and delivered amounts.
    struct ScratchRow {
        QString mark;
        double qtdeE = 0, qtdeM2E = 0, compE = 0, largE = 0;
        bool operator==(const ScratchRow& o) const
        {
            const auto same = [](double a, double b) { return std::abs(a - b) < 1e-6; };
            return mark == o.mark && same(qtdeE, o.qtdeE) && same(qtdeM2E, o.qtdeM2E) && same(compE, o.compE) &&
                   same(largE, o.largE);
        }
    };
    QMap<int, ScratchRow> scratchRows()
    {
        QMap<int, ScratchRow> rows;
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select COD1, TIPO_ITEM, QTDE_E, QTDE_M2_E, COMPRIMENTO_E, LARGURA_E from "
                                            "X_MOVITEMP where USUARIO = :u"));
        q.bind(QStringLiteral("u"), kUser);
        for (q.open(); !q.eof(); q.next())
            rows.insert(q.field(0).asInt(), {q.field(1).asString().trimmed(), q.field(2).asDouble(),
                                             q.field(3).asDouble(), q.field(4).asDouble(), q.field(5).asDouble()});
        return rows;
    }
    // What the O.S. item of the user's list row `cod1` has delivered as
    // stored, as an unmarked row of the list holds it.
    ScratchRow storedDelivery(int cod1)
    {
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select m.LIQUIDACAO, m.QTDE_E, m.QTDE_M2_E from X_MOVITEMP x join "
                                            "MOVENTREGA1 m on m.I_VENDAS = x.ITEM_IND where x.COD1 = :c and "
                                            "x.USUARIO = :u"));
        q.bind(QStringLiteral("c"), cod1);
        q.bind(QStringLiteral("u"), kUser);
        q.open();
        if (q.eof())
            return {QStringLiteral("?")};
        return {q.field(0).asString().trimmed(), q.field(1).asDouble(), q.field(2).asDouble()};
    }
    static QString describe(const ScratchRow& s)
    {
        return QStringLiteral("\"%1\" %2 %3 m² (%4 x %5)")
            .arg(s.mark)
            .arg(s.qtdeE)
            .arg(s.qtdeM2E)
            .arg(s.compE)
            .arg(s.largE);
    }

    // One walk; the steps taken, for the replay, the kinds counted, and the
    // first fault found.
    QString walk(std::uint64_t seed, int steps, QStringList& taken, QMap<QString, int>& kinds)
    {
        Seeded r(seed);
        prompts->answerOthersBy([&](const kit::ui::PromptRecord& asked, const QString& initial) {
            if (asked.kind != kit::ui::PromptKind::Confirm && asked.kind != kit::ui::PromptKind::Choice)
                return testsupport::sayYes(asked, initial);
            return r.below(4) != 0 ? testsupport::sayYes(asked, initial) : testsupport::sayNo(asked, initial);
        });
        int consulted = 0;
        forms->openOthersBy(testsupport::Pickers{}.with(QStringLiteral("TF_Consped_rm"), [&consulted](QDialog& d) {
            auto& s = static_cast<operations::serviceorders::TF_Consped_rm&>(d);
            s.ui->RadioButton9->click();  // "Prod/Concl": every O.S.
            s.search().list().locate(QStringLiteral("CODIGO"), consulted);
            s.ui->BitBtn1->click();
        }));
        operations::serviceorders::TF_Vendas_rm editor(nullptr, ctx);
        editor.show();
        // The rows of the delivery list as they stood before their mark.
        QMap<int, ScratchRow> beforeMark;
        const QDate days[] = {QDate(2024, 3, 10), QDate(2024, 3, 11)};
        QString fault;
        for (int step = 0; step < steps && fault.isEmpty(); ++step) {
            const qsizetype before = taken.size();
            // Half the commands in each model, by weight: the steps that
            // carry goods on to delivery more often than the deletions that
            // take them back; in the editor, while a delivery order is
            // prepared, its list, "Gravar" and "Cancelar", else a
            // consultation and "Gerar Ordem de Entrega".
            static const int initial[] = {0, 0, 0, 1, 2, 2, 3, 3, 4,  4,  5,  5, 6,
                                          6, 6, 6, 7, 8, 8, 9, 9, 10, 11, 12, 13};
            static const int preparing[] = {16, 16, 16, 16, 16, 17, 17, 18, 19, 19, 19, 20, 21, 22, 23};
            static const int editorIdle[] = {14, 14, 15, 15, 15, 21, 21, 22, 23, 23};
            const int pick = r.below(2) == 0                   ? initial[r.below(int(std::size(initial)))]
                             : editor.ui->BitBtn2->isEnabled() ? preparing[r.below(int(std::size(preparing)))]
                                                               : editorIdle[r.below(int(std::size(editorIdle)))];
            QString kind;
            const QDate day = days[r.below(2)];
            switch (pick) {
            case 0: {
                // "Confirma" on a sold item: what remains of it, part, or 1.
                const std::optional<int> item =
                    oneOf(column("select I_VENDAS from MOVIMENTO1 where TIPO_ITEM < '4' and N_VENDAS in (1532, 1533) "
                                 "and coalesce(OS, '') <> 'X' order by I_VENDAS"),
                          r);
                if (!item)
                    continue;
                const QVariantMap k{{"i", *item}};
                const double left = num("select QTDE from MOVIMENTO1 where I_VENDAS = :i", k) -
                                    num("select coalesce(sum(QTDE), 0) from MOVIPRO1 where N_ITEM = :i", k);
                const double choices[] = {left, std::round(left * 50) / 100, 1};
                const double q = choices[r.below(3)];
                if (q <= 0 || q > left + 1e-9)
                    continue;
                const bool raw =
                    scalar("select TIPO_ITEM from MOVIMENTO1 where I_VENDAS = :i", k).toString() == QLatin1String("1");
                const double c = raw ? num("select COMPRIMENTO from MOVIMENTO1 where I_VENDAS = :i", k) : 0;
                const double l = raw ? num("select LARGURA from MOVIMENTO1 where I_VENDAS = :i", k) : 0;
                kind = QStringLiteral("Confirma (item do pedido)");
                taken << QStringLiteral("%1: item %2, %3 x %4 x %5").arg(kind).arg(*item).arg(q).arg(c).arg(l);
                refusedOrDone([&] { pickItem(db(), *item, q, c, l); });
                break;
            }
            case 1: {
                const std::optional<int> item =
                    oneOf(column("select I_VENDAS from MOVIMENTO1 where OS = 'X' and N_VENDAS in (1532, 1533)"), r);
                if (!item)
                    continue;
                kind = QStringLiteral("Confirma extorno? (item do pedido)");
                taken << QStringLiteral("%1: item %2").arg(kind).arg(*item);
                refusedOrDone([&] { undoPick(db(), *item); });
                break;
            }
            case 2: {
                const int order = r.below(2) == 0 ? 1532 : 1533;
                kind = QStringLiteral("Gerar Ord. Prod.");
                taken << QStringLiteral("%1: pedido %2").arg(kind).arg(order);
                refusedOrDone([&] { generateProductionOrder(db(), order, day); });
                break;
            }
            case 3:
            case 4:
            case 5: {
                // Mostly a production order waiting for that step; now and
                // then any, to meet the refusals.
                static const char* waiting[] = {
                    "select CODIGO from MOVIPRO where DATA_PREVISAO is null order by CODIGO",
                    "select CODIGO from MOVIPRO where DATA_PREVISAO is not null and DATA_PRODUCAO is null order by "
                    "CODIGO",
                    "select CODIGO from MOVIPRO where DATA_PRODUCAO is not null and FINAL is null order by CODIGO"};
                const std::optional<int> code =
                    oneOf(column(r.below(4) == 0 ? QStringLiteral("select CODIGO from MOVIPRO order by CODIGO")
                                                 : QLatin1String(waiting[pick - 3])),
                          r);
                if (!code)
                    continue;
                kind = pick == 3   ? QStringLiteral("Previsão da Dt. Entrega")
                       : pick == 4 ? QStringLiteral("Enviar P/ Produção")
                                   : QStringLiteral("Enviar para entrega");
                taken << QStringLiteral("%1: ordem de produção %2").arg(kind).arg(*code);
                refusedOrDone([&] {
                    if (pick == 3)
                        setForecast(db(), *code, day.addDays(20));
                    else if (pick == 4)
                        sendToProduction(db(), *code, day);
                    else
                        sendToDelivery(db(), *code);
                });
                break;
            }
            case 6: {
                // "Confirma" of a delivery quantity on an item of a production
                // order sent to delivery.
                const std::optional<int> item =
                    oneOf(column("select p1.CODIGO from MOVIPRO1 p1 join MOVIPRO p on p.CODIGO = p1.N_VENDA where "
                                 "p.FINAL = '1' and p1.JUNTA < '3' order by p1.CODIGO"),
                          r);
                if (!item)
                    continue;
                static const DeliveryUnit units[] = {DeliveryUnit::Pieces, DeliveryUnit::SquareMetres,
                                                     DeliveryUnit::LinearMetres};
                static const char* unitNames[] = {"Qtde", "M2", "ML"};
                const QVariantMap k{{"c", *item}};
                // Raw material in any unit; a resale product (no measures)
                // mostly in pieces.
                const bool raw = scalar("select JUNTA from MOVIPRO1 where CODIGO = :c", k).toString().trimmed() ==
                                 QLatin1String("1");
                const int u = raw || r.below(4) == 0 ? r.below(3) : 0;
                const double left = proposal(units[u], num("select QTDE from MOVIPRO1 where CODIGO = :c", k),
                                             num("select COMPRIMENTO from MOVIPRO1 where CODIGO = :c", k),
                                             num("select LARGURA from MOVIPRO1 where CODIGO = :c", k),
                                             num("select coalesce(M2_SAIDA, 0) from MOVIPRO1 where CODIGO = :c", k));
                const double choices[] = {left, std::round(left * 50) / 100, left + 0.02};
                const double q = choices[r.below(3)];
                kind = QStringLiteral("Confirma (%1)").arg(QLatin1String(unitNames[u]));
                taken << QStringLiteral("%1: item de produção %2, %3").arg(kind).arg(*item).arg(q);
                refusedOrDone([&] { confirmDelivery(db(), *item, units[u], q); });
                break;
            }
            case 7: {
                const std::optional<int> item = oneOf(column("select CODIGO from MOVIPRO1 where OE = 'X'"), r);
                if (!item)
                    continue;
                kind = QStringLiteral("Duplo clique no item confirmado");
                taken << QStringLiteral("%1: item de produção %2").arg(kind).arg(*item);
                refusedOrDone([&] { undoDelivery(db(), *item); });
                break;
            }
            case 8: {
                const std::optional<int> code =
                    oneOf(column("select CODIGO from MOVIPRO where FINAL = '1' order by CODIGO"), r);
                if (!code)
                    continue;
                kind = QStringLiteral("Gerar Ord. Entrega");
                taken << QStringLiteral("%1: ordem de produção %2").arg(kind).arg(*code);
                refusedOrDone([&] { generateDeliveryOrder(db(), *code, day); });
                break;
            }
            case 9:
            case 10: {
                // A delivery order of the production order the panel was
                // opened on (its items name the production order's items).
                const std::optional<int> code =
                    oneOf(column("select CODIGO from MOVIPRO where FINAL = '1' order by CODIGO"), r);
                if (!code)
                    continue;
                const std::optional<int> delivery =
                    oneOf(column("select distinct e1.N_VENDA from MOVIENTR1 e1 join MOVIPRO1 p1 on p1.CODIGO = "
                                 "e1.COD_PRODUTO where p1.N_VENDA = :p",
                                 {{"p", *code}}),
                          r);
                if (!delivery)
                    continue;
                if (pick == 9) {
                    kind = QStringLiteral("Confirma Esta Data de Entrega");
                    taken << QStringLiteral("%1: ordem de entrega %2, %3")
                                 .arg(kind)
                                 .arg(*delivery)
                                 .arg(day.toString(QStringLiteral("dd/MM")));
                    refusedOrDone([&] { confirmDeliveryDate(db(), *code, *delivery, day); });
                } else {
                    const QDate end = day.addDays(r.below(3) - 1);
                    kind = QStringLiteral("Confirma Esta Data Para Conclusão da Entrega");
                    taken << QStringLiteral("%1: ordem de entrega %2, %3")
                                 .arg(kind)
                                 .arg(*delivery)
                                 .arg(end.toString(QStringLiteral("dd/MM")));
                    refusedOrDone([&] { concludeDelivery(db(), *code, *delivery, end); });
                }
                break;
            }
            case 11: {
                const std::optional<int> delivery = oneOf(column("select CODIGO from MOVIENTR order by CODIGO"), r);
                if (!delivery)
                    continue;
                kind = QStringLiteral("Excluir a ordem de entrega");
                taken << QStringLiteral("%1: %2").arg(kind).arg(*delivery);
                refusedOrDone([&] { deleteDeliveryOrder(db(), ctx, *delivery); });
                break;
            }
            case 12: {
                const std::optional<int> item = oneOf(column("select CODIGO from MOVIPRO1 order by CODIGO"), r);
                if (!item)
                    continue;
                kind = QStringLiteral("Excluir o item da ordem de produção");
                taken << QStringLiteral("%1: %2").arg(kind).arg(*item);
                refusedOrDone([&] { deleteProductionItem(db(), ctx, *item); });
                break;
            }
            case 13: {
                const std::optional<int> code = oneOf(column("select CODIGO from MOVIPRO order by CODIGO"), r);
                if (!code)
                    continue;
                kind = QStringLiteral("Excluir a ordem de produção");
                taken << QStringLiteral("%1: %2").arg(kind).arg(*code);
                refusedOrDone([&] { deleteProductionOrder(db(), ctx, *code); });
                break;
            }
            case 14: {
                if (editor.ui->BitBtn2->isEnabled())
                    continue;  // a delivery order in preparation waits for "Gravar" or "Cancelar"
                const std::optional<int> os = oneOf(column("select CODIGO from MOVENTREGA where TIPO = '1'"), r);
                if (!os)
                    continue;
                consulted = *os;
                kind = QStringLiteral("Consultar a O.S.");
                taken << QStringLiteral("%1: %2").arg(kind).arg(*os);
                editor.BitBtn5Click();
                beforeMark.clear();
                break;
            }
            case 15: {
                QAction* a = editor.item(QStringLiteral("GerarOrdemdeEntrega1"));
                if (!a->isEnabled() || editor.ui->BitBtn2->isEnabled() || editor.ui->Edit1->text().isEmpty())
                    continue;
                const bool modB = r.below(3) == 0;
                (modB ? editor.ui->RadioButton1 : editor.ui->RadioButton2)->click();
                kind = modB ? QStringLiteral("Gerar Ordem de Entrega (Mod. B)")
                            : QStringLiteral("Gerar Ordem de Entrega (Mod. C)");
                taken << QStringLiteral("%1: O.S. %2").arg(kind, editor.ui->Edit1->text());
                editor.GerarOrdemdeEntrega1Click();
                beforeMark.clear();
                break;
            }
            case 16:
            case 17:
            case 18: {
                if (editor.ui->Panel18->isHidden() || editor.tMovitemp.isEmpty())
                    continue;
                const QMap<int, ScratchRow> was = scratchRows();
                if (pick == 18) {
                    kind = QStringLiteral("Marcar Todos da lista de entrega");
                    taken << kind;
                    editor.BitBtn26Click();
                } else {
                    const int row = r.below(int(editor.tMovitemp.recordCount()));
                    editor.tMovitemp.moveTo(row);
                    editor.DBGrid6CellClick();
                    const int cod1 = editor.tMovitemp.field(QStringLiteral("COD1")).asInt();
                    if (pick == 16) {
                        const double left = editor.ui->RealEdit4->value();
                        const double choices[] = {left, std::round(left * 50) / 100, left + 1};
                        const double q = choices[r.below(3)];
                        editor.ui->RealEdit4->setValue(q);
                        kind = QStringLiteral("OK da lista de entrega");
                        taken << QStringLiteral("%1: linha %2, Qtde %3").arg(kind).arg(cod1).arg(q);
                        editor.BitBtn14Click();
                    } else {
                        kind = QStringLiteral("Duplo clique na lista de entrega");
                        taken << QStringLiteral("%1: linha %2").arg(kind).arg(cod1);
                        editor.DBGrid6DblClick();
                    }
                }
                // A row unmarked is as it was before its mark, or, where
                // another window changed what its O.S. item delivered since
                // the list was read (a delivery order deleted), as that item
                // now stands.
                const QMap<int, ScratchRow> now = scratchRows();
                for (auto it = now.begin(); it != now.end() && fault.isEmpty(); ++it) {
                    const ScratchRow& old = was.value(it.key());
                    if (old.mark != QLatin1String("X") && it->mark == QLatin1String("X"))
                        beforeMark.insert(it.key(), old);
                    else if (old.mark == QLatin1String("X") && it->mark != QLatin1String("X") &&
                             beforeMark.contains(it.key()) && !(beforeMark.value(it.key()) == *it) &&
                             !(storedDelivery(it.key()) == *it))
                        fault = QStringLiteral("linha %1 desmarcada: %2, antes da marca %3")
                                    .arg(it.key())
                                    .arg(describe(*it), describe(beforeMark.value(it.key())));
                }
                break;
            }
            case 19:
                if (!editor.ui->BitBtn2->isEnabled())
                    continue;
                kind = QStringLiteral("Gravar");
                taken << kind;
                if (!editor.ui->Panel18->isHidden())
                    editor.BitBtn28Click();
                editor.BitBtn2Click();
                beforeMark.clear();
                break;
            case 20:
                if (!editor.ui->BitBtn7->isEnabled())
                    continue;
                kind = QStringLiteral("Cancelar");
                taken << kind;
                editor.BitBtn7Click();
                beforeMark.clear();
                break;
            case 21: {
                const std::optional<int> delivery =
                    oneOf(column("select CODIGO from MOVENTREGA where TIPO = '2' order by CODIGO"), r);
                if (!delivery)
                    continue;
                kind = QStringLiteral("Informar a Data da Entrega");
                taken << QStringLiteral("%1: %2").arg(kind).arg(*delivery);
                operations::serviceorders::OsStatusActions(db()).deliveryDate(*delivery, day);
                break;
            }
            case 22: {
                const std::optional<int> os =
                    oneOf(column("select CODIGO from MOVENTREGA where TIPO = '1' order by CODIGO"), r);
                if (!os)
                    continue;
                kind = QStringLiteral("Informar a Data de Conclusão da O.S.");
                taken << QStringLiteral("%1: %2").arg(kind).arg(*os);
                operations::serviceorders::OsStatusActions(db()).conclude(*os, day);
                break;
            }
            case 23: {
                // Mostly a delivery order; now and then an O.S.
                const std::optional<int> doc =
                    oneOf(column("select CODIGO from MOVENTREGA where N_VENDA = :o and TIPO = :t order by CODIGO",
                                 {{"o", kOsOrder}, {"t", r.below(4) == 0 ? QStringLiteral("1") : QStringLiteral("2")}}),
                          r);
                if (!doc)
                    continue;
                kind = QStringLiteral("Excluir a O.S. ou a ordem de entrega");
                taken << QStringLiteral("%1: %2").arg(kind).arg(*doc);
                WorkOrderDeletion(ctx).remove(*doc);
                break;
            }
            }
            if (!kind.isEmpty())
                ++kinds[kind];
            for (qsizetype k = before; k < taken.size(); ++k)
                taken[k] = QString::number(step + 1) + QStringLiteral(". ") + taken[k];
            if (fault.isEmpty())
                fault = initialModelFault();
            if (fault.isEmpty())
                fault = osModelFault();
            if (!fault.isEmpty())
                fault = QStringLiteral("no passo %1: ").arg(step + 1) + fault;
        }
        prompts->answerOthersBy(testsupport::sayYes);
        if (qEnvironmentVariableIsSet("PRODUCTION_WALK_TRACE")) {
            QStringList said;
            for (const kit::ui::PromptRecord& p : prompts->shown())
                said << p.text;
            qInfo().noquote() << taken.join(u'\n') << "\n--- said:\n" << said.join(u'\n');
        }
        return fault;
    }

    // The initial model's rows against themselves ("" when they agree).
    QString initialModelFault()
    {
        // No delivery order outlives the production items it delivers.
        const QVariant orphan = scalar(
            "select first 1 e1.N_VENDA from MOVIENTR1 e1 where not exists (select 1 from MOVIPRO1 p1 where "
            "p1.CODIGO = e1.COD_PRODUTO)");
        if (!orphan.isNull())
            return QStringLiteral("a ordem de entrega %1 entrega um item de produção que não existe mais")
                .arg(orphan.toInt());
        // Per production item: what is confirmed is what its delivery orders
        // carry and what waits for the next, and no more than it holds.
        {
            kit::db::Transaction tr(db());
            kit::db::Query q(tr, QStringLiteral("select CODIGO, QTDE, COMPRIMENTO, LARGURA, coalesce(M2_SAIDA, 0), "
                                                "OE, PR, coalesce(M2_LANC, 0) from MOVIPRO1 order by CODIGO"));
            for (q.open(); !q.eof(); q.next()) {
                const int code = q.field(0).asInt();
                const double qtde = q.field(1).asDouble(), c = q.field(2).asDouble(), l = q.field(3).asDouble();
                const double saida = q.field(4).asDouble();
                const bool pending = q.field(5).asString().trimmed() == QLatin1String("X");
                const double lanc = q.field(7).asDouble();
                double carried = pending ? lanc : 0;
                double share =
                    pending ? lanc / std::max(1e-9, itemTotal(unitOf(q.field(6).asString().trimmed()), qtde, c, l)) : 0;
                kit::db::Query d(tr, QStringLiteral("select QTDE, OE from MOVIENTR1 where COD_PRODUTO = :c "
                                                    "order by CODIGO"));
                d.bind(QStringLiteral("c"), code);
                int deliveries = 0;
                double last = 0;
                for (d.open(); !d.eof(); d.next()) {
                    ++deliveries;
                    last = d.field(0).asDouble();
                    carried += d.field(0).asDouble();
                    share += d.field(0).asDouble() /
                             std::max(1e-9, itemTotal(unitOf(d.field(1).asString().trimmed()), qtde, c, l));
                }
                if (std::abs(carried - saida) > 1e-6)
                    return QStringLiteral(
                               "item de produção %1: confirmado %2, as ordens de entrega e a "
                               "confirmação pendente levam %3")
                        .arg(code)
                        .arg(saida)
                        .arg(carried);
                if (share > 1 + 1e-6)
                    return QStringLiteral("item de produção %1: entregue %2 % do que foi produzido")
                        .arg(code)
                        .arg(share * 100, 0, 'f', 1);
                // Its mark follows: "G" while a delivery order carries it.
                const QString oe = q.field(5).asString().trimmed();
                if (!pending && (oe == QLatin1String("G")) != (deliveries > 0))
                    return QStringLiteral("item de produção %1: marca \"%2\" com %3 itens de entrega")
                        .arg(code)
                        .arg(oe)
                        .arg(deliveries);
                // "Qtde.Lanc." too: with nothing waiting, what its last
                // delivery order carries, or with none and nothing confirmed
                // the area it was launched with.
                const double launched = deliveries > 0 ? last : qtde * (c * l);
                if (!pending && (deliveries > 0 || std::abs(saida) < 1e-6) && std::abs(lanc - launched) > 1e-6)
                    return QStringLiteral("item de produção %1: Qtde.Lanc. %2 onde devia ser %3")
                        .arg(code)
                        .arg(lanc)
                        .arg(launched);
            }
        }
        // Per sold item: produced, with the pick waiting, no more than
        // ordered; the pick's running total is what the production orders
        // and the pick hold; the mark follows.
        {
            kit::db::Transaction tr(db());
            kit::db::Query q(
                tr, QStringLiteral("select m.I_VENDAS, m.QTDE, coalesce(m.OS, ''), coalesce(m.QTDE_E, 0), "
                                   "coalesce(m.QTDE_PR, 0), coalesce(m.QTDE_LAN, 0), (select coalesce(sum(p.QTDE), 0) "
                                   "from MOVIPRO1 p where p.N_ITEM = m.I_VENDAS), (select count(*) from MOVIPRO1 p "
                                   "where p.N_ITEM = m.I_VENDAS) from MOVIMENTO1 m where m.N_VENDAS in (1532, 1533) "
                                   "order by m.I_VENDAS"));
            for (q.open(); !q.eof(); q.next()) {
                const int key = q.field(0).asInt();
                const double ordered = q.field(1).asDouble();
                const QString mark = q.field(2).asString().trimmed();
                const double running = q.field(3).asDouble(), next = q.field(4).asDouble(), lan = q.field(5).asDouble();
                const double produced = q.field(6).asDouble();
                const int held = q.field(7).asInt();
                const bool pending = mark == QLatin1String("X");
                if (produced + (pending ? next : 0) > ordered + 1e-6)
                    return QStringLiteral("item %1 do pedido: produzido %2 (%3 escolhido) de %4 vendidos")
                        .arg(key)
                        .arg(produced)
                        .arg(pending ? next : 0)
                        .arg(ordered);
                if (std::abs(running - produced - (pending ? lan : 0)) > 1e-6)
                    return QStringLiteral("item %1 do pedido: QTDE_E %2, as ordens de produção %3 e a escolha %4")
                        .arg(key)
                        .arg(running)
                        .arg(produced)
                        .arg(pending ? lan : 0);
                if (!pending && (mark == QLatin1String("G")) != (held > 0))
                    return QStringLiteral("item %1 do pedido: marca \"%2\" com %3 itens de produção")
                        .arg(key)
                        .arg(mark)
                        .arg(held);
            }
        }
        // A production order dated as delivered (or concluded) has a
        // delivery order of its goods with that date.
        for (const char* column : {"DATA_REMESSA", "DATA_TERMINO"}) {
            const QString target = QLatin1String(column) == QLatin1String("DATA_REMESSA")
                                       ? QStringLiteral("DATA_ENTREGA")
                                       : QStringLiteral("DATA_TERMINO");
            const QVariant dated = scalar(
                QStringLiteral("select first 1 p.CODIGO from MOVIPRO p where p.%1 is not null and not exists (select "
                               "1 from MOVIENTR e where e.%2 = p.%1 and exists (select 1 from MOVIENTR1 e1 join "
                               "MOVIPRO1 p1 on p1.CODIGO = e1.COD_PRODUTO where e1.N_VENDA = e.CODIGO and "
                               "p1.N_VENDA = p.CODIGO))")
                    .arg(QLatin1String(column), target));
            if (!dated.isNull())
                return QStringLiteral("a ordem de produção %1 tem %2 sem ordem de entrega dessa data")
                    .arg(dated.toInt())
                    .arg(QLatin1String(column));
        }
        return {};
    }

    // The O.S. model's rows against themselves ("" when they agree).
    QString osModelFault()
    {
        const QVariant orphan = scalar(
            "select first 1 e.N_VENDAS from MOVENTREGA1 e where e.ITEM_OS is not null and not exists (select 1 from "
            "MOVENTREGA1 o where o.I_VENDAS = e.ITEM_OS)");
        if (!orphan.isNull())
            return QStringLiteral("a ordem de entrega %1 entrega um item de O.S. que não existe mais")
                .arg(orphan.toInt());
        kit::db::Transaction tr(db());
        kit::db::Query q(
            tr, QStringLiteral("select o.I_VENDAS, o.TIPO_ITEM, o.QTDE, coalesce(o.QTDE_M2, 0), coalesce(o.QTDE_E, 0), "
                               "coalesce(o.QTDE_M2_E, 0), coalesce(o.LIQUIDACAO, ''), (select coalesce(sum(e.QTDE_E), "
                               "0) from MOVENTREGA1 e where e.ITEM_OS = o.I_VENDAS), (select "
                               "coalesce(sum(e.QTDE_M2_E), 0) from MOVENTREGA1 e where e.ITEM_OS = o.I_VENDAS) from "
                               "MOVENTREGA1 o join MOVENTREGA h on h.CODIGO = o.N_VENDAS where h.TIPO = '1' order by "
                               "o.I_VENDAS"));
        for (q.open(); !q.eof(); q.next()) {
            const int key = q.field(0).asInt();
            const bool raw = q.field(1).asString().trimmed() == QLatin1String("1");
            const double ordered = raw ? q.field(3).asDouble() : q.field(2).asDouble();
            const double delivered = raw ? q.field(5).asDouble() : q.field(4).asDouble();
            const double carried = raw ? q.field(8).asDouble() : q.field(7).asDouble();
            const QString state = q.field(6).asString().trimmed();
            if (std::abs(delivered - carried) > 1e-6)
                return QStringLiteral("item %1 da O.S.: entregue %2, as suas ordens de entrega levam %3")
                    .arg(key)
                    .arg(delivered)
                    .arg(carried);
            if (delivered > ordered + 1e-6)
                return QStringLiteral("item %1 da O.S.: entregue %2 de %3").arg(key).arg(delivered).arg(ordered);
            const QString expected = delivered < 1e-9              ? QString()
                                     : delivered >= ordered - 1e-6 ? QStringLiteral("E")
                                                                   : QStringLiteral("P");
            if (state != expected)
                return QStringLiteral("item %1 da O.S.: \"%2\" com %3 entregue de %4")
                    .arg(key)
                    .arg(state)
                    .arg(delivered)
                    .arg(ordered);
        }
        return {};
    }
};

// The seeds CI walks; PRODUCTION_WALK_SEED walks only the one given
// (PRODUCTION_WALK_STEPS steps, 400 unless told).
std::vector<std::uint64_t> walkSeeds()
{
    if (qEnvironmentVariableIsSet("PRODUCTION_WALK_SEED"))
        return {qEnvironmentVariable("PRODUCTION_WALK_SEED").toULongLong()};
    // Before their mends, 18 met at step 138 a delivery order left naming a
    // production item deleted after it was delivered; 23, at step 184, a
    // production order dated as delivered whose dated delivery order was
    // deleted; 19, at step 94, a partly delivered row of the O.S.'s delivery
    // list unmarked into an open one; 1, at step 109, a production item
    // delivered 120 % in two units; 10, at step 91, a sold item left
    // unmarked by a further pick taken back while a production order held it.
    return {1, 2, 5, 10, 18, 19, 23, 26};
}

int walkSteps()
{
    if (!qEnvironmentVariableIsSet("PRODUCTION_WALK_SEED"))
        return 400;
    const int steps = qEnvironmentVariableIntValue("PRODUCTION_WALK_STEPS");
    return steps > 0 ? steps : 400;
}

TEST_F(ProductionWalk, WhatIsDeliveredProducedAndOrderedAddsUp)
{
    QMap<QString, int> kinds;
    bool first = true;
    for (const std::uint64_t seed : walkSeeds()) {
        if (!first) {
            // A fresh database for every seed.
            TearDown();
            SetUp();
        }
        first = false;
        QStringList taken;
        const QString fault = walk(seed, walkSteps(), taken, kinds);
        EXPECT_TRUE(fault.isEmpty()) << "seed " << seed << ", " << fault.toStdString() << "\n  "
                                     << taken.join(QStringLiteral("\n  ")).toStdString();
    }
    if (qEnvironmentVariableIsSet("PRODUCTION_WALK_KINDS"))
        for (auto it = kinds.begin(); it != kinds.end(); ++it)
            qInfo().noquote() << it.value() << it.key();
    if (qEnvironmentVariableIsSet("PRODUCTION_WALK_SEED"))
        return;
    for (const QString& kind : kKinds)
        EXPECT_GT(kinds.value(kind), 0) << kind.toStdString() << " never ran over the seeds";
}

}  // namespace
