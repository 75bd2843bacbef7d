/*
 * Lays out a landscape payables report and reads the company row that heads it. The constructor
 * does nearly all the work: it builds the page header, the group with its captions and sums, the
 * detail line and the summary, all on the rows_ member, then copies the rows into a table for the
 * spreadsheet export. kColumns drives the captions, the detail fields and the sheet alike. The
 * height of the detail band is left to printing time, when relRelatorioDetalheBeforePrint sets it.
 */
#include "finance/payablesc/RelPagar.h"

#include "kit/export/Export.h"
#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/PageSetup.h"

namespace finance::payablesc {

using namespace kit::report;

namespace {

const QString kAmount = QStringLiteral("#0.00");
const QString kDay = QStringLiteral("dd/MM/yyyy");

// One printed column: x and w place both its caption and its value, which keeps them in line.
// Where a format is chosen, amount is tested before date.
struct Column {
    double x;
    double w;
    const char* caption;
    const char* field;
    bool amount;
    bool date = false;
};

// Each x leaves a small gap after the column before: Fornecedor ends at 72 + 200 = 272 and the
// next starts at 276. The sums in the group footer and the summary repeat 522 and 836 by hand, so
// moving DEBIT or CREDI means changing those too.
const Column kColumns[] = {
    {0, 70, "Data Lanc.", "DTLAN", false, true},
    {72, 200, "Fornecedor", "NOMFOR", false},
    {276, 170, "Plano de Contas", "HIST", false},
    {450, 70, "Vencimento", "PRED", false, true},
    {522, 80, "Valor", "DEBIT", true},
    {610, 150, "Forma Pgto.", "FORPGTO", false},
    {764, 70, "Data Pgto.", "DTPAG", false, true},
    {836, 80, "Valor Pago", "CREDI", true},
};

void rightAligned(TextControl* c)
{
    c->alignment = Qt::AlignRight;
    c->autoSize = false;
}

}  // namespace

// rows is moved into rows_ before the body runs, so the body must read rows_ alone.
RelPagar::RelPagar(QVector<QVariantMap> rows, const RelPagarOptions& o) : rows_(std::move(rows)), o_(o)
{
    page = PageSetup::a4Landscape();
    title = QStringLiteral("Relatório de Contas a Pagar / Pagas");
    const QFont bold = reportFont(8, true);
    const QFont f = reportFont(8);

    Band* head = addBand(BandKind::PageHeader, 84);
    auto* logo = head->add<Image>(QRectF(0, 0, 120, 60));
    logo->name = QStringLiteral("RelLogo");
    if (o.logo.isEmpty() || !logo->loadData(o.logo))
        logo->enabled = false;
    head->addLabel(QRectF(130, 0, 600, 20), o.companyName, reportFont(12, true))->name = QStringLiteral("RelEmpresa");
    head->add<SysData>(QRectF(900, 0, 130, 14), SysData::Kind::DateTime);
    head->add<SysData>(QRectF(900, 16, 130, 14), SysData::Kind::PageNumber, QStringLiteral("Página: "));
    head->addLabel(QRectF(130, 26, 700, 16), title, reportFont(11, true));
    head->addLabel(QRectF(130, 46, 700, 16), o.periodLabel, f)->name = QStringLiteral("RelPeriodo");

    // Without a caption the column labels sit at y 2, end at 16 and fit a height of 18. With one,
    // the caption ends at 18, the labels move down to y 20, end at 34 and need the 36.
    Group& g = addGroup(o.groupFields, o.groupCaption.isEmpty() ? 18 : 36, 22, QStringLiteral("relGrupo"));
    double y = 2;
    if (!o.groupCaption.isEmpty()) {
        auto* cap = g.header->add<DataText>(QRectF(0, 2, 600, 16), &rows_, o.groupCaption);
        cap->font = reportFont(10, true);
        cap->name = QStringLiteral("RelGrupoTitulo");
        y = 20;
    }
    for (const Column& c : kColumns) {
        Label* l = g.header->addLabel(QRectF(c.x, y, c.w, 14), QString::fromUtf8(c.caption), bold);
        if (c.amount)
            rightAligned(l);
    }

    detail_ = setDetail(&rows_, 22);
    for (const Column& c : kColumns) {
        const QString format = c.amount ? kAmount : c.date ? kDay : QString();
        auto* t = detail_->add<DataText>(QRectF(c.x, 2, c.w, 14), &rows_, QString::fromLatin1(c.field), format);
        t->font = f;
        t->name = QString::fromLatin1(c.field);
        if (c.amount)
            rightAligned(t);
        else
            t->autoSize = false;
    }
    auto* hist1 = detail_->add<DataText>(QRectF(72, 22, 400, 14), &rows_, QStringLiteral("HIST1"));
    hist1->font = f;
    hist1->name = QStringLiteral("HIST1");
    // without "Relatório com histórico" the second line is cut off
    hist1->enabled = o.withHistory;
    // Rows alternate white and silver, each group starting white.
    detail_->shading = Shading{Qt::white, QColor(0xC0, 0xC0, 0xC0), true};
    detail_->onBeforePrint(this, &RelPagar::relRelatorioDetalheBeforePrint);

    for (const auto& [field, x] : {std::pair{"DEBIT", 522.0}, std::pair{"CREDI", 836.0}}) {
        auto* s = g.footer->add<MoneySum>(QRectF(x, 2, 80, 14), &rows_, QString::fromLatin1(field), kAmount);
        s->font = bold;
        s->name = QStringLiteral("Grupo") + QString::fromLatin1(field);
        rightAligned(s);
    }

    Band* sum = addBand(BandKind::Summary, 24);
    sum->addLabel(QRectF(420, 4, 100, 16), QStringLiteral("Total: "), bold);
    auto* total = sum->add<MoneySum>(QRectF(522, 4, 80, 16), &rows_, QStringLiteral("DEBIT"), kAmount);
    sum->addLabel(QRectF(700, 4, 130, 16), QStringLiteral("Total Pago: "), bold);
    auto* paid = sum->add<MoneySum>(QRectF(836, 4, 80, 16), &rows_, QStringLiteral("CREDI"), kAmount);
    total->name = QStringLiteral("Total");
    paid->name = QStringLiteral("TotalPago");
    for (MoneySum* s : {total, paid}) {
        s->font = bold;
        rightAligned(s);
    }

    // The preview's exports: PDF, and a spreadsheet of the same columns.
    fileName = o.fileName;
    kit::xport::Table sheet;
    for (const Column& c : kColumns)
        sheet.columns.append({QString::fromUtf8(c.caption), QString::fromLatin1(c.field), 0,
                              c.amount ? Qt::AlignRight : Qt::AlignLeft,
                              c.amount ? QStringLiteral("#,##0.00")
                              : c.date ? kDay
                                       : QString()});
    // The sheet gets HIST1 as a ninth column whether or not the history is printed. Values go in
    // unformatted, and a field absent from a row gives an empty QVariant.
    sheet.columns.append({QStringLiteral("Histórico"), QStringLiteral("HIST1")});
    for (const QVariantMap& r : rows_.allRows()) {
        QVector<QVariant> line;
        for (const kit::xport::Column& c : sheet.columns)
            line.append(r.value(c.field));
        sheet.rows.append(line);
    }
    // The lambda holds copies of the table and the title, so rows changed later through rows() do
    // not reach the spreadsheet.
    spreadsheet = [sheet, head = title](const QString& path) {
        kit::xport::Options x;
        x.header = head;
        kit::xport::exportTo(sheet, kit::xport::Format::Xlsx, path, x);
    };
}

// The history line shows only when asked.
void RelPagar::relRelatorioDetalheBeforePrint(Band& band, bool&)
{
    // The second line starts at y 22 and ends at 36, so a height of 22 leaves it out and 44 holds
    // it.
    band.height = o_.withHistory ? 44 : 22;
}

}  // namespace finance::payablesc

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace finance::payablesc {

// An empty EMPRESA table is no error: the result then has every field empty, and RelPagar prints
// with a blank company name and no logo.
Empresa readEmpresa(kit::db::Database& db)
{
    kit::db::Transaction tr(db);
    kit::db::Query q(tr, QStringLiteral("select first 1 * from EMPRESA order by CODIGO"));
    q.open();
    Empresa e;
    if (q.eof())
        return e;
    e.nome = q.field(QStringLiteral("NOME")).asString();
    e.endereco = q.field(QStringLiteral("ENDERECO")).asString();
    e.bairro = q.field(QStringLiteral("BAIRRO")).asString();
    e.cidade = q.field(QStringLiteral("CIDADE")).asString();
    e.estado = q.field(QStringLiteral("ESTADO")).asString();
    e.cnpj = q.field(QStringLiteral("CNPJ")).asString();
    e.logo = q.field(QStringLiteral("LOGO")).asBytes();
    return e;
}

}  // namespace finance::payablesc
