// A seeded walk over the installer account: from a fixed list of seeds (or
// the one given in INSTALLATION_WALK_SEED, with INSTALLATION_WALK_STEPS
// steps; INSTALLATION_WALK_TRACE prints every walk), each on a fresh
// database, it works both entry windows at once, "Lançamento de Colocação"
// by the order and "Lançamentos de Colocação" by its service orders, whose
// items take their keys apart and so share numbers. It picks one command at
// a time: "&Confirma" on an item with a share button, with "METRAGEM" typed
// and left, or typed again without leaving it; a mark by a double click,
// "Marcar Todos", "Desmarcar Todos" and "Lançar Marcados"; "&Extorno" of a
// credit the panel lists; another O.S. chosen; and "Pagamento de Mão de
// Obra" as a payment, an extra credit or an extra debit, of the balance or
// part of it. Installers, items, the two days and every answer come from
// the seed. After every command it reads the stored rows: no item's
// installed value passes its contract by more than a cent an entry; an
// item's installed value and quantity are what its own credits hold (a
// credit is reversed only from the window and item it was made for), and it
// names the installer and date of its last entry left; an installer's
// balance is his credits and extras less what he was paid, and the cash
// account lost exactly the payments. At the end it reverses every
// credit through the windows and finds every item as it started.
// A failure prints the seed and the steps to replay it; the kinds of
// command run over the fixed seeds are counted and none may be missing.
#include "operations/installation/InstallerPayment.h"
#include "operations/installation/U_Lancol.h"
#include "operations/installation/U_Lancolos.h"

#include "operations/MeasureFixture.h"

#include "kit/db/DataSet.h"
#include "kit/text/Format.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/RealEdit.h"
#include "support/RuledUi.h"
#include "support/ScriptedPromptsGuard.h"
#include "support/Seeded.h"

#include <gtest/gtest.h>
#include <QFrame>
#include <QMap>
#include <QRadioButton>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

using namespace operations::installation;
using kit::text::Money;

