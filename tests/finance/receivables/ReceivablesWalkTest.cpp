// A seeded walk over the cash desk ("Recebimento de Contas"): from a fixed
// list of seeds (or the one given in RECEIVABLES_WALK_SEED, with
// RECEIVABLES_WALK_STEPS steps; RECEIVABLES_WALK_TRACE prints every walk),
// each on a fresh database, it clicks an instalment of the list and takes
// one live command on it: "&Baixar" (as proposed, with a discount, with
// interest typed, partly, with "Vl. Baixa:" 0 and the whole balance as
// discount, on another day), "Baixar com Adiantamento", the cheque panel's
// "Gravar", "Quitar" and "Estorno" (wholly or partly), with values and
// answers chosen by the seed. After every command it checks, from the
// stored rows, against its own model of what each command moved:
// - each account's SALDO, and its cash-book rows since the start, moved by
//   what the model says (a receipt in money or cheques raises the account
//   chosen; an advance's use and "Quitar" move no money; a reversal lowers
//   the account chosen by what it gives back of money received);
// - each instalment holds what its standing receipts add up to, and is
//   closed exactly when VALOR_PG + CARTORIO reach its value (within the
//   cash desk's cent);
// - its seller and RT rows are released exactly while it is settled;
// - each advance's VALOR_PG is what the standing uses took from it;
// - an instalment that received something, or is settled, offers
//   "Estorno".
// At the end it reverses every instalment wholly and finds the start again,
// no cheque in hand still paying an instalment; no reversal hands back
// cheques worth more than it gives back, nor a cheque that came into another
// account than the one it is taken from.
// A failure prints the seed, the step and the steps to replay it. Over the
// CI seeds each kind of command must have gone through at least once.
#include "ReceivablesFixture.h"

#include "finance/receivables/U_Recebimento.h"
#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "shell/CallerCodes.h"
#include "support/RuledUi.h"
#include "support/Seeded.h"
#include "ui_U_Recebimento.h"

#include <QMap>
#include <cstdint>
#include <vector>

namespace financetest {

using namespace finance::receivables;

namespace {

// The walk's seeded numbers, with the part of a sum it draws.
class Seeded : public testsupport::Seeded {
public:
    using testsupport::Seeded::Seeded;
    // A part of `whole` between `lo` and `hi` percent, to the cent, at
    // least one cent.
    Money part(const Money& whole, int lo, int hi)
    {
        const std::int64_t cents = whole.raw() / 100;
        const std::int64_t p = cents * (lo + below(hi - lo + 1)) / 100;
        return Money::fromCents(p < 1 ? 1 : p);
    }
};

const Money kCent = Money::fromCents(1);

QString m(const Money& v)
{
    return kit::text::money(v);
}

// The command kinds the CI seeds must each take through at least once.
const QStringList kKinds{
    QStringLiteral("Baixar"),
    QStringLiteral("Baixar com desconto"),
    QStringLiteral("Baixar com juros"),
    QStringLiteral("Baixa parcial"),
    QStringLiteral("Baixar em outro dia"),
    QStringLiteral("Baixar só com desconto"),
    QStringLiteral("Baixar com Adiantamento"),
    QStringLiteral("Cheques: Gravar"),
    QStringLiteral("Quitar"),
    QStringLiteral("Estorno total"),
    QStringLiteral("Estorno parcial"),
    QStringLiteral("Estorno parcial com desconto"),
    QStringLiteral("Estorno de 0"),
};

}  // namespace

class ReceivablesWalkTest : public ReceivablesTest {
protected:
    // What the walk knows of one instalment's standing receipts.
    struct Standing {
        Money cash;  // in money or cheques, into some account
        Money quit;  // counted received by "Quitar", no money
        // The discount granted (CARTORIO): what "&Baixar" typed; the client
        // owes what is left less it, so an advance's use leaves it; a
        // reversal takes it away only when it gives back everything
        // received, a part given back leaves it standing.
        Money discount;
        // Of the money and the advances, what came after a quit that still
        // stands: the newest receipts.
        Money afterQuit;
        void received(const Money& amount)
        {
            if (quit > Money(0))
                afterQuit += amount;
        }
        // Uses of client advances by (advance, account): what is still
        // used, and the order of the last journal row of that use.
        struct Use {
            int advance = 0;
            QString conta;
            Money used;
            int last = 0;
        };
        QList<Use> uses;
        Money advances() const
        {
            Money s;
            for (const Use& u : uses)
                s += u.used;
            return s;
        }
    };
    struct Model {
        QMap<QString, Money> accounts;  // each account's change since the start
        QMap<int, Money> advances;      // each advance's VALOR_PG
        QMap<int, Standing> instalments;
        int journal = 0;  // the advance journal's rows, in order
    };
    struct Row {
        Money pa, pg, cartorio;
        QString hist;
        int cliente = 0;
    };

    const QStringList accounts{QStringLiteral("CX"), QStringLiteral("BB")};

