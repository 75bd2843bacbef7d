/*
 * Builds the printable quote or order in one constructor: it reads the item rows, the company row
 * and, when a number is given, the stored header, then lays out the bands. Supplier, terms and
 * totals arrive as text from the caller, so the sheet repeats what the form shows, while the entry
 * date and the two signature names come from ENTRADA. The rows are put into items_ before the
 * detail band is bound to it.
 */
#include "purchasing/purchases/PurchasePrint.h"

#include "purchasing/purchases/PurchaseDocument.h"

#include "kit/db/Transaction.h"
#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace purchasing::purchases {

using namespace kit::report;

TF_Relpedfab::TF_Relpedfab(const Context& ctx, const PrintInput& in, std::optional<int> document)
{
    title = QStringLiteral("Orçamento e Pedidos");
    page = PageSetup::a4();
    kit::db::Transaction tr(ctx.database());
    // This one character decides both which code fills the COD column and the heading printed
    // above it, so the two stay in step.
    const QChar codeKind = kit::text::charAt(ctx.controle, 1);
    // Items are read from the user's scratch rows, not from the stored document, so the USUARIO
    // filter is what keeps another user's typing off the sheet.
    QVector<QVariantMap> rows = queryRows(
        tr,
        QStringLiteral("select COD_PRO, N_FABRICANTE, PRODUTO, QTDE, VALOR from X_AMX_ENTRADA1 where USUARIO = :u "
                       "order by CODIGO"),
        {{"u", ctx.user()}});
    // Each row is taken by reference because COD and TOTAL are added to it; the detail band later
    // finds them by these names like any queried column.
    for (QVariantMap& r : rows) {
        r.insert(QStringLiteral("COD"), codeKind == u'F' ? r.value(QStringLiteral("N_FABRICANTE")).toString()
                                                         : r.value(QStringLiteral("COD_PRO")).toString());
        // the value the form's running total took for this item
        r.insert(QStringLiteral("TOTAL"), QVariant::fromValue(itemValue(r.value(QStringLiteral("QTDE")).toDouble(),
                                                                        r.value(QStringLiteral("VALOR")).toDouble())));
    }
    items_.setRows(rows);
    const QVector<QVariantMap> company = queryRows(tr, QStringLiteral("select first 1 * from EMPRESA"));
    // With no EMPRESA row the map is empty, and the lookups below give empty strings and empty
    // logo bytes instead of failing.
    const QVariantMap emp = company.isEmpty() ? QVariantMap() : company.first();
    QVariantMap header;
    // Without a document number, or when its row is gone, header stays empty and the signature
    // lines print as bare captions.
    if (document) {
        const QVector<QVariantMap> h =
            queryRows(tr, QStringLiteral("select DATA_ENTRADA, USUARIO, APROVADOR from ENTRADA where CODIGO = :c"),
                      {{"c", *document}});
        if (!h.isEmpty())
            header = h.first();
    }

    const QFont small = reportFont(8);
    const QFont bold = reportFont(9, true);
    const QString mask = QStringLiteral("###########,0.00");
    Band* top = addBand(BandKind::PageHeader, mm(44));
    auto* logo = top->add<Image>(QRectF(0, 0, mm(40), mm(20)));
    logo->keepAspect = true;
    logo->loadData(emp.value(QStringLiteral("LOGO")).toByteArray());
    auto* name = top->addLabel(QRectF(mm(45), 0, mm(100), mm(6)), emp.value(QStringLiteral("NOME")).toString(), bold);
    name->enabled = false;  // the layout keeps the company's name off the page
    top->addLabel(QRectF(mm(160), 0, mm(12), mm(4)), QStringLiteral("Pag.:"), small);
    top->add<SysData>(QRectF(mm(172), 0, mm(18), mm(4)), SysData::Kind::PageNumber)->font = small;
    top->addLabel(QRectF(mm(45), mm(8), mm(140), mm(7)), in.caption + QStringLiteral(" - N. ") + in.numero,
                  reportFont(13, true))
        ->name = QStringLiteral("QRTitulo");
    top->addLabel(QRectF(mm(45), mm(17), mm(140), mm(5)),
                  QStringLiteral("Fornecedor: ") + in.codFor + QStringLiteral(" - ") + in.fornecedor, bold)
        ->name = QStringLiteral("QRFornecedor");
    top->addLabel(QRectF(mm(45), mm(23), mm(60), mm(5)),
                  kit::text::formatDate(header.value(QStringLiteral("DATA_ENTRADA")).toDate()), small);
    // Three headings stand over two kinds of data: 'F' prints N_FABRICANTE, while 'C' and any
    // other character both print COD_PRO and differ only in the wording.
    const QString codeCaption = codeKind == u'F'   ? QStringLiteral("COD.FABR")
                                : codeKind == u'C' ? QStringLiteral("COD.PROD")
                                                   : QStringLiteral("COD. PROD.");
    top->addLine(QRectF(0, mm(36), mm(190), 0));
    top->addLabel(QRectF(0, mm(38), mm(25), mm(4)), codeCaption, bold);
    top->addLabel(QRectF(mm(27), mm(38), mm(90), mm(4)), QStringLiteral("PRODUTO"), bold);
    // Each column is 24 mm wide and starts where the one before it ends: 118, 142, 166, so the
    // last closes at 190, the width of the ruled lines. The detail cells below repeat these
    // numbers and must move with them.
    for (auto [x, t] : {std::pair{118.0, "QTDE"}, {142.0, "VLR. UNIT."}, {166.0, "VLR. TOTAL"}}) {
        Label* l = top->addLabel(QRectF(mm(x), mm(38), mm(24), mm(4)), QString::fromUtf8(t), bold);
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
    }
    top->addLine(QRectF(0, mm(43), mm(190), 0));

    // The band is given the address of items_, which is a member so that the rows last as long as
    // the report that draws them.
    Band* line = setDetail(&items_, mm(5));
    line->add<DataText>(QRectF(0, 0, mm(25), mm(4)), &items_, QStringLiteral("COD"))->font = small;
    line->add<DataText>(QRectF(mm(27), 0, mm(90), mm(4)), &items_, QStringLiteral("PRODUTO"))->font = small;
    for (auto [x, f] : {std::pair{118.0, "QTDE"}, {142.0, "VALOR"}, {166.0, "TOTAL"}}) {
        auto* d = line->add<DataText>(QRectF(mm(x), 0, mm(24), mm(4)), &items_, QString::fromLatin1(f), mask);
        d->alignment = Qt::AlignRight;
        d->autoSize = false;
        d->font = small;
        d->name = QString::fromLatin1(f);
    }

    Band* sum = addBand(BandKind::Summary, mm(60));
    sum->addLine(QRectF(0, mm(1), mm(190), 0));
    // The typed terms stop at their cell, short of the totals beside them.
    sum->addLabel(QRectF(0, mm(3), mm(110), mm(4)), QStringLiteral("Prazo Pgto: ") + in.prazo, small)->overflow =
        TextControl::Overflow::Cut;
    sum->addLabel(QRectF(0, mm(8), mm(110), mm(4)), QStringLiteral("Cond. Pgto: ") + in.condicao, small)->overflow =
        TextControl::Overflow::Cut;
    int row = 0;
    // These are the form's own texts, not sums of the rows read above. They sit 5 mm apart, at 3,
    // 8 and 13 mm, and are named QRTotal0 to QRTotal2.
    for (auto [caption, value] : {std::pair{QStringLiteral("Total Produtos:"), in.totalProdutos},
                                  {QStringLiteral("Frete-Outros:"), in.totalFrete},
                                  {QStringLiteral("Total Geral:"), in.valorTotal}}) {
        sum->addLabel(QRectF(mm(120), mm(3 + 5 * row), mm(35), mm(4)), caption, bold);
        Label* v = sum->addLabel(QRectF(mm(156), mm(3 + 5 * row), mm(34), mm(4)), value, bold);
        v->alignment = Qt::AlignRight;
        v->autoSize = false;
        v->name = QStringLiteral("QRTotal%1").arg(row);
        ++row;
    }
    sum->addLabel(QRectF(0, mm(20), mm(90), mm(4)),
                  QStringLiteral("Elaborador por: ") + header.value(QStringLiteral("USUARIO")).toString(), small);
    sum->addLabel(QRectF(mm(95), mm(20), mm(90), mm(4)),
                  QStringLiteral("Autorizado por: ") + header.value(QStringLiteral("APROVADOR")).toString(), small);
    auto* occ = sum->add<Memo>(QRectF(0, mm(27), mm(190), mm(30)));
    // An empty occurrence still splits into one empty line. The memo ends at 57 mm, inside the 60
    // mm band.
    occ->lines = in.occurrence.split(QLatin1Char('\n'));
    occ->font = small;

    Band* foot = addBand(BandKind::PageFooter, mm(8));
    Label* addr = foot->addLabel(QRectF(0, mm(2), mm(190), mm(4)),
                                 emp.value(QStringLiteral("ENDERECO")).toString() + QStringLiteral(" - Fone: ") +
                                     emp.value(QStringLiteral("TELEFONE")).toString() + QStringLiteral(" CEP: ") +
                                     emp.value(QStringLiteral("CEP")).toString() + QStringLiteral(" - ") +
                                     emp.value(QStringLiteral("BAIRRO")).toString() + QStringLiteral(" - ") +
                                     emp.value(QStringLiteral("CIDADE")).toString() + QStringLiteral("-") +
                                     emp.value(QStringLiteral("ESTADO")).toString() + QStringLiteral(" - ") +
                                     emp.value(QStringLiteral("EMAIL")).toString(),
                                 small);
    addr->alignment = Qt::AlignHCenter;
    addr->autoSize = false;
}

}  // namespace purchasing::purchases
