/*
 * Previews the materials a client delivered for the order in the sales form, as a list to sign or
 * as one large label per material. Both openers run one template, which finds the form, checks
 * that the order has rows and shows the layout. A layout binds its detail band to Qy_MatCli when
 * built, fills that row set when printing starts, and copies the current row into the controls
 * before each band prints. The layouts hold the sheet context by reference, so it must outlive
 * them.
 */
#include "printing/layouts/customer/ClientMaterialPrints.h"

#include "printing/layouts/FormRows.h"

#include "kit/db/Transaction.h"
#include "kit/report/Units.h"
#include "kit/ui/Prompts.h"

#include <QDate>

namespace printing {

using namespace kit::report;

QVector<QVariantMap> clientMaterials(kit::db::Transaction& tr, const QString& pedido)
{
    // The order number arrives as text: " 123 " is bound as 123, while an empty text or "12A"
    // returns no rows without a query.
    bool isNumber = false;
    const qlonglong number = pedido.trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return {};
    return queryRows(tr,
                     QStringLiteral("select CODIGO, DATA, PEDIDO, CODCLI, NOMCLI, AMBIENTE, DESCRICAO from MAT_CLI "
                                    "where PEDIDO = :pedido order by AMBIENTE, CODIGO"),
                     QVariantMap{{QStringLiteral("pedido"), number}});
}

namespace {

// A null date prints as an empty text, so the caption keeps no stray value.
QString dateText(const QVariant& v)
{
    return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// Layout must be a Report that can be built from a SheetContext. Accepted comes back only when the
// preview returns true; a missing form, an order without rows and a false preview all give
// Rejected.
template <class Layout>
int showMaterials(QWidget* owner)
{
    sales::TF_Vendas* form = salesFormForSheets();
    if (!form)
        return QDialog::Rejected;
    const SheetContext ctx = SheetContext::fromSalesForm(*form);
    // These rows only decide whether there is anything to print; the layout runs the same query
    // again when it starts.
    if (clientMaterials(*ctx.work, ctx.faces.numero).isEmpty()) {
        kit::ui::prompts().information(kSemDadosParaImpressao);
        return QDialog::Rejected;
    }
    Layout layout(ctx);
    return kit::report::preview(layout, owner) ? QDialog::Accepted : QDialog::Rejected;
}

}  // namespace

// ---- the list ---------------------------------------------------------------

TF_RelMatCli::TF_RelMatCli(const SheetContext& ctx) : ctx_(ctx)
{
    title = QStringLiteral("Relação de Materiais do Cliente");
    page = PageSetup::a4();
    firstPageHeader = true;

    Band* QRBand1 = addBand(BandKind::PageHeader, mm(14), QStringLiteral("QRBand1"));
    QRBand1->frame.top = QRBand1->frame.bottom = true;
    QRBand1->addLabel(QRectF(mm(1), mm(1), mm(150), mm(6)),
                      QStringLiteral("RELAÇÃO DE MATERIAIS ENTREGUES PELO CLIENTE"), reportFont(12, true));
    lbPedido = QRBand1->addLabel(QRectF(mm(1), mm(8.5), mm(170), mm(4.5)), {}, reportFont(8, true));
    lbPedido->name = QStringLiteral("lbPedido");
    QRBand1->addLabel(QRectF(mm(172), mm(1), mm(8), mm(4.5)), QStringLiteral("Pg.:"), reportFont(8));
    QRBand1->add<SysData>(QRectF(mm(180), mm(1), mm(10), mm(4.5)), SysData::Kind::PageNumber)->font = reportFont(8);
    QRBand1->onBeforePrint(this, &TF_RelMatCli::QRBand1BeforePrint);

    // Plain numbers here are report units, not millimetres. The captions end at 18 and the memo
    // runs from 20 to 71, which leaves the dotted line at 76 clear inside the band of 80.
    Band* QRSubDetail1 = setDetail(&Qy_MatCli, 80, QStringLiteral("QRSubDetail1"));
    lbAmbiente = QRSubDetail1->addLabel(QRectF(mm(1), 2, mm(140), 16), {}, reportFont(8, true));
    lbAmbiente->name = QStringLiteral("lbAmbiente");
    lbData = QRSubDetail1->addLabel(QRectF(mm(160), 2, mm(30), 16), {}, reportFont(8));
    lbData->name = QStringLiteral("lbData");
    lbData->alignment = Qt::AlignRight;
    // The description as typed, whole: the box grows downwards with its
    // lines, and the material's line with it (the client signs this list).
    QRDBMemo1 = QRSubDetail1->add<Memo>(QRectF(mm(1), 20, 347, 51));
    QRDBMemo1->name = QStringLiteral("QRDBMemo1");
    QRDBMemo1->font = reportFont(8);
    QRDBMemo1->wordWrap = true;
    QRDBMemo1->autoStretch = true;
    QRSubDetail1->addLine(QRectF(0, 76, mm(190), 0))->penStyle = Qt::DotLine;
    QRSubDetail1->onBeforePrint(this, &TF_RelMatCli::QRSubDetail1BeforePrint);

    // The signature block follows the last material. Its lowest label ends at 18 + 4 = 22 mm,
    // within the band's 24.
    Band* QRBand2 = addBand(BandKind::Summary, mm(24), QStringLiteral("QRBand2"));
    QRBand2->frame.bottom = true;
    QRBand2->addLabel(QRectF(mm(1), mm(8), mm(10), mm(4)), QStringLiteral("Ass.:"), reportFont(8));
    QRBand2->addLine(QRectF(mm(1), mm(12.5), mm(100), 0));
    QRBand2->addLabel(QRectF(mm(1), mm(13.5), mm(100), mm(4)), QStringLiteral("Nome:"), reportFont(8));
    QRBand2->addLabel(QRectF(mm(1), mm(18), mm(100), mm(4)), QStringLiteral("Doc.:"), reportFont(8));
    onBeforePrint(this, &TF_RelMatCli::QuickRep1BeforePrint);
}

void TF_RelMatCli::QuickRep1BeforePrint()
{
    // Read at the start of printing rather than in the constructor; until then the detail band is
    // bound to an empty row set.
    Qy_MatCli.setRows(clientMaterials(*ctx_.work, ctx_.faces.numero));
}

void TF_RelMatCli::QRBand1BeforePrint(Band&, bool&)
{
    // The client of the sales document, not of the material rows.
    const QVariantMap& h = ctx_.faces.header;
    lbPedido->caption = QStringLiteral("PEDIDO N.: ") + SheetContext::text(h, "CODIGO") +
                        QStringLiteral("  CLIENTE: ") + SheetContext::text(h, "CODCLI") + QStringLiteral(" - ") +
                        SheetContext::text(h, "NOMCLI");
}

// Sets all three controls for every row, so nothing of the preceding material remains.
void TF_RelMatCli::QRSubDetail1BeforePrint(Band&, bool&)
{
    lbAmbiente->caption = QStringLiteral("AMBIENTE:-  ") + Qy_MatCli.value(QStringLiteral("AMBIENTE")).toString();
    lbData->caption = dateText(Qy_MatCli.value(QStringLiteral("DATA")));
    QRDBMemo1->setText(Qy_MatCli.value(QStringLiteral("DESCRICAO")).toString());
}

// ---- the labels ---------------------------------------------------------------

TF_RelMat_Dkt::TF_RelMat_Dkt(const SheetContext& ctx) : ctx_(ctx)
{
    title = QStringLiteral("Materiais do Cliente");
    // The margin of 10 on each side leaves 297 - 20 = 277 by 148.5 - 20 = 128.5 mm, the sizes the
    // controls below are laid out to.
    page = PageSetup::custom(297, 148.5, 10);
    // One label a sheet: the band fills the printable height.
    Band* QRBand1 = setDetail(&Qy_MatCli, mm(128.5), QStringLiteral("QRBand1"));
    lbCliente = QRBand1->addLabel(QRectF(0, 0, mm(277), mm(22)), {}, reportFont(48, true));
    lbCliente->name = QStringLiteral("lbCliente");
    lbCliente->autoSize = false;
    lbAmbiente = QRBand1->addLabel(QRectF(0, mm(26), mm(200), mm(13)), {}, reportFont(28));
    lbAmbiente->name = QStringLiteral("lbAmbiente");
    // The fixed box ends at 200 mm, exactly where the order number's box begins.
    lbAmbiente->autoSize = false;
    lbPedido = QRBand1->addLabel(QRectF(mm(200), mm(26), mm(77), mm(13)), {}, reportFont(28));
    lbPedido->name = QStringLiteral("lbPedido");
    lbPedido->alignment = Qt::AlignRight;
    lbPedido->autoSize = false;
    // The label's width, down to its foot: a longer description goes on to
    // the next lines on the label's free paper rather than being cut after
    // its first.
    QRDBMemo1 = QRBand1->add<Memo>(QRectF(0, mm(42), mm(277), mm(128.5 - 42)));
    QRDBMemo1->name = QStringLiteral("QRDBMemo1");
    QRDBMemo1->font = reportFont(28);
    // No autoStretch here, unlike the list: the box already reaches the band's foot, 42 + 86.5 =
    // 128.5 mm.
    QRDBMemo1->wordWrap = true;
    QRBand1->onBeforePrint(this, &TF_RelMat_Dkt::QRBand1BeforePrint);
    onBeforePrint(this, &TF_RelMat_Dkt::QuickRep1BeforePrint);
}

void TF_RelMat_Dkt::QuickRep1BeforePrint()
{
    Qy_MatCli.setRows(clientMaterials(*ctx_.work, ctx_.faces.numero));
}

void TF_RelMat_Dkt::QRBand1BeforePrint(Band&, bool&)
{
    // The client stored with the material row.
    const auto v = [this](const char* c) { return Qy_MatCli.value(QString::fromLatin1(c)).toString(); };
    // The list names the client from the sales header instead, so the two prints differ if the
    // stored rows do.
    lbCliente->caption = v("CODCLI") + QStringLiteral(" - ") + v("NOMCLI");
    lbAmbiente->caption = QStringLiteral("AMBIENTE: ") + v("AMBIENTE");
    lbPedido->caption = QStringLiteral("PED. ") + v("PEDIDO");
    QRDBMemo1->setText(v("DESCRICAO"));
}

// The template argument alone chooses the layout; the checks and the result codes are shared with
// the labels.
int showClientMaterialList(QWidget* owner)
{
    return showMaterials<TF_RelMatCli>(owner);
}

int showClientMaterialLabels(QWidget* owner)
{
    return showMaterials<TF_RelMat_Dkt>(owner);
}

}  // namespace printing
