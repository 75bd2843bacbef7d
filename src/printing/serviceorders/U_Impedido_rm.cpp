#include "printing/serviceorders/U_Impedido_rm.h"

#include "printing/layouts/LayoutSkeleton.h"

#include "kit/text/Format.h"

namespace printing::serviceorders {

using namespace kit::report;
using layouts::fmt;

TF_Impedido_rm::TF_Impedido_rm(ServiceOrderPrintContext ctx) : ServiceOrderLayout(std::move(ctx), mm(190))
{
    title = QStringLiteral("Romaneio de Entrega");
    page = PageSetup::a4();
    setItemFilter(
        [](const QVariantMap& i) { return i.value(QStringLiteral("LINHA")).toString() < QStringLiteral("3"); });
    Band* header = buildPageHeader(8, 12);
    header->beforePrint = [this](Band&, bool&) {
        lbCaption->caption = QStringLiteral("Romaneio de Entrega: ");
        lbNumber->caption = columnText(doc_.header, "ORC_ORIGEM") + u'-' + columnText(doc_.header, "CODIGO");
    };
    buildClientBlock();
    buildRoomAndItems();
    buildSummary();
    buildCompanyLineFooter();
    onBeforePrint(this, &TF_Impedido_rm::QuickRep1BeforePrint);
}

void TF_Impedido_rm::buildClientBlock()
{
    Band* b = addBand(BandKind::Title, 116, QStringLiteral("QRBand3"));
    const QFont v = reportFont(8);
    const QFont c = reportFont(8, true, true);
    auto cap = [b, &c](double x, double y, const QString& t) { b->addLabel(QRectF(x, y, 110, 13), t, c); };
    auto val = [this, b, &v](const char* n, double x, double y, double w) {
        Label* l = label(b, QString::fromLatin1(n), QRectF(x, y, w, 13), {}, v);
        l->autoSize = false;
        return l;
    };
    cap(0, 2, QStringLiteral("Nome do Cliente:"));
    Label* nome = val("lbCliente", 100, 2, 500);
    cap(0, 17, QStringLiteral("Endereço..........:"));
    Label* endereco = val("lbEndereco", 100, 17, 500);
    cap(0, 32, QStringLiteral("Bairro...............:"));
    Label* bairro = val("lbBairro", 100, 32, 190);
    cap(295, 32, QStringLiteral("Cidade:"));
    Label* cidade = val("lbCidade", 335, 32, 160);
    cap(500, 32, QStringLiteral("CEP:"));
    Label* cep = val("lbCep", 527, 32, 80);
    cap(615, 32, QStringLiteral("UF:"));
    Label* uf = val("lbUf", 635, 32, 40);
    cap(0, 47, QStringLiteral("CPF/CNPJ.........:"));
    Label* cpf = val("lbCpf", 100, 47, 190);
    cap(295, 47, QStringLiteral("RG/Inscrição:"));
    Label* rg = val("lbRg", 368, 47, 200);
    cap(0, 62, QStringLiteral("Telefone............:"));
    Label* telefone = val("lbTelefone", 100, 62, 190);
    cap(295, 62, QStringLiteral("Celular:"));
    Label* celular = val("lbCelular", 335, 62, 160);
    cap(500, 62, QStringLiteral("Fax:"));
    Label* fax = val("lbFax", 527, 62, 160);
    b->addLine(QRectF(0, 79, width_, 1));
    cap(0, 83, QStringLiteral("Arquiteto:"));
    Label* arquiteto = val("lbArquiteto", 60, 83, 250);
    cap(320, 83, QStringLiteral("Celular:"));
    Label* arqCelular = val("lbArqCelular", 362, 83, 140);
    cap(510, 83, QStringLiteral("Telefone:"));
    Label* arqTelefone = val("lbArqTelefone", 562, 83, 150);
    b->addLine(QRectF(0, 100, width_, 1));
    b->beforePrint = [=, this](Band&, bool&) {
        const auto cli = [this](const char* col) { return columnText(doc_.cliente, col); };
        nome->caption = clientName();
        endereco->caption = cli("CLI_ENDERECO");
        bairro->caption = cli("CLI_BAIRRO");
        cidade->caption = cli("CLI_CIDADE");
        cep->caption = cli("CLI_CEP");
        uf->caption = cli("CLI_UF");
        cpf->caption = cli("CLI_CPF");
        rg->caption = cli("CLI_RG");
        telefone->caption = cli("CLI_TELEFONE");
        celular->caption = cli("CLI_CELULAR");
        fax->caption = cli("CLI_FAX");
        arquiteto->caption = ctx_.DBLookupComboBox2;
        const bool chosen = !ctx_.arquiteto.isEmpty();
        arqCelular->caption = columnText(ctx_.arquiteto, "CELULAR");
        arqTelefone->caption = columnText(ctx_.arquiteto, "TELEFONE");
        arqCelular->enabled = arqTelefone->enabled = chosen;
    };
}

void TF_Impedido_rm::buildRoomAndItems()
{
    Band* room = setDetail(&tAmbiente, 36, QStringLiteral("QRBand4"));
    Label* nome =
        label(room, QStringLiteral("lbAmbiente"), QRectF(0, 2, 500, 18), {}, reportFont(12, true, false, true));
    const QFont c = reportFont(8, true, true);
    label(room, {}, QRectF(0, 21, 100, 13), QStringLiteral("Descrição:"), c);
    label(room, {}, QRectF(440, 21, 50, 13), QStringLiteral("Qtde.:"), c);
    label(room, {}, QRectF(500, 21, 40, 13), QStringLiteral("Und.:"), c);
    label(room, {}, QRectF(540, 21, 70, 13), QStringLiteral("Comp.:"), c);
    label(room, {}, QRectF(630, 21, 70, 13), QStringLiteral("Larg.:"), c);
    room->beforePrint = [this, nome](Band&, bool&) {
        nome->caption = tAmbiente.value(QStringLiteral("NOME")).toString();
    };

    Band* line = addSubDetail(&tMovitemp, mm(5.8), QStringLiteral("QRSubDetail1")).detail;
    const QFont f = reportFont(8);
    Label* codigo = label(line, QStringLiteral("lbCodigo"), QRectF(0, 2, 50, 13), {}, f);
    auto* descricao = line->add<Memo>(QRectF(52, 2, 378, 13));
    descricao->name = QStringLiteral("lbDescricao");
    descricao->font = f;
    descricao->wordWrap = true;
    descricao->autoStretch = true;
    auto num = [this, line, &f](const char* n, double x, double w) {
        Label* l = label(line, QString::fromLatin1(n), QRectF(x, 2, w, 13), {}, f);
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
        return l;
    };
    Label* qtde = num("lbQtde", 430, 55);
    Label* und = label(line, QStringLiteral("lbUnd"), QRectF(500, 2, 36, 13), {}, f);
    Label* comp = num("lbComp", 530, 80);
    Label* x = label(line, QStringLiteral("lbX"), QRectF(614, 2, 10, 13), QStringLiteral("X"), f);
    Label* larg = num("lbLarg", 620, 80);
    line->beforePrint = [=, this](Band&, bool&) {
        codigo->caption = item("COD_PRODUTO");
        descricao->setText(descriptionA());
        qtde->caption = fmt(QStringLiteral("######,0.00"), itemNumber("QTDE"));
        und->caption = item("UM");
        comp->caption = fmt(QStringLiteral("#######,0.000"), itemNumber("COMPRIMENTO"));
        larg->caption = fmt(QStringLiteral("#######,0.000"), itemNumber("LARGURA"));
        comp->enabled = x->enabled = larg->enabled = item("LINHA") == QStringLiteral("1");
    };
    line->afterPrint = [this](Band&, bool printed) {
        if (printed)
            countItem(false, false);
    };
}

void TF_Impedido_rm::buildSummary()
{
    Band* b = addBand(BandKind::Summary, 190, QStringLiteral("QRBand5"));
    auto* texto = b->add<RichText>(QRectF(0, 4, width_, 14));
    texto->name = QStringLiteral("QRRichText1");
    texto->font = reportFont(8);
    texto->autoStretch = true;
    const QFont f = reportFont(8);
    const double y = 60;
    b->addLine(QRectF(0, y, 300, 1));
    label(b, {}, QRectF(0, y + 3, 300, 13), QStringLiteral("Entregador:"), reportFont(8, true));
    label(b, {}, QRectF(0, y + 20, 300, 13), QStringLiteral("Nome:_________________________________________"), f);
    label(b, {}, QRectF(0, y + 36, 300, 13), QStringLiteral("RG/CPF:_______________________________________"), f);
    b->addLine(QRectF(width_ - 300, y, 300, 1));
    label(b, {}, QRectF(width_ - 300, y + 3, 300, 13), QStringLiteral("Responsável pela Obra"), reportFont(8, true));
    label(b, {}, QRectF(width_ - 300, y + 20, 300, 13),
          QStringLiteral("Nome:_________________________________________"), f);
    label(b, {}, QRectF(width_ - 300, y + 36, 300, 13),
          QStringLiteral("RG/CPF:_______________________________________"), f);
    Label* capData =
        label(b, QStringLiteral("capDataEntrega"), QRectF(width_ - 300, y + 58, 110, 13), {}, reportFont(8, true));
    Label* data = label(b, QStringLiteral("lbDataEntrega"), QRectF(width_ - 190, y + 58, 190, 13), {}, f);
    label(b, {}, QRectF(0, y + 80, width_, 13),
          QStringLiteral("Obs.:____________________________________________________________________________________"
                         "______________________________"),
          f);
    label(b, {}, QRectF(0, y + 96, width_, 13),
          QStringLiteral("_________________________________________________________________________________________"
                         "________________________________"),
          f);
    b->beforePrint = [=, this](Band&, bool&) {
        texto->setPlainText(doc_.textoEntrega);
        const QDate entregue = doc_.header.value(QStringLiteral("DT_ENTREGA")).toDate();
        if (entregue.isValid()) {
            capData->caption = QStringLiteral("Entregue em:");
            data->caption = kit::text::formatDate(entregue);
        } else {
            capData->caption = QStringLiteral("Data da Entrega:");
            data->caption = QStringLiteral("_____/_____/__________");
        }
    };
}

void TF_Impedido_rm::QuickRep1BeforePrint()
{
    startPass();
    // A company of another kind prints no logo on its romaneios.
    if (columnText(ctx_.empresa, "TIPO") != QStringLiteral("1"))
        QRImage1->clear();
}

}  // namespace printing::serviceorders
