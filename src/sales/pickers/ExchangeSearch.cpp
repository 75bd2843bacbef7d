/*
 * Keeps one product list that the opening, a kind choice and a typed search each fill anew through
 * the same query routine, ordered by description. The kind and the search field are remembered
 * between calls, so a search depends on what was set before it. The chosen item is read from the
 * row under the cursor.
 */
#include "sales/pickers/ExchangeSearch.h"

#include "sales/pickers/PickerPricing.h"

#include "registers/pattern/RegisterPattern.h"
#include "registers/products/ProductColumns.h"

#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

namespace sales::pickers {

ExchangeSearch::ExchangeSearch(const registers::Context& ctx) : ctx_(ctx)
{
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database(), kit::db::EndAction::Rollback);
    list_ = std::make_unique<kit::db::DataSet>(*tr_);
}

ExchangeSearch::~ExchangeSearch() = default;

void ExchangeSearch::open()
{
    tr_->start();
    // The column list goes into each statement run() builds, so it is read before the first one.
    columns_ = registers::productColumnsWithoutPicture(*tr_);
    run({}, {});
}

void ExchangeSearch::close()
{
    list_->close();
    if (tr_->isActive())
        tr_->rollback();
}

void ExchangeSearch::run(const QString& condition, const QVariantMap& params)
{
    list_->close();
    // Both places are filled in one pass, so a per cent sign inside the condition is not taken for
    // a place marker.
    list_->setSql(QStringLiteral("SELECT %1 FROM PRODUTOS %2 Order By Descricao").arg(columns_, condition));
    for (auto it = params.begin(); it != params.end(); ++it)
        list_->bind(it.key(), it.value());
    list_->open();
    list_->first();
}

void ExchangeSearch::setKind(registers::ProductKind k)
{
    kind_ = k;
    run(QStringLiteral("WHERE LINHA = :L"), {{QStringLiteral("L"), registers::linhaOf(k)}});
}

bool ExchangeSearch::search(const QString& text)
{
    QVariantMap params{
        {QStringLiteral("N"), QString(QLatin1Char('%') + kit::text::upperAnsi(text) + QLatin1Char('%'))}};
    // L is bound only when a kind is set; the condition built below receives the same kind_.
    if (kind_ != registers::ProductKind::None)
        params.insert(QStringLiteral("L"), registers::linhaOf(kind_));
    run(registers::ProductSearch::searchCondition(by_, false, kind_), params);
    if (!list_->isEmpty())
        return true;
    kit::ui::prompts().information(registers::kNoMatch);
    return false;
}

QString ExchangeSearch::chosenCode() const
{
    // No product under the cursor hands back code 0, which the catalogue
    // never holds: "Confirma" then substitutes nothing.
    if (!list_->isActive() || list_->isEmpty() || list_->recNo() < 0)
        return QStringLiteral("0");
    return list_->field(QStringLiteral("CODIGO")).asString();
}

QString ExchangeSearch::chosenDescription() const
{
    if (!list_->isActive() || list_->isEmpty() || list_->recNo() < 0)
        return {};
    return withoutFinish(list_->field(QStringLiteral("DESCRICAO")).asString());
}

}  // namespace sales::pickers