namespace {

using testsupport::Seeded;

constexpr int kOrder = 500;
const int kInstallers[] = {3, 4};

// The kinds of command the walk takes; each must run over the fixed seeds.
const QStringList kKinds{
    QStringLiteral("Confirma por porcentagem (pedido)"),
    QStringLiteral("Confirma por porcentagem (O.S.)"),
    QStringLiteral("Confirma com METRAGEM (pedido)"),
    QStringLiteral("Confirma com METRAGEM (O.S.)"),
    QStringLiteral("Confirma com METRAGEM redigitada (pedido)"),
    QStringLiteral("Confirma com METRAGEM redigitada (O.S.)"),
    QStringLiteral("Marcar o item (pedido)"),
    QStringLiteral("Marcar o item (O.S.)"),
    QStringLiteral("Marcar Todos (pedido)"),
    QStringLiteral("Marcar Todos (O.S.)"),
    QStringLiteral("Desmarcar Todos (pedido)"),
    QStringLiteral("Desmarcar Todos (O.S.)"),
    QStringLiteral("Lançar Marcados (pedido)"),
    QStringLiteral("Lançar Marcados (O.S.)"),
    QStringLiteral("Extorno (pedido)"),
    QStringLiteral("Extorno (O.S.)"),
    QStringLiteral("Outra O.S."),
    QStringLiteral("Pagamento"),
    QStringLiteral("Extra Caixa"),
    QStringLiteral("Lançamento a Débito"),
};

class InstallationWalk : public measuretest::MeasureTest {
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        grant(170);  // reversals
        insertRow("MOVIMENTO", {{"CODIGO", kOrder}, {"TIPO", "2"}, {"NOMCLI", "CLIENTE DA OBRA"}});
        // The order's items and its O.S.'s items come from different
        // generators: the same numbers stand for different items.
        orderItem(1, 10, 50, "COLOCAÇÃO BANCADA");
        orderItem(2, 4, 25.5, "COLOCAÇÃO SOLEIRA");
        orderItem(3, 2.5, 33.33, "COLOCAÇÃO RODAPÉ");
        workOrder(40, 1);
        workOrder(41, 2);
        osItem(1, 40, 6, 40, "INSTALAÇÃO PIA");
        osItem(2, 40, 3, 12.75, "INSTALAÇÃO CUBA");
        osItem(3, 41, 1.5, 60, "INSTALAÇÃO TAMPO");
        insertRow("TERCERIZADO", {{"CODIGO", 3}, {"NOME", "JOÃO COLOCADOR"}});
        insertRow("TERCERIZADO", {{"CODIGO", 4}, {"NOME", "PEDRO INSTALADOR"}});
        insertRow("CONTAS", {{"CONTA", "001"}, {"BANCO", "237"}, {"DESCRI", "CAIXA"}, {"SALDO", 0.0}});
    }
    void orderItem(int key, double qtde, double price, const char* what)
    {
        insertRow("MOVIMENTO1", {{"I_VENDAS", key},
                                 {"N_VENDAS", kOrder},
                                 {"TIPO_ITEM", "4"},
                                 {"DESCRICAO", QString::fromUtf8(what)},
                                 {"AMBIENTE", "COZINHA"},
                                 {"QTDE", qtde},
                                 {"PR_CUSTO", price}});
    }
    void workOrder(int code, int seq)
    {
        insertRow("MOVENTREGA", {{"CODIGO", code},
                                 {"TIPO", "1"},
                                 {"N_VENDA", kOrder},
                                 {"SEQUENCIA", seq},
                                 {"ORC_ORIGEM", QStringLiteral("%1/%2").arg(kOrder).arg(seq)},
                                 {"NOMCLI", "CLIENTE DA OBRA"}});
    }
    void osItem(int key, int os, double qtde, double price, const char* what)
    {
        insertRow("MOVENTREGA1", {{"I_VENDAS", key},
                                  {"N_VENDAS", os},
                                  {"TIPO_ITEM", "4"},
                                  {"DESCRICAO", QString::fromUtf8(what)},
                                  {"AMBIENTE", "SALA"},
                                  {"QTDE", qtde},
                                  {"PR_CUSTO", price}});
    }

    // What the walk paid and gave outside the entries, per installer.
    struct Tally {
        Money extraCredits, debits;  // debits: payments and extra debits
        Money paid;                  // payments alone, out of the cash account
    };

