/*
 * Prints the summary of a sale: items grouped by kind, then a closing band that sets the sale
 * against its costs, result and financing. The constructor builds the bands; QuickRep1BeforePrint
 * chooses columns, loads rows and product costs and sets the totals to zero. As the items print,
 * QRSubDetail2BeforePrint adds their amounts to those totals, and QRBand2BeforePrint turns them
 * into the closing figures. The totals are thus right only if the item handler runs once per item,
 * after the start handler and before the summary. Column switches are set at report start and
 * revised per group and per item.
 */
#include "printing/layouts/U_Resumo.h"

#include "kit/db/Transaction.h"
#include "kit/report/Units.h"
#include "kit/text/Format.h"

#include <QDate>
#include <QFile>

namespace printing {

using namespace kit::report;
using kit::text::floatToStr;
using kit::text::formatFloat;
using kit::text::Money;

namespace {

const QString kMaskValor = QStringLiteral("############,0.00");
const QString kMaskApurado = QStringLiteral("###########,0.00");
const QString kMaskM2Perda = QStringLiteral("#############,0.00");
const QString kMaskCusto = QStringLiteral("##########,0.00");
const QString kMaskTotais = QStringLiteral("##########,0.00");
const QString kMaskFinanca = QStringLiteral("##########,0.00");

// Firms known by their registration number, matched through ctx_.isCustomer(). This one gets the
// picture instead of the name in the header, and loses the summary band when the summary's kind is
// above "1".
const char* const kFirm013 = "90.000.013/0001-13";
const char* const kFirm014 = "90.000.014/0001-14";
// The firm that takes its installation off its total, and the firms that
// print their freight in the IPI box.
const char* const kFirm009 = "90.000.009/0001-09";
const char* const kFirm015 = "90.000.015/0001-15";

// Columns of the item line and their headings (mm from the left margin).
struct ResumoColumn {
    // Millimetres; cell() converts them, so a column's heading, item cell and total share the same
    // edges.
    double x, w;
};
// Neighbouring columns leave 1 mm between them, for example 0 to 18 and 19 to 89, and the last
// ends at 190. Widening one means shifting those to its right.
constexpr ResumoColumn kColCodigo{0, 18}, kColDescricao{19, 70}, kColQtde{90, 16}, kColCM2{107, 18},
    kColCTotal{126, 20}, kColM2{147, 13}, kColM2P{161, 13}, kColValor{175, 15};

QRectF cell(ResumoColumn c, double y = 0.3, double h = 4.5)
{
    return QRectF(mm(c.x), mm(y), mm(c.w), mm(h));
}

Money moneyOf(const QVariant& v)
{
    return Money::fromVariant(v);
}

// The tax on a sale, after the document's discount: (T − T × D / 100) × ICMS_D / 100.
Money taxOn(Money total, double discountPct, double icmsD)
{
    // For a total of 1000, a discount of 10 and a rate of 18: 1000 − 100 = 900, and 18 % of that
    // is 162.
    return (total - total.percent(discountPct)).percent(icmsD);
}

}  // namespace

TF_Resumo::TF_Resumo(const SheetContext& ctx) : ctx_(ctx)
{
    title = QStringLiteral("Resumo");
    page = PageSetup::a4();
    firstPageHeader = true;
    printIfEmpty = true;

    buildPageHeader();
    buildTitle();
    buildGroup();
    buildSummary();
    onBeforePrint(this, &TF_Resumo::QuickRep1BeforePrint);
}

void TF_Resumo::buildPageHeader()
{
    QRBand1 = addBand(BandKind::PageHeader, mm(19.8), QStringLiteral("QRBand1"));
    QRBand1->frame.top = QRBand1->frame.bottom = true;
    QRImage1 = QRBand1->add<Image>(QRectF(mm(0), mm(0.5), mm(119), mm(18.5)));
    QRImage1->name = QStringLiteral("QRImage1");
    QRImage1->keepAspect = true;
    // Lies over the area of QRImage1. QuickRep1BeforePrint enables at most one of the two, so they
    // do not print on top of each other.
    lbEmpresa = QRBand1->addLabel(QRectF(0, mm(5), mm(120), mm(7)), {}, reportFont(14, true));
    lbEmpresa->name = QStringLiteral("lbEmpresa");
    // A long company name stops at its cell, short of the document box.
    lbEmpresa->overflow = TextControl::Overflow::Cut;
    QRBand1->add<Shape>(QRectF(mm(121), 0, 0, mm(19.8)), Shape::Kind::VertLine);
    lbTipo = QRBand1->addLabel(QRectF(mm(123), mm(0.5), mm(40), mm(5)), {}, reportFont(10, true));
    lbTipo->name = QStringLiteral("lbTipo");
    QRBand1->addLabel(QRectF(mm(165), mm(0.5), mm(8), mm(4)), QStringLiteral("Data"), reportFont(8));
    lbData = QRBand1->addLabel(QRectF(mm(174), mm(0.5), mm(16), mm(4)), {}, reportFont(8));
    lbData->name = QStringLiteral("lbData");
    lbNumero = QRBand1->addLabel(QRectF(mm(123), mm(6), mm(40), mm(4)), {}, reportFont(8, true));
    lbNumero->name = QStringLiteral("lbNumero");
    QRBand1->addLabel(QRectF(mm(165), mm(6), mm(10), mm(4)), QStringLiteral("Dt.Imp."), reportFont(8));
    QRBand1->add<SysData>(QRectF(mm(176), mm(6), mm(14), mm(4)), SysData::Kind::Date)->font = reportFont(8);
    lbVendedor = QRBand1->addLabel(QRectF(mm(123), mm(12), mm(67), mm(4)), {}, reportFont(8));
    lbVendedor->name = QStringLiteral("lbVendedor");
    QRBand1->onBeforePrint(this, &TF_Resumo::QRBand1BeforePrint);
}

void TF_Resumo::buildTitle()
{
    QRBand3 = addBand(BandKind::Title, mm(29.1), QStringLiteral("QRBand3"));
    const QFont caption = reportFont(9, true, true);
    const QFont value = reportFont(9);
    auto line = [&](double x, double y, const QString& text, double valueX, double valueW, const QString& name) {
        QRBand3->addLabel(QRectF(mm(x), mm(y), mm(valueX - x), mm(4.5)), text, caption);
        Label* v = QRBand3->addLabel(QRectF(mm(valueX), mm(y), mm(valueW), mm(4.5)), {}, value);
        v->name = name;
        // A value read from the record stops at its cell, short of the caption beside it.
        v->overflow = TextControl::Overflow::Cut;
        return v;
    };
    lbCliente = line(0, 1, QStringLiteral("Nome do Cliente:"), 32, 150, QStringLiteral("lbCliente"));
    lbEndereco = line(0, 6, QStringLiteral("Endereço...........:"), 32, 155, QStringLiteral("lbEndereco"));
    lbTelefone = line(0, 11, QStringLiteral("Telefone............:"), 32, 40, QStringLiteral("lbTelefone"));
    lbCelular = line(75, 11, QStringLiteral("Celular:"), 90, 40, QStringLiteral("lbCelular"));
    lbFax = line(135, 11, QStringLiteral("Fax:"), 145, 40, QStringLiteral("lbFax"));
    QRBand3->addLine(QRectF(0, mm(16), mm(190), 0));
    lbProfissional = line(0, 17.5, QStringLiteral("Profissional"), 32, 150, QStringLiteral("lbProfissional"));
    lbObra = line(0, 22.5, QStringLiteral("Obra:"), 32, 150, QStringLiteral("lbObra"));
    QRBand3->addLine(QRectF(0, mm(28), mm(190), 0));
    QRBand3->onBeforePrint(this, &TF_Resumo::QRBand3BeforePrint);
}

// Builds the group header, the item line under it and the totals line. The rows of tAmbiente stand
// for kinds here: their NOME holds the code, such as "1" for raw material, that QRBand4BeforePrint
// turns into a title and the item filter compares with LINHA.
void TF_Resumo::buildGroup()
{
    // One group header per kind of X_AMBIENTE, the kind's items under it.
    QRBand4 = setDetail(&tAmbiente, mm(10.6), QStringLiteral("QRBand4"));
    lbGrupo = QRBand4->addLabel(QRectF(0, mm(0.5), mm(120), mm(5)), {}, reportFont(10, true));
    lbGrupo->name = QStringLiteral("lbGrupo");
    const QFont head = reportFont(8, true);
    auto heading = [&](ResumoColumn c, const QString& text, const QString& name, bool right) {
        Label* l = QRBand4->addLabel(cell(c, 6), text, head);
        l->name = name;
        if (right)
            l->alignment = Qt::AlignRight;
        return l;
    };
    heading(kColCodigo, QStringLiteral("Código"), QStringLiteral("hCodigo"), false);
    heading(kColDescricao, QStringLiteral("Descrição"), QStringLiteral("hDescricao"), false);
    hQtde = heading(kColQtde, QStringLiteral("Qtde"), QStringLiteral("hQtde"), true);
    hCM2 = heading(kColCM2, QStringLiteral("C/M2"), QStringLiteral("hCM2"), true);
    hCTotal = heading(kColCTotal, QStringLiteral("C/TOTAL"), QStringLiteral("hCTotal"), true);
    hM2 = heading(kColM2, QStringLiteral("M2"), QStringLiteral("hM2"), true);
    hM2P = heading(kColM2P, QStringLiteral("M2+P"), QStringLiteral("hM2P"), true);
    hValor = heading(kColValor, QStringLiteral("Valor"), QStringLiteral("hValor"), true);
    QRBand4->onBeforePrint(this, &TF_Resumo::QRBand4BeforePrint);

    tMovitemp.setFilter(
        [this](const QVariantMap& item) { return item.value(QStringLiteral("LINHA")).toString() == roomKind(); });
    Section& items = addSubDetail(&tMovitemp, mm(5.3), QStringLiteral("QRSubDetail2"));
    QRSubDetail2 = items.detail;
    const QFont body = reportFont(8);
    auto cellLabel = [&](ResumoColumn c, const QString& name, bool right) {
        Label* l = QRSubDetail2->addLabel(cell(c), {}, body);
        l->name = name;
        if (right)
            l->alignment = Qt::AlignRight;
        return l;
    };
    cCodigo = cellLabel(kColCodigo, QStringLiteral("cCodigo"), false);
    cDescricao = cellLabel(kColDescricao, QStringLiteral("cDescricao"), false);
    cDescricao->autoSize = false;
    cQtde = cellLabel(kColQtde, QStringLiteral("cQtde"), true);
    cCM2 = cellLabel(kColCM2, QStringLiteral("cCM2"), true);
    cCTotal = cellLabel(kColCTotal, QStringLiteral("cCTotal"), true);
    cM2 = cellLabel(kColM2, QStringLiteral("cM2"), true);
    cM2P = cellLabel(kColM2P, QStringLiteral("cM2P"), true);
    cValor = cellLabel(kColValor, QStringLiteral("cValor"), true);
    QRSubDetail2->onBeforePrint(this, &TF_Resumo::QRSubDetail2BeforePrint);

    // The totals line: once after the items of a kind, enabled for raw material.
    Section& totals = addSubDetail(nullptr, mm(6.9), QStringLiteral("QRSubDetail1"));
    QRSubDetail1 = totals.detail;
    QRSubDetail1->addLabel(cell(kColDescricao, 1), QStringLiteral("TOTAIS"), reportFont(8, true));
    auto total = [&](ResumoColumn c, const QString& name) {
        Label* l = QRSubDetail1->addLabel(cell(c, 1), {}, reportFont(8, true));
        l->name = name;
        l->alignment = Qt::AlignRight;
        return l;
    };
    tM2 = total(kColM2, QStringLiteral("tM2"));
    tM2P = total(kColM2P, QStringLiteral("tM2P"));
    tValor = total(kColValor, QStringLiteral("tValor"));
    QRSubDetail1->addLine(QRectF(mm(kColM2.x), mm(0.5), mm(190 - kColM2.x), 0));
    QRSubDetail1->onBeforePrint(this, &TF_Resumo::QRSubDetail1BeforePrint);
}

// Adds a caption of 36 mm and a right-aligned value of 24 mm, 60 mm in total, which is the width
// of one of the three columns. The value takes the given name and the caption that name plus
// "Cap". QRBand2BeforePrint and the lookups at the end of buildSummary() find the labels by those
// names.
Label* TF_Resumo::summaryLine(Band* band, double x, double y, const QString& caption, const QString& name, bool bold)
{
    Label* cap = band->addLabel(QRectF(mm(x), mm(y), mm(36), mm(4)), caption, reportFont(8, bold));
    cap->name = name + QStringLiteral("Cap");
    Label* v = band->addLabel(QRectF(mm(x + 36), mm(y), mm(24), mm(4)), {}, reportFont(8, bold));
    v->name = name;
    v->alignment = Qt::AlignRight;
    return v;
}

void TF_Resumo::buildSummary()
{
    QRBand2 = addBand(BandKind::Summary, mm(84.4), QStringLiteral("QRBand2"));
    QRBand2->frame.top = true;
    Band* b = QRBand2;
    // Distance between lines in millimetres. The longest column, the twelve cost lines, reaches 1
    // + 12 × 4.2 = 51.4 mm, above the end of the vertical rules at 60 and the horizontal one at
    // 61.
    const double step = 4.2;
    // Column 1: the sale.
    double y = 1;
    b->addLabel(QRectF(0, mm(y), mm(60), mm(4)), QStringLiteral("RESUMO DA VENDA"), reportFont(8, true));
    // The second entry is the label's name and the key under which QRBand2BeforePrint writes the
    // value. It is looked up as text at run time, so a name changed here has to be changed there
    // as well.
    const struct {
        const char* caption;
        const char* name;
        bool bold;
    } sale[] = {{"Valor Matéria Prima", "sVendaMateria", false},
                {"Vlr. Prod. Revenda", "sVendaRevenda", false},
                {"Valor Serviços", "sVendaServico", false},
                {"Valor Mão de Obra", "sVendaMaoObra", false},
                {"Sub Total", "sSubTotal", true},
                {"- Valor Desconto", "sDesconto", false},
                {"Frete:", "sFrete", false},
                {"Valor da Venda", "sVenda", true},
                {"Comissão Vendedor", "sComissao", false},
                {"Res. Tec.: ", "sResTec", false}};
    for (const auto& l : sale) {
        y += step;
        summaryLine(b, 0, y, QString::fromUtf8(l.caption), QString::fromLatin1(l.name), l.bold);
    }
    // Column 2: the costs.
    b->add<Shape>(QRectF(mm(62), 0, 0, mm(60)), Shape::Kind::VertLine);
    y = 1;
    b->addLabel(QRectF(mm(64), mm(y), mm(60), mm(4)), QStringLiteral("APURAÇÃO DE CUSTO"), reportFont(8, true));
    const struct {
        const char* caption;
        const char* name;
        bool bold;
    } cost[] = {{"Matéria Prima com Perdas", "v_DC_mt", false},
                {"Frete", "v_DC_fr", false},
                {"Reserva Técnica", "aReservaTecnica", false},
                {"Comissão do Vendedor", "aComissao", false},
                {"Valor Mão de Obra", "v_DC_mo", false},
                {"Custo Prod. Rev.", "v_DC_is", false},
                {"Serviços", "v_DC_ser", false},
                {"Impostos - Mat. Prima", "v_DC_im1", false},
                {"Impostos - Prd. Rev.", "v_DC_im2", false},
                {"Impostos - Serviços", "v_DC_im3", false},
                {"Impostos - Mão de Obra", "v_DC_im4", false},
                {"Valor Apurado:", "U", true}};
    for (const auto& l : cost) {
        y += step;
        summaryLine(b, 64, y, QString::fromUtf8(l.caption), QString::fromLatin1(l.name), l.bold);
    }
    // Column 3: the result.
    b->add<Shape>(QRectF(mm(126), 0, 0, mm(60)), Shape::Kind::VertLine);
    y = 1;
    b->addLabel(QRectF(mm(128), mm(y), mm(60), mm(4)), QStringLiteral("APURAÇÃO DE RESULTADOS"), reportFont(8, true));
    const struct {
        const char* caption;
        const char* name;
        bool bold;
    } result[] = {{"Vlr. Venda", "rVenda", false},
                  {"-Custo Apurado", "rCustoApurado", false},
                  {"-Impostos", "TAX", false},
                  {"-Desp. Admin.", "rDespAdmin", false},
                  {"-Frete_Entrega:", "rFreteEntrega", false},
                  {"Resultado:", "rResultado", true},
                  {"Materia Prima: (m2)", "rM2Materia", false},
                  {"Mat. Prima + Perda: (m2)", "rM2MateriaPerda", false},
                  {"Apuração do Ganho %", "rGanho", false}};
    for (const auto& l : result) {
        y += step;
        summaryLine(b, 128, y, QString::fromUtf8(l.caption), QString::fromLatin1(l.name), l.bold);
        if (QLatin1String(l.name) == QLatin1String("rResultado")) {
            // The rule under the result, clear of the line below it.
            b->addLine(QRectF(mm(128), mm(y + 4), mm(60), 0));
        }
    }
    // The financing projections, one to six months.
    b->addLine(QRectF(0, mm(61), mm(190), 0));
    // Six blocks 31.5 mm apart: the first starts at 1 mm, the last at 158.5, with its amounts
    // ending at 188.5. fMes holds the charge for that many months and fTotal the sale with the
    // charge added.
    for (int n = 1; n <= 6; ++n) {
        const double x = 1 + (n - 1) * 31.5;
        b->addLabel(QRectF(mm(x), mm(62.5), mm(14), mm(4)), QStringLiteral("%1 Mes:").arg(n, 2, 10, QLatin1Char('0')),
                    reportFont(8, true));
        Label* v = b->addLabel(QRectF(mm(x + 8), mm(67), mm(22), mm(4)), {}, reportFont(8));
        v->name = QStringLiteral("fMes%1").arg(n);
        v->alignment = Qt::AlignRight;
        Label* t = b->addLabel(QRectF(mm(x + 8), mm(72), mm(22), mm(4)), {}, reportFont(8, true));
        t->name = QStringLiteral("fTotal%1").arg(n);
        t->alignment = Qt::AlignRight;
    }
    b->addLabel(QRectF(mm(1), mm(72), mm(10), mm(4)), QStringLiteral("Total:"), reportFont(8, true));
    // Works only after the loops above have created the labels. The cast is unchecked, so the
    // names have to match the entries of the tables.
    auto named = [b](const char* n) { return static_cast<Label*>(b->control(QString::fromLatin1(n))); };
    sFreteCap = named("sFreteCap");
    sFrete = named("sFrete");
    sFreteEntregaCap = named("rFreteEntregaCap");
    sFreteEntrega = named("rFreteEntrega");
    sResTecCap = named("sResTecCap");
    sComissaoCap = named("sComissaoCap");
    sComissaoVendCap = named("aComissaoCap");
    QRBand2->onBeforePrint(this, &TF_Resumo::QRBand2BeforePrint);
}

// ---- rules -------------------------------------------------------------------

bool TF_Resumo::kindAbove1() const
{
    // Compared as text: "2", "3" and "4" are above, "1" and an empty kind are not.
    return QString::compare(kind_, QStringLiteral("1")) > 0;
}

bool TF_Resumo::firm013() const
{
    return ctx_.isCustomer(kFirm013);
}

QString TF_Resumo::roomKind() const
{
    return tAmbiente.rowCount() > 0 ? tAmbiente.value(QStringLiteral("NOME")).toString() : QString();
}

void TF_Resumo::showCostCells(bool on)
{
    cCM2->enabled = on;
    cCTotal->enabled = on;
}

// ---- report start ------------------------------------------------------------

void TF_Resumo::QuickRep1BeforePrint()
{
    // Taken first, because kindAbove1() below reads it.
    kind_ = ctx_.resumoModo;
    // Every pass starts from the form's design, so a second printing from the
    // preview shows what the first did.
    for (Label* l : {hQtde, hCM2, hCTotal, hM2, hM2P, hValor, cQtde, cCM2, cCTotal, cM2, cM2P, cValor})
        l->enabled = true;
    hM2P->caption = QStringLiteral("M2+P");
    QRSubDetail1->enabled = true;
    // The company mark: that firm's picture, every other firm's name.
    QRImage1->enabled = firm013();
    lbEmpresa->enabled = !firm013();
    // The same switch decides in QRBand2BeforePrint whether this freight is deducted, so a hidden
    // line does not change the result unseen.
    sFreteEntregaCap->enabled = sFreteEntrega->enabled = ctx_.controle1(21);
    if (ctx_.controle1(48))
        lbEmpresa->enabled = false;

    // S1 … S4: the columns and the summary band of the kind.
    if (kindAbove1()) {
        QRBand2->enabled = false;
        if (kindIs("4")) {
            hValor->enabled = cValor->enabled = false;
            hCM2->enabled = cCM2->enabled = false;
            hCTotal->enabled = cCTotal->enabled = false;
        }
    }
    // Later tests override earlier ones: completeKind() brings back the summary that a kind above
    // "1" has just switched off.
    if (completeKind())
        QRBand2->enabled = true;
    if (ctx_.faces.custoNoResumo)
        hCTotal->enabled = cCTotal->enabled = true;
    // The last word on the summary band, which no other handler switches. The cost columns set
    // here are looked at again per group and per item.
    if (firm013() && kindAbove1()) {
        QRBand2->enabled = false;
        hCM2->enabled = cCM2->enabled = false;
        hCTotal->enabled = cCTotal->enabled = false;
    }

    // The user's rows, read afresh at every pass.
    const QVariantMap user{{QStringLiteral("usuario"), ctx_.session.user}};
    tAmbiente.setRows(
        queryRows(*ctx_.work, QStringLiteral("select * from X_AMBIENTE where USUARIO = :usuario order by COD1"), user));
    tMovitemp.setRows(queryRows(
        *ctx_.work, QStringLiteral("select * from X_MOVITEMP1 where USUARIO = :usuario order by LINHA, COD1"), user));

    // S5.
    hM2->enabled = !ctx_.controle(50);

    // The product table is read once per pass into a hash keyed by CODIGO, so the item handler
    // needs no query per line. insert() replaces, so a repeated code keeps the values of its last
    // row.
    Qy_Produtos.clear();
    for (const QVariantMap& p :
         queryRows(*ctx_.work, QStringLiteral("select CODIGO, ORIGEM, PERDA, IPI, FRETE, POLIMENTO, ICMS_D, CUSTO "
                                              "from PRODUTOS"))) {
        ProductCosts c;
        c.origem = p.value(QStringLiteral("ORIGEM")).toString();
        c.perda = p.value(QStringLiteral("PERDA")).toDouble();
        c.ipi = p.value(QStringLiteral("IPI")).toDouble();
        c.icmsD = p.value(QStringLiteral("ICMS_D")).toDouble();
        c.custo = moneyOf(p.value(QStringLiteral("CUSTO")));
        c.frete = moneyOf(p.value(QStringLiteral("FRETE")));
        c.polimento = moneyOf(p.value(QStringLiteral("POLIMENTO")));
        Qy_Produtos.insert(p.value(QStringLiteral("CODIGO")).toString(), c);
    }
    // The item handler adds to these, so without the reset a second pass would double them.
    vendaMateria = vendaRevenda = vendaServico = vendaMaoObra = vendaTotal = custoServicos = Money();
    m2Materia = m2MateriaPerda = 0;
    v_DC_mt = v_DC_fr = v_DC_is = v_DC_ser = v_DC_mo = Money();
    v_DC_im1 = v_DC_im2 = v_DC_im3 = v_DC_im4 = Money();

    // The expense per person-minute; with no hours or no staff there is no
    // rate, and the figures that need it print empty.
    staffMinutes_.reset();
    const QVariantMap& param = ctx_.session.param;
    const Money despAdm = moneyOf(param.value(QStringLiteral("DESP_ADM")));
    if (despAdm.sign() > 0) {
        // Person-minutes: 176 hours and 5 people give 176 × 60 × 5 = 52,800. Computed in 64 bits
        // so that large entries do not overflow an int.
        const qint64 minutes = qint64(param.value(QStringLiteral("NHT")).toLongLong()) * 60 *
                               param.value(QStringLiteral("QTDE_FUN")).toLongLong();
        if (minutes != 0)
            staffMinutes_ = minutes;
    }
    sResTecCap->caption =
        QStringLiteral("Res. Tec.: ") + formatFloat(QStringLiteral("######,0.00"), ctx_.faces.rtPct) + u'%';
    // The IPI (the freight of the firms that keep it there) whenever the
    // document has some, so the sale column adds up to "Valor da Venda".
    sFreteCap->enabled = sFrete->enabled = ctx_.isCustomer(kFirm014) || !ctx_.faces.ipi.isZero();
    // Three firms read "Frete:", the rest "IPI:"; the amount is the same field in both cases. Two
    // of the three show the line only with an amount other than zero, as the test above makes an
    // exception for one firm.
    sFreteCap->caption = ctx_.isCustomer(kFirm014) || ctx_.isCustomer(kFirm009) || ctx_.isCustomer(kFirm015)
                             ? QStringLiteral("Frete:")
                             : QStringLiteral("IPI:");
    // The RT the cost figure takes is the one its "Reserva Técnica" line
    // prints: the form's running RT, also for a document new or altered.
    RealEdit2 = ctx_.faces.rtAcumulada;
    if (QFile::exists(reportLogoPath()))
        QRImage1->loadFile(reportLogoPath());
}

// ---- bands -------------------------------------------------------------------

void TF_Resumo::QRBand1BeforePrint(Band&, bool&)
{
    const SalesFaces& f = ctx_.faces;
    lbEmpresa->caption = SheetContext::text(ctx_.session.company, "NOME");
    lbTipo->caption = f.pedido ? QStringLiteral("PEDIDO") : QStringLiteral("ORÇAMENTO");
    lbData->caption = f.data;
    lbNumero->caption = QStringLiteral("Numero.: ") + f.numero;
    lbVendedor->caption = (firm013() ? QStringLiteral("Orçamentista: ") : QStringLiteral("Vendedor: ")) +
                          SheetContext::text(f.header, "VENDEDOR");
}

void TF_Resumo::QRBand3BeforePrint(Band&, bool&)
{
    const SalesFaces& f = ctx_.faces;
    const QVariantMap& h = f.header;
    lbCliente->caption = f.cliente;
    const QString complemento = SheetContext::text(h, "COMPLEMENTO");
    const QString tail = QStringLiteral(" - ") + SheetContext::text(h, "BAIRRO") + QStringLiteral(" - ") +
                         SheetContext::text(h, "CIDADE");
    QString endereco = SheetContext::text(h, "ENDERECO");
    // With "Rua A", "Apto 2", "Centro" and "Santos" the line reads "Rua A, Compl.: Apto 2 - Centro
    // - Santos"; an empty complement takes its label away too.
    if (!complemento.isEmpty())
        endereco += QStringLiteral(", Compl.: ") + complemento;
    lbEndereco->caption = endereco + tail;
    lbTelefone->caption = SheetContext::text(f.client, "CLI_TELEFONE");
    lbCelular->caption = SheetContext::text(f.client, "CLI_CELULAR");
    lbFax->caption = SheetContext::text(f.client, "CLI_FAX");
    lbProfissional->caption = f.arquiteto;
    lbObra->caption = f.obra;
}

// Prepares the headings for the group about to print and clears its three subtotals, which the
// items then fill and QRSubDetail1BeforePrint prints. The G steps run in order, and the branch for
// kind "3" comes late so that it can override the earlier choices.
void TF_Resumo::QRBand4BeforePrint(Band&, bool&)
{
    m2Grupo = m2PerdaGrupo = 0;
    const QString nome = roomKind();
    static const QHash<QString, QString> titles{{QStringLiteral("1"), QStringLiteral("MATERIA PRIMA")},
                                                {QStringLiteral("2"), QStringLiteral("PRODUTOS DE REVENDA")},
                                                {QStringLiteral("3"), QStringLiteral("SERVIÇOS")},
                                                {QStringLiteral("4"), QStringLiteral("MÃO DE OBRA")}};
    lbGrupo->caption = titles.value(nome);

    // G1: the kind of the group's first item.
    QString firstLinha;
    // firstLinha ends up as the group's own kind, or empty when it has no items. An empty text
    // sorts before "1", so a group "2" without items keeps the "M2+P" heading that one with items
    // loses.
    for (const QVariantMap& item : tMovitemp.allRows())
        if (item.value(QStringLiteral("LINHA")).toString() == nome) {
            firstLinha = item.value(QStringLiteral("LINHA")).toString();
            break;
        }
    if (QString::compare(firstLinha, QStringLiteral("1")) > 0) {
        // Within a pass the group and item handlers switch this heading off and not on again; the
        // start handler brings it back. A raw-material group therefore keeps it when it comes
        // before the other kinds.
        hM2->enabled = false;
        hM2P->enabled = false;
    } else {
        hM2P->enabled = true;
    }
    // G2.
    if (!kindIs("4")) {
        // Unit and total cost are headed here for raw material alone; a summary of kind "4" keeps
        // what the start handler chose.
        const bool raw = nome == QLatin1String("1");
        hCM2->enabled = raw;
        hCTotal->enabled = raw;
    }
    // G3.
    if (kindIs("3")) {
        // A list of materials: the headings shrink to code, description, area and value. The area
        // shown is the one with loss, so its heading becomes a plain "M2".
        lbGrupo->caption = QStringLiteral("RESUMO DE MATERIAIS");
        hQtde->enabled = hCM2->enabled = hCTotal->enabled = hM2->enabled = false;
        cCM2->enabled = cCTotal->enabled = cM2->enabled = false;
        hM2P->caption = QStringLiteral("M2");
    }
    // G4.
    valorGrupo = Money();
    QRSubDetail1->enabled = nome == QLatin1String("1");
}

// Fills one item line and adds the item to the totals of its kind. An item whose product code is
// unknown still counts as a sale, and raw area still counts in m2Materia, but it brings no cost,
// no tax and no area with loss.
void TF_Resumo::QRSubDetail2BeforePrint(Band&, bool&)
{
    const QString linha = tMovitemp.value(QStringLiteral("LINHA")).toString();
    const bool raw = linha == QLatin1String("1");
    const double qtde = tMovitemp.value(QStringLiteral("QTDE")).toDouble();
    const double m2 = tMovitemp.value(QStringLiteral("QTDE_M2")).toDouble();
    const Money total = moneyOf(tMovitemp.value(QStringLiteral("TOTAL_VISTA")));
    const Money prCusto = moneyOf(tMovitemp.value(QStringLiteral("PR_CUSTO")));
    const double discount = ctx_.faces.descontoPct;

    cCodigo->caption = tMovitemp.value(QStringLiteral("COD_PRODUTO")).toString();
    cDescricao->caption = tMovitemp.value(QStringLiteral("DESCRICAO")).toString();
    cQtde->caption = floatToStr(qtde);
    cM2->caption = floatToStr(raw ? m2 : qtde);
    // Emptied first because some paths below do not write these three, and the labels would
    // otherwise repeat the figures of the line before.
    cCM2->caption.clear();
    cCTotal->caption.clear();
    cM2P->caption.clear();
    if (raw) {
        m2Materia += m2;
        m2Grupo += m2;
    }
    // I1, I2.
    if (completeKind() && !firm013())
        showCostCells(raw);
    // Placed after showCostCells(), so a document that asks for it gets the total cost on other
    // kinds too; the unit cost stays as set.
    if (ctx_.faces.custoNoResumo)
        hCTotal->enabled = cCTotal->enabled = true;

    const auto found = Qy_Produtos.constFind(tMovitemp.value(QStringLiteral("COD_PRODUTO")).toString().trimmed());
    // The pointer goes into the hash and stays valid while Qy_Produtos is unchanged, that is until
    // the next pass. Null means the code has no product.
    const ProductCosts* p = found == Qy_Produtos.constEnd() ? nullptr : &found.value();
    if (p) {
        // As it prints, to the hundredth: "TOTAIS" adds the lines above it.
        const double m2p = kit::text::roundHalfUp(m2 + m2 * p->perda / 100, 2);
        // 2.5 m² with a loss of 15 give 2.875, printed and added as 2.88.
        cM2P->caption = formatFloat(kMaskM2Perda, m2p);
        if (raw) {
            m2MateriaPerda += m2p;
            m2PerdaGrupo += m2p;
        }
    }
    cValor->caption = formatFloat(kMaskValor, total);
    valorGrupo += total;

    if (raw) {
        vendaMateria += total;
        if (p) {
            Money u;
            const bool knownOrigin =
                p->origem == QLatin1String("1") || p->origem == QLatin1String("2") || p->origem == QLatin1String("3");
            // The origin tells the currency of the cost: "1" is taken as it stands, "2" times the
            // dollar rate, "3" times the euro rate, so 100 at a rate of 5 becomes 500. With
            // another origin u stays zero and the unit cost is left blank.
            if (p->origem == QLatin1String("1"))
                u = prCusto;
            else if (p->origem == QLatin1String("2"))
                u = prCusto.times(ctx_.faces.dolar);
            else if (p->origem == QLatin1String("3"))
                u = prCusto.times(ctx_.faces.euro);
            if (knownOrigin)
                cCM2->caption = formatFloat(kMaskCusto, u);
            cCTotal->caption = formatFloat(kMaskValor, u.times(m2 * p->perda / 100 + m2));
            const Money ipiShare = u.percent(p->ipi);
            const double prIcmsD = tMovitemp.value(QStringLiteral("PR_ICMS_D")).toDouble();
            // A rate stored on the item takes precedence over the product's; zero counts as not
            // given.
            const double lossRate = prIcmsD != 0 ? prIcmsD : p->perda;
            const Money lossShare = (p->frete + u).percent(lossRate);
            v_DC_im1 += taxOn(total, discount, p->icmsD);
            // Per square metre, with u 500, IPI 10, freight 20, loss rate 15 and polishing 12: 500
            // + 50 + 78 + 12 = 640, where 78 is 15 % of 520. For 2.5 m² that adds 1600. The
            // freight enters here through the loss alone; its own amount, 20 × 2.5 = 50, goes to
            // v_DC_fr.
            v_DC_mt += (u + ipiShare + lossShare + p->polimento).times(m2);
            v_DC_fr += p->frete.times(m2);
        }
        // Costs count only once the raw material has a sale value.
        if (vendaMateria.isZero()) {
            // vendaMateria already includes this item. With values 0, 300 and 0, the cost of the
            // first is dropped, and those of the second and third stay.
            v_DC_mt = Money();
            v_DC_fr = Money();
        }
    } else if (linha == QLatin1String("2")) {
        vendaRevenda += total;
        if (p) {
            v_DC_im2 += taxOn(total, discount, p->icmsD);
            // Freight and the cost cell need a positive quantity; the cost and tax sums take the
            // item whatever its sign. The freight per unit comes from the item here, while raw
            // material uses the product's.
            if (qtde > 0) {
                v_DC_fr += moneyOf(tMovitemp.value(QStringLiteral("PR_FRETE"))).times(qtde);
                cCTotal->caption = formatFloat(kMaskValor, prCusto.times(qtde));
            }
            v_DC_is += p->custo.times(qtde);
        }
    } else if (linha == QLatin1String("3")) {
        vendaServico += total;
        if (p) {
            custoServicos += p->custo.times(qtde);
            v_DC_im3 += taxOn(total, discount, p->icmsD);
            if (qtde > 0)
                cCTotal->caption = formatFloat(kMaskValor, prCusto.times(qtde));
            // Assigned, not added: custoServicos already holds the running sum.
            v_DC_ser = custoServicos;
        }
    } else if (linha == QLatin1String("4")) {
        vendaMaoObra += total;
        if (p) {
            // The labour product keeps its extra per unit in PERDA.
            v_DC_mo += (p->custo + Money::fromDouble(p->perda)).times(qtde);
            v_DC_im4 += taxOn(total, discount, p->icmsD);
            if (qtde > 0)
                cCTotal->caption = formatFloat(kMaskValor, prCusto.times(qtde));
        }
    }
    // Outside the branches, so an item of a kind other than "1" to "4" enters the subtotal without
    // entering one of the four sale lines.
    vendaTotal += total;

    // I3.
    if (!raw) {
        cM2->enabled = false;
        cM2P->enabled = false;
        hM2->enabled = false;
    } else {
        cM2P->enabled = true;
        if (ctx_.controle(50)) {
            hM2->enabled = false;
            cM2->enabled = false;
        } else {
            cM2->enabled = true;
        }
    }
    // I4.
    if (kindIs("3")) {
        // Repeats the choice of the group header because the step before may have just switched
        // the area cell back on for raw material.
        hQtde->enabled = hCM2->enabled = hCTotal->enabled = hM2->enabled = false;
        cQtde->enabled = cCM2->enabled = cCTotal->enabled = cM2->enabled = false;
        hM2P->caption = QStringLiteral("M2");
    }
}

// Has to run after the items of the group, when the subtotals are complete, and before
// QRBand4BeforePrint clears them for the next group.
void TF_Resumo::QRSubDetail1BeforePrint(Band&, bool&)
{
    tM2->caption = formatFloat(kMaskTotais, m2Grupo);
    tM2P->caption = formatFloat(kMaskTotais, m2PerdaGrupo);
    tValor->caption = formatFloat(kMaskTotais, valorGrupo);
}

void TF_Resumo::QRBand2BeforePrint(Band& band, bool&)
{
    const SalesFaces& f = ctx_.faces;
    // Every cost and result figure as it prints, to the cent: "Valor
    // Apurado:" is the sum of the lines above it and "Resultado:" the sale
    // less the lines under it, also where a cost or a tax falls between two
    // cents.
    const auto cents = [](Money m) { return m.rounded(kit::text::kCents); };
    const Money sale = cents(f.totalGeral);
    const Money inst = f.colocacao;
    const Money fre = cents(f.freteEntrega);
    v_l39 = RealEdit2;
    const Money mt = cents(v_DC_mt), fr = cents(v_DC_fr), mo = cents(v_DC_mo), is = cents(v_DC_is),
                ser = cents(v_DC_ser);
    const Money im1 = cents(v_DC_im1), im2 = cents(v_DC_im2), im3 = cents(v_DC_im3), im4 = cents(v_DC_im4);
    const Money tax = im1 + im2 + im3 + im4;
    const Money u = mt + tax + ser + fr + cents(v_l39) + cents(f.comissao) + mo + is;
    // The administrative expense: by the production time when the shop keeps
    // a monthly expense, else by the raw-material area.
    std::optional<Money> adm;
    // The expense per person-minute times the document's minutes, in one
    // step: the rate itself is never rounded.
    const Money despAdm = moneyOf(ctx_.session.param.value(QStringLiteral("DESP_ADM")));
    // Three cases: an expense with a person-minute basis gives a share by time, one without it
    // leaves adm unset, and no expense falls back to the charge by area.
    if (despAdm.sign() > 0) {
        // With an expense of 26,400, 52,800 person-minutes and 300 minutes for the document:
        // 26,400 × 300 / 52,800 = 150.00.
        if (staffMinutes_)
            adm = cents(despAdm.times(f.custoAdm / double(*staffMinutes_)));
    } else {
        // A rate per square metre times the raw area without loss, so 12 × 2.5 = 30. The rate is
        // read from f.param, not from the session's parameters.
        adm = cents(moneyOf(f.param.value(QStringLiteral("INDICE_COLOCACAO"))).times(m2Materia));
    }
    // The delivery freight is taken off where its line prints.
    const Money freight = ctx_.controle1(21) ? fre : Money();

    auto set = [&band](const char* name, const QString& text) {
        static_cast<Label*>(band.control(QString::fromLatin1(name)))->caption = text;
    };
    auto money = [&](const char* name, Money m, const QString& mask = kMaskValor) { set(name, formatFloat(mask, m)); };

    money("sVendaMateria", vendaMateria);
    money("sVendaRevenda", vendaRevenda);
    money("sVendaServico", vendaServico);
    // The installation, whatever its sign (taken off by the firm that
    // deducts it), goes with the labour and into "Sub Total", so the kinds
    // add up to it and it with the discount and the IPI to the sale.
    const Money installation = ctx_.isCustomer(kFirm009) ? Money() - inst : inst;
    // With labour of 400 and an installation of 100 this prints 500, or 300 for the firm that
    // deducts it. The same signed amount goes into the subtotal below, which keeps both in step.
    money("sVendaMaoObra", vendaMaoObra + installation);
    money("sSubTotal", vendaTotal + installation);
    money("sDesconto", f.valorDesconto);
    // Red marks a discount above the limit; one equal to it stays black. Both colours are set, so
    // red does not linger into another pass.
    static_cast<Label*>(band.control(QStringLiteral("sDesconto")))->color =
        f.descontoPct > f.param.value(QStringLiteral("LIMITE_C5")).toDouble() ? Qt::red : Qt::black;
    money("sFrete", f.ipi);
    money("sVenda", sale);
    set("sComissao", f.comissaoTexto);
    set("sResTec", f.label39);

    money("v_DC_mt", mt);
    money("v_DC_fr", fr);
    set("aReservaTecnica", f.label39);
    set("aComissao", f.comissaoTexto);
    money("v_DC_mo", mo);
    money("v_DC_is", is);
    money("v_DC_ser", ser, kMaskApurado);
    money("v_DC_im1", im1, kMaskApurado);
    money("v_DC_im2", im2, kMaskApurado);
    money("v_DC_im3", im3, kMaskApurado);
    money("v_DC_im4", im4, kMaskApurado);
    money("U", u, kMaskApurado);

    money("rVenda", sale);
    // u contains the taxes, which have their own line next; printing u less tax keeps them from
    // counting twice down the column.
    money("rCustoApurado", u - tax, kMaskApurado);
    money("TAX", tax, kMaskApurado);
    money("rFreteEntrega", fre);
    set("rM2Materia", formatFloat(kMaskValor, m2Materia));
    set("rM2MateriaPerda", formatFloat(kMaskValor, m2MateriaPerda));
    // Without an administrative expense there is no result either: the three figures are written
    // as empty, which also clears those of an earlier pass.
    if (adm) {
        money("rDespAdmin", *adm);
        // Sale 10,000, freight 200, costs 6,500 and expense 300 leave 3,000, and the gain below is
        // 3,000 / 10,000 × 100 = 30.
        money("rResultado", sale - (freight + u + *adm), kMaskApurado);
        // The gain over a sale of nothing has no figure.
        const Money cost = freight + u + *adm;
        set("rGanho", sale.isZero() ? QString() : formatFloat(kMaskApurado, (sale - cost) / sale * 100));
    } else {
        set("rDespAdmin", {});
        set("rResultado", {});
        set("rGanho", {});
    }

    // The switch replaces the word for commission with a dot in both columns; the amounts still
    // print.
    const QString comissao = ctx_.controle1(68) ? QStringLiteral(".") : QString();
    sComissaoCap->caption = comissao.isEmpty() ? QStringLiteral("Comissão Vendedor") : comissao;
    sComissaoVendCap->caption = comissao.isEmpty() ? QStringLiteral("Comissão do Vendedor") : comissao;

    for (int n = 1; n <= 6; ++n) {
        // A percentage from the columns I1 to I6. At 3 % a sale of 10,000 gives a charge of 300
        // and a total of 10,300; a missing rate reads as zero and the total equals the sale.
        const double rate = f.financa.value(QStringLiteral("I%1").arg(n)).toDouble();
        const Money projection = sale.percent(rate);
        set(QStringLiteral("fMes%1").arg(n).toLatin1().constData(), formatFloat(kMaskFinanca, projection));
        set(QStringLiteral("fTotal%1").arg(n).toLatin1().constData(), formatFloat(kMaskFinanca, sale + projection));
    }
}

}  // namespace printing