    // The shop of one seed: client 1 ANA with two orders (one with a down
    // payment), client 2 BIA with one, advances of both, interest and the
    // cash day by the seed.
    void world(Seeded& r)
    {
        interest_ = r.below(3) == 0;
        const bool cashDay = r.below(3) == 0;
        if (cashDay) {
            controle1On({44});
            // Today and yesterday open; tomorrow is not.
            for (int d : {0, -1})
                insert("CA_CAIXA", {{"CODIGO", 10 + d}, {"DTABE", QDate::currentDate().addDays(d)}});
        }
        if (interest_)
            exec("update PARAM set C_JUROS = '1', JUROS = 0.1");
        insert("CONTAS",
               {{"CONTA", "BB"}, {"BANCO", "237"}, {"DESCRI", "BANCO"}, {"TITUL", "LOJA"}, {"RECUR", "GERAL"}});
        insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "DINHEIRO"}});
        insert("TABDESH", {{"CODIGO", 2}, {"DESCRI", "CHEQUE PRE"}});
        ctx.companyCnpj = kFirmaPainelCheques;
        const QDate today = QDate::currentDate();
        auto amount = [&r] { return Money::fromCents(5000 + r.below(85000)).toString(); };
        order(12);
        instalment(12, 0, today.addDays(-40), amount(), 1, QStringLiteral("1"));
        instalment(12, 1, today.addDays(-10), amount(), 1);
        instalment(12, 2, today.addDays(20), amount(), 1);
        order(13);
        instalment(13, 1, today.addDays(-25), amount(), 2);
        instalment(13, 2, today.addDays(35), amount(), 2);
        insert("MOVIMENTO", {{"CODIGO", 14},
                             {"TIPO", "2"},
                             {"CODCLI", "2"},
                             {"NOMCLI", "BIA"},
                             {"VENDEDOR", "PEDRO"},
                             {"VALOR", 1000},
                             {"DESCONTO", 0}});
        for (int s : {1, 2}) {
            const int k = instalment(14, s, today.addDays(s == 1 ? -5 : 25), amount(), 1);
            exec("update CONTASR set C_CLIENTE = 2, CLIENTE = 'BIA' where CODIGO = :k", {{"k", k}});
        }
        int key = 1;
        for (int client : {1, 1, 2})
            insert("CONTASA", {{"CODIGO", key++},
                               {"C_VENDA", 0},
                               {"C_CLIENTE", client},
                               {"CLIENTE", client == 1 ? "ANA" : "BIA"},
                               {"DTLAN", today.addDays(-60 + key)},
                               {"VALOR_PA", Money::fromCents(10000 + r.below(60000))},
                               {"VALOR_PG", 0},
                               {"HIST_PGTO", "0"},
                               {"TIPO", "0"},
                               {"SEQU", 0}});
    }

    // Everything that reversing every receipt must give back, one line per
    // row.
    QStringList state()
    {
        QStringList out;
        kit::db::Transaction tr(db());
        auto lines = [&](const QString& sql) {
            kit::db::Query q(tr, sql);
            for (q.open(); !q.eof(); q.next()) {
                QStringList l;
                for (int c = 0; c < q.fieldCount(); ++c)
                    l << q.field(c).asString();
                out << l.join(u'|');
            }
        };
        // Each account follows the model at every step; a reversal takes
        // its money out of the account chosen then, which need not be the
        // one that took the receipt: in the end the accounts together.
        {
            Money total;
            kit::db::Query q(tr, QStringLiteral("select SALDO from CONTAS"));
            for (q.open(); !q.eof(); q.next())
                total += q.field(0).money();
            out << QStringLiteral("CONTAS|%1").arg(m(total));
        }
        // A reversal makes a down payment an ordinary instalment (TIPO "0").
        lines(QStringLiteral(
            "select 'CONTASR', CODIGO, coalesce(VALOR_PG, 0), HIST_PGTO, coalesce(CARTORIO, 0), coalesce(JUROS, 0), "
            "coalesce(MULTA, 0), coalesce(TARIFA, 0), DTPGTO, DATAD, case TIPO when '1' then '0' else TIPO end, "
            "coalesce(QUITADO, 0), coalesce(APOS_QUITADO, 0) from CONTASR order by CODIGO"));
        for (const char* t : {"COMISSOES", "COMIARQ"})
            lines(QStringLiteral("select '%1', CODIGO, HIST_PGTO, DATA_PGTO, coalesce(VALOR_PGTO, 0) from %1 "
                                 "order by CODIGO")
                      .arg(QLatin1String(t)));
        lines(
            QStringLiteral("select 'CONTASA', CODIGO, coalesce(VALOR_PG, 0), HIST_PGTO from CONTASA order by CODIGO"));
        // Every cheque the panel took is handed back with the money it paid
        // or, where part of it went back as money, stays the shop's: none
        // in hand still pays an instalment.
        lines(
            QStringLiteral("select 'CHEQUES em mão pagando parcelas', count(*) from CHEQUES c where c.BX is null "
                           "and c.PRED is null and exists (select 1 from RECEBECHEQUE r where r.CODCHEQUE = "
                           "c.CODIGO and r.VALOR > 0)"));
        return out;
    }

    // The value of every cheque in the register.
    Money chequesRegistered()
    {
        kit::db::Transaction tr(db());
        return Money::fromVariant(kit::db::scalar(tr, QStringLiteral("select coalesce(sum(VALOR), 0) from CHEQUES")));
    }

    // The value of the cheques in the register whose receipt came into
    // another account than `conta`.
    Money chequesOfOtherAccounts(const QString& conta)
    {
        kit::db::Transaction tr(db());
        return Money::fromVariant(
            kit::db::scalar(tr,
                            QStringLiteral("select coalesce(sum(c.VALOR), 0) from CHEQUES c join CAIXA x on "
                                           "x.CODIGO = c.CODCAIXA where x.CONTA <> :c"),
                            {{QStringLiteral("c"), conta}}));
    }

    QMap<int, Row> rows()
    {
        QMap<int, Row> out;
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select CODIGO, VALOR_PA, VALOR_PG, CARTORIO, HIST_PGTO, C_CLIENTE "
                                            "from CONTASR"));
        for (q.open(); !q.eof(); q.next())
            out.insert(q.field(0).asInt(), {q.field(1).money(), q.field(2).money(), q.field(3).money(),
                                            q.field(4).asString(), q.field(5).asInt()});
        return out;
    }

    // The model against the stored rows: the first disagreement, or "".
    QString invariants(const Model& model)
    {
        kit::db::Transaction tr(db());
        for (const QString& conta : accounts) {
            const Money saldo = Money::fromVariant(
                kit::db::scalar(tr, QStringLiteral("select coalesce(SALDO, 0) from CONTAS where CONTA = :c"),
                                {{QStringLiteral("c"), conta}}));
            const Money book = Money::fromVariant(kit::db::scalar(
                tr,
                QStringLiteral("select coalesce(sum(coalesce(CREDI, 0) - coalesce(DEBIT, 0)), 0) from CAIXA "
                               "where CONTA = :c"),
                {{QStringLiteral("c"), conta}}));
            const Money want = model.accounts.value(conta);
            if (saldo != want)
                return QStringLiteral("conta %1: SALDO %2, o modelo %3").arg(conta, m(saldo), m(want));
            if (book != want)
                return QStringLiteral("conta %1: o caixa soma %2, o modelo %3").arg(conta, m(book), m(want));
        }
        {
            kit::db::Query q(tr, QStringLiteral("select CODIGO, VALOR_PA, coalesce(VALOR_PG, 0), HIST_PGTO "
                                                "from CONTASA"));
            for (q.open(); !q.eof(); q.next()) {
                const int k = q.field(0).asInt();
                const Money pa = q.field(1).money(), pg = q.field(2).money();
                const QString hist = q.field(3).asString();
                if (pg != model.advances.value(k))
                    return QStringLiteral("adiantamento %1: VALOR_PG %2, os usos que restam %3")
                        .arg(k)
                        .arg(m(pg), m(model.advances.value(k)));
                if ((hist == QLatin1String("1")) != (pa <= pg + kCent))
                    return QStringLiteral("adiantamento %1: HIST_PGTO '%2' com %3 de %4 usado")
                        .arg(k)
                        .arg(hist, m(pg), m(pa));
            }
        }
        kit::db::Query q(tr, QStringLiteral("select CODIGO, C_VENDA, SEQU, VALOR_PA, coalesce(VALOR_PG, 0), "
                                            "coalesce(CARTORIO, 0), HIST_PGTO from CONTASR order by CODIGO"));
        for (q.open(); !q.eof(); q.next()) {
            const int k = q.field(0).asInt();
            const Money pa = q.field(3).money(), pg = q.field(4).money(), cart = q.field(5).money();
            const QString hist = q.field(6).asString();
            const Standing s = model.instalments.value(k);
            const Money standing = s.cash + s.quit + s.advances();
            if (pg != standing)
                return QStringLiteral("parcela %1: VALOR_PG %2, os recebimentos que restam %3")
                    .arg(k)
                    .arg(m(pg), m(standing));
            if (cart != s.discount)
                return QStringLiteral("parcela %1: desconto %2, o concedido que resta %3")
                    .arg(k)
                    .arg(m(cart), m(s.discount));
            const bool reached = pg + cart + kCent >= pa;
            if (hist == QLatin1String("1") && !reached)
                return QStringLiteral("parcela %1 quitada com %2 recebido e %3 de desconto de %4")
                    .arg(k)
                    .arg(m(pg), m(cart), m(pa));
            if (hist == QLatin1String("0") && pg + cart >= pa)
                return QStringLiteral("parcela %1 aberta com %2 recebido e %3 de desconto de %4")
                    .arg(k)
                    .arg(m(pg), m(cart), m(pa));
            const QVariantMap key{{QStringLiteral("v"), q.field(1).value()}, {QStringLiteral("s"), q.field(2).value()}};
            const int all =
                kit::db::scalar(tr,
                                QStringLiteral("select (select count(*) from COMISSOES where C_VENDA = :v and SEQ = :s "
                                               "and TIPO = '2') + (select count(*) from COMIARQ where C_VENDA = :v "
                                               "and SEQ = :s and TIPO = '2') from RDB$DATABASE"),
                                key)
                    .toInt();
            const int released =
                kit::db::scalar(tr,
                                QStringLiteral("select (select count(*) from COMISSOES where C_VENDA = :v and SEQ = :s "
                                               "and TIPO = '2' and HIST_PGTO = '1') + (select count(*) from COMIARQ "
                                               "where C_VENDA = :v and SEQ = :s and TIPO = '2' and HIST_PGTO = '1') "
                                               "from RDB$DATABASE"),
                                key)
                    .toInt();
            const int want = hist == QLatin1String("1") ? all : 0;
            if (released != want)
                return QStringLiteral("parcela %1 (HIST_PGTO '%2'): %3 de %4 comissões liberadas")
                    .arg(k)
                    .arg(hist)
                    .arg(released)
                    .arg(all);
        }
        return {};
    }

    // A reversal of `amount` in the model: the newest receipts go back
    // first. What came after a quit still standing, then what "Quitar"
    // counted (no money), then the rest; of the money, the advances' share
    // first (the latest use first), and only the rest leaves the account
    // chosen.
    void giveBack(Model& model, int k, Money amount, const QString& conta)
    {
        Standing& s = model.instalments[k];
        const Money beyond = amount > s.afterQuit ? amount - s.afterQuit : Money();
        const Money q = s.quit < beyond ? s.quit : beyond;
        s.afterQuit = amount < s.afterQuit ? s.afterQuit - amount : Money();
        s.quit -= q;
        if (s.quit <= Money(0))
            s.afterQuit = Money();
        amount -= q;
        std::sort(s.uses.begin(), s.uses.end(),
                  [](const Standing::Use& a, const Standing::Use& b) { return a.last > b.last; });
        for (Standing::Use& u : s.uses) {
            if (amount <= Money(0) || u.used <= Money(0))
                continue;
            const Money p = u.used < amount ? u.used : amount;
            u.used -= p;
            u.last = ++model.journal;
            model.advances[u.advance] -= p;
            amount -= p;
        }
        s.cash -= amount;
        model.accounts[conta] -= amount;
    }

    // One walk on the database of the moment: the first fault, or "".
    QString walk(std::uint64_t seed, int steps, QStringList& taken, QMap<QString, int>& ran)
    {
        Seeded r(seed);
        world(r);
        const QStringList start = state();
        bool finalPhase = false;
        prompts->answerOthersBy([&r, &finalPhase](const kit::ui::PromptRecord& asked, const QString& initial) {
            if (asked.kind != kit::ui::PromptKind::Confirm && asked.kind != kit::ui::PromptKind::Choice)
                return testsupport::sayNo(asked, initial);
            return finalPhase || r.below(4) != 0 ? testsupport::sayYes(asked, initial)
                                                 : testsupport::sayNo(asked, initial);
        });
        const int shuttingUp = shell::ModoSuporte;
        shell::ModoSuporte = 1;
        struct Restore {
            int was;
            ~Restore() { shell::ModoSuporte = was; }
        } restore{shuttingUp};

        Model model;
        auto f = std::make_unique<TF_Recebimento>(nullptr, ctx);
        f->FormShow();
        Ui::TF_Recebimento& u = *f->ui;
        u.RadioButton1->click();  // "Todas"
        const QDate today = QDate::currentDate();

        auto click = [&](int row) {
            const QModelIndex i = u.EvDBGrid3D2->model()->index(row, 0);
            u.EvDBGrid3D2->setCurrentIndex(i);
            Q_EMIT u.EvDBGrid3D2->clicked(i);
        };
        auto chooseAccount = [&](const QString& conta) {
            u.DBLookupComboBox1->setCurrentIndex(u.DBLookupComboBox1->findData(conta));
        };
        // Yesterday, tomorrow (no cash day open then, when the cash day is
        // kept) or today.
        auto aDay = [&] {
            const int d = r.below(4);
            return d == 0 ? today.addDays(-1) : d == 1 ? today.addDays(1) : today;
        };
        auto dayText = [](const QDate& d) { return kit::text::formatDate(d); };

        QString fault;
        for (int step = 0; fault.isEmpty() && step < steps + 200; ++step) {
            const QMap<int, Row> before = rows();
            int listed = f->Qy_Contasr().recordCount();
            if (listed == 0)
                return QStringLiteral("a lista ficou vazia");
            if (step >= steps) {
                // The end: every instalment that received something, or is
                // settled, is reversed wholly.
                finalPhase = true;
                int row = -1;
                for (int i = 0; i < listed && row < 0; ++i) {
                    const Row& w = before.value(f->Qy_Contasr().fieldAt(i, QStringLiteral("CODIGO")).asInt());
                    if (w.pg > Money(0) || w.hist == QLatin1String("1"))
                        row = i;
                }
                if (row < 0)
                    break;
                click(row);
            } else {
                click(r.below(listed));
            }
            if (!f->current())
                return QStringLiteral("nenhuma parcela depois do clique");
            const Instalment cur = *f->current();
            const Row was = before.value(cur.codigo);
            const QString which =
                QStringLiteral("parcela %1 (pedido %2/%3)").arg(cur.codigo).arg(cur.cVenda).arg(cur.sequ);
            if ((was.pg > Money(0) || was.hist == QLatin1String("1")) && !u.BitBtn6->isEnabled()) {
                taken << QStringLiteral("clique na %1").arg(which);
                fault = QStringLiteral("%1: recebido %2, HIST_PGTO '%3', e \"Estorno\" desligado")
                            .arg(which, m(was.pg), was.hist);
                break;
            }
            const int pick = finalPhase ? 7 : r.below(12);
            QString kind;
            QString said;
            switch (pick) {
            case 0:
            case 1:
            case 2:
            case 3: {
                if (!u.BitBtn2->isEnabled())
                    continue;
                const QDate day = r.below(3) == 0 ? aDay() : today;
                u.MaskEdit1->setDate(day);
                f->MaskEdit1Exit();
                const int how = r.below(6);
                const Standing& st = model.instalments.value(cur.codigo);
                if (was.hist == QLatin1String("0") && u.RealEdit7->money() != st.discount) {
                    fault = QStringLiteral("%1: \"Desconto\" %2, o concedido %3")
                                .arg(which, m(u.RealEdit7->money()), m(st.discount));
                    break;
                }
                QString what;
                if (how == 0) {
                    // Enter through "Juros" and "Desconto" as proposed: what
                    // is left less the discount granted, with the interest.
                    f->RealEdit2Exit();
                    f->RealEdit7Exit();
                    const Money owed = cur.valorPa - cur.valorPg - st.discount + u.RealEdit2->money();
                    if (was.hist == QLatin1String("0") && u.RealEdit3->money() != owed) {
                        fault = QStringLiteral("%1: \"Vl. Baixa:\" %2, o que resta menos o desconto %3")
                                    .arg(which, m(u.RealEdit3->money()), m(owed));
                        break;
                    }
                    what = QStringLiteral("como proposto");
                } else if (how == 1) {
                    // A discount typed: the amount follows it.
                    const Money d = r.part(cur.valorPa - cur.valorPg, 1, 30);
                    u.RealEdit7->setMoney(d);
                    f->RealEdit7Exit();
                    what = QStringLiteral("Desconto %1").arg(m(d));
                } else if (how == 2) {
                    const Money j = r.part(Money(100), 1, 50);
                    u.RealEdit2->setMoney(j);
                    f->RealEdit2Exit();
                    what = QStringLiteral("Juros %1").arg(m(j));
                } else if (how == 3) {
                    const Money p = r.part(u.RealEdit3->money() > Money(0) ? u.RealEdit3->money() : Money(10), 10, 90);
                    u.RealEdit3->setMoney(p);
                    f->RealEdit3Exit();
                    what = QStringLiteral("parte");
                } else if (how == 4) {
                    // Nothing received: the whole balance as discount.
                    u.RealEdit7->setMoney(cur.valorPa - cur.valorPg);
                    f->RealEdit7Exit();
                    u.RealEdit3->setMoney(Money());
                    f->RealEdit3Exit();
                    what = QStringLiteral("só desconto");
                } else if (how == 5 && cur.valorPa - cur.valorPg > Money(20)) {
                    // Part received with a discount: the row stays open
                    // carrying it, for the next receipt to propose less it.
                    const Money d = r.part(cur.valorPa - cur.valorPg, 1, 10);
                    u.RealEdit7->setMoney(d);
                    f->RealEdit7Exit();
                    u.RealEdit3->setMoney(r.part(u.RealEdit3->money(), 10, 90));
                    f->RealEdit3Exit();
                    what = QStringLiteral("parte com desconto %1").arg(m(d));
                }
                const QString conta = accounts.at(r.below(2));
                chooseAccount(conta);
                const Money received = u.RealEdit3->money();
                const Money desconto = u.RealEdit7->money();
                const Money juros = u.RealEdit2->money();
                said = QStringLiteral("Baixar %1: Vl. Baixa %2, Desconto %3, Juros %4, %5, %6 %7")
                           .arg(which, m(received), m(desconto), m(juros), conta, dayText(day), what);
                taken << said;
                u.BitBtn2->click();
                const Row now = rows().value(cur.codigo);
                if (now.pg == was.pg && now.hist == was.hist && now.cartorio == was.cartorio)
                    break;  // refused or declined
                if (now.pg - was.pg != received) {
                    fault = QStringLiteral("%1: VALOR_PG subiu %2").arg(which, m(now.pg - was.pg));
                    break;
                }
                if (how == 0 && was.hist == QLatin1String("0") && now.hist != QLatin1String("1")) {
                    fault = QStringLiteral("%1: a baixa como proposta deixou a parcela aberta").arg(which);
                    break;
                }
                model.instalments[cur.codigo].cash += received;
                model.instalments[cur.codigo].received(received);
                model.instalments[cur.codigo].discount = desconto;
                model.accounts[conta] += received;
                if (day != today)
                    kind = QStringLiteral("Baixar em outro dia");
                else if (now.hist != QLatin1String("1"))
                    kind = QStringLiteral("Baixa parcial");
                else if (received.isZero())
                    kind = QStringLiteral("Baixar só com desconto");
                else if (desconto > Money(0))
                    kind = QStringLiteral("Baixar com desconto");
                else if (juros > Money(0))
                    kind = QStringLiteral("Baixar com juros");
                else
                    kind = QStringLiteral("Baixar");
                break;
            }
            case 4: {
                if (!u.BitBtn8->isEnabled() || !u.Panel6->isVisibleTo(f.get()) || f->Qy_Contasa().isEmpty())
                    continue;
                const int a = r.below(f->Qy_Contasa().recordCount());
                const QModelIndex ai = u.DBGrid1->model()->index(a, 0);
                u.DBGrid1->setCurrentIndex(ai);
                {
                    // The proposal: no more than the advance has left, nor
                    // than the instalment owes less the discount granted.
                    const Money left = f->Qy_Contasa().field(QStringLiteral("VALOR_PA")).money() -
                                       f->Qy_Contasa().field(QStringLiteral("VALOR_PG")).money();
                    const Money owed = cur.valorPa - cur.valorPg - model.instalments.value(cur.codigo).discount;
                    const Money proposed = left < owed ? left : owed;
                    if (was.hist == QLatin1String("0") && u.RealEdit11->money() != proposed) {
                        fault = QStringLiteral("%1: \"Valor Utilizado:\" %2, o devido menos o desconto %3")
                                    .arg(which, m(u.RealEdit11->money()), m(proposed));
                        break;
                    }
                }
                if (r.below(3) == 0 && u.RealEdit11->money() > kCent)
                    u.RealEdit11->setMoney(r.part(u.RealEdit11->money(), 20, 80));
                const Money amount = u.RealEdit11->money();
                const int advance = f->Qy_Contasa().field(QStringLiteral("CODIGO")).asInt();
                const QDate day = r.below(4) == 0 ? today.addDays(-1) : today;
                u.MaskEdit4->setDate(day);
                const QString conta = accounts.at(r.below(2));
                chooseAccount(conta);
                said = QStringLiteral("Baixar com Adiantamento %1: adiantamento %2, %3, %4, %5")
                           .arg(which)
                           .arg(advance)
                           .arg(m(amount), conta, dayText(day));
                taken << said;
                u.BitBtn8->click();
                const Row now = rows().value(cur.codigo);
                if (now.pg == was.pg && now.hist == was.hist)
                    break;
                if (now.pg - was.pg != amount) {
                    fault = QStringLiteral("%1: VALOR_PG subiu %2").arg(which, m(now.pg - was.pg));
                    break;
                }
                Standing& s = model.instalments[cur.codigo];
                Standing::Use* use = nullptr;
                for (Standing::Use& x : s.uses)
                    if (x.advance == advance && x.conta == conta)
                        use = &x;
                if (!use) {
                    s.uses.append({advance, conta, Money(), 0});
                    use = &s.uses.last();
                }
                use->used += amount;
                use->last = ++model.journal;
                s.received(amount);
                model.advances[advance] += amount;
                kind = QStringLiteral("Baixar com Adiantamento");
                break;
            }
            case 5: {
                // The cheque panel: "CHEQUE PRE" chosen, one or two cheques
                // within what the client's listed rows owe, "Gravar".
                u.ComboBox1->setCurrentIndex(u.ComboBox1->findText(QStringLiteral("CHEQUE PRE")));
                f->ComboBox1Click();
                if (!u.Panel8->isVisibleTo(f.get()))
                    continue;
                const Money limit = chequeLimit(f->Qy_Contasr(), cur.cCliente);
                if (limit <= Money(0))
                    continue;
                QList<Money> cheques{r.part(limit, 20, 100)};
                if (r.below(2) == 0 && cheques.first() < limit)
                    cheques << r.part(limit - cheques.first(), 20, 100);
                QStringList values;
                int number = 100 + step * 2;
                for (const Money& c : cheques) {
                    u.Edit10->setText(QString::number(number++));
                    u.RealEdit18->setMoney(c);
                    u.DateTimePicker1->setDate(r.below(2) == 0 ? today : today.addDays(30));
                    f->SpeedButton13Click();
                    values << m(c);
                }
                const QString conta = accounts.at(r.below(2));
                chooseAccount(conta);
                said = QStringLiteral("Cheques de %1 (cliente %2): %3, %4, Gravar")
                           .arg(which)
                           .arg(cur.cCliente)
                           .arg(values.join(QStringLiteral(" + ")), conta);
                taken << said;
                f->BitBtn12Click();
                const QMap<int, Row> after = rows();
                Money total;
                for (auto it = after.begin(); it != after.end(); ++it) {
                    const Money d = it->pg - before.value(it.key()).pg;
                    if (d.isZero())
                        continue;
                    model.instalments[it.key()].cash += d;
                    model.instalments[it.key()].received(d);
                    total += d;
                }
                if (total.isZero())
                    break;
                Money sum;
                for (const Money& c : cheques)
                    sum += c;
                if (total != sum) {
                    fault = QStringLiteral("cheques de %1 pagaram %2 das parcelas").arg(m(sum), m(total));
                    break;
                }
                model.accounts[conta] += sum;
                kind = QStringLiteral("Cheques: Gravar");
                break;
            }
            case 6: {
                if (!u.btnQuitar->isEnabled() || !u.btnQuitar->isVisibleTo(f.get()))
                    continue;
                said = QStringLiteral("Quitar %1: Vl. Baixa %2").arg(which, m(u.RealEdit3->money()));
                taken << said;
                u.btnQuitar->click();
                const Row now = rows().value(cur.codigo);
                if (now.hist == was.hist && now.pg == was.pg)
                    break;
                model.instalments[cur.codigo].quit += now.pg - was.pg;
                kind = QStringLiteral("Quitar");
                break;
            }
            case 7:
            case 8:
            case 9:
            case 10:
            case 11: {
                if (!u.BitBtn6->isEnabled())
                    continue;
                if (!finalPhase && was.pg.isZero() && was.hist != QLatin1String("1"))
                    continue;
                const bool whole = finalPhase || r.below(2) == 0 || was.pg <= kCent;
                const Money amount = whole ? was.pg : r.part(was.pg, 10, 90);
                const QDate day = finalPhase ? today : aDay();
                u.MaskEdit1->setDate(day);
                u.RealEdit3->setMoney(amount);
                f->RealEdit3Exit();
                const QString conta = finalPhase ? QStringLiteral("CX") : accounts.at(r.below(2));
                chooseAccount(conta);
                said = QStringLiteral("Estorno %1: %2, %3, %4").arg(which, m(amount), conta, dayText(day));
                taken << said;
                const Money chequesBefore = chequesRegistered();
                const Money othersBefore = chequesOfOtherAccounts(conta);
                u.BitBtn6->click();
                const Row now = rows().value(cur.codigo);
                // The cheques handed back to the client go back with what
                // the reversal gives back, never with more, and only out of
                // the account the reversal is taken from.
                if (const Money handed = chequesBefore - chequesRegistered(); handed > amount) {
                    fault = QStringLiteral("%1: estorno de %2 devolveu cheques de %3").arg(which, m(amount), m(handed));
                    break;
                }
                if (const Money handed = othersBefore - chequesOfOtherAccounts(conta); handed > Money(0)) {
                    fault = QStringLiteral("%1: estorno de %2 pela conta %3 devolveu cheques de %4 de outra conta")
                                .arg(which, m(amount), conta, m(handed));
                    break;
                }
                if (now.pg == was.pg && now.hist == was.hist && now.cartorio == was.cartorio) {
                    if (finalPhase && !(amount.isZero() && was.hist != QLatin1String("1")))
                        fault = QStringLiteral("%1: o estorno de tudo foi recusado").arg(which);
                    break;
                }
                if (was.pg - now.pg != amount) {
                    fault = QStringLiteral("%1: VALOR_PG desceu %2").arg(which, m(was.pg - now.pg));
                    break;
                }
                giveBack(model, cur.codigo, amount, conta);
                if (amount >= was.pg)
                    model.instalments[cur.codigo].discount = Money();
                kind = amount.isZero()           ? QStringLiteral("Estorno de 0")
                       : whole                   ? QStringLiteral("Estorno total")
                       : was.cartorio > Money(0) ? QStringLiteral("Estorno parcial com desconto")
                                                 : QStringLiteral("Estorno parcial");
                break;
            }
            }
            if (!kind.isEmpty())
                ++ran[kind];
            if (fault.isEmpty())
                fault = invariants(model);
        }
        if (fault.isEmpty()) {
            const QStringList end = state();
            for (qsizetype i = 0; i < std::max(start.size(), end.size()) && fault.isEmpty(); ++i)
                if (start.value(i) != end.value(i))
                    fault =
                        QStringLiteral("depois de estornar tudo: %1, no começo %2").arg(end.value(i), start.value(i));
        }
        failedAt_ = int(taken.size());
        if (!fault.isEmpty() || qEnvironmentVariableIsSet("RECEIVABLES_WALK_TRACE")) {
            QStringList told;
            const auto& shown = prompts->shown();
            for (qsizetype i = std::max<qsizetype>(0, shown.size() - 6); i < shown.size(); ++i)
                told << shown.at(i).text;
            taken << QStringLiteral("--- as últimas mensagens: %1").arg(told.join(QStringLiteral(" / ")));
        }
        return fault;
    }

    int failedAt_ = 0;  // the commands taken when the walk ended
    bool interest_ = false;

    // A fresh database for the next seed.
    void freshDatabase()
    {
        ReceivablesTest::TearDown();
        nextKey = 1;
        nextCommission = 1;
        ReceivablesTest::SetUp();
    }
};

