// The layouts of sales and its print dispatch, filled with the widest values.
#include "EveryLayout.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"
#include "printing/labels/LooseLabels.h"
#include "printing/labels/RelEtiqInclusaoMat.h"
#include "printing/labels/U_Impetix.h"
#include "printing/labels/U_Impetiy.h"
#include "printing/labels/U_Impetiz.h"
#include "printing/layouts/U_Check_L.h"
#include "printing/layouts/U_Comparativo.h"
#include "printing/layouts/U_Contpro.h"
#include "printing/layouts/U_Conven.h"
#include "printing/layouts/U_Impedido.h"
#include "printing/layouts/U_Impevenda.h"
#include "printing/layouts/U_Normas.h"
#include "printing/layouts/U_Referencia.h"
#include "printing/layouts/U_Resumo.h"
#include "printing/layouts/U_Romaneio.h"
#include "printing/layouts/budgets/U_Impedido_a.h"
#include "printing/layouts/budgets/U_Impedido_b.h"
#include "printing/layouts/budgets/U_Impedido_c.h"
#include "printing/layouts/budgets/U_Impedido_d.h"
#include "printing/layouts/budgets/U_Impedido_e.h"
#include "printing/layouts/budgets/U_Impedido_f.h"
#include "printing/layouts/customer/ClientMaterialPrints.h"
#include "printing/layouts/customer/U_Impedido_Nuvar.h"
#include "printing/layouts/customer/U_Impedido_Quildes.h"
#include "printing/layouts/customer/U_Impedido_cvl.h"
#include "printing/layouts/customer/U_Planmed.h"
#include "printing/layouts/customer/untPlanilhaMedicao.h"
#include "printing/serviceorders/LabelRows.h"
#include "printing/serviceorders/RelEtiqueta.h"
#include "printing/serviceorders/U_Comparad.h"
#include "printing/serviceorders/U_Desenho.h"
#include "printing/serviceorders/U_IEtiqueta_Ferlau.h"
#include "printing/serviceorders/U_Impedido_bs.h"
#include "printing/serviceorders/U_Impedido_bs1.h"
#include "printing/serviceorders/U_Impedido_bs2.h"
#include "printing/serviceorders/U_Impedido_bs3.h"
#include "printing/serviceorders/U_Impedido_bsd1.h"
#include "printing/serviceorders/U_Impedido_bsd2.h"
#include "printing/serviceorders/U_Impedido_dkt.h"
#include "printing/serviceorders/U_Impedido_rm.h"
#include "printing/serviceorders/U_Impeti.h"
#include "printing/serviceorders/U_Impeti35.h"
#include "printing/serviceorders/U_Impetim.h"
#include "printing/serviceorders/U_Impetiop.h"
#include "printing/serviceorders/U_Impetiopd.h"
#include "printing/serviceorders/U_Resumo_rm.h"
#include "sales/consult/FinancialSituation.h"
#include "sales/consult/U_Acompanha.h"
#include "sales/consult/U_Sitfinc1.h"
#include "sales/consult/lists/U_Relentregap1.h"
#include "sales/consult/lists/U_Relped.h"
#include "sales/consult/lists/U_Rentobr.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace everylayout {

namespace {

// The users whose work rows these prints read: each its own, so the
// customer layouts' rows (user 7) stay as they are.
constexpr int kSheetUser = 8;
// The user whose rows feed the two summary prints, TF_Resumo and TF_Resumo_rm. Those rows go into
// X_MOVITEMP1 with one room per kind, unlike the sheet user's in X_MOVITEMP, so the two sets never
// mix.
constexpr int kSummaryUser = 10;
// Six nines, the order number on the sheets' faces. The MAT_CLI row carries it as PEDIDO, so the
// number a face shows and the number on the stored material agree.
constexpr int kSheetNumber = 999999;
constexpr int kServiceOrderUser = 11;
// One number in several roles: the service order's CODIGO, the sales order it belongs to (N_VENDA,
// MOVIMENTO.CODIGO) and the client (CODCLI, CLI_NUMERO). Because they are equal, a lookup by any
// of these keys lands on a row filled here.
constexpr int kServiceOrder = 999999;
// One below kServiceOrder, since both are CODIGO values in MOVENTREGA and need rows of their own.
// It is still six digits wide.
constexpr int kDeliveryOrder = 999998;
constexpr int kCorvaleUser = 12;
constexpr int kSituationUser = 13;
constexpr int kConsultUser = 14;

// The controls of `names` whose print leaves out some of `value`: cut at
// their box, or not holding all its letters on the lines they print.
QStringList printedInPart(const Document& doc, const QStringList& names, const QString& value)
{
    // All white space is dropped from both sides before comparing, so a value broken over several
    // lines still counts as whole: "ABC", line break, "DEF" matches "ABCDEF". The test is for
    // containment, so text printed before the value, such as "A VISTA  -  ", does no harm.
    const auto letters = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
    QStringList out;
    for (const QString& name : names) {
        // Starts false for each name, so a control that appears on no page at all is reported just
        // like one that was cut.
        bool whole = false;
        // One uncut item holding the whole value, on whichever page, is enough. Further items of
        // the same name that are cut do not put the control back on the list.
        for (const auto& page : doc.pages)
            for (const auto& it : page.items)
                if (it.name == name && !it.clip && letters(it.text).contains(letters(value)))
                    whole = true;
        if (!whole)
            out << name;
    }
    return out;
}

}  // namespace

