/*
 * Lays out sixteen disabled blocks, one per production role, and opens the ones that have a stored
 * value when the report starts. The constructor creates the bands and keeps pointers to the labels
 * whose text changes. QuickRep1BeforePrint builds the line codes, looks them up with producao()
 * and enables the matching bands; the band handlers then fill the captions from the same codes, so
 * the start hook has to run before a block prints. The context is held by reference and must
 * outlive the report.
 */
#include "printing/layouts/U_Contpro.h"

#include "kit/report/Units.h"
#include "kit/text/Format.h"
#include "kit/text/Money.h"

namespace printing {

using namespace kit::report;
using kit::text::Money;

namespace {

// The caption is printed and read as UTF-8 because of its accents; the column names the field of
// the PRODUCAO row that holds the value.
struct ProductionRole {
    const char* caption;
    const char* column;
};

// The roles by line number 1 … 16, each with its value column.
constexpr ProductionRole kRoles[16] = {
    {"Serrador", "SERRADOR"},         {"Aj. Serra", "AJ_SERRA"},
    {"Acabador", "ACABADOR"},         {"Motorista", "MOTORISTA"},
    {"Polidor", "POLIDOR"},           {"Polidor de Borda", "POLIDORBOR"},
    {"Ajudante Geral", "AJ_GERAL"},   {"Ajundante de Entrega", "AJ_ENTREGA"},
    {"Medidor", "MEDIDOR"},           {"Gerente de Produção", "GERENTE"},
    {"Almoxarife", "ALMOXARIFE"},     {"Op. Ponte Rolante", "OPERADOR"},
    {"Gerente de Obra", "GERENTEOB"}, {"Telefonista", "TELEFONISTA"},
    {"Financeiro", "FINANCEIRO"},     {"Auxiliar de Serviços", "AUXILIARSE"},
};

}  // namespace

TF_Contpro::TF_Contpro(const SheetContext& ctx) : ctx_(ctx)
{
    title = QStringLiteral("Controle de Produção");
    page = PageSetup::a4();
    firstPageHeader = true;
    lastPageFooter = true;
    printIfEmpty = true;

    Band* QRBand1 = addBand(BandKind::PageHeader, mm(17), QStringLiteral("QRBand1"));
    QRBand1->frame.top = QRBand1->frame.bottom = true;
    lbEmpresa = QRBand1->addLabel(QRectF(mm(1), mm(1), mm(120), mm(7)), {}, reportFont(14, true));
    lbEmpresa->name = QStringLiteral("lbEmpresa");
    // A long company name stops at its cell, short of the document box.
    lbEmpresa->overflow = TextControl::Overflow::Cut;
    lbCliente = QRBand1->addLabel(QRectF(mm(1), mm(10), mm(120), mm(5)), {}, reportFont(10, true));
    lbCliente->name = QStringLiteral("lbCliente");
    lbCliente->overflow = TextControl::Overflow::Cut;
    QRBand1->addLabel(QRectF(mm(125), mm(10), mm(65), mm(5)), QStringLiteral("Para Lançamento de Comissão Pós Venda"),
                      reportFont(9, true));
    QRBand1->onBeforePrint(this, &TF_Contpro::QRBand1BeforePrint);

    // The master is the company record's one row: every block prints at most once.
    setDetail(nullptr, 0, QStringLiteral("DetailBand1"));
    // The index is both the place in kRoles and the stored line number less one: i = 4 builds
    // QRSubDetail5 for "Polidor". Reordering kRoles would put stored values under other roles.
    for (int i = 0; i < 16; ++i) {
        Band* b = addSubDetail(nullptr, 61, QStringLiteral("QRSubDetail%1").arg(i + 1)).detail;
        // Off until QuickRep1BeforePrint finds a value, so a role without a row leaves no gap on
        // the sheet.
        b->enabled = false;
        lbCodigo[size_t(i)] = b->addLabel(QRectF(mm(1), mm(3), mm(22), mm(4.5)), {}, reportFont(9, true));
        lbCodigo[size_t(i)]->name = QStringLiteral("lbCodigo");
        b->addLabel(QRectF(mm(24), mm(3), mm(38), mm(4.5)), QString::fromUtf8(kRoles[i].caption), reportFont(9, true))
            ->name = QStringLiteral("lbFuncao");
        // The blanks to fill by hand stop at their cells, short of the next.
        b->addLabel(QRectF(mm(63), mm(3), mm(75), mm(4.5)),
                    QStringLiteral("Código:________ Nome:_______________________"), reportFont(9))
            ->overflow = TextControl::Overflow::Cut;
        b->addLabel(QRectF(mm(138), mm(3), mm(25), mm(4.5)), QStringLiteral("____/____/______"), reportFont(9))
            ->overflow = TextControl::Overflow::Cut;
        b->addLabel(QRectF(mm(164), mm(3), mm(10), mm(4.5)), QStringLiteral("Valor:"), reportFont(9));
        lbValor[size_t(i)] = b->addLabel(QRectF(mm(172), mm(3), mm(18), mm(4.5)), {}, reportFont(9));
        lbValor[size_t(i)]->name = QStringLiteral("lbValor");
        lbValor[size_t(i)]->alignment = Qt::AlignRight;
        for (double y : {10.0, 12.5}) {
            Shape* rule = b->addLine(QRectF(0, mm(y), mm(190), 0));
            rule->penStyle = Qt::DotLine;
        }
        // The handler needs the role's index, which the band does not pass on, so the lambda
        // captures it by value.
        b->beforePrint = [this, i](Band&, bool&) { subDetailBeforePrint(i); };
        QRSubDetail[size_t(i)] = b;
    }
    onBeforePrint(this, &TF_Contpro::QuickRep1BeforePrint);
}

// Scans the loaded rows and returns a copy of the first whose N_VENDA equals the code exactly.
std::optional<QVariantMap> TF_Contpro::producao(const QString& code) const
{
    for (const QVariantMap& row : ctx_.faces.producao)
        if (row.value(QStringLiteral("N_VENDA")).toString() == code)
            return row;
    return std::nullopt;
}

void TF_Contpro::QuickRep1BeforePrint()
{
    for (int i = 0; i < 16; ++i) {
        // Stored lines count from 1: order 1234 gives "1234/1" for the first role and "1234/16"
        // for the last.
        codes_[size_t(i)] = ctx_.faces.numero + u'/' + QString::number(i + 1);
        // A role prints when a value of at least one cent is stored for it.
        if (const auto row = producao(codes_[size_t(i)])) {
            const QVariant v = row->value(QString::fromLatin1(kRoles[i].column));
            // A null, zero or negative value keeps the block closed, as does 0.004; 0.01 opens it.
            QRSubDetail[size_t(i)]->enabled = !v.isNull() && v.toDouble() >= 0.01;
        }
    }
}

void TF_Contpro::QRBand1BeforePrint(Band&, bool&)
{
    lbEmpresa->caption = SheetContext::text(ctx_.session.company, "NOME");
    lbCliente->caption = ctx_.faces.cliente;
}

void TF_Contpro::subDetailBeforePrint(int line)
{
    const size_t i = size_t(line);
    lbCodigo[i]->caption = codes_[i];
    // Looks the row up again by the code, since the start hook keeps only the codes and not the
    // rows it found.
    if (const auto row = producao(codes_[i]))
        lbValor[i]->caption = kit::text::formatFloat(
            QStringLiteral("#########,0.00"), Money::fromVariant(row->value(QString::fromLatin1(kRoles[line].column))));
}

}  // namespace printing
