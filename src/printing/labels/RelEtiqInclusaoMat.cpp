#include "printing/labels/RelEtiqInclusaoMat.h"

#include "sales/summaries/ClientMaterialSupport.h"

#include "kit/report/Fonts.h"

namespace printing {

using namespace kit::report;

RelEtiqInclusaoMat::RelEtiqInclusaoMat(QVector<QVariantMap> materials) : rows_(std::move(materials))
{
    title = QStringLiteral("Etiqueta Inclusao Material");
    page = PageSetup::custom(100, 30, 0);
    printIfEmpty = false;
    const double m = mm(1);
    const double w = mm(100) - 2 * m;
    Band* b = setDetail(&rows_, mm(30) - 0.5, QStringLiteral("relEtiqInclusaoMatDados"));
    auto text = [b](const char* name, const QRectF& r, double pt) {
        Label* l = b->addLabel(r, {}, reportFont(pt));
        l->name = QString::fromLatin1(name);
        l->autoSize = false;
        return l;
    };
    // The lines one under the other, a line of 9 points apart, so that a
    // description of six lines still stands whole on its label; a longer one
    // grows the band on over the next label.
    const double line = printMetrics().lineHeight(reportFont(9));
    Label* cliente = text("RLLabelCliente", QRectF(m, m, w, line), 9);
    Label* ambiente = text("RLLabelAmbiente", QRectF(m, m + line, w - mm(25), line), 9);
    Label* pedido = text("RLLabelPedido", QRectF(m + w - mm(25), m + line + 1, mm(25), line - 1), 8);
    pedido->alignment = Qt::AlignRight;
    Memo* descricao = b->add<Memo>(QRectF(m, m + 2 * line, w, line));
    descricao->name = QStringLiteral("RLMemoDescricao");
    descricao->font = reportFont(9);
    descricao->wordWrap = true;
    descricao->autoStretch = true;
    b->beforePrint = [=, this](Band&, bool&) {
        QVariantMap row;
        for (const char* c : {"CODCLI", "NOMCLI", "AMBIENTE", "PEDIDO", "DESCRICAO"})
            row.insert(QString::fromLatin1(c), rows_.value(QString::fromLatin1(c)));
        const sales::ClientMaterialLabel l = sales::clientMaterialLabelOf(row);
        cliente->caption = l.cliente;
        ambiente->caption = l.ambiente;
        pedido->caption = l.pedido;
        descricao->setText(l.descricao);
    };
}

}  // namespace printing
