/*
 * Parses the typed text before touching the list, so a refusal leaves the cursor, the edit state
 * and the field unchanged.
 */
#include "operations/serviceorders/OsDateCells.h"

#include "kit/db/DataSet.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

namespace operations::serviceorders {

bool typeDateInto(kit::db::DataSet& list, int row, const QString& field, const QString& typed)
{
    const std::optional<QDate> date = kit::text::parseDate(typed);
    if (!date) {
        kit::ui::prompts().error(kit::text::notADate(typed));
        return false;
    }
    if (list.recNo() != row)
        list.moveTo(row);
    if (!list.isEditing())
        list.edit();
    // An empty optional was refused above; an invalid QDate inside it clears the field to null.
    list.setValue(field, date->isValid() ? QVariant(*date) : QVariant());
    return true;
}

}  // namespace operations::serviceorders
