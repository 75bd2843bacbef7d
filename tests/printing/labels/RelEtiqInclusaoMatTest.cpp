// The client-material label (100 x 30 mm): a description of a paragraph
// stands whole on its label under the client and the room; one longer than
// the label goes on over the next label, every line printed once and none
// past the label's edge.
#include "printing/labels/RelEtiqInclusaoMat.h"

#include "kit/report/PageModel.h"

#include <gtest/gtest.h>

using namespace kit::report;

namespace {

TEST(RelEtiqInclusaoMat, TheDescriptionPrintsWholeOnItsLabelOrGoesOnToTheNext)
{
    const QString paragraph = QStringLiteral(
        "CUBA DE INOX 56X34 COM VÁLVULA E SIFÃO, ENTREGUE PELO CLIENTE NA LOJA EM 12/03 PARA A "
        "BANCADA DA COZINHA; CONFERIR MEDIDA DO RECORTE COM O GABARITO ANTES DO CORTE E DEVOLVER A "
        "EMBALAGEM AO CLIENTE NA INSTALAÇÃO. TORNEIRA MONOCOMANDO À PARTE, NA CAIXA AZUL.");
    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("%1) CUBA DE INOX 56X34 COM VÁLVULA").arg(i, 2, 10, QLatin1Char('0'));
    const struct {
        QString descricao;
        int labels;
    } cases[] = {{paragraph, 1}, {lines.join(u'\n'), 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.descricao.toStdString());
        RelEtiqInclusaoMat report({{{"CODCLI", 123456},
                                    {"NOMCLI", QString(60, u'M')},
                                    {"AMBIENTE", QStringLiteral("COZINHA")},
                                    {"PEDIDO", 654321},
                                    {"DESCRICAO", c.descricao}}});
        const Document doc = report.generate();
        ASSERT_EQ(doc.pageCount(), c.labels);
        QStringList printed;
        for (const Page& page : doc.pages) {
            SCOPED_TRACE(page.number);
            for (const Item& it : page.items)
                EXPECT_LE(it.rect.bottom(), page.size.height() + 0.01) << it.text.toStdString();
            for (const Item* m : page.itemsNamed("RLMemoDescricao")) {
                EXPECT_FALSE(m->clip);
                printed << m->text;
            }
        }
        EXPECT_EQ(printed.join(u'\n').remove(u'\n').remove(u' '), QString(c.descricao).remove(u'\n').remove(u' '));
        const auto pedido = doc.pages.first().itemsNamed("RLLabelPedido");
        ASSERT_EQ(pedido.size(), 1);
        EXPECT_EQ(pedido.front()->text, "PED. 654321");
    }
}

}  // namespace
