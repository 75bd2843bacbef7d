#include "printing/layouts/U_Resumo.h"

#include "SheetFixture.h"

#include <QSet>

using kit::report::Document;
using kit::report::Item;
using kit::text::Money;

namespace {

class ResumoTest : public sheettest::SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // An imported granite costed in dollars, a resale sink, an installation.
        insert("PRODUTOS", {{"CODIGO", 10},
                            {"LINHA", "1"},
                            {"DESCRICAO", "GRANITO SAO GABRIEL"},
                            {"ORIGEM", "2"},
                            {"PERDA", 10},
                            {"IPI", 5},
                            {"FRETE", 2},
                            {"POLIMENTO", 3},
                            {"ICMS_D", 12},
                            {"CUSTO", 100}});
        insert("PRODUTOS", {{"CODIGO", 20},
                            {"LINHA", "2"},
                            {"DESCRICAO", "CUBA INOX"},
                            {"ORIGEM", "1"},
                            {"ICMS_D", 18},
                            {"CUSTO", 40}});
        insert("PRODUTOS", {{"CODIGO", 40},
                            {"LINHA", "4"},
                            {"DESCRICAO", "INSTALACAO"},
                            {"ORIGEM", "1"},
                            {"PERDA", 5},
                            {"ICMS_D", 5},
                            {"CUSTO", 50}});
        for (const char* kind : {"1", "2", "4"})
            workRow("X_AMBIENTE", {{"NOME", kind}});
        workRow("X_MOVITEMP1", {{"COD_PRODUTO", "10"},
                                {"DESCRICAO", "GRANITO SAO GABRIEL"},
                                {"LINHA", "1"},
                                {"QTDE", 2},
                                {"QTDE_M2", 3.0},
                                {"TOTAL_VISTA", 1500},
                                {"PR_CUSTO", 20},
                                {"PR_ICMS_D", 0}});
        workRow("X_MOVITEMP1", {{"COD_PRODUTO", "20"},
                                {"DESCRICAO", "CUBA INOX"},
                                {"LINHA", "2"},
                                {"QTDE", 2},
                                {"TOTAL_VISTA", 200},
                                {"PR_CUSTO", 40},
                                {"PR_FRETE", 1.5}});
        workRow("X_MOVITEMP1", {{"COD_PRODUTO", "40"},
                                {"DESCRICAO", "INSTALACAO"},
                                {"LINHA", "4"},
                                {"QTDE", 1},
                                {"TOTAL_VISTA", 300},
                                {"PR_CUSTO", 50}});
        // Another seller's summary, which must not show.
        workRow("X_AMBIENTE", {{"NOME", "3"}}, 8);
        workRow("X_MOVITEMP1", {{"COD_PRODUTO", "20"}, {"LINHA", "3"}, {"QTDE", 9}, {"TOTAL_VISTA", 999}}, 8);

        auto& f = ctx.faces;
        f.dolar = 5.0;
        f.descontoPct = 10;
        f.totalGeral = 1800;
        f.valorDesconto = 200;
        f.comissao = 54;
        f.comissaoTexto = QStringLiteral("54,00");
        f.label39 = QStringLiteral("90,00");
        f.rtAcumulada = 90;
        f.header = {{"COMISSAO_ARQ", 90},
                    {"VENDEDOR", "PEDRO"},
                    {"ENDERECO", "RUA A"},
                    {"BAIRRO", "CENTRO"},
                    {"CIDADE", "SANTOS"}};
        f.param = {{"CONTROLE", switchesOn({}, 50)},
                   {"CONTROLE1", switchesOn({})},
                   {"INDICE_COLOCACAO", 10},
                   {"LIMITE_C5", 5}};
        f.financa = {{"I1", 2.0}, {"I6", 12.5}};
        ctx.session.param = {{"DESP_ADM", 0}};
    }

    static QString one(const Document& doc, const char* name)
    {
        const QStringList t = textsNamed(doc, QString::fromLatin1(name));
        return t.size() == 1 ? t.front() : QStringLiteral("<%1 vezes>").arg(t.size());
    }

    // Per printed group: its title, then the headings and item cells that
    // printed under it (names of the controls).
    static QStringList columnsByGroup(const Document& doc)
    {
        QStringList groups;
        QSet<QString> seen;
        QStringList current;
        auto flush = [&] {
            if (!current.isEmpty())
                groups << current.join(u' ');
            current.clear();
            seen.clear();
        };
        for (const auto& page : doc.pages)
            for (const Item& it : page.items) {
                if (it.name == QLatin1String("lbGrupo")) {
                    flush();
                    current << it.text + u':';
                } else if ((it.name.startsWith(u'h') || it.name.startsWith(u'c')) && it.name != "hCodigo" &&
                           it.name != "hDescricao" && it.name != "cCodigo" && it.name != "cDescricao" &&
                           !seen.contains(it.name)) {
                    seen.insert(it.name);
                    current << (it.name.startsWith(u'h') ? it.text : it.name);
                }
            }
        flush();
        return groups;
    }
};

