/*
 * Lays out a landscape listing that prints one band per order row prepared for a user, followed by
 * the item rows belonging to that order. The constructor reads orders, items and client places up
 * front, then builds the bands and links each handler to its band. During printing the handlers
 * fill shared labels from whichever row the two sources stand on. The item filter looks at the
 * current order row, so the order source has to be positioned before the items are walked.
 */
#include "operations/osside/U_Relentrega1.h"

#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

namespace operations::osside {

using namespace kit::report;

namespace {

// Leaves autoSize as the label has it; callers that need a fixed box or a cut text set that on the
// returned pointer.
Label* relentregaLabel(Band* b, const QString& name, const QRectF& r, const QString& caption, const QFont& f)
{
    Label* l = b->addLabel(r, caption, f);
    l->name = name;
    return l;
}

}  // namespace

TF_Relentrega1::TF_Relentrega1(kit::db::Database& db, int user, const QString& titulo)
{
    title = QStringLiteral("Relatório de Serviços a Serem Entregues");
    page = PageSetup::a4Landscape();
    {
        // This block only selects, so ending in a rollback loses nothing, and the transaction is
        // over before any band is built.
        kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
        const QVariantMap u{{QStringLiteral("u"), user}};
        // The two work tables name the user column differently, CODUSU here and USUARIO for the
        // items; both are bound to the same :u.
        Qy_Relentre.setRows(
            queryRows(tr, QStringLiteral("select * from X_RELENTRE where CODUSU = :u order by CODIGO"), u));
        tRelentre.setRows(queryRows(
            tr, QStringLiteral("select * from X_MOVPRAZO1 where USUARIO = :u order by N_VENDAS, AMBIENTE, COD1"), u));
        // One query fetches the places of all clients on the list, so printing an order needs only
        // a hash lookup.
        const QVector<QVariantMap> clients =
            queryRows(tr,
                      QStringLiteral("select CLI_NUMERO, CLI_BAIRRO, CLI_CIDADE from CLIENTES where CLI_NUMERO in "
                                     "(select CODCLI from X_RELENTRE where CODUSU = :u)"),
                      u);
        for (const QVariantMap& c : clients)
            bairroCidade_.insert(
                c.value(QStringLiteral("CLI_NUMERO")).toInt(),
                {c.value(QStringLiteral("CLI_BAIRRO")).toString(), c.value(QStringLiteral("CLI_CIDADE")).toString()});
    }

    // 297 mm less two 10 mm margins leaves 277 mm, and 277 / 25.4 * 96 is about 1047, so positions
    // here count 96 to the inch.
    const double w = 1047;  // A4 landscape within 10 mm margins
    Band* header = addBand(BandKind::PageHeader, 62, QStringLiteral("QRBand1"));
    relentregaLabel(header, QStringLiteral("QRLabel1"), QRectF(0, 2, 900, 18), titulo, reportFont(11, true));
    header->add<SysData>(QRectF(940, 2, 107, 14), SysData::Kind::PageNumber, QStringLiteral("Pag.: "))->font =
        reportFont(8);
    const QFont cap = reportFont(8, true);
    header->addLine(QRectF(0, 30, w, 1));
    relentregaLabel(header, {}, QRectF(0, 36, 60, 14), QStringLiteral("PEDIDO"), cap);
    relentregaLabel(header, {}, QRectF(70, 36, 80, 14), QStringLiteral("O.S."), cap);
    relentregaLabel(header, {}, QRectF(160, 36, 60, 14), QStringLiteral("COD.CLI."), cap);
    relentregaLabel(header, {}, QRectF(230, 36, 360, 14), QStringLiteral("CLIENTE"), cap);
    relentregaLabel(header, {}, QRectF(600, 36, 100, 14), QStringLiteral("PREV. ENTREGA"), cap);
    header->addLine(QRectF(0, 54, w, 1));

    QRBand2 = setDetail(&Qy_Relentre, 52, QStringLiteral("QRBand2"));
    const QFont v = reportFont(8);
    // The field name doubles as the element's name, and autoSize is off so each value keeps the
    // width of its caption's column.
    auto data = [this, &v](const char* field, double x, double wd, const QString& format = {}) {
        auto* d = QRBand2->add<DataText>(QRectF(x, 4, wd, 14), &Qy_Relentre, QString::fromLatin1(field), format);
        d->name = QString::fromLatin1(field);
        d->font = v;
        d->autoSize = false;
    };
    data("PEDIDO", 0, 60);
    data("NUMOS", 70, 80);
    data("CODCLI", 160, 60);
    data("NOMCLI", 230, 360);
    data("PREVI", 600, 100, QStringLiteral("dd/MM/yyyy"));
    // These two stay empty here because their text comes from bairroCidade_, not from a field of
    // Qy_Relentre; QRBand2BeforePrint sets them for each order.
    lbBairro = relentregaLabel(QRBand2, QStringLiteral("lbBairro"), QRectF(710, 4, 170, 14), {}, v);
    lbCidade = relentregaLabel(QRBand2, QStringLiteral("lbCidade"), QRectF(885, 4, 162, 14), {}, v);
    // A long neighbourhood stops before the city, the city at the margin.
    for (Label* l : {lbBairro, lbCidade})
        l->overflow = Label::Overflow::Cut;
    // The item captions sit in the order band, so they repeat under every order; their x positions
    // must match the labels of QRSubDetail1.
    relentregaLabel(QRBand2, {}, QRectF(0, 32, 80, 14), QStringLiteral("QTDE"), cap)->alignment = Qt::AlignRight;
    relentregaLabel(QRBand2, {}, QRectF(90, 32, 300, 14), QStringLiteral("DESCRIÇÃO"), cap);
    relentregaLabel(QRBand2, {}, QRectF(400, 32, 80, 14), QStringLiteral("COMPR."), cap)->alignment = Qt::AlignRight;
    relentregaLabel(QRBand2, {}, QRectF(500, 32, 80, 14), QStringLiteral("LARG."), cap)->alignment = Qt::AlignRight;
    relentregaLabel(QRBand2, {}, QRectF(600, 32, 300, 14), QStringLiteral("AMBIENTE"), cap);
    QRBand2->onBeforePrint(this, &TF_Relentrega1::QRBand2BeforePrint);

    // Evaluated against the order row current at that moment, which is how one item list serves
    // every order. Both keys are compared as text, so a number in one table and a string in the
    // other still match.
    tRelentre.setFilter([this](const QVariantMap& i) {
        return i.value(QStringLiteral("N_VENDAS")).toString() == Qy_Relentre.value(QStringLiteral("CODOS")).toString();
    });
    QRSubDetail1 = addSubDetail(&tRelentre, 16, QStringLiteral("QRSubDetail1")).detail;
    // With autoSize off the box keeps its width and the figures of all lines end at the same edge:
    // the length ends at 400 + 80 = 480, the X stands at 485 and the width starts at 500.
    auto right = [this, &v](const char* n, double x, double wd) {
        Label* l = relentregaLabel(QRSubDetail1, QString::fromLatin1(n), QRectF(x, 1, wd, 14), {}, v);
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
        return l;
    };
    lbQtde = right("lbQtde", 0, 80);
    lbDescricao = relentregaLabel(QRSubDetail1, QStringLiteral("lbDescricao"), QRectF(90, 1, 300, 14), {}, v);
    lbDescricao->overflow = Label::Overflow::Cut;  // stops before the length
    lbComp = right("lbComp", 400, 80);
    lbX = relentregaLabel(QRSubDetail1, QStringLiteral("lbX"), QRectF(485, 1, 10, 14), QStringLiteral("X"), v);
    lbLarg = right("lbLarg", 500, 80);
    lbAmbiente = relentregaLabel(QRSubDetail1, QStringLiteral("lbAmbiente"), QRectF(600, 1, 300, 14), {}, v);
    QRSubDetail1->onBeforePrint(this, &TF_Relentrega1::QRSubDetail1BeforePrint);
}

void TF_Relentrega1::QRBand2BeforePrint(Band&, bool&)
{
    // The labels are reused for every order, so they are emptied first; otherwise the early
    // returns below would leave the previous client's place on the page.
    lbBairro->caption.clear();
    lbCidade->caption.clear();
    const QVariant codcli = Qy_Relentre.value(QStringLiteral("CODCLI"));
    // A null client would turn into 0 in toInt and be looked up as client 0.
    if (codcli.isNull())
        return;
    const auto it = bairroCidade_.constFind(codcli.toInt());
    if (it == bairroCidade_.constEnd())
        return;
    lbBairro->caption = it->first;
    lbCidade->caption = it->second;
}

void TF_Relentrega1::QRSubDetail1BeforePrint(Band&, bool&)
{
    const QString mask = QStringLiteral("##########,0.000");
    lbQtde->caption =
        kit::text::formatFloat(QStringLiteral("##########,0.00"), tRelentre.value(QStringLiteral("QTDE")).toDouble());
    lbDescricao->caption = tRelentre.value(QStringLiteral("DESCRICAO")).toString();
    const double comp = tRelentre.value(QStringLiteral("COMPRIMENTO")).toDouble();
    const bool sized = comp > 0;
    lbComp->caption = kit::text::formatFloat(mask, comp);
    lbLarg->caption = kit::text::formatFloat(mask, tRelentre.value(QStringLiteral("LARGURA")).toDouble());
    // Set on every line, not just when hiding, because the same labels serve the next item.
    lbComp->enabled = lbX->enabled = lbLarg->enabled = sized;
    lbAmbiente->caption = tRelentre.value(QStringLiteral("AMBIENTE")).toString();
}

}  // namespace operations::osside
