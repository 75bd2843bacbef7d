#include "sales/summaries/ProductLines.h"

#include "sales/form/ScratchTables.h"

#include "kit/db/Field.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Money.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace sales {

using kit::text::Money;

namespace {

// Taken from the item the line last merged (the line shows the last item's
// room, price and composition).
const QStringList& productCopiedColumns()
{
    static const QStringList columns = {
        QStringLiteral("TIPO"),
        QStringLiteral("DATA"),
        QStringLiteral("VENDEDOR"),
        QStringLiteral("CODCLI"),
        QStringLiteral("COND_PGTO"),
        QStringLiteral("N_FABRICANTE"),
        QStringLiteral("COD_PRODUTO"),
        QStringLiteral("DESCRICAO1"),
        QStringLiteral("MARCA"),
        QStringLiteral("UM"),
        QStringLiteral("ICMS"),
        QStringLiteral("TOTAL_ICMS"),
        QStringLiteral("PRECO_UNIT"),
        QStringLiteral("PRECO_VISTA"),
        QStringLiteral("PRECO_PRAZO"),
        QStringLiteral("DESCONTO"),
        QStringLiteral("AMBIENTE"),
        QStringLiteral("MAODEOBRA"),
        QStringLiteral("GRUPO"),
        QStringLiteral("LINHA"),
        QStringLiteral("PR_FRETE"),
        QStringLiteral("PR_ICMS_D"),
        QStringLiteral("PR_CUSTO_PRODUCAO"),
        QStringLiteral("PR_CUSTO_FIXO"),
        QStringLiteral("PR_CUSTO_INSUMOS"),
        QStringLiteral("PR_GANHO_LIQ"),
        QStringLiteral("PR_CUSTO"),
    };
    return columns;
}

// Added up over the items of one product.
const QStringList& productSummedColumns()
{
    static const QStringList columns = {
        QStringLiteral("QTDE"), QStringLiteral("QTDE_M2"),     QStringLiteral("QTDE_E"),  QStringLiteral("QTDE_M2_E"),
        QStringLiteral("GL"),   QStringLiteral("COMPRIMENTO"), QStringLiteral("LARGURA"),
    };
    return columns;
}

const QString kProductCode = QStringLiteral("COD_PRODUTO");
const QString kProductKey = QStringLiteral("COD1");

struct ProductLine {
    QVariantMap columns;
    Money total;
    double loss = 0;  // the product's PERDA, percent
};

void sortByCodeThenKey(QVector<QVariantMap>& items)
{
    std::stable_sort(items.begin(), items.end(), [](const QVariantMap& a, const QVariantMap& b) {
        const QString ca = a.value(kProductCode).toString();
        const QString cb = b.value(kProductCode).toString();
        if (ca != cb)
            return ca < cb;
        return a.value(kProductKey).toLongLong() < b.value(kProductKey).toLongLong();
    });
}

// The catalogue's description of a product, cut to the work column; null
// when the product is not in the catalogue or has none (the line keeps no
// description, as it always did).
class CatalogueDescriptions {
public:
    CatalogueDescriptions(kit::db::Transaction& tr, int width)
        : query_(tr, QStringLiteral("select DESCRICAO, PERDA from PRODUTOS where CODIGO = :codigo")), width_(width)
    {}

    // The description; `loss` takes the product's PERDA (0 for a product
    // not in the catalogue).
    QVariant of(const QString& productCode, double& loss)
    {
        loss = 0;
        bool numeric = false;
        const int code = productCode.trimmed().toInt(&numeric);
        if (!numeric || code <= 0)
            return {};
        query_.bind(QStringLiteral("codigo"), code);
        query_.open();
        QString description;
        if (!query_.eof()) {
            description = query_.field(QStringLiteral("DESCRICAO")).asString();
            loss = query_.field(QStringLiteral("PERDA")).asDouble();
        }
        query_.close();
        return description.isEmpty() ? QVariant() : QVariant(description.left(width_));
    }

private:
    kit::db::Query query_;
    int width_;
};

std::vector<ProductLine> mergedLines(kit::db::Transaction& tr, const QVector<QVariantMap>& items,
                                     const ProductLineOptions& options)
{
    std::vector<ProductLine> lines;
    CatalogueDescriptions catalogue(tr, options.descriptionWidth);
    QString previous;
    for (const QVariantMap& item : items) {
        if (options.installationOnly && item.value(QStringLiteral("LINHA")).toString() != QLatin1String("4"))
            continue;
        const QString code = item.value(kProductCode).toString();
        if (lines.empty() || code != previous) {
            lines.emplace_back();
            // every item of a line has the same product: its description is read once
            lines.back().columns.insert(QStringLiteral("DESCRICAO"), catalogue.of(code, lines.back().loss));
            previous = code;
        }
        ProductLine& line = lines.back();
        for (const QString& c : productCopiedColumns())
            line.columns.insert(c, item.value(c));
        for (const QString& c : productSummedColumns())
            line.columns.insert(c, line.columns.value(c).toDouble() + kit::db::Field(item.value(c)).asDouble());
        Money total = kit::db::Field(item.value(QStringLiteral("TOTAL_VISTA"))).money();
        if (options.discountPercent != 0)
            total = total - total.percent(options.discountPercent);
        if (options.withLoss)
            total = total + total.percent(line.loss);
        line.total += total;
    }
    return lines;
}

void insertKindRow(kit::db::Query& insert, int user, const QString& kind)
{
    insert.bind(QStringLiteral("nome"), kind);
    insert.bind(QStringLiteral("usuario"), user);
    insert.exec();
}

}  // namespace

