// A seeded walk over the payables' payments and their reversals, in every
// window that takes them: "Baixa de Contas a Pagar" of "Financeiro >
// Pagamentos" (TF_Bpagar01) and of the payables entry (TF_Bpagar), the newer
// payables' "Baixa da Conta a Pagar" and "Estorno" dialogs, and the control
// of the own cheques issued ("Baixar" and its undo), under the value of
// PARAM.LANCCHEQUECAIXA the seed gives ("X", " " or never saved).
//
// From a fixed list of seeds (or the one in PAYABLES_WALK_SEED, with
// PAYABLES_WALK_STEPS steps; PAYABLES_WALK_TRACE prints every walk), each on
// a fresh database, it picks one live command at a time: a title paid in
// money, with received cheques (the amount sometimes typed again over their
// total), with the own cheque's number, partly or wholly, on one of two days,
// from either account; several titles at once; an own cheque issued apart
// ("Cheque Pré:"); a reversal of the newest payment whole or in part, or
// reaching past it; an own cheque cleared and its clearing undone; a
// payment's cash-book row moved by a master to the other account and day
// ("Alterar Lançamentos do Caixa"). Questions
// are answered by the seed. The walk keeps its own model of what each
// payment took (its amount, whether it lowered the balance, its own cheque,
// the received cheques it handed over); a reversal gives back the payment
// that names the reversal's value by its own cheque, else the newest ones
// first. After every command it checks, from the stored rows:
// - each account's SALDO, the sum of its cash book and of its debit journal
//   moved as the model says (a payment lowers the balance unless the newer
//   dialog's own cheque paid it; a clearing and its undo leave the balance
//   alone, the undo crediting the cash book, unless own cheques go straight
//   into it, until the cheque is cleared again or its payment given back; a
//   reversal gives back what the payments it reaches took, to the account it
//   names, or in the payables entry's window to the account where each one's
//   cash-book row stands now); the "Estorno" dialog proposes the account the
//   newest payment stands on now;
// - each title's CREDI is what its standing payments hold, and what their
//   records hold, its PC and DTPAG agree with it;
// - a received cheque is in hand unless a standing payment holds it (its
//   link names that payment's title), and then carries that payment's marks;
//   the cheques a payment holds are worth no more than it paid; a recorded
//   payment's rows carry its mark;
// - the own cheques are those the model issued, cleared as it says;
// - a reversal of the whole newest payment is taken unless its own cheque is
//   cleared, and an accepted reversal never gives back part of an own cheque
//   nor leaves a payment holding cheques worth more than what stays paid.
// At the end it undoes every clearing and reverses every payment, newest
// first: each must be taken, and every title, cheque and account is as at
// the start but for what the model says the shop's own postings leave.
// Over the CI seeds every kind of command must have run. A failure prints the
// seed and the steps to replay it.
#include "../SettlementFixture.h"

#include "finance/cashcorrection/CashCorrection.h"
#include "finance/cheques/OwnCheques.h"
#include "finance/payables/U_Bpagar.h"
#include "finance/payablesc/untPagarBaixa.h"
#include "finance/payablesc/untPagarEstorno.h"
#include "kit/db/Query.h"
#include "kit/text/Format.h"
#include "support/RuledUi.h"
#include "support/Seeded.h"
#include "ui_untPagarBaixa.h"
#include "ui_untPagarEstorno.h"

#include <QMap>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

namespace financetest::payableswalk {

using finance::payables::PayablesSettlementWindow;
using finance::payables::TF_Bpagar;
using finance::payables::TF_Bpagar01;
using finance::payablesc::TfrmPagarBaixa;
using finance::payablesc::TfrmPagarEstorno;

using testsupport::Seeded;

std::int64_t cents(const Money& m)
{
    return std::llround(m.toDouble() * 100);
}

QString brl(const Money& m)
{
    return kit::text::money(m);
}

enum class Lanc { X, Blank, Never };

// How a payment moved the money.
enum class Way {
    Moved,       // the balance went down
    CashCheque,  // the newer dialog's own cheque straight into the cash book: rows, no balance
    PredCheque,  // the newer dialog's own cheque followed in PRED (with a cash-book row when never saved)
};

struct Paid {
    Money amount;
    Money back;  // given back so far
    Way way = Way::Moved;
    bool cashRow = true;  // a PredCheque's cash-book row
    int pred = 0;         // a PredCheque's own cheque
    QString conta;
    QDate date;
    QList<int> cheques;    // received cheques handed over
    bool entrada = false;  // paid in the payables entry's window: cheques marked in PRED too
    bool moved = false;    // its cash-book row moved to another account by a master
    Money left() const { return amount - back; }
};

struct WalkTitle {
    Money debit;
    QString nomfor;
    std::vector<Paid> paid;  // oldest first
    Money credi() const
    {
        Money sum;
        for (const Paid& p : paid)
            sum += p.left();
        return sum;
    }
    Money open() const { return debit - credi(); }
    QDate lastDay;  // of the last payment, for the "two days" count
};

struct WalkCheque {  // an own cheque issued
    Money valor;
    QString conta;
    bool cleared = false;
    bool givenBack = false;  // its value stands credited to the cash book since its clearing was undone
    bool apart = false;      // "Cheque Pré:", no part of a payment
};

struct Books {
    Money saldo, cash, journal;
};

// What the walk expects the database to hold.
struct Model {
    std::map<int, WalkTitle> titles;
    std::map<int, WalkCheque> own;
    std::map<int, Money> received;   // received cheques and their values
    std::map<QString, Books> books;  // moves since the start, by account
};

// One reversal's reach: the payments it gives back, and how much of each.
using Reach = std::vector<std::pair<int, Money>>;

// The payment whose own cheque (not cleared) has the reversal's value, else
// the newest ones first.
Reach reachOf(const WalkTitle& t, const Money& amount, const std::map<int, WalkCheque>& own)
{
    for (int i = int(t.paid.size()) - 1; i >= 0; --i) {
        const Paid& p = t.paid[std::size_t(i)];
        if (p.way == Way::PredCheque && p.left() == amount && !own.at(p.pred).cleared)
            return {{i, amount}};
    }
    Reach reach;
    Money rest = amount;
    for (int i = int(t.paid.size()) - 1; i >= 0 && rest > Money(); --i) {
        const Money part = std::min(rest, t.paid[std::size_t(i)].left());
        reach.push_back({i, part});
        rest -= part;
    }
    return reach;
}

// The commands the walk counts over the CI seeds; each must have run.
const QStringList kKinds = {
    "dinheiro",
    "cheques de terceiros",
    "Cheque Pré:",
    "Número Cheque",
    "pagamento parcial",
    "segundo dia",
    "vários títulos",
    "estorno total",
    "estorno parcial",
    "estorno além do último",
    "baixa do cheque",
    "estorno da baixa",
    "Pagamentos",
    "Entrada",
    "Diálogo",
    "LANCCHEQUECAIXA X",
    "LANCCHEQUECAIXA branco",
    "LANCCHEQUECAIXA nulo",
    "estorno de cheque devolvido ao caixa",
    "Alterar Lançamentos do Caixa",
    "estorno de pagamento movido",
};

class PayablesWalkTest : public PaySettlementTest {
protected:
    // One walk on this test's database; "" or the first fault found.
    QString walk(std::uint64_t seed, int steps, QStringList& taken, QMap<QString, int>& kinds)
    {
        Seeded r(seed);
        r_ = &r;
        model_ = {};
        nextTitle = 1;
        nextCheque = 1;
        refused_.clear();
        forceYes_ = false;
        noes_ = 0;
        taken_ = &taken;
        kinds_ = &kinds;
        lanc_ = static_cast<Lanc>(seed % 3);
        exec("update PARAM set LANCCHEQUECAIXA = :l", {{"l", lanc_ == Lanc::X       ? QVariant(QStringLiteral("X"))
                                                             : lanc_ == Lanc::Blank ? QVariant(QStringLiteral(" "))
                                                                                    : QVariant()}});
        tally(lanc_ == Lanc::X       ? "LANCCHEQUECAIXA X"
              : lanc_ == Lanc::Blank ? "LANCCHEQUECAIXA branco"
                                     : "LANCCHEQUECAIXA nulo");
        prompts->answerOthersBy([this](const kit::ui::PromptRecord& asked, const QString& initial) {
            if (asked.kind != kit::ui::PromptKind::Confirm && asked.kind != kit::ui::PromptKind::Choice)
                return testsupport::sayNo(asked, initial);
            if (forceYes_ || r_->below(8) != 0)
                return testsupport::sayYes(asked, initial);
            ++noes_;
            return testsupport::sayNo(asked, initial);
        });
        start();
        QString fault = check();
        for (int step = 0; step < steps && fault.isEmpty(); ++step) {
            static const int byWeight[] = {0, 0, 0, 1, 2, 3, 3, 4, 4, 4, 5, 5, 6, 7, 8};
            const int pick = byWeight[r.below(int(std::size(byWeight)))];
            step_ = step;
            bool ran = false;
            switch (pick) {
            case 0: ran = payInWindow(fault); break;
            case 1: ran = issueApart(); break;
            case 2: ran = payMarked(); break;
            case 3: ran = reverseInWindow(fault, false); break;
            case 4: ran = payInDialog(fault); break;
            case 5: ran = reverseInDialog(fault, false); break;
            case 6: ran = toggleOwnCheque(true); break;
            case 7: ran = toggleOwnCheque(false); break;
            case 8: ran = moveCashRow(fault); break;
            }
            if (fault.isEmpty())
                fault = refused_;
            if (ran && fault.isEmpty())
                fault = check();
            if (!fault.isEmpty())
                fault = QStringLiteral("passo %1: %2").arg(step + 1).arg(fault);
        }
        if (fault.isEmpty()) {
            fault = giveEverythingBack();
            if (!fault.isEmpty())
                fault = QStringLiteral("no fim: ") + fault;
        }
        r_ = nullptr;
        return fault;
    }

private:
    // What stood before a command: the fingerprint of the titles and own
    // cheques, the own cheques, the prompts shown and the "Não" answered.
    struct Before {
        QString fingerprint;
        QList<int> own;
        int shown = 0;
        int confirmsAnsweredNo = 0;
    };

