// The lists printed from the consultation: the document list with its
// summary, the material delivered, the orders returned to budget and the
// services to deliver.
#include "../ConsultFixture.h"

#include "ui_U_Pedorc.h"
#include "ui_U_Relentregap.h"

#include "sales/consult/ConsultForms.h"
#include "sales/consult/ConsultWorkTables.h"
#include "sales/consult/lists/ServicesToDeliver.h"
#include "sales/consult/lists/U_Pedorc.h"
#include "sales/consult/lists/U_Relentregap.h"
#include "sales/consult/lists/U_Relentregap1.h"
#include "sales/consult/lists/U_Relped.h"
#include "sales/consult/lists/U_Rentobr.h"

#include "kit/report/PreviewDialog.h"

// In a namespace of their own, so the names stay out of the units built
// with this one.
namespace consultliststest {

using namespace sales::consult;
using namespace salesconsulttest;
using kit::report::Document;

namespace {

// Fixture for the printed lists, checked by field name. Its helpers look at the first page, so the
// documents a test stores have to fit on that page; what ran over to a second one would not be
// found.
class ConsultListsTest : public ConsultTest {
protected:
    // Every document, by number, as the consultation would list them.
    Consultation everything(bool prejuizo = false)
    {
        // The list is read in plain order of number, with standOnNewest off, so the printed rows
        // follow the numbers of the stored documents upwards. The row-by-row checks below count on
        // that; another order would move the expected marks and values.
        Consultation c;
        c.list.orderBy = QStringList{QStringLiteral("CODIGO")};
        c.list.standOnNewest = false;
        c.prejuizo = prejuizo;
        return c;
    }
    static QString named(const Document& d, const char* name, int row = 0)
    {
        const auto items = d.pages[0].itemsNamed(QLatin1String(name));
        // A field printed fewer times than asked for gives a marker text instead of an index out
        // of range, so the comparison fails readably and the test goes on.
        return row < items.size() ? items[row]->text : QStringLiteral("<nada>");
    }
    static QColor colourOf(const Document& d, const char* name, int row)
    {
        // at() demands a row that exists, there being no fallback as in named(). The callers
        // compare the text of the same row first, so a field that was not printed shows up there
        // with its marker.
        return d.pages[0].itemsNamed(QLatin1String(name)).at(row)->color;
    }
};

TEST_F(ConsultListsTest, TheDocumentListCountsAsTheShopReadsIt)
{
    // Three budgets ("1"), two orders ("2") and a cancelled one ("3"). The count of budgets is 3
    // less the lost and the discarded, 1 of 6 or 16,67 %, while their value stays whole: 100 + 200
    // + 50 = 350,00.
    storeHeader(1, "1", {{"VALOR", 100}});
    storeHeader(2, "1", {{"VALOR", 200}, {"OP", "X"}});  // lost
    storeHeader(3, "1", {{"VALOR", 50}, {"OP", "D"}});   // discarded
    storeHeader(4, "2", {{"VALOR", 300}});
    storeHeader(5, "2", {{"VALOR", 400}});
    storeHeader(6, "3", {{"VALOR", 150}});
    // Document 4 alone has items here: 180 + 120,50 give the 300,50 of its own row and of
    // lbVlrBruto, though its header holds 300. Document 1, without items, prints a gross of 0,00.
    storeItem(4, 41, "SALA", "GRANITO", 180);
    storeItem(4, 42, "SALA", "CUBA", 120.5);
    TF_Relped layout(db(), everything());
    const Document d = layout.generate();

    EXPECT_EQ(named(d, "QRLabel1"), QStringLiteral("RELAÇÃO DE ORÇAMENTO E PEDIDOS"));
    EXPECT_TRUE(d.pages[0].itemsNamed("QRLabel2").isEmpty());  // no typist chosen
    // A lost budget counts as a budget and as lost: budgets less the two;
    // each count's share is of the six listed.
    const QList<std::pair<const char*, QString>> figures = {{"lbOrcamentos", "1"},
                                                            {"lbOrcamentosPct", "16,67"},
                                                            {"lbDescPerd", "2"},
                                                            {"lbDescPerdPct", "33,33"},
                                                            {"lbPedidos", "2"},
                                                            {"lbPedidosPct", "33,33"},
                                                            {"lbCancel", "1"},
                                                            {"lbCancelPct", "16,67"},
                                                            {"lbTodos", "6"},
                                                            {"lbVlrBruto", "300,50"},
                                                            {"lbVlrOrc", "350,00"},
                                                            {"lbVlrOrcPct", "25,00"},
                                                            {"lbVlrDescart", "200,00"},
                                                            {"lbVlrDescartPct", "14,29"},
                                                            {"lbVlrPed", "700,00"},
                                                            {"lbVlrCancel", "150,00"},
                                                            {"lbValorTotal", "1.000,00"},
                                                            {"lbMedDesc", "0,00"},
                                                            {"lbTotal", "1.200,00"},
                                                            {"lbRT", "0,00"},
                                                            {"lbTotalRT", "1.200,00"}};
    // The value shares fit a base of 1.400, not the 1.200 listed: 350 + 200 + 700 + 150, where the
    // lost 200 stands both among the budgets and by itself. So 350 is 25,00 % and 200 is 14,29 %.
    for (const auto& [name, text] : figures)
        EXPECT_EQ(named(d, name), text) << name;

    // The marks and their colours, row by row.
    const QStringList status{"O", "X", "O", "P", "P", "C"};
    // A lost budget changes its status to X, in red like the cancelled one. The discarded budget
    // in the third row keeps its O in black; what tells it apart is the second mark, checked
    // below.
    const QList<bool> statusRed{false, true, false, false, false, true};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(named(d, "lbStatus", r), status[r]) << r;
        EXPECT_EQ(colourOf(d, "lbStatus", r), statusRed[r] ? QColor(Qt::red) : QColor(Qt::black)) << r;
    }
    // Only the marked lines print a second mark.
    EXPECT_EQ(named(d, "lbMarca", 0), QStringLiteral("X"));
    // lbMarca is counted by marks printed, not by list rows: index 0 is document 2 and index 1 is
    // document 3. The colours are the reverse of the status column, so the lost X is black here
    // and the discarded D is red.
    EXPECT_EQ(colourOf(d, "lbMarca", 0), QColor(Qt::black));
    EXPECT_EQ(named(d, "lbMarca", 1), QStringLiteral("D"));
    EXPECT_EQ(colourOf(d, "lbMarca", 1), QColor(Qt::red));
    EXPECT_EQ(named(d, "lbBruto", 3), QStringLiteral("300,50"));
    EXPECT_EQ(named(d, "lbBruto", 0), QStringLiteral("0,00"));
    // The lines shaded every other one, the first white.
    int shaded = 0;
    // The comparison adds 1 for a grey rectangle and 0 for anything else. Of six lines with the
    // first white, the second, fourth and sixth are shaded, which makes 3.
    for (const auto& it : d.pages[0].items)
        shaded += it.kind == kit::report::ItemKind::Rect && it.fill == QColor(238, 238, 238);
    EXPECT_EQ(shaded, 3);
}

// The consultation reads its list newest first and shows it oldest first;
// the printed list comes in the order shown.
TEST_F(ConsultListsTest, TheDocumentListPrintsOldestFirstAsTheConsultationShowsIt)
{
    // Documents 1 and 3 share a date, so the second key, the number, has to settle their order: 2
    // from the 5th, then 1 and 3 from the 9th. Turning round the dates alone would not be enough.
    storeHeader(1, "1", {{"DATA", QDate(2026, 3, 9)}});
    storeHeader(2, "1", {{"DATA", QDate(2026, 3, 5)}});
    storeHeader(3, "1", {{"DATA", QDate(2026, 3, 9)}});
    Consultation c;
    c.list.orderBy = QStringList{QStringLiteral("DATA"), QStringLiteral("CODIGO")};
    c.list.standOnNewest = true;
    kit::db::Transaction tr(db());
    QStringList codes;
    for (const QVariantMap& line : documentListing(tr, c).lines)
        codes << line.value(QStringLiteral("CODIGO")).toString();
    EXPECT_EQ(codes, (QStringList{"2", "1", "3"}));
}

TEST_F(ConsultListsTest, DiscountsLossesAndTheConcludedOrders)
{
    // The document header names the architect by text, and the phone printed after the name comes
    // from this row. Document 9 names somebody without such a row, so it prints no architect at
    // all.
    insert("ARQUITETO", {{"CODIGO", 2}, {"DESCRICAO", "BEATRIZ"}, {"CELULAR", "99999-0000"}});
    // Being the lower number, document 8 is the first printed, so the named() calls without a row
    // read its fields.
    storeHeader(8, "2",
                {{"VALOR", 80},
                 {"DESCONTO", 20},
                 {"MAODEOBRA", 10},
                 {"ARQUITETO", "BEATRIZ"},
                 {"IND_COMARQ", 5},
                 {"COMISSAO_ARQ", 4},
                 {"COMENTARIO", "cliente pediu prazo"},
                 {"CONCLUSAO", QDate(2026, 2, 3)},
                 {"COLOCADOR", "RADIO"}});
    storeHeader(9, "2", {{"VALOR", 50}, {"ARQUITETO", "NINGUEM"}});
    TF_Relped plain(db(), everything());
    Document d = plain.generate();
    EXPECT_EQ(named(d, "lbDesc"), QStringLiteral("20,00"));  // 20 on 80
    EXPECT_EQ(named(d, "lbArquiteto"), QStringLiteral("BEATRIZ - 99999-0000"));
    EXPECT_EQ(d.pages[0].itemsNamed("lbArquiteto").size(), 1);  // the other is not registered
    EXPECT_EQ(named(d, "lbVlrRt"), QStringLiteral("4,00"));
    EXPECT_EQ(named(d, "lbValor"), QStringLiteral("90,00"));  // with the labour
    EXPECT_EQ(named(d, "lbComentario"), QStringLiteral("cliente pediu prazo"));
    EXPECT_EQ(named(d, "lbMarketing"), QStringLiteral("RADIO"));
    // The total net of the architect's commission: 80 + 10 of labour, plus the 50 of document 9,
    // less 4, is 136.
    EXPECT_EQ(named(d, "lbTotalRT"), QStringLiteral("136,00"));

    // "Prejuízo": what was given away.
    TF_Relped losses(db(), everything(true));
    d = losses.generate();
    // With prejuizo set the value column holds the discount, 20, in place of the 90 printed
    // before. Document 9 gave no discount, so the total of the orders is 20 as well.
    EXPECT_EQ(named(d, "lbValor"), QStringLiteral("20,00"));
    EXPECT_EQ(named(d, "lbDesc"), QStringLiteral("20,00"));
    EXPECT_EQ(named(d, "lbVlrPed"), QStringLiteral("20,00"));

    Consultation done = everything();
    done.finalizados = true;
    done.digitador = QStringLiteral("JOSE");
    TF_Relped concluded(db(), done);
    d = concluded.generate();
    EXPECT_EQ(named(d, "QRLabel1"), QStringLiteral("RELAÇÃO DE PEDIDOS CONCLUIDOS"));
    EXPECT_EQ(named(d, "QRLabel2"), QStringLiteral("Relação do Digitador: JOSE"));
    EXPECT_NE(d.pages[0].findText(QStringLiteral("Conclusão")), nullptr);
    // The field that printed RADIO in the plain list carries the CONCLUSAO date in this one, under
    // the heading "Conclusão". A change to lbMarketing therefore touches both lists.
    EXPECT_EQ(named(d, "lbMarketing"), QStringLiteral("03/02/2026"));
}

TEST_F(ConsultListsTest, TheMaterialDeliveredShowsWhatIsLeftRoomByRoom)
{
    // The work tables hold rows per user, and 7 is the user given to the layout. Both materials
    // below name SALA, which leaves COZINHA as the room without any.
    insert("X_AMBIENTE2", {{"COD1", 1}, {"NOME", "SALA"}, {"USUARIO", 7}});
    insert("X_AMBIENTE2", {{"COD1", 2}, {"NOME", "COZINHA"}, {"USUARIO", 7}});
    // What is left to deliver is QTDE_M2 less QTDE: 5,5 - 2 = 3,50. The next material has no QTDE,
    // which must count as zero and leave the whole 3,00.
    insert(
        "X_MOVITEMP4",
        {{"COD1", 1}, {"AMBIENTE", "SALA"}, {"DESCRICAO", "GRANITO"}, {"QTDE_M2", 5.5}, {"QTDE", 2}, {"USUARIO", 7}});
    insert("X_MOVITEMP4",
           {{"COD1", 2}, {"AMBIENTE", "SALA"}, {"DESCRICAO", "MARMORE"}, {"QTDE_M2", 3}, {"USUARIO", 7}});
    // The two title lines are fed from this row, not from a document stored by the test, so the
    // number and the client's name are enough.
    ConsultRow order;
    order.codigo = 90;
    order.nomcli = QStringLiteral("ANA");
    TF_Rentobr layout(db(), 7, order);
    const Document d = layout.generate();
    EXPECT_EQ(named(d, "QRLabel1"), QStringLiteral("Relação de Materiais entregues referente a obra:  90"));
    EXPECT_EQ(named(d, "QRLabel2"), QStringLiteral("Cliente:   ANA"));
    EXPECT_EQ(d.pages[0].itemsNamed("NOME").size(), 2);  // a room without materials prints its line
    EXPECT_EQ(named(d, "lbAEntregar"), QStringLiteral("3,50"));
    EXPECT_EQ(named(d, "lbAEntregar", 1), QStringLiteral("3,00"));  // nothing delivered yet
}

TEST_F(ConsultListsTest, TheOrdersReturnedToBudgetOfAPeriod)
{
    // Sold at 16:00 on the last day of the period, so the upper limit has to take in the whole day
    // and not stop at midnight. Document 31 lacks HIST_PGTO and 32 is still an order; neither may
    // be listed.
    storeHeader(30, "1", {{"HIST_PGTO", "1"}, {"DATA", QDateTime(QDate(2026, 1, 31), QTime(16, 0))}});
    storeHeader(31, "1", {{"DATA", QDate(2026, 1, 20)}});
    storeHeader(32, "2", {{"HIST_PGTO", "1"}, {"DATA", QDate(2026, 1, 20)}});
    // Both budgets get a receivable, so the single row later found in tContasr shows that the
    // table is narrowed to the order listed.
    storeReceivable(30, 1, 80, QDate(2026, 2, 10));
    storeReceivable(31, 1, 90, QDate(2026, 2, 10));
    TF_Pedorc w(nullptr, ctx);
    w.ui->MaskEdit1->setText(QStringLiteral("01/01/2026"));
    w.ui->MaskEdit2->setText(QStringLiteral("31/01/"));
    // The expected prompt is set up before the click, because the warning is raised while the
    // click is being handled. The half-typed date must also stop the search, so the query stays
    // closed.
    prompts->expectWarning(QStringLiteral("'31/01/' não é uma data válida"));
    w.ui->BitBtn1->click();
    EXPECT_FALSE(w.Qy_Movimento.isActive());

    w.ui->MaskEdit2->setText(QStringLiteral("31/01/2026"));
    w.ui->BitBtn1->click();
    // An assertion that ends the test, since the field read next needs a current row.
    ASSERT_EQ(w.Qy_Movimento.recordCount(), 1);
    EXPECT_EQ(w.Qy_Movimento.field("CODIGO").asInt(), 30);
    EXPECT_EQ(w.tContasr.recordCount(), 1);
    EXPECT_EQ(w.ui->DBGrid1->model()->columnCount(), w.Qy_Movimento.fieldNames().size());
}

// Fills the work tables X_RELENTRE, with the orders, and X_MOVPRAZO1, with their materials, for
// March 2026. The layouts read those rows by user, so fill() has to run before one is generated.
class ServicesToDeliverTest : public ConsultListsTest {
protected:
    int fill(bool gifts, int user = 7)
    {
        kit::db::Transaction tr(db());
        const int n =
            fillServicesToDeliver(tr, {QDate(2026, 3, 1), QDate(2026, 3, 31), gifts, user, QDate(2026, 2, 20)});
        // Committed here because listed(), the counts and the layouts read the tables outside this
        // transaction.
        tr.commit();
        return n;
    }
    QStringList listed(int user = 7)
    {
        QStringList out;
        kit::db::Transaction tr(db());
        // Ordered by CODIGO, the rows come as the filling numbered them, not by order number. Each
        // becomes "PEDIDO/CODCLI", so an empty client leaves a bare slash, as in "105/".
        kit::db::Query q(tr, QStringLiteral("select PEDIDO, CODCLI from X_RELENTRE where CODUSU = :u order by CODIGO"));
        q.bind(QStringLiteral("u"), user);
        for (q.open(); !q.eof(); q.next())
            out << q.field(0).asString() + u'/' + q.field(1).asString();
        return out;
    }
};

TEST_F(ServicesToDeliverTest, OrdersPromisedInThePeriodWithTheirMaterials)
{
    // A room name of 45 letters, compared in full further down, to show that the copy into
    // X_MOVPRAZO1 does not cut it.
    const QString room45(45, u'S');
    // The orders stand on the edges of the period: 101 on its first day, 102 in the afternoon of
    // its last, 106 on the day after. 103 and 104 fall inside it but are a budget and a cancelled
    // order, so they stay out.
    storeHeader(101, "2", {{"VALOR", 500}, {"DT_ENTREGA", QDate(2026, 3, 1)}, {"CIDADE", "SANTOS"}, {"UF", "SP"}});
    // The Latin-1 bytes are a temporary that lives until the end of this statement, long enough
    // for the call. Keeping the pointer in a variable first would leave it dangling.
    storeItem(101, 1011, room45.toLatin1().constData(), "BANCADA", 100,
              {{"TIPO_ITEM", "1"}, {"QTDE", 2}, {"COMPRIMENTO", 2}, {"LARGURA", 0.6}});
    // Kinds "4" here and "3" in document 105 are no materials: of the four items stored, the stone
    // slab and the sink alone reach X_MOVPRAZO1, hence the count of 2.
    storeItem(101, 1012, "SALA", "INSTALACAO", 50, {{"TIPO_ITEM", "4"}});
    storeItem(101, 1013, "SALA", "CUBA", 50, {{"TIPO_ITEM", "2"}, {"QTDE", 1}});
    storeHeader(102, "2", {{"VALOR", 0}, {"DT_ENTREGA", QDateTime(QDate(2026, 3, 31), QTime(15, 0))}});  // a gift
    storeHeader(103, "1", {{"VALOR", 10}, {"DT_ENTREGA", QDate(2026, 3, 5)}});
    storeHeader(104, "3", {{"VALOR", 10}, {"DT_ENTREGA", QDate(2026, 3, 5)}});
    storeHeader(105, "2", {{"VALOR", 10}, {"DT_ENTREGA", QDate(2026, 3, 10)}, {"CODCLI", "ABC"}});
    storeItem(105, 1051, "SALA", "SERVICO", 10, {{"TIPO_ITEM", "3"}});
    storeHeader(106, "2", {{"VALOR", 10}, {"DT_ENTREGA", QDate(2026, 4, 1)}});
    insert("X_RELENTRE", {{"CODIGO", 900}, {"CODUSU", 8}, {"PEDIDO", 1}});
    insert("X_MOVPRAZO1", {{"COD1", 900}, {"USUARIO", 8}});

    EXPECT_EQ(fill(false), 2);
    EXPECT_EQ(listed(), (QStringList{"101/1", "105/"}));  // a client code that is no number is left empty
    EXPECT_EQ(count("X_MOVPRAZO1", "where USUARIO = 7"), 2);
    EXPECT_EQ(scalar("select AMBIENTE from X_MOVPRAZO1 where USUARIO = 7 and TIPO_ITEM = '1'").toString(), room45);
    // A second filling replaces the user's rows rather than adding to them: the list holds 3
    // orders afterwards, not 2 + 3. The one that joins is 102, whose value is 0.
    EXPECT_EQ(fill(true), 3);
    // The order agrees with the delivery dates, 1, 10 and 31 March, and not with the order
    // numbers.
    EXPECT_EQ(listed(), (QStringList{"101/1", "105/", "102/1"}));
    EXPECT_EQ(count("X_RELENTRE", "where CODUSU = 8"), 1);  // another user's rows stay
    EXPECT_EQ(count("X_MOVPRAZO1", "where USUARIO = 8"), 1);

    // Prints what the last filling left for user 7, the gift included. The dates are passed as
    // text and appear in the title; the last argument chooses between the full list and the
    // summary.
    TF_Relentregap1 full(db(), 7, "01/03/2026", "31/03/2026", false);
    Document d = full.generate();
    EXPECT_EQ(named(d, "QRLabel1"),
              QStringLiteral("RELAÇÃO DE SERVIÇOS A SEREM ENTREGUES REF. AO PERÍDO DE: 01/03/2026 Até 31/03/2026"));
    EXPECT_EQ(named(d, "lbQtde"), QStringLiteral("1,00"));  // by room: the sink's room first
    EXPECT_EQ(named(d, "lbQtde", 1), QStringLiteral("2,00"));
    // The measures are counted by fields printed: the slab is the second material, yet its length
    // is the first lbComp because the sink prints none. Measures have three decimals, quantities
    // two.
    EXPECT_EQ(named(d, "lbComp"), QStringLiteral("2,000"));
    EXPECT_EQ(named(d, "lbX"), QStringLiteral("X"));
    EXPECT_EQ(named(d, "lbLarg"), QStringLiteral("0,600"));
    EXPECT_EQ(d.pages[0].itemsNamed("lbComp").size(), 1);  // the sink has no measures
    EXPECT_EQ(d.pages[0].itemsNamed("lbDescricao").size(), 2);
    EXPECT_EQ(named(d, "UF"), QStringLiteral("SP"));

    TF_Relentregap1 summary(db(), 7, "01/03/2026", "31/03/2026", true);
    d = summary.generate();
    EXPECT_TRUE(d.pages[0].itemsNamed("lbDescricao").isEmpty());
    // The summary drops the materials but still prints a line for each of the three orders.
    EXPECT_EQ(d.pages[0].itemsNamed("PEDIDO").size(), 3);
}

// A stone picked while out of use is stored as kind "5" and sold as raw
// material: it is a material to deliver and its delivery is followed.
TEST_F(ServicesToDeliverTest, AStoneSoldWhileOutOfUseIsAMaterialToDeliver)
{
    storeHeader(120, "2", {{"VALOR", 500}, {"DT_ENTREGA", QDate(2026, 3, 2)}});
    storeItem(120, 1201, "SALA", "GRANITO ANTIGO", 100, {{"TIPO_ITEM", "5"}, {"TIPO", "2"}, {"QTDE_M2", 2.5}});
    EXPECT_EQ(fill(false), 1);
    EXPECT_EQ(count("X_MOVPRAZO1", "where USUARIO = 7 and DESCRICAO = 'GRANITO ANTIGO'"), 1);
    // The same sale seen from the delivery side: the stone has to count as one sold item, with no
    // refusal text given.
    const DeliveryOutcome out = fillDelivery(db(), 7, 120);
    EXPECT_TRUE(out.refusal.isEmpty());
    EXPECT_EQ(out.soldItems, 1);
}

TEST_F(ServicesToDeliverTest, TheWindowPrintsOnlyWhatItFound)
{
    TF_Relentregap w(nullptr, ctx);
    w.ui->MaskEdit1->setText(QStringLiteral("01/03/2026"));
    w.ui->MaskEdit2->setText(QStringLiteral("31/03/2026"));
    w.ui->BitBtn6->click();  // nothing promised: nothing printed, nothing said
    storeHeader(101, "2", {{"VALOR", 500}, {"DT_ENTREGA", QDate(2026, 3, 1)}});
    // The answer is prepared before the click, since the preview opens while the click is handled.
    // The cast relies on the form being matched by this name, and accept() closes the preview so
    // that the click can return.
    forms->expect("PreviewDialog", [](QDialog& f) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(f).document();
        EXPECT_EQ(doc.pages[0].itemsNamed("PEDIDO").at(0)->text, QStringLiteral("101"));
        f.accept();
    });
    w.ui->BitBtn6->click();
    // One order was found, so the bar ends at 1.
    EXPECT_EQ(w.ui->ProgressBar1->value(), 1);
}

