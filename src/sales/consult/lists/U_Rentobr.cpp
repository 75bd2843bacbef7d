/*
 * Prints the materials of one order grouped by room, with what was contracted, delivered and left
 * over. The constructor loads the user's rooms and materials into memory, builds a room band with
 * a nested item band, and filters the items by the room being printed. QRSubDetail1BeforePrint
 * then computes the three quantities for each item. The order passed in supplies only the heading;
 * the rows are chosen by user, so the work tables must hold that same order.
 */
#include "sales/consult/lists/U_Rentobr.h"

#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

namespace sales::consult {

using namespace kit::report;

TF_Rentobr::TF_Rentobr(kit::db::Database& db, int user, const ConsultRow& order)
{
    {
        // Both tables are read in one transaction that ends before the layout is built; printing
        // uses the copies held in tAmbiente and tMove.
        kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
        const QVariantMap u{{QStringLiteral("u"), user}};
        tAmbiente.setRows(
            queryRows(tr, QStringLiteral("select NOME from X_AMBIENTE2 where USUARIO = :u order by COD1"), u));
        tMove.setRows(queryRows(
            tr,
            QStringLiteral(
                "select AMBIENTE, DESCRICAO, QTDE_M2, QTDE from X_MOVITEMP4 where USUARIO = :u order by COD1"),
            u));
    }
    title = QStringLiteral("Relação de Material Entregue");
    page = PageSetup::a4();
    // 210 mm less two margins of 10 mm leaves 190 mm, and 190 / 25.4 x 96 is about 718 units.
    const double w = 718;  // A4 portrait within 10 mm margins
    Band* header = addBand(BandKind::PageHeader, 46, QStringLiteral("QRBand1"));
    Label* obra = header->addLabel(
        QRectF(0, 2, 600, 16),
        QStringLiteral("Relação de Materiais entregues referente a obra:  ") + QString::number(order.codigo),
        reportFont(11, true));
    obra->name = QStringLiteral("QRLabel1");
    Label* cliente =
        header->addLabel(QRectF(0, 22, 600, 14), QStringLiteral("Cliente:   ") + order.nomcli, reportFont(9, true));
    cliente->name = QStringLiteral("QRLabel2");
    header->add<SysData>(QRectF(610, 2, 108, 14), SysData::Kind::PageNumber, QStringLiteral("Pag.: "))->font =
        reportFont(8);
    header->addLine(QRectF(0, 42, w, 1));

    // A room and its headings, then its materials.
    Band* room = setDetail(&tAmbiente, 22, QStringLiteral("QRBand2"));
    auto* nome = room->add<DataText>(QRectF(0, 4, 380, 14), &tAmbiente, QStringLiteral("NOME"));
    nome->name = QStringLiteral("NOME");
    nome->font = reportFont(9, true);
    nome->autoSize = false;
    const QFont cap = reportFont(8, true);
    const std::pair<const char*, double> headings[] = {{"Qtde-Contr.", 400}, {"Qtde-Entr.", 510}, {"A Entregar", 620}};
    for (const auto& [text, x] : headings) {
        Label* l = room->addLabel(QRectF(x, 6, 98, 14), QString::fromUtf8(text), cap);
        l->autoSize = false;
        l->alignment = Qt::AlignRight;
    }

    // The room's name is the only link between the two sets. It is compared as exact text, so a
    // material whose AMBIENTE differs even in case or spacing from the room's NOME does not print
    // under it.
    tMove.setFilter([this](const QVariantMap& i) {
        return i.value(QStringLiteral("AMBIENTE")).toString() == tAmbiente.value(QStringLiteral("NOME")).toString();
    });
    Band* item = addSubDetail(&tMove, 16, QStringLiteral("QRSubDetail1")).detail;
    auto* descricao = item->add<DataText>(QRectF(10, 1, 380, 14), &tMove, QStringLiteral("DESCRICAO"));
    descricao->name = QStringLiteral("DESCRICAO");
    descricao->font = reportFont(8);
    descricao->autoSize = false;
    // These are labels and not bound fields because the third quantity exists in no column. Their
    // left edges and width match the headings above: 400, 510 and 620, each 98 wide.
    auto number = [&](const QString& name, double x) {
        Label* l = item->addLabel(QRectF(x, 1, 98, 14), {}, reportFont(8));
        l->name = name;
        l->autoSize = false;
        l->alignment = Qt::AlignRight;
        return l;
    };
    lbContratado = number(QStringLiteral("lbContratado"), 400);
    lbEntregue = number(QStringLiteral("lbEntregue"), 510);
    lbAEntregar = number(QStringLiteral("lbAEntregar"), 620);
    item->onBeforePrint(this, &TF_Rentobr::QRSubDetail1BeforePrint);
}

// QTDE_M2 holds the contracted quantity and QTDE the delivered one; the rest is their difference.
// With 12.50 contracted and 4.00 delivered, 8.50 remains. A null quantity counts as zero, and the
// difference turns negative when more was delivered than contracted.
void TF_Rentobr::QRSubDetail1BeforePrint(Band&, bool&)
{
    const QString mask = QStringLiteral("##########,0.00");
    const double contracted = tMove.value(QStringLiteral("QTDE_M2")).toDouble();
    const double delivered = tMove.value(QStringLiteral("QTDE")).toDouble();
    lbContratado->caption = kit::text::formatFloat(mask, contracted);
    lbEntregue->caption = kit::text::formatFloat(mask, delivered);
    lbAEntregar->caption = kit::text::formatFloat(mask, contracted - delivered);
}

}  // namespace sales::consult
