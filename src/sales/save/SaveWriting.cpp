// Writing the document inside the save's transaction: the contract number,
// the header with its family of derived budgets, the items and room texts,
// the architects' link, the stock, the history row and the plan rebuilt from
// the stored receivables.
#include "sales/save/SalesSave.h"

#include "sales/load/DocumentLoader.h"

#include "sales/save/SavePrepared.h"
#include "sales/save/StockMovement.h"
#include "sales/save/StoredItemLinks.h"

#include "shell/HistoryRow.h"

#include "kit/db/Cuts.h"
#include "kit/db/Numbers.h"
#include "kit/db/Query.h"
#include "kit/text/Format.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <map>

namespace sales::save {

using kit::db::Query;

namespace {

// The writes every save runs keep their preparation for the next save.
constexpr kit::db::Reuse kKeep = kit::db::Reuse::Keep;

// The column names are the save's own; every value is bound.
void insertRow(kit::db::Transaction& tr, const QString& table, const QVariantMap& row)
{
    QStringList cols, params;
    for (auto it = row.begin(); it != row.end(); ++it) {
        cols << it.key();
        params << u':' + it.key();
    }
    kit::db::execute(
        tr, QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), params.join(u',')), row);
}

// Kept prepared: an altered document's header is written at every save, by
// one text for each set of columns the document fills (the columns left out
// keep what is stored). The attachment lets the text used longest ago go
// when its pool is full, so these never keep out the prints' texts.
void updateRow(kit::db::Transaction& tr, const QString& table, const QVariantMap& row, const QString& key,
               const QVariant& keyValue)
{
    QStringList sets;
    QVariantMap bound = row;
    for (auto it = row.begin(); it != row.end(); ++it)
        sets << it.key() + QStringLiteral(" = :") + it.key();
    bound.insert(QStringLiteral("KEY_VALUE"), keyValue);
    kit::db::execute(tr, QStringLiteral("update %1 set %2 where %3 = :KEY_VALUE").arg(table, sets.join(u','), key),
                     bound, kKeep);
}

QVariant orNull(const QString& s)
{
    return s.trimmed().isEmpty() ? QVariant() : QVariant(s);
}

const QString kPaymentFormByName = QStringLiteral("select first 1 CODIGO, PLCONC from TABDESH where DESCRI = :d");

std::pair<QString, bool> paymentForm(Query& q, const QString& name)
{
    if (name.trimmed().isEmpty())
        return {};
    q.bind(QStringLiteral("d"), name.trimmed());
    q.open();
    if (q.eof())
        return {};
    std::pair<QString, bool> form{q.field(QStringLiteral("CODIGO")).asString(),
                                  q.field(QStringLiteral("PLCONC")).asString().trimmed() == QLatin1String("X")};
    q.close();
    return form;
}

}  // namespace

std::pair<QString, bool> paymentForm(kit::db::Transaction& tr, const QString& name)
{
    Query q(tr, kPaymentFormByName);
    return paymentForm(q, name);
}

