#include "sales/modules/ModuleList.h"

#include "registers/products/ProductColumns.h"

#include "kit/text/Format.h"

namespace sales::modules {

namespace {

// The list reads no picture: each is read by its key when its row is shown.
const QString kModuleColumns = QStringLiteral("select CODIGO, DESCRICAO, CODTIT, COMPRI, ALTURA, PROFUN from MODULO");

}  // namespace

QString likeText(const QString& typed)
{
    return QLatin1Char('%') + kit::text::upperAnsi(typed) + QLatin1Char('%');
}

ModuleList::ModuleList(kit::db::Transaction& tr) : tr_(tr)
{
    modules_ = std::make_unique<kit::db::DataSet>(tr_);
    items_ = std::make_unique<kit::db::DataSet>(tr_);
    items_->setSql(QStringLiteral("select * from MODULO1 where N_VENDAS = :codigo order by COD1"));
    items_->setMaster(modules_.get(), {{QStringLiteral("codigo"), QStringLiteral("CODIGO")}});
}

ModuleList::~ModuleList() = default;

void ModuleList::open()
{
    modules_->close();
    modules_->setSql(kModuleColumns + QStringLiteral(" Order By Codigo"));
    modules_->open();
    modules_->last();
    items_->open();
}

void ModuleList::close()
{
    items_->close();
    modules_->close();
}

void ModuleList::list(const QString& condition, const QString& text)
{
    modules_->close();
    // By number, as the list opens, so the first found is the oldest.
    modules_->setSql(kModuleColumns + QStringLiteral(" WHERE ") + condition + QStringLiteral(" Order By Codigo"));
    modules_->bind(QStringLiteral("N"), likeText(text));
    modules_->open();
    modules_->first();
    if (!items_->isActive())
        items_->open();
}

void ModuleList::searchDescription(const QString& text)
{
    list(QStringLiteral("UPPER(DESCRICAO) LIKE :N"), text);
}

void ModuleList::searchNumber(const QString& text)
{
    // The number compared as text, so the typed digits match anywhere in it.
    list(QStringLiteral("CAST(CODIGO AS VARCHAR(12)) LIKE :N"), text);
}

bool ModuleList::isEmpty() const
{
    return !modules_->isActive() || modules_->isEmpty();
}

QVariant ModuleList::currentCode() const
{
    return isEmpty() ? QVariant() : modules_->value(QStringLiteral("CODIGO"));
}

QByteArray ModuleList::picture() const
{
    return registers::pictureOf(tr_, QStringLiteral("MODULO"), currentCode());
}

}  // namespace sales::modules
