/*
 * Builds and fills the printed quick budget for either firm. The constructor lays out the bands
 * with mostly empty labels and connects their handlers; the values arrive at print time.
 * QuickRep1BeforePrint comes first, loading the preview rows and settling which columns and total
 * lines show, and the band handlers then copy the context and the current row into the labels.
 * Controls that one firm lacks stay null, so handlers test the pointer before using them. The
 * description size is carried from row to row, so the detail rows must be printed in the order
 * they were loaded.
 */
#include "printing/layouts/customer/QuickBudget.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "printing/layouts/customer/Letterhead.h"
#include "printing/layouts/customer/PageBands.h"
#include "printing/layouts/customer/SignatureBlock.h"

#include "kit/db/Database.h"
#include "kit/db/Transaction.h"
#include "kit/report/Fonts.h"
#include "kit/report/Units.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace printing::layouts {

using namespace kit::report;

namespace {

// The columns (mm) of the captions and the row cells.
struct Column {
    // Left edge and width. The captions and the cells share these columns, so a change here moves
    // both together; each column starts 1 mm after the one before it ends, and the last ends at
    // 176 + 14 = 190, the width of the rules.
    double x, w;
};
constexpr Column kDescricao{0, 86};
constexpr Column kQtde{87, 14};
constexpr Column kComp{102, 14};
constexpr Column kLarg{117, 14};
constexpr Column kM2{132, 13};
constexpr Column kUn{146, 7};
constexpr Column kVlUnit{154, 15};
constexpr Column kUm{170, 5};
constexpr Column kTotal{176, 14};

// A preview row at the 8-point face; a larger face makes it taller.
constexpr double kLineHeight = 16;

// Two decimals, for quantities and square metres as well as for money; lengths and widths take the
// three decimals of the next format.
const QString kMoney = QStringLiteral("##########,0.00");
const QString kMeasure = QStringLiteral("##########,0.000");

// Shorthand for reading one column of a row as text. The field name goes through fromLatin1, so it
// must stay within Latin-1.
QString v(const QVariantMap& row, const char* field)
{
    return SalesPrintContext::text(row, QString::fromLatin1(field));
}

}  // namespace

// Joins the parts with their separators, leaving out number and complement when they are null or
// absent from the map. With both set it gives "Rua A, 10, Compl. Fundos, Centro - Santos-SP - CEP:
// 11000-000"; with neither, "Rua A, Centro - Santos-SP - CEP: 11000-000". The other parts are
// written unconditionally, separators included.
QString QuickBudget::clientAddress(const QVariantMap& c)
{
    QString a = v(c, "CLI_ENDERECO") + QStringLiteral(", ");
    if (!c.value(QStringLiteral("CLI_NUM")).isNull())
        a += v(c, "CLI_NUM") + QStringLiteral(", ");
    if (!c.value(QStringLiteral("CLI_COMPLEMENTO")).isNull())
        a += QStringLiteral("Compl. ") + v(c, "CLI_COMPLEMENTO") + QStringLiteral(", ");
    return a + v(c, "CLI_BAIRRO") + QStringLiteral(" - ") + v(c, "CLI_CIDADE") + u'-' + v(c, "CLI_UF") +
           QStringLiteral(" - CEP: ") + v(c, "CLI_CEP");
}

// The line breaks belong to the text: buildSummary turns word wrap off for this memo, so each
// entry is one printed line and a longer one would not fold. The seven entries, the last of them
// blank, share a memo 28 mm high.
QStringList QuickBudget::fixedNotes()
{
    return {
        QStringLiteral("*   Os mármores e granitos, por sua natureza, estão sujeitos a variações de tonalidade "),
        QStringLiteral("veios e ou manchas. Ao comparar preços com outras empresas, certifique-se de que "),
        QStringLiteral("estão constando os materiais com respectiva procedência, qualidade dos itens "),
        QStringLiteral("orçados, metragem quadrada, linear, espessura e tipo de acabamento."),
        QStringLiteral("*   Caso não haja condições para colocação à contratante deverá informar à "),
        QStringLiteral("contratada a nova data de instalação com no mínimo, 05 (cinco) dias de antecedência."),
        QString(),
    };
}

