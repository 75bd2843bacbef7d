/*
 * Rewrites a user's X_MOVITEMP rows for three commands on a loaded document and answers two
 * questions about a typed budget number. The functions that write commit as their last step; on an
 * exception they roll back what is still open and throw it on, so the caller gets the error with
 * nothing half done. Joining another budget goes in steps: parseBudgetNumber turns the text into a
 * number, budgetItemCount tells whether it is a budget and how many items it has, and
 * joinBudgetItems copies them. The conversion uses ITEM_SERV 99999 as its own mark for the rows
 * that survive.
 */
#include "sales/load/Derivations.h"

#include "sales/load/StoredItems.h"
#include "sales/save/Majoration.h"

#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Money.h"

#include <QRegularExpression>
#include <QVector>

namespace sales {

using kit::text::Money;

namespace {

const QString kUsuarioParam = QStringLiteral("usuario");

// Called from the catch blocks, where the failing step may already have ended the transaction;
// only one still open is rolled back.
void rollbackOpen(kit::db::Transaction& tr)
{
    if (tr.isActive())
        tr.rollback();
}

// The product that an item's service group points to through CODCOL, read for every matched item
// whether or not it turns out to be labour.
struct InstallationLabour {
    QString code;
    QString description;
    QString unit;
    double cost = 0;
    Money price;
};

}  // namespace

void undoMarkup(kit::db::Transaction& tr, int user)
{
    try {
        // The same undo as "Majorar Orçamento"'s "Desfazer".
        save::restoreMajoratedValues(tr, user);
        tr.commit();
    } catch (...) {
        rollbackOpen(tr);
        throw;
    }
}

InstallationOutcome convertToInstallation(kit::db::Transaction& tr, int user)
{
    try {
        // A row converted earlier carries 99999, which counts here only if SERVICO has such a
        // code, so a second run on converted rows normally ends in NothingToInstall.
        const int known =
            kit::db::scalar(tr,
                            QStringLiteral("select count(*) from X_MOVITEMP x where x.USUARIO = :usuario and "
                                           "exists (select 1 from SERVICO s where s.CODIGO = x.ITEM_SERV)"),
                            {{kUsuarioParam, user}})
                .toInt();
        if (known == 0)
            return InstallationOutcome::NothingToInstall;
        // Clears codes without a service group, above all a 99999 left from before, because the
        // last delete would keep such a row as if it had just been converted.
        kit::db::execute(tr,
                         QStringLiteral("update X_MOVITEMP x set x.ITEM_SERV = 0 where x.USUARIO = :usuario and "
                                        "not exists (select 1 from SERVICO s where s.CODIGO = x.ITEM_SERV)"),
                         {{kUsuarioParam, user}});

        struct ItemToConvert {
            qint64 cod1;
            double qtde, comprimento, qtdeM2;
            InstallationLabour labour;
            bool isLabour;
        };
        // The rows are read into memory first, so the cursor over X_MOVITEMP is gone before the
        // loop below updates the same table.
        QVector<ItemToConvert> items;
        {
            // Both joins are inner: an item whose CODCOL names no product is not listed here,
            // keeps its ITEM_SERV and goes with the final delete.
            kit::db::Query q(
                tr, QStringLiteral("select x.COD1, x.QTDE, x.COMPRIMENTO, x.QTDE_M2, p.CODIGO, p.DESCRICAO, p.UN, "
                                   "p.CUSTO, p.VL_VENDA, p.LINHA from X_MOVITEMP x "
                                   "join SERVICO s on s.CODIGO = x.ITEM_SERV "
                                   "join PRODUTOS p on p.CODIGO = s.CODCOL "
                                   "where x.USUARIO = :usuario order by x.COD1"));
            q.bind(kUsuarioParam, user);
            for (q.open(); !q.eof(); q.next()) {
                ItemToConvert it;
                it.cod1 = q.field(QStringLiteral("COD1")).asInt();
                it.qtde = q.field(QStringLiteral("QTDE")).asDouble();
                it.comprimento = q.field(QStringLiteral("COMPRIMENTO")).asDouble();
                it.qtdeM2 = q.field(QStringLiteral("QTDE_M2")).asDouble();
                // The unit is trimmed and upper-cased so that a stored "m2 " still matches "M2"
                // below.
                it.labour = {q.field(QStringLiteral("CODIGO")).asString(),
                             q.field(QStringLiteral("DESCRICAO")).asString(),
                             q.field(QStringLiteral("UN")).asString().trimmed().toUpper(),
                             q.field(QStringLiteral("CUSTO")).asDouble(), q.field(QStringLiteral("VL_VENDA")).money()};
                it.isLabour = q.field(QStringLiteral("LINHA")).asString().trimmed() == QLatin1String("4");
                items.push_back(it);
            }
        }
        for (const ItemToConvert& it : items) {
            if (!it.isLabour) {
                kit::db::execute(tr,
                                 QStringLiteral("update X_MOVITEMP set COD_PRODUTO = :produto, DESCRICAO = :descricao "
                                                "where COD1 = :cod1"),
                                 {{QStringLiteral("produto"), it.labour.code},
                                  {QStringLiteral("descricao"),
                                   kit::db::shapedCut(it.labour.description, 60, "X_MOVITEMP", "DESCRICAO")},
                                  {QStringLiteral("cod1"), it.cod1}});
                continue;
            }
            // Labour is sold by the measure its unit names.
            double qty = it.qtde;
            // With QTDE 2, COMPRIMENTO 3.5 and QTDE_M2 4.2, a product in M2 gives 4.2, one in ML
            // gives 2 × 3.5 = 7, and one in another unit gives 2. QTDE_M2 is taken as it stands,
            // not multiplied by QTDE.
            if (it.labour.unit == QLatin1String("M2"))
                qty = it.qtdeM2;
            else if (it.labour.unit == QLatin1String("ML"))
                qty = it.qtde * it.comprimento;
            // The measures go to 0 because they are now part of QTDE. At a price of 10.00, the 7
            // metres above give a TOTAL_VISTA of 70.00.
            kit::db::execute(
                tr,
                QStringLiteral("update X_MOVITEMP set COD_PRODUTO = :produto, DESCRICAO = :descricao, QTDE = :qtde, "
                               "COMPRIMENTO = 0, LARGURA = 0, QTDE_M2 = 0, TOTAL_PRAZO = 0, PR_CUSTO = :custo, "
                               "PRECO_UNIT = :preco, TOTAL_VISTA = :total, ITEM_SERV = 99999, LINHA = '4' "
                               "where COD1 = :cod1"),
                {{QStringLiteral("produto"), it.labour.code},
                 {QStringLiteral("descricao"),
                  kit::db::shapedCut(it.labour.description, 60, "X_MOVITEMP", "DESCRICAO")},
                 {QStringLiteral("qtde"), qty},
                 {QStringLiteral("custo"), it.labour.cost},
                 {QStringLiteral("preco"), it.labour.price},
                 {QStringLiteral("total"), it.labour.price.times(qty, kit::text::kCents)},
                 {QStringLiteral("cod1"), it.cod1}});
        }
        // Needs the loop to have finished, since only the rows it marked 99999 stay. The null test
        // is there because a null ITEM_SERV compared with <> is not true in SQL and the row would
        // be left behind.
        kit::db::execute(tr,
                         QStringLiteral("delete from X_MOVITEMP where USUARIO = :usuario and "
                                        "(ITEM_SERV is null or ITEM_SERV <> 99999)"),
                         {{kUsuarioParam, user}});
        tr.commit();
        return InstallationOutcome::Converted;
    } catch (...) {
        rollbackOpen(tr);
        throw;
    }
}

// Surrounding blanks are dropped and leading zeros allowed: " 007 " gives 7, while "0", "-5",
// "12a" and empty text give nullopt.
std::optional<int> parseBudgetNumber(const QString& typed)
{
    // Nine digits at most keep the value, up to 999999999, within a 32-bit int, so toInt cannot
    // overflow.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString t = typed.trimmed();
    if (!digits.match(t).hasMatch())
        return std::nullopt;
    const int n = t.toInt();
    if (n <= 0)
        return std::nullopt;
    return n;
}

// A budget without items gives 0, which a caller must tell apart from nullopt.
std::optional<int> budgetItemCount(kit::db::Transaction& tr, int codigo)
{
    const bool budget =
        kit::db::scalar(tr, QStringLiteral("select count(*) from MOVIMENTO where CODIGO = :codigo and TIPO = '1'"),
                        {{QStringLiteral("codigo"), codigo}})
            .toInt() > 0;
    if (!budget)
        return std::nullopt;
    return storedItemCount(tr, codigo);
}

// Does not look at TIPO itself, so the caller has to have checked with budgetItemCount that the
// number is a budget.
int joinBudgetItems(kit::db::Transaction& tr, int user, int codigo)
{
    try {
        // For a budget of 5 stored items the copy is given 6 as its starting number.
        const int n = copyStoredItems(tr, user, codigo, storedItemCount(tr, codigo) + 1, StoredItemsCopy::Join);
        tr.commit();
        return n;
    } catch (...) {
        rollbackOpen(tr);
        throw;
    }
}

}  // namespace sales
