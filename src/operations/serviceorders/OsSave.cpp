#include "operations/serviceorders/OsSave.h"

#include "shell/Switches.h"

#include "operations/serviceorders/DeliveryMarks.h"
#include "operations/serviceorders/ItemDelivery.h"
#include "operations/serviceorders/OsDocument.h"
#include "operations/serviceorders/OsPreparation.h"
#include "operations/serviceorders/OsWorkflow.h"

#include "kit/db/Query.h"
#include "kit/db/TakeRows.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/text/Money.h"
#include "kit/ui/Prompts.h"
#include "shell/audit/AuditHeaders.h"

#include <QSet>
#include <QVector>
#include <algorithm>

namespace operations::serviceorders {

using kit::db::Query;
using kit::db::Transaction;

namespace {

using Row = QVariantMap;

QString text(const Row& r, const char* c)
{
    return r.value(QString::fromLatin1(c)).toString().trimmed();
}
double num(const Row& r, const char* c)
{
    return r.value(QString::fromLatin1(c)).toDouble();
}
QVariant cut(const QVariant& v, int width)
{
    return v.isNull() ? v : QVariant(v.toString().left(width));
}
QVariant fourDecimals(const QVariant& v)
{
    return v.isNull() ? v : QVariant(kit::text::roundHalfUp(v.toDouble(), 4));
}
QVariant orNull(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

QVector<Row> scratchRows(Transaction& tr, int user)
{
    QVector<Row> out;
    Query q(tr, QStringLiteral("select * from X_MOVITEMP where USUARIO = :u order by AMBIENTE, COD2, COD1"));
    q.bind(QStringLiteral("u"), user);
    for (q.open(); !q.eof(); q.next()) {
        Row r;
        for (int i = 0; i < q.fieldCount(); ++i)
            r.insert(q.fieldName(i), q.field(i).value());
        out << r;
    }
    return out;
}

// The item columns the save writes from a scratch row (besides the keys and
// the document's own columns).
void bindItem(Query& q, const Row& r)
{
    static const QList<QPair<const char*, int>> texts{
        {"N_FABRICANTE", 15}, {"COD_PRODUTO", 10}, {"DESCRICAO", 60}, {"DESCRICAO1", 120},
        {"MARCA", 30},        {"UM", 5},           {"UN", 5},         {"AMBIENTE", 50},
        {"GRUPO", 40},        {"LIB", 1}};
    for (const auto& [c, w] : texts)
        q.bind(QString::fromLatin1(c), cut(r.value(QString::fromLatin1(c)), w));
    static const char* const plain[]{
        "PRECO_UNIT",       "TOTAL_PRAZO",  "PRECO_VISTA", "PRECO_PRAZO", "TOTAL_VISTA",       "GL",
        "DESCONTO",         "MAODEOBRA",    "PR_FRETE",    "PR_ICMS_D",   "PR_CUSTO_PRODUCAO", "PR_CUSTO_FIXO",
        "PR_CUSTO_INSUMOS", "PR_GANHO_LIQ", "PR_CUSTO",    "QTDE_E",      "QTDE_M2_E",         "COMPRIMENTO_E",
        "LARGURA_E"};
    for (const char* c : plain)
        q.bind(QString::fromLatin1(c), r.value(QString::fromLatin1(c)));
    static const char* const measured[]{"QTDE", "QTDE_M2", "COMPRIMENTO", "LARGURA", "ICMS", "TOTAL_ICMS"};
    for (const char* c : measured)
        q.bind(QString::fromLatin1(c), fourDecimals(r.value(QString::fromLatin1(c))));
    q.bind(QStringLiteral("TIPO_ITEM"), cut(r.value(QStringLiteral("LINHA")), 1));
    q.bind(QStringLiteral("ITEM_SERV"), r.value(QStringLiteral("N_SERV")));
}

const QString kItemColumns = QStringLiteral(
    "N_FABRICANTE, COD_PRODUTO, DESCRICAO, DESCRICAO1, MARCA, UM, UN, AMBIENTE, GRUPO, LIB, PRECO_UNIT, TOTAL_PRAZO, "
    "PRECO_VISTA, PRECO_PRAZO, TOTAL_VISTA, GL, DESCONTO, MAODEOBRA, PR_FRETE, PR_ICMS_D, PR_CUSTO_PRODUCAO, "
    "PR_CUSTO_FIXO, PR_CUSTO_INSUMOS, PR_GANHO_LIQ, PR_CUSTO, QTDE_E, QTDE_M2_E, COMPRIMENTO_E, LARGURA_E, QTDE, "
    "QTDE_M2, COMPRIMENTO, LARGURA, ICMS, TOTAL_ICMS, TIPO_ITEM, ITEM_SERV");

// The document's own columns on its items.
const QString kDocumentColumns = QStringLiteral("TIPO, DATA, VENDEDOR, CODCLI, COD_ITEM, COD_ENT");

QString paramsOf(const QString& columns)
{
    QStringList out;
    for (const QString& c : columns.split(QStringLiteral(", ")))
        out << QLatin1Char(':') + c;
    return out.join(QStringLiteral(", "));
}

QString assignmentsOf(const QString& columns)
{
    QStringList out;
    for (const QString& c : columns.split(QStringLiteral(", ")))
        out << c + QStringLiteral(" = :") + c;
    return out.join(QStringLiteral(", "));
}

// A "Mod. B" delivery order carries each open row whole.
void markWholeRow(Row& r)
{
    r.insert(QStringLiteral("TIPO_ITEM"), QStringLiteral("X"));
    r.insert(QStringLiteral("QTDE_E"), r.value(QStringLiteral("QTDE")));
    r.insert(QStringLiteral("COMPRIMENTO_E"), r.value(QStringLiteral("COMPRIMENTO")));
    r.insert(QStringLiteral("LARGURA_E"), r.value(QStringLiteral("LARGURA")));
    r.insert(QStringLiteral("QTDE_M2_E"), r.value(QStringLiteral("QTDE_M2")));
}

// A delivery order's line is worth what it carries of its O.S. item: the
// item's value by the square metres (a material) or the pieces that go now,
// to the cent; a line carrying the whole item keeps its value. (The line
// kept the whole item's value, so a note printed with values charged the
// whole item for a part of it.)
//
// The delivery that completes an item delivered in parts takes what its
// earlier lines left, so the parts add up to the item: 3 pieces of 100,00
// one by one are 33,33 + 33,33 + 33,34, not 99,99. A line that itself took
// such a remainder is trusted like any share: with the first two of those
// orders deleted, the two pieces going together are 66,66 beside the 33,34.
// A line stored with the item's whole value for its part (as they were
// once), or one this O.S. item cannot be told from, leaves no remainder to
// trust, and the part keeps its share. Where the earlier lines are trusted,
// no part takes more than they left, so an item of a few cents is charged
// no more than it is worth and no line below nothing.
void valueWhatItCarries(Transaction& tr, Row& r)
{
    using kit::text::Money;
    const bool byArea = deliveredByArea(text(r, "LINHA"), num(r, "QTDE_M2")) && num(r, "QTDE_M2") > 0;
    const double ordered = num(r, byArea ? "QTDE_M2" : "QTDE");
    const double carried = num(r, byArea ? "QTDE_M2_E" : "QTDE_E");
    if (ordered <= 0 || carried >= ordered - 0.00005)
        return;
    const QStringList columns{QStringLiteral("TOTAL_VISTA"), QStringLiteral("TOTAL_PRAZO")};
    const auto shareOf = [&](const Money& whole, double part) {
        return whole.times(part).dividedBy(ordered, kit::text::kCents);
    };
    // The item's earlier delivery lines: what each carried and is worth.
    QVector<QPair<double, Row>> earlier;
    double before = 0;
    {
        Query q(tr, QStringLiteral("select l.QTDE_E, l.QTDE_M2_E, l.TOTAL_VISTA, l.TOTAL_PRAZO from MOVENTREGA1 l "
                                   "join MOVENTREGA d on d.CODIGO = l.N_VENDAS "
                                   "where l.ITEM_OS = :k and d.TIPO = '2'"));
        q.bind(QStringLiteral("k"), r.value(QStringLiteral("ITEM_IND")));
        for (q.open(); !q.eof(); q.next()) {
            const double part = q.field(byArea ? QStringLiteral("QTDE_M2_E") : QStringLiteral("QTDE_E")).asDouble();
            Row values;
            for (const QString& c : columns)
                values.insert(c, q.value(c));
            earlier.append({part, values});
            before += part;
        }
    }
    const bool completes = kit::text::roundHalfUp(before + carried, 4) >= ordered - 0.00005;
    // One piece of the item: a slab's m² for a stone delivered by its area.
    const double piece = byArea && num(r, "QTDE") > 0 ? ordered / num(r, "QTDE") : 1;
    const double pieces = ordered / piece;
    for (const QString& column : columns) {
        if (r.value(column).isNull())
            continue;
        const Money whole = Money::fromVariant(r.value(column));
        Money value = shareOf(whole, carried);
        // A line worth the whole item for part of it is the remainder of
        // parts that went for nothing, or a line stored whole. Parts go for
        // nothing where a piece is worth less than half a cent, or where the
        // parts before them, rounded up, took the whole before the last piece
        // (0,02 in 3: 0,01 + 0,01 + 0,00; those two deleted, their pieces
        // delivered together take 0,02). Each rounded up by at most half a
        // cent, they left pieces worth at most half a cent for each of them,
        // at most n - 1 half cents for n pieces: an item worth more than
        // n (n - 1) half cents, or whose piece is worth whole cents (nothing
        // to round up), has no such remainder.
        const Money pieceShare = shareOf(whole, piece);
        const bool inWholeCents = whole.times(piece).dividedBy(ordered) == pieceShare;
        const bool mayBeRemainder =
            pieceShare == Money(0) ||
            (!inWholeCents && pieces > 1 && whole <= Money::fromRaw(50).times(pieces * (pieces - 1)));
        Money left = whole;
        bool trusted = true;
        for (const auto& [part, values] : earlier) {
            const Money stored = Money::fromVariant(values.value(column));
            // A part's own share may round up to the whole item (0,005 of
            // 0,01): that line is a share, not one stored whole. A line that
            // may be a remainder (0,01 in 3: 0,00 + 0,00 + 0,01) is trusted:
            // it leaves nothing to charge again.
            const bool storedWhole =
                stored == whole && part < ordered - 0.00005 && shareOf(whole, part) != whole && !mayBeRemainder;
            trusted = trusted && !values.value(column).isNull() && !storedWhole;
            left -= stored;
        }
        // What the earlier parts left: the completing part takes it, and no
        // part takes more (shares rounded up may reach the whole before the
        // last piece goes: the rest go for nothing, never below it).
        if (trusted) {
            const Money rest = std::max(left, Money(0));
            value = completes ? rest : std::min(value, rest);
        }
        r.insert(column, value.toDouble());
    }
}

// The source O.S. item of a delivered row takes what this delivery carries
// and its delivery state.
void raiseSourceItem(Transaction& tr, int codigo, const Row& r)
{
    const bool raw = deliveredByArea(text(r, "LINHA"), num(r, "QTDE_M2"));
    moveItemDelivery(tr, codigo, r.value(QStringLiteral("ITEM_IND")).toInt(), raw, num(r, raw ? "QTDE_M2" : "QTDE"),
                     {num(r, "QTDE_E"), num(r, "QTDE_M2_E"), num(r, "COMPRIMENTO_E"), num(r, "LARGURA_E")},
                     CarriedWay::Deliver);
}

// The number of the first row still open in the scratch rows whose item of
// O.S. `codigo` is no longer open in the store (0 when none).
int firstDeliveredMeanwhile(Transaction& tr, int codigo, const QVector<Row>& rows)
{
    Query q(tr, QStringLiteral("select count(*) from MOVENTREGA1 where I_VENDAS = :k and N_VENDAS = :c "
                               "and LIQUIDACAO is not null"));
    for (const Row& r : rows) {
        const QVariant source = r.value(QStringLiteral("ITEM_IND"));
        if (!text(r, "TIPO_ITEM").isEmpty() || source.isNull())
            continue;
        q.bind(QStringLiteral("k"), source).bind(QStringLiteral("c"), codigo);
        q.open();
        const bool delivered = q.field(0).asInt() > 0;
        q.close();
        if (delivered)
            return r.value(QStringLiteral("COD2")).toInt();
    }
    return 0;
}

// The number of the first row a new delivery order would carry past what
// its O.S. item still has to deliver, as the item stands in the store now
// (0 when none): another seat's delivery order took it meanwhile, and a
// second one must not carry it again.
int firstDeliveredElsewhere(Transaction& tr, int codigo, const QVector<Row>& rows)
{
    Query q(tr, QStringLiteral("select QTDE, QTDE_E, QTDE_M2, QTDE_M2_E, LIQUIDACAO from MOVENTREGA1 "
                               "where I_VENDAS = :k and N_VENDAS = :c"));
    for (const Row& r : rows) {
        const QVariant source = r.value(QStringLiteral("ITEM_IND"));
        if (source.isNull())
            continue;
        q.bind(QStringLiteral("k"), source).bind(QStringLiteral("c"), codigo);
        q.open();
        if (q.eof()) {
            q.close();
            continue;
        }
        const bool delivered = q.field(QStringLiteral("LIQUIDACAO")).asString().trimmed() == QLatin1String("E");
        const bool byArea = deliveredByArea(text(r, "LINHA"), q.field(QStringLiteral("QTDE_M2")).asDouble());
        const double ordered = q.field(byArea ? QStringLiteral("QTDE_M2") : QStringLiteral("QTDE")).asDouble();
        const double before = q.field(byArea ? QStringLiteral("QTDE_M2_E") : QStringLiteral("QTDE_E")).asDouble();
        q.close();
        const double now = num(r, byArea ? "QTDE_M2_E" : "QTDE_E");
        if (delivered || before + now > ordered + 0.00005)
            return r.value(QStringLiteral("COD2")).toInt();
    }
    return 0;
}

struct NewHeader {
    int codigo = 0;
    QString orcOrigem;
    QString tipo;
};

NewHeader insertNewHeader(Transaction& tr, const OsHeader& src, const OsSaveInput& in)
{
    const bool installation = in.mode == OsSaveMode::NewInstallation;
    NewHeader h;
    int seq = 0;
    if (installation) {
        // The O.S. is marked as the source of an installation order (once:
        // a second seat's preparation finds it marked); the order takes its
        // number.
        if (kit::db::execute(tr,
                             QStringLiteral("update MOVENTREGA set TIPO_V = '2' where CODIGO = :c "
                                            "and TIPO_V is distinct from '2'"),
                             {{QStringLiteral("c"), src.codigo}}) == 0)
            return h;
        seq = src.sequencia;
        h.orcOrigem = src.orcOrigem;
    } else {
        // Only delivery orders count: the first one of order 1532 is 1532/1.
        seq = kit::db::scalar(tr,
                              QStringLiteral("select coalesce(max(SEQUENCIA), 0) from MOVENTREGA "
                                             "where N_VENDA = :n and TIPO = '2'"),
                              {{QStringLiteral("n"), src.nVenda}})
                  .toInt() +
              1;
        h.orcOrigem = QStringLiteral("%1/%2").arg(src.nVenda).arg(seq);
    }
    h.codigo = static_cast<int>(kit::db::nextValue(tr, QStringLiteral("GEN_MOVENTREGA_ID")));
    h.tipo = installation ? QStringLiteral("1") : QStringLiteral("2");
    Query kept(tr, QStringLiteral("select ENDERECO, CIDADE, BAIRRO, UF, TELEFONE, OBRA, CONTATO, ENGENHEIRO, DTLIBERA, "
                                  "DTAUTORIZA, ENTREGA from MOVENTREGA where CODIGO = :c"));
    kept.bind(QStringLiteral("c"), src.codigo);
    kept.open();
    Query ins(tr,
              QStringLiteral("insert into MOVENTREGA (CODIGO, TIPO, TIPO_V, ORC_ORIGEM, SEQUENCIA, DATA, N_VENDA, "
                             "ENDERECO, CIDADE, BAIRRO, UF, TELEFONE, OBRA, CONTATO, ENGENHEIRO, DTLIBERA, "
                             "DTAUTORIZA, ENTREGA) values (:CODIGO, :TIPO, :TIPO_V, :ORC_ORIGEM, :SEQUENCIA, :DATA, "
                             ":N_VENDA, :ENDERECO, :CIDADE, :BAIRRO, :UF, :TELEFONE, :OBRA, :CONTATO, :ENGENHEIRO, "
                             ":DTLIBERA, :DTAUTORIZA, :ENTREGA)"));
    for (const char* c : {"ENDERECO", "CIDADE", "BAIRRO", "UF", "TELEFONE", "OBRA", "CONTATO", "ENGENHEIRO", "DTLIBERA",
                          "DTAUTORIZA", "ENTREGA"})
        ins.bind(QString::fromLatin1(c), kept.eof() ? QVariant() : kept.value(QString::fromLatin1(c)));
    ins.bind(QStringLiteral("CODIGO"), h.codigo)
        .bind(QStringLiteral("TIPO"), h.tipo)
        .bind(QStringLiteral("TIPO_V"), installation ? QVariant(QStringLiteral("1")) : QVariant())
        .bind(QStringLiteral("ORC_ORIGEM"), h.orcOrigem.left(10))
        .bind(QStringLiteral("SEQUENCIA"), seq)
        .bind(QStringLiteral("DATA"), in.today)
        .bind(QStringLiteral("N_VENDA"), src.nVenda);
    ins.exec();
    return h;
}

void writeHeaderBoxes(Transaction& tr, int codigo, const OsSaveInput& in)
{
    // With print model 7 the observations are a memo kept whole in OBS1 (the
    // production order put them there); otherwise in OBS.
    const bool memo = shell::observationsInMemo(tr);
    QString sql = QStringLiteral(
                      "update MOVENTREGA set CODCLI = :cli, NOMCLI = :nom, VENDEDOR = :ven, REP_COM = :rep, "
                      "MEDIDOR = :med, %1 = :obs, ROMANEIO = :rom")
                      .arg(memo ? QStringLiteral("OBS1") : QStringLiteral("OBS"));
    QVariantMap v{{QStringLiteral("cli"), in.codcli.left(7)},
                  {QStringLiteral("nom"), in.nomcli.left(60)},
                  {QStringLiteral("ven"), in.vendedor.left(30)},
                  {QStringLiteral("rep"), in.repCom.left(40)},
                  {QStringLiteral("med"), in.medidor.left(30)},
                  {QStringLiteral("obs"), memo ? in.obs : in.obs.left(330)},
                  {QStringLiteral("rom"), in.retirarNaEmpresa ? QVariant(QStringLiteral("1")) : QVariant()},
                  {QStringLiteral("c"), codigo}};
    if (!in.carrier.trimmed().isEmpty()) {
        sql += QStringLiteral(", NOMETRNAS = :tra, PLACA = :pla");
        v.insert(QStringLiteral("tra"), in.carrier.left(40));
        v.insert(QStringLiteral("pla"), in.placa.left(10));
    }
    kit::db::execute(tr, sql + QStringLiteral(" where CODIGO = :c"), v);
}

}  // namespace

const QString& osSavedItemColumns()
{
    static const QString columns = kItemColumns + QStringLiteral(", ") + kDocumentColumns;
    return columns;
}

OsSaveResult OsSave::save(const OsSaveInput& in)
{
    auto& prompts = kit::ui::prompts();
    bool numeric = false;
    in.codcli.trimmed().toInt(&numeric);
    if (!numeric) {
        prompts.information(kClienteInvalido);
        return {};
    }
    Transaction tr(db_);
    // The O.S.'s order is taken first, as every path that writes an order's
    // O.S.s takes it (its save, its cancel, the authorisation): a delivery
    // order of another O.S. of the order made at another seat meanwhile is
    // committed before the next number is read, so two are never numbered
    // alike, and the order's save under way finishes first.
    kit::db::takeRows(tr,
                      QStringLiteral("update MOVIMENTO set CODIGO = CODIGO "
                                     "where CODIGO = (select N_VENDA from MOVENTREGA where CODIGO = :c)"),
                      {{QStringLiteral("c"), in.codigo}});
    // The O.S. is held from the first read: a second seat saving it, or a
    // delivery order from it, waits for this save and then reads what it
    // wrote.
    kit::db::execute(tr, QStringLiteral("update MOVENTREGA set CODIGO = CODIGO where CODIGO = :c"),
                     {{QStringLiteral("c"), in.codigo}});
    const std::optional<OsHeader> src = readOsHeader(tr, in.codigo);
    if (!src) {
        prompts.information(kDocumentoNaoEncontrado);
        return {};
    }
    QVector<Row> rows = scratchRows(tr, in.user);
    if (rows.isEmpty()) {
        prompts.information(kNadaGravar);
        return {};
    }
    // The rows are renumbered 1, 2, 3 ... in their order.
    for (int i = 0; i < rows.size(); ++i)
        rows[i].insert(QStringLiteral("COD2"), i + 1);
    // An item still open on this screen that another seat delivered
    // meanwhile is not written over nor written again: nothing is saved.
    // Any other save of the O.S. since the load (an item added, removed or
    // changed, the header's boxes) would be undone by this copy: refused.
    if (in.mode == OsSaveMode::Alter) {
        if (const int n = firstDeliveredMeanwhile(tr, src->codigo, rows); n > 0) {
            prompts.information(itemJaEntregue(n));
            return {};
        }
        refuseAlterationIfChangedSince(tr, in.version, src->codigo);
    }
    {
        Query renumber(tr, QStringLiteral("update X_MOVITEMP set COD2 = :n where COD1 = :k"));
        for (const Row& r : rows)
            renumber.bind(QStringLiteral("n"), r.value(QStringLiteral("COD2")))
                .bind(QStringLiteral("k"), r.value(QStringLiteral("COD1")))
                .exec();
    }

    OsSaveResult result;
    QString tipo = src->tipo;
    QDate headerDate = src->data;
    const bool newDocument = in.mode != OsSaveMode::Alter;
    const bool installation = in.mode == OsSaveMode::NewInstallation;
    QVector<Row> written;
    if (newDocument) {
        for (Row& r : rows) {
            const QString state = text(r, "TIPO_ITEM");
            if (installation) {
                written << r;
                continue;
            }
            if (state == QLatin1String("X") && in.modC) {
                written << r;
            } else if (state.isEmpty() && !in.modC) {
                markWholeRow(r);
                written << r;
            }
        }
        // A delivery order carrying nothing is not made.
        if (written.isEmpty()) {
            prompts.information(kNadaGravar);
            return {};
        }
        if (!installation)
            if (const int n = firstDeliveredElsewhere(tr, src->codigo, written); n > 0) {
                tr.rollback();
                prompts.information(entregaJaFeita(n));
                return {};
            }
        // The order is copied from the rows of the load: an item another
        // seat removed or changed since would go out as it was.
        refuseCopyIfChangedSince(tr, in.version, src->codigo);
        // What the delivery carries is added to its source items once; an
        // installation order delivers nothing.
        if (!installation)
            for (Row& r : written) {
                raiseSourceItem(tr, src->codigo, r);
                valueWhatItCarries(tr, r);
            }
        const NewHeader h = insertNewHeader(tr, *src, in);
        if (h.codigo == 0) {
            tr.rollback();
            prompts.information(kInstalacaoJaGerada);
            return {};
        }
        result.codigo = h.codigo;
        result.orcOrigem = h.orcOrigem;
        tipo = h.tipo;
        headerDate = in.today;
    } else {
        result.codigo = src->codigo;
        result.orcOrigem = src->orcOrigem;
        for (const Row& r : rows)
            if (text(r, "TIPO_ITEM").isEmpty())
                written << r;
    }
    // An authorised O.S. altered: the stock its items held comes back (what
    // its authorisation took, even with the switch turned off since) and
    // the items as now written take theirs, so it holds what it carries.
    // They take it again only where the authorisation took it: with the
    // switch turned either way since, the order's save still holds what
    // the O.S. did not take, and nothing else holds what it did.
    const bool restock = !newDocument && src->authorised();
    sales::StockSwitches stockNow{in.stockWithLoss, in.stockAtAuthorisation};
    if (restock) {
        stockNow.atAuthorisation = sales::serviceOrderTookStock(tr, result.codigo, stockNow);
        moveOsStock(tr, result.codigo, stockNow, sales::StockDirection::GiveBack);
    }
    writeHeaderBoxes(tr, result.codigo, in);

    // A delivery order's line keeps the O.S. item it raised (ITEM_OS): its
    // deletion gives back to that row, though split rows share the sold
    // item, product and room. A line written again in an alteration keeps
    // it as stored; one inserted then comes from no O.S. item.
    const QString common = kDocumentColumns + QStringLiteral(", LIQUIDACAO");
    const QString inserted = common + QStringLiteral(", ITEM_OS");
    Query insert(tr, QStringLiteral("insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, ") + inserted + QStringLiteral(", ") +
                         kItemColumns + QStringLiteral(") values (:I_VENDAS, :N_VENDAS, ") + paramsOf(inserted) +
                         QStringLiteral(", ") + paramsOf(kItemColumns) + QStringLiteral(")"));
    insert.bind(QStringLiteral("ITEM_OS"), QVariant());
    // Altering keeps an open item's key and what others wrote on it
    // (conclusion, quality comment, installation).
    Query update(tr, QStringLiteral("update MOVENTREGA1 set ") + assignmentsOf(common) + QStringLiteral(", ") +
                         assignmentsOf(kItemColumns) +
                         QStringLiteral(" where I_VENDAS = :I_VENDAS and N_VENDAS = :N_VENDAS and LIQUIDACAO is null"));
    QSet<int> kept;
    for (const Row& r : written) {
        const bool marked = text(r, "TIPO_ITEM") == QLatin1String("X");
        if (newDocument)
            insert.bind(QStringLiteral("ITEM_OS"), r.value(QStringLiteral("ITEM_IND")));
        for (Query* q : {&insert, &update}) {
            bindItem(*q, r);
            q->bind(QStringLiteral("N_VENDAS"), result.codigo)
                .bind(QStringLiteral("TIPO"), tipo)
                .bind(QStringLiteral("DATA"), orNull(headerDate))
                .bind(QStringLiteral("VENDEDOR"), in.vendedor.left(30))
                .bind(QStringLiteral("CODCLI"), in.codcli.left(10))
                .bind(QStringLiteral("LIQUIDACAO"), marked ? QVariant(QStringLiteral("E")) : QVariant());
            if (newDocument)
                q->bind(QStringLiteral("COD_ITEM"), QVariant())
                    .bind(QStringLiteral("COD_ENT"), r.value(QStringLiteral("ITEM_SERV")));
            else
                q->bind(QStringLiteral("COD_ITEM"), r.value(QStringLiteral("ITEM_SERV")))
                    .bind(QStringLiteral("COD_ENT"), 0);
        }
        const QVariant source = r.value(QStringLiteral("ITEM_IND"));
        if (!newDocument && !source.isNull() && !kept.contains(source.toInt())) {
            update.bind(QStringLiteral("I_VENDAS"), source);
            if (update.exec() > 0) {
                kept.insert(source.toInt());
                continue;
            }
        }
        const int key = static_cast<int>(kit::db::nextValue(tr, QStringLiteral("GEN_MOVENTREGA1_ID")));
        insert.bind(QStringLiteral("I_VENDAS"), key);
        insert.exec();
        kept.insert(key);
    }
    if (!newDocument) {
        // Open items the user removed from the list.
        QList<int> open;
        Query q(tr, QStringLiteral("select I_VENDAS from MOVENTREGA1 where N_VENDAS = :c and LIQUIDACAO is null"));
        q.bind(QStringLiteral("c"), result.codigo);
        for (q.open(); !q.eof(); q.next())
            open << q.field(0).asInt();
        q.close();
        Query del(tr, QStringLiteral("delete from MOVENTREGA1 where I_VENDAS = :k"));
        for (int k : open)
            if (!kept.contains(k))
                del.bind(QStringLiteral("k"), k).exec();
    }

    if (restock)
        moveOsStock(tr, result.codigo, stockNow, sales::StockDirection::Lower);

    const QString date = in.dateBox.toString(QStringLiteral("dd/MM/yyyy"));
    const QString client = QStringLiteral(" - CLIENTE = ") + in.codcli + QStringLiteral(" - ") + in.nomcli + u'.';
    const QString action = newDocument
                               ? QStringLiteral(" - CRIAÇÃO DE ROMANEIO DE ENTREGA N° = ") +
                                     QString::number(result.codigo) + QStringLiteral(" - DATA = ") + date + client
                               : QStringLiteral(" - ALTERAÇÃO DA ORDEM DE PRODUÇÃO N° ") +
                                     QString::number(result.codigo) + QStringLiteral(" - DATA = ") + date + client;
    shell::appendAuditEntry(tr, in.auditUser, shell::audit::kOrdemProducaoRomaneio, action,
                            in.when.isValid() ? in.when : QDateTime::currentDateTime());
    kit::db::execute(tr, QStringLiteral("delete from X_MOVITEMP where USUARIO = :u"), {{QStringLiteral("u"), in.user}});
    tr.commit();
    result.saved = true;
    return result;
}

}  // namespace operations::serviceorders