// Refers to the memo's own list rather than to a copy: QRBand5BeforePrint replaces its contents on
// every pass, and the reference must not outlive the report.
const QStringList& QuickBudget::textBlock() const
{
    return QrTxt->lines;
}

// The context is moved into c_ before any band is built, because the build methods already read
// firm_ and c_. They only create controls; the preview rows are not read until the report's own
// before-print handler runs.
QuickBudget::QuickBudget(Firm firm, SalesPrintContext context) : firm_(firm), c_(std::move(context))
{
    title = QStringLiteral("Orçamento e Pedido modelo Nuvar.");
    page = PageSetup::a4();
    firstPageHeader = true;
    printIfEmpty = true;
    buildHeader();
    buildTitle();
    buildLines();
    buildSummary();
    onBeforePrint(this, &QuickBudget::QuickRep1BeforePrint);
}

// Lays out the page header and footer. Nuvar gets a low header with room for a logo, loaded later;
// the other firm gets a taller one whose letterhead picture is set right here, with the box
// starting lower.
void QuickBudget::buildHeader()
{
    const bool nuvar = firm_ == Firm::Nuvar;
    Band* QRBand1 = addBand(BandKind::PageHeader, nuvar ? 75 : 176, QStringLiteral("QRBand1"));
    lbEmpresa = QRBand1->addLabel(QRectF(0, 2, mm(115), 26), {}, reportFont(16, true));
    lbEmpresa->name = QStringLiteral("lbEmpresa");
    lbEmpresa->overflow = TextControl::Overflow::Cut;
    QRImage1 = QRBand1->add<Image>(nuvar ? QRectF(0, 0, mm(115), 74) : QRectF(0, 2, 715, 170));
    QRImage1->name = QStringLiteral("QRImage1");
    QRImage1->keepAspect = nuvar;
    if (!nuvar)
        QRImage1->picture = customer::neutralLetterhead(QSize(715, 170));
    // The box at the right: two columns of small lines.
    const double top = nuvar ? 1 : 20;
    QRBand1->addFrame(QRectF(mm(120), top, mm(70), nuvar ? 72 : 62));
    const QFont small = reportFont(7);
    // Places a small text by row within the box, 11.5 units apart. Row 3 falls at 1 + 2 + 34.5 =
    // 37.5 for Nuvar and at 20 + 2 + 34.5 = 56.5 for the other firm. A null name leaves a fixed
    // caption unnamed.
    auto line = [&](double x, int row, double w, const QString& text, const char* name, const QFont& f) {
        Label* l = QRBand1->addLabel(QRectF(mm(x), top + 2 + row * 11.5, mm(w), 11), text, f);
        if (name)
            l->name = QString::fromLatin1(name);
        return l;
    };
    lbTopo = line(121.5, 0, 67, {}, "lbTopo", small);
    lbTipo = line(121.5, 1, 30, {}, "lbTipo", reportFont(8, true));
    lbNumero = line(152, 1, 36, {}, "lbNumero", reportFont(8, true));
    // Created for Nuvar only; the pointer otherwise stays null, which QRBand1BeforePrint tests
    // before writing the date.
    if (nuvar)
        lbValidade = line(121.5, 2, 40, {}, "lbValidade", small);
    line(121.5, 3, 8, QStringLiteral("Data"), nullptr, small);
    lbData = line(130, 3, 20, {}, "lbData", small);
    line(152, 3, 10, QStringLiteral("Dt.Imp."), nullptr, small);
    QRBand1->add<SysData>(QRectF(mm(163), top + 2 + 3 * 11.5, mm(25), 11), SysData::Kind::Date)->font = small;
    if (nuvar) {
        line(121.5, 4, 8, QStringLiteral("Hora:"), nullptr, small);
        QRBand1->add<SysData>(QRectF(mm(130), top + 2 + 4 * 11.5, mm(20), 11), SysData::Kind::Time)->font = small;
    }
    line(152, 4, 8, QStringLiteral("Pag.:"), nullptr, small);
    QRBand1->add<SysData>(QRectF(mm(161), top + 2 + 4 * 11.5, mm(10), 11), SysData::Kind::PageNumber)->font = small;
    QRBand1->onBeforePrint(this, &QuickBudget::QRBand1BeforePrint);

    Band* QRBand2 = addBand(BandKind::PageFooter, mm(6), QStringLiteral("QRBand2"));
    Label* footer = QRBand2->addLabel(QRectF(0, mm(1), mm(190), mm(4)), {}, reportFont(7));
    footer->name = QStringLiteral("lbRodape");
    footer->alignment = Qt::AlignHCenter;
    footer->autoSize = false;
    // Written once at construction, unlike the header's texts, since it depends only on the
    // context, which is const.
    footer->caption = customer::footerFormDE(c_);
}

