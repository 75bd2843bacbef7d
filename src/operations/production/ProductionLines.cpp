/*
 * Stores production lines in X_PRODUCAO under a user's number and supplies the statements that
 * read them back. The writer builds one insert and reuses it for every line; clear deletes only
 * that user's rows, so it must come before the first write when a fresh list is wanted.
 */
#include "operations/production/ProductionLines.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace operations::production {

// Apart from outer blanks the whole text must be a number: "12A", an empty text or an overflow
// gives nullopt, so 0 comes only from a written zero.
std::optional<qint64> productCode(const QString& text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// Maps "1" to "4" onto 0 to 3. Anything else gives -1, which a caller must rule out before using
// it as an index.
int kindIndex(const QString& tipoItem)
{
    const QString t = tipoItem.trimmed();
    if (t.size() != 1 || t[0] < u'1' || t[0] > u'4')
        return -1;
    return t[0].unicode() - u'1';
}

namespace {

// Keeps an unknown value apart from a real 0.
template <class T>
QVariant orNull(const std::optional<T>& v)
{
    return v ? QVariant(*v) : QVariant();
}

}  // namespace

ProductionLineWriter::ProductionLineWriter(kit::db::Transaction& tr, int user) : tr_(tr), user_(user)
{
    insert_ = std::make_unique<kit::db::Query>(
        tr_, QStringLiteral("insert into X_PRODUCAO (CODIGO, PEDIDO, CLIENTE, CODPRO, DESCRI, UN, QTDE, VALOR_U, "
                            "VALOR_T, USUARIO, GERADO) values (gen_id(GEN_X_PRODUCAO_ID, 1), :pedido, :cliente, "
                            ":codpro, :descri, :un, :qtde, :valor_u, :valor_t, :usuario, :gerado)"));
}

ProductionLineWriter::~ProductionLineWriter() = default;

void ProductionLineWriter::clear()
{
    kit::db::execute(tr_, QStringLiteral("delete from X_PRODUCAO where USUARIO = :u"), {{QStringLiteral("u"), user_}});
}

// Binds every parameter anew, so nothing of the previous line stays in the reused statement.
void ProductionLineWriter::write(const ProductionLine& l)
{
    insert_->bind(QStringLiteral("pedido"), orNull(l.pedido));
    // The document's number and date stand before the client's name: the
    // column takes them and the longest name whole.
    insert_->bind(QStringLiteral("cliente"), l.cliente.isEmpty() ? QVariant() : QVariant(l.cliente.left(100)));
    insert_->bind(QStringLiteral("codpro"), orNull(l.codpro));
    insert_->bind(QStringLiteral("descri"), l.descri.isNull() ? QVariant() : QVariant(l.descri));
    insert_->bind(QStringLiteral("un"), l.un.isNull() ? QVariant() : QVariant(l.un));
    insert_->bind(QStringLiteral("qtde"), orNull(l.qtde));
    insert_->bind(QStringLiteral("valor_u"), orNull(l.valorU));
    insert_->bind(QStringLiteral("valor_t"), orNull(l.valorT));
    insert_->bind(QStringLiteral("usuario"), user_);
    insert_->bind(QStringLiteral("gerado"), l.gerado.isEmpty() ? QVariant() : QVariant(l.gerado.left(1)));
    insert_->exec();
    ++written_;
}

void TwoDecimals::add(double v)
{
    add(kit::text::Money::fromDouble(v));
}

// Rounds after each addition, so 0.004 added twice to zero stays 0.00.
void TwoDecimals::add(kit::text::Money v)
{
    sum_ = (sum_ + v).rounded(kit::text::kCents);
}

// The key is drawn from a generator at insertion, so ordering by CODIGO follows the order of
// writing.
QString linesSql(LineView view)
{
    switch (view) {
    case LineView::Synthetic:
        return QStringLiteral("select * from X_PRODUCAO where USUARIO = :u and PEDIDO is not null order by CODIGO");
    case LineView::ByProduct:
        return QStringLiteral("select * from X_PRODUCAO where USUARIO = :u order by PEDIDO, DESCRI");
    case LineView::Written: break;
    }
    return QStringLiteral("select * from X_PRODUCAO where USUARIO = :u order by CODIGO");
}

}  // namespace operations::production
