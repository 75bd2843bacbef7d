// The reports' layouts and listings, filled with the widest values.
#include "EveryLayout.h"

#include "reports/common/GroupedListing.h"
#include "reports/finance/cashflow/U_Relfluxo.h"
#include "reports/finance/chart/U_Fatura1.h"
#include "reports/finance/dre/U_Result_DRE1.h"
#include "reports/finance/listings/U_Relan1.h"
#include "reports/finance/movement/U_Movdia1.h"
#include "reports/finance/payables/U_Relctap1.h"
#include "reports/finance/situation/U_Situacao1.h"
#include "reports/finance/statement/U_Extcon1.h"
#include "reports/finance/statement/U_Extcon2.h"
#include "reports/receivables/U_Ctarec1.h"
#include "reports/receivables/U_Ctarec3.h"
#include "reports/sales/MarketingStats.h"
#include "reports/sales/U_Proven.h"
#include "reports/sales/U_RelMatv.h"
#include "reports/sales/U_Relarqui.h"
#include "reports/sales/U_Relcomi.h"
#include "reports/sales/U_Relobra1.h"
#include "reports/sales/U_Relven1.h"
#include "reports/sales/U_Relvenda.h"
#include "reports/sales/U_Relvenp1.h"
#include "reports/sales/U_Totalpc.h"
#include "reports/sales/U_Vendia.h"
#include "reports/sales/U_relvendam1.h"
#include "reports/sales/untRelChapasVendidas.h"

#include "kit/text/Format.h"
#include "kit/text/Money.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <memory>

