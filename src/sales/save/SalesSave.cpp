// The save's run, its checks and the preparation of the items with their
// RT, totals and commission. The writing is in SaveWriting.cpp and
// SaveReceivables.cpp.
#include "sales/save/SalesSave.h"

#include "sales/load/DocumentLoader.h"
#include "sales/load/SoldKind.h"
#include "sales/save/Majoration.h"
#include "sales/save/SaveChecks.h"
#include "sales/save/SavePrepared.h"
#include "sales/save/StoredItemLinks.h"

#include "registers/clients/ClientRules.h"
#include "registers/products/ProductUse.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/UpdateOne.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <map>

namespace sales::save {

using kit::db::Query;
using kit::text::kCents;

SalesSave::SalesSave(kit::db::Database& db, SaveSession session, SalesState& state)
    : db_(db), session_(std::move(session)), state_(state)
{}

SaveOutcome SalesSave::refuse(Refusal r, const QString& message)
{
    SaveOutcome out;
    out.refusal = r;
    out.message = message;
    if (!message.isEmpty())
        kit::ui::prompts().information(message);
    return out;
}

void SalesSave::stage(kit::db::Transaction& tr, SaveStage s)
{
    if (stageHook)
        stageHook(tr, s);
}

namespace {

SaveParamValues readSaveParams(kit::db::Transaction& tr, SalesParams& params)
{
    kit::db::DataSet param(tr);
    // Only what the save and the form's parameter record read.
    param.setSql(QStringLiteral(
        "select CONTROLE, CONTROLE1, IND_SER, CL, RT, ENTREGA, VERCOMISSAO, VERRT, ROMANEIO, N_DIAS_LIM, "
        "DIAS_ENTREGA, PZ_ENTREGA, LIMIRT, IPI, INDFRETE, VLFRETE, OSI, DOCIE, LIMITE_C, LIMITE_C1, LIMITE_C2, "
        "LIMITE_C3, "
        "LIMITE_C4, LIMITE_C5, REDUTOR_1, REDUTOR_2, REDUTOR_3, REDUTOR_4, REDUTOR_5 from PARAM"));
    param.open();
    params = SalesParams::fromRow(param);
    SaveParamValues v;
    v.bands = DiscountBands::fromParam(param);
    v.ipi = param.field(QStringLiteral("IPI")).asDouble();
    v.indFrete = param.field(QStringLiteral("INDFRETE")).asDouble();
    v.vlFrete = param.field(QStringLiteral("VLFRETE")).money();
    v.docie = param.field(QStringLiteral("DOCIE")).asString().trimmed();
    v.nDiasLim = param.field(QStringLiteral("N_DIAS_LIM")).asInt();
    return v;
}

// An alteration writes over the stored document: its row is taken before it
// is read, and it must still be there and still a budget. Another seat that
// made it an order since this seat loaded it has lowered its stock and
// written its receivables; saving over it would give both twice. Another
// seat that saved it again as a budget, or changed its remarks or job site
// from the consultation, wrote what this seat never saw: saving over it
// would lose that seat's work. Each refusal is a RowChangedError. Gives the
// contract number and client as stored, read with the type.
struct StoredBudget {
    QVariant contract;
    QString client;
};
StoredBudget refuseChangedBudget(kit::db::Transaction& tr, int document, const SalesState::StoredVersion& loaded)
{
    const QVariantMap code{{QStringLiteral("c"), document}};
    // Run at every alteration's save: kept prepared, as the save's writes.
    kit::db::updateOne(tr, QStringLiteral("update MOVIMENTO set TIPO = TIPO where CODIGO = :c"), code, {},
                       kit::db::Reuse::Keep);
    kit::db::Query q(tr, QStringLiteral("select TIPO, CONTRATO, CODCLI from MOVIMENTO where CODIGO = :c"));
    q.bind(QStringLiteral("c"), document);
    q.open();
    const QString tipo = q.eof() ? QString() : q.field(0).asString().trimmed();
    const StoredBudget stored{q.eof() ? QVariant() : q.field(1).value(), q.eof() ? QString() : q.field(2).asString()};
    q.close();
    if (!tipo.isEmpty() && tipo != QLatin1String("1"))
        throw kit::db::RowChangedError(kit::db::kRowChangedText);
    if (loaded.document == document)
        refuseIfDocumentChangedSince(tr, document, loaded.version);
    return stored;
}

// The order whose plan is redone, taken: deleted meanwhile by another seat,
// no receivable is written for it. Returned to budget or cancelled since
// (its open instalments and commissions gone with it), or given another
// architect from the consultation, the plan typed here is for an order that
// no longer is what this seat loaded: writing it would charge the client
// again, or pay the RT to the architect the order no longer names.
// `architect` is the one the header named when this seat read it, not the
// architect box: the box lists active architects only, and the architects'
// panel's "Fechar" puts its first row there, so it may show another name
// on an order nobody changed. Gives the architect the order names as
// stored, read under the lock.
QString refuseChangedOrder(kit::db::Transaction& tr, int order, const QString& architect)
{
    const QVariantMap code{{QStringLiteral("c"), order}};
    kit::db::updateOne(tr, QStringLiteral("update MOVIMENTO set TIPO = TIPO where CODIGO = :c"), code);
    kit::db::Query q(tr, QStringLiteral("select TIPO, ARQUITETO from MOVIMENTO where CODIGO = :c"));
    q.bind(QStringLiteral("c"), order);
    q.open();
    const QString stored = q.field(1).asString().trimmed();
    if (q.field(0).asString().trimmed() != QLatin1String("2") || stored != architect.trimmed())
        throw kit::db::RowChangedError(kit::db::kRowChangedText);
    return stored;
}

// A redo of an order's plan splits again what was open when it began: the
// order's receivables are taken before they are read, and a receipt booked
// by another seat since then (the new plan would ask that instalment of the
// client again) refuses the save.
QString receivedRefusal(kit::db::Transaction& tr, int order, Money receivedAtStart)
{
    const QVariantMap code{{QStringLiteral("c"), order}};
    kit::db::execute(tr, QStringLiteral("update CONTASR set VALOR_PG = VALOR_PG where C_VENDA = :c"), code);
    const Money received = Money::fromVariant(
        kit::db::scalar(tr, QStringLiteral("select coalesce(sum(VALOR_PG), 0) from CONTASR where C_VENDA = :c"), code));
    return received == receivedAtStart ? QString() : kit::db::kRowChangedText;
}

bool placeholderCpf(const QString& cpf)
{
    const QString c = cpf.trimmed();
    return c == QLatin1String("000.000.000-00") || c == QLatin1String("00.000.000/0000-00");
}

bool isOneOf(const QString& cnpj, std::initializer_list<QString> firms)
{
    return std::find(firms.begin(), firms.end(), cnpj) != firms.end();
}

}  // namespace

bool SalesSave::check(const SaveDocument& doc, SaveOutcome& out)
{
    const SalesParams& p = params_;
    auto fail = [&](Refusal r, const QString& m) {
        out = refuse(r, m);
        return false;
    };
    // Never stored with a discount the seller may not give alone.
    if (doc.discountUnreleased)
        return fail(Refusal::DiscountRelease, {});
    // Nor with an RT above the shop's limit that no master released.
    if (p.limiRt > 0 && doc.rtPercent > p.limiRt && doc.rtReleased != doc.rtPercent)
        return fail(Refusal::RtRelease, {});
    if (p.on1(8) && doc.profile.trimmed().isEmpty() && doc.order)
        return fail(Refusal::Message, kPerfilObrigatorio);
    if (!p.on1(61) && doc.order && doc.deliveryTerm.trimmed().isEmpty())
        return fail(Refusal::Message, kPrazoObrigatorio);
    if (!doc.deliveryTerm.trimmed().isEmpty() && p.on1(51) &&
        !QDate::fromString(doc.deliveryTerm.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid())
        return fail(Refusal::Message, kDataInvalida);
    if (doc.order) {
        if (!p.on1(85) && doc.total != doc.received && !doc.cash && !doc.instalments)
            return fail(Refusal::Message, kFormaPagamento);
        const JobSite& s = doc.site;
        if (!p.on(30)) {
            for (const QString* f : {&s.endereco, &s.bairro, &s.cidade, &s.uf, &s.telefone})
                if (f->trimmed().isEmpty())
                    return fail(Refusal::JobSite, kEnderecoObra);
        }
    }
    return true;
}

SaveOutcome SalesSave::run(const SaveDocument& shown)
{
    // Only a document in edit is saved: new ("1"), an altered budget ("2")
    // or an order's redone plan ("3"). Without one the stored document on
    // screen would be written again, an order's receivables with it.
    const QString& editing = state_.VendaModo;
    if (editing != QLatin1String("1") && editing != QLatin1String("2") && editing != QLatin1String("3"))
        return refuse(Refusal::Message, {});
    kit::db::Transaction tr(db_);
    Prepared p;
    p.pv = readSaveParams(tr, params_);
    SaveOutcome out;
    if (!check(shown, out))
        return out;
    // A redone plan writes only the order's receivables, commissions and
    // RT: the header stays as stored, and its RT rows go to the architect it
    // names (set below, under the lock), whatever the architect box shows.
    SaveDocument doc = shown;

    // The client of the document.
    Query client(tr, QStringLiteral("select CLI_CPF, T_ESP from CLIENTES where CLI_NUMERO = :n"));
    client.bind(QStringLiteral("n"), doc.client);
    client.open();
    if (client.eof())
        return refuse(Refusal::Message, kClienteNaoLocalizado);
    p.clientCpf = client.field(QStringLiteral("CLI_CPF")).asString();
    p.clientSpecial = client.field(QStringLiteral("T_ESP")).asString().trimmed();
    client.close();
    if (doc.order && (params_.on(38) || doc.instalments) && placeholderCpf(p.clientCpf))
        return refuse(Refusal::ClientRecord, kCadastroCliente);

    if (confirmTerm && !kit::ui::prompts().confirm(doc.deliveryTerm + kConfirmaPrazo))
        return refuse(Refusal::NotConfirmed, {});
    QString storedClient;  // CODCLI of the altered budget as stored
    try {
        const QString& mode = state_.VendaModo;
        if (mode == QLatin1String("2")) {
            const StoredBudget stored = refuseChangedBudget(tr, doc.document, state_.VersaoCarregada);
            p.storedContract = stored.contract;
            storedClient = stored.client;
        }
        if (mode == QLatin1String("3")) {
            // A seat that holds no read of this order has only the form's.
            const SalesState::StoredVersion& loaded = state_.VersaoCarregada;
            doc.architect = refuseChangedOrder(tr, doc.document,
                                               loaded.document == doc.document ? loaded.architect : doc.architect);
        }
        const QString r = mode == QLatin1String("3") ? receivedRefusal(tr, doc.document, doc.received) : QString();
        if (!r.isEmpty())
            return refuse(Refusal::Message, r);
    } catch (const kit::db::RowChangedError& e) {
        return refuse(Refusal::Message, e.message());
    }
    // The credits and items of the stored document are taken before the
    // save reads what it keeps of them.
    if (state_.VendaModo == QLatin1String("2"))
        StoredItemLinks::holdCreditsAndItems(tr, doc.document);
    stage(tr, SaveStage::Preparing);
    if (majorate)
        applyMajoration(tr, session_.user, majorate->index, majorate->whole);
    // An altered budget's stored items, read once under its lock: for the
    // products they name, the check below and the writing.
    if (state_.VendaModo == QLatin1String("2"))
        p.stored = StoredItemLinks::read(tr, doc.document);
    readItems(tr, p);
    if (p.items.empty())
        return refuse(Refusal::Message, kNadaGravar);
    settleItemGroups(tr, p);
    // An altered document may not leave out an item the installers were
    // credited for: the credit would name no item and could not be reversed.
    if (state_.VendaModo == QLatin1String("2")) {
        QSet<qint64> kept;
        for (const Item& i : p.items)
            if (i.storedKey > 0 && i.it.kind.trimmed() == QLatin1String("4"))
                kept.insert(i.storedKey);
        if (const auto r = p.stored.creditedItemLeftOut(kept)) {
            tr.rollback();
            return refuse(Refusal::Message, *r);
        }
    }
    // The client is taken before the document names it: a delete of the
    // client on another seat at this moment and this save exclude each other
    // (one gone meanwhile: nothing of the save is kept). The client the
    // stored budget names has a document already, and is left free.
    if (state_.VendaModo != QLatin1String("3") && storedClient != QString::number(doc.client) &&
        !registers::clients::takeClientForDocument(tr, doc.client)) {
        tr.rollback();
        return refuse(Refusal::Message, kClienteNaoLocalizado);
    }

    state_.ItemEmEdicao.clear();
    {
        // The grid leaves the items' RT alone while the save prices them,
        // and takes it back however the preparation ends.
        struct Preparing {
            SalesState& s;
            ~Preparing() { s.GravandoModo.clear(); }
        } preparing{state_};
        state_.GravandoModo = QStringLiteral("1");
        prepare(tr, doc, p);
    }
    // The plan of an order on terms is for the document written here, from
    // its items as this save prices them.
    p.plan = readUserPlan(tr, session_.user);
    if (doc.order && doc.instalments && p.grand != doc.received) {
        const QString r =
            planRefusal(p.plan.total, {doc.planBase, p.grand - p.freight, p.grand, doc.received, doc.downPayment});
        if (!r.isEmpty()) {
            tr.rollback();
            return refuse(Refusal::Plan, r);
        }
    }
    stage(tr, SaveStage::Prepared);

    const QString mode = state_.VendaModo;
    if (mode != QLatin1String("3"))
        writeDocument(tr, doc, p, out);
    else
        p.code = doc.document;
    if (doc.order)
        writeReceivables(tr, doc, p, out);
    writeHistory(tr, doc, p);
    rebuildPlan(tr, p);
    const QString version = storedDocumentVersion(tr, p.code);
    // The architect the header names now: the one this save wrote, or, for a
    // redone plan, the one read under the lock.
    const QString architect =
        (mode == QLatin1String("3") ? doc.architect : fitText(doc.architect, 40).toString()).trimmed();
    tr.commit();
    // The form now holds the document as this save stored it.
    state_.VersaoCarregada = {p.code, version, architect};

    out.saved = true;
    out.code = p.code;
    out.contract = p.contract;
    out.sales = p.sales;
    out.freight = p.freight;
    out.grand = p.grand;
    out.commission = p.commission;
    out.rt = p.rt;
    out.rtSum = p.rtSum;
    out.discountPercent = p.discountPercent;
    out.chequeForm = p.cheque;

    // The folders belong to the stored order: made once it is committed, and
    // a folder that cannot be made does not undo the save.
    if (doc.order && params_.on(48) && !p.pv.docie.isEmpty())
        makeOrderFolders(p.pv.docie, p.code, doc.clientName);

    state_.VendaModo.clear();
    state_.PedidoAlteradoModo.clear();
    state_.ValoresAtualizados.clear();
    state_.OrcamentoDerivado.clear();
    state_.NumeroOrigem.clear();
    state_.TotalParcelas = 0;
    state_.BaseParcelas.reset();
    return out;
}

Money SalesSave::itemsTotal(const SaveDocument& doc)
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    Prepared p;
    p.pv = readSaveParams(tr, params_);
    readItems(tr, p, false);
    {
        // Nothing of the preparation stays: the RT the items ran up is the
        // form's until a save stores the document.
        struct Preparing {
            SalesState& s;
            Money rt = s.RTAcumulada;
            ~Preparing()
            {
                s.GravandoModo.clear();
                s.RTAcumulada = rt;
            }
        } preparing{state_};
        state_.GravandoModo = QStringLiteral("1");
        prepare(tr, doc, p);
    }
    tr.rollback();
    return p.sales;
}

void SalesSave::readItems(kit::db::Transaction& tr, Prepared& p, bool holdProducts)
{
    // The service groups' index, once.
    std::map<int, double> groupIndex;
    {
        Query g(tr, QStringLiteral("select CODIGO, INDICE from SERVICO"));
        for (g.open(); !g.eof(); g.next())
            groupIndex[g.field(QStringLiteral("CODIGO")).asInt()] = g.field(QStringLiteral("INDICE")).asDouble();
    }

    // The items in the order the save numbers them: rooms alphabetically,
    // the previous numbering inside a room, the newest first on a tie.
    Query items(tr, QStringLiteral(
                        "select COD1, COD2, LINHA, UN, QTDE, COMPRIMENTO, LARGURA, QTDE_M2, PRECO_UNIT, "
                        "TOTAL_PRAZO, TOTAL_VISTA, COD_PRODUTO, ITEM_SERV, I_VENDAS, TIPO_ITEM, GRUPO from X_MOVITEMP "
                        "where USUARIO = :u order by AMBIENTE, COD2, COD1 desc"));
    items.bind(QStringLiteral("u"), session_.user);
    items.open();
    // Each column found by its name once, not on every row.
    const auto column = [&items](const char* name) { return items.fieldIndex(QLatin1String(name)); };
    const int cCod1 = column("COD1"), cCod2 = column("COD2"), cKind = column("LINHA"), cUn = column("UN"),
              cQty = column("QTDE"), cLength = column("COMPRIMENTO"), cWidth = column("LARGURA"),
              cArea = column("QTDE_M2"), cPrice = column("PRECO_UNIT"), cAddition = column("TOTAL_PRAZO"),
              cTotal = column("TOTAL_VISTA"), cProduct = column("COD_PRODUTO"), cServ = column("ITEM_SERV"),
              cStored = column("I_VENDAS"), cMark = column("TIPO_ITEM"), cGroup = column("GRUPO");
    for (; !items.eof(); items.next()) {
        Item i;
        i.cod1 = items.field(cCod1).asInt();
        i.storedKey = items.field(cStored).asInt64();
        i.mark = items.field(cMark).asString().trimmed();
        i.productCode = items.field(cProduct).asString().trimmed();
        i.itemServ = items.field(cServ).asInt();
        i.group = items.field(cGroup).value();
        // An item picked while its product was out of use ("5") is priced,
        // measured and stocked as a stone; the item keeps its "5".
        i.it.kind = soldKind(items.field(cKind).asString());
        i.it.un = items.field(cUn).asString();
        i.it.qty = items.field(cQty).asDouble();
        i.it.length = items.field(cLength).asDouble();
        i.it.width = items.field(cWidth).asDouble();
        i.it.area = items.field(cArea).asDouble();
        i.it.price = items.field(cPrice).money();
        i.it.addition = items.field(cAddition).money();
        i.it.total = items.field(cTotal).money();
        i.cod2 = items.field(cCod2).asInt();
        const auto g = groupIndex.find(i.itemServ);
        i.it.groupIndex = g != groupIndex.end() ? g->second : 0.0;
        p.items.push_back(i);
    }
    items.close();

    // The catalogue rows of the items, once each.
    Query prod(tr, QStringLiteral("select LINHA, PERDA, COMISSAO, COMISSAO1, GRUPO from PRODUTOS where CODIGO = :c"));
    registers::ProductsForItems taking(tr);
    for (const Item& i : p.items) {
        bool numeric = false;
        const int code = i.productCode.toInt(&numeric);
        if (!numeric || p.products.count(code))
            continue;
        // Taken before the items name it: a delete of the product on another
        // seat at this moment and this save exclude each other. One the
        // stored items name is sold already, and left free.
        if (holdProducts && !p.stored.namesProduct(code))
            taking.take(code);
        prod.bind(QStringLiteral("c"), code);
        prod.open();
        SaveProduct found;
        if (!prod.eof()) {
            found.found = true;
            found.kind = prod.field(QStringLiteral("LINHA")).asString().trimmed();
            found.loss = prod.field(QStringLiteral("PERDA")).asDouble();
            found.commission = kit::text::roundHalfUp(prod.field(QStringLiteral("COMISSAO")).asDouble(), 4);
            found.commission1 = kit::text::roundHalfUp(prod.field(QStringLiteral("COMISSAO1")).asDouble(), 4);
            found.group = prod.field(QStringLiteral("GRUPO")).value();
        }
        prod.close();
        p.products[code] = found;
    }
}

void SalesSave::prepare(kit::db::Transaction& tr, const SaveDocument& doc, Prepared& p)
{
    const SalesParams& sp = params_;
    const QString& cnpj = session_.companyCnpj;

    Query seller(tr, QStringLiteral("select CODIGO, NOME, IDCOMI, MJ, TBES from FUNCIONARIOS where NOME = :n"));
    seller.bind(QStringLiteral("n"), doc.seller);
    seller.open();
    if (!seller.eof()) {
        p.sellerCode = seller.field(QStringLiteral("CODIGO")).asString();
        p.sellerName = seller.field(QStringLiteral("NOME")).asString();
        p.sellerIdcomi = seller.field(QStringLiteral("IDCOMI")).asDouble();
        p.sellerMj = seller.field(QStringLiteral("MJ")).asDouble();
        p.sellerTbes = seller.field(QStringLiteral("TBES")).asString().trimmed();
    } else {
        // A seller the employees' register does not hold (a user who sells as
        // himself, a seller deleted since the document was stored) is still
        // the document's seller: stored by the name the box shows, with no
        // code or index of his own, so his documents are found under it.
        p.sellerName = doc.seller.trimmed();
    }
    seller.close();
    if (!doc.architect.trimmed().isEmpty())
        p.architectCode =
            kit::db::scalar(tr, QStringLiteral("select first 1 CODIGO from ARQUITETO where DESCRICAO = :n"),
                            {{QStringLiteral("n"), doc.architect}})
                .toString();

    // The area again, when the shop keeps it to two decimals: as the item
    // line's area box holds it. A piece too small to count is 0,01 m2; a
    // credit line (a negative quantity) keeps its negative area.
    if (sp.on(9))
        for (Item& i : p.items) {
            const double measured = i.it.length * i.it.width * i.it.qty;
            const double area = i.it.kind == QLatin1String("1")
                                    ? kit::text::roundHalfUp(measured < 0 ? measured : std::max(measured, 0.01), 2)
                                    : 0.0;
            i.changed = i.changed || area != i.it.area;
            i.it.area = area;
        }

    const bool repriced = state_.ValoresAtualizados == QLatin1String("1");
    if (repriced)
        repriceItems(tr, doc, p);

    // The RT of every item and the total that carries it.
    const RtSwitches sw{.clNotAdded = sp.cl.trimmed() == QLatin1String("1"),
                        .rtOnResale = sp.rt.trimmed() == QLatin1String("X"),
                        .indSer = sp.indSer.trimmed() == QLatin1String("1"),
                        .additionOffRt = sp.controle.size() >= 27 && sp.controle.at(26) == u'F',
                        .noRtOnLabour = sp.on1(19),
                        .additionPercent = sp.on1(31),
                        .areaTwoDecimals = sp.on(9)};
    double f = rtFactor(doc.rtPercent, sw.clNotAdded);
    QVariant& tableRt = p.tableRt;
    if (cnpj == savefirms::kRtTable) {
        tableRt = kit::db::scalar(tr, QStringLiteral("select first 1 INDRT from TAB_RT where INDICE = :i"),
                                  {{QStringLiteral("i"), doc.rtPercent}});
        if (!tableRt.isNull())
            f = tableRt.toDouble();
    }
    const bool freightFirm = cnpj == savefirms::kFreight9;
    Money freightBase;
    int n = 0;
    for (Item& i : p.items) {
        i.changed = i.changed || i.cod2 != n + 1;
        i.cod2 = ++n;
        const ItemRt r = itemRt(i.it, f, sw);
        i.changed = i.changed || r.total != i.it.total;
        i.takesPart = r.takesPart;
        i.newTotal = r.total;
        if (r.takesPart) {
            // The freight or IPI is taken on each item's total as its line
            // priced it; repriced at today's values, as priced again here:
            // the repricing's own total is the quantity at the new price,
            // which for a stone is not its value by its area.
            if (freightFirm ? p.pv.indFrete > 0 : (i.it.kind == QLatin1String("1") && p.pv.ipi > 0))
                freightBase += repriced ? r.total : i.it.total;
            p.rtSum += r.rt;
        }
    }
    Query upd(tr, QStringLiteral("update X_MOVITEMP set COD2 = :cod2, QTDE_M2 = :m2, TOTAL_VISTA = :total "
                                 "where COD1 = :cod1"));
    // Only the rows whose number, area or total moved are written.
    for (const Item& i : p.items) {
        if (!i.changed)
            continue;
        upd.bind(QStringLiteral("cod2"), i.cod2)
            .bind(QStringLiteral("m2"), i.it.area)
            .bind(QStringLiteral("total"), i.newTotal)
            .bind(QStringLiteral("cod1"), i.cod1);
        upd.exec();
    }

    // The document totals.
    p.rt = doc.rtPercent > 0 ? p.rtSum : Money();
    for (const Item& i : p.items)
        p.sales += i.newTotal;
    if (freightFirm) {
        p.freight = p.pv.indFrete > 0 ? std::max(percentOf(freightBase, p.pv.indFrete), p.pv.vlFrete) : Money();
    } else if (isOneOf(cnpj, {savefirms::kFreight14, savefirms::kFreight15, savefirms::kFreight19})) {
        p.freight = doc.freight;
    } else if (p.pv.ipi > 0) {
        const Money ipi = percentOf(freightBase, p.pv.ipi);
        p.freight = ipi - percentOf(ipi, doc.discountPercent);
    }
    p.grand = p.sales - doc.discount + p.freight + (freightFirm ? -doc.installation : doc.installation);

    // The seller's commission: the items' rates, then the bands.
    Money d;
    if (isOneOf(cnpj, {savefirms::kIdcomi4, savefirms::kIdcomi5, savefirms::kIdcomi6, savefirms::kIdcomi7})) {
        if (p.sellerIdcomi > 0)
            for (const Item& i : p.items)
                d += i.newTotal.percent(p.sellerIdcomi);
    } else {
        const bool special = sp.on1(43) ? p.sellerTbes == QLatin1String("S") : p.clientSpecial == QLatin1String("X");
        for (const Item& i : p.items) {
            const SaveProduct* prod = p.productOf(i);
            if (!prod)
                continue;
            d += i.newTotal.percent(special && prod->commission > 0 ? prod->commission : prod->commission1);
        }
    }
    d = d.rounded(kCents);
    Money tableDeduction;
    if (cnpj == savefirms::kRtTable && !tableRt.isNull())
        tableDeduction = Money::fromDouble(tableRt.toDouble());
    const CommissionResult cr =
        commissionByBand(d, p.sales, doc.discount, doc.rtPercent, doc.cash, p.pv.bands, tableDeduction);
    p.commission = cr.commission;
    p.discountPercent = cr.discountPercent;

    if (doc.architect.trimmed().isEmpty())
        p.rt = Money();
    // The RT follows the discount.
    if (p.rt.sign() > 0)
        p.rt -= percentOf(p.rt, p.discountPercent);
    state_.RTAcumulada = p.rt;
}

bool SalesSave::makeOrderFolders(const QString& base, int order, const QString& clientName)
{
    QString root = base.trimmed();
    root.replace(u'\\', u'/');
    if (root.isEmpty())
        return false;
    const QDir baseDir(root);
    const QString baseAbs = QDir::cleanPath(baseDir.absolutePath());
    const QString folder = QDir::cleanPath(baseDir.absoluteFilePath(orderFolderName(order, clientName)));
    // Whatever the client's name holds, the folder stays under the base.
    if (!folder.startsWith(baseAbs + u'/'))
        return false;
    bool all = QDir().mkpath(folder);
    for (const char* sub : {"1-VENDAS", "2-FINANCEIRO", "3-MEDICAO E PROJETOS", "4-PRODUCAO", "5-LOGISTICA DE ENTREGA",
                            "6-COLOCACAO", "7-FISCALIZACAO"})
        all = QDir(folder).mkpath(QString::fromLatin1(sub)) && all;
    return all;
}

}  // namespace sales::save