    // ---- the start --------------------------------------------------------------

    void start()
    {
        supplier(10, "ACME");
        supplier(20, "BETA");
        exec("update CONTAS set SALDO = 10000");
        struct T {
            const char* debit;
            QDate due;
            const char* numd;
            const char* parc;
            const char* codfor;
            const char* nomfor;
        };
        const T titles[] = {
            {"500,00", QDate(2024, 3, 5), "NF1", "1/1", "10", "ACME"},
            {"400,00", QDate(2024, 3, 10), "NF2", "1/2", "10", "ACME"},
            {"400,00", QDate(2024, 3, 25), "NF2", "2/2", "10", "ACME"},
            {"1000,00", QDate(2024, 3, 12), "NF3", "1/1", "20", "BETA"},
            {"250,50", QDate(2024, 3, 18), "NF4", "1/1", "20", "BETA"},
        };
        for (const T& t : titles) {
            const int key = title(t.debit, t.due, t.numd, t.parc, t.codfor, t.nomfor);
            model_.titles[key] = {Money::parse(t.debit).value(), t.nomfor, {}, {}};
        }
        const char* values[] = {"150,00", "250,00", "80,00", "400,00", "60,00", "120,00"};
        int n = 0;
        for (const char* v : values) {
            ++n;
            const int key =
                cheque(QStringLiteral("0001%1").arg(n, 2, 10, QLatin1Char('0')), v, QDate(2024, 3, 5 + 4 * n));
            model_.received[key] = Money::parse(v).value();
        }
        model_.books["CX"] = {};
        model_.books["BB"] = {};
    }

    // ---- the commands ---------------------------------------------------------------

    QString account() { return r_->below(2) ? QStringLiteral("CX") : QStringLiteral("BB"); }
    QDate payDay() { return r_->below(2) ? QDate(2024, 3, 10) : QDate(2024, 3, 12); }
    QDate reversalDay() { return r_->below(2) ? QDate(2024, 3, 12) : QDate(2024, 3, 20); }

    // A title the filter takes, by the seed (0 when none).
    template <class F>
    int titleWhere(F filter)
    {
        std::vector<int> keys;
        for (const auto& [key, t] : model_.titles)
            if (filter(t))
                keys.push_back(key);
        return keys.empty() ? 0 : keys[std::size_t(r_->below(int(keys.size())))];
    }

    // Part of `whole`, to the cent, above 0 and below it.
    Money partOf(const Money& whole)
    {
        const std::int64_t c = cents(whole);
        if (c < 2)
            return whole;
        return Money::fromCents(1 + std::int64_t(r_->next() % std::uint64_t(c - 1)));
    }

    std::unique_ptr<PayablesSettlementWindow> openWindow(bool entrada)
    {
        std::unique_ptr<PayablesSettlementWindow> w;
        if (entrada)
            w = std::make_unique<TF_Bpagar>(nullptr, ctx);
        else
            w = std::make_unique<TF_Bpagar01>(nullptr, ctx);
        w->Timer1().stop();
        w->ui->MaskEdit1->setDate(QDate(2024, 3, 1));
        w->ui->MaskEdit2->setDate(QDate(2024, 3, 31));
        w->MaskEdit2Exit();
        w->Timer1().stop();
        tally(entrada ? "Entrada" : "Pagamentos");
        return w;
    }

    // Picks received cheques in hand from a list, by the seed, while their
    // total stays within `room`; their keys.
    template <class Pick>
    QList<int> pickCheques(kit::db::DataSet& list, const Money& room, Pick pick)
    {
        QList<int> picked;
        Money total;
        const int wanted = 1 + r_->below(2);
        std::vector<std::pair<int, Money>> offered;
        for (int row = 0; list.hasRow(row); ++row)
            offered.push_back({list.fieldAt(row, "CODIGO").asInt(), list.fieldAt(row, "VALOR").money()});
        for (int i = 0; i < wanted && !offered.empty(); ++i) {
            const std::size_t at = std::size_t(r_->below(int(offered.size())));
            const auto [key, valor] = offered[at];
            offered.erase(offered.begin() + std::ptrdiff_t(at));
            if (total + valor > room)
                continue;
            if (!list.locate("CODIGO", key))
                continue;
            if (pick()) {
                picked << key;
                total += valor;
            }
        }
        return picked;
    }

