#include "printing/serviceorders/U_Impedido_bs.h"

#include "printing/layouts/LayoutSkeleton.h"

namespace printing::serviceorders {

using namespace kit::report;

namespace {

QFont bsCaptionFont()
{
    return reportFont(8, true, true);
}

}  // namespace

TF_Impedido_bs::TF_Impedido_bs(ServiceOrderPrintContext ctx) : TF_Impedido_bs(std::move(ctx), false) {}

TF_Impedido_bs::TF_Impedido_bs(ServiceOrderPrintContext ctx, bool dkt)
    : ServiceOrderLayout(std::move(ctx), dkt ? mm(277) : mm(190)), dkt_(dkt)
{
    title = QStringLiteral("Ordem de Serviço");
    page = dkt ? PageSetup::a4Landscape() : PageSetup::a4();
    setItemFilter([this](const QVariantMap& i) { return releasedOnly(i); });
    Band* header = buildPageHeader(8, 12);
    header->beforePrint = [this](Band&, bool&) {
        const bool instalacao = columnText(doc_.header, "TIPO_V") == QStringLiteral("1");
        lbCaption->caption =
            instalacao ? QStringLiteral("Ordem de Instalação n.: ") : QStringLiteral("Ordem de Serviço n.: ");
        lbNumber->caption = columnText(doc_.header, "ORC_ORIGEM");
    };
    buildClientBlock();
    buildRoomAndItems();
    buildSummary();
    buildCompanyLineFooter();
    onBeforePrint(this, &TF_Impedido_bs::QuickRep1BeforePrint);
}

void TF_Impedido_bs::buildClientBlock()
{
    QRBand3 = addBand(BandKind::Title, 196, QStringLiteral("QRBand3"));
    const QFont v = reportFont(8);
    auto cap = [this](double x, double y, const QString& t) {
        QRBand3->addLabel(QRectF(x, y, 110, 13), t, bsCaptionFont());
    };
    auto val = [this, &v](const char* n, double x, double y, double w) {
        Label* l = label(QRBand3, QString::fromLatin1(n), QRectF(x, y, w, 13), {}, v);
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
    cap(0, 77, QStringLiteral("Referência.........:"));
    Label* referencia = val("lbReferencia", 100, 77, 600);
    QRBand3->addLine(QRectF(0, 93, width_, 1));
    cap(0, 97, QStringLiteral("Medidor:"));
    Label* medidor = val("lbMedidor", 50, 97, 250);
    cap(320, 97, QStringLiteral("Vendedor:"));
    Label* vendedor = val("lbVendedor", 375, 97, 250);
    QRBand3->addLine(QRectF(0, 113, width_, 1));
    const QStringList stages{QStringLiteral("Serrador:"), QStringLiteral("Acabador:"), QStringLiteral("Poliborda:"),
                             dkt_ ? QStringLiteral("Meia Esquadria") : QStringLiteral("Cuba/Jateamento")};
    double y = 118;
    for (const QString& s : stages) {
        QRBand3->addLabel(QRectF(0, y, 90, 13), s, reportFont(8, true));
        QRBand3->addLabel(QRectF(90, y, width_ - 90, 13), stageBlanks(), v);
        y += 18;
    }
    QRBand3->beforePrint = [=, this](Band&, bool&) {
        const auto cli = [this](const char* c) { return columnText(doc_.cliente, c); };
        const auto head = [this](const char* c) { return columnText(doc_.header, c); };
        nome->caption = clientName();
        endereco->caption = orderAddress();
        bairro->caption = head("BAIRRO");
        cidade->caption = head("CIDADE");
        cep->caption = cli("CLI_CEP");
        uf->caption = head("UF");
        cpf->caption = cli("CLI_CPF");
        rg->caption = cli("CLI_RG");
        telefone->caption = head("TELEFONE");
        celular->caption = cli("CLI_CELULAR");
        fax->caption = cli("CLI_FAX");
        referencia->caption = doc_.referencia;
        medidor->caption = ctx_.DBLookupComboBox2;
        vendedor->caption = ctx_.DBLookupComboBox1;
    };
}

void TF_Impedido_bs::buildRoomAndItems()
{
    QRBand4 = setDetail(&tAmbiente, 36, QStringLiteral("QRBand4"));
    lbAmbiente =
        label(QRBand4, QStringLiteral("lbAmbiente"), QRectF(0, 2, 500, 18), {}, reportFont(12, true, false, true));
    const double right = width_;
    label(QRBand4, {}, QRectF(0, 21, 100, 13), QStringLiteral("Descrição:"), bsCaptionFont());
    const double qx = dkt_ ? 470 : 440;
    label(QRBand4, {}, QRectF(qx, 21, 50, 13), QStringLiteral("Qtde.:"), bsCaptionFont());
    label(QRBand4, {}, QRectF(qx + 60, 21, 40, 13), QStringLiteral("Und.:"), bsCaptionFont());
    label(QRBand4, {}, QRectF(qx + 100, 21, 70, 13), QStringLiteral("Comp.:"), bsCaptionFont());
    label(QRBand4, {}, QRectF(qx + 190, 21, 70, 13), QStringLiteral("Larg.:"), bsCaptionFont());
    if (dkt_)
        label(QRBand4, {}, QRectF(right - 300, 21, 300, 13), QStringLiteral("Controle de Qualidade"), bsCaptionFont());
    QRBand4->beforePrint = [this](Band&, bool&) {
        lbAmbiente->caption = tAmbiente.value(QStringLiteral("NOME")).toString();
    };

    QRSubDetail1 = addSubDetail(&tMovitemp, mm(5.8), QStringLiteral("QRSubDetail1")).detail;
    const QFont f = reportFont(8);
    lbCodigo = label(QRSubDetail1, QStringLiteral("lbCodigo"), QRectF(0, 2, 50, 13), {}, f);
    lbDescricao = QRSubDetail1->add<Memo>(QRectF(52, 2, qx - 60, 13));
    lbDescricao->name = QStringLiteral("lbDescricao");
    lbDescricao->font = f;
    lbDescricao->wordWrap = true;
    lbDescricao->autoStretch = true;
    auto num = [this, &f](const char* n, double x, double w) {
        Label* l = label(QRSubDetail1, QString::fromLatin1(n), QRectF(x, 2, w, 13), {}, f);
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
        return l;
    };
    lbQtde = num("lbQtde", qx - 10, 55);
    lbUnd = label(QRSubDetail1, QStringLiteral("lbUnd"), QRectF(qx + 60, 2, 36, 13), {}, f);
    lbComp = num("lbComp", qx + 90, 80);
    lbX = label(QRSubDetail1, QStringLiteral("lbX"), QRectF(qx + 174, 2, 10, 13), QStringLiteral("X"), f);
    lbLarg = num("lbLarg", qx + 180, 80);
    if (dkt_) {
        lbMarca = label(QRSubDetail1, QStringLiteral("lbMarca"), QRectF(right - 300, 2, 120, 13), {}, f);
        lbQualicome = label(QRSubDetail1, QStringLiteral("lbQualicome"), QRectF(right - 175, 2, 175, 13), {}, f);
    }
    QRSubDetail1->beforePrint = [this](Band&, bool&) {
        lbCodigo->caption = item("COD_PRODUTO");
        lbDescricao->setText(descriptionA());
        lbQtde->caption = layouts::fmt(QStringLiteral("######,0.00"), itemNumber("QTDE"));
        lbUnd->caption = item("UM");
        const bool sized = itemNumber("COMPRIMENTO") > 0;
        lbComp->caption = layouts::fmt(QStringLiteral("#######,0.000"), itemNumber("COMPRIMENTO"));
        lbLarg->caption = layouts::fmt(QStringLiteral("#######,0.000"), itemNumber("LARGURA"));
        lbComp->enabled = lbX->enabled = lbLarg->enabled = sized;
        if (dkt_) {
            lbMarca->caption = item("MARCA");
            lbQualicome->caption = item("QUALICOME");
        }
    };
    QRSubDetail1->afterPrint = [this](Band&, bool printed) {
        if (printed)
            countItem(false, false);
    };
}

void TF_Impedido_bs::buildSummary()
{
    QRBand5 = addBand(BandKind::Summary, dkt_ ? 60 : mm(96.6) + 70, QStringLiteral("QRBand5"));
    double boxY = 4;
    if (!dkt_) {
        imgOsi = QRBand5->add<Image>(QRectF(0, 4, mm(188), mm(96.6)));
        imgOsi->name = QStringLiteral("imgOsi");
        mmRelacao = QRBand5->add<Memo>(QRectF(4, 6, mm(180), 60));
        mmRelacao->name = QStringLiteral("mmRelacao");
        mmRelacao->font = reportFont(8);
        mmRelacao->wordWrap = true;
        boxY = mm(96.6) + 10;
    }
    QRBand5->addFrame(QRectF(0, boxY, 360, 50));
    label(QRBand5, {}, QRectF(4, boxY + 3, 350, 13), QStringLiteral("METRAGEM DA ORDEM DE SERVIÇO"),
          reportFont(8, true))
        ->alignment = Qt::AlignHCenter;
    label(QRBand5, {}, QRectF(10, boxY + 18, 100, 13), QStringLiteral("M2"), reportFont(8, true));
    label(QRBand5, {}, QRectF(125, boxY + 18, 100, 13), QStringLiteral("PESO - KG"), reportFont(8, true));
    label(QRBand5, {}, QRectF(240, boxY + 18, 100, 13), QStringLiteral("UNIDADES"), reportFont(8, true));
    lbM2 = label(QRBand5, QStringLiteral("lbM2"), QRectF(10, boxY + 33, 100, 13), {}, reportFont(8));
    lbKg = label(QRBand5, QStringLiteral("lbKg"), QRectF(125, boxY + 33, 100, 13), {}, reportFont(8));
    lbPecas = label(QRBand5, QStringLiteral("lbPecas"), QRectF(240, boxY + 33, 100, 13), {}, reportFont(8));
    QRBand5->beforePrint = [this](Band&, bool&) {
        if (imgOsi) {
            if (doc_.osiImagem.isEmpty() || !imgOsi->loadData(doc_.osiImagem))
                imgOsi->clear();
            mmRelacao->setText(ctx_.Memo4);
            mmRelacao->enabled = ctx_.CheckBox14;
        }
        lbM2->caption = layouts::fmt(QStringLiteral("#######,0.00"), fig_.m2);
        lbKg->caption = layouts::fmt(QStringLiteral("#######,0.00"), fig_.kg);
        lbPecas->caption = layouts::fmt(QStringLiteral("#######,0"), fig_.pecas);
    };
}

void TF_Impedido_bs::QuickRep1BeforePrint()
{
    startPass();
    // Measures and descriptions hidden: no rooms, no items, figures at zero.
    const bool hidden = ctx_.CheckBox13;
    QRBand4->enabled = !hidden;
    QRSubDetail1->enabled = !hidden;
    // The picture and the totals only when there is a picture or the
    // client's materials are asked for; hidden measures leave them out too.
    const bool picture = !doc_.osiImagem.isEmpty();
    QRBand5->enabled = (picture || ctx_.CheckBox14) && (!hidden || ctx_.CheckBox14);
}

}  // namespace printing::serviceorders