// Lays out the client block and the column captions under it. The variable y holds the last row
// above the address, so both firms share the code below it: with y = 10 the captions end at 10 +
// 10.5 + 4 = 24.5 mm in a 25 mm band, with y = 5.5 at 20 mm in one of 20.5 mm. A new client row
// must raise both y and the band's height.
void QuickBudget::buildTitle()
{
    const bool nuvar = firm_ == Firm::Nuvar;
    Band* QRBand3 = addBand(BandKind::Title, nuvar ? mm(25) : mm(20.5), QStringLiteral("QRBand3"));
    const QFont caption = reportFont(8, true);
    const QFont value = reportFont(8);
    // Makes a caption and its value label as a pair. The caption fills the space from x to valueX,
    // and only the value label is named and returned, as the handler writes nothing else.
    auto field = [&](double x, double y, const QString& text, double valueX, double valueW, const char* name) {
        QRBand3->addLabel(QRectF(mm(x), mm(y), mm(valueX - x), mm(4.2)), text, caption);
        Label* l = QRBand3->addLabel(QRectF(mm(valueX), mm(y), mm(valueW), mm(4.2)), {}, value);
        l->name = QString::fromLatin1(name);
        // A value stops at its cell, short of the next caption.
        l->overflow = TextControl::Overflow::Cut;
        return l;
    };
    lbCliente = field(0, 1, QStringLiteral("Cliente......:"), 20, 105, "lbCliente");
    lbCpf = field(127, 1, QStringLiteral("CPF/CNPJ.:"), 145, 45, "lbCpf");
    lbTelefone = field(0, 5.5, QStringLiteral("Telefone:"), 20, 50, "lbTelefone");
    double y = 5.5;
    if (nuvar) {
        lbRg = field(127, 5.5, QStringLiteral("RG/Inscrição:"), 149, 41, "lbRg");
        lbContato = field(0, 10, QStringLiteral("Contato....:"), 20, 60, "lbContato");
        lbEmail = field(85, 10, QStringLiteral("E-mail:"), 97, 93, "lbEmail");
        y = 10;
    }
    lbEndereco = field(0, y + 4.5, QStringLiteral("Endereço..:"), 20, 170, "lbEndereco");
    QRBand3->addLine(QRectF(0, mm(y + 9.5), mm(190), 0));
    const QFont head = reportFont(7, true);
    auto heading = [&](Column c, const QString& text) {
        Label* l = QRBand3->addLabel(QRectF(mm(c.x), mm(y + 10.5), mm(c.w), mm(4)), text, head);
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
        return l;
    };
    hQtde = heading(kQtde, QStringLiteral("QTDE"));
    hComp = heading(kComp, QStringLiteral("COMP."));
    hLarg = heading(kLarg, QStringLiteral("LARG."));
    hM2 = heading(kM2, QStringLiteral("M2"));
    hUn = heading(kUn, QStringLiteral("UN"));
    hUn->alignment = Qt::AlignLeft;
    hVlUnit = heading(kVlUnit, QStringLiteral("VL.UNIT"));
    // Not kept in a member, because no later step needs to reach this caption.
    heading(kTotal, QStringLiteral("VL.TOTAL"));
    QRBand3->onBeforePrint(this, &QuickBudget::QRBand3BeforePrint);
}