    Money total(const QList<int>& cheques) const
    {
        Money sum;
        for (int k : cheques)
            sum += model_.received.at(k);
        return sum;
    }

    // "Confirma" of a settlement window on an open title.
    bool payInWindow(QString& fault)
    {
        const int key = titleWhere([](const WalkTitle& t) { return t.open() > Money(); });
        if (!key)
            return false;
        WalkTitle& t = model_.titles[key];
        const bool entrada = r_->below(2);
        auto w = openWindow(entrada);
        if (!w->Qy_Contasp().locate("CODIGO", key))
            return false;
        w->EvDBGrid3D1CellClick();
        const QString conta = account();
        w->chooseAccount(conta);
        w->DBLookupComboBox1Click();
        const QDate day = payDay();
        w->ui->MaskEdit3->setDate(day);
        const Money open = t.open();
        Money amount = r_->below(3) == 0 ? partOf(open) : open;
        QList<int> cheques;
        QString how = QStringLiteral("dinheiro");
        if (r_->below(3) == 0) {
            w->ui->CheckBox2->setChecked(true);
            cheques = pickCheques(w->Qy_Cheques(), open, [&] {
                w->EvDBGrid3D2DblClick();
                return true;
            });
            w->BitBtn6Click();
            if (!cheques.isEmpty()) {
                const Money handed = total(cheques);
                const int typed = r_->below(4);
                // the cheques' total, more up to the open part, or less
                amount = typed == 0   ? handed + partOf(open - handed + Money::fromCents(1)) - Money::fromCents(1)
                         : typed == 1 ? partOf(handed)
                                      : handed;
                if (amount <= Money())
                    amount = handed;
                how = QStringLiteral("cheques de terceiros %1 (%2)").arg(brl(handed), chequeNames(cheques));
            }
        }
        QString nCheque;
        if (r_->below(4) == 0) {
            nCheque = QStringLiteral("7%1").arg(step_, 5, 10, QLatin1Char('0'));
            w->ui->Edit4->setText(nCheque);
        }
        w->ui->RealEdit1->setMoney(amount);
        const Before before = snapshot();
        w->BitBtn1Click();
        const QString what = QStringLiteral("%1: paga %2 do título %3 em %4, %5, %6%7")
                                 .arg(entrada ? "Entrada" : "Pagamentos", brl(amount))
                                 .arg(key)
                                 .arg(conta, kit::text::formatDate(day), how,
                                      nCheque.isEmpty() ? QString() : QStringLiteral(", N. Ch. ") + nCheque);
        if (!taken(what, before, amount <= open && total(cheques) <= amount))
            return true;
        Paid p;
        p.amount = amount;
        p.conta = conta;
        p.date = day;
        p.cheques = cheques;
        p.entrada = entrada;
        fault = recordPayment(key, p, cheques.isEmpty() ? "dinheiro" : "cheques de terceiros");
        return true;
    }

    QString chequeNames(const QList<int>& cheques) const
    {
        QStringList s;
        for (int k : cheques)
            s << QString::number(k);
        return s.join(u'+');
    }

    // "OK" of "Cheque Pré:": an own cheque issued apart.
    bool issueApart()
    {
        const bool entrada = r_->below(2);
        auto w = openWindow(entrada);
        if (w->Qy_Contasp().isEmpty())
            return false;
        w->Qy_Contasp().moveTo(r_->below(w->Qy_Contasp().recordCount()));
        w->EvDBGrid3D1CellClick();
        const QString conta = account();
        w->chooseAccount(conta);
        w->DBLookupComboBox1Click();
        w->ui->MaskEdit3->setDate(payDay());
        w->ui->CheckBox1->setChecked(true);
        w->ui->MaskEdit4->setDate(QDate(2024, 4, 5 + r_->below(20)));
        const Money valor = Money::fromCents(5000 + 100 * r_->below(40));
        w->ui->RealEdit2->setMoney(valor);
        w->ui->Edit3->setText(QStringLiteral("8%1").arg(step_, 5, 10, QLatin1Char('0')));
        const Before before = snapshot();
        w->BitBtn4Click();
        if (!taken(QStringLiteral("%1: Cheque Pré: %2 na conta %3")
                       .arg(entrada ? "Entrada" : "Pagamentos", brl(valor), conta),
                   before, true))
            return true;
        tally("Cheque Pré:");
        for (int k : newOwnCheques(before))
            model_.own[k] = {valor, conta, false, false, true};
        return true;
    }

    // "Baixar Vários Títulos (marcados)" on one to three titles nothing was
    // paid on yet.
    bool payMarked()
    {
        std::vector<int> unpaid;
        for (const auto& [key, t] : model_.titles)
            if (t.paid.empty())
                unpaid.push_back(key);
        if (unpaid.empty())
            return false;
        const bool entrada = r_->below(2);
        auto w = openWindow(entrada);
        w->ui->CheckBox3->setChecked(true);
        const int n = 1 + r_->below(std::min(3, int(unpaid.size())));
        QList<int> marked;
        for (int i = 0; i < n; ++i) {
            const std::size_t at = std::size_t(r_->below(int(unpaid.size())));
            const int key = unpaid[at];
            unpaid.erase(unpaid.begin() + std::ptrdiff_t(at));
            if (!w->Qy_Contasp().locate("CODIGO", key))
                continue;
            w->EvDBGrid3D1DblClick();
            marked << key;
        }
        const QString conta = account();
        w->chooseAccount(conta);
        w->DBLookupComboBox1Click();
        const QDate day = payDay();
        w->ui->MaskEdit3->setDate(day);
        if (r_->below(3) == 0)
            w->ui->Edit4->setText(QStringLiteral("9%1").arg(step_, 5, 10, QLatin1Char('0')));
        const Before before = snapshot();
        w->BitBtn5Click();
        QStringList names;
        for (int k : marked)
            names << QString::number(k);
        if (!taken(QStringLiteral("%1: paga os títulos %2 em %3, %4")
                       .arg(entrada ? "Entrada" : "Pagamentos", names.join(u','), conta, kit::text::formatDate(day)),
                   before, !marked.isEmpty()))
            return true;
        tally("vários títulos");
        for (int k : marked) {
            Paid p;
            p.amount = model_.titles[k].debit;
            p.conta = conta;
            p.date = day;
            p.entrada = entrada;
            recordPayment(k, p, "");
        }
        return true;
    }

    // The amount of a reversal, by the seed: the newest payment whole, part
    // of it, past it into the one before, or all that is paid.
    Money reversalAmount(const WalkTitle& t, QString& kind)
    {
        const Money newest = t.paid.back().left();
        const int c = r_->below(6);
        if (c == 0 && t.paid.size() > 1) {
            kind = QStringLiteral("estorno além do último");
            return newest + partOf(t.paid[t.paid.size() - 2].left());
        }
        if (c == 1) {
            kind = t.paid.size() > 1 ? QStringLiteral("estorno além do último") : QStringLiteral("estorno total");
            return t.credi();
        }
        if (c == 2 && newest > Money::fromCents(1)) {
            kind = QStringLiteral("estorno parcial");
            return partOf(newest);
        }
        kind = QStringLiteral("estorno total");
        return newest;
    }

