/*
 * Prints the rows of a search as a list, in a plain form and in a detailed form that adds each
 * document's items and money totals. The base class builds the header and the document band and
 * fills its computed labels before each print; the derived class hangs an item band and a summary
 * under it. Totals are gathered while the item band prints, so they depend on the print order:
 * reset at the start, add per item, show in the summary.
 */
#include "operations/osside/U_Relped_rm.h"

#include "operations/osside/OsLists.h"

#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

namespace operations::osside {

using namespace kit::report;

namespace {

constexpr double kRelpedWidth = 1047;  // A4 landscape within 10 mm margins

// Every label here keeps its given box, which lets the right-aligned figures line up and holds
// long text to its column.
Label* relpedLabel(Band* b, const QString& name, const QRectF& r, const QString& caption, const QFont& f)
{
    Label* l = b->addLabel(r, caption, f);
    l->name = name;
    l->autoSize = false;
    return l;
}

}  // namespace

TF_Relped_rm::TF_Relped_rm(const OsSearchView& view) : TF_Relped_rm(view, false) {}

// The flag changes only the title and two captions; the items themselves are added by the derived
// constructor. Qy_Movimento takes the search's rows directly, so no query is made for the
// documents and they print in the order of view.rows.
TF_Relped_rm::TF_Relped_rm(const OsSearchView& view, bool detailed) : Qy_Movimento(view.rows)
{
    title = QStringLiteral("Relação de Orçamentos e Pedidos");
    page = PageSetup::a4Landscape();
    const QFont cap = reportFont(8, true);
    const QFont v = reportFont(8);

    Band* header = addBand(BandKind::PageHeader, 58, QStringLiteral("QRBand1"));
    QRLabel1 = relpedLabel(header, QStringLiteral("QRLabel1"), QRectF(0, 2, 860, 18),
                           detailed ? osDetailedListTitle(view.status) : osListTitle(view), reportFont(11, true));
    header->add<SysData>(QRectF(880, 2, 160, 14), SysData::Kind::PageNumber, QStringLiteral("Pag.: "))->font = v;
    header->add<SysData>(QRectF(880, 16, 160, 14), SysData::Kind::DateTime, QStringLiteral("Data: "))->font = v;
    header->addLine(QRectF(0, 34, kRelpedWidth, 1));
    relpedLabel(header, {}, QRectF(0, 38, 90, 14), QStringLiteral("Numero"), cap);
    relpedLabel(header, {}, QRectF(95, 38, 380, 14), QStringLiteral("Descr/Histórico"), cap);
    relpedLabel(header, {}, QRectF(480, 38, 80, 14), QStringLiteral("Data"), cap);
    relpedLabel(header, {}, QRectF(565, 38, 80, 14), QStringLiteral("Dt.Entrega"), cap);
    relpedLabel(header, {}, QRectF(650, 38, 90, 14), QStringLiteral("Status Entr."), cap);
    // Only the caption differs between the two lists; the column below shows osProductionStatus in
    // both.
    relpedLabel(header, {}, QRectF(745, 38, 90, 14), detailed ? QStringLiteral("Status") : QStringLiteral("Conclusão"),
                cap);
    relpedLabel(header, {}, QRectF(840, 38, 90, 14),
                detailed ? QStringLiteral("Prev.Entr.") : QStringLiteral("Prev. Entrega"), cap);
    header->addLine(QRectF(0, 54, kRelpedWidth, 1));

    QRBand2 = setDetail(&Qy_Movimento, 17, QStringLiteral("QRBand2"));
    // This label, lbStatusEntr and lbConclusao are worked out from several fields, so they are
    // left empty here and filled by fillLine for each document.
    lbNumero = relpedLabel(QRBand2, QStringLiteral("lbNumero"), QRectF(0, 1, 90, 14), {}, v);
    auto data = [this, &v](const char* field, double x, double w, const QString& format = {}) {
        auto* d = QRBand2->add<DataText>(QRectF(x, 1, w, 14), &Qy_Movimento, QString::fromLatin1(field), format);
        d->name = QString::fromLatin1(field);
        d->font = v;
        d->autoSize = false;
    };
    data("NOMCLI", 95, 380);
    data("DATA", 480, 80, QStringLiteral("dd/MM/yyyy"));
    data("DT_ENTREGA", 565, 80, QStringLiteral("dd/MM/yyyy"));
    lbStatusEntr = relpedLabel(QRBand2, QStringLiteral("lbStatusEntr"), QRectF(650, 1, 90, 14), {}, v);
    lbConclusao = relpedLabel(QRBand2, QStringLiteral("lbConclusao"), QRectF(745, 1, 90, 14), {}, v);
    data("ENTREGA", 840, 80, QStringLiteral("dd/MM/yyyy"));
    QRBand2->onBeforePrint(this, &TF_Relped_rm::QRBand2BeforePrint);
}

// The three text functions take a row map, so the fields they work from are copied out of the
// current document. If one of them comes to need another field, it must be added to this list or
// it will be absent from the map.
void TF_Relped_rm::fillLine()
{
    QVariantMap row;
    for (const char* f : {"ORC_ORIGEM", "CODIGO", "TIPO", "DT_ENTREGA", "DT_CONCLUSAO"})
        row.insert(QString::fromLatin1(f), Qy_Movimento.value(QString::fromLatin1(f)));
    lbNumero->caption = osListNumber(row);
    lbStatusEntr->caption = osDeliveryStatus(row);
    lbConclusao->caption = osProductionStatus(row);
}

void TF_Relped_rm::QRBand2BeforePrint(Band&, bool&)
{
    fillLine();
}

// The base constructor runs first and sets the document band, so the item band is added under an
// existing detail.
TF_Relped1_rm::TF_Relped1_rm(const OsSearchView& view) : TF_Relped_rm(view, true)
{
    {
        // Every document's items, read once: each pass walks the same rows.
        kit::db::Transaction tr(*view.db, kit::db::EndAction::Rollback);
        QVector<QVariantMap> items;
        // One query per document, appended in list order and sorted by I_VENDAS within each; a
        // document without items adds nothing.
        for (const QVariantMap& doc : view.rows) {
            const QVector<QVariantMap> own =
                queryRows(tr, QStringLiteral("select * from MOVENTREGA1 where N_VENDAS = :codigo order by I_VENDAS"),
                          {{QStringLiteral("codigo"), doc.value(QStringLiteral("CODIGO"))}});
            items += own;
        }
        Qy_Movimento1.setRows(items);
    }
    // Narrows the full item list to the document being printed, comparing the keys as text so that
    // their stored types need not agree.
    Qy_Movimento1.setFilter([this](const QVariantMap& i) {
        return i.value(QStringLiteral("N_VENDAS")).toString() ==
               Qy_Movimento.value(QStringLiteral("CODIGO")).toString();
    });
    const QFont v = reportFont(8);
    QRSubDetail1 = addSubDetail(&Qy_Movimento1, 15, QStringLiteral("QRSubDetail1")).detail;
    auto data = [this, &v](const char* field, double x, double w) {
        auto* d = QRSubDetail1->add<DataText>(QRectF(x, 1, w, 13), &Qy_Movimento1, QString::fromLatin1(field));
        d->name = QString::fromLatin1(field);
        d->font = v;
        d->autoSize = false;
    };
    data("COD_ITEM", 20, 60);
    data("COD_PRODUTO", 85, 70);
    data("DESCRICAO", 160, 330);
    data("LIQUIDACAO", 495, 20);
    data("AMBIENTE", 520, 250);
    // The right edges are chosen together: the subtotal ends at 895 + 120 = 1015, as do the
    // summary's line (775 + 240) and the grand total (855 + 160), so the total stands under the
    // subtotals.
    lbValor = relpedLabel(QRSubDetail1, QStringLiteral("lbValor"), QRectF(775, 1, 110, 13), {}, v);
    lbValor->alignment = Qt::AlignRight;
    lbSubTotal = relpedLabel(QRSubDetail1, QStringLiteral("lbSubTotal"), QRectF(895, 1, 120, 13), {}, v);
    lbSubTotal->alignment = Qt::AlignRight;
    // the lines grey first, then white, in turn through the whole list
    QRSubDetail1->shading = Shading{QColor(244, 244, 244), Qt::white};
    QRSubDetail1->onBeforePrint(this, &TF_Relped1_rm::QRSubDetail1BeforePrint);

    Band* summary = addBand(BandKind::Summary, 24, QStringLiteral("QRBand3"));
    summary->addLine(QRectF(775, 2, 240, 1));
    relpedLabel(summary, {}, QRectF(700, 6, 70, 14), QStringLiteral("TOTAL:"), reportFont(9, true));
    lbTotal = relpedLabel(summary, QStringLiteral("lbTotal"), QRectF(855, 6, 160, 14), {}, reportFont(9, true));
    lbTotal->alignment = Qt::AlignRight;
    summary->onBeforePrint(this, &TF_Relped1_rm::QRBand3BeforePrint);
    // Registered on the report itself rather than on a band, to clear the sums before the bands
    // print.
    onBeforePrint(this, &TF_Relped1_rm::QuickRep1BeforePrint);
}

// The sums live in the object, so a further pass without this reset would add to the last one: a
// list worth 180 would show 360. Clearing subTotalOf_ as well makes the first document start a new
// subtotal.
void TF_Relped1_rm::QuickRep1BeforePrint()
{
    total_ = {};
    subTotal_ = {};
    subTotalOf_ = {};
}

void TF_Relped1_rm::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const QVariant doc = Qy_Movimento.value(QStringLiteral("CODIGO"));
    // A change of document restarts the subtotal but not the total. Items of 100 and 50 in one
    // document and 30 in the next show subtotals 100, 150 and 30, and leave a total of 180.
    if (doc != subTotalOf_) {
        subTotalOf_ = doc;
        subTotal_ = {};
    }
    // Sums are kept as Money rather than double, so they do not gather binary rounding errors over
    // a long list.
    const auto valor = kit::text::Money::fromVariant(Qy_Movimento1.value(QStringLiteral("TOTAL_VISTA")));
    subTotal_ += valor;
    total_ += valor;
    lbValor->caption = kit::text::formatFloat(QStringLiteral("##########,0.00"), valor);
    lbSubTotal->caption = kit::text::formatFloat(QStringLiteral("##########,0.00"), subTotal_);
}

// total_ is complete only once the last item band has printed, which is why it is shown in the
// summary and not in the page header.
void TF_Relped1_rm::QRBand3BeforePrint(Band&, bool&)
{
    lbTotal->caption = kit::text::formatFloat(QStringLiteral("#############,0.00"), total_);
}

}  // namespace operations::osside