// Binds the detail band to Qy_Orcatemp by address while it is still empty; QuickRep1BeforePrint
// fills that same object. One set of labels serves every row, so whatever a row changes must be
// set again or cleared by the next.
void QuickBudget::buildLines()
{
    Band* QRSubDetail1 = setDetail(&Qy_Orcatemp, kLineHeight, QStringLiteral("QRSubDetail1"));
    lnTopo = QRSubDetail1->addLine(QRectF(0, 0.5, mm(190), 0));
    lnTopo->name = QStringLiteral("lnTopo");
    auto cell = [&](Column c, const char* name, bool right = true) {
        Label* l = QRSubDetail1->addLabel(QRectF(mm(c.x), 2, mm(c.w), 13), {}, reportFont(7));
        l->name = QString::fromLatin1(name);
        l->autoSize = false;
        if (right)
            l->alignment = Qt::AlignRight;
        return l;
    };
    cDescricao = cell(kDescricao, "cDescricao", false);
    cQtde = cell(kQtde, "cQtde");
    cComp = cell(kComp, "cComp");
    cLarg = cell(kLarg, "cLarg");
    cM2 = cell(kM2, "cM2");
    cUn = cell(kUn, "cUn", false);
    cVlUnit = cell(kVlUnit, "cVlUnit");
    // The other firm has no such cell, so cUm stays null and is tested wherever it is used. It
    // fits between the unit price, which ends at 169 mm, and the total, which starts at 176 mm.
    if (firm_ == Firm::Nuvar)
        cUm = cell(kUm, "cUm", false);
    cTotal = cell(kTotal, "cTotal");
    // Only a starting position: the row handler moves this rule whenever it sets the band's
    // height.
    lnTotalItem = QRSubDetail1->addLine(QRectF(0, kLineHeight - 1, mm(190), 0));
    lnTotalItem->name = QStringLiteral("lnTotalItem");
    lnTotalItem->penStyle = Qt::DotLine;
    QRSubDetail1->onBeforePrint(this, &QuickBudget::QRSubDetail1BeforePrint);
}