// Builds the table from a layout's name to a function that prints it. Building it writes no rows
// and prints nothing: the work happens when an entry is called. The helpers are captured by value
// because they are locals of this method, while `this` is captured as a pointer, so the entries
// can only be called while the test object lives.
AreaLayouts EveryLayoutTest::salesLayouts()
{
    AreaLayouts out;
    using namespace printing::layouts;
    using kit::text::Money;
    using printing::SalesFaces;
    using printing::SheetContext;
    // Turns the shared context from budget to order: RadioButton1 stands for the budget and
    // RadioButton2 for the order, as the Corvale print below also sets them. The setting stays in
    // ctx after the entry ends.
    const auto asOrder = [this] {
        ctx.RadioButton1 = false;
        ctx.RadioButton2 = true;
    };
    // Wraps a factory into an entry that gives a single document. The factory runs when the entry
    // is called, not when the table is built, so the layout sees ctx as it is at that moment.
    const auto one = [this](auto make) { return [this, make] { return std::vector<Document>{generate(make())}; }; };
    out.filled = {
        {"TF_Impevenda",
         [this, asOrder] {
             // Has to come before any layout is made, since all three documents of this entry are
             // built from ctx as an order.
             asOrder();
             std::vector<Document> docs{generate(std::make_unique<TF_Impevenda>(ctx))};
             // Paid in cash: "A VISTA  -  " and the payment form's name.
             ctx.RadioButton3 = true;
             // The check that follows reads docs.back(), so it must stay between this print and
             // the next one.
             docs.push_back(generate(std::make_unique<TF_Impevenda>(ctx)));
             // Switched off again before the instalment print below, which shares the same ctx, as
             // do the entries called later.
             ctx.RadioButton3 = false;
             // A payment form's name of 60 letters prints whole, on as many
             // lines of its box as it takes.
             EXPECT_EQ(printedInPart(docs.back(), {QStringLiteral("lbFormaPgto")}, capitals(60)), QStringList{});
             // Twelve instalments in their slots, each with the widest
             // payment form's name.
             QVector<QVariantMap> plan;
             {
                 // The existing plan is read into memory, and the inner block ends this
                 // transaction before the table is emptied.
                 kit::db::Transaction tr(db());
                 plan = kit::report::queryRows(tr, QStringLiteral("select * from X_PARCETEMP"));
             }
             // Emptied first so that the twelve instalments below are the only ones the layout
             // finds.
             exec(QStringLiteral("delete from X_PARCETEMP"));
             // The number is padded with a zero to two places, so i = 1 gives "01" and i = 12
             // gives "12". Kept as text, the padded numbers also sort in counting order.
             for (int i = 1; i <= 12; ++i)
                 instalment(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), kWidestAmount, capitals(60));
             docs.push_back(generate(std::make_unique<TF_Impevenda>(ctx)));
             // Thirteen controls are checked: the one for the down payment's form here, then
             // lbFpgto1 to lbFpgto12. The control names carry no leading zero, unlike the
             // instalment numbers.
             QStringList forms{QStringLiteral("lbEntradaFpgto")};
             for (int i = 1; i <= 12; ++i)
                 forms << QStringLiteral("lbFpgto%1").arg(i);
             EXPECT_EQ(printedInPart(docs.back(), forms, capitals(60)), QStringList{});
             // Puts the table back as it was: the twelve test rows go and the saved ones return,
             // so layouts printed afterwards find the plan they would have found without this
             // entry.
             exec(QStringLiteral("delete from X_PARCETEMP"));
             for (const QVariantMap& row : plan)
                 insert(QStringLiteral("X_PARCETEMP"), row);
             return docs;
         }},
        {"TF_Impedido", one([this] { return std::make_unique<TF_Impedido>(ctx); })},
        {"TF_Impedido_a", one([this] { return std::make_unique<TF_Impedido_a>(ctx); })},
        {"TF_Impedido_b", one([this] { return std::make_unique<TF_Impedido_b>(ctx); })},
        {"TF_impedido_c", one([this] { return std::make_unique<TF_impedido_c>(ctx); })},
        {"TF_impedido_d", one([this] { return std::make_unique<TF_impedido_d>(ctx); })},
        {"TF_Impedido_e", one([this] { return std::make_unique<TF_Impedido_e>(ctx); })},
        {"TF_Impedido_f", one([this] { return std::make_unique<TF_Impedido_f>(ctx); })},
        {"TF_Impedido_nuvar", one([this] { return std::make_unique<TF_Impedido_nuvar>(ctx); })},
        {"TF_Impedido_Quildes", one([this] { return std::make_unique<TF_Impedido_Quildes>(ctx); })},
        {"TF_Comparativo",
         [this, asOrder] {
             // Set explicitly rather than relying on an earlier entry, so the result does not
             // depend on the order in which the table is walked.
             asOrder();
             return std::vector<Document>{generate(std::make_unique<TF_Comparativo>(ctx))};
         }},
        {"TF_Romaneio",
         [this, asOrder] {
             asOrder();
             return std::vector<Document>{generate(std::make_unique<TF_Romaneio>(ctx))};
         }},
    };
    // Each also with the marketing modality beside the client's name
    // (CONTROLE1 38), which narrows the name's box.
    for (customertest::Member m : customertest::kAllMembers)
        out.filled.emplace(QString::fromLatin1(customertest::memberName(m)), [this, m] {
            // The first print is made with the switch as it stands, the second with it on, so both
            // widths of the name's box are covered.
            std::vector<Document> docs{print(m)};
            setSwitch("CONTROLE1", 38, u'V');
            docs.push_back(print(m));
            // The switch is stored data that outlives this entry. Left on, it would narrow the
            // name's box for every member printed afterwards.
            setSwitch("CONTROLE1", 38, u'F');
            return docs;
        });

    // The summary and companion sheets: the sales form's faces at their
    // widest, the work rows of a user of their own.
    // A row of `table` at its widest with `overrides` over it; an override
    // the table has no column for (the work tables differ) is left out.
    const auto widest = [this](const QString& table, const QVariantMap& overrides = {}) {
        // widestRow is used here only to learn which columns the table has. A key that is not
        // spelled exactly like its column is dropped without a message, so when an override seems
        // to have no effect, check its name against the table first.
        const QVariantMap row = widestRow(table);
        QVariantMap own;
        for (auto it = overrides.cbegin(); it != overrides.cend(); ++it)
            if (row.contains(it.key()))
                own.insert(it.key(), it.value());
        // Only the surviving overrides are passed on. The columns not named in them get their
        // widest values from insertWidest.
        insertWidest(table, own);
    };
    // A shared flag, because sheetRows is copied into many entries. A plain bool captured by value
    // would give each copy its own, and the rows would be inserted once per copy instead of once
    // per table.
    const auto sheetRowsWritten = std::make_shared<bool>(false);
    const auto sheetRows = [this, widest, sheetRowsWritten] {
        // exchange returns the old value and leaves true behind: the first call gets false and
        // goes on to write, later calls get true and return.
        if (std::exchange(*sheetRowsWritten, true))
            return;
        // The room's name is the same 50 letters that the items below carry in AMBIENTE, and both
        // belong to the same user, so rooms and items can be matched either way. key_ is raised
        // before each use, so no key is given out twice.
        insert("X_AMBIENTE", {{"COD1", ++key_}, {"NOME", capitals(50)}, {"USUARIO", kSheetUser}});
        for (const char* linha : {"1", "2", "3"}) {
            // A new key for each item, used for both COD1 and COD2. The three items differ only in
            // that key and in LINHA.
            ++key_;
            widest("X_MOVITEMP", {{"COD1", key_},
                                  {"COD2", key_},
                                  {"USUARIO", kSheetUser},
                                  {"AMBIENTE", capitals(50)},
                                  {"LINHA", linha}});
        }
        // The summary's kinds, one product each: prices per unit of 999,99
        // over the widest quantities, totals of nine digits.
        for (const char* linha : {"1", "2", "3", "4"}) {
            // Here the room is named after the kind itself, "1" to "4", and each has one item with
            // the same LINHA. The items name product 999999, which is the PRODUTOS row written
            // further down.
            insert("X_AMBIENTE", {{"COD1", ++key_}, {"NOME", linha}, {"USUARIO", kSummaryUser}});
            ++key_;
            widest("X_MOVITEMP1", {{"COD1", key_},
                                   {"COD2", key_},
                                   {"USUARIO", kSummaryUser},
                                   {"LINHA", linha},
                                   {"COD_PRODUTO", "999999"},
                                   {"PR_CUSTO", 999.99},
                                   {"PR_FRETE", 999.99},
                                   {"PR_ICMS_D", 99.99}});
        }
        // Rates are percentages; a cost per m² of 999,99 over the widest
        // area makes a total of nine digits.
        widest("PRODUTOS", {{"CODIGO", 999999},
                            {"ORIGEM", "1"},
                            {"PERDA", 99.99},
                            {"IPI", 99.99},
                            {"ICMS_D", 99.99},
                            {"CUSTO", 999.99},
                            {"FRETE", 999.99},
                            {"POLIMENTO", 999.99}});
        // Tied to the sheets by its order number: PEDIDO equals the numero that the faces show.
        widest("MAT_CLI", {{"CODIGO", 1}, {"PEDIDO", kSheetNumber}});
        // Code 1 is fixed, so this row must be written only once. The service-order rows therefore
        // call sheetRows rather than writing an architect of their own.
        widest("ARQUITETO", {{"CODIGO", 1}});
    };
    // Fills a fresh context for each document, so what one print changes cannot reach the next. It
    // leaves `work` unset: the caller has to point it at a live transaction before building the
    // layout.
    const auto sheet = [this](int user) {
        SheetContext s;
        s.session.user = user;
        s.session.company = widestRow("EMPRESA");
        s.session.company.insert("TIPO", "2");
        s.session.param = widestRow("PARAM");
        // A hundred letters F turn each switch position off, in place of whatever the widest row
        // holds there. Both strings are needed, as switches are kept in CONTROLE and CONTROLE1
        // alike.
        s.session.param.insert("CONTROLE", QString(100, u'F'));
        s.session.param.insert("CONTROLE1", QString(100, u'F'));
        SalesFaces& f = s.faces;
        f.pedido = true;
        f.numero = QString::number(kSheetNumber);
        f.data = QStringLiteral("28/12/2026");
        f.cliente = capitals(60);
        f.obra = capitals(50);
        f.vendedor = capitals(30);
        f.arquiteto = capitals(40);
        f.marketing = capitals(30);
        f.header = widestRow("MOVIMENTO");
        f.client = widestRow("CLIENTES");
        f.architect = widestRow("ARQUITETO");
        // Rates are percentages, counts of staff and hours small numbers.
        for (const char* rate : {"INDICE_COLOCACAO", "NHT", "QTDE_FUN"})
            s.session.param.insert(rate, 99.99);
        // Must follow the switches and rates set above: the faces take their parameters from the
        // session here, and a value changed in the session afterwards would be missing from them.
        f.param = s.session.param;
        f.texts = widestRow("TEXTOS");
        // The shop's rules run over more than a page.
        f.texts.insert("NORMAS", capitals(9000));
        // The widest finance row, with its six indexes I1 to I6 then brought down to 99.99 for the
        // same reason as the other rates.
        f.financa = widestRow("TAB_FINANCA");
        for (int n = 1; n <= 6; ++n)
            f.financa.insert(QStringLiteral("I%1").arg(n), 99.99);
        // Four decimals, so that an exchange rate prints with more places than an amount of money
        // does.
        f.dolar = f.euro = 9.8765;
        // Sixteen production rows, numbered from "999999/1" to "999999/16", so the suffix appears
        // with one digit and with two.
        for (int i = 1; i <= 16; ++i) {
            QVariantMap p = widestRow("PRODUCAO");
            p.insert("N_VENDA", QString(f.numero + u'/' + QString::number(i)));
            f.producao << p;
        }
        const Money amount = Money::fromDouble(kWidestAmount);
        // All eight amounts are the same widest value. They are not meant to add up: the point is
        // the room each one needs on paper.
        f.comissao = f.totalGeral = f.maoDeObra = f.valorDesconto = f.ipi = f.colocacao = f.freteEntrega =
            f.rtAcumulada = amount;
        // Some faces take the amount as text already formatted, so the same Money goes through the
        // money formatter here and for label39 below.
        f.comissaoTexto = kit::text::money(amount);
        f.descontoPct = f.rtPct = 99.99;
        f.label39 = kit::text::money(amount);
        f.custoAdm = kWidestQuantity;
        f.custoNoResumo = true;
        return s;
    };
    // The layout's type travels in the tag: a type_identity is passed only so that its `type` can
    // be read, which lets one lambda serve every sheet without creating a layout early. The user
    // defaults to the one whose rows sheetRows writes to X_MOVITEMP.
    const auto sheetPrint = [this, sheetRows, sheet](auto tag, int user = kSheetUser) {
        return [this, sheetRows, sheet, user] {
            using Layout = typename decltype(tag)::type;
            // Called when the entry runs, so whichever sheet is printed first writes the rows and
            // the others find them in place.
            sheetRows();
            // As an order and as a budget ("ORÇAMENTO" the wider kind).
            std::vector<Document> docs;
            for (bool order : {true, false}) {
                // Declared before the context and the layout, so it is destroyed after both. The
                // context holds only a pointer to it and would dangle the other way round.
                kit::db::Transaction work(db());
                SheetContext s = sheet(user);
                s.work = &work;
                // sheet() always says order, so the kind is set here, before the layout is built
                // from the context.
                s.faces.pedido = order;
                Layout layout(s);
                docs.push_back(generate(layout));
            }
            return docs;
        };
    };
    // Separate from sheetPrint because each document needs its own resumoModo. It gives five
    // documents, modes "1" to "5", each over the same rows of kSummaryUser.
    const auto summary = [this, sheetRows, sheet] {
        sheetRows();
        std::vector<Document> docs;
        for (const char* mode : {"1", "2", "3", "4", "5"}) {
            kit::db::Transaction work(db());
            SheetContext s = sheet(kSummaryUser);
            s.work = &work;
            s.resumoModo = QString::fromLatin1(mode);
            printing::TF_Resumo layout(s);
            docs.push_back(generate(layout));
        }
        return docs;
    };
    // The service-order editor's document: its header, sales order and
    // client at their widest, rooms and items of every kind for a user of
    // its own, one label row per item, a drawing and the comparison's rows.
    const auto serviceOrderRowsWritten = std::make_shared<bool>(false);
    // sheetRows comes first because the items below name product 999999, which it writes, and
    // because TF_Resumo_rm prints the summary user's rows. It has its own flag, so calling it
    // before this guard repeats nothing.
    const auto serviceOrderRows = [this, widest, sheetRows, serviceOrderRowsWritten] {
        sheetRows();
        if (std::exchange(*serviceOrderRowsWritten, true))
            return;
        // Two rows: 999999 with TIPO "1" and 999998 with TIPO "2". Both point at the same sales
        // order and client, and CODCLI is given as text where N_VENDA is a number.
        for (int codigo : {kServiceOrder, kDeliveryOrder})
            widest("MOVENTREGA", {{"CODIGO", codigo},
                                  {"TIPO", codigo == kServiceOrder ? "1" : "2"},
                                  {"N_VENDA", kServiceOrder},
                                  {"CODCLI", QString::number(kServiceOrder)},
                                  {"VALOR_PGTO", 99.99}});
        // Its indexes are percentages.
        widest("MOVIMENTO", {{"CODIGO", kServiceOrder},
                             {"IND_MJ", 99.99},
                             {"IND_COMARQ", 99.99},
                             {"IND_IPI", 99.99},
                             {"IND_RT", 99.99}});
        // CLI_NUMERO matches the CODCLI of both headers above, so either document finds this
        // client.
        widest("CLIENTES", {{"CLI_NUMERO", kServiceOrder}, {"CLI_TIPO", 1}});
        widest("OSI", {{"CODIGO", 1}, {"PEDIDO", kServiceOrder}});
        widest("PROJETOS", {{"CODIGO", 1}, {"OS", kServiceOrder}});
        // There is no where clause, so the 120 letters go into every row of TEXTOS and stay there
        // for the layouts printed later.
        exec(QStringLiteral("update TEXTOS set ENTREGA = :t"), {{"t", capitals(120)}});
        insert("X_AMBIENTE", {{"COD1", ++key_}, {"NOME", capitals(50)}, {"USUARIO", kServiceOrderUser}});
        for (const char* linha : {"1", "2", "3", "4"}) {
            // Raised once for the item and again for its X_MOVDIA row. If key_ stands at 21 after
            // the room, the first item takes 22, its X_MOVDIA row 23, and the next item 24.
            ++key_;
            widest("X_MOVITEMP", {{"COD1", key_},
                                  {"COD2", key_},
                                  {"USUARIO", kServiceOrderUser},
                                  {"AMBIENTE", capitals(50)},
                                  {"LINHA", linha},
                                  {"COD_PRODUTO", "999999"}});
            ++key_;
            widest("X_MOVDIA", {{"CODIGO", key_}, {"USUARIO", kServiceOrderUser}, {"LINHA", linha}});
        }
        // Opened only after the items are in, because documentItems reads them back and
        // fillLabelsPerItem makes the label rows from that result.
        kit::db::Transaction tr(db());
        using namespace printing::serviceorders;
        fillLabelsPerItem(tr, kServiceOrderUser, documentItems(tr, kServiceOrderUser));
        // The layouts are handed the database, not this transaction, so the label rows have to be
        // committed before a layout can count on them.
        tr.commit();
    };
    // The editor's fields as if typed in by hand, for the service order. The delivery order starts
    // from the same context and has its kind and number replaced by the caller.
    const auto serviceOrder = [this] {
        printing::serviceorders::ServiceOrderPrintContext c;
        c.db = &db();
        c.user = kServiceOrderUser;
        c.empresa = widestRow("EMPRESA");
        c.param = {{"CONTROLE", QString(100, u'F')}, {"CONTROLE1", QString(100, u'F')}};
        // A path with no file behind it, so the print does not depend on a logo that happens to be
        // on the machine running the test.
        c.labelLogoPath = QStringLiteral("/nonexistent-folder/logoEtiq.jpg");
        c.CODIGO = kServiceOrder;
        c.TIPO = QStringLiteral("1");
        c.N_VENDA = kServiceOrder;
        c.Edit5 = QString::number(kServiceOrder);
        c.Edit9 = QStringLiteral("999999/99");
        c.Edit2 = capitals(60);
        c.MaskEdit1 = QStringLiteral("28/12/2026");
        c.DBLookupComboBox1 = capitals(30);
        c.DBLookupComboBox2 = capitals(30);
        c.DBLookupComboBox3 = capitals(40);
        c.Edit10 = capitals(10);
        c.Memo2 = capitals(250);
        c.Memo4 = capitals(250);
        c.arquiteto = widestRow("ARQUITETO");
        c.CheckBox9 = c.CheckBox5 = c.CheckBox11 = c.CheckBox14 = true;
        return c;
    };
    // Works like sheetPrint, with the service order and the delivery order in place of order and
    // budget. The user can be replaced for a layout that reads another user's rows.
    const auto serviceOrderPrint = [this, serviceOrderRows, serviceOrder](auto tag, int user = kServiceOrderUser) {
        return [this, serviceOrderRows, serviceOrder, user] {
            using Layout = typename decltype(tag)::type;
            serviceOrderRows();
            // The service order and the delivery order ("Romaneio de Entrega").
            std::vector<Document> docs;
            for (int codigo : {kServiceOrder, kDeliveryOrder}) {
                auto c = serviceOrder();
                // User, number and kind are replaced before the layout is built. CODIGO and TIPO
                // must go together as they do in MOVENTREGA: 999999 with "1", 999998 with "2".
                c.user = user;
                c.CODIGO = codigo;
                c.TIPO = codigo == kServiceOrder ? QStringLiteral("1") : QStringLiteral("2");
                Layout layout(c);
                docs.push_back(generate(layout));
            }
            return docs;
        };
    };
    {
        using namespace printing::serviceorders;
        using std::type_identity;
        out.filled.emplace("TF_Impedido_bs", serviceOrderPrint(type_identity<TF_Impedido_bs>{}));
        out.filled.emplace("TF_impedido_bs1", serviceOrderPrint(type_identity<TF_impedido_bs1>{}));
        out.filled.emplace("TF_Impedido_bs2", serviceOrderPrint(type_identity<TF_Impedido_bs2>{}));
        out.filled.emplace("TF_Impedido_bs3", serviceOrderPrint(type_identity<TF_Impedido_bs3>{}));
        out.filled.emplace("TF_Impedido_bsd1", serviceOrderPrint(type_identity<TF_Impedido_bsd1>{}));
        out.filled.emplace("TF_Impedido_bsd2", serviceOrderPrint(type_identity<TF_Impedido_bsd2>{}));
        out.filled.emplace("TF_Impedido_dkt", serviceOrderPrint(type_identity<TF_Impedido_dkt>{}));
        out.filled.emplace("TF_Impedido_rm", serviceOrderPrint(type_identity<TF_Impedido_rm>{}));
        out.filled.emplace("TF_Desenho", serviceOrderPrint(type_identity<TF_Desenho>{}));
        out.filled.emplace("TF_Desenhod", serviceOrderPrint(type_identity<TF_Desenhod>{}));
        out.filled.emplace("TF_Comparad", serviceOrderPrint(type_identity<TF_Comparad>{}));
        // The one service-order layout given another user: its rows are the four kinds in
        // X_MOVITEMP1, which sheetRows writes for kSummaryUser.
        out.filled.emplace("TF_Resumo_rm", serviceOrderPrint(type_identity<TF_Resumo_rm>{}, kSummaryUser));
        out.filled.emplace("TF_impeti", serviceOrderPrint(type_identity<TF_impeti>{}));
        out.filled.emplace("TF_Impeti35", serviceOrderPrint(type_identity<TF_Impeti35>{}));
        out.filled.emplace("TF_Impetim", serviceOrderPrint(type_identity<TF_Impetim>{}));
        out.filled.emplace("TF_Impetiop", serviceOrderPrint(type_identity<TF_Impetiop>{}));
        out.filled.emplace("TF_Impetiopd", serviceOrderPrint(type_identity<TF_Impetiopd>{}));
        out.filled.emplace("TF_IEtiqueta_Ferlau", serviceOrderPrint(type_identity<TF_IEtiqueta_Ferlau>{}));
        // Has an entry of its own because its constructor also takes the logo choice. Both
        // documents are of the service order: the context is used as serviceOrder() returns it.
        out.filled.emplace("RelEtiqueta", [this, serviceOrderRows, serviceOrder] {
            serviceOrderRows();
            std::vector<Document> docs;
            for (bool withLogo : {true, false}) {
                RelEtiqueta layout(serviceOrder(), withLogo);
                docs.push_back(generate(layout));
            }
            return docs;
        });
    }
    // The loose labels: three typed lines at the boxes' length, and the
    // product's lines with and without values.
    const auto looseLines = [this] {
        // Built in memory, with no row stored, since the lines are made from the map alone. CODIGO
        // is set to six digits to match the code printed on the other labels.
        QVariantMap product = widestRow("PRODUTOS");
        product.insert("CODIGO", 999999);
        return std::vector<QStringList>{printing::looseLabelLines(product, true, true),
                                        printing::looseLabelLines(product, false, false)};
    };
    out.filled.emplace("TF_Impetix", [this] {
        printing::TF_Impetix label({capitals(45), capitals(45), capitals(45)});
        return std::vector<Document>{generate(label)};
    });
    out.filled.emplace("TF_Impetik", [this] {
        printing::TF_Impetik label({capitals(45), capitals(45), capitals(45)}, QByteArray());
        return std::vector<Document>{generate(label)};
    });
    out.filled.emplace("TF_Impetiy", [this, looseLines] {
        std::vector<Document> docs;
        // One document for each set of lines, so the label is printed both filled and with the
        // values left out.
        for (const QStringList& lines : looseLines()) {
            printing::TF_Impetiy label(lines, true, QStringLiteral("/nonexistent-folder/logoEtiq.jpg"));
            docs.push_back(generate(label));
        }
        return docs;
    });
    out.filled.emplace("TF_Impetiz", [this, looseLines] {
        std::vector<Document> docs;
        for (const QStringList& lines : looseLines()) {
            printing::TF_Impetiz label(QStringLiteral("999999"), lines);
            docs.push_back(generate(label));
        }
        return docs;
    });
    out.filled.emplace("RelEtiqInclusaoMat", [this] {
        QVariantMap material = widestRow("MAT_CLI");
        // Only this map is changed and nothing is stored. The labels are given a list with this
        // single material.
        material.insert("CODCLI", 999999);
        material.insert("PEDIDO", kSheetNumber);
        printing::RelEtiqInclusaoMat labels({material});
        return std::vector<Document>{generate(labels)};
    });
    // The Corvale print over the print copy of the items, of a user of its own.
    out.filled.emplace("TF_Impedido_cvl", [this, widest] {
        // These rows are not behind a flag as the sheets' are, because no other entry uses them.
        // They lie in X_MOVITEMP2, with the room's name repeated in each of the four items.
        insert("X_AMBIENTE", {{"COD1", ++key_}, {"NOME", capitals(50)}, {"USUARIO", kCorvaleUser}});
        for (const char* linha : {"1", "2", "3", "4"}) {
            ++key_;
            widest("X_MOVITEMP2", {{"COD1", key_},
                                   {"COD2", key_},
                                   {"USUARIO", kCorvaleUser},
                                   {"AMBIENTE", capitals(50)},
                                   {"LINHA", linha}});
        }
        std::vector<Document> docs;
        for (bool budget : {true, false}) {
            // A copy, so the user and the radio buttons changed below do not leak into the ctx
            // shared by the other sales layouts.
            printing::layouts::SalesPrintContext c = ctx;
            c.user = kCorvaleUser;
            // Exactly one of the two buttons is on in each pass: first the budget, then the order.
            c.RadioButton1 = budget;
            c.RadioButton2 = !budget;
            printing::layouts::TF_Impedido_cvl layout(c);
            docs.push_back(generate(layout));
        }
        return docs;
    });
    // The follow-up note of the sales consultation.
    out.filled.emplace("TF_Acompanha", [this] {
        sales::consult::NoteDocument note;
        note.pedido = kSheetNumber;
        note.order = true;
        note.date = QStringLiteral("28/12/2026");
        note.seller = capitals(30);
        note.client = capitals(60);
        note.clientCode = QStringLiteral("999999");
        note.phone = capitals(30);
        note.cell = capitals(15);
        note.fax = capitals(15);
        note.architect = capitals(40);
        // The note's text is 2000 letters long, far more than one line holds, so the print has to
        // break it.
        sales::consult::TF_Acompanha print(note, capitals(40), capitals(2000));
        return std::vector<Document>{generate(print)};
    });
    // The client's financial situation over the user's rows it rebuilt.
    out.filled.emplace("TF_Sitfinc1", [this, widest] {
        for (int i = 1; i <= 3; ++i)
            widest("X_PAREC", {{"CODIGO", i}, {"USUARIO", kSituationUser}});
        // The transaction and the data set must outlive the print, which reads the open rows while
        // it is generated. For that reason both are declared before it.
        kit::db::Transaction tr(db());
        kit::db::DataSet rows(tr);
        rows.setSql(QStringLiteral("select * from X_PAREC where USUARIO = :u order by CODIGO"));
        rows.bind(QStringLiteral("u"), kSituationUser);
        rows.open();
        sales::consult::SituationTotals totals;
        const Money amount = Money::fromDouble(kWidestAmount);
        // The totals are handed over, not summed from the rows, so each can be at its widest
        // whatever the three rows hold.
        totals.parcela = totals.juros = totals.desconto = totals.pagamento = totals.aberto = amount;
        // Must equal the number of X_PAREC rows inserted by the loop above.
        totals.rows = 3;
        sales::consult::TF_Sitfinc1 print(rows, QStringLiteral("999999"), capitals(60), totals);
        return std::vector<Document>{generate(print)};
    });
    // The sales consultation's lists: the document list over the selected
    // order, the job-site delivery sheet and the delivery forecast over the
    // user's rows the consultation wrote.
    out.filled.emplace("TF_Relped", [this, widest, serviceOrderRows] {
        // Supplies the MOVIMENTO row with CODIGO 999999, which the list's condition below selects.
        serviceOrderRows();
        widest("MOVIMENTO1", {{"N_VENDAS", kServiceOrder}, {"I_VENDAS", 1}});
        std::vector<Document> docs;
        for (bool concluded : {false, true}) {
            sales::consult::Consultation c;
            // The condition names the parameter :codigo, and its value is looked up under "codigo"
            // in params, so the two names have to change together. With 999999 bound, the list is
            // held to the one order written for it.
            c.list.conditions = {QStringLiteral("CODIGO = :codigo")};
            c.list.params = {{"codigo", kServiceOrder}};
            c.list.orderBy = {QStringLiteral("CODIGO")};
            c.from = c.to = QStringLiteral("28/12/2026");
            c.finalizados = concluded;
            c.digitador = capitals(30);
            sales::consult::TF_Relped print(db(), c);
            docs.push_back(generate(print));
        }
        return docs;
    });
    out.filled.emplace("TF_Rentobr", [this, widest] {
        // Room and item share COD1 1, the 50-letter name and the user, so the sheet can place the
        // item in its room.
        widest("X_AMBIENTE2", {{"COD1", 1}, {"NOME", capitals(50)}, {"USUARIO", kConsultUser}});
        widest("X_MOVITEMP4", {{"COD1", 1}, {"AMBIENTE", capitals(50)}, {"USUARIO", kConsultUser}});
        sales::consult::ConsultRow row;
        row.codigo = kServiceOrder;
        row.tipo = QStringLiteral("2");
        row.nomcli = capitals(60);
        row.codcli = QStringLiteral("999999");
        row.vendedor = capitals(30);
        row.arquiteto = capitals(40);
        // The same day as the "28/12/2026" used elsewhere, but given as a date because this field
        // is not text.
        row.data = QDate(2026, 12, 28);
        sales::consult::TF_Rentobr print(db(), kConsultUser, row);
        return std::vector<Document>{generate(print)};
    });
    out.filled.emplace("TF_Relentregap1", [this, widest] {
        // This table calls its user column CODUSU, where the next one has USUARIO. The name
        // matters, as `widest` would drop the wrong one and the row would not belong to
        // kConsultUser.
        widest("X_RELENTRE", {{"CODIGO", 1}, {"CODUSU", kConsultUser}, {"PEDIDO", kServiceOrder}});
        widest("X_MOVPRAZO1", {{"COD1", 1}, {"USUARIO", kConsultUser}, {"N_VENDAS", kServiceOrder}});
        std::vector<Document> docs;
        // The same two rows are printed twice, once as the full list and once as the summary.
        for (bool asSummary : {false, true}) {
            sales::consult::TF_Relentregap1 print(db(), kConsultUser, QStringLiteral("28/12/2026"),
                                                  QStringLiteral("28/12/2026"), asSummary);
            docs.push_back(generate(print));
        }
        return docs;
    });
    // Each of these entries gives two documents, the order and then the budget, and whichever is
    // called first writes the shared rows.
    out.filled.emplace("TF_Check_L", sheetPrint(std::type_identity<printing::TF_Check_L>{}));
    out.filled.emplace("TF_Conferencia", sheetPrint(std::type_identity<printing::TF_Conferencia>{}));
    out.filled.emplace("TF_Contpro", sheetPrint(std::type_identity<printing::TF_Contpro>{}));
    out.filled.emplace("TF_Conven", sheetPrint(std::type_identity<printing::TF_Conven>{}));
    out.filled.emplace("TF_Normas", sheetPrint(std::type_identity<printing::TF_Normas>{}));
    out.filled.emplace("TF_Planmed", sheetPrint(std::type_identity<printing::TF_Planmed>{}));
    out.filled.emplace("TfrmPlanilhaMedicao", sheetPrint(std::type_identity<printing::TfrmPlanilhaMedicao>{}));
    out.filled.emplace("TF_RelMatCli", sheetPrint(std::type_identity<printing::TF_RelMatCli>{}));
    out.filled.emplace("TF_RelMat_Dkt", sheetPrint(std::type_identity<printing::TF_RelMat_Dkt>{}));
    // Passed without a tag: `summary` is already a complete entry that returns its five documents.
    out.filled.emplace("TF_Resumo", summary);

    // Each name here comes with the reason why it has no entry above. A layout that can be printed
    // by itself belongs in out.filled instead.
    out.notFilled = {
        {"PieceLabel", "the frame the piece labels of this table are built on"},
        {"ServiceOrderLayout", "the frame the service-order layouts of this table are built on"},
        {"ServiceOrderModel2", "the frame the service-order layouts of this table are built on"},
    };
    return out;
}

}  // namespace everylayout