    // "Estorno" and its "Confirma" in a settlement window.
    bool reverseInWindow(QString& fault, bool final, int key = 0, Money amount = {}, QString conta = {})
    {
        if (!key)
            key = titleWhere([](const WalkTitle& t) { return t.credi() > Money(); });
        if (!key)
            return false;
        WalkTitle& t = model_.titles[key];
        QString kind = QStringLiteral("estorno total");
        if (!final)
            amount = reversalAmount(t, kind);
        const bool entrada = r_->below(2);
        auto w = openWindow(entrada);
        w->ui->RadioButton3->setChecked(true);
        w->listRadioClick();
        if (!w->Qy_Contasp().locate("CODIGO", key))
            return false;
        w->EvDBGrid3D1CellClick();
        w->chooseAccount(account());
        w->DBLookupComboBox1Click();
        const QDate day = reversalDay();
        w->ui->MaskEdit3->setDate(day);
        w->BitBtn7Click();
        if (!entrada) {
            if (final)
                w->chooseAccount(conta);
            else if (r_->below(4) == 0)
                w->chooseAccount(account());
        }
        // the older window gives back to the accounts that paid the title
        // (each payment reached to its own; the title names the newest's)
        const QString paidFrom =
            scalar("select CONTA from CONTASP where CODIGO = :k", {{"k", key}}).toString().trimmed();
        const QString to = entrada && !paidFrom.isEmpty() ? paidFrom : w->chosenAccount();
        w->ui->RealEdit6->setMoney(amount);
        const Before before = snapshot();
        w->BitBtn8Click();
        return afterReversal(fault, key, amount, to, kind, entrada ? "Entrada" : "Pagamentos", before, final);
    }

    // "Baixar" of the newer payables: the dialog.
    bool payInDialog(QString& fault)
    {
        const int key = titleWhere([](const WalkTitle& t) { return t.open() > Money(); });
        if (!key)
            return false;
        WalkTitle& t = model_.titles[key];
        tally("Diálogo");
        TfrmPagarBaixa form(ctx, key, QDate(2024, 3, 12));
        const QString conta = account();
        form.ui->edtConta->setCurrentIndex(form.ui->edtConta->findData(conta));
        const QDate day = payDay();
        form.ui->edtDataPgto->setDate(day);
        const Money open = t.open();
        Money amount = r_->below(3) == 0 ? partOf(open) : open;
        const int how = r_->below(3);
        QString cheque;
        QList<int> cheques;
        QString said = QStringLiteral("dinheiro");
        if (how == 1 || (how == 2 && r_->below(4) == 0)) {
            cheque = QStringLiteral("5%1").arg(step_, 5, 10, QLatin1Char('0'));
            form.ui->edtCheque->setText(cheque);
            form.ui->edtChequeData->setDate(QDate(2024, 4, 5 + r_->below(20)));
            said = QStringLiteral("Número Cheque ") + cheque;
        }
        if (how == 2) {
            form.ui->chkChequeTerceiro->setChecked(true);
            form.ui->edtDataIni->setDate(QDate(2024, 3, 1));
            form.ui->edtDataFim->setDate(QDate(2024, 3, 31));
            form.edtDataFimExit();
            // the dialog itself refuses a cheque worth more than is still due
            cheques = pickCheques(form.qrCheques, open + Money(500), [&] {
                const Money before = form.ui->edtTotCheques->money();
                form.gridChequesDblClick();
                return form.ui->edtTotCheques->money() > before;
            });
            if (!cheques.isEmpty()) {
                const Money handed = total(cheques);
                const int typed = r_->below(4);
                amount = typed == 0   ? handed + partOf(open - handed + Money::fromCents(1)) - Money::fromCents(1)
                         : typed == 1 ? partOf(handed)
                                      : handed;
                if (amount <= Money())
                    amount = handed;
                said += QStringLiteral(", cheques de terceiros %1 (%2)").arg(brl(handed), chequeNames(cheques));
            }
        }
        form.ui->edtValorPago->setMoney(amount);
        const Before before = snapshot();
        form.btnSalvarClick();
        const QString what = QStringLiteral("Diálogo: paga %1 do título %2 em %3, %4, %5")
                                 .arg(brl(amount))
                                 .arg(key)
                                 .arg(conta, kit::text::formatDate(day), said);
        if (!taken(what, before, amount <= open && total(cheques) <= amount))
            return true;
        Paid p;
        p.amount = amount;
        p.conta = conta;
        p.date = day;
        p.cheques = cheques;
        if (!cheque.isEmpty()) {
            tally("Número Cheque");
            p.way = lanc_ == Lanc::X ? Way::CashCheque : Way::PredCheque;
            p.cashRow = lanc_ == Lanc::Never;
            if (p.way == Way::PredCheque) {
                const QList<int> issued = newOwnCheques(before);
                if (issued.size() != 1) {
                    fault = QStringLiteral("o pagamento com Número Cheque emitiu %1 cheques").arg(issued.size());
                    return true;
                }
                p.pred = issued.front();
                model_.own[p.pred] = {amount, conta, false, false, false};
            }
        }
        fault =
            recordPayment(key, p, cheques.isEmpty() ? (cheque.isEmpty() ? "dinheiro" : "") : "cheques de terceiros");
        return true;
    }

    // "Estornar" of the newer payables: the dialog.
    bool reverseInDialog(QString& fault, bool final, int key = 0, Money amount = {}, QString conta = {})
    {
        if (!key)
            key = titleWhere([](const WalkTitle& t) { return t.credi() > Money(); });
        if (!key)
            return false;
        WalkTitle& t = model_.titles[key];
        QString kind = QStringLiteral("estorno total");
        if (!final)
            amount = reversalAmount(t, kind);
        tally("Diálogo");
        TfrmPagarEstorno form(ctx, key, QDate(2024, 3, 12));
        // the dialog proposes the account the newest payment stands on now,
        // where a master may have moved it
        if (const QString proposed = form.ui->edtConta->currentData().toString(); proposed != t.paid.back().conta) {
            fault = QStringLiteral("o estorno do título %1 propõe a conta %2, e o último pagamento está em %3")
                        .arg(key)
                        .arg(proposed, t.paid.back().conta);
            return true;
        }
        if (final)
            form.ui->edtConta->setCurrentIndex(form.ui->edtConta->findData(conta));
        else if (r_->below(4) == 0)
            form.ui->edtConta->setCurrentIndex(form.ui->edtConta->findData(account()));
        const QString to = form.ui->edtConta->currentData().toString();
        form.ui->edtDataEstorno->setDate(reversalDay());
        form.ui->edtValorEstorno->setMoney(amount);
        const Before before = snapshot();
        form.btnEstornarClick();
        return afterReversal(fault, key, amount, to, kind, "Diálogo", before, final);
    }

