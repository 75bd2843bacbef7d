/*
 * Lays out three A4 prints: a production order for the shop floor, a delivery order that goes with
 * the goods, and a list of orders, each followed by its items. A constructor builds the bands,
 * writes the fixed text at once and keeps pointers to the labels whose text changes from row to
 * row. A handler registered on the detail band then fills those labels from the current row before
 * it prints. As the same labels serve one row after another, a handler has to set again whatever
 * an earlier row may have changed. Values passed through mm() are millimetres; the plain ones are
 * the report's own units.
 */
#include "operations/production/initial/U_Improd.h"

#include "operations/common/JobSite.h"
#include "operations/common/PrintedDescription.h"
#include "operations/production/initial/DeliveryOrders.h"
#include "operations/production/initial/ProductionOrders.h"

#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace operations::production {

using namespace kit::report;

namespace {

const QString kImprodMask = QStringLiteral("#######,0.000");
const QString kImpentrMask = QStringLiteral("########,0.000");

QString dateOf(const QVariant& v)
{
    return kit::text::formatDate(v.toDate());
}

// A description printed as the shop's sub-lines are: small and indented.
void showDescription(Label* l, const QString& text, int size)
{
    // Both branches set caption and font, since the label still carries what the previous row gave
    // it. Setting only the small font would leave later full descriptions in size 7.
    if (const std::optional<QString> sub = operations::subLineDescription(text)) {
        l->caption = *sub;
        l->font = reportFont(7);
    } else {
        l->caption = text;
        l->font = reportFont(size);
    }
}

// The band grows for a note: 40 high with the note's line, 20 without.
void noteBand(Band& band, Label* obs, Shape* separator, const QVariant& note, const QString& prefix)
{
    // Only a null note counts as none; a note that is empty but not null still opens the tall
    // band, with the prefix alone.
    const bool has = !note.isNull();
    // The label is switched off and emptied as well as the band lowered, because it starts at 20
    // units from the top, which is the lower edge of a band without a note.
    obs->enabled = has;
    obs->caption = has ? prefix + note.toString() : QString();
    band.height = has ? 40 : 20;
    // The separator keeps inside the band in both cases: at 37 of 40, below a note that spans 20
    // to 34, or at 19 of 20 without one.
    separator->rect.moveTop(has ? 37 : 19);
}

// The client's street, number and complement, so the shop floor finds the
// flat ("SALA 1201"); each part left out when the register has none.
QString clientAddress(const QVariantMap& client)
{
    const auto part = [&client](const char* f) { return client.value(QLatin1String(f)).toString().trimmed(); };
    QStringList parts;
    // Street "Rua A", number "12" and complement "SALA 1201" give "Rua A, 12, Compl. SALA 1201";
    // without the number the result is "Rua A, Compl. SALA 1201". Joining a list of the filled
    // parts is what keeps stray commas out, and with no part filled the result is empty.
    for (const QString& p : {part("CLI_ENDERECO"), part("CLI_NUM")})
        if (!p.isEmpty())
            parts << p;
    if (const QString complement = part("CLI_COMPLEMENTO"); !complement.isEmpty())
        parts << QStringLiteral("Compl. ") + complement;
    return parts.join(QStringLiteral(", "));
}

}  // namespace

