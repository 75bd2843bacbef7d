/*
 * Prints the current user's X_MOVDIA rows as an A4 list, one line per row, between a page header
 * and a legend at the foot. The constructor reads the rows, lays out the bands and registers the
 * callbacks that fill them during printing. QuickRep1BeforePrint clears the style and shows or
 * hides the value columns, then DetailBeforePrint restyles the same labels for each row. Because
 * style_ passes from one row to the next, the rows have to print in CODIGO order.
 */
#include "printing/serviceorders/U_Comparad.h"

#include "printing/serviceorders/ServiceOrderDocument.h"

#include "kit/db/Transaction.h"
#include "kit/text/Money.h"

namespace printing::serviceorders {

using namespace kit::report;

namespace {

// Indexed like cells_ and the CPn columns, not by label number: index 3 is QRLabel1 and shows CP4.
const char* const kComparadCellNames[] = {"QRLabel8", "QRLabel9", "QRLabel10", "QRLabel1",
                                          "QRLabel2", "QRLabel3", "QRLabel4",  "QRLabel12"};

}  // namespace

TF_Comparad::TF_Comparad(const ServiceOrderPrintContext& ctx) : ctx_(ctx)
{
    title = QStringLiteral("Movimentação Diária");
    page = PageSetup::a4();
    page.margins(10, 10, 10, 10);
    // The page header prints the page total as well as the page number, and the total is known
    // only once all pages have been laid out.
    twoPass = true;
    {
        // The query only reads, so the transaction ends in a rollback. The rows stay in Qy_Movdia
        // after this block closes it.
        kit::db::Transaction tr(*ctx_.db, kit::db::EndAction::Rollback);
        Qy_Movdia.setRows(queryRows(tr, QStringLiteral("select * from X_MOVDIA where USUARIO = :u order by CODIGO"),
                                    {{QStringLiteral("u"), ctx_.user}}));
    }
    const double width = mm(190);

    Band* header = addBand(BandKind::PageHeader, 52, QStringLiteral("QRBand1"));
    Label* empresa = header->addLabel(QRectF(0, 0, 500, 18), columnText(ctx_.empresa, "NOME"), reportFont(12, true));
    empresa->name = QStringLiteral("lbEmpresa");
    Label* pedido =
        header->addLabel(QRectF(0, 22, 500, 16),
                         QStringLiteral("Comparativo referente a execução do Pedido: ") + QString::number(ctx_.N_VENDA),
                         reportFont(10, true));
    pedido->name = QStringLiteral("lbPedido");
    header->addLabel(QRectF(width - 200, 0, 50, 12), QStringLiteral("Dt. Imp.:"), reportFont(8, true));
    header->add<SysData>(QRectF(width - 150, 0, 70, 12), SysData::Kind::Date)->font = reportFont(8);
    lbPagina = header->addLabel(QRectF(width - 80, 0, 80, 12), {}, reportFont(8, true));
    lbPagina->name = QStringLiteral("lbPagina");
    lbPagina->alignment = Qt::AlignRight;
    lbPagina->autoSize = false;
    header->addLine(QRectF(0, 48, width, 1));
    header->beforePrint = [this](Band&, bool&) {
        lbPagina->caption =
            QStringLiteral("PAG ") + QString::number(pageNumber()) + u'/' + QString::number(pageCount());
    };

    Band* detail = setDetail(&Qy_Movdia, 17, QStringLiteral("QRBand2"));
    QRLabel7 = detail->addLabel(QRectF(15, 2, 220, 13), {});
    QRLabel7->name = QStringLiteral("QRLabel7");
    // The width stays at 220, so the text ends at 235, just short of the first cell at 238.
    QRLabel7->autoSize = false;
    // The totals' long texts wrap within their column.
    QRLabel7->wordWrap = true;
    QRLabel7->autoStretch = true;
    for (int i = 0; i < 8; ++i) {
        // Cells start every 62 units and are 60 wide, leaving a gap of 2. The last one, at 672, is
        // only 20 wide and centred.
        const double w = i == 7 ? 20 : 60;
        cells_[i] = detail->addLabel(QRectF(238 + i * 62, 2, w, 13), {});
        cells_[i]->name = QString::fromLatin1(kComparadCellNames[i]);
        cells_[i]->alignment = i == 7 ? Qt::AlignHCenter : Qt::AlignRight;
        cells_[i]->autoSize = false;
    }
    QRShape1 = detail->addLine(QRectF(0, 16, width, 1));
    QRShape1->name = QStringLiteral("QRShape1");
    QRShape2 = detail->addLine(QRectF(0, 0, width, 1));
    QRShape2->name = QStringLiteral("QRShape2");
    detail->beforePrint = [this](Band&, bool&) { DetailBeforePrint(); };

    Band* footer = addBand(BandKind::PageFooter, 18, QStringLiteral("QRBand3"));
    footer->addLine(QRectF(0, 1, width, 1));
    footer
        ->addLabel(QRectF(0, 4, width, 12),
                   QStringLiteral("N=Não Autorizada     A=Autorizada       C=Concluida      "
                                  "E=Romaneio de Entrega"),
                   reportFont(8))
        ->name = QStringLiteral("lbLegenda");
    onBeforePrint(this, &TF_Comparad::QuickRep1BeforePrint);
}

void TF_Comparad::QuickRep1BeforePrint()
{
    // A style left from an earlier run would otherwise be applied to leading rows that have no
    // known CD3.
    style_.clear();
    // Without the values, the sold and executed values, the balance and the
    // letter stay out.
    for (int i : {2, 5, 6, 7})
        cells_[i]->enabled = !ctx_.CheckBox15;
}

void TF_Comparad::DetailBeforePrint()
{
    const auto text = [this](const char* c) {
        const QVariant v = Qy_Movdia.value(QString::fromLatin1(c));
        return v.isNull() ? QString() : v.toString();
    };
    const QString cd3 = text("CD3");
    // A line without a known style keeps the previous line's.
    static const QStringList known{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                   QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    if (known.contains(cd3))
        style_ = cd3;
    // Style 1 is bold 9 pt, styles 2, 3 and 5 bold 8 pt, styles 4 and 6 regular 8 pt. Before any
    // known code has been met, style_ is empty and gives bold 8 pt with no rules.
    const bool bold = style_ != QLatin1String("4") && style_ != QLatin1String("6");
    const double size = style_ == QLatin1String("1") ? 9 : 8;
    const QFont f = reportFont(size, bold);
    QRLabel7->font = f;
    // The label is reused for each row, so its position is set both ways; a row after a style 6
    // row returns to 15.
    QRLabel7->rect.moveLeft(style_ == QLatin1String("6") ? 0 : 15);
    QRLabel7->caption = text("HISTORICO");
    static const char* const cellFields[] = {"CP1", "CP2", "CP3", "CP4", "CP5", "CP6", "CP7", "CP8"};
    for (int i = 0; i < 8; ++i) {
        cells_[i]->font = f;
        cells_[i]->caption = text(cellFields[i]);
    }
    // A zero balance prints blank.
    if (const auto balance = kit::text::Money::parse(cells_[6]->caption); balance && balance->isZero())
        cells_[6]->caption.clear();
    // QRShape1 lies at the bottom of the row and closes a style 3 line; QRShape2 lies at the top
    // and opens a style 2 or 5 line.
    QRShape1->enabled = style_ == QLatin1String("3");
    QRShape2->enabled = style_ == QLatin1String("2") || style_ == QLatin1String("5");
}

}  // namespace printing::serviceorders
