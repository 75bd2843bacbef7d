/*
 * Prints a one-page control sheet as a single title band with all its controls at fixed millimetre
 * positions. The constructor draws the page through ConvenWriter, which also files each control
 * under the optional part it belongs to, or under none when it is always shown. QRBand1BeforePrint
 * then finds the value labels by name, fills them from the order's data and switches whole parts
 * on or off. Hidden parts leave their space empty, because nothing below them moves up. The
 * context is held by reference and must outlive the report.
 */
#include "printing/layouts/U_Conven.h"

#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace printing {

using namespace kit::report;
using kit::text::formatFloat;

namespace {

// Writes the page's controls into one band, each into the part it belongs to.
class ConvenWriter {
public:
    // A null part means that the controls written next belong to no switchable part and stay
    // visible.
    ConvenWriter(Band* band, std::vector<Control*>* part) : band_(band), part_(part) {}
    void into(std::vector<Control*>* part) { part_ = part; }

    // Takes millimetres and uses one line height of 4.5 mm; the caller gets the label back to set
    // its name, alignment or wrapping.
    Label* label(double x, double y, double w, const QString& text, const QFont& font = reportFont(9))
    {
        Label* l = band_->addLabel(QRectF(mm(x), mm(y), mm(w), mm(4.5)), text, font);
        keep(l);
        return l;
    }
    // A caption and the named value after it.
    Label* field(double x, double y, const QString& caption, double valueX, double valueW, const QString& name,
                 bool right = false)
    {
        // The caption's cell ends where the value begins: with x = 1 and valueX = 22 it is 21 mm
        // wide.
        label(x, y, valueX - x, caption, reportFont(9, true));
        // Goes through label() as well, so the value lands in the same part as its caption and the
        // two are hidden together.
        Label* v = label(valueX, y, valueW, {});
        // A value read from the record stops at its cell, short of the caption beside it.
        v->overflow = TextControl::Overflow::Cut;
        v->name = name;
        // Used for the amounts, whose digits line up at the right edge of the cell.
        if (right)
            v->alignment = Qt::AlignRight;
        return v;
    }
    void tickBox(double x, double y, const QString& caption)
    {
        // The 3.5 mm square sits 0.5 mm down, which centres it on the 4.5 mm text line beside it.
        keep(band_->addFrame(QRectF(mm(x), mm(y + 0.5), mm(3.5), mm(3.5))));
        label(x + 5, y, 40, caption);
    }
    Shape* rule(double x, double y, double w)
    {
        Shape* s = band_->addLine(QRectF(mm(x), mm(y), mm(w), 0));
        keep(s);
        return s;
    }
    Shape* frame(double x, double y, double w, double h)
    {
        Shape* s = band_->addFrame(QRectF(mm(x), mm(y), mm(w), mm(h)));
        keep(s);
        return s;
    }

private:
    // Records the control in the current part only; the pointer serves to switch it later, while
    // the control itself was created by the band.
    void keep(Control* c)
    {
        if (part_)
            part_->push_back(c);
    }
    Band* band_;
    std::vector<Control*>* part_;
};

}  // namespace

