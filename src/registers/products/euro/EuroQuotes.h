// The euro quotes (EURO) as "Cotação do Euro" keeps them: one row per date,
// the value of one euro in reais. The current quote for the rest of the
// program is the row of the latest date.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace registers::euro {

// "&Grava" over a quote of 0,00 or less: the latest quote is what the
// purchases cost the euro stones at and the price runs start from.
inline const QString kCotacaoZero = QStringLiteral("O valor da cotação do euro deve ser maior que 0,00.");

class EuroQuotes {
public:
    explicit EuroQuotes(kit::db::Database& db);

    // The quotes by date, standing on the latest.
    void open();
    void close();

    // "&Grava": mode "1" a new quote, "2" the quote `key` changed (the one
    // "&Alterar" began on, wherever the list stands now); written and
    // committed (false after "Houve erro na gravação!"). A quote another seat
    // deleted meanwhile is refused (DbError) and nothing is written.
    // `day` and `value` left empty keep what is stored (an alteration writes
    // only the boxes the user changed).
    bool save(const QString& mode, const QVariant& key, const std::optional<QDate>& day,
              const std::optional<double>& value);
    // "&Excluir" after "Confirma a exclusão?"; false when answered No or the
    // commit failed ("Houve erro na exclusão!").
    bool remove();

    // The selected quote's value; none when there is no quote.
    std::optional<double> selectedValue() const;

    kit::db::Transaction IBTransaction1;
    kit::db::DataSet Qy_Dolar;
};

}  // namespace registers::euro