TEST_F(ResumoTest, CompleteSummarySetsTheSaleAgainstItsCosts)
{
    ctx.resumoModo.clear();  // no summary command ran yet: the complete kind
    const Document doc = print<printing::TF_Resumo>();

    // The dollar granite: unit cost 20 x 5,00 and its cost with 10 % loss.
    EXPECT_EQ(textsNamed(doc, "cCM2"), QStringList{"100,00"});
    EXPECT_EQ(textsNamed(doc, "cCTotal"), QStringList{"330,00"});
    EXPECT_EQ(textsNamed(doc, "cM2P"), QStringList{"3,30"});
    EXPECT_EQ(one(doc, "tM2"), "3,00");
    EXPECT_EQ(one(doc, "tM2P"), "3,30");
    EXPECT_EQ(one(doc, "tValor"), "1.500,00");

    // 3 m² x (100 + IPI 5 + loss (2 + 100) x 10 % + polishing 3).
    EXPECT_EQ(one(doc, "v_DC_mt"), "354,60");
    // 3 m² x 2 of the granite, 2 x 1,50 of the sink.
    EXPECT_EQ(one(doc, "v_DC_fr"), "9,00");
    EXPECT_EQ(one(doc, "v_DC_is"), "80,00");
    EXPECT_EQ(one(doc, "v_DC_mo"), "55,00");
    // Taxes after the 10 % discount: 1350 x 12 %, 180 x 18 %, 270 x 5 %.
    EXPECT_EQ(one(doc, "v_DC_im1"), "162,00");
    EXPECT_EQ(one(doc, "v_DC_im2"), "32,40");
    EXPECT_EQ(one(doc, "v_DC_im4"), "13,50");
    EXPECT_EQ(one(doc, "TAX"), "207,90");
    // U = 354,60 + 207,90 + 9,00 + RT 90,00 + commission 54,00 + 55,00 + 80,00.
    EXPECT_EQ(one(doc, "U"), "850,50");
    EXPECT_EQ(one(doc, "rCustoApurado"), "642,60");
    // No monthly expense: 10,00 per m² of raw material.
    EXPECT_EQ(one(doc, "rDespAdmin"), "30,00");
    EXPECT_EQ(one(doc, "rResultado"), "919,50");
    EXPECT_EQ(one(doc, "rGanho"), "51,08");
    EXPECT_EQ(one(doc, "sSubTotal"), "2.000,00");
    EXPECT_EQ(one(doc, "sVendaMaoObra"), "300,00");
    EXPECT_EQ(one(doc, "fMes1"), "36,00");
    EXPECT_EQ(one(doc, "fTotal6"), "2.025,00");
    // The discount of 10 % is above the 5 % limit.
    EXPECT_EQ(doc.pages[0].itemsNamed("sDesconto").front()->color, QColor(Qt::red));
    EXPECT_NE(doc.pages[0].findText("Resultado:"), nullptr);
    EXPECT_NE(doc.pages[0].findText("Res. Tec.: 0,00%"), nullptr);
    EXPECT_EQ(doc.pages[0].findText("999"), nullptr);

    // A second pass from the preview prints the same figures.
    printing::TF_Resumo layout(ctx);
    const Document first = layout.generate();
    EXPECT_EQ(textsNamed(layout.generate(), "U"), textsNamed(first, "U"));
}