// Lays out the notes box, the totals box and the free text under them. The text comes last and
// lowest, so it can grow without running into the boxes.
void QuickBudget::buildSummary()
{
    Band* QRBand5 = addBand(BandKind::Summary, mm(44), QStringLiteral("QRBand5"));
    QRBand5->addFrame(QRectF(0, mm(1), mm(124), mm(30)));
    auto* notes = QRBand5->add<Memo>(QRectF(mm(1), mm(2), mm(122), mm(28)), fixedNotes());
    notes->name = QStringLiteral("lbNotas");
    notes->font = reportFont(8, false, false, false, QStringLiteral("Times New Roman"));
    notes->wordWrap = false;
    QRBand5->addFrame(QRectF(mm(126), mm(1), mm(64), mm(30)));
    // Adds one caption and amount, 5.5 mm below the row before. Row 3 ends at 2 + 16.5 + 4.5 = 23
    // mm and row 4 starts at 24 mm, which leaves room for the rule at 23.5 mm. The caption is
    // handed back through cap, for callers that switch or restyle it later.
    auto total = [&](int row, const QString& caption, const char* name, Label** cap) {
        Label* c = QRBand5->addLabel(QRectF(mm(127), mm(2 + row * 5.5), mm(38), mm(4.5)), caption, reportFont(8));
        Label* l = QRBand5->addLabel(QRectF(mm(165), mm(2 + row * 5.5), mm(24), mm(4.5)), {}, reportFont(8));
        l->name = QString::fromLatin1(name);
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
        if (cap)
            *cap = c;
        return l;
    };
    vlSubTotal = total(0, QStringLiteral("Sub-Total"), "vlSubTotal", &cpSubTotal);
    vlDesconto = total(1, QStringLiteral("(-)Desconto.................:"), "vlDesconto", &cpDesconto);
    vlIpi = total(2, QStringLiteral("(+)IPI..........................:"), "vlIpi", &cpIpi);
    vlColocacao = total(3,
                        firm_ == Firm::Nuvar ? QStringLiteral("(+)Instalação..............:")
                                             : QStringLiteral("(+)Colocação..............:"),
                        "vlColocacao", &cpColocacao);
    QRBand5->addLine(QRectF(mm(127), mm(23.5), mm(62), 0));
    Label* cpTotal = nullptr;
    vlTotal = total(4, QStringLiteral("Valor Total...........R$:"), "vlTotal", &cpTotal);
    cpTotal->font = reportFont(8, true);
    vlTotal->font = reportFont(8, true);
    lbPrevEntr = QRBand5->addLabel(QRectF(0, mm(32), mm(120), mm(4.5)), {}, reportFont(8));
    lbPrevEntr->name = QStringLiteral("lbPrevEntr");
    QrTxt = QRBand5->add<Memo>(QRectF(0, mm(37.5), mm(190), mm(5)));
    QrTxt->name = QStringLiteral("QrTxt");
    QrTxt->font = reportFont(8);
    // A long observation wraps at the margin and the text grows down.
    QrTxt->wordWrap = true;
    QrTxt->autoStretch = true;
    QRBand5->onBeforePrint(this, &QuickBudget::QRBand5BeforePrint);
}

// Prepares what holds for the whole print: the rows, the starting description size, and the
// captions and total lines that show. The row handler relies on it for the unit cells, whose
// visibility it never sets itself.
void QuickBudget::QuickRep1BeforePrint()
{
    {
        // The rows are only read, so the transaction is set to end in a rollback, and the inner
        // block closes it before the rest of the preparation goes on.
        kit::db::Transaction tr(*c_.db, kit::db::EndAction::Rollback);
        Qy_Orcatemp.setRows(userRows(tr, QStringLiteral("X_ORCAMENTO"), c_.user, QStringLiteral("COD1")));
    }
    // Set back at each start, or a second pass would begin with the size the last title row of the
    // first pass left behind.
    descriptionSize_ = firm_ == Firm::Nuvar ? 7 : 8;
    // 2-3. IPI and installation whenever there is some, a negative
    // installation (a discount on it) too, so the box adds up to the total.
    cpIpi->enabled = vlIpi->enabled = c_.RealEdit23 > 0;
    cpColocacao->enabled = vlColocacao->enabled = c_.RealEdit26 != 0;
    // The firm that takes its installation off the total says so, as the
    // other budgets do, so the box adds up to its "Valor Total".
    if (deductsInstallation(c_)) {
        cpIpi->caption = kFreteCaption;
        cpColocacao->caption = kDescFreteCaption;
    }
    // 4. The captions the panel's boxes hide ("VL.TOTAL" never).
    hQtde->enabled = !c_.CheckBox50;
    hComp->enabled = hLarg->enabled = !c_.CheckBox51;
    hM2->enabled = !c_.CheckBox52;
    hUn->enabled = !c_.CheckBox53;
    hVlUnit->enabled = !c_.CheckBox54;
    // The unit cells only the boxes govern, for the whole print.
    cUn->enabled = !c_.CheckBox53;
    // The cell goes with the unit price, so it follows that column's box and not the one that
    // hides the units.
    if (cUm)
        cUm->enabled = !c_.CheckBox54;
    // Only an empty picture is loaded, so a logo already in place is not decoded again. A company
    // without a logo keeps the image blank.
    if (firm_ == Firm::Nuvar && QRImage1->picture.isNull()) {
        const QByteArray logo = c_.empresa.value(QStringLiteral("LOGO")).toByteArray();
        if (!logo.isEmpty())
            QRImage1->loadData(logo);
    }
}

