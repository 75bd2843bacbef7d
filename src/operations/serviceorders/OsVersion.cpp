#include "operations/serviceorders/OsVersion.h"

#include "operations/serviceorders/OsSave.h"

#include "kit/db/StoredVersion.h"

#include <QStringList>

namespace operations::serviceorders {

namespace {

// The header columns "Gravar" of an alteration writes from the boxes.
const QString kHeaderColumns =
    QStringLiteral("CODCLI, NOMCLI, VENDEDOR, REP_COM, MEDIDOR, OBS, OBS1, ROMANEIO, NOMETRNAS, PLACA");
// What quality control writes on an item and the editor reads back.
const QStringList kInspected{QStringLiteral("MARCA"), QStringLiteral("COD_PRODUTO"), QStringLiteral("LIQUIDACAO")};

QString header()
{
    return QStringLiteral("select ") + kHeaderColumns + QStringLiteral(" from MOVENTREGA where CODIGO = :c");
}

QString items(const QStringList& columns, const QString& where = {})
{
    return QStringLiteral("select I_VENDAS, ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(" from MOVENTREGA1 where N_VENDAS = :c") + where + QStringLiteral(" order by I_VENDAS");
}

QStringList split(const QString& columns)
{
    return columns.split(QStringLiteral(", "));
}

QStringList alterationParts()
{
    return {header(), items(split(osSavedItemColumns()), QStringLiteral(" and LIQUIDACAO is null"))};
}

// What the plan reads of an item (as loadOsItems copies it: a delivery
// order's delivered measures).
QStringList planColumns(bool delivery)
{
    QStringList c{QStringLiteral("TIPO_ITEM"), QStringLiteral("ITEM_SERV"), QStringLiteral("COD_PRODUTO"),
                  QStringLiteral("TOTAL_VISTA")};
    c << (delivery ? split(QStringLiteral("QTDE_E, QTDE_M2_E, COMPRIMENTO_E, LARGURA_E"))
                   : split(QStringLiteral("QTDE, QTDE_M2, COMPRIMENTO, LARGURA")));
    return c;
}

QStringList planParts(bool delivery)
{
    return {items(planColumns(delivery))};
}

// Every item, whatever its state, in the columns a new order copies from
// the rows; what a delivery records on an item (its delivered measures and
// state, written by this seat's "Corrigir" too) is checked by the save
// itself against what is still to deliver, and the inspector's verdict,
// written meanwhile from the quality window, is no change of the O.S.
QStringList copiedParts()
{
    QStringList columns = split(osSavedItemColumns());
    for (const char* c : {"QTDE_E", "QTDE_M2_E", "COMPRIMENTO_E", "LARGURA_E", "MARCA"})
        columns.removeAll(QString::fromLatin1(c));
    return {items(columns)};
}

// Every item, whatever its state, in every column either write depends on
// but those quality control writes: a change there is another seat's.
QStringList apartFromInspectionParts(bool delivery)
{
    QStringList columns = split(osSavedItemColumns());
    for (const QString& c : planColumns(delivery))
        if (!columns.contains(c))
            columns << c;
    for (const QString& c : kInspected)
        columns.removeAll(c);
    return {header(), items(columns)};
}

QVariantMap code(int codigo)
{
    return {{QStringLiteral("c"), codigo}};
}

}  // namespace

OsVersion keepOsVersion(kit::db::Transaction& tr, const OsHeader& h)
{
    OsVersion v;
    v.delivery = h.isDelivery();
    v.alteration = kit::db::storedVersion(tr, alterationParts(), code(h.codigo));
    v.plan = kit::db::storedVersion(tr, planParts(v.delivery), code(h.codigo));
    v.copied = kit::db::storedVersion(tr, copiedParts(), code(h.codigo));
    v.apartFromInspection = kit::db::storedVersion(tr, apartFromInspectionParts(v.delivery), code(h.codigo));
    return v;
}

void refuseAlterationIfChangedSince(kit::db::Transaction& tr, const OsVersion& kept, int codigo)
{
    kit::db::refuseIfChangedSince(tr, kept.alteration, alterationParts(), code(codigo));
}

void refusePlanIfChangedSince(kit::db::Transaction& tr, const OsVersion& kept, int codigo)
{
    kit::db::refuseIfChangedSince(tr, kept.plan, planParts(kept.delivery), code(codigo));
}

void refuseCopyIfChangedSince(kit::db::Transaction& tr, const OsVersion& kept, int codigo)
{
    kit::db::refuseIfChangedSince(tr, kept.copied, copiedParts(), code(codigo));
}

void takeInInspection(kit::db::Transaction& tr, OsVersion& kept, int codigo)
{
    if (kept.isEmpty() ||
        kit::db::storedVersion(tr, apartFromInspectionParts(kept.delivery), code(codigo)) != kept.apartFromInspection)
        return;
    kept.alteration = kit::db::storedVersion(tr, alterationParts(), code(codigo));
    kept.plan = kit::db::storedVersion(tr, planParts(kept.delivery), code(codigo));
    kept.copied = kit::db::storedVersion(tr, copiedParts(), code(codigo));
}

}  // namespace operations::serviceorders
