/*
 * Builds and fills the printed budget or order in six variants that share one set of bands and
 * differ by tests on model_. The constructor creates the header, room, item, room footer, closing
 * and address bands and registers their handlers; the title band is added separately through
 * buildTitle. At print time QuickRep1BeforePrint turns the user's choices into control states and
 * boxes_, then loads the work rows. For each room, QRBand4BeforePrint clears sums_ and
 * subTotalAmbiente_, QRSubDetail1BeforePrint adds the items, and QRSubDetail2BeforePrint prints
 * the result. The closing block takes its amounts from the context c_, not from these running
 * sums.
 */
#include "printing/layouts/budgets/BudgetLayout.h"

#include "printing/dispatch/PrintedLines.h"

#include "printing/layouts/FormRows.h"
#include "printing/layouts/LayoutSkeleton.h"

#include "registers/products/ProductColumns.h"

#include "kit/db/Transaction.h"
#include "kit/report/Fonts.h"
#include "kit/text/Format.h"

#include <QDate>
#include <cmath>

namespace printing::layouts {

using namespace kit::report;

namespace budgetlayout {

// Band coordinates run at 96 to the inch: 210 mm less two margins of 10 leaves 190 mm, and 190 /
// 25.4 * 96 is about 718. Controls that reach the right edge end at this value, such as the total
// cell at 640 with width 78.
constexpr double kPageWidth = 718;  // A4 with 10 mm margins
const QString kMaskSubTotal = QStringLiteral("##########,0.00");
const QString kMaskRoomQtde = QStringLiteral("###########,0.00");
const QString kMaskSets = QStringLiteral("#########,0.00");
// The grey of model 6's and the budget by sets' page header (15921906).
const QColor kHeaderGrey(0xF2, 0xF2, 0xF2);
// Model 4's zebra: the Windows colour 14150892, kept as blue-green-red.
const QColor kZebra(236, 236, 215);
// The dotted line under each set, before its value.
const QString kSetValueLine = QString(134, u'.') + QStringLiteral("  Vlr. do Conj.:     ");

QFont budgetCapFont(double pt = 8)
{
    return reportFont(pt, true, true);
}

// Where each model puts its item columns.
struct ItemColumns {
    double qtyX, qtyW;  // models 4-6: the left column; models 2-3: shares the m² place
    double descX, descW;
    double picX, picW;
    double m2X, m2W;
    // When false, neither the headings nor the cells for length and width are created, so the
    // handlers test hdComp and lbX for null and put() accepts a null label.
    bool measures;
};

// Gives the columns that headings and cells both use, so a change here moves the two together. The
// length, width, unit and price columns are fixed numbers in buildRoomAndItems; the picture slot
// has to end before the length heading at 358, as 308 + 46 = 354 does.
ItemColumns columnsOf(BudgetModel m)
{
    switch (m) {
    case BudgetModel::Model2:
    // The quantity and the square metres have the same place, 476 to 534, in these two models.
    // Both cells are created there, and the shown flags from budgetRowCells decide which of them
    // prints in a row.
    case BudgetModel::Model3: return {476, 58, 0, 300, 304, 50, 476, 58, true};
    case BudgetModel::Model4:
    case BudgetModel::Model5: return {0, 40, 44, 260, 308, 46, 476, 58, true};
    case BudgetModel::Model6: return {0, 40, 44, 372, 420, 50, 476, 58, false};
    case BudgetModel::Sets: break;
    }
    return {0, 40, 0, 541, 550, 50, 476, 58, false};
}

}  // namespace budgetlayout

using namespace budgetlayout;

// The base class takes the context, and from then on the code reads it as c_. No title band is
// made here: buildTitle has to run before printing, because QuickRep1BeforePrint sets the height
// of QRBand3 for the item models without testing the pointer.
BudgetLayout::BudgetLayout(SalesPrintContext context, BudgetModel model)
    : SalesLayout(std::move(context)), model_(model)
{
    title = QStringLiteral("Impressão de Pedidos/Orçamento");
    page = PageSetup::a4();
    if (is(BudgetModel::Sets))
        page.margins(2.65, 10.0, 10.0, 3.44);
    firstPageHeader = true;
    lastPageFooter = true;
    printIfEmpty = true;
    buildHeader();
    buildRoomAndItems();
    buildRoomFooter();
    buildClosingBlock();
    buildFooterAndMargin();
    onBeforePrint(this, &BudgetLayout::QuickRep1BeforePrint);
}

// Creates the page header and keeps the labels of the document box, which stay without their final
// text until QRBand1BeforePrint fills them from the context.
void BudgetLayout::buildHeader()
{
    QRBand1 = addBand(BandKind::PageHeader, 75, QStringLiteral("QRBand1"));
    QRBand1->frame.top = QRBand1->frame.bottom = true;
    if (is(BudgetModel::Model6) || is(BudgetModel::Sets))
        QRBand1->color = kHeaderGrey;
    addLogoAndName();
    // The member QRImage1 is the logo, but the control name "QRImage1" goes to the product picture
    // in buildRoomAndItems. Anything that looks a control up by name has to use "QRImage2" for the
    // logo.
    QRImage1->name = QStringLiteral("QRImage2");
    const DocumentBox box = addDocumentBox();
    lbDigitador = box.typist;
    lbTipo = box.kind;
    lbNumero = box.number;
    lbValidade = box.validity;
    lbData = box.date;
    QRBand1->onBeforePrint(this, &BudgetLayout::QRBand1BeforePrint);
}

// Turns a list of fields into caption and value pairs and remembers what the print handlers need:
// the site fields and rules to hide, the value that may wrap, and the controls under it. The rules
// in the first list stay on the page when the work site is dropped; those in siteRules disappear
// with it.
void BudgetLayout::buildTitle(double height, double heightWithoutSite, std::vector<TitleField> fields,
                              const std::vector<double>& rules, const std::vector<double>& siteRules)
{
    titleHeight_ = height;
    titleHeightWithoutSite_ = heightWithoutSite;
    QRBand3 = addBand(BandKind::Title, height, QStringLiteral("QRBand3"));
    const QFont v = reportFont(8);
    // Entries are taken by non-const reference because each one is moved into titleValues_ at the
    // end of its turn. Nothing may read t after that point.
    for (TitleField& t : fields) {
        // The caption fills the space up to its value. For the client that is 0 to 62, so moving a
        // valueX also changes the caption's width.
        Label* cap = QRBand3->addLabel(QRectF(t.x, t.y, t.valueX - t.x, 13), t.caption, budgetCapFont());
        Label* val = label(QRBand3, QString::fromLatin1(t.name), QRectF(t.valueX, t.y, t.valueWidth, 13), {}, v);
        val->autoSize = false;
        if (t.stretch) {
            val->wordWrap = val->autoStretch = true;
            // The band's handler moves every row under it, captions included,
            // by the lines it adds: it pushes nothing by itself, or the
            // values under it would move twice and leave their captions.
            val->pushesBelow = false;
        }
        if (t.site)
            siteFields_.emplace_back(cap, val);
        // Kept so that QuickRep1BeforePrint can narrow the client's name when the marketing line
        // is on. A title without a field of this name leaves it unset, and the narrowing is
        // skipped.
        if (QLatin1String(t.name) == QLatin1String("lbCliente"))
            lbCliente = val;
        titleValues_.emplace_back(std::move(t), val);
    }
    // Model 2 has no marketing label, which is why step 6 of QuickRep1BeforePrint tests the
    // pointer.
    if (!is(BudgetModel::Model2)) {
        lbMarketing = label(QRBand3, QStringLiteral("lbMarketing"), QRectF(520, 4, 198, 13), {}, v);
        lbMarketing->autoSize = false;
    }
    for (double y : rules)
        QRBand3->addLine(QRectF(0, y, kPageWidth, 1));
    for (double y : siteRules)
        siteRules_.push_back(QRBand3->addLine(QRectF(0, y, kPageWidth, 1)));
    // One value per title can stretch. If several fields ask for it, the last in the list is the
    // one the handler measures.
    for (const auto& [field, value] : titleValues_)
        if (field.stretch)
            stretched_ = value;
    // Runs after all fields and rules are on the band, so that controls() already holds them. With
    // the address at 36 the limit is 37: its own caption stays, while the contact row at 54 and
    // the rule at 90 are recorded. The design top is stored beside each control, so the handler
    // can place it afresh instead of shifting it from wherever it was.
    if (stretched_)
        for (const auto& c : QRBand3->controls())
            if (c->rect.top() > stretched_->rect.top() + 1)
                underStretched_.emplace_back(c.get(), c->rect.top());
    QRBand3->onBeforePrint(this, &BudgetLayout::QRBand3BeforePrint);
}

// Creates the room band with its column headings and the item band below it. The budget by sets
// leaves early with a single memo per row, so the heading and cell pointers are not set for it,
// and later code has to leave before using them or test them.
void BudgetLayout::buildRoomAndItems()
{
    const ItemColumns cols = columnsOf(model_);
    QRBand4 = setDetail(&tAmbiente, is(BudgetModel::Sets) ? 26 : 40, QStringLiteral("QRBand4"));
    if (is(BudgetModel::Sets))
        QRBand4->frame.top = true;
    lbAmbiente =
        label(QRBand4, QStringLiteral("lbAmbiente"), QRectF(0, 3, 500, 18), {}, reportFont(12, true, false, true));
    if (is(BudgetModel::Model4)) {
        // Model 4's text between the room name and the headings. Its width is the full page and
        // its height of 13 is one line; QRBand4BeforePrint fills it for each room.
        mmTexto = QRBand4->add<Memo>(QRectF(0, 22, kPageWidth, 13));
        mmTexto->name = QStringLiteral("QRMemo1");
        mmTexto->font = reportFont(8);
        mmTexto->wordWrap = true;
        mmTexto->autoStretch = true;
        // The headings are placed under it by its lines (showRoomText).
        mmTexto->pushesBelow = false;
    }
    if (!is(BudgetModel::Sets)) {
        // Headings start at 26, under the room name. In model 4 this top is provisional, as
        // QRBand4BeforePrint moves them according to the lines of the room's text.
        auto cap = [this](const char* n, const QString& t, double x, double w, bool right = false) {
            Label* l = label(QRBand4, QString::fromLatin1(n), QRectF(x, 26, w, 13), t, budgetCapFont());
            if (right)
                l->alignment = Qt::AlignRight;
            return l;
        };
        const bool m56 = is(BudgetModel::Model5) || is(BudgetModel::Model6);
        if (is(BudgetModel::Model4) || m56)
            hdQtde = cap("hdQtde", m56 ? QStringLiteral("Peças") : QStringLiteral("Qtde.:"), cols.qtyX, cols.qtyW);
        hdDescricao = cap("hdDescricao", QStringLiteral("Descrição:"), cols.descX, 100);
        hdModelo = cap("hdModelo", is(BudgetModel::Model4) ? QStringLiteral("Mod.") : QStringLiteral("Modelo:"),
                       cols.picX, cols.picW + 4);
        if (cols.measures) {
            hdComp = cap("hdComp", QStringLiteral("Comp.:"), 358, 52, true);
            hdLarg = cap("hdLarg", QStringLiteral("Larg.:"), 420, 52, true);
        }
        // Models 2 and 3 put the quantity heading over the shared column and have no hdM2. Models
        // 4 to 6 already have hdQtde on the left, so this column gets hdM2 instead.
        if (is(BudgetModel::Model2) || is(BudgetModel::Model3))
            hdQtde = cap("hdQtde", QStringLiteral("Qtde.:"), cols.m2X, cols.m2W, true);
        else
            hdM2 = cap("hdM2", is(BudgetModel::Model4) ? QStringLiteral("M2") : QStringLiteral("Qtde"), cols.m2X,
                       cols.m2W, true);
        hdUnd = cap("hdUnd", QStringLiteral("Und.:"), 538, 30);
        hdVlUnit = cap("hdVlUnit", QStringLiteral("Vl.Unit."), 570, 66, true);
        hdVlTotal = cap("hdVlTotal", QStringLiteral("Vl. Total"), 640, 78, true);
    }
    QRBand4->onBeforePrint(this, &BudgetLayout::QRBand4BeforePrint);

    // Ties the items to the room being printed. The filter reads the current row of tAmbiente each
    // time it is called, so the same tMovitemp serves every room without being loaded again.
    // Button1Click and soldRoomSums repeat the same exact comparison on the plain row lists; all
    // three must agree or the sums would cover other rows than those printed.
    tMovitemp.setFilter([this](const QVariantMap& i) {
        // Rooms match as typed: "Cozinha" and "cozinha" are two rooms.
        return i.value(QStringLiteral("AMBIENTE")).toString() == tAmbiente.value(QStringLiteral("NOME")).toString();
    });
    Section& items = addSubDetail(&tMovitemp, is(BudgetModel::Sets) ? 16 : 20, QStringLiteral("QRSubDetail1"));
    QRSubDetail1 = items.detail;
    const QFont f = reportFont(8);
    // A set prints as one wrapped block of text with its value inside it, so this branch needs no
    // cells and returns.
    if (is(BudgetModel::Sets)) {
        mmConjunto = QRSubDetail1->add<Memo>(QRectF(0, 1, 541, 13));
        mmConjunto->name = QStringLiteral("QRMemo1");
        mmConjunto->font = f;
        mmConjunto->wordWrap = true;
        mmConjunto->autoStretch = true;
        QRSubDetail1->onBeforePrint(this, &BudgetLayout::QRSubDetail1BeforePrint);
        return;
    }
    lbDescricao = QRSubDetail1->add<Memo>(QRectF(cols.descX, 2, cols.descW, 13));
    lbDescricao->name = QStringLiteral("lbDescricao");
    // Model 3 keeps the description at its design font; the others print it at 8 points.
    lbDescricao->font = is(BudgetModel::Model3) ? reportFont(7) : f;
    lbDescricao->wordWrap = true;
    lbDescricao->autoStretch = true;
    // Only the left edge and the width are final here. QuickRep1BeforePrint sets the height from
    // the row height, and for model 3 with large pictures it replaces the whole rectangle.
    imgModelo = QRSubDetail1->add<Image>(QRectF(cols.picX, 1, cols.picW, 18));
    imgModelo->name = QStringLiteral("QRImage1");
    imgModelo->keepAspect = true;
    // Cells have a fixed size, so a long value does not widen its label over the next column and
    // right-aligned numbers end on one edge.
    auto cell = [this, &f](const char* n, double x, double w, bool right = true) {
        Label* l = label(QRSubDetail1, QString::fromLatin1(n), QRectF(x, 2, w, 13), {}, f);
        l->autoSize = false;
        if (right)
            l->alignment = Qt::AlignRight;
        return l;
    };
    lbQtde = cell("lbQtde", cols.qtyX, cols.qtyW);
    if (cols.measures) {
        lbComp = cell("lbComp", 358, 50);
        // The "X" between length and width has no cell of its own in BudgetRowCells; the item
        // handler shows it whenever the length is shown.
        lbX = cell("lbX", 410, 8, false);
        lbX->caption = QStringLiteral("X");
        lbLarg = cell("lbLarg", 420, 50);
    }
    lbM2 = cell("lbM2", cols.m2X, cols.m2W);
    lbUnd = cell("lbUnd", 540, 28, false);
    lbVlUnit = cell("lbVlUnit", 570, 66);
    lbVlTotal = cell("lbVlTotal", 640, 78);
    QRSubDetail1->onBeforePrint(this, &BudgetLayout::QRSubDetail1BeforePrint);
}

// The band under a room's items. It is created without a data set and prints what the item handler
// has added up, so it has to come after QRSubDetail1. The four quantity labels do not exist in the
// budget by sets.
void BudgetLayout::buildRoomFooter()
{
    Section& footer = addSubDetail(nullptr, 24, QStringLiteral("QRSubDetail2"));
    QRSubDetail2 = footer.detail;
    const QFont qf = reportFont(7, true, false, !is(BudgetModel::Model4));
    if (!is(BudgetModel::Sets)) {
        auto qty = [this, &qf](const char* n, double x, double w) {
            Label* l = label(QRSubDetail2, QString::fromLatin1(n), QRectF(x, 5, w, 12), {}, qf);
            l->autoSize = false;
            return l;
        };
        lbQtdeMat = qty("lbQtdeMat", 0, 160);
        lbQtdePrv = qty("lbQtdePrv", 160, 112);
        lbQtdeSer = qty("lbQtdeSer", 272, 112);
        lbQtdeMob = qty("lbQtdeMob", 384, 112);
    }
    QString caption = QStringLiteral("Sub Total..........:");
    if (is(BudgetModel::Model4))
        caption = QStringLiteral("Sub Total...:");
    else if (is(BudgetModel::Sets))
        caption = QStringLiteral("Total do Ambiente.:");
    lbSubTotalCap =
        label(QRSubDetail2, QStringLiteral("lbSubTotalCap"), QRectF(500, 5, 126, 14), caption, reportFont(9, true));
    // The frame is a separate control from the label inside it. Hiding the subtotal means
    // switching off the caption, the value and this frame, as step 18 of QuickRep1BeforePrint
    // does.
    frSubTotal = QRSubDetail2->addFrame(QRectF(628, 2, 90, 19));
    lbSubTotal = label(QRSubDetail2, QStringLiteral("lbSubTotal"), QRectF(630, 5, 86, 14), {}, reportFont(9, true));
    lbSubTotal->alignment = Qt::AlignRight;
    lbSubTotal->autoSize = false;
    QRSubDetail2->onBeforePrint(this, &BudgetLayout::QRSubDetail2BeforePrint);
}

// Creates the block after the last room: notes, totals box, delivery and payment, observations and
// signatures. Tops are fixed numbers, and compactSummary sets its own for the observations and
// signatures, so a control added or moved here has to be considered there too.
void BudgetLayout::buildClosingBlock()
{
    QRBand5 = addBand(BandKind::Summary, 347, QStringLiteral("QRBand5"));
    // The frame and the text are kept in one list so that a single choice, CheckBox15, hides both.
    // The totals box beside them is not affected.
    notesFrame_.push_back(QRBand5->addFrame(QRectF(0, 4, 440, 104)));
    QRRichText1 = QRBand5->add<RichText>(QRectF(4, 7, 432, 98));
    QRRichText1->name = QStringLiteral("QRRichText1");
    QRRichText1->font = reportFont(8, false, false, false, QStringLiteral("Times New Roman"));
    notesFrame_.push_back(QRRichText1);

    QRBand5->addFrame(QRectF(450, 4, 268, 104));
    const QFont b = reportFont(is(BudgetModel::Model4) ? 8 : 9, true);
    // The grey bar behind the total runs from 82 to 104, around the total line at 86. It is
    // switched together with the total in step 18, or an empty bar would remain.
    shTotal = QRBand5->add<Shape>(QRectF(452, 82, 264, 22), Shape::Kind::Rectangle);
    shTotal->name = QStringLiteral("shTotal");
    shTotal->brush = QColor(0xE0, 0xE0, 0xE0);
    shTotal->penWidth = 0;
    // Creates one line of the totals box and hands both labels back through the reference
    // parameters, which are the members the handlers later switch on and off.
    auto pair = [this, &b](const char* capName, const char* valName, double y, Label*& cap, Label*& val) {
        cap = label(QRBand5, QString::fromLatin1(capName), QRectF(455, y, 150, 15), {}, b);
        val = label(QRBand5, QString::fromLatin1(valName), QRectF(600, y, 114, 15), {}, b);
        val->alignment = Qt::AlignRight;
        val->autoSize = false;
    };
    pair("capSubTotal", "vlSubTotal", 8, capSubTotal, vlSubTotal);
    pair("capDesconto", "vlDesconto", 26, capDesconto, vlDesconto);
    pair("capIpi", "vlIpi", 44, capIpi, vlIpi);
    pair("capColocacao", "vlColocacao", 62, capColocacao, vlColocacao);
    pair("capTotal", "vlTotal", 86, capTotal, vlTotal);
    capSubTotal->caption = QStringLiteral("Sub-Total");
    if (fromModel5()) {
        capDesconto->caption = is(BudgetModel::Sets) ? QStringLiteral("(-)Desconto...............:")
                                                     : QStringLiteral("(-)Desconto.................:");
        capIpi->caption = is(BudgetModel::Sets) ? QStringLiteral("(+)IPI.........................:")
                                                : QStringLiteral("(+)IPI..........................:");
        capColocacao->caption = is(BudgetModel::Model5)   ? QStringLiteral("(+)Colocação.............:")
                                : is(BudgetModel::Model6) ? QStringLiteral("(+)Colocação..............:")
                                                          : QStringLiteral("(+)Colocação............:");
        capTotal->caption = QStringLiteral("Valor Total...........R$:");
    } else {
        capDesconto->caption = QStringLiteral("(-)Desconto:");
        capIpi->caption = QStringLiteral("(+)IPI:");
        capColocacao->caption = QStringLiteral("(+)Colocação:");
        capTotal->caption = QStringLiteral("Valor Total:");
    }

    const QFont d = reportFont(10, true);
    // The two rules around the delivery forecast and the payment frame go into deliveryRules_, the
    // list compactSummary hides. A rule left out of it would stay on the page and cross the
    // observations once they move up.
    deliveryRules_.push_back(QRBand5->addLine(QRectF(0, 110, 286, 1)));
    capPrevEntrega = label(QRBand5, QStringLiteral("capPrevEntrega"), QRectF(0, 116, 136, 15),
                           QStringLiteral("Previsão de entrega:"), d);
    lbPrevEntrega = label(QRBand5, QStringLiteral("lbPrevEntrega"), QRectF(138, 116, 148, 15), {}, d);
    lbPrevEntrega->autoSize = false;
    deliveryRules_.push_back(QRBand5->addLine(QRectF(0, 136, 286, 1)));
    frCondPgto = QRBand5->addFrame(QRectF(290, 110, 428, 40));
    frCondPgto->name = QStringLiteral("frCondPgto");
    deliveryRules_.push_back(frCondPgto);
    lbCondPgto = QRBand5->add<Memo>(QRectF(294, 113, 420, 34));
    lbCondPgto->name = QStringLiteral("lbCondPgto");
    lbCondPgto->font = reportFont(8, true, true);
    lbCondPgto->wordWrap = true;
    lbCondPgto->autoStretch = true;
    // Model 3 has no payment conditions, frame included.
    if (is(BudgetModel::Model3))
        frCondPgto->enabled = lbCondPgto->enabled = false;

    frObs = QRBand5->addFrame(QRectF(0, 156, kPageWidth, 82));
    lbObs = QRBand5->add<Memo>(QRectF(4, 159, kPageWidth - 8, 58));
    lbObs->name = QStringLiteral("lbObs");
    lbObs->font = is(BudgetModel::Model4) ? reportFont(7) : reportFont(8, true);
    lbObs->wordWrap = true;
    lbObs->autoStretch = true;
    lbFrase = label(QRBand5, QStringLiteral("lbFrase"), QRectF(4, 222, kPageWidth - 8, 13), {}, reportFont(8));
    lbFrase->alignment = Qt::AlignHCenter;
    lbFrase->autoSize = false;

    const QFont s = reportFont(8);
    auto sign = [this, &s](const char* n, double x, double y, double w, Qt::Alignment a = Qt::AlignHCenter) {
        Label* l = label(QRBand5, QString::fromLatin1(n), QRectF(x, y, w, 13), {}, s);
        l->alignment = a;
        l->autoSize = false;
        return l;
    };
    // The signature area: the seller on the left and the client on the right, each under its own
    // line. The seller's contact rows lie below the name, and the lowest ends at 327 + 13 = 340,
    // inside the band's 347.
    lnVendedor = QRBand5->addLine(QRectF(10, 282, 250, 1));
    lbVendedor = sign("lbVendedor", 10, 285, 250);
    capVendedor = sign("capVendedor", 10, 299, 250);
    capVendedor->caption = QStringLiteral("Departamento Comercial");
    capVendEmail = sign("capVendEmail", 10, 313, 44, Qt::AlignLeft);
    capVendEmail->caption = QStringLiteral("E-Mail:");
    lbVendEmail = sign("lbVendEmail", 54, 313, 206, Qt::AlignLeft);
    capVendFone = sign("capVendFone", 10, 327, 44, Qt::AlignLeft);
    capVendFone->caption = is(BudgetModel::Model4) ? QStringLiteral("Cel.:") : QStringLiteral("Fone:");
    lbVendFone = sign("lbVendFone", 54, 327, 206, Qt::AlignLeft);
    lnCliente = QRBand5->addLine(QRectF(458, 282, 250, 1));
    lbClienteAss = sign("lbClienteAss", 458, 285, 250);
    lbClienteDoc = sign("lbClienteDoc", 458, 299, 250);
    QRBand5->onBeforePrint(this, &BudgetLayout::QRBand5BeforePrint);
}

// The vertical caption is left out of the budget by sets, so step 8 of QuickRep1BeforePrint tests
// lbVertical before using it.
void BudgetLayout::buildFooterAndMargin()
{
    addAddressFooter(kPageWidth);
    QRBand2->onBeforePrint(this, &BudgetLayout::QRBand2BeforePrint);
    if (!is(BudgetModel::Sets))
        lbVertical = addVerticalCaption();
}

// Loads the user's work rows into memory; the print handlers work from these lists alone. It
// depends on readsLines_, so that flag must be decided before the call, as step 12 of
// QuickRep1BeforePrint does.
void BudgetLayout::readWorkRows()
{
    // The committed rows the print wrote before it opened the layout.
    readWorkRowsOnce(false, [this](kit::db::Transaction& tr) {
        // Rooms come in the order of COD1, and that order is the order they print in, as the list
        // goes to tAmbiente unchanged.
        workRooms_ = userRows(tr, QStringLiteral("X_AMBIENTE"), c_.user, QStringLiteral("COD1"));
        if (is(BudgetModel::Sets))
            workItems_ = userRows(tr, QStringLiteral("X_MOVITEMP2"), c_.user, QStringLiteral("AMBIENTE, COD1"));
        else if (readsLines_) {
            // Model 6 keeps the items' order under the lines too.
            workItems_ = userRows(
                tr, QStringLiteral("X_MOVITEMP2"), c_.user,
                is(BudgetModel::Model6) ? QStringLiteral("AMBIENTE, COD2, COD1") : QStringLiteral("AMBIENTE, COD1"));
            // Under the printed lines the quantities still come from the items as sold, so both
            // tables are read: workItems_ gives the rows and their values, soldItems_ the room
            // quantities. Only the columns that the sums need are asked for; a new use of
            // BudgetItem in soldRoomSums may need its column added here.
            soldItems_ = userRows(tr, QStringLiteral("X_MOVITEMP"), c_.user, QStringLiteral("AMBIENTE, COD2"),
                                  QStringLiteral("AMBIENTE, LINHA, UM, UN, QTDE, QTDE_M2, COMPRIMENTO, LARGURA"));
        } else
            workItems_ = userRows(tr, QStringLiteral("X_MOVITEMP"), c_.user, QStringLiteral("AMBIENTE, COD2"));
        // Model 4 alone has a memo for the room text, so the other models do not read this table.
        if (is(BudgetModel::Model4))
            roomTexts_ = userRows(tr, QStringLiteral("X_HIST_AMBIENTE"), c_.user, QStringLiteral("AMBIENTE, CODIGO"));
        // Pictures are fetched while the transaction is at hand and kept by product code, so
        // showProductPicture needs no database. A product on ten rows costs one read, and a
        // product without a picture is not asked for again, because its empty result is stored
        // too.
        if (c_.CheckBox1) {
            // The products' pictures, read once per product.
            for (const QVariantMap& row : workItems_) {
                const QString code = textOf(row, QStringLiteral("COD_PRODUTO"));
                if (!code.isEmpty() && !pictures_.contains(code))
                    pictures_.insert(code, registers::productPicture(tr, row.value(QStringLiteral("COD_PRODUTO"))));
            }
        }
    });
}

// Prepares one run of the report. The numbered steps depend on their order: the title height is
// chosen before the address is measured, readsLines_ is set before the rows are read, and later
// steps overrule the visibility set by earlier ones. Moving a step can bring back a line the user
// has hidden.
void BudgetLayout::QuickRep1BeforePrint()
{
    const bool m4 = is(BudgetModel::Model4);
    const bool sets = is(BudgetModel::Sets);
    // 1. The preview window is the kit's: it has no border buttons to take away.
    // 2.
    sums_ = {};
    // With false, the first item row gets the tint and the second is white. The flag is set back
    // here so that each run starts with the same pattern.
    zebra_ = false;
    semInform_ = false;
    // QRBand4BeforePrint switches this band off under "S/Inform."; without this line a later run
    // of the same layout would start with the items still hidden.
    QRSubDetail1->enabled = true;
    // boxes_ is the set of choices handed to budgetRoomShare and budgetRowCells. It starts empty
    // and is filled from c_, so these functions do not need the context; the field lengthened
    // follows in step 12.
    boxes_ = {};
    boxes_.op2 = c_.CheckBox13;
    boxes_.op3 = c_.CheckBox14;
    boxes_.op4 = c_.CheckBox16;
    boxes_.medidas = c_.CheckBox9;
    boxes_.qtdes = c_.CheckBox11;
    boxes_.un = c_.CheckBox12;
    boxes_.m2 = c_.CheckBox20;
    boxes_.vUnit = c_.CheckBox10;
    boxes_.totItem = c_.CheckBox19;
    boxes_.imagem = c_.CheckBox1;
    boxes_.ocultarNumero = c_.CheckBox23;
    boxes_.m2TwoDecimals = c_.on(9);
    // Outside model 4 the M.M. is left at zero here, and soldRoomSums puts it into its own copy
    // when the lines were lengthened.
    boxes_.markup = m4 ? c_.RealEdit59 : 0;
    boxes_.noValues = m4 && c_.granted(184);
    // 3.
    if ((is(BudgetModel::Model2) || m4) && c_.companyIs(QStringLiteral("90.000.012/0001-12")))
        lbSubTotalCap->caption = QStringLiteral("Valor");
    // 4.
    lbObs->color = c_.on1(76) && !fromModel5() ? QColor(Qt::red) : QColor(Qt::black);
    // 5. Model 4's compact closing block.
    if (m4 && c_.on1(61))
        compactSummary();
    // 6. The marketing line.
    if (lbMarketing) {
        // The client's name is narrowed under the same switch, so the two changes go together.
        // With nobody chosen the label is empty instead of showing a bare "Marketing: ".
        lbMarketing->enabled = c_.on1(38);
        lbMarketing->caption =
            c_.DBLookupComboBox3.isEmpty() ? QString() : QStringLiteral("Marketing: ") + c_.DBLookupComboBox3;
        if (lbCliente && c_.on1(38)) {
            const double width = is(BudgetModel::Model3) ? 336 : is(BudgetModel::Model6) ? 335 : sets ? 334 : 366;
            lbCliente->rect.setWidth(width);
        }
    }
    // 7. The installation whenever it is not 0, a negative one (a discount
    // on it) too, so the box adds up; model 4 of the freight firm folds a
    // negative one into its freight line instead.
    const bool folded = m4 && deductsInstallation(c_) && c_.RealEdit26 < 0;
    capColocacao->enabled = vlColocacao->enabled = c_.RealEdit26 != 0 && !folded;
    // 8.
    if (lbVertical)
        lbVertical->enabled = c_.on(47);
    // 9.
    if (!sets)
        for (TextControl* t : {lbQtdeMat, lbQtdePrv, lbQtdeSer, lbQtdeMob})
            t->enabled = !c_.CheckBox34;
    // 10. The work-site block.
    if (!sets) {
        // Models 2 and 3 obey the first switch alone; models 4 to 6 drop the block under the
        // second one too.
        const bool dropSite = c_.on(30) || (!is(BudgetModel::Model2) && !is(BudgetModel::Model3) && c_.on1(79));
        QRBand3->height = dropSite ? titleHeightWithoutSite_ : titleHeight_;
        // Remembers the height for this run before any wrapping. QRBand3BeforePrint adds the extra
        // address lines to this value; adding them to the band's current height would make it grow
        // on each call.
        titleBase_ = QRBand3->height;
        for (auto& [cap, val] : siteFields_)
            cap->enabled = val->enabled = !dropSite;
        for (Shape* s : siteRules_)
            s->enabled = !dropSite;
    }
    // 11.
    preprintedPaper();
    // 12. The items as printed lines under the model boxes "3" and "4"
    // (model 3: "3" only); the plain mode of the print has already added
    // the M.M. to their lengths.
    readsLines_ = !sets && (c_.CheckBox14 || (c_.CheckBox16 && !is(BudgetModel::Model3)));
    // Holds only with the printed lines, and tells the later code that their lengths already
    // include the M.M. In soldRoomSums it decides whether the other models must add it to the sold
    // items as well.
    boxes_.lengthened = readsLines_ && printedLinesLengthen(c_.CheckBox28, c_.CheckBox17, c_.RealEdit59);
    // 13.
    if (m4 && c_.CheckBox59)
        capPrevEntrega->caption = QStringLiteral("Entrega:");
    // 14.
    readWorkRows();
    // The lists have just been read, and now they feed the bands. tMovitemp receives the items of
    // all rooms together, and the filter set in buildRoomAndItems picks those of the current one.
    tAmbiente.setRows(workRooms_);
    tMovitemp.setRows(workItems_);
    subTotalAmbiente_ = {};
    // 15. Model 4, 5, 6 and the sets: before the totals boxes, so "Totais"
    // hides the IPI line whatever its amount.
    if (!is(BudgetModel::Model2) && !is(BudgetModel::Model3))
        capIpi->enabled = vlIpi->enabled = c_.RealEdit23 > 0;
    // 16. The notes and the payment conditions.
    const QString orcamento = memoText(c_.texto.value(QStringLiteral("ORCAMENTO")));
    // A text saved with the budget replaces the standard conditions completely; the two are not
    // joined.
    if (!orcamento.isEmpty())
        QRRichText1->setPlainText(orcamento);
    else
        QRRichText1->setLines(defaultConditions());
    const QString condPgto = memoText(c_.texto.value(QStringLiteral("COND_PGTO")));
    lbCondPgto->setText(is(BudgetModel::Model3) ? QString() : condPgto);
    // 17. The item rows.
    if (!sets) {
        // Rows are 20 high without pictures and 40 with them, which gives a picture height of 18
        // or 38 after the margin of 1 above and below. Model 3 with CheckBox23 takes 140 in either
        // case.
        double rowHeight = c_.CheckBox1 ? 40 : 20;
        if (is(BudgetModel::Model3) && c_.CheckBox23)
            rowHeight = 140;
        QRSubDetail1->height = rowHeight;
        imgModelo->rect = QRectF(imgModelo->rect.left(), 1, imgModelo->rect.width(), rowHeight - 2);
        if (is(BudgetModel::Model3) && c_.CheckBox23) {
            // The large picture starts at 250, so the description is cut to 238 wide to end before
            // it. The column from columnsOf, 300 wide, would run under the picture.
            imgModelo->rect = QRectF(250, 1, 180, 120);
            lbDescricao->rect.setWidth(238);
        }
        // Off until a row asks for it: QRSubDetail1BeforePrint sets it for each item from
        // cells.picture.
        imgModelo->enabled = false;
        if (hdModelo)
            hdModelo->enabled = c_.CheckBox1;
    } else {
        QRSubDetail1->height = c_.CheckBox1 ? 40 : 16;
    }
    // 18. "Valores", "Totais", "Texto", "Logomarca".
    if (c_.CheckBox30) {
        for (TextControl* t :
             {lbSubTotalCap, lbSubTotal, capSubTotal, vlSubTotal, capTotal, vlTotal, capDesconto, vlDesconto})
            t->enabled = false;
        frSubTotal->enabled = false;
        shTotal->enabled = false;
    } else {
        lbSubTotalCap->enabled = lbSubTotal->enabled = true;
        frSubTotal->enabled = true;
    }
    if (!sets) {
        // Outside the budget by sets, CheckBox40 has the last word on the closing box. With
        // CheckBox30 set and CheckBox40 clear, the rooms print no subtotal, yet the subtotal and
        // total at the end come back on.
        if (c_.CheckBox40) {
            for (TextControl* t : {capSubTotal, vlSubTotal, capIpi, vlIpi, capDesconto, vlDesconto, capTotal, vlTotal})
                t->enabled = false;
            shTotal->enabled = false;
        } else {
            capSubTotal->enabled = vlSubTotal->enabled = capTotal->enabled = vlTotal->enabled = true;
            shTotal->enabled = true;
        }
    }
    for (Control* n : notesFrame_)
        n->enabled = !c_.CheckBox15;
    if (c_.CheckBox31)
        QRImage1->enabled = lbEmpresa->enabled = false;
    // 19. Models 2 and 3 show the IPI line by its amount after the boxes.
    if (is(BudgetModel::Model2) || is(BudgetModel::Model3))
        capIpi->enabled = vlIpi->enabled = c_.RealEdit23 > 0;
    // 20. "Dados Empr."
    if (c_.CheckBox46) {
        lbEmpresa->enabled = QRImage1->enabled = mmEndereco->enabled = false;
        for (Control* t : std::initializer_list<Control*>{lnVendedor, lbVendedor, capVendedor, capVendEmail,
                                                          lbVendEmail, capVendFone, lbVendFone})
            t->enabled = false;
    }
    // 21. The freight customers.
    if (c_.companyIs(QStringLiteral("90.000.009/0001-09")) || c_.companyIs(QStringLiteral("90.000.014/0001-14")) ||
        (m4 && c_.companyIs(QStringLiteral("90.000.015/0001-15"))))
        capIpi->caption = kFreteCaption;
    // The firm that takes its installation off the total says so in every
    // model (the first design said it in model 4 only, and the other models
    // printed "(+)Colocação" for an amount the total deducted).
    if (deductsInstallation(c_))
        capColocacao->caption = kDescFreteCaption;
    // 22. The consult-only user prints no values in model 4.
    if (boxes_.noValues)
        hdVlUnit->enabled = hdVlTotal->enabled = false;
    // 23.
    loadLogo();
}

// Closes the gap left by the delivery and payment block: the observations go from 156 up to 107
// and the signature lines from 282 to 232. The positions are absolute, so a second call changes
// nothing. It hides controls that no later step enables again.
void BudgetLayout::compactSummary()
{
    for (Control* t : std::initializer_list<Control*>{capPrevEntrega, lbPrevEntrega, lbCondPgto, lbFrase})
        t->enabled = false;
    for (Shape* s : deliveryRules_)
        s->enabled = false;
    frObs->rect.moveTop(107);
    lbObs->rect.moveTop(111);
    lnVendedor->rect.moveTop(232);
    lnCliente->rect.moveTop(232);
    lbVendedor->rect.moveTop(239);
    lbClienteAss->rect.moveTop(239);
    capVendedor->rect.moveTop(256);
    lbClienteDoc->rect.moveTop(256);
    capVendEmail->rect.moveTop(272);
    lbVendEmail->rect.moveTop(272);
    capVendFone->rect.moveTop(288);
    lbVendFone->rect.moveTop(288);
    // The band holds what it prints: the "Cel.:" line sits below its 237.
    QRBand5->height = 237;
    // lbVendFone now starts at 288 and is 13 high, so it ends at 301 and the band becomes 303. If
    // the last row is moved up past 235, the 237 applies.
    QRBand5->height = std::max(QRBand5->height, lbVendFone->rect.bottom() + 2);
}

// Fills the page header from the context. Two companies have their own wording for the person and
// the number; the first one's wording applies to models 2 and 4 only.
void BudgetLayout::QRBand1BeforePrint(Band&, bool&)
{
    const QString usuario = SalesPrintContext::text(c_.header, QStringLiteral("USUARIO"));
    const bool c12 =
        c_.companyIs(QStringLiteral("90.000.012/0001-12")) && (is(BudgetModel::Model2) || is(BudgetModel::Model4));
    const bool c13 = c_.companyIs(QStringLiteral("90.000.013/0001-13"));
    lbEmpresa->caption = SalesPrintContext::text(c_.empresa, QStringLiteral("NOME"));
    // The budget by sets names the chosen seller, where the other models print the user stored in
    // the header. For the company tested as c13 it prints that user as well.
    if (is(BudgetModel::Sets))
        lbDigitador->caption =
            c13 ? QStringLiteral("Orçamentista: ") + usuario : QStringLiteral("Vendedor: ") + c_.DBLookupComboBox1;
    else
        lbDigitador->caption = (c12   ? QStringLiteral("Vendedor: ")
                                : c13 ? QStringLiteral("Orçamentista: ")
                                      : QStringLiteral("Digitador: ")) +
                               usuario;
    lbTipo->caption = c_.RadioButton2 ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO");
    lbNumero->caption = (c12 ? QStringLiteral("Numero QKD: ") : QStringLiteral("Numero.: ")) + c_.Edit1;
    // Model 3 keeps the kind and number: its box gives large picture rows.
    lbTipo->enabled = lbNumero->enabled = is(BudgetModel::Model3) || !c_.CheckBox23;
    lbValidade->caption = QStringLiteral("Validade..: ") + c_.validUntil();
    lbData->caption = c_.MaskEdit1;
}

// Describes the title that shows both client and work site, then hands it to buildTitle. Each
// entry pairs a position with a function that fetches the text at print time. The two optional
// flags mark a field of the work site and a value that may wrap, in that order.
void BudgetLayout::buildClientAndSiteTitle()
{
    // Model 2 prints the complement inside the address, which may run from 92 to 718. The other
    // models stop the address at 92 + 430 = 522 to leave room for the separate "Comp." field at
    // 530.
    const bool complementApart = !is(BudgetModel::Model2);
    // Each value starts clear of its caption's last letter (8 points bold
    // italic), as "RG/Inscrição:" and "CEP:" run to their values' cells.
    std::vector<TitleField> f{
        {"lbCliente", QStringLiteral("Cliente......:"), 0, 4, 62, 390,
         [this](const SalesPrintContext&) { return titleClientName(); }},
        {"lbCpf", QStringLiteral("CPF/CNPJ.:"), 0, 20, 62, 150, clientColumn("CLI_CPF")},
        {"lbRg", QStringLiteral("RG/Inscrição:"), 220, 20, 294, 150, clientColumn("CLI_RG")},
        {"lbTelefone", QStringLiteral("Telefone:"), 450, 20, 500, 218, clientColumn("CLI_TELEFONE")},
        {"lbEndereco", QStringLiteral("Endereço..:"), 0, 36, 62, 656,
         [this](const SalesPrintContext&) { return clientAddress(); }, false, true},
        {"lbContato", QStringLiteral("Contato....:"), 0, 54, 62, 300, clientColumn("CLI_CONTATO")},
        {"lbEmail", QStringLiteral("E-mail:"), 370, 54, 410, 308, clientColumn("CLI_EMAIL")},
        {"lbObra", QStringLiteral("Nome da Obra...:"), 0, 98, 92, 300, headerColumn("OBRA"), true},
        {"lbRespObra", QStringLiteral("Resp. Obra........:"), 400, 98, 496, 222, headerColumn("CONTATO"), true},
        {"lbObraEmail", QStringLiteral("e-mail:"), 0, 114, 92, 300, headerColumn("ENGENHEIRO"), true},
        {"lbObraEnd", QStringLiteral("Endereço..........:"), 0, 130, 92, complementApart ? 430.0 : 626.0,
         complementApart ? headerColumn("ENDERECO") : siteAddress(QStringLiteral(", Compl.: ")), true},
        {"lbObraBairro", QStringLiteral("Bairro...............:"), 0, 146, 92, 200, headerColumn("BAIRRO"), true},
        {"lbObraCidade", QStringLiteral("Cidade:"), 300, 146, 340, 160, headerColumn("CIDADE"), true},
        {"lbObraCep", QStringLiteral("CEP:"), 510, 146, 540, 80, headerColumn("CEP"), true},
        {"lbObraUf", QStringLiteral("UF:"), 625, 146, 645, 40, headerColumn("UF"), true},
        {"lbObraFone", QStringLiteral("Telefone............:"), 0, 162, 92, 200, headerColumn("TELEFONE"), true},
        {"lbCelular", QStringLiteral("Celular:"), 300, 162, 345, 160, clientColumn("CLI_CELULAR"), true},
        {"lbFax", QStringLiteral("Fax:"), 510, 162, 535, 150, clientColumn("CLI_FAX"), true},
    };
    if (complementApart)
        f.push_back({"lbObraComp", QStringLiteral("Comp."), 530, 130, 565, 153, headerColumn("COMPLEMENTO"), true});
    // The band is 199 high with the work site and 96 without. The shorter height still holds the
    // rule at 90 and ends before the first site row at 98. The rule at 184 belongs to the site and
    // is hidden with it.
    buildTitle(199, 96, std::move(f), {90}, {184});
}

// Returns a function that looks the column up when the band prints, so the title can be described
// before the data are used. The name is kept as a QString inside the function and does not depend
// on the pointer passed in.
BudgetLayout::TitleValue BudgetLayout::clientColumn(const char* column)
{
    const QString c = QString::fromLatin1(column);
    return [c](const SalesPrintContext& ctx) { return SalesPrintContext::text(ctx.cliente, c); };
}

// As clientColumn, but reads the row of the budget itself. The work site's fields are stored
// there, apart from mobile and fax, which come from the client.
BudgetLayout::TitleValue BudgetLayout::headerColumn(const char* column)
{
    const QString c = QString::fromLatin1(column);
    return [c](const SalesPrintContext& ctx) { return SalesPrintContext::text(ctx.header, c); };
}

// Joins the site's address and complement. "Rua A" with "Sala 2" and the caption ", Compl.: "
// gives "Rua A, Compl.: Sala 2"; without a complement the address stands alone, with no loose
// caption.
BudgetLayout::TitleValue BudgetLayout::siteAddress(const QString& complementCaption)
{
    return [complementCaption](const SalesPrintContext& ctx) {
        const QString endereco = SalesPrintContext::text(ctx.header, QStringLiteral("ENDERECO"));
        const QString complemento = SalesPrintContext::text(ctx.header, QStringLiteral("COMPLEMENTO"));
        return complemento.isEmpty() ? endereco : endereco + complementCaption + complemento;
    };
}

// Occasional customers share a client record marked by a reserved CPF, so the name typed in Edit2
// is printed for them instead of the record's name. Model 4 accepts a second such CPF. The
// signature of model 2 and the budget by sets uses the same rule.
QString BudgetLayout::titleClientName() const
{
    const QString cpf = SalesPrintContext::text(c_.cliente, QStringLiteral("CLI_CPF"));
    const bool walkIn = cpf == kCpfAvulso || (is(BudgetModel::Model4) && cpf == kCpfAvulso1);
    return walkIn ? c_.Edit2 : SalesPrintContext::text(c_.cliente, QStringLiteral("CLI_NOME"));
}

// Composes the address as street, number, complement, district - city-state, followed by the
// postal code. The number and complement are skipped, with their commas, when the column is null.
// The complement appears in model 4 only, and model 2 leaves out the postal code.
QString BudgetLayout::clientAddress() const
{
    const auto cli = [this](const char* f) { return SalesPrintContext::text(c_.cliente, QString::fromLatin1(f)); };
    QString s = cli("CLI_ENDERECO") + QStringLiteral(", ");
    if (!c_.cliente.value(QStringLiteral("CLI_NUM")).isNull())
        s += cli("CLI_NUM") + QStringLiteral(", ");
    if (is(BudgetModel::Model4) && !c_.cliente.value(QStringLiteral("CLI_COMPLEMENTO")).isNull())
        s += QStringLiteral("Compl. ") + cli("CLI_COMPLEMENTO") + QStringLiteral(", ");
    s += cli("CLI_BAIRRO") + QStringLiteral(" - ") + cli("CLI_CIDADE") + u'-' + cli("CLI_UF");
    if (!is(BudgetModel::Model2))
        s += QStringLiteral(" - CEP: ") + cli("CLI_CEP");
    return s;
}

void BudgetLayout::QRBand3BeforePrint(Band&, bool&)
{
    // All captions are filled before anything is measured, because the wrapping below counts the
    // lines of the address just written here.
    for (auto& [field, value] : titleValues_)
        value->caption = field.value(c_);
    if (stretched_) {
        // A long address wraps: the contact row, the rules and the work site
        // under it move down by the lines it adds, and the band grows with
        // them, so nothing prints over the address.
        FontMetricsCache& m = printMetrics();
        const auto lines = m.widths(stretched_->font).wrapped(stretched_->caption, stretched_->rect.width()).size();
        // The first line already has its place, so only the others count. With three lines of 13.3
        // the extra is 26.6, rounded up to 27, and a base of 96 becomes 123. One line or an empty
        // address adds nothing.
        const double extra = lines > 1 ? std::ceil(double(lines - 1) * m.lineHeight(stretched_->font)) : 0.0;
        // Starts from the design top saved by buildTitle, not from the current position. Printing
        // the band again, or going back to a short address, therefore puts the rows where they
        // belong.
        for (auto& [control, top] : underStretched_)
            control->rect.moveTop(top + extra);
        QRBand3->height = titleBase_ + extra;
    }
}

// Starts a room: clears the sums, writes the name and decides which headings print. The item
// handler and the room footer rely on this reset; without it a room would include the amounts of
// the one before.
void BudgetLayout::QRBand4BeforePrint(Band&, bool&)
{
    subTotalAmbiente_ = {};
    sums_ = {};
    const QString nome = tAmbiente.value(QStringLiteral("NOME")).toString();
    lbAmbiente->caption = nome;
    if (is(BudgetModel::Sets))
        return;
    // With printed lines the quantities are computed here in one go from the sold items, and the
    // item handler and Button1Click leave sums_ alone. The subtotal in money still grows row by
    // row.
    if (readsLines_)
        sums_ = soldRoomSums(nome);
    if (mmTexto) {
        // The room's text, the captions below it.
        const int lines = showRoomText(*mmTexto, roomTexts_, nome);
        const HeadingPlace place = headingPlace(lines);
        QRBand4->height = place.bandHeight;
        // The memo exists in model 4 alone, and that model has all of these headings, so the loop
        // needs no null test.
        for (Label* h : {hdQtde, hdDescricao, hdModelo, hdComp, hdLarg, hdM2, hdUnd, hdVlUnit, hdVlTotal})
            h->rect.moveTop(place.top);
    }
    hdUnd->enabled = !c_.CheckBox12;
    if (hdQtde)
        hdQtde->enabled = !c_.CheckBox11;
    hdVlUnit->enabled = !c_.CheckBox10 && !boxes_.noValues;
    hdVlTotal->enabled = !c_.CheckBox19 && !boxes_.noValues;
    hdModelo->enabled = c_.CheckBox1;
    if (hdComp)
        hdComp->enabled = hdLarg->enabled = !c_.CheckBox9;
    // "M2" of model 4, "Qtde" of models 5 and 6: by "M2", and "Medidas"
    // hides it too.
    if (hdM2)
        hdM2->enabled = !c_.CheckBox20 && !c_.CheckBox9;
    // Model 4's "S/Inform.": the room prints its name, its text and its
    // footer; the item rows are summed without printing.
    if (is(BudgetModel::Model4) && c_.CheckBox49) {
        semInform_ = true;
        QRSubDetail1->enabled = false;
        for (Label* h : {hdQtde, hdDescricao, hdModelo, hdComp, hdLarg, hdM2, hdUnd, hdVlUnit, hdVlTotal})
            h->enabled = false;
        // Does the adding that the item handler would have done for this room. Only one of the two
        // may run for a room, or its amounts would count twice.
        Button1Click();
    }
}

// Adds up the current room's items without printing them. It goes through the complete list, not
// through tMovitemp, so it compares the room name itself.
void BudgetLayout::Button1Click()
{
    const QString nome = tAmbiente.value(QStringLiteral("NOME")).toString();
    for (const QVariantMap& row : workItems_) {
        if (row.value(QStringLiteral("AMBIENTE")).toString() != nome)
            continue;
        const BudgetItem item = BudgetItem::fromRow(row);
        if (!readsLines_)
            sums_.add(budgetRoomShare(int(model_), item, boxes_));
        // The amount is added with or without printed lines, since soldRoomSums covers quantities
        // only.
        subTotalAmbiente_ += kit::text::Money::fromDouble(item.total);
    }
}

// Computes a room's quantities from the items as sold and returns them, leaving the members
// unchanged. A room without sold items gives empty sums.
BudgetRoomSums BudgetLayout::soldRoomSums(const QString& room) const
{
    // The items as sold carry no M.M. yet: model 4 adds it by its own rule;
    // the other models count a stone as the print's copy lengthened it,
    // beside the lengthened square metres their lines print.
    BudgetBoxes sold = boxes_;
    sold.lengthened = false;
    if (!is(BudgetModel::Model4))
        sold.markup = boxes_.lengthened ? c_.RealEdit59 : 0;
    BudgetRoomSums sums;
    for (const QVariantMap& row : soldItems_) {
        if (row.value(QStringLiteral("AMBIENTE")).toString() != room)
            continue;
        const BudgetItem item = BudgetItem::fromRow(row);
        BudgetRoomSums share = budgetRoomShare(int(model_), item, sold);
        if (!is(BudgetModel::Model4) && sold.markup > 0 && item.linha == QLatin1String("1") && item.comprimento > 0 &&
            item.largura > 0 && item.qtdeM2 > 0)
            share.material = markedArea(item, sold);
        sums.add(share);
    }
    return sums;
}

// One image control serves all rows. It is cleared when the product has no picture or the data
// cannot be loaded, or the row would repeat the picture of an earlier item.
void BudgetLayout::showProductPicture()
{
    const QByteArray picture = pictures_.value(item("COD_PRODUTO"));
    if (picture.isEmpty() || !imgModelo->loadData(picture))
        imgModelo->clear();
}

void BudgetLayout::QRSubDetail1BeforePrint(Band&, bool&)
{
    if (is(BudgetModel::Sets)) {
        // One block per set, closed by its dotted value line.
        const double total = itemNumber("TOTAL_VISTA");
        // The text ends with a line holding one space, which leaves room between this set and the
        // next.
        mmConjunto->setText(memoText(tMovitemp.value(QStringLiteral("HIST_MOD3"))) + u'\n' + kSetValueLine +
                            fmt(kMaskSets, total) + QStringLiteral("\n "));
        subTotalAmbiente_ += kit::text::Money::fromDouble(total);
        return;
    }
    const BudgetItem it = BudgetItem::fromSource(tMovitemp);
    // Skipped under the printed lines, whose sums QRBand4BeforePrint has already taken from the
    // sold items; adding here would count them twice.
    if (!readsLines_)
        sums_.add(budgetRoomShare(int(model_), it, boxes_));
    // budgetRowCells returns text and visibility together for each cell, so the rules for the
    // choices in boxes_ are applied there and this handler just copies the result to the labels.
    const BudgetRowCells cells = budgetRowCells(int(model_), it, boxes_);
    lbDescricao->setText(cells.description);
    const auto put = [](Label* l, const BudgetCell& c) {
        if (!l)
            return;
        l->caption = c.text;
        l->enabled = c.shown;
    };
    put(lbQtde, cells.quantity);
    put(lbM2, cells.m2);
    put(lbComp, cells.length);
    put(lbLarg, cells.width);
    if (lbX)
        lbX->enabled = cells.length.shown;
    put(lbUnd, cells.unit);
    put(lbVlUnit, cells.unitPrice);
    put(lbVlTotal, cells.total);
    // The product's picture in the slot (model 4 always did; the others
    // print it too rather than an empty box).
    imgModelo->enabled = cells.picture;
    if (cells.picture)
        showProductPicture();
    // Comes from the printed row in every item model, so the room's subtotal matches the totals
    // listed above it.
    subTotalAmbiente_ += kit::text::Money::fromDouble(it.total);
    // 20. Zebra: every other row of the whole document tinted.
    if (is(BudgetModel::Model4) && c_.on1(23)) {
        // The colour is set on both turns because the band keeps the last one. zebra_ is not reset
        // at a new room, so the pattern runs on across rooms.
        QRSubDetail1->color = zebra_ ? QColor(Qt::white) : kZebra;
        zebra_ = !zebra_;
    }
}

// Prints what has been gathered for the room and has to run after its last item. The budget by
// sets has the subtotal alone and leaves before the quantity labels, which it does not have.
void BudgetLayout::QRSubDetail2BeforePrint(Band&, bool&)
{
    lbSubTotal->caption = kit::text::formatFloat(is(BudgetModel::Sets) ? kMaskSets : kMaskSubTotal, subTotalAmbiente_);
    if (is(BudgetModel::Sets))
        return;
    if (is(BudgetModel::Model4)) {
        QString mat = QStringLiteral("MAT: ") + fmt(kMaskRoomQtde, sums_.material) + QStringLiteral(" M2");
        // This company also sees the room's average price: a subtotal of 1500 over 12.5 m² gives
        // 120. The test for zero keeps a division by zero off the paper and leaves the figure
        // blank.
        if (c_.companyIs(QStringLiteral("90.000.005/0001-05"))) {
            // The room's price per m²; none without raw material.
            const QString perM2 =
                sums_.material == 0 ? QString() : fmt(kMaskRoomQtde, subTotalAmbiente_.toDouble() / sums_.material);
            mat += QStringLiteral(" - ") + perM2 + QStringLiteral(" P/M2");
        }
        lbQtdeMat->caption = mat;
    } else {
        lbQtdeMat->caption =
            QStringLiteral("QTDE MAT.:   ") + fmt(kMaskRoomQtde, sums_.material) + QStringLiteral(" M2");
    }
    lbQtdePrv->caption = QStringLiteral("QTDE PRV.:   ") + fmt(kMaskRoomQtde, sums_.resale);
    lbQtdeSer->caption = QStringLiteral("QTDE SER.:   ") + fmt(kMaskRoomQtde, sums_.service);
    lbQtdeMob->caption = QStringLiteral("QTDE MOB.:   ") + fmt(kMaskRoomQtde, sums_.labour);
}

// Fills the closing block with the budget's stored amounts, texts and signatures. It runs after
// the choices of QuickRep1BeforePrint, and apart from the discount line it does not enable
// anything those choices hid.
void BudgetLayout::QRBand5BeforePrint(Band&, bool&)
{
    const bool m4 = is(BudgetModel::Model4);
    const QString mask = is(BudgetModel::Sets) ? kMaskSets : kMaskSubTotal;
    vlSubTotal->caption = fmt(mask, c_.RealEdit10);
    vlDesconto->caption = fmt(mask, c_.RealEdit13);
    double ipi = c_.RealEdit23;
    // The freight customer's installation discount comes off the freight.
    if (m4 && c_.companyIs(QStringLiteral("90.000.009/0001-09")) && c_.RealEdit26 < 0)
        ipi = c_.RealEdit23 - c_.RealEdit26;
    vlIpi->caption = fmt(mask, ipi);
    vlColocacao->caption = fmt(kMaskSubTotal, c_.RealEdit26);
    vlTotal->caption = fmt(mask, c_.RealEdit11);
    // The discount line; wherever the total prints, so the box adds up.
    if (c_.RealEdit13 > 0 && (!c_.CheckBox30 || vlTotal->enabled))
        capDesconto->enabled = vlDesconto->enabled = true;
    else if (c_.RealEdit13 <= 0)
        capDesconto->enabled = vlDesconto->enabled = false;
    // The delivery forecast.
    lbPrevEntrega->caption = c_.on(13) ? c_.Edit16 : c_.Edit16 + QStringLiteral(" Dias Úteis");
    // The observations and the phrase.
    lbObs->setText(c_.Memo1.left(500));
    const QString frase = SalesPrintContext::text(c_.param, QStringLiteral("FRASE"));
    lbFrase->caption = frase.isEmpty() && is(BudgetModel::Model3)
                           ? SalesPrintContext::text(c_.empresa, QStringLiteral("SITE"))
                           : frase;
    // The seller's signature: model 4 signs with the company unless its
    // switch keeps the seller.
    const auto seller = [this](const char* f) { return SalesPrintContext::text(c_.vendedor, QString::fromLatin1(f)); };
    // The model 4 switch must hold F for the seller to sign; with another value the company signs.
    // The contact rows belong to the seller, so they are hidden when the company's name and CNPJ
    // take that place.
    if (m4 && !c_.is1(34, u'F')) {
        lbVendedor->caption = SalesPrintContext::text(c_.empresa, QStringLiteral("NOME"));
        capVendedor->caption = QStringLiteral("CNPJ:- ") + SalesPrintContext::text(c_.empresa, QStringLiteral("CNPJ"));
        capVendEmail->enabled = lbVendEmail->enabled = capVendFone->enabled = lbVendFone->enabled = false;
    } else {
        lbVendedor->caption = c_.DBLookupComboBox1;
        lbVendEmail->caption = seller("EMAIL");
        lbVendFone->caption = seller("CELULAR");
    }
    // The client's signature.
    if (is(BudgetModel::Model2) || is(BudgetModel::Sets)) {
        lbClienteAss->caption = titleClientName();
        lbClienteDoc->caption.clear();
    } else {
        const ClientSignature s = clientSignature(c_);
        lbClienteAss->caption = s.name;
        lbClienteDoc->caption = s.line;
    }
}

// Writes the company's address when the band prints. Under CheckBox46 the memo is disabled, and
// filling it here does not show it again.
void BudgetLayout::QRBand2BeforePrint(Band&, bool&)
{
    mmEndereco->lines = addressFooter(c_);
}

}  // namespace printing::layouts