// The order of the sections matters only through into(): whatever is written after it belongs to
// the part it names, until the next call.
TF_Conven::TF_Conven(const SheetContext& ctx) : ctx_(ctx)
{
    title = QStringLiteral("Controle de Vendas");
    page = PageSetup::a4();

    // One band carries the whole page, so one handler can fill and switch everything before it
    // prints.
    QRBand1 = addBand(BandKind::Title, 1001, QStringLiteral("QRBand1"));
    ConvenWriter w(QRBand1, &vendaPart_);

    // 1. The sale, for the sales control.
    w.rule(0, 0.5, 190);
    w.field(1, 2, QStringLiteral("Vendedor..:"), 22, 80, QStringLiteral("lbVendedor"));
    w.field(110, 2, QStringLiteral("Data da Venda:"), 138, 30, QStringLiteral("lbDataVenda"));
    w.field(1, 7, QStringLiteral("Nº Pedido:"), 22, 40, QStringLiteral("lbPedido"));
    w.field(1, 12, QStringLiteral("Nome do Cliente:"), 32, 150, QStringLiteral("lbNomeVenda"));
    w.field(1, 17, QStringLiteral("Arquiteto:"), 22, 150, QStringLiteral("lbArquitetoVenda"));
    w.field(1, 22, QStringLiteral("Valor da Venda.:"), 30, 30, QStringLiteral("lbValorVenda"), true);
    w.field(68, 22, QStringLiteral("Comissão:"), 86, 30, QStringLiteral("lbComissao"), true);
    w.field(128, 22, QStringLiteral("Desconto:"), 146, 30, QStringLiteral("lbDesconto"), true);
    w.rule(0, 28, 190);

    // 2. The company, always.
    w.into(nullptr);
    // Created without text and found again by name in QRBand1BeforePrint.
    w.label(1, 31, 150, {}, reportFont(14, true))->name = QStringLiteral("lbEmpresa");
    w.label(1, 38, 150, {}, reportFont(12, true))->name = QStringLiteral("lbSite");

    // 3. Quality control of the production, always.
    w.label(1, 47, 150, QStringLiteral("CONTROLE DE QUALIDADE"), reportFont(11, true));
    w.field(1, 54, QStringLiteral("Nome do Cliente:"), 32, 85, QStringLiteral("lbNomeQualidade"));
    w.field(120, 54, QStringLiteral("Telefone:"), 137, 50, QStringLiteral("lbTelefoneQualidade"));
    const char* checks[] = {"Acabamento",          "Corte",     "Projeto",
                            "Quantidade de Peças", "Polimento", "Polimento de Bordas"};
    // Three boxes to a row, 62 mm apart, with rows 7 mm apart: i = 4 lands in the second row,
    // second column, at x = 67 and y = 68.
    for (int i = 0; i < 6; ++i)
        w.tickBox(5 + (i % 3) * 62, 61 + (i / 3) * 7, QString::fromUtf8(checks[i]));
    w.rule(5, 85, 80);
    w.rule(105, 85, 80);
    // Same left edge and width as the rule above it, so the centred text stands under the middle
    // of the signature line.
    w.label(5, 86, 80, QStringLiteral("Motorista/Entregador"))->alignment = Qt::AlignHCenter;
    w.label(105, 86, 80, QStringLiteral("Gerente de Produção"))->alignment = Qt::AlignHCenter;
    w.rule(0, 93, 190);

    // 4. The outsourced installation, when the order has one.
    w.into(&colocacaoPart_);
    w.label(1, 96, 150, QStringLiteral("CONTROLE DO SERVIÇO TERCERIZADO DE COLOCAÇÃO"), reportFont(11, true));
    w.field(1, 103, QStringLiteral("Nº Pedido:"), 22, 40, QStringLiteral("lbPedidoColocacao"));
    w.field(100, 103, QStringLiteral("Data da Entrega:"), 130, 40, QStringLiteral("lbDataEntrega"));
    w.field(1, 109, QStringLiteral("Nome do Cliente:"), 32, 150, QStringLiteral("lbCliNome"));
    w.field(1, 115, QStringLiteral("Endereço:"), 22, 160, QStringLiteral("lbCliEndereco"));
    w.field(1, 121, QStringLiteral("Bairro:"), 22, 70, QStringLiteral("lbCliBairro"));
    w.field(100, 121, QStringLiteral("Cidade:"), 115, 70, QStringLiteral("lbCliCidade"));
    w.field(1, 127, QStringLiteral("Fones:"), 22, 70, QStringLiteral("lbCliTelefone"));
    w.field(1, 133, QStringLiteral("Vendedor:"), 22, 70, QStringLiteral("lbVendedorColocacao"));
    w.field(100, 133, QStringLiteral("Arquiteto:"), 120, 70, QStringLiteral("lbArquitetoColocacao"));
    w.label(1, 140, 55, QStringLiteral("Classificação dos Serviços:"), reportFont(9, true));
    const char* grades[] = {"Otimo", "Bom", "Regular", "Ruim"};
    // The four grades share one line, their boxes at x = 60, 88, 116 and 144.
    for (int i = 0; i < 4; ++i)
        w.tickBox(60 + i * 28, 140, QString::fromLatin1(grades[i]));
    // The value line gets a part of its own, because its switch (VERCOLO) is separate from the one
    // that shows the section around it.
    w.into(&valorColocacao_);
    w.field(1, 147, QStringLiteral("Valor da Colocação:"), 40, 30, QStringLiteral("lbValorColocacao"), true);

    // 5. The rule of the outsourced service, always.
    w.into(nullptr);
    Label* rule = w.label(1, 155, 188,
                          QStringLiteral("O tercerizado, somente receberá a quantia determinada neste controle, após "
                                         "termino integral dos serviços, e com aceite do cliente ou responsável pela "
                                         "obra, e ainda, com este controle em mãos."),
                          reportFont(9, true));
    // label() makes a cell one line high; this text needs several, so the width is held fixed, the
    // words wrap and the height is raised to 14 mm.
    rule->autoSize = false;
    rule->wordWrap = true;
    rule->rect.setHeight(mm(14));

    // 6. The signatures of the installation.
    w.into(&colocacaoPart_);
    // Adds to the same list as section 4, so the signatures appear and vanish with the
    // installation they belong to.
    w.frame(5, 175, 85, 25);
    w.frame(105, 175, 80, 25);
    // Inside its frame: a long name stops short of the frame's sides.
    Label* cliNome = w.label(6, 189, 83, {});
    // Repeats the client's name under a name of its own, since the handler fills labels by name
    // and lbCliNome is already taken in section 4.
    cliNome->name = QStringLiteral("lbCliNomeAssinatura");
    cliNome->alignment = Qt::AlignHCenter;
    cliNome->overflow = TextControl::Overflow::Cut;
    w.rule(10, 194, 75);
    w.rule(110, 194, 70);
    w.label(5, 195, 85, QStringLiteral("Visto de Aceito e Padrão de Qualidade"))->alignment = Qt::AlignHCenter;
    w.label(105, 195, 80, QStringLiteral("Nome do Colocador"))->alignment = Qt::AlignHCenter;

    // 7. Who signs, always.
    w.into(nullptr);
    w.label(1, 210, 188,
            QStringLiteral("Obs.:- No caso do assinante não ser o cliente, informar o nome com RG na linha abaixo:"));
    w.rule(1, 222, 188);

    QRBand1->onBeforePrint(this, &TF_Conven::QRBand1BeforePrint);
}

