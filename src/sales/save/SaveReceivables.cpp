// The receivables of an order with their seller commission and architect
// RT rows, one of each per instalment (the cash desk releases them when the
// instalment is settled), and the redo of a payment plan that keeps what was
// received. Shares are split so that they add up to the amount exactly.
#include "sales/save/SalesSave.h"

#include "sales/load/DocumentLoader.h"
#include "sales/save/SavePrepared.h"

#include "kit/db/Cuts.h"
#include "kit/db/Query.h"

#include <QDateTime>
#include <algorithm>
#include <map>
#include <tuple>

namespace sales::save {

using kit::db::Query;

namespace {

struct Architect {
    QString code, name;
    Money amount;  // the part of the RT to distribute that is this architect's
};

// Splits `amount` by the weights, the cents left over on the last.
std::vector<Money> splitBy(Money amount, const std::vector<Money>& weights)
{
    Money whole;
    for (const Money& w : weights)
        whole += w;
    std::vector<Money> out;
    Money given;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (whole.isZero()) {
            out.push_back(Money());
            continue;
        }
        const Money s = i + 1 == weights.size() ? amount - given : shareOf(amount, weights[i], whole);
        out.push_back(s);
        given += s;
    }
    return out;
}

}  // namespace

UserPlan readUserPlan(kit::db::Transaction& tr, int user)
{
    UserPlan plan;
    // Added up as the server's sum would: the values as stored, then the
    // figure.
    double total = 0;
    Query q(tr, QStringLiteral("select PARCELA, VENCIMENTO, VALOR, FPGTO from X_PARCETEMP where USUARIO = :u"));
    q.bind(QStringLiteral("u"), user);
    for (q.open(); !q.eof(); q.next()) {
        total += q.field(QStringLiteral("VALOR")).asDouble();
        plan.rows.push_back({q.field(QStringLiteral("PARCELA")).asString().trimmed().toInt(),
                             q.field(QStringLiteral("VENCIMENTO")).asDate(), q.field(QStringLiteral("VALOR")).money(),
                             q.field(QStringLiteral("FPGTO")).asString()});
    }
    plan.total = Money::fromDouble(total);
    return plan;
}

class ReceivableWriter {
public:
    ReceivableWriter(kit::db::Transaction& tr, const SaveDocument& doc, int code, const QString& sellerCode,
                     const QString& sellerName, double sellerIndex, Money orderValue)
        : doc_(doc),
          code_(code),
          sellerCode_(sellerCode),
          sellerName_(sellerName),
          sellerIndex_(sellerIndex),
          value_(orderValue),
          date_(doc.date, QTime()),
          delivery_(QDate::currentDate(), QTime()),
          receivable_(tr, QStringLiteral("insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, "
                                         "VALOR_PA, VALOR_PG, HIST_PGTO, FPGTO, SEQU, TIPO, C_OBRA) values "
                                         "(gen_id(GEN_CONTASR_ID, 1), :venda, :cliente, :nome, :dtlan, :dtven, "
                                         ":valor, 0, '0', :fpgto, :sequ, :tipo, :obra)")),
          commission_(tr, QStringLiteral("insert into COMISSOES (CODIGO, C_PARCELA, C_VENDA, TIPO, CODCLI, NOMCLI, "
                                         "DATA, CODVEN, VENDEDOR, VALOR, REP_COM, ARQUITETO, ENTREGA, OBS, DESCONTO, "
                                         "COMISSAO_ARQ, HIST_PGTO, DATA_VENCIMENTO, SEQ, PARCELA, VL_PARC, INDCOMI, "
                                         "PERFIL) values "
                                         "(gen_id(GEN_COMISSOES_ID, 1), 0, :venda, '2', :codcli, :nomcli, :data, "
                                         ":codven, :vendedor, :valor, :rep, :arq, :entrega, :obs, :desconto, "
                                         ":comissao, '0', :venc, :seq, :parcela, :vlparc, :indcomi, :perfil)")),
          rt_(tr, QStringLiteral("insert into COMIARQ (CODIGO, C_PARCELA, C_VENDA, TIPO, CODCLI, NOMCLI, DATA, "
                                 "CODVEN, VENDEDOR, VALOR, REP_COM, ARQUITETO, ENTREGA, DESCONTO, COMISSAO_ARQ, "
                                 "HIST_PGTO, DATA_VENCIMENTO, SEQ) values "
                                 "(gen_id(GEN_COMIARQ_ID, 1), 0, :venda, '2', :codcli, :nomcli, :data, :codven, "
                                 ":vendedor, :valor, :rep, :arq, :entrega, :desconto, :comissao, '0', :venc, :seq)"))
    {
        // Run at every order's save: prepared once for the next ones too.
        for (Query* q : {&receivable_, &commission_, &rt_})
            q->setReuse(kit::db::Reuse::Keep);
    }