// The rows are taken from d_.items and not from data.items, because by then the argument has been
// moved from. This relies on d_ being declared before rows_ in the class; with the two swapped,
// rows_ would read a d_ not yet built.
TF_Improd::TF_Improd(ProductionOrderPrint data) : d_(std::move(data)), rows_(d_.items)
{
    page = PageSetup::a4();
    title = QStringLiteral("Impressão da Ordem de Serviço");
    // p hands back the variant itself, since dateOf needs the date in it; o and c go straight to
    // text. A key missing from a map gives an empty text and raises nothing.
    auto p = [this](const char* f) { return d_.production.value(QLatin1String(f)); };
    auto o = [this](const char* f) { return d_.order.value(QLatin1String(f)).toString(); };
    auto c = [this](const char* f) { return d_.client.value(QLatin1String(f)).toString(); };

    // The client and work blocks stand in the page header: every page of
    // the order carries them to the shop floor.
    Band* head = addBand(BandKind::PageHeader, mm(18 + 96), QStringLiteral("QRBand1"));
    head->addLabel(QRectF(0, 0, mm(150), mm(6)),
                   d_.company.value(QStringLiteral("NOME")).toString() + QStringLiteral("    Fone: ") +
                       d_.company.value(QStringLiteral("TELEFONE")).toString(),
                   reportFont(11, true));
    head->addLabel(QRectF(0, mm(7), mm(90), mm(7)), QStringLiteral("Ordem de Produção"), reportFont(14, true));
    // N_VENDA 1234 with SEQUENCIA 2 prints as "Pedido: 1234/2".
    Label* pedido = head->addLabel(
        QRectF(mm(110), mm(7), mm(80), mm(7)),
        QStringLiteral("Pedido: ") + p("N_VENDA").toString() + QLatin1Char('/') + p("SEQUENCIA").toString(),
        reportFont(14, true));
    pedido->name = QStringLiteral("QRLabelPedido");

    // The y values of the table below count from here, so the last line, at 87, stands at 105 mm
    // and ends at 110, inside the 114 mm band. Lines placed further down need a higher band.
    const double top = 18;  // mm, under the title lines
    struct Line {
        double x, y;
        QString text;
    };
    // The lines down to 43 are about the client and the sale, those from 50 to 68 about the place
    // of the work: the client's address comes from the client register, the work's from the sales
    // order. The work's postcode is left to jobSitePostcode, which is given both records.
    const Line lines[] = {
        {0, 1, QStringLiteral("Nome do Cliente: ") + p("DESCRICAO").toString()},
        {0, 7, QStringLiteral("Endereço..........: ") + clientAddress(d_.client)},
        {0, 13, QStringLiteral("Bairro...............: ") + c("CLI_BAIRRO")},
        {95, 13, QStringLiteral("Cidade: ") + c("CLI_CIDADE")},
        {0, 19, QStringLiteral("CEP: ") + c("CLI_CEP")},
        {60, 19, QStringLiteral("UF: ") + c("CLI_UF")},
        {0, 25, QStringLiteral("Telefone............: ") + c("CLI_TELEFONE")},
        {80, 25, QStringLiteral("Celular: ") + c("CLI_CELULAR")},
        {140, 25, QStringLiteral("Fax: ") + c("CLI_FAX")},
        {0, 31, QStringLiteral("Vendedor: ") + o("VENDEDOR")},
        {95, 31, QStringLiteral("Medidor: ") + o("MEDIDOR")},
        {0, 37, QStringLiteral("Compra: ") + dateOf(d_.order.value(QStringLiteral("DATA")))},
        {60, 37, QStringLiteral("Envio p/ produção: ") + dateOf(p("DATA_PRODUCAO"))},
        {125, 37, QStringLiteral("Previsão de Entrega: ") + dateOf(p("DATA_PREVISAO"))},
        {0, 43, QStringLiteral("Digitador: ") + d_.typist},
        {0, 50, QStringLiteral("Nome da Obra: ") + o("OBRA")},
        {0, 56, QStringLiteral("Endereço..........: ") + o("ENDERECO")},
        {0, 62, QStringLiteral("Bairro...............: ") + o("BAIRRO")},
        {95, 62, QStringLiteral("Cidade: ") + o("CIDADE")},
        {160, 62, QStringLiteral("UF: ") + o("UF")},
        {0, 68, QStringLiteral("CEP: ") + operations::jobSitePostcode(d_.order, d_.client)},
        {0, 75,
         QStringLiteral("CORTE:      DT. INICIO____/____/______ HR. INICIO____:____      DT. "
                        "FINAL____/____/______ HR. FINAL____:____")},
        {0, 81,
         QStringLiteral("ACABAMENTO: DT. INICIO____/____/______ HR. INICIO____:____      DT. "
                        "FINAL____/____/______ HR. FINAL____:____")},
        {0, 87, QStringLiteral("Enc. Prod.___________________________:")},
    };
    for (const Line& l : lines)
        head->addLabel(QRectF(mm(l.x), mm(top + l.y), mm(95), mm(5)), l.text, reportFont(8));
    head->addFrame(QRectF(mm(70), mm(top + 86.5), mm(5), mm(5)));
    head->addLabel(QRectF(mm(71), mm(top + 87), mm(4), mm(4)), QStringLiteral("X"), reportFont(8));
    // The four figures in columns of 14 mm, 15 mm apart, the last one ending
    // at the right margin (190 mm).
    const double qtdeX = 131, compX = 146, largX = 161, m2X = 176, figureW = 14;
    Band* heads = addBand(BandKind::ColumnHeader, mm(6), QStringLiteral("QRBand3"));
    // The titles hold accented letters in UTF-8, which is why they go through fromUtf8 below. The
    // figures' positions are the constants the detail labels use too, so a title moves with its
    // column.
    const std::pair<double, const char*> titles[] = {{0, "Ambiente"},  {35, "Descrição"}, {qtdeX, "Qtde"},
                                                     {compX, "Comp."}, {largX, "Larg."},  {m2X, "M2"}};
    for (const auto& [x, t] : titles)
        heads->addLabel(QRectF(mm(x), mm(0.5), mm(x < qtdeX ? 20 : figureW), mm(5)), QString::fromUtf8(t),
                        reportFont(8, true));

    Band* detail = setDetail(&rows_, 20, QStringLiteral("QRBand4"));
    ambiente_ = detail->addLabel(QRectF(0, 2, mm(34), 14), {}, reportFont(8));
    ambiente_->name = QStringLiteral("Ambiente");
    // The width works out at 95 mm, from 35 to 130, which leaves 1 mm before the quantity at 131.
    descricao_ = detail->addLabel(QRectF(mm(35), 2, mm(qtdeX - 1 - 35), 14), {}, reportFont(10));
    descricao_->name = QStringLiteral("Descricao");
    // The room and the description stop at their columns, clear of the figures.
    ambiente_->overflow = descricao_->overflow = TextControl::Overflow::Cut;
    auto number = [detail, figureW](double x, const char* name) {
        Label* l = detail->addLabel(QRectF(mm(x), 2, mm(figureW), 14), {}, reportFont(8));
        l->name = QLatin1String(name);
        l->autoSize = false;
        l->alignment = Qt::AlignRight;
        return l;
    };
    qtde_ = number(qtdeX, "Qtde");
    comp_ = number(compX, "Comp");
    larg_ = number(largX, "Larg");
    m2_ = number(m2X, "M2");
    obs_ = detail->addLabel(QRectF(mm(35), 20, mm(150), 14), {}, reportFont(8));
    obs_->name = QStringLiteral("Obs");
    obs_->overflow = Label::Overflow::Cut;  // a long note stops at the margin
    separator_ = detail->addLine(QRectF(0, 19, mm(190), 1));
    detail->onBeforePrint(this, &TF_Improd::detailBeforePrint);
}