namespace everylayout {

namespace {

using kit::text::Money;

// The date and its text below stand for the same day and must be changed together: rows are stored
// with the date, while windows and headings get the text. Day and month both take two digits.
const QDate kLatest(2026, 12, 28);
const QString kLatestText = QStringLiteral("28/12/2026");
// Must stay above kNegative, which is computed from it: constants of one file are initialised in
// the order they are written.
const Money kAmount = Money::fromDouble(kWidestAmount);
// A balance or a result below zero: the amount with its sign.
const Money kNegative = Money() - kAmount;

// For places that take a finished text instead of a number, such as a group's figure or the
// summary's value. The caller passes the mask, so the text has the same form as the column it
// belongs with.
QString amountText(const QString& mask, const Money& m)
{
    return kit::text::formatFloat(mask, m);
}

// Only `columns` of the widest row of `table`, with `overrides` over them.
QVariantMap widestOf(const QString& table, const QStringList& columns, const QVariantMap& overrides = {})
{
    // The result holds the named columns and the overrides and nothing else, so an insert made
    // from it leaves the table's other columns out. A name the widest row doesn't have goes in as
    // an empty QVariant.
    const QVariantMap widest = widestRow(table);
    QVariantMap out;
    for (const QString& c : columns)
        out.insert(c, widest.value(c));
    // Overrides come last because insert replaces a value already there. PRODUTOS below relies on
    // it: GRUPO is among its columns and is then overridden with the group that was really
    // inserted.
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

// A report window's period, both days typed as the latest.
void typePeriod(QWidget& window, const char* from, const char* to)
{
    // The edits are looked up by object name, which differs between windows (MaskEdit1 or
    // edtDataIni). A name that finds no line edit is passed over, and the window then keeps the
    // date it had.
    for (const char* name : {from, to})
        if (auto* edit = window.findChild<QLineEdit*>(QLatin1String(name)))
            edit->setText(kLatestText);
}

}  // namespace

// Builds one function per layout and returns them in a table; the documents are made later, when
// the functions are called. Some fill plain structures in memory, others insert rows and let the
// report's own query or window find them. They run after this call has ended, so they capture by
// value, and state that several of them need is held through shared pointers.
AreaLayouts EveryLayoutTest::reportsLayouts()
{
    AreaLayouts out;
    const QString company = widestRow("EMPRESA").value("NOME").toString();
    // Turns a function that makes a layout into one that returns a list with its single document.
    // The layout is built when the document is asked for, not when the table is put together.
    const auto one = [this](auto make) { return [this, make] { return std::vector<Document>{generate(make())}; }; };

    // The listing shape with every band it has: the period on its own line,
    // groups with their heading, the figure at its right and the columns'
    // titles again, lines with texts and amounts, the summary with its
    // caption, its value and the figures under their columns.
    const auto listing = [company] {
        reports::ListingSpec s;
        s.windowTitle = capitals(60);
        s.company = company;
        s.heading = QStringLiteral("Relação de Lançamentos de Créditos e Débitos no Período de: ") + kLatestText +
                    QStringLiteral(" Até ") + kLatestText;
        s.period = QStringLiteral("Cliente : 999999 - ") + capitals(60);
        s.grouped = true;
        s.shading = kit::report::Shading{};
        const QString mask = QStringLiteral("###########,0.00");
        // Each column begins one past the end of the one before: 0 + 16 gives 17, 17 + 100 gives
        // 118, 118 + 24 gives 143, 143 + 23 gives 167, and the last ends at 190. Widening one
        // means moving those after it.
        s.columns = {{QStringLiteral("Data"), QStringLiteral("DATA"), 0, 16},
                     {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 17, 100},
                     {QStringLiteral("Qtde"), QStringLiteral("QTDE"), 118, 24, QStringLiteral("######,0.00")},
                     {QStringLiteral("Valor"), QStringLiteral("VALOR"), 143, 23, mask},
                     {QStringLiteral("Total"), QStringLiteral("TOTAL"), 167, 23, mask}};
        s.groupTitles = {QStringLiteral("VALOR")};
        // The keys are the field names given in the columns above. The description has 100
        // letters, the full width of its column.
        const QVariantMap line{{"DATA", kLatest},
                               {"DESCRICAO", capitals(100)},
                               {"QTDE", kWidestQuantity},
                               {"VALOR", QVariant(kAmount)},
                               {"TOTAL", QVariant(kAmount)}};
        // Two lines in this group and one in the next, whose figure is negative, so the heading is
        // laid out with a sign as well.
        s.groups << reports::ListingGroup{capitals(60), amountText(mask, kAmount), {line, line}};
        s.groups << reports::ListingGroup{capitals(60), amountText(mask, kNegative), {line}};
        s.summaryCaption = QStringLiteral("Total Geral:");
        s.summaryValue = amountText(mask, kAmount);
        return s;
    };

    // The financial movement's lines (X_MOVDIA).
    const auto movement = [this, company] {
        // Two equal lines, so the layout has to place one detail line below another.
        const QVector<QVariantMap> lines{widestRow("X_MOVDIA"), widestRow("X_MOVDIA")};
        return std::vector<Document>{generate(std::make_unique<reports::financial::TF_Movdia1>(lines, company))};
    };

    // The journal listings print the user's X_RECTEMP lines; a seller's
    // postings under the seller.
    const auto journal = [] {
        // PARC is replaced with ten capitals before the row is copied. The two lines are equal in
        // all their columns, so they fall into the same group whichever column a listing groups
        // by.
        QVariantMap l = widestRow("X_RECTEMP");
        l.insert("PARC", capitals(10));
        return QVector<QVariantMap>{l, l};
    };
    const auto relan = [this, company, journal] {
        const QString heading = QStringLiteral("Relação de Lançamentos de Créditos e Débitos no Período de: ") +
                                kLatestText + QStringLiteral(" Até ") + kLatestText;
        // The line naming the chosen client: a code of six digits and the widest client name.
        const QString chosen =
            QStringLiteral("Cliente : 999999 - ") + widestRow("CLIENTES").value("CLI_NOME").toString();
        reports::GroupedListing layout(reports::financial::relan1Spec(journal(), company, heading, chosen));
        return std::vector<Document>{generate(layout)};
    };
    const auto recfun = [this, company, journal] {
        // The same journal rows as relan, through another spec: this one takes the two dates as
        // texts, not a finished heading.
        reports::GroupedListing layout(reports::financial::recfun1Spec(journal(), company, kLatestText, kLatestText));
        return std::vector<Document>{generate(layout)};
    };

    // The receivables: an instalment settled and one open, of a client, a
    // sales document and a payment form written at their widest.
    const auto written = std::make_shared<bool>(false);
    // ctarec1 and ctarec3 each hold their own copy of this function. The flag sits behind a shared
    // pointer so that the copies see the same value: whichever runs first writes the rows and the
    // other finds them there.
    const auto receivables = [this, written] {
        if (!*written) {
            // The codes tie the rows together: payment form 999 is the instalment's FPGTO,
            // document 999999 its C_VENDA and client 999999 its C_CLIENTE. Changing one side alone
            // would break the link.
            insertWidest("TABDESH", {{"CODIGO", 999}});
            insertWidest("MOVIMENTO", {{"CODIGO", 999999}, {"TIPO", "2"}, {"CONCLUSAO", QVariant()}});
            insertWidest("CLIENTES", {{"CLI_NUMERO", 999999}});
            const QVariantMap instalment{{"C_VENDA", 999999}, {"C_CLIENTE", 999999}, {"FPGTO", "999"}};
            insertWidest("CONTASR", instalment);
            // The open instalment is a copy of the settled one with its own code, a payment
            // history of "0" and nothing paid. The first insert leaves these three columns at
            // their widest values.
            QVariantMap open = instalment;
            open.insert("CODIGO", 1);
            open.insert("HIST_PGTO", "0");
            open.insert("VALOR_PG", 0);
            insertWidest("CONTASR", open);
            *written = true;
        }
        reports::receivables::ReceivablesOptions o;
        // A period of one day: both ends are the latest date, and the texts printed for them
        // match.
        o.from = o.to = kLatest;
        o.fromText = o.toText = kLatestText;
        o.condition = reports::receivables::Condition::Todas;
        return o;
    };
    const auto ctarec1 = [this, receivables] {
        const reports::receivables::ReceivablesOptions o = receivables();
        // The result may be empty. It is checked before it is dereferenced below, and an empty one
        // is recorded as a test failure with no document returned.
        const auto data = reports::receivables::runReceivablesPrint(db(), o, 3);
        if (!data) {
            ADD_FAILURE() << "the receivables print found no instalment";
            return std::vector<Document>{};
        }
        // Made by hand as the layout takes it, a finished text: the code 999999 and the widest
        // name of a work.
        const QString obra = QStringLiteral("Obra: 999999 - ") + widestRow("MOVIMENTO").value("OBRA").toString();
        reports::receivables::TF_Ctarec1 layout(o, *data, obra, true);
        return std::vector<Document>{generate(layout)};
    };
    const auto ctarec3 = [this, receivables] {
        reports::receivables::ReceivablesOptions o = receivables();
        // The options come back by value, so setting this here leaves those of ctarec1 as they
        // were.
        o.perClientTotals = true;
        reports::receivables::TF_Ctarec3 layout(o.fromText, o.toText,
                                                reports::receivables::runClientTotals(db(), o, 3));
        return std::vector<Document>{generate(layout)};
    };

    // The account statements: a movement of the cash book at its widest
    // (its history the two histories joined).
    const auto move = [] {
        // Credit and debit are both filled in the one movement, and the balance is negative, so
        // the three money columns are at full width on the same line. The figures are chosen for
        // their width and don't add up.
        const QVariantMap c = widestRow("CAIXA");
        reports::statement::Movement m;
        m.dtlan = kLatest;
        m.conta = c.value("CONTA").toString();
        m.plcon = c.value("PLCON").toString();
        m.numd = c.value("NUMD").toString();
        m.nCheque = c.value("N_CHEQUE").toString();
        m.parc = c.value("PARC").toString();
        // The joined text is as long as both histories plus the three characters between them.
        m.historico = c.value("HIST").toString() + QStringLiteral(" - ") + c.value("HIST1").toString();
        // The name of the account in the chart comes from TABDES, while the other texts come from
        // the CAIXA row.
        m.plconNome = widestRow("TABDES").value("DESCRI").toString();
        m.credi = kAmount;
        m.debit = kAmount;
        m.saldo = kNegative;
        return m;
    };
    const auto extcon1 = [this, company, move] {
        // One set of data serves both documents below. The account and the cheque are filled in by
        // position, so the order of their values has to follow the order of the fields.
        reports::statement::StatementData data;
        data.saldoAnterior = kNegative;
        data.movements = {move(), move()};
        data.totalCredi = data.totalDebit = kAmount;
        data.saldoFinal = data.limite = kNegative;
        const QString conta = widestRow("CONTAS").value("CONTA").toString();
        data.accounts = {{conta, kNegative, kAmount, kAmount}};
        data.saldoDasContas = kNegative;
        data.cheques = {{conta, kLatest, kLatest, capitals(20), kAmount}};
        data.figures.vendasPeriodo = data.figures.receberAVencer = data.figures.receberVencidas = kAmount;
        data.figures.pagarAVencer = data.figures.pagarVencidas = kAmount;
        std::vector<Document> docs;
        // Two documents from the same data, with caixaGeral on and then off. The print options are
        // built anew in each pass, so nothing carries over from the first.
        for (const bool caixaGeral : {true, false}) {
            reports::statement::ExtconPrint p;
            p.company = company;
            p.fromText = p.toText = kLatestText;
            p.contaText = conta;
            p.caixaGeral = caixaGeral;
            // Both options are on in both passes, and the data above has a cheque, an account and
            // the period's figures to go with them.
            p.chequesPre = true;
            p.saldoNaData = true;
            docs.push_back(generate(std::make_unique<reports::statement::TF_Extcon1>(data, p)));
        }
        return docs;
    };
    const auto extcon2 = [this, company, move] {
        const QVariantMap a = widestRow("CONTAS");
        // Two accounts, the first with two movements and the second with one, so the layout has to
        // close one account and begin the next. Each opens and ends on a negative balance.
        const QVector<reports::statement::AccountMovements> accounts{
            {a.value("CONTA").toString(), a.value("DESCRI").toString(), kNegative, {move(), move()}, kNegative},
            {a.value("CONTA").toString(), a.value("DESCRI").toString(), kNegative, {move()}, kNegative}};
        reports::statement::TF_Extcon2 layout(accounts, company, kLatestText, kLatestText);
        return std::vector<Document>{generate(layout)};
    };
    const auto relfluxo = [this, company] {
        using namespace reports::cashflow;
        CashFlowData data;
        // The three opening figures are negative and the two totals below are positive, so both
        // forms of an amount appear in one print.
        data.saldoContas = data.receberAntes = data.pagarVencidas = kNegative;
        data.totalReceber = data.totalPagar = kAmount;
        CashFlowDay day;
        day.data = kLatest;
        // One line of each kind, in and out, both leaving a negative balance.
        day.lines = {{LineKind::Receber, QStringLiteral("Contas a Receber"), kAmount, kNegative},
                     {LineKind::Pagar, QStringLiteral("Contas a Pagar"), kAmount, kNegative}};
        day.saldoDoDia = kNegative;
        // The same day twice, which makes the layout repeat the day's heading, lines and balance.
        data.days = {day, day};
        TF_Relfluxo layout(data, company, kLatestText, kLatestText);
        return std::vector<Document>{generate(layout)};
    };
    const auto situacao = [this, company] {
        // Every figure of the screen as it shows it.
        QMap<QString, QString> texts;
        // The keys are the names of the screen's labels, since the layout takes its figures as
        // texts under those names. All of them get the negative amount, which is the longer form
        // because of its sign.
        for (const char* name : {"LabelRAVencerPeriodo",       "LabelRVencidasPeriodo",
                                 "LabelRJurosPeriodo",         "LabelRCartorioPeriodo",
                                 "LabelRTarifasPeriodo",       "LabelRMultasPeriodo",
                                 "LabelRRecebidasPeriodo",     "LabelRTotalAReceber",
                                 "LabelRTotalAVencer",         "LabelRTotalVencidas",
                                 "LabelRTotalJuros",           "LabelRTotalCartorio",
                                 "LabelRTotalTarifas",         "LabelRTotalMultas",
                                 "LabelRTotalRecebidas",       "LabelRTotalGeral",
                                 "LabelPAVencerPeriodo",       "LabelPVencidasPeriodo",
                                 "LabelPPagasPeriodo",         "LabelPTotalAPagar",
                                 "LabelPTotalAVencer",         "LabelPTotalVencidas",
                                 "LabelPTotalPagas",           "LabelPTotalGeral",
                                 "LabelAVencerReceberPeriodo", "LabelVencidasReceberPeriodo",
                                 "LabelAVencerPagarPeriodo",   "LabelVencidasPagarPeriodo",
                                 "LabelSaldoContasPeriodo",    "LabelResultadoPeriodo",
                                 "LabelAVencerReceberGeral",   "LabelVencidasReceberGeral",
                                 "LabelAVencerPagarGeral",     "LabelVencidasPagarGeral",
                                 "LabelSaldoContasGeral",      "LabelResultadoGeral"})
            texts.insert(QLatin1String(name), amountText(QStringLiteral("###########,0.00"), kNegative));
        reports::situation::TF_Situacao1 layout(texts, QStringLiteral("Situação Financeira"), company, Qt::red,
                                                Qt::red);
        return std::vector<Document>{generate(layout)};
    };
    // The income statement's lines (X_DEMORESUL), one of each colour mark.
    const auto dreLines = [] {
        QVector<QVariantMap> lines;
        // Fourteen lines: one without a mark, nine with the digits 1 to 9 and four with the
        // letters A, B, C and X. Both code columns get the same mark, and the first value is
        // negative.
        for (const char* mark : {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "X"}) {
            QVariantMap l = widestRow("X_DEMORESUL");
            l.insert("CD1", QLatin1String(mark));
            l.insert("CD2", QLatin1String(mark));
            l.insert("VL1", QVariant(kNegative));
            lines << l;
        }
        return lines;
    };
    // Shared by the two income statements, each of which holds its own copy. The optional last
    // field is left without a value.
    const reports::dre::DrePrintHeading dreHeading{company, kLatestText, kLatestText, std::nullopt};

    // The revenue charts' print: its totals under the period.
    const auto fatura = [this] {
        reports::chart::FaturaChart chart;
        // Four series of 24 points, so 96 in all. The result series is the one below zero, which
        // makes its chart run under the axis.
        for (int m = 0; m < 24; ++m) {
            chart.fatura << reports::chart::ChartPoint{capitals(20), kWidestAmount};
            chart.rcto << reports::chart::ChartPoint{capitals(20), kWidestAmount};
            chart.pgto << reports::chart::ChartPoint{capitals(20), kWidestAmount};
            chart.resultado << reports::chart::ChartPoint{capitals(20), -kWidestAmount};
        }
        // The totals are set to the widest amount and not to the sum of the points, which would be
        // 24 times as much.
        chart.totalFatura = chart.totalRcto = chart.totalPgto = kAmount;
        const QString period = QStringLiteral("GRÁFICO REFERENTE AO PERÍODO DE: SETEMBRO/2026   ATÉ   SETEMBRO/2026");
        reports::chart::TF_Fatura1 layout(period, chart);
        return std::vector<Document>{generate(layout)};
    };

    // The payables of a period under their expense account, and by due date.
    const auto relctap = [this, company] {
        using namespace reports::payables;
        // Declared outside the loop and changed by its second pass, so the order of the passes
        // matters: by account first, then by due date. Turned round, the account pass would find
        // heads and lines that carry the date.
        PayablesListing l;
        const QVariantMap account = widestRow("TABDES");
        l.heads = {{account.value("PLCON").toString(), account.value("DESCRI").toString(), {}}};
        QVariantMap line = widestRow("X_RECTEMP");
        // HEAD holds the code of the head that a line belongs under. The two have to be equal, and
        // the second pass changes both for that reason.
        line.insert("HEAD", l.heads[0].code);
        line.insert("PARC", capitals(10));
        line.insert("TIPO", "E");
        line.insert("VALOR_PA", QVariant(kAmount));
        // A third of the amount is paid, so the amount, what was paid and the difference between
        // them are all other than zero.
        line.insert("VALOR_PG", QVariant(Money::fromDouble(kWidestAmount / 3)));
        // The list takes copies of the line, so its columns have to be set before this.
        l.lines = {line, line};
        std::vector<Document> docs;
        // Three documents in all: the first pass gives one supplier's listing and the full one by
        // account, the second gives the one by due date.
        for (const bool byDue : {false, true}) {
            PayablesOptions o;
            o.from = o.to = kLatest;
            o.fromText = o.toText = kLatestText;
            o.status = Status::Todas;
            o.byDueDate = byDue;
            o.zebra = true;
            if (!byDue) {
                // one supplier's: its name in the title
                PayablesOptions supplier = o;
                // Set on a copy, so that `o`, used again at the end of the pass, stays without a
                // supplier.
                supplier.bySupplier = true;
                supplier.supplierCode = 999999;
                supplier.supplierName = widestRow("FORNECEDORES").value("RAZAO").toString();
                docs.push_back(generate(std::make_unique<TF_Relctap1>(supplier, l, company)));
            }
            if (byDue) {
                // The head is now the due date: its text as the code, no description, and the date
                // itself.
                l.heads = {{kLatestText, {}, kLatest}};
                // The rows are taken by reference so that the new HEAD stays in the list.
                for (QVariantMap& r : l.lines)
                    r.insert("HEAD", kLatestText);
            }
            docs.push_back(generate(std::make_unique<TF_Relctap1>(o, l, company)));
        }
        return docs;
    };

    // The sales of the day: a product, its group and its service, an order and
    // two of its items, written at their widest.
    const auto soldWritten = std::make_shared<bool>(false);
    // Six of the functions below call this before they search, in whatever order they are run. The
    // shared flag lets the first call write the rows and makes the later ones return at once.
    const auto sold = [this, soldWritten] {
        if (*soldWritten)
            return;
        *soldWritten = true;
        // The group is tied to the product and to the items by this text and not by its code, and
        // vendia later looks for the same text in its combo box. They all have to read it from the
        // same row.
        const QString group = widestRow("GRUPOS").value("DESCRICAO").toString();
        insert("GRUPOS", {{"CODIGO", 999999}, {"DESCRICAO", group}});
        // Its code, 999999, is the ITEM_SERV of the items below.
        insert("SERVICO", widestOf("SERVICO", {"DESCRICAO", "UM"}, {{"CODIGO", 999999}, {"CHAVE", "X"}}));
        // A cost by the m² that, times the widest quantity, stays an amount
        // of nine digits.
        insert("PRODUTOS",
               widestOf("PRODUTOS", {"DESCRICAO", "GRUPO", "LINHA", "UN"},
                        {{"CODIGO", 999999}, {"GRUPO", group}, {"CUSTO", 800.0}, {"FRETE", 87.65}, {"PERDA", 10.0}}));
        // Midnight of the latest day is equal to the date itself, so the rows meet both ends of a
        // period that begins and ends on that day.
        const QDateTime day(kLatest, QTime(0, 0));
        // Client and order have the code 888888, apart from the 999999 of the receivables, so both
        // sets of rows can be in one database.
        insertWidest("CLIENTES", {{"CLI_NUMERO", 888888}});
        insert("MOVIMENTO", widestOf("MOVIMENTO",
                                     {"NOMCLI", "VALOR", "DESCONTO", "MAODEOBRA", "ARQUITETO", "VENDEDOR", "OBRA",
                                      "COMISSAO_VEN", "COMISSAO_ARQ", "CONTRATO"},
                                     {{"CODIGO", 888888},
                                      {"TIPO", "2"},
                                      {"DATA", day},
                                      {"CODCLI", "888888"},
                                      {"IND_COMARQ", 100},
                                      {"IND_MJ", 99.99}}));
        // The items get the codes 999991 and 999992. N_VENDAS ties them to order 888888 and
        // COD_PRODUTO to product 999999, so a listing that joins the three finds two lines.
        for (int i = 1; i <= 2; ++i)
            insert("MOVIMENTO1", widestOf("MOVIMENTO1",
                                          {"DESCRICAO", "N_FABRICANTE", "QTDE", "QTDE_M2", "PRECO_VISTA", "PRECO_UNIT",
                                           "TOTAL_VISTA", "AMBIENTE", "PR_CUSTO"},
                                          {{"I_VENDAS", 999990 + i},
                                           {"N_VENDAS", 888888},
                                           {"TIPO", "2"},
                                           {"DATA", day},
                                           {"CODCLI", "888888"},
                                           {"COD_PRODUTO", "999999"},
                                           {"GRUPO", group},
                                           {"TIPO_ITEM", "1"},
                                           {"ITEM_SERV", 999999},
                                           {"UM", "M2"}}));
    };
    // Copied into the functions below, but it holds the address of the database, which therefore
    // has to live until they have run.
    const reports::ReportContext context{&db(), 3, company, kLatest};
    const auto totalpc = [this, sold, context] {
        // The rows have to be there before the window searches. After that the order is fixed:
        // type the period, run the button's handler, then ask for the spec that the search filled.
        sold();
        reports::sales::TF_Totalpc window(context);
        typePeriod(window, "MaskEdit1", "MaskEdit2");
        window.BitBtn1Click();
        reports::GroupedListing layout(window.printSpec());
        return std::vector<Document>{generate(layout)};
    };
    // Every product sold, then those of the widest group (its name in the
    // heading).
    const auto vendia = [this, sold, context] {
        sold();
        std::vector<Document> docs;
        for (const bool ofGroup : {false, true}) {
            // A new window for each pass, so the second starts without anything the first had
            // typed or found.
            reports::sales::TF_Vendia window(context);
            typePeriod(window, "MaskEdit1", "MaskEdit2");
            if (ofGroup) {
                auto* groups = window.findChild<QComboBox*>(QStringLiteral("DBLookupComboBox1"));
                // The combo box is set through the text of the group, which is the one sold()
                // inserted. findText gives -1 for a text that isn't in the list, and the box would
                // then have nothing chosen.
                groups->setCurrentIndex(groups->findText(widestRow("GRUPOS").value("DESCRICAO").toString()));
            }
            reports::ListingSpec spec;
            // Here printSpec fills the spec passed to it and answers whether there was anything to
            // print. On false the test is marked as failed and an empty list returned, without the
            // document of an earlier pass.
            if (!window.printSpec(spec)) {
                ADD_FAILURE() << "the sold products found nothing to print";
                return std::vector<Document>{};
            }
            reports::GroupedListing layout(spec);
            docs.push_back(generate(layout));
        }
        return docs;
    };
    // The materials sold, plain and with their values.
    const auto relmatv = [this, sold, context] {
        sold();
        std::vector<Document> docs;
        for (const bool valued : {false, true}) {
            reports::sales::TF_RelMatv window(context);
            typePeriod(window, "MaskEdit1", "MaskEdit2");
            // Set in both passes, to false and then to true, so the print doesn't depend on how
            // the window starts. It comes before the handler below, which runs the search.
            window.findChild<QAbstractButton*>(QStringLiteral("CheckBox5"))->setChecked(valued);
            window.BitBtn1Click();
            reports::GroupedListing layout(window.printSpec());
            docs.push_back(generate(layout));
        }
        return docs;
    };
    const auto proven = [this, sold, context] {
        sold();
        reports::sales::TF_Proven window(context);
        typePeriod(window, "MaskEdit1", "MaskEdit2");
        reports::ListingSpec spec;
        // No button is pressed first in this window: with the period typed, printSpec is asked
        // directly and its answer tells whether rows were found.
        if (!window.printSpec(spec)) {
            ADD_FAILURE() << "the window found nothing to print";
            return std::vector<Document>{};
        }
        reports::GroupedListing layout(spec);
        return std::vector<Document>{generate(layout)};
    };
    const auto relvenda = [this, sold, context] {
        sold();
        reports::sales::TF_Relvenda window(context);
        typePeriod(window, "MaskEdit1", "MaskEdit2");
        // Unlike in proven, the button's handler runs before the spec is asked for.
        window.BitBtn2Click();
        reports::ListingSpec spec;
        if (!window.printSpec(spec)) {
            ADD_FAILURE() << "the window found nothing to print";
            return std::vector<Document>{};
        }
        reports::GroupedListing layout(spec);
        return std::vector<Document>{generate(layout)};
    };
    const auto slabs = [this, context] {
        // These rows are used by this function alone, so they are written here without a shared
        // flag, and sold() isn't needed. The two slabs get the codes 999991 and 999992 and belong
        // to lot 999999.
        for (int i = 1; i <= 2; ++i)
            insert("CHAPA", widestOf("CHAPA",
                                     {"NUMERO", "DESCRICAO", "COMP", "ALTURA", "QTDE_M2", "VL_CUSTO", "VL_VENDA",
                                      "VL_IMPOSTOS", "SEQU", "MOEDA"},
                                     {{"CODIGO", 999990 + i},
                                      {"NLOTE", 999999},
                                      {"STATUS", "2"},
                                      {"DATA", QDateTime(kLatest, QTime(12, 0))}}));
        reports::sales::TfrmRelChapasVendidas window(context);
        typePeriod(window, "edtDataIni", "edtDataFim");
        // The same number as the NLOTE of the two slabs. It is typed, like the period, before the
        // search is run.
        window.findChild<QLineEdit*>(QStringLiteral("edtNumeroLote"))->setText(QStringLiteral("999999"));
        window.btnPesquisarClick();
        reports::GroupedListing layout(window.printSpec());
        return std::vector<Document>{generate(layout)};
    };

    // The commission and RT analyses: a salesperson and an architect with
    // their rows of the day, printed as rows and as orders (with the RT, and
    // the architects' totals).
    const auto people = [this, sold, context] {
        sold();
        // The salesperson and the architect share the code 999999, which lets the loop below write
        // the same CODVEN into COMISSOES and COMIARQ.
        insertWidest("FUNCIONARIOS", {{"CODIGO", 999999}, {"SETOR", "1"}});
        insertWidest("ARQUITETO", {{"CODIGO", 999999}});
        const QStringList paid{"NOMCLI", "ARQUITETO", "VENDEDOR", "VALOR", "COMISSAO_ARQ", "C_VENDA"};
        // Used for both the posting and its payment, so the rows fall on the typed day by either
        // date.
        const QDateTime day(kLatest, QTime(0, 0));
        for (const char* table : {"COMISSOES", "COMIARQ"})
            for (int i = 1; i <= 2; ++i)
                insert(QLatin1String(table), widestOf(QLatin1String(table), paid,
                                                      {{"CODIGO", 999990 + i},
                                                       {"CODVEN", "999999"},
                                                       {"TIPO", "1"},
                                                       {"DATA", day},
                                                       {"DATA_PGTO", day}}));
        std::vector<Document> docs;
        // Captures by reference, so it adds to the `docs` of this call and reads the null names as
        // they come. It is used only inside this function, while those variables live.
        const auto print = [&](reports::sales::PersonAnalyticsForm& window, const char* tick,
                               const char* radio = nullptr) {
            typePeriod(window, "MaskEdit1", "MaskEdit2");
            // A null name means that nothing is to be ticked. The tick is set before the radio
            // button, and both before the handler runs.
            for (const char* box : {tick, radio})
                if (box)
                    window.findChild<QAbstractButton*>(QLatin1String(box))->setChecked(true);
            window.BitBtn2Click();
            reports::GroupedListing layout(window.printSpec());
            docs.push_back(generate(layout));
        };
        // The cast gives the list one element type: a bare nullptr beside string literals would
        // leave the compiler without a common type. The first pass prints with nothing ticked.
        for (const char* tick : {static_cast<const char*>(nullptr), "CheckBox4", "CheckBox5"}) {
            reports::sales::TF_Relcomi sellers(context);
            print(sellers, tick);
        }
        // Each pass prints the plain rows and then the orders, the second time with the radio
        // button chosen. That makes four documents here and, with the three of the salespeople,
        // seven in all.
        for (const char* radio : {static_cast<const char*>(nullptr), "RadioButton1"}) {
            reports::sales::TF_Relarqui architects(context);
            print(architects, nullptr);
            reports::sales::TF_Relarqui orders(context);
            print(orders, "CheckBox4", radio);
        }
        return docs;
    };

    // The sales analyses' prints, from the rows their rules give.
    const auto relven = [this, company] {
        QVariantMap order = widestRow("MOVIMENTO");
        order.insert("DATA", QDateTime(kLatest, QTime(0, 0)));
        order.insert("MAODEOBRA", 0);
        order.insert("IND_COMARQ", 100);
        order.insert("IND_MJ", 99.99);
        const QVector<QVariantMap> orders{order, order};
        // The rows by day are worked out from the same orders that are passed beside them, so the
        // two parts of the print agree.
        reports::sales::TF_Relven1 layout(company, kLatestText, kLatestText, orders, reports::sales::dayRows(orders),
                                          0.0);
        return std::vector<Document>{generate(layout)};
    };
    const auto relvenp = [this, company] {
        reports::sales::SalesDetail d;
        // One product for each of the four values of LINHA, so a layout that sorts products by it
        // has a line for each.
        for (const char* kind : {"1", "2", "3", "4"})
            d.products << QVariantMap{{"COD_PRODUTO", "999999"},          {"DESCRICAO", capitals(45)},
                                      {"LINHA", QLatin1String(kind)},     {"UM", capitals(5)},
                                      {"TOTAL_VISTA", QVariant(kAmount)}, {"QTDE", kWidestQuantity},
                                      {"QTDE_M2", kWidestQuantity},       {"PRECO_UNIT", kWidestAmount}};
        // A reference into `d`, so the figures set through it are those the layout gets. Operating
        // costs are the one negative figure.
        auto& f = d.figures;
        f.labour = f.discount = f.installationCost = f.rawCost = f.resaleCost = f.itemsTotal = kAmount;
        f.sales = f.cmv = f.grossMargin = kAmount;
        f.operatingCosts = kNegative;
        reports::sales::SalesDetailHeading h;
        h.company = company;
        h.fromTyped = h.toTyped = kLatestText;
        h.seller = widestRow("FUNCIONARIOS").value("NOME").toString();
        h.salesTotal = amountText(QStringLiteral("###########,0.00"), kAmount);
        reports::sales::TF_Relvenp1 layout(d, h);
        return std::vector<Document>{generate(layout)};
    };
    const auto relvendam = [this, company] {
        reports::sales::MarketingStats stats;
        // Twelve entries numbered 0 to 11. Each has the widest amount and so has the total, which
        // is set for its width and isn't their sum.
        for (int i = 0; i < 12; ++i)
            stats.modalities << reports::sales::PersonTotal{QString::number(i), capitals(40), kAmount};
        stats.total = kAmount;
        reports::sales::MarketingHeading h;
        h.company = company;
        // The heading comes from the program's own function, so its wording is the one that gets
        // measured.
        h.period = reports::sales::marketingHeading(reports::sales::MarketingKind::Todos, kLatestText, kLatestText);
        h.byValue = true;
        reports::sales::TF_relvendam1 layout(stats, h);
        return std::vector<Document>{generate(layout)};
    };
    const auto relobra = [this] {
        reports::sales::WorkAnalysis w;
        w.order = widestRow("MOVIMENTO");
        w.order.insert("CODIGO", 999999);
        // Withdrawals and materials are written out column by column, while the receivables,
        // payables and commissions further down start from the widest row of their tables.
        const QVariantMap withdrawal{{"COD_PRO", "999999"},     {"PRODUTO", capitals(60)},
                                     {"DATA_SAIDA", kLatest},   {"N_SAIDA", 999999},
                                     {"QTDE", kWidestQuantity}, {"VALOR_TOTAL", QVariant(kAmount)}};
        const QVariantMap material{{"DATA", kLatest},           {"COD_PRODUTO", "999999"},
                                   {"DESCRICAO", capitals(60)}, {"QTDE", kWidestQuantity},
                                   {"PR_CUSTO", kWidestAmount}, {"TOTAL_ICMS", kWidestAmount},
                                   {"TOTAL", QVariant(kAmount)}};
        QVariantMap receivable = widestRow("CONTASR");
        // A_RECEBER is put on top of the table's row, and A_PAGAR likewise below, as the amount
        // still to be settled.
        receivable.insert("A_RECEBER", QVariant(kAmount));
        QVariantMap payable = widestRow("CONTASP");
        payable.insert("A_PAGAR", QVariant(kAmount));
        // Two rows in each of the six lists, so each part of the print has one line under another.
        w.withdrawals = {withdrawal, withdrawal};
        w.materials = {material, material};
        w.receivables = {receivable, receivable};
        w.payables = {payable, payable};
        w.commissions = {widestRow("COMISSOES"), widestRow("COMISSOES")};
        w.rt = {widestRow("COMIARQ"), widestRow("COMIARQ")};
        w.withdrawalsTotal = w.materialsTotal = w.toReceive = w.toPay = kAmount;
        w.sale = w.expenses = w.commissionsTotal = w.rtTotal = w.adminCost = w.materialTotal = kAmount;
        w.result = kNegative;
        w.m2Sold = kWidestQuantity;
        // The area used is negative and the area sold positive, so a quantity is laid out both
        // with a sign and without.
        w.m2Used = -kWidestQuantity;
        reports::sales::TF_Relobra1 layout(w);
        return std::vector<Document>{generate(layout)};
    };

    // The keys are of two kinds: the name of a layout class, or the path of a source whose listing
    // goes through the common GroupedListing and so has no class of its own to be named by.
    // `movement` stands under both kinds and can be run twice, since it inserts nothing. A
    // function defined above takes part only once it is entered here.
    out.filled = {
        {"GroupedListing", one([listing] { return std::make_unique<reports::GroupedListing>(listing()); })},
        {"TF_Movdia1", movement},
        {"reports/finance/movement/U_Movdia1.cpp", movement},
        {"reports/finance/listings/U_Relan.cpp", relan},
        {"reports/finance/listings/U_Recfun.cpp", recfun},
        {"TF_Ctarec1", ctarec1},
        {"TF_Ctarec3", ctarec3},
        {"TF_Extcon1", extcon1},
        {"TF_Extcon2", extcon2},
        {"TF_Relfluxo", relfluxo},
        {"TF_Situacao1", situacao},
        {"TF_Result_DRE1", one([dreLines, dreHeading] {
             // The lines are built when the document is made. This statement and the next get
             // equal lines and the same heading, and differ in the layout alone.
             return std::make_unique<reports::dre::TF_Result_DRE1>(dreLines(), dreHeading);
         })},
        {"TF_Result_DREG1", one([dreLines, dreHeading] {
             return std::make_unique<reports::dre::TF_Result_DREG1>(dreLines(), dreHeading);
         })},
        {"TF_Fatura1", fatura},
        {"TF_Relctap1", relctap},
        {"TF_Relobra1", relobra},
        {"TF_Relven1", relven},
        {"TF_Relvenp1", relvenp},
        {"TF_relvendam1", relvendam},
        {"reports/sales/PersonAnalyticsForm.cpp", people},
        {"reports/sales/U_Proven.cpp", proven},
        {"reports/sales/U_RelMatv.cpp", relmatv},
        {"reports/sales/U_Relvenda.cpp", relvenda},
        {"reports/sales/U_Totalpc.cpp", totalpc},
        {"reports/sales/U_Vendia.cpp", vendia},
        {"reports/sales/untRelChapasVendidas.cpp", slabs},
    };

    return out;
}

}  // namespace everylayout