// Fills the page header from the context. Kind and number get their texts even when CheckBox23
// hides them; only their visibility changes.
void QuickBudget::QRBand1BeforePrint(Band&, bool&)
{
    lbEmpresa->caption = v(c_.empresa, "NOME");
    lbTopo->caption = firm_ == Firm::Nuvar ? QStringLiteral("Digitador: ") + v(c_.header, "USUARIO")
                                           : QStringLiteral("Vendedor: ") + c_.DBLookupComboBox1;
    lbTipo->caption = c_.RadioButton2 ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO");
    lbNumero->caption = QStringLiteral("Numero.: ") + c_.Edit1;
    lbTipo->enabled = lbNumero->enabled = !c_.CheckBox23;
    if (lbValidade) {
        // The days are cut to a whole number and added to the document's date: 28/01/2024 with 10
        // days prints 07/02/2024. An invalid or missing date leaves the caption with nothing after
        // it.
        const QDate date = c_.header.value(QStringLiteral("DATA")).toDate();
        const int days = int(SalesPrintContext::number(c_.param, QStringLiteral("DIAS_ENTREGA")));
        lbValidade->caption =
            QStringLiteral("Validade..: ") + (date.isValid() ? date.addDays(days).toString(u"dd/MM/yyyy") : QString());
    }
    lbData->caption = c_.MaskEdit1;
}

void QuickBudget::QRBand3BeforePrint(Band&, bool&)
{
    const QVariantMap& c = c_.cliente;
    // Under the CPF kCpfAvulso the name comes from the form's Edit2 instead of the client record;
    // the remaining fields still come from the record.
    lbCliente->caption = v(c, "CLI_CPF") == kCpfAvulso ? c_.Edit2 : v(c, "CLI_NOME");
    lbTelefone->caption = v(c, "CLI_TELEFONE");
    lbCpf->caption = v(c, "CLI_CPF");
    lbEndereco->caption = clientAddress(c);
    // The three labels are created together in buildTitle, so testing one covers them all.
    if (lbRg) {
        lbRg->caption = v(c, "CLI_RG");
        lbContato->caption = v(c, "CLI_CONTATO");
        lbEmail->caption = v(c, "CLI_EMAIL");
    }
}