// Fills the labels from the row rows_ stands on; the band calls it through onBeforePrint. The bool
// is left alone, so this handler holds no row back.
void TF_Improd::detailBeforePrint(Band& band, bool&)
{
    ambiente_->caption = rows_.value(QStringLiteral("AMBIENTE")).toString();
    showDescription(descricao_, rows_.value(QStringLiteral("DESCRICAO")).toString(), 10);
    qtde_->caption = kit::text::formatFloat(kImprodMask, rows_.value(QStringLiteral("QTDE")).toDouble());
    const double comp = rows_.value(QStringLiteral("COMPRIMENTO")).toDouble();
    comp_->caption = kit::text::formatFloat(kImprodMask, comp);
    larg_->caption = kit::text::formatFloat(kImprodMask, rows_.value(QStringLiteral("LARGURA")).toDouble());
    // producedArea reads its figures from a map, so the row's columns are copied into one. Its
    // declaration gives the area as M2_LANC until a first confirmation gives the item its PR, and
    // from then as quantity by length by width: 2 pieces of 1.5 by 0.6 make 1.8. Hence all five
    // columns are passed.
    QVariantMap item;
    for (const char* f : {"PR", "M2_LANC", "QTDE", "COMPRIMENTO", "LARGURA"})
        item.insert(QLatin1String(f), rows_.value(QLatin1String(f)));
    m2_->caption = kit::text::formatFloat(kImprodMask, producedArea(item));
    // Without a length only the quantity prints.
    for (Label* l : {comp_, larg_, m2_})
        l->enabled = comp > 0;
    noteBand(band, obs_, separator_, rows_.value(QStringLiteral("OBS")), QStringLiteral(" - Obs.: "));
}