void SalesSave::writeDocument(kit::db::Transaction& tr, const SaveDocument& doc, Prepared& p, SaveOutcome&)
{
    stage(tr, SaveStage::Header);
    const QString mode = state_.VendaModo;
    const bool isNew = mode == QLatin1String("1");
    const QString& cnpj = session_.companyCnpj;
    const bool derived = state_.OrcamentoDerivado == QLatin1String("1");

    QString origin = state_.NumeroOrigem.trimmed();
    if (origin.isEmpty() || origin <= QLatin1String("0"))
        origin = QStringLiteral("0");
    const int originNumber = origin.toInt();

    // The family of derived budgets: the next suffix after the last one.
    int familyRows = 0, familyOrigin = 0, suffix = 1;
    if (isNew) {
        // The original's row is locked first: two seats deriving from one
        // budget at once take the suffixes one after the other, never the
        // same one (the later seat waits, or is refused and writes nothing).
        if (originNumber > 0)
            kit::db::execute(tr, QStringLiteral("update MOVIMENTO set N_ORIGEM = N_ORIGEM where CODIGO = :o"),
                             {{QStringLiteral("o"), originNumber}});
        Query fam(tr, QStringLiteral("select N_ORIGEM, S_ORIGEM from MOVIMENTO where N_ORIGEM = :o "
                                     "order by N_ORIGEM, S_ORIGEM"));
        fam.bind(QStringLiteral("o"), originNumber);
        for (fam.open(); !fam.eof(); fam.next()) {
            if (familyRows++ == 0)
                familyOrigin = fam.field(QStringLiteral("N_ORIGEM")).asInt();
            suffix = fam.field(QStringLiteral("S_ORIGEM")).asInt() + 1;
        }
    }

    // The stored header of an altered document (read under its lock).
    const QVariant storedContract = isNew ? QVariant() : p.storedContract;
    // The contract number, taken when a budget first becomes an order: in
    // this transaction, so a failed save hands it to nobody.
    if (mode == QLatin1String("2") && doc.order && state_.PedidoAlteradoModo != QLatin1String("1") &&
        storedContract.toLongLong() == 0)
        p.contract = kit::db::takeCounter(tr, QStringLiteral("VENDAS"), kKeep);

    Query forms(tr, kPaymentFormByName);
    const auto [cashCode, cashCheque] = paymentForm(forms, doc.cashForm);
    const auto [planCode, planCheque] = paymentForm(forms, doc.instalmentForm);
    p.cashFormCode = cashCode;
    p.instalmentFormCode = planCode;
    p.instalmentFormCheque = planCheque;
    p.cashFormCheque = cashCheque;

    QVariantMap h;
    h[QStringLiteral("TIPO")] = doc.order ? QStringLiteral("2") : QStringLiteral("1");
    if (doc.cash || doc.instalments)
        h[QStringLiteral("TIPO_V")] = doc.cash ? QStringLiteral("1") : QStringLiteral("2");
    h[QStringLiteral("CODCLI")] = fitText(QString::number(doc.client), 7);
    h[QStringLiteral("NOMCLI")] = fitText(doc.clientName, 60);
    if (isNew || doc.order)
        h[QStringLiteral("DATA")] = QDateTime(doc.date, QTime());
    if (p.contract > 0)
        h[QStringLiteral("CONTRATO")] = QVariant::fromValue<qint64>(p.contract);
    h[QStringLiteral("VENDEDOR")] = fitText(p.sellerName, 30);
    h[QStringLiteral("REP_COM")] = fitText(doc.seller, 40);
    h[QStringLiteral("ARQUITETO")] = fitText(doc.architect, 40);
    h[QStringLiteral("MAODEOBRA")] = doc.installation;
    h[QStringLiteral("COLOCADOR")] = fitText(doc.marketing, 50);
    h[QStringLiteral("ENTREGA")] = QDateTime(QDate::currentDate(), QTime());
    if (p.pv.nDiasLim == 7)
        h[QStringLiteral("OBS1")] = doc.obs;
    else
        h[QStringLiteral("OBS")] = fitText(doc.obs, 330);
    h[QStringLiteral("DESCONTO")] = doc.discount;
    h[QStringLiteral("IND_COMARQ")] = doc.rtPercent;
    // The remarks saved into OBS are the document's: an OBS1 left from print
    // model 7 would show over them at the next load.
    if (p.pv.nDiasLim != 7)
        h[QStringLiteral("OBS1")] = QVariant();
    h[QStringLiteral("VALOR")] = p.grand;
    h[QStringLiteral("SITUACAO")] =
        doc.loadedInstallation.isZero() ? QVariant(QStringLiteral("Não Terceirizado")) : QVariant();
    if (doc.cash)
        h[QStringLiteral("TIPO_PGTO")] = orNull(cashCode.left(2));
    else if (doc.instalments)
        h[QStringLiteral("TIPO_PGTO")] = orNull(planCode.left(2));
    h[QStringLiteral("COMISSAO_ARQ")] = p.rt;
    h[QStringLiteral("CF")] = p.plan.total - p.grand;
    h[QStringLiteral("COMISSAO_VEN")] = p.commission;
    const JobSite& s = doc.site;
    h[QStringLiteral("OBRA")] = fitText(s.obra, 50);
    h[QStringLiteral("ENDERECO")] = fitText(s.endereco, 60);
    h[QStringLiteral("COMPLEMENTO")] = fitText(s.complemento, 60);
    h[QStringLiteral("BAIRRO")] = fitText(s.bairro, 30);
    h[QStringLiteral("CIDADE")] = fitText(s.cidade, 30);
    h[QStringLiteral("UF")] = fitText(s.uf, 2);
    h[QStringLiteral("TELEFONE")] = fitText(s.telefone, 30);
    h[QStringLiteral("CEP")] = fitText(s.cep, 10);
    h[QStringLiteral("CONTATO")] = fitText(s.contato, 40);
    h[QStringLiteral("ENGENHEIRO")] = fitText(s.engenheiro, 40);
    h[QStringLiteral("REFERENCIA")] = fitText(s.referencia, 100);
    h[QStringLiteral("CT_ENTREGA")] = QStringLiteral("0");
    h[QStringLiteral("PRENTREGA")] = fitText(doc.deliveryTerm, 30);
    h[QStringLiteral("COD_COLO")] = s.code != 0 ? QVariant(s.code) : QVariant();
    h[QStringLiteral("SERVICO")] = doc.services;
    h[QStringLiteral("C_ESP")] = doc.specialTable ? QVariant(QStringLiteral("X")) : QVariant();
    if (p.freight.sign() > 0)
        h[QStringLiteral("IPI")] = p.freight;
    if (!doc.profile.trimmed().isEmpty())
        h[QStringLiteral("TIPO_ATEND")] = fitText(doc.profile, 15);
    // A budget derived at today's prices starts with no line discount: 0,
    // not null, so it is no budget that never had one (the origin keeps its own).
    if (state_.ValoresAtualizados == QLatin1String("1"))
        h[QStringLiteral("MAODEOBRAS")] = 0;
    else if (!doc.labour.isZero())
        h[QStringLiteral("MAODEOBRAS")] = doc.labour;
    if (params_.on1(51) && doc.order) {
        const QDate term = QDate::fromString(doc.deliveryTerm.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (term.isValid())
            h[QStringLiteral("DT_ENTREGA")] = QDateTime(term, QTime());
    }
    h[QStringLiteral("USUARIO")] = fitText(session_.userName, 30);
    h[QStringLiteral("VALOR_PGTO")] = p.discountPercent;
    if (!doc.locality.trimmed().isEmpty()) {
        Query loc(tr, QStringLiteral("select first 1 INDICE, CODIGO, DESCRICAO from LOCALIDADE where DESCRICAO = :d"));
        loc.bind(QStringLiteral("d"), doc.locality.trimmed());
        loc.open();
        if (!loc.eof()) {
            h[QStringLiteral("LOCAL_VLR")] = loc.field(QStringLiteral("INDICE")).value();
            h[QStringLiteral("LOCAL_COD")] = loc.field(QStringLiteral("CODIGO")).value();
            h[QStringLiteral("LOCAL_NOM")] = fitText(loc.field(QStringLiteral("DESCRICAO")).asString(), 40);
        }
    }
    if (doc.markup > 0)
        h[QStringLiteral("MJM")] = doc.markup;
    if (doc.majoration > 0 || doc.majorationSet)
        h[QStringLiteral("IND_MJ")] = doc.majoration;

    p.headerValue = p.grand;
    // An altered document's value from its items (the installation value is
    // left out here, as the shop's reports expect): the items written below
    // are the scratch rows as priced above, so their sum is the sales total.
    if (mode == QLatin1String("2")) {
        Money value = p.sales - doc.discount + p.freight;
        if (cnpj == savefirms::kFreight9)
            value -= doc.installation;
        h[QStringLiteral("IPI")] = p.freight;
        h[QStringLiteral("VALOR")] = value;
        p.headerValue = value;
    }
    if (isNew) {
        p.code = int(kit::db::nextValue(tr, QStringLiteral("Gen_MOVIMENTO_ID")));
        h[QStringLiteral("CODIGO")] = p.code;
        // Its place in a family of derived budgets.
        int nOrigem = p.code, sOrigem = 0;
        if (familyRows == 0 && derived) {
            nOrigem = doc.document;
            sOrigem = suffix;
        } else if (familyRows > 0) {
            nOrigem = familyOrigin;
            sOrigem = suffix;
        }
        h[QStringLiteral("N_ORIGEM")] = nOrigem;
        h[QStringLiteral("S_ORIGEM")] = sOrigem;
        h[QStringLiteral("ORC_ORIGEM")] = fitText(QString::number(nOrigem) + u'/' + QString::number(sOrigem), 10);
        insertRow(tr, QStringLiteral("MOVIMENTO"), h);
    } else {
        p.code = doc.document;
        updateRow(tr, QStringLiteral("MOVIMENTO"), h, QStringLiteral("CODIGO"), p.code);
    }

    // The items and room texts: the stored ones give way to the scratch rows.
    stage(tr, SaveStage::Items);
    const QVariantMap doc_{{QStringLiteral("code"), p.code}};
    // The stored items were read before they go (StoredItemLinks): those
    // already in a production order ("G") stay so when written again, or
    // they would go into production twice, and what the installers' entries
    // wrote on them and the rows that name them by key follow them.
    StoredItemLinks& links = p.stored;
    if (!isNew) {
        kit::db::execute(tr, QStringLiteral("delete from MOVIMENTO1 where N_VENDAS = :code"), doc_, kKeep);
        kit::db::execute(tr, QStringLiteral("delete from HIST_AMBIENTE where PEDIDO = :code"), doc_, kKeep);
    }
    // One item follows each stored one: the row loaded from the store, the
    // first of the rows that carry its key (a room copy carries none).
    std::map<qint64, qint64> follower;
    if (!isNew)
        for (const Item& i : p.items)
            if (i.storedKey > 0) {
                const auto [at, added] = follower.emplace(i.storedKey, i.cod1);
                if (!added)
                    at->second = std::min(at->second, i.cod1);
            }
    // One row per scratch item, in the order just numbered (rooms, then
    // their items), each statement finding its row by key. The scratch row
    // keeps the key its item is stored under, so the form after the save
    // names the items as stored (a production order made from it names them
    // so too). Its group is the one the save stores (ItemGroups.cpp).
    Query copy(
        tr,
        QStringLiteral(
            "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, DATA, VENDEDOR, CODCLI, N_FABRICANTE, COD_PRODUTO, "
            "DESCRICAO, DESCRICAO1, UM, UN, QTDE_M2, PRECO_UNIT, TOTAL_PRAZO, PRECO_VISTA, PRECO_PRAZO, TOTAL_VISTA, "
            "GL, COMPRIMENTO, LARGURA, AMBIENTE, MAODEOBRA, GRUPO, PR_FRETE, PR_ICMS_D, PR_CUSTO_PRODUCAO, "
            "PR_CUSTO_FIXO, PR_CUSTO_INSUMOS, PR_GANHO_LIQ, PR_CUSTO, JUNTA, ITEM_SERV, TOTAL_PRAZO_M, PRECO_UNIT_M, "
            "TOTAL_VISTA_M, SOMA, ID_FRETE, IDS, QTDE, ICMS, TOTAL_ICMS, COMISSAO_VISTA, COMISSAO_PRAZO, TIPO_ITEM, "
            "QTDE_E, DESCONTO, OS, QTDE_M2_I, TOTAL_PRAZO_I, TOTAL_VISTA_I, QTDE_BAIXA) "
            "select :item, :code, :tipo, :data, :vendedor, :codcli, N_FABRICANTE, "
            "COD_PRODUTO, DESCRICAO, DESCRICAO1, UM, UN, QTDE_M2, PRECO_UNIT, TOTAL_PRAZO, "
            "PRECO_VISTA, PRECO_PRAZO, TOTAL_VISTA, GL, COMPRIMENTO, LARGURA, AMBIENTE, MAODEOBRA, GRUPO, PR_FRETE, "
            "PR_ICMS_D, PR_CUSTO_PRODUCAO, PR_CUSTO_FIXO, PR_CUSTO_INSUMOS, PR_GANHO_LIQ, PR_CUSTO, "
            "substring(JUNTA from 1 for 2), ITEM_SERV, TOTAL_PRAZO_M, PRECO_UNIT_M, TOTAL_VISTA_M, SOMA, ID_FRETE, "
            "IDS, QTDE, ICMS, TOTAL_ICMS, :comissao, :comissao, LINHA, VALOR_I, FATOR, :os, QTDE_M2_I, "
            "TOTAL_PRAZO_I, TOTAL_VISTA_I, :baixa "
            "from X_MOVITEMP where COD1 = :k"));
    // It writes (it reads the seat's work table to write the shop's), and
    // is kept prepared on the attachment, as the prints keep their writes on
    // the work tables.
    copy.setReuse(kKeep);
    copy.bind(QStringLiteral("code"), p.code)
        .bind(QStringLiteral("tipo"), doc.order ? QStringLiteral("2") : QStringLiteral("1"))
        .bind(QStringLiteral("data"), QDateTime(doc.date, QTime()))
        .bind(QStringLiteral("vendedor"), fitText(p.sellerName, 30))
        .bind(QStringLiteral("codcli"), fitText(QString::number(doc.client), 10))
        .bind(QStringLiteral("comissao"), p.commission);
    // An order returned to budget keeps its authorised O.S.s, holding what
    // their authorisations took. Made an order again, each m² of its stone
    // is held by one row, the one the switch that sends the stock to the
    // authorisation (CONTROLE1 11) names now, so a later step back, a second
    // authorisation or a deletion of the O.S. moves it as for any order
    // saved so: with the switch off the order's items take their stone, the
    // O.S.s handing over what they hold (only the rest leaves the stock);
    // with it on the items take nothing, and the O.S.s (or the delivery
    // orders of an O.S. not yet authorised) take what they carry and held
    // nothing for. The O.S.s are taken first: a seat stepping one back
    // meanwhile waits for this save, or this save for it, and reads what it
    // left.
    std::map<int, double> heldByServiceOrders, handedOver;
    StockLines took;
    if (doc.order && !isNew) {
        takeAuthorisedServiceOrders(tr, p.code);
        if (params_.on1(11))
            took = serviceOrdersTakeWhatTheyCarry(tr, p.code, params_.on(49));
        else
            heldByServiceOrders = serviceOrdersHolding(tr, p.code);
    }
    // Every scratch row takes its item's key in one statement, in the order
    // just numbered (COD2 is each row's place now): the keys give the stored
    // items their order.
    const QVariantMap seat{{QStringLiteral("u"), session_.user}};
    kit::db::execute(tr,
                     QStringLiteral("update X_MOVITEMP set I_VENDAS = gen_id(Gen_MOVIMENTO1_ID, 1) where USUARIO = :u "
                                    "order by COD2"),
                     seat, kKeep);
    std::map<qint64, qint64> keyOf;  // by COD1
    {
        Query keys(tr, QStringLiteral("select COD1, I_VENDAS from X_MOVITEMP where USUARIO = :u"));
        keys.bindAll(seat);
        for (keys.open(); !keys.eof(); keys.next())
            keyOf[keys.field(0).asInt64()] = keys.field(1).asInt64();
    }
    for (const Item& i : p.items) {
        const qint64 key = keyOf.at(i.cod1);
        const bool produced = i.mark == QLatin1String("G") && links.inProduction(i.storedKey);
        const int product = i.productCode.toInt();
        const double taken = stockTaken(doc, p, i);
        double lowered = taken;
        if (const auto held = heldByServiceOrders.find(product); taken > 0 && held != heldByServiceOrders.end()) {
            const double theirs = std::min(taken, held->second);
            held->second -= theirs;
            handedOver[product] += theirs;
            lowered = kit::text::roundHalfUp(taken - theirs, 4);
        }
        took.add(product, lowered);
        // What an order's save takes from stock for the item stays with it,
        // so whatever gives the order's stock back gives back exactly that
        // (a budget takes nothing and nothing gives it back).
        copy.bind(QStringLiteral("item"), key)
            .bind(QStringLiteral("k"), i.cod1)
            .bind(QStringLiteral("os"), produced ? QVariant(QStringLiteral("G")) : QVariant())
            .bind(QStringLiteral("baixa"), doc.order ? QVariant(taken) : QVariant());
        copy.exec();
        if (!isNew && i.storedKey > 0 && follower[i.storedKey] == i.cod1)
            links.follow(tr, i.storedKey, key);
    }
    // The items take over the whole of what the O.S.s hold of the products
    // they take, and what they held beyond it (taken with the loss, or for
    // more pieces than the order sells now) comes back, as does what they
    // hold of a stone the order no longer sells (its item exchanged since):
    // a part left on an O.S. would read as taken by its authorisation, its
    // alteration would take the whole again, and the item exchanged back
    // would take that stone beside it.
    for (const auto& [product, left] : heldByServiceOrders)
        if (left > 0) {
            handedOver[product] += left;
            took.add(product, -left);
        }
    if (!handedOver.empty())
        handOverServiceOrderHold(tr, p.code, handedOver);

    // The architects given with "+" on this document belong to it from this
    // save on. Only the rows its panel holds: ones abandoned on another
    // document stay out, and rows already numbered (a derived budget shows
    // its origin's) keep their document.
    for (const qint64 row : doc.architectRows)
        kit::db::execute(tr,
                         QStringLiteral("update RTPED set C_VENDA = :code where CODIGO = :k "
                                        "and (C_VENDA is null or C_VENDA = 0)"),
                         {{QStringLiteral("code"), p.code}, {QStringLiteral("k"), row}}, kKeep);
    // A budget made from another carries the split its panel lists: each
    // of the origin's rows still listed is copied under the new budget (a
    // row "-" took off is not listed, so not copied), and the origin keeps
    // its own rows.
    if (isNew && derived && originNumber > 0)
        for (const qint64 row : doc.architectRows)
            kit::db::execute(
                tr,
                QStringLiteral(
                    "insert into RTPED (CODIGO, C_VENDA, CODCLI, NOMCLI, DATA, CODARQ, ARQUITETO, INDICE, USUARIO) "
                    "select gen_id(GEN_RTPED_ID, 1), :code, :codcli, :nomcli, :data, CODARQ, ARQUITETO, INDICE, :u "
                    "from RTPED where CODIGO = :k and C_VENDA = :origin"),
                {{QStringLiteral("code"), p.code},
                 {QStringLiteral("codcli"), doc.client},
                 {QStringLiteral("nomcli"), kit::db::shapedCut(doc.clientName, 50, "RTPED", "NOMCLI")},
                 {QStringLiteral("data"), QDate::currentDate()},
                 {QStringLiteral("u"), session_.user},
                 {QStringLiteral("k"), row},
                 {QStringLiteral("origin"), originNumber}});
    // The document's own architects taken off with "-" go with this save.
    for (const qint64 row : doc.architectsRemoved)
        kit::db::execute(tr, QStringLiteral("delete from RTPED where CODIGO = :k and C_VENDA = :code"),
                         {{QStringLiteral("code"), p.code}, {QStringLiteral("k"), row}});
    kit::db::execute(tr,
                     QStringLiteral("insert into HIST_AMBIENTE (CODIGO, PEDIDO, AMBIENTE, TEXTO) "
                                    "select gen_id(GEN_HIST_AMBIENTE_ID, 1), :code, AMBIENTE, TEXTO "
                                    "from X_HIST_AMBIENTE where USUARIO = :u"),
                     {{QStringLiteral("code"), p.code}, {QStringLiteral("u"), session_.user}}, kKeep);

    writeStock(tr, took);
    p.c = p.commission - doc.commissionHeld;
}

// An order's item takes its product's stock unless the stock leaves at the
// service order's authorisation; a budget's takes nothing. A product out of
// use now moves by the kind its item carries (a stone put out of use
// between its budget and the order is lowered as it was sold).
double SalesSave::stockTaken(const SaveDocument& doc, const Prepared& p, const Item& i) const
{
    if (!doc.order || params_.on1(11))
        return 0;
    return stockByRule(p, i);
}

double SalesSave::stockByRule(const Prepared& p, const Item& i) const
{
    const SaveProduct* prod = p.productOf(i);
    return prod ? stockQuantity(stockKind(prod->kind, i.it.kind), prod->loss, i.it.area, i.it.qty, params_.on(49)) : 0;
}

void SalesSave::writeStock(kit::db::Transaction& tr, const StockLines& took)
{
    stage(tr, SaveStage::Stock);
    // The figures each item was written with.
    moveStock(tr, took, StockDirection::Lower);
}

void SalesSave::writeHistory(kit::db::Transaction& tr, const SaveDocument& doc, const Prepared& p)
{
    stage(tr, SaveStage::History);
    HistoryFacts f;
    f.mode = state_.VendaModo;
    f.order = doc.order;
    f.number = QString::number(p.code);
    f.date = doc.date.toString(QStringLiteral("dd/MM/yyyy"));
    f.client = QString::number(doc.client);
    f.name = doc.clientName;
    f.origin = state_.NumeroOrigem;
    const QString text = historyText(f);
    if (!text.isEmpty())
        shell::writeHistoryRow(tr, session_.userCode, kLocalHistorico, text);
}

void SalesSave::rebuildPlan(kit::db::Transaction& tr, const Prepared& p)
{
    stage(tr, SaveStage::Plan);
    // As a load rebuilds it, in the save's transaction.
    writePlanFromReceivables(tr, session_.user, p.code);
}

}  // namespace sales::save