// Sets up the shared labels for the current row. The order matters: the row's kind first decides
// which cells show, and the panel's boxes at the end only ever switch cells off. Applied earlier,
// a box would be undone by the kind.
void QuickBudget::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const auto number = [this](const char* f) { return Qy_Orcatemp.value(QString::fromLatin1(f)).toDouble(); };
    const auto text = [this](const char* f) { return Qy_Orcatemp.value(QString::fromLatin1(f)).toString(); };
    const QString kind = text("V_1");
    // 1. The row kind: which cells print, the description's style, the rules.
    const bool item = kind != QLatin1String("2") && kind != QLatin1String("0") && kind != QLatin1String("3") &&
                      kind != QLatin1String("4");
    // Kinds "2" and "0" are titles and print no figures, "3" and "4" print only their total, and
    // every other value, an empty one included, counts as an item with all its figures.
    const bool total = item || kind == QLatin1String("3") || kind == QLatin1String("4");
    for (Label* l : {cQtde, cComp, cLarg, cM2, cVlUnit})
        l->enabled = item;
    cTotal->enabled = total;
    // Title rows set the size, which the rows after them keep.
    if (kind == QLatin1String("2"))
        descriptionSize_ = 10;
    else if (kind == QLatin1String("0"))
        descriptionSize_ = 8;
    cDescricao->font = reportFont(descriptionSize_, !total);
    // The line is as tall as its description's face, so the dotted rule under
    // a total runs below the text whatever size a title row left.
    const double textHeight = printMetrics().lineHeight(cDescricao->font);
    cDescricao->rect.setHeight(textHeight);
    // Never lower than the standard line. With the text starting at 2 and 12 high, 15.5 rounds up
    // to 16 and the minimum holds; 17 high gives 20.5, so the band becomes 21 and the rule moves
    // to 20.
    band.height = std::max(kLineHeight, std::ceil(cDescricao->rect.top() + textHeight + 1.5));
    lnTotalItem->rect.moveTop(band.height - 1);
    lnTopo->enabled = kind == QLatin1String("2");
    lnTotalItem->enabled = kind == QLatin1String("3");

    cDescricao->caption = text("DESCRICAO");
    // 2-4.
    cQtde->caption = fmt(kMoney, number("QTDE"));
    // Measures print only with a positive area. The else branch has to clear the three captions,
    // or the labels would still carry the measures of an earlier row.
    if (number("QTDE_M2") > 0) {
        cComp->caption = fmt(kMeasure, number("COMP"));
        cLarg->caption = fmt(kMeasure, number("LARG"));
        cM2->caption = fmt(kMoney, number("QTDE_M2"));
    } else {
        cComp->caption.clear();
        cLarg->caption.clear();
        cM2->caption.clear();
    }
    cUn->caption = text("UN");
    cVlUnit->caption = fmt(kMoney, number("VL_UNIT"));
    if (cUm)
        cUm->caption = text("UM");
    cTotal->caption = fmt(kMoney, number("VL_TOTAL"));
    // 5. The panel's boxes, on every row.
    if (c_.CheckBox50)
        cQtde->enabled = false;
    if (c_.CheckBox51)
        cComp->enabled = cLarg->enabled = false;
    if (c_.CheckBox52)
        cM2->enabled = false;
    if (c_.CheckBox54)
        cVlUnit->enabled = false;
    // Hides the totals of single items only, and for Nuvar only; rows of kinds "3" and "4" keep
    // theirs, so the subtotals still print.
    if (firm_ == Firm::Nuvar && c_.CheckBox55 && item)
        cTotal->enabled = false;
}

// Writes the amounts as the context holds them, with no sum made from the printed rows. The IPI
// and installation lines are filled here even when QuickRep1BeforePrint has switched them off.
void QuickBudget::QRBand5BeforePrint(Band&, bool&)
{
    vlSubTotal->caption = fmt(kMoney, c_.RealEdit10);
    vlDesconto->caption = fmt(kMoney, c_.RealEdit13);
    vlIpi->caption = fmt(kMoney, c_.RealEdit23);
    vlColocacao->caption = fmt(kMoney, c_.RealEdit26);
    vlTotal->caption = fmt(kMoney, c_.RealEdit11);
    // The total always prints: its discount with it, "Valores" or not, so
    // the box adds up.
    cpDesconto->enabled = vlDesconto->enabled = c_.RealEdit13 > 0 && (!c_.CheckBox30 || vlTotal->enabled);
    // Option 13 drops the words " Dias Úteis": with 15 in Edit16 the line reads "Prev.Entr.:15"
    // when it is on and "Prev.Entr.:15 Dias Úteis" when it is off.
    lbPrevEntr->caption =
        QStringLiteral("Prev.Entr.:") + c_.Edit16 + (c_.on(13) ? QString() : QStringLiteral(" Dias Úteis"));
    // One empty line before the signature rules (the budgets' totals write three).
    QrTxt->lines = customer::textWithSignatures(c_.Memo1, 1, customer::signatureParties(c_));
}

}  // namespace printing::layouts