    void receivable(int sequ, const QString& tipo, const QDate& due, Money value, const QString& form)
    {
        receivable_.bind(QStringLiteral("venda"), code_)
            .bind(QStringLiteral("cliente"), doc_.client)
            .bind(QStringLiteral("nome"), fitText(doc_.clientName, 60))
            .bind(QStringLiteral("dtlan"), doc_.date)
            .bind(QStringLiteral("dtven"), due)
            .bind(QStringLiteral("valor"), value)
            .bind(QStringLiteral("fpgto"), form.isEmpty() ? QVariant() : QVariant(form.left(10)))
            .bind(QStringLiteral("sequ"), sequ)
            .bind(QStringLiteral("tipo"), tipo)
            .bind(QStringLiteral("obra"), doc_.site.code != 0 ? QVariant(doc_.site.code) : QVariant());
        receivable_.exec();
    }

    // The seller's row of the instalment `seq` worth `instalment`: with the
    // instalment's value, the seller's commission index and the document's
    // profile ("Perfil:"); the observations as the document's OBS keeps them.
    void commission(int seq, const QDate& due, Money instalment, const QVariant& amount)
    {
        common(commission_, seq, due, amount);
        commission_.bind(QStringLiteral("codven"), fitText(sellerCode_, 7))
            .bind(QStringLiteral("vendedor"), fitText(sellerName_, 30))
            // With print model 7 the remarks have no limit (MOVIMENTO.OBS1):
            // the row keeps what its column holds, cut on purpose.
            .bind(QStringLiteral("obs"), kit::db::shapedCut(doc_.obs, 330, "COMISSOES", "OBS"))
            .bind(QStringLiteral("parcela"), instalmentNumber(seq))
            .bind(QStringLiteral("vlparc"), instalment)
            .bind(QStringLiteral("indcomi"), sellerIndex_)
            .bind(QStringLiteral("perfil"), fitText(doc_.profile.trimmed(), 10));
        commission_.exec();
    }

    void rt(int seq, const QDate& due, const Architect& a, const QVariant& amount)
    {
        common(rt_, seq, due, amount);
        rt_.bind(QStringLiteral("codven"), fitText(a.code, 7))
            .bind(QStringLiteral("vendedor"), kit::db::shapedCut(a.name, 30, "COMIARQ", "VENDEDOR"));
        rt_.exec();
    }

private:
    void common(Query& q, int seq, const QDate& due, const QVariant& amount)
    {
        q.bind(QStringLiteral("venda"), code_)
            .bind(QStringLiteral("codcli"), fitText(QString::number(doc_.client), 7))
            .bind(QStringLiteral("nomcli"), fitText(doc_.clientName, 60))
            .bind(QStringLiteral("data"), date_)
            .bind(QStringLiteral("valor"), value_)
            .bind(QStringLiteral("rep"), fitText(doc_.seller, 40))
            .bind(QStringLiteral("arq"), fitText(doc_.architect, 40))
            .bind(QStringLiteral("entrega"), delivery_)
            .bind(QStringLiteral("desconto"), doc_.discount)
            .bind(QStringLiteral("comissao"), amount)
            .bind(QStringLiteral("venc"), dueAt(due))
            .bind(QStringLiteral("seq"), seq);
    }

    // An instalment's due date as a moment, made once for its seller's and
    // architects' rows: each local moment made asks the system's time zone.
    const QDateTime& dueAt(const QDate& due)
    {
        if (due_.date() != due || !due_.isValid())
            due_ = QDateTime(due, QTime());
        return due_;
    }

    const SaveDocument& doc_;
    int code_;
    QString sellerCode_, sellerName_;
    double sellerIndex_ = 0;
    Money value_;
    // The document's date and today, as the rows' moments.
    const QDateTime date_, delivery_;
    QDateTime due_;
    Query receivable_, commission_, rt_;
};