namespace {

// The seeds CI walks; RECEIVABLES_WALK_SEED walks only the one given
// (RECEIVABLES_WALK_STEPS steps, 300 unless told).
std::vector<std::uint64_t> walkSeeds()
{
    if (qEnvironmentVariableIsSet("RECEIVABLES_WALK_SEED"))
        return {qEnvironmentVariable("RECEIVABLES_WALK_SEED").toULongLong()};
    // 4, 6 and 9 once met an instalment closed by a discount alone that
    // could not be reversed; 2, 3, 5, 8 and 10 "Quitar" leaving the
    // commission rows of a settled instalment unreleased, 1 and 7 closing a
    // partly received one short of its value, 3 a reversal after "Quitar"
    // taking money out of an account it never came into, and two reversals
    // of one release leaving a paid value of 1e-13; 19 a reversal of part of
    // the interest opening an instalment still paid; 2, 3, 7, 9 and 19 a
    // reversal of part of a receipt taking away the discount it was granted.
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19};
}

int walkSteps()
{
    const int steps = qEnvironmentVariableIntValue("RECEIVABLES_WALK_STEPS");
    if (steps > 0)
        return steps;
    return qEnvironmentVariableIsSet("RECEIVABLES_WALK_SEED") ? 300 : 120;
}

}  // namespace