    // "Baixar" of the own cheques' control: clears one, or undoes a
    // clearing.
    bool toggleOwnCheque(bool clearing)
    {
        std::vector<int> keys;
        for (const auto& [key, c] : model_.own)
            if (c.cleared != clearing)
                keys.push_back(key);
        if (keys.empty())
            return false;
        const int key = keys[std::size_t(r_->below(int(keys.size())))];
        const Before before = snapshot();
        finance::cheques::toggleClearing(ctx, key, clearing ? QDate(2024, 4, 15) : QDate(2024, 4, 18));
        if (!taken(QStringLiteral("%1 do cheque emitido %2").arg(clearing ? "baixa" : "estorno da baixa").arg(key),
                   before, true))
            return true;
        undoneOrCleared(key, clearing);
        return true;
    }

    // "Alterar Lançamentos do Caixa": a master moves the cash-book row of a
    // payment that lowered the balance to the other account, a day earlier.
    // Its amount moves between the balances with it; its journal row, kept
    // under the supplier's name, is not one the window finds, and stays.
    // The payment is given back from where its row stands now.
    bool moveCashRow(QString& fault)
    {
        struct Row {
            int caixa;
            int titulo;
            std::size_t index;
        };
        std::vector<Row> rows;
        {
            kit::db::Transaction tr(db());
            for (const auto& [key, t] : model_.titles) {
                kit::db::Query q(tr, QStringLiteral("select CODCAIXA, VALOR, ESTORNADO from BAIXAPAGAR where "
                                                    "CODCONTASP = :t order by CODIGO"));
                q.bind(QStringLiteral("t"), key);
                std::vector<Row> mine;
                std::size_t i = 0;
                bool lined = true;
                for (q.open(); !q.eof() && lined; q.next(), ++i) {
                    lined = i < t.paid.size() && q.field(1).money() == t.paid[i].amount &&
                            q.field(1).money() - q.field(2).money() == t.paid[i].left();
                    if (lined && !q.field(0).isNull() && t.paid[i].way == Way::Moved)
                        mine.push_back({q.field(0).asInt(), key, i});
                }
                if (lined && i == t.paid.size())
                    rows.insert(rows.end(), mine.begin(), mine.end());
            }
        }
        if (rows.empty())
            return false;
        const Row row = rows[std::size_t(r_->below(int(rows.size())))];
        Paid& p = model_.titles[row.titulo].paid[row.index];
        const QString to = p.conta == QLatin1String("CX") ? QStringLiteral("BB") : QStringLiteral("CX");
        const QDate day = p.date.addDays(-1);
        finance::cashcorrection::CashRow asRead;
        finance::cashcorrection::Correction c;
        {
            kit::db::Transaction tr(db());
            kit::db::Query q(tr, QStringLiteral("select BANCO, CONTA, DTLAN, PLCON, HIST, HIST1, DEBIT, CREDI from "
                                                "CAIXA where CODIGO = :c"));
            q.bind(QStringLiteral("c"), row.caixa);
            q.open();
            asRead = {row.caixa,          q.field(0).value(), q.field(1).value(),
                      q.field(2).value(), q.field(3).value(), q.field(4).value(),
                      q.field(5).value(), q.field(6).value(), q.field(7).value()};
            c = {scalarIn(tr, "select BANCO from CONTAS where CONTA = :c", {{"c", to}}).toString(),
                 to,
                 day,
                 {},
                 asRead.hist.toString(),
                 asRead.hist1.toString()};
        }
        const bool done = finance::cashcorrection::correct(db(), asRead, finance::cashcorrection::Journal::None,
                                                           std::nullopt, c, {1, QStringLiteral("MARIA"), day}) ==
                          finance::ledger::ActionEnd::Committed;
        *taken_ << QStringLiteral(
                       "%1. Alterar Lançamentos do Caixa: pagamento de %2 do título %3 de %4 para %5 em %6%7")
                       .arg(step_ + 1)
                       .arg(brl(p.amount))
                       .arg(row.titulo)
                       .arg(p.conta, to, kit::text::formatDate(day),
                            done ? QString() : QStringLiteral(" [nada gravado]"));
        if (!done) {
            fault = QStringLiteral("a correção do lançamento %1 foi recusada").arg(row.caixa);
            return true;
        }
        tally("Alterar Lançamentos do Caixa");
        Books& from = model_.books[p.conta];
        Books& into = model_.books[to];
        from.saldo += p.amount;
        from.cash += p.amount;
        into.saldo -= p.amount;
        into.cash -= p.amount;
        p.conta = to;
        p.date = day;
        p.moved = true;
        return true;
    }

    // The undo of a clearing credits the cash book with the cheque's value
    // (not the balance) unless own cheques go straight into the cash book;
    // that credit stands until the cheque is cleared again, so a clearing
    // undone and made again leaves the cash book as one clearing would.
    void undoneOrCleared(int key, bool clearing)
    {
        WalkCheque& c = model_.own[key];
        tally(clearing ? "baixa do cheque" : "estorno da baixa");
        c.cleared = clearing;
        if (clearing && c.givenBack) {
            model_.books[c.conta].cash -= c.valor;
            c.givenBack = false;
        } else if (!clearing && lanc_ != Lanc::X && !c.givenBack) {
            model_.books[c.conta].cash += c.valor;
            c.givenBack = true;
        }
    }

    // ---- the model ----------------------------------------------------------------

    QString recordPayment(int key, const Paid& p, const char* kind)
    {
        WalkTitle& t = model_.titles[key];
        if (*kind)
            tally(kind);
        if (p.amount < t.open())
            tally("pagamento parcial");
        if (t.lastDay.isValid() && t.lastDay != p.date)
            tally("segundo dia");
        t.lastDay = p.date;
        Books& b = model_.books[p.conta];
        if (p.way == Way::Moved)
            b.saldo -= p.amount;
        if (p.way != Way::PredCheque || p.cashRow)
            b.cash -= p.amount;
        if (p.way != Way::PredCheque)
            b.journal += p.amount;
        t.paid.push_back(p);
        if (total(p.cheques) > p.amount)
            return QStringLiteral("título %1: cheques de terceiros de %2 entregues num pagamento de %3")
                .arg(key)
                .arg(brl(total(p.cheques)), brl(p.amount));
        return {};
    }