    // One walk; the steps taken, for the replay, the kinds counted, and the
    // first fault found.
    QString walk(std::uint64_t seed, int steps, QStringList& taken, QMap<QString, int>& kinds)
    {
        Seeded r(seed);
        bool answerAllYes = false;
        testsupport::ScriptedPromptsGuard prompts;
        prompts->answerOthersBy([&](const kit::ui::PromptRecord& asked, const QString& initial) {
            if (asked.kind != kit::ui::PromptKind::Confirm && asked.kind != kit::ui::PromptKind::Choice)
                return testsupport::sayYes(asked, initial);
            return answerAllYes || r.below(4) != 0 ? testsupport::sayYes(asked, initial)
                                                   : testsupport::sayNo(asked, initial);
        });
        TF_Lancol byOrder(nullptr, ctx);
        TF_Lancolos byOs(nullptr, ctx);
        for (TF_Lancol* w : {static_cast<TF_Lancol*>(&byOrder), static_cast<TF_Lancol*>(&byOs)}) {
            w->Edit1->setText(QString::number(kOrder));
            w->Edit1Exit();
        }
        QMap<int, Tally> tally;
        const QDate days[] = {QDate::currentDate().addDays(-1), QDate::currentDate()};
        QString fault;
        int step = 0;
        for (; step < steps && fault.isEmpty(); ++step) {
            const qsizetype before = taken.size();
            const bool os = r.below(2) == 1;
            TF_Lancol& w = os ? static_cast<TF_Lancol&>(byOs) : byOrder;
            const QString where = os ? QStringLiteral(" (O.S.)") : QStringLiteral(" (pedido)");
            static const int byWeight[] = {0, 0, 1, 1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 7, 8, 8, 8, 9, 10, 11, 12};
            const int pick = byWeight[r.below(int(std::size(byWeight)))];
            QString kind;
            switch (pick) {
            case 0:
            case 1:
            case 2: {
                // "&Confirma" on an item chosen in the list.
                if (!w.items().isActive() || w.items().isEmpty())
                    continue;
                const int row = r.below(int(w.items().recordCount()));
                w.items().moveTo(row);
                w.itemSelected();
                chooseInstaller(w, r);
                w.MaskEdit1->setDate(days[r.below(2)]);
                const Money remaining = w.RealEdit2->money();
                const auto typed = [&] {
                    const Money choices[] = {remaining,
                                             Money::fromDouble(remaining.toDouble() / 2).rounded(kit::text::kCents),
                                             Money(1), remaining + Money::fromDouble(0.01), Money(0)};
                    return choices[r.below(int(std::size(choices)))];
                };
                QString how;
                if (pick == 0) {
                    static const int shares[] = {25, 50, 75, 100};
                    const int k = r.below(4);
                    QRadioButton* b[] = {w.RadioButton1, w.RadioButton2, w.RadioButton3, w.RadioButton4};
                    b[k]->setChecked(true);
                    kind = QStringLiteral("Confirma por porcentagem") + where;
                    how = QStringLiteral("%1%").arg(shares[k]);
                } else if (pick == 1) {
                    const Money q = typed();
                    w.RealEdit2->setMoney(q);
                    w.RealEdit2Exit();
                    kind = QStringLiteral("Confirma com METRAGEM") + where;
                    how = QStringLiteral("METRAGEM %1").arg(kit::text::money(q));
                } else {
                    const Money first = typed();
                    w.RealEdit2->setMoney(first);
                    w.RealEdit2Exit();
                    const Money second = typed();
                    w.RealEdit2->setMoney(second);
                    kind = QStringLiteral("Confirma com METRAGEM redigitada") + where;
                    how = QStringLiteral("METRAGEM %1, deixada, depois %2")
                              .arg(kit::text::money(first), kit::text::money(second));
                }
                taken << QStringLiteral("%1: item %2, %3, %4")
                             .arg(kind)
                             .arg(w.items().field(QStringLiteral("I_VENDAS")).asInt())
                             .arg(how, installerName(w));
                w.ConfirmaClick();
                break;
            }
            case 3:
                if (!w.items().isActive() || w.items().isEmpty())
                    continue;
                w.items().moveTo(r.below(int(w.items().recordCount())));
                kind = QStringLiteral("Marcar o item") + where;
                taken << kind + QStringLiteral(": item %1").arg(w.items().field(QStringLiteral("I_VENDAS")).asInt());
                w.itemDoubleClick();
                break;
            case 4:
                kind = QStringLiteral("Marcar Todos") + where;
                taken << kind;
                w.MarcarTodosClick(true);
                break;
            case 5:
                kind = QStringLiteral("Desmarcar Todos") + where;
                taken << kind;
                w.MarcarTodosClick(false);
                break;
            case 6:
                chooseInstaller(w, r);
                kind = QStringLiteral("Lançar Marcados") + where;
                taken << kind + QStringLiteral(": ") + installerName(w);
                w.LancarMarcadosClick();
                break;
            case 7:
            case 8: {
                kind = QStringLiteral("Extorno") + where;
                const std::optional<QString> said = reverseOne(w, r, os, taken, kind);
                if (!said)
                    continue;
                fault = *said;
                break;
            }
            case 9: {
                if (byOs.workOrders().recordCount() < 2)
                    continue;
                const int row = r.below(int(byOs.workOrders().recordCount()));
                kind = QStringLiteral("Outra O.S.");
                byOs.workOrders().moveTo(row);
                taken << kind + QStringLiteral(": %1").arg(byOs.order());
                break;
            }
            case 10:
            case 11:
            case 12: {
                const PaymentKind how = pick == 10   ? PaymentKind::Payment
                                        : pick == 11 ? PaymentKind::ExtraCredit
                                                     : PaymentKind::ExtraDebit;
                kind = how == PaymentKind::Payment       ? QStringLiteral("Pagamento")
                       : how == PaymentKind::ExtraCredit ? QStringLiteral("Extra Caixa")
                                                         : QStringLiteral("Lançamento a Débito");
                fault = pay(r, how, kind, taken, tally);
                break;
            }
            }
            if (!kind.isEmpty())
                ++kinds[kind];
            for (qsizetype k = before; k < taken.size(); ++k)
                taken[k] = QString::number(step + 1) + QStringLiteral(". ") + taken[k];
            if (fault.isEmpty())
                fault = storedFault(tally);
            if (!fault.isEmpty())
                fault = QStringLiteral("no passo %1: ").arg(step + 1) + fault;
        }
        // Every credit reversed through the windows gives the start back.
        answerAllYes = true;
        if (fault.isEmpty())
            fault = reverseEverything(byOrder, byOs, r, taken);
        if (fault.isEmpty())
            fault = startFault(tally);
        if (!fault.isEmpty() && !fault.startsWith(QStringLiteral("no passo")))
            fault = QStringLiteral("no estorno de tudo ao fim: ") + fault;
        if (qEnvironmentVariableIsSet("INSTALLATION_WALK_TRACE")) {
            QStringList said;
            for (const kit::ui::PromptRecord& p : prompts->shown())
                said << p.text;
            qInfo().noquote() << taken.join(u'\n') << "\n--- said:\n" << said.join(u'\n');
        }
        return fault;
    }