TF_Impentr::TF_Impentr(DeliveryOrderPrint data) : d_(std::move(data)), rows_(d_.items)
{
    page = PageSetup::a4();
    title = QStringLiteral("Ordem de Entrega");
    auto p = [this](const char* f) { return d_.production.value(QLatin1String(f)).toString(); };
    auto o = [this](const char* f) { return d_.order.value(QLatin1String(f)).toString(); };
    auto c = [this](const char* f) { return d_.client.value(QLatin1String(f)).toString(); };

    Band* head = addBand(BandKind::PageHeader, mm(26), QStringLiteral("QRBand1"));
    Image* logo = head->add<Image>(QRectF(0, 0, mm(60), mm(24)));
    logo->loadData(d_.logo);
    // Three numbers make the reference: the sale, the production order's sequence and the delivery
    // order's own, as in "1234/2/1".
    Label* romaneio =
        head->addLabel(QRectF(mm(65), mm(2), mm(125), mm(7)),
                       QStringLiteral("Romaneio de Entrega: ") + p("N_VENDA") + QLatin1Char('/') + p("SEQUENCIA") +
                           QLatin1Char('/') + d_.delivery.value(QStringLiteral("SEQUENCIA")).toString(),
                       reportFont(14, true));
    romaneio->name = QStringLiteral("QRLabelRomaneio");
    // Seller and measurer are read from the production order here, while the shop-floor print
    // reads them from the sales order.
    head->addLabel(QRectF(mm(65), mm(11), mm(125), mm(5)), QStringLiteral("Vendedor: ") + p("VENDEDOR"));
    head->addLabel(QRectF(mm(65), mm(17), mm(125), mm(5)), QStringLiteral("Medidor: ") + p("MEDIDOR"));

    Band* titleBand = addBand(BandKind::Title, mm(46), QStringLiteral("QRBand2"));
    // The address lines are those of the work, from the sales order, since the goods go there; the
    // telephones come from the client register.
    const std::pair<QPointF, QString> lines[] = {
        {{0, 1}, QStringLiteral("Nome do Cliente: ") + d_.delivery.value(QStringLiteral("DESCRICAO")).toString()},
        {{0, 7}, QStringLiteral("Endereço (Obra): ") + o("ENDERECO")},
        {{0, 13}, QStringLiteral("Bairro...............: ") + o("BAIRRO")},
        {{95, 13}, QStringLiteral("Cidade: ") + o("CIDADE")},
        {{160, 13}, QStringLiteral("UF: ") + o("UF")},
        {{0, 19}, QStringLiteral("CEP: ") + operations::jobSitePostcode(d_.order, d_.client)},
        {{0, 25}, QStringLiteral("Telefone............: ") + c("CLI_TELEFONE")},
        {{80, 25}, QStringLiteral("Celular: ") + c("CLI_CELULAR")},
        {{140, 25}, QStringLiteral("Fax: ") + c("CLI_FAX")},
        {{0, 31}, QStringLiteral("Data da Entrega: ") + dateOf(d_.delivery.value(QStringLiteral("DATA_ENTREGA")))},
    };
    for (const auto& [at, text] : lines)
        titleBand->addLabel(QRectF(mm(at.x()), mm(at.y()), mm(95), mm(5)), text, reportFont(8));
    const std::pair<double, const char*> titles[] = {
        {0, "Descrição do Produto:"}, {110, "QTDE"}, {128, "Comp."}, {151, "Larg."}, {165, "UN"}, {174, "Qtde. Pçs."}};
    for (const auto& [x, t] : titles)
        titleBand->addLabel(QRectF(mm(x), mm(40), mm(25), mm(5)), QString::fromUtf8(t), reportFont(8, true));

    Band* detail = setDetail(&rows_, 20, QStringLiteral("QRBand3"));
    descricao_ = detail->addLabel(QRectF(0, 2, mm(105), 14), {}, reportFont(8));
    descricao_->name = QStringLiteral("Descricao");
    auto cell = [detail](double x, double w, const char* name) {
        Label* l = detail->addLabel(QRectF(mm(x), 2, mm(w), 14), {}, reportFont(8));
        l->name = QLatin1String(name);
        return l;
    };
    qtde_ = cell(108, 18, "Qtde");
    comp_ = cell(128, 18, "Comp");
    // The X between length and width is a label of its own so that it can be switched off with
    // them for an item without measures.
    x_ = cell(147, 3, "X");
    x_->caption = QStringLiteral("X");
    larg_ = cell(151, 13, "Larg");
    un_ = cell(165, 8, "UN");
    pecas_ = cell(176, 12, "N_ITEM");
    obs_ = detail->addLabel(QRectF(0, 20, mm(190), 14), {}, reportFont(8));
    obs_->name = QStringLiteral("Obs");
    obs_->overflow = Label::Overflow::Cut;  // a long note stops at the margin
    separator_ = detail->addLine(QRectF(0, 19, mm(190), 1));
    detail->onBeforePrint(this, &TF_Impentr::detailBeforePrint);

    Band* closing = addBand(BandKind::Summary, mm(40), QStringLiteral("QRBand4"));
    closing->addLabel(QRectF(0, mm(4), mm(60), mm(5)), QStringLiteral("Data:____/____/_______"));
    closing->addLabel(QRectF(mm(65), mm(4), mm(20), mm(5)), QStringLiteral("Nome:"));
    closing->addLine(QRectF(mm(85), mm(8), mm(105), 1));
    closing->addLabel(QRectF(0, mm(14), mm(190), mm(5)),
                      QStringLiteral("Sr. Cliente: Favor conferir o material acima relacionado, pois não aceitamos "
                                     "devoluções posteriores."),
                      reportFont(8));
    closing->addLabel(QRectF(0, mm(20), mm(190), mm(5)),
                      QStringLiteral("Obs.: Os granitos / Ruderors possuem manchas e veios naturais, o que não são "
                                     "motivos para recusa dos mesmos."),
                      reportFont(8));
    closing->addLabel(QRectF(0, mm(26), mm(190), mm(5)),
                      QStringLiteral("Recebemos os materiais acima descritos, e constatamos que não falta nenhuma peça "
                                     "e não há nada danificado ou quebrado."),
                      reportFont(8));
}