void TF_Conven::QRBand1BeforePrint(Band& band, bool&)
{
    const SalesFaces& f = ctx_.faces;
    const QVariantMap& c = f.client;
    // Finds a label by the name given in the constructor and casts it unchecked, so the name must
    // exist there and belong to a Label. Renaming one means changing both places.
    auto set = [&band](const char* name, const QString& text) {
        static_cast<Label*>(band.control(QString::fromLatin1(name)))->caption = text;
    };
    const QString mask = QStringLiteral("###########,0.00");

    // The sales section shows only when FICHA_CONTROLE is exactly "1"; a missing or different
    // value hides it. The captions below are filled either way.
    for (Control* ctl : vendaPart_)
        ctl->enabled = SheetContext::text(f.param, "FICHA_CONTROLE") == QLatin1String("1");
    set("lbVendedor", f.vendedor);
    set("lbDataVenda", f.data);
    set("lbPedido", f.numero);
    set("lbNomeVenda", f.cliente);
    set("lbArquitetoVenda", f.arquiteto);
    set("lbValorVenda", formatFloat(mask, f.totalGeral));
    set("lbComissao", formatFloat(mask, f.comissao));
    set("lbDesconto", formatFloat(mask, f.valorDesconto));

    set("lbEmpresa", SheetContext::text(ctx_.session.company, "NOME"));
    set("lbSite", QStringLiteral("Site:  ") + SheetContext::text(ctx_.session.company, "SITE"));
    set("lbNomeQualidade", f.cliente);
    set("lbTelefoneQualidade", SheetContext::text(c, "CLI_TELEFONE"));

    set("lbPedidoColocacao", f.numero);
    set("lbCliNome", SheetContext::text(c, "CLI_NOME"));
    set("lbCliEndereco", SheetContext::text(c, "CLI_ENDERECO"));
    set("lbCliBairro", SheetContext::text(c, "CLI_BAIRRO"));
    set("lbCliCidade", SheetContext::text(c, "CLI_CIDADE"));
    set("lbCliTelefone", SheetContext::text(c, "CLI_TELEFONE"));
    set("lbVendedorColocacao", f.vendedor);
    set("lbArquitetoColocacao", f.arquiteto);
    set("lbCliNomeAssinatura", SheetContext::text(c, "CLI_NOME"));
    // The installer's share of the labour amount.
    set("lbValorColocacao",
        formatFloat(QStringLiteral("##########,0.00"),
                    f.maoDeObra.percent(f.param.value(QStringLiteral("INDICE_COLOCACAO")).toDouble())));

    // The labour amount decides whether there is an installation: zero or less hides both the
    // section and its signatures.
    const bool colocacao = f.maoDeObra.sign() > 0;
    for (Control* ctl : colocacaoPart_)
        ctl->enabled = colocacao;
    // The value line follows its own switch, whether or not the section shows.
    for (Control* ctl : valorColocacao_)
        ctl->enabled = SheetContext::text(f.param, "VERCOLO") == QLatin1String("1");
}

}  // namespace printing