    // What a reversal that was taken gives back, as the model has it; the
    // fault when it should not have been taken so.
    // `ownAccounts`: each payment reached takes its part back to the account
    // it came from (the older window), else everything goes to `conta`.
    QString recordReversal(int key, const Money& amount, const QString& conta, bool ownAccounts)
    {
        WalkTitle& t = model_.titles[key];
        QString fault;
        for (const auto& [i, part] : reachOf(t, amount, model_.own)) {
            Paid& p = t.paid[std::size_t(i)];
            Books& b = model_.books[ownAccounts ? p.conta : conta];
            if (ownAccounts && p.moved)
                tally("estorno de pagamento movido");
            const bool whole = part == p.left();
            switch (p.way) {
            case Way::Moved:
                b.saldo += part;
                b.cash += part;
                b.journal -= part;
                break;
            case Way::CashCheque:
                b.cash += part;
                b.journal -= part;
                break;
            case Way::PredCheque: {
                const WalkCheque c = model_.own[p.pred];
                if (!whole)
                    fault = QStringLiteral("estorno de %1 aceito sobre o cheque próprio %2 de %3")
                                .arg(brl(part))
                                .arg(p.pred)
                                .arg(brl(c.valor));
                else if (c.cleared)
                    fault = QStringLiteral("estorno aceito sobre o cheque próprio %1, compensado").arg(p.pred);
                // The payment's own debit and the undo's credit stand
                // against each other: with both standing the cash book is
                // square already; with only one, the reversal takes it away.
                if (p.cashRow && !c.givenBack)
                    b.cash += part;
                if (!p.cashRow && c.givenBack) {
                    model_.books[c.conta].cash -= c.valor;
                    tally("estorno de cheque devolvido ao caixa");
                }
                model_.own.erase(p.pred);
                break;
            }
            }
            p.back += part;
            if (!p.left().isZero() && total(p.cheques) > p.left() && fault.isEmpty())
                fault = QStringLiteral("título %1: o estorno deixou cheques de terceiros de %2 num pagamento de %3")
                            .arg(key)
                            .arg(brl(total(p.cheques)), brl(p.left()));
        }
        t.paid.erase(std::remove_if(t.paid.begin(), t.paid.end(), [](const Paid& p) { return p.left().isZero(); }),
                     t.paid.end());
        return fault;
    }

    // A reversal is expected to be taken when it gives back one whole
    // payment whose own cheque, if any, is not cleared.
    bool mustBeTaken(const WalkTitle& t, const Money& amount) const
    {
        const Reach reach = reachOf(t, amount, model_.own);
        if (reach.size() != 1)
            return false;
        const Paid& p = t.paid[std::size_t(reach.front().first)];
        if (reach.front().second != p.left())
            return false;
        return p.way != Way::PredCheque || !model_.own.at(p.pred).cleared;
    }

    bool afterReversal(QString& fault, int key, const Money& amount, const QString& to, const QString& kind,
                       const char* where, const Before& before, bool final)
    {
        const WalkTitle& t = model_.titles[key];
        const bool expected = mustBeTaken(t, amount);
        const int noes = noes_;
        const QString what = QStringLiteral("%1: estorna %2 do título %3 para a conta %4 (%5)")
                                 .arg(where, brl(amount))
                                 .arg(key)
                                 .arg(to, kind);
        if (!taken(what, before)) {
            if ((expected || final) && noes == noes_ && before.confirmsAnsweredNo == noes_)
                fault = QStringLiteral("estorno do pagamento inteiro recusado: ") + lastPrompts_;
            return true;
        }
        tally(kind);
        fault = recordReversal(key, amount, to, QLatin1String(where) == QLatin1String("Entrada"));
        return true;
    }

    // ---- what the database holds ----------------------------------------------------

    Before snapshot()
    {
        Before b;
        b.fingerprint = fingerprint();
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select CODIGO from PRED"));
        for (q.open(); !q.eof(); q.next())
            b.own << q.field(0).asInt();
        b.shown = int(prompts->shown().size());
        b.confirmsAnsweredNo = noes_;
        return b;
    }

    QList<int> newOwnCheques(const Before& before)
    {
        QList<int> found;
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select CODIGO from PRED order by CODIGO"));
        for (q.open(); !q.eof(); q.next())
            if (!before.own.contains(q.field(0).asInt()))
                found << q.field(0).asInt();
        return found;
    }

    QString fingerprint()
    {
        QString f;
        kit::db::Transaction tr(db());
        kit::db::Query t(tr, QStringLiteral("select CODIGO, CREDI, PC from CONTASP order by CODIGO"));
        for (t.open(); !t.eof(); t.next())
            f +=
                QStringLiteral("%1:%2:%3;").arg(t.field(0).asInt()).arg(brl(t.field(1).money()), t.field(2).asString());
        kit::db::Query p(tr, QStringLiteral("select CODIGO, BAIXA from PRED order by CODIGO"));
        for (p.open(); !p.eof(); p.next())
            f += QStringLiteral("P%1:%2;").arg(p.field(0).asInt()).arg(p.field(1).asString());
        return f;
    }

    // Logs the step with what it showed; true when it changed anything.
    // `expected`: nothing refuses it but a "Não" answered; refused anyway,
    // the walk's fault.
    bool taken(const QString& what, const Before& before, bool expected = false)
    {
        QStringList said;
        const auto& shown = prompts->shown();
        for (int i = before.shown; i < int(shown.size()); ++i)
            if (shown[i].kind != kit::ui::PromptKind::Confirm)
                said << shown[i].text;
        lastPrompts_ = said.join(QStringLiteral(" / "));
        const bool changed = fingerprint() != before.fingerprint;
        *taken_ << QStringLiteral("%1. %2%3%4")
                       .arg(step_ < 0 ? QStringLiteral("fim") : QString::number(step_ + 1))
                       .arg(what, changed ? QString() : QStringLiteral(" [nada gravado]"),
                            said.isEmpty() ? QString() : QStringLiteral(" «") + lastPrompts_ + QStringLiteral("»"));
        if (expected && !changed && noes_ == before.confirmsAnsweredNo && refused_.isEmpty())
            refused_ = QStringLiteral("recusado: ") + what + QStringLiteral(" «") + lastPrompts_ + QStringLiteral("»");
        return changed;
    }

    void tally(const QString& kind) { (*kinds_)[kind] += 1; }

