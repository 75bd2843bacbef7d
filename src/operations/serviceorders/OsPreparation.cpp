/*
 * Checks and rewrites the user's scratch rows in X_MOVITEMP before a new document is saved from a
 * service order. prepareInstallation tests the header, asks the user, then runs
 * convertForInstallation in one transaction; the string that returns is a refusal to show, and no
 * string means success. correctOverDelivery instead changes one scratch row together with its
 * stored item in MOVENTREGA1. The rows are shared through the table, keyed by USUARIO, so they
 * must be loaded before these calls.
 */
#include "operations/serviceorders/OsPreparation.h"

#include "sales/load/SoldKind.h"

#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/text/Money.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"
#include "operations/serviceorders/OsSave.h"

namespace operations::serviceorders {

using kit::db::Query;
using kit::db::Transaction;
using kit::text::Money;

// The null test is needed because in SQL null <> 'E' is not true, so rows without a TIPO_ITEM
// would drop out of the list.
QString deliveryPanelSql()
{
    // Raw material and resale products; a stone added to the O.S. while out
    // of use (kind "5") is raw material to deliver.
    return QStringLiteral(
               "select * from X_MOVITEMP where (TIPO_ITEM <> 'E' or TIPO_ITEM is null) and "
               "(USUARIO = :usuario and %1 < '3' and QTDE > 0) order by AMBIENTE, COD2")
        .arg(sales::soldKindOf(QStringLiteral("LINHA")));
}

// The authorisation test comes first, so an unauthorised delivery order gets that message when
// onlyAuthorised is set; with it off, only the document kind can refuse.
std::optional<QString> deliveryRefusal(const OsHeader& h, bool onlyAuthorised)
{
    if (onlyAuthorised && !h.authorised())
        return kOsNaoAutorizadaEntrega;
    if (h.isDelivery())
        return kEntregaDeRomaneio;
    return std::nullopt;
}

namespace {

// Turns the user's work rows into the installation rows of their service
// groups and drops the rest. Returns the refusal when there is nothing to
// install or nothing was delivered; the groups already set to 0 then stand,
// and the editor shows its rows again.
std::optional<QString> convertForInstallation(Transaction& tr, int user)
{
    Query rows(tr, QStringLiteral("select COD1, N_SERV, TIPO_ITEM, QTDE, QTDE_M2, COMPRIMENTO from X_MOVITEMP "
                                  "where USUARIO = :u order by AMBIENTE, COD2"));
    rows.bind(QStringLiteral("u"), user);
    Query group(tr, QStringLiteral("select CODCOL from SERVICO where CODIGO = :c"));
    Query product(
        tr, QStringLiteral("select CODIGO, DESCRICAO, LINHA, UN, CUSTO, VL_VENDA from PRODUTOS where CODIGO = :c"));
    struct Conversion {
        int cod1;
        QVariantMap values;
    };
    // The changes are collected while the cursor is open and written after it is closed. This also
    // lets the checks on the whole list come before any row is converted.
    QList<Conversion> conversions;
    QList<int> unknownGroup;
    bool installable = false, delivered = false;
    for (rows.open(); !rows.eof(); rows.next()) {
        const int cod1 = rows.field(QStringLiteral("COD1")).asInt();
        // One row marked 'E' is enough for the whole list, even if that row has no known service
        // group.
        if (rows.field(QStringLiteral("TIPO_ITEM")).asString().trimmed() == QLatin1String("E"))
            delivered = true;
        group.bind(QStringLiteral("c"), rows.value(QStringLiteral("N_SERV")));
        group.open();
        if (group.eof() || rows.field(QStringLiteral("N_SERV")).isNull()) {
            group.close();
            unknownGroup << cod1;
            continue;
        }
        // A known group is enough for this flag. The row itself can still be dropped later, when
        // CODCOL is null or its product is missing or not of LINHA '4'.
        installable = true;
        const QVariant labour = group.value(QStringLiteral("CODCOL"));
        group.close();
        if (labour.isNull())
            continue;
        product.bind(QStringLiteral("c"), labour);
        product.open();
        if (product.eof()) {
            product.close();
            continue;
        }
        QVariantMap v{{QStringLiteral("cod"), product.field(QStringLiteral("CODIGO")).asString().left(10)},
                      {QStringLiteral("des"), kit::db::shapedCut(product.field(QStringLiteral("DESCRICAO")).asString(),
                                                                 60, "X_MOVITEMP", "DESCRICAO")}};
        if (product.field(QStringLiteral("LINHA")).asString().trimmed() == QLatin1String("4")) {
            const QString un = product.field(QStringLiteral("UN")).asString().trimmed();
            double qtde = rows.field(QStringLiteral("QTDE")).asDouble();
            // The unit picks the quantity to charge: in ML, QTDE 2 with COMPRIMENTO 1.5 gives 3,
            // M2 takes the stored area, and other units keep QTDE. At a price of 40.00 that ML row
            // totals 120.00.
            if (un == QLatin1String("M2"))
                qtde = rows.field(QStringLiteral("QTDE_M2")).asDouble();
            else if (un == QLatin1String("ML"))
                qtde = qtde * rows.field(QStringLiteral("COMPRIMENTO")).asDouble();
            const Money price = product.field(QStringLiteral("VL_VENDA")).money();
            v.insert(QStringLiteral("q"), qtde);
            v.insert(QStringLiteral("custo"), product.value(QStringLiteral("CUSTO")));
            v.insert(QStringLiteral("preco"), price.toDouble());
            v.insert(QStringLiteral("total"), price.times(qtde, kit::text::kCents).toDouble());
        }
        product.close();
        conversions << Conversion{cod1, v};
    }
    rows.close();
    for (int cod1 : unknownGroup)
        kit::db::execute(tr, QStringLiteral("update X_MOVITEMP set N_SERV = 0 where COD1 = :k"),
                         {{QStringLiteral("k"), cod1}});
    if (!installable || !delivered) {
        // The groups set to 0 stand: the editor shows its rows again.
        return !installable ? kSemItensInstalar : kSemEntregaParaInstalar;
    }
    for (const Conversion& c : conversions) {
        QVariantMap v = c.values;
        v.insert(QStringLiteral("k"), c.cod1);
        // The key q exists only for products of LINHA '4'. Those rows get the mark ITEM_SERV 99999
        // and survive the delete below; the others get just a new code and description, and go
        // with it unless they carried the mark already.
        if (v.contains(QStringLiteral("q")))
            kit::db::execute(
                tr,
                QStringLiteral("update X_MOVITEMP set COD_PRODUTO = :cod, DESCRICAO = :des, QTDE = :q, "
                               "COMPRIMENTO = 0, LARGURA = 0, QTDE_M2 = 0, TOTAL_PRAZO = 0, PR_CUSTO = :custo, "
                               "PRECO_UNIT = :preco, TOTAL_VISTA = :total, ITEM_SERV = 99999, LINHA = '4' "
                               "where COD1 = :k"),
                v);
        else
            kit::db::execute(
                tr, QStringLiteral("update X_MOVITEMP set COD_PRODUTO = :cod, DESCRICAO = :des where COD1 = :k"), v);
    }
    // The mark must equal the one set above. Rows with a null ITEM_SERV need their own test, as a
    // comparison with null would leave them in the table.
    kit::db::execute(
        tr, QStringLiteral("delete from X_MOVITEMP where USUARIO = :u and (ITEM_SERV <> 99999 or ITEM_SERV is null)"),
        {{QStringLiteral("u"), user}});
    return std::nullopt;
}

}  // namespace

InstallationOutcome OsPreparation::prepareInstallation(const OsHeader& h)
{
    auto& p = kit::ui::prompts();
    if (!h.authorised()) {
        p.information(kOsNaoAutorizadaInstalacao);
        return InstallationOutcome::Refused;
    }
    if (h.tipoV == QLatin1String("2")) {
        p.information(kInstalacaoJaGerada);
        return InstallationOutcome::Refused;
    }
    if (h.tipoV == QLatin1String("1")) {
        p.information(kJaEInstalacao);
        return InstallationOutcome::Refused;
    }
    // The question comes before the transaction opens, so no rows are held while the dialog waits.
    if (!p.confirm(kConfirmaInstalacao))
        return InstallationOutcome::Declined;

    // The user's work rows are rewritten in one go; another seat of the same
    // login holding them refuses it all, with the words of these rows.
    Transaction tr(db_);
    // A refusal is not a failed write: the lambda ends normally and leaves the reason here, so
    // written and refusal are tested separately.
    std::optional<QString> refusal;
    const bool written = kit::ui::writeOrTell(
        tr, [&] { refusal = convertForInstallation(tr, user_); }, kit::ui::KeepOpen::No, kit::ui::kDeleteFailed);
    if (!written)
        return InstallationOutcome::Refused;
    if (refusal) {
        p.information(*refusal);
        return InstallationOutcome::Refused;
    }
    return InstallationOutcome::Prepared;
}

// Copies the ordered amounts over the delivered ones, so an item of 3 with 4 delivered ends at 3.
// scratchKey is COD1 in X_MOVITEMP and itemKey is I_VENDAS in MOVENTREGA1; both are plain ints, so
// swapping them compiles but addresses the wrong rows. False covers a declined question as well as
// a failed write.
bool OsPreparation::correctOverDelivery(int scratchKey, int itemKey)
{
    if (!kit::ui::prompts().confirm(kConfirmaCorrecao))
        return false;
    Transaction tr(db_);
    // A refusal leaves both rows as they were and the panel open.
    return kit::ui::writeOrTell(
        tr,
        [&] {
            // An item another seat deleted meanwhile is refused, not
            // reported corrected.
            kit::db::updateOne(tr,
                               QStringLiteral("update MOVENTREGA1 set LIQUIDACAO = 'E', QTDE_E = QTDE, "
                                              "QTDE_M2_E = QTDE_M2 where I_VENDAS = :k"),
                               {{QStringLiteral("k"), itemKey}});
            kit::db::execute(tr,
                             QStringLiteral("update X_MOVITEMP set QTDE_E = QTDE, QTDE_M2_E = QTDE_M2, "
                                            "TIPO_ITEM = 'E' where COD1 = :k"),
                             {{QStringLiteral("k"), scratchKey}});
        },
        kit::ui::KeepOpen::No, kErroGravacao);
}

}  // namespace operations::serviceorders