TEST_F(ReceivablesWalkTest, EveryReceiptAndReversalKeepsTheBooksAndGivesTheStartBack)
{
    QMap<QString, int> ran;
    bool first = true;
    for (const std::uint64_t seed : walkSeeds()) {
        if (!first)
            freshDatabase();
        first = false;
        QStringList taken;
        const QString fault = walk(seed, walkSteps(), taken, ran);
        EXPECT_TRUE(fault.isEmpty()) << "seed " << seed << ", step " << failedAt_ << ": " << fault.toStdString()
                                     << "\n  " << taken.join(QStringLiteral("\n  ")).toStdString();
        if (qEnvironmentVariableIsSet("RECEIVABLES_WALK_TRACE"))
            qInfo().noquote() << "seed" << seed << "\n " << taken.join(QStringLiteral("\n  "));
    }
    if (qEnvironmentVariableIsSet("RECEIVABLES_WALK_TRACE"))
        for (auto it = ran.begin(); it != ran.end(); ++it)
            qInfo().noquote() << it.key() << it.value();
    if (qEnvironmentVariableIsSet("RECEIVABLES_WALK_SEED"))
        return;
    for (const QString& k : kKinds)
        EXPECT_GT(ran.value(k), 0) << "never went through on the CI seeds: " << k.toStdString();
}

}  // namespace financetest