void TF_Impentr::detailBeforePrint(Band& band, bool&)
{
    showDescription(descricao_, rows_.value(QStringLiteral("DESCRICAO")).toString(), 8);
    qtde_->caption = kit::text::formatFloat(kImpentrMask, rows_.value(QStringLiteral("QTDE")).toDouble());
    const double comp = rows_.value(QStringLiteral("COMPRIMENTO")).toDouble();
    comp_->caption = kit::text::formatFloat(kImpentrMask, comp);
    larg_->caption = kit::text::formatFloat(kImpentrMask, rows_.value(QStringLiteral("LARGURA")).toDouble());
    // Here the measures disappear only at a length of exactly 0, where the production order's
    // print asks for one above 0; the X goes with them.
    for (Label* l : {comp_, x_, larg_})
        l->enabled = comp != 0;
    // The unit code is trimmed before the lookup, so that blanks padding the column cannot keep it
    // from matching.
    un_->caption = unitName(rows_.value(QStringLiteral("OE")).toString().trimmed());
    const QVariant pieces = rows_.value(QStringLiteral("N_ITEM"));
    pecas_->enabled = !pieces.isNull();
    pecas_->caption = pieces.toString();
    noteBand(band, obs_, separator_, rows_.value(QStringLiteral("OBS")), QStringLiteral("Obs.: "));
}

