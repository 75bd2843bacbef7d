#include "registers/products/euro/EuroQuotes.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

#include <QDateTime>

namespace registers::euro {

EuroQuotes::EuroQuotes(kit::db::Database& db)
    : IBTransaction1(db, kit::db::EndAction::Rollback), Qy_Dolar(IBTransaction1)
{
    Qy_Dolar.setSql(QStringLiteral("select * from EURO order by DATA, CODIGO"));
    Qy_Dolar.setUpdateTable(QStringLiteral("EURO"), {QStringLiteral("CODIGO")});
    Qy_Dolar.beforePost = [](kit::db::DataSet& ds) {
        if (ds.value(QStringLiteral("CODIGO")).isNull())
            ds.setValue(QStringLiteral("CODIGO"),
                        static_cast<qint64>(kit::db::nextValue(ds.transaction(), QStringLiteral("GEN_EURO_ID"))));
    };
}

void EuroQuotes::open()
{
    Qy_Dolar.open();
    Qy_Dolar.last();
}

void EuroQuotes::close()
{
    if (Qy_Dolar.isEditing())
        Qy_Dolar.cancel();
    Qy_Dolar.close();
    if (IBTransaction1.isActive())
        IBTransaction1.rollback();
}

bool EuroQuotes::save(const QString& mode, const QVariant& key, const std::optional<QDate>& day,
                      const std::optional<double>& value)
{
    if (mode == QLatin1String("1")) {
        // a quote a refused commit left in editing is typed again, not
        // stored beside this one
        Qy_Dolar.appendAnew();
    } else if (mode == QLatin1String("2") && !Qy_Dolar.isEmpty()) {
        // an edit a refused commit left open is the one saved again, or
        // given up for the quote now saved
        if (Qy_Dolar.isEditing() && Qy_Dolar.value(QStringLiteral("CODIGO")) != key)
            Qy_Dolar.cancel();
        if (!Qy_Dolar.locate(QStringLiteral("CODIGO"), key))
            throw kit::db::DbError(QStringLiteral("A cotação alterada não foi encontrada: ela foi excluída."));
        Qy_Dolar.edit();
    } else {
        return false;
    }
    kit::db::DataSet::TypedEdit typed;
    try {
        // Only what was typed: after a save refused for another seat's
        // change the row is read again, and a box left as it was loaded
        // would put back the value that seat replaced.
        if (day)
            Qy_Dolar.setValue(QStringLiteral("DATA"), QDateTime(*day, QTime(0, 0)));
        if (value)
            Qy_Dolar.setValue(QStringLiteral("VALOR"), *value);
        typed = Qy_Dolar.typedEdit();
        Qy_Dolar.post();
    } catch (...) {
        if (Qy_Dolar.isEditing())
            Qy_Dolar.cancel();
        throw;
    }
    const bool saved = kit::ui::commitOrTell(IBTransaction1, kit::ui::KeepOpen::No);
    // Refused at the commit: nothing was stored; the quote stays in editing
    // as typed over the list as stored, and the next "Grava" stores it once.
    if (!saved)
        Qy_Dolar.reopenEdit(typed);
    // A quote recorded late, or re-dated, takes its dated place as the window
    // opened again lists it; the list stays on the quote saved, the one the
    // price run then takes.
    if (saved)
        Qy_Dolar.refresh();
    return saved;
}

bool EuroQuotes::remove()
{
    if (Qy_Dolar.isEmpty())
        return false;
    // The quote asked about, or none: the neighbour a list read again
    // meanwhile stands on is never deleted in its place.
    bool removed = false;
    kit::ui::actOnAskedRow(Qy_Dolar, QStringLiteral("Confirma a exclusão?"), [&](const kit::ui::AskedRow&) {
        Qy_Dolar.remove();
        removed =
            kit::ui::commitOrTell(IBTransaction1, kit::ui::KeepOpen::No, QStringLiteral("Houve erro na exclusão!"));
    });
    return removed;
}

std::optional<double> EuroQuotes::selectedValue() const
{
    if (!Qy_Dolar.isActive() || Qy_Dolar.isEmpty())
        return std::nullopt;
    return Qy_Dolar.field(QStringLiteral("VALOR")).asDouble();
}

}  // namespace registers::euro