// A new or altered document: the cost figure carries the RT its own
// "Reserva Técnica" line prints, the form's running RT, not the stored one.
TEST_F(ResumoTest, TheCostFigureTakesTheRunningRtOfTheForm)
{
    ctx.resumoModo.clear();
    struct Case {
        const char* name;
        QVariant storedRt;
    } cases[] = {{"a new document, no stored header", QVariant()}, {"an altered one stored with 40,00", 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.faces.header.remove(QStringLiteral("COMISSAO_ARQ"));
        if (c.storedRt.isValid())
            ctx.faces.header.insert(QStringLiteral("COMISSAO_ARQ"), c.storedRt);
        const Document doc = print<printing::TF_Resumo>();
        EXPECT_EQ(one(doc, "aReservaTecnica"), "90,00");
        EXPECT_EQ(one(doc, "U"), "850,50");
        EXPECT_EQ(one(doc, "rResultado"), "919,50");
    }
}

TEST_F(ResumoTest, KindChoosesTheColumns)
{
    struct Case {
        const char* kind;
        QStringList kinds;  // the X_AMBIENTE rows the command fills
        QStringList expected;
        bool summaryBand;
        const char* cnpj = "11.222.333/0001-81";
        bool custoNoResumo = false;  // "Custo no Resumo"
        bool semM2Liquida = false;   // CONTROLE position 50
    };
    const QString raw6 = "MATERIA PRIMA: Qtde C/M2 C/TOTAL M2 M2+P Valor cQtde cCM2 cCTotal cM2 cM2P cValor";
    const Case cases[] = {
        {"",
         {"1", "2", "4"},
         {raw6, "PRODUTOS DE REVENDA: Qtde Valor cQtde cValor", "MÃO DE OBRA: Qtde Valor cQtde cValor"},
         true},
        {"1",
         {"1", "2", "4"},
         {raw6, "PRODUTOS DE REVENDA: Qtde Valor cQtde cValor", "MÃO DE OBRA: Qtde Valor cQtde cValor"},
         true},
        {"2",
         {"1", "2", "4"},
         {raw6, "PRODUTOS DE REVENDA: Qtde Valor cQtde cCTotal cValor", "MÃO DE OBRA: Qtde Valor cQtde cCTotal cValor"},
         false},
        {"3", {"1"}, {"RESUMO DE MATERIAIS: M2 Valor cM2P cValor"}, false},
        {"4",
         {"1", "2", "4"},
         {"MATERIA PRIMA: Qtde M2 M2+P cQtde cM2 cM2P", "PRODUTOS DE REVENDA: Qtde cQtde", "MÃO DE OBRA: Qtde cQtde"},
         false},
        {"5", {"4"}, {"MÃO DE OBRA: Qtde Valor cQtde cCTotal cValor"}, false},
        // The cost totals of every kind, under headings only the raw material shows.
        {"1",
         {"1", "2", "4"},
         {raw6, "PRODUTOS DE REVENDA: Qtde Valor cQtde cCTotal cValor", "MÃO DE OBRA: Qtde Valor cQtde cCTotal cValor"},
         true,
         "11.222.333/0001-81",
         true},
        {"1",
         {"1", "2", "4"},
         {"MATERIA PRIMA: Qtde C/M2 C/TOTAL M2+P Valor cQtde cCM2 cCTotal cM2P cValor",
          "PRODUTOS DE REVENDA: Qtde Valor cQtde cValor", "MÃO DE OBRA: Qtde Valor cQtde cValor"},
         true,
         "11.222.333/0001-81",
         false,
         true},
        // That firm's simple summary: cost headings over hidden cells, unless
        // the costs are asked for.
        {"2",
         {"1", "2", "4"},
         {"MATERIA PRIMA: Qtde C/M2 C/TOTAL M2 M2+P Valor cQtde cM2 cM2P cValor",
          "PRODUTOS DE REVENDA: Qtde Valor cQtde cValor", "MÃO DE OBRA: Qtde Valor cQtde cValor"},
         false,
         "90.000.013/0001-13"},
        {"2",
         {"1", "2", "4"},
         {"MATERIA PRIMA: Qtde C/M2 C/TOTAL M2 M2+P Valor cQtde cCTotal cM2 cM2P cValor",
          "PRODUTOS DE REVENDA: Qtde Valor cQtde cCTotal cValor", "MÃO DE OBRA: Qtde Valor cQtde cCTotal cValor"},
         false,
         "90.000.013/0001-13",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.cnpj + (c.custoNoResumo ? " custo" : "") +
                     (c.semM2Liquida ? " 50" : ""));
        exec("delete from X_AMBIENTE where USUARIO = 7");
        for (const QString& k : c.kinds)
            workRow("X_AMBIENTE", {{"NOME", k}});
        ctx.resumoModo = QString::fromLatin1(c.kind);
        ctx.session.company.insert("CNPJ", QString::fromLatin1(c.cnpj));
        ctx.faces.custoNoResumo = c.custoNoResumo;
        ctx.faces.param.insert("CONTROLE", c.semM2Liquida ? switchesOn({50}, 50) : switchesOn({}, 50));
        const Document doc = print<printing::TF_Resumo>();
        EXPECT_EQ(columnsByGroup(doc), c.expected);
        EXPECT_EQ(doc.pages[0].findText("RESUMO DA VENDA") != nullptr, c.summaryBand);
        // The totals line keeps its figures, whatever the columns hide.
        if (c.kinds.contains("1")) {
            EXPECT_EQ(one(doc, "tValor"), "1.500,00");
            EXPECT_EQ(one(doc, "tM2"), "3,00");
        }
    }
}

TEST_F(ResumoTest, RawMaterialCostsByOriginAndLossRate)
{
    exec("delete from X_MOVITEMP1 where USUARIO = 7");
    exec("delete from X_AMBIENTE where USUARIO = 7");
    workRow("X_AMBIENTE", {{"NOME", "1"}});
    insert("PRODUTOS", {{"CODIGO", 11}, {"LINHA", "1"}, {"ORIGEM", "3"}, {"PERDA", 10}});
    insert("PRODUTOS", {{"CODIGO", 12}, {"LINHA", "1"}, {"ORIGEM", ""}});
    ctx.faces.euro = 6.0;
    auto raw = [&](const char* code, int total, double prIcmsD) {
        workRow("X_MOVITEMP1", {{"COD_PRODUTO", code},
                                {"LINHA", "1"},
                                {"QTDE", 1},
                                {"QTDE_M2", 1.0},
                                {"TOTAL_VISTA", total},
                                {"PR_CUSTO", 10},
                                {"PR_ICMS_D", prIcmsD}});
    };
    raw("11", 0, 20);   // euro cost 60, loss at the item's 20 %: no sale yet, its cost drops
    raw("12", 500, 0);  // no known origin: no unit cost, a cost total of nothing
    raw("11", 0, 0);    // the product's 10 % loss; the sale is there now, the cost stays
    const Document doc = print<printing::TF_Resumo>();

    EXPECT_EQ(textsNamed(doc, "cCM2"), (QStringList{"60,00", "60,00"}));
    EXPECT_EQ(textsNamed(doc, "cCTotal"), (QStringList{"66,00", "0,00", "66,00"}));
    EXPECT_EQ(one(doc, "v_DC_mt"), "66,00");
}

TEST_F(ResumoTest, ZeroDivisorsPrintEmptyCells)
{
    // A sale of nothing: no gain percentage.
    ctx.faces.totalGeral = 0;
    Document doc = print<printing::TF_Resumo>();
    EXPECT_TRUE(textsNamed(doc, "rGanho").isEmpty());
    EXPECT_EQ(one(doc, "rResultado"), "-880,50");

    // A monthly expense with no hours or no staff has no rate per minute: the
    // expense and what depends on it print empty, the rest prints.
    ctx.faces.totalGeral = 1800;
    ctx.faces.custoAdm = 600;
    for (const QVariantMap& param : {QVariantMap{{"DESP_ADM", 8800}, {"NHT", 0}, {"QTDE_FUN", 4}},
                                     QVariantMap{{"DESP_ADM", 8800}, {"NHT", 220}, {"QTDE_FUN", 0}}}) {
        ctx.session.param = param;
        doc = print<printing::TF_Resumo>();
        EXPECT_TRUE(textsNamed(doc, "rDespAdmin").isEmpty());
        EXPECT_TRUE(textsNamed(doc, "rResultado").isEmpty());
        EXPECT_TRUE(textsNamed(doc, "rGanho").isEmpty());
        EXPECT_EQ(one(doc, "U"), "850,50");
    }
    // With both: 8800 / (220 x 60 x 4) per person-minute, 600 minutes.
    ctx.session.param = {{"DESP_ADM", 8800}, {"NHT", 220}, {"QTDE_FUN", 4}};
    doc = print<printing::TF_Resumo>();
    EXPECT_EQ(one(doc, "rDespAdmin"), "100,00");
}

}  // namespace