    // "" or what the stored rows say against the model.
    QString check()
    {
        kit::db::Transaction tr(db());
        for (const auto& [conta, b] : model_.books) {
            const QVariantMap c{{"c", conta}};
            const Money saldo = Money::fromVariant(scalarIn(tr, "select SALDO from CONTAS where CONTA = :c", c));
            const Money cash = Money::fromVariant(scalarIn(
                tr, "select coalesce(sum(coalesce(CREDI, 0) - coalesce(DEBIT, 0)), 0) from CAIXA where CONTA = :c", c));
            const Money journal =
                Money::fromVariant(scalarIn(tr, "select coalesce(sum(DEBIT), 0) from LANDEB where CONTA = :c", c));
            if (saldo != Money(10000) + b.saldo)
                return QStringLiteral("conta %1: SALDO %2, o modelo %3")
                    .arg(conta, brl(saldo), brl(Money(10000) + b.saldo));
            if (cash != b.cash)
                return QStringLiteral("conta %1: o caixa soma %2, o modelo %3").arg(conta, brl(cash), brl(b.cash));
            if (journal != b.journal)
                return QStringLiteral("conta %1: o diário de débitos soma %2, o modelo %3")
                    .arg(conta, brl(journal), brl(b.journal));
        }
        std::map<int, std::pair<const Paid*, int>> holders;  // received cheque -> payment, title
        for (const auto& [key, t] : model_.titles) {
            kit::db::Query q(tr, QStringLiteral("select CREDI, PC, DTPAG from CONTASP where CODIGO = :k"));
            q.bind("k", key);
            q.open();
            const Money credi = q.field(0).money();
            const QString pc = q.field(1).asString();
            const bool dated = !q.field(2).isNull();
            if (credi != t.credi())
                return QStringLiteral("título %1: CREDI %2, os pagamentos de pé %3")
                    .arg(key)
                    .arg(brl(credi), brl(t.credi()));
            if ((pc == QLatin1String("1")) != (credi >= t.debit))
                return QStringLiteral("título %1: PC '%2' com %3 pagos de %4")
                    .arg(key)
                    .arg(pc, brl(credi), brl(t.debit));
            if (dated != (credi > Money()))
                return QStringLiteral("título %1: DTPAG %2 com %3 pagos")
                    .arg(key)
                    .arg(dated ? "preenchida" : "vazia", brl(credi));
            for (const Paid& p : t.paid)
                for (int c : p.cheques)
                    holders[c] = {&p, key};
        }
        for (const auto& [key, valor] : model_.received) {
            kit::db::Query q(tr, QStringLiteral("select BX, PRED, DESTINO from CHEQUES where CODIGO = :k"));
            q.bind("k", key);
            q.open();
            const QString bx = q.field(0).asString(), pred = q.field(1).asString(), destino = q.field(2).asString();
            const auto h = holders.find(key);
            if (h == holders.end()) {
                if (!bx.isEmpty() || !pred.isEmpty() || !destino.isEmpty())
                    return QStringLiteral(
                               "cheque recebido %1 fora de mão (BX '%2', PRED '%3', DESTINO '%4') sem "
                               "pagamento de pé que o tenha")
                        .arg(key)
                        .arg(bx, pred, destino);
                continue;
            }
            const Paid& p = *h->second.first;
            const QString nomfor = model_.titles[h->second.second].nomfor;
            const QString want = p.entrada ? QStringLiteral("Pgto de ") + nomfor : nomfor;
            if (bx != QLatin1String("1") || pred != (p.entrada ? QStringLiteral("1") : QString()) || destino != want)
                return QStringLiteral("cheque recebido %1 do pagamento do título %2: BX '%3', PRED '%4', DESTINO '%5'")
                    .arg(key)
                    .arg(h->second.second)
                    .arg(bx, pred, destino);
        }
        if (QString f = recordFault(tr, holders); !f.isEmpty())
            return f;
        kit::db::Query o(tr, QStringLiteral("select CODIGO, VALOR, BAIXA, DTESTORNO, CONTA from PRED order by CODIGO"));
        int seen = 0;
        for (o.open(); !o.eof(); o.next(), ++seen) {
            const int key = o.field(0).asInt();
            const auto c = model_.own.find(key);
            if (c == model_.own.end())
                return QStringLiteral("cheque emitido %1 de %2 que o modelo não tem")
                    .arg(key)
                    .arg(brl(o.field(1).money()));
            const bool cleared = o.field(2).asString() != QLatin1String("0");
            if (o.field(1).money() != c->second.valor || cleared != c->second.cleared ||
                o.field(4).asString() != c->second.conta)
                return QStringLiteral("cheque emitido %1: %2 %3 na conta %4, o modelo %5 %6")
                    .arg(key)
                    .arg(brl(o.field(1).money()), cleared ? "compensado" : "emitido", o.field(4).asString(),
                         brl(c->second.valor), c->second.cleared ? "compensado" : "emitido");
        }
        if (seen != int(model_.own.size()))
            return QStringLiteral("%1 cheques emitidos, o modelo %2").arg(seen).arg(model_.own.size());
        return {};
    }

    // The payments recorded against the model: per title what they still
    // hold is its standing payments' part; the link of each received cheque
    // names the title that holds it; a payment holds cheques worth no more
    // than it paid; its own rows carry the mark of how it moved the money.
    QString recordFault(kit::db::Transaction& tr, const std::map<int, std::pair<const Paid*, int>>& holders)
    {
        kit::db::Query held(tr, QStringLiteral("select CODCONTASP, coalesce(sum(VALOR - ESTORNADO), 0), count(*) from "
                                               "BAIXAPAGAR group by CODCONTASP"));
        std::map<int, Money> recorded;
        for (held.open(); !held.eof(); held.next())
            recorded[held.field(0).asInt()] = held.field(1).money();
        for (const auto& [key, t] : model_.titles)
            if (recorded[key] != t.credi())
                return QStringLiteral("título %1: os pagamentos gravados somam %2, os de pé %3")
                    .arg(key)
                    .arg(brl(recorded[key]), brl(t.credi()));
        kit::db::Query links(tr, QStringLiteral("select l.CODCHEQUE, b.CODCONTASP from BAIXAPAGARCHEQUE l join "
                                                "BAIXAPAGAR b on b.CODIGO = l.CODBAIXA"));
        std::map<int, int> linked;
        for (links.open(); !links.eof(); links.next())
            linked[links.field(0).asInt()] = links.field(1).asInt();
        for (const auto& [cheque, valor] : model_.received) {
            const auto h = holders.find(cheque);
            const int want = h == holders.end() ? 0 : h->second.second;
            const auto l = linked.find(cheque);
            if ((l == linked.end() ? 0 : l->second) != want)
                return QStringLiteral("cheque recebido %1 ligado ao título %2, o modelo %3")
                    .arg(cheque)
                    .arg(l == linked.end() ? 0 : l->second)
                    .arg(want);
        }
        kit::db::Query over(
            tr, QStringLiteral("select first 1 b.CODCONTASP from BAIXAPAGAR b where (select sum(c.VALOR) from "
                               "BAIXAPAGARCHEQUE l join CHEQUES c on c.CODIGO = l.CODCHEQUE where l.CODBAIXA = "
                               "b.CODIGO) > b.VALOR - b.ESTORNADO + 0.001"));
        over.open();
        if (!over.eof())
            return QStringLiteral("título %1: um pagamento gravado tem cheques de terceiros de mais valor que o pago")
                .arg(over.field(0).asInt());
        over.close();
        kit::db::Query marks(
            tr, QStringLiteral("select first 1 b.CODCONTASP from BAIXAPAGAR b left join CAIXA c on c.CODIGO = "
                               "b.CODCAIXA left join LANDEB d on d.CODIGO = b.CODLANDEB where (b.CODCAIXA is not "
                               "null and c.PC is distinct from b.SALDO) or (b.CODLANDEB is not null and d.PC is "
                               "distinct from b.SALDO)"));
        marks.open();
        if (!marks.eof())
            return QStringLiteral("título %1: as linhas de um pagamento gravado não têm a sua marca")
                .arg(marks.field(0).asInt());
        return {};
    }

public:
    // The rows the walk wrote, for a replay's trace.
    QString rows()
    {
        QString out;
        kit::db::Transaction tr(db());
        const char* const tables[] = {
            "select CODIGO, CREDI, PC, DTPAG, CONTA, NUMD from CONTASP order by CODIGO",
            "select CODIGO, CONTA, DTLAN, DEBIT, CREDI, PC, NUMD, PARC, N_CHEQUE, HIST from CAIXA order by CODIGO",
            "select CODIGO, CONTA, DTLAN, DEBIT, PC, NUMD, RECUR, CODFOR, N_CHEQUE from LANDEB order by CODIGO",
            "select CODIGO, CONTA, DATA, VALOR, BAIXA, PRED, CODCONTASP, DTESTORNO, DOCUMENTO from PRED order by "
            "CODIGO",
            "select CODIGO, VALOR, BX, PRED, DESTINO from CHEQUES order by CODIGO"};
        for (const char* sql : tables) {
            kit::db::Query q(tr, QString::fromUtf8(sql));
            out += QString::fromUtf8(sql) + u'\n';
            for (q.open(); !q.eof(); q.next()) {
                QStringList cols;
                for (int c = 0; c < q.fieldCount(); ++c)
                    cols << q.field(c).asString();
                out += QStringLiteral("  ") + cols.join(QStringLiteral(" | ")) + u'\n';
            }
        }
        return out;
    }

private:
    QVariant scalarIn(kit::db::Transaction& tr, const char* sql, const QVariantMap& params)
    {
        kit::db::Query q(tr, QString::fromUtf8(sql));
        for (auto it = params.begin(); it != params.end(); ++it)
            q.bind(it.key(), it.value());
        q.open();
        return q.eof() ? QVariant() : q.field(0).value();
    }