TEST_F(ConsultListsTest, TheConsultationOpensEveryListByName)
{
    registerConsultForms();
    for (const char* n :
         {"TF_Excluped", "TF_Arqmorto", "TF_Arqmortor", "TF_Relped", "TF_Rentobr", "TF_Pedorc", "TF_Relentregap"})
        EXPECT_TRUE(shell::isFormRegistered(QLatin1String(n))) << n;
    storeHeader(1, "1", {{"VALOR", 100}});
    // openForm() receives a name and nothing else, so the consultation to print has to be left in
    // this shared place before the form is opened.
    setCurrentConsultation(everything());
    forms->expect("PreviewDialog", [](QDialog& f) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(f).document();
        EXPECT_NE(doc.pages[0].findText(QStringLiteral("RELAÇÃO DE ORÇAMENTO E PEDIDOS")), nullptr);
        f.accept();
    });
    shell::openForm(QStringLiteral("TF_Relped"));
    // The registry is shared and outlives the test, so the names are taken out again, the ones not
    // checked above included. A form added to registerConsultForms() needs its name here too.
    for (const char* n : {"TF_Consped", "TF_Pesqprod1", "TF_Consvenda", "TF_Acompanhamento", "TF_Acompanhamento1",
                          "TF_SitFinc", "TF_Sitfin", "TF_Excluped", "TF_Arqmorto", "TF_Arqmortor", "TF_Relped",
                          "TF_Rentobr", "TF_Pedorc", "TF_Relentregap"})
        shell::unregisterForm(QLatin1String(n));
}

}  // namespace

}  // namespace consultliststest