    static void chooseInstaller(TF_Lancol& w, Seeded& r)
    {
        if (!w.installers().isEmpty())
            w.installers().moveTo(r.below(int(w.installers().recordCount())));
    }
    static QString installerName(TF_Lancol& w)
    {
        return w.installers().isEmpty() ? QString() : w.installers().field(QStringLiteral("NOME")).asString();
    }

    // "&Extorno", an item of its list chosen by a double click, one of the
    // credits listed chosen and "Confirma o Extorno". Nothing: nothing to
    // reverse; an empty text: done (or refused) as the window should.
    std::optional<QString> reverseOne(TF_Lancol& w, Seeded& r, bool os, QStringList& taken, const QString& kind)
    {
        w.ExtornoClick();
        if (w.PanelEstorno->isHidden() || w.reversalItems().isEmpty())
            return std::nullopt;
        w.reversalItems().moveTo(r.below(int(w.reversalItems().recordCount())));
        w.reversalItemDoubleClick();
        if (w.credits().isEmpty()) {
            w.CancelaExtornoClick();
            return std::nullopt;
        }
        w.credits().moveTo(r.below(int(w.credits().recordCount())));
        const int item = w.reversalMark();
        const int credit = w.credits().field(QStringLiteral("CODIGO")).asInt();
        const QVariant numos = w.credits().field(QStringLiteral("NUMOS")).value();
        const QVariant codItem = w.credits().field(QStringLiteral("CODITEM")).value();
        const int creditItem = w.credits().field(QStringLiteral("I_VENDA")).asInt();
        taken << QStringLiteral("%1: item %2, crédito %3 (%4)")
                     .arg(kind)
                     .arg(item)
                     .arg(credit)
                     .arg(kit::text::money(w.credits().field(QStringLiteral("CREDI")).money()));
        w.ConfirmaExtornoClick();
        if (scalar("select count(*) from COMICOLO where CODIGO = :c", {{"c", credit}}).toInt() > 0) {
            w.CancelaExtornoClick();
            return QString();
        }
        // Reversed: it must have been a credit of this window's item.
        const bool ofThisWindow = os ? (!codItem.isNull() && codItem.toInt() == item) : numos.isNull();
        if (!ofThisWindow || creditItem != item)
            return QStringLiteral("crédito %1 (item %2%3) estornado pela janela %4 no item %5")
                .arg(credit)
                .arg(creditItem)
                .arg(numos.isNull() ? QStringLiteral(" do pedido") : QStringLiteral(" da O.S. ") + numos.toString())
                .arg(os ? QStringLiteral("da O.S.") : QStringLiteral("do pedido"))
                .arg(item);
        return QString();
    }