namespace financetest {

using namespace finance::receivables;

// The walk's road kept as a case: an instalment of 500,00 closed by
// "Desconto" alone ("Vl. Baixa:" 0) offers "Estorno", and a reversal of 0
// opens it again as it was, posting nothing and taking its commission rows
// back; 0 stays refused on an instalment that received money or is open.
TEST_F(ReceivablesWalkTest, AnInstalmentClosedByDiscountAloneIsReversedWithNothing)
{
    order(12);
    const int k = instalment(12, 1, due1, "500", 1);
    const int other = instalment(12, 2, due1.addMonths(1), "300", 1);
    auto f = std::make_unique<TF_Recebimento>(nullptr, ctx);
    f->FormShow();
    Ui::TF_Recebimento& u = *f->ui;
    u.RadioButton1->click();  // "Todas"
    auto click = [&](int key) {
        for (int row = 0; row < f->Qy_Contasr().recordCount(); ++row)
            if (f->Qy_Contasr().fieldAt(row, QStringLiteral("CODIGO")).asInt() == key) {
                const QModelIndex i = u.EvDBGrid3D2->model()->index(row, 0);
                u.EvDBGrid3D2->setCurrentIndex(i);
                Q_EMIT u.EvDBGrid3D2->clicked(i);
            }
        ASSERT_TRUE(f->current());
        ASSERT_EQ(f->current()->codigo, key);
    };

    click(k);
    EXPECT_FALSE(u.BitBtn6->isEnabled());  // nothing to reverse yet
    u.RealEdit7->setMoney(Money(500));
    f->RealEdit7Exit();
    EXPECT_EQ(u.RealEdit3->money(), Money(0));
    u.DBLookupComboBox1->setCurrentIndex(u.DBLookupComboBox1->findData("CX"));
    u.BitBtn2->click();
    ASSERT_EQ(field(k, "HIST_PGTO"), "1");
    ASSERT_EQ(money("select CARTORIO from CONTASR where CODIGO = :k", {{"k", k}}), Money(500));
    ASSERT_EQ(released(12, 1), 2);

    click(k);
    ASSERT_TRUE(u.BitBtn6->isEnabled());
    EXPECT_EQ(u.RealEdit3->money(), Money(0));
    prompts->expectConfirm(kConfirmaEstorno, true);
    u.BitBtn6->click();  // no account: nothing is taken out of one
    EXPECT_EQ(field(k, "HIST_PGTO"), "0");
    EXPECT_EQ(paid(k), Money(0));
    EXPECT_EQ(scalar("select coalesce(CARTORIO, 0) + coalesce(JUROS, 0) + coalesce(MULTA, 0) + "
                     "coalesce(TARIFA, 0) from CONTASR where CODIGO = :k",
                     {{"k", k}})
                  .toDouble(),
              0.0);
    EXPECT_TRUE(scalar("select DTPGTO from CONTASR where CODIGO = :k", {{"k", k}}).isNull());
    EXPECT_TRUE(scalar("select DATAD from CONTASR where CODIGO = :k", {{"k", k}}).isNull());
    EXPECT_EQ(released(12, 1), 0);
    EXPECT_EQ(count("COMISSOES", "DATA_PGTO is not null") + count("COMIARQ", "DATA_PGTO is not null"), 0);
    EXPECT_EQ(count("CAIXA") + count("LANCRE"), 0);
    EXPECT_TRUE(saldo().isNull());

    // Open again: nothing to reverse. Another instalment that received
    // money: 0 is refused as before.
    click(k);
    EXPECT_FALSE(u.BitBtn6->isEnabled());
    prompts->expectConfirm(kConfirmaEstorno, true).expectInformation(kEstornoZero);
    EXPECT_EQ(Collection(ctx).reverse(k, QDate(2026, 12, 15), Money(0), "CX"), Outcome::Refused);
    ASSERT_EQ(settle(entry(other, "300")), Outcome::Done);
    prompts->expectConfirm(kConfirmaEstorno, true).expectInformation(kEstornoZero);
    EXPECT_EQ(Collection(ctx).reverse(other, QDate(2026, 12, 15), Money(0), "CX"), Outcome::Refused);
    EXPECT_EQ(field(other, "HIST_PGTO"), "1");
}

}  // namespace financetest
