/*
 * Builds the query for the list of EXTRA rows, works out the amounts offered for posting or
 * waiving, and carries out those actions. currentRow takes a snapshot of the selected row, and
 * every action gives that snapshot back to updateAsRead, which changes the row only if it still
 * holds the same values. Posting text goes through postingRefusal first, which either explains a
 * refusal or fills the ExtraPosting that postExtra writes. The three write actions run inside
 * ledger::runAction, so their statements share one transaction.
 */
#include "finance/extras/ExtrasList.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

#include <QStringList>
#include <stdexcept>

namespace finance::extras {

namespace {

// What "Extras", "Abono" and "Desativados" keep, as the shop's list always
// read them (a null amount passes none of the comparisons).
QStringList boxConditions(const ExtraFilter& f)
{
    const QString active = QStringLiteral("ATIVO is NULL");
    const QString inactive = QStringLiteral("ATIVO = 'D'");
    // Packs the three boxes into one number: 4 for extras, 2 for abono, 1 for desativados. Extras
    // with desativados gives 4 + 1 = 5, which keeps rows with an extra, no positive waiver and
    // ATIVO 'D'.
    const int key = (f.extras ? 4 : 0) | (f.abono ? 2 : 0) | (f.desativados ? 1 : 0);
    switch (key) {
    // With all three boxes ticked there is no condition at all, so rows with null amounts are
    // listed as well.
    case 7: return {};
    case 6: return {QStringLiteral("VLR_EXTRA >= 0"), QStringLiteral("VLR_ABONO >= 0"), active};
    case 4: return {QStringLiteral("VLR_EXTRA > 0"), active};
    case 2: return {QStringLiteral("VLR_ABONO > 0"), active};
    case 0: return {QStringLiteral("VLR_EXTRA <= 0"), QStringLiteral("VLR_ABONO <= 0"), active};
    case 5: return {QStringLiteral("VLR_EXTRA > 0"), QStringLiteral("VLR_ABONO <= 0"), inactive};
    case 3: return {QStringLiteral("VLR_EXTRA <= 0"), QStringLiteral("VLR_ABONO > 0"), inactive};
    case 1: return {QStringLiteral("VLR_EXTRA <= 0"), QStringLiteral("VLR_ABONO <= 0"), inactive};
    }
    return {};
}

double stored(const QVariant& v)
{
    // Null becomes 0 to match the coalesce(..., 0) on the database side; a plain comparison with
    // null would never be true, and such a row could not be updated.
    return v.isNull() ? 0.0 : v.toDouble();
}

// The row, locked, must still hold what the window read; otherwise another
// seat acted on it meanwhile and this action is refused whole.
void updateAsRead(kit::db::Transaction& tr, const ExtraRow& r, const QString& set, QVariantMap params)
{
    // The names c, oe, oa and ot are taken by the comparison, so a caller's set clause must use
    // others. If the window read an extra of 30 and the row now holds 100, the condition fails, no
    // row changes and the exception stops the action.
    params.insert(QStringLiteral("c"), r.codigo);
    params.insert(QStringLiteral("oe"), stored(r.extra));
    params.insert(QStringLiteral("oa"), stored(r.abono));
    params.insert(QStringLiteral("ot"), r.ativo.isNull() ? QString() : r.ativo.toString());
    const int changed =
        kit::db::execute(tr,
                         QStringLiteral("update EXTRA set ") + set +
                             QStringLiteral(" where CODIGO = :c and coalesce(VLR_EXTRA, 0) = :oe and "
                                            "coalesce(VLR_ABONO, 0) = :oa and coalesce(ATIVO, '') = :ot"),
                         params);
    if (changed != 1)
        throw kit::db::RowChangedError(kit::db::kRowChangedText);
}

}  // namespace

QString extrasSql(const ExtraFilter& f)
{
    // Both ends of the period are included. The text only names :d1 and :d2, so whoever runs the
    // query has to bind them.
    QStringList where{QStringLiteral("DATA >= :d1"), QStringLiteral("DATA <= :d2")};
    if (f.status == StatusChoice::Definitivos)
        where << QStringLiteral("STATUS = '%1'").arg(kDefinitivo);
    else if (f.status == StatusChoice::Provisorios)
        where << QStringLiteral("STATUS = '%1'").arg(kProvisorio);
    // Without this flag the three boxes are ignored; leaving them all unticked while it is set is
    // a condition of its own, case 0.
    if (f.boxes)
        where << boxConditions(f);
    return QStringLiteral("Select * from EXTRA where ") + where.join(QStringLiteral(" and ")) +
           (f.byOrder ? QStringLiteral(" Order By PEDIDO") : QStringLiteral(" Order By DATA"));
}

ExtraRow currentRow(const kit::db::DataSet& list)
{
    // The list must stand on a row. Amounts and ATIVO stay variants so that null remains distinct
    // from 0 until a calculation or comparison needs a number.
    ExtraRow r;
    r.codigo = list.field(QStringLiteral("CODIGO")).asInt();
    r.pedido = list.field(QStringLiteral("PEDIDO")).asInt();
    r.difere = list.value(QStringLiteral("VLR_DIFERE"));
    r.extra = list.value(QStringLiteral("VLR_EXTRA"));
    r.abono = list.value(QStringLiteral("VLR_ABONO"));
    r.ativo = list.value(QStringLiteral("ATIVO"));
    return r;
}

Money postingPrefill(const ExtraRow& r)
{
    const Money difere = Money::fromVariant(r.difere);
    // Only a negative difference leaves something to post. With a difference of -100 and 30
    // already posted, the result is 100 - 30 = 70.
    if (difere >= Money(0))
        return Money(0);
    return -difere - Money::fromVariant(r.extra);
}

Money waiverLeft(const ExtraRow& r)
{
    // Takes off both what was posted and what was waived: a difference of -100, an extra of 30 and
    // a waiver of 20 leave 50. There is no floor at zero, so a positive difference gives a
    // negative result.
    return -Money::fromVariant(r.difere) - Money::fromVariant(r.extra) - Money::fromVariant(r.abono);
}

QString postingRefusal(const PostingBoxes& b, ExtraPosting& out)
{
    // A date box nobody filled in holds its mask, not an empty text, so the mask counts as blank
    // too.
    const auto blank = [](const QString& s) { return s.trimmed().isEmpty() || s == kit::text::kEmptyDateMask; };
    // The checks return at the first failure, so their order decides which message the user sees.
    // An empty result means accepted.
    if (b.fpgto.isNull() || b.fpgto.toString().isEmpty())
        return kFormaObrigatoria;
    if (b.value == Money(0))
        return kValorZero;
    if (blank(b.data))
        return kDataLancamento;
    if (blank(b.vencimento))
        return kDataVencimento;
    if (blank(b.pedido))
        return kPedidoObrigatorio;
    if (blank(b.codCliente))
        return kClienteObrigatorio;
    if (blank(b.cliente))
        return kNomeObrigatorio;
    // Nothing is written with a text that is no date or no number.
    try {
        // A failed conversion throws, and its message becomes the refusal. Earlier fields of out
        // may already be set by then, so out is only meant to be used after an empty result.
        out.dtlan = kit::text::strToDate(b.data);
        out.dtven = kit::text::strToDate(b.vencimento);
        out.order = kit::text::strToInt(b.pedido);
        out.client = kit::text::strToInt(b.codCliente);
    } catch (const std::invalid_argument& e) {
        return QString::fromStdString(e.what());
    }
    out.fpgto = b.fpgto.toString();
    out.value = b.value;
    out.clientName = b.cliente;
    return {};
}

ledger::ActionEnd postExtra(kit::db::Database& db, const ExtraRow& asRead, const ExtraPosting& p)
{
    return ledger::runAction(db, [&](kit::db::Transaction& tr) {
        // The guarded update comes before the insert, so a row changed by another seat throws
        // before any receivable is written. The value is added to what is stored: 30 already
        // posted plus 70 gives 100. The row is also marked 'D', which moves it to the deactivated
        // ones.
        updateAsRead(tr, asRead, QStringLiteral("VLR_EXTRA = coalesce(VLR_EXTRA, 0) + :v, ATIVO = 'D'"),
                     {{QStringLiteral("v"), p.value}});
        // DTLAN and DATAD both take the posting date. The key comes from a generator, which
        // Firebird does not roll back, so a failed posting can leave a gap in CODIGO.
        kit::db::execute(tr,
                         QStringLiteral("insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DATAD, "
                                        "DTVEN, VALOR_PA, SEQU, TIPO, HIST_PGTO, FPGTO, C_OBRA) values "
                                        "(gen_id(GEN_CONTASR_ID, 1), :venda, :cli, :nome, :dtlan, :dtlan, :dtven, "
                                        ":valor, :sequ, '2', '0', :fpgto, 0)"),
                         {{QStringLiteral("venda"), p.order},
                          {QStringLiteral("cli"), p.client},
                          {QStringLiteral("nome"), p.clientName},
                          {QStringLiteral("dtlan"), p.dtlan},
                          {QStringLiteral("dtven"), p.dtven},
                          {QStringLiteral("valor"), p.value},
                          {QStringLiteral("sequ"), kExtraSequ},
                          {QStringLiteral("fpgto"), p.fpgto}});
    });
}

ledger::ActionEnd waive(kit::db::Database& db, const ExtraRow& asRead, const Money& amount)
{
    return ledger::runAction(db, [&](kit::db::Transaction& tr) {
        // Adds to the waiver already stored, so a second one of 50 on top of 20 gives 70, and
        // makes the row definitive whatever its status was. ATIVO stays as it is.
        updateAsRead(tr, asRead, QStringLiteral("VLR_ABONO = coalesce(VLR_ABONO, 0) + :a, STATUS = :s"),
                     {{QStringLiteral("a"), amount}, {QStringLiteral("s"), kDefinitivo}});
    });
}

ledger::ActionEnd toggleActive(kit::db::Database& db, const ExtraRow& asRead)
{
    return ledger::runAction(db, [&](kit::db::Transaction& tr) {
        // Reactivating writes null, not another letter, because the list's filter finds active
        // rows by "ATIVO is NULL".
        updateAsRead(tr, asRead, QStringLiteral("ATIVO = :t"),
                     {{QStringLiteral("t"), asRead.deactivated() ? QVariant() : QVariant(QStringLiteral("D"))}});
    });
}

}  // namespace finance::extras