    // ---- the end ----------------------------------------------------------------------

    // Every clearing undone, then every payment reversed, newest first, in a
    // window by the seed, back to the account that paid it: each is taken;
    // then everything is as at the start but for what the shop's own postings
    // leave.
    QString giveEverythingBack()
    {
        forceYes_ = true;
        step_ = -1;
        *taken_ << QStringLiteral("-- tudo de volta");
        std::vector<int> cleared;
        for (const auto& [key, c] : model_.own)
            if (c.cleared)
                cleared.push_back(key);
        for (int key : cleared) {
            const Before before = snapshot();
            finance::cheques::toggleClearing(ctx, key, QDate(2024, 4, 18));
            if (!taken(QStringLiteral("estorno da baixa do cheque emitido %1").arg(key), before))
                return QStringLiteral("o estorno da baixa do cheque emitido %1 foi recusado: %2")
                    .arg(key)
                    .arg(lastPrompts_);
            undoneOrCleared(key, false);
            if (QString f = check(); !f.isEmpty())
                return f;
        }
        for (auto& [key, t] : model_.titles) {
            while (!t.paid.empty()) {
                const Paid& newest = t.paid.back();
                const Money amount = newest.left();
                const QString conta = newest.conta;
                const Money credi = t.credi();
                QString fault;
                const int where = r_->below(3);
                if (where == 2)
                    reverseInDialog(fault, true, key, amount, conta);
                else
                    reverseInWindow(fault, true, key, amount, conta);
                if (fault.isEmpty())
                    fault = check();
                if (!fault.isEmpty())
                    return fault;
                if (t.credi() == credi)
                    return QStringLiteral("título %1: o estorno de %2 não foi feito").arg(key).arg(brl(amount));
            }
        }
        // Nothing paid, nothing recorded, every received cheque in hand
        // (check() says so), the own cheques issued apart alone, and no money
        // made or lost.
        if (const int left = scalar("select count(*) from BAIXAPAGAR").toInt() +
                             scalar("select count(*) from BAIXAPAGARCHEQUE").toInt())
            return QStringLiteral("%1 pagamentos ou cheques gravados ficaram").arg(left);
        for (const auto& [key, c] : model_.own)
            if (!c.apart)
                return QStringLiteral("cheque emitido %1 de um pagamento ficou").arg(key);
        Money saldo;
        for (const auto& [conta, b] : model_.books)
            saldo += b.saldo;
        if (!saldo.isZero())
            return QStringLiteral("as contas terminam %1 fora do início").arg(brl(saldo));
        return {};
    }

    Model model_;
    Seeded* r_ = nullptr;
    QStringList* taken_ = nullptr;
    QMap<QString, int>* kinds_ = nullptr;
    Lanc lanc_ = Lanc::Never;
    bool forceYes_ = false;
    int noes_ = 0;
    int step_ = 0;
    QString lastPrompts_;
    QString refused_;  // a command refused that nothing should have refused
};

// The seeds CI walks, each on a fresh database (the seed's rest by 3 gives
// LANCCHEQUECAIXA: 0 "X", 1 " ", 2 never saved); PAYABLES_WALK_SEED walks
// only the one given (PAYABLES_WALK_STEPS steps, 200 unless told).
// 11 (at its second step), 2 and 7 once met received cheques left with the
// supplier by the reversal of their whole payment, and 3 a partial reversal
// that left a payment holding cheques worth more than stayed paid; 1 and 5
// cheques handed over for more than the amount typed; 27 a reversal past
// the newest payment over an own cheque that raised the balance by both; 28
// a title left dated by a payment given back whole, whose next reversal
// read that payment's rows and left the balance down; 30 the payment of
// another instalment of the same bill (the older window writes no label)
// read as this one's; 37 a batch title's reversal that took the others'
// payments as given back, so that the next one took a cheque issued apart
// for its own; 1 (at its 25th step, with the rest mended) an own cheque
// cleared, its clearing undone and cleared again, which left the undo's
// credit in the cash book; 1 and 37 (under LANCCHEQUECAIXA " ") an own
// cheque's payment given back after its clearing was undone, which left the
// undo's credit there for good; 3, 11, 30 and 37 a payment whose cash-book
// row a master had moved, given back to the account it was paid from.
std::vector<std::uint64_t> walkSeeds()
{
    if (qEnvironmentVariableIsSet("PAYABLES_WALK_SEED"))
        return {qEnvironmentVariable("PAYABLES_WALK_SEED").toULongLong()};
    return {1, 2, 3, 5, 7, 11, 27, 28, 30, 37};
}

int walkSteps()
{
    if (!qEnvironmentVariableIsSet("PAYABLES_WALK_SEED"))
        return 80;
    const int steps = qEnvironmentVariableIntValue("PAYABLES_WALK_STEPS");
    return steps > 0 ? steps : 200;
}

TEST_F(PayablesWalkTest, EveryPaymentIsGivenBackAsItWasTaken)
{
    QMap<QString, int> kinds;
    const std::vector<std::uint64_t> seeds = walkSeeds();
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        if (i > 0) {
            // a fresh database for each seed
            TearDown();
            SetUp();
        }
        QStringList taken;
        const QString fault = walk(seeds[i], walkSteps(), taken, kinds);
        EXPECT_TRUE(fault.isEmpty()) << "seed " << seeds[i] << ", " << fault.toStdString() << "\n  "
                                     << taken.join(QStringLiteral("\n  ")).toStdString();
        if (qEnvironmentVariableIsSet("PAYABLES_WALK_TRACE"))
            std::cout << "seed " << seeds[i] << "\n  " << taken.join(QStringLiteral("\n  ")).toStdString() << "\n"
                      << rows().toStdString();
    }
    if (qEnvironmentVariableIsSet("PAYABLES_WALK_SEED"))
        return;
    for (const QString& kind : kKinds)
        EXPECT_GT(kinds.value(kind), 0) << "nenhum comando \"" << kind.toStdString() << "\" nas sementes do CI";
}

}  // namespace financetest::payableswalk
