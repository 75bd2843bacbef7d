// The layouts of purchasing and stock, filled with the widest values.
#include "EveryLayout.h"

#include "purchasing/common/PurchasingContext.h"
#include "purchasing/prices/U_Precos.h"
#include "purchasing/purchases/GoodsEntryReport.h"
#include "purchasing/purchases/PurchasePrint.h"
#include "purchasing/stock/U_Movestoque.h"
#include "purchasing/stock/U_Movestoquel.h"
#include "purchasing/stock/U_Relestoque.h"
#include "purchasing/workbooks/U_ExcelShape.h"

#include "kit/report/PreviewDialog.h"
#include "kit/ui/DateEdit.h"
#include "support/ScriptedPromptsGuard.h"

#include <QLineEdit>
#include <QRadioButton>

namespace everylayout {

namespace purchasingprints {

const QDate kLatest(2026, 12, 28);
constexpr int kBuyer = 7;

}  // namespace purchasingprints

AreaLayouts EveryLayoutTest::purchasingLayouts()
{
    AreaLayouts out;
    using namespace purchasingprints;
    using namespace purchasing;
    // The buyer's session: every right, the company's name at its widest.
    const auto session = [this] {
        Context c;
        c.db = &db();
        c.userCode = QString::number(kBuyer);
        c.userName = capitals(30);
        c.libera = QString(200, u'S');
        c.master = true;
        c.companyName = capitals(40);
        c.controle = QString(60, u'N');
        c.controle1 = QString(100, u'N');
        c.today = kLatest;
        return c;
    };
    // Each amount and each quantity at its widest on a line of its own, so
    // that a line's total (quantity times price) stays an amount a shop
    // writes: a raw material of six-digit stock at a three-digit price and a
    // resale product of one unit at a nine-digit price.
    struct Line {
        int code;
        const char* linha;
        double qtde, price;
    };
    const Line lines[] = {{999998, "1", kWidestQuantity, 999.99}, {999999, "2", 1.0, kWidestAmount}};
    // The products, a supplier, the goods ordered, received and sold,
    // written once for every print of the area.
    const auto rows = [this, lines] {
        if (scalar(QStringLiteral("select count(*) from PRODUTOS where CODIGO = 999999")).toInt() > 0)
            return;
        insertWidest(QStringLiteral("FORNECEDORES"), {{"CODIGO", 999999}});
        insertWidest(QStringLiteral("ENTRADA"), {{"CODIGO", 999999}, {"COD_FOR", 999999}});
        for (const Line& l : lines) {
            // Every price of the product at the line's price, every rate at
            // 99,99 %, every stock at the line's quantity.
            QVariantMap product = widestRow(QStringLiteral("PRODUTOS"));
            for (auto it = product.begin(); it != product.end(); ++it) {
                if (it.value() == QVariant(kWidestAmount))
                    it.value() = l.price;
                else if (it.value() == QVariant(kWidestQuantity))
                    it.value() = l.qtde;
            }
            for (const char* rate : {"AD_DESCONTO", "BCFP",           "CM_ANO",     "CM_VEN", "COMISSAO",  "COMISSAO1",
                                     "DESCONTO",    "DESCONTO_MEDIO", "DIF_PRECO",  "GANHO",  "GANHO_LIQ", "GL",
                                     "ICMS_C",      "ICMS_D",         "IPI",        "L12741", "LA12741",   "PCOFINS",
                                     "PCOFINSST",   "PERDA",          "PICMS",      "PPIS",   "PPISST",    "PR_ICMS_C",
                                     "PR_IPI",      "PR_OUTROS",      "PR_SUBTRIB", "RESTEC"})
                product.insert(QString::fromLatin1(rate), 99.99);
            product.insert(QStringLiteral("CODIGO"), l.code);
            product.insert(QStringLiteral("LINHA"), QString::fromLatin1(l.linha));
            product.insert(QStringLiteral("ORIGEM"), QStringLiteral("1"));
            product.insert(QStringLiteral("ITEM_SERV"), 1);
            insertWidest(QStringLiteral("PRODUTOS"), product);
            insertWidest(QStringLiteral("ENTRADA1"), {{"CODIGO", l.code},
                                                      {"N_ENTRADA", 999999},
                                                      {"COD_FOR", 999999},
                                                      {"COD_PRO", l.code},
                                                      {"TIPO", "2"},
                                                      {"ENTRADA", "OK"},
                                                      {"QTDE", l.qtde},
                                                      {"QTDE_ENTRADA", l.qtde},
                                                      {"VALOR", l.price},
                                                      // columns whose kind the schema's list leaves out
                                                      {"DT_ENTRADA", kLatest},
                                                      {"N_OBRA", 999999},
                                                      {"N_CHAPAS", 999999},
                                                      {"OBS", capitals(100)}});
            insertWidest(
                QStringLiteral("X_AMX_ENTRADA1"),
                {{"CODIGO", l.code}, {"USUARIO", kBuyer}, {"COD_PRO", l.code}, {"QTDE", l.qtde}, {"VALOR", l.price}});
        }
        // A client's order of one square metre of the raw material.
        insertWidest(QStringLiteral("CLIENTES"), {{"CLI_NUMERO", 999999}, {"CLI_TIPO", 1}});
        exec(QStringLiteral(
                 "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, DATA, CODCLI, COD_PRODUTO, QTDE, QTDE_M2, "
                 "TIPO_ITEM) values (999999, 999999, '2', :d, '999999', '999998', 1, 1, '1')"),
             {{"d", kLatest}});
        widestCompany();
    };

    out.filled = {
        // The purchase document, with the product's code and the manufacturer's.
        {"TF_Relpedfab",
         [this, session, rows] {
             rows();
             purchases::PrintInput in;
             in.caption = QStringLiteral("PEDIDO DE COMPRA");
             in.numero = QStringLiteral("999999");
             in.codFor = QStringLiteral("999999");
             in.fornecedor = capitals(40);
             in.prazo = capitals(100);
             in.condicao = capitals(100);
             in.totalProdutos = in.totalFrete = in.valorTotal = QStringLiteral("987.654.321,98");
             in.occurrence = capitals(120);
             std::vector<Document> docs;
             for (QChar code : {u'N', u'F'}) {
                 Context c = session();
                 c.controle[0] = code;
                 docs.push_back(generate(std::make_unique<purchases::TF_Relpedfab>(c, in, 999999)));
             }
             return docs;
         }},
        // The goods received, by product and by supplier.
        {"TF_Relsai1",
         [this, session, rows] {
             rows();
             std::vector<Document> docs;
             for (bool bySupplier : {false, true}) {
                 purchases::GoodsEntryFilter f;
                 f.de = kLatest.addDays(-27);
                 f.ate = kLatest;
                 f.deText = QStringLiteral("01/12/2026");
                 f.ateText = QStringLiteral("28/12/2026");
                 f.porFornecedor = bySupplier;
                 f.fornecedor = 999999;
                 docs.push_back(generate(std::make_unique<purchases::TF_Relsai1>(session(), f)));
             }
             return docs;
         }},
        // Every model of the price list, each chosen in the window.
        {"purchasing/prices/U_Precos.cpp",
         [session, rows] {
             rows();
             std::vector<Document> docs;
             for (const char* model :
                  {"RadioButton10", "RadioButton11", "RadioButton12", "RadioButton13", "RadioButton16"}) {
                 prices::TF_Precos window(session());
                 window.findChild<QRadioButton*>(QString::fromLatin1(model))->click();
                 docs.push_back(previewOf([&window] { window.SpeedButton5Click(); }));
             }
             return docs;
         }},
        // A raw material's stock card over December.
        {"purchasing/stock/U_Movestoque.cpp",
         [session, rows] {
             rows();
             stock::TF_Movestoque window(session());
             window.findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit1"))->setDate(kLatest.addDays(-27));
             window.findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit2"))->setDate(kLatest);
             window.BitBtn1Click();
             return std::vector<Document>{previewOf([&window] { window.BitBtn3Click(); })};
         }},
        // The stock position of every product at the year's last day.
        {"purchasing/stock/U_Movestoquel.cpp",
         [session, rows] {
             rows();
             stock::TF_Movestoquel window(session());
             window.findChild<QLineEdit*>(QStringLiteral("MaskEdit2"))->setText(QStringLiteral("28/12/2026"));
             window.BitBtn1Click();
             return std::vector<Document>{previewOf([&window] { window.BitBtn3Click(); })};
         }},
        // The stock situation of every product.
        {"purchasing/stock/U_Relestoque.cpp",
         [session, rows] {
             rows();
             stock::TF_Relestoque window(session());
             return std::vector<Document>{previewOf([&window] { window.BitBtn1Click(); })};
         }},
        // A workbook's products the database lacks: code and description.
        {"purchasing/workbooks/U_ExcelShape.cpp",
         [this] {
             const QString line = QStringLiteral("999999 - ") + capitals(120);
             return std::vector<Document>{previewOf([this, line] {
                 workbooks::printMemo(
                     capitals(40), QStringLiteral("RELAÇÃO DOS PRODUTOS DO BANCO DE DADOS QUE NÃO CONSTAM DA PLANILHA"),
                     line + u'\n' + line, nullptr);
             })};
         }},
    };
    return out;
}

}  // namespace everylayout