const QStringList& productItemColumns()
{
    static const QStringList columns = [] {
        QStringList c = productCopiedColumns() + productSummedColumns();
        c << kProductKey << QStringLiteral("TOTAL_VISTA");
        return c;
    }();
    return columns;
}

QVector<QVariantMap> scratchProductItems(kit::db::Transaction& tr, int user)
{
    // the columns the lines take, the memos left out: a memo costs a read of
    // its own per row
    static const QString columns = productItemColumns().join(QStringLiteral(", "));
    // in product-code order, equal codes meet; the key keeps the order of
    // equal codes (and so whose room the line shows) the same at every print
    return kit::report::queryRows(
        tr,
        QStringLiteral("select %1 from X_MOVITEMP where USUARIO = :usuario order by COD_PRODUTO, COD1").arg(columns),
        {{QStringLiteral("usuario"), user}});
}

int writeProductLines(kit::db::Transaction& tr, int user, QVector<QVariantMap> items, const ProductLineOptions& options)
{
    if (options.order == ProductItemOrder::SortByCodeThenKey)
        sortByCodeThenKey(items);
    ScratchTables scratch(tr, user);
    scratch.clear(ScratchTable::Items1);
    scratch.clear(ScratchTable::Rooms);
    std::vector<ProductLine> lines = mergedLines(tr, items, options);

    QStringList columns = productCopiedColumns() + productSummedColumns();
    columns << QStringLiteral("DESCRICAO") << QStringLiteral("TOTAL_VISTA");
    QStringList params;
    for (int i = 0; i < columns.size(); ++i)
        params << QStringLiteral(":c%1").arg(i);
    kit::db::Query insert(tr, QStringLiteral("insert into X_MOVITEMP1 (COD1, USUARIO, %1) "
                                             "values (gen_id(GEN_X_MOVITEMP1_ID, 1), :usuario, %2)")
                                  .arg(columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    QSet<QString> kinds;
    for (ProductLine& line : lines) {
        line.columns.insert(QStringLiteral("TOTAL_VISTA"), QVariant(line.total));
        insert.bind(QStringLiteral("usuario"), user);
        for (int i = 0; i < columns.size(); ++i)
            insert.bind(QStringLiteral("c%1").arg(i), line.columns.value(columns[i]));
        insert.exec();
        kinds.insert(line.columns.value(QStringLiteral("LINHA")).toString());
    }

    // The layout groups the lines under their kind: a kind without a line
    // prints no group. The installation summary always shows its one group,
    // even empty, so the client sees there is no installation to charge.
    kit::db::Query kind(tr, QStringLiteral("insert into X_AMBIENTE (COD1, NOME, USUARIO) "
                                           "values (gen_id(GEN_X_AMBIENTE_ID, 1), :nome, :usuario)"));
    if (options.kindRows == ProductKindRows::InstallationAlways) {
        insertKindRow(kind, user, QStringLiteral("4"));
    } else if (options.kindRows == ProductKindRows::MaterialsHeld) {
        if (kinds.contains(QStringLiteral("1")))
            insertKindRow(kind, user, QStringLiteral("1"));
    } else {
        for (const char* k : {"1", "2", "3", "4"})
            if (kinds.contains(QLatin1String(k)))
                insertKindRow(kind, user, QString::fromLatin1(k));
    }
    return static_cast<int>(lines.size());
}

}  // namespace sales
