#include "operations/installation/InstallationEntries.h"

#include "registers/pattern/History.h"

#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/text/Format.h"

#include <QDateTime>
#include <algorithm>
#include <optional>

namespace operations::installation {

using kit::db::Query;
using kit::db::Transaction;

namespace {

InstallItem itemFrom(const Query& q)
{
    InstallItem it;
    it.iVendas = q.field(QStringLiteral("I_VENDAS")).asInt();
    it.order = q.field(QStringLiteral("N_VENDAS")).asInt();
    it.descricao = q.field(QStringLiteral("DESCRICAO")).asString();
    it.ambiente = q.field(QStringLiteral("AMBIENTE")).asString();
    it.qtde = q.field(QStringLiteral("QTDE")).money();
    it.prCusto = q.field(QStringLiteral("PR_CUSTO")).money();
    it.maodeobra = q.field(QStringLiteral("MAODEOBRA")).money();
    it.metragem = q.field(QStringLiteral("METRAGEM")).money().rounded(kit::text::kCents);
    return it;
}

// Half a hundredth: the quantities are shown to two decimals.
const Money kHalfHundredth = Money::fromRaw(50);

// The credits an item of `source` holds: an order item's carry no O.S., an
// O.S. item's name it (the two kinds of item take their keys apart, so an
// order item and an O.S. item may share a number).
QString itemCreditCondition(ItemSource source)
{
    return source == ItemSource::WorkOrder ? QStringLiteral("CODITEM = :i")
                                           : QStringLiteral("I_VENDA = :i and NUMOS is null");
}

int creditsOfItem(Transaction& tr, int iVendas, ItemSource source)
{
    return kit::db::scalar(tr, QStringLiteral("select count(*) from COMICOLO where ") + itemCreditCondition(source),
                           {{QStringLiteral("i"), iVendas}})
        .toInt();
}

const QString kItemColumns =
    QStringLiteral("I_VENDAS, N_VENDAS, DESCRICAO, AMBIENTE, QTDE, PR_CUSTO, MAODEOBRA, METRAGEM");

// The item read and held by the entry's transaction: a second seat posting
// on the same item waits and then reads what this one wrote.
InstallItem lockItem(Transaction& tr, int iVendas, ItemSource source)
{
    Query q(tr, QStringLiteral("select ") + kItemColumns + QStringLiteral(" from ") + itemTable(source) +
                    QStringLiteral(" where I_VENDAS = :i with lock"));
    q.bind(QStringLiteral("i"), iVendas);
    q.open();
    if (q.eof())
        throw EntryRefused(kNoInstallation);
    return itemFrom(q);
}

// What a credit by work order carries of its O.S.; read inside the entry's
// transaction, where the authorisation is tested as it stands.
struct WorkOrderFacts {
    QString numos, nomcli;
};

std::optional<WorkOrderFacts> workOrderFacts(Transaction& tr, const registers::Context& ctx, ItemSource source,
                                             int workOrder)
{
    if (source != ItemSource::WorkOrder)
        return std::nullopt;
    Query q(tr, QStringLiteral("select N_VENDA, SEQUENCIA, NOMCLI, AUTORIZA from MOVENTREGA where CODIGO = :c"));
    q.bind(QStringLiteral("c"), workOrder);
    q.open();
    if (q.eof())
        throw EntryRefused(kNoInstallation);
    if (ctx.controle1On(56) && q.field(QStringLiteral("AUTORIZA")).asString().trimmed() != QLatin1String("1"))
        throw EntryRefused(kWorkOrderNotAuthorised);
    return WorkOrderFacts{q.field(QStringLiteral("N_VENDA")).asString() + QLatin1Char('/') +
                              q.field(QStringLiteral("SEQUENCIA")).asString(),
                          q.field(QStringLiteral("NOMCLI")).asString()};
}

// The text when present, else null; a cut, where one is needed, is the
// caller's, written out where the text is chosen.
QVariant textOrNull(bool present, const QString& text)
{
    return present ? QVariant(text) : QVariant(QMetaType(QMetaType::QString));
}

void writeCredit(Transaction& tr, const registers::Context& ctx, const InstallItem& item, const Entry& e,
                 const Money& value, int code, const std::optional<WorkOrderFacts>& os)
{
    const bool signedBy = e.signedBy && !os;
    QVariantMap p{
        {QStringLiteral("c"), code},
        {QStringLiteral("venda"), item.order},
        {QStringLiteral("cliente"), item.ambiente.left(50)},
        {QStringLiteral("hist"), item.descricao.left(60)},
        {QStringLiteral("data"), QDateTime(e.date, QTime(0, 0))},
        {QStringLiteral("credi"), value},
        {QStringLiteral("codcol"), e.installer.code},
        {QStringLiteral("colocador"), e.installer.name.left(50)},
        {QStringLiteral("metragem"), e.quantity},
        {QStringLiteral("ivenda"), item.iVendas},
        {QStringLiteral("copins"), textOrNull(!e.complement.isEmpty(), e.complement.left(30))},
        {QStringLiteral("codfun"), signedBy ? QVariant(ctx.userCode.toInt()) : QVariant(QMetaType(QMetaType::Int))},
        {QStringLiteral("nomfun"), textOrNull(signedBy, ctx.userName.left(30))},
        // The O.S.'s client whole, as the order keeps it.
        {QStringLiteral("nomcli"), textOrNull(os.has_value(), os ? os->nomcli : QString())},
        {QStringLiteral("numos"), textOrNull(os.has_value(), os ? os->numos.left(10) : QString())},
        {QStringLiteral("coditem"), os ? QVariant(item.iVendas) : QVariant(QMetaType(QMetaType::Int))}};
    kit::db::execute(
        tr,
        QStringLiteral("insert into COMICOLO (CODIGO, VENDA, CLIENTE, HISTORICO, DATA, CREDI, CODCOL, COLOCADOR, "
                       "METRAGEM, I_VENDA, COPINS, CODFUN, NOMFUN, NOMCLI, NUMOS, CODITEM) values (:c, :venda, "
                       ":cliente, :hist, :data, :credi, :codcol, :colocador, :metragem, :ivenda, :copins, :codfun, "
                       ":nomfun, :nomcli, :numos, :coditem)"),
        p);
}

// The item's totals are kept in cents and hundredths, as shown: added and
// taken back in floating point they would leave a residue, and an item with
// none of its credits left would still list as credited.
void raiseItem(Transaction& tr, int iVendas, const Entry& e, const Money& value)
{
    kit::db::execute(tr,
                     QStringLiteral("update ") + itemTable(e.source) +
                         QStringLiteral(" set MAODEOBRA = round(coalesce(MAODEOBRA, 0) + :v, 2), METRAGEM = "
                                        "round(coalesce(METRAGEM, 0) + :q, 2), ") +
                         installerColumn(e.source) + QStringLiteral(" = :n, DTCOL = :d where I_VENDAS = :i"),
                     {{QStringLiteral("v"), value},
                      {QStringLiteral("q"), e.quantity.toDouble()},
                      {QStringLiteral("n"), installerOnItem(e.installer.name, e.source)},
                      {QStringLiteral("d"), QDateTime(e.date, QTime(0, 0))},
                      {QStringLiteral("i"), iVendas}});
}

}  // namespace

QString itemTable(ItemSource s)
{
    return s == ItemSource::WorkOrder ? QStringLiteral("MOVENTREGA1") : QStringLiteral("MOVIMENTO1");
}

QString installerOnItem(const QString& name, ItemSource s)
{
    return s == ItemSource::WorkOrder ? kit::db::shapedCut(name, 40, "MOVENTREGA1", "COLOCADOR")
                                      : kit::db::shapedCut(name, 40, "MOVIMENTO1", "NOMCOL");
}

QString installerColumn(ItemSource s)
{
    return s == ItemSource::WorkOrder ? QStringLiteral("COLOCADOR") : QStringLiteral("NOMCOL");
}

InstallItem readItem(Transaction& tr, int iVendas, ItemSource source)
{
    Query q(tr, QStringLiteral("select ") + kItemColumns + QStringLiteral(" from ") + itemTable(source) +
                    QStringLiteral(" where I_VENDAS = :i"));
    q.bind(QStringLiteral("i"), iVendas);
    q.open();
    if (q.eof())
        throw EntryRefused(kNoInstallation);
    return itemFrom(q);
}

bool InstallItem::completedBy(const Money& quantity) const
{
    const Money after = quantity + metragem;
    return after >= qtde - kHalfHundredth && after <= qtde + kHalfHundredth;
}

Money InstallItem::entryValue(const Money& quantity) const
{
    if (completedBy(quantity))
        return remainingValue();
    return prCusto.times(quantity.toDouble(), kit::text::kCents);
}

QString checkEntry(const InstallItem& item, const Money& quantity)
{
    if (quantity < Money(0))
        return kNegative;
    const Money value = item.entryValue(quantity);
    if (value == Money(0))
        return kZeroValue;
    if (value < Money(0))
        return kOverContract;
    // Against the whole contracted value, not what is left of it.
    if (value > item.contracted())
        return kOverContract;
    return {};
}

int postEntry(kit::db::Database& db, const registers::Context& ctx, const Entry& e)
{
    Transaction tr(db);
    tr.start();
    const InstallItem item = lockItem(tr, e.iVendas, e.source);
    const std::optional<WorkOrderFacts> os = workOrderFacts(tr, ctx, e.source, item.order);
    const QString refusal = checkEntry(item, e.quantity);
    if (refusal == kNegative || refusal == kZeroValue)
        throw EntryRefused(refusal);
    if (e.quantity + item.metragem > item.qtde + kHalfHundredth)
        throw EntryRefused(kNoBalance);
    // What the item holds now, with this entry, stays within its contract
    // but for the cent each entry may round up.
    const Money value = item.entryValue(e.quantity);
    const int entries = creditsOfItem(tr, item.iVendas, e.source) + 1;
    if (value < Money(0) || item.maodeobra + value > item.contracted() + Money::fromCents(entries))
        throw EntryRefused(kOverContract);
    const int code = static_cast<int>(kit::db::nextValue(tr, QStringLiteral("GEN_COMICOLO_ID")));
    writeCredit(tr, ctx, item, e, value, code, os);
    if (!os)
        registers::writeHistory(tr, ctx, kHistPlaceEntry,
                                QStringLiteral("Lançamento de colocação - Venda: ") + QString::number(item.order) +
                                    QStringLiteral(" - Cliente: ") + item.ambiente + QStringLiteral(" - Histórico: ") +
                                    item.descricao);
    raiseItem(tr, e.iVendas, e, value);
    tr.commit();
    return code;
}

int postMarked(kit::db::Database& db, const registers::Context& ctx, int order, const QList<int>& shown,
               const Installer& inst, ItemSource source)
{
    Transaction tr(db);
    tr.start();
    const std::optional<WorkOrderFacts> os = workOrderFacts(tr, ctx, source, order);
    QList<InstallItem> items;
    {
        Query q(tr, QStringLiteral("select ") + kItemColumns + QStringLiteral(" from ") + itemTable(source) +
                        QStringLiteral(" where N_VENDAS = :o and TIPO_ITEM = '4' and ID_COL = 'X' "
                                       "order by I_VENDAS with lock"));
        q.bind(QStringLiteral("o"), order);
        for (q.open(); !q.eof(); q.next())
            items << itemFrom(q);
    }
    QList<int> stored;
    for (const InstallItem& item : items)
        stored << item.iVendas;
    QList<int> listed = shown;
    std::sort(listed.begin(), listed.end());
    if (stored != listed)
        throw kit::db::RowChangedError(kit::db::kRowChangedText);
    int written = 0;
    for (const InstallItem& item : items) {
        // An item already partly installed is left for a single entry.
        if (item.metragem > Money(0))
            continue;
        Entry e;
        e.iVendas = item.iVendas;
        e.date = QDate::currentDate();
        e.quantity = item.remainingQuantity();
        e.installer = inst;
        e.signedBy = false;
        e.source = source;
        const Money value = item.remainingValue();
        writeCredit(tr, ctx, item, e, value,
                    static_cast<int>(kit::db::nextValue(tr, QStringLiteral("GEN_COMICOLO_ID"))), os);
        raiseItem(tr, item.iVendas, e, value);
        ++written;
    }
    kit::db::execute(tr,
                     QStringLiteral("update ") + itemTable(source) +
                         QStringLiteral(" set ID_COL = null where N_VENDAS = :o and TIPO_ITEM = '4'"),
                     {{QStringLiteral("o"), order}});
    if (!os && written > 0)
        registers::writeHistory(tr, ctx, kHistPlaceEntry,
                                QStringLiteral("Lançamento de todas as instalações para ") + inst.name +
                                    QStringLiteral(" - Pedido: ") + QString::number(order));
    tr.commit();
    return written;
}

QString itemCreditsSql(ItemSource source)
{
    return QStringLiteral("select * from COMICOLO where ") + itemCreditCondition(source) +
           QStringLiteral(" order by CODIGO");
}

QString creditedItemsSql(ItemSource source)
{
    const QString ofItem = source == ItemSource::WorkOrder
                               ? QStringLiteral("c.CODITEM = i.I_VENDAS")
                               : QStringLiteral("c.I_VENDA = i.I_VENDAS and c.NUMOS is null");
    return QStringLiteral("select i.* from ") + itemTable(source) +
           QStringLiteral(
               " i where i.N_VENDAS = :n and i.TIPO_ITEM = '4' and exists (select 1 from COMICOLO c where ") +
           ofItem + QStringLiteral(") order by i.I_VENDAS");
}

QString documentCreditsSql(ItemSource source)
{
    return QStringLiteral("select * from COMICOLO where VENDA = :v and ") +
           (source == ItemSource::WorkOrder ? QStringLiteral("CODITEM is not null") : QStringLiteral("NUMOS is null")) +
           QStringLiteral(" order by CODIGO");
}

QString reversalSignature(const QDateTime& when, const QString& userName)
{
    return kit::text::formatDate(when.date()) + QStringLiteral(" - ") +
           when.time().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(" - Est. por: ") + userName;
}

void reverseCredit(kit::db::Database& db, const registers::Context& ctx, int creditCode, ItemSource source, int forItem)
{
    if (!ctx.master && !ctx.granted(170))
        throw EntryRefused(kNotAuthorised);
    Transaction tr(db);
    tr.start();
    Query c(tr, QStringLiteral("select * from COMICOLO where CODIGO = :c with lock"));
    c.bind(QStringLiteral("c"), creditCode);
    c.open();
    if (c.eof())
        throw EntryRefused(kNoCreditChosen);
    const int iVenda = c.field(QStringLiteral("I_VENDA")).asInt();
    if (forItem && iVenda != forItem)
        throw EntryRefused(kNoCreditChosen);
    // A credit by order is reversed only by order, one by O.S. only by its
    // O.S. item: an order item and an O.S. item may share a number.
    const bool ofSource = source == ItemSource::WorkOrder ? c.field(QStringLiteral("CODITEM")).asInt() == iVenda &&
                                                                !c.field(QStringLiteral("CODITEM")).isNull()
                                                          : c.field(QStringLiteral("NUMOS")).isNull();
    if (!ofSource)
        throw EntryRefused(kNoCreditChosen);
    const int venda = c.field(QStringLiteral("VENDA")).asInt();
    const Money credi = c.field(QStringLiteral("CREDI")).money();
    const double metragem = c.field(QStringLiteral("METRAGEM")).asDouble();
    const QString historico = c.field(QStringLiteral("HISTORICO")).asString();
    const QVariantMap log{
        {QStringLiteral("k"), static_cast<qint64>(kit::db::nextValue(tr, QStringLiteral("GEN_ESTCOLO_ID")))},
        {QStringLiteral("venda"), venda},
        // The signature whole: date, time and the user's name (30).
        {QStringLiteral("cliente"), reversalSignature(QDateTime::currentDateTime(), ctx.userName)},
        {QStringLiteral("hist"), historico},
        {QStringLiteral("data"), c.field(QStringLiteral("DATA")).value()},
        {QStringLiteral("credi"), credi},
        {QStringLiteral("codcol"), c.field(QStringLiteral("CODCOL")).value()},
        {QStringLiteral("colocador"), c.field(QStringLiteral("COLOCADOR")).value()},
        {QStringLiteral("metragem"), metragem},
        {QStringLiteral("ivenda"), iVenda}};
    c.close();
    kit::db::execute(tr,
                     QStringLiteral("update ") + itemTable(source) +
                         QStringLiteral(" set ID_COL = null, MAODEOBRA = round(coalesce(MAODEOBRA, 0) - :v, 2), "
                                        "METRAGEM = round(coalesce(METRAGEM, 0) - :q, 2), ") +
                         installerColumn(source) + QStringLiteral(" = null, DTCOL = null where I_VENDAS = :i"),
                     {{QStringLiteral("v"), credi}, {QStringLiteral("q"), metragem}, {QStringLiteral("i"), iVenda}});
    kit::db::execute(
        tr,
        QStringLiteral("insert into ESTCOLO (CODIGO, VENDA, CLIENTE, HISTORICO, DATA, CREDI, CODCOL, COLOCADOR, "
                       "METRAGEM, I_VENDA) values (:k, :venda, :cliente, :hist, :data, :credi, :codcol, "
                       ":colocador, :metragem, :ivenda)"),
        log);
    if (source == ItemSource::Order)
        registers::writeHistory(tr, ctx, kHistPlaceReversal,
                                QStringLiteral("Estorno de lançamento de colocação - Venda: ") +
                                    QString::number(venda) + QStringLiteral(" - Histórico: ") + historico);
    kit::db::execute(tr, QStringLiteral("delete from COMICOLO where CODIGO = :c"), {{QStringLiteral("c"), creditCode}});
    // The item names the installer and date of its last entry left (none
    // once every entry is reversed): the control print names who installed
    // what stays installed.
    showLastEntry(tr, source, iVenda);
    kit::db::execute(
        tr, QStringLiteral("update ") + itemTable(source) + QStringLiteral(" set ID_COL = null where N_VENDAS = :o"),
        {{QStringLiteral("o"), venda}});
    tr.commit();
}

namespace {

// The installer and date of the item's last entry left, by CODIGO (nulls
// when none is left), as the item's columns hold them.
QVariantMap lastEntryOf(Transaction& tr, ItemSource source, int iVendas)
{
    QVariant installer(QMetaType(QMetaType::QString)), date(QMetaType(QMetaType::QDateTime));
    Query last(tr, QStringLiteral("select first 1 COLOCADOR, DATA from COMICOLO where ") + itemCreditCondition(source) +
                       QStringLiteral(" order by CODIGO desc"));
    last.bind(QStringLiteral("i"), iVendas);
    last.open();
    if (!last.eof()) {
        installer = installerOnItem(last.field(QStringLiteral("COLOCADOR")).asString(), source);
        date = last.field(QStringLiteral("DATA")).value();
    }
    return {{QStringLiteral("n"), installer}, {QStringLiteral("d"), date}, {QStringLiteral("i"), iVendas}};
}

QString showLastEntrySql(ItemSource source)
{
    return QStringLiteral("update ") + itemTable(source) + QStringLiteral(" set ") + installerColumn(source) +
           QStringLiteral(" = :n, DTCOL = :d where I_VENDAS = :i");
}

}  // namespace

void showLastEntry(Transaction& tr, ItemSource source, int iVendas)
{
    kit::db::execute(tr, showLastEntrySql(source), lastEntryOf(tr, source, iVendas));
}

EntryOnItem entryOnItem(Transaction& tr, int creditCode)
{
    EntryOnItem e;
    Query c(tr, QStringLiteral("select I_VENDA, CODITEM, NUMOS, COLOCADOR, DATA from COMICOLO where CODIGO = :c"));
    c.bind(QStringLiteral("c"), creditCode);
    c.open();
    if (c.eof())
        return e;
    // By O.S. the credit names its item in CODITEM; by order it carries no
    // O.S.; a payment or an extra entry has no item.
    const bool byWorkOrder = !c.field(QStringLiteral("CODITEM")).isNull();
    const bool byOrder =
        !byWorkOrder && !c.field(QStringLiteral("I_VENDA")).isNull() && c.field(QStringLiteral("NUMOS")).isNull();
    e.ofItem = byWorkOrder || byOrder;
    e.source = byWorkOrder ? ItemSource::WorkOrder : ItemSource::Order;
    e.item = c.field(byWorkOrder ? QStringLiteral("CODITEM") : QStringLiteral("I_VENDA")).asInt();
    e.installer = installerOnItem(c.field(QStringLiteral("COLOCADOR")).asString(), e.source);
    e.date = c.field(QStringLiteral("DATA")).value();
    return e;
}

void followEntry(Transaction& tr, const EntryOnItem& e)
{
    if (!e.ofItem)
        return;
    // The installation schedule writes the same two columns: an item
    // scheduled after this entry keeps its planned installer and date. The
    // check is the update's own condition, so a schedule another seat saves
    // while the entry moves is never overwritten.
    QVariantMap p = lastEntryOf(tr, e.source, e.item);
    p.insert(QStringLiteral("shown"), e.installer);
    p.insert(QStringLiteral("showndate"), e.date);
    kit::db::execute(tr,
                     showLastEntrySql(e.source) + QStringLiteral(" and ") + installerColumn(e.source) +
                         QStringLiteral(" = :shown and DTCOL = :showndate"),
                     p);
}

void alterItem(kit::db::Database& db, const registers::Context& ctx, int iVendas, const Money& prCusto,
               const Money& qtde, ItemSource source)
{
    if (!ctx.master && !ctx.granted(137))
        throw EntryRefused(kAlterRefused);
    if (prCusto < Money(0) || qtde < Money(0))
        throw EntryRefused(kNegative);
    Transaction tr(db);
    // An item another seat deleted meanwhile is refused, not reported altered.
    kit::db::updateOne(tr,
                       QStringLiteral("update ") + itemTable(source) +
                           QStringLiteral(" set PR_CUSTO = :p, QTDE = :q where I_VENDAS = :i"),
                       {{QStringLiteral("p"), prCusto.rounded(kit::text::kCents)},
                        {QStringLiteral("q"), qtde.rounded(kit::text::kCents)},
                        {QStringLiteral("i"), iVendas}});
    tr.commit();
}

bool complementUsed(kit::db::Transaction& tr, int iVendas, const QString& copins, ItemSource source)
{
    // Keyed as the credits are: an order item and an O.S. item of one number
    // hold credits apart.
    return kit::db::scalar(tr,
                           QStringLiteral("select count(*) from COMICOLO where ") + itemCreditCondition(source) +
                               QStringLiteral(" and COPINS = :c"),
                           {{QStringLiteral("i"), iVendas}, {QStringLiteral("c"), copins.left(30)}})
               .toInt() > 0;
}

}  // namespace operations::installation
