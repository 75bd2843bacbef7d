/*
 * Lays out the printed list of advances, entirely in the constructor: it copies the form's rows
 * into rows_, reads the movements of all those codes into moves_ with one call, then places the
 * bands. Nothing is matched up while building. At print time the current row of rows_ ties the two
 * sources together: the balance callback and the movement filter both read it, so each works for
 * the advance then being printed.
 */
#include "finance/advances/U_Reland1.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/PageSetup.h"
#include "kit/text/Format.h"
#include "kit/text/Money.h"

namespace finance::advances {

using namespace kit::report;
using kit::text::Money;

namespace {
const QString kReland1Amount = QStringLiteral("###########,0.00");
}

TF_Reland1::TF_Reland1(const kit::db::DataSet& advances, kit::db::Transaction& tr, std::optional<int> preprintedHeader)
    : rows_(advances)
{
    // Every movement of the listed advances, read once; each advance prints
    // its own under it.
    QList<qint64> codes;
    // The codes must be gathered before the movements are read, since they are the keys that fill
    // the %1 of the statement below.
    for (const QVariantMap& r : rows_.allRows())
        codes << r.value(QStringLiteral("CODIGO")).toLongLong();
    moves_.setRows(queryRowsByKeys(
        tr, QStringLiteral("select * from CONTASA1 where C_VENDA in (%1) order by C_VENDA, CODIGO"), codes));

    page = PageSetup::a4();
    title = QStringLiteral("Relação de Adiantamentos.");
    Band* header = addBand(BandKind::PageHeader, 44);
    leaveHeaderBlank(preprintedHeader);
    header->addLabel(QRectF(0, 0, 500, 20), QStringLiteral("RELAÇÃO DE ADIANTAMENTOS"), reportFont(12, true));
    const QFont bold = reportFont(8, true);
    const std::pair<double, const char*> caps[] = {
        {0, "Codigo"}, {60, "Cliente"}, {420, "Vlr.Adiant."}, {520, "Vlr. Baixado"}, {620, "Saldo"}};
    for (const auto& [x, text] : caps)
        header->addLabel(QRectF(x, 26, 90, 14), QString::fromUtf8(text), bold);

    const QFont f = reportFont(8);
    Band* detail = setDetail(&rows_, 18);
    detail->shading = Shading{};
    detail->add<Shape>(QRectF(0, 0, 700, 1), Shape::Kind::HorzLine);
    // A format marks a column as an amount: given one, the text is right-aligned; without one it
    // keeps the default alignment.
    auto text = [&](Band* b, const RowSource* src, double x, double w, const char* field, const QString& format = {}) {
        auto* t = b->add<DataText>(QRectF(x, 2, w, 14), src, QString::fromLatin1(field), format);
        t->font = f;
        t->autoSize = false;
        if (!format.isEmpty())
            t->alignment = Qt::AlignRight;
    };
    text(detail, &rows_, 0, 55, "CODIGO");
    text(detail, &rows_, 60, 280, "CLIENTE");
    text(detail, &rows_, 345, 70, "DTLAN");
    text(detail, &rows_, 420, 95, "VALOR_PA", kReland1Amount);
    text(detail, &rows_, 520, 95, "VALOR_PG", kReland1Amount);
    Label* balance = detail->addLabel(QRectF(620, 2, 95, 14), {}, f);
    balance->autoSize = false;
    balance->alignment = Qt::AlignRight;
    // The balance is no column of the list, so its label starts empty and is filled for each row:
    // VALOR_PA 100.00 less VALOR_PG 30.00 prints 70.00.
    detail->beforePrint = [this, balance](Band&, bool&) {
        const Money pa = Money::fromVariant(rows_.value(QStringLiteral("VALOR_PA")));
        const Money pg = Money::fromVariant(rows_.value(QStringLiteral("VALOR_PG")));
        balance->caption = kit::text::formatFloat(kReland1Amount, pa - pg);
    };

    // While advance 12 is current in rows_, only movements whose C_VENDA is 12 pass.
    moves_.setFilter([this](const QVariantMap& m) {
        return m.value(QStringLiteral("C_VENDA")).toLongLong() == rows_.value(QStringLiteral("CODIGO")).toLongLong();
    });
    Section& moves = addSubDetail(&moves_, 16);
    moves.printIfEmpty = false;
    text(moves.detail, &moves_, 60, 70, "DATA");
    text(moves.detail, &moves_, 135, 50, "C_VENDA");
    text(moves.detail, &moves_, 190, 50, "CODCLI");
    text(moves.detail, &moves_, 245, 270, "HISTORICO");
    text(moves.detail, &moves_, 520, 95, "DEBIT", kReland1Amount);
}

}  // namespace finance::advances