void SalesSave::redoPlan(kit::db::Transaction& tr, const SaveDocument& doc, Prepared& p)
{
    const bool rows = session_.companyCnpj != savefirms::kNoCommissionRows;
    const QVariantMap code{{QStringLiteral("code"), p.code}};
    // What was received stays: the commission and RT of each received
    // instalment shrink to the part received and are released.
    if (rows) {
        Query paid(tr, QStringLiteral("select SEQU, VALOR_PA, VALOR_PG, DTPGTO from CONTASR where C_VENDA = :code "
                                      "and VALOR_PG > 0 order by CODIGO"));
        paid.bind(QStringLiteral("code"), p.code);
        struct Paid {
            int sequ;
            Money pa, pg;
            QDate when;
        };
        std::vector<Paid> list;
        for (paid.open(); !paid.eof(); paid.next())
            list.push_back({paid.field(QStringLiteral("SEQU")).asInt(), paid.field(QStringLiteral("VALOR_PA")).money(),
                            paid.field(QStringLiteral("VALOR_PG")).money(),
                            paid.field(QStringLiteral("DTPGTO")).asDate()});
        paid.close();
        for (const QString& table : {QStringLiteral("COMISSOES"), QStringLiteral("COMIARQ")}) {
            Query rel(tr, QStringLiteral("update %1 set COMISSAO_ARQ = COMISSAO_ARQ * :p / 100, VALOR = :t, "
                                         "HIST_PGTO = '1', VALOR_PGTO = :pg, DATA_PGTO = :dt "
                                         "where C_VENDA = :code and SEQ = :s and TIPO = '2'")
                              .arg(table));
            for (const Paid& r : list) {
                const double pct = r.pa.isZero() ? 0.0 : std::min(r.pg / r.pa, 1.0) * 100.0;
                rel.bind(QStringLiteral("p"), pct)
                    .bind(QStringLiteral("t"), p.grand)
                    .bind(QStringLiteral("pg"), r.pg)
                    .bind(QStringLiteral("dt"), r.when.isValid() ? QVariant(QDateTime(r.when, QTime())) : QVariant())
                    .bind(QStringLiteral("code"), p.code)
                    .bind(QStringLiteral("s"), r.sequ);
                rel.exec();
            }
        }
    }
    kit::db::execute(tr, QStringLiteral("delete from CONTASR where C_VENDA = :code and coalesce(VALOR_PG, 0) = 0"),
                     code);
    if (rows) {
        for (const char* table : {"COMISSOES", "COMIARQ"})
            kit::db::execute(tr,
                             QStringLiteral("delete from %1 where C_VENDA = :code and TIPO = '2' and "
                                            "(HIST_PGTO is null or HIST_PGTO <= '0')")
                                 .arg(QLatin1String(table)),
                             code);
    }
    // A part-received instalment is closed at what was received.
    kit::db::execute(tr,
                     QStringLiteral("update CONTASR set VALOR_PA = VALOR_PG, HIST_PGTO = '1' where C_VENDA = :code "
                                    "and VALOR_PG <> 0 and HIST_PGTO = '0'"),
                     code);
    const Money c = p.commission;
    const Money a1 = doc.rtStored;
    p.c = c - shareOf(c, doc.received, p.grand);
    p.a = a1 - shareOf(a1, doc.received, p.grand);
    p.a0 = Money();
}