// The cost and result columns add up on paper: "Valor Apurado:" is the sum
// of the cost lines printed above it, "Resultado:" the sale less the lines
// printed under it (the delivery freight only where its line prints), and
// "TOTAIS" the square metres with loss printed in its group; also when a
// cost or a tax falls between two cents.
TEST_F(ResumoTest, TheCostAndResultColumnsAddUpAsPrinted)
{
    exec("delete from X_MOVITEMP1 where USUARIO = 7");
    exec("delete from X_AMBIENTE where USUARIO = 7");
    workRow("X_AMBIENTE", {{"NOME", "1"}});
    insert("PRODUTOS", {{"CODIGO", 13}, {"LINHA", "1"}, {"ORIGEM", "1"}, {"ICMS_D", 17}});
    insert("PRODUTOS", {{"CODIGO", 14}, {"LINHA", "1"}, {"ORIGEM", "1"}, {"PERDA", 10}});
    // 1,50 m² at a cost of 33,33 (49,995) and 17 % of 100,03 in tax
    // (17,0051); two pieces of 1,0205 m² with 10 % loss (1,12255 each).
    workRow("X_MOVITEMP1", {{"COD_PRODUTO", "13"},
                            {"LINHA", "1"},
                            {"QTDE", 1},
                            {"QTDE_M2", 1.5},
                            {"TOTAL_VISTA", 100.03},
                            {"PR_CUSTO", 33.33},
                            {"PR_ICMS_D", 0}});
    for (int i = 0; i < 2; ++i)
        workRow("X_MOVITEMP1", {{"COD_PRODUTO", "14"},
                                {"LINHA", "1"},
                                {"QTDE", 1},
                                {"QTDE_M2", 1.0205},
                                {"TOTAL_VISTA", 100},
                                {"PR_CUSTO", 0},
                                {"PR_ICMS_D", 0}});
    ctx.resumoModo.clear();
    ctx.faces.descontoPct = 0;
    ctx.faces.totalGeral = Money::fromCents(30003);

    const auto figure = [](const Document& doc, const char* name) {
        const QStringList t = textsNamed(doc, QString::fromLatin1(name));
        return t.isEmpty() ? Money() : Money::parse(t.front()).value_or(Money::fromCents(-999999));
    };
    struct Case {
        const char* name;
        int freight;       // the items' delivery freight (RealEdit46)
        bool freightLine;  // CONTROLE1 position 21: "-Frete_Entrega:" prints
    } cases[] = {{"no freight", 0, false}, {"freight, its line off", 25, false}, {"freight, its line on", 25, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.faces.freteEntrega = c.freight;
        ctx.faces.param.insert("CONTROLE1", c.freightLine ? switchesOn({21}) : switchesOn({}));
        const Document doc = print<printing::TF_Resumo>();
        Money costs;
        for (const char* line : {"v_DC_mt", "v_DC_fr", "aReservaTecnica", "aComissao", "v_DC_mo", "v_DC_is", "v_DC_ser",
                                 "v_DC_im1", "v_DC_im2", "v_DC_im3", "v_DC_im4"})
            costs += figure(doc, line);
        EXPECT_EQ(one(doc, "v_DC_mt"), "50,00");
        EXPECT_EQ(one(doc, "v_DC_im1"), "17,01");
        EXPECT_EQ(figure(doc, "U"), costs) << "\"Valor Apurado:\" " << one(doc, "U").toStdString();
        Money taxes;
        for (const char* line : {"v_DC_im1", "v_DC_im2", "v_DC_im3", "v_DC_im4"})
            taxes += figure(doc, line);
        EXPECT_EQ(figure(doc, "TAX"), taxes);
        Money result =
            figure(doc, "rVenda") - figure(doc, "rCustoApurado") - figure(doc, "TAX") - figure(doc, "rDespAdmin");
        if (!textsNamed(doc, "rFreteEntrega").isEmpty())
            result = result - figure(doc, "rFreteEntrega");
        EXPECT_EQ(figure(doc, "rResultado"), result) << "\"Resultado:\" " << one(doc, "rResultado").toStdString();
        Money area;
        for (const QString& t : textsNamed(doc, QStringLiteral("cM2P")))
            area += Money::parse(t).value_or(Money());
        EXPECT_EQ(figure(doc, "tM2P"), area) << "\"TOTAIS\" M2+P " << one(doc, "tM2P").toStdString();
    }
}