    // "Pagamento de Mão de Obra": the installer's balance proposed, or part
    // of it, or a round amount.
    QString pay(Seeded& r, PaymentKind how, const QString& kind, QStringList& taken, QMap<int, Tally>& tally)
    {
        const int codcol = kInstallers[r.below(2)];
        const Money balance = installerBalance(db(), codcol);
        const Money choices[] = {balance, Money::fromDouble(balance.toDouble() / 3).rounded(kit::text::kCents),
                                 Money(100)};
        const Money value = choices[r.below(3)];
        PaymentInput in;
        in.kind = how;
        in.installer = {codcol, codcol == 3 ? QStringLiteral("JOÃO COLOCADOR") : QStringLiteral("PEDRO INSTALADOR")};
        in.conta = QStringLiteral("001");
        in.contaDescri = QStringLiteral("CAIXA");
        in.plcon = QStringLiteral("3010");
        in.dateText = kit::text::formatDate(QDate::currentDate());
        in.value = value;
        in.valueText = kit::text::money(value);
        in.historico = QStringLiteral("SEMANA");
        taken << QStringLiteral("%1: colocador %2, %3").arg(kind).arg(codcol).arg(kit::text::money(value));
        try {
            payInstaller(db(), ctx, in);
        } catch (const EntryRefused&) {
            return {};  // refused before writing: nothing to count
        }
        Tally& t = tally[codcol];
        if (how == PaymentKind::ExtraCredit)
            t.extraCredits = t.extraCredits + value;
        else
            t.debits = t.debits + value;
        if (how == PaymentKind::Payment)
            t.paid = t.paid + value;
        return {};
    }

    // The stored rows against themselves ("" when they agree).
    QString storedFault(const QMap<int, Tally>& tally)
    {
        const QString items = itemsFault();
        if (!items.isEmpty())
            return items;
        Money paid;
        for (const int codcol : kInstallers) {
            const Tally t = tally.value(codcol);
            paid = paid + t.paid;
            const Money credits = Money::fromVariant(
                scalar("select sum(CREDI) from COMICOLO where CODCOL = :c and VENDA <> 0", {{"c", codcol}}));
            const Money expected = (credits + t.extraCredits - t.debits).rounded(kit::text::kCents);
            const Money balance = installerBalance(db(), codcol);
            if (balance != expected)
                return QStringLiteral("colocador %1: saldo %2, créditos %3 e extras %4 menos %5 pagos")
                    .arg(codcol)
                    .arg(kit::text::money(balance), kit::text::money(credits), kit::text::money(t.extraCredits),
                         kit::text::money(t.debits));
        }
        const Money account = Money::fromVariant(scalar("select SALDO from CONTAS where CONTA = '001'"));
        const Money cash = Money::fromVariant(scalar("select sum(DEBIT) from CAIXA where CONTA = '001'"));
        if (account != Money(0) - paid || cash != paid)
            return QStringLiteral("conta 001: saldo %1, caixa %2, pagamentos %3")
                .arg(kit::text::money(account), kit::text::money(cash), kit::text::money(paid));
        return {};
    }

