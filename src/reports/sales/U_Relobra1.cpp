/*
 * Lays out the analysis of one order as an A4 report. The constructor writes the page header, then
 * calls section once for each list of rows and closes with statement, so the order of these calls
 * is the order on paper. Figures come ready from WorkAnalysis: section prints the total it is
 * given and does not add up its rows. The report keeps its own copy of the analysis and owns the
 * row sources its sections read.
 */
#include "reports/sales/U_Relobra1.h"

#include "kit/text/Format.h"

namespace reports::sales {

using namespace kit::report;
using kit::text::formatFloat;
using kit::text::Money;

namespace {

// A4 is 210 mm wide, which leaves 190 mm between the margins; at 96 units to the inch that is 190
// / 25.4 * 96, about 718. Full-width rules and the last column of each section end here.
constexpr double kRelobraWidth = 718;  // A4 portrait within 10 mm margins
const QString kRelobraMoney = QStringLiteral("#,##0.00");
const QString kRelobraStatement = QStringLiteral("#########,0.00");
const QString kRelobraDate = QStringLiteral("dd/MM/yyyy");

// "code - name" of a line.
QVector<QVariantMap> joined(QVector<QVariantMap> rows, const char* code, const char* name)
{
    // rows is a copy, so the added _NOME stays out of the caller's analysis. Code 7 with name
    // "Cimento" gives "7 - Cimento".
    for (QVariantMap& r : rows)
        r.insert(QStringLiteral("_NOME"), QString(r.value(QLatin1String(code)).toString() + QStringLiteral(" - ") +
                                                  r.value(QLatin1String(name)).toString()));
    return rows;
}

}  // namespace

// Each section table gives caption, field, left edge, width and mask. Columns stand 5 units apart,
// so a column at 0 that is 70 wide is followed by one at 75, and the last ends at 718, as 590 +
// 128 does. A column added or widened means moving those after it.
TF_Relobra1::TF_Relobra1(const WorkAnalysis& w) : w_(w)
{
    title = QStringLiteral("Relatorio Analítico de Obra");
    page = PageSetup::a4();
    const QFont v = reportFont(8);
    Band* header = addBand(BandKind::PageHeader, 62, QStringLiteral("QRBand1"));
    header->addLabel(QRectF(0, 2, 560, 18), QStringLiteral("RELATÓRIO ANALÍTICO DE OBRA"), reportFont(12, true));
    header
        ->addLabel(QRectF(0, 24, 560, 14),
                   QStringLiteral("OBRA: ") + w.order.value(QStringLiteral("CODIGO")).toString() +
                       QStringLiteral(" - ") + w.order.value(QStringLiteral("OBRA")).toString(),
                   reportFont(9, true))
        ->name = QStringLiteral("QRLabel2");
    header
        ->addLabel(QRectF(0, 40, 560, 14),
                   QStringLiteral("CLIENTE: ") + w.order.value(QStringLiteral("NOMCLI")).toString(),
                   reportFont(9, true))
        ->name = QStringLiteral("QRLabel3");
    header->add<SysData>(QRectF(580, 2, 138, 14), SysData::Kind::PageNumber, QStringLiteral("Pag.: "))->font = v;
    header->add<SysData>(QRectF(580, 16, 138, 14), SysData::Kind::Date, QStringLiteral("Data: "))->font = v;
    header->add<SysData>(QRectF(580, 30, 138, 14), SysData::Kind::Time, QStringLiteral("Hora: "))->font = v;
    header->addLine(QRectF(0, 58, kRelobraWidth, 1));

    // The report has no main rows of its own: the main detail gets no source and no height, and
    // the sub-details added by section carry the lines.
    setDetail(nullptr, 0, QStringLiteral("QRBand2"));
    section(QStringLiteral("Relação de materiais retirados no almoxarifado"),
            joined(w.withdrawals, "COD_PRO", "PRODUTO"),
            {{"Data", "DATA_SAIDA", 0, 70, kRelobraDate},
             {"N. Saida", "N_SAIDA", 75, 60, {}},
             {"Produto", "_NOME", 140, 360, {}},
             {"Qtde", "QTDE", 505, 80, QStringLiteral("########,0")},
             {"Valor", "VALOR_TOTAL", 590, 128, kRelobraMoney}},
            w.withdrawalsTotal);
    section(QStringLiteral("Relação de materiais/revenda e serviços utilizados na obra"),
            joined(w.materials, "COD_PRODUTO", "DESCRICAO"),
            {{"Data", "DATA", 0, 70, kRelobraDate},
             {"Produto", "_NOME", 75, 290, {}},
             {"Qtde", "QTDE", 370, 70, kRelobraMoney},
             {"Valor", "PR_CUSTO", 445, 85, kRelobraMoney},
             {"Impostos", "TOTAL_ICMS", 535, 85, kRelobraMoney},
             {"Total", "TOTAL", 625, 93, kRelobraMoney}},
            w.materialsTotal);
    section(QStringLiteral("Relação de Contas a Receber e Recebidas"), joined(w.receivables, "C_CLIENTE", "CLIENTE"),
            {{"Dt. Venc.", "DTVEN", 0, 70, kRelobraDate},
             {"Cliente", "_NOME", 75, 255, {}},
             {"Valor", "VALOR_PA", 335, 85, kRelobraMoney},
             {"Vl. Rec.", "VALOR_PG", 425, 85, kRelobraMoney},
             {"Dt. Rec.", "DTPGTO", 515, 70, kRelobraDate},
             {"A Receber", "A_RECEBER", 590, 128, kRelobraMoney}},
            w.toReceive);
    section(QStringLiteral("Relação de Contas a Pagar e Pagas"), joined(w.payables, "CODFOR", "NOMFOR"),
            {{"Dt. Venc.", "PRED", 0, 70, kRelobraDate},
             {"Fornecedor", "_NOME", 75, 255, {}},
             {"Valor", "DEBIT", 335, 85, kRelobraMoney},
             {"Vl. Pago", "CREDI", 425, 85, kRelobraMoney},
             {"Dt. Pgto", "DTPAG", 515, 70, kRelobraDate},
             {"A Pagar", "A_PAGAR", 590, 128, kRelobraMoney}},
            w.toPay);
    // Shared by the next two sections, whose rows are read through the same fields; the amount is
    // in COMISSAO_ARQ for both.
    const std::vector<Column> paid = {{"Data", "DATA", 0, 70, kRelobraDate},
                                      {"Cliente", "NOMCLI", 75, 260, {}},
                                      {"Vendedor", "VENDEDOR", 340, 200, {}},
                                      {"Valor", "COMISSAO_ARQ", 545, 173, kRelobraMoney}};
    section(QStringLiteral("Comissões de Vendedor"), w.commissions, paid, w.commissionsTotal);
    // A copy, so that the caption can differ. Index 2 is the third column, VENDEDOR, and must be
    // changed if a column is put in before it.
    std::vector<Column> rt = paid;
    rt[2].caption = "Profissnal (RT)";
    section(QStringLiteral("Demonstrativo de RT"), w.rt, rt, w.rtTotal);
    statement();
}

// Adds one block: heading and captions above, a detail line per row, and the total below. The same
// column table places both captions and values, which keeps them in line.
void TF_Relobra1::section(const QString& heading, const QVector<QVariantMap>& rows, const std::vector<Column>& cols,
                          Money total)
{
    // The bands keep a plain pointer to the source, which must live as long as the report. Holding
    // it by unique_ptr keeps its address when sources_ grows with later sections; VariantRows
    // stored by value would move.
    sources_.push_back(std::make_unique<VariantRows>(rows));
    VariantRows* src = sources_.back().get();
    Section& s = addSubDetail(src, 15);
    const QFont cap = reportFont(8, true);
    Band* top = addSectionHeader(s, 40);
    top->addLabel(QRectF(0, 6, kRelobraWidth, 16), heading, reportFont(10, true))->name = heading;
    for (const Column& c : cols) {
        Label* l = top->addLabel(QRectF(c.x, 24, c.w, 14), QString::fromUtf8(c.caption), cap);
        l->autoSize = false;
        // The mask decides the alignment: numbers go right, while dates and columns without a mask
        // stay left. The values below repeat this test, so a change here belongs there too.
        if (!c.mask.isEmpty() && c.mask != kRelobraDate)
            l->alignment = Qt::AlignRight;
    }
    top->addLine(QRectF(0, 38, kRelobraWidth, 1));
    for (const Column& c : cols) {
        auto* d = s.detail->add<DataText>(QRectF(c.x, 1, c.w, 14), src, QString::fromLatin1(c.field), c.mask);
        d->font = reportFont(8);
        // With autoSize off the control keeps the column's width, which right alignment needs to
        // line up the figures.
        d->autoSize = false;
        if (!c.mask.isEmpty() && c.mask != kRelobraDate)
            d->alignment = Qt::AlignRight;
    }
    Band* bottom = addSectionFooter(s, 18);
    bottom->addLine(QRectF(0, 1, kRelobraWidth, 1));
    bottom->addLabel(QRectF(440, 3, 120, 14), QStringLiteral("Total do Item:"), cap);
    // Ends at 560 + 158 = 718, flush with the last column. The name is made from the heading, so
    // headings must differ for the names to be unique.
    Label* t = bottom->addLabel(QRectF(560, 3, 158, 14), formatFloat(kRelobraMoney, total), cap);
    t->name = heading + QStringLiteral(" - total");
    t->autoSize = false;
    t->alignment = Qt::AlignRight;
}

// Writes the closing figures, one call of line for each. The first group shows amounts with their
// share of the sale; the second shows quantities and the material total without a share.
void TF_Relobra1::statement()
{
    Band* b = addBand(BandKind::Summary, 190, QStringLiteral("QRBand9"));
    b->addLine(QRectF(0, 4, kRelobraWidth, 1));
    const QFont cap = reportFont(9, true);
    const QFont v = reportFont(9);
    double y = 12;
    // y is captured by reference and moves down 18 after each call, so the first line stands at
    // 12, the second at 30, and so on. Reordering the calls reorders the print.
    auto line = [&](const QString& name, const QString& caption, const QString& value, const QString& share) {
        b->addLabel(QRectF(0, y, 200, 16), caption, cap);
        Label* l = b->addLabel(QRectF(200, y, 140, 16), value, v);
        l->name = name;
        l->autoSize = false;
        l->alignment = Qt::AlignRight;
        // Tests for null, not for empty: callers pass {} to leave out the percentage, and its "%"
        // sign goes with it.
        if (!share.isNull()) {
            Label* p = b->addLabel(QRectF(350, y, 80, 16), share, v);
            p->name = name + QStringLiteral("Pct");
            p->autoSize = false;
            p->alignment = Qt::AlignRight;
            b->addLabel(QRectF(432, y, 14, 16), QStringLiteral("%"), v);
        }
        y += 18;
    };
    auto money = [](Money m) { return formatFloat(kRelobraStatement, m); };
    auto share = [this](Money m) { return formatFloat(kRelobraStatement, w_.shareOfSale(m)); };
    // The sale is the base of the shares, so its own is written as a fixed text.
    line(QStringLiteral("lbVenda"), QStringLiteral("Total da Venda:"), money(w_.sale), QStringLiteral("100,00"));
    line(QStringLiteral("lbDespesas"), QStringLiteral("Despesas"), money(w_.expenses), share(w_.expenses));
    line(QStringLiteral("lbComissoes"), QStringLiteral("Comissões"), money(w_.commissionsTotal),
         share(w_.commissionsTotal));
    line(QStringLiteral("lbRT"), QStringLiteral("R T"), money(w_.rtTotal), share(w_.rtTotal));
    line(QStringLiteral("lbCustoAdm"), QStringLiteral("Custo Adm:"), money(w_.adminCost), share(w_.adminCost));
    line(QStringLiteral("lbResultado"), QStringLiteral("Resultado:"), money(w_.result), share(w_.result));
    // Sets the second group a little apart from the result.
    y += 6;
    line(QStringLiteral("lbM2Vendido"), QStringLiteral("Qtde M2 Vendido:"), formatFloat(kRelobraStatement, w_.m2Sold),
         {});
    line(QStringLiteral("lbM2Utilizado"), QStringLiteral("Qtde M2 Utilizado.:"),
         formatFloat(kRelobraStatement, w_.m2Used), {});
    // Goes negative when more was used than sold: 10 sold and 12 used give -2.
    line(QStringLiteral("lbDiferenca"), QStringLiteral("Diferença:"),
         formatFloat(kRelobraStatement, w_.m2Sold - w_.m2Used), {});
    line(QStringLiteral("lbMaterial"), QStringLiteral("Total de Material"), money(w_.materialTotal), {});
}

}  // namespace reports::sales
