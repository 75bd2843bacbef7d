/*
 * Prints orders with their items from two work tables, read whole into memory before the layout is
 * built. The constructor adds the bands and, when items are wanted, ties them to the current order
 * and registers QRSubDetail1BeforePrint, which refills one set of labels for each item row. The
 * tables must already hold the user's rows, since nothing here fills them.
 */
#include "sales/consult/lists/U_Relentregap1.h"

#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

namespace sales::consult {

using namespace kit::report;

TF_Relentregap1::TF_Relentregap1(kit::db::Database& db, int user, const QString& fromTyped, const QString& toTyped,
                                 bool sintetico)
{
    {
        // Both queries share one transaction, which ends with this block, before anything prints.
        // The bands then read from the two row members, so printing needs no open transaction.
        kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
        const QVariantMap u{{QStringLiteral("u"), user}};
        Qy_Relentre.setRows(
            queryRows(tr, QStringLiteral("select * from X_RELENTRE where CODUSU = :u order by CODIGO"), u));
        tRelentre.setRows(queryRows(
            tr, QStringLiteral("select * from X_MOVPRAZO1 where USUARIO = :u order by N_VENDAS, AMBIENTE, COD1"), u));
    }
    title = QStringLiteral("Relatório de Serviços a Serem Entregues");
    page = PageSetup::a4Landscape();
    // 297 mm less two margins of 10 mm leaves 277 mm, and 277 / 25.4 x 96 is about 1047 units.
    const double w = 1047;  // A4 landscape within 10 mm margins
    const QFont cap = reportFont(8, true);
    const QFont v = reportFont(8);
    // With autoSize off a label keeps the rectangle it is given, which right-aligned figures of
    // different lengths need to end at the same edge.
    auto label = [](Band* b, const QString& name, const QRectF& r, const QString& text, const QFont& f) {
        Label* l = b->addLabel(r, text, f);
        l->name = name;
        l->autoSize = false;
        return l;
    };

    Band* header = addBand(BandKind::PageHeader, 60, QStringLiteral("QRBand1"));
    label(header, QStringLiteral("QRLabel1"), QRectF(0, 2, 900, 18),
          QStringLiteral("RELAÇÃO DE SERVIÇOS A SEREM ENTREGUES REF. AO PERÍDO DE: ") + fromTyped +
              QStringLiteral(" Até ") + toTyped,
          reportFont(11, true));
    header->add<SysData>(QRectF(940, 2, 107, 14), SysData::Kind::PageNumber, QStringLiteral("Pag.: "))->font = v;
    header->addLine(QRectF(0, 30, w, 1));
    const std::pair<const char*, double> headings[] = {{"PEDIDO", 0},          {"COD.CLI.", 70}, {"CLIENTE", 150},
                                                       {"PREV. ENTREGA", 560}, {"CIDADE", 670},  {"UF", 900}};
    for (const auto& [text, x] : headings)
        label(header, {}, QRectF(x, 36, 100, 14), QString::fromUtf8(text), cap);
    header->addLine(QRectF(0, 54, w, 1));

    // The order's line, then (unless "Sintético") a rule and the item headings.
    Band* orderBand = setDetail(&Qy_Relentre, sintetico ? 18 : 52, QStringLiteral("QRBand2"));
    auto data = [&](const char* field, double x, double width, const QString& format = {}) {
        auto* d = orderBand->add<DataText>(QRectF(x, 2, width, 14), &Qy_Relentre, QString::fromLatin1(field), format);
        d->name = QString::fromLatin1(field);
        d->font = v;
        d->autoSize = false;
    };
    data("PEDIDO", 0, 65);
    data("CODCLI", 70, 75);
    data("NOMCLI", 150, 400);
    data("PREVI", 560, 100, QStringLiteral("dd/MM/yyyy"));
    data("CIDADE", 670, 220);
    data("UF", 900, 30);
    if (!sintetico) {
        orderBand->addLine(QRectF(0, 20, w, 1));
        label(orderBand, {}, QRectF(0, 32, 80, 14), QStringLiteral("QTDE"), cap)->alignment = Qt::AlignRight;
        label(orderBand, {}, QRectF(90, 32, 300, 14), QStringLiteral("DESCRIÇÃO"), cap);
        label(orderBand, {}, QRectF(400, 32, 80, 14), QStringLiteral("COMPR."), cap)->alignment = Qt::AlignRight;
        label(orderBand, {}, QRectF(500, 32, 80, 14), QStringLiteral("LARG."), cap)->alignment = Qt::AlignRight;
        label(orderBand, {}, QRectF(600, 32, 300, 14), QStringLiteral("AMBIENTE"), cap);

        // Tested against the order being printed: an order with CODOS 125 keeps only the items
        // whose N_VENDAS reads 125. Both values are turned into text first, so the two columns
        // need not share a type.
        tRelentre.setFilter([this](const QVariantMap& i) {
            return i.value(QStringLiteral("N_VENDAS")).toString() ==
                   Qy_Relentre.value(QStringLiteral("CODOS")).toString();
        });
        Band* item = addSubDetail(&tRelentre, 16, QStringLiteral("QRSubDetail1")).detail;
        auto right = [&](const char* n, double x) {
            Label* l = label(item, QString::fromLatin1(n), QRectF(x, 1, 80, 14), {}, v);
            l->alignment = Qt::AlignRight;
            return l;
        };
        lbQtde = right("lbQtde", 0);
        lbDescricao = label(item, QStringLiteral("lbDescricao"), QRectF(90, 1, 300, 14), {}, v);
        lbComp = right("lbComp", 400);
        lbX = label(item, QStringLiteral("lbX"), QRectF(485, 1, 10, 14), QStringLiteral("X"), v);
        lbLarg = right("lbLarg", 500);
        lbAmbiente = label(item, QStringLiteral("lbAmbiente"), QRectF(600, 1, 400, 14), {}, v);
        // Registered only in this branch because the handler writes through the lb pointers, which
        // stay null in the "Sintético" layout.
        item->onBeforePrint(this, &TF_Relentregap1::QRSubDetail1BeforePrint);
    }
    addBand(BandKind::Summary, 8, QStringLiteral("QRBand3"))->addLine(QRectF(0, 3, w, 1));
}

void TF_Relentregap1::QRSubDetail1BeforePrint(Band&, bool&)
{
    const QString measure = QStringLiteral("##########,0.000");
    lbQtde->caption =
        kit::text::formatFloat(QStringLiteral("##########,0.00"), tRelentre.value(QStringLiteral("QTDE")).toDouble());
    lbDescricao->caption = tRelentre.value(QStringLiteral("DESCRICAO")).toString();
    // The length alone decides whether measures print: with COMPRIMENTO 0 and LARGURA 0.6 the
    // length, the X and the width are all hidden. The flag is set on every row because the labels
    // are reused and would otherwise keep the state of the row before.
    const double comp = tRelentre.value(QStringLiteral("COMPRIMENTO")).toDouble();
    lbComp->caption = kit::text::formatFloat(measure, comp);
    lbLarg->caption = kit::text::formatFloat(measure, tRelentre.value(QStringLiteral("LARGURA")).toDouble());
    // A piece without length prints no measures.
    lbComp->enabled = lbX->enabled = lbLarg->enabled = comp > 0;
    lbAmbiente->caption = tRelentre.value(QStringLiteral("AMBIENTE")).toString();
}

}  // namespace sales::consult