// One layout serves both lists; deliveryList picks the titles, the date columns and whether
// quantities print. Orders and items arrive as two flat sets of rows and are brought together by
// the filter on items_.
TF_Relordprod::TF_Relordprod(QVector<QVariantMap> orders, QVector<QVariantMap> items, const QString& listTitle,
                             const QString& companyName, bool deliveryList)
    : orders_(std::move(orders)), items_(std::move(items)), delivery_(deliveryList)
{
    page = PageSetup::a4();
    title = listTitle;
    Band* head = addBand(BandKind::PageHeader, mm(20), QStringLiteral("QRBand1"));
    head->addLabel(QRectF(0, 0, mm(140), mm(6)), companyName, reportFont(11, true));
    Label* t = head->addLabel(QRectF(0, mm(7), mm(160), mm(6)), listTitle, reportFont(12, true));
    t->name = QStringLiteral("QRLabelTitulo");
    head->add<SysData>(QRectF(mm(160), 0, mm(30), mm(5)), SysData::Kind::PageNumber, QStringLiteral("Pag.: "));
    // The titles and the dates array below are matched by place, not by name: the second
    // production title, at 135, stands over DATA and the second delivery title over DATA_PREVISAO.
    // A column changed in one has to be changed in the other.
    const std::pair<double, const char*> prodTitles[] = {
        {0, "Pedido"}, {20, "Cliente"}, {110, "Data Envio"}, {135, "Data Pedido"}, {160, "Prev. Entrega"}};
    const std::pair<double, const char*> entrTitles[] = {
        {0, "Pedido"}, {20, "Cliente"}, {110, "Data Entrega"}, {135, "Data Previsão"}, {160, "Data Termino"}};
    for (const auto& [x, text] : deliveryList ? entrTitles : prodTitles)
        head->addLabel(QRectF(mm(x), mm(14), mm(28), mm(5)), QString::fromUtf8(text), reportFont(8, true));

    Band* detail = setDetail(&orders_, mm(6), QStringLiteral("QRBand2"));
    detail->add<DataText>(QRectF(0, mm(0.5), mm(18), mm(5)), &orders_, QStringLiteral("N_VENDA"))->name =
        QStringLiteral("Pedido");
    detail->add<DataText>(QRectF(mm(20), mm(0.5), mm(88), mm(5)), &orders_, QStringLiteral("DESCRICAO"))->name =
        QStringLiteral("Cliente");
    const char* dates[] = {deliveryList ? "DATA_REMESSA" : "DATA_PRODUCAO", deliveryList ? "DATA_PREVISAO" : "DATA",
                           deliveryList ? "DATA_TERMINO" : "DATA_PREVISAO"};
    double x = 110;
    for (const char* f : dates) {
        auto* dt = detail->add<DataText>(QRectF(mm(x), mm(0.5), mm(24), mm(5)), &orders_, QLatin1String(f),
                                         QStringLiteral("dd/MM/yyyy"));
        dt->name = QLatin1String(f);
        // The forecast of the delivery list is a label of its own (below).
        dt->enabled = !(deliveryList && x == 135);
        x += 25;
    }
    // The delivery list's forecast prints only after 01/01/2000.
    previsao_ = detail->addLabel(QRectF(mm(135), mm(0.5), mm(24), mm(5)), {});
    previsao_->name = QStringLiteral("Previsao");
    detail->onBeforePrint(this, &TF_Relordprod::detailBeforePrint);

    // N_VENDA means two things here: in an item it holds the code of the order it belongs to, in
    // an order the number of the sale. So the item's N_VENDA is matched with the order's CODIGO.
    // The filter looks at the row orders_ stands on when it runs, which is what gives an order its
    // own items.
    items_.setFilter([this](const QVariantMap& i) {
        return i.value(QStringLiteral("N_VENDA")) == orders_.value(QStringLiteral("CODIGO"));
    });
    Section& sub = addSubDetail(&items_, mm(5), QStringLiteral("QRSubDetail1"));
    sub.detail->add<DataText>(QRectF(mm(5), 0, mm(15), mm(4.5)), &items_, QStringLiteral("N_VENDA"));
    // In the delivery list the description ends at 82 mm to make room for the first caption at 83;
    // in the production list it may run to 105.
    sub.detail
        ->add<DataText>(QRectF(mm(20), 0, mm(deliveryList ? 62 : 85), mm(4.5)), &items_, QStringLiteral("DESCRICAO"))
        ->name = QStringLiteral("Item");
    if (deliveryList) {
        // Each number after its caption, on the item's own line, at the
        // three places the production order prints: the balance is then the
        // page's own difference of the two quantities beside it.
        struct Quantity {
            double x, captionWidth;
            const char *caption, *field;
        };
        // The three groups do not touch: the first runs from 83 to 112, the second from 113 to
        // 143, the third from 144 to 167, ahead of the unit at 170. Each is its caption's width
        // plus 14 mm for the figure.
        const Quantity qty[] = {
            {83, 15, "Qtde.Lanc.", "M2_LANC"}, {113, 16, "Qtde. Saida", "M2_SAIDA"}, {144, 9, "Saldo", "M2_SALDO"}};
        for (const Quantity& q : qty) {
            sub.detail->addLabel(QRectF(mm(q.x), 0, mm(q.captionWidth), mm(4.5)), QLatin1String(q.caption),
                                 reportFont(7, true));
            DataText* value = sub.detail->add<DataText>(QRectF(mm(q.x + q.captionWidth), 0, mm(14), mm(4.5)), &items_,
                                                        QLatin1String(q.field), kImprodMask);
            value->name = QLatin1String(q.field);
            value->alignment = Qt::AlignRight;
            value->autoSize = false;
        }
    }
    sub.detail->add<DataText>(QRectF(mm(170), 0, mm(10), mm(4.5)), &items_, QStringLiteral("OE"));
    Band* summary = addBand(BandKind::Summary, mm(3), QStringLiteral("QRBand3"));
    summary->addLine(QRectF(0, mm(1), mm(190), 1));
}

// Only the delivery list has work here: its forecast label takes the place of the DataText
// switched off at 135 mm. In the production list the label is switched off and DATA_PREVISAO
// prints through its own column at 160.
void TF_Relordprod::detailBeforePrint(Band&, bool&)
{
    previsao_->enabled = delivery_;
    if (!delivery_)
        return;
    // A null or invalid forecast, and one of 01/01/2000 itself or earlier, prints as blank;
    // 02/01/2000 is the first date shown.
    const QDateTime forecast = orders_.value(QStringLiteral("DATA_PREVISAO")).toDateTime();
    previsao_->caption =
        forecast.isValid() && forecast.date() > QDate(2000, 1, 1) ? kit::text::formatDate(forecast.date()) : QString();
}

}  // namespace operations::production