    // Each item against its contract and its own credits.
    QString itemsFault()
    {
        struct Source {
            const char* table;
            const char* name;
            const char* credits;
            const char* installer;  // the item's last installer
        };
        // An order item's credits carry no O.S.; an O.S. item's name it.
        const Source sources[] = {
            {"MOVIMENTO1", "item do pedido", "c.I_VENDA = i.I_VENDAS and c.NUMOS is null and c.VENDA <> 0", "NOMCOL"},
            {"MOVENTREGA1", "item da O.S.", "c.CODITEM = i.I_VENDAS", "COLOCADOR"},
        };
        for (const Source& s : sources) {
            kit::db::Transaction tr(db());
            kit::db::Query q(
                tr, QStringLiteral("select i.I_VENDAS, i.QTDE, i.PR_CUSTO, coalesce(i.MAODEOBRA, 0), "
                                   "coalesce(i.METRAGEM, 0), (select count(*) from COMICOLO c where %2), (select "
                                   "coalesce(sum(c.CREDI), 0) from COMICOLO c where %2), (select "
                                   "coalesce(sum(c.METRAGEM), 0) from COMICOLO c where %2), i.%3, i.DTCOL, (select "
                                   "first 1 c.COLOCADOR from COMICOLO c where %2 order by c.CODIGO desc), (select "
                                   "first 1 c.DATA from COMICOLO c where %2 order by c.CODIGO desc) from %1 i where "
                                   "i.TIPO_ITEM = '4' order by i.I_VENDAS")
                        .arg(QLatin1String(s.table), QLatin1String(s.credits), QLatin1String(s.installer)));
            for (q.open(); !q.eof(); q.next()) {
                const int key = q.field(0).asInt();
                const double qtde = q.field(1).asDouble(), price = q.field(2).asDouble();
                const double value = q.field(3).asDouble(), installed = q.field(4).asDouble();
                const int entries = q.field(5).asInt();
                const double credited = q.field(6).asDouble(), quantity = q.field(7).asDouble();
                const double contract = qtde * price;
                // An item none of whose credits is left shows nothing
                // installed: the reversal lists the items with a value, and
                // one listed with no credit hides every other's.
                if (entries == 0 && (value != 0 || installed != 0))
                    return QStringLiteral("%1 %2: sem créditos, lançado %3 e colocado %4")
                        .arg(QLatin1String(s.name))
                        .arg(key)
                        .arg(value, 0, 'g', 17)
                        .arg(installed, 0, 'g', 17);
                if (value > contract + 0.01 * entries + 0.005)
                    return QStringLiteral("%1 %2: lançado %3, contratado %4 em %5 lançamentos")
                        .arg(QLatin1String(s.name))
                        .arg(key)
                        .arg(value, 0, 'f', 2)
                        .arg(contract, 0, 'f', 2)
                        .arg(entries);
                if (installed > qtde + 0.005)
                    return QStringLiteral("%1 %2: colocado %3 de %4")
                        .arg(QLatin1String(s.name))
                        .arg(key)
                        .arg(installed, 0, 'f', 2)
                        .arg(qtde, 0, 'f', 2);
                // The item names the installer and date of its last entry
                // left, none once every entry is reversed.
                const QString lastInstaller = q.field(10).asString().left(40);
                const QDate lastDate = q.field(11).asDateTime().date();
                if (q.field(8).asString() != lastInstaller || q.field(9).asDateTime().date() != lastDate)
                    return QStringLiteral("%1 %2: último colocador %3 em %4, o seu último lançamento %5 em %6")
                        .arg(QLatin1String(s.name))
                        .arg(key)
                        .arg(q.field(8).asString(), kit::text::formatDate(q.field(9).asDateTime().date()),
                             lastInstaller, kit::text::formatDate(lastDate));
                if (std::abs(value - credited) > 0.005 || std::abs(installed - quantity) > 0.005)
                    return QStringLiteral("%1 %2: lançado %3 e colocado %4, os seus créditos %5 e %6")
                        .arg(QLatin1String(s.name))
                        .arg(key)
                        .arg(value, 0, 'f', 2)
                        .arg(installed, 0, 'f', 2)
                        .arg(credited, 0, 'f', 2)
                        .arg(quantity, 0, 'f', 2);
            }
        }
        return {};
    }