void SalesSave::writeReceivables(kit::db::Transaction& tr, const SaveDocument& doc, Prepared& p, SaveOutcome&)
{
    stage(tr, SaveStage::Receivables);
    const SalesParams& sp = params_;
    const QString& cnpj = session_.companyCnpj;
    const bool redo = state_.VendaModo == QLatin1String("3");
    const bool rows = cnpj != savefirms::kNoCommissionRows;
    const QVariantMap codeP{{QStringLiteral("code"), p.code}};

    if (redo) {
        // Only the payment form of the header changes.
        const QString form = paymentForm(tr, doc.cash ? doc.cashForm : doc.instalmentForm).first;
        kit::db::execute(tr, QStringLiteral("update MOVIMENTO set TIPO_PGTO = :f where CODIGO = :code"),
                         {{QStringLiteral("f"), form.isEmpty() ? QVariant() : QVariant(form.left(2))},
                          {QStringLiteral("code"), p.code}});
        std::tie(p.cashFormCode, p.cashFormCheque) = paymentForm(tr, doc.cashForm);
        p.c = p.commission - doc.commissionHeld;
    }
    p.a = p.rt;
    p.a0 = doc.rtHeld;
    const bool redoneWithReceipts = redo && sp.on1(14);
    if (redoneWithReceipts)
        redoPlan(tr, doc, p);
    const Money writtenCommission = p.commission;
    if (sp.on1(18) && doc.rtPercent > 0)
        p.c -= percentOf(p.c, doc.rtPercent);
    // The firms that pay by the seller's own index show that commission and
    // their cash order pays it; what the instalments share stays c. The
    // RT-table firm pays the index on the order's total.
    if (cnpj == savefirms::kRtTable || cnpj == savefirms::kIdcomi4 || cnpj == savefirms::kIdcomi3)
        p.commission = percentOf(p.grand, p.sellerIdcomi);
    if (cnpj == savefirms::kRtTable && doc.rtPercent > 0 && !p.tableRt.isNull())
        p.a = percentOf(p.grand, doc.rtPercent);
    // A cash order's one commission row: the commission less what its rows
    // already hold. A redo that deleted the rows not yet released owes the
    // seller what they held too: what is still open of the commission (its
    // share not yet received, as the redo's instalments get).
    const Money cashCommission = redoneWithReceipts ? p.commission - shareOf(p.commission, doc.received, p.grand)
                                                    : p.commission - doc.commissionHeld;

    // The stored header as this save left it (read back when the redo of a
    // plan left it alone).
    Money headValue = p.headerValue, headCommission = writtenCommission, headRt = p.rt;
    if (redo) {
        Query head(tr, QStringLiteral("select VALOR, COMISSAO_VEN, COMISSAO_ARQ from MOVIMENTO where CODIGO = :code"));
        head.bind(QStringLiteral("code"), p.code);
        head.open();
        headValue = head.eof() ? Money() : head.field(QStringLiteral("VALOR")).money();
        headCommission = head.eof() ? Money() : head.field(QStringLiteral("COMISSAO_VEN")).money();
        headRt = head.eof() ? Money() : head.field(QStringLiteral("COMISSAO_ARQ")).money();
        head.close();
    }

    // The architects: those of the document with several, else the form's.
    std::vector<Architect> architects;
    bool several = false;
    if (sp.on1(86)) {
        Query rtped(tr, QStringLiteral("select CODARQ, ARQUITETO, INDICE from RTPED where C_VENDA = :code "
                                       "order by CODIGO"));
        rtped.bind(QStringLiteral("code"), p.code);
        for (rtped.open(); !rtped.eof(); rtped.next())
            architects.push_back({rtped.field(QStringLiteral("CODARQ")).asString(),
                                  rtped.field(QStringLiteral("ARQUITETO")).asString(),
                                  Money::fromDouble(rtped.field(QStringLiteral("INDICE")).asDouble())});
        several = !architects.empty();
    }
    // Each architect's part of an RT amount, by their index over the
    // document's RT index (an index of 0 gives nothing).
    auto parts = [&](Money amount) {
        std::vector<Money> out;
        if (!several) {
            out.push_back(amount);
            return out;
        }
        for (const Architect& ar : architects)
            out.push_back(doc.rtPercent > 0 ? amount.times(ar.amount.toDouble() / doc.rtPercent, kit::text::kCents)
                                            : Money());
        return out;
    };
    if (!several && !doc.architect.trimmed().isEmpty())
        architects.push_back({p.architectCode, doc.architect, Money()});
    const bool rtRows = rows && !architects.empty();

    ReceivableWriter w(tr, doc, p.code, p.sellerCode, p.sellerName, p.sellerIdcomi, headValue);
    // T: the total as this save worked it out.
    const Money total = p.grand;
    const bool open = total != doc.received;
    const bool idcomiFirm = cnpj == savefirms::kRtTable || cnpj == savefirms::kIdcomi4 || cnpj == savefirms::kIdcomi5 ||
                            cnpj == savefirms::kIdcomi6 || cnpj == savefirms::kIdcomi7;

    if (open && doc.instalments) {
        // The down payment.
        if (doc.downPayment.sign() > 0) {
            w.receivable(0, QStringLiteral("1"), doc.date, doc.downPayment, p.cashFormCode);
            p.cheque = p.cheque || p.cashFormCheque;
            if (rows) {
                w.commission(0, doc.date, doc.downPayment, shareOf(headCommission, doc.downPayment, headValue));
                p.c -= shareOf(p.c, doc.downPayment, total);
                // The down payment's RT is the header's RT in the down
                // payment's proportion; with several architects each takes
                // their part of it, as of every instalment's. What is left
                // to the instalments shrinks by the same proportion.
                if (rtRows) {
                    const std::vector<Money> each = parts(shareOf(headRt, doc.downPayment, headValue));
                    for (size_t k = 0; k < architects.size(); ++k)
                        w.rt(0, doc.date, architects[k], each[k]);
                    p.a -= shareOf(p.a, doc.downPayment, total);
                }
            }
        }
        // The instalments, numbered after every instalment the order keeps:
        // after the last settled one alone, a new instalment would take the
        // number of one still stored (one closed at what was received in this
        // redo, or an open one of a budget that came back from an order), and
        // its commission and RT rows would pair with the wrong instalment.
        std::vector<PlanRow> plan = p.plan.rows;
        std::stable_sort(plan.begin(), plan.end(),
                         [](const PlanRow& x, const PlanRow& y) { return x.parcela < y.parcela; });
        int n = kit::db::scalar(tr,
                                QStringLiteral("select max(SEQU) from CONTASR where C_VENDA = :code and SEQU <> 99 "
                                               "and SEQU > 0"),
                                codeP)
                    .toInt();
        // The payment forms of the plan, each read once.
        std::map<QString, std::pair<QString, bool>> forms;
        if (!redo)
            forms[doc.instalmentForm.trimmed()] = {p.instalmentFormCode, p.instalmentFormCheque};
        Query f(tr, QStringLiteral("select first 1 CODIGO, PLCONC from TABDESH where DESCRI = :d"));
        auto formOf = [&](const QString& name) {
            const QString key = name.trimmed();
            const auto known = forms.find(key);
            if (known != forms.end())
                return known->second;
            std::pair<QString, bool> found{p.instalmentFormCode, false};
            f.bind(QStringLiteral("d"), key);
            f.open();
            if (!f.eof())
                found = {f.field(QStringLiteral("CODIGO")).asString(),
                         f.field(QStringLiteral("PLCONC")).asString().trimmed() == QLatin1String("X")};
            f.close();
            forms[key] = found;
            return found;
        };
        std::vector<Money> weights;
        for (const PlanRow& r : plan)
            weights.push_back(r.value);
        const std::vector<Money> commissions = splitBy(p.c, weights);
        std::vector<std::vector<Money>> rtShares;
        const std::vector<Money> archParts = parts(p.a - p.a0);
        for (const Money& part : archParts)
            rtShares.push_back(splitBy(part, weights));
        for (size_t i = 0; i < plan.size(); ++i) {
            const PlanRow& r = plan[i];
            // 99 is the cash order's number, never an instalment's: a plan
            // that long goes on at 100.
            if (++n == 99)
                ++n;
            const std::pair<QString, bool> form = formOf(r.form);
            p.cheque = p.cheque || form.second;
            w.receivable(n, QStringLiteral("0"), r.due, r.value, form.first);
            if (!rows)
                continue;
            if (idcomiFirm)
                w.commission(n, r.due, r.value,
                             p.sellerIdcomi > 0 ? QVariant(percentOf(r.value, p.sellerIdcomi)) : QVariant());
            else
                w.commission(n, r.due, r.value, commissions[i]);
            for (size_t k = 0; rtRows && k < architects.size(); ++k) {
                QVariant amount = rtShares[k][i];
                if (cnpj == savefirms::kRtTable)
                    amount =
                        doc.rtPercent > 0
                            ? QVariant(percentOf(r.value, several ? architects[k].amount.toDouble() : doc.rtPercent))
                            : QVariant();
                w.rt(n, r.due, architects[k], amount);
            }
        }
    } else if (open && doc.cash) {
        p.cheque = p.cheque || p.cashFormCheque;
        Money value = p.sales - doc.discount + doc.installation - doc.received;
        if (cnpj == savefirms::kFreight9)
            value = p.sales - doc.discount - doc.installation - doc.received;
        else if (cnpj == savefirms::kFreight14 || cnpj == savefirms::kFreight19)
            value = p.sales - doc.discount + p.freight - doc.received;
        w.receivable(99, QStringLiteral("3"), doc.date, value, p.cashFormCode);
        if (rows) {
            w.commission(99, doc.date, value, cashCommission);
            if (rtRows) {
                const std::vector<Money> each = parts(p.a - p.a0);
                for (size_t k = 0; k < architects.size(); ++k)
                    w.rt(99, doc.date, architects[k], each[k]);
            }
        }
    } else if (!open) {
        // Received in full: every receipt closes its instalment.
        kit::db::execute(tr,
                         QStringLiteral("update CONTASR set VALOR_PA = VALOR_PG, HIST_PGTO = '1' where C_VENDA = :code "
                                        "and VALOR_PG > 0"),
                         codeP);
    }
}

}  // namespace sales::save
