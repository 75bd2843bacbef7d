/*
 * Turns the user's rows of X_MOVITEMP into label rows in X_MOVITEMP2 and reads them back for
 * printing. Items come from documentItems, may be narrowed by productItems, and go to one of the
 * fill functions, which delete the user's earlier label rows before inserting new ones. The
 * generator key COD1 ties writing to reading: labelRows sorts by it and so returns the rows as
 * they were inserted. The functions that reach the database work in the transaction they are given
 * and neither commit it nor roll it back.
 */
#include "printing/serviceorders/LabelRows.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "sales/load/SoldKind.h"

namespace printing::serviceorders {

namespace {

// Has to match the :usuario placeholder in the statements below; renaming one means renaming the
// other.
const QString kLabelUserParam = QStringLiteral("usuario");

QVariantMap userParamOf(int user)
{
    return QVariantMap{{kLabelUserParam, user}};
}

// Removes this user's rows only, so labels another user has waiting in the same table stay. Each
// fill runs it first, or a second print would add its labels to those of the first.
void clearLabelRows(kit::db::Transaction& tr, int user)
{
    kit::db::Query q(tr, QStringLiteral("delete from X_MOVITEMP2 where USUARIO = :usuario"));
    q.bind(kLabelUserParam, user);
    q.exec();
}

// Texts keep their column's width, as the work table always cut them.
QVariant fitLabelText(const QVariant& v, int width)
{
    // Numbers and nulls pass unchanged. Firebird refuses a text longer than its column instead of
    // trimming it, so the widths the callers pass have to follow the columns of X_MOVITEMP2.
    if (v.typeId() == QMetaType::QString && v.toString().size() > width)
        return v.toString().left(width);
    return v;
}

}  // namespace

// LINHA is replaced in the returned rows only; the table keeps its stored value. The sort order
// matters beyond looks, since fillLabelsPerPiece numbers items in the order it receives them.
QVector<QVariantMap> documentItems(kit::db::Transaction& tr, int user)
{
    QVector<QVariantMap> items = kit::report::queryRows(
        tr, QStringLiteral("select * from X_MOVITEMP where USUARIO = :usuario order by AMBIENTE, COD2, COD1"),
        userParamOf(user));
    // A stone picked while out of use is labelled as the stone it is.
    for (QVariantMap& i : items)
        i.insert(QStringLiteral("LINHA"), sales::soldKind(i.value(QStringLiteral("LINHA")).toString()));
    return items;
}

// LINHA is compared as text, so an item with an empty one passes too: "" sorts below "3". The
// order of the items is kept.
QVector<QVariantMap> productItems(const QVector<QVariantMap>& items)
{
    QVector<QVariantMap> out;
    for (const QVariantMap& i : items)
        if (i.value(QStringLiteral("LINHA")).toString() < QStringLiteral("3"))
            out.push_back(i);
    return out;
}

// Numbers follow the place in the given list, not a stored key: if productItems dropped the second
// of three items, the third is labelled 2.
void fillLabelsPerPiece(kit::db::Transaction& tr, int user, const QVector<QVariantMap>& items)
{
    QVector<NumberedItem> numbered;
    for (const QVariantMap& i : items)
        numbered.push_back({i, int(numbered.size()) + 1});
    fillLabelsPerPiece(tr, user, numbered);
}

void fillLabelsPerPiece(kit::db::Transaction& tr, int user, const QVector<NumberedItem>& items)
{
    clearLabelRows(tr, user);
    kit::db::Query ins(tr,
                       QStringLiteral("insert into X_MOVITEMP2 (COD1, USUARIO, AMBIENTE, DESCRICAO, DESCRICAO1, "
                                      "COMPRIMENTO, LARGURA, ITEM_SERV) values (gen_id(GEN_X_MOVITEMP2_ID, 1), "
                                      ":usuario, :ambiente, :descricao, :descricao1, :comprimento, :largura, :item)"));
    for (const NumberedItem& numbered : items) {
        const QVariantMap& i = numbered.item;
        // A null, zero or negative quantity gives no label, yet the item's number stays taken:
        // with items 1, 2 and 3 and no pieces of the second, the labels carry 1 and 3.
        const double qtde = i.value(QStringLiteral("QTDE")).toDouble();
        // The count runs while below the quantity: a fraction gives one more.
        for (int n = 0; n < qtde; ++n) {
            ins.bind(kLabelUserParam, user);
            ins.bind(QStringLiteral("ambiente"), fitLabelText(i.value(QStringLiteral("AMBIENTE")), 50));
            ins.bind(QStringLiteral("descricao"), fitLabelText(i.value(QStringLiteral("DESCRICAO")), 60));
            ins.bind(QStringLiteral("descricao1"), fitLabelText(i.value(QStringLiteral("DESCRICAO1")), 120));
            ins.bind(QStringLiteral("comprimento"), i.value(QStringLiteral("COMPRIMENTO")));
            ins.bind(QStringLiteral("largura"), i.value(QStringLiteral("LARGURA")));
            ins.bind(QStringLiteral("item"), numbered.number);
            ins.exec();
        }
    }
}

// Writes a single row whatever the QTDE, so five equal pieces share one label. ITEM_SERV is copied
// from the item here, where fillLabelsPerPiece counts it.
void fillLabelsPerItem(kit::db::Transaction& tr, int user, const QVector<QVariantMap>& items)
{
    clearLabelRows(tr, user);
    kit::db::Query ins(tr, QStringLiteral("insert into X_MOVITEMP2 (COD1, USUARIO, N_VENDAS, TIPO, VENDEDOR, CODCLI, "
                                          "COD_PRODUTO, ITEM_SERV, DESCRICAO, AMBIENTE, COMPRIMENTO, LARGURA) values "
                                          "(gen_id(GEN_X_MOVITEMP2_ID, 1), :usuario, :n_vendas, :tipo, :vendedor, "
                                          ":codcli, :cod_produto, :item_serv, :descricao, :ambiente, :comprimento, "
                                          ":largura)"));
    for (const QVariantMap& i : items) {
        ins.bind(kLabelUserParam, user);
        ins.bind(QStringLiteral("n_vendas"), i.value(QStringLiteral("N_VENDAS")));
        ins.bind(QStringLiteral("tipo"), fitLabelText(i.value(QStringLiteral("TIPO")), 1));
        ins.bind(QStringLiteral("vendedor"), fitLabelText(i.value(QStringLiteral("VENDEDOR")), 30));
        ins.bind(QStringLiteral("codcli"), fitLabelText(i.value(QStringLiteral("CODCLI")), 10));
        ins.bind(QStringLiteral("cod_produto"), fitLabelText(i.value(QStringLiteral("COD_PRODUTO")), 10));
        ins.bind(QStringLiteral("item_serv"), i.value(QStringLiteral("ITEM_SERV")));
        ins.bind(QStringLiteral("descricao"), fitLabelText(i.value(QStringLiteral("DESCRICAO")), 60));
        ins.bind(QStringLiteral("ambiente"), fitLabelText(i.value(QStringLiteral("AMBIENTE")), 50));
        ins.bind(QStringLiteral("comprimento"), i.value(QStringLiteral("COMPRIMENTO")));
        ins.bind(QStringLiteral("largura"), i.value(QStringLiteral("LARGURA")));
        ins.exec();
    }
}

// Empty when the user has no label rows; PieceLabel and RelEtiqueta then print nothing.
QVector<QVariantMap> labelRows(kit::db::Transaction& tr, int user)
{
    return kit::report::queryRows(
        tr, QStringLiteral("select * from X_MOVITEMP2 where USUARIO = :usuario order by COD1"), userParamOf(user));
}

}  // namespace printing::serviceorders