    // Every credit of every item reversed through its window (by O.S., the
    // O.S. chosen again each time: a reversal reloads the order on its first).
    QString reverseEverything(TF_Lancol& byOrder, TF_Lancolos& byOs, Seeded& r, QStringList& taken)
    {
        for (int guard = 0; guard < 400; ++guard) {
            bool reversed = false;
            for (int row = -1; !reversed && row < byOs.workOrders().recordCount(); ++row) {
                TF_Lancol& w = row < 0 ? static_cast<TF_Lancol&>(byOrder) : byOs;
                if (row >= 0)
                    byOs.workOrders().moveTo(row);
                const std::optional<QString> said = reverseOne(w, r, row >= 0, taken, QStringLiteral("Extorno final"));
                if (said && !said->isEmpty())
                    return *said;
                reversed = said.has_value();
            }
            if (!reversed)
                return {};
        }
        return QStringLiteral("o estorno final não termina");
    }

    // After every credit is reversed: each item as it started, and each
    // installer's balance his extras less what he was paid.
    QString startFault(const QMap<int, Tally>& tally)
    {
        const QString stored = storedFault(tally);
        if (!stored.isEmpty())
            return stored;
        const QVariant left = scalar("select first 1 CODIGO from COMICOLO where VENDA <> 0");
        if (!left.isNull()) {
            const QVariantMap c{{"c", left}};
            return QStringLiteral("o crédito %1 (item %2%3, %4 por %5) ficou depois do estorno de tudo")
                .arg(left.toInt())
                .arg(scalar("select I_VENDA from COMICOLO where CODIGO = :c", c).toInt())
                .arg(scalar("select NUMOS from COMICOLO where CODIGO = :c", c).isNull()
                         ? QStringLiteral(" do pedido")
                         : QStringLiteral(" da O.S. ") +
                               scalar("select NUMOS from COMICOLO where CODIGO = :c", c).toString())
                .arg(kit::text::money(Money::fromVariant(scalar("select CREDI from COMICOLO where CODIGO = :c", c))))
                .arg(scalar("select METRAGEM from COMICOLO where CODIGO = :c", c).toDouble());
        }
        for (const char* table : {"MOVIMENTO1", "MOVENTREGA1"}) {
            const QVariant item =
                scalar(QStringLiteral("select first 1 I_VENDAS from %1 where abs(coalesce(MAODEOBRA, 0)) > 0.005 or "
                                      "abs(coalesce(METRAGEM, 0)) > 0.005")
                           .arg(QLatin1String(table)));
            if (!item.isNull())
                return QStringLiteral("%1 %2 não voltou ao início depois do estorno de tudo")
                    .arg(QLatin1String(table), item.toString());
        }
        return {};
    }
};

// The seeds CI walks; INSTALLATION_WALK_SEED walks only the one given
// (INSTALLATION_WALK_STEPS steps, 400 unless told).
std::vector<std::uint64_t> walkSeeds()
{
    if (qEnvironmentVariableIsSet("INSTALLATION_WALK_SEED"))
        return {qEnvironmentVariable("INSTALLATION_WALK_SEED").toULongLong()};
    // 4 once met, at step 18, an item credited past its contract (a
    // quantity typed over one left credited the value of the one left); 7,
    // at step 27, a credit of an O.S. item reversed from the order's item of
    // the same number; 8, at step 22, an O.S. item left with a residue below
    // the cent once its credits were reversed; 1, at step 41, an order item
    // that kept an entry with no installer or date once its last one was
    // reversed.
    return {1, 2, 3, 4, 5, 6, 7, 8};
}

int walkSteps()
{
    if (!qEnvironmentVariableIsSet("INSTALLATION_WALK_SEED"))
        return 150;
    const int steps = qEnvironmentVariableIntValue("INSTALLATION_WALK_STEPS");
    return steps > 0 ? steps : 400;
}

TEST_F(InstallationWalk, EveryCreditReversalAndPaymentAddsUp)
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
    if (qEnvironmentVariableIsSet("INSTALLATION_WALK_SEED"))
        return;
    for (const QString& kind : kKinds)
        EXPECT_GT(kinds.value(kind), 0) << kind.toStdString() << " never ran over the seeds";
}

}  // namespace
